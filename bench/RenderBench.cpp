// The render pass on the demo landscape, under an X server (Xvfb with Mesa's
// software renderer) at the demo's 1024 x 768: the real start-up, then the
// scene drawn from fixed eye points (on Talheim's runway, 300 m and 1500 m
// above the land, at terrain detail 2 and 14) for a few hundred frames each,
// every frame swapped.  In the same run a plain full-screen textured,
// depth-tested quad drawn at four depths gives the ceiling of the renderer.
// One line per case, and last:
//   render: <F> fps, quad ceiling <C> fps, ratio <F/C>
// F is the slowest case at the demo's own terrain detail.
//
// A line gives the time of an LR block load.
//
// With GW_RENDER_BILDER=<folder> each case's last frame is written there as
// a PPM picture.
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Lebenszyklus.h"
#include "app/RenderPass.h"
#include "controls/Ansichten.h"
#include "controls/Blickwinkel.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/Position.h"
#include "platform/Fenster.h"
#include "render/Display.h"
#include "render/Kacheln.h"
#include "render/NearMesh.h"
#include "render/Transform.h"
#include "support/Aussenkamera.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace {

using namespace gw;

constexpr int kBilder = 240;  // frames per case

struct Fall {
  std::string name;
  int detail;
  float hoehe;  // eye above the ground, m
  float nick;   // camera pitch, rad (up positive)
  double fps = 0;
};

std::vector<Fall> g_faelle;
double g_decke = 0;
int g_demoDetail = 2;

bool Starte() {
  if (!gwtest::StarteDemoFenster("the render benchmark")) return false;
  g_demoDetail = TerrainDetail;
  return true;
}

// The terrain sizes of a detail level, as the start values give them.
void Detail(int d) {
  TerrainDetail = d;
  NahgitterGroesse();
  InitTerrainConstants();
}

// The eye over Talheim's start point, looking along the runway.
void Aufstellen(const Fall& f) {
  Detail(f.detail);
  const Flugplatz& p = Flugplaetze[0];
  gwtest::Aussenkamera(p.Pistenstart.x, p.Pistenstart.y, f.hoehe, Kurs, f.nick);
}

double Messe(benchmark::State& state, void (*bild)()) {
  // A few frames first: the patches near the eye load in them.
  for (int i = 0; i < 5; ++i) {
    bild();
    SwapWindow(DC1);
  }
  glFinish();
  const auto t0 = std::chrono::steady_clock::now();
  std::int64_t n = 0;
  for (auto _ : state) {
    bild();
    SwapWindow(DC1);
    ++n;
  }
  glFinish();
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return s > 0 ? static_cast<double>(n) / s : 0.0;
}

void Szene() {
  RenderScene();
}

void BM_Szene(benchmark::State& state, Fall* f) {
  Aufstellen(*f);
  f->fps = Messe(state, Szene);
  state.counters["fps"] = f->fps;
  // The last frame once more, for the picture (the back buffer after a
  // swap holds nothing defined).
  RenderScene();
  gwtest::SchreibeBild(f->name);
}

// The ceiling: the same window filled four times by a textured quad, back
// to front, each layer passing the depth test.
GLuint g_quadTextur = 0;
void Quads() {
  glViewport(0, 0, BildBreite, BildHoehe);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SetPerspektive(0.5f, 15000.0f);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, g_quadTextur);
  for (int k = 0; k < 4; ++k) {
    const float d = 1000.0f - 200.0f * static_cast<float>(k);  // nearer each time
    const float w = d * 2.0f, h = d * 2.0f;
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex3f(-w, -h, -d);
    glTexCoord2f(0, 0);
    glVertex3f(-w, h, -d);
    glTexCoord2f(1, 0);
    glVertex3f(w, h, -d);
    glTexCoord2f(1, 1);
    glVertex3f(w, -h, -d);
    glEnd();
  }
  glDisable(GL_TEXTURE_2D);
}

void BM_Decke(benchmark::State& state) {
  if (g_quadTextur == 0) {
    std::vector<unsigned char> bild(256 * 256 * 3);
    for (int i = 0; i < 256 * 256; ++i) {
      bild[3 * i] = static_cast<unsigned char>(i * 7);
      bild[3 * i + 1] = static_cast<unsigned char>(i >> 8);
      bild[3 * i + 2] = 90;
    }
    std::int32_t t = 0;
    MakeTexture(256, 256, TerrainMipmaps, 1, GL_RGB, GL_RGB, bild.data(), t);
    g_quadTextur = static_cast<GLuint>(t);
  }
  glDisable(GL_FOG);
  glDisable(GL_BLEND);
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  g_decke = Messe(state, Quads);
  state.counters["fps"] = g_decke;
  Quads();
  gwtest::SchreibeBild("quads");
}

// A block load in flight: four tile pictures read, cut and the window
// uploaded.
double g_blockMs = 0;
void BM_LRBlock(benchmark::State& state) {
  Detail(g_demoDetail);
  const auto t0 = std::chrono::steady_clock::now();
  std::int64_t n = 0;
  for (auto _ : state) {
    LoadLRBlock(LRBlockI, LRBlockJ);
    glFinish();
    ++n;
  }
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  g_blockMs = n > 0 ? 1000.0 * s / static_cast<double>(n) : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!Starte()) return 1;
  const std::vector<Fall> faelle = {
      {"runway", g_demoDetail, 1.2f, -0.02f},   {"300m", g_demoDetail, 300.0f, -0.12f},
      {"1500m", g_demoDetail, 1500.0f, -0.20f}, {"runway_detail14", 14, 1.2f, -0.02f},
      {"300m_detail14", 14, 300.0f, -0.12f},    {"1500m_detail14", 14, 1500.0f, -0.20f},
  };
  g_faelle = faelle;
  for (Fall& f : g_faelle)
    benchmark::RegisterBenchmark(("render/" + f.name).c_str(), BM_Szene, &f)
        ->Iterations(kBilder)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  benchmark::RegisterBenchmark("render/quad_ceiling", BM_Decke)
      ->Iterations(kBilder)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("render/lr_block_load", BM_LRBlock)
      ->Iterations(8)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  double langsamste = 0;
  for (const Fall& f : g_faelle) {
    std::printf("%s (detail %d): %.1f fps\n", f.name.c_str(), f.detail, f.fps);
    if (f.detail == g_demoDetail && f.fps > 0 && (langsamste == 0 || f.fps < langsamste)) langsamste = f.fps;
  }
  std::printf("LR block load: %.1f ms\n", g_blockMs);
  std::printf("quad ceiling: %.1f fps\n", g_decke);
  std::printf("render: %.1f fps, quad ceiling %.1f fps, ratio %.2f\n", langsamste, g_decke,
              g_decke > 0 ? langsamste / g_decke : 0.0);
  std::fflush(stdout);
  return 0;
}
