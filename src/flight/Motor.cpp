#include "flight/Motor.h"

#include <algorithm>
#include <cmath>

#include "cockpit/Meldungen.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/Bodenkontakt.h"
#include "flight/Flugphysik.h"
#include "flight/Startvorgang.h"
#include "flight/Turbulenz.h"
#include "flight/Winde.h"
#include "sound/SoundModelle.h"
#include "sound/SoundU.h"

namespace gw {

Byte MotorAn = 0, MotorStartet = 0;
float MotorTon = 0;
float Gashebel = 0;
float MotorUebergangZeit = 0;

namespace {

constexpr std::int32_t MotorSlot = 9;

}  // namespace

void Motorschub() {
  // 1. Take-off run.
  if (Abgehoben == 0) {
    Bahnwinkel = std::max(Bahnwinkel, Hangneigung);
    RollGeraeusch();
    BodenRumpeln = 1;
    if (Bahnwinkel > Hangneigung + 0.01f) {
      Abheben();
      Ausgeklinkt = 1;
      Gelandet = 0;
    } else {
      HoeheUeberGrund = 0;
      Cockpitwackeln(std::min(Fahrt / 40.0f, 1.0f));
    }
  }

  // 2. Thrust: falling with the airspeed to 0 at 45 m/s, braking above (never
  // by more than 100 N), and with the height to 0 at 4000 m and no further.
  const double P = Motorleistung;
  double T = std::max((45.0 - Fahrt) * 1.3 * P / 45.0, -100.0) * Drehzahl * Drehzahl / 10000.0;
  T = std::min(T, 1.3 * P);
  const double hoehe = std::max((4000.0 + SegelflugzeugZ) / 4000.0, 0.0);
  Schub = static_cast<float>(std::min(std::max(hoehe * T, -100.0), 1.3 * P));

  // 3. On the runway the winch waits.
  WindeHalten();
}

void AuxEngineStep() {
  if (Motorleistung <= 0) return;
  // The engine keeps pace with the simulated clock.
  const float dt = static_cast<float>(Zeitraffer) / Framerate;
  if (MotorStartet == 1) {
    // The start and stop take the 13 seconds of their sounds, timed by the
    // simulated clock: the sound itself is paused while sound is off or a
    // traffic object is watched, cut by a pause, missing without a device,
    // and it plays in real time under time acceleration.
    MotorUebergangZeit += dt;
    if (MotorUebergangZeit >= MotorUebergangDauer) {
      MotorStartet = 0;
      if (MotorAn == 1) {
        PlaySoundSlot(SoundHilfsmotor, MotorSlot, 0, 0, 0, -1);
        UpdateAuxEngineSound();
        MotorLaeuft = 1;
      }
    }
  } else if (MotorAn == 1 && MotorLaeuft == 1) {
    if (Drehzahl < Gashebel)
      Drehzahl = std::min(Drehzahl + 40.0f * dt, Gashebel);
    else if (Drehzahl > Gashebel)
      Drehzahl = std::max(Drehzahl - 40.0f * dt, Gashebel);
    MotorTon = std::max(Fahrt - 25.0f, 0.0f) + (Drehzahl - 10.0f) * 5.6666666f + 120.0f;
    UpdateAuxEngineSound();
    Kraftstoff -= Drehzahl / 100.0f * 0.0043f * dt;
    if (Kraftstoff <= 0) MotorAn = 0;
  } else if (MotorAn == 0 && MotorLaeuft == 1) {
    if (Drehzahl > 10.0f) {
      Drehzahl = std::max(Drehzahl - 30.0f * dt, 10.0f);
      UpdateAuxEngineSound();
    } else {
      StopSoundSlot(MotorSlot);
      MotorAn = 0;
      MotorLaeuft = 0;
      MotorStartet = 1;
      PlaySoundSlot(SoundHilfsmotorAus, MotorSlot, 1, 70, 70, -1);
    }
  }
  if (MotorStartet == 0) MotorUebergangZeit = 0;
}

void MotorSchalter() {
  if (Motorleistung <= 0 || MotorstartPerTaste != 1 || FlugGestartet != 1) return;
  Gashebel = 10;
  Drehzahl = 10;
  if (MotorLaeuft == 0) {
    if (Fahrt >= MaxFahrtMotorstart) {
      ShowCockpitMessage(1, 0, 0, TextA[182].view(), 1);
      PlaySoundSlot(SoundTock, 6, 1, 50, 50, -1);
    } else if (MotorStartet == 0) {
      MotorAn = 1;
      MotorStartet = 1;
      MotorUebergangZeit = 0;
      PlaySoundSlot(SoundHilfsmotorAn, MotorSlot, 1, 70, 70, -1);
    }
  } else if (MotorStartet == 0) {
    MotorAn = 0;
    StopSoundSlot(MotorSlot);
    MotorLaeuft = 0;
    MotorStartet = 1;
    MotorUebergangZeit = 0;
    PlaySoundSlot(SoundHilfsmotorAus, MotorSlot, 1, 70, 70, -1);
  }
}

}  // namespace gw
