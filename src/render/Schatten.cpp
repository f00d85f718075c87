/*
 * Flattens a model's shadow polygons onto the terrain as dark, translucent triangles. A corner is
 * rotated, shifted along the sun by the height over the ground and set on the terrain height found
 * at its new place; z points down, so heights above the ground are negative. Sofort draws the
 * triangles at once, StapelObjektSchatten hands them to the scenery stack, and the own glider has
 * a loop of its own using KoerperMatrix. For the other models ModellMatrix must already hold the
 * rotation.
 */
#include "render/Schatten.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>

#include "core/Variablen.h"
#include "render/GLZustand.h"
#include "render/Himmel.h"
#include "render/ObjektStapel.h"
#include "render/Transform.h"
#include "world/Gelaende.h"
#include "world/ModellTabellen.h"

namespace gw {

namespace {

// A world point into the current view, as an Ecke of the shadow colour.
Ecke Schattenpunkt(float x, float y, float z, std::uint8_t alpha) {
  float p[3];
  PunktZuSicht(x, y, z, p[0], p[1], p[2]);
  return EckeAusSicht(p, 0, 0, 0, 0, 0, alpha);
}

// The three corners of shadow polygon s of a model, rotated by ModellMatrix,
// on the ground under (x, y) shifted by the sun for the height h.
template <typename Modell>
bool Ecken(const Modell& m, int s, float x, float y, float h, std::uint8_t alpha, std::array<Ecke, 3>& e) {
  // Uses the first three corners, so a polygon gives at most one triangle. On false, e may be
  // partly filled and must not be drawn.
  const DDDPolygon& p = m.Schatten[static_cast<std::size_t>(s)];
  if (p.Ecken < 3) return false;
  const Matrix3& M = ModellMatrix;
  for (int k = 0; k < 3; ++k) {
    const std::uint16_t i = p.Index[static_cast<std::size_t>(k)];
    if (i >= m.AnzahlPunkte) return false;
    const Punkt3& v = m.Punkte[i];
    // With h = -50 and SunX = 0.4 the corner moves by -20 m in x.
    const float wx = M[0] * v.x + M[1] * v.y + M[2] * v.z + x + SunX * h;
    const float wy = M[3] * v.x + M[4] * v.y + M[5] * v.z + y + SunY * h;
    e[static_cast<std::size_t>(k)] = Schattenpunkt(wx, wy, GetTerrainHeight(wx, wy) - 0.02f, alpha);
  }
  return true;
}

template <typename Modell>
void Sofort(const Modell& m, float x, float y, float h, std::uint8_t alpha) {
  GLZustandAbgleichen();
  FlaechenArt art;
  art.mischen = 1;
  // Culling and depth writes are read into art before GLModellGrundzustand runs, so that the
  // triangles keep the caller's settings.
  art.zweiseitig = GLIstAn(GLSchalter::Rueckseiten) ? 0 : 1;
  art.tiefe = GLTiefeAn() ? 1 : 0;
  GLModellGrundzustand();
  const GLFelder vorher = GLPunktFelderStand();
  Zeichenlauf::Beginn();
  std::array<Ecke, 3> e;
  const int n = std::min<int>(m.AnzahlSchatten, static_cast<int>(m.Schatten.size()));
  for (int s = 0; s < n; ++s)
    if (Ecken(m, s, x, y, h, alpha, e)) Zeichenlauf::Dreieck(art, e[0], e[1], e[2]);
  Zeichenlauf::Zeichnen(1);
  GLSchalten(GLSchalter::Mischen, false);
  GLPunktFelderSetzen(vorher);
}

}  // namespace

void DrawObjektSchatten(std::int32_t t, float& h, float x, float y, float z, float, float, float) {
  // Set before the tests, so the caller gets the height even when no shadow is drawn: z = -350
  // over ground at -200 gives h = -150 and no shadow.
  h = z - GetTerrainHeight(x, y);
  if (t < 0 || t >= MaxObjektTypen || h <= -100) return;
  Sofort(ObjektTypen[static_cast<std::size_t>(t)], x, y, h, 102);
}

void StapelObjektSchatten(std::int32_t t, float& h, float x, float y, float z) {
  h = z - GetTerrainHeight(x, y);
  if (t < 0 || t >= MaxObjektTypen || h <= -100) return;
  const ObjektTyp& m = ObjektTypen[static_cast<std::size_t>(t)];
  FlaechenArt art;
  art.mischen = 1;
  std::array<Ecke, 3> e;
  const int n = std::min<int>(m.AnzahlSchatten, static_cast<int>(m.Schatten.size()));
  for (int s = 0; s < n; ++s)
    if (Ecken(m, s, x, y, h, 102, e)) StapelDreieck(art, e[0], e[1], e[2]);
}

void DrawFlugzeugSchatten(std::int32_t m, float& h, float x, float y, float z, float, float, float) {
  h = z - GetTerrainHeight(x, y);
  // Models 0 and 1 are the own glider's exterior and cockpit and are turned away here; h is set
  // all the same.
  if (m < 2 || m >= MaxFlugzeugModelle || h <= -100) return;
  Sofort(FlugzeugModelle[static_cast<std::size_t>(m)], x, y, h, 77);
}

void DrawSegelflugzeugSchatten() {
  if (HoeheUeberGrund <= -100) return;
  const FlugzeugModell& m = FlugzeugModelle[0];
  GLZustandAbgleichen();
  GLModellGrundzustand();
  // Must stay in force until Zeichnen has run; GL_LEQUAL is set again after it.
  glDepthFunc(GL_ALWAYS);
  const GLFelder vorher = GLPunktFelderStand();
  FlaechenArt art;
  art.mischen = 1;
  art.zweiseitig = 1;
  art.tiefe = GLTiefeAn() ? 1 : 0;
  // In the cockpit view the glider's position stands for the pilot's eye: a vertex at AugeKoerper
  // lands exactly on SegelflugzeugX, SegelflugzeugY before the sun shift.
  const float ox = Cockpitsicht == 1 ? AugeKoerper[0] : 0.0f, oy = Cockpitsicht == 1 ? AugeKoerper[1] : 0.0f,
              oz = Cockpitsicht == 1 ? AugeKoerper[2] : 0.0f;
  const Matrix3& K = KoerperMatrix;
  Zeichenlauf::Beginn();
  const int n = std::min<int>(m.AnzahlSchatten, static_cast<int>(m.Schatten.size()));
  for (int s = 0; s < n; ++s) {
    const DDDPolygon& p = m.Schatten[static_cast<std::size_t>(s)];
    if (p.Ecken < 3) continue;
    std::array<Ecke, 3> e;
    // A point index out of range drops this polygon alone; the loop goes on with the next.
    bool gut = true;
    for (int k = 0; k < 3 && gut; ++k) {
      const std::uint16_t i = p.Index[static_cast<std::size_t>(k)];
      if (i >= m.AnzahlPunkte) {
        gut = false;
        break;
      }
      const Punkt3& v = m.Punkte[i];
      const float dx = v.x - ox, dy = v.y - oy, dz = v.z - oz;
      const float wx = K[0] * dx + K[1] * dy + K[2] * dz + SegelflugzeugX + SunX * HoeheUeberGrund;
      const float wy = K[3] * dx + K[4] * dy + K[5] * dz + SegelflugzeugY + SunY * HoeheUeberGrund;
      e[static_cast<std::size_t>(k)] = Schattenpunkt(wx, wy, GetTerrainHeight(wx, wy) - 0.02f, 102);
    }
    if (gut) Zeichenlauf::Dreieck(art, e[0], e[1], e[2]);
  }
  Zeichenlauf::Zeichnen(1);
  GLSchalten(GLSchalter::Mischen, false);
  glDepthFunc(GL_LEQUAL);
  GLSchalten(GLSchalter::Rueckseiten, true);
  GLPunktFelderSetzen(vorher);
}

}  // namespace gw
