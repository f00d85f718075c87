// The demo base folder read end to end by the world loaders, in the order of
// the start-up sequence.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/InitVariablen.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/Dateien.h"
#include "platform/Report.h"
#include "render/KachelIndex.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"
#include "world/Landefelder.h"

namespace {

void LadeDemoLandschaft() {
  ASSERT_EQ(::chdir((std::string(GW_DEMO_DIR) + "/EXE").c_str()), 0);
  gw::ReadStartInfo();
  gw::InitVariablen();
  gw::ReadHeightsHeader();
  gw::ReadLRTileIndex();
  gw::ReadHRTileIndex();
  gw::LoadHeights();
}

TEST(DemoWelt, GridAndTileIndexesFitTogether) {
  gw::CaptureWarnings(true);
  LadeDemoLandschaft();
  EXPECT_EQ(gw::CapturedWarnings(), "");

  EXPECT_FLOAT_EQ(gw::Lon0, 10.25f);
  EXPECT_FLOAT_EQ(gw::Lat0, 48.1f);
  // 3 x 3 LR tiles of 128 cells, the grid anchored at the first tile.
  ASSERT_EQ(gw::LRTilesX, 3);
  ASSERT_EQ(gw::LRTilesY, 3);
  EXPECT_EQ(gw::LRTilePixels, 1024);
  EXPECT_NEAR(gw::SceneryXMin, 0, 0.01);
  EXPECT_NEAR(gw::SceneryYMin, 0, 0.01);
  EXPECT_NEAR(gw::SceneryXMax, 384 * 223.080215, 0.5);
  EXPECT_NEAR(gw::SceneryYMax, 384 * 231.899023, 0.5);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const auto& k = gw::LRTiles[i][j];
      SCOPED_TRACE(k.Datei.str());
      EXPECT_NEAR(k.x1, i * 128 * 223.080215, 0.5);
      EXPECT_NEAR(k.x2 - k.x1, 128 * 223.080215, 0.5);
      EXPECT_NEAR(k.y1, j * 128 * 231.899023, 0.5);
      EXPECT_TRUE(gw::FileExists(gw::LRSatPfad + k.Datei.str()));
    }
  // 4 x 4 HR tiles of 32 cells over the middle LR tile.
  ASSERT_EQ(gw::HRTilesX, 4);
  ASSERT_EQ(gw::HRTilesY, 4);
  EXPECT_EQ(gw::HRTilePixels, 512);
  EXPECT_NEAR(gw::HRTiles[0][0].x1, gw::LRTiles[1][1].x1, 0.5);
  EXPECT_NEAR(gw::HRTiles[3][3].y2, gw::LRTiles[1][1].y2, 0.5);
  EXPECT_NEAR(gw::HRTiles[2][1].x2 - gw::HRTiles[2][1].x1, 32 * 223.080215, 0.5);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_TRUE(gw::FileExists(gw::HRSatPfad + gw::HRTiles[i][j].Datei.str()));
}

TEST(DemoWelt, ALandscapeWithValleyRidgeAndHills) {
  LadeDemoLandschaft();
  float tief = 0, hoch = -1e9f;
  for (const auto& spalte : gw::HeightGrid)
    for (float z : spalte) {
      tief = std::max(tief, z);  // z down: the largest z is the lowest ground
      hoch = std::min(hoch, z);
    }
  EXPECT_GT(tief, -450.0f);   // the valley floor below 450 m
  EXPECT_LT(hoch, -1100.0f);  // the ridge above 1100 m
  // Along the east-west line through the middle the ground is smooth: no
  // step between neighbouring nodes steeper than 35 degrees.
  for (const auto& spalte : gw::HeightGrid)
    for (std::size_t j = 1; j < spalte.size(); ++j) ASSERT_LT(std::fabs(spalte[j] - spalte[j - 1]), 160.0f);
  // The ridge crosses the wind of the start file (toward the east): a west-east
  // profile rises by several hundred metres toward it and falls behind it.
  const float y = 47000;
  float westen = gw::GetTerrainHeight(42000, y), kamm = 0, osten = gw::GetTerrainHeight(62000, y);
  for (float x = 48000; x < 58000; x += 100) kamm = std::min(kamm, gw::GetTerrainHeight(x, y));
  EXPECT_LT(kamm, westen - 400);
  EXPECT_LT(kamm, osten - 400);
}

TEST(DemoWelt, TwoAirfieldsOnFlatGroundFacingTheWind) {
  gw::CaptureWarnings(true);
  LadeDemoLandschaft();
  gw::ReadAirportinfo();
  EXPECT_EQ(gw::CapturedWarnings(), "");
  ASSERT_EQ(gw::AnzahlFlugplaetze, 2);
  const auto& a = gw::Flugplaetze[0];
  const auto& b = gw::Flugplaetze[1];
  EXPECT_EQ(a.Startart, 1);  // the start airfield of the start file launches by winch
  EXPECT_EQ(b.Startart, 2);
  EXPECT_EQ(gw::StartFlugplatz, 0);
  EXPECT_LT(gw::Entfernung2D(a.Zentrum.x, a.Zentrum.y, b.Zentrum.x, b.Zentrum.y), 10000.0f);
  // The wind blows toward the east: both take off toward the west.
  EXPECT_NEAR(a.Pistenrichtung * 57.3f, 270, 1e-3);
  EXPECT_NEAR(b.Pistenrichtung * 57.3f, 250, 1e-3);
  for (int i = 0; i < 2; ++i) {
    const auto& p = gw::Flugplaetze[i];
    SCOPED_TRACE(p.Name.str());
    EXPECT_GT(p.Seillaenge + p.Pistenlaenge, 0);
    // Inside the flyable rectangle, on a flat plateau: the ground under the
    // runway, the start and the winch is level.
    EXPECT_GT(p.Zentrum.x, gw::FlyLimitXMin);
    EXPECT_LT(p.Zentrum.x, gw::FlyLimitXMax);
    EXPECT_GT(p.Zentrum.y, gw::FlyLimitYMin);
    EXPECT_LT(p.Zentrum.y, gw::FlyLimitYMax);
    EXPECT_NEAR(p.Pistenstart.z, p.Bezugspunkt.z, 0.01);
    EXPECT_NEAR(p.Zentrum.z, p.Bezugspunkt.z, 0.01);
    if (p.Startart == 1) {
      EXPECT_NEAR(p.Windenpunkt.z, p.Bezugspunkt.z, 0.01);
    }
    gw::SetFlugplatzMarken(i);
    for (const auto& e : gw::OutlandingFields[0].Ecken) EXPECT_NEAR(e.z, p.Bezugspunkt.z - 0.5f, 0.01);
    for (const auto& e : gw::StartAreaRect) EXPECT_NEAR(e.z, p.Bezugspunkt.z, 0.31);
  }
  // The valley airfield lies lower than the one on the plateau.
  EXPECT_GT(a.Bezugspunkt.z, b.Bezugspunkt.z + 50);

  // Next to Talheim's start point, it becomes the current airfield.
  gw::SegelflugzeugX = a.Pistenstart.x;
  gw::SegelflugzeugY = a.Pistenstart.y;
  gw::AktFlugplatz = 1;
  gw::SelectNaechstenFlugplatz();
  EXPECT_EQ(gw::AktFlugplatz, 0);
  EXPECT_NEAR(gw::OutlandingFields[0].Mitte.x, a.Bezugspunkt.x, 0.01);
}

}  // namespace
