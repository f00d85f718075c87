// The instances of the auto-generated scenery: made at a near cell's centre
// with their world vertices, released by the round-robin step when out of
// range, and swept a batch at once.
#include <gtest/gtest.h>

#include <cmath>

#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/Zufall.h"
#include "render/NearMesh.h"
#include "world/Autogen.h"
#include "world/AutogenBuild.h"
#include "world/FlacheSzenerie.h"

namespace {

class AutogenInstanzen : public testing::Test {
 protected:
  void SetUp() override {
    gw::FreeAlleAutogenInstanzen();
    gw::AutogenObjectCount = 2;
    for (int k = 0; k < 2; ++k) {
      gw::AutogenObjekt& o = gw::AutogenObjects[static_cast<std::size_t>(k)];
      o.SkalaX = o.SkalaY = o.SkalaZ = 2;
      o.Kurs = 0;
      o.Reichweite = 1;
      gw::ObjektTyp& m = o.Modell;
      m.Typ = k == 0 ? 1 : 2;  // plain, draped
      m.AnzahlPunkte = 3;
      m.Punkte[0] = {0, 0, 0};
      m.Punkte[1] = {0, 0, 0};
      m.Punkte[2] = {10, 0, -3};
    }
    // The grid nodes at x = 1338 lie 50 m lower.
    for (int j = 0; j < gw::GitterPunkteY; ++j) gw::HeightGrid[36][static_cast<std::size_t>(j)] = 50;
    Zelle(0, 0, 0);
    gw::NearMesh[0][0] = {1000, 1000, 0, 0};
    gw::NearMesh[1][0] = {1223.08f, 1000, 0, 0};
    gw::NearMesh[0][1] = {1000, 1231.9f, 0, 0};
    gw::AutogenRange = 3000;
    gw::AugeX = gw::AugeY = 1000;
  }
  static void Zelle(int ci, int cj, std::int32_t objekt) { gw::AutogenGrid[ci][cj] = {objekt, -1, 0, -1, 0}; }
  gwtest::FlacheSzenerie s_;
};

TEST_F(AutogenInstanzen, MadeAtTheCellsCentreScaledTurnedAndOnTheGround) {
  const std::int32_t s = gw::AllocAutogenInstance(0, 0, 0, 0);
  ASSERT_EQ(s, 0);
  const gw::AutogenInstanz& i = gw::AutogenInstances[0];
  EXPECT_EQ(i.Slot, 0);
  EXPECT_EQ(i.Objekt, 0);
  EXPECT_NEAR(i.x, 1111.54f, 1e-3);
  EXPECT_NEAR(i.y, 1115.95f, 1e-3);
  EXPECT_EQ(gw::AutogenGrid[0][0].Instanz, 0);
  EXPECT_EQ(gw::AutogenGrid[0][0].Belegt, 1);
  EXPECT_EQ(gw::AutogenInstanceCount, 1);
  // Heading 0: the model's x axis east, scaled by 2, its z on the ground
  // of the position.
  EXPECT_NEAR(i.Punkte[2].x - i.x, 20, 1e-3);
  EXPECT_NEAR(i.Punkte[2].y - i.y, 0, 1e-3);
  EXPECT_NEAR(i.Punkte[2].z, i.z - 6, 1e-3);

  // A draped model: each vertex on the ground under it (the ground falls
  // from the node at x = 1115 to the one at x = 1338).
  Zelle(0, 0, 1);
  gw::NearMesh[0][0].x = 1100;
  gw::NearMesh[1][0].x = 1100;
  ASSERT_EQ(gw::AllocAutogenInstance(0, 0, 0, 0), 1);
  const gw::AutogenInstanz& d = gw::AutogenInstances[1];
  const float boden = gw::GetTerrainHeight(d.Punkte[2].x, d.Punkte[2].y);
  ASSERT_GT(boden, d.z + 0.5f);
  EXPECT_NEAR(d.Punkte[2].z, boden - 6, 1e-3);
}

TEST_F(AutogenInstanzen, FacingTheWindOrRandomInCalmAir) {
  gw::AutogenObjects[0].Modell.Typ = -3;
  gw::Windstaerke = 5;
  gw::Windrichtung = 1;
  gw::AllocAutogenInstance(0, 0, 0, 0);
  const gw::AutogenInstanz& i = gw::AutogenInstances[0];
  const float w = 1 + 180 / 57.3f;
  EXPECT_NEAR(i.Punkte[2].x - i.x, 20 * std::cos(w), 1e-3);
  EXPECT_NEAR(i.Punkte[2].y - i.y, 20 * std::sin(w), 1e-3);
  // Calm air: a whole-degree heading from the generator.
  gw::Windstaerke = 0;
  gw::FreeAutogenInstance(0);
  gw::RandSeed = 5;
  gw::AllocAutogenInstance(0, 0, 0, 0);
  const double grad = std::atan2(i.Punkte[2].y - i.y, i.Punkte[2].x - i.x) * 57.3;
  EXPECT_NEAR(grad, std::round(grad), 0.02);
}

TEST_F(AutogenInstanzen, ReleasedBeyondTheRangePlus500RoundRobin) {
  gw::AutogenObjects[0].Reichweite = 0.5f;  // 1500 + 500 m
  ASSERT_EQ(gw::AllocAutogenInstance(0, 0, 0, 0), 0);
  gw::AugeX = 1111.54f + 1999;
  gw::AugeY = 1115.95f;
  gw::AutogenReleaseStep();
  EXPECT_EQ(gw::AutogenInstanceCount, 1) << "within 2000 m";
  EXPECT_EQ(gw::AutogenCursor, 1);
  gw::AugeX += 2;
  for (int k = 0; k < gw::MaxAutogenInstanzen - 1; ++k) gw::AutogenReleaseStep();
  EXPECT_EQ(gw::AutogenCursor, 0) << "back to the first slot after the last";
  EXPECT_EQ(gw::AutogenInstanceCount, 1);
  gw::AutogenReleaseStep();
  EXPECT_EQ(gw::AutogenInstanceCount, 0);
  EXPECT_EQ(gw::AutogenGrid[0][0].Belegt, 0);
  EXPECT_EQ(gw::AutogenGrid[0][0].Instanz, -1);
  gw::FreeAutogenInstance(0);
  EXPECT_EQ(gw::AutogenInstanceCount, 0) << "a free slot is not freed twice";
}

TEST_F(AutogenInstanzen, AFullPoolMakesNoneTheSweepFreesABatch) {
  for (int k = 0; k < gw::MaxAutogenInstanzen; ++k) {
    Zelle(k % 80, k / 80, 0);
    ASSERT_EQ(gw::AllocAutogenInstance(0, 0, k % 80, k / 80), k);
  }
  Zelle(0, 60, 0);
  EXPECT_EQ(gw::AllocAutogenInstance(0, 0, 0, 60), -1);
  EXPECT_EQ(gw::AutogenGrid[0][60].Belegt, 0);
  gw::AugeX = 90000;  // everything out of range
  gw::AutogenCursor = 3990;
  gw::AutogenKehren(gw::AutogenKehrSchritt);
  EXPECT_EQ(gw::AutogenInstanceCount, gw::MaxAutogenInstanzen - gw::AutogenKehrSchritt);
  EXPECT_EQ(gw::AutogenCursor, (3990 + gw::AutogenKehrSchritt) % gw::MaxAutogenInstanzen);
  EXPECT_EQ(gw::AllocAutogenInstance(0, 0, 0, 60), 0) << "the lowest free slot";
}

}  // namespace
