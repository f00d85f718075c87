// The air of the demo landscape at 13:00: one flight sub-step with the air
// model (attitude, forces with the thermal's roll and pitch, turbulence,
// matrices, position with ridge lift, gusts and the thermal's lift, the
// thermals' life cycle and the visibility step with its cloud refreshes),
// and the start-up fill (thermal map, cloud templates, thermal table, the
// visible list with its clouds and shadows).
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
#include "flight/Aufwind.h"
#include "flight/CockpitLayout.h"
#include "flight/Fluglage.h"
#include "flight/Flugphysik.h"
#include "flight/Position.h"
#include "flight/Ruhelage.h"
#include "flight/ThermikKarte.h"
#include "flight/Turbulenz.h"
#include "platform/Zufall.h"
#include "render/KachelIndex.h"
#include "render/Transform.h"
#include "render/Wolken.h"
#include "render/Wolkenschatten.h"
#include "support/Demoordner.h"
#include "traffic/Kumpel.h"
#include "world/DDD.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"
#include "world/ModellTabellen.h"

namespace {

using namespace gw;

bool LadeDemo() {
  return gwtest::LadeDemoLandschaft();
}

void Fuellung() {
  gwtest::ErzeugeDemoLuft();
}

void BM_Thermikfuellung(benchmark::State& state) {
  if (!LadeDemo()) {
    state.SkipWithError("demo folder not found (run the generate_demo_data test first)");
    return;
  }
  AugeX = SegelflugzeugX = 33800;
  AugeY = SegelflugzeugY = 42000;
  AugeZ = SegelflugzeugZ = GetTerrainHeight(AugeX, AugeY) - 2;
  const std::uint32_t saat = RandSeed;
  for (auto _ : state) {
    RandSeed = saat;
    Fuellung();
  }
  state.counters["thermals"] = ThermikAnzahl;
}
BENCHMARK(BM_Thermikfuellung)->Unit(benchmark::kMillisecond);

void BM_FlugschrittMitLuft(benchmark::State& state) {
  if (!LadeDemo()) {
    state.SkipWithError("demo folder not found (run the generate_demo_data test first)");
    return;
  }
  gwtest::LadeDemoSegler();
  Fuellung();
  FlugGestartet = 1;
  FrameZaehler = 200;
  Framerate = 50;
  Querlage = 0.7f;
  const float startZ = SegelflugzeugZ;
  for (auto _ : state) {
    Fluglage();
    Flugphysik();
    ComputeSollfahrt();
    Turbulenz();
    UpdateWinkelSinCos();
    BuildMatrizen();
    Positionsberechnung();
    UpdateThermiken();
    UpdateThermikSicht();
    ++FrameZaehler;
    SimZeit += 1.0 / Framerate;
    // Keep circling: back up before the glider reaches the ground.
    Querlage = 0.7f;
    if (HoeheUeberGrund > -100 || Landezustand != 0) {
      SegelflugzeugZ = startZ;
      Landezustand = 0;
      Gelandet = 0;
      Abgehoben = 1;
      Strukturbruch = 0;
    }
    benchmark::DoNotOptimize(SegelflugzeugZ);
  }
  state.counters["thermals"] = ThermikAnzahl;
  state.counters["visible"] = SichtbareThermikAnzahl;
}
BENCHMARK(BM_FlugschrittMitLuft);

}  // namespace
