// The demo base folder as the start-up reads it, for the tests and the
// benchmarks that run on the generated demo data (GW_DEMO_DIR).
#pragma once

#include <unistd.h>

#include <cstdint>
#include <string>

#include "app/InitVariablen.h"
#include "app/Startsituation.h"
#include "cockpit/Sollfahrttools.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/Aufwind.h"
#include "flight/CockpitLayout.h"
#include "flight/Ruhelage.h"
#include "flight/ThermikKarte.h"
#include "render/KachelIndex.h"
#include "render/Wolken.h"
#include "render/Wolkenschatten.h"
#include "tasks/Flugaufgaben.h"
#include "traffic/Kumpel.h"
#include "world/DDD.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"
#include "world/ModellTabellen.h"

namespace gwtest {

// Enters the EXE folder of the demo (or of another generated base folder)
// and reads the start file (with another time of
// day when `startzeit` is 0 or more), the texts, the start values, the
// elevation grid and the tile index; false when there is no demo folder.
inline bool LadeDemoLandschaft(std::int64_t startzeit = -1, const std::string& ordner = GW_DEMO_DIR) {
  using namespace gw;
  const std::string exe = ordner + "/EXE";
  if (::chdir(exe.c_str()) != 0) return false;
  ReadStartInfo();
  if (startzeit >= 0) StartZeit = startzeit;
  SetLanguageTexts();
  InitVariablen();
  ReadHeightsHeader();
  ReadLRTileIndex();
  LoadHeights();
  return true;
}

// The air around the eye as the start-up builds it: the thermal map, the
// thermal table, the cloud shapes, the visible thermals and the cloud shadows.
inline void ErzeugeDemoLuft() {
  using namespace gw;
  LadeThermikKarte();
  InitThermik();
  ErzeugeWolkenformen();
  ErzeugeThermiken(9999);
  InitThermikListe(9999);
  UpdateThermikSicht();
  BerechneWolkenSchatten();
}

// The demo glider with its polars, cockpit layout and model, in free flight
// above the start airfield.
inline void LadeDemoSegler() {
  using namespace gw;
  ReadKumpelinfo();
  LadeACdata();
  PreparePolars();
  LadeCockpitLayout();
  ReadAirportinfo();
  StartArt = 8;
  InitStartSituation();
  FlugzeugModelle[0].Dateiname = AussenModellDatei;
  LoadDDDFlugzeug(0);
  FindFluegelspitzen();
}

#ifdef GW_DEMO_TASK_DIR
// The task demo (the triangle with five competitors) as the start-up reads
// it up to its task: the landscape, the aircraft types and polars, the
// airfields, the start situation, the thermals and the task; false without
// the folder.
inline bool LadeDemoAufgabe() {
  using namespace gw;
  if (!LadeDemoLandschaft(-1, GW_DEMO_TASK_DIR)) return false;
  ReadKumpelinfo();
  LadeACdata();
  PreparePolars();
  ReadAirportinfo();
  InitStartSituation();
  LadeThermikKarte();
  InitThermik();
  ErzeugeThermiken(9999);
  InitThermikListe(9999);
  InitAufgabe();
  return true;
}
#endif

}  // namespace gwtest
