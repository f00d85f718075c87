// The lift profile of one thermal: core, sink ring, outside, above the top,
// old age, near the ground, training mode, young thermals, and the indices
// that mean "no thermal".
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/StartInfo.h"
#include "core/Timing.h"
#include "flight/Aufwind.h"
#include "flight/Steigprofil.h"
#include "support/Luft.h"

namespace {

using namespace gw;

// Thermal 0 (index 0: sink-ring divisor n = 1) of strength 2 m/s, rise time
// 500 s, radius factors 1.2, asked at half its top height (Rh = 600 m): type
// 'a' has R = 390 m, type 'b' R = 900 m and A = 0.667 m/s.  The ground at
// Bodenz lies far enough below that the ground factor stays out.
class Profil : public testing::Test {
 protected:
  void SetUp() override {
    gwtest::SetzeLuft(50000, 50000, 5, 46800);
    WetterStufe = 0;  // no thermal is weak against the weather
    FrameZaehler = 1;
  }
  static float Lift(char typ, float d, float zAnteil = 0.5f, float alter = 3, std::int32_t index = 0) {
    for (std::int32_t i = 0; i <= index; ++i) gwtest::SetzeThermik(i, typ, 10000, 10000, 2, 500, alter);
    const Thermik& t = Thermiken[static_cast<std::size_t>(index)];
    // Tops at -1000: the ground at -300 lies 700 m below; ask at z = top x zAnteil.
    return Steigwert(index, 10000 + d, 10000, t.Obergrenze * zAnteil);
  }
};

TEST_F(Profil, CoreRingAndOutsideAsTheProfileSays) {
  struct Fall {
    char typ;
    float d, lift;
    std::int32_t index;
  } faelle[] = {
      {'a', 0, 2.0f, 0},        {'a', 273, 1.6f, 0},     {'a', 390, 0, 0},         {'a', 780, -0.5f, 0},
      {'a', 1950, 0, 0},        {'a', 2500, 0, 0},       {'a', 780, -0.5f / 2, 4},  // i mod 8 = 4: n = 2
      {'a', 780, -0.5f / 5, 7}, {'a', 1365, -0.25f, 0},  // half-way out of the ring
      {'b', 0, 2.0f / 3, 0},    {'b', 450, 1.0f / 3, 0}, {'b', 900, 0, 0},         {'b', 1800, -1.0f / 12, 0},
      {'b', 4500, 0, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(1, f.typ) + " at " + std::to_string(f.d) + " index " + std::to_string(f.index));
    EXPECT_NEAR(Lift(f.typ, f.d, 0.5f, 3, f.index), f.lift, 1e-4);
  }
}

TEST_F(Profil, AboveTheTopAndWithAge) {
  // 150 m above the top nothing, 50 m above it the profile with that
  // height's radius (Rh = 600 for equal factors, so the same lift).
  gwtest::SetzeThermik(0, 'a', 10000, 10000, 2, 500, 3);
  EXPECT_EQ(Steigwert(0, 10000, 10000, -1150), 0);
  EXPECT_NEAR(Steigwert(0, 10000, 10000, -1050), 2.0f, 1e-4);
  // Below the foot of the column nothing either.
  gwtest::SetzeThermik(0, 'a', 10000, 10000, 2, 500, 6.5f);  // foot at -500 x 6.5 x 2 + 6000 = -500
  EXPECT_EQ(Steigwert(0, 10000, 10000, -400), 0);
  EXPECT_NEAR(Steigwert(0, 10000, 10000, -600), 2.0f, 1e-4);
  // Decay: half at 7.5 tau, nothing from 8 tau on; dissolving is marked.
  struct Fall {
    float alter, lift;
  } faelle[] = {{6.9f, 2.0f}, {7.25f, 1.5f}, {7.5f, 1.0f}, {7.9f, 0.2f}, {8.0f, 0}, {8.5f, 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE("age " + std::to_string(f.alter) + " tau");
    Thermik& t = gwtest::SetzeThermik(0, 'a', 10000, 10000, 2, 500, f.alter, 1.2f, 9);
    EXPECT_NEAR(Steigwert(0, 10000, 10000, -900), f.lift, 1e-3);
    EXPECT_EQ(t.Aufloesend, f.alter > 7 && f.alter < 7.5f ? 1 : 0);
  }
  // Out of the profile's reach the age marks nothing.
  Thermik& t = gwtest::SetzeThermik(0, 'a', 10000, 10000, 2, 500, 7.25f, 1.2f, 9);
  EXPECT_EQ(Steigwert(0, 12000, 10000, -900), 0);
  EXPECT_EQ(t.Aufloesend, 0);
}

TEST_F(Profil, NearTheGroundOfThePointAsked) {
  // The ground is at -300: 25 m above it half the lift, 50 m and more all of
  // it, whatever the own glider's height.
  gwtest::SetzeThermik(0, 'a', 10000, 10000, 2, 500, 3);
  for (float hug : {0.0f, -1000.0f}) {
    HoeheUeberGrund = hug;
    struct Fall {
      float hoehe, lift;
    } faelle[] = {{300, 2.0f}, {50, 2.0f}, {25, 1.0f}, {10, 0.4f}, {0, 0}};
    for (const auto& f : faelle) {
      SCOPED_TRACE(std::to_string(f.hoehe) + " m above the ground, glider at " + std::to_string(hug));
      EXPECT_NEAR(Steigwert(0, 10000, 10000, -300 - f.hoehe), f.lift, 1e-4);
    }
  }
}

TEST_F(Profil, TrainingDoublesTheCoreAndQuartersTheSink) {
  Trainingsmodus = 1;
  EXPECT_NEAR(Lift('a', 0), 2.0f, 1e-4);
  EXPECT_NEAR(Lift('a', 2 * 273), 1.6f, 1e-4);
  EXPECT_NEAR(Lift('a', 2 * 780), -0.5f / 4, 1e-4);
  EXPECT_NEAR(Lift('b', 0), 2.0f / 3, 1e-4);
  EXPECT_NEAR(Lift('b', 2 * 1800), -1.0f / 12 / 4, 1e-4);
}

TEST_F(Profil, AYoungThermalFadesJustAboveItsHead) {
  // Age 0.5 tau: the head at -500.  Below it the whole lift; within 100 m
  // above it the lift fades toward the head's height; from 100 m above it on
  // the profile applies again.
  gwtest::SetzeThermik(0, 'a', 10000, 10000, 2, 500, 0.5f);
  EXPECT_NEAR(Steigwert(0, 10000, 10000, -450), 2.0f, 1e-4);
  EXPECT_NEAR(Steigwert(0, 10000, 10000, -525), 0.5f, 1e-4);
  EXPECT_NEAR(Steigwert(0, 10000, 10000, -590), 1.8f, 1e-4);
  EXPECT_NEAR(Steigwert(0, 10000, 10000, -600), 2.0f, 1e-4);
}

TEST_F(Profil, NoThermalGivesNothing) {
  gwtest::SetzeThermik(0, 'a', 10000, 10000, 2, 500, 3);
  for (std::int32_t i : {9999, 1, 3549, 3550, -1, 65535}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Steigwert(i, 10000, 10000, -500), 0);
    EXPECT_EQ(ThermikRadius(i, -500), 0);
  }
  // The low 16 bits are the index.
  EXPECT_NEAR(Steigwert(65536, 10000, 10000, -500), 2.0f, 1e-4);
  // An inert thermal (no strength) gives nothing.
  gwtest::SetzeThermik(0, 'a', 10000, 10000, 0.005f, 500, 3);
  EXPECT_EQ(Steigwert(0, 10000, 10000, -1), 0);
}

TEST_F(Profil, RadiusForTheTrafficAndTheTurnDirection) {
  gwtest::SetzeThermik(0, 'a', 10000, 10000, 2, 500, 3);
  EXPECT_NEAR(ThermikRadius(0, -500), 300 * 1.7f, 1e-3);
  gwtest::SetzeThermik(0, 'b', 10000, 10000, 2, 500, 3);
  EXPECT_NEAR(ThermikRadius(0, -500), 900, 1e-3);
  EXPECT_NEAR(AbstandThermik(0, 10300, 10400), 500, 1e-3);
  // On every 64th frame a glider banked over 15 degrees in lift sets its
  // thermal's turn direction.
  AktThermik = 0;
  Thermiken[0].Drehrichtung = -1;
  Querlage = 0.3f;
  FrameZaehler = 63;
  Steigwert(0, 10000, 10000, -500);
  EXPECT_EQ(Thermiken[0].Drehrichtung, -1);
  FrameZaehler = 64;
  Steigwert(0, 10000, 10000, -500);
  EXPECT_EQ(Thermiken[0].Drehrichtung, 1);
  Querlage = -0.3f;
  Steigwert(0, 12000, 10000, -500);  // outside: no lift, no change
  EXPECT_EQ(Thermiken[0].Drehrichtung, 1);
}

}  // namespace
