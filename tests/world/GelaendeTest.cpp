#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/Variablen.h"
#include "platform/Report.h"
#include "render/KachelIndex.h"
#include "support/TestSupport.h"
#include "world/Gelaende.h"

namespace {

constexpr double DX = 223.080215, DY = 231.899023;

// --- Coordinates -------------------------------------------------------------

TEST(Koordinaten, EquirectangularFrameAroundTheOrigin) {
  gw::Lon0 = 10.25f;
  gw::Lat0 = 48.1f;
  EXPECT_EQ(gw::LongitudeToX(gw::Lon0), 0.0f);
  EXPECT_EQ(gw::LatitudeToY(gw::Lat0), 0.0f);
  // One degree south is +y, one degree east +x.
  EXPECT_NEAR(gw::LatitudeToY(gw::Lat0 - 1.0f), 111312.14, 0.05);
  EXPECT_NEAR(gw::LongitudeToX(gw::Lon0 + 1.0f), 68530.6, 0.05);
  // The longitude scale is the latitude scale times cos 52 degrees.
  EXPECT_NEAR(gw::MeterProGradBreite * std::cos(52.0 * M_PI / 180.0), gw::MeterProGradLaenge, 1e-3);

  // A point against the formula x = (lon - Lon0) * 68530.59675852,
  // y = (Lat0 - lat) * 111312.14072877, computed from the singles.
  const float lon = 10.9f, lat = 47.8f;
  EXPECT_FLOAT_EQ(gw::LongitudeToX(lon),
                  static_cast<float>((double(lon) - double(gw::Lon0)) * 68530.59675852));
  EXPECT_FLOAT_EQ(gw::LatitudeToY(lat),
                  static_cast<float>((double(gw::Lat0) - double(lat)) * 111312.14072877));
  EXPECT_NEAR(gw::LongitudeToX(lon), 44544.9, 0.2);
  EXPECT_NEAR(gw::LatitudeToY(lat), 33393.6, 0.2);
}

TEST(Koordinaten, RoundTripsStayWithinSinglePrecision) {
  gw::Lon0 = 10.25f;
  gw::Lat0 = 48.1f;
  const float punkte[][2] = {{0, 0}, {12345.6f, 67890.1f}, {-6000, -7000}, {212000, 190000}, {85663, 89049}};
  for (const auto& p : punkte) {
    SCOPED_TRACE(std::to_string(p[0]) + ", " + std::to_string(p[1]));
    // A single near 10 degrees carries 1e-6 degrees (0.07 m), near 48 degrees
    // 4e-6 degrees (0.42 m): half of that is the rounding of the way back.
    EXPECT_NEAR(gw::LongitudeToX(gw::XToLongitude(p[0])), p[0], 0.04);
    EXPECT_NEAR(gw::LatitudeToY(gw::YToLatitude(p[1])), p[1], 0.22);
  }
  EXPECT_NEAR(gw::XToLongitude(68530.59675852f), 11.25f, 1e-6);
  EXPECT_NEAR(gw::YToLatitude(111312.14072877f), 47.1f, 1e-6);
}

TEST(DegToDMS, SplitsKeepingTheSignAndRoundingTheSeconds) {
  struct Fall {
    float deg;
    int d, m, s;
  } faelle[] = {
      {8.5f, 8, 30, 0},      {-8.5f, -8, -30, 0},     {47.25f, 47, 15, 0},
      {0.0f, 0, 0, 0},       {10.123456f, 10, 7, 24},  // 0.123456 * 60 = 7.40736; 0.40736 * 60 = 24.44
      {-0.0125f, 0, 0, -45},                           // 0.75 minutes
      {47.8f, 47, 47, 60},  // the single 47.8 lies just below: 59.997 seconds round to 60
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.deg);
    std::int32_t d = 99, m = 99, s = 99;
    gw::DegToDMS(f.deg, d, m, s);
    EXPECT_EQ(d, f.d);
    EXPECT_EQ(m, f.m);
    EXPECT_EQ(s, f.s);
  }
}

// --- Ground height -------------------------------------------------------------

// A scenery corner away from the origin, so the anchoring shows.
void Ecke() {
  gw::SceneryXMin = 1000.0f;
  gw::SceneryYMin = -2000.0f;
}

// The world point at (u, v) of cell (ci, cj).
float PX(int ci, double u) {
  return static_cast<float>(gw::SceneryXMin + (ci + u) * DX);
}
float PY(int cj, double v) {
  return static_cast<float>(gw::SceneryYMin + (cj + v) * DY);
}

// Sets the four nodes of cell (ci, cj).
void Zelle(int ci, int cj, float A, float B, float C, float D) {
  auto& g = gw::HeightGrid;
  g[ci + 30][cj + 30] = A;
  g[ci + 31][cj + 30] = B;
  g[ci + 30][cj + 31] = C;
  g[ci + 31][cj + 31] = D;
}

TEST(GetTerrainHeight, BothTrianglesAreThePlanesOfTheirThreeNodes) {
  Ecke();
  const float A = -410, B = -432.5f, C = -398, D = -455;  // not planar: the triangles differ
  Zelle(5, 7, A, B, C, D);
  const double punkte[][2] = {{0.1, 0.1}, {0.3, 0.6}, {0.7, 0.2},  {0.49, 0.5},   // north-west
                              {0.9, 0.9}, {0.6, 0.5}, {0.2, 0.85}, {0.5, 0.51}};  // south-east
  for (const auto& p : punkte) {
    const double u = p[0], v = p[1];
    SCOPED_TRACE(std::to_string(u) + ", " + std::to_string(v));
    const double erwartet =
        u + v < 1 ? A + u * (B - A) + v * (C - A) : D + (1 - u) * (C - D) + (1 - v) * (B - D);
    EXPECT_NEAR(gw::GetTerrainHeight(PX(5, u), PY(7, v)), erwartet, 2e-3);
  }
}

TEST(GetTerrainHeight, NodesEdgesAndTheDiagonal) {
  Ecke();
  const float A = -410, B = -432.5f, C = -398, D = -455;
  Zelle(5, 7, A, B, C, D);
  // Exactly on the nodes.
  EXPECT_NEAR(gw::GetTerrainHeight(PX(5, 0), PY(7, 0)), A, 1e-3);
  EXPECT_NEAR(gw::GetTerrainHeight(PX(5, 1), PY(7, 0)), B, 1e-3);
  EXPECT_NEAR(gw::GetTerrainHeight(PX(5, 0), PY(7, 1)), C, 1e-3);
  EXPECT_NEAR(gw::GetTerrainHeight(PX(5, 1), PY(7, 1)), D, 1e-3);
  // On an edge: the linear interpolation of the edge's two nodes.
  EXPECT_NEAR(gw::GetTerrainHeight(PX(5, 0.25), PY(7, 0)), A + 0.25 * (B - A), 2e-3);  // north
  EXPECT_NEAR(gw::GetTerrainHeight(PX(5, 1), PY(7, 0.4)), B + 0.4 * (D - B), 2e-3);    // east
  EXPECT_NEAR(gw::GetTerrainHeight(PX(5, 0.8), PY(7, 1)), C + 0.8 * (D - C), 2e-3);    // south
  // On the diagonal both triangles give the interpolation of B and C, and
  // the ground is continuous across it.
  for (double u : {0.1, 0.5, 0.9}) {
    SCOPED_TRACE(u);
    const double auf = B + (1 - u) * (C - B);
    EXPECT_NEAR(gw::GetTerrainHeight(PX(5, u), PY(7, 1 - u)), auf, 2e-3);
    EXPECT_NEAR(gw::GetTerrainHeight(PX(5, u - 1e-4), PY(7, 1 - u)), auf, 0.02);
    EXPECT_NEAR(gw::GetTerrainHeight(PX(5, u + 1e-4), PY(7, 1 - u)), auf, 0.02);
  }
}

TEST(GetTerrainHeight, TheWorkedCellOfTheDiagonalRule) {
  Ecke();
  Zelle(0, 0, 10, 0, 0, 123);  // B = C = 0, A = 10, D any value
  EXPECT_NEAR(gw::GetTerrainHeight(PX(0, 0.5), PY(0, 0.5)), 0.0, 1e-4);
  EXPECT_NEAR(gw::GetTerrainHeight(PX(0, 0.25), PY(0, 0.25)), 5.0, 1e-4);
  EXPECT_NEAR(gw::GetTerrainHeight(PX(0, 0.75), PY(0, 0.75)), 0.5 * 123, 1e-3);
}

TEST(GetTerrainHeight, WestOfTheSceneryCornerTheMarginNodesServe) {
  Ecke();
  // Cell -1 uses the nodes 29 and 30 in x.
  auto& g = gw::HeightGrid;
  g[29][30] = -100;
  g[30][30] = -200;
  g[29][31] = -100;
  g[30][31] = -200;
  const float x = gw::SceneryXMin - 0.25f * static_cast<float>(DX);
  EXPECT_NEAR(gw::GetTerrainHeight(x, PY(0, 0.5)), -175.0, 0.01);
  std::int32_t ci = 5, cj = 5;
  gw::HeightGridCell(ci, cj, x, PY(0, 0.5));
  EXPECT_EQ(ci, 0);  // truncated toward zero, unlike the lookup
  EXPECT_EQ(cj, 0);
  gw::HeightGridCell(ci, cj, PX(17, 0.9), PY(3, 0.1));
  EXPECT_EQ(ci, 17);
  EXPECT_EQ(cj, 3);
}

TEST(GetTerrainHeight, FlatGridIsFlatEverywhereIncludingTheEdges) {
  Ecke();
  for (auto& spalte : gw::HeightGrid) spalte.fill(-300.0f);
  const float xs[] = {PX(-30, 0), PX(-30, 0.3), PX(0, 0), PX(400, 0.7), PX(953, 0.99), PX(953, 0.999)};
  const float ys[] = {PY(-30, 0), PY(-29, 0.5), PY(0, 0), PY(500, 0.2), PY(820, 0.99)};
  for (float x : xs)
    for (float y : ys) EXPECT_FLOAT_EQ(gw::GetTerrainHeight(x, y), -300.0f) << x << ", " << y;
}

TEST(GetTerrainHeight, OutsideTheGridTheNearestEdgeNode) {
  Ecke();
  auto& g = gw::HeightGrid;
  g[0][0] = -1;      // north-west corner node
  g[984][851] = -2;  // south-east corner node
  g[0][400] = -3;    // west edge
  g[984][10] = -4;   // east edge
  g[500][0] = -5;    // north edge
  g[600][851] = -6;  // south edge
  struct Fall {
    float x, y, h;
  } faelle[] = {
      {PX(-40, 0), PY(-45, 0), -1},     {PX(1000, 0), PY(900, 0), -2},
      {PX(-31, 0.9), PY(370, 0.2), -3}, {PX(960, 0), PY(-20, 0.1), -4},
      {PX(470, 0.1), PY(-31, 0.5), -5}, {PX(570, 0.4), PY(821, 0.3), -6},
      {-1.0e30f, 1.0e30f, g[0][851]},   {std::numeric_limits<float>::quiet_NaN(), PY(0, 0), g[0][30]},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.x) + ", " + std::to_string(f.y));
    EXPECT_EQ(gw::GetTerrainHeight(f.x, f.y), f.h);
  }
}

// --- Reading "heights.txh" -------------------------------------------------------

struct HeightsFixture {
  gwtest::BaseFolder base{"heights"};
  std::string Pfad() const { return base.Path("heights.txh"); }

  // Node (i, j) gets -(i + 1000 j) / 10 so every value names its node.
  static float Wert(int i, int j) { return -static_cast<float>(i + 1000 * j) / 10.0f; }

  // The header with comments after the values, then `rows` full rows.
  void Schreibe(int rows, const std::string& extra_after_first_value = "") const {
    std::string s =
        "Demo landscape heights\r\n  10.25   origin longitude\r\n7\r\n\r\n8 the empty line before is "
        "skipped\r\n48.1\r\n";
    char buf[32];
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < 985; ++i) {
        std::snprintf(buf, sizeof buf, "%.1f\r\n", Wert(i, j));
        s += buf;
        if (i == 0 && j == 0) s += extra_after_first_value;
      }
    gwtest::WriteFile(Pfad(), s);
    gw::HeightsDatei = Pfad();
  }
};

TEST(LoadHeights, ReadsHeaderAndNodesValueByValue) {
  HeightsFixture d;
  // An empty line and a line with text after its number inside the nodes.
  d.Schreibe(852, "\r\n");
  gw::ReadHeightsHeader();
  EXPECT_FLOAT_EQ(gw::Lon0, 10.25f);
  EXPECT_FLOAT_EQ(gw::Lat0, 48.1f);
  EXPECT_FLOAT_EQ(gw::HeightsHeader[1], 7.0f);
  EXPECT_FLOAT_EQ(gw::HeightsHeader[2], 8.0f);

  gw::Lon0 = 1.0f;  // the second pass reads the header but leaves the origin alone
  gw::HeightsHeader = {};
  gw::LoadHeights();
  EXPECT_FLOAT_EQ(gw::Lon0, 1.0f);
  EXPECT_FLOAT_EQ(gw::HeightsHeader[0], 10.25f);
  EXPECT_FLOAT_EQ(gw::HeightsHeader[3], 48.1f);
  for (auto [i, j] : {std::pair{0, 0}, {1, 0}, {984, 0}, {0, 1}, {500, 400}, {984, 851}}) {
    SCOPED_TRACE(std::to_string(i) + ", " + std::to_string(j));
    EXPECT_FLOAT_EQ(gw::HeightGrid[i][j], HeightsFixture::Wert(i, j));
  }
}

TEST(LoadHeights, AShortFileLeavesTheRestAtZeroAndSaysSo) {
  HeightsFixture d;
  d.Schreibe(3);
  gw::ReadHeightsHeader();
  gw::CaptureWarnings(true);
  gw::LoadHeights();
  EXPECT_NE(gw::CapturedWarnings().find("heights.txh ends after 3 of 852 rows"), std::string::npos)
      << gw::CapturedWarnings();
  EXPECT_FLOAT_EQ(gw::HeightGrid[984][2], HeightsFixture::Wert(984, 2));
  EXPECT_EQ(gw::HeightGrid[0][3], 0.0f);
  EXPECT_EQ(gw::HeightGrid[984][851], 0.0f);
}

TEST(LoadHeights, AMissingGridStopsTheStartNamingTheFile) {
  gwtest::BaseFolder base("noheights");
  gw::HeightsDatei = base.Path("Landschaft\\heights.txh");
  try {
    gw::ReadHeightsHeader();
    FAIL() << "no error";
  } catch (const gw::StartupError& e) {
    const std::string w = e.what();
    EXPECT_NE(w.find("startinfo.txt, line 5: the landscape"), std::string::npos) << w;
    EXPECT_NE(w.find("/Landschaft/heights.txh\" cannot be read"), std::string::npos) << w;
  }
  EXPECT_THROW(gw::LoadHeights(), gw::StartupError);
}

}  // namespace
