// Polars, speed to fly and the vario means.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "flight/Turbulenz.h"
#include "support/Segelflugzeug.h"

namespace {

using namespace gw;

void Aufbau() {
  gwtest::LadeDemotyp();
  gwtest::SetzeGrundwerte(50);
  SegelflugzeugZ = 0;  // the start-up prepares the polars at sea-level density
  PreparePolars();
}

// The demo type's drag polar meets the LS 4's published speed polar at its
// three points and runs close to it between them (within 3 % of sink); the
// best of its points at CL = 0.1, 0.2, .. is the optimum up to their
// spacing (near minimum sink 0.1 in CL is about 1 m/s).
TEST(PreparePolars, MinimumSinkAndBestGlideOfTheDemoPolar) {
  Aufbau();
  ASSERT_EQ(Leermasse + Wasserballast + Zusatzmasse, 361);
  const gwtest::LS4Polar p;
  const double vMin = -p.b() / (2 * p.a());
  const double vBest = std::sqrt(p.c() / p.a());
  const double eBest = -vBest / p.w(vBest);
  EXPECT_NEAR(PolarPunkt(2, 1), p.w(vMin), 0.03 * std::fabs(p.w(vMin)));
  EXPECT_NEAR(PolarPunkt(1, 1), vMin, 2.0);
  EXPECT_NEAR(PolarPunkt(8, 1), eBest, 0.03 * eBest);
  EXPECT_NEAR(PolarPunkt(3, 1), vBest, 2.5);
  EXPECT_NEAR(PolarPunkt(4, 1), -PolarPunkt(3, 1) / PolarPunkt(8, 1), 1e-3);
  // The generator's own figures: best glide 39 at 96 km/h, minimum sink
  // 0.59 m/s at 72 km/h.
  EXPECT_NEAR(eBest, 39, 0.5);
  EXPECT_NEAR(vMin * 3.6, 72, 1);
  // Stall speed from CAmax.
  const double vs = std::sqrt(2 * 361 * 9.81 / (1.225 * Flaeche * PolarTabellen[1].AuftriebsKurve.CAmax));
  EXPECT_NEAR(Stallfahrt(1), vs, 0.01);
  // The fitted parabola runs through the three shifted points.
  EXPECT_NEAR(PolarSinken(1, PolarPunkt(1, 1) - 0.5f), PolarPunkt(2, 1), 1e-3);
  EXPECT_NEAR(PolarSinken(1, PolarPunkt(3, 1) + 0.5f), PolarPunkt(4, 1), 1e-3);
  EXPECT_NEAR(PolarSinken(1, PolarPunkt(5, 1) + 0.5f), PolarPunkt(6, 1), 1e-3);
}

// The speed to fly is where the tangent from (0, MacCready) touches the
// parabola: w(v) - v w'(v) = MacCready.
TEST(ComputeSollfahrt, MacCreadyTangentOfTheParabola) {
  Aufbau();
  VarioSollfahrtMode = 1;
  const double a = PolarA[1], b = PolarB[1], c = PolarC[1];
  for (float mc : {0.0f, 0.5f, 1.0f, 2.0f, 3.0f, 5.0f}) {
    SCOPED_TRACE("MacCready " + std::to_string(mc));
    MacCready = mc;
    Fahrt = 30;
    ComputeSollfahrt();
    const double v = Sollfahrt;
    EXPECT_NEAR(v, std::sqrt((c - mc) / a), 1e-3);
    EXPECT_NEAR(a * v * v + b * v + c - v * (2 * a * v + b), mc, 1e-3);
    EXPECT_NEAR(SollfahrtSignal, PolarSinken(1, Sollfahrt) - PolarSinken(1, 30), 1e-4);
  }
}

// Lift that would make the glider climb faster at minimum sink than the
// MacCready setting commands the minimum-sink speed, however strong it is;
// weaker lift slows the command continuously down to it.
TEST(ComputeSollfahrt, StrongLiftCommandsMinimumSink) {
  Aufbau();
  VarioSollfahrtMode = 1;
  MacCready = 1;
  const double a = PolarA[1], b = PolarB[1];
  const double vMin = std::max(-b / (2 * a), Stallfahrt(1) + 3.0);
  float vorher = 1000;
  for (float netto : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 5.0f, 10.0f}) {
    SCOPED_TRACE("net climb " + std::to_string(netto));
    ThermikSteigen = netto;
    ComputeSollfahrt();
    EXPECT_LE(Sollfahrt, vorher + 1e-4);
    EXPECT_GE(Sollfahrt, vMin - 1e-3);
    vorher = Sollfahrt;
  }
  EXPECT_NEAR(Sollfahrt, vMin, 1e-3);
  ThermikSteigen = 3;
  ComputeSollfahrt();
  EXPECT_NEAR(Sollfahrt, vMin, 1e-3);
}

TEST(ComputeSollfahrt, NeverBelowStallSpeedPlusThree) {
  Aufbau();
  VarioSollfahrtMode = 1;
  PolarC[1] = 0;  // the tangent would touch at 0 m/s
  ComputeSollfahrt();
  EXPECT_FLOAT_EQ(Sollfahrt, Stallfahrt(1) + 3.0f);
}

TEST(ComputeSollfahrt, OffModeChangesNothing) {
  Aufbau();
  SollfahrtSignal = 1.25f;
  ComputeSollfahrt();
  EXPECT_EQ(SollfahrtSignal, 1.25f);
}

TEST(Vario, WindowsStartFilledAndFollowTheirLengths) {
  Aufbau();
  ACRecord.InstMittelwert = 1;
  FuelleVarioPuffer(1.5f);
  Abgehoben = 0;
  Steigen = 1.5f;
  UpdateVarioSignals();
  EXPECT_FLOAT_EQ(VarioRaw, 1.5f);
  EXPECT_FLOAT_EQ(VarioAverager, 1.5f);
  // On the ground the compensated value is 0: the TE mean falls by 1/50 of
  // the start value a step and reaches 0 after 50 steps.
  EXPECT_NEAR(VarioTE, 1.5f * 49 / 50, 1e-5);
  for (int i = 1; i < 50; ++i) UpdateVarioSignals();
  EXPECT_NEAR(VarioTE, 0, 1e-6);
  EXPECT_FLOAT_EQ(VarioRaw, 1.5f);
  Steigen = 7;
  for (int i = 0; i < 700; ++i) UpdateVarioSignals();
  EXPECT_FLOAT_EQ(VarioAverager, 5.0f);
  EXPECT_FLOAT_EQ(VarioRaw, 7.0f);
}

// The compensation divides by the glide ratio CA / CW; no lift (ratio 0)
// and neither lift nor drag (ratio undefined) take the floor of 2.
TEST(Vario, TotalEnergyWithoutLiftOrDragStaysFinite) {
  Aufbau();
  Abgehoben = 1;
  Gelandet = 0;
  Ausgeklinkt = 1;
  Schub = 0;
  Fahrt = 30;
  for (auto [ca, cw] : {std::pair{0.0f, 0.02f}, std::pair{0.0f, 0.0f}, std::pair{0.5f, 0.0f}}) {
    SCOPED_TRACE(std::to_string(ca) + " / " + std::to_string(cw));
    CA = ca;
    CW = cw;
    FuelleVarioPuffer(0);
    UpdateVarioSignals();
    EXPECT_TRUE(std::isfinite(VarioTE));
    if (ca == 0) {
      EXPECT_NEAR(VarioTE, -30.0f / 2 / 50, 1e-5);
    }
  }
}

TEST(MacCready, StepsOfATenthUpToNinePointNine) {
  Aufbau();
  VarioSollfahrtMode = 1;
  for (int i = 0; i < 150; ++i) MacCreadyUp();
  EXPECT_NEAR(MacCready, 9.9f, 1e-4);
  EXPECT_LT(MacCready, 10.0f);
  // Down again the single-precision steps end a hair above 0, below the
  // 0.01 at which the key stops.
  for (int i = 0; i < 150; ++i) MacCreadyDown();
  EXPECT_NEAR(MacCready, 0, 1e-5);
  EXPECT_GE(MacCready, 0);
  VarioSollfahrtMode = 0;
  ComputerPage = 3;
  const float vorher = MacCready;
  MacCreadyUp();
  EXPECT_EQ(MacCready, vorher);
  ComputerPage = 9;
  MacCreadyUp();
  EXPECT_NEAR(MacCready, 0.1f, 1e-6);
}

}  // namespace
