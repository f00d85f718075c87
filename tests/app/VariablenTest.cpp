/*
 * Checks how InitVariablen turns the start settings into the values the program runs on: terrain
 * grid sizes, view ranges, paths, frame time, weather and wind. Each test puts its inputs into the
 * gw globals first, calls InitVariablen and compares the globals it leaves behind. Some tests do
 * this in the test process itself, so what they set stays set for whatever runs there next. Others
 * fork a child, which keeps their changes apart and hands back only an exit status.
 */
#include "app/InitVariablen.h"
#include "core/Variablen.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <functional>

#include "cockpit/Meldungen.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "platform/Fgw.h"
#include "platform/Zufall.h"
#include "render/NearMesh.h"
#include "world/TexturCache.h"

namespace {

// Runs `setup`, then InitVariablen, then `check` in a child process, so each
// case starts from the zeroed state of a fresh program.
bool InFreshState(const std::function<void()>& setup, const std::function<bool()>& check) {
  // The child works on its own copy of the globals, so nothing that setup or InitVariablen writes
  // there reaches the parent.
  pid_t pid = fork();
  if (pid == 0) {
    gw::BildBreite = 1024;
    gw::BildHoehe = 768;
    setup();
    gw::InitVariablen();
    // _exit ends the child at once; returning instead would let it carry on with the remaining
    // tests as a second test program. The result of check travels as the exit code, 0 for true.
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by a signal, say a crash in InitVariablen, counts as a failure too.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(InitVariablen, TerrainSizesFromTheDetailLevel) {
  gw::BildBreite = 800;
  gw::BildHoehe = 600;
  gw::TerrainDetail = 0;
  gw::InitVariablen();
  EXPECT_FLOAT_EQ(gw::NearTerrainRadius, 9000.0f);
  EXPECT_EQ(gw::NearCellsX, 79);  // 80 made odd
  EXPECT_EQ(gw::NearCellsY, 77);
  // A row of cells has one more grid point than cells: 79 + 1 = 80.
  EXPECT_EQ(gw::NearPointsX, 80);
  EXPECT_FLOAT_EQ(gw::WolkenSichtweite, 12000.0f);
  EXPECT_EQ(gw::FarViewDistance, 20000);
  EXPECT_FLOAT_EQ(gw::FogRadius, 9000.0f);
  EXPECT_EQ(gw::ClipMaxX, 799);
  EXPECT_EQ(gw::ClipMaxY, 599);
  int l, r, t, b;
  gw::FgwGetClip(l, r, t, b);
  EXPECT_EQ(r, 799);
  EXPECT_EQ(b, 599);
  EXPECT_FLOAT_EQ(gw::Seitenverhaeltnis, 800.0f / 600.0f);

  EXPECT_TRUE(InFreshState([] { gw::TerrainDetail = 5; },
                           [] { return gw::NearTerrainRadius == 11000.0f && gw::NearCellsX == 97 && gw::NearCellsY == 93; }));
}

TEST(InitVariablen, ViewRangesBecomeMetres) {
  EXPECT_TRUE(InFreshState(
      [] {
        // The same variables hold a small setting before the call and metres after it, so they
        // have to be set anew before each call.
        gw::ObjektSichtweite = 5;
        gw::AutogenRange = 0;
      },
      [] { return gw::ObjektSichtweite == 3000.0f && gw::AutogenRange == 3000.0f && gw::AutogenDetailRange == 1500.0f; }));
}

TEST(InitVariablen, PathsDefaultsAndTableResets) {
  gw::BasisPfad = "/base/";
  gw::LandschaftName = "Demo";
  gw::FlugzeugTyp = "Demo";
  gw::BildBreite = 1024;
  gw::BildHoehe = 768;
  gw::MaxFPS = 60;
  gw::EingabeModus = 4;
  gw::SoundAvailable = 1;
  gw::InitVariablen();
  EXPECT_EQ(gw::LandschaftPfad, "/base/daten\\Landschaften\\Demo\\");
  EXPECT_EQ(gw::ACDatenPfad, "/base/Daten\\AC-Daten\\Demo\\");
  EXPECT_EQ(gw::LRTeiDatei, gw::LandschaftPfad + "LRDemo.tei");
  EXPECT_EQ(gw::ICAOInfoDatei, gw::LandschaftPfad + "DemoICAO.inf");
  EXPECT_EQ(gw::FontPfad, "/base/Daten\\Allgemeines\\Fonts\\");
  EXPECT_EQ(gw::WolkenDatei, gw::LandschaftPfad + "wolke128.pcx");
  EXPECT_EQ(gw::SoundHilfsmotor, "Hilfsmotor.wav");
  // One million divided by 60 is 16666.67, cut to a whole number.
  EXPECT_EQ(gw::MinFrameZeit, 16666);
  EXPECT_EQ(gw::ForceFeedback, 1);
  EXPECT_EQ(gw::SoundOn, 1);
  EXPECT_EQ(gw::LinearFilter, 1);
  EXPECT_EQ(gw::Cockpitsicht, 1);
  EXPECT_EQ(gw::FrameZaehler, 1);
  EXPECT_FLOAT_EQ(gw::MaxSinkLandung, -3.0f);
  EXPECT_EQ(gw::LogoTextur, 9999);
  for (const auto& m : gw::CockpitMessages) EXPECT_EQ(m.expiry, -1);
  for (auto s : gw::TexturSlots) EXPECT_EQ(s, -1);

  EXPECT_TRUE(InFreshState(
      [] {
        gw::WolkenBild = 2;
        // No frame limit: the minimum frame time must come out as 0, with no division by this
        // zero.
        gw::MaxFPS = 0;
        gw::EingabeModus = 2;
        gw::LandeToleranz = 1;
      },
      [] { return gw::WolkenDatei.empty() && gw::MinFrameZeit == 0 && gw::ForceFeedback == 0 && gw::MaxSinkLandung == -6.0f; }));
}

// Wolkenbasis for a given start time with the convection curve forced.
TEST(InitVariablen, CloudBaseFollowsTheDayCurve) {
  gw::StartZeit = 36000;
  gw::WetterStufe = 5;
  gw::Zufallsstart = 99;
  gw::BildBreite = 1024;
  gw::BildHoehe = 768;
  gw::InitVariablen();
  // The two draws come right after the seeding.
  gw::RandSeed = 99;
  // Both draws are repeated in InitVariablen's order, height before time; swapped, they would take
  // different numbers from the sequence.
  float h = static_cast<float>(1000 + 500 + gw::Random(250));
  float t = static_cast<float>(58000 - gw::Random(8000));
  EXPECT_FLOAT_EQ(gw::KonvektionsMax, h);
  EXPECT_FLOAT_EQ(gw::KonvektionsZeit, t);
  // With both draws at 0 this would be 36000 / 58000 * 1500, about 931, inside the limits of 700
  // and 3200.
  float expected = std::min(std::max(36000.0f / t * h, 700.0f), 3200.0f);
  EXPECT_NEAR(gw::Wolkenbasis, expected, 0.01);
  EXPECT_EQ(gw::ZufallsstartWirksam, 99);
  EXPECT_DOUBLE_EQ(gw::SimZeit, 36000.0);
}

TEST(InitVariablen, TheSameSeedGivesTheSameDay) {
  auto day = [](std::int32_t seed) {
    pid_t pid = fork();
    if (pid == 0) {
      gw::Zufallsstart = seed;
      gw::WetterStufe = 6;
      gw::StartZeit = 50000;
      gw::BildBreite = 640;
      gw::BildHoehe = 480;
      gw::InitVariablen();
      // An exit status carries only 8 bits, so the height is reduced to 0..250; 1650, for
      // instance, becomes 144.
      _exit(static_cast<int>(gw::KonvektionsMax) % 251);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WEXITSTATUS(status);
  };
  EXPECT_EQ(day(1234), day(1234));
}

TEST(InitVariablen, ANegativeSeedComesFromTheClockAndIsKept) {
  gw::Zufallsstart = -1;
  gw::BildBreite = 640;
  gw::BildHoehe = 480;
  gw::InitVariablen();
  EXPECT_GE(gw::ZufallsstartWirksam, 0);
  // The upper bound is the number of milliseconds in a day.
  EXPECT_LT(gw::ZufallsstartWirksam, 86400000);
}

TEST(InitVariablen, WindVector) {
  gw::Windstaerke = 4;
  gw::Windrichtung = 90.0f / 57.3f;  // toward the east
  gw::BildBreite = 640;
  gw::BildHoehe = 480;
  gw::InitVariablen();
  // 90 / 57.3 falls short of a right angle by about 0.0001 rad, which leaves roughly 0.0005 of the
  // 4 in WindY; hence its wider tolerance.
  EXPECT_NEAR(gw::WindX, 4.0, 1e-4);
  EXPECT_NEAR(gw::WindY, 0.0, 1e-3);
}

}  // namespace

namespace {

TEST(InitVariablen, TerrainDetailIsKeptToWhatTheNearMeshHolds) {
  EXPECT_TRUE(InFreshState([] { gw::TerrainDetail = 14; },
                           [] { return gw::NearCellsX == 129 && gw::NearPointsX <= 131 && gw::NearPointsY <= 131; }));
  // Levels outside 0..14 are pulled back to the nearer end, and TerrainDetail itself is
  // overwritten with the result.
  EXPECT_TRUE(InFreshState([] { gw::TerrainDetail = 2000000000; },
                           [] { return gw::TerrainDetail == 14 && gw::NearPointsX <= 131 && gw::NearPointsY <= 131; }));
  EXPECT_TRUE(InFreshState([] { gw::TerrainDetail = -40; },
                           [] { return gw::TerrainDetail == 0 && gw::NearCellsX == 79; }));
}

TEST(InitVariablen, AnAbsurdWeatherLevelGivesAFiniteConvectionCurve) {
  // A height above 1e11 does not fit a 32-bit integer, so it must be worked out in floating point;
  // the cloud base still ends within its limits.
  EXPECT_TRUE(InFreshState([] { gw::WetterStufe = 2000000000; },
                           [] { return std::isfinite(gw::KonvektionsMax) && gw::KonvektionsMax > 1e11f &&
                                       gw::Wolkenbasis >= 700.0f && gw::Wolkenbasis <= 3200.0f; }));
}

}  // namespace
