// The own glider's exterior vertices in the world: wing bending under load
// and gusts, the drooping tips after the touchdown, and the ground clamp.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/Bodenkontakt.h"
#include "flight/Turbulenz.h"
#include "render/Segelflugzeug.h"
#include "render/Transform.h"
#include "world/ModellTabellen.h"

namespace {

class Aussenmodell : public testing::Test {
 protected:
  void SetUp() override {
    gw::FlugzeugModell& m = gw::FlugzeugModelle[0];
    m.AnzahlPunkte = 4;
    m.Punkte[0] = {0, 7, 0};     // right wing, 5 m beyond the root's 2 m
    m.Punkte[1] = {0, 1.5f, 0};  // inside 2 m
    m.Punkte[2] = {0, -7, 0};    // left wing
    m.Punkte[3] = {0, 0, 0.5f};  // 0.5 m below the reference point
    gw::Fluegelbiegung = 150;    // a bend factor of 1
    gw::Lastvielfaches = 1;
    gw::UpdateWinkelSinCos();
    gw::BuildMatrizen();  // level, heading east, at the origin over ground at z 0
  }
  std::array<float, 12> Punkte() {
    std::array<float, 12> p{};
    gw::TransformSegelflugzeug(p.data());
    return p;
  }
};

TEST_F(Aussenmodell, TipsRiseWithTheLoadAndDroopAfterTheTouchdown) {
  auto p = Punkte();
  EXPECT_NEAR(p[2], -25, 1e-4) << "25 x bend factor at 1 g";
  EXPECT_EQ(p[5], 0);
  EXPECT_NEAR(p[8], -25, 1e-4);
  gw::Lastvielfaches = 2;
  EXPECT_NEAR(Punkte()[2], -50, 1e-4);
  gw::Aufgesetzt = 1;
  p = Punkte();
  EXPECT_NEAR(p[2], 1.5f, 1e-5) << "0.3 m per metre beyond 2 m, whatever the load";
  EXPECT_NEAR(p[8], 1.5f, 1e-5);
}

TEST_F(Aussenmodell, GustsFlexTheWingsBothWays) {
  gw::BoeFluegelbiegung = 2;
  double summe = 0, lo = 1e9, hi = -1e9;
  constexpr int N = 4000;
  for (int i = 0; i < N; ++i) {
    const float z = Punkte()[2];
    summe += z;
    lo = std::min<double>(lo, z);
    hi = std::max<double>(hi, z);
  }
  // g within +-BoeFluegelbiegung / 8, about no gust.
  EXPECT_NEAR(summe / N, -25, 0.25);
  EXPECT_LT(lo, -25 - 5);
  EXPECT_GT(hi, -25 + 5);
}

TEST_F(Aussenmodell, GroundClampOnlyOnceTheGliderHasFlown) {
  struct Fall {
    gw::Byte abgehoben;
    std::int32_t landezustand;
    float z;  // of the point below the reference point
    float erwartet;
  } faelle[] = {
      {0, 0, 0.5f, 0.5f},     // before the first lift-off: below the ground is allowed
      {1, 0, 0.5f, -0.1f},    // lifted to 0.1 m above the terrain
      {1, 0, -2, -2},         // above the terrain: unchanged
      {0, 3, -0.05f, -0.1f},  // after an impact never lower than 0.1 m above it
      {0, 3, -2, -2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << int(f.abgehoben) << " " << f.landezustand << " " << f.z);
    gw::Abgehoben = f.abgehoben;
    gw::Landezustand = f.landezustand;
    gw::FlugzeugModelle[0].Punkte[3].z = f.z;
    EXPECT_FLOAT_EQ(Punkte()[11], f.erwartet);
  }
}

}  // namespace
