// Drawing the clouds of the demo sky at 13:00 in a 1024 x 768 window (run
// under a display, e.g. Xvfb with Mesa's software renderer): from the valley
// airfield's ground, and from just under the cloud base, where the near
// clouds fill the view.  Each iteration draws one frame's clouds and waits
// for them (glFinish).
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <string>

#include "app/InitVariablen.h"
#include "controls/Blickwinkel.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/Aufwind.h"
#include "flight/ThermikKarte.h"
#include "platform/Fenster.h"
#include "render/Display.h"
#include "render/KachelIndex.h"
#include "render/Transform.h"
#include "render/Wolken.h"
#include "render/Wolkenschatten.h"
#include "support/Demoordner.h"
#include "world/Gelaende.h"

namespace {

using namespace gw;

constexpr int W = 1024, H = 768;
constexpr float TalheimX = 33800, TalheimY = 42000;

bool Fenster() {
  static int fenster = 0;
  if (fenster > 0) return true;
  if (!AppInit("Gleitwerk bench")) return false;
  fenster = OpenWindow("Gleitwerk bench", 0, 0, W, H, 24);
  if (fenster <= 0) return false;
  ShowWindow(fenster);
  const int kontext = CreateGLContext(fenster);
  if (kontext <= 0) return false;
  DC1 = fenster;
  RC1 = kontext;
  return true;
}

// The demo's thermals and clouds at 13:00 with the eye `hoehe` m above the
// valley airfield, or (hoehe < 0) that far below the clouds' base there;
// false when the demo folder or a display is missing.
bool Himmel(float hoehe) {
  if (!Fenster() || !gwtest::LadeDemoLandschaft(46800)) return false;
  BildBreite = W;
  BildHoehe = H;
  Seitenverhaeltnis = static_cast<float>(W) / H;
  Sichtwinkel = 60;
  glViewport(0, 0, W, H);
  SetzeGLGrundzustand();
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  AugeX = SegelflugzeugX = TalheimX;
  AugeY = SegelflugzeugY = TalheimY;
  const float boden = GetTerrainHeight(TalheimX, TalheimY);
  AugeZ = SegelflugzeugZ = hoehe >= 0 ? boden - hoehe : -Wolkenbasis + boden / 2 - hoehe;
  gwtest::ErzeugeDemoLuft();
  LoadCloudTexture();
  Cockpitsicht = 0;
  return CloudTextureId != 0;
}

void Zeichne(benchmark::State& state, float hoehe, float nickGrad) {
  if (!Himmel(hoehe)) {
    state.SkipWithError("no display or no demo folder (run the generate_demo_data test first)");
    return;
  }
  KameraNick = nickGrad / 57.3f;
  int blick = 0;
  for (auto _ : state) {
    // A new heading each frame: all around the horizon in 12 frames.
    KameraGier = static_cast<float>(blick++ % 12) * 0.5235988f;
    UpdateWinkelSinCos();
    BuildMatrizen();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetPerspektive(0.5f, 15000);
    ZeichneWolken();
    glFinish();
  }
  state.counters["clouds"] = static_cast<double>(SichtbareThermikAnzahl);
  state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

void BM_WolkenVomBoden(benchmark::State& state) {
  Zeichne(state, 2, 5);
}
BENCHMARK(BM_WolkenVomBoden)->Unit(benchmark::kMillisecond);

// 100 m under the cloud base, looking 30 degrees up into the near clouds.
void BM_WolkenUnterDerBasis(benchmark::State& state) {
  Zeichne(state, -100, 30);
}
BENCHMARK(BM_WolkenUnterDerBasis)->Unit(benchmark::kMillisecond);

}  // namespace
