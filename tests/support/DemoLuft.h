// The air of the demo landscape as the start-up builds it: start file and
// defaults (with the time of day given), the elevation grid and the tile
// index, the thermal map, the thermal table and the clouds, seen from an eye
// `hoehe` m above the ground at (x, y), the glider there too.
#pragma once

#include <stdexcept>
#include <string>

#include "core/Variablen.h"
#include "support/Demoordner.h"
#include "world/Gelaende.h"

namespace gwtest {

// Talheim, the valley airfield of the demo landscape.
inline constexpr float TalheimX = 33800, TalheimY = 42000;

inline void LadeDemoLuft(std::int64_t startzeit, float x = TalheimX, float y = TalheimY, float hoehe = 2) {
  using namespace gw;
  if (!LadeDemoLandschaft(startzeit)) throw std::runtime_error("no demo folder at " GW_DEMO_DIR);
  AugeX = SegelflugzeugX = x;
  AugeY = SegelflugzeugY = y;
  AugeZ = SegelflugzeugZ = GetTerrainHeight(x, y) - hoehe;
  ErzeugeDemoLuft();
}

}  // namespace gwtest
