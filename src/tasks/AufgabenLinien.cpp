/*
 * Draws the start and finish lines with OpenGL from end points that the task rules in StartLinie
 * and ZielLinie compute and release through their active flags. Both draw functions first check
 * the task state, then the distance from the eye, which also selects the style, and only then
 * draw. Nothing here changes the task state.
 */
#include "tasks/AufgabenLinien.h"

#include <GL/gl.h>

#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "render/Primitive.h"
#include "render/Transform.h"
#include "tasks/Flugaufgaben.h"
#include "world/Gelaende.h"

namespace gw {

namespace {

constexpr float kUeberGrund = 5;  // m above the terrain
constexpr int kStuecke = 10;      // the line as 11 points

// Fills stil only when it returns true. With a NearTerrainRadius of 12000 the limit is 8000.
bool InReichweite(float x, float y, LinienStil& stil) {
  const float d = EntfernungVonAuge2D(x, y);
  if (!(d < NearTerrainRadius * 2.0f / 3.0f)) return false;
  stil = LinienStilFuer(d);
  return true;
}

// The line from a to b as 11 points, each 5 m above the ground where it
// stands now; blended when it is not opaque.
void Linienzug(const Punkt3& a, const Punkt3& b, const LinienStil& stil) {
  glShadeModel(GL_FLAT);
  const bool blend = stil.deckkraft != 1.0f;
  if (blend) glEnable(GL_BLEND);
  glColor4f(1, 0, 0, stil.deckkraft);
  glLineWidth(stil.breite);
  glBegin(GL_LINE_STRIP);
  // Both ends are included. A line of 2000 m gets a terrain height every 200 m and so follows
  // hills and dips between its ends.
  for (int i = 0; i <= kStuecke; ++i) {
    const float x = a.x + static_cast<float>(i) * (b.x - a.x) / kStuecke;
    const float y = a.y + static_cast<float>(i) * (b.y - a.y) / kStuecke;
    float tiefe = 0, rechts = 0, unten = 0;
    // z grows downwards, so subtracting lifts the point above the ground.
    PunktZuSicht(x, y, GetTerrainHeight(x, y) - kUeberGrund, tiefe, rechts, unten);
    GLVertexSicht(tiefe, rechts, unten);
  }
  glEnd();
  if (blend) glDisable(GL_BLEND);
}

// Uses the stored heights of both points, unlike Linienzug, which samples the terrain anew.
void Segment(const Punkt3& a, const Punkt3& b, const LinienStil& stil, float r, float g, float bl) {
  DrawSoftLine3D(a.x, a.y, a.z, b.x, b.y, b.z, stil.breite, r, g, bl, stil.deckkraft);
}

}  // namespace

LinienStil LinienStilFuer(float entfernung) {
  if (entfernung < 2000) return {3, 1.0f};
  if (entfernung < 4000) return {2, 0.75f};
  return {1, 0.5f};
}

void DrawStartlinie() {
  // The start line vanishes as soon as the departure is registered, since StartLinie then sets
  // AufgabeGestartet.
  if (AbflugPerTaste != 0 || AbflugAngemeldet != 1 || Aufgabentyp < 2 || Aufgabentyp > 4 ||
      AufgabeGestartet != 0 || StartlinieAktiv != 1)
    return;
  LinienStil stil{};
  if (!InReichweite(StartPunkt.x, StartPunkt.y, stil)) return;
  Linienzug(StartlinieA, StartlinieB, stil);
  const Pfeil& p = AbflugPfeil;
  Segment(p.Spitze, p.FluegelL, stil, 0, 1, 0);
  Segment(p.Spitze, p.FluegelR, stil, 0, 1, 0);
  Segment(p.Spitze, p.Ende, stil, 0, 1, 0);
  if (PositionsHilfe > 0 || Trainingsmodus > 0) {
    // The gate: posts at the line's ends up to the highest departure height.
    Punkt3 obenA = StartlinieA, obenB = StartlinieB;
    // Up is negative z: an end at -305 with a limit of 1000 gets its top at -1305. Each post
    // starts from its own end, so the top bar slopes with the ground.
    obenA.z -= MaxAbflughoehe;
    obenB.z -= MaxAbflughoehe;
    Segment(obenA, obenB, stil, 1, 0, 0);
    Segment(StartlinieA, obenA, stil, 1, 0, 0);
    Segment(StartlinieB, obenB, stil, 1, 0, 0);
  }
}

void DrawZiellinie() {
  // ZielLinie sets ZiellinieAktiv only once the glider is within 7000 m of the finish, and
  // ZielErreicht removes the line after the finish.
  if (ZielFreigegeben != 1 || ZiellinieAktiv != 1 || Aufgabentyp <= 1 || AufgabeGestartet != 1 ||
      ZielErreicht != 0)
    return;
  LinienStil stil{};
  if (!InReichweite(ZielPunkt.x, ZielPunkt.y, stil)) return;
  Linienzug(ZiellinieA, ZiellinieB, stil);
}

}  // namespace gw
