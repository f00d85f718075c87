/*
 * Produces the air's unrest around the glider: slow vertical gusts, short jolts in roll, slip and
 * pitch, the uneven lift of a thermal across the glider, slope wind and the shaking of the
 * cockpit. ThermikTurbulenz sets the amplitude from which Turbulenz draws its jolts, so it belongs
 * before it in a frame. Most effects keep their progress in globals between calls and scale their
 * steps by Framerate, which assumes one call per frame.
 */
#include "flight/Turbulenz.h"

#include <algorithm>
#include <cmath>

#include "controls/Tastatur.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "flight/AC.h"
#include "flight/Aufwind.h"
#include "flight/Steigprofil.h"
#include "platform/Zufall.h"
#include "render/Transform.h"
#include "world/Gelaende.h"

namespace gw {

float BoeenSteigen = 0, TurbulenzAmplitude = 0;
float BoeQuerlage = 0, BoeSchiebewinkel = 0, BoeAnstellwinkel = 0, BoeFluegelbiegung = 0;
float ThermikNicken = 0, ThermikRollen = 0, WackelVersatz = 0, WackelNick = 0;
float BoeStaerke = 0;
std::int32_t BoeStartFrame = 0, BoeMitteFrame = 0, BoeEndeFrame = 0;
TurbulenzKanal TurbulenzRollen, TurbulenzSchieben, TurbulenzNicken;
Byte WackelSteigend = 0;
float WackelZiel = 0, WackelStufe = 0;

namespace {

// Keeps the conversion to int defined: NaN and values not above 0 become 0, and large ones stop at
// the int maximum.
std::int32_t RandomSicher(double n) {
  if (!(n > 0)) return Random(0);
  return Random(static_cast<std::int32_t>(std::min(n, 2147483647.0)));
}

float Begrenze(float v, float grenze) {
  if (v < -grenze) return -grenze;
  if (v > grenze) return grenze;
  return v;
}

// The slip and pitch channels: start on the draw `ausloeser`, grow to the
// target, decay back to 0.
void Kanal(TurbulenzKanal& c, std::int32_t P, std::int32_t N, float A, std::int32_t ausloeser, float teiler,
           float schritt) {
  // A new jolt can start only from exactly 0, so a running one is never cut short. The draw hits
  // about once in P calls.
  if (c.X == 0 && Random(P) == ausloeser) {
    c.G = (A - static_cast<float>(Random(N))) / teiler;
    if (c.G != 0) c.Phase = 0;
  }
  // The step is a fixed share of the target, so a jolt takes equally long whatever its size: with
  // schritt 0.025, 40 calls up and about as many down.
  const float d = schritt * c.G;
  if (c.Phase == 0) {
    if (std::fabs(c.X) < std::fabs(c.G))
      c.X += d;
    else
      c.Phase = 1;
  } else if (c.G > 0) {
    // A step may carry X past 0; the next call then sets it to exactly 0, which the start
    // condition needs.
    if (c.X > 0)
      c.X -= d;
    else
      c.X = 0;
  } else {
    if (c.X < 0)
      c.X -= d;
    else
      c.X = 0;
  }
}

}  // namespace

void UpdateBoeen() {
  const float T = Turbulenzstaerke;
  if (!(FrameZaehler > 100 && Trainingsmodus == 0 && T > 0)) return;
  const float W = static_cast<float>(WetterStufe);
  if (BoeenAn == 0) {
    const std::int32_t k = Random(2) + 1;
    std::int64_t p = Round(static_cast<double>(k) * (101.0 - static_cast<double>(T) * T) * Framerate / 4.0);
    // Strong turbulence can make the period zero or negative, and the modulo below needs at least
    // 1. T = 5 at 30 frames per second gives 570 or 1140 frames.
    p = std::max<std::int64_t>(p, 1);
    if (FrameZaehler % p != 0) return;
    // The sign is random, so a gust may lift or sink. W = 6 and T = 5 give at most 0.5 either way.
    BoeStaerke = static_cast<float>((0.5 - Random()) * W / 30.0 * T);
    BoeStartFrame = FrameZaehler;
    const double fahrt = std::max(1.0, static_cast<double>(Fahrt) + 10.0);
    // The gust is 750 to 3000 m long and is crossed at Fahrt + 10: at Fahrt 25 that takes about 21
    // to 86 seconds.
    const double dauer = (Random(10) + 3) * 250.0 / fahrt * Framerate;
    // The cap keeps a very long gust from overflowing the frame number.
    BoeEndeFrame = FrameZaehler + static_cast<std::int32_t>(std::min(Round(dauer), std::int64_t{1} << 30));
    BoeMitteFrame = BoeStartFrame + (BoeEndeFrame - BoeStartFrame) / 2;
    BoeenAn = 1;
    return;
  }
  if (FrameZaehler >= BoeEndeFrame) {
    BoeenSteigen = 0;
    BoeenAn = 0;
    return;
  }
  const std::int32_t f = FrameZaehler;
  // The gust is a triangle: it rises evenly to BoeStaerke at the middle frame and falls back to 0
  // at the end.
  if (f <= BoeMitteFrame) {
    const float n = static_cast<float>(std::max(1, BoeMitteFrame - BoeStartFrame));
    BoeenSteigen = static_cast<float>(f - BoeStartFrame) / n * BoeStaerke;
  } else {
    const float n = static_cast<float>(std::max(1, BoeEndeFrame - BoeMitteFrame));
    BoeenSteigen = (1 - static_cast<float>(f - BoeMitteFrame) / n) * BoeStaerke;
  }
}

void ThermikTurbulenz() {
  const float T = Turbulenzstaerke;
  const float hug = HoeheUeberGrund;
  // The wind's share fades to nothing 2500 m above the ground: wind 10 leaves 8 at 500 m.
  float tw = std::max(0.0f, Windstaerke - std::fabs(hug) * Windstaerke / 2500.0f);
  if (hug > -100) {
    // At 25 m this equals the quarter used up to 100 m, and it runs out to 0 at the ground.
    if (hug > -25)
      tw = tw * (-hug) / 100.0f;
    else
      tw = tw / 4;
  }
  float tt = 0;
  const float D = AbstandThermik(AktThermik, SegelflugzeugX, SegelflugzeugY);
  const float R = ThermikRadius(AktThermik, SegelflugzeugZ);
  if (R > 0 && D < 5 * R) {
    // R > 0 proves the index valid; the mask matches the one used by the profile functions.
    const Thermik& t = Thermiken[static_cast<std::size_t>(AktThermik & 0xFFFF)];
    float s = t.Staerke;
    if (SegelflugzeugZ < t.Obergrenze) s *= 5;
    // Calm at the centre, s at the core's edge, then a jump to 4 s just outside that fades to 0 at
    // 5 R.
    tt = D < R ? s * D / R : (4 - (D - R) / R) * s;
  } else if (T > 0) {
    RandomSicher(static_cast<double>(Round(101.0 - static_cast<double>(T) * T)));
  }
  float a = (tw + tt) * 2 * T;
  // Full water ballast takes 2 off the amplitude, which steadies the glider.
  if (MaxWasserballast != 0) a -= 2 * Wasserballast / MaxWasserballast;
  TurbulenzAmplitude = std::max(0.0f, std::min(100.0f, a));
}

void Turbulenz() {
  if (TurbulenzAn != 1) {
    BoeQuerlage = 0;
    BoeSchiebewinkel = 0;
    BoeAnstellwinkel = 0;
    BoeFluegelbiegung = 0;
    return;
  }
  if (Abgehoben == 1 && Gelandet == 0) {
    const float A = TurbulenzAmplitude, T = Turbulenzstaerke;
    std::int32_t P = 0;
    if (A != 0 && T > 0) {
      // Mean number of frames between starts in one channel: 30 frames per second, A = 10 and T =
      // 5 give 60, or two seconds.
      const double p = static_cast<double>(Framerate) * 100.0 / (static_cast<double>(A) * T);
      P = static_cast<std::int32_t>(std::min<std::int64_t>(Round(p), INT32_MAX));
    }
    // Makes the targets symmetric: A = 10 gives 21 draws and so targets from -10 to 10 before the
    // divisor.
    const std::int32_t N = static_cast<std::int32_t>(Round(2.0 * A + 1));
    const float k = 15.0f / Framerate;

    TurbulenzKanal& roll = TurbulenzRollen;  // Phase 1: idle
    if (roll.Phase == 1 && roll.X == 0 && Random(P) == 0) {
      roll.G = (A - static_cast<float>(Random(N))) / 8;
      if (roll.G != 0) roll.Phase = 0;
    }
    if (roll.Phase == 0) {
      if (std::fabs(roll.X) < std::fabs(roll.G)) {
        // Unlike the other channels, X runs away from G in growing steps until it is as large, and
        // the bank gets the step, not X. At 30 frames per second this lasts about a second, then
        // stops at once without a decay.
        const float d = (roll.X - roll.G) * k / 20;
        roll.X += d;
        BoeQuerlage = d / 50;
      } else {
        roll.Phase = 1;
        roll.X = 0;
        BoeQuerlage = 0;
      }
    }
    // Slip and pitch start on different draw values, and pitch builds up more slowly, over 3.3
    // seconds instead of 1.3.
    Kanal(TurbulenzSchieben, P, N, A, 1, 1, k / 20);
    BoeSchiebewinkel = TurbulenzSchieben.X / 800;
    Kanal(TurbulenzNicken, P, N, A, 2, 6, k / 50);
    BoeAnstellwinkel = TurbulenzNicken.X / 700;
  }
  BoeFluegelbiegung = (BoeAnstellwinkel + BoeQuerlage + BoeSchiebewinkel) * 50;
}

void ThermikRollmoment() {
  if (Trainingsmodus != 0) return;
  const float x = SegelflugzeugX, y = SegelflugzeugY, z = SegelflugzeugZ;
  // Also covers flight without a thermal, for which Steigwert gives 0.
  if (Steigwert(AktThermik, x, y, z) == 0) {
    ThermikRollen = 0;
    ThermikNicken = 0;
    return;
  }
  const float c = Kompasskurs / 57.3f;
  const float sc = std::sin(c), cc = std::cos(c);
  // Probe points 10 m from the glider, shortened to their horizontal distance when it climbs,
  // dives or banks.
  const float vorn = 10 * CosBahnwinkel, seite = 10 * CosQuerlage;
  // y grows southwards, so on heading 0 the point ahead has the smaller y.
  const float La = Steigwert(AktThermik, x + vorn * sc, y - vorn * cc, z);
  const float Lb = Steigwert(AktThermik, x - vorn * sc, y + vorn * cc, z);
  ThermikNicken = Begrenze((La - Lb) / 4 * ACNickrate / Framerate, 3 * HoehenruderSchritt);
  const float Lr = Steigwert(AktThermik, x + seite * cc, y + seite * sc, z);
  const float Ll = Steigwert(AktThermik, x - seite * cc, y - seite * sc, z);
  // Positive when the air on the left rises faster; the limit keeps a sharp thermal edge within
  // four aileron steps.
  ThermikRollen = Begrenze((Ll - Lr) / 2 * ACRollrate / Framerate, 4 * QuerruderSchritt);
}

float Hangaufwind() {
  const float a = -HoeheUeberGrund;
  const float sw = std::sin(Windrichtung), cw = std::cos(Windrichtung);
  const float x = SegelflugzeugX, y = SegelflugzeugY;
  // The terrain is compared at a distance equal to the height above ground, so a higher glider
  // feels broader slopes.
  const float dz = GetTerrainHeight(x + a * sw, y - a * cw) - GetTerrainHeight(x - a * sw, y + a * cw);
  // Keeps the divisor away from 0 when the glider is on the ground.
  const float m = std::min(HoeheUeberGrund, -0.1f);
  const float neigung = std::atan(2 * dz / m);
  float L = 0.8f * std::sin(neigung) * Windstaerke;
  // Sink is halved. With wind 10 at 100 m and dz = -10 the lift is about 1.6; the opposite slope
  // gives about -0.8.
  if (L < 0) L /= 2;
  return L;
}

void Cockpitwackeln(float s) {
  if (Cockpitbewegung == 1 && s > 0) {
    if (WackelSteigend == 0 && WackelStufe == 0) {
      // The target is fixed when a shake starts; a changed s alters only the step size until it
      // has died away.
      WackelZiel = s;
      WackelSteigend = 1;
    }
    const float schritt = 20 * s / Framerate;
    if (WackelSteigend == 1 && WackelStufe < WackelZiel) {
      WackelStufe = std::min(WackelStufe + schritt, WackelZiel);
    } else {
      WackelSteigend = 0;
      // Ends at exactly 0, the condition for the next shake. At 30 frames per second with constant
      // s, a shake is two frames up and two down.
      WackelStufe = WackelStufe > 0 ? std::max(WackelStufe - schritt, 0.0f) : 0.0f;
    }
    WackelVersatz = WackelStufe / 400;
    WackelNick = WackelStufe / 400;
  } else {
    WackelVersatz = 0;
    WackelNick = 0;
    WackelSteigend = 0;
  }
}

}  // namespace gw
