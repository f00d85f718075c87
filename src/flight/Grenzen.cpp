/*
 * Holds the glider to its flight envelope: spin entry and recovery, stall, buffet, overspeed and
 * overload. Fluggrenzen compares angle of attack, speed and load with the limits of the current
 * flap and calls the other functions in a fixed order, so that a spin entry takes precedence over
 * a plain stall. The results travel through shared state: Flugphysik turns Ueberzogen, Trudeln and
 * Gierrate into drag, lift and heading, while Fluglage adds TrudelRollrate to the bank and
 * SchiebewinkelBasis to the slip. Rates are divided by Framerate, so one call per step is assumed.
 */
#include "flight/Grenzen.h"

#include <algorithm>
#include <cmath>

#include "cockpit/Meldungen.h"
#include "controls/ForceFeedback.h"
#include "controls/Tastatur.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/Fluglage.h"
#include "flight/Flugphysik.h"
#include "flight/Turbulenz.h"
#include "platform/Zufall.h"
#include "render/Transform.h"
#include "sound/SoundU.h"

namespace gw {

// 1 from the step that latches the direction until the spin begins; meanwhile it holds back both
// the stall and the yaw decay.
Byte TrudelVorstufe = 0;
// 0 none, 1 yaw entry, 3 bank entry. It outlasts the spin and returns to 0 only when GierDaempfung
// has used up the yaw.
std::int32_t TrudelEinstieg = 0;
float TrudelRichtung = 0;
std::int32_t TrudelStartFrame = 0;
Byte BuffetTon = 0, BuffetWackeln = 0;
Byte FFBBuffet = 0, FFBUeberfahrt = 0, FFBBuffetGesetzt = 0;

namespace {

constexpr float Rad = 57.3f;
constexpr float ZweiGrad = 0.034904f;  // 2 / 57.3
constexpr int BuffetSlot = 7;

std::int32_t Klappe() {
  return std::min(std::max(Woelbklappe, 1), MaxWoelbklappen);
}

float Abrisswinkel() {
  return PolarTabellen[static_cast<std::size_t>(Klappe())].AuftriebsKurve.Abrisswinkel;
}

void Meldung(std::int32_t zeile, std::int32_t text, std::int32_t farbe = 0) {
  ShowCockpitMessage(zeile, 0, farbe, TextA[static_cast<std::size_t>(text)].view(), 1);
}

void Strukturversagen(std::int32_t volume) {
  PlaySoundSlot(SoundBumm, 6, 1, volume, volume, -1);
  Strukturbruch = 1;
  Landezustand = 5;
  SetSoundFreqVol(10, -1, 0);
}

// Slip that goes with a yaw per step. Times Framerate it is a rate per second, so at the full
// TrudelGierrate and teiler 1 the result is 0.6 of ACSeitenruderMax, at half of it 0.3.
float SchiebeBasis(float gierrate, float teiler) {
  if (TrudelGierrate == 0) return 0;
  return 0.6f * ACSeitenruderMax * gierrate / TrudelGierrate * Framerate / teiler;
}

// One step of a spin entry (yaw entry: bank = false).
void Einstiegsschritt(bool bank) {
  const float r = TrudelGierrate / Framerate;
  const std::int32_t n = FrameZaehler - TrudelStartFrame;
  if (std::fabs(Gierrate) < r) {
    // The first step only latches the direction and clears the old rates; the sign must not follow
    // later changes of bank or slip.
    if (TrudelEinstieg == 0 && TrudelVorstufe == 0) {
      TrudelRichtung = bank ? Querlage : Schiebewinkel;
      TrudelVorstufe = 1;
      TrudelStartFrame = FrameZaehler;
      Gierrate = 0;
      TrudelRollrate = 0;
      Ueberzogen = 0;
    } else {
      // The yaw entry turns against the slip, the bank entry with the bank.
      const float s = (TrudelRichtung < 0) != bank ? 1.0f : -1.0f;
      // An eighteenth of the full rate per step, so from zero the yaw needs about 18 steps to
      // reach r and start the spin.
      Gierrate += s * r / 18;
      SchiebewinkelBasis = SchiebeBasis(Gierrate, 1);
      // Roll and pitch join in after a quarter second's worth of frames: at Framerate 40 from n =
      // 11. The divisor n + 1 makes each further roll increment smaller.
      if (static_cast<float>(n) > Framerate / 4) {
        TrudelRollrate += (bank ? -s : s) * 3 * TrudelRollZuwachs / Framerate / static_cast<float>(n + 1);
        Bahnwinkel += TrudelNickZuwachs / Framerate / (bank ? 1.0f : 2.0f);
      }
    }
  } else {
    // Gierrate is kept and goes on turning the heading. Ueberzogen is cleared so that the stall's
    // drag factor does not multiply with that of the spin.
    Trudeln = 1;
    TrudelVorstufe = 0;
    TrudelStartFrame = FrameZaehler;
    Ueberzogen = 0;
    TrudelRollrate = 0;
    PlaySoundSlot(SoundJipi, 6, 1, 80, 80, -1);
  }
  TrudelEinstieg = bank ? 3 : 1;
}

}  // namespace

void Stroemungsabriss() {
  Ueberzogen = 1;
  const float nicken = std::fabs(AbrissNickrate) / Framerate;
  // Path and angle of attack drop by the same amount: a rate of 0.5 at 50 frames a second lowers
  // both by 0.01 per step.
  Bahnwinkel -= nicken;
  Anstellwinkel -= nicken;
}

void TrudelnEinleiten() {
  if (TrudelnMoeglich != 1) return;
  // Once latched, an entry continues without its threshold. The first branch leaves TrudelEinstieg
  // at 1, which shuts out the bank entry, so a step never runs both.
  if (Trudeln == 0 && (TrudelEinstieg == 0 || TrudelEinstieg == 1) &&
      (std::fabs(GierEingabe) >= TrudelGierSchwelle || TrudelEinstieg == 1))
    Einstiegsschritt(false);
  if (Trudeln == 0 && (TrudelEinstieg == 0 || TrudelEinstieg == 3) &&
      (std::fabs(CosQuerlage) < 0.9f || TrudelEinstieg == 3))
    Einstiegsschritt(true);
}

void TrudelnBeenden() {
  const float A = Abrisswinkel();
  const float h = TrudelGierSchwelle / 2;
  const float ge = GierEingabe;
  // Yaw builds up against the slip, so an input with the sign of Gierrate opposes the rotation.
  // Half the entry threshold is enough.
  const bool gegen = (Gierrate < 0 && ge < -h) || (Gierrate >= 0 && ge > h);
  bool ende = false;
  switch (Trudeltyp) {
    case 1:
      // Neutral controls suffice here; only an input of more than two degrees in the direction
      // that feeds the yaw keeps the spin going.
      ende = (Gierrate < 0 && ge <= ZweiGrad) || (Gierrate >= 0 && ge > -ZweiGrad);
      break;
    case 2:
      // Rudder and adverse yaw neutral: within 0.2 degrees.
      ende = Anstellwinkel <= A - ZweiGrad && std::fabs(ge) <= 0.2f / Rad;
      break;
    case 3:
      ende = Anstellwinkel <= A - ZweiGrad && gegen;
      break;
    case 4:
      ende = gegen;
      break;
    default:
      ende = std::fabs(ge) < ZweiGrad;
      break;
  }
  if (ende) {
    Trudeln = 0;
    TrudelRollrate = 0;
  }
}

void GierDaempfung() {
  const float srs = SeitenruderSchritt;
  if (Gierrate != 0) {
    const float schritt = srs / (Framerate / 8);
    // Without a rudder step in the data the decay would never end, so the yaw stops at once.
    if (!(schritt > 0)) {
      Gierrate = 0;
      TrudelEinstieg = 0;
    } else if (std::fabs(Gierrate) > srs / 2) {
      // Toward 0, never past it.
      Gierrate -= static_cast<float>(Vorzeichen(Gierrate)) * std::min(std::fabs(Gierrate), schritt);
      SchiebewinkelBasis = SchiebeBasis(Gierrate, 25);
    } else if (std::fabs(Gierrate) > srs / 16) {
      Gierrate /= 2;
      SchiebewinkelBasis = SchiebeBasis(Gierrate, 25);
    } else {
      Gierrate = 0;
      TrudelEinstieg = 0;
    }
  } else {
    TrudelEinstieg = 0;
  }
  // Decides the slip for all branches above: it disappears once the yaw is down to 0.01 rad per
  // second.
  SchiebewinkelBasis = std::fabs(Gierrate * Framerate) > 0.01f ? SchiebeBasis(Gierrate, 25) : 0.0f;
}

void Ueberfahrt() {
  const float V = VneKlappe[static_cast<std::size_t>(Klappe())];
  if (Trainingsmodus > 0) Meldung(1, 13);
  // Expects Fahrt above V. Up to 8 m/s over, the shaking grows with the excess: 4 m/s over gives
  // 2.
  if (Fahrt < V + 8) {
    Cockpitwackeln((Fahrt - V) / 2);
  } else if (Einfachmodus != 0) {
    Fahrt = std::min(Fahrt, V + 10);
  } else if (Strukturbruch == 0) {
    Strukturversagen(100);
  }
}

void Fluggrenzen() {
  const float A = Abrisswinkel();
  // BuffetAbstand is in degrees and negative for a band below the stall: with -2, B lies two
  // degrees under A and B2 one degree.
  const float B = A + BuffetAbstand / Rad;
  const float B2 = A + BuffetAbstand / Rad / 2;

  // 1. Spin entry.
  if (Trudeln == 0 && (Anstellwinkel > A - TrudelAbstand / Rad || TrudelVorstufe == 1)) TrudelnEinleiten();
  // 2. Stall.
  if (Anstellwinkel > A && Trudeln == 0 && TrudelVorstufe == 0) {
    Stroemungsabriss();
    Meldung(1, 16, 1);
    Meldung(2, 17);
  }
  // 3. Spinning: the recovery for the spin type; after it the yaw decays.
  if (Trudeln == 1) {
    Meldung(1, 10, 1);
    switch (Trudeltyp) {
      case 1:
        Meldung(2, 14);
        Meldung(3, 19);
        break;
      case 2:
        Meldung(2, 17);
        Meldung(3, 19);
        break;
      case 3:
        Meldung(2, 15);
        Meldung(3, 17);
        break;
      case 4:
        Meldung(2, 14);
        Meldung(3, 15);
        break;
      default:
        break;
    }
    // With BuffetAbstand -2 this is four degrees above the stall angle; beyond that no control
    // input ends the spin.
    if (Anstellwinkel < A - 2 * BuffetAbstand / Rad) TrudelnBeenden();
  } else if (TrudelEinstieg > 0 && TrudelVorstufe == 0) {
    GierDaempfung();
  }
  // 4. The band below the stall.
  if (Ueberzogen == 0 && Trudeln == 0 && Anstellwinkel > B && Anstellwinkel < A) {
    if (Trainingsmodus > 0) Meldung(1, 14, 1);
    if (ForceFeedback == 1) {
      FFBBuffet = 1;
      FFBBuffetGesetzt = 1;
    }
  } else if (FFBBuffetGesetzt == 1) {
    FFBBuffet = 0;
    FFBBuffetGesetzt = 0;
  }
  // 5. Stall recovery.
  if (Ueberzogen == 1 && Anstellwinkel < B) {
    Ueberzogen = 0;
    for (std::int32_t z = 1; z <= 3; ++z) ShowCockpitMessage(z, 0, 0, "", 1);
  }
  // 6. Buffet.
  const bool abgerissen = Ueberzogen == 1 || Trudeln == 1;
  if (Anstellwinkel > B || abgerissen) {
    if (Anstellwinkel > B2 || abgerissen) {
      const float rest = (A - Anstellwinkel) * Rad;
      Cockpitwackeln(abgerissen ? std::min(std::fabs(2 - rest), 4.0f) : std::min(std::fabs(rest * 4), 4.0f));
      BuffetWackeln = 1;
    }
    if (SoundAvailable == 1) {
      std::int32_t v = 60;
      if (!abgerissen) {
        // Volume rises from 0 at B to 60 at A: with BuffetAbstand -2, half a degree below the
        // stall gives 1.5 / 2 * 60 = 45.
        const double anteil = (static_cast<double>(Anstellwinkel) - B) * Rad / (-BuffetAbstand) * 60;
        v = static_cast<std::int32_t>(Round(std::min(std::max(anteil, 0.0), 60.0)));
      }
      if (BuffetTon == 0)
        PlaySoundSlot(SoundAirbrake, BuffetSlot, 0, v, v, 27000);
      else
        SetSoundFreqVol(BuffetSlot, 27000, v);
      BuffetTon = 1;
    }
  }
  if (Anstellwinkel < B && !abgerissen) {
    if (BuffetWackeln == 1) {
      Cockpitwackeln(0);
      BuffetWackeln = 0;
    }
    if (BuffetTon == 1) {
      StopSoundSlot(BuffetSlot);
      BuffetTon = 0;
    }
  }
  // 7. Overspeed.
  if (Fahrt > VneKlappe[static_cast<std::size_t>(Klappe())]) {
    Ueberfahrt();
    FFBUeberfahrt = 1;
  } else if (FFBUeberfahrt == 1) {
    FFBUeberfahrt = 0;
    if (ForceFeedback == 1) FFB_VibrateSet(0);
  }
  // 8. Overload.
  if (Strukturbruch == 0 && Autopilot == 0) {
    // With no weight the previous load factor stays in place.
    if (Gewicht != 0) Lastvielfaches = Auftrieb / Gewicht;
    if (Lastvielfaches > MaxLastvielfaches && Einfachmodus == 0) Strukturversagen(80);
  }
}

}  // namespace gw
