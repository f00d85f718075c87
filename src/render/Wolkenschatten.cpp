// The cloud-shadow squares; the drawing is WolkenschattenZeichnen.cpp.
#include "render/Wolkenschatten.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Geometrie.h"
#include "flight/Aufwind.h"
#include "platform/Zufall.h"
#include "render/Himmel.h"
#include "render/NearMesh.h"
#include "world/Gelaende.h"

namespace gw {

// Turns the lower puffs of each near cloud into squares on the ground and finds the range of grid
// cells they may touch. BerechneWolkenSchatten reads the slots that UpdateWolke fills, so it has
// to run after it. It writes two arrays indexed by the same slot, the corners and a summary with
// the active flag, and the drawing reads the corners only when that flag is set.
std::array<WolkenSchattenEintrag, kMaxWolken> WolkenSchattenInfo{};
std::array<std::array<SchattenQuadrat, kMaxPuffs>, kMaxWolken> WolkenSchattenEcken{};

namespace {

// The clamp keeps the conversion within 32 bits and leaves room for the margin of 2 cells.
std::int32_t Gitterindex(double v) {
  const double t = std::min(std::max(v, -1e8), 1e8);
  return static_cast<std::int32_t>(Trunc(t));
}

}  // namespace

void BerechneWolkenSchatten() {
  if (WolkenschattenAn != 1 || SichtbareThermikAnzahl <= 0) return;
  const std::int32_t anzahl = std::min(SichtbareThermikAnzahl, kMaxWolken);
  const float x0 = NearMesh[0][0].x, y0 = NearMesh[0][0].y;
  for (std::int32_t p = 0; p < anzahl; ++p) {
    WolkenSchattenEintrag& info = WolkenSchattenInfo[static_cast<std::size_t>(p)];
    // Cleared first, so each continue below leaves the slot without a shadow.
    info.Aktiv = 0;
    const std::int32_t j = SichtbareThermiken[static_cast<std::size_t>(p)];
    if (!ThermikGueltig(j)) continue;
    const Thermik& T = Thermiken[static_cast<std::size_t>(j)];
    const Wolke& C = Wolken[static_cast<std::size_t>(p)];
    const Wolkenform& F =
        WolkenFormen[static_cast<std::size_t>(std::min(std::max(T.Formnummer, 0), kWolkenformen - 1))];
    const float tau = T.Steigzeit;
    if (ThermikTraege(T) || T.Alter <= tau || C.Abstand >= 0.9f * NearTerrainRadius || T.Alter > 10 * tau)
      continue;
    // The shadow lies along the sun by the cloud's height over the ground
    // (negative up, as every height above the ground).
    const float h = T.Obergrenze - GetTerrainHeight(C.Bezug[0], C.Bezug[1]);
    // One offset serves the whole cloud. With the top 1200 m above the ground h is -1200, and a
    // SunX of 0.5 moves every square by -600 in x.
    const float dx = SunX * h, dy = SunY * h;
    float rmax = 0;
    float minX = std::numeric_limits<float>::infinity(), maxX = -minX;
    float minY = minX, maxY = -minX;
    const std::int32_t n = std::min(F.Anzahl1, kMaxPuffs);
    auto& ecken = WolkenSchattenEcken[static_cast<std::size_t>(p)];
    static constexpr float kVorzeichen[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (std::int32_t i = 0; i < n; ++i) {
      const float r = static_cast<float>(C.Groesse1[static_cast<std::size_t>(i)]) * 1.3f;
      const float px = C.Puffs1[static_cast<std::size_t>(i)][0] + dx;
      const float py = C.Puffs1[static_cast<std::size_t>(i)][1] + dy;
      rmax = std::max(rmax, r);
      for (int e = 0; e < 4; ++e) {
        auto& ecke = ecken[static_cast<std::size_t>(i)][static_cast<std::size_t>(e)];
        ecke[0] = px + kVorzeichen[e][0] * r;
        ecke[1] = py + kVorzeichen[e][1] * r;
        // Each corner takes its own ground height, so the square follows the slope.
        ecke[2] = GetTerrainHeight(ecke[0], ecke[1]) - 3;
        minX = std::min(minX, ecke[0]);
        maxX = std::max(maxX, ecke[0]);
        minY = std::min(minY, ecke[1]);
        maxY = std::max(maxY, ecke[1]);
      }
    }
    // Without puffs the bounds are still infinite, so no range may be formed from them.
    if (n <= 0) continue;
    info.Aktiv = 1;
    const std::int32_t np = std::min(std::max(C.NaechsterPuff, 0), n - 1);
    info.Entfernung = EntfernungVonAuge2D(C.Puffs1[static_cast<std::size_t>(np)][0] + dx,
                                          C.Puffs1[static_cast<std::size_t>(np)][1] + dy);
    // The corners already include their half-size; rmax and two cells widen the range further. A
    // distance of 1000 with cells of 200 gives 5, stored as 3. The result is not limited to the
    // grid.
    info.I0 = Gitterindex((static_cast<double>(minX) - rmax - x0) / GitterZelleX) - 2;
    info.I1 = Gitterindex((static_cast<double>(maxX) + rmax - x0) / GitterZelleX) + 2;
    info.J0 = Gitterindex((static_cast<double>(minY) - rmax - y0) / GitterZelleY) - 2;
    info.J1 = Gitterindex((static_cast<double>(maxY) + rmax - y0) / GitterZelleY) + 2;
  }
}

}  // namespace gw
