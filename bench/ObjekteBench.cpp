// The scenery objects on the demo landscape, under an X server (Xvfb with
// Mesa's software renderer) at the demo's 1024 x 768: the real start-up,
// then the start-up steps of the objects again (model loading, sorting the
// placed objects into cells, the auto-generated scenery's build, the
// out-landing fields), and a fixed view 300 m above Talheim looking along
// the runway, drawn with the objects on (placed objects, auto-generated
// scenery, out-landing fields, shadows and the airfield marks) and off.
// Each frame case reports ms a frame, the OpenGL state changes the drawers
// issued through their state cache a frame, and the faces they drew; the
// last lines:
//   objects: <on> ms a frame with, <off> without: <on - off> ms for the objects
//
// With GW_RENDER_BILDER=<folder> each frame case's last frame is written
// there as a PPM picture.
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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
#include "controls/Optionen.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/Position.h"
#include "platform/Fenster.h"
#include "platform/Zufall.h"
#include "render/Display.h"
#include "render/GLZustand.h"
#include "render/Kacheln.h"
#include "render/NearMesh.h"
#include "render/ObjektStapel.h"
#include "render/StatischeObjekte.h"
#include "render/Transform.h"
#include "support/Aussenkamera.h"
#include "world/Autogen.h"
#include "world/AutogenBuild.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"
#include "world/Landefelder.h"
#include "world/ModellTabellen.h"
#include "world/PlacedObjects.h"

namespace {

using namespace gw;

constexpr int kBilder = 200;  // frames per case

struct Messung {
  double ms = 0, wechsel = 0, dreiecke = 0;
};
Messung g_mit, g_ohne;

bool Starte() {
  if (!gwtest::StarteDemoFenster("the objects benchmark")) return false;
  return true;
}

// The eye 300 m above Talheim's start point, looking along the runway and
// down a little; the glider on its runway, the marks shown.
void Aufstellen() {
  ShowGroundMarks = 1;
  LandefelderMarkieren = 1;
  const Flugplatz& p = Flugplaetze[0];
  gwtest::Aussenkamera(p.Pistenstart.x, p.Pistenstart.y, 300.0f, Kurs, -0.25f);
}

// The scenery as the start-up left it, and the same without any object.
Zellkarte<std::int32_t> g_zellen;
Zellkarte<AutogenZelle> g_autogen;
void ObjekteAn(bool an) {
  if (an) {
    ObjectCellMap = g_zellen;
    AutogenGrid = g_autogen;
    ShowGroundMarks = 1;
    return;
  }
  for (auto& spalte : ObjectCellMap) spalte.fill(0);
  for (auto& spalte : AutogenGrid)
    for (AutogenZelle& z : spalte) z.Objekt = -1;
  ShowGroundMarks = 0;
}

void BM_Ansicht(benchmark::State& state, bool an, Messung* m) {
  Aufstellen();
  ObjekteAn(an);
  // A few frames first: the instances, caches and textures near the eye
  // are made in them.
  for (int i = 0; i < 10; ++i) {
    RenderScene();
    SwapWindow(DC1);
  }
  glFinish();
  const std::int64_t w0 = GLZustandswechsel, d0 = StapelGezeichnet + LaufDreiecke;
  const auto t0 = std::chrono::steady_clock::now();
  std::int64_t n = 0;
  for (auto _ : state) {
    RenderScene();
    SwapWindow(DC1);
    ++n;
  }
  glFinish();
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  m->ms = n > 0 ? 1000.0 * s / static_cast<double>(n) : 0.0;
  m->wechsel = n > 0 ? static_cast<double>(GLZustandswechsel - w0) / static_cast<double>(n) : 0.0;
  m->dreiecke =
      n > 0 ? static_cast<double>(StapelGezeichnet + LaufDreiecke - d0) / static_cast<double>(n) : 0.0;
  state.counters["ms_frame"] = m->ms;
  state.counters["state_changes"] = m->wechsel;
  state.counters["faces"] = m->dreiecke;
  RenderScene();
  gwtest::SchreibeBild(an ? "objects_on" : "objects_off");
  ObjekteAn(true);
}

// The start-up steps again, each alone.  Sorting the objects, building the
// autogen grid and laying out the fields change what the next step reads,
// so each runs the steps before it untimed.
void Vorher(int schritt) {
  if (schritt >= 1) BucketStaticObjects();
  if (schritt >= 2) {
    BuildAutogen();
    RandSeed = 4711;
  }
}
std::array<ObjektTyp, MaxObjektTypen> g_typen;
void BM_Schritt(benchmark::State& state, int schritt) {
  // (Reading the models again would undo the turn of the lever boxes.)
  if (schritt == 0) g_typen = ObjektTypen;
  for (auto _ : state) {
    state.PauseTiming();
    Vorher(schritt);
    state.ResumeTiming();
    switch (schritt) {
      case 0:
        LoadAlleObjektTypen();
        LoadFlugzeugModelle();
        break;
      case 1:
        BucketStaticObjects();
        break;
      case 2:
        BuildAutogen();
        break;
      default:
        GenerateOutlandingFields();
        break;
    }
  }
  // The state of the start-up again.
  if (schritt == 0) ObjektTypen = g_typen;
  BucketStaticObjects();
  BuildAutogen();
  GenerateOutlandingFields();
  g_zellen = ObjectCellMap;
  g_autogen = AutogenGrid;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!Starte()) return 1;
  g_zellen = ObjectCellMap;
  g_autogen = AutogenGrid;
  const char* namen[] = {"startup/models", "startup/bucket_objects", "startup/build_autogen",
                         "startup/outlanding_fields"};
  for (int s = 0; s < 4; ++s)
    benchmark::RegisterBenchmark(namen[s], BM_Schritt, s)
        ->Iterations(s == 0 ? 3 : 5)
        ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("view_300m/objects_on", BM_Ansicht, true, &g_mit)
      ->Iterations(kBilder)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("view_300m/objects_off", BM_Ansicht, false, &g_ohne)
      ->Iterations(kBilder)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("300 m above Talheim, objects on: %.2f ms a frame, %.0f cached state changes, %.0f faces\n",
              g_mit.ms, g_mit.wechsel, g_mit.dreiecke);
  std::printf("300 m above Talheim, objects off: %.2f ms a frame, %.0f cached state changes, %.0f faces\n",
              g_ohne.ms, g_ohne.wechsel, g_ohne.dreiecke);
  std::printf("objects: %.2f ms a frame with, %.2f without: %.2f ms for the objects\n", g_mit.ms, g_ohne.ms,
              g_mit.ms - g_ohne.ms);
  std::fflush(stdout);
  return 0;
}
