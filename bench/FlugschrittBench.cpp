// One sub-step of the flight model on the demo landscape: attitude, forces,
// speed to fly, the attitude sines and matrices, and the position update
// with ground contact and the cockpit eye, in the frame loop's order.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "app/InitVariablen.h"
#include "app/Startsituation.h"
#include "cockpit/Sollfahrttools.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/CockpitLayout.h"
#include "flight/Fluglage.h"
#include "flight/Flugphysik.h"
#include "flight/Position.h"
#include "flight/Ruhelage.h"
#include "render/KachelIndex.h"
#include "render/Transform.h"
#include "support/Demoordner.h"
#include "traffic/Kumpel.h"
#include "world/DDD.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"
#include "world/ModellTabellen.h"

namespace {

using namespace gw;

// The start-up's loading steps that the flight model needs, on the demo
// base folder, then a free flight 800 m above the start airfield.
bool LadeDemo() {
  static bool geladen = false;
  if (geladen) return true;
  if (!gwtest::LadeDemoLandschaft()) return false;
  gwtest::LadeDemoSegler();
  geladen = true;
  return true;
}

void Schritt() {
  Fluglage();
  Flugphysik();
  ComputeSollfahrt();
  UpdateWinkelSinCos();
  BuildMatrizen();
  Positionsberechnung();
}

void BM_Flugschritt(benchmark::State& state) {
  if (!LadeDemo()) {
    state.SkipWithError("demo folder not found (run the generate_demo_data test first)");
    return;
  }
  FlugGestartet = 1;
  FrameZaehler = 100;
  Framerate = 50;
  const float startZ = SegelflugzeugZ;
  for (auto _ : state) {
    Schritt();
    // Keep flying: back up before the glider reaches the ground.
    if (HoeheUeberGrund > -100 || Landezustand != 0) {
      SegelflugzeugZ = startZ;
      Landezustand = 0;
      Gelandet = 0;
      Abgehoben = 1;
    }
    benchmark::DoNotOptimize(SegelflugzeugZ);
  }
}
BENCHMARK(BM_Flugschritt);

}  // namespace
