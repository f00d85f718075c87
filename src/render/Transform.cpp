/*
 * Turns angles into rotation matrices and carries world, body, cloud and terrain points through
 * them into the frame of the current view. Data moves through shared globals: the SinCos functions
 * cache sines and cosines, the Build functions make matrices from them, and the point transforms
 * read the finished matrices together with the eye or glider position. Nothing here refreshes
 * itself, so after an angle changes, its cache, its matrix and the products containing that matrix
 * must be renewed in that order before points are transformed. The two lever boxes skip the caches
 * and go straight from their fixed angles to a matrix.
 */
#include "render/Transform.h"

#include <algorithm>
#include <cmath>

#include "controls/Blickwinkel.h"
#include "controls/Knueppel.h"
#include "core/Geometrie.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "render/FarTerrain.h"
#include "render/NearMesh.h"
#include "render/Wolken.h"

namespace gw {

// All zero until the builders run; a point sent through a matrix not yet built collapses to the
// origin of the frame.
Matrix3 KameraMatrix{}, BahnMatrix{}, AnstroemMatrix{}, KoerperMatrix{}, SichtMatrix{};
Matrix3 CockpitSichtMatrix{}, KopfMatrix{}, KnueppelMatrix{}, ModellMatrix{};
Matrix3 SpoilerboxMatrix{}, FlapboxMatrix{};

float SinKurs = 0, CosKurs = 0, SinQuerlage = 0, CosQuerlage = 0, SinBahnwinkel = 0, CosBahnwinkel = 0;
float SinSchubwinkel = 0, CosSchubwinkel = 0, SinSchiebe = 0, CosSchiebe = 0;
float SinKameraGier = 0, CosKameraGier = 0, SinKameraNick = 0, CosKameraNick = 0;
float SinKameraRoll = 0, CosKameraRoll = 0;
float SinSichtNick = 0, CosSichtNick = 0, SinSichtGier = 0, CosSichtGier = 0;
float SinKopfNick = 0, CosKopfNick = 0, SinKopfGier = 0, CosKopfGier = 0;
float SinKnueppelNick = 0, CosKnueppelNick = 0, SinKnueppelRoll = 0, CosKnueppelRoll = 0;
float SinKnueppelGier = 0, CosKnueppelGier = 0;
float SinModellGier = 0, CosModellGier = 0, SinModellNick = 0, CosModellNick = 0;
float SinModellRoll = 0, CosModellRoll = 0;

std::array<float, 3> KnueppelRuhewinkel{}, BremsklappenkastenWinkel{}, KlappenkastenWinkel{};

namespace {

inline void SinCos(float angle, float& s, float& c) {
  s = std::sin(angle);
  c = std::cos(angle);
}

// Degrees of the cockpit layout to radians, by the program's factor.
inline float Rad(double degrees) {
  return static_cast<float>(degrees / GradProRad);
}

// M^T x d, one point.
inline void Transponiert(const Matrix3& m, float dx, float dy, float dz, float& a, float& b, float& c) {
  // Each output is the dot product with one column. With a yaw of 90 degrees m[3] is 1 and m[0] is
  // 0, so a point 10 m south of the eye gets depth 10 and right 0.
  a = dx * m[0] + dy * m[3] + dz * m[6];
  b = dx * m[1] + dy * m[4] + dz * m[7];
  c = dx * m[2] + dy * m[5] + dz * m[8];
}

// M x d, one point.
inline void Direkt(const Matrix3& m, float dx, float dy, float dz, float& a, float& b, float& c) {
  // Works along the rows where Transponiert works along the columns; for a rotation matrix the one
  // undoes the other.
  a = m[0] * dx + m[1] * dy + m[2] * dz;
  b = m[3] * dx + m[4] * dy + m[5] * dz;
  c = m[6] * dx + m[7] * dy + m[8] * dz;
}

// The differences to the eye are complete in locals before q is written, which is what lets src
// and dst be the same array.
void WeltZuSicht(const Matrix3& m, std::int32_t n, const float* src, float* dst) {
  for (std::int32_t i = 0; i < n; ++i) {
    const float* p = src + 3 * i;
    float* q = dst + 3 * i;
    float dx = p[0] - AugeX, dy = p[1] - AugeY, dz = p[2] - AugeZ;
    Transponiert(m, dx, dy, dz, q[0], q[1], q[2]);
  }
}

// The bending factor depends on the load alone, so it is worked out once for all points. The bend
// is applied in body axes, before the head rotation, because only there is dz the vertical of the
// glider.
void CockpitPunkte(std::int32_t n, const float* src, float* dst) {
  const float f = Lastvielfaches / 180.0f * Fluegelbiegung;
  for (std::int32_t i = 0; i < n; ++i) {
    const float* p = src + 3 * i;
    float* q = dst + 3 * i;
    float dx = p[0] - AugeKoerper[0], dy = p[1] - AugeKoerper[1], dz = p[2] - AugeKoerper[2];
    dz += KopfVersatzZ;
    float t = std::fabs(p[1]) - 2.0f;
    // z points down, so subtracting lifts the wing under positive load. At p[1] = 7 or -7, t is 5
    // and the point rises by 25 f; the square makes the bend start smoothly at 2 m.
    if (t > 0) dz -= t * t * f;
    Transponiert(KopfMatrix, dx, dy, dz, q[0], q[1], q[2]);
  }
}

// A world offset d into the view frame of m: the depth always; right and
// down only when the depth exceeds the limit, else they stay as they were.
inline void ZuSichtAbTiefe(const Matrix3& m, float dx, float dy, float dz, float limit, float* q) {
  q[0] = dx * m[0] + dy * m[3] + dz * m[6];
  // Whoever reads q must test the depth against the same limit first, since q[1] and q[2] may
  // still belong to an earlier point.
  if (q[0] > limit) {
    q[1] = dx * m[1] + dy * m[4] + dz * m[7];
    q[2] = dx * m[2] + dy * m[5] + dz * m[8];
  }
}

void WolkeZuSicht(const Matrix3& m, std::int32_t n, std::int32_t wolke, std::int32_t schicht, float* dst) {
  // Must come before the table access below, which would otherwise index outside Wolken.
  if (wolke < 0 || wolke >= kMaxWolken || dst == nullptr) return;
  const Wolke& w = Wolken[wolke];
  const auto& puffs = schicht == 2 ? w.Puffs2 : w.Puffs1;
  // Only the upper end is cut; a zero or negative n simply runs no pass of the loop.
  n = std::min(n, static_cast<std::int32_t>(kMaxPuffs));
  for (std::int32_t i = 0; i < n; ++i) {
    const std::array<float, 3>& p = puffs[i];
    ZuSichtAbTiefe(m, p[0] - AugeX, p[1] - AugeY, p[2] - AugeZ, 10.0f, dst + 3 * i);
  }
}

void NearMeshZuSicht(const Matrix3& m) {
  // A mesh wider than the tables (a terrain detail above 14) is cut to them.
  const std::int32_t ni = std::min(NearCellsX, kNearTabelle - 1);
  // The loops include their end value because n cells have n + 1 corner points, hence the last
  // valid index and not the table size.
  const std::int32_t nj = std::min(NearCellsY, kNearTabelle - 1);
  const float limit = NearMeshDepthLimit;
  for (std::int32_t i = 0; i <= ni; ++i)
    for (std::int32_t j = 0; j <= nj; ++j) {
      const MeshPunkt& p = NearMesh[i][j];
      ZuSichtAbTiefe(m, p.x - AugeX, p.y - AugeY, p.z - AugeZ, limit, ViewPoints[i][j].data());
    }
}

// Writes into the same ViewPoints table as the near mesh, starting at the same index, so the
// result of one must be used before the other is transformed.
void FarMeshZuSicht(const Matrix3& m) {
  const std::int32_t n = std::min(FarMeshPoints, kFarPunkte - 1);
  const float r = NearTerrainRadius;
  const float nebel = FogRadius + 1000.0f;
  for (std::int32_t i = 0; i <= n; ++i)
    for (std::int32_t j = 0; j <= n; ++j) {
      const MeshPunkt& p = FarMesh[i][j];
      // AugeZ is negative above sea level. With the eye at 3000 m and a point 10000 m beyond r,
      // the term is 10000 * -3000 / 30000 = -1000, and subtracting it puts the point 1000 m lower.
      float dz = (p.z - AugeZ) - (p.dist - r) * AugeZ / 30000.0f;
      // The bracket is negative here, so dz grows and the point sinks: 500 m inside the radius
      // gives 50 m. The amount reaches zero at the radius itself, so no step appears there.
      if (p.dist < nebel) dz -= (p.dist - nebel) * 0.1f;
      // The limit lies behind the eye, so points up to 1000 m behind it still get full
      // coordinates, as needed by cells that reach from behind the eye to in front of it.
      ZuSichtAbTiefe(m, p.x - AugeX, p.y - AugeY, dz, -1000.0f, ViewPoints[i][j].data());
    }
}

// The angles are stored as roll, pitch, yaw but the rotation takes yaw first, hence the indices 2,
// 1, 0.
Matrix3 Kastenmatrix(const std::array<float, 3>& winkel) {
  float sg, cg, sn, cn, sr, cr;
  SinCos(Rad(-static_cast<double>(winkel[2])), sg, cg);
  SinCos(Rad(-static_cast<double>(winkel[1])), sn, cn);
  SinCos(Rad(-static_cast<double>(winkel[0])), sr, cr);
  return RotationGierNickRoll(sg, cg, sn, cn, sr, cr);
}

}  // namespace

// --- Angle caches ---------------------------------------------------------------

void KameraSinCos() {
  SinCos(KameraGier, SinKameraGier, CosKameraGier);
  SinCos(KameraRoll, SinKameraRoll, CosKameraRoll);
  SinCos(KameraNick, SinKameraNick, CosKameraNick);
}

void BahnSinCos() {
  SinCos(Kurs, SinKurs, CosKurs);
  SinCos(Querlage, SinQuerlage, CosQuerlage);
  SinCos(Bahnwinkel, SinBahnwinkel, CosBahnwinkel);
}

void AnstroemSinCos() {
  // The sum is cached as one pitch angle, so a change in either part calls for a new run.
  SinCos(Anstellwinkel + Schubwinkel, SinSchubwinkel, CosSchubwinkel);
  SinCos(-Schiebewinkel, SinSchiebe, CosSchiebe);
}

void SichtSinCos() {
  SinCos(SichtNick, SinSichtNick, CosSichtNick);
  SinCos(SichtGier, SinSichtGier, CosSichtGier);
}

void KopfSinCos() {
  SinCos(KopfNickIst, SinKopfNick, CosKopfNick);
  SinCos(-KopfGierIst, SinKopfGier, CosKopfGier);
}

void KnueppelSinCos() {
  // Rest angles are subtracted in degrees before the conversion. For the roll below, KnueppelQuer
  // = 5 with a rest angle of 2 gives -5 - 2 = -7 degrees.
  SinCos(Rad(static_cast<double>(KnueppelLaengs) - KnueppelRuhewinkel[1]), SinKnueppelNick, CosKnueppelNick);
  SinCos(Rad(-static_cast<double>(KnueppelQuer) - KnueppelRuhewinkel[0]), SinKnueppelRoll, CosKnueppelRoll);
  SinCos(Rad(0.0 - KnueppelRuhewinkel[2]), SinKnueppelGier, CosKnueppelGier);
}

// The object angles are not included; SetModellWinkel sets them for each instance.
void UpdateWinkelSinCos() {
  KameraSinCos();
  BahnSinCos();
  AnstroemSinCos();
  SichtSinCos();
  KopfSinCos();
  KnueppelSinCos();
}

// --- Matrix builders -----------------------------------------------------------------

Matrix3 RotationGierNickRoll(float sg, float cg, float sn, float cn, float sr, float cr) {
  // Expects matching sine and cosine pairs; only then are the rows of unit length and
  // perpendicular, which the use of the transpose as inverse relies on.
  return Matrix3{cn * cg,
                 sr * sn * cg - cr * sg,
                 cr * sn * cg + sr * sg,  //
                 cn * sg,
                 sr * sn * sg + cr * cg,
                 cr * sn * sg - sr * cg,  //
                 -sn,
                 sr * cn,
                 cr * cn};
}

// Equals RotationGierNickRoll with a roll of zero, but takes the pitch pair first. Swapped pairs
// would compile and give a wrong rotation.
Matrix3 RotationNickGier(float sn, float cn, float sg, float cg) {
  return Matrix3{cn * cg, -sg, sn * cg,  //
                 cn * sg, cg,  sn * sg,  //
                 -sn,     0,   cn};
}

// The product is collected in a local, so the result may be assigned to one of the factors.
Matrix3 MatrixProdukt(const Matrix3& a, const Matrix3& b) {
  Matrix3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r[3 * i + j] = a[3 * i] * b[j] + a[3 * i + 1] * b[3 + j] + a[3 * i + 2] * b[6 + j];
  return r;
}

void BuildKameraMatrix() {
  KameraMatrix = RotationGierNickRoll(SinKameraGier, CosKameraGier, SinKameraNick, CosKameraNick,
                                      SinKameraRoll, CosKameraRoll);
}

void BuildBahnMatrix() {
  BahnMatrix = RotationGierNickRoll(SinKurs, CosKurs, SinBahnwinkel, CosBahnwinkel, SinQuerlage, CosQuerlage);
}

void BuildAnstroemMatrix() {
  AnstroemMatrix = RotationNickGier(SinSchubwinkel, CosSchubwinkel, SinSchiebe, CosSchiebe);
}
// Reads BahnMatrix and AnstroemMatrix as they stand, so both must be current. A body vector is
// turned by the inflow first and by the flight path second.
void BuildKoerperMatrix() {
  KoerperMatrix = MatrixProdukt(BahnMatrix, AnstroemMatrix);
}
void BuildSichtMatrix() {
  SichtMatrix = RotationNickGier(SinSichtNick, CosSichtNick, SinSichtGier, CosSichtGier);
}
// Shares BahnMatrix with the body but not AnstroemMatrix, so the cockpit view follows the flight
// path and not directly the nose of the glider.
void BuildCockpitSichtMatrix() {
  CockpitSichtMatrix = MatrixProdukt(BahnMatrix, SichtMatrix);
}
void BuildKopfMatrix() {
  KopfMatrix = RotationNickGier(SinKopfNick, CosKopfNick, SinKopfGier, CosKopfGier);
}

void BuildKnueppelMatrix() {
  KnueppelMatrix = RotationGierNickRoll(SinKnueppelGier, CosKnueppelGier, SinKnueppelNick, CosKnueppelNick,
                                        SinKnueppelRoll, CosKnueppelRoll);
}

// Leaves out ModellMatrix and the two box matrices, which have their own builders.
void BuildMatrizen() {
  BuildKameraMatrix();
  BuildBahnMatrix();
  BuildAnstroemMatrix();
  BuildSichtMatrix();
  BuildKoerperMatrix();
  BuildCockpitSichtMatrix();
  BuildKopfMatrix();
  BuildKnueppelMatrix();
}

// Fills only the caches; ModellMatrix keeps the previous object's rotation until BuildModellMatrix
// runs. Roll comes before pitch here, unlike in the matrix builder.
void SetModellWinkel(float gier, float roll, float nick) {
  SinCos(gier, SinModellGier, CosModellGier);
  SinCos(roll, SinModellRoll, CosModellRoll);
  SinCos(nick, SinModellNick, CosModellNick);
}

void BuildModellMatrix() {
  ModellMatrix = RotationGierNickRoll(SinModellGier, CosModellGier, SinModellNick, CosModellNick,
                                      SinModellRoll, CosModellRoll);
}

void BuildSpoilerboxMatrix() {
  SpoilerboxMatrix = Kastenmatrix(BremsklappenkastenWinkel);
}
void BuildFlapboxMatrix() {
  FlapboxMatrix = Kastenmatrix(KlappenkastenWinkel);
}

// --- Point transforms ----------------------------------------------------------------

void RotateModellPunkte(std::int32_t n, const float* src, float* dst) {
  for (std::int32_t i = 0; i < n; ++i) {
    const float* p = src + 3 * i;
    float* q = dst + 3 * i;
    float x = p[0], y = p[1], z = p[2];
    // Uses the matrix directly, from object axes to world axes; the caller still has to add the
    // object's position.
    Direkt(ModellMatrix, x, y, z, q[0], q[1], q[2]);
  }
}

void RotateKnueppelPunkte(std::int32_t n, const float* src, float* dst) {
  for (std::int32_t i = 0; i < n; ++i) {
    const float* p = src + 3 * i;
    float* q = dst + 3 * i;
    float x = p[0], y = p[1], z = p[2];
    // Uses the transpose, so the points turn opposite to the rotation that KnueppelMatrix itself
    // describes.
    Transponiert(KnueppelMatrix, x, y, z, q[0], q[1], q[2]);
  }
}

void TransformWeltZuKamera(std::int32_t n, const float* src, float* dst) {
  WeltZuSicht(KameraMatrix, n, src, dst);
}
void TransformWeltZuKamera2(std::int32_t n, const float* src, float* dst) {
  WeltZuSicht(KameraMatrix, n, src, dst);
}

void TransformWeltZuCockpitSicht(std::int32_t n, const float* src, float* dst) {
  WeltZuSicht(CockpitSichtMatrix, n, src, dst);
}

void PunktZuKamera(float x, float y, float z, float& depth, float& right, float& down) {
  Transponiert(KameraMatrix, x - AugeX, y - AugeY, z - AugeZ, depth, right, down);
}

void PunktZuCockpitSicht(float x, float y, float z, float& depth, float& right, float& down) {
  Transponiert(CockpitSichtMatrix, x - AugeX, y - AugeY, z - AugeZ, depth, right, down);
}

// Every value of Cockpitsicht other than 1 selects the outside camera.
void PunktZuSicht(float x, float y, float z, float& depth, float& right, float& down) {
  if (Cockpitsicht == 1)
    PunktZuCockpitSicht(x, y, z, depth, right, down);
  else
    PunktZuKamera(x, y, z, depth, right, down);
}

// Measures from the eye, whereas KoerperZuWelt adds the glider position; the two are inverse to
// each other only when the eye is at that position.
void PunktZuKoerper(float x, float y, float z, float& a, float& b, float& c) {
  Transponiert(KoerperMatrix, x - AugeX, y - AugeY, z - AugeZ, a, b, c);
}

void KoerperZuWelt(float bx, float by, float bz, float& x, float& y, float& z) {
  Direkt(KoerperMatrix, bx, by, bz, x, y, z);
  x += SegelflugzeugX;
  y += SegelflugzeugY;
  z += SegelflugzeugZ;
}

void CockpitSichtZuWelt(float bx, float by, float bz, float& x, float& y, float& z) {
  Direkt(CockpitSichtMatrix, bx, by, bz, x, y, z);
  x += SegelflugzeugX;
  y += SegelflugzeugY;
  z += SegelflugzeugZ;
}

// The same path as CockpitPunkte for a single point but without wing bending, so the two agree
// only up to 2 m from the centre line.
void KoerperZuKopf(float bx, float by, float bz, float& x, float& y, float& z) {
  Transponiert(KopfMatrix, bx - AugeKoerper[0], by - AugeKoerper[1], bz - AugeKoerper[2] + KopfVersatzZ, x, y,
               z);
}

void TransformCockpitPunkte(std::int32_t n, const float* src, float* dst) {
  CockpitPunkte(n, src, dst);
}
void TransformCockpitModell(std::int32_t n, const float* src, float* dst) {
  CockpitPunkte(n, src, dst);
}

void TransformWolkenPunkte(std::int32_t n, std::int32_t wolke, std::int32_t schicht, float* dst) {
  WolkeZuSicht(KameraMatrix, n, wolke, schicht, dst);
}
void TransformWolkenPunkteCockpit(std::int32_t n, std::int32_t wolke, std::int32_t schicht, float* dst) {
  WolkeZuSicht(CockpitSichtMatrix, n, wolke, schicht, dst);
}

void TransformNearMesh() {
  NearMeshZuSicht(KameraMatrix);
}
void TransformNearMeshCockpit() {
  NearMeshZuSicht(CockpitSichtMatrix);
}

void TransformFarMesh() {
  FarMeshZuSicht(KameraMatrix);
}
void TransformFarMeshCockpit() {
  FarMeshZuSicht(CockpitSichtMatrix);
}

// The far point starts from the glider and the bearing from the eye, so an offset between the two
// enters the result. CockpitSichtMatrix must be current.
float BlickRichtung() {
  float x, y, z;
  CockpitSichtZuWelt(100, 0, 0, x, y, z);
  return RichtungMitBoden(AugeX, AugeY, x, y, 0.2f);
}

// Both ends start from the glider position, so it cancels out and only the horizontal part of the
// body's forward axis decides the bearing.
float FlugRichtung() {
  float x, y, z;
  KoerperZuWelt(100, 0, 0, x, y, z);
  return RichtungMitBoden(SegelflugzeugX, SegelflugzeugY, x, y, 0.2f);
}

}  // namespace gw
