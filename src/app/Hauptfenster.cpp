#include "app/Hauptfenster.h"

#include <algorithm>
#include <cmath>

#include "controls/Ansichten.h"
#include "controls/Blickwinkel.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/Aufwind.h"
#include "flight/Position.h"
#include "platform/Fgw.h"
#include "platform/Zufall.h"
#include "render/Display.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Karte.h"

namespace gw {

namespace {

constexpr int kTasten = kShiftLeft | kShiftRight | kShiftMiddle;

void Cursor(int x, int y) {
  FgwMouseMove(x, y);
}

void CursorMitte() {
  MausX = BildBreite / 2;
  MausY = BildHoehe / 2;
  Cursor(MausX, MausY);
}

// A camera yaw kept within -pi .. pi, however far the mouse turns it.
float Umlauf(float gier) {
  if (!std::isfinite(gier)) return 0.0f;
  constexpr double kPi = 3.14159265358979, kZweiPi = 2 * kPi;
  double g = std::fmod(static_cast<double>(gier), kZweiPi);
  if (g > kPi) g -= kZweiPi;
  if (g < -kPi) g += kZweiPi;
  return static_cast<float>(g);
}

// The screen point that shows map pixel (cx, cy) of a map centred on it.
void KarteZentrieren(std::int32_t cx, std::int32_t cy) {
  const std::int32_t W2 = BildBreite / 2, H2 = BildHoehe / 2;
  std::int32_t sx = ClipMaxX / 2, sy = ClipMaxY / 2;
  if (cx - W2 <= 0) sx += cx - W2;
  if (cx + W2 >= KarteBreite - 1) sx += cx + W2 - KarteBreite;
  if (cy - H2 <= 0) sy += cy - H2;
  if (cy + H2 >= KarteHoehe - 1) sy += cy + H2 - KarteHoehe;
  KartenMausX = sx;
  KartenMausY = sy;
  KartenVersatzX = 0;
  KartenVersatzY = 0;
  Cursor(sx, sy);
}

void KarteTaste(MouseButton Button, int X, int Y) {
  if (Button == MouseButton::Left) {
    KartenMarkeX = KarteAusschnitt[0] + X;
    KartenMarkeY = KarteAusschnitt[2] + Y;
    return;
  }
  if (PositionsHilfe > 0 && Aufgabentyp != 5) {
    // The glider's place on the map picture; a map without an extent has none.
    const double breite = static_cast<double>(KarteXRechts) - KarteXLinks;
    const double hoehe = static_cast<double>(KarteYOben) - KarteYUnten;
    if (!(breite > 0) || hoehe == 0 || !std::isfinite(hoehe)) return;
    const std::int32_t cx =
        static_cast<std::int32_t>(Round((SegelflugzeugX - KarteXLinks) / breite * KarteBreite));
    const std::int32_t cy =
        KarteHoehe - static_cast<std::int32_t>(Round((SegelflugzeugY - KarteYUnten) / hoehe * KarteHoehe));
    KarteZentrieren(cx, cy);
  } else {
    KartenMitteX = KartenMarkeX;
    KartenMitteY = KartenMarkeY;
    KarteZentrieren(KartenMarkeX, KartenMarkeY);
  }
}

}  // namespace

void maustaste(MouseButton Button, int Shift, int X, int Y) {
  if (BildBreite < 2 || BildHoehe < 2) return;
  // 1.
  if (Button == MouseButton::Right) RechteMaustaste = 1;
  if (Button == MouseButton::Left) LinkeMaustaste = 1;
  // 2. The moving map.
  if (KartenModus != 0) {
    KarteTaste(Button, X, Y);
    return;
  }
  // 3. The cockpit: right straightens the head, left puts the cursor on
  //    the point of the current head direction.
  if (Cockpitsicht == 1) {
    if (Button == MouseButton::Right) {
      KopfGier = KopfGierStandard;
      KopfNick = KopfNickStandard;
      CursorMitte();
    } else if (Button == MouseButton::Left) {
      const double kx = 170.0 / (BildBreite / 2), ky = -95.0 / (BildHoehe / 2);
      MausX = BildBreite / 2 - static_cast<std::int32_t>(Round(57.3 * KopfGier / kx));
      MausY = static_cast<std::int32_t>(Round((57.3 * KopfNick - 80.0) / ky));
      Cursor(MausX, MausY);
    }
    return;
  }
  // 4. The free camera: only a plain double click.
  if (SichtFreieKamera == 1) {
    if ((Shift & ~kTasten) == kShiftDouble) CursorMitte();
    return;
  }
  // 5. The other outside views.
  CursorMitte();
}

void mausbewegung(int Shift, int X, int Y) {
  const std::int32_t W = BildBreite, H = BildHoehe;
  if (W < 2 || H < 2) return;
  // 1.
  if (KartenModus != 0) {
    KartenMausX = X;
    KartenMausY = Y;
    return;
  }
  // 2. The cockpit: the screen's width spans -+170 degrees of head yaw, its
  //    height 80 degrees up at the top down to -0.2 rad.
  if (Cockpitsicht == 1) {
    if (Shift != kShiftLeft && MausKopfModus != 1) return;
    const std::int32_t cx = W / 2, cy = H / 2;
    const float kx = 170.0f / static_cast<float>(cx), ky = -95.0f / static_cast<float>(cy);
    const std::int32_t x = std::clamp(X, 0, W - 1), y = std::clamp(Y, 0, H - 1);
    KopfGier = static_cast<float>(cx - x) * kx / 57.3f;
    KopfNick = std::max(static_cast<float>(y) * ky / 57.3f + 80.0f / 57.3f, -0.2f);
    return;
  }
  // 3. The orbit camera: half a degree per pixel, one metre per pixel.
  if (SichtFreieKamera == 0) {
    if (Shift == kShiftLeft) {
      KameraGier = Umlauf(KameraGier - static_cast<float>(X - MausX) / 57.3f / 2.0f);
      MausX = X;
      KameraNick = KameraNick + static_cast<float>(Y - MausY) / 57.3f / 2.0f;
      MausY = Y;
    } else if (Shift == kShiftRight) {
      MausX = X;
      Kameraabstand = std::clamp(static_cast<float>(Y - MausY) + Kameraabstand, 12.0f, 250.0f);
      MausY = Y;
    }
    return;
  }
  // 4. The free camera: a quarter degree per pixel; at the window's edge the
  //    cursor is pulled back without turning the view.
  if (X > 0 && X < W - 2 && Y > 0 && Y < H - 2) {
    KameraGier = Umlauf(KameraGier + static_cast<float>(X - MausX) / 57.3f / 4.0f);
    KameraNick = KameraNick - static_cast<float>(Y - MausY) / 57.3f / 4.0f;
    MausX = X;
    MausY = Y;
  } else {
    if (X <= 0 || X >= W - 2) MausX = W / 2;
    if (Y <= 0 || Y >= H - 2) MausY = H / 2;
    Cursor(MausX, MausY);
  }
}

void maustastelos(MouseButton Button, int, int, int) {
  if (Button == MouseButton::Right) RechteMaustaste = 0;
  if (Button == MouseButton::Left) LinkeMaustaste = 0;
}

void Mausmitte() {
  if (SichtFreieKamera == 1) CursorMitte();
}

void switchview() {
  if (SichtwechselErlaubt != 1) return;
  Cockpitsicht = Cockpitsicht == 1 ? 0 : 1;
  if (Cockpitsicht == 1) {
    if (SichtObjekt == 1) {
      AugeX = SegelflugzeugX + AugeKoerper[0];
      AugeY = SegelflugzeugY + AugeKoerper[1];
      AugeZ = SegelflugzeugZ + AugeKoerper[2];
      SzeneNeuAufbauen();
      ThermikAenderung = 0;
      UpdateThermikSicht();
    }
    SichtHeck = SichtVerfolger = SichtVorbeiflug = SichtLandefeld = SichtFesteKamera = SichtObjekt = 0;
    TexturesReloaded = KartenModus = ObjektWahl = FlugspurAn = FotoModus = 0;
    WindSoundFahrt = 9999;
    if (KopfGier != KopfGierStandard || KopfNick != KopfNickStandard) {
      KopfGier = KopfGierStandard;
      KopfNick = KopfNickStandard;
    } else {
      HudAn = 0;
    }
    SichtNormal = 1;
  } else {
    SichtVerfolger = 1;
    SichtVorbeiflug = SichtHeck = SichtLandefeld = SichtFesteKamera = SichtObjekt = 0;
    TexturesReloaded = KartenModus = FotoModus = 0;
  }
}

void SetzeMaushandler() {
  MouseHandlers h;
  h.down = maustaste;
  h.move = mausbewegung;
  h.up = maustastelos;
  h.doubleClick = Mausmitte;
  SetMouseHandlers(DC1, h);
}

}  // namespace gw
