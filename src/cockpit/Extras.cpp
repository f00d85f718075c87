/*
 * Draws the smaller panel items as atlas sprites, text boxes, lamp points and one blended bar, all
 * placed by millimetre offsets from ACRecord.PanelPunkt. The extras pass runs through independent
 * blocks that read the aircraft record for layout and the flight variables for the current state,
 * so it remembers nothing between frames. The helpers share one offset rule and differ only in
 * what they emit. The surface overlay works apart from this, on body points that it transforms to
 * the head frame itself.
 */
#include "cockpit/Extras.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "cockpit/Sollfahrttools.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/CockpitLayout.h"
#include "flight/Motor.h"
#include "platform/Zufall.h"
#include "render/Instrumentelemente.h"
#include "render/Primitive.h"
#include "render/TexturText.h"
#include "render/Transform.h"

namespace gw {

namespace {

// A sprite whose anchor lands at (rechts, unten) mm from the panel point.
void Sprite(const std::array<std::int32_t, 4>& ints, float rechts, float unten, float hoehe, float breite) {
  // The offsets are millimetres and the panel point is in metres, so 50 to the right adds 0.05 to
  // y. The x value stays, which keeps every item in one plane across the panel.
  const Punkt3& p = ACRecord.PanelPunkt;
  // The anchor pixel goes first, then the left column, and the top row follows later; width also
  // comes before height here, the reverse of the parameter order.
  DrawTexturedQuad3D(ints[2], ints[3], ints[0], p.x, p.y + rechts / 1000.0f, p.z + unten / 1000.0f, 0, 0,
                     ints[1], breite, hoehe);
}

void Kopf(float rechts, float unten, float& f, float& r, float& d) {
  const Punkt3& p = ACRecord.PanelPunkt;
  KoerperZuKopf(p.x, p.y + rechts / 1000.0f, p.z + unten / 1000.0f, f, r, d);
}

void Lampe(std::int32_t rechts, std::int32_t unten, float r, float g, float b, float groesse) {
  float f, q, d;
  Kopf(static_cast<float>(rechts), static_cast<float>(unten), f, q, d);
  // The point size has to be set before glBegin, since OpenGL rejects the call between glBegin and
  // glEnd.
  glPointSize(groesse);
  glColor3f(r, g, b);
  glBegin(GL_POINTS);
  GLVertexSicht(f, q, d);
  glEnd();
}

// Text centred in a box of the panel (offsets of its centre and size in mm);
// the text is 1.8 box heights tall.
void Anzeige(const char* text, float rechts, float unten, float breite, float hoehe, std::int32_t groesse,
             float r, float g, float b) {
  const Punkt3& p = ACRecord.PanelPunkt;
  GLText3D(groesse, text, p.x, p.y + rechts / 1000.0f, p.z + unten / 1000.0f, breite / 1000.0f,
           hoehe / 1000.0f, r, g, b);
}

}  // namespace

void DrawCockpitExtras() {
  const TACRecord& ac = ACRecord;
  // A missing or negative scale falls back to 1 so that the text height below never divides by
  // zero.
  const float k = PanelMassstab > 0 ? PanelMassstab : 1.0f;

  // 1. Trim indicator, always: it moves down by the gain per degree of trim.
  {
    const TExtraA& t = ac.ExtraA;
    // Trimmung is in radians and 57.3 turns it into degrees; the product is rounded to whole
    // millimetres. With a gain of 2 and a trim of 0.1 the shift is 11.46, so the marker sits 11 mm
    // lower.
    const float unten =
        t.Real[1] + static_cast<float>(Round(static_cast<double>(t.Real[4]) * Trimmung * 57.3));
    Sprite(t.Int, t.Real[0], unten, t.Real[2], t.Real[3]);
  }
  // 2. Gear lever.
  if (ac.Einziehfahrwerk == 1 && FahrwerkAnzeige > 0) {
    // One sprite serves both positions: only the offset pair changes, and any FahrwerkAus value
    // other than 1 selects the first pair.
    const TExtraB& f = ac.ExtraB;
    if (FahrwerkAus == 1)
      Sprite(f.Int, f.Real[2], f.Real[3], f.Real[4], f.Real[5]);
    else
      Sprite(f.Int, f.Real[0], f.Real[1], f.Real[4], f.Real[5]);
  }
  // For the lever, Real1[4] and Real1[5] are the travel in mm at a Drehzahl of 100, across and
  // down. A travel of 10 at 40 gives 4 mm.
  const TMotorinstrumente& m = ac.Motorinstrumente;
  // 3. Engine lever, travelling with the rpm.
  if (ac.InstExtra2 == 1)
    Sprite(m.Int1, m.Real1[0] + static_cast<float>(Round(m.Real1[4] * Drehzahl / 100.0)),
           m.Real1[1] + static_cast<float>(Round(m.Real1[5] * Drehzahl / 100.0)), m.Real1[2], m.Real1[3]);
  // 4. Ignition switch.
  if (ac.InstExtra3 == 1) {
    if (MotorAn == 1)
      Sprite(m.Int3, m.Real3[0], m.Real3[1], m.Real3[2], m.Real3[3]);
    else
      Sprite(m.Int2, m.Real2[0], m.Real2[1], m.Real2[2], m.Real2[3]);
  }
  // 5. MacCready readout.
  if (ac.InstSollfahrt == 1) {
    const auto& e = ac.ExtraE;  // right, down, width, height (mm), colour
    std::array<char, 16> text{};
    if (VarioSollfahrtMode == 1)
      std::snprintf(text.data(), text.size(), "%2.1f",
                    static_cast<double>(MacCready * Umrechnungsfaktoren[2]));
    else
      std::snprintf(text.data(), text.size(), "X.X");
    // The box height in mm divided by mm per pixel gives the glyph size: 9 mm at 0.5 mm per pixel
    // is 18. The colour bytes are scaled to 0..1.
    Anzeige(text.data(), e[0], e[1], e[2], e[3], static_cast<std::int32_t>(Trunc(e[3] / k)), e[4] / 255.0f,
            e[5] / 255.0f, e[6] / 255.0f);
  }
  // 6. Water-ballast bar: a full tank fills the box.
  if (ac.InstExtra1 == 1 && Wasserballast > 0 && MaxWasserballast > 0) {
    const auto& b = ac.ExtraF;  // left, top, right, bottom (mm)
    // The cap keeps the bar inside its box when the load exceeds the maximum; the test above keeps
    // the divisor positive.
    const float anteil = std::min(1.0f, Wasserballast / MaxWasserballast);
    // The bottom edge is fixed and the top sinks as the tank empties. For a box from 10 to 50 mm,
    // a quarter load gives 10 + 0.75 x 40 = 40, so the bar covers 40 to 50.
    const float oben = static_cast<float>(b[1]) + (1 - anteil) * static_cast<float>(b[3] - b[1]);
    std::array<std::array<float, 3>, 4> e{};
    // The corners run clockwise from the upper left. Culling is switched on below, so the reverse
    // order would make the bar disappear.
    Kopf(static_cast<float>(b[0]), oben, e[0][0], e[0][1], e[0][2]);
    Kopf(static_cast<float>(b[2]), oben, e[1][0], e[1][1], e[1][2]);
    Kopf(static_cast<float>(b[2]), static_cast<float>(b[3]), e[2][0], e[2][1], e[2][2]);
    Kopf(static_cast<float>(b[0]), static_cast<float>(b[3]), e[3][0], e[3][1], e[3][2]);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glColor4f(ac.BallastFarbe[0] / 255.0f, ac.BallastFarbe[1] / 255.0f, ac.BallastFarbe[2] / 255.0f, 0.8f);
    glBegin(GL_QUADS);
    for (const auto& h : e) GLVertexSicht(h[0], h[1], h[2]);
    glEnd();
    glDisable(GL_BLEND);
  }
  // 7. Engine lamps.
  if (ac.InstExtra4 == 1) {
    const auto& l = m.Int4;  // lamp A, lamp C, lamp B: right and down (mm)
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    // Smooth points are drawn round through their alpha at the rim, which takes effect only with
    // blending on.
    glEnable(GL_POINT_SMOOTH);
    // Lamp A lights both while starting and while running, so it accompanies whichever of the
    // other two is lit.
    if (MotorAn == 1 || MotorStartet == 1) Lampe(l[0], l[1], 0.4f, 0, 0, 9);
    if (MotorAn == 1) Lampe(l[4], l[5], 0.3f, 1.0f, 0.3f, 8);
    if (MotorStartet == 1) Lampe(l[2], l[3], 1.0f, 0.85f, 0.3f, 8);
    glDisable(GL_POINT_SMOOTH);
    glDisable(GL_BLEND);
  }
  // 8. Engine readouts.
  if (ac.InstExtra5 == 1) {
    const auto& l = m.Int4;  // boxes 1 and 2 from index 6: right, down, width, height (mm)
    std::array<char, 16> text{};
    if (MotorLaeuft == 1)
      std::snprintf(text.data(), text.size(), "%lld", static_cast<long long>(Round(MotorTon)));
    else
      std::snprintf(text.data(), text.size(), "---");
    Anzeige(text.data(), static_cast<float>(l[6]), static_cast<float>(l[7]), static_cast<float>(l[8]),
            static_cast<float>(l[9]), 8, 0.2f, 0.2f, 0.2f);
    std::snprintf(text.data(), text.size(), "%lld", static_cast<long long>(Round(Kraftstoff)));
    Anzeige(text.data(), static_cast<float>(l[10]), static_cast<float>(l[11]), static_cast<float>(l[12]),
            static_cast<float>(l[13]), 8, 0.2f, 0.2f, 0.2f);
  }
}

void DrawAircraftSurfaceOverlay() {
  if (SurfaceOverlayAn != 1) return;
  glDisable(GL_TEXTURE_2D);
  glLineWidth(4);
  glEnable(GL_BLEND);
  for (int t = 0; t < 10; ++t) {
    // Triangles 0 to 3 are blue, 4 to 6 green and 7 to 9 red.
    if (t < 4)
      glColor4f(0, 0, 1, 0.3f);
    else if (t < 7)
      glColor4f(0, 1, 0, 0.4f);
    else
      glColor4f(1, 0, 0, 0.3f);
    const auto& d = ACsurfaces[static_cast<std::size_t>(t)];
    // The three corners are flattened to x, y, z triples, so corner n begins at index 3n both here
    // and in the result.
    const std::array<float, 9> q{d[0].x, d[0].y, d[0].z, d[1].x, d[1].y, d[1].z, d[2].x, d[2].y, d[2].z};
    std::array<float, 9> h{};
    TransformCockpitPunkte(3, q.data(), h.data());
    glBegin(GL_LINE_STRIP);
    // The strip runs from corner 1 through corner 0 to corner 2: it draws the two edges that meet
    // at corner 0 and leaves the third side open.
    GLVertexSicht(h[3], h[4], h[5]);
    GLVertexSicht(h[0], h[1], h[2]);
    GLVertexSicht(h[6], h[7], h[8]);
    glEnd();
  }
  glDisable(GL_BLEND);
}

}  // namespace gw
