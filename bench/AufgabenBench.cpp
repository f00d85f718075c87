// The moving map, its preparation and one video frame, on the demo data in
// a 1024 x 768 window (run under an X server, e.g. xvfb-run).
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "platform/AviSchreiber.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "platform/FgwZeichnen.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/KachelIndex.h"
#include "support/DemoKarte.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Flugschreiber.h"
#include "tasks/Karte.h"
#include "tasks/Video.h"
#include "world/Gelaende.h"

namespace {

using namespace gw;

// The window, the kit and the demo's map with the triangle task; false
// without a display.
bool Einrichten() {
  static int fenster = -1;
  if (fenster >= 0) return fenster > 0;
  fenster = 0;
  if (!AppInit("Gleitwerk bench")) return false;
  BildBreite = 1024;
  BildHoehe = 768;
  fenster = OpenWindow("Gleitwerk bench", 0, 0, BildBreite, BildHoehe, 24);
  if (fenster <= 0 || CreateGLContext(fenster) <= 0) return false;
  ShowWindow(fenster);
  DC1 = fenster;
  glViewport(0, 0, BildBreite, BildHoehe);
  FgwInit();
  VBHaupt = FgwVBAlloc(BildBreite, BildHoehe);
  VBHauptPixel = FgwVBAddress(VBHaupt);
  FgwSetClip(0, BildBreite - 1, 0, BildHoehe - 1);
  gwtest::DemoKartenaufgabe();
  return true;
}

void BM_PrepareICAOMap(benchmark::State& state) {
  if (!Einrichten()) return state.SkipWithError("no display");
  for (auto _ : state) PrepareICAOMap();
  state.SetLabel(std::to_string(KarteBreite) + " x " + std::to_string(KarteHoehe));
}
BENCHMARK(BM_PrepareICAOMap)->Unit(benchmark::kMillisecond);

// The map screen of one frame with the whole recorder full: 30000 samples
// on circles around the glider, all within the section shown.
void BM_DrawMapMit30000Spurpunkten(benchmark::State& state) {
  if (!Einrichten()) return state.SkipWithError("no display");
  PrepareICAOMap();
  SegelflugzeugX = 40000;
  SegelflugzeugY = 45000;
  PositionsHilfe = 1;
  Windstaerke = 4;
  KarteFlugweg = 1;
  CentreMap();
  for (int i = 1; i <= 30000; ++i) {
    const double a = i * 0.013, r = 200 + (i % 300) * 55.0;
    FlugschreiberDaten[static_cast<std::size_t>(i)].Laenge =
        XToLongitude(static_cast<float>(40000 + r * std::cos(a)));
    FlugschreiberDaten[static_cast<std::size_t>(i)].Breite =
        YToLatitude(static_cast<float>(45000 + r * std::sin(a)));
  }
  FlugschreiberAnzahl = 30001;
  for (auto _ : state) {
    DrawMap();
    glFinish();
  }
}
BENCHMARK(BM_DrawMapMit30000Spurpunkten)->Unit(benchmark::kMillisecond);

// One video frame: read back 1024 x 768, scaled to 640 x 480, coded (MJPG
// at quality 75, or uncompressed) and written.
void BM_Videoframe(benchmark::State& state) {
  if (!Einrichten()) return state.SkipWithError("no display");
  AviStop();
  VideoDatei = "/tmp/gleitwerk-bench.avi";
  VideoLaufwerk = "/tmp/";
  VideoBudget = 0;
  AviBreite = 640;
  AviHoehe = 480;
  AviBildrate = 25;
  Framerate = 25;  // the program at the video's rate: one video frame a call
  VideoReserveMB = 500;
  AviQualitaet = 75;
  AviCodec = state.range(0) == 1 ? kAviCodecMJPG : kAviCodecDIB;
  VideoAufnahme = 1;
  VideoVoll = 0;
  glClearColor(0.3f, 0.5f, 0.8f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  AviFrame();  // opens
  int n = 0;
  for (auto _ : state) {
    AviFrame();
    if (++n % 500 == 0) {  // keep the file small
      state.PauseTiming();
      AviStop();
      VideoAufnahme = 1;
      AviFrame();
      state.ResumeTiming();
    }
  }
  AviStop();
  std::remove(VideoDatei.c_str());
  state.SetLabel(state.range(0) == 1 ? "MJPG" : "DIB");
}
BENCHMARK(BM_Videoframe)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
