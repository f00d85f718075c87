// The demo glider's cockpit pictures as the generator paints them: the
// board of the panel is never pure black (pure black is transparent) while
// the picture around it is, and the message and computer backgrounds are
// light enough for their dark text.
#include <gtest/gtest.h>

#include <string>

#include "platform/Fgw.h"

namespace {

const std::string kOrdner = std::string(GW_DEMO_DIR) + "/Daten/AC-Daten/Demo/";

bool Schwarz(int x, int y) {
  int r, g, b;
  gw::FgwSplitRGB(gw::FgwGetPixel(x, y), r, g, b);
  return (r | g | b) == 0;
}

int Helligkeit(int x, int y) {
  int r, g, b;
  gw::FgwSplitRGB(gw::FgwGetPixel(x, y), r, g, b);
  return (r + g + b) / 3;
}

TEST(DemoCockpit, BoardOpaqueAroundItTransparent) {
  gw::FgwVBSetDepth(24);
  const int vb = gw::FgwVBAlloc(512, 512);
  ASSERT_GT(vb, 0);
  gw::FgwVBSelect(vb);
  ASSERT_EQ(gw::FgwLoadBMP(kOrdner + "DemoPanel.bmp", 0), 0);
  int loecher = 0, aussen = 0;
  for (int y = 16; y < 160; ++y)
    for (int x = 16; x < 496; ++x) loecher += Schwarz(x, y);
  for (int y = 180; y < 512; ++y)
    for (int x = 0; x < 512; ++x) aussen += !Schwarz(x, y);
  EXPECT_EQ(loecher, 0) << "pure black on the board would be holes";
  EXPECT_EQ(aussen, 0) << "below the board the picture is transparent";
}

TEST(DemoCockpit, BackgroundsOfMessagesAndComputerAreLight) {
  gw::FgwVBSetDepth(24);
  const int vb = gw::FgwVBAlloc(640, 480);
  ASSERT_GT(vb, 0);
  gw::FgwVBSelect(vb);
  ASSERT_EQ(gw::FgwLoadBMP(kOrdner + "DemoCockpit.bmp", 0), 0);
  EXPECT_GT(Helligkeit(440, 60), 180) << "message panel";
  EXPECT_GT(Helligkeit(380, 370), 150) << "flight computer";
  int r, g, b;
  gw::FgwSplitRGB(gw::FgwGetPixel(440, 60), r, g, b);
  EXPECT_EQ(r, b) << "red and blue are exchanged on the way to the screen";
}

}  // namespace
