// The program started on a copy of the demo base folder in this process,
// under an X server (skipped without one), its frames run as the idle
// handler runs them: a screenshot asked for in a frame (what F does) is
// written at that frame's end; the moving map (K) shows its info box in the
// window before the swap; recording switched on and off (J twice) leaves an
// MJPG video that ffprobe reads.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/FrameLoop.h"
#include "app/Lebenszyklus.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "platform/AviSchreiber.h"
#include "platform/Dateien.h"
#include "platform/Fenster.h"
#include "platform/FgwBild.h"
#include "render/Display.h"
#include "support/TestSupport.h"
#include "tasks/Fotos.h"
#include "tasks/Karte.h"
#include "tasks/Video.h"

namespace {

using namespace gw;

std::string Ausgabe(const std::string& cmd) {
  std::string out;
  std::FILE* p = ::popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  ::pclose(p);
  return out;
}

// One idle call: the frame, then the swap.
void Frame() {
  bool done = false;
  AppIdle(done);
}

TEST(Aufzeichnung, PhotoMapAndVideoOfTheDemoFlight) {
  if (!AppInit("Gleitwerk")) GTEST_SKIP() << "no display";
  gwtest::BaseFolder base("aufzeichnung");
  std::filesystem::copy(
      GW_DEMO_DIR, base.root(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  base.EnterExe();
  FormCreate();
  for (int i = 0; i < 8; ++i) Frame();

  // F: the photo of this frame, at its end.
  const std::string foto = base.root() + "Daten/Fotos/Demo00001.PCX";
  FotoAnfordern(0);
  EXPECT_FALSE(FileExists(foto));
  Frame();
  EXPECT_TRUE(FileExists(foto));
  FgwPcxHeader kopf;
  ASSERT_EQ(FgwReadPcxHeader(foto, kopf), 0);
  int w = 0, h = 0;
  FgwPcxSize(kopf, w, h);
  EXPECT_EQ(w, BildBreite);
  EXPECT_EQ(h, BildHoehe);

  // K: the map over the frame, its info box in the top left corner.
  KartenModus = 1;
  DrawMap();
  DoFrame();
  std::array<unsigned char, 3> p{};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(10, BildHoehe - 1 - 10, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p.data());
  EXPECT_EQ(p[0] << 16 | p[1] << 8 | p[2], 0xF1F6BA);
  SwapWindow(DC1);
  KartenModus = 0;

  // J, frames, J: an MJPG video in the video folder.
  VideoAufnahme = 1;
  for (int i = 0; i < 12; ++i) Frame();
  VideoAufnahme = 0;
  Frame();
  const int frames = AviFrameAnzahl;
  EXPECT_EQ(frames, 11);  // the first frame opened the file
  AviStop();
  const std::string video = base.root() + "daten/Videos/Gleitwerk.avi";
  const std::string probe = Ausgabe(
      "ffprobe -v error -select_streams v:0 -count_frames -show_entries "
      "stream=codec_name,width,height,nb_read_frames -of default=nw=1 '" +
      ToSlashes(*ResolvePath(video)) + "'");
  EXPECT_NE(probe.find("codec_name=mjpeg\nwidth=640\nheight=480"), std::string::npos) << probe;
  EXPECT_NE(probe.find("nb_read_frames=11"), std::string::npos) << probe;
}

}  // namespace
