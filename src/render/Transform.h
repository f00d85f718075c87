// 3D transform math: angle caches, matrices, point transforms.
//
// Every vertex is transformed on the processor; OpenGL gets view-frame points
// and its modelview matrix stays the identity.  Frames (right-handed, metres):
//   world:      x east, y south, z down;
//   body/head:  x forward, y toward the right wing, z down;
//   view:       x forward (depth), y right, z down.
// A view-frame point (x, y, z) is handed to OpenGL as glVertex3f(y, -z, -x).
//
// Matrices are 3 x 3 singles stored row by row: element (r, c) at 3r + c.
// A matrix M turns frame axes into world axes; M^T x (p - eye) therefore
// gives a world point in the frame (depth = column 0, right = column 1,
// down = column 2).  Point arrays are n x 3 singles (x, y, z per point); the
// array transforms may work in place (src == dst).
#pragma once

#include <array>
#include <cstdint>

namespace gw {

using Matrix3 = std::array<float, 9>;

// --- Matrices -----------------------------------------------------------------
extern Matrix3 KameraMatrix;        // outside camera: KameraGier, KameraNick, KameraRoll
extern Matrix3 BahnMatrix;          // flight path: Kurs, Bahnwinkel, Querlage
extern Matrix3 AnstroemMatrix;      // inflow: Anstellwinkel + Schubwinkel, -Schiebewinkel
extern Matrix3 KoerperMatrix;       // glider body: BahnMatrix x AnstroemMatrix
extern Matrix3 SichtMatrix;         // cockpit view relative to the path: SichtNick, SichtGier
extern Matrix3 CockpitSichtMatrix;  // camera of the cockpit view: BahnMatrix x SichtMatrix
extern Matrix3 KopfMatrix;          // pilot head in the body: KopfNickIst, -KopfGierIst
extern Matrix3 KnueppelMatrix;      // control stick: deflections less the rest angles
extern Matrix3 ModellMatrix;        // one object instance (SetModellWinkel)
extern Matrix3 SpoilerboxMatrix;    // airbrake lever box (fixed, cockpit layout)
extern Matrix3 FlapboxMatrix;       // flap lever box (fixed, cockpit layout)

// --- Sine/cosine caches ----------------------------------------------------------
// Flight path and inflow; the flight model and the position update read these.
extern float SinKurs, CosKurs, SinQuerlage, CosQuerlage, SinBahnwinkel, CosBahnwinkel;
extern float SinSchubwinkel, CosSchubwinkel;  // of Anstellwinkel + Schubwinkel
extern float SinSchiebe, CosSchiebe;          // of -Schiebewinkel
// Read only by the matrix builders.
extern float SinKameraGier, CosKameraGier, SinKameraNick, CosKameraNick, SinKameraRoll, CosKameraRoll;
extern float SinSichtNick, CosSichtNick, SinSichtGier, CosSichtGier;
extern float SinKopfNick, CosKopfNick, SinKopfGier, CosKopfGier;  // of KopfNickIst, -KopfGierIst
extern float SinKnueppelNick, CosKnueppelNick, SinKnueppelRoll, CosKnueppelRoll;
extern float SinKnueppelGier, CosKnueppelGier;
extern float SinModellGier, CosModellGier, SinModellNick, CosModellNick, SinModellRoll, CosModellRoll;

// Fixed angles of the cockpit layout, degrees, in the order (roll, pitch,
// yaw): the stick's rest position and the two lever boxes.  Set when the
// cockpit layout is read.
extern std::array<float, 3> KnueppelRuhewinkel;
extern std::array<float, 3> BremsklappenkastenWinkel;
extern std::array<float, 3> KlappenkastenWinkel;

// --- Angle caches ------------------------------------------------------------------
void KameraSinCos();    // KameraGier, KameraRoll, KameraNick
void BahnSinCos();      // Kurs, Querlage, Bahnwinkel
void AnstroemSinCos();  // Anstellwinkel + Schubwinkel; -Schiebewinkel
void SichtSinCos();     // SichtNick; SichtGier
void KopfSinCos();      // KopfNickIst; -KopfGierIst
// (KnueppelLaengs - rest pitch) / 57.3, (-KnueppelQuer - rest roll) / 57.3,
// (0 - rest yaw) / 57.3: the stick has no yaw input.
void KnueppelSinCos();
// The six caches above in this order.
void UpdateWinkelSinCos();

// --- Matrix builders -------------------------------------------------------------------
// Three angles (yaw psi, pitch theta, roll phi): R = Rz(psi) Ry(theta) Rx(phi).
Matrix3 RotationGierNickRoll(float sinGier, float cosGier, float sinNick, float cosNick, float sinRoll,
                             float cosRoll);
// Two angles (pitch a, yaw b): R = Rz(b) Ry(a).
Matrix3 RotationNickGier(float sinNick, float cosNick, float sinGier, float cosGier);
// Ordinary row-by-column product a x b.
Matrix3 MatrixProdukt(const Matrix3& a, const Matrix3& b);

void BuildKameraMatrix();
void BuildBahnMatrix();
void BuildAnstroemMatrix();
void BuildKoerperMatrix();
void BuildSichtMatrix();
void BuildCockpitSichtMatrix();
void BuildKopfMatrix();
void BuildKnueppelMatrix();
// KameraMatrix, BahnMatrix, AnstroemMatrix, SichtMatrix, KoerperMatrix,
// CockpitSichtMatrix, KopfMatrix, KnueppelMatrix in this order (each product
// after its factors).  Runs after UpdateWinkelSinCos.
void BuildMatrizen();

// One object instance: caches the three angles (argument order gier, roll,
// nick); BuildModellMatrix then makes ModellMatrix with psi = gier,
// theta = nick, phi = roll.
void SetModellWinkel(float gier, float roll, float nick);
void BuildModellMatrix();
// The lever boxes, once after the cockpit layout is read: psi = -yaw / 57.3,
// theta = -pitch / 57.3, phi = -roll / 57.3 of the box angles.
void BuildSpoilerboxMatrix();
void BuildFlapboxMatrix();

// --- Point transforms -------------------------------------------------------------------
// The eye is (AugeX, AugeY, AugeZ); the glider position (SegelflugzeugX, ...).

// dst = ModellMatrix x src (no translation).
void RotateModellPunkte(std::int32_t n, const float* src, float* dst);
// dst = KnueppelMatrix^T x src (no translation).
void RotateKnueppelPunkte(std::int32_t n, const float* src, float* dst);
// dst = KameraMatrix^T x (src - eye).
void TransformWeltZuKamera(std::int32_t n, const float* src, float* dst);
// The same result, for the object renderer.
void TransformWeltZuKamera2(std::int32_t n, const float* src, float* dst);
// dst = CockpitSichtMatrix^T x (src - eye).
void TransformWeltZuCockpitSicht(std::int32_t n, const float* src, float* dst);

// One world point into the outside-camera or cockpit-view frame.
void PunktZuKamera(float x, float y, float z, float& depth, float& right, float& down);
void PunktZuCockpitSicht(float x, float y, float z, float& depth, float& right, float& down);
// PunktZuCockpitSicht when Cockpitsicht = 1, else PunktZuKamera.
void PunktZuSicht(float x, float y, float z, float& depth, float& right, float& down);
// KoerperMatrix^T x (p - eye): a world point in the body axes, from the eye.
void PunktZuKoerper(float x, float y, float z, float& a, float& b, float& c);
// KoerperMatrix x b + glider position: a body-frame point in the world.
void KoerperZuWelt(float bx, float by, float bz, float& x, float& y, float& z);
// CockpitSichtMatrix x b + glider position.
void CockpitSichtZuWelt(float bx, float by, float bz, float& x, float& y, float& z);
// KopfMatrix^T x (b - AugeKoerper + (0, 0, KopfVersatzZ)).
void KoerperZuKopf(float bx, float by, float bz, float& x, float& y, float& z);

// Body-frame points into the head frame with wing bending: F = Lastvielfaches
// / 180 x Fluegelbiegung; d = p - AugeKoerper, dz += KopfVersatzZ; a point
// more than 2 m out along a wing (t = |p.y| - 2 > 0) gets dz -= t^2 F; then
// KopfMatrix^T x d.
void TransformCockpitPunkte(std::int32_t n, const float* src, float* dst);
// The same, for the cockpit interior model.
void TransformCockpitModell(std::int32_t n, const float* src, float* dst);

// The puff centres of cloud slot `wolke` (layer 2: the upper puffs, any other
// layer: the lower ones) into dst (n x 3: depth, right, down), through the
// outside camera.  The depth is always written; right and down only for a
// puff deeper than 10 m, else they keep what dst held.  A slot outside the
// cloud table writes nothing; n is cut to the puffs a layer holds.
void TransformWolkenPunkte(std::int32_t n, std::int32_t wolke, std::int32_t schicht, float* dst);
// The same through the cockpit view.
void TransformWolkenPunkteCockpit(std::int32_t n, std::int32_t wolke, std::int32_t schicht, float* dst);

// The near mesh points (i = 0..NearCellsX, j = 0..NearCellsY, cut to the
// tables) into ViewPoints[i][j] through the outside camera: the depth
// always, right and down only when the depth exceeds NearMeshDepthLimit,
// else they stay as they were.
void TransformNearMesh();
// The same through the cockpit view.
void TransformNearMeshCockpit();
// The far mesh points (i, j = 0..FarMeshPoints) into ViewPoints[i][j]
// through the outside camera, bent down toward the horizon: with dist the
// point's stored distance and R = NearTerrainRadius,
//   dz = (z - AugeZ) - (dist - R) x AugeZ / 30000,
// so above sea level points beyond R sink by (dist - R) x altitude / 30000
// and points inside R rise; a point nearer than FogRadius + 1000 sinks a
// further 0.1 m per metre inside that radius.  The depth always, right and
// down only when the depth exceeds -1000 m, else they stay as they were.
void TransformFarMesh();
// The same through the cockpit view.
void TransformFarMeshCockpit();

// Bearing of the view direction: the point 100 m ahead on the cockpit view
// axis, taken to the world, seen from the eye.
float BlickRichtung();
// Bearing of the glider's nose: the body-frame point 100 m ahead, from the
// glider's position.
float FlugRichtung();

}  // namespace gw
