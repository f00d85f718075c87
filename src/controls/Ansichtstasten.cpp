// The view, camera, map, photo and recording keys of the keyboard command
// handler.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "cockpit/Meldungen.h"
#include "controls/Ansichten.h"
#include "controls/Blickwinkel.h"
#include "controls/Tastatur.h"
#include "controls/Tastenzeilen.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/Position.h"
#include "platform/Fgw.h"
#include "platform/FgwPuffer.h"
#include "platform/Zufall.h"
#include "render/Display.h"
#include "sound/SoundU.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Fotoanzeige.h"
#include "tasks/Fotos.h"
#include "tasks/Karte.h"
#include "tasks/Video.h"
#include "traffic/ZusatzVerkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"

namespace gw {

namespace {

// Degrees per radian, rounded, so that 90 / 57.3 gives 1.571 rad for a right angle.
constexpr float kGrad = 57.3f;

// Any value other than 0 turns to 0, so a flag is 0 or 1 afterwards, as the == 1 tests on these
// flags need.
void Umschalten(Byte& b) {
  b = b == 0 ? 1 : 0;
}

float AbstandZumSegler() {
  return EntfernungVonAuge3D(SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ);
}

// The chase view of the own glider from another outside view: the free
// camera and the aspect ratio stay as they are.
void Verfolgerwechsel() {
  SichtenAus();
  SichtObjekt = 0;
  FotoModus = 0;
  SichtVerfolger = 1;
}

bool PadlockAn() {
  return SichtPadlockLandefeld == 1 || SichtPadlockWendepunkt == 1;
}

// F2 (richtung +1) and F3 (-1): the head or the camera turns.
void Drehen(float richtung) {
  if (Cockpitsicht == 1) {
    if (PadlockAn()) {
      Verfolgerwechsel();
      // Verfolgerwechsel ends on the chase flag, so the cockpit flag is set again after it and the
      // head turn below still belongs to the cockpit.
      Cockpitsicht = 1;
    }
    // The limit is tested before the step, so the head can pass it by less than one step: from
    // 29.5 steps it goes to 30.5. Only the limit on the side of the turn counts, which lets the
    // head come back from either end.
    if (richtung > 0 ? KopfGier < 30.0f * Blickschritt : KopfGier > -30.0f * Blickschritt)
      KopfGier += richtung * Blickschritt;
  } else if (SichtObjekt == 1 && SichtVorbeiflug == 0) {
    KameraGier += richtung * Blickschritt;
  } else {
    // One press both leaves the view and turns the camera, since the switch comes before the angle
    // step. The target view is kept while the free camera is on.
    if (SichtObjekt == 0 && SichtwechselErlaubt == 1 &&
        (SichtLandefeld == 1 || SichtFesteKamera == 1 || SichtVorbeiflug == 1 || SichtHeck == 1 ||
         (SichtZiel == 1 && SichtFreieKamera == 0)))
      Verfolgerwechsel();
    // The free camera turns the opposite way for the same key.
    KameraGier += (SichtFreieKamera == 1 ? -richtung : richtung) * Blickschritt;
  }
  TexturesReloaded = 1;
}

// The switch distance of the fly-by camera on message line 2:
// TextA 18, the distance as (3:0) and the unit.
void Umschaltdistanz() {
  std::array<char, 128> text{};
  const std::string_view titel = TextA[18].view();
  char* p = std::copy(titel.begin(), titel.end(), text.begin());
  *p++ = ' ';
  char zahl[48];
  const auto r = std::to_chars(zahl, zahl + sizeof zahl, Vorbeiflugabstand * Umrechnungsfaktoren[0],
                               std::chars_format::fixed, 0);
  // Pads the number on the left to three places: 50 is written with one leading space, 250 with
  // none. A longer number is written in full.
  for (auto n = r.ptr - zahl; n < 3; ++n) *p++ = ' ';
  p = std::copy(zahl, r.ptr, p);
  *p++ = ' ';
  const std::string_view einheit = UnitText[7].view();
  p = std::copy(einheit.begin(), einheit.end(), p);
  // The text has no terminating zero; its length is the distance that p has moved from the start
  // of the buffer.
  ShowCockpitMessage(2, 0, 0, std::string_view(text.data(), static_cast<std::size_t>(p - text.data())), 1);
}

// F11 (naeher) and F12: the camera distance, or the fly-by switch distance.
void Abstand(bool naeher) {
  if (SichtVorbeiflug == 1) {
    Vorbeiflugabstand =
        naeher ? std::max(Vorbeiflugabstand - 5.0f, 50.0f) : std::min(Vorbeiflugabstand + 5.0f, 250.0f);
    Umschaltdistanz();
  } else {
    // The limits cut the last step short, which shifts the later values: from 6 the next step
    // nearer gives 5 instead of 4, and the way back then runs over 7 and 9.
    Kameraabstand = naeher ? std::max(Kameraabstand - 2.0f, 5.0f) : std::min(Kameraabstand + 2.0f, 250.0f);
  }
  Klick();
}

void Sichtwinkelschritt(float schritt) {
  // The step is added first and then cut to 20 .. 60, so 59 + 2 ends at 60.
  Sichtwinkel = std::clamp(Sichtwinkel + schritt, 20.0f, 60.0f);
  Klick();
}

void KopfGeradeaus() {
  KopfGier = KopfGierStandard;
  KopfNick = KopfNickStandard;
}

void Objektwahl() {
  // The count may be larger than the table, so the smaller of the two bounds the index.
  const std::int32_t Z = std::min(AnzahlZusatzVerkehr, MaxZusatzVerkehr);
  const std::int32_t idx = ObjektWahlIndex;
  // An index outside the list leaves everything as it is, also ObjektWahl, so the choice stays
  // open and the next Enter tries again.
  if (idx < 0 || idx >= Z) return;
  const ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(idx)];
  SichtObjektIndex = idx;
  ObjektWahl = 0;
  SichtObjekt = 1;
  SichtVerfolger = 1;
  SichtVorbeiflug = 0;
  Cockpitsicht = 0;
  SichtHeck = 0;
  TexturesReloaded = 0;
  KartenModus = 0;
  SichtLandefeld = 0;
  SichtFesteKamera = 0;
  FotoModus = 0;
  SichtPadlockWendepunkt = 0;
  SichtZiel = 0;
  Kameraabstand = 40;
  // Puts the eye 40 behind the object against the camera's direction, the same 40 that
  // Kameraabstand was just given. The z axis points down: with a pitch of -30 degrees the eye
  // stands 34.6 back and at o.z - 20, which is 20 higher than the object.
  Augensprung(o.x - 40.0f * std::cos(KameraGier) * std::cos(KameraNick),
              o.y - 40.0f * std::sin(KameraGier) * std::cos(KameraNick), o.z + 40.0f * std::sin(KameraNick));
  SeitenverhaeltnisSetzen();
  SichtFreieKamera = 0;
}

void Wendepunktsucher() {
  SeitenverhaeltnisSetzen();
  Cockpitsicht = 1;
  SichtHeck = 0;
  SichtVerfolger = 0;
  SichtVorbeiflug = 0;
  TexturesReloaded = 0;
  KartenModus = 0;
  SichtLandefeld = 0;
  SichtFesteKamera = 0;
  SichtObjekt = 0;
  ObjektWahl = 0;
  FlugspurAn = 0;
  SichtPadlockWendepunkt = 0;
  SichtZiel = 0;
  SichtSmartview = 0;
  SichtFreieKamera = 0;
  SichtNormal = 1;
  // FotoModus is not reset with the flags above because its old value tells the two presses apart:
  // the first Enter takes it from 0 to 1 and turns the head sideways, the second takes it back to
  // 0 and calls the photo.
  Umschalten(FotoModus);
  if (FotoModus == 1) {
    // A quarter turn of the head, positive for SeitenblickRichtung 0 and negative for any other
    // value.
    KopfGier = SeitenblickRichtung == 0 ? 90.0f / kGrad : -90.0f / kGrad;
    KopfNick = KopfNickStandard;
  } else {
    WendepunktFoto();
    // Without a photo the head keeps looking sideways, although the finder is closed by now.
    if (FotoGemacht == 1) KopfGeradeaus();
  }
}

// The cursor on the glider's pixel of the section that the map shows, or in
// the middle of the screen without a map picture.
void KartenCursor() {
  // The middle of the screen is the starting point; the corrections below move it where the map
  // section stops at an edge of the picture.
  std::int32_t cx = (BildBreite - 1) / 2, cy = (BildHoehe - 1) / 2;
  const float breiteWelt = KarteXRechts - KarteXLinks, hoeheWelt = KarteYOben - KarteYUnten;
  // Guards the two divisions below and skips them without a picture size.
  if (KarteBreite > 0 && KarteHoehe > 0 && breiteWelt != 0 && hoeheWelt != 0) {
    // The glider's share of the section's width in picture pixels: 300 from the left edge of a
    // world width of 1000, on a picture 500 wide, gives 150.
    const auto px = static_cast<std::int32_t>(
        Round(static_cast<double>(SegelflugzeugX - KarteXLinks) / breiteWelt * KarteBreite));
    // Pixel rows count from the top while the share is taken from the lower edge, hence the
    // subtraction. Numerator and divisor change sign together, so it does not matter which way the
    // y values run.
    const auto py =
        KarteHoehe - static_cast<std::int32_t>(
                         Round(static_cast<double>(SegelflugzeugY - KarteYUnten) / hoeheWelt * KarteHoehe));
    // The screen-sized window around the glider, in picture pixels.
    const std::int32_t links = px - BildBreite / 2, rechts = px + BildBreite / 2;
    const std::int32_t oben = py - BildHoehe / 2, unten = py + BildHoehe / 2;
    // Near the left edge the window would begin outside the picture, so the cursor moves instead:
    // with a screen width of 1000 and px = 300, links is -200 and cx goes from 499 to 299.
    if (links <= 0) cx += links;
    // The same at the right edge: with a picture 2000 wide and px = 1800, rechts is 2300 and cx
    // becomes 499 + 300 = 799.
    if (rechts >= KarteBreite - 1) cx += rechts - KarteBreite;
    if (oben <= 0) cy += oben;
    if (unten >= KarteHoehe - 1) cy += unten - KarteHoehe;
  }
  KartenMausX = cx;
  KartenMausY = cy;
}

}  // namespace

// The screenshot is taken at the frame's end, from the frame drawn after the
// key, before the buffers are swapped.
void TasteFoto() {
  PlaySoundSlot(SoundCamera, 6, 1, -1, -1, -1);
  FotoAnfordern(0);
}

void TasteF1() {
  CockpitsichtZuruecksetzen();
}

void TasteCtrlF1() {
  CockpitsichtZuruecksetzen();
  // Written after the reset so that this pitch stands. Ten steps lie between the limits of the
  // pitch keys, -2 and 15, so the head can still nod both ways.
  KopfNick = 10.0f * Blickschritt;
}

void TasteF2() {
  Drehen(1.0f);
}

void TasteF3() {
  Drehen(-1.0f);
}

void TasteCtrlF2() {
  if (Cockpitsicht == 1) {
    if (KopfNick < 15.0f * Blickschritt) KopfNick += Blickschritt;
    // Nodding the head leaves the photo mode, even when the pitch is already at its limit.
    FotoModus = 0;
  } else {
    // The free camera takes the opposite sign, as it does for yaw in Drehen.
    KameraNick += (SichtFreieKamera == 1 ? 1.0f : -1.0f) * Blickschritt;
  }
}

void TasteCtrlF3() {
  if (Cockpitsicht == 1) {
    // The test includes the limit itself, so a head exactly at -2 steps still goes down to -3.
    if (KopfNick >= -2.0f * Blickschritt) KopfNick -= Blickschritt;
    FotoModus = 0;
  } else {
    if (SichtwechselErlaubt == 1 && SichtLandefeld == 1) {
      // Stamps the current frame on the slot of F4, the key that selects the same chase view.
      TastenZeit[SlotF4] = FrameZaehler;
      Verfolgerwechsel();
    }
    KameraNick += (SichtFreieKamera == 1 ? -1.0f : 1.0f) * Blickschritt;
  }
}

void TasteF4() {
  // Unlike F5 and F6, this key does not ask SichtwechselErlaubt.
  if (SichtObjekt == 1) {
    SichtenAus();
    SichtVerfolger = 1;
  } else {
    WaehleSicht(SichtVerfolger);
  }
  TexturesReloaded = 1;
  // Undoes what F11 and F12 have changed.
  Kameraabstand = 30;
}

void TasteF5() {
  if (SichtwechselErlaubt == 1 && SichtObjekt == 0) WaehleSicht(SichtLandefeld);
  TexturesReloaded = 1;
  // Set even when the view change was refused above.
  Kameraabstand = 30;
}

void TasteCtrlF5() {
  if (SichtObjekt == 0) {
    // Kept across WaehleSicht so that the toggle below works on the value from before the key
    // press and a second press switches the padlock off.
    const Byte padlock = SichtPadlockLandefeld;
    WaehleSicht(Cockpitsicht);
    SichtPadlockLandefeld = padlock;
  }
  Umschalten(SichtPadlockLandefeld);
  TexturesReloaded = 1;
}

void TasteF6() {
  if (SichtwechselErlaubt == 1 && SichtObjekt == 0) WaehleSicht(SichtHeck);
  Kameraabstand = 30;
  TexturesReloaded = 1;
}

void TasteCtrlF6() {
  if (SichtwechselErlaubt == 1) {
    if (SichtObjekt == 0) {
      // The camera stands at the airfield's view point beside the start
      // place; without one, 2.5 m above the reference point.
      if (AktFlugplatz >= 0 && AktFlugplatz < MaxFlugplaetze) {
        // With an airfield index outside the table this block is skipped, and the fixed camera
        // stays at the current eye point.
        const Flugplatz& platz = Flugplaetze[static_cast<std::size_t>(AktFlugplatz)];
        const Punkt3& s = platz.Sichtpunkt;
        // All three coordinates at 0 mean that no view point is set; a single one other than 0 is
        // enough to use it.
        if (s.x != 0 || s.y != 0 || s.z != 0) {
          AugeX = s.x;
          AugeY = s.y;
          AugeZ = s.z;
        } else {
          AugeX = platz.Bezugspunkt.x;
          AugeY = platz.Bezugspunkt.y;
          AugeZ = platz.Bezugspunkt.z - 2.5f;
        }
      }
    } else {
      Augensprung(SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ);
    }
    WaehleSicht(SichtFesteKamera);
    // Measured after the eye has been placed, since it is the distance from the eye to the glider.
    CameraDistance = AbstandZumSegler();
  }
  TexturesReloaded = 1;
}

void PadlockTaste(std::int32_t ziel) {
  // While an object is being watched neither the view nor PadlockZiel changes, but the padlock
  // flag below is set all the same.
  if (SichtObjekt == 0) {
    WaehleSicht(Cockpitsicht);
    PadlockZiel = ziel;
  }
  SichtPadlockWendepunkt = 1;
  TexturesReloaded = 1;
}

void ZielTaste(std::int32_t ziel) {
  if (SichtwechselErlaubt == 1 && SichtObjekt == 0) {
    WaehleSicht(SichtZiel);
    // Shares PadlockZiel with the padlock key, so whichever of the two was accepted last decides
    // the target for both.
    PadlockZiel = ziel;
  }
  TexturesReloaded = 1;
  Kameraabstand = 30;
}

void TasteF7() {
  if (SichtwechselErlaubt == 1) {
    if (SichtObjekt == 1) {
      // The flags are set one by one here and SichtObjekt stays 1, so the fly-by goes on with the
      // watched object. The eye is not moved.
      SichtVorbeiflug = 1;
      SichtVerfolger = 0;
      Cockpitsicht = 0;
      SichtHeck = 0;
      KartenModus = 0;
      SichtLandefeld = 0;
      SichtFesteKamera = 0;
      SichtPadlockLandefeld = 0;
      SichtPadlockWendepunkt = 0;
      SichtZiel = 0;
    } else {
      WaehleSicht(SichtVorbeiflug);
      // The horizontal part of 50 m along the flight path: all of it in level flight, 25 m at a
      // path angle of 60 degrees.
      const float weg = 50.0f * std::cos(Bahnwinkel);
      const float r1 = static_cast<float>(Random());
      const float r2 = static_cast<float>(Random());
      // A spot ahead on the course, scattered separately in x and y: a random value of 0 shifts it
      // by -20 m, 0.5 not at all and 1 by +20 m.
      AugeX = SegelflugzeugX + weg * std::cos(Kurs) + (r1 - 0.5f) * 40.0f;
      AugeY = SegelflugzeugY + weg * std::sin(Kurs) + (r2 - 0.5f) * 40.0f;
      // Since z points down, this is 5 m below the glider.
      AugeZ = SegelflugzeugZ + 5.0f;
      CameraDistance = AbstandZumSegler();
    }
  }
  TexturesReloaded = 1;
}

void TasteF8() {
  if (SichtwechselErlaubt == 1) {
    // Matches the 60 m ahead at which the camera is placed below.
    Kameraabstand = 60;
    if (SichtObjekt == 0) {
      const float weg = 60.0f * std::cos(Bahnwinkel);
      const float r1 = static_cast<float>(Random());
      const float r2 = static_cast<float>(Random());
      AugeX = SegelflugzeugX + weg * std::cos(Kurs) + (0.5f - r1) * 40.0f;
      AugeY = SegelflugzeugY + weg * std::sin(Kurs) + (0.5f - r2) * 40.0f;
      // The smaller z is the higher point: the camera stands at the glider's height or 2 m above
      // the ground, whichever is higher. With the glider at -500 and the ground there at -520 it
      // goes to -522.
      AugeZ = std::min(GetTerrainHeight(AugeX, AugeY) - 2.0f, SegelflugzeugZ);
    } else {
      Augensprung(SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ);
    }
    WaehleSicht(SichtFesteKamera);
    CameraDistance = AbstandZumSegler();
  }
  TexturesReloaded = 1;
}

void TasteF9() {
  const std::int32_t Z = std::min(AnzahlZusatzVerkehr, MaxZusatzVerkehr);
  const std::int32_t K = AnzahlKonkurrenten;
  // Competitors are the entries Z - K .. Z - 1.
  if (K > 0 && K <= Z) {
    FotoModus = 0;
    ObjektWahl = 1;
    if (!CtrlUnten()) {
      // With Z = 10 and K = 3 the competitors are 7 .. 9: the choice runs 7, 8, 9 and back to 7,
      // and an index left on a route object, such as 2, also jumps to 7.
      if (ObjektWahlIndex < Z - 1 && ObjektWahlIndex > Z - K - 1)
        ObjektWahlIndex += 1;
      else
        ObjektWahlIndex = Z - K;
    } else {
      // Backwards through the same block: from 7, or from an index before it, the choice goes to
      // the last entry.
      if (ObjektWahlIndex > Z - K)
        ObjektWahlIndex -= 1;
      else
        ObjektWahlIndex = Z - 1;
    }
  }
  Klick();
}

void TasteF10() {
  const std::int32_t Z = std::min(AnzahlZusatzVerkehr, MaxZusatzVerkehr);
  // A negative number of competitors counts as 0, so routen cannot exceed Z.
  const std::int32_t routen = Z - std::max(AnzahlKonkurrenten, 0);
  // Route objects are the entries 0 .. routen - 1; without one F10 only clicks.
  if (routen > 0) {
    FotoModus = 0;
    ObjektWahl = 1;
    if (!CtrlUnten()) {
      // With 7 route objects the choice returns to 0 after 6, and also from an index that stands
      // on a competitor.
      if (ObjektWahlIndex < routen - 1)
        ObjektWahlIndex += 1;
      else
        ObjektWahlIndex = 0;
    } else {
      if (ObjektWahlIndex > 0)
        ObjektWahlIndex -= 1;
      else
        ObjektWahlIndex = routen - 1;
    }
    // A negative start value such as -5 would rise only to -4 above; this brings it to 0.
    ObjektWahlIndex = std::clamp(ObjektWahlIndex, 0, Z - 1);
  }
  Klick();
}

void TasteF11() {
  Abstand(true);
}

void TasteF12() {
  Abstand(false);
}

void TasteAltF11() {
  Sichtwinkelschritt(-2.0f);
}

void TasteAltF12() {
  Sichtwinkelschritt(2.0f);
}

void TasteEnter() {
  Klick();
  // An open object choice takes Enter before the turning point finder does. Objektwahl closes the
  // choice when it succeeds, so a later Enter can reach the finder.
  if (ObjektWahl == 1) {
    Objektwahl();
  } else if ((Aufgabentyp == 3 || Aufgabentyp == 4) && WendepunktModus == 1) {
    Wendepunktsucher();
  }
}

void TasteKameraHoch() {
  // Smaller z is higher. The limit is tested before the step, so from -2500 a step with Ctrl still
  // reaches -2510.
  if (AugeZ >= -2500.0f) AugeZ -= CtrlUnten() ? 10.0f : 0.2f;
}

void TasteKameraTief() {
  // Downward movement stops once the eye is lower than 1 m above the ground under it.
  if (AugeZ <= GetTerrainHeight(AugeX, AugeY) - 1.0f) AugeZ += CtrlUnten() ? 10.0f : 0.2f;
}

void TasteSmartview() {
  Umschalten(SichtSmartview);
  Meldung(1, SichtSmartview == 1 ? 173 : 174);
  Klick();
}

void TasteFreieKamera() {
  CockpitsichtZuruecksetzen();
  SichtFreieKamera = 1;
  Cockpitsicht = 0;
  // Both angles are measured the same way, so the free camera starts out looking along the course.
  KameraGier = Kurs;
  MausX = BildBreite / 2;
  MausY = BildHoehe / 2;
  // The stored mouse position and the real pointer are put on the same point, so they agree when
  // the free camera starts.
  FgwMouseMove(MausX, MausY);
  Klick();
}

void TasteMausKopf() {
  Umschalten(MausKopfModus);
  // The head is straightened when the mode is switched on and when it is switched off.
  KopfGeradeaus();
}

void TasteKopfMitte() {
  if (MausKopfModus == 1) KopfGeradeaus();
}

void TasteKarte() {
  Umschalten(KartenModus);
  if (KartenModus == 1) {
    // Kept for closing the map: the control code divides by Framerate, so a value from the time
    // with the map open would change the size of its steps.
    KartenFramerate = Framerate;
    if (PositionsHilfe > 0) {
      KartenCursor();
      FgwVBSelect(VBHaupt);
      FgwMouseMove(BildBreite / 2 - 1, BildHoehe / 2 - 1);
    } else {
      FgwVBSelect(VBHaupt);
      FgwMouseMove(BildBreite / 2, BildHoehe / 2);
    }
    // Comes after KartenCursor so that the cursor position is already set when the map is drawn.
    DrawMap();
  } else {
    // The frame rate measured before the map was opened (never below 2).
    if (KartenFramerate >= 2.0f) Framerate = KartenFramerate;
    TexturesReloaded = 1;
  }
  Klick();
}

void TastePause() {
  TexturesReloaded = 1;
  Warte(100);
  ShowPhotos();
}

void TasteKarteFlugplaetze() {
  Umschalten(KarteFlugplaetze);
  Klick();
}

void TasteKarteFlugweg() {
  Umschalten(KarteFlugweg);
  Klick();
}

void TasteVideo() {
  Umschalten(VideoAufnahme);
  Klick();
}

}  // namespace gw
