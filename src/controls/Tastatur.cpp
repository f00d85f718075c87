/*
 * Turns the keys held in a frame into actions. Tastaturabfrage first works out the control limits
 * and steps for the present speed and frame rate, then runs through the table kZeilen, whose rows
 * name a key, its modifiers, extra conditions, a debounce slot and a handler. Teste decides
 * whether a row fires; held rows act in each frame, debounced rows after a pause kept in
 * TastenZeit. Handlers write the shared flight state directly, so the rates must be set before
 * them and the order of the rows counts. With no key down, OhneTaste resets the key-driven
 * commands instead.
 */
#include "controls/Tastatur.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "cockpit/Meldungen.h"
#include "cockpit/Sollfahrttools.h"
#include "controls/Ansichten.h"
#include "controls/Joysticktools.h"
#include "controls/Knueppel.h"
#include "controls/Optionen.h"
#include "controls/Tastenzeilen.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/Bodenkontakt.h"
#include "flight/Fluglage.h"
#include "flight/Flugphysik.h"
#include "flight/Motor.h"
#include "flight/Position.h"
#include "flight/Schlepp.h"
#include "flight/Startvorgang.h"
#include "flight/Winde.h"
#include "platform/Zufall.h"
#include "sound/SoundU.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Fotos.h"
#include "world/AktuellerFlugplatz.h"

namespace gw {

Byte Autokoordination = 0;
Byte ZeitrafferAn = 0;
float Schrittzeit = 0, Ruderwirkung = 0, RuderwirkungSchritt = 0;
// Limits and per-frame steps of the controls, written anew by Steuerraten at each call of
// Tastaturabfrage. The control steps below rely on them.
float HoehenruderMax = 0, HoehenruderSchritt = 0, QuerruderMax = 0, QuerruderSchritt = 0;
float SeitenruderMax = 0, SeitenruderSchritt = 0;
// For each debounced row the frame number of its last firing, which Teste moves further back while
// the row does not fire.
std::array<std::int32_t, TastenSlots> TastenZeit{};

void Klick() {
  PlaySoundSlot(SoundTock, 6, 1, 50, 50, -1);
}

void Meldung(std::int32_t zeile, std::int32_t text, std::int32_t farbe) {
  // An index outside the text table shows nothing.
  if (text < 0 || text >= static_cast<std::int32_t>(TextA.size())) return;
  ShowCockpitMessage(zeile, 0, farbe, TextA[static_cast<std::size_t>(text)].view(), 1);
}

std::int32_t GearSoundVolume() {
  if (Cockpitsicht == 1) return 70;
  // Outside the cockpit the volume falls by 1 for every 4 units of camera distance: 45 at 100, and
  // 0 from 280 on.
  return static_cast<std::int32_t>(std::max<std::int64_t>(Round(70.0 - CameraDistance / 4.0), 0));
}

void ShiftKeySlots(std::int32_t frames) {
  for (auto& s : TastenZeit) {
    // The sum is formed in 64 bits and clamped, so a slot near the end of the 32-bit range stays
    // there instead of overflowing.
    s = static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(s) + frames,
                                                           std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
  }
}

namespace {

constexpr float kGrad = 57.3f;

// The flap setting as an index of the per-flap tables.
std::size_t Klappe() {
  // Clamped to 1 .. MaxWoelbklappen, so that a flap value out of range cannot index outside the
  // tables.
  return static_cast<std::size_t>(std::clamp<std::int32_t>(Woelbklappe, 1, MaxWoelbklappen));
}

// --- Control rates --------------------------------------------------------------------

void Steuerraten() {
  // Framerate must be greater than 0 here and in the other per-frame steps of this handler.
  Schrittzeit = 1.0f / Framerate;
  const float vs = Stallfahrt(Woelbklappe);
  // Without a stall speed (no polar) the controls act as at high speed.
  const float v = vs > 0 ? Fahrt / vs : (Fahrt > 0 ? 2.0f : 0.4f);
  // The effect of the controls follows the ratio of speed to stall speed: at the stall it is 1, at
  // twice the stall speed or more 2, and near standstill it does not drop below 0.4.
  Ruderwirkung = std::clamp(v, 0.4f, 2.0f);
  RuderwirkungSchritt = Schrittzeit * Ruderwirkung;
  // The elevator limit lies a fixed margin above the stall angle of the present flap, so full pull
  // can stall the wing. Trim counts against it: a larger Trimmung leaves less travel.
  HoehenruderMax = PolarTabellen[Klappe()].AuftriebsKurve.Abrisswinkel - Trimmung + 0.0698080279f;
  // Unstalled, the step is the full travel divided by the frame rate. The keys apply half of it,
  // so going from neutral to the limit takes about two seconds at any frame rate.
  HoehenruderSchritt = Ueberzogen == 1 ? ACNickrate * Schrittzeit : HoehenruderMax / Framerate;
  // The frame time is already contained in this limit. Querruder is therefore an amount per frame,
  // and its range shrinks as the frame rate rises.
  QuerruderMax = ACRollrate * RuderwirkungSchritt;
  QuerruderSchritt = ACRollschritt * RuderwirkungSchritt;
  // Water ballast makes the ailerons slower: half a load leaves 0.8 of the step, a full load 0.6.
  // The test avoids a division by zero in a glider without tanks.
  if (MaxWasserballast > 0) QuerruderSchritt *= 1.0f - 0.4f * Wasserballast / MaxWasserballast;
  SeitenruderMax = ACSeitenruderMax;
  SeitenruderSchritt = ACSeitenruderRate * RuderwirkungSchritt;
}

void OhneTaste() {
  // The joystick is read before the keyboard and sets the same flags, so they may be cleared here
  // only when it is not in use.
  if (JoystickAktiv == 0) {
    QuerruderAktiv = 0;
    HoehenruderAktiv = 0;
    SeitenruderAktiv = 0;
    NegWendemomentAktiv = 0;
    RuderrollenAktiv = 0;
  }
  // Both are cleared only here when their keys are let go, and this runs only when no key at all
  // is down. Another held key keeps them as they are.
  SchleppKurvenbefehl = 0;
  RauchspurAn = 0;
}

// --- Adverse yaw of the roll keys -------------------------------------------------------

void NegativesWendemoment(float faktor) {
  const float c = std::max(std::fabs(CA), 0.1f);
  // The target grows with the square of the aileron deflection but keeps its sign, and with the
  // lift coefficient, of which at least 0.1 is counted.
  const float ziel = faktor * std::fabs(Querruder) * Querruder * ACNegWendemoment * c;
  const float anteil = QuerruderMax != 0 ? std::fabs(Querruder / QuerruderMax) : 0.0f;
  // Heavier gliders yield more slowly, with the square of the empty mass: at 600 the factor is
  // 0.25, at 300 it is 1.
  const float masse = Leermasse > 0 ? (300.0f / Leermasse) * (300.0f / Leermasse) : 1.0f;
  // The approach slows down as the sideslip angle nears the rudder limit, and stands still on
  // reaching it.
  const float schiebe = SeitenruderMax != 0 ? 1.0f - std::fabs(Schiebewinkel) / SeitenruderMax : 1.0f;
  const float rate = anteil * 2.5f * SeitenruderSchritt * masse * schiebe;
  const float diff = ziel - NegWendemoment;
  // The last part is taken in one go, so the value lands on the target and does not swing around
  // it.
  if (std::fabs(diff) < rate)
    NegWendemoment = ziel;
  else if (diff > 0)
    NegWendemoment += rate;
  else
    NegWendemoment -= rate;
  NegWendemoment = std::clamp(NegWendemoment, -std::fabs(SeitenruderMax), std::fabs(SeitenruderMax));
  NegWendemomentAktiv = 1;
}

void RuderRollkopplung() {
  if (Autokoordination != 0) return;
  const float cs = std::cos(Schiebewinkel);
  // Left rudder is positive while a roll to the left is negative, hence the subtraction below. The
  // cosine squared weakens the effect with growing sideslip.
  const float t = cs * cs * Seitenruder * QuerruderSchritt * ACRuderrollen / 180.0f;
  // The limit is tested before the step, so the last step can carry the roll rate slightly past
  // it.
  if (std::fabs(Ruderrollrate) < ACRuderrollen / Framerate / 32.0f) Ruderrollrate -= t;
  RuderrollenAktiv = 1;
}

void KnueppelFreiSetzen() {
  // Share of the elevator travel in use, 0 to about 1; with no travel the old value stays.
  if (HoehenruderMax != 0) KnueppelFrei = std::fabs(Hoehenruder / HoehenruderMax);
}

}  // namespace

// --- Control steps ---------------------------------------------------------------------

void QuerruderLinks() {
  // Below this speed the ailerons do not respond, though the stick shown in the cockpit still
  // moves.
  if (Fahrt > 6.0f) {
    QuerruderAktiv = 1;
    // One step may overshoot the limit; the next frame sets it right. With a limit of 1.0 and a
    // step of 0.3 the values run -0.9, -1.2, -1.0.
    if (Querruder > -QuerruderMax)
      Querruder -= QuerruderSchritt;
    else
      Querruder = -QuerruderMax;
    if (Autokoordination == 0) NegativesWendemoment(0.5f);
  }
  if (QuerruderMax != 0) KnueppelQuer = -12.0f;
}

void QuerruderRechts() {
  if (Fahrt > 6.0f) {
    QuerruderAktiv = 1;
    if (Querruder < QuerruderMax)
      Querruder += QuerruderSchritt;
    else
      Querruder = QuerruderMax;
    if (Autokoordination == 0) NegativesWendemoment(0.6f);
  }
  if (QuerruderMax != 0) KnueppelQuer = 12.0f;
}

void HoehenruderZiehen() {
  HoehenruderAktiv = 1;
  if (Hoehenruder < HoehenruderMax)
    Hoehenruder += 0.5f * HoehenruderSchritt;
  else
    Hoehenruder = HoehenruderMax;
  // On the cable or the rope the elevator gives way.
  HoehenruderAmSeil();
  // Comes after HoehenruderAmSeil, so that it measures the elevator as the cable or rope has left
  // it.
  KnueppelFreiSetzen();
  if (HoehenruderMax != 0) KnueppelLaengs = -15.0f;
}

void HoehenruderDruecken() {
  HoehenruderAktiv = 1;
  if (Hoehenruder > -HoehenruderMax)
    Hoehenruder -= 0.5f * HoehenruderSchritt;
  else
    Hoehenruder = -HoehenruderMax;
  KnueppelFreiSetzen();
  if (HoehenruderMax != 0) KnueppelLaengs = 15.0f;
}

void SeitenruderLinks() {
  // Below a speed of 25 the rudder moves in proportion: at 12.5 a frame brings half a step.
  const float f = std::min(Fahrt / 25.0f, 1.0f);
  Seitenruder += SeitenruderSchritt * f;
  if (Seitenruder > SeitenruderMax) Seitenruder = SeitenruderMax;
  // Called after the clamp, so the roll coupling works with the deflection that really stands.
  RuderRollkopplung();
  SeitenruderAktiv = 1;
}

void SeitenruderRechts() {
  const float f = std::min(Fahrt / 25.0f, 1.0f);
  Seitenruder -= SeitenruderSchritt * f;
  if (Seitenruder < -SeitenruderMax) Seitenruder = -SeitenruderMax;
  RuderRollkopplung();
  SeitenruderAktiv = 1;
}

namespace {

// --- The keys that fly the glider -----------------------------------------------------------

void TasteAutopilot() {
  Autopilot = Autopilot == 0 ? 1 : 0;
  Klick();
}

void TasteZeitraffer() {
  if (ZeitrafferGesperrt == 0) {
    ZeitrafferAn = ZeitrafferAn == 0 ? 1 : 0;
    Zeitraffer = ZeitrafferAn == 1 ? 4 : 1;
  }
  Klick();
}

void TasteTrimmKopflastig() {
  // A quarter of a degree per frame while the key is held. The limits are tested in the key row
  // before the step, so the trim can end up to one step beyond them.
  Trimmung -= 0.25f / kGrad;
  Klick();
}

void TasteTrimmSchwanzlastig() {
  Trimmung += 0.25f / kGrad;
  Klick();
}

void SchleppfahrtNachKlappe() {
  // Before the start of an aerotow the towing speed is brought into line with the flap; once
  // flying or released it is left alone.
  if (FlugGestartet == 0 && StartartSchlepp == 1 && Ausgeklinkt == 0) UpdateTowSpeed();
}

void TasteKlappeAus() {
  if (Woelbklappe < AnzWoelbklappen) {
    Woelbklappe += 1;
    WoelbklappeZiel = Woelbklappe;
    Klick();
  }
  SchleppfahrtNachKlappe();
}

void TasteKlappeEin() {
  if (Woelbklappe > 1) {
    Woelbklappe -= 1;
    WoelbklappeZiel = Woelbklappe;
    Klick();
  }
  SchleppfahrtNachKlappe();
}

void TasteWasser() {
  if (Wasserballast > 1.0f) {
    // Drains 5 per second whatever the frame rate: a load of 100 takes about 20 seconds. The
    // polars are prepared anew since they depend on the weight.
    Wasserballast -= 5.0f / Framerate;
    PreparePolars();
  } else {
    Wasserballast = 0;
  }
  // The spray trail and the flight trail share one buffer. It is filled with the present position
  // only when neither is running, so that a visible trail is not wiped out.
  if (RauchspurAn == 0 && FlugspurAn == 0) Flugspur.fill({SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ});
  RauchspurAn = 1;
}

void TasteBremsklappenAus() {
  if (Bremsklappen < BremsklappenMax) {
    // The last step stops at the full extension.
    Bremsklappen = std::min(Bremsklappen + BremsklappenSchritt, BremsklappenMax);
    Radbremse = 0;
    Klick();
  } else {
    // One more press at full extension puts on the wheel brake. With a step of a quarter of the
    // travel, the fifth press from closed does it.
    Radbremse = 1;
  }
}

void TasteBremsklappenEin() {
  if (Bremsklappen > 0) {
    Bremsklappen -= BremsklappenSchritt;
    Klick();
  }
  if (Bremsklappen < 0) Bremsklappen = 0;
  // The wheel brake needs full airbrakes, so the first step back in releases it.
  if (Bremsklappen < BremsklappenMax) Radbremse = 0;
}

void TasteFahrwerk() {
  FahrwerkVorher = FahrwerkAus;
  FahrwerkAus = FahrwerkAus == 0 ? 1 : 0;
  const std::int32_t lautstaerke = GearSoundVolume();
  if (FahrwerkAus == 1) {
    Meldung(1, 0, 1);
    PlaySoundSlot(SoundUCDown, 6, 1, lautstaerke, lautstaerke, -1);
  } else {
    Meldung(1, 1);
    PlaySoundSlot(SoundUCUp, 6, 1, lautstaerke, lautstaerke, -1);
  }
}

void TasteSchleppLinks() {
  SchleppKurvenbefehl = -(15.0f / kGrad) / Framerate;
}

void TasteSchleppRechts() {
  SchleppKurvenbefehl = (15.0f / kGrad) / Framerate;
}

void Flugstart() {
  // The rudder keys also work before the start, so a deflection left over from the wait is removed
  // here.
  Seitenruder = 0;
  // The frame counter starts again at 1: the debounce slots and the message
  // lines move with it, so a key used during the wait keeps its distance to
  // its last firing and a message its remaining time.
  const std::int32_t verschiebung = 1 - FrameZaehler;
  ShiftKeySlots(verschiebung);
  ShiftMessageExpiries(verschiebung);
  FlugGestartet = 1;
  FrameZaehler = 1;
  LetzteFPSMessung = static_cast<float>(ZeitMs());
  StopSoundSlot(6);
  StartBeginnen();
  // For these task types the task clock can begin with the start itself instead of with a crossing
  // or an announcement.
  if (AbflugPerTaste == 1 && Aufgabentyp >= 2 && Aufgabentyp <= 5) {
    AufgabeGestartet = 1;
    Abflugzeit = static_cast<float>(SimZeit);
    Meldung(1, 25);
    Meldung(2, 26);
    if (WendepunktModus == 1) {
      FotoNamen[0] = FotoAnfordern(3);  // taken at the frame's end
      PlaySoundSlot(SoundCamera, 6, 1, 70, 70, -1);
    }
  }
}

void TrainingsReset() {
  StartFrame = FrameZaehler;
  Luftdichte = BerechneLuftdichte(-SegelflugzeugZ);
  Trimmung = 0;
  // Lift at zero angle of attack for the present flap; the speed below is worked out from it, so
  // flap and air density must be settled first.
  CA = AuftriebsBeiwert(Woelbklappe, 0);
  // Without lift at zero angle of attack (or without a wing) there is no
  // speed of level flight: the stall speed of the flap stands in.
  const double nenner = static_cast<double>(Flaeche) * CA * Luftdichte;
  // Level flight needs lift equal to weight, so v is the root of 2 x weight / (area x CA x
  // density): 3500, 10, 0.5 and 1.2 give about 34. The -1 marks the cases without a solution.
  double v = CA > 0 && nenner > 0 && Gewicht > 0 ? std::sqrt(2.0 * Gewicht / nenner) : -1.0;
  // Written as a negated comparison so that a NaN also falls through to the stall speed.
  if (!(v > 0) || !std::isfinite(v)) v = Stallfahrt(Woelbklappe);
  Abhebefahrt = static_cast<float>(v);
  Fahrt = Abhebefahrt;
  Steigen = PolarSinken(Woelbklappe, Fahrt);
  Bahnwinkel = 0;
  Querlage = 0;
  Trudeln = 0;
}

void TasteLeertaste() {
  if (FlugGestartet == 0) {
    // A start needs the wings level to within 0.2 degrees; otherwise the key has no effect yet.
    if (std::fabs(Querlage) < 0.2f / kGrad) Flugstart();
  } else if (FrameZaehler > 10 && Abgehoben == 1 && Gelandet == 0) {
    if (Trainingsmodus == 1) {
      TrainingsReset();
    } else if (std::fabs(Querlage) < 2.0f / kGrad) {
      Querlage = 0;
      Querruder = 0;
      Seitenruder = 0;
    }
  }
}

void TasteGas() {
  if (MotorLaeuft != 1) return;
  // The digits 1 .. 9, 0 (codes 2 .. 11) in this order; the last one down wins.
  for (int k = 0; k < 10; ++k) {
    // Digit 1 gives 10 per cent, 9 gives 90 and 0, last in the row, gives 100.
    if (Unten(2 + k)) Gashebel = 10.0f * static_cast<float>(k + 1);
  }
  // More than 20 of throttle after a landing makes the glider count as not yet lifted off, so it
  // can take off anew.
  if (Gashebel > 20 && Gelandet == 1) Abgehoben = 0;
}

// --- The table of key rows ----------------------------------------------------------------

enum : std::uint8_t { kCtrl = 1, kAlt = 2, kShift = 4 };
constexpr std::int8_t kGehalten = -1;

using Bedingung = bool (*)();
using Aktion = void (*)();

struct Zeile {
  std::uint8_t code;    // set-1 code; 0 = the action tests its keys itself
  std::uint8_t mit;     // modifiers that must be down
  // A modifier named neither here nor in mit is ignored, so a row with both at 0 also fires with
  // Ctrl, Alt or Shift down.
  std::uint8_t ohne;    // modifiers that must be up
  std::int8_t slot;     // debounce slot, or kGehalten (acts in every frame)
  std::uint8_t teiler;  // debounce divisor
  bool flugBlock;       // tested only in flight, before the roll-out
  // Differs from bedingung in the debounce: when bedingung fails the slot goes on ageing, when tor
  // fails it is not touched.
  Bedingung tor;        // outside it the row is not tested and its slot stays
  Bedingung bedingung;  // part of the firing test
  Aktion aktion;
};

constexpr Zeile G(std::uint8_t code, std::uint8_t mit, std::uint8_t ohne, Aktion a, Bedingung b = nullptr) {
  return {code, mit, ohne, kGehalten, 0, false, nullptr, b, a};
}
constexpr Zeile D(std::uint8_t code, std::uint8_t mit, std::uint8_t ohne, std::int8_t slot, Aktion a,
                  Bedingung b = nullptr, std::uint8_t teiler = 4) {
  // The divisor 4 sets a threshold of a quarter of a second in frames; larger divisors let the row
  // repeat sooner.
  return {code, mit, ohne, slot, teiler, false, nullptr, b, a};
}
constexpr Zeile Flug(Zeile z, Bedingung tor = nullptr) {
  z.flugBlock = true;
  z.tor = tor;
  return z;
}

template <std::int32_t Z>
void Padlock() {
  // The table holds plain function pointers without arguments, so the number of the target is
  // bound as a template parameter.
  PadlockTaste(Z);
}
template <std::int32_t Z>
void Ziel() {
  ZielTaste(Z);
}

bool Gestartet() {
  return FlugGestartet == 1;
}
bool OhneAutopilot() {
  return Autopilot == 0;
}
bool ZweitesAus() {
  return ZweitesFenster == 0;
}
bool ZielPunktGewaehlt() {
  return ZweitesFenster == 0 && Aufgabentyp != 5;
}
bool Wendepunkt1() {
  return ZweitesFenster == 0 && StartArt >= 1 && StartArt <= 6;
}
bool Wendepunkt2() {
  return ZweitesFenster == 0 && StartArt >= 5 && StartArt <= 6;
}

// Tested from top to bottom in each frame with a key down, so later rows see what earlier ones
// have changed. With both aileron keys held, the right one runs second and decides where the shown
// stick stands. Variants of one key exclude each other through their modifiers.
constexpr Zeile kZeilen[] = {
    // Flying the glider.
    G(0x4B, 0, kCtrl, QuerruderLinks, Gestartet),
    G(0x4D, 0, kCtrl, QuerruderRechts, Gestartet),
    G(0x50, 0, kCtrl, HoehenruderZiehen, Gestartet),
    G(0x48, 0, kCtrl, HoehenruderDruecken, Gestartet),
    G(0x33, 0, 0, SeitenruderLinks, OhneAutopilot),
    G(0x34, 0, 0, SeitenruderRechts, OhneAutopilot),
    // Photo, autopilot, surface overlay, time acceleration.
    D(0x21, 0, kAlt | kCtrl | kShift, 1, TasteFoto),
    D(0x1E, 0, kCtrl | kAlt, 2, TasteAutopilot),
    D(0x1E, kCtrl, kAlt, 3, TasteOberflaeche),
    D(0x14, 0, kCtrl, 4, TasteZeitraffer),
    // Views.
    D(0x3B, 0, kCtrl, SlotF1, TasteF1),
    G(0x3B, kCtrl, 0, TasteCtrlF1, [] { return Cockpitsicht == 1; }),
    G(0x3C, 0, kCtrl, TasteF2),
    G(0x3D, 0, kCtrl, TasteF3),
    G(0x3C, kCtrl, 0, TasteCtrlF2),
    G(0x3D, kCtrl, 0, TasteCtrlF3),
    D(0x3E, 0, 0, SlotF4, TasteF4, [] { return SichtwechselErlaubt == 1; }),
    D(0x3F, 0, kCtrl | kAlt, 5, TasteF5, [] { return Aufgabentyp != 5; }),
    D(0x3F, kCtrl, kAlt, 6, TasteCtrlF5, ZielPunktGewaehlt),
    D(0x40, 0, kCtrl, 7, TasteF6),
    D(0x40, kCtrl, kAlt, 8, TasteCtrlF6, ZweitesAus),
    D(0x08, kCtrl, kAlt, 9, Padlock<1>, ZielPunktGewaehlt),
    D(0x08, kAlt, kCtrl, 10, Ziel<1>, ZielPunktGewaehlt),
    D(0x04, kCtrl, kAlt, 12, Padlock<2>, Wendepunkt1),
    D(0x04, kAlt, kCtrl, 13, Ziel<2>, Wendepunkt1),
    D(0x05, kCtrl, kAlt, 14, Padlock<3>, Wendepunkt2),
    D(0x05, kAlt, kCtrl, 15, Ziel<3>, Wendepunkt2),
    D(0x03, kCtrl, kAlt, 16, Padlock<0>, ZweitesAus),
    D(0x03, kAlt, kCtrl, 17, Ziel<0>, ZweitesAus),
    D(0x41, 0, 0, 18, TasteF7),
    D(0x42, 0, kCtrl | kAlt, 19, TasteF8),
    D(0x42, kCtrl, kAlt, 22, TasteSichtanpassung),
    D(0x42, kAlt, kCtrl, 24, TasteObjektdetails),
    D(0x43, 0, 0, 25, TasteF9, ZweitesAus),
    D(0x44, 0, 0, 26, TasteF10, ZweitesAus),
    G(0x57, 0, kCtrl, TasteF11, [] { return ZweitesFenster == 0 && Cockpitsicht == 0; }),
    D(
        0x57, kAlt, 0, 27, TasteAltF11, [] { return Cockpitsicht == 1; }, 8),
    D(
        0x58, kAlt, 0, 28, TasteAltF12, [] { return Cockpitsicht == 1; }, 8),
    G(0x58, 0, kCtrl, TasteF12, [] { return ZweitesFenster == 0 && Cockpitsicht == 0; }),
    D(0x1C, 0, 0, 29, TasteEnter),
    // Trim, vario, keypad plus and minus, coordination, flaps, map.
    G(0x47, 0, kCtrl, TasteTrimmKopflastig, [] { return Trimmung > TrimmungMin; }),
    G(0x4F, 0, kCtrl, TasteTrimmSchwanzlastig, [] { return Trimmung < TrimmungMax; }),
    D(0x37, 0, kCtrl, 30, TasteVarioModus),
    G(0x4E, 0, 0, TasteMacCreadyPlus, [] { return SichtFreieKamera == 0 && VarioSollfahrtMode == 1; }),
    G(0x4A, 0, 0, TasteMacCreadyMinus, [] { return SichtFreieKamera == 0 && VarioSollfahrtMode == 1; }),
    G(0x4E, kAlt, 0, TasteLautPlus, [] { return SichtFreieKamera == 0 && SoundAvailable == 1; }),
    G(0x4A, kAlt, 0, TasteLautMinus, [] { return SichtFreieKamera == 0 && SoundAvailable == 1; }),
    G(0x4E, kCtrl, 0, TasteVarioLautPlus, [] { return SichtFreieKamera == 0; }),
    G(0x4A, kCtrl, 0, TasteVarioLautMinus, [] { return SichtFreieKamera == 0; }),
    G(0x4E, 0, 0, TasteKameraHoch, [] { return SichtFreieKamera == 1; }),
    G(0x4A, 0, 0, TasteKameraTief, [] { return SichtFreieKamera == 1; }),
    D(0x13, 0, kCtrl | kAlt, 31, TasteAutokoordination),
    D(0x51, 0, kCtrl, 32, TasteKlappeAus),
    D(0x49, 0, kCtrl, 33, TasteKlappeEin),
    D(0x25, 0, 0, 34, TasteKarte, nullptr, 2),
    // Overlay and instrument options, sound, altimeter, pause, ballast, airbrakes.
    D(0x17, 0, kAlt | kCtrl | kShift, 35, TasteNamen),
    D(0x17, kAlt, kCtrl | kShift, 36, TasteFramerate),
    D(0x20, kAlt, 0, 37, TasteAltD),
    D(0x14, kCtrl, 0, 38, TasteUhr),
    D(0x58, kCtrl, 0, 39, TasteHRTexturen),
    D(0x57, kCtrl, 0, 40, TasteFilter),
    D(0x1F, 0, kCtrl | kAlt, 41, TasteSound, [] { return SoundAvailable == 1; }),
    D(0x22, 0, kShift | kCtrl | kAlt, 42, TasteComputer),
    G(0, 0, 0, TasteComputerSeite, [] { return ComputerOn == 1; }),
    D(0x10, 0, 0, 43, TasteHoehenmesser),
    D(0x4E, 0, 0, 44, TasteDruckPlus, [] { return HoehenmesserVerstellen == 1; }),
    D(0x4A, 0, 0, 45, TasteDruckMinus, [] { return HoehenmesserVerstellen == 1; }),
    G(0x19, 0, 0, TastePause),
    G(0x11, 0, 0, TasteWasser),
    D(0x53, 0, 0, 46, TasteBremsklappenAus),
    D(0x52, 0, 0, 47, TasteBremsklappenEin),
    // In flight only.
    Flug(D(0x16, 0, kAlt, 48, TasteFahrwerk),
         [] { return ACRecord.Einziehfahrwerk == 1 && Gelandet == 0 && Abgehoben == 1; }),
    Flug(D(0x23, 0, kCtrl, 49, TasteThermik, [] { return ThermikAnzeigeErlaubt == 1; })),
    Flug(D(0x0F, 0, 0, 50, TasteEinfrieren, [] { return DebugWert == 99; })),
    Flug(G(0x2C, 0, 0, TasteSchleppLinks)),
    Flug(G(0x2D, 0, 0, TasteSchleppRechts)),
    Flug(D(0x20, 0, kAlt | kShift, 51, TasteAbflug)),
    // Shift+E is the language key: the engine key wants Shift up.
    Flug(D(0x12, 0, kCtrl | kAlt | kShift, 52, MotorSchalter,
           [] { return Motorleistung > 0 && MotorstartPerTaste == 1 && FlugGestartet == 1; })),
    // Language, vario tone, overlay, cockpit; start and release.
    D(0x20, kShift, kAlt, 53, TasteDeutsch),
    D(0x12, kShift, kAlt, 54, TasteEnglisch),
    D(0x21, kShift, kAlt | kCtrl, 55, TasteEnglisch),
    D(0x2F, 0, kCtrl, 56, TasteVarioTon),
    D(0x2E, 0, kAlt | kCtrl, 57, TasteHud),
    D(0x2E, kCtrl, 0, 58, TasteCockpitbewegung),
    D(0x2E, kAlt, 0, 59, TasteCockpitSichtbar),
    G(0x39, 0, 0, TasteLeertaste),
    G(0x0E, 0, 0, Ausklinken, [] { return Abgehoben == 1 && Ausgeklinkt == 0; }),
    // Trails, marks, smart view, map, video, scenery, free camera, logo,
    // canopy, throttle, mouse head.
    D(0x26, 0, kCtrl | kAlt, 60, TasteFlugspur),
    D(0x31, 0, 0, 61, TasteBodenmarken),  // N, and with Ctrl its variant
    D(0x23, kCtrl, 0, 62, TasteHoeheUeberGrund),
    D(0x30, 0, 0, 63, TasteLuftdruck),
    D(0x18, 0, 0, 64, TasteKarteFlugplaetze),
    D(0x15, 0, 0, 65, TasteSmartview),
    D(0x2F, kCtrl, 0, 66, TasteVarioQuelle),
    D(0x24, kCtrl, kAlt, 67, TasteForceFeedback),
    D(0x32, 0, 0, 68, TasteKarteFlugweg),
    D(0x24, 0, kCtrl | kAlt, 69, TasteVideo),
    D(0x0C, 0, kAlt, 70, TasteOrtschaften),
    D(0x1F, kCtrl, kAlt, 71, TasteFreieKamera),
    D(0x26, kCtrl, kAlt, 72, TasteLogo),
    D(0x13, kCtrl, kAlt, 73, TasteHaube),
    D(kTasteShift, 0, kCtrl | kAlt, 74, TasteGas),
    D(0x17, kCtrl, kAlt, 75, TasteMausKopf),
    D(0x17, kShift, kAlt, 76, TasteKopfMitte),
};

// Every debounced row has a slot of its own, 1 .. 76 without 20 and 21.
constexpr bool SlotsEindeutig() {
  bool belegt[TastenSlots] = {};
  for (const Zeile& z : kZeilen) {
    if (z.slot == kGehalten) continue;
    // Also rejects slot 0 and indices beyond the array, so the unchecked access in Teste stays
    // within TastenZeit.
    if (z.slot <= 0 || z.slot >= TastenSlots || z.slot == 20 || z.slot == 21 || belegt[z.slot]) return false;
    belegt[z.slot] = true;
  }
  return true;
}
// Checked at compile time: two rows sharing a slot would hold each other up, as the firing of one
// restarts the wait of the other.
static_assert(SlotsEindeutig());

bool ModifierStimmen(std::uint8_t mit, std::uint8_t ohne) {
  const std::uint8_t alle = mit | ohne;
  if (alle & kCtrl) {
    // Compares the key's state with the wish: down if the modifier is in mit, up if it is only in
    // ohne.
    if (Unten(kTasteCtrl) != ((mit & kCtrl) != 0)) return false;
  }
  if (alle & kAlt) {
    if (Unten(kTasteAlt) != ((mit & kAlt) != 0)) return false;
  }
  if (alle & kShift) {
    if (Unten(kTasteShift) != ((mit & kShift) != 0)) return false;
  }
  return true;
}

void Teste(const Zeile& z) {
  if (z.flugBlock && !(FlugGestartet == 1 && Ausgerollt == 0)) return;
  if (z.tor != nullptr && !z.tor()) return;
  const bool haelt = (z.code == 0 || Unten(z.code)) && ModifierStimmen(z.mit, z.ohne) &&
                     (z.bedingung == nullptr || z.bedingung());
  if (z.slot == kGehalten) {
    if (haelt) z.aktion();
    return;
  }
  auto& slot = TastenZeit[static_cast<std::size_t>(z.slot)];
  // The difference is taken in 64 bits, since slots can lie far in the negative range.
  if (haelt && static_cast<double>(static_cast<std::int64_t>(FrameZaehler) - slot) >
                   static_cast<double>(Framerate) / z.teiler) {
    slot = FrameZaehler;
    z.aktion();
  } else if (slot > std::numeric_limits<std::int32_t>::min()) {
    // Ageing the slot while the counter advances widens the gap by 2 per frame. At 60 frames per
    // second and divisor 4 the threshold is 15; after a firing the gaps run 1, 3, 5 and so on, and
    // a held key fires again in the ninth frame with 17.
    slot -= 1;
  }
}

}  // namespace

void Tastaturabfrage() {
  // Stands before the early return, so limits and steps are up to date even in a frame without a
  // key.
  Steuerraten();
  if (FgwKeyDown(0) == 0) {
    OhneTaste();
    return;
  }
  for (const Zeile& z : kZeilen) Teste(z);
}

}  // namespace gw
