// Tables with one value per cell of the elevation grid, addressed by the
// scenery cell (ci, cj) of world/Gelaende.h: ci east, cj south, counted from
// the scenery's north-west corner, all cj of one ci stored together.  Such a
// table has values only for the cells of the scenery rectangle; every reader
// goes through ZelleIn / Zellwert, for which a cell outside the scenery (or
// outside the table) holds nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace gw {

// Table sizes: 985 x 852 cells (the node counts of the grid), the patch map
// 985 x 853.
inline constexpr int kZellenX = 985;
inline constexpr int kZellenY = 852;
template <typename T, std::size_t NY = kZellenY>
using Zellkarte = std::array<std::array<T, NY>, kZellenX>;

// Cells of the scenery rectangle: trunc((SceneryXMax - SceneryXMin) /
// GitterZelleX) along x, likewise along y.
struct SzenerieZellen {
  std::int32_t nx = 0, ny = 0;
  bool Enthaelt(std::int32_t ci, std::int32_t cj) const { return ci >= 0 && cj >= 0 && ci < nx && cj < ny; }
};
SzenerieZellen AktuelleSzenerieZellen();

// The entry of cell (ci, cj), or nullptr when the cell lies outside the
// scenery `z` or the table.
template <typename T, std::size_t NX, std::size_t NY>
const T* ZelleIn(const std::array<std::array<T, NY>, NX>& tabelle, const SzenerieZellen& z, std::int32_t ci,
                 std::int32_t cj) {
  if (!z.Enthaelt(ci, cj) || static_cast<std::size_t>(ci) >= NX || static_cast<std::size_t>(cj) >= NY)
    return nullptr;
  return &tabelle[static_cast<std::size_t>(ci)][static_cast<std::size_t>(cj)];
}
template <typename T, std::size_t NX, std::size_t NY>
T* ZelleIn(std::array<std::array<T, NY>, NX>& tabelle, const SzenerieZellen& z, std::int32_t ci,
           std::int32_t cj) {
  const auto& c = tabelle;
  return const_cast<T*>(ZelleIn(c, z, ci, cj));
}

// The value of cell (ci, cj), `nichts` outside.
template <typename T, std::size_t NX, std::size_t NY>
T Zellwert(const std::array<std::array<T, NY>, NX>& tabelle, const SzenerieZellen& z, std::int32_t ci,
           std::int32_t cj, T nichts) {
  const T* p = ZelleIn(tabelle, z, ci, cj);
  return p ? *p : nichts;
}
template <typename T, std::size_t NX, std::size_t NY>
T Zellwert(const std::array<std::array<T, NY>, NX>& tabelle, std::int32_t ci, std::int32_t cj, T nichts) {
  return Zellwert(tabelle, AktuelleSzenerieZellen(), ci, cj, nichts);
}

}  // namespace gw
