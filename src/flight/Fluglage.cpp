#include "flight/Fluglage.h"

#include <algorithm>
#include <cmath>

#include "controls/Joysticktools.h"
#include "controls/Knueppel.h"
#include "controls/Tastatur.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "flight/AC.h"
#include "flight/Bodenkontakt.h"
#include "flight/Ruhepause.h"
#include "flight/Turbulenz.h"
#include "platform/Zufall.h"
#include "world/Gelaende.h"

namespace gw {

float SchiebewinkelBasis = 0, AnstellwinkelSoll = 0;
float Querruder = 0, Hoehenruder = 0, Seitenruder = 0, NegWendemoment = 0;
float Ruderrollrate = 0, Rollstabilitaet = 0, GierEingabe = 0, TrudelRollrate = 0;
float SeilAnstellwinkel = 0, EndAnstellwinkel = 0, EndQuerlage = 0;
float BodenlageKorrektur = 0, BodenhoeheKorrektur = 0;
Byte QuerruderAktiv = 0, HoehenruderAktiv = 0, SeitenruderAktiv = 0, NegWendemomentAktiv = 0;
Byte RuderrollenAktiv = 0;

namespace {

constexpr float Rad = 57.3f;

float SdlSign(float x) {
  return x >= 0 ? 1.0f : -1.0f;
}

// Uniform in [0, 1) from the program's generator.
float Zufall01() {
  return static_cast<float>(Random());
}

float AbrisswinkelKlappe(std::int32_t k) {
  if (k < 1 || k > 6) return 0;
  return PolarTabellen[static_cast<std::size_t>(k)].AuftriebsKurve.Abrisswinkel;
}

// The take-off fade of the ground attitude: G at `von` of the lift-off
// speed, 0 at von + 0.2.  Without a lift-off speed (no mass or no lift in the
// data) the glider keeps its ground attitude.
float Ausblendung(float G, float von) {
  const double span = 0.2 * static_cast<double>(Abhebefahrt);
  if (!(span > 0)) return G;
  return static_cast<float>(G - G * (Fahrt - von * static_cast<double>(Abhebefahrt)) / span);
}

// The bumps of the ground run.  Their size is that of a step at 25 frames a
// second; at other frame rates each step's bump is scaled by
// sqrt(25 / Framerate), so that what they add up to in a second is the same
// at every frame rate.  Unscaled, the bumps that the nose-down limit cuts off
// on one side added up to a higher attitude the more steps a second a
// machine made: on tow the glider lifted off at 45 frames a second and not
// at 25.
void Bodenholpern(float divisor) {
  if (Grundgeschwindigkeit > 5.0f) {
    const float skala = Framerate > 0 ? std::sqrt(25.0f / Framerate) : 1.0f;
    Anstellwinkel += (Zufall01() - 0.5f) * Grundgeschwindigkeit / divisor * skala;
  }
}

void AnstellwinkelAnnaehern() {
  const float R = MaxNickrate / Framerate / 6.0f;
  const float d = (AnstellwinkelSoll - Anstellwinkel) / Framerate;
  Anstellwinkel += SdlSign(d) * std::min(std::fabs(d), R);
}

void AnstellwinkelKappen() {
  Anstellwinkel = std::min(Anstellwinkel, AbrisswinkelKlappe(Woelbklappe) + 0.05f);
}

void AmBodenBegrenzen(float G) {
  Anstellwinkel = static_cast<float>(std::max(std::min(static_cast<double>(Anstellwinkel), double{G}), 0.0));
}

}  // namespace

float Klappenversatz() {
  return ((static_cast<float>(WoelbklappeVon) + KlappenUebergang) - static_cast<float>(AnzWoelbklappen + 1) / 2.0f) /
         Rad;
}

float HoehenruderFuer(float alpha) {
  const float T = (StartartWinde == 1 && Ausgeklinkt == 0) ? Trimmung / 2.0f : Trimmung;
  return alpha - (-Klappenversatz() + T + SeilAnstellwinkel);
}

void HoehenruderNeutral() {
  if (HoehenruderAktiv == 0) {
    if (std::fabs(Hoehenruder) >= HoehenruderSchritt) {
      Hoehenruder -= SdlSign(Hoehenruder) * 0.5f * HoehenruderSchritt;
    } else if (std::fabs(Hoehenruder) > HoehenruderSchritt / 16.0f) {
      Hoehenruder -= Hoehenruder / 64.0f;
    } else {
      Hoehenruder = 0;
    }
    if (HoehenruderMax != 0) KnueppelLaengs = Hoehenruder / HoehenruderMax * 15.0f;
  }
}

void QuerruderNeutral() {
  if (Trudeln == 0) {
    if (QuerruderAktiv == 0) {
      if (std::fabs(Querruder) > ACRollschritt / 256.0f) {
        Querruder -= 3.0f * Querruder / Framerate;
      } else {
        Querruder = 0;
      }
      if (QuerruderMax != 0) KnueppelQuer = 0;
    }
    if (RuderrollenAktiv == 0) Ruderrollrate = Ruderrollrate / 2.0f;
    if (Autopilot == 0) {
      Rollstabilitaet = 0;
      const float s = static_cast<float>(Vorzeichen(std::sin(Querlage)) * Vorzeichen(std::cos(Bahnwinkel)));
      const float cq = std::fabs(std::cos(Querlage));
      if (cq < CosStabileQuerlage - 0.05f || Lagefaktor < 0) {
        Rollstabilitaet = s * Schrittzeit / 20.0f;
      } else if (Lagefaktor > 0 && cq > CosStabileQuerlage && RuderrollenAktiv == 0) {
        // A glider without a stable bank angle or roll damping in its data
        // has no restoring roll.
        if (StabileQuerlage != 0 && Rolltraegheit != 0) {
          const double w = std::cos(std::fabs(Querlage) * 360.0 / Rad / StabileQuerlage + 180.0 / Rad) + 1.0;
          Rollstabilitaet =
              static_cast<float>(-s * CosStabileQuerlage * Schrittzeit / Rolltraegheit * w / 6.0);
          if (std::fabs(Rollstabilitaet) < 0.0001f / Framerate) Rollstabilitaet = 0;
        }
      }
    }
  }
  if (RuderrollenAktiv == 0 && Gelandet == 0 && std::cos(static_cast<double>(Querlage)) > 0.9999999)
    Querlage = 0;
}

void SeitenruderNeutral() {
  const float k = ((SeitenruderAktiv != 0) != (NegWendemomentAktiv != 0)) ? 2.0f : 1.0f;
  if ((JoystickAktiv == 0 || EingabeModus == 1 || EingabeModus == 3) && SeitenruderAktiv == 0) {
    if (std::fabs(Seitenruder) >= 0.001f) {
      Seitenruder -= k * Seitenruder / Framerate;
    } else {
      Seitenruder = 0;
    }
  }
  if (NegWendemomentAktiv == 0) {
    if (std::fabs(NegWendemoment) >= 0.001f) {
      NegWendemoment -= k * NegWendemoment / Framerate;
    } else {
      NegWendemoment = 0;
    }
  }
}

void FlaecheAusrichten() {
  if (FrameZaehler <= 30) return;
  if (std::fabs(Querlage) > 0.0034965035f) {
    Cockpitwackeln(0.1f * Zufall01());
    Querlage -= Querlage / Framerate;
  } else {
    Querlage = 0;
    if (StartartSchlepp == 1) Cockpitwackeln(0.1f * Zufall01());
  }
}

float Gelaendeneigung() {
  const float c = std::cos(Kurs), s = std::sin(Kurs);
  const float h1 = GetTerrainHeight(SegelflugzeugX + 5.0f * c, SegelflugzeugY + 5.0f * s);
  const float h2 = GetTerrainHeight(SegelflugzeugX - 5.0f * c, SegelflugzeugY - 5.0f * s);
  const float d = h1 - h2;
  if (d == 0) return 0;
  return -std::atan(d / 10.0f);
}

void Fluglage() {
  if (Ruhepause()) return;

  // 1. A verdict freezes the attitude; a wreck broken in the air rolls.
  if (Landezustand != 0) {
    Anstellwinkel = EndAnstellwinkel;
    if (Strukturbruch == 1 && Gelandet == 0) {
      Querlage -= 0.1f;
    } else {
      Querlage = EndQuerlage;
    }
    return;
  }

  // 2. Control centring.
  if (FlugGestartet == 1 && Gelandet == 0) {
    SeitenruderNeutral();
    QuerruderNeutral();
    HoehenruderNeutral();
  } else if (Gelandet == 1) {
    if (Grundgeschwindigkeit > 10.0f) QuerruderNeutral();
    if (Grundgeschwindigkeit > 5.0f) SeitenruderNeutral();
  }

  // 3. Slope along the heading, on or near the ground.
  if (!(Abgehoben == 1 && Gelandet == 0 && HoeheUeberGrund <= -1.0f)) Hangneigung = Gelaendeneigung();

  // 4. Bank and slip.
  if (Grundgeschwindigkeit > 5.0f) {
    if (FlugGestartet == 1 && Strukturbruch == 0 && Autopilot == 0) {
      Querlage += Querruder + Ruderrollrate + ThermikRollen + BoeQuerlage + TrudelRollrate + Rollstabilitaet;
    }
    Schiebewinkel = SchiebewinkelBasis + Seitenruder + NegWendemoment + BoeSchiebewinkel;
    GierEingabe = Seitenruder + NegWendemoment;
  }

  // 5. Ground attitude with the gear retracted.
  if (ACRecord.Einziehfahrwerk == 1 && FahrwerkAus == 0) {
    BodenlageKorrektur = -0.05235602f;
    BodenhoeheKorrektur = 0.3f;
  } else {
    BodenlageKorrektur = 0;
    BodenhoeheKorrektur = 0;
  }
  const float G = Bodenlage + BodenlageKorrektur;

  // 6. Flap offset.
  const float F = Klappenversatz();

  // 7. Angle of attack.
  const bool inDerLuft = Abgehoben == 1 && Gelandet == 0;
  if (inDerLuft || (Abgehoben == 0 && Fahrt > 0.9f * Abhebefahrt) ||
      (Gelandet == 1 && Fahrt > 0.9f * VRefKlappe)) {
    if (Abgehoben == 1) {
      const float T = (StartartWinde == 1 && Ausgeklinkt == 0) ? Trimmung / 2.0f : Trimmung;
      AnstellwinkelSoll = -F + T + Hoehenruder + ThermikNicken + 1.2f * BoeAnstellwinkel + SeilAnstellwinkel;
      if (Ausgeklinkt == 1) SeilAnstellwinkel = 0;
      AnstellwinkelAnnaehern();
      AnstellwinkelKappen();
    } else {
      if (Fahrt > 0.5f * VRefKlappe) {
        AnstellwinkelSoll = -F + Trimmung + Hoehenruder + SeilAnstellwinkel;
        AnstellwinkelAnnaehern();
        AnstellwinkelKappen();
      } else {
        Anstellwinkel = Ausblendung(G, 0.6f);
      }
      Bodenholpern(1000.0f);
      AmBodenBegrenzen(G);
    }
  } else if (Gelandet == 1) {
    Bodenholpern(1000.0f);
    AmBodenBegrenzen(G);
  } else if (FrameZaehler < StartFrame) {
    Anstellwinkel = G;
  } else if (StartartSchlepp == 1 || StartartWinde == 1 || Motorsegler == 1) {
    if (Fahrt < 0.7f * Abhebefahrt) {
      Anstellwinkel = G;
      if (FlugGestartet == 1) Bodenholpern(1200.0f);
    } else {
      Anstellwinkel = Ausblendung(G, 0.7f);
      Bodenholpern(1000.0f);
    }
  } else {
    Anstellwinkel = G;
  }
}

}  // namespace gw
