/*
 * Counts the scenery's whole grid cells per axis from the current globals, capped at the table
 * size.
 */
#include "world/Zellkarte.h"

#include <cmath>

#include "core/Variablen.h"
#include "render/KachelIndex.h"

namespace gw {

namespace {

std::int32_t Zellen(float von, float bis, double zelle, std::int32_t hoechstens) {
  const double n = (static_cast<double>(bis) - von) / zelle;
  // Negated so that a NaN quotient (0 / 0) also gives 0.
  if (!(n > 0)) return 0;
  // Capped while still a double: a huge or infinite quotient would overflow the cast.
  return n > hoechstens ? hoechstens : static_cast<std::int32_t>(n);
}

}  // namespace

SzenerieZellen AktuelleSzenerieZellen() {
  return {Zellen(SceneryXMin, SceneryXMax, GitterZelleX, kZellenX),
          Zellen(SceneryYMin, SceneryYMax, GitterZelleY, kZellenY)};
}

}  // namespace gw
