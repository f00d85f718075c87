/*
 * Computes the vertical air speed that one thermal causes at a point. Each query first turns the
 * caller's number into a table index, then interpolates the radius for the height; Steigwert
 * builds a core and sink ring from it and scales the result for age, training mode and ground
 * proximity. Asking is not free of effects, since Steigwert can change entries of the thermal
 * table.
 */
#include "flight/Steigprofil.h"

#include <algorithm>
#include <cmath>

#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/Aufwind.h"
#include "world/Gelaende.h"

namespace gw {

namespace {

// The table index of a caller's thermal number, or -1 for none.
std::int32_t Index(std::int32_t i) {
  const std::int32_t u = i & 0xFFFF;
  // Thermals that ThermikTraege reports count as none too, so callers need only test for a
  // negative index.
  return ThermikGueltig(u) && !ThermikTraege(Thermiken[static_cast<std::size_t>(u)]) ? u : -1;
}

// Radii at height z: Ra at z = 0, Rb at the top, Rh between them.
void Radien(const Thermik& t, float z, float& Ra, float& Rb, float& Rh) {
  Ra = t.Steigzeit * t.RadiusFaktorUnten;
  Rb = t.Steigzeit * t.RadiusFaktorOben;
  // Linear in z: with Ra 100, Rb 300 and a top at -1000, z = -500 gives 200. A top at 0 would
  // divide by zero, so Ra stands in.
  Rh = t.Obergrenze != 0 ? Ra + (Rb - Ra) * z / t.Obergrenze : Ra;
}

}  // namespace

float AbstandThermik(std::int32_t i, float x, float y) {
  const std::int32_t k = Index(i);
  if (k < 0) return 1e9f;
  const Thermik& t = Thermiken[static_cast<std::size_t>(k)];
  return Entfernung2D(t.X, t.Y, x, y);
}

float ThermikRadius(std::int32_t i, float z) {
  const std::int32_t k = Index(i);
  if (k < 0) return 0;
  const Thermik& t = Thermiken[static_cast<std::size_t>(k)];
  float Ra, Rb, Rh;
  Radien(t, z, Ra, Rb, Rh);
  // Half of Rh, but at least 10 m: Rh 200 gives 300 for type 'b' and 170 otherwise. Steigwert uses
  // 1.3 instead of 1.7, so its core is narrower than this radius.
  const float r = std::max(10.0f, Rh / 2);
  return t.Typ == 'b' ? r * 3.0f : r * 1.7f;
}

float Steigwert(std::int32_t i, float x, float y, float z) {
  const std::int32_t k = Index(i);
  if (k < 0) return 0;
  Thermik& t = Thermiken[static_cast<std::size_t>(k)];
  float L = 0;
  // The column reaches from its foot to less than 100 m above the top; elsewhere the air is still.
  if (!(z <= t.Obergrenze - 100 || z >= t.SaeulenFuss)) {
    const float D = AbstandThermik(k, x, y);
    const float tau = t.Steigzeit;
    float Ra, Rb, Rh;
    Radien(t, z, Ra, Rb, Rh);
    const float Rm = (Ra + Rb) / 2;
    float R = std::max(10.0f, Rh / 2) * (t.Typ == 'b' ? 3.0f : 1.3f);
    if (Trainingsmodus > 0) {
      R *= 2;
      // Type 'b' strength is Ra / (2 R), so Ra must double with R or the wider training thermal
      // would be weaker.
      Ra *= 2;
    }
    float A = 0;
    if (D < 5 * R) {
      if (t.Typ == 'a') {
        A = Rm != 0 ? t.Staerke * Rh / Rm : 0.0f;
        // n runs from 1 to 5 by table index, so the deepest sink, at 2 R, lies between A / 4 and A
        // / 20. The pieces meet there and reach 0 at 5 R.
        const float n = static_cast<float>(std::max(1, k % 8 - 2));
        if (D <= 0.7f * R)
          L = 0.8f * A + 0.2f * A * (0.7f * R - D) / (0.7f * R);
        else if (D < R)
          L = 0.8f * A * (R - D) / (0.3f * R);
        else if (D < 2 * R)
          L = -(D - R) * A / (4 * n * R);
        else
          L = -(5 * R - D) * A / (12 * n * R);
      } else {
        // Lift falls straight from A at the centre to 0 at R; the sink peaks at A / 8 at 2 R and
        // ends at 5 R.
        A = t.Staerke * Ra / (2 * R);
        if (D < R)
          L = A - A * D / R;
        else if (D < 2 * R)
          L = -(D - R) * A / (8 * R);
        else
          L = -(5 * R - D) * A / (24 * R);
      }
    }
    // Decay with age (within the profile's reach).
    const float e = t.Alter - 7 * tau;
    // Full strength lasts until an age of 7 Steigzeit, then fades over one more: at 7.25 three
    // quarters are left, from 8 nothing.
    if (D < 5 * R && e > 0) {
      if (e < tau) {
        L = L - (e / tau) * L;
        if (e < 0.5f * tau) t.Aufloesend = 1;
      } else {
        L = 0;
      }
    }
    // A weak core.
    if (D<R&& static_cast<float>(WetterStufe) / 3.0f> A) t.Aufloesend = 1;
    if (Trainingsmodus > 0 && L < 0) L /= 4;
    // A young thermal lifts only up to its head.
    if (t.Alter < tau) {
      const float d = z - t.SaeulenKopf;
      if (d > -100 && d < 0) L = (-d / 100) * L;
    }
    // Near the ground at the point asked about.
    if (L != 0) {
      // Below 50 m the value shrinks with height, half at 25 m; the cap at 0 gives no lift at or
      // under the ground.
      const float h = std::min(z - GetTerrainHeight(x, y), 0.0f);
      if (h > -50) L = L * h / -50;
    }
  }
  // The glider's bank tells its thermal the turn direction.
  if (FrameZaehler % 64 == 0 && L > 0 && std::fabs(Querlage) > 0.2617801047120419 &&
      ThermikGueltig(AktThermik))
    Thermiken[static_cast<std::size_t>(AktThermik)].Drehrichtung = Querlage > 0 ? 1 : -1;
  return L;
}

}  // namespace gw
