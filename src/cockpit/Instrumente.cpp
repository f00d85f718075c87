/*
 * Turns flight values into needle angles, altimeter text, a compass strip and a yaw string. A
 * needle function fetches its record with Satz, converts the value to an angle in radians, may add
 * jitter and passes the result to Nadel or straight to DrawInstrumentElement. The varios share one
 * path with limits and an optional bend. The drum and the string instead build their corners as
 * body points and convert them to the head frame. Only the yaw string writes to ACRecord, to keep
 * its flutter going from frame to frame.
 */
#include "cockpit/Instrumente.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "cockpit/Panel.h"
#include "cockpit/Sollfahrttools.h"
#include "controls/Optionen.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/CockpitLayout.h"
#include "flight/Turbulenz.h"
#include "platform/HPCounter.h"
#include "platform/Zufall.h"
#include "render/Instrumentelemente.h"
#include "render/Primitive.h"
#include "render/TexturText.h"
#include "render/Transform.h"
#include "sound/SoundModelle.h"

namespace gw {

namespace {

constexpr float VollerKreisVario = 6.2827225f;  // 360 / 57.3
constexpr float VollerKreis = 6.28329f;         // altimeter and clock

const Instrument& Satz(int k) {
  return ACRecord.Instrumente[static_cast<std::size_t>(k)];
}

// The input is already in km/h: Art 2 gives knots and Art 3 miles per hour, so 100 km/h becomes
// 53.96 or 62.14. Any other value stays in km/h.
float FahrtFaktor(std::int32_t art) {
  return art == 2 ? 0.5396f : art == 3 ? 0.6214f : 1.0f;
}
float Vario1Faktor(std::int32_t art) {
  return art == 2 ? 3.281f : art == 3 ? 1.94256f : 1.0f;
}
float VarioFaktor(std::int32_t art) {
  return art == 2 ? 3.2816667f : art == 3 ? 1.94256f : 1.0f;
}
// Only Art 2 converts, from metres to feet; every other value, 3 included, leaves metres.
float HoehenFaktor(std::int32_t art) {
  return art == 2 ? 3.281f : 1.0f;
}

// The jitter of a needle while the flight runs: one draw, centred on the
// reading.
float Zittern(float A) {
  // Returning before the draw leaves the random sequence untouched until the flight runs.
  if (FlugGestartet != 1) return 0;
  // The draw lies in [0, 1), so the result spans half of A to each side: 0.012 gives at most 0.006
  // rad either way.
  return static_cast<float>((Random() - 0.5) * A);
}

// The look and the pivot are passed separately so that one record's hand can turn about another
// record's centre, as the altimeter needs.
void Nadel(const Instrument& look, float dx, float dy, float winkel) {
  DrawInstrumentElement(look.Elementtyp, dx, dy, look.Innenradius, look.Laenge, look.Breite, look.Farbe[0],
                        look.Farbe[1], look.Farbe[2], winkel);
}
void Nadel(const Instrument& in, float winkel) {
  Nadel(in, in.MitteX, in.MitteY, winkel);
}

// A vario-type needle: the limits are display units, so they are divided by
// the unit factor; the bend is squared without its sign.
float VarioWinkel(const Instrument& in, float x, float f, bool biegung) {
  // Skalenwert is the number of display units in a full turn, so k is radians per unit of x. With
  // 20 units and f = 1, a value of 5 gives about 1.571 rad, a quarter turn.
  const float k = VollerKreisVario / in.Skalenwert * f;
  // The limits are applied before the bend, so the angle formula never sees a value beyond the
  // scale.
  const float wert = std::min(in.Maximum / f, std::max(in.Minimum / f, x));
  const float lin = wert * k;
  // The square has no sign, so the bend shifts both sides the same way. With WinkelQuadrat 0.05
  // and WinkelNull 0, lin values of 2 and -2 become 1.8 and -2.2.
  return lin + in.WinkelNull - (biegung ? in.WinkelQuadrat * lin * lin : 0.0f);
}

void Vario(int satz, float x, float f, bool biegung, float A) {
  const Instrument& in = Satz(satz);
  // An amplitude of 0 skips the draw entirely, which is how the raw and averager needles stay
  // steady.
  const float winkel = VarioWinkel(in, x, f, biegung) + (A > 0 ? Zittern(A) : 0.0f);
  Nadel(in, winkel);
}

// A panel point (mm right and down of the panel point) in the head frame.
void PanelpunktKopf(float rechts, float unten, float& f, float& r, float& d) {
  const Punkt3& p = ACRecord.PanelPunkt;
  KoerperZuKopf(p.x, p.y + rechts / 1000.0f, p.z + unten / 1000.0f, f, r, d);
}

}  // namespace

void DrawAirspeedNeedle() {
  const Instrument& in = Satz(0);
  float v = 3.6f * Fahrt * FahrtFaktor(in.Art);
  // The needle rests on its stops at both ends of the scale.
  v = std::min(std::max(v, in.Minimum), std::max(in.Maximum, in.Minimum));
  // Here Skalenwert multiplies the reading directly, as radians per display unit, unlike in the
  // varios, where it divides the full circle. The square term bends a scale that is not even.
  float winkel = in.WinkelNull + in.Skalenwert * v + in.WinkelQuadrat * v * v;
  // Two separate draws add up: one grows with airspeed and turbulence, the other with WackelNick.
  // Both are applied after the limits, so the needle can tremble slightly past a stop.
  winkel += Zittern(0.00015f * Fahrt + TurbulenzAmplitude / 4000.0f);
  winkel += Zittern(WackelNick * 57.3f / 5.0f);
  Nadel(in, winkel);
}

void DrawAltimeter() {
  const Instrument& in = Satz(1);
  // 1. The pressure window, blinking while the setting is being adjusted.
  if (HoehenmesserVerstellen != 1 || FrameZaehler % 5 == 0) {
    // While the setting is being changed, the text appears on one frame in five, so the blink rate
    // follows the frame rate.
    const auto& feld = ACRecord.HoehenmesserFeld;  // right, down, width, height (mm)
    std::array<char, 16> text{};
    std::snprintf(
        text.data(), text.size(), "%4.0f",
        static_cast<double>(Round(static_cast<double>(Hoehenmessereinstellung) * Umrechnungsfaktoren[4])));
    const Punkt3& p = ACRecord.PanelPunkt;
    const float k = PanelMassstab > 0 ? PanelMassstab : 1.0f;
    // The glyph size is the box height converted to pixels; the box itself goes over in metres.
    GLText3D(static_cast<std::int32_t>(Trunc(feld[3] / k)), text.data(), p.x, p.y + feld[0] / 1000.0f,
             p.z + feld[1] / 1000.0f, feld[2] / 1000.0f, feld[3] / 1000.0f, 190 / 255.0f, 190 / 255.0f,
             190 / 255.0f);
  }
  // 2. to 4. The two hands about record 1's pivot.
  const float h = HoehenmesserNullZ - SegelflugzeugZ, f = HoehenFaktor(in.Art);
  // The fast hand makes one turn per 1000 display units, so 1500 m stands at one and a half turns.
  // The angle is not reduced to a single turn.
  const float w1 =
      h * VollerKreis / 1000.0f * f + in.WinkelNull + Zittern(TurbulenzAmplitude / 2000.0f + 0.004f);
  Nadel(in, w1);
  // The slow hand turns once per 10000 units and takes only its look from record 2. Pivot, unit
  // and zero angle come from record 1, so both hands share one dial; this one has no jitter.
  Nadel(Satz(2), in.MitteX, in.MitteY, h * VollerKreis / 10000.0f * f + in.WinkelNull);
}

// The sources are tested in order of priority: VarioOhneTE wins over the speed-command mode, and
// VarioTE is the fallback. The command signal is shown without the bend, the two varios with it.
void DrawMainVarioNeedle() {
  const float f = Vario1Faktor(Satz(3).Art);
  if (VarioOhneTE == 1)
    Vario(3, VarioRaw, f, true, 0.012f);
  else if (VarioSollfahrtMode == 1)
    Vario(3, SollfahrtSignal, f, false, 0.012f);
  else
    Vario(3, VarioTE, f, true, 0.012f);
}

// The source is VarioTE in both modes; the mode changes only the bend and the amount of jitter.
void DrawVarioNeedle2() {
  const float f = VarioFaktor(Satz(8).Art);
  if (VarioSollfahrtMode == 1)
    Vario(8, VarioTE, f, false, 0.008f);
  else
    Vario(8, VarioTE, f, true, 0.005f);
}

void DrawVarioNeedle3() {
  Vario(7, VarioRaw, VarioFaktor(Satz(7).Art), false, 0);
}

void DrawAveragerNeedle() {
  Vario(6, VarioAverager, VarioFaktor(Satz(6).Art), false, 0);
}

void DrawHeadingNeedle() {
  const Instrument& in = Satz(5);
  // Kompasskurs is in degrees and the slip in radians, so the slip is converted before subtracting
  // and the sum is turned back. A course of 90 with a slip of 0.1 gives 84.27 / 57.3, about 1.471
  // rad.
  Nadel(in, (Kompasskurs - 57.3f * Schiebewinkel) / 57.3f + Zittern(0.005f));
}

void DrawCockpitClock() {
  const Instrument& in = Satz(4);
  const double s = UhrModus == 1 ? SimZeit : static_cast<double>(MillisekundenDesTages()) / 1000.0;
  // Both values keep their fraction, so the hands creep between marks: at 9:30 the hour value is
  // 9.5.
  const float stunden = static_cast<float>(s / 3600.0), minuten = static_cast<float>(s / 60.0);
  // The hour hand borrows the minute hand's record at 0.6 of its length. After noon it simply runs
  // into a second turn: 15 h gives 1.25 turns, the 3 o'clock mark.
  DrawInstrumentElement(in.Elementtyp, in.MitteX, in.MitteY, static_cast<float>(Round(in.Innenradius)),
                        static_cast<float>(Round(0.6 * in.Laenge)), in.Breite, in.Farbe[0], in.Farbe[1],
                        in.Farbe[2], stunden * VollerKreis / 12.0f);
  Nadel(in, minuten * VollerKreis / 60.0f);
  // Whole seconds make this hand step instead of glide. Its shape and colour are fixed; only the
  // pivot and length come from the record.
  DrawInstrumentElement(5, in.MitteX, in.MitteY, -10.0f, in.Laenge, 0.6f, 250, 135, 0,
                        static_cast<float>(Round(s)) * VollerKreis / 60.0f);
}

void DrawCompassDrum() {
  const TACRecord& ac = ACRecord;
  const float h = ac.KompassGroesse[0], w = ac.KompassGroesse[1];  // window height, width (mm)
  // The first value is the window's horizontal centre and the second its top edge, as the corner
  // arithmetic below shows.
  const float rechts = ac.KompassPunkt[0], oben = ac.KompassPunkt[1];
  // The drum's scale flutters slightly in flight; before it, it stands true.
  const float s = FlugGestartet == 1 ? static_cast<float>(1.0 + (Random() - 0.5) * 0.01) : 1.0f;
  // cc is the atlas column at the window's centre, at 0.4 columns per degree. Without slip and
  // flutter, 180 degrees gives KompassWert1 and 90 degrees lies 36 columns to the right. The
  // flutter scales the distance from 180, so it vanishes there.
  const auto cc = static_cast<float>(
      ac.KompassWert1 + Round(static_cast<double>(s) * 0.4 * (180.0 - Kompasskurs - 57.3 * Schiebewinkel)));
  const float k = PanelMassstab > 0 ? PanelMassstab : 1.0f;
  // Dividing by k turns mm into atlas pixels, so the picture keeps its scale. A 20 mm window at
  // 0.5 mm per pixel spans 40 columns: with cc = 128 it shows 108 to 148.
  const float u0 = (cc - w / 2 / k) / 256.0f, u1 = u0 + w / k / 256.0f;
  // The atlas starts at bitmap row 224, which has to be subtracted before scaling to texture
  // coordinates.
  const float v0 = static_cast<float>(ac.KompassWert2 - 224) / 256.0f, v1 = v0 + h / k / 256.0f;
  std::array<std::array<float, 3>, 4> e{};
  PanelpunktKopf(rechts - w / 2, oben, e[0][0], e[0][1], e[0][2]);
  PanelpunktKopf(rechts + w / 2, oben, e[1][0], e[1][1], e[1][2]);
  PanelpunktKopf(rechts + w / 2, oben + h, e[2][0], e[2][1], e[2][2]);
  PanelpunktKopf(rechts - w / 2, oben + h, e[3][0], e[3][1], e[3][2]);
  // The texture corners follow the same order as the points in e; changing one list alone would
  // twist the picture.
  const std::array<std::array<float, 2>, 4> uv{{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(CockpitAtlasTex));
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) {
    glTexCoord2f(uv[static_cast<std::size_t>(i)][0], uv[static_cast<std::size_t>(i)][1]);
    GLVertexSicht(e[static_cast<std::size_t>(i)][0], e[static_cast<std::size_t>(i)][1],
                  e[static_cast<std::size_t>(i)][2]);
  }
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
}

void DrawInstrumentNone() {}

void DrawYawString() {
  TACRecord& ac = ACRecord;
  const float x = ac.FadenPunkt.x, y = ac.FadenPunkt.y, z = ac.FadenPunkt.z;
  auto kopf = [](float bx, float by, float bz) {
    std::array<float, 3> h{};
    KoerperZuKopf(bx, by, bz, h[0], h[1], h[2]);
    return h;
  };

  // 1. The mount, faint.
  glEnable(GL_BLEND);
  // With culling off, the thin mount stays visible whichever way its corners run; it is switched
  // on again right after.
  glDisable(GL_CULL_FACE);
  glColor4f(0.3f, 0.3f, 0.3f, 0.2f);
  if (ac.FadenWert == 1) {
    glBegin(GL_TRIANGLES);
    for (const auto& h : {kopf(x + 0.02f, y, z + 0.01f), kopf(x - 0.02f, y - 0.02f, z - 0.01f),
                          kopf(x - 0.02f, y + 0.02f, z - 0.01f)})
      GLVertexSicht(h[0], h[1], h[2]);
  } else {
    glBegin(GL_QUADS);
    for (const auto& h : {kopf(x + 0.02f, y - 0.02f, z + 0.01f), kopf(x - 0.02f, y - 0.022f, z - 0.01f),
                          kopf(x - 0.02f, y + 0.022f, z - 0.01f), kopf(x + 0.02f, y + 0.02f, z + 0.01f)})
      GLVertexSicht(h[0], h[1], h[2]);
  }
  glEnd();
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);

  const float r = ac.FadenFarbe[0] / 255.0f, g = ac.FadenFarbe[1] / 255.0f, b = ac.FadenFarbe[2] / 255.0f;
  auto linie = [&](const std::array<float, 3>& p, const std::array<float, 3>& q) {
    const auto a = kopf(p[0], p[1], p[2]), e = kopf(q[0], q[1], q[2]);
    DrawLine3D(a[0], a[1], a[2], e[0], e[1], e[2], 3, r, g, b);
  };
  if (Fahrt > 5.5f) {
    // 2. In the airflow: along the slip, fluttering with the speed.
    const float F = ac.FadenAuslenkung;
    // The slip is magnified five times and held at 65 degrees to either side. A slip of 0.1 rad
    // swings the string by 0.5 rad, and the limit is reached at about 13 degrees.
    const float a = std::min(1.1343805f, std::max(-1.1343805f, 5 * Schiebewinkel));
    const float ca = std::cos(a), sa = std::sin(a);
    // Lower x is further aft. The flutter term grows with speed: at a Fahrt of 40 it moves this
    // joint sideways by a third of F.
    const std::array<float, 3> p1{x - 0.15f * ca, y - 0.03f * sa - F / 3 * Fahrt / 40, z - 0.04f * ca};
    // The tip adds a full F at that speed to the joint's third, so the free end swings the most.
    const std::array<float, 3> p2{p1[0] - 0.01f * ca, p1[1] - 0.02f * sa - F * Fahrt / 40,
                                  p1[2] - 0.02f * ca};
    linie({x, y, z}, p1);
    linie(p1, p2);
  } else {
    // 3. Slowly drooping as the airflow dies.
    static constexpr float kReihen[6][4][3] = {
        {{0, 0, 0}, {-0.06f, 0, -0.02f}, {-0.11f, 0, -0.035f}, {-0.15f, 0, -0.05f}},
        {{0, 0, 0}, {-0.06f, -0.005f, -0.018f}, {-0.10f, 0.005f, -0.03f}, {-0.14f, -0.003f, -0.042f}},
        {{0, 0, 0}, {-0.05f, -0.005f, -0.016f}, {-0.09f, 0.006f, -0.025f}, {-0.13f, -0.005f, -0.04f}},
        {{0, 0, 0}, {-0.04f, -0.006f, -0.014f}, {-0.08f, 0.007f, -0.021f}, {-0.12f, -0.006f, -0.035f}},
        {{0, 0, 0}, {-0.03f, -0.005f, -0.012f}, {-0.065f, 0.007f, -0.02f}, {-0.10f, -0.005f, -0.03f}},
        {{0, 0, 0}, {-0.03f, -0.005f, -0.01f}, {-0.05f, 0.004f, -0.018f}, {-0.09f, -0.003f, -0.025f}},
    };
    // The rows run from nearly streaming at 5 m/s to hanging at standstill. A Fahrt of 2.2 rounds
    // to 2 and picks row 3; the clamp keeps negative speeds on the last row.
    const auto i =
        static_cast<std::size_t>(std::min<std::int64_t>(5, std::max<std::int64_t>(0, 5 - Round(Fahrt))));
    // Four points make three segments, so k + 1 never passes the last point.
    for (int k = 0; k < 3; ++k) {
      const float* p = kReihen[i][k];
      const float* q = kReihen[i][k + 1];
      linie({x + p[0], y + p[1], z + p[2]}, {x + q[0], y + q[1], z + q[2]});
    }
  }
  // The sign flips once per drawn frame in flight, which makes the string flutter while its
  // amplitude stays the same. Before the flight it holds still.
  if (FlugGestartet == 1) ac.FadenAuslenkung = -ac.FadenAuslenkung;
}

}  // namespace gw
