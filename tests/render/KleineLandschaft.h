// A landscape for the terrain tests, laid out as the demo's: 3 x 3 LR tiles
// of 128 grid cells from the world origin and 4 x 4 HR tiles of 32 cells
// over the middle LR tile, flat ground, tile pictures in a folder of their
// own (none unless a test writes them), and a window with an OpenGL context
// for the tests that upload textures.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>

#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "platform/Report.h"
#include "render/Display.h"
#include "render/KachelIndex.h"
#include "render/NearMesh.h"
#include "support/GLTestfenster.h"
#include "support/TestSupport.h"

namespace gwtest {

inline constexpr double kLRKachelX = 128 * 223.080215, kLRKachelY = 128 * 231.899023;
inline constexpr double kHRKachelX = 32 * 223.080215, kHRKachelY = 32 * 231.899023;

// The terrain sizes of a detail level, as the start values give them.
inline void TerrainDetail(int d) {
  using namespace gw;
  gw::TerrainDetail = d;
  NahgitterGroesse();
  InitTerrainConstants();
}

struct KleineLandschaft {
  BaseFolder base{"terrain"};
  KleineLandschaft() {
    using namespace gw;
    LRSatPfad = base.Path("LRSat/");
    HRSatPfad = base.Path("HRSat/");
    HiResPatchPfad = base.Path("HiRespatches/");
    LRTeiDatei = base.Path("LRDemo.tei");
    HRTeiDatei = base.Path("HRDemo.tei");
    LRTilesX = LRTilesY = 3;
    LRTilePixels = 1024;
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        Kachel& k = LRTiles[i][j];
        k.Datei = "lr_" + std::to_string(i) + "_" + std::to_string(j) + ".jpg";
        k.x1 = static_cast<float>(i * kLRKachelX);
        k.x2 = static_cast<float>((i + 1) * kLRKachelX);
        k.y1 = static_cast<float>(j * kLRKachelY);
        k.y2 = static_cast<float>((j + 1) * kLRKachelY);
      }
    HRTilesX = HRTilesY = 4;
    HRTilePixels = 512;
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) {
        Kachel& k = HRTiles[i][j];
        k.Datei = "hr_" + std::to_string(i) + "_" + std::to_string(j) + ".jpg";
        k.x1 = static_cast<float>(kLRKachelX + i * kHRKachelX);
        k.x2 = static_cast<float>(kLRKachelX + (i + 1) * kHRKachelX);
        k.y1 = static_cast<float>(kLRKachelY + j * kHRKachelY);
        k.y2 = static_cast<float>(kLRKachelY + (j + 1) * kHRKachelY);
      }
    SceneryXMin = 0;
    SceneryYMin = 0;
    SceneryXMax = static_cast<float>(3 * kLRKachelX);
    SceneryYMax = static_cast<float>(3 * kLRKachelY);
    LRReloadMarginX = LRReloadMarginY = 13400;
    FlyLimitXMin = SceneryXMin + 13900;
    FlyLimitXMax = SceneryXMax - 13900;
    FlyLimitYMin = SceneryYMin + 13900;
    FlyLimitYMax = SceneryYMax - 13900;
    TerrainMipmaps = 1;
    LinearFilter = 1;
    TerrainDetail(2);
  }
};

// A small window with an OpenGL context (the tests that upload or draw).
class GLTest : public testing::Test {
 protected:
  static constexpr int W = 160, H = 120;
  void SetUp() override {
    if (!fenster_.Oeffnen(W, H)) GTEST_SKIP() << "no display";
    ASSERT_GT(fenster_.kontext(), 0);
    gw::DC1 = fenster_.fenster();
    gw::RC1 = fenster_.kontext();
    gw::BildBreite = W;
    gw::BildHoehe = H;
    gw::Seitenverhaeltnis = static_cast<float>(W) / H;
    gw::Sichtwinkel = 60;
    glViewport(0, 0, W, H);
    gw::SetzeGLGrundzustand();
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
    gw::FgwVBSetDepth(24);
    gw::VBHaupt = gw::FgwVBAlloc(640, 480);
    gw::VB1024 = gw::FgwVBAlloc(1024, 1024);
    gw::VB2048 = gw::FgwVBAlloc(2048, 2048);
    gw::VBPatch = gw::FgwVBAlloc(128, 128);
  }
  static int Pixel(int x, int y) { return gwtest::Pixel(x, y); }
  gwtest::GLTestfenster fenster_;
};

}  // namespace gwtest
