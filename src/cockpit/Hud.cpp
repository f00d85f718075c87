/*
 * Writes the flat overlay in window pixels from flight, traffic and option variables. DrawHud
 * takes its spacing from the screen width, chooses between the followed object's strip and the
 * data strip, then adds status lines and recording marks; with the free camera only the marks
 * remain. Numbers are formatted into a buffer owned by the caller, so each text is drawn before
 * the next one is built. The depth test is opened for the whole pass and put back at its end.
 */
#include "cockpit/Hud.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "cockpit/Sollfahrttools.h"
#include "controls/Ansichten.h"
#include "controls/Optionen.h"
#include "controls/Tastatur.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/Position.h"
#include "platform/Zufall.h"
#include "render/Primitive.h"
#include "render/TexturText.h"
#include "sound/SoundModelle.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Video.h"
#include "traffic/ZusatzVerkehr.h"

namespace gw {

namespace {

using Text = std::array<char, 160>;

// These lookups do no range check, so i must be a valid table index; the callers here pass fixed
// numbers.
std::string_view A(int i) {
  return TextA[static_cast<std::size_t>(i)].view();
}
std::string_view B(int i) {
  return TextB[static_cast<std::size_t>(i)].view();
}
std::string_view U(int i) {
  return UnitText[static_cast<std::size_t>(i)].view();
}

// A number written (w:d) into t.
const char* Zahl(Text& t, double v, int w, int d) {
  // NaN, infinities and magnitudes from 1e12 upwards become dashes of the same width, which also
  // bounds the length of the text. The value 98.76 with w = 5 and d = 1 gives " 98.8".
  if (std::isfinite(v) && std::fabs(v) < 1e12)
    std::snprintf(t.data(), t.size(), "%*.*f", w, d, v);
  else
    std::snprintf(t.data(), t.size(), "%*s", w, "---");
  return t.data();
}

// Label ": " number, in t.
const char* Wert(Text& t, std::string_view label, const char* trenner, double v, int w, int d) {
  // With at most 12 digits before the point and the few decimals asked for here, 32 characters are
  // enough.
  std::array<char, 32> z{};
  if (std::isfinite(v) && std::fabs(v) < 1e12)
    std::snprintf(z.data(), z.size(), "%*.*f", w, d, v);
  else
    std::snprintf(z.data(), z.size(), "%*s", w, "---");
  // A string_view need not end in a zero byte, so its length is passed along with the pointer.
  std::snprintf(t.data(), t.size(), "%.*s%s%s", static_cast<int>(label.size()), label.data(), trenner,
                z.data());
  return t.data();
}

// Fractional column positions must land on whole pixels: 9.6 columns of 15 pixels give 144.
std::int32_t R(double v) {
  return static_cast<std::int32_t>(Round(v));
}

// The index has to lie below both the current count and the array size, because the count alone
// does not prove that the element exists.
bool ObjektGueltig(std::int32_t i) {
  return i >= 0 && i < AnzahlZusatzVerkehr && i < MaxZusatzVerkehr;
}

void Datenleiste(std::int32_t W, std::int32_t H, const HudMasse& m) {
  const std::int32_t a = m.A, g = m.G;
  FillRect2D(0, H - 1, W - 1, H - 1 - m.R - 2, 0.66f, 0.66f, 0.66f, 0.8f);
  const std::int32_t y = H - 1 - m.R;
  Text t;
  auto label = [&](std::int32_t x, std::string_view s) { GLText2D(x, y, g, -1, 0.1f, 0.1f, 0.1f, s); };
  auto wert = [&](std::int32_t x, const char* s) { GLText2D(x, y, g, 1, 1, 1, 1, s); };
  auto einheit = [&](std::int32_t x, std::string_view s) { GLText2D(x, y, g, -1, 0.25f, 0.25f, 0.25f, s); };
  label(a / 2, A(76));
  // Fahrt is in m/s: 3.6 makes it km/h and the factor then converts to the chosen unit. 25 m/s
  // reads 90.0 with a factor of 1.
  wert(9 * a, Zahl(t, 3.6 * Fahrt * Umrechnungsfaktoren[1], 5, 1));
  einheit(R(9.6 * a), U(3));
  label(14 * a, A(77));
  wert(24 * a, Zahl(t, (VarioOhneTE == 1 ? VarioRaw : VarioTE) * Umrechnungsfaktoren[2], 5, 2));
  einheit(R(24.4 * a), U(9));
  label(32 * a, A(HoeheUeberGrundAnzeige == 1 ? 147 : 78));
  // z points down, so heights come out positive by negating or by subtracting the glider's z: a
  // zero level of 0 and a z of -500 read 500.
  const double h = HoeheUeberGrundAnzeige == 1 ? -HoeheUeberGrund : HoehenmesserNullZ - SegelflugzeugZ;
  wert(R(40.7 * a), Zahl(t, h * Umrechnungsfaktoren[0], 5, 0));
  einheit(R(41.2 * a), U(7));
  label(R(45.4 * a), A(79));
  wert(R(51.7 * a), Zahl(t, Kompasskurs, 4, 0));
  einheit(52 * a, U(8));
}

void Objektleiste(std::int32_t W, const HudMasse& m) {
  // An index that no longer names an object drops the whole strip, before the array is touched.
  if (!ObjektGueltig(SichtObjektIndex)) return;
  const ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(SichtObjektIndex)];
  // Rectangles are given upper-left first, clockwise as the front faces are.
  FillRect2D(0, 38, W - 1, 0, 241 / 255.0f, 246 / 255.0f, 186 / 255.0f, 0.8f);
  GLText2D(W / 2, 22, m.G, 0, 0.05f, 0.05f, 0.05f, o.Name.view());
  Text t;
  GLText2D(m.G, 2, m.G, -1, 0.6f, 0.6f, 0.6f, Wert(t, U(4), ": ", -o.z * Umrechnungsfaktoren[0], 5, 1));
  GLText2D(W / 2 - R(12.7 * m.A), 2, m.G, -1, 0.6f, 0.6f, 0.6f,
           Wert(t, U(5), ": ", o.Geschwindigkeit * Umrechnungsfaktoren[1] * 3.6, 5, 1));
  // The sign is turned so that climb is positive: a sink of 1.5 reads -1.50 with a factor of 1.
  GLText2D(W / 2 + R(3.1 * m.A), 2, m.G, -1, 0.6f, 0.6f, 0.6f,
           Wert(t, U(6), ": ", -o.Nettosinken * Umrechnungsfaktoren[2], 5, 2));
  GLText2D(W - 1 - 9 * m.A, 2, m.G, -1, 0.6f, 0.6f, 0.6f, Wert(t, A(141), "", 57.3 * o.Kurswinkel, 3, 0));
}

void Statuszeilen(std::int32_t W, std::int32_t H, const HudMasse& m) {
  // The status rows hang at odd multiples of the glyph width below the top edge, so several can
  // show at once. With 12 pixels, the rows at 5 and 7 lie 24 pixels apart.
  const std::int32_t x = W / 2, g = m.G;
  Text t;
  if (FramerateAnzeige == 1) {
    const auto b = B(1);
    std::snprintf(t.data(), t.size(), "%.*s%.1f  Gleitwerk Version 1.0", static_cast<int>(b.size()), b.data(),
                  static_cast<double>(Framerate));
    GLText2D(x, H - 1 - 11 * g, g, 0, 1, 0, 0, t.data());
  }
  if (ZeitrafferAn == 1) GLText2D(x, H - 1 - 5 * g, g, 0, 1, 0, 0, B(5));
  if (FlugEnde == 1) GLText2D(x, H - 1 - m.R - 25, 12, 0, 1, 0, 0, B(19));
  if (SichtObjekt == 0 && PositionEingefroren == 1) GLText2D(x, H - 1 - 7 * g, g, 0, 1, 0, 0, B(10));
  if (SichtObjekt == 0 && Autopilot == 1) GLText2D(x, H - 1 - 9 * g, g, 0, 1, 0, 0, B(18));
  if (SichtObjekt == 0) {
    // Zero stands for no verdict, so Landezustand 5 and any value not listed print nothing.
    int urteil = 0;
    switch (Landezustand) {
      case 1:
        urteil = 12;
        break;
      case 2:
        urteil = 13;
        break;
      case 3:
        urteil = 14;
        break;
      case 4:
        urteil = 21;
        break;
      case 6:
        urteil = 17;
        break;
      case 7:
        urteil = 20;
        break;
      default:
        break;
    }
    if (urteil != 0) GLText2D(x, H / 2 - 130, 14, 0, 1, 1, 1, B(urteil));
  }
  // The prompt waits for more than 10 frames and shows only before the flight, with the bank under
  // 0.2 degrees; 57.3 converts that limit to radians.
  if (FrameZaehler > 10 && FlugGestartet == 0 && std::fabs(Querlage) < 0.2f / 57.3f) {
    GLText2D(x, H - 60, 14, 0, 1, 0, 0, B(22));
    if (Bremsklappen > 0) {
      // The black copy, 2 pixels to the right and lower, comes first so that the white text lies
      // over its own shadow.
      GLText2D(x + 2, H - 100 - 2, 12, 0, 0, 0, 0, B(33));
      GLText2D(x, H - 100, 12, 0, 1, 1, 1, B(33));
    }
  }
}

}  // namespace

Uhrzeit UhrboxZeit(double Sekunden) {
  // Rounding once, before the split, keeps hour and minute consistent. 45296 s gives 12 h, and the
  // remaining 2096 s give 34 min.
  const std::int64_t s = Round(Sekunden);
  return {s / 3600, (s % 3600) / 60};
}

HudMasse HudMasseFuer(std::int32_t Breite) {
  // The first matching limit wins, so the tests must stay in rising order: a width of 1024 takes
  // the third row, 1025 the fourth.
  if (Breite <= 640) return {12, 8, 13};
  if (Breite <= 800) return {15, 12, 17};
  if (Breite <= 1024) return {19, 12, 17};
  if (Breite <= 1280) return {23, 12, 20};
  return {23, 16, 21};
}

void DrawHud() {
  // The overlay has to pass the depth test whatever the scene left in the depth buffer. The last
  // line restores GL_LEQUAL, so a return in between would upset later drawing.
  glDepthFunc(GL_ALWAYS);
  const std::int32_t W = BildBreite, H = BildHoehe;
  if (SichtFreieKamera != 1) {
    if (FotoModus == 1) DrawClockBox();
    const HudMasse m = HudMasseFuer(W);
    if (ObjektWahl == 1 && ObjektGueltig(ObjektWahlIndex)) {
      // The fill is given its upper-left corner first, but the frame below its lower-left one; the
      // two argument orders are not interchangeable.
      FillRect2D(W / 2 - 25 * m.G, H / 2 + m.G, W / 2 + 25 * m.G, H / 2 - m.G, 241 / 255.0f, 246 / 255.0f,
                 186 / 255.0f, 1);
      FrameRect2D(W / 2 - 25 * m.G, H / 2 - m.G, W / 2 + 25 * m.G, H / 2 + m.G, 0, 0, 0, 1);
      GLText2D(W / 2, H / 2 - m.G / 2, 12, 0, 0.05f, 0.05f, 0.05f,
               ZusatzVerkehr[static_cast<std::size_t>(ObjektWahlIndex)].Name.view());
    }
    // A followed object takes precedence. Outside the cockpit view the data strip shows even with
    // HudAn off.
    if (SichtObjekt == 1)
      Objektleiste(W, m);
    else if (HudAn == 1 || Cockpitsicht == 0)
      Datenleiste(W, H, m);
    if (VideoAufnahme != 1) Statuszeilen(W, H, m);
  }
  if (VideoVoll == 1 && VideoAufnahme == 1) {
    GLText2D(W / 2, H - 60, 14, 0, 1, 0, 0, B(34));
    GLText2D(W / 2, H - 80, 14, 0, 1, 0, 0, B(35));
  }
  if (VideoAufnahme == 1) GLText2D(20, H - 48, 16, 1, 1, 0, 0, "R");
  if (SichtFreieKamera == 1) GLText2D(W - 21, H - 48, 16, 1, 1, 0, 0, "S");
  glDepthFunc(GL_LEQUAL);
}

void DrawClockBox() {
  const std::int32_t W = BildBreite, H = BildHoehe;
  FrameRect2D(50, 50, W - 50, H - 50, 247 / 255.0f, 239 / 255.0f, 115 / 255.0f, 0.4f);
  const Uhrzeit z = UhrboxZeit(SimZeit);
  const std::int64_t h = z.Stunde, m = z.Minute;
  std::array<char, 64> datum{};
  // The date comes from the computer's local calendar, while the hour and minute come from the
  // simulated time.
  const std::time_t jetzt = std::time(nullptr);
  std::tm lt{};
  ::localtime_r(&jetzt, &lt);
  std::strftime(datum.data(), datum.size(), "%d.%m.%Y", &lt);
  Text t;
  // The minute gets its leading zero by hand, so 9 h 5 min prints as "9 :05".
  std::snprintf(t.data(), t.size(), "%s   %lld :%s%lld", datum.data(), static_cast<long long>(h),
                m < 10 ? "0" : "", static_cast<long long>(m));
  GLText2D(W / 2, 60, 24, 0, 0.9f, 0.9f, 0.9f, t.data());
  ComputerOn = 0;
}

}  // namespace gw
