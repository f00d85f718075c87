// The air around the thermals: ridge lift on planar slopes, the vertical
// gusts, the turbulence amplitude and the attitude disturbances it drives,
// the thermal's pull on the wings, and the cockpit shake.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "controls/Tastatur.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "flight/AC.h"
#include "flight/Aufwind.h"
#include "flight/Position.h"
#include "flight/Steigprofil.h"
#include "flight/Turbulenz.h"
#include "platform/Zufall.h"
#include "render/Transform.h"
#include "support/Luft.h"

namespace {

using namespace gw;

// Ground rising by `steigung` (m per m) along the direction `richtung` (the
// wind's, radians: toward (sin, -cos)) through the elevation 500 at (x0, y0).
void Ebene(float steigung, float richtung, float x0, float y0) {
  gwtest::SetzeLandschaft();
  const double sx = std::sin(richtung), sy = -std::cos(richtung);
  for (int i = 0; i < GitterPunkteX; ++i)
    for (int j = 0; j < GitterPunkteY; ++j) {
      const double x = (i - GitterRand) * static_cast<double>(GitterZelleX);
      const double y = (j - GitterRand) * static_cast<double>(GitterZelleY);
      HeightGrid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
          static_cast<float>(-(500 + steigung * ((x - x0) * sx + (y - y0) * sy)));
    }
}

TEST(Hangaufwind, PlanarSlopesGiveTheSlopeOfTheWind) {
  struct Fall {
    float steigung, wind, richtungGrad, hoehe;
  } faelle[] = {
      {0.10f, 5, 90, 100}, {0.10f, 5, 90, 500},  {-0.10f, 5, 90, 100},
      {0, 5, 90, 300},     {0.25f, 3, 90, 300},  {0.10f, 0, 90, 100},
      {0.05f, 8, 0, 200},  {-0.2f, 6, 225, 400}, {0.10f, 5, 90, 0.05f},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.steigung) + " toward " + std::to_string(f.richtungGrad) + ", wind " +
                 std::to_string(f.wind) + ", " + std::to_string(f.hoehe) + " m up");
    Windrichtung = f.richtungGrad / 57.3f;
    Windstaerke = f.wind;
    Ebene(f.steigung, Windrichtung, 40000, 40000);
    SegelflugzeugX = 40000;
    SegelflugzeugY = 40000;
    HoeheUeberGrund = -f.hoehe;
    SegelflugzeugZ = GetTerrainHeight(40000, 40000) - f.hoehe;
    // The probes lie the height down- and upwind: a rise of 2 x height x
    // slope over the height, taken twice.
    const float m = std::min(-f.hoehe, -0.1f);
    float soll = 0.8f * std::sin(std::atan(2 * (-2 * f.hoehe * f.steigung) / m)) * f.wind;
    if (soll < 0) soll /= 2;
    // Single-precision ground heights: a few centimetres of rise carry 1 %.
    EXPECT_NEAR(Hangaufwind(), soll, f.hoehe < 1 ? 0.02f * std::fabs(soll) : 2e-3f);
  }
  // The example: a 10 % windward slope, 5 m/s, 100 m up.
  Windrichtung = 90 / 57.3f;
  Windstaerke = 5;
  Ebene(0.1f, Windrichtung, 40000, 40000);
  HoeheUeberGrund = -100;
  EXPECT_NEAR(Hangaufwind(), 1.49f, 0.005f);
}

class Boeen : public testing::Test {
 protected:
  void SetUp() override {
    Framerate = 20;
    Fahrt = 40;
    WetterStufe = 5;
    Turbulenzstaerke = 1;
    BoeenAn = 1;
    FrameZaehler = 101;
  }
};

TEST_F(Boeen, NothingBeforeFrame101InTrainingOrWithoutTurbulence) {
  struct Fall {
    std::int32_t frame, training;
    float T;
  } faelle[] = {{100, 0, 1}, {5000, 1, 1}, {5000, 0, 0}, {5000, 0, -1}};
  for (const auto& f : faelle) {
    FrameZaehler = f.frame;
    Trainingsmodus = f.training;
    Turbulenzstaerke = f.T;
    RandSeed = 7;
    UpdateBoeen();
    EXPECT_EQ(RandSeed, 7u);
    EXPECT_EQ(BoeenAn, 1);
  }
}

TEST_F(Boeen, AGustIsATriangleInTime) {
  int boeen = 0;
  for (; FrameZaehler < 200000 && boeen < 5; ++FrameZaehler) {
    const Byte vorher = BoeenAn;
    UpdateBoeen();
    if (vorher == 0 && BoeenAn == 1) {
      ++boeen;
      // (3 .. 12) x 250 / (40 + 10) s at 20 frames a second.
      const std::int32_t dauer = BoeEndeFrame - BoeStartFrame;
      EXPECT_EQ(dauer % 100, 0);
      EXPECT_GE(dauer, 300);
      EXPECT_LE(dauer, 1200);
      EXPECT_EQ(BoeMitteFrame, BoeStartFrame + dauer / 2);
      EXPECT_LE(std::fabs(BoeStaerke), 5 * 1 / 60.0f);
      float spitze = 0;
      for (++FrameZaehler; FrameZaehler < BoeEndeFrame; ++FrameZaehler) {
        UpdateBoeen();
        const std::int32_t f = FrameZaehler;
        const float soll =
            f <= BoeMitteFrame
                ? BoeStaerke * static_cast<float>(f - BoeStartFrame) / (BoeMitteFrame - BoeStartFrame)
                : BoeStaerke * (1 - static_cast<float>(f - BoeMitteFrame) / (BoeEndeFrame - BoeMitteFrame));
        ASSERT_NEAR(BoeenSteigen, soll, 1e-6);
        spitze = std::max(spitze, std::fabs(BoeenSteigen));
      }
      EXPECT_FLOAT_EQ(spitze, std::fabs(BoeStaerke));
      UpdateBoeen();
      EXPECT_EQ(BoeenAn, 0);
      EXPECT_EQ(BoeenSteigen, 0);
    }
  }
  EXPECT_EQ(boeen, 5);
}

// Turbulence near 10 makes the gust interval round to 0 or below, and a fast
// tailwind can bring Fahrt + 10 to 0: the gusts still come, without a
// division by zero.
TEST_F(Boeen, StrongTurbulenceAndTailwindDoNotDivideByZero) {
  for (float T : {10.0f, 10.05f, 12.0f}) {
    for (float fahrt : {40.0f, -10.0f, -30.0f}) {
      SCOPED_TRACE(std::to_string(T) + " " + std::to_string(fahrt));
      Turbulenzstaerke = T;
      Fahrt = fahrt;
      BoeenAn = 0;
      FrameZaehler = 1001;
      for (int i = 0; i < 200; ++i, ++FrameZaehler) {
        UpdateBoeen();
        ASSERT_TRUE(std::isfinite(BoeenSteigen));
        ASSERT_GE(BoeEndeFrame, BoeStartFrame);
      }
    }
  }
}

class Amplitude : public testing::Test {
 protected:
  void SetUp() override {
    gwtest::SetzeLuft(50000, 50000, 5, 46800);
    Turbulenzstaerke = 1;
    Windstaerke = 0;
    // Thermal 0: type 'a', 2 m/s, tau 500, top at -1000; at z = -500 its
    // radius is 300 x 1.7 = 510 m.
    gwtest::SetzeThermik(0, 'a', 10000, 10000, 2, 500, 3);
    AktThermik = 0;
    SegelflugzeugY = 10000;
    SegelflugzeugZ = -500;
    HoeheUeberGrund = -200;
  }
};

TEST_F(Amplitude, WindNearTheGroundAndTheThermalsEdge) {
  struct Fall {
    float wind, hoehe, abstand;  // abstand in radii; -1 no thermal
    float amplitude;
  } faelle[] = {
      {5, 2500, -1, 0},
      {5, 3000, -1, 0},
      {5, 1000, -1, 6},
      {5, 50, -1, 2 * 4.9f / 4},
      {5, 10, -1, 2 * 4.98f * 0.1f},
      {0, 200, 0, 0},
      {0, 200, 0.5f, 2},
      {0, 200, 0.999f, 3.996f},
      {0, 200, 1, 16},
      {0, 200, 3, 8},
      {0, 200, 5, 0},
      {0, 200, 6, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.wind) + " m/s, " + std::to_string(f.hoehe) + " m, " +
                 std::to_string(f.abstand) + " radii");
    Windstaerke = f.wind;
    HoeheUeberGrund = -f.hoehe;
    AktThermik = f.abstand < 0 ? 9999 : 0;
    const float R = ThermikRadius(0, SegelflugzeugZ);
    ASSERT_NEAR(R, 510, 1e-3);
    SegelflugzeugX = 10000 + std::max(f.abstand, 0.0f) * R;
    ThermikTurbulenz();
    EXPECT_NEAR(TurbulenzAmplitude, f.amplitude, 2e-3);
  }
  // Above the top five times the thermal part.
  AktThermik = 0;
  SegelflugzeugX = 10000 + 510.0f / 2;
  SegelflugzeugZ = -1050;
  const float R = ThermikRadius(0, SegelflugzeugZ);
  SegelflugzeugX = 10000 + R / 2;
  ThermikTurbulenz();
  EXPECT_NEAR(TurbulenzAmplitude, 2 * 5 * 1.0f, 1e-3);
}

TEST_F(Amplitude, WaterBallastCalmsAndTheAmplitudeStaysPositive) {
  MaxWasserballast = 100;
  Windstaerke = 5;
  HoeheUeberGrund = -1000;
  AktThermik = 9999;
  Wasserballast = 100;
  ThermikTurbulenz();
  EXPECT_NEAR(TurbulenzAmplitude, 6 - 2, 1e-4);
  Windstaerke = 0;
  ThermikTurbulenz();
  EXPECT_EQ(TurbulenzAmplitude, 0);
  // Outside every thermal one number is drawn while T > 0, none without.
  RandSeed = 5;
  ThermikTurbulenz();
  EXPECT_EQ(RandSeed, 5u * 134775813u + 1u);
  Turbulenzstaerke = 0;
  ThermikTurbulenz();
  EXPECT_EQ(RandSeed, 5u * 134775813u + 1u);
}

TEST(Turbulenz, TheChannelsRunAndStayBounded) {
  Framerate = 50;
  Turbulenzstaerke = 1;
  TurbulenzAn = 1;
  Abgehoben = 1;
  Gelandet = 0;
  TurbulenzAmplitude = 30;
  RandSeed = 11;
  float maxRoll = 0, maxSchiebe = 0, maxNick = 0;
  for (int i = 0; i < 50 * 600; ++i) {
    Turbulenz();
    ASSERT_TRUE(std::isfinite(BoeQuerlage) && std::isfinite(BoeSchiebewinkel) &&
                std::isfinite(BoeAnstellwinkel));
    maxRoll = std::max(maxRoll, std::fabs(BoeQuerlage));
    maxSchiebe = std::max(maxSchiebe, std::fabs(BoeSchiebewinkel));
    maxNick = std::max(maxNick, std::fabs(BoeAnstellwinkel));
    ASSERT_FLOAT_EQ(BoeFluegelbiegung, (BoeAnstellwinkel + BoeQuerlage + BoeSchiebewinkel) * 50);
  }
  // Targets stay within (A + 2A + 1) / divisor: slip 61 / 800 rad at most,
  // pitch 61 / 6 / 700, roll steps of |G| x 0.3 / 20 / 50.
  EXPECT_GT(maxRoll, 0);
  EXPECT_GT(maxSchiebe, 0);
  EXPECT_GT(maxNick, 0);
  EXPECT_LE(maxSchiebe, 2 * 61.0f / 800);
  EXPECT_LE(maxNick, 2 * 61.0f / 6 / 700);
  EXPECT_LE(maxRoll, 2 * 61.0f / 8 * 0.3f / 20 / 50);

  // Switched off: all four are 0.
  TurbulenzAn = 0;
  Turbulenz();
  EXPECT_EQ(BoeQuerlage, 0);
  EXPECT_EQ(BoeSchiebewinkel, 0);
  EXPECT_EQ(BoeAnstellwinkel, 0);
  EXPECT_EQ(BoeFluegelbiegung, 0);
}

TEST(ThermikRollmoment, MoreLiftUnderOneWingRollsTowardTheOther) {
  gwtest::SetzeLuft(50000, 50000, 5, 46800);
  Framerate = 50;
  ACRollrate = 1;
  ACNickrate = 1;
  QuerruderSchritt = 1;
  HoehenruderSchritt = 1;
  CosBahnwinkel = 1;
  CosQuerlage = 1;
  Kompasskurs = 0;  // north
  SegelflugzeugX = 10000;
  SegelflugzeugY = 10000;
  SegelflugzeugZ = -500;
  AktThermik = 0;
  struct Fall {
    float dx, dy;  // thermal centre relative to the glider
    int rollen, nicken;
  } faelle[] = {{-100, 0, 1, 0}, {100, 0, -1, 0}, {0, -100, 0, 1}, {0, 100, 0, -1}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.dx) + ", " + std::to_string(f.dy));
    gwtest::SetzeThermik(0, 'b', 10000 + f.dx, 10000 + f.dy, 2, 500, 3);
    ThermikRollmoment();
    EXPECT_EQ(f.rollen, (ThermikRollen > 1e-7f) - (ThermikRollen < -1e-7f));
    EXPECT_EQ(f.nicken, (ThermikNicken > 1e-7f) - (ThermikNicken < -1e-7f));
  }
  // The limits: 4 aileron steps, 3 elevator steps.
  QuerruderSchritt = 1e-6f;
  HoehenruderSchritt = 1e-6f;
  gwtest::SetzeThermik(0, 'b', 9900, 9900, 2, 500, 3);
  ThermikRollmoment();
  EXPECT_FLOAT_EQ(ThermikRollen, 4e-6f);
  EXPECT_FLOAT_EQ(ThermikNicken, 3e-6f);
  // No lift where the glider is: nothing, whatever lies beside it.
  gwtest::SetzeThermik(0, 'b', 10000 + 900, 10000, 2, 500, 3);  // its core's edge: lift 0
  ThermikRollmoment();
  EXPECT_EQ(ThermikRollen, 0);
  EXPECT_EQ(ThermikNicken, 0);
}

TEST(Cockpitwackeln, RisesToItsLevelAndBackWithoutOvershoot) {
  for (float fps : {2.0f, 7.0f, 60.0f}) {
    SCOPED_TRACE(fps);
    Framerate = fps;
    Cockpitbewegung = 1;
    WackelStufe = 0;
    WackelSteigend = 0;
    float hoechst = 0;
    int schritte = 0;
    bool oben = false;
    for (; schritte < 1000; ++schritte) {
      Cockpitwackeln(1.5f);
      hoechst = std::max(hoechst, WackelStufe);
      oben = oben || WackelStufe == 1.5f;
      ASSERT_FLOAT_EQ(WackelVersatz, WackelStufe / 400);
      ASSERT_FLOAT_EQ(WackelNick, WackelStufe / 400);
      if (oben && WackelStufe == 0) break;
    }
    EXPECT_TRUE(oben);
    EXPECT_EQ(hoechst, 1.5f);
    EXPECT_LE(schritte, 2 * static_cast<int>(std::ceil(fps / 20)) + 1);
  }
  Cockpitbewegung = 0;
  Cockpitwackeln(2);
  EXPECT_EQ(WackelVersatz, 0);
  EXPECT_EQ(WackelNick, 0);
}

}  // namespace
