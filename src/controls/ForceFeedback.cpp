/*
 * Turns the flight state into seven haptic effects on the stick. LadeForceEffekte creates them
 * from a table and keeps for each the values wanted and the values the device last accepted;
 * UpdateForceFeedback then computes the strengths and hands them to the setters. Setters, starts
 * and stops look their effect up through Finde, which yields nothing while feedback is off or the
 * effect was not created. Touchdown and crash arrive as request flags, which the update clears
 * once it has handled them.
 */
#include "controls/ForceFeedback.h"

#include <algorithm>
#include <cmath>

#include "controls/Joysticktools.h"
#include "flight/AC.h"
#include "flight/Bodenkontakt.h"
#include "flight/Grenzen.h"
#include "flight/Schlepp.h"
#include "platform/Zufall.h"

namespace gw {

std::array<FFBZustand, 7> FFBEffekte{};
Byte FFBStossGespielt = 0;

namespace {

// The effects as the device gets them at first: kind, period, length, and
// the values they start with.  "Landung" plays once, the others until stopped.
struct Definition {
  const char* name;
  HapticKind art;
  int periodeMs;
  int dauerMs;
  int kraftY;
  int power;
};
// The rows must stand in the order of FFBEffekt: row i fills slot i, and Finde uses the enum value
// as the index.
constexpr std::array<Definition, 7> kDefinitionen = {{
    {"Feder", HapticKind::Spring, 0, 0, 0, 4000},
    {"Rollen", HapticKind::Sine, 100, 0, 0, 5000},
    {"Landung", HapticKind::Constant, 0, 250, 10000, 10000},
    {"vibrate1", HapticKind::Sine, 40, 0, 0, 10000},
    {"fahrwerk", HapticKind::Sine, 70, 0, 0, 10000},
    {"bremsklappen", HapticKind::Sine, 55, 0, 0, 10000},
    {"schlepperwake", HapticKind::Sine, 150, 0, 0, 10000},
}};

constexpr int kGeraet1 = 0;

bool Bereit() {
  return ForceFeedback == 1 && JoystickVorhanden == 1 && FFBVerfuegbar == 1;
}

FFBZustand* Finde(FFBEffekt e) {
  if (!Bereit()) return nullptr;
  FFBZustand& z = FFBEffekte[static_cast<std::size_t>(e)];
  return z.id >= 0 ? &z : nullptr;
}

int Kraft(double v) {
  // The limits are applied before the narrowing cast, so a large value ends at the limit instead
  // of overflowing: 12000 becomes 10000.
  return static_cast<int>(std::clamp<std::int64_t>(Round(v), -10000, 10000));
}
int Staerke(double v) {
  return static_cast<int>(std::clamp<std::int64_t>(Round(v), 0, 10000));
}

// The device gets a value only when it changed.
void Senden(FFBZustand& z) {
  if (z.effekt == z.gesendet) return;
  // The sent values are noted only after a successful update, so a refused one is tried again at
  // the next call.
  if (Haptics().Update(z.id, z.effekt)) z.gesendet = z.effekt;
}

void Start(FFBEffekt e) {
  FFBZustand* z = Finde(e);
  if (!z) return;
  // Values still waiting reach the device before the effect runs. There is no test of laeuft,
  // because the landing jolt must play again at each start.
  Senden(*z);
  Haptics().Run(z->id);
  z->laeuft = true;
}

void Stop(FFBEffekt e) {
  FFBZustand* z = Finde(e);
  if (!z || !z->laeuft) return;
  Haptics().Stop(z->id);
  z->laeuft = false;
}

void Konstant(FFBEffekt e, double x, double y) {
  FFBZustand* z = Finde(e);
  if (!z) return;
  z->effekt.forceX = Kraft(x);
  z->effekt.forceY = Kraft(y);
  Senden(*z);
}

// v / Vne of the first flap setting; without a never-exceed speed the
// airspeed cannot be scaled and counts as 0.
double ZuVne1(double v) {
  const double vne = VneKlappe[1];
  return vne > 0 ? v / vne : 0.0;
}

float VneAktuell() {
  // A flap setting outside 1 .. MaxWoelbklappen falls back to the speed of the first setting.
  if (Woelbklappe < 1 || Woelbklappe > MaxWoelbklappen) return VneKlappe[1];
  return VneKlappe[static_cast<std::size_t>(Woelbklappe)];
}

float Abrisswinkel() {
  if (Woelbklappe < 1 || Woelbklappe > MaxWoelbklappen) return 0;
  return PolarTabellen[static_cast<std::size_t>(Woelbklappe)].AuftriebsKurve.Abrisswinkel;
}

std::int32_t Stufe(double v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(Round(v), INT32_MIN, INT32_MAX));
}

bool Einziehfahrwerk() {
  return ACRecord.Einziehfahrwerk == 1;
}

}  // namespace

void LadeForceEffekte() {
  Haptics().Close();
  // Resets the ids to -1, so effects of the closed device can no longer be addressed if the
  // opening below fails.
  FFBEffekte = {};
  if (FFBVerfuegbar != 1 || !Haptics().Open(kGeraet1)) return;
  for (std::size_t i = 0; i < kDefinitionen.size(); ++i) {
    const Definition& d = kDefinitionen[i];
    FFBZustand& z = FFBEffekte[i];
    z.effekt.name = d.name;
    z.effekt.kind = d.art;
    z.effekt.forceX = 0;
    z.effekt.forceY = d.kraftY;
    z.effekt.power = d.power;
    z.effekt.periodMs = d.periodeMs > 0 ? d.periodeMs : 1;
    z.effekt.lengthMs = d.dauerMs;
    z.id = Haptics().Create(z.effekt);
    // The values given at creation count as sent; a first Senden without a change therefore does
    // nothing.
    z.gesendet = z.effekt;
  }
}

void FFB_FederStart() {
  Start(FFBEffekt::Feder);
}
void FFB_RollenStart() {
  Start(FFBEffekt::Rollen);
}
void FFB_LandungStart() {
  Start(FFBEffekt::Landung);
}
void FFB_FederStop() {
  Stop(FFBEffekt::Feder);
}
void FFB_RollenStop() {
  Stop(FFBEffekt::Rollen);
}
void FFB_VibrateStop() {
  Stop(FFBEffekt::Vibrate1);
}
void FFB_FahrwerkStop() {
  Stop(FFBEffekt::Fahrwerk);
}
void FFB_BremsklappenStop() {
  Stop(FFBEffekt::Bremsklappen);
}
void FFB_SchlepperwakeStop() {
  Stop(FFBEffekt::Schlepperwake);
}

void FFB_VibrateStart() {
  // Zeroed before the start so that the effect does not begin with an old force.
  Konstant(FFBEffekt::Vibrate1, 0, 0);
  Start(FFBEffekt::Vibrate1);
}
void FFB_BremsklappenStart() {
  Konstant(FFBEffekt::Bremsklappen, 0, 0);
  Start(FFBEffekt::Bremsklappen);
}
void FFB_SchlepperwakeStart() {
  Konstant(FFBEffekt::Schlepperwake, 0, 0);
  Start(FFBEffekt::Schlepperwake);
}
void FFB_FahrwerkStart() {
  Start(FFBEffekt::Fahrwerk);
  Konstant(FFBEffekt::Fahrwerk, 0, 0);
}

void FFB_FederSetStaerke(std::int32_t n) {
  FFBZustand* z = Finde(FFBEffekt::Feder);
  if (!z) return;
  // A base of 4000 remains at n = 0. With both factors at 1, n = 40 gives 6000 and n = 100 gives
  // 9000.
  z->effekt.power = Staerke(n * 50.0 * FFBFederFaktor * FFBStaerke + 4000.0);
  Senden(*z);
}

void FFB_RollenSet(std::int32_t periode, std::int32_t n) {
  FFBZustand* z = Finde(FFBEffekt::Rollen);
  if (!z) return;
  z->effekt.periodMs = std::clamp(periode, 1, 10000);
  z->effekt.power = Staerke(n * 50.0 * FFBStaerke + 5000.0);
  Senden(*z);
}

void FFB_LandungStoss(std::int32_t n) {
  FFBZustand* z = Finde(FFBEffekt::Landung);
  if (!z) return;
  z->effekt.forceX = 0;
  // Force and power both grow with n: 60 gives a force of 6000 and, with FFBStaerke at 1, a power
  // of 8000. Start sends them together.
  z->effekt.forceY = Kraft(n * 100.0);
  z->effekt.power = Staerke(n * 50.0 * FFBStaerke + 5000.0);
  Start(FFBEffekt::Landung);
}

void FFB_VibrateSet(std::int32_t n) {
  const double k = n * 50.0 * FFBStaerke;
  Konstant(FFBEffekt::Vibrate1, k, k);
}

void FFB_FahrwerkSet(std::int32_t n) {
  Konstant(FFBEffekt::Fahrwerk, 0, n * 30.0 * FFBStaerke);
}

void FFB_BremsklappenSet(std::int32_t n) {
  const double k = n * 30.0 * FFBStaerke;
  Konstant(FFBEffekt::Bremsklappen, k, k);
}

void FFB_SchlepperwakeSet(std::int32_t n) {
  Konstant(FFBEffekt::Schlepperwake, 0, n * 40.0 * FFBStaerke);
}

void StartForceFeedback() {
  if (ForceFeedback != 1) return;
  // Rolling and landing are missing here because UpdateForceFeedback starts them when the ground
  // contact calls for them.
  FFB_BremsklappenStart();
  FFB_FederStart();
  FFB_VibrateStart();
  if (Einziehfahrwerk()) FFB_FahrwerkStart();
  if (StartartSchlepp == 1) FFB_SchlepperwakeStart();
}

void StopForceFeedback() {
  if (ForceFeedback != 1) return;
  FFB_FederStop();
  FFB_VibrateStop();
  if (Einziehfahrwerk()) FFB_FahrwerkStop();
  FFB_BremsklappenStop();
  if (StartartSchlepp == 1) FFB_SchlepperwakeStop();
}

void FFB_PauseEffekte() {
  if (ForceFeedback != 1) return;
  FFB_VibrateStop();
  FFB_FahrwerkStop();
  FFB_BremsklappenStop();
  FFB_SchlepperwakeStop();
  JoystickAutoCenter(true);
}

void FFB_ResumeEffekte() {
  if (ForceFeedback != 1) return;
  FFB_VibrateStart();
  FFB_FahrwerkStart();
  FFB_BremsklappenStart();
  FFB_SchlepperwakeStart();
  JoystickAutoCenter(false);
}

void FFB_RollenAus() {
  if (ForceFeedback == 1) FFB_RollenStop();
}

void FFB_UpdateFeder(float v) {
  std::int32_t n = 0;
  // A percentage of the never-exceed speed, at least 5: 30 of 75 gives 40. At 5 or slower, or
  // stalled, n stays 0 and only the base power is left.
  if (v > 5 && Ueberzogen == 0) n = Stufe(std::clamp(ZuVne1(v) * 100.0, 5.0, 100.0));
  FFB_FederSetStaerke(n);
}

void FFB_UpdateRollen(float v) {
  if (std::abs(v) < 5) {
    FFB_RollenAus();
    return;
  }
  // The rumble gets quicker with speed: 100 ms at 20, and the lower limit of 10 ms from 38 on.
  const std::int32_t periode = Stufe(std::clamp(200.0 - 5.0 * v, 10.0, 200.0));
  const std::int32_t n = Stufe(std::clamp(ZuVne1(v) * 80.0 + 20.0, 20.0, 80.0));
  // Started once; from then on only its period and power follow the speed.
  FFB_RollenSet(periode, n);
  if (!FFBEffekte[static_cast<std::size_t>(FFBEffekt::Rollen)].laeuft) FFB_RollenStart();
}

void FFB_UpdateLandung(float, float v) {
  // Half the never-exceed speed gives 60; the jolt lies between 20 and 100.
  FFB_LandungStoss(Stufe(std::clamp(ZuVne1(v) * 80.0 + 20.0, 20.0, 100.0)));
}

void UpdateForceFeedback() {
  if (ForceFeedback != 1) return;
  if (Bereit()) Haptics().Refresh();
  FFB_UpdateFeder(Fahrt);
  if (Einziehfahrwerk()) {
    // The gear shakes with the airspeed while it is out. When it is no longer out but was before,
    // the force is set to 0, since the device would otherwise keep the last value.
    if (FahrwerkAus == 1)
      FFB_FahrwerkSet(Stufe(Fahrt));
    else if (FahrwerkVorher == 1)
      FFB_FahrwerkSet(0);
  }
  FFB_BremsklappenSet(Bremsklappen > 0.002f ? Stufe(Fahrt) : 0);
  if (BodenRumpeln == 1)
    FFB_UpdateRollen(Fahrt);
  else
    FFB_RollenAus();
  FFB_SchlepperwakeSet(SchlepperwakeAn == 1 ? Stufe(Schlepperwake) : 0);
  if (FFBAufsetzen == 1) {
    FFB_UpdateLandung(Steigen, Fahrt);
    FFBAufsetzen = 0;
  }
  // The crash jolt plays once per crash, however long the crash requests it.
  if (FFBAbsturz == 1) {
    if (FFBStossGespielt == 0) FFB_LandungStart();
    FFBStossGespielt = 1;
    FFBAbsturz = 0;
  } else {
    // The first update without a request ends the crash and allows a new jolt.
    FFBStossGespielt = 0;
  }
  std::int32_t n = 0;
  if (FFBUeberfahrt == 1 && Strukturbruch == 0) {
    // 4 above the limit speed gives 50 and 8 gives 100. The upper bound comes later, from the
    // force limit in Konstant.
    n = Stufe(std::max((Fahrt - static_cast<double>(VneAktuell())) / 8.0 * 100.0, 0.0));
  } else if (FFBBuffet == 1) {
    const double m = BuffetAbstand / 57.3;
    // Rises from 0 at the stall angle plus m to 30 at the stall angle itself, and reaches the cap
    // of 40 a third of m beyond it. An m of 0 would divide by zero and leaves n at 0.
    if (m != 0) n = Stufe(std::clamp((Anstellwinkel - (Abrisswinkel() + m)) / -m * 30.0, 0.0, 40.0));
  }
  // Also called with 0, which silences the vibration when its cause has gone.
  FFB_VibrateSet(n);
  // FFB_UpdateFeder sets the power but does not start the spring, so it stays off after this.
  if (Strukturbruch == 1) FFB_FederStop();
}

}  // namespace gw
