#include "world/Zellkarte.h"

#include <cmath>

#include "core/Variablen.h"
#include "render/KachelIndex.h"

namespace gw {

namespace {

std::int32_t Zellen(float von, float bis, double zelle) {
  const double n = (static_cast<double>(bis) - von) / zelle;
  if (!(n > 0)) return 0;
  return n > kZellenX ? kZellenX : static_cast<std::int32_t>(n);
}

}  // namespace

SzenerieZellen AktuelleSzenerieZellen() {
  return {Zellen(SceneryXMin, SceneryXMax, GitterZelleX), Zellen(SceneryYMin, SceneryYMax, GitterZelleY)};
}

}  // namespace gw
