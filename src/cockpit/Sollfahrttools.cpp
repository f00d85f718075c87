#include "cockpit/Sollfahrttools.h"

#include <algorithm>
#include <cmath>

#include "cockpit/Meldungen.h"
#include "core/StartInfo.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/Bodenkontakt.h"
#include "flight/Flugphysik.h"
#include "flight/Position.h"
#include "flight/Ruhepause.h"
#include "flight/Turbulenz.h"
#include "sound/SoundU.h"

namespace gw {

std::array<float, VarioPufferGroesse + 1> VarioRohPuffer{};
std::array<float, VarioPufferGroesse + 1> VarioTEPuffer{};
std::array<float, AveragerPufferGroesse + 1> AveragerPuffer{};
float VarioRaw = 0, VarioTE = 0, VarioAverager = 0;

Byte VarioSollfahrtMode = 0;
float Sollfahrt = 0, SollfahrtSinken = 0, SollfahrtSignal = 0;

std::array<float, MaxKlappen + 1> PolarA{}, PolarB{}, PolarC{};
std::array<float, 7 * PolarPunktZeilen> PolarPoints{};

namespace {

// Index of the CL = 0.1 point of a drag polar (the polar runs from CL -1.0 in
// steps of 0.1).
constexpr int ErsterPositiverPunkt = 11;
constexpr int LetzterPolarPunkt = 30;

float& Punkt(int r, int k) {
  return PolarPoints[static_cast<std::size_t>(7 * r + k)];
}

bool KlappeGueltig(std::int32_t k) {
  return k >= 1 && k <= MaxKlappen;
}

// A window of length n over buf[1..n]: entries 2..n move down to 1..n-1,
// x goes into entry n; the result is the sum (in single precision) / n.
template <std::size_t Cap>
float Schiebe(std::array<float, Cap>& buf, std::int32_t n, float x) {
  n = std::clamp<std::int32_t>(n, 1, static_cast<std::int32_t>(Cap) - 1);
  float sum = 0;
  for (std::int32_t i = 1; i < n; ++i) {
    buf[static_cast<std::size_t>(i)] = buf[static_cast<std::size_t>(i + 1)];
    sum += buf[static_cast<std::size_t>(i)];
  }
  buf[static_cast<std::size_t>(n)] = x;
  sum += x;
  return sum / static_cast<float>(n);
}

std::int32_t AveragerLaenge() {
  return 20 * AveragerZeit;
}

}  // namespace

float PolarPunkt(std::int32_t r, std::int32_t k) {
  if (r < 0 || r >= PolarPunktZeilen || !KlappeGueltig(k)) return 0;
  return Punkt(r, k);
}

float Stallfahrt(std::int32_t k) {
  return PolarPunkt(0, k);
}

float PolarSinken(std::int32_t k, float v) {
  if (!KlappeGueltig(k)) return 0;
  const auto i = static_cast<std::size_t>(k);
  return PolarA[i] * v * v + PolarB[i] * v + PolarC[i];
}

void FuelleVarioPuffer(float wert) {
  VarioRohPuffer.fill(wert);
  VarioTEPuffer.fill(wert);
  AveragerPuffer.fill(wert);
  VarioRaw = wert;
  VarioTE = wert;
  VarioAverager = wert;
}

void UpdateVarioSignals() {
  if (Ruhepause()) return;
  // 1. Averager.
  if (ACRecord.InstMittelwert == 1) {
    float mean = Schiebe(AveragerPuffer, AveragerLaenge(), Steigen);
    VarioAverager = std::min(5.0f, std::max(-5.0f, mean));
  }

  // 2. Total-energy value: the still-air sink from the glide ratio plus the
  // air-mass movements.
  float x;
  if (Abgehoben != 1 || Gelandet != 0) {
    x = 0;
  } else if (Ausgeklinkt == 0 || Schub > 0) {
    x = SteigenLuft + ThermikSteigen + BoeenSteigen;
  } else {
    // The glide ratio is kept at least 2 in magnitude.  Its sign only chooses
    // the side of the floor: a ratio of exactly 0 (no lift) and one the data
    // make undefined (no lift and no drag) take the floor 2, so the sink
    // below never divides by zero.
    double g = static_cast<double>(CA) / static_cast<double>(CW) * std::cos(static_cast<double>(Querlage));
    if (std::isnan(g)) g = 2.0;
    if (std::fabs(g) < 2.0) g = g < 0 ? -2.0 : 2.0;
    float e = static_cast<float>(g);
    x = -std::fabs(Fahrt / std::fabs(e)) + ThermikSteigen + HangSteigen + BoeenSteigen;
  }
  VarioTE = Schiebe(VarioTEPuffer, VarioMittelTE, x);

  // 3. Plain vario.
  VarioRaw = Schiebe(VarioRohPuffer, VarioMittelRoh, Steigen);
}

void PreparePolars() {
  // 1. Speed in straight flight at lift coefficient CL: sqrt(K / CL).
  const float rho = BerechneLuftdichte(-SegelflugzeugZ);
  const float W = (Leermasse + Wasserballast + Zusatzmasse) * 9.81f;
  float K = 2.0f / rho * W / Flaeche;
  // No wing area or no mass in the data: no speeds rather than infinite ones.
  if (!std::isfinite(K) || K < 0) K = 0;
  auto speed = [K](float cl) { return static_cast<float>(std::sqrt(K / cl)); };

  const std::int32_t n = std::clamp<std::int32_t>(AnzWoelbklappen, 0, MaxKlappen);
  for (std::int32_t k = 1; k <= n; ++k) {
    const auto& polar = PolarTabellen[static_cast<std::size_t>(k)].WiderstandsPolare;

    // Minimum sink and best glide over the points CL = 0.1 .. 2.0.  Points
    // without lift, or with no drag for the glide ratio, have no speed or no
    // ratio and are passed over.
    float bestS = 9999.0f, bestSCL = 0;
    float bestE = 0, bestECL = 0, bestECD = 0;
    for (int i = ErsterPositiverPunkt; i <= LetzterPolarPunkt; ++i) {
      const float cl = polar[static_cast<std::size_t>(i)].CA;
      const float cd = polar[static_cast<std::size_t>(i)].CW;
      if (!(cl > 0)) continue;
      const float s = speed(cl) * cd / cl;
      if (s < bestS) {
        bestS = s;
        bestSCL = cl;
      }
      if (cd > 0) {
        const float e = cl / cd;
        if (e > bestE) {
          bestE = e;
          bestECL = cl;
          bestECD = cd;
        }
      }
    }
    if (bestSCL > 0) {
      Punkt(1, k) = speed(bestSCL);
      Punkt(2, k) = -bestS;
    } else {
      Punkt(1, k) = 0;
      Punkt(2, k) = 0;
    }
    if (bestECL > 0) {
      Punkt(3, k) = speed(bestECL);
      Punkt(4, k) = -Punkt(3, k) * bestECD / bestECL;
      Punkt(8, k) = bestE;
    } else {
      Punkt(3, k) = 0;
      Punkt(4, k) = 0;
      Punkt(8, k) = 0;
    }

    // High-speed point.
    const float clx = 0.1f + 0.05f * static_cast<float>(k);
    const float cdx = (polar[static_cast<std::size_t>(ErsterPositiverPunkt + k / 2)].CW +
                       polar[static_cast<std::size_t>(ErsterPositiverPunkt + (k + 1) / 2)].CW) /
                      2.0f;
    Punkt(5, k) = speed(clx);
    Punkt(6, k) = -Punkt(5, k) * cdx / clx;

    // Stall speed from the flap's largest lift coefficient.
    const float clmax = PolarTabellen[static_cast<std::size_t>(k)].AuftriebsKurve.CAmax;
    Punkt(0, k) = clmax > 0 ? speed(clmax) : 0.0f;
  }

  // 3. The parabola through the three points, the first 0.5 m/s slower and
  // the other two 0.5 m/s faster.
  for (std::int32_t k = 1; k <= n; ++k) {
    const float x1 = Punkt(1, k) - 0.5f, y1 = Punkt(2, k);
    const float x2 = Punkt(3, k) + 0.5f, y2 = Punkt(4, k);
    const float x3 = Punkt(5, k) + 0.5f, y3 = Punkt(6, k);
    const float num = (x2 - x3) * (y1 - y3) + (x3 - x1) * (y2 - y3);
    const float den = x1 * x1 * (x2 - x3) + x2 * x2 * (x3 - x1) + x3 * x3 * (x1 - x2);
    float a = 0, b = 0, c = y3;
    // Two points at one speed (a polar the data leave without speeds) give
    // no parabola; the flat line through the last point stands in.
    if (den != 0 && x2 != x3) {
      a = num / den;
      b = ((y2 - y3) - (x2 * x2 - x3 * x3) * a) / (x2 - x3);
      c = y3 - a * x3 * x3 - b * x3;
    }
    const auto i = static_cast<std::size_t>(k);
    PolarA[i] = a;
    PolarB[i] = b;
    PolarC[i] = c;
  }
}

void ComputeSollfahrt() {
  if (VarioSollfahrtMode != 1 || Ruhepause()) return;
  const std::int32_t k = Woelbklappe;
  if (!KlappeGueltig(k)) return;
  const auto i = static_cast<std::size_t>(k);
  const float a = PolarA[i], b = PolarB[i], c = PolarC[i];

  // 1. Net climb of the air.
  const float netto = ThermikSteigen + HangSteigen + BoeenSteigen;

  // 2. The tangent from (0, MacCready - netto) touches the parabola at
  // v^2 = (c - MacCready + netto) / a.  Once the air rises so strongly that
  // the glider would climb faster at minimum sink than the MacCready setting
  // (the tangent's touching point would lie below the minimum-sink speed, or
  // there is no tangent at all), the command is the minimum-sink speed.
  if (a < 0) {
    const float vMin = -b / (2.0f * a);
    const float q = (c - MacCready + netto) / a;
    if (q > 0 && q >= vMin * vMin) {
      Sollfahrt = static_cast<float>(std::sqrt(q));
    } else {
      Sollfahrt = std::max(vMin, 0.0f);
    }
  } else {
    // A polar that does not bend downward (no usable data): best glide.
    Sollfahrt = PolarPunkt(3, k);
  }

  // 3. Never slower than stall speed + 3 m/s.
  const float vs = Stallfahrt(k);
  if (Sollfahrt < vs + 3.0f) Sollfahrt = vs + 3.0f;

  // 4. Sink there and the command.
  SollfahrtSinken = PolarSinken(k, Sollfahrt);
  SollfahrtSignal = SollfahrtSinken - PolarSinken(k, Fahrt);
}

void MacCreadyUp() {
  if (VarioSollfahrtMode != 1 && ComputerPage != 9) return;
  if (static_cast<double>(MacCready) < 9.9)
    MacCready = static_cast<float>(static_cast<double>(MacCready) + 0.1);
}

void MacCreadyDown() {
  if (VarioSollfahrtMode != 1 && ComputerPage != 9) return;
  if (static_cast<double>(MacCready) > 0.01)
    MacCready = static_cast<float>(static_cast<double>(MacCready) - 0.1);
  if (MacCready < 0) MacCready = 0;
}

void ToggleVarioMode() {
  if (ACRecord.InstSollfahrt != 1) return;
  VarioSollfahrtMode = VarioSollfahrtMode == 1 ? 0 : 1;
  if (SoundAvailable == 1) PlaySoundSlot(SoundButton, 6, 1, -1, -1, -1);
  if (VarioSollfahrtMode == 1) {
    ShowCockpitMessage(1, 0, 0, TextA[4].view(), 1);
    ComputeSollfahrt();
  } else {
    ShowCockpitMessage(1, 0, 0, TextA[5].view(), 1);
  }
}

}  // namespace gw
