// The second window: its own window and context, the cockpit loaded into
// that context without touching the main context's texture cache, the
// warm-up turn drawn with the main window's context, cockpit movement off,
// and the main context current at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Cockpitfenster.h"
#include "core/CallTrace.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/Fenster.h"
#include "render/Display.h"
#include "world/TexturCache.h"

namespace {

using namespace gw;

struct Ruf {
  std::string name;
  int kontext;
};
std::vector<Ruf> g_rufe;
bool Merke(const char* name) {
  g_rufe.push_back({name, CurrentGLContext()});
  // A loader of the second context taking a slot of the model texture cache.
  if (std::string(name) == "LoadCockpitHebel") TexturSlots[3] = 3;
  return false;
}

TEST(Cockpitfenster, TheCockpitGoesIntoAContextOfItsOwn) {
  if (!AppInit("Gleitwerk test")) GTEST_SKIP() << "no display";
  BildBreite = 64;
  BildHoehe = 48;
  Farbtiefe = 32;
  DC1 = OpenWindow("Gleitwerk test", 0, 0, BildBreite, BildHoehe, 32);
  ASSERT_GT(DC1, 0);
  RC1 = CreateGLContext(DC1);
  ASSERT_GT(RC1, 0);
  ZweitesFenster = 1;
  Cockpitbewegung = 1;
  TexturSlots.fill(-1);
  g_rufe.clear();
  SetCallObserver(Merke);
  Form2FormCreate();
  SetCallObserver(nullptr);

  ASSERT_GT(DC2, 0);
  ASSERT_GT(RC2, 0);
  EXPECT_NE(DC2, DC1);
  EXPECT_NE(RC2, RC1);
  EXPECT_EQ(ZweitesFenster, 1);
  int w = 0, h = 0;
  GetWindowClientSize(DC2, w, h);
  EXPECT_EQ(w, BildBreite);
  EXPECT_EQ(h, BildHoehe);
  int laden = 0, bilder = 0;
  for (const Ruf& r : g_rufe) {
    if (r.name == "LoadCockpitBitmap" || r.name == "LoadCockpitPanel" || r.name == "LoadCockpitHebel" ||
        r.name == "LoadTextFont2") {
      ++laden;
      EXPECT_EQ(r.kontext, RC2) << r.name << " loads into the second context";
    }
    if (r.name == "RenderScene") {
      ++bilder;
      EXPECT_EQ(r.kontext, RC1) << "the warm-up draws with the main window's context";
    }
  }
  EXPECT_EQ(laden, 4);
  EXPECT_EQ(bilder, 35);
  EXPECT_EQ(TexturSlots[3], -1) << "the main context's texture cache is left as it was";
  EXPECT_EQ(Cockpitbewegung, 0);
  EXPECT_EQ(CurrentGLContext(), RC1);
  CloseWindow(DC2);
  CloseWindow(DC1);
}

}  // namespace
