// The airfield traffic of the demo landscape: one sub-step of the movers of
// both airfields, and one frame of the traffic driver with its drawing (the
// winch cable, the tow rope, the tow plane's dust; under an X display).
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <string>

#include "app/InitVariablen.h"
#include "app/Startsituation.h"
#include "cockpit/Sollfahrttools.h"
#include "controls/Blickwinkel.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/CockpitLayout.h"
#include "platform/Fenster.h"
#include "render/Display.h"
#include "render/KachelIndex.h"
#include "render/Transform.h"
#include "support/Demoordner.h"
#include "traffic/Kumpel.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/Seile.h"
#include "traffic/Staub.h"
#include "traffic/Verkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace {

using namespace gw;

// The demo's start-up up to the airfield traffic, launched by aero-tow from
// Bergfeld (airfield 1), the eye between both airfields so that both move.
bool LadeDemo() {
  if (!gwtest::LadeDemoLandschaft()) return false;
  ReadKumpelinfo();
  LadeACdata();
  PreparePolars();
  LadeCockpitLayout();
  StartFlugplatz = ZielFlugplatz = AktFlugplatz = 1;
  ReadAirportinfo();
  InitStartSituation();
  MakePlatzRouten();
  InitPlatzVerkehr();
  Framerate = 50;
  FramerateInt = 50;
  Zeitraffer = 1;
  FrameZaehler = 1;
  const Punkt3& a = Flugplaetze[0].Pistenstart;
  const Punkt3& b = Flugplaetze[1].Pistenstart;
  AugeX = (a.x + b.x) / 2;
  AugeY = (a.y + b.y) / 2;
  AugeZ = a.z - 300;
  return true;
}

void BM_PlatzVerkehrSchritt(benchmark::State& state) {
  if (!LadeDemo()) {
    state.SkipWithError("demo folder not found (run the generate_demo_data test first)");
    return;
  }
  for (auto _ : state) {
    for (std::int32_t a = 0; a < AnzahlFlugplaetze; ++a) PlatzVerkehrSchritt(a);
    ++FrameZaehler;
    benchmark::DoNotOptimize(PlatzVerkehr[1][1].x);
  }
}
BENCHMARK(BM_PlatzVerkehrSchritt);

// A frame of the traffic as the render pass draws it before the own
// glider's release: the waiting tow plane with its rope and dust, seen from
// behind the glider.
void BM_VerkehrZeichnen(benchmark::State& state) {
  if (!LadeDemo()) {
    state.SkipWithError("demo folder not found (run the generate_demo_data test first)");
    return;
  }
  if (!AppInit("Gleitwerk bench")) {
    state.SkipWithError("no X display");
    return;
  }
  const int fenster = OpenWindow("Gleitwerk bench", 0, 0, 1024, 768, 24);
  if (fenster <= 0 || CreateGLContext(fenster) <= 0) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  ShowWindow(fenster);
  BildBreite = 1024;
  BildHoehe = 768;
  Seitenverhaeltnis = 1024.0f / 768;
  Sichtwinkel = 50;
  glViewport(0, 0, 1024, 768);
  SetzeGLGrundzustand();
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const Flugplatz& A = Flugplaetze[1];
  AugeX = SegelflugzeugX - 20 * std::sin(A.Pistenrichtung);
  AugeY = SegelflugzeugY + 20 * std::cos(A.Pistenrichtung);
  AugeZ = SegelflugzeugZ - 4;
  Cockpitsicht = 0;
  KameraGier = A.Pistenrichtung - 1.5706806f;
  KameraNick = 0;
  FlugGestartet = 1;
  UpdateWinkelSinCos();
  BuildMatrizen();
  SetPerspektive(0.5f, 20000);
  for (int i = 0; i < 20; ++i) UpdateSchlepperStaub();
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    UpdateSchlepperStaub();
    DrawWindenseil();
    DrawSchlepperStaub();
    MoveVerkehr();
    glFinish();
  }
  CloseWindow(fenster);
}
BENCHMARK(BM_VerkehrZeichnen)->Unit(benchmark::kMillisecond);

}  // namespace
