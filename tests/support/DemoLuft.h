// The air of the demo landscape as the start-up builds it: start file and
// defaults (with the time of day given), the elevation grid and the tile
// index, the thermal map, the thermal table and the clouds, seen from an eye
// `hoehe` m above the ground at (x, y), the glider there too.
#pragma once

#include <unistd.h>

#include <stdexcept>
#include <string>

#include "app/InitVariablen.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/Aufwind.h"
#include "flight/ThermikKarte.h"
#include "render/KachelIndex.h"
#include "render/Wolken.h"
#include "render/Wolkenschatten.h"
#include "world/Gelaende.h"

namespace gwtest {

// Talheim, the valley airfield of the demo landscape.
inline constexpr float TalheimX = 33800, TalheimY = 42000;

inline void LadeDemoLuft(std::int64_t startzeit, float x = TalheimX, float y = TalheimY, float hoehe = 2) {
  using namespace gw;
  const std::string exe = std::string(GW_DEMO_DIR) + "/EXE";
  if (::chdir(exe.c_str()) != 0) throw std::runtime_error("no demo folder at " + exe);
  ReadStartInfo();
  StartZeit = startzeit;
  SetLanguageTexts();
  InitVariablen();
  ReadHeightsHeader();
  ReadLRTileIndex();
  LoadHeights();
  AugeX = SegelflugzeugX = x;
  AugeY = SegelflugzeugY = y;
  AugeZ = SegelflugzeugZ = GetTerrainHeight(x, y) - hoehe;
  LadeThermikKarte();
  InitThermik();
  ErzeugeWolkenformen();
  ErzeugeThermiken(9999);
  InitThermikListe(9999);
  UpdateThermikSicht();
  BerechneWolkenSchatten();
}

}  // namespace gwtest
