// The air of the demo landscape at 13:00: one flight sub-step with the air
// model (attitude, forces with the thermal's roll and pitch, turbulence,
// matrices, position with ridge lift, gusts and the thermal's lift, the
// thermals' life cycle and the visibility step with its cloud refreshes),
// and the start-up fill (thermal map, cloud templates, thermal table, the
// visible list with its clouds and shadows); and the thermals' life cycle
// on a poor map, where only a few cells give thermals and most placements
// fail.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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

// The demo landscape, or the benchmark skipped with the reason.
bool LadeDemo(benchmark::State& state) {
  if (gwtest::LadeDemoLandschaft()) return true;
  state.SkipWithError("demo folder not found (run the generate_demo_data test first)");
  return false;
}

// The eye and the glider 2 m above the ground near Talheim.
void AmStartplatz() {
  AugeX = SegelflugzeugX = 33800;
  AugeY = SegelflugzeugY = 42000;
  AugeZ = SegelflugzeugZ = GetTerrainHeight(AugeX, AugeY) - 2;
}

void Fuellung() {
  gwtest::ErzeugeDemoLuft();
}

void BM_Thermikfuellung(benchmark::State& state) {
  if (!LadeDemo(state)) return;
  AmStartplatz();
  const std::uint32_t saat = RandSeed;
  for (auto _ : state) {
    RandSeed = saat;
    Fuellung();
  }
  state.counters["thermals"] = ThermikAnzahl;
}
BENCHMARK(BM_Thermikfuellung)->Unit(benchmark::kMillisecond);

void BM_FlugschrittMitLuft(benchmark::State& state) {
  if (!LadeDemo(state)) return;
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

// The demo landscape at 13:00 on a map that is white (no thermals) but for
// four cells around Talheim: the fill places what room there is and gives
// up, and in flight most thermals are inert (those accepted on white) and
// every re-creation and addition searches long for room.  One life-cycle
// step per iteration; "max ms" is the slowest step (with time acceleration
// a frame takes four).
void BM_ThermikenArmeKarte(benchmark::State& state) {
  if (!LadeDemo(state)) return;
  AmStartplatz();
  Framerate = 50;
  LadeThermikKarte();
  for (auto& spalte : ThermikKarte) spalte.fill(255);
  for (int i = 16; i <= 17; ++i)
    for (int j = 20; j <= 21; ++j) ThermikKarte[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = 4;
  RandSeed = 4711;
  InitThermik();
  ErzeugeWolkenformen();
  ErzeugeThermiken(9999);
  InitThermikListe(9999);
  FrameZaehler = 1;
  double langsamste = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    UpdateThermiken();
    langsamste =
        std::max(langsamste, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    UpdateThermikSicht();
    ++FrameZaehler;
    SimZeit += 1.0 / Framerate;
  }
  state.counters["max ms"] = langsamste;
  state.counters["thermals"] = ThermikAnzahl;
  state.counters["wanted"] = ThermikSoll;
}
BENCHMARK(BM_ThermikenArmeKarte)->Unit(benchmark::kMicrosecond);

}  // namespace
