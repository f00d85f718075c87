// The thermal map: the colour classes, the sampling of the cells' corner
// pixels, the lookups at and beyond the grid's edges, the files that are
// missing, broken or refused, and the demo map following its landscape.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "flight/ThermikKarte.h"
#include "platform/Fgw.h"
#include "platform/FgwBild.h"
#include "platform/FgwPuffer.h"
#include "platform/Report.h"
#include "support/DemoLuft.h"
#include "support/TestSupport.h"
#include "world/Gelaende.h"

namespace {

using namespace gw;

TEST(ThermikKarte, ColoursGiveTheirClasses) {
  struct Fall {
    int r, g, b, klasse;
  } faelle[] = {
      {0, 161, 0, 2},       {0, 199, 0, 2},      {0, 160, 0, 10},  {0, 200, 0, 10},
      {0, 255, 0, 4},       {0, 254, 0, 10},     {255, 111, 0, 6}, {255, 149, 0, 6},
      {255, 110, 0, 10},    {255, 150, 0, 10},   {255, 0, 0, 8},   {0, 0, 255, 8},
      {255, 255, 255, 255}, {254, 255, 255, 10}, {0, 0, 0, 10},    {1, 180, 0, 10},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.r) + "," + std::to_string(f.g) + "," + std::to_string(f.b));
    EXPECT_EQ(ThermikKlasseVonFarbe(f.r, f.g, f.b), f.klasse);
  }
}

// A landscape folder with a ".tvi" and its picture: 10 x 8 pixels of 1000 m
// from the world origin, so cell (i, j) samples pixel (2 i, 2 j) and cells
// from i = 5 or j = 4 on lie outside it.
class Karte : public testing::Test {
 protected:
  void SetUp() override {
    Lon0 = 10;
    Lat0 = 48;
    LandschaftName = "T";
    LandschaftPfad = basis_.Path("Land/");
    ThermikKarteLaden = 1;
    CaptureWarnings(true);
  }
  void Tvi(const std::string& bild, const std::string& breite = "10", const std::string& hoehe = "8") {
    basis_.Write("Land/T.tvi", bild + "\r\n" + breite + "\r\n" + hoehe + "\r\n10.0\r\n" +
                                   std::to_string(10 + 10000 / MeterProGradLaenge) + "\r\n" +
                                   std::to_string(48 - 8000 / MeterProGradBreite) + "\r\n48.0\r\n");
  }
  void Bild(const std::string& name) {
    const int vb = FgwVBAlloc(10, 8);
    ASSERT_GT(vb, 0);
    FgwVBSelect(vb);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) FgwWritePixel(x, y, FgwMapRGB(0, 255, 0));
    const int ecken[][5] = {{0, 0, 0, 180, 0}, {2, 0, 0, 160, 0}, {4, 0, 255, 255, 255}, {6, 0, 255, 130, 0},
                            {8, 0, 0, 0, 255}, {2, 2, 255, 0, 0}, {4, 6, 255, 255, 255}};
    for (const auto& e : ecken) FgwWritePixel(e[0], e[1], FgwMapRGB(e[2], e[3], e[4]));
    std::filesystem::create_directories(basis_.Path("Land"));
    ASSERT_EQ(FgwSavePCX(0, 9, 0, 7, basis_.Path("Land/" + name)), 0);
    FgwVBFree(vb);
  }
  static bool Ueberall(std::uint16_t k) {
    for (const auto& s : ThermikKarte)
      for (auto v : s)
        if (v != k) return false;
    return true;
  }
  gwtest::BaseFolder basis_{"karte"};
};

TEST_F(Karte, CellsTakeTheClassOfTheirCornerPixel) {
  Bild("bild.pcx");
  Tvi("bild.pcx");
  LadeThermikKarte();
  EXPECT_TRUE(CapturedWarnings().empty()) << CapturedWarnings();
  struct Fall {
    float x, y;
    std::int32_t klasse;
  } faelle[] = {
      {100, 100, 2},  {1999.9f, 1999.9f, 2}, {2000, 100, 10}, {4500, 1000, 255}, {6000, 0, 6},
      {8000, 0, 8},   {4000, 2000, 4},       {2000, 2000, 8}, {5000, 7000, 255}, {10000, 0, 6},
      {100, 8000, 6}, {-1, 100, 6},          {100, -0.5f, 6}, {342000, 100, 6},  {100, 334000, 6},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.x) + ", " + std::to_string(f.y));
    EXPECT_EQ(ThermikKarteKlasse(f.x, f.y), f.klasse);
  }
  // A class written into a cell stays there; outside the grid it is dropped.
  SetThermikKarteKlasse(0, 2500, 2500);
  EXPECT_EQ(ThermikKarteKlasse(3999, 3999), 0);
  SetThermikKarteKlasse(0, -10, 2500);
  SetThermikKarteKlasse(0, 400000, 2500);
  EXPECT_EQ(ThermikKarteKlasse(-10, 2500), 6);
  EXPECT_EQ(ThermikKarte[0][1], 4);
}

TEST_F(Karte, WhatCannotBeReadLeavesClassSixAndSaysSo) {
  struct Fall {
    const char* was;
    std::string bild, breite, hoehe;
    const char* meldung;
  } faelle[] = {
      {"no .tvi", "", "", "", "not found"},
      {"no picture", "fehlt.pcx", "10", "8", "not found"},
      {"width 0", "bild.pcx", "0", "8", "no pixels"},
      {"height 0", "bild.pcx", "10", "0", "no pixels"},
      {"width beyond 16384", "bild.pcx", "20000", "8", "line 2"},
      {"height negative", "bild.pcx", "10", "-3", "line 3"},
      {"leaving the folder", "../bild.pcx", "10", "8", "refused"},
      {"not a number", "bild.pcx", "zehn", "8", "line 2"},
  };
  Bild("bild.pcx");
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    CaptureWarnings(false);
    CaptureWarnings(true);
    std::filesystem::remove(basis_.Path("Land/T.tvi"));
    if (!f.bild.empty()) Tvi(f.bild, f.breite, f.hoehe);
    ThermikKarte[3][3] = 2;
    LadeThermikKarte();
    EXPECT_TRUE(Ueberall(6));
    EXPECT_NE(CapturedWarnings().find(f.meldung), std::string::npos) << CapturedWarnings();
  }
  // Sampling switched off: class 6, the picture not even looked at.
  CaptureWarnings(false);
  CaptureWarnings(true);
  Tvi("fehlt.pcx");
  ThermikKarteLaden = 0;
  LadeThermikKarte();
  EXPECT_TRUE(Ueberall(6));
  EXPECT_TRUE(CapturedWarnings().empty());
}

// The demo map under the westerly wind: in every row across the ridge a
// rich windward cell lies just west of a poor lee cell, the river valley is
// average, and farmland covers most of the rest.
TEST(DemoThermikKarte, FollowsTheLandscape) {
  gwtest::LadeDemoLuft(46800);
  int acker = 0, zellen = 0;
  for (int j = 6; j <= 40; ++j) {
    SCOPED_TRACE("row " + std::to_string(j));
    bool kamm = false, tal = false;
    for (int i = 22; i < 31; ++i)
      kamm = kamm || (ThermikKarte[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] == 2 &&
                      ThermikKarte[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(j)] == 8);
    for (int i = 14; i <= 20; ++i)
      tal = tal || ThermikKarte[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] == 6;
    EXPECT_TRUE(kamm);
    EXPECT_TRUE(tal);
    for (int i = 0; i < 42; ++i, ++zellen)
      acker += ThermikKarte[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] == 4;
  }
  EXPECT_GT(acker, zellen / 2);
  // Beyond the scenery's edges the picture ends: class 6.
  EXPECT_EQ(ThermikKarteKlasse(SceneryXMax + 2100, 40000), 6);
  EXPECT_EQ(ThermikKarteKlasse(40000, SceneryYMax + 2100), 6);
}

}  // namespace
