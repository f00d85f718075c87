// The near terrain mesh: its sizes, the build around the eye, the scroll by
// one row and one column per call, and the grid cells of the mesh cells,
// which stay the floor cell of their centre through any builds and scrolls,
// also west and north of the scenery corner (detail 14 at the flying limit).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/CallTrace.h"
#include "core/Geometrie.h"
#include "render/Kacheln.h"
#include "render/KleineLandschaft.h"
#include "render/NearMesh.h"

namespace {

using namespace gw;

// The window and the block cover everything, so the upkeep only scrolls.
void NurScrollen() {
  LRBlockXMin = LRBlockYMin = -1.0e7f;
  LRBlockXMax = LRBlockYMax = 1.0e7f;
  LRBlockWidth = LRBlockHeight = 2.0e7f;
  LRWindowColMin = LRWindowRowMin = 0;
  LRWindowColMax = LRWindowRowMax = kLRTexturen - 1;
}

// The cell (floor, from the scenery corner) of a coordinate.
std::int32_t Boden(double v, double min, double zelle) {
  return static_cast<std::int32_t>(std::floor((v - min) / zelle));
}

// Every mesh cell names the grid cell under its centre; the eye lies in the
// cell whose north-west node is the centre node.
void PruefeZellen() {
  for (std::int32_t i = 0; i < NearCellsX; ++i)
    for (std::int32_t j = 0; j < NearCellsY; ++j) {
      const double mx = (static_cast<double>(NearMesh[i][j].x) + NearMesh[i + 1][j].x) / 2;
      const double my = (static_cast<double>(NearMesh[i][j].y) + NearMesh[i][j + 1].y) / 2;
      ASSERT_EQ(NearCells[i][j].gi, Boden(mx, SceneryXMin, GitterZelleX)) << i << ", " << j;
      ASSERT_EQ(NearCells[i][j].gj, Boden(my, SceneryYMin, GitterZelleY)) << i << ", " << j;
    }
}

TEST(NearMesh, SizesAndCentreByDetail) {
  struct Case {
    int detail;
    std::int32_t nx, ny, cx, cy;
  } cases[] = {{0, 79, 77, 39, 38}, {2, 87, 83, 43, 41}, {14, 129, 125, 64, 62}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.detail);
    gwtest::KleineLandschaft land;
    gwtest::TerrainDetail(c.detail);
    EXPECT_EQ(NearCellsX, c.nx);
    EXPECT_EQ(NearCellsY, c.ny);
    AugeX = 40000.5f;
    AugeY = 43000.5f;
    BuildNearMesh();
    EXPECT_EQ(NearCentreX, c.cx);
    EXPECT_EQ(NearCentreY, c.cy);
    // The eye lies in the cell south-east of the centre node.
    EXPECT_LE(NearMesh[NearCentreX][NearCentreY].x, AugeX);
    EXPECT_GT(NearMesh[NearCentreX + 1][NearCentreY].x, AugeX);
    EXPECT_LE(NearMesh[NearCentreX][NearCentreY].y, AugeY);
    EXPECT_GT(NearMesh[NearCentreX][NearCentreY + 1].y, AugeY);
    PruefeZellen();
    // The four cells around the centre node are the nearest, half a cell
    // diagonal from it.
    ComputeNearMeshDistances();
    float naechste = 1e9f;
    for (std::int32_t i = 0; i < NearCellsX; ++i)
      for (std::int32_t j = 0; j < NearCellsY; ++j) naechste = std::min(naechste, NearCells[i][j].dist);
    EXPECT_NEAR(naechste, 160.9f, 0.1f);
    EXPECT_NEAR(NearCells[NearCentreX][NearCentreY].dist, naechste, 0.01f);
    EXPECT_NEAR(NearCells[NearCentreX - 1][NearCentreY - 1].dist, naechste, 0.01f);
  }
}

TEST(NearMesh, OneRowAndOneColumnPerCallTowardTheEye) {
  gwtest::KleineLandschaft land;
  NurScrollen();
  AugeX = 40000.5f;
  AugeY = 43000.5f;
  BuildNearMesh();
  ComputeNearMeshDistances();
  const auto abstaende = NearCells;
  const float x0 = NearMesh[0][0].x, y0 = NearMesh[0][0].y;
  // 500 m east (2.2 cells): one column a call until the eye's cell is the
  // centre again, then the mesh stands.
  AugeX += 500;
  int spalten = 0;
  for (int i = 0; i < 5; ++i) {
    const float vorher = NearMesh[0][0].x;
    UpdateNearMesh();
    if (NearMesh[0][0].x != vorher) {
      ++spalten;
      EXPECT_NEAR(NearMesh[0][0].x - vorher, GitterZelleX, 0.01f);
      EXPECT_EQ(i + 1, spalten) << "one a call, in a row";
    }
  }
  EXPECT_EQ(spalten, 2);
  EXPECT_NEAR(NearMesh[0][0].x, x0 + 2 * GitterZelleX, 0.05f);
  // A grid line crossed east and south in one sub-step: one row and one column.
  AugeX += static_cast<float>(GitterZelleX);
  AugeY += static_cast<float>(GitterZelleY);
  UpdateNearMesh();
  EXPECT_NEAR(NearMesh[0][0].x, x0 + 3 * GitterZelleX, 0.05f);
  EXPECT_NEAR(NearMesh[0][0].y, y0 + GitterZelleY, 0.05f);
  PruefeZellen();
  for (std::int32_t i = 0; i < NearCellsX; ++i)
    for (std::int32_t j = 0; j < NearCellsY; ++j) ASSERT_EQ(NearCells[i][j].dist, abstaende[i][j].dist);
}

TEST(NearMesh, GridCellsStayTheFloorCellThroughBuildsAndScrollsAtTheFlyingLimit) {
  gwtest::KleineLandschaft land;
  gwtest::TerrainDetail(14);
  NurScrollen();
  // The north-west corner of the flying area: the mesh reaches two cells
  // beyond the scenery corner.
  AugeX = FlyLimitXMin + 3;
  AugeY = FlyLimitYMin + 3;
  BuildNearMesh();
  ASSERT_LT(NearCells[0][0].gi, 0);
  ASSERT_LT(NearCells[0][0].gj, 0);
  PruefeZellen();
  // A wandering eye around the corner, caught up a cell per call; now and
  // then the mesh is built afresh.
  std::uint32_t zufall = 12345;
  auto wurf = [&zufall](float weite) {
    zufall = zufall * 1664525u + 1013904223u;
    return (static_cast<float>(zufall >> 8) / 16777216.0f - 0.5f) * 2 * weite;
  };
  for (int k = 0; k < 400; ++k) {
    AugeX = std::clamp(AugeX + wurf(300), FlyLimitXMin - 2500, FlyLimitXMin + 2500);
    AugeY = std::clamp(AugeY + wurf(300), FlyLimitYMin - 2500, FlyLimitYMin + 2500);
    if (k % 97 == 96)
      BuildNearMesh();
    else
      for (int i = 0; i < 3; ++i) UpdateNearMesh();
    PruefeZellen();
    if (HasFailure()) return;
  }
  // Caught up, the scrolled mesh is the one a fresh build makes.
  for (int i = 0; i < 3; ++i) UpdateNearMesh();
  const auto punkte = NearMesh;
  const auto zellen = NearCells;
  BuildNearMesh();
  for (std::int32_t i = 0; i <= NearCellsX; ++i)
    for (std::int32_t j = 0; j <= NearCellsY; ++j) {
      ASSERT_NEAR(punkte[i][j].x, NearMesh[i][j].x, 0.05f);
      ASSERT_NEAR(punkte[i][j].y, NearMesh[i][j].y, 0.05f);
    }
  for (std::int32_t i = 0; i < NearCellsX; ++i)
    for (std::int32_t j = 0; j < NearCellsY; ++j) {
      ASSERT_EQ(zellen[i][j].gi, NearCells[i][j].gi);
      ASSERT_EQ(zellen[i][j].gj, NearCells[i][j].gj);
    }
}

}  // namespace
