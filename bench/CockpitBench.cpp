// The cockpit's costs on the demo glider:
//  - SolveEndanflug in its worst case: of a grid of goals (distance, height,
//    wind), the one that takes the most iteration steps (budget about 50 us);
//  - one flight-computer page into its buffer (page 9, the final glide to
//    the reference point, solved every tenth frame as the page does);
//  - the cockpit pass (panel, instruments, extras, levers, text overlay,
//    message panel and flight computer) at 1024 x 768; it needs an X display
//    (run under Xvfb: DISPLAY=:n) and finishes every frame (budget about
//    3 ms a frame).
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/support/Cockpitszene.h"
#include "cockpit/Bordcomputer.h"
#include "cockpit/ComputerSeiten.h"
#include "cockpit/Hud.h"
#include "cockpit/Meldungen.h"
#include "cockpit/UnitEndanflug.h"
#include "controls/Optionen.h"
#include "platform/Fenster.h"

namespace {

using namespace gw;

struct Ziel {
  float wind, windrichtung, entfernung, hoehe, fahrt0;
};

Ziel SchwersterFall() {
  Ziel schwer{};
  std::int32_t meiste = -1;
  for (float wind : {0.0f, 20.0f, 45.0f, 70.0f})
    for (float richtung : {0.0f, 60.0f, 120.0f, 180.0f})
      for (float entfernung : {1.0f, 5.0f, 20.0f, 45.0f, 80.0f})
        for (float hoehe : {150.0f, 600.0f, 1500.0f, 3000.0f}) {
          float v, k, gs, st, si, e, ge, r, eh;
          std::int32_t kl, n;
          SolveEndanflug(v, k, gs, 1.225f, 361, wind, richtung, 90, entfernung, hoehe, 100, st, si, e, ge, r,
                         eh, kl, n);
          if (n > meiste) {
            meiste = n;
            schwer = {wind, richtung, entfernung, hoehe, 100};
          }
        }
  return schwer;
}

void BM_SolveEndanflugSchwersterFall(benchmark::State& state) {
  if (!gwtest::LadeDemoCockpit()) {
    state.SkipWithError("no demo base folder");
    return;
  }
  const Ziel z = SchwersterFall();
  std::int32_t n = 0;
  for (auto _ : state) {
    float v, k, gs, st, si, e, ge, r, eh;
    std::int32_t kl;
    benchmark::DoNotOptimize(SolveEndanflug(v, k, gs, 1.225f, 361, z.wind, z.windrichtung, 90, z.entfernung,
                                            z.hoehe, z.fahrt0, st, si, e, ge, r, eh, kl, n));
  }
  state.counters["iterations"] = n;
}
BENCHMARK(BM_SolveEndanflugSchwersterFall);

void BM_ComputerSeiteInPuffer(benchmark::State& state) {
  if (!gwtest::LadeDemoCockpit()) {
    state.SkipWithError("no demo base folder");
    return;
  }
  FgwInit();
  FgwVBSetDepth(24);
  VBHaupt = FgwVBAlloc(1024, 768);
  VBCockpitBitmap = FgwVBAlloc(640, 480);
  InitCockpitPuffer();
  LadeFonts();
  LadeBMP(VBCockpitBitmap, ACDatenPfad + std::string(ACRecord.CockpitBildDatei.view()), 0);
  Masse = 361;
  SegelflugzeugZ = -1200;
  Fahrt = 30;
  ReferenzPunkt = {0, -25000};
  ComputerPage = 9;
  for (auto _ : state) {
    ++FrameZaehler;
    ComputerInPuffer();
  }
}
BENCHMARK(BM_ComputerSeiteInPuffer);

void BM_CockpitPass1024x768(benchmark::State& state) {
  static gwtest::CockpitFenster fenster;
  static bool offen = false;
  if (!offen) {
    if (!gwtest::LadeDemoCockpit() || !fenster.Oeffnen(1024, 768)) {
      state.SkipWithError("no X display or no demo base folder");
      return;
    }
    fenster.LadeBilder();
    offen = true;
  }
  gwtest::CockpitBlick();
  FlugGestartet = 1;
  ComputerOn = 1;
  ComputerPage = 1;
  FrameZaehler = 20;
  ShowCockpitMessage(1, 0, 0, TextA[4].view(), 1);
  SetPerspektive(0.05f, 30.0f);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDepthRange(0.005, 1.0);
    glDisable(GL_DEPTH_TEST);
    DrawCockpitPanel();
    DrawCockpitInstruments();
    DrawAircraftSurfaceOverlay();
    DrawCockpitExtras();
    glEnable(GL_DEPTH_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCockpitHebel();
    glDepthRange(0.0, 1.0);
    if (state.range(0) == 1) {
      DrawHud();
      DrawCockpitMessages();
      DrawFlightComputer();
      SetPerspektive(0.05f, 30.0f);
    }
    glFinish();
  }
}
BENCHMARK(BM_CockpitPass1024x768)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
