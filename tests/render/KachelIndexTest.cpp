/*
 * Feeds small hand-written index files to the two tile-index readers and checks the tables,
 * rectangles and warnings they leave behind. A test first creates an Index, which sets the
 * geographic origin and both file names, then writes its file and calls the reader; the results
 * come back through globals in gw. Warnings are compared as text, so a test that expects one turns
 * capturing on before the reader runs. Well-formed files come first, then counts beyond the table,
 * refused names, an absent file and a broken number.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Variablen.h"
#include "platform/Report.h"
#include "render/KachelIndex.h"
#include "support/TestSupport.h"
#include "world/Gelaende.h"

namespace {

// One tile block: edges in degrees and the name line as written.
std::string Block(double west, double ost, double nord, double sued, const std::string& name) {
  // The buffer holds only the four numbers. The name is appended as a string, so a long one
  // reaches the reader whole and any cut is the reader's doing.
  char buf[160];
  std::snprintf(buf, sizeof buf, "%.6f\r\n%.6f\r\n%.6f\r\n%.6f\r\n", west, ost, nord, sued);
  return buf + name + "\r\n";
}

// The origin lies at 10 degrees east and 48 north. Tile edges become metres from there, x growing
// to the east and y to the south.
struct Index {
  gwtest::BaseFolder base{"tei"};
  Index() {
    gw::Lon0 = 10.0f;
    gw::Lat0 = 48.0f;
    gw::LRTeiDatei = base.Path("LRDemo.tei");
    gw::HRTeiDatei = base.Path("HRDemo.tei");
  }
};

TEST(ReadLRTileIndex, TilesRowByRowAndTheRectangles) {
  Index x;
  // 2 x 2 tiles of half a degree of longitude and a quarter of latitude.
  std::string s = "LR index of Demo\r\n0.5 tile width\r\n2 2 tiles\r\n1024\r\n";
  // Blanks around the name are dropped. Blocks run along x first while the table is indexed
  // [x][y], so the third block is tile (0, 1).
  s += Block(10.0, 10.5, 48.0, 47.75, "  lr_0_0.jpg  ");
  s += Block(10.5, 11.0, 48.0, 47.75, "lr_1_0.jpg");
  s += Block(10.0, 10.5, 47.75, 47.5, "a_name_longer_than_thirty-five_characters.jpg");
  s += Block(10.5, 11.0, 47.75, 47.5, "lr_1_1.jpg");
  gwtest::WriteFile(gw::LRTeiDatei, s);
  gw::ReadLRTileIndex();

  EXPECT_EQ(gw::LRTilesX, 2);
  EXPECT_EQ(gw::LRTilesY, 2);
  EXPECT_EQ(gw::LRTilePixels, 1024);
  EXPECT_EQ(gw::LRTiles[0][0].Datei, "lr_0_0.jpg");
  EXPECT_EQ(gw::LRTiles[1][0].Datei, "lr_1_0.jpg");
  // Names are cut after 35 characters.
  EXPECT_EQ(gw::LRTiles[0][1].Datei, "a_name_longer_than_thirty-five_char");
  EXPECT_EQ(gw::LRTiles[0][1].Datei.size(), 35u);
  EXPECT_EQ(gw::LRTiles[1][1].Datei, "lr_1_1.jpg");
  // Edges in metres: tile (1, 1) spans x 0.5 .. 1 degree east, y 0.25 .. 0.5 south.
  EXPECT_NEAR(gw::LRTiles[1][1].x1, 0.5 * 68530.59675852, 0.05);
  // A degree of longitude is shorter than one of latitude here, about 68.5 km against 111.3 km, so
  // the two axes use different factors.
  EXPECT_NEAR(gw::LRTiles[1][1].x2, 68530.59675852, 0.05);
  EXPECT_NEAR(gw::LRTiles[1][1].y1, 0.25 * 111312.14072877, 0.05);
  EXPECT_NEAR(gw::LRTiles[1][1].y2, 0.5 * 111312.14072877, 0.05);

  // The scenery rectangle is taken from the outermost tiles. The flying limits lie 13900 m inside
  // it, 500 m more than the reload margin; the eastern one is 68530.6 - 13900 = 54630.6.
  EXPECT_EQ(gw::SceneryXMin, gw::LRTiles[0][0].x1);
  EXPECT_EQ(gw::SceneryXMax, gw::LRTiles[1][0].x2);
  EXPECT_EQ(gw::SceneryYMin, gw::LRTiles[0][0].y1);
  EXPECT_EQ(gw::SceneryYMax, gw::LRTiles[0][1].y2);
  EXPECT_EQ(gw::LRReloadMarginX, 13400.0f);
  EXPECT_EQ(gw::LRReloadMarginY, 13400.0f);
  EXPECT_FLOAT_EQ(gw::FlyLimitXMin, gw::SceneryXMin + 13900);
  EXPECT_FLOAT_EQ(gw::FlyLimitXMax, gw::SceneryXMax - 13900);
  EXPECT_FLOAT_EQ(gw::FlyLimitYMin, gw::SceneryYMin + 13900);
  EXPECT_FLOAT_EQ(gw::FlyLimitYMax, gw::SceneryYMax - 13900);
}

TEST(ReadHRTileIndex, IntegerSecondLineAndNoRectangles) {
  Index x;
  std::string s = "HR index\r\n3\r\n2 1\r\n512\r\n";
  s += Block(10.25, 10.3, 47.9, 47.85, "hr_0_0.jpg");
  s += Block(10.3, 10.35, 47.9, 47.85, "hr_1_0.jpg");
  gwtest::WriteFile(gw::HRTeiDatei, s);
  gw::ReadHRTileIndex();
  EXPECT_EQ(gw::HRTilesX, 2);
  EXPECT_EQ(gw::HRTilesY, 1);
  EXPECT_EQ(gw::HRTilePixels, 512);
  EXPECT_EQ(gw::HRTiles[1][0].Datei, "hr_1_0.jpg");
  // 10.3 - 10.0 = 0.3 degrees east of the origin.
  EXPECT_NEAR(gw::HRTiles[1][0].x1, 0.3 * 68530.59675852, 0.05);
  // Only the LR reader sets the scenery rectangle and the flying limits; this one leaves them at
  // 0.
  EXPECT_EQ(gw::SceneryXMax, 0.0f);
  EXPECT_EQ(gw::FlyLimitXMin, 0.0f);
}

TEST(ReadLRTileIndex, ColumnsBeyondTheTableAreReadPastAndCut) {
  Index x;
  // 32 columns in 2 rows: columns 30 and 31 do not fit; row 1 must still
  // start with the file's 33rd block.
  std::string s = "LR\r\n0.1\r\n32 2\r\n1024\r\n";
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 32; ++i)
      s += Block(10 + 0.1 * i, 10.1 + 0.1 * i, 48 - 0.1 * j, 47.9 - 0.1 * j,
                 "t" + std::to_string(i) + "_" + std::to_string(j) + ".jpg");
  gwtest::WriteFile(gw::LRTeiDatei, s);
  gw::CaptureWarnings(true);
  gw::ReadLRTileIndex();
  EXPECT_NE(gw::CapturedWarnings().find("32 tiles along x, the table holds 30"), std::string::npos)
      << gw::CapturedWarnings();
  EXPECT_EQ(gw::LRTilesX, 30);
  EXPECT_EQ(gw::LRTilesY, 2);
  EXPECT_EQ(gw::LRTiles[29][0].Datei, "t29_0.jpg");
  EXPECT_EQ(gw::LRTiles[0][1].Datei, "t0_1.jpg");
  EXPECT_EQ(gw::LRTiles[29][1].Datei, "t29_1.jpg");
  // The eastern edge comes from the last column kept, 29, and not from the file's column 31.
  EXPECT_EQ(gw::SceneryXMax, gw::LRTiles[29][0].x2);
}

TEST(ReadLRTileIndex, RowsBeyondTheTableAndNegativeCounts) {
  Index x;
  std::string s = "LR\r\n0.1\r\n1 31\r\n1024\r\n";
  // Rows 0 to 30 are written; row 30 is the one that does not fit.
  for (int j = 0; j < 31; ++j) s += Block(10, 10.1, 48 - 0.1 * j, 47.9 - 0.1 * j, "r" + std::to_string(j));
  gwtest::WriteFile(gw::LRTeiDatei, s);
  gwtest::WriteFile(gw::HRTeiDatei, "HR\r\n1\r\n-2 4\r\n512\r\n");
  gw::CaptureWarnings(true);
  gw::ReadLRTileIndex();
  gw::ReadHRTileIndex();
  EXPECT_EQ(gw::LRTilesY, 30);
  EXPECT_EQ(gw::LRTiles[0][29].Datei, "r29");
  // A negative count is refused and becomes 0, so loops over the tiles do nothing.
  EXPECT_EQ(gw::HRTilesX, 0);
  EXPECT_NE(gw::CapturedWarnings().find("-2 tiles along x refused"), std::string::npos)
      << gw::CapturedWarnings();
}

TEST(ReadLRTileIndex, ImageNamesThatLeaveTheFolderAreRefused) {
  Index x;
  std::string s = "LR\r\n0.1\r\n2 1\r\n1024\r\n";
  // Climbing out of the folder is refused, while a subfolder as in the next block is allowed. The
  // refusal empties just that name and reading goes on.
  s += Block(10, 10.1, 48, 47.9, "..\\..\\secret.jpg");
  s += Block(10.1, 10.2, 48, 47.9, "Sub\\ok.jpg");
  gwtest::WriteFile(gw::LRTeiDatei, s);
  gw::CaptureWarnings(true);
  gw::ReadLRTileIndex();
  EXPECT_TRUE(gw::LRTiles[0][0].Datei.empty());
  EXPECT_EQ(gw::LRTiles[1][0].Datei, "Sub\\ok.jpg");
  EXPECT_NE(gw::CapturedWarnings().find("tile (0, 0) refused"), std::string::npos) << gw::CapturedWarnings();
}

TEST(ReadLRTileIndex, AMissingIndexLeavesNoTilesAndAZeroRectangle) {
  Index x;
  gw::CaptureWarnings(true);
  gw::ReadLRTileIndex();
  EXPECT_NE(gw::CapturedWarnings().find("LRDemo.tei not found"), std::string::npos) << gw::CapturedWarnings();
  EXPECT_EQ(gw::LRTilesX, 0);
  EXPECT_EQ(gw::SceneryXMin, 0.0f);
  EXPECT_EQ(gw::SceneryYMax, 0.0f);
  // The limits are still computed from the zero rectangle, 0 + 13900 and 0 - 13900, which puts the
  // minimum above the maximum.
  EXPECT_EQ(gw::FlyLimitXMin, 13900.0f);
  EXPECT_EQ(gw::FlyLimitYMax, -13900.0f);
}

TEST(ReadLRTileIndex, ANonNumberStopsTheReadingWithFileAndLine) {
  Index x;
  std::string s = "LR\r\n0.1\r\n2 1\r\n1024\r\n" + Block(10, 10.1, 48, 47.9, "a.jpg") + "ten\r\n";
  gwtest::WriteFile(gw::LRTeiDatei, s);
  gw::CaptureWarnings(true);
  gw::ReadLRTileIndex();
  EXPECT_EQ(gw::LRTiles[0][0].Datei, "a.jpg");
  EXPECT_TRUE(gw::LRTiles[1][0].Datei.empty());
  EXPECT_NE(gw::CapturedWarnings().find("LRDemo.tei, line 10"), std::string::npos) << gw::CapturedWarnings();
}

}  // namespace
