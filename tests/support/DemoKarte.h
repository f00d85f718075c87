// The demo landscape's frame, its triangle task (as the task start file
// sets it) and the map fonts, for the tests and benchmarks of the moving map.
#pragma once

#include <string>

#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "platform/Fgw.h"
#include "render/KachelIndex.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Karte.h"
#include "world/Gelaende.h"

namespace gwtest {

inline void DemoKartenaufgabe() {
  using namespace gw;
  const std::string demo = std::string(GW_DEMO_DIR) + "/";
  Lon0 = 10.25f;
  Lat0 = 48.10f;
  LandschaftPfad = demo + "Daten\\Landschaften\\Demo\\";
  ICAOInfoDatei = LandschaftPfad + "DemoICAO.inf";
  FlyLimitXMin = 13900;
  FlyLimitXMax = 71762;
  FlyLimitYMin = 13900;
  FlyLimitYMax = 75149;
  Sprache = 2;
  SetLanguageTexts();
  Aufgabentyp = 4;
  StartPunkt = {31003, 40996, -480};
  WP1Punkt = {51000, 24000, -500};
  WP2Punkt = {41002, 66000, -500};
  ZielPunkt = {33800, 42000};
  FontHandles[4] = FgfLoadFont(demo + "Daten/Allgemeines/Fonts/arial10.fgf");
  FgfSelectFont(FgfLoadFont(demo + "Daten/Allgemeines/Fonts/arial12.fgf"));
}

}  // namespace gwtest
