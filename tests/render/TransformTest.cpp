// The transform math against an independent implementation (Eigen): the
// rotation order of every matrix, the products, the point transforms through
// each matrix, the mesh and cloud transforms and the view-frame hand-over to
// OpenGL.
#include <gtest/gtest.h>

#include <eigen3/Eigen/Dense>
#include <eigen3/Eigen/Geometry>

#include "controls/Blickwinkel.h"
#include "controls/Knueppel.h"
#include "core/Geometrie.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "render/FarTerrain.h"
#include "render/NearMesh.h"
#include "render/Transform.h"
#include "render/Wolken.h"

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

// --- Mesh and cloud transforms ------------------------------------------------------

// Marks a view-frame value that a transform must leave as it was.
constexpr float kAlt = 12345.0f;

void ViewPointsMarkieren() {
  for (auto& zeile : gw::ViewPoints)
    for (auto& v : zeile) v = {kAlt, kAlt, kAlt};
}

// The two forms of each mesh transform: the outside camera and the cockpit view.
struct MeshForm {
  const char* name;
  void (*transform)();
  const gw::Matrix3* matrix;
};

// A view-frame result against the reference: the depth always, right and down
// only in front of the limit, else still the marks.
void ExpectSichtpunkt(const float* got, const Vector3d& want, double limit, double tol) {
  EXPECT_NEAR(got[0], want.x(), tol);
  if (want.x() > limit) {
    EXPECT_NEAR(got[1], want.y(), tol);
    EXPECT_NEAR(got[2], want.z(), tol);
  } else {
    EXPECT_EQ(got[1], kAlt);
    EXPECT_EQ(got[2], kAlt);
  }
}

TEST(Transform, NearMeshThroughCameraAndCockpitView) {
  Zustand{}.Setzen();
  gw::NearMeshDepthLimit = -336.25357f;
  gw::NearCellsX = 6;
  gw::NearCellsY = 4;
  // Points 0..6 x 0..4 around the eye, some of them far behind it; the row
  // and column beyond (7, 5) hold points that must not be transformed.
  for (int i = 0; i <= 7; ++i)
    for (int j = 0; j <= 5; ++j)
      gw::NearMesh[i][j] = {gw::AugeX + (i - 3) * 223.080215f, gw::AugeY + (j - 2) * 231.899023f,
                            140.0f + 7.5f * i - 3.0f * j, 0.0f};
  const Vector3d eye(gw::AugeX, gw::AugeY, gw::AugeZ);
  const MeshForm formen[] = {{"camera", gw::TransformNearMesh, &gw::KameraMatrix},
                             {"cockpit", gw::TransformNearMeshCockpit, &gw::CockpitSichtMatrix}};
  for (const MeshForm& f : formen) {
    SCOPED_TRACE(f.name);
    ViewPointsMarkieren();
    f.transform();
    const Matrix3d m = ToEigen(*f.matrix);
    int davor = 0, dahinter = 0;
    for (int i = 0; i <= 6; ++i)
      for (int j = 0; j <= 4; ++j) {
        SCOPED_TRACE(testing::Message() << "point (" << i << ", " << j << ")");
        const gw::MeshPunkt& p = gw::NearMesh[i][j];
        const Vector3d want = m.transpose() * (Vector3d(p.x, p.y, p.z) - eye);
        ASSERT_GT(std::fabs(want.x() - gw::NearMeshDepthLimit), 0.1);  // no case on the limit itself
        ExpectSichtpunkt(gw::ViewPoints[i][j].data(), want, gw::NearMeshDepthLimit, 2e-3);
        (want.x() > gw::NearMeshDepthLimit ? davor : dahinter)++;
      }
    EXPECT_GT(davor, 0);
    EXPECT_GT(dahinter, 0);
    for (int j = 0; j <= 5; ++j) EXPECT_EQ(gw::ViewPoints[7][j][0], kAlt) << j;
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(gw::ViewPoints[i][5][0], kAlt) << i;
  }
}

TEST(Transform, NearMeshKeepsRightAndDownBehindTheDepthLimit) {
  Rebuild();  // all angles 0, eye at the origin: depth = x, right = y, down = z
  gw::NearMeshDepthLimit = -336.25357f;
  gw::NearCellsX = 2;
  gw::NearCellsY = 1;
  struct Fall {
    int i, j;
    float x;
    bool neu;  // right and down are computed
  } faelle[] = {
      {0, 0, -400.0f, false},      // far behind: its old values stay
      {1, 0, -336.25357f, false},  // on the limit
      {2, 0, -336.25f, true},      // just in front of it
      {0, 1, 0.0f, true},         {1, 1, 2500.0f, true}, {2, 1, -5000.0f, false},
  };
  ViewPointsMarkieren();
  for (const Fall& f : faelle) gw::NearMesh[f.i][f.j] = {f.x, 30.0f + f.i, 80.0f - f.j, 0.0f};
  gw::TransformNearMesh();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "x " << f.x);
    const auto& v = gw::ViewPoints[f.i][f.j];
    EXPECT_EQ(v[0], f.x);
    EXPECT_EQ(v[1], f.neu ? 30.0f + f.i : kAlt);
    EXPECT_EQ(v[2], f.neu ? 80.0f - f.j : kAlt);
  }

  // A terrain detail above 14 asks for more points than the tables hold: the
  // transform stops at the tables' last row and column.
  gw::NearCellsX = 139;
  gw::NearCellsY = 133;
  gw::NearMesh[gw::kNearTabelle - 1][gw::kNearTabelle - 1] = {10.0f, 2.0f, 3.0f, 0.0f};
  gw::TransformNearMesh();
  const auto& ecke = gw::ViewPoints[gw::kNearTabelle - 1][gw::kNearTabelle - 1];
  EXPECT_EQ(ecke[0], 10.0f);
  EXPECT_EQ(ecke[1], 2.0f);
  EXPECT_EQ(ecke[2], 3.0f);
}

TEST(Transform, FarMeshBendsDownTowardTheHorizonWithTheEyeAltitude) {
  Rebuild();  // all angles 0: depth = x - AugeX, right = y - AugeY, down = the bent dz
  gw::FarMeshPoints = 40;
  gw::NearTerrainRadius = 9000.0f;
  gw::FogRadius = 5000.0f;  // points from 6000 m on are not pushed down by the fog term
  struct Fall {
    float augeZ, dist;
    float down;  // ground at z = -200 (200 m above sea level)
  } faelle[] = {
      {-3000, 9000, 2800},   // at R: keeps its height
      {-3000, 19000, 3800},  // R + 10 km at 3000 m: 1000 m lower
      {-3000, 14000, 3300},  // half of that at R + 5 km
      {-3000, 6000, 2500},   // inside R it rises (300 m), not yet pushed by the fog term
      {-3000, 3000, 2500},   // rises 600 m, then 0.1 m per metre inside 6000 m: 300 m down
      {-1000, 19000, 1133.3334f},
      {0, 19000, -200},          // at sea level no bending
      {0, 0, 400},               // only the fog term: 6000 x 0.1
      {400, 19000, -733.3333f},  // an eye below sea level bends the other way
  };
  int k = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "AugeZ " << f.augeZ << " dist " << f.dist);
    gw::AugeZ = f.augeZ;
    gw::FarMesh[k][3] = {5000.0f, 100.0f, -200.0f, f.dist};
    ViewPointsMarkieren();
    gw::TransformFarMesh();
    EXPECT_NEAR(gw::ViewPoints[k][3][0], 5000.0f, 1e-3);
    EXPECT_NEAR(gw::ViewPoints[k][3][1], 100.0f, 1e-3);
    EXPECT_NEAR(gw::ViewPoints[k][3][2], f.down, 2e-3);
    ++k;
  }

  // With the fog radius at its default (the near terrain radius) a point at
  // R lies inside R + 1000 and is pushed down 100 m.
  gw::AugeZ = -3000;
  gw::FogRadius = gw::NearTerrainRadius;
  gw::FarMesh[0][0] = {5000.0f, 100.0f, -200.0f, 9000.0f};
  gw::TransformFarMesh();
  EXPECT_NEAR(gw::ViewPoints[0][0][2], 2900.0f, 2e-3);

  // Right and down only for points deeper than -1000 m; every point 0..40 a
  // side is transformed, nothing beyond.
  gw::AugeZ = 0;
  struct Tiefe {
    float x;
    bool neu;
  } tiefen[] = {{-5000, false}, {-1000, false}, {-999, true}, {0, true}, {19000, true}};
  ViewPointsMarkieren();
  for (int i = 0; i < 5; ++i) gw::FarMesh[i][40] = {tiefen[i].x, 7.0f, -200.0f, 20000.0f};
  gw::FarMesh[40][40] = {123.0f, 4.0f, 0.0f, 20000.0f};
  gw::TransformFarMesh();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(testing::Message() << "depth " << tiefen[i].x);
    EXPECT_EQ(gw::ViewPoints[i][40][0], tiefen[i].x);
    EXPECT_EQ(gw::ViewPoints[i][40][1], tiefen[i].neu ? 7.0f : kAlt);
  }
  EXPECT_EQ(gw::ViewPoints[40][40][0], 123.0f);
  EXPECT_EQ(gw::ViewPoints[40][40][1], 4.0f);
  for (int i = 0; i <= 41; ++i) {
    EXPECT_EQ(gw::ViewPoints[41][i][0], kAlt) << i;
    EXPECT_EQ(gw::ViewPoints[i][41][0], kAlt) << i;
  }
}

TEST(Transform, FarMeshThroughCameraAndCockpitView) {
  Zustand{}.Setzen();
  gw::AugeZ = -2400.0f;
  gw::FarMeshPoints = 40;
  gw::NearTerrainRadius = 10200.0f;
  gw::FogRadius = 10200.0f;
  // The kilometre grid around the eye, with the rounded horizontal
  // distances and an undulating ground.
  const float x0 = 1000.0f * std::trunc(gw::AugeX / 1000.0f) - 19000.0f;
  const float y0 = 1000.0f * std::trunc(gw::AugeY / 1000.0f) - 19000.0f;
  for (int i = 0; i <= 40; ++i)
    for (int j = 0; j <= 40; ++j) {
      const float x = x0 + 1000.0f * i, y = y0 + 1000.0f * j;
      const float dist = static_cast<float>(std::nearbyint(std::hypot(x - gw::AugeX, y - gw::AugeY)));
      gw::FarMesh[i][j] = {x, y, -300.0f - 150.0f * std::sin(0.3f * i) * std::cos(0.2f * j), dist};
    }
  const MeshForm formen[] = {{"camera", gw::TransformFarMesh, &gw::KameraMatrix},
                             {"cockpit", gw::TransformFarMeshCockpit, &gw::CockpitSichtMatrix}};
  for (const MeshForm& f : formen) {
    SCOPED_TRACE(f.name);
    ViewPointsMarkieren();
    f.transform();
    const Matrix3d m = ToEigen(*f.matrix);
    int davor = 0, dahinter = 0;
    for (int i = 0; i <= 40; ++i)
      for (int j = 0; j <= 40; ++j) {
        SCOPED_TRACE(testing::Message() << "point (" << i << ", " << j << ")");
        const gw::MeshPunkt& p = gw::FarMesh[i][j];
        const double r = gw::NearTerrainRadius, nebel = gw::FogRadius + 1000.0;
        double dz = (double(p.z) - gw::AugeZ) - (double(p.dist) - r) * gw::AugeZ / 30000.0;
        if (p.dist < nebel) dz -= (p.dist - nebel) * 0.1;
        const Vector3d want = m.transpose() * Vector3d(p.x - double(gw::AugeX), p.y - double(gw::AugeY), dz);
        ASSERT_GT(std::fabs(want.x() + 1000.0), 0.5);  // no case on the limit itself
        ExpectSichtpunkt(gw::ViewPoints[i][j].data(), want, -1000.0, 1e-2);
        (want.x() > -1000.0 ? davor : dahinter)++;
      }
    EXPECT_GT(davor, 0);
    EXPECT_GT(dahinter, 0);
  }
}

TEST(Transform, CloudPuffsOfEitherLayerThroughCameraAndCockpitView) {
  Zustand{}.Setzen();
  gw::AugeZ = -1500.0f;
  const int slot = 7, n = 14;
  gw::Wolke& w = gw::Wolken[slot];
  for (int i = 0; i < gw::kMaxPuffs; ++i) {
    // Lower puffs all around the eye (a few within 10 m of it), upper puffs
    // in a ring higher up.
    const float a = 0.45f * i;
    const float r1 = i % 5 == 0 ? 4.0f + i * 0.3f : 150.0f + 90.0f * i;
    w.Puffs1[i] = {gw::AugeX + r1 * std::cos(a), gw::AugeY + r1 * std::sin(a), -1800.0f - 5.0f * i};
    w.Puffs2[i] = {gw::AugeX - 700.0f + 40.0f * i, gw::AugeY + 900.0f - 55.0f * i, -2100.0f + 3.0f * i};
  }
  const Vector3d eye(gw::AugeX, gw::AugeY, gw::AugeZ);
  struct Form {
    const char* name;
    void (*transform)(std::int32_t, std::int32_t, std::int32_t, float*);
    const gw::Matrix3* matrix;
  } formen[] = {{"camera", gw::TransformWolkenPunkte, &gw::KameraMatrix},
                {"cockpit", gw::TransformWolkenPunkteCockpit, &gw::CockpitSichtMatrix}};
  struct Schicht {
    int schicht;
    bool oben;  // the upper puffs
  } schichten[] = {{1, false}, {2, true}, {0, false}, {3, false}, {-2, false}};
  for (const Form& f : formen)
    for (const Schicht& s : schichten) {
      SCOPED_TRACE(testing::Message() << f.name << " layer " << s.schicht);
      float dst[3 * n];
      std::fill(std::begin(dst), std::end(dst), kAlt);
      f.transform(n, slot, s.schicht, dst);
      const Matrix3d m = ToEigen(*f.matrix);
      int nah = 0;
      for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(testing::Message() << "puff " << i);
        const auto& p = s.oben ? w.Puffs2[i] : w.Puffs1[i];
        const Vector3d want = m.transpose() * (Vector3d(p[0], p[1], p[2]) - eye);
        ASSERT_GT(std::fabs(want.x() - 10.0), 0.01);
        ExpectSichtpunkt(dst + 3 * i, want, 10.0, 2e-3);
        nah += want.x() <= 10.0;
      }
      if (!s.oben) {
        EXPECT_GT(nah, 0);
      }
    }
}

TEST(Transform, CloudPuffsWithinTenMetresKeepTheirOldRightAndDown) {
  Rebuild();  // all angles 0, eye at the origin
  gw::Wolke& w = gw::Wolken[gw::kMaxWolken - 1];
  const float xs[] = {-50.0f, 0.0f, 10.0f, 10.001f, 30.0f, 8000.0f};
  const int n = static_cast<int>(std::size(xs));
  for (int i = 0; i < n; ++i) w.Puffs1[i] = {xs[i], 5.0f + i, -20.0f - i};
  float dst[3 * n];
  std::fill(std::begin(dst), std::end(dst), kAlt);
  gw::TransformWolkenPunkte(n, gw::kMaxWolken - 1, 1, dst);
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(testing::Message() << "depth " << xs[i]);
    EXPECT_EQ(dst[3 * i], xs[i]);
    const bool neu = xs[i] > 10.0f;
    EXPECT_EQ(dst[3 * i + 1], neu ? 5.0f + i : kAlt);
    EXPECT_EQ(dst[3 * i + 2], neu ? -20.0f - i : kAlt);
  }
}

TEST(Transform, CloudPuffsStayInsideTheCloudTable) {
  Rebuild();
  for (auto& p : gw::Wolken[0].Puffs1) p = {100.0f, 1.0f, 2.0f};
  // A slot outside the table writes nothing.
  float dst[3 * (gw::kMaxPuffs + 10)];
  for (int slot : {-1, gw::kMaxWolken, 300}) {
    SCOPED_TRACE(testing::Message() << "slot " << slot);
    std::fill(std::begin(dst), std::end(dst), kAlt);
    gw::TransformWolkenPunkte(5, slot, 1, dst);
    gw::TransformWolkenPunkteCockpit(5, slot, 2, dst);
    for (float v : dst) ASSERT_EQ(v, kAlt);
  }
  // A count beyond the puffs of a layer is cut to them.
  std::fill(std::begin(dst), std::end(dst), kAlt);
  gw::TransformWolkenPunkte(gw::kMaxPuffs + 10, 0, 1, dst);
  for (int i = 0; i < gw::kMaxPuffs + 10; ++i) {
    SCOPED_TRACE(testing::Message() << "puff " << i);
    EXPECT_EQ(dst[3 * i], i < gw::kMaxPuffs ? 100.0f : kAlt);
  }
}

}  // namespace
