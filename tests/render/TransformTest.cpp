// The transform math against an independent implementation (Eigen): the
// rotation order of every matrix, the products, the point transforms through
// each matrix and the view-frame hand-over to OpenGL.
#include <gtest/gtest.h>

#include <eigen3/Eigen/Dense>
#include <eigen3/Eigen/Geometry>

#include "controls/Blickwinkel.h"
#include "controls/Knueppel.h"
#include "core/Geometrie.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "render/Transform.h"

namespace {

using Eigen::AngleAxisd;
using Eigen::Matrix3d;
using Eigen::Vector3d;

Matrix3d Rz(double a) {
  return AngleAxisd(a, Vector3d::UnitZ()).toRotationMatrix();
}
Matrix3d Ry(double a) {
  return AngleAxisd(a, Vector3d::UnitY()).toRotationMatrix();
}
Matrix3d Rx(double a) {
  return AngleAxisd(a, Vector3d::UnitX()).toRotationMatrix();
}
Matrix3d GierNickRoll(double g, double n, double r) {
  return Rz(g) * Ry(n) * Rx(r);
}
Matrix3d NickGier(double n, double g) {
  return Rz(g) * Ry(n);
}

Matrix3d ToEigen(const gw::Matrix3& m) {
  Matrix3d e;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) e(r, c) = m[3 * r + c];
  return e;
}

void ExpectMatrixNear(const gw::Matrix3& got, const Matrix3d& want, double tol = 2e-6) {
  Matrix3d g = ToEigen(got);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(g(r, c), want(r, c), tol) << "element (" << r << ", " << c << ")";
}

void ExpectVecNear(float a, float b, float c, const Vector3d& want, double tol) {
  EXPECT_NEAR(a, want.x(), tol);
  EXPECT_NEAR(b, want.y(), tol);
  EXPECT_NEAR(c, want.z(), tol);
}

struct Winkel {
  double gier, nick, roll;
};
// Angles chosen so that every pair of axes matters and the quadrants differ.
const Winkel kWinkel[] = {
    {0, 0, 0},         {1.5706806, 0, 0}, {0, 0.3, 0},       {0, 0, -0.7},
    {0.4, -0.25, 0.9}, {-2.8, 1.1, -2.2}, {3.0, -1.4, 0.05},
};

void Rebuild() {
  gw::UpdateWinkelSinCos();
  gw::BuildMatrizen();
}

TEST(Transform, ThreeAngleMatricesAreYawThenPitchThenRoll) {
  for (const Winkel& w : kWinkel) {
    SCOPED_TRACE(testing::Message() << "gier " << w.gier << " nick " << w.nick << " roll " << w.roll);
    gw::KameraGier = static_cast<float>(w.gier);
    gw::KameraNick = static_cast<float>(w.nick);
    gw::KameraRoll = static_cast<float>(w.roll);
    gw::Kurs = static_cast<float>(w.gier);
    gw::Bahnwinkel = static_cast<float>(w.nick);
    gw::Querlage = static_cast<float>(w.roll);
    Rebuild();
    ExpectMatrixNear(gw::KameraMatrix, GierNickRoll(w.gier, w.nick, w.roll));
    ExpectMatrixNear(gw::BahnMatrix, GierNickRoll(w.gier, w.nick, w.roll));
    // SetModellWinkel takes gier, roll, nick in this order.
    gw::SetModellWinkel(static_cast<float>(w.gier), static_cast<float>(w.roll), static_cast<float>(w.nick));
    gw::BuildModellMatrix();
    ExpectMatrixNear(gw::ModellMatrix, GierNickRoll(w.gier, w.nick, w.roll));
  }
}

TEST(Transform, TwoAngleMatricesAndProducts) {
  for (const Winkel& w : kWinkel) {
    SCOPED_TRACE(testing::Message() << "a " << w.nick << " b " << w.gier);
    gw::Kurs = 0.8f;
    gw::Bahnwinkel = -0.1f;
    gw::Querlage = 0.5f;
    gw::Schubwinkel = 0.02f;
    gw::Anstellwinkel = static_cast<float>(w.nick) - 0.02f;
    gw::Schiebewinkel = static_cast<float>(-w.gier);
    gw::SichtNick = static_cast<float>(w.nick);
    gw::SichtGier = static_cast<float>(w.gier);
    gw::KopfNickIst = static_cast<float>(w.nick);
    gw::KopfGierIst = static_cast<float>(-w.gier);
    Rebuild();
    Matrix3d bahn = GierNickRoll(0.8, -0.1, 0.5);
    // The inflow pitch is Anstellwinkel + Schubwinkel; its yaw is -Schiebewinkel.
    Matrix3d anstroem = NickGier(double(gw::Anstellwinkel + gw::Schubwinkel), w.gier);
    ExpectMatrixNear(gw::AnstroemMatrix, anstroem);
    ExpectMatrixNear(gw::SichtMatrix, NickGier(w.nick, w.gier));
    ExpectMatrixNear(gw::KopfMatrix, NickGier(w.nick, w.gier));
    ExpectMatrixNear(gw::KoerperMatrix, bahn * anstroem, 5e-6);
    ExpectMatrixNear(gw::CockpitSichtMatrix, bahn * NickGier(w.nick, w.gier), 5e-6);
    EXPECT_FLOAT_EQ(gw::SinKurs, std::sin(0.8f));
    EXPECT_FLOAT_EQ(gw::CosSchiebe, std::cos(-gw::Schiebewinkel));
    EXPECT_FLOAT_EQ(gw::SinSchubwinkel, std::sin(gw::Anstellwinkel + gw::Schubwinkel));
  }
}

TEST(Transform, StickAndLeverBoxesUseTheLayoutAnglesInDegreesByTheFactor573) {
  // Rest angles in the order (roll, pitch, yaw).
  gw::KnueppelRuhewinkel = {3.0f, -8.0f, 5.0f};
  const double kD = 57.3;
  struct Fall {
    float laengs, quer;
  } faelle[] = {{0, 0}, {-15, 0}, {15, 10}, {4, -12}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "laengs " << f.laengs << " quer " << f.quer);
    gw::KnueppelLaengs = f.laengs;
    gw::KnueppelQuer = f.quer;
    Rebuild();
    Matrix3d want = GierNickRoll((0 - 5.0) / kD, (f.laengs + 8.0) / kD, (-f.quer - 3.0) / kD);
    ExpectMatrixNear(gw::KnueppelMatrix, want);
  }
  gw::BremsklappenkastenWinkel = {10.0f, 20.0f, -30.0f};
  gw::KlappenkastenWinkel = {-5.0f, 0.0f, 90.0f};
  gw::BuildSpoilerboxMatrix();
  gw::BuildFlapboxMatrix();
  ExpectMatrixNear(gw::SpoilerboxMatrix, GierNickRoll(30.0 / kD, -20.0 / kD, -10.0 / kD));
  ExpectMatrixNear(gw::FlapboxMatrix, GierNickRoll(-90.0 / kD, 0.0, 5.0 / kD));
  // 90 degrees by 57.3 is not quite a right angle.
  EXPECT_GT(std::fabs(gw::FlapboxMatrix[0]), 1e-4);
}

struct Zustand {
  void Setzen() const {
    gw::KameraGier = 0.7f;
    gw::KameraNick = -0.3f;
    gw::KameraRoll = 0.2f;
    gw::Kurs = -1.9f;
    gw::Bahnwinkel = 0.12f;
    gw::Querlage = -0.6f;
    gw::Anstellwinkel = 0.08f;
    gw::Schubwinkel = 0.01f;
    gw::Schiebewinkel = 0.05f;
    gw::SichtNick = 0.3f;
    gw::SichtGier = -0.4f;
    gw::KopfNickIst = 0.25f;
    gw::KopfGierIst = 0.5f;
    gw::KnueppelLaengs = 7;
    gw::KnueppelQuer = -4;
    gw::AugeX = 1200.5f;
    gw::AugeY = -340.25f;
    gw::AugeZ = -820.0f;
    gw::SegelflugzeugX = 1201.0f;
    gw::SegelflugzeugY = -341.0f;
    gw::SegelflugzeugZ = -819.0f;
    gw::AugeKoerper = {0.9f, 0.05f, -0.6f};
    gw::KopfVersatzZ = 0.03f;
    Rebuild();
  }
};

const Vector3d kPunkte[] = {
    {0, 0, 0},          {100, 0, 0},       {0, 100, 0}, {0, 0, 100}, {-350.5, 1234.25, -42},
    {9000, -7000, 300}, {1.5, -2.5, 0.75},
};

TEST(Transform, PointsThroughEachMatrix) {
  Zustand{}.Setzen();
  const Vector3d eye(gw::AugeX, gw::AugeY, gw::AugeZ);
  const Vector3d pos(gw::SegelflugzeugX, gw::SegelflugzeugY, gw::SegelflugzeugZ);
  const Vector3d augeKoerper(gw::AugeKoerper[0], gw::AugeKoerper[1], gw::AugeKoerper[2]);
  const Matrix3d kamera = ToEigen(gw::KameraMatrix), cockpit = ToEigen(gw::CockpitSichtMatrix);
  const Matrix3d koerper = ToEigen(gw::KoerperMatrix), kopf = ToEigen(gw::KopfMatrix);
  const Matrix3d knueppel = ToEigen(gw::KnueppelMatrix);
  gw::SetModellWinkel(2.1f, -0.3f, 0.4f);
  gw::BuildModellMatrix();
  const Matrix3d modell = ToEigen(gw::ModellMatrix);

  float src[std::size(kPunkte) * 3];
  for (size_t i = 0; i < std::size(kPunkte); ++i)
    for (int k = 0; k < 3; ++k) src[3 * i + k] = static_cast<float>(kPunkte[i][k] + (i > 0 ? eye[k] : 0));
  const int n = static_cast<int>(std::size(kPunkte));
  float kam[sizeof src / sizeof(float)], kam2[sizeof kam / sizeof(float)], cps[sizeof kam / sizeof(float)];
  float mod[sizeof kam / sizeof(float)], knp[sizeof kam / sizeof(float)];
  gw::TransformWeltZuKamera(n, src, kam);
  gw::TransformWeltZuKamera2(n, src, kam2);
  gw::TransformWeltZuCockpitSicht(n, src, cps);
  gw::RotateModellPunkte(n, src, mod);
  gw::RotateKnueppelPunkte(n, src, knp);

  for (int i = 0; i < n; ++i) {
    const Vector3d p(src[3 * i], src[3 * i + 1], src[3 * i + 2]);
    SCOPED_TRACE(testing::Message() << "point " << i << " (" << p.transpose() << ")");
    const double tol = 1e-6 * (1 + (p - eye).norm()) + 1e-4;
    const Vector3d wk = kamera.transpose() * (p - eye);
    ExpectVecNear(kam[3 * i], kam[3 * i + 1], kam[3 * i + 2], wk, tol);
    ExpectVecNear(kam2[3 * i], kam2[3 * i + 1], kam2[3 * i + 2], wk, tol);
    ExpectVecNear(cps[3 * i], cps[3 * i + 1], cps[3 * i + 2], cockpit.transpose() * (p - eye), tol);
    const double tolAbs = 1e-6 * (1 + p.norm()) + 1e-4;
    ExpectVecNear(mod[3 * i], mod[3 * i + 1], mod[3 * i + 2], modell * p, tolAbs);
    ExpectVecNear(knp[3 * i], knp[3 * i + 1], knp[3 * i + 2], knueppel.transpose() * p, tolAbs);

    float a, b, c;
    gw::PunktZuKamera(p.x(), p.y(), p.z(), a, b, c);
    ExpectVecNear(a, b, c, wk, tol);
    gw::PunktZuCockpitSicht(p.x(), p.y(), p.z(), a, b, c);
    ExpectVecNear(a, b, c, cockpit.transpose() * (p - eye), tol);
    gw::PunktZuKoerper(p.x(), p.y(), p.z(), a, b, c);
    ExpectVecNear(a, b, c, koerper.transpose() * (p - eye), tol);

    // The body-frame forms take the table's offsets themselves as body points.
    const Vector3d bp = kPunkte[i];
    gw::KoerperZuWelt(bp.x(), bp.y(), bp.z(), a, b, c);
    ExpectVecNear(a, b, c, koerper * bp + pos, tolAbs + 1e-4 * bp.norm());
    gw::CockpitSichtZuWelt(bp.x(), bp.y(), bp.z(), a, b, c);
    ExpectVecNear(a, b, c, cockpit * bp + pos, tolAbs + 1e-4 * bp.norm());
    gw::KoerperZuKopf(bp.x(), bp.y(), bp.z(), a, b, c);
    ExpectVecNear(a, b, c, kopf.transpose() * (bp - augeKoerper + Vector3d(0, 0, gw::KopfVersatzZ)),
                  tolAbs + 1e-6 * bp.norm());
  }

  // In place gives the same as out of place.
  float inPlace[sizeof src / sizeof(float)];
  std::copy(std::begin(src), std::end(src), inPlace);
  gw::TransformWeltZuKamera(n, inPlace, inPlace);
  for (int i = 0; i < 3 * n; ++i) EXPECT_EQ(inPlace[i], kam[i]) << i;
}

TEST(Transform, CockpitPointsBendOnlyBeyondTwoMetresOutAlongTheWing) {
  gw::KopfNickIst = 0.2f;
  gw::KopfGierIst = -0.3f;
  gw::AugeKoerper = {0.5f, 0.0f, -0.4f};
  gw::KopfVersatzZ = 0.02f;
  gw::Lastvielfaches = 1.8f;
  gw::Fluegelbiegung = 1.0f;
  Rebuild();
  const Matrix3d kopf = ToEigen(gw::KopfMatrix);
  struct Fall {
    Vector3d p;
    double hebung;  // upward bend before the rotation, m
  } faelle[] = {
      {{0.3, 2.0, 0.1}, 0.0},   {{0.3, -2.0, 0.1}, 0.0},  {{0.3, 4.0, 0.1}, 0.04},
      {{0.3, -4.0, 0.1}, 0.04}, {{-1.0, 7.0, 0.0}, 0.25}, {{2.0, 0.5, -0.2}, 0.0},
  };
  float src[std::size(faelle) * 3], dst[std::size(faelle) * 3], dst2[std::size(faelle) * 3];
  for (size_t i = 0; i < std::size(faelle); ++i)
    for (int k = 0; k < 3; ++k) src[3 * i + k] = static_cast<float>(faelle[i].p[k]);
  gw::TransformCockpitPunkte(static_cast<int>(std::size(faelle)), src, dst);
  gw::TransformCockpitModell(static_cast<int>(std::size(faelle)), src, dst2);
  for (size_t i = 0; i < std::size(faelle); ++i) {
    SCOPED_TRACE(testing::Message() << "point " << faelle[i].p.transpose());
    Vector3d d = faelle[i].p - Vector3d(0.5, 0.0, -0.4) + Vector3d(0, 0, 0.02 - faelle[i].hebung);
    ExpectVecNear(dst[3 * i], dst[3 * i + 1], dst[3 * i + 2], kopf.transpose() * d, 2e-6);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(dst2[3 * i + k], dst[3 * i + k]);
  }
}

TEST(Transform, CardinalCases) {
  Rebuild();  // all angles 0
  for (const gw::Matrix3* m : {&gw::KameraMatrix, &gw::BahnMatrix, &gw::KoerperMatrix,
                               &gw::CockpitSichtMatrix, &gw::KopfMatrix, &gw::KnueppelMatrix})
    ExpectMatrixNear(*m, Matrix3d::Identity(), 0);
  float a, b, c;
  gw::PunktZuKamera(100, 0, 0, a, b, c);
  EXPECT_EQ(a, 100);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
  gw::PunktZuKamera(0, 100, 0, a, b, c);
  EXPECT_EQ(b, 100);

  gw::KameraGier = 3.14159265f / 2;  // looking south
  Rebuild();
  gw::PunktZuKamera(0, 100, 0, a, b, c);
  EXPECT_NEAR(a, 100, 1e-4);
  EXPECT_NEAR(b, 0, 1e-4);
  gw::PunktZuKamera(100, 0, 0, a, b, c);
  EXPECT_NEAR(b, -100, 1e-4);

  gw::Anstellwinkel = 0.1f;
  Rebuild();
  EXPECT_FLOAT_EQ(gw::AnstroemMatrix[0], std::cos(0.1f));
  EXPECT_FLOAT_EQ(gw::AnstroemMatrix[1], 0);
  EXPECT_FLOAT_EQ(gw::AnstroemMatrix[2], std::sin(0.1f));

  gw::Kurs = 0.3f;
  gw::Bahnwinkel = -0.2f;
  gw::SegelflugzeugX = 10;
  gw::SegelflugzeugY = 20;
  gw::SegelflugzeugZ = -30;
  gw::AugeX = 11;
  gw::AugeY = 19;
  gw::AugeZ = -31;
  Rebuild();
  gw::KoerperZuWelt(0, 0, 0, a, b, c);
  EXPECT_EQ(a, 10);
  EXPECT_EQ(b, 20);
  EXPECT_EQ(c, -30);
  gw::PunktZuKoerper(11, 19, -31, a, b, c);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
}

// The view frame (x forward, y right, z down) goes to OpenGL as
// (y, -z, -x): OpenGL's eye looks along -z with y up and x right.  The
// hand-over is a proper rotation, so clockwise front faces stay clockwise.
TEST(Transform, ViewFrameHandOverToOpenGL) {
  Matrix3d h;
  h << 0, 1, 0,  //
      0, 0, -1,  //
      -1, 0, 0;
  EXPECT_NEAR(h.determinant(), 1.0, 1e-12);
  EXPECT_TRUE((h * h.transpose()).isIdentity(1e-12));

  // A camera in the world looking north-east and slightly down: through the
  // program's transform and the hand-over, a point on the view axis lands on
  // OpenGL's -z axis, a point above it on +y and a point to its right on +x.
  gw::KameraGier = -0.785f;  // north-east (yaw from east toward south)
  gw::KameraNick = -0.2f;
  gw::KameraRoll = 0;
  gw::AugeX = 500;
  gw::AugeY = 600;
  gw::AugeZ = -700;
  Rebuild();
  const Matrix3d r = GierNickRoll(-0.785, -0.2, 0);
  const Vector3d eye(500, 600, -700);
  struct Fall {
    Vector3d view;  // depth, right, down in the camera frame
    Vector3d gl;    // expected OpenGL eye coordinates
  } faelle[] = {
      {{50, 0, 0}, {0, 0, -50}},
      {{50, 0, -10}, {0, 10, -50}},
      {{50, 7, 0}, {7, 0, -50}},
      {{-20, 3, 4}, {3, -4, 20}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "view " << f.view.transpose());
    const Vector3d world = eye + r * f.view;
    float a, b, c;
    gw::PunktZuKamera(world.x(), world.y(), world.z(), a, b, c);
    const Vector3d gl = h * Vector3d(a, b, c);
    EXPECT_NEAR(gl.x(), f.gl.x(), 1e-3);
    EXPECT_NEAR(gl.y(), f.gl.y(), 1e-3);
    EXPECT_NEAR(gl.z(), f.gl.z(), 1e-3);
    // (y, -z, -x) of the view point is the same vector.
    EXPECT_NEAR(b, gl.x(), 1e-9);
    EXPECT_NEAR(-c, gl.y(), 1e-9);
    EXPECT_NEAR(-a, gl.z(), 1e-9);
  }
}

TEST(Geometrie, ViewAndNoseBearings) {
  // Nose and view along Kurs 0 (east): 90 degrees; the floor of 0.2 for |dx|
  // gives just above 0 for due north.
  struct Fall {
    float kurs, sichtGier;
    float blick, flug;
  } faelle[] = {
      {0, 0, 90.0f, 90.0f},
      {1.5706806f, 0, 180.0f, 180.0f},  // south
      {0, 1.5706806f, 180.0f, 90.0f},   // looking right from an eastbound glider
      {-1.5706806f, 0, 0.0f, 0.0f},     // north
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "kurs " << f.kurs << " sichtGier " << f.sichtGier);
    gw::Kurs = f.kurs;
    gw::SichtGier = f.sichtGier;
    gw::SegelflugzeugX = 250;
    gw::SegelflugzeugY = -80;
    gw::AugeX = 250;
    gw::AugeY = -80;
    Rebuild();
    EXPECT_NEAR(gw::BlickRichtung(), f.blick, 0.2);
    EXPECT_NEAR(gw::FlugRichtung(), f.flug, 0.2);
  }
  // Due north: the x offset is below the floor of 0.2 and counts as +0.2.
  gw::Kurs = -1.5706806f;
  Rebuild();
  const float north = gw::FlugRichtung();
  EXPECT_GT(north, 0.0f);
  float x, y, z;
  gw::KoerperZuWelt(100, 0, 0, x, y, z);
  EXPECT_FLOAT_EQ(north, gw::RichtungMitBoden(250, -80, 250 + 0.2f, y, 0.2f));
  // The view bearing is taken from the eye, not from the glider.
  gw::Kurs = 0;
  gw::SichtGier = 0;
  gw::AugeY = -80 + 100;  // eye 100 m south of the glider, view point 100 m east of the glider
  Rebuild();
  EXPECT_NEAR(gw::BlickRichtung(), 90 - 45 * 57.3 / 57.29577951, 0.01);
}

}  // namespace
