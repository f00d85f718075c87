/*
 * Turns the flight state into pitch and loudness for looping sounds that keep running, so a model
 * only sends new values to its slot. LoadLoopSounds has to come before StartLoopSounds, which sets
 * the loops going silently; the update functions then make them audible. Volumes pass through
 * AttenuatedVolume on the way to the slot, except the creak's, which has its own rule.
 * WindSoundFahrt, VarioBeepActive and SchleppSoundAktiv carry state from one update to the next,
 * and SoundU resets the last of them when a single sound takes over the tow slot.
 */
#include "sound/SoundModelle.h"

#include <cmath>
#include <cstdlib>

#include "cockpit/Sollfahrttools.h"
#include "controls/Ansichten.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "flight/AC.h"
#include "flight/Bodenkontakt.h"
#include "flight/Grenzen.h"
#include "flight/Motor.h"
#include "platform/SoundDevice.h"
#include "platform/Zufall.h"
#include "sound/SoundU.h"
#include "traffic/PlatzVerkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"

namespace gw {

std::int32_t VarioOhneTE = 0;
Byte SchleppSoundAktiv = 0;

namespace {

constexpr int kWind = 1, kVarioTone = 2, kVarioBeep = 3, kAirbrakes = 4, kGear = 5, kTow = 8, kAuxEngine = 9,
              kCreak = 10;
constexpr std::int32_t kNeutral = 22050;
// Bounds of the intermediate values, far beyond anything that is heard.
constexpr std::int32_t kLarge = 1000000;

// A volume a model computed, as it is sent: attenuated, 0 with sound off.
std::int32_t ModelVolume(double v) {
  return SoundOn == 1 ? AttenuatedVolume(v) : 0;
}

// A frequency a model computed, rounded; the engine cuts it to 65000.
std::int32_t ModelFrequency(double f) {
  return RoundWithin(f, 1, 65535);
}

// The cut to 100 comes before the outside-view attenuation: 150 at a camera distance of 40 becomes
// 100 - 10 = 90, whereas uncut it would stay at 100.
double Clamp100(double v) {
  return std::fmin(std::fmax(v, 0.0), 100.0);
}

// The index has to fit both Flugplaetze and PlatzVerkehr, since the tow model reads both with it.
bool ValidAirfield(std::int32_t i) {
  return i >= 0 && i < MaxFlugplaetze && i < PlatzVerkehrPlaetze;
}

// The never-exceed speed of the flap setting in use.
float Vne() {
  // Flap settings count from 1; a setting outside the table uses the speed of setting 1.
  if (Woelbklappe < 1 || Woelbklappe > MaxWoelbklappen) return VneKlappe[1];
  return VneKlappe[static_cast<std::size_t>(Woelbklappe)];
}

void Wind() {
  const double speed = Fahrt;
  // In the cockpit without sideslip, nothing is sent until the speed differs by more than 0.5 from
  // the last one sent. Outside views always go on, because the camera distance enters the volume.
  // Setting WindSoundFahrt to a far-off value such as 9999 forces an update.
  if (!(std::fabs(static_cast<double>(WindSoundFahrt) - speed) > 0.5 || Cockpitsicht == 0 ||
        std::fabs(Schiebewinkel) > 0.03f))
    return;
  // At speed 25 with WindgeraeuschFaktor 0 this gives 5 * 10 / 2 = 25, and a sideslip of 0.1 adds
  // 5.
  const float v =
      std::sqrt(std::fabs(Fahrt)) * (10.0f + WindgeraeuschFaktor) / 2.0f + std::fabs(50.0f * Schiebewinkel);
  SetSlotFrequency(kWind, ModelFrequency(speed * 500.0 + 25000.0));
  SetSlotVolume(kWind, ModelVolume(Clamp100(v)));
  WindSoundFahrt = Fahrt;
}

void GearWind() {
  if (ACRecord.Einziehfahrwerk != 1) return;
  // Retracting silences the slot at once; with the gear out the values are refreshed only every
  // fifth frame.
  if (FahrwerkAus == 0) {
    SetSlotVolume(kGear, 0);
  } else if (FrameZaehler % 5 == 0) {
    const float v = std::sqrt(std::fabs(Fahrt)) * 16.0f;
    SetSlotFrequency(kGear, 15000);
    SetSlotVolume(kGear, ModelVolume(Clamp100(v)));
  }
}

void Airbrakes() {
  if (Bremsklappen > 0) {
    // Without a full extension in the data the brakes count as full out.
    const float share = BremsklappenMax > 0 ? Bremsklappen / BremsklappenMax : 1.0f;
    // A quarter extension at speed 40 gives sqrt(0.25) * 40 = 20. The cap of 70 keeps the brakes
    // below full volume.
    const float v = std::fmin(std::sqrt(share) * Fahrt, 70.0f);
    SetSlotFrequency(kAirbrakes, ModelFrequency(static_cast<double>(Fahrt) * 200.0 + 22050.0));
    SetSlotVolume(kAirbrakes, ModelVolume(v));
  } else {
    SetSlotVolume(kAirbrakes, 0);
  }
}

// The creak's volume from its value u, with its own outside-view rule.
std::int32_t CreakVolume(double u) {
  if (Cockpitsicht == 0) u = static_cast<double>(RoundWithin(u - CameraDistance / 4.0, -kLarge, kLarge));
  return SoundOn == 1 ? RoundWithin(u, 0, 100) : 0;
}

void Creak() {
  if (Strukturbruch != 0 || Landezustand != 0) return;
  const float h = MaxLastvielfaches / 2.0f;
  // Overspeed takes precedence over load. Each unit above Vne adds 15 to a base of 50, so 2 units
  // over give 80.
  if (FFBUeberfahrt == 1) {
    const double u = RoundWithin(15.0 * (static_cast<double>(Fahrt) - Vne()), -kLarge, kLarge) + 50.0;
    SetSlotVolume(kCreak, CreakVolume(u));
    SetSlotFrequency(kCreak, ModelFrequency(static_cast<double>(Fahrt) * 500.0 + 17000.0));
  } else if (h > 0 && Lastvielfaches > h) {
    // The creak starts at half the permitted load factor. With a maximum of 6, h is 3, and a load
    // of 4.5 gives 0.5 * 20 + 60 = 70. The test h > 0 above also guards this division.
    const double u =
        RoundWithin((std::fabs(static_cast<double>(Lastvielfaches)) - h) / h * 20.0, -kLarge, kLarge) + 60.0;
    SetSlotVolume(kCreak, CreakVolume(u));
    SetSlotFrequency(kCreak, ModelFrequency(static_cast<double>(Lastvielfaches) * 500.0 + 17000.0));
  } else {
    SetSlotVolume(kCreak, 0);
    SetSlotFrequency(kCreak, kNeutral);
  }
}

// Pitch and volume are set before playing, so that the loop starts silent. The looping flag lets
// ResumeLoopSounds restart the slot after a pause. The file must already be loaded.
void StartLoop(int slot) {
  SetSlotFrequency(slot, kNeutral);
  SetSlotVolume(slot, 0);
  PlaySlotBuffer(slot, true);
  SoundSlotLooping[static_cast<std::size_t>(slot)] = true;
}

}  // namespace

// The rolling and tow-engine sounds are not loaded here, because PlaySoundSlot loads them when it
// starts them.
void LoadLoopSounds() {
  if (SoundAvailable != 1) return;
  LoadSoundSlot(kWind, SoundPfad + SoundWind);
  LoadSoundSlot(kVarioTone, SoundPfad + SoundVarioDauer);
  LoadSoundSlot(kVarioBeep, SoundPfad + SoundVarioBeep);
  LoadSoundSlot(kAirbrakes, SoundPfad + SoundAirbrake);
  LoadSoundSlot(kGear, SoundPfad + SoundUC);
  LoadSoundSlot(kCreak, SoundPfad + SoundKnarren);
}

void StartLoopSounds() {
  if (SoundAvailable != 1) return;
  StartLoop(kWind);
  StartLoop(kVarioTone);
  StartLoop(kVarioBeep);
  StartLoop(kAirbrakes);
  if (ACRecord.Einziehfahrwerk == 1) StartLoop(kGear);
  StartLoop(kCreak);
  if (Abgehoben == 0) PlaySoundSlot(SoundRollen, RollSoundSlot, 0, 0, 0, kNeutral);
}

void UpdateFlightSounds() {
  Wind();
  GearWind();
  Airbrakes();
  Creak();
}

void SetVarioToneSound(std::int32_t Frequenz, std::int32_t Volume) {
  SetSlotFrequency(kVarioTone, Frequenz);
  // A negative volume ends as 0 here, unlike in the slot calls, where it means 100.
  SetSlotVolume(kVarioTone, ModelVolume(Volume));
}

void SetVarioBeepSound(std::int32_t Frequenz, std::int32_t Volume) {
  SetSlotFrequency(kVarioBeep, Frequenz);
  SetSlotVolume(kVarioBeep, ModelVolume(Volume));
}

void UpdateVarioSound() {
  const std::int32_t vol = SoundOn == 1 ? VarioVolume : 0;
  if (VarioSoundOn == 0) {
    SetVarioToneSound(-1, 0);
    SetVarioBeepSound(-1, 0);
  } else if (VarioOhneTE == 0) {
    // Total energy with a dead band of +-0.05 m/s: the tone in sink, the
    // beep in climb; within the band the last one goes on at its pitch.
    const double te = VarioTE;
    if (te < -0.05) {
      const std::int32_t f = ModelFrequency(std::fmax(te * 3000.0 + 22050.0, 10000.0));
      // VarioBeepActive tells which of the two slots is sounding, so the other is muted once, at
      // the changeover, and not in every update.
      if (VarioBeepActive != 0) {
        SetVarioBeepSound(300, 0);
        VarioBeepActive = 0;
      }
      SetVarioToneSound(f, vol);
    } else if (te > 0.05) {
      // A climb of 1 gives 25050 Hz. SetSlotFrequency cuts the result further, to 65000.
      const std::int32_t f = ModelFrequency(std::fmin(te * 3000.0 + 22050.0, 65535.0));
      if (VarioBeepActive != 1) {
        SetVarioToneSound(300, 0);
        VarioBeepActive = 1;
      }
      SetVarioBeepSound(f, vol);
    }
  } else {
    // The plain vario uses the tone slot for climb and sink alike; its floor of 3000 Hz is reached
    // at -6.35.
    const double f = std::fmin(std::fmax(static_cast<double>(VarioRaw) * 3000.0 + 22050.0, 3000.0), 65535.0);
    SetVarioToneSound(ModelFrequency(f), vol);
  }
}

void UpdateTowEngineSound() {
  const bool tow = StartartSchlepp == 1;
  const bool current = ValidAirfield(AktFlugplatz);
  if (!tow && !(current && Flugplaetze[static_cast<std::size_t>(AktFlugplatz)].Startart == 2)) return;
  // The current airfield is the default; the tow airfield replaces it when its first traffic entry
  // is within 300 of the eye.
  std::int32_t field = current ? AktFlugplatz : -1;
  if (tow && ValidAirfield(SchleppFlugplatz)) {
    const auto& t = PlatzVerkehr[static_cast<std::size_t>(SchleppFlugplatz)][0];
    if (EntfernungVonAuge3D(t.x, t.y, t.z) < 300.0f) field = SchleppFlugplatz;
  }
  if (field < 0) return;
  auto& towplane = PlatzVerkehr[static_cast<std::size_t>(field)][0];
  const float d = EntfernungVonAuge3D(towplane.x, towplane.y, towplane.z);
  towplane.AugenAbstand = d;
  // Written as a negation so that a distance that is not a number also counts as out of range.
  if (!(d < 260.0f)) {
    // Only the engine's own loop is stopped: a gong in slot 8 plays on.
    if (SchleppSoundAktiv == 1) {
      StopSoundSlot(kTow);
      SchleppSoundAktiv = 0;
    }
    return;
  }
  const double base = FlugGestartet == 1 ? 80.0 : 60.0;
  // At distance 100 this gives 80 - 25 = 55 in flight and 35 before it. The floor of 1 applies
  // before the cockpit reduction.
  std::int32_t b = RoundWithin(std::fmax(base - static_cast<double>(d) / 4.0, 1.0), 0, 100);
  // The result must not drop below 0, because SetSoundFreqVol would take a negative volume as 100.
  if (Cockpitsicht == 1) b = b > 10 ? b - 10 : 0;
  if (SoundOn == 0) b = 0;
  if (SchleppSoundAktiv == 0) {
    // A single sound in the slot (the gong) plays to its end first.
    if (SoundSlotIdle(kTow) == 0) return;
    // The loop starts at volume 0 and becomes audible with the first update sent below.
    PlaySoundSlot(SoundMotor, kTow, 0, 0, 0, kNeutral);
    SchleppSoundAktiv = 1;
  }
  // Values are sent only when the draw is 0, which makes the engine waver at irregular intervals;
  // in flight, pitch and volume also vary at random.
  if (Random(4) == 0) {
    if (FlugGestartet == 1) {
      const std::int32_t louder = Random(3);
      const std::int32_t higher = Random(2000);
      SetSoundFreqVol(kTow, 21000 + higher, b + louder);
    } else {
      SetSoundFreqVol(kTow, 18000, b);
    }
  }
}

void UpdateAuxEngineSound() {
  std::int64_t f =
      static_cast<std::int64_t>(RoundWithin(static_cast<double>(MotorTon) * 15.0, -kLarge, kLarge)) + 16000;
  // Wraps the pitch into 0 .. 65535, also for negative values: a MotorTon of 4000 gives 76000 and
  // wraps to 10464. The result is never negative, so it cannot select the neutral frequency.
  f = ((f % 65536) + 65536) % 65536;
  std::int32_t v = 0;
  if (SoundOn == 1) {
    const double rpm = Drehzahl;
    // At 1000 rpm the cockpit value is 25 + 50 = 75. Outside at distance 60 it is 40 + 60 - 10 =
    // 90, from which SetSoundFreqVol takes another 60 / 4 = 15.
    if (Cockpitsicht == 1)
      v = RoundWithin(rpm / 40.0 + 50.0, 0, 100);
    else
      v = RoundWithin(std::fmin(std::fmax(rpm / 25.0 + 60.0 - CameraDistance / 6.0, 0.0), 100.0), 0, 100);
  }
  SetSoundFreqVol(kAuxEngine, static_cast<std::int32_t>(f), v);
}

}  // namespace gw
