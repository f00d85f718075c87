// The far terrain (build, colours, scroll) and the walking order the terrain
// passes share.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "render/FarTerrain.h"
#include "render/KleineLandschaft.h"
#include "render/Laufordnung.h"

namespace {

using namespace gw;

TEST(FarTerrain, BuiltOnTheKilometreGridAroundTheEye) {
  gwtest::KleineLandschaft land;
  AugeX = 123456;
  AugeY = 45678.5f;
  BuildFarMesh();
  EXPECT_EQ(FarMesh[0][0].x, 104000);
  EXPECT_EQ(FarMesh[0][0].y, 26000);
  // The centre cell (19, 19) holds the eye.
  EXPECT_EQ(FarMesh[19][0].x, 123000);
  EXPECT_EQ(FarMesh[20][0].x, 124000);
  EXPECT_EQ(FarCells[19][19].dist, 0);
  EXPECT_EQ(FarCells[0][19].dist, 19000);
  EXPECT_EQ(FarMesh[40][40].x, 144000) << "row and column 40 are filled too";
  EXPECT_EQ(FarMesh[19][19].dist, std::round(std::hypot(456.0, 678.5)));
}

TEST(FarTerrain, ColoursFadeFromTheHazeTowardTheHorizon) {
  gwtest::KleineLandschaft land;
  DunstFarbe = {0.2f, 0.4f, 0.6f};
  HorizontFarbe = {1.0f, 1.0f, 1.0f};
  FogRadius = 9000;
  FarViewDistance = 20000;
  struct Case {
    float dist, anteil;  // of the horizon colour
  } cases[] = {
      {0, 0},     {7000, 0}, {7001, 1999.0f / 11000}, {8000, 1000.0f / 11000}, {9000, 0}, {14500, 0.5f},
      {20000, 1}, {26000, 1}};
  // Every cell of the 39 x 39, the last row and column too.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dist);
    for (auto& zeile : FarCells)
      for (auto& z : zeile) z.dist = c.dist;
    ComputeFarMeshColours();
    for (int i : {0, 19, 38})
      for (int j : {0, 38})
        for (int k = 0; k < 3; ++k)
          EXPECT_NEAR(FarCellColours[i][j][k], DunstFarbe[k] + (HorizontFarbe[k] - DunstFarbe[k]) * c.anteil,
                      1e-5f);
  }
}

TEST(FarTerrain, OneKilometreRowPerCallTowardTheEye) {
  gwtest::KleineLandschaft land;
  AugeX = 40500;
  AugeY = 40500;
  BuildFarMesh();
  const auto abstaende = FarMesh;
  AugeX += 1000;
  ScrollFarMesh();
  EXPECT_EQ(FarMesh[0][0].x, 22000);
  EXPECT_EQ(FarMesh[38][5].x, 60000);
  ScrollFarMesh();
  EXPECT_EQ(FarMesh[0][0].x, 22000) << "centred again";
  // 2500 m east and 1000 m north in one sub-step: a row and a column at a
  // time until the centre square holds the eye again.
  AugeX += 2500;
  AugeY -= 1000;
  ScrollFarMesh();
  EXPECT_EQ(FarMesh[0][0].x, 23000);
  EXPECT_EQ(FarMesh[0][0].y, 20000);
  ScrollFarMesh();
  ScrollFarMesh();
  EXPECT_EQ(FarMesh[0][0].x, 25000);
  ScrollFarMesh();
  EXPECT_EQ(FarMesh[0][0].x, 25000);
  EXPECT_EQ(FarMesh[0][0].y, 20000);
  for (int i = 0; i < 40; ++i)
    for (int j = 0; j < 40; ++j) ASSERT_EQ(FarMesh[i][j].dist, abstaende[i][j].dist) << "distances stay";
}

TEST(Laufordnung, ByViewHeadingFromTheFarSideTowardTheEye) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float kurs;
    bool zeilen;
    std::int32_t erste, schritt;
  } cases[] = {
      {270, true, 0, 1},   {225, true, 0, 1},    {314.9f, true, 0, 1},    // west: rows from the west
      {90, true, 9, -1},   {45, true, 9, -1},    {134.9f, true, 9, -1},   // east
      {180, false, 6, -1}, {135, false, 6, -1},  {224.9f, false, 6, -1},  // south: columns from the south
      {0, false, 0, 1},    {315, false, 0, 1},   {44.9f, false, 0, 1},    // north
      {360, false, 0, 1},  {405, true, 9, -1},   {630, true, 0, 1},       // a turn and more
      {-90, true, 0, 1},   {-180, false, 6, -1}, {1e7f, true, 0, 1},      // 1e7 = 27777 turns + 280
      {nan, false, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kurs);
    const Laufordnung o = WaehleLaufordnung(c.kurs, 10, 7);
    const float h = Kompass360(c.kurs);
    EXPECT_GE(h, 0);
    EXPECT_LT(h, 360);
    EXPECT_EQ(o.zeilen, c.zeilen);
    EXPECT_EQ(o.erste, c.erste);
    EXPECT_EQ(o.schritt, c.schritt);
  }
  // Within a line: from both ends toward the eye's cell, which comes last.
  std::vector<std::int32_t> folge;
  for (int k = 0; k < 7; ++k) folge.push_back(LinienZelle(k, 7, 4));
  EXPECT_EQ(folge, (std::vector<std::int32_t>{0, 1, 2, 3, 6, 5, 4}));
  folge.clear();
  for (int k = 0; k < 3; ++k) folge.push_back(LinienZelle(k, 3, 1));
  EXPECT_EQ(folge, (std::vector<std::int32_t>{0, 2, 1}));
}

}  // namespace
