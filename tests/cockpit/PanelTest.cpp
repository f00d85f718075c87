// The instrument panel: its picture cut into tiles with pure black, and only
// pure black, transparent; the panel's extent and grid; a missing picture
// reported by name; the panel and the instruments dropped when the head
// turns away from them.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cockpit/Panel.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/CockpitLayout.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "platform/Report.h"
#include "render/Display.h"
#include "render/Instrumentelemente.h"
#include "render/Transform.h"
#include "support/GLTestfenster.h"
#include "support/TestSupport.h"

namespace {

using gwtest::Pixel;
using gwtest::Zaehle;

// A 24-bit BMP, colour(x, y) with y from the top.
template <typename F>
std::string Bmp(int w, int h, F farbe) {
  const int zeile = (w * 3 + 3) & ~3;
  std::string b(54 + static_cast<std::size_t>(zeile) * h, '\0');
  auto u32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  u32(2, static_cast<std::uint32_t>(b.size()));
  u32(10, 54);
  u32(14, 40);
  u32(18, static_cast<std::uint32_t>(w));
  u32(22, static_cast<std::uint32_t>(h));
  b[26] = 1;
  b[28] = 24;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::array<int, 3> c = farbe(x, y);
      const std::size_t at = 54 + static_cast<std::size_t>(h - 1 - y) * zeile + 3 * x;
      b[at] = static_cast<char>(c[2]);
      b[at + 1] = static_cast<char>(c[1]);
      b[at + 2] = static_cast<char>(c[0]);
    }
  return b;
}

class Panel : public testing::Test {
 protected:
  void SetUp() override {
    if (!fenster_.Oeffnen(W, H)) GTEST_SKIP() << "no display";
    ASSERT_GT(fenster_.kontext(), 0);
    gw::BildBreite = W;
    gw::BildHoehe = H;
    gw::Seitenverhaeltnis = 1;
    gw::Sichtwinkel = 60;
    glViewport(0, 0, W, H);
    gw::SetzeGLGrundzustand();
    glDisable(GL_DEPTH_TEST);
    gw::FgwInit();
    gw::FgwVBSetDepth(24);
    gw::VBHaupt = gw::FgwVBAlloc(W, H);
    gw::VBPanel512 = gw::FgwVBAlloc(512, 512);
    gw::VBCockpitBitmap = gw::FgwVBAlloc(640, 480);
    gw::ACDatenPfad = base_.root();
    gw::FlugzeugTyp = "Test";
    gw::TerrainMipmaps = 1;  // as the start file leaves it
    gw::LinearFilter = 1;
    gw::UpdateWinkelSinCos();
    gw::BuildMatrizen();  // the head looks along the body's x axis from its origin
  }
  static constexpr int W = 200, H = 200;
  gwtest::BaseFolder base_{"panel"};
  gwtest::GLTestfenster fenster_;
};

// Left half of the picture pure black, right half (0, 0, 1): seen against a
// red background the left half is gone and the right half stays dark.
TEST_F(Panel, PureBlackAndOnlyPureBlackIsTransparent) {
  base_.Write("panel.bmp", Bmp(512, 512, [](int x, int) {
                return x < 256 ? std::array<int, 3>{0, 0, 0} : std::array<int, 3>{0, 0, 1};
              }));
  gw::ACRecord.PanelBildDatei = "panel.bmp";
  gw::ACRecord.PanelBreite = 512;
  gw::ACRecord.PanelPunkt = {0.6f, 0, -0.256f};
  gw::LoadCockpitPanel();
  std::vector<std::uint8_t> rgba(256 * 256 * 4);
  gw::SchwarzTransparent(gw::VBPanel512, 250, 0, rgba.data());
  EXPECT_EQ(rgba[4 * 5 + 3], 0);
  EXPECT_EQ(rgba[4 * 6 + 2], 1);
  EXPECT_EQ(rgba[4 * 6 + 3], 255);

  gw::SetPerspektive(0.05f, 30);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  gw::DrawCockpitPanel();
  EXPECT_EQ(Pixel(60, 100), 0xFF0000) << "black: the background shows";
  EXPECT_EQ(Pixel(140, 100) & 0xFFFF00, 0) << "(0, 0, 1): the panel hides it";
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(Panel, ExtentFollowsThePictureSizeAndTheGridKeepsBothHalves) {
  gw::CaptureWarnings(true);
  gw::ACRecord.PanelBildDatei = "missing.bmp";
  gw::ACRecord.PanelBreite = 400;
  gw::ACRecord.PanelPunkt = {1.7f, 0.1f, -0.2f};
  gw::LoadCockpitPanel();
  EXPECT_NE(gw::CapturedWarnings().find("missing.bmp"), std::string::npos) << gw::CapturedWarnings();
  const auto& e = gw::ACRecord.PanelRahmen;
  EXPECT_FLOAT_EQ(e[2], 0.1f - 0.2f);
  EXPECT_FLOAT_EQ(e[3], 0.1f + 0.2f);
  EXPECT_FLOAT_EQ(e[4], -0.2f);
  EXPECT_FLOAT_EQ(e[5], 0.2f);
  for (int i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(gw::PanelGrid[i][1].y, 0.1f) << "middle column at the panel point";
  EXPECT_FLOAT_EQ(gw::PanelGrid[1][0].z, 0.0f);
  EXPECT_FLOAT_EQ(gw::PanelGrid[2][2].y, 0.3f);

  // The second window: a 0.512 m square a metre ahead of the seat.
  gw::ZweitesFenster = 1;
  gw::ZweitesFensterModus = 1;
  gw::Pilotenauge = {1.1f, 0, -0.3f};
  gw::LoadCockpitPanel();
  EXPECT_FLOAT_EQ(gw::ACRecord.PanelPunkt.x, 2.1f);
  EXPECT_FLOAT_EQ(gw::ACRecord.PanelPunkt.z, -0.3f - 0.256f);
  EXPECT_FLOAT_EQ(e[3] - e[2], 0.512f);
  gw::CaptureWarnings(false);
}

int g_elemente = 0;
bool Zaehle(const gw::InstrumentElement&) {
  ++g_elemente;
  return false;
}

TEST_F(Panel, InstrumentsNeedThePanelAheadOfTheEye) {
  gw::ACRecord.InstFahrtmesser = 1;
  gw::ACRecord.InstVario1 = 1;
  gw::g_instrument_element_observer = Zaehle;
  struct Fall {
    float x;
    int elemente;
  } faelle[] = {{1.0f, 2}, {0.31f, 2}, {0.29f, 0}, {-1.0f, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.x);
    gw::ACRecord.PanelPunkt = {f.x, 0, 0};
    g_elemente = 0;
    gw::DrawCockpitInstruments();
    EXPECT_EQ(g_elemente, f.elemente);
  }
  gw::g_instrument_element_observer = nullptr;
}

}  // namespace
