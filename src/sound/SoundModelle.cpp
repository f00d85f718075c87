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
#include "flight/Motor.h"
#include "platform/SoundGeraet.h"
#include "platform/Zufall.h"
#include "sound/SoundU.h"
#include "traffic/PlatzVerkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"

namespace gw {

std::int32_t VarioOhneTE = 0;
Byte SchleppSoundAktiv = 0;

namespace {

constexpr int kWind = 1, kVarioTon = 2, kVarioBeep = 3, kBremsklappen = 4, kFahrwerk = 5, kSchlepp = 8,
              kHilfsmotor = 9, kKnarren = 10;
constexpr std::int32_t kNeutral = 22050;
// Bounds of the intermediate values, far beyond anything that is heard.
constexpr std::int32_t kGross = 1000000;

// A volume a model computed, as it is sent: attenuated, 0 with sound off.
std::int32_t ModellLautstaerke(double v) {
  return SoundOn == 1 ? GedaempfteLautstaerke(v) : 0;
}

// A frequency a model computed, rounded; the engine cuts it to 65000.
std::int32_t Frequenz(double f) {
  return RundeInBereich(f, 1, 65535);
}

double Clamp100(double v) {
  return std::fmin(std::fmax(v, 0.0), 100.0);
}

bool PlatzGueltig(std::int32_t i) {
  return i >= 0 && i < MaxFlugplaetze && i < PlatzVerkehrPlaetze;
}

// The never-exceed speed of the flap setting in use.
float Vne() {
  if (Woelbklappe < 1 || Woelbklappe > MaxWoelbklappen) return VneKlappe[1];
  return VneKlappe[static_cast<std::size_t>(Woelbklappe)];
}

void Wind() {
  const double fahrt = Fahrt;
  if (!(std::fabs(static_cast<double>(WindSoundFahrt) - fahrt) > 0.5 || Cockpitsicht == 0 ||
        std::fabs(Schiebewinkel) > 0.03f))
    return;
  const float v =
      std::sqrt(std::fabs(Fahrt)) * (10.0f + WindgeraeuschFaktor) / 2.0f + std::fabs(50.0f * Schiebewinkel);
  SetSlotFrequency(kWind, Frequenz(fahrt * 500.0 + 25000.0));
  SetSlotVolume(kWind, ModellLautstaerke(Clamp100(v)));
  WindSoundFahrt = Fahrt;
}

void Fahrwerkswind() {
  if (ACRecord.Einziehfahrwerk != 1) return;
  if (FahrwerkAus == 0) {
    SetSlotVolume(kFahrwerk, 0);
  } else if (FrameZaehler % 5 == 0) {
    const float v = std::sqrt(std::fabs(Fahrt)) * 16.0f;
    SetSlotFrequency(kFahrwerk, 15000);
    SetSlotVolume(kFahrwerk, ModellLautstaerke(Clamp100(v)));
  }
}

void Luftbremsen() {
  if (Bremsklappen > 0) {
    // Without a full extension in the data the brakes count as full out.
    const float anteil = BremsklappenMax > 0 ? Bremsklappen / BremsklappenMax : 1.0f;
    const float v = std::fmin(std::sqrt(anteil) * Fahrt, 70.0f);
    SetSlotFrequency(kBremsklappen, Frequenz(static_cast<double>(Fahrt) * 200.0 + 22050.0));
    SetSlotVolume(kBremsklappen, ModellLautstaerke(v));
  } else {
    SetSlotVolume(kBremsklappen, 0);
  }
}

// The creak's volume from its value u, with its own outside-view rule.
std::int32_t KnarrLautstaerke(double u) {
  if (Cockpitsicht == 0) u = static_cast<double>(RundeInBereich(u - CameraDistance / 4.0, -kGross, kGross));
  return SoundOn == 1 ? RundeInBereich(u, 0, 100) : 0;
}

void Knarren() {
  if (Strukturbruch != 0 || Landezustand != 0) return;
  const float h = MaxLastvielfaches / 2.0f;
  if (VneUeberschritten == 1) {
    const double u = RundeInBereich(15.0 * (static_cast<double>(Fahrt) - Vne()), -kGross, kGross) + 50.0;
    SetSlotVolume(kKnarren, KnarrLautstaerke(u));
    SetSlotFrequency(kKnarren, Frequenz(static_cast<double>(Fahrt) * 500.0 + 17000.0));
  } else if (h > 0 && Lastvielfaches > h) {
    const double u =
        RundeInBereich((std::fabs(static_cast<double>(Lastvielfaches)) - h) / h * 20.0, -kGross, kGross) +
        60.0;
    SetSlotVolume(kKnarren, KnarrLautstaerke(u));
    SetSlotFrequency(kKnarren, Frequenz(static_cast<double>(Lastvielfaches) * 500.0 + 17000.0));
  } else {
    SetSlotVolume(kKnarren, 0);
    SetSlotFrequency(kKnarren, kNeutral);
  }
}

void StarteSchleife(int slot) {
  SetSlotFrequency(slot, kNeutral);
  SetSlotVolume(slot, 0);
  SoundPufferSpielen(slot, true);
  SoundSlotLooping[static_cast<std::size_t>(slot)] = true;
}

}  // namespace

void LoadLoopSounds() {
  if (SoundAvailable != 1) return;
  LoadSoundSlot(kWind, SoundPfad + SoundWind);
  LoadSoundSlot(kVarioTon, SoundPfad + SoundVarioDauer);
  LoadSoundSlot(kVarioBeep, SoundPfad + SoundVarioBeep);
  LoadSoundSlot(kBremsklappen, SoundPfad + SoundAirbrake);
  LoadSoundSlot(kFahrwerk, SoundPfad + SoundUC);
  LoadSoundSlot(kKnarren, SoundPfad + SoundKnarren);
}

void StartLoopSounds() {
  if (SoundAvailable != 1) return;
  StarteSchleife(kWind);
  StarteSchleife(kVarioTon);
  StarteSchleife(kVarioBeep);
  StarteSchleife(kBremsklappen);
  if (ACRecord.Einziehfahrwerk == 1) StarteSchleife(kFahrwerk);
  StarteSchleife(kKnarren);
  if (Abgehoben == 0) PlaySoundSlot(SoundRollen, RollSoundSlot, 0, 0, 0, kNeutral);
}

void UpdateFlightSounds() {
  Wind();
  Fahrwerkswind();
  Luftbremsen();
  Knarren();
}

void SetVarioToneSound(std::int32_t Frequenz, std::int32_t Volume) {
  SetSlotFrequency(kVarioTon, Frequenz);
  SetSlotVolume(kVarioTon, ModellLautstaerke(Volume));
}

void SetVarioBeepSound(std::int32_t Frequenz, std::int32_t Volume) {
  SetSlotFrequency(kVarioBeep, Frequenz);
  SetSlotVolume(kVarioBeep, ModellLautstaerke(Volume));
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
      const std::int32_t f = Frequenz(std::fmax(te * 3000.0 + 22050.0, 10000.0));
      if (VarioBeepActive != 0) {
        SetVarioBeepSound(300, 0);
        VarioBeepActive = 0;
      }
      SetVarioToneSound(f, vol);
    } else if (te > 0.05) {
      const std::int32_t f = Frequenz(std::fmin(te * 3000.0 + 22050.0, 65535.0));
      if (VarioBeepActive != 1) {
        SetVarioToneSound(300, 0);
        VarioBeepActive = 1;
      }
      SetVarioBeepSound(f, vol);
    }
  } else {
    const double f = std::fmin(std::fmax(static_cast<double>(VarioRaw) * 3000.0 + 22050.0, 3000.0), 65535.0);
    SetVarioToneSound(Frequenz(f), vol);
  }
}

void UpdateTowEngineSound() {
  const bool schlepp = StartartSchlepp == 1;
  const bool akt = PlatzGueltig(AktFlugplatz);
  if (!schlepp && !(akt && Flugplaetze[static_cast<std::size_t>(AktFlugplatz)].Startart == 2)) return;
  std::int32_t platz = akt ? AktFlugplatz : -1;
  if (schlepp && PlatzGueltig(SchleppFlugplatz)) {
    const auto& t = PlatzVerkehr[static_cast<std::size_t>(SchleppFlugplatz)][0];
    if (EntfernungVonAuge3D(t.x, t.y, t.z) < 300.0f) platz = SchleppFlugplatz;
  }
  if (platz < 0) return;
  auto& schlepper = PlatzVerkehr[static_cast<std::size_t>(platz)][0];
  const float d = EntfernungVonAuge3D(schlepper.x, schlepper.y, schlepper.z);
  schlepper.AugenAbstand = d;
  if (!(d < 260.0f)) {
    // Only the engine's own loop is stopped: a gong in slot 8 plays on.
    if (SchleppSoundAktiv == 1) {
      StopSoundSlot(kSchlepp);
      SchleppSoundAktiv = 0;
    }
    return;
  }
  const double grund = FlugGestartet == 1 ? 80.0 : 60.0;
  std::int32_t b = RundeInBereich(std::fmax(grund - static_cast<double>(d) / 4.0, 1.0), 0, 100);
  if (Cockpitsicht == 1) b = b > 10 ? b - 10 : 0;
  if (SoundOn == 0) b = 0;
  if (SchleppSoundAktiv == 0) {
    // A single sound in the slot (the gong) plays to its end first.
    if (SoundSlotIdle(kSchlepp) == 0) return;
    PlaySoundSlot(SoundMotor, kSchlepp, 0, 0, 0, kNeutral);
    SchleppSoundAktiv = 1;
  }
  if (Random(4) == 0) {
    if (FlugGestartet == 1) {
      const std::int32_t laut = Random(3);
      const std::int32_t hoehe = Random(2000);
      SetSoundFreqVol(kSchlepp, 21000 + hoehe, b + laut);
    } else {
      SetSoundFreqVol(kSchlepp, 18000, b);
    }
  }
}

void UpdateAuxEngineSound() {
  std::int64_t f =
      static_cast<std::int64_t>(RundeInBereich(static_cast<double>(MotorTon) * 15.0, -kGross, kGross)) +
      16000;
  f = ((f % 65536) + 65536) % 65536;
  std::int32_t v = 0;
  if (SoundOn == 1) {
    const double drehzahl = Drehzahl;
    if (Cockpitsicht == 1)
      v = RundeInBereich(drehzahl / 40.0 + 50.0, 0, 100);
    else
      v = RundeInBereich(std::fmin(std::fmax(drehzahl / 25.0 + 60.0 - CameraDistance / 6.0, 0.0), 100.0), 0,
                         100);
  }
  SetSoundFreqVol(kHilfsmotor, static_cast<std::int32_t>(f), v);
}

}  // namespace gw
