// The demo started in this process and looked at from beside Talheim's
// hangars: the picture with its objects and ground marks against the same
// view without them.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Lebenszyklus.h"
#include "app/RenderPass.h"
#include "controls/Ansichten.h"
#include "controls/Blickwinkel.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "flight/Position.h"
#include "platform/Fenster.h"
#include "render/Display.h"
#include "render/Kacheln.h"
#include "render/NearMesh.h"
#include "render/StatischeObjekte.h"
#include "render/Transform.h"
#include "support/Aussenkamera.h"
#include "support/TestSupport.h"
#include "world/AutogenBuild.h"
#include "world/Gelaende.h"
#include "world/PlacedObjects.h"

namespace {

using namespace gw;
namespace fs = std::filesystem;

struct Bild {
  std::vector<unsigned char> px;
  unsigned char* At(int x, int y) { return &px[static_cast<std::size_t>(y * BildBreite + x) * 3]; }
};

Bild Zeichne() {
  for (int i = 0; i < 4; ++i) {
    RenderScene();
    SwapWindow(DC1);
  }
  RenderScene();
  Bild b;
  b.px.resize(static_cast<std::size_t>(BildBreite) * BildHoehe * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, BildBreite, BildHoehe, GL_RGB, GL_UNSIGNED_BYTE, b.px.data());
  return b;
}

TEST(EndToEnd, TheAirfieldShowsItsHangarsAndGroundMarks) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display";
  const std::string base = gwtest::MakeTempFolder("szenerie");
  fs::copy(GW_DEMO_DIR, base, fs::copy_options::recursive);
  ASSERT_EQ(::chdir((base + "EXE").c_str()), 0);
  ASSERT_TRUE(AppInit("Gleitwerk"));
  FormCreate();

  // 20 m up, 100 m south-west of the first hangar, looking at it.
  int h = 0;
  while (h < AnzahlPlacedObjects && PlacedObjects[static_cast<std::size_t>(h)].Name != "Halle.DDD") ++h;
  ASSERT_LT(h, AnzahlPlacedObjects);
  const PlacedObject& halle = PlacedObjects[static_cast<std::size_t>(h)];
  ShowGroundMarks = 1;
  const float gier = 0.3f;
  gwtest::Aussenkamera(halle.x - 100 * std::cos(gier), halle.y - 100 * std::sin(gier), 20, gier, -0.1f);

  Bild mit = Zeichne();
  const Zellkarte<std::int32_t> zellen = ObjectCellMap;
  for (auto& spalte : ObjectCellMap) spalte.fill(0);
  ShowGroundMarks = 0;
  Bild ohne = Zeichne();
  ObjectCellMap = zellen;

  // The hangars, the club house and the wind sock: a large patch of the
  // picture changes, in the greys of metal walls and roofs.
  int anders = 0, grau = 0, blau = 0;
  for (int y = 0; y < BildHoehe; ++y)
    for (int x = 0; x < BildBreite; ++x) {
      const unsigned char *a = mit.At(x, y), *b = ohne.At(x, y);
      blau += a[2] > 150 && a[0] < 60 && a[1] < 60;
      if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 30) continue;
      ++anders;
      grau += std::abs(a[0] - a[2]) < 30 && a[1] > 60;
    }
  const int n = BildBreite * BildHoehe;
  EXPECT_GT(anders, n / 50) << grau << " grey of " << anders << " changed pixels";
  EXPECT_GT(grau, anders / 3);
  EXPECT_GT(blau, 50) << "the runway's blue outline";
  FormDestroy();
  AppShutdown();
}

}  // namespace
