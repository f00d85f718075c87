/*
 * Checks the frame-rate measurement, the simulation clock and the wait against fake clocks, so
 * that each expected value can be worked out by hand. The fixture puts now_ns behind the counter
 * and resets the frame state; Frames then moves time on, counts the frame and updates the clock,
 * in that order. The wait test stands outside the fixture and brings its own time of day.
 */
#include "core/Timing.h"

#include <gtest/gtest.h>

#include "core/StartInfo.h"

namespace {

std::int64_t now_ns = 0;
std::int64_t FakeCounter() { return now_ns; }

class Timing : public ::testing::Test {
 protected:
  void SetUp() override {
    gw::SetCounterSource(FakeCounter);
    now_ns = 0;
    gw::HPCounter1.Start();
    gw::LetzteFPSMessung = static_cast<float>(gw::ZeitMs());
    gw::Framerate = 15.0f;
    gw::FrameZaehler = 0;
  }
  void TearDown() override { gw::SetCounterSource(nullptr); }

  // Runs frames of `ms` milliseconds each, as the frame loop does.
  void Frames(int n, double ms) {
    for (int i = 0; i < n; ++i) {
      now_ns += static_cast<std::int64_t>(ms * 1e6);
      gw::FrameZaehler += 1;
      gw::UpdateSimZeit();
    }
  }
};

TEST_F(Timing, FrameRateIsMeasuredEveryTwentyFrames) {
  Frames(19, 10.0);
  EXPECT_FLOAT_EQ(gw::Framerate, 15.0f);
  Frames(1, 10.0);
  EXPECT_FLOAT_EQ(gw::Framerate, 100.0f);
  EXPECT_EQ(gw::FramerateInt, 100);
  Frames(20, 40.0);
  EXPECT_FLOAT_EQ(gw::Framerate, 25.0f);
}

TEST_F(Timing, ASlowWindowGivesAtLeastTwoFramesPerSecond) {
  // Twenty frames in 20 s are 1 frame per second, which is raised to the lower limit of 2.
  Frames(20, 1000.0);
  EXPECT_FLOAT_EQ(gw::Framerate, 2.0f);
}

TEST_F(Timing, ATextureReloadThrowsTheWindowAway) {
  Frames(20, 20.0);
  EXPECT_FLOAT_EQ(gw::Framerate, 50.0f);
  gw::TexturesReloaded = 1;
  // Alone, this window would measure 10 frames per second.
  Frames(20, 100.0);
  EXPECT_FLOAT_EQ(gw::Framerate, 50.0f);  // unchanged
  EXPECT_EQ(gw::TexturesReloaded, 0);
  Frames(20, 10.0);  // measured from the reload on
  EXPECT_FLOAT_EQ(gw::Framerate, 100.0f);
}

TEST_F(Timing, SimulationClockAdvancesByZeitrafferOverFramerate) {
  gw::Framerate = 25.0f;
  gw::Zeitraffer = 4;
  gw::SimZeit = 40000.0;
  gw::FrameZaehler = 1;
  gw::UpdateSimZeit();
  EXPECT_NEAR(gw::SimZeit - 40000.0, 0.16, 1e-9);
}

TEST_F(Timing, TheClockDoesNotDriftOverAnHourOfSmallFrames) {
  gw::Framerate = 60.0f;
  gw::Zeitraffer = 1;
  gw::SimZeit = 40000.0;
  gw::FrameZaehler = 1;  // no measurement in between
  for (int i = 0; i < 3600 * 60; ++i) {
    // The sum needs double: near 40000 a float moves in steps of 1/256 s, so 1/60 s would round to
    // 4/256 and lose about 225 s over the hour.
    gw::SimZeit += gw::Zeitraffer * (1.0 / gw::Framerate);
  }
  EXPECT_NEAR(gw::SimZeit, 43600.0, 0.01);
}

TEST_F(Timing, EngineTimeRunsOnlyWithTheEngine) {
  gw::Framerate = 20.0f;
  gw::FrameZaehler = 1;
  gw::MotorLaeuft = 1;
  gw::UpdateSimZeit();
  gw::MotorLaeuft = 0;
  gw::UpdateSimZeit();
  EXPECT_FLOAT_EQ(gw::Motorlaufzeit, 0.05f);
}

TEST_F(Timing, AverageFrameRateAfterFrame500) {
  gw::StartZeit = 1000;
  gw::SimZeit = 1100.0;
  gw::FrameZaehler = 520;
  now_ns += 1'000'000'000;
  gw::UpdateFPS();
  EXPECT_FLOAT_EQ(gw::MittlereFramerate, 5.2f);
  gw::FrameZaehler = 480;
  gw::UpdateFPS();
  EXPECT_FLOAT_EQ(gw::MittlereFramerate, 15.0f);
}

std::int64_t tod_ms = 0;
std::int64_t FakeTimeOfDay() {
  // Each reading moves the clock on, or the wait would never end. The first reading is 13 ms
  // before midnight, so 50 ms later is 37 ms past it.
  tod_ms += 7;
  if (tod_ms >= 86400000) tod_ms -= 86400000;
  return tod_ms;
}

TEST(Warte, EndsAcrossMidnight) {
  tod_ms = 86400000 - 20;
  gw::SetTimeOfDaySource(FakeTimeOfDay);
  gw::Warte(50);
  gw::SetTimeOfDaySource(nullptr);
  EXPECT_GE(tod_ms, 30);  // wrapped and waited on
  EXPECT_LT(tod_ms, 60);
}

}  // namespace
