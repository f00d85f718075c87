// The route traffic and the competitors at full tables on the demo's
// triangle task (the task demo folder, written by the tests' set-up or by
// "gw_demodata build/demo-task task"): the demo's five route objects
// repeated to 399 around Talheim, where the eye is, and 21 competitors.
//
// BM_ZusatzVerkehrSchritt: one sub-step of all 420 objects, the staggered
// periodic work (thermal searches every 45 frames, reviews, nearby-thermal
// look-ups, eye distances) included as it falls; budget about 0.3 ms.
// BM_KonkurrentenSuche: one sub-step of the 21 competitors in a frame in
// which every one of them searches the whole thermal table for its next
// thermal (at cruise speed, and at best glide when that finds none); budget
// about 1 ms.  The
// competitors are put back to their searching state before each step (a
// copy of 21 records, a few microseconds).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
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
#include "flight/Flugphysik.h"
#include "flight/ThermikKarte.h"
#include "render/KachelIndex.h"
#include "support/Demoordner.h"
#include "tasks/Flugaufgaben.h"
#include "traffic/Konkurrenten.h"
#include "traffic/Kumpel.h"
#include "traffic/Verkehr.h"
#include "traffic/ZusatzVerkehr.h"
#include "world/DDD.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"
#include "world/ModellTabellen.h"

namespace {

using namespace gw;

constexpr std::int32_t Routen = MaxZusatzVerkehr - MaxKonkurrenten;

bool LadeVolleTabellen() {
  if (!gwtest::LadeDemoAufgabe()) return false;
  // 21 competitors: the start file's five and 16 more like them.
  const std::int32_t n = AnzahlKonkurrenten;
  if (n < 1) return false;
  for (std::int32_t k = n; k < MaxKonkurrenten; ++k) {
    KonkurrentErgebnisse[static_cast<std::size_t>(k)] = KonkurrentErgebnisse[static_cast<std::size_t>(k % n)];
    KonkurrentErgebnisse[static_cast<std::size_t>(k)].Koennen = k % 11;
  }
  AnzahlKonkurrenten = MaxKonkurrenten;
  LoadZusatzVerkehr();
  const std::int32_t m = AnzahlZusatzVerkehr;
  if (m < 1) return false;
  // The route objects again and again, each copy shifted a little.
  for (std::int32_t i = m; i < Routen; ++i) {
    ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
    o = ZusatzVerkehr[static_cast<std::size_t>(i % m)];
    const float dx = static_cast<float>(i / m % 10) * 30, dy = static_cast<float>(i / m / 10) * 30;
    for (std::int32_t p = 0; p < o.AnzahlPunkte; ++p) {
      o.Punkte[static_cast<std::size_t>(p)].x += dx;
      o.Punkte[static_cast<std::size_t>(p)].y += dy;
    }
  }
  AnzahlZusatzVerkehr = Routen;
  for (std::int32_t mm = 2; mm < AnzahlFlugzeugModelle; ++mm) LoadDDDFlugzeug(mm);
  for (std::int32_t t = 0; t < AnzahlObjektTypen; ++t)
    LoadDDDObjekt(ObjektePfad, static_cast<std::uint16_t>(t));
  InitKonkurrenten();
  MakePlatzRouten();
  InitPlatzVerkehr();
  Framerate = 50;
  Zeitraffer = 1;
  FrameZaehler = 1;
  WindSchrittX = WindX / Framerate;
  WindSchrittY = WindY / Framerate;
  const Flugplatz& T = Flugplaetze[0];
  AugeX = T.Pistenstart.x;
  AugeY = T.Pistenstart.y;
  AugeZ = T.Pistenstart.z - 500;
  return AnzahlZusatzVerkehr == MaxZusatzVerkehr;
}

void Schritt() {
  SimZeit += 1.0 / Framerate;
  for (std::int32_t i = 0; i < AnzahlZusatzVerkehr; ++i) ZusatzObjektSchritt(i);
  ++FrameZaehler;
}

void BM_ZusatzVerkehrSchritt(benchmark::State& state) {
  if (!LadeVolleTabellen()) {
    state.SkipWithError("task demo folder not found (run the generate_demo_task_data test first)");
    return;
  }
  // Ten minutes first: the competitors are spread over their phases.
  for (int k = 0; k < 50 * 600; ++k) {
    Schritt();
    if (k % 50 == 0) UpdateThermiken();
  }
  for (auto _ : state) {
    Schritt();
    benchmark::DoNotOptimize(ZusatzVerkehr[419].x);
  }
}
BENCHMARK(BM_ZusatzVerkehrSchritt)->Unit(benchmark::kMicrosecond);

void BM_KonkurrentenSuche(benchmark::State& state) {
  if (!LadeVolleTabellen()) {
    state.SkipWithError("task demo folder not found (run the generate_demo_task_data test first)");
    return;
  }
  // Every competitor on its way to turnpoint 1, low and without a thermal,
  // at a height from which no thermal is in reach.
  std::array<ZusatzObjekt, MaxKonkurrenten> suchend{};
  for (std::int32_t k = 0; k < MaxKonkurrenten; ++k) {
    ZusatzObjekt o = ZusatzVerkehr[static_cast<std::size_t>(Routen + k)];
    o.AktPunkt = 2;
    o.z = GetTerrainHeight(o.x, o.y) - 150;
    o.ThermikNr = o.NahThermik = KeineThermik;
    o.PunktAbstand = 20000;
    suchend[static_cast<std::size_t>(k)] = o;
  }
  FrameZaehler = 45 * 1000;
  std::int64_t gefunden = 0;
  for (auto _ : state) {
    for (std::int32_t k = 0; k < MaxKonkurrenten; ++k)
      ZusatzVerkehr[static_cast<std::size_t>(Routen + k)] = suchend[static_cast<std::size_t>(k)];
    for (std::int32_t k = 0; k < MaxKonkurrenten; ++k) {
      MoveKonkurrent(Routen + k, 2);
      gefunden += ZusatzVerkehr[static_cast<std::size_t>(Routen + k)].ThermikNr != KeineThermik;
    }
  }
  state.counters["found"] = static_cast<double>(gefunden) / static_cast<double>(state.iterations());
  state.counters["thermals"] = ThermikAnzahl;
}
BENCHMARK(BM_KonkurrentenSuche)->Unit(benchmark::kMicrosecond);

}  // namespace
