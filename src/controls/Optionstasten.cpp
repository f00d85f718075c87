// The option and toggle keys of the keyboard command handler: instruments,
// sound, overlays, scenery, language and the task departure.
#include <charconv>
#include <string>

#include "cockpit/Meldungen.h"
#include "cockpit/Sollfahrttools.h"
#include "controls/Ansichten.h"
#include "controls/ForceFeedback.h"
#include "controls/Joysticktools.h"
#include "controls/Optionen.h"
#include "controls/Tastatur.h"
#include "controls/Tastenzeilen.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/Position.h"
#include "render/Bilder.h"
#include "render/Kacheln.h"
#include "render/NearMesh.h"
#include "sound/SoundModelle.h"
#include "sound/SoundU.h"
#include "tasks/Flugaufgaben.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"

namespace gw {

// Carries out the option keys: handlers without arguments that flip a shared global flag or step a
// value and in many cases answer with a click or a message. When they run is decided by the key
// rows in Tastatur.cpp, which call them at a debounced firing or in each frame the key is held. A
// handler looks at the keyboard itself where several digits or a Ctrl variant share one row.
// Handlers that change texture settings also reload the terrain blocks around the eye, selecting a
// block before loading it.
Byte KonkurrentNamenAn = 0, FramerateAnzeige = 0, ComputerOn = 0, HoeheUeberGrundAnzeige = 0;
Byte LandefelderMarkieren = 0, ThermikAnzeigeAn = 0, HoehenmesserVerstellen = 0;

namespace {

void Umschalten(Byte& b) {
  // Any nonzero value counts as on, so a 2 becomes 0 and not 1.
  b = b == 0 ? 1 : 0;
}

// The texture blocks around the eye loaded again (after the filter or the
// high-resolution switch changed).
void NahbereichNeu() {
  BuildNearMesh();
  SelectLRBlock();
  // Loaded even when the indices have not changed, unlike in SzeneNeuAufbauen: the same block has
  // to come in again under the new setting.
  LoadLRBlock(LRBlockI, LRBlockJ);
}

void HRBlockNeu() {
  SelectHRBlock();
  LoadHRBlock(HRBlockI, HRBlockJ);
}

void SetzeSprache(std::int32_t sprache) {
  // SetLanguageTexts takes no argument, so the language is stored before the call.
  Sprache = sprache;
  SetLanguageTexts();
  Klick();
}

}  // namespace

void TasteOberflaeche() {
  Umschalten(SurfaceOverlayAn);
  Klick();
}

void TasteVarioModus() {
  ToggleVarioMode();
}

void TasteMacCreadyPlus() {
  MacCreadyUp();
}

void TasteMacCreadyMinus() {
  MacCreadyDown();
}

void TasteLautPlus() {
  // The key row acts in each frame, so a held key climbs by 2 per frame. The test before the step
  // keeps the value within 100: 98 becomes 100, 99 stays.
  if (Lautstaerke < 99) Lautstaerke += 2;
  SetMasterVolume(Lautstaerke, Lautstaerke);
  Klick();
}

void TasteLautMinus() {
  // The lower end mirrors this: 2 becomes 0, 1 stays, and the volume cannot turn negative.
  if (Lautstaerke > 1) Lautstaerke -= 2;
  SetMasterVolume(Lautstaerke, Lautstaerke);
  Klick();
}

void TasteVarioLautPlus() {
  if (VarioVolume < 99) VarioVolume += 2;
}

void TasteVarioLautMinus() {
  if (VarioVolume > 1) VarioVolume -= 2;
}

void TasteAutokoordination() {
  Umschalten(Autokoordination);
  Meldung(1, Autokoordination == 1 ? 2 : 3);
  Klick();
}

void TasteNamen() {
  Umschalten(KonkurrentNamenAn);
  Klick();
}

void TasteFramerate() {
  Umschalten(FramerateAnzeige);
  Klick();
}

// Alt+D only answers with the click.
void TasteAltD() {
  Klick();
}

void TasteUhr() {
  // Works as a switch only while UhrModus is 0 or 1.
  UhrModus = 1 - UhrModus;
  Klick();
}

void TasteHRTexturen() {
  Umschalten(HRTexturesOn);
  if (HRTexturesOn == 1) {
    HRBlockNeu();
    TexturesReloaded = 1;
  }
  NahbereichNeu();
  NearSceneResetHook();
  Klick();
}

void TasteFilter() {
  Umschalten(LinearFilter);
  NahbereichNeu();
  TexturesReloaded = 1;
  // With high resolution off the HR block is left alone; TasteHRTexturen loads it when it is
  // switched on.
  if (HRTexturesOn == 1) HRBlockNeu();
  Klick();
}

void TasteSound() {
  Umschalten(SoundOn);
  if (SoundOn == 0)
    PauseSounds();
  else
    ResumeLoopSounds();
}

void TasteComputer() {
  Umschalten(ComputerOn);
  Klick();
}

void TasteComputerSeite() {
  // The digits 0, 1, .., 9 in this order (0 is page 10); the last one down wins.
  if (Unten(0x0B)) ComputerPage = 10;
  for (int k = 1; k <= 9; ++k) {
    // The digits 1 to 9 have the codes 2 to 10, so code 4 selects page 3.
    if (Unten(1 + k)) ComputerPage = k;
  }
}

void TasteHoehenmesser() {
  Umschalten(HoehenmesserVerstellen);
}

void TasteDruckPlus() {
  // The setting moves in steps of 1 between 750 and 1100; at the limit just the zero height below
  // is worked out again.
  if (Hoehenmessereinstellung < 1100.0f) Hoehenmessereinstellung += 1.0f;
  // Pressure changes by 0.1142 per metre and z points down. A setting 1 above LuftdruckNN puts the
  // altimeter's zero about 8.8 m below sea level, so it reads that much higher.
  HoehenmesserNullZ = (Hoehenmessereinstellung - LuftdruckNN) / 0.1142f;
}

void TasteDruckMinus() {
  if (Hoehenmessereinstellung > 750.0f) Hoehenmessereinstellung -= 1.0f;
  HoehenmesserNullZ = (Hoehenmessereinstellung - LuftdruckNN) / 0.1142f;
}

void TasteThermik() {
  Umschalten(ThermikAnzeigeAn);
  Meldung(1, ThermikAnzeigeAn == 1 ? 11 : 12);
  Klick();
}

void TasteAbflug() {
  if (Aufgabentyp >= 2 && Aufgabentyp <= 4 && AufgabeGestartet == 0) {
    // The key row does not test Ctrl, so it is read here: without Ctrl the departure is announced,
    // with Ctrl an announcement is withdrawn. A repeat in the same state gives just the click.
    const bool ctrl = CtrlUnten();
    if (AbflugAngemeldet == 0 && !ctrl) {
      AbflugAngemeldet = 1;
      Meldung(1, 53);
      Meldung(2, 54);
      Meldung(3, 55);
    } else if (AbflugAngemeldet == 1 && ctrl) {
      AbflugAngemeldet = 0;
      Meldung(1, 105);
    }
  }
  Klick();
}

void TasteVarioTon() {
  Umschalten(VarioSoundOn);
}

void TasteHud() {
  Umschalten(HudAn);
  Klick();
}

void TasteCockpitbewegung() {
  Umschalten(Cockpitbewegung);
  Klick();
  Meldung(1, Cockpitbewegung == 1 ? 6 : 7);
}

void TasteCockpitSichtbar() {
  Umschalten(SichtNormal);
  Klick();
}

void TasteHoeheUeberGrund() {
  Umschalten(HoeheUeberGrundAnzeige);
  Klick();
}

void TasteLuftdruck() {
  const bool platzGueltig = AktFlugplatz >= 0 && AktFlugplatz < MaxFlugplaetze;
  const Flugplatz* platz = platzGueltig ? &Flugplaetze[static_cast<std::size_t>(AktFlugplatz)] : nullptr;
  // Bezugspunkt.z is negative above sea level: a field at z = -500 gets 57.1 less than
  // LuftdruckNN. Without a valid airfield index the sea-level pressure is shown.
  const float p = LuftdruckNN + 0.1142f * (platz ? platz->Bezugspunkt.z : 0.0f);
  if (Aufgabentyp != 5) {
    Meldung(1, 148);
    if (platz) ShowCockpitMessage(2, 0, 1, platz->Name.view(), 1);
  }
  // (4:1): one decimal, right-aligned in at least four characters.
  char zahl[32];
  const auto r =
      std::to_chars(zahl, zahl + sizeof zahl, p * Umrechnungsfaktoren[4], std::chars_format::fixed, 1);
  std::string text(zahl, r.ptr);
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  text += UnitText[10].view();
  ShowCockpitMessage(3, 0, 0, text, 1);
  Klick();
}

void TasteVarioQuelle() {
  SetVarioBeepSound(300, 0);
  SetVarioToneSound(300, 0);
  // Switching VarioOhneTE on also clears VarioSollfahrtMode, and the MacCready key rows rest while
  // that is 0. Switching it off again does not bring the mode back.
  if (VarioOhneTE == 0) {
    VarioOhneTE = 1;
    VarioSollfahrtMode = 0;
  } else {
    VarioOhneTE = 0;
  }
  Klick();
}

void TasteForceFeedback() {
  if (EingabeModus > 2) {
    Umschalten(ForceFeedback);
    if (ForceFeedback == 0) {
      // The device's centring spring and the effects take turns: the spring comes on when the
      // effects stop and goes off when they start.
      JoystickAutoCenter(true);
      StopForceFeedback();
      Meldung(1, 166);
    } else {
      StartForceFeedback();
      JoystickAutoCenter(false);
      Meldung(1, 165);
    }
  }
  Klick();
}

void TasteSichtanpassung() {
  Umschalten(AutoSichtanpassung);
  Meldung(2, AutoSichtanpassung == 1 ? 171 : 172);
  Klick();
}

void TasteObjektdetails() {
  Umschalten(ReduzierteObjektdetails);
  Meldung(2, ReduzierteObjektdetails == 1 ? 175 : 176);
  Klick();
}

void TasteDeutsch() {
  SetzeSprache(1);
}

void TasteEnglisch() {
  SetzeSprache(2);
}

void TasteFlugspur() {
  Umschalten(FlugspurAn);
  // Every point of the trail starts at the glider's present position, so no points of an earlier
  // flight path remain in it.
  if (FlugspurAn == 1) Flugspur.fill({SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ});
  Klick();
}

// N switches the airfield's ground marks, Ctrl+N the out-landing field marks
// (one key, one debounce slot).
void TasteBodenmarken() {
  if (CtrlUnten()) {
    Umschalten(LandefelderMarkieren);
    Meldung(1, LandefelderMarkieren == 1 ? 106 : 107);
  } else {
    Umschalten(ShowGroundMarks);
    Meldung(1, ShowGroundMarks == 1 ? 108 : 109);
  }
  Klick();
}

void TasteOrtschaften() {
  // Toggles between 0 and 4: a value in between, such as 2, goes to 0 and comes back as 4.
  if (AutogenDetail == 0) {
    AutogenDetail = 4;
    Meldung(1, 178);
  } else {
    AutogenDetail = 0;
    Meldung(1, 177);
  }
  Klick();
}

void TasteLogo() {
  Umschalten(LogoAnzeigen);
  Klick();
  if (LogoTextur == 9999) LadeLogoTextur();
}

void TasteHaube() {
  Umschalten(Haubeneffekt);
  Klick();
}

}  // namespace gw
