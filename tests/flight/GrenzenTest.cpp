// The flight limits: stall and its recovery, the buffet band, spin entry by
// yaw and by bank, the recovery of each spin type, the yaw decay after a
// spin at any frame rate, overspeed and overload.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cockpit/Meldungen.h"
#include "controls/Tastatur.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/Fluglage.h"
#include "flight/Flugphysik.h"
#include "flight/Grenzen.h"
#include "flight/Turbulenz.h"
#include "render/Transform.h"
#include "support/Segelflugzeug.h"

namespace {

using namespace gw;

// 57.3 is the rounded number of degrees in a radian, so A is about 0.227 rad. The tests divide by
// the same factor when they offset from A.
constexpr float A = 13.0f / 57.3f;  // the test glider's stall angle

class Grenzen : public testing::Test {
 protected:
  void SetUp() override {
    Sprache = 2;
    SetLanguageTexts();
    gwtest::SetzeGrundwerte(50);
    gwtest::SetzeSegelflugzeug();
    // Set after both helpers, so nothing they assign can replace these values.
    TrudelnMoeglich = 1;
    TrudelAbstand = 1;
    TrudelGierSchwelle = 0.05f;
    TrudelGierrate = 1.0f;
    Trudeltyp = 1;
    TrudelNickZuwachs = -0.2f;
    TrudelRollZuwachs = 0.5f;
    AbrissNickrate = 0.3f;
    ACSeitenruderMax = 0.5f;
    SeitenruderSchritt = 0.01f;
    Abgehoben = 1;
    Fahrt = 25;
    // Equal weight and lift give a load of 1, so the overload check stays quiet unless a test
    // changes the lift.
    Gewicht = 3000;
    Auftrieb = 3000;
    CosQuerlage = 1;
    FrameZaehler = 500;
  }
  static std::string Zeile(int i) {
    return std::string(CockpitMessages[static_cast<std::size_t>(i)].text.view());
  }
};

TEST_F(Grenzen, AStallDropsTheNoseUntilBelowTheBuffet) {
  // Either sign of the stall pitch rate must lower the nose: at 50 frames a second both take 0.3 /
  // 50 = 0.006 rad off the angle of attack and the flight path in one call.
  for (float rate : {0.3f, -0.3f}) {
    SCOPED_TRACE(rate);
    AbrissNickrate = rate;
    Ueberzogen = 0;
    Anstellwinkel = A + 0.01f;
    Bahnwinkel = 0;
    Fluggrenzen();
    EXPECT_EQ(Ueberzogen, 1);
    EXPECT_NEAR(Anstellwinkel, A + 0.01f - 0.3f / 50, 1e-6);
    EXPECT_NEAR(Bahnwinkel, -0.3f / 50, 1e-6);
    EXPECT_EQ(Zeile(1), std::string(TextA[16].view()));
    EXPECT_EQ(CockpitMessages[1].colour, 1);
    EXPECT_EQ(Zeile(2), std::string(TextA[17].view()));
  }
  // Still stalled within the buffet band, recovered below it.
  Anstellwinkel = A - 0.2f / 57.3f;
  // Ueberzogen is still 1 from the loop, and this part depends on it: 0.2 degrees below A keeps an
  // existing stall, 0.6 degrees below ends it.
  Fluggrenzen();
  EXPECT_EQ(Ueberzogen, 1);
  Anstellwinkel = A - 0.6f / 57.3f;
  Fluggrenzen();
  EXPECT_EQ(Ueberzogen, 0);
  EXPECT_EQ(Zeile(1), "");
}

TEST_F(Grenzen, TheBuffetBandShakesAndAsksTheStickToVibrate) {
  ForceFeedback = 1;
  Anstellwinkel = A - 0.1f / 57.3f;  // inside the half-band: shake
  for (int i = 0; i < 5; ++i) Fluggrenzen();
  // The band alone does not start a stall. The flag holds this close below A only if the glider
  // was stalled before.
  EXPECT_EQ(Ueberzogen, 0);
  EXPECT_EQ(FFBBuffet, 1);
  EXPECT_GT(WackelStufe, 0);
  Anstellwinkel = A - 1.0f / 57.3f;  // below the band
  Fluggrenzen();
  EXPECT_EQ(FFBBuffet, 0);
  EXPECT_EQ(WackelVersatz, 0);
}

TEST_F(Grenzen, ASpinBuildsUpByYawOrByBankAndNotWhereSpinsAreOff) {
  struct Fall {
    const char* was;
    // GierEingabe is tested on both sides of the 0.05 threshold. The last row has both triggers
    // present, so TrudelnMoeglich alone must prevent the spin.
    float gier, cosQuer;
    std::int32_t moeglich, einstieg;
    bool trudelt;
  } faelle[] = {
      {"yaw", 0.1f, 1, 1, 1, true},
      {"bank", 0, 0.8f, 1, 3, true},
      {"neither", 0.01f, 1, 1, 0, false},
      {"spins off", 0.1f, 0.8f, 0, 0, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Trudeln = 0;
    TrudelVorstufe = 0;
    TrudelEinstieg = 0;
    Gierrate = 0;
    TrudelnMoeglich = f.moeglich;
    GierEingabe = f.gier;
    CosQuerlage = f.cosQuer;
    // The signs are chosen so that yawing against the slip and yawing with the bank both come out
    // positive, which lets one sign check serve both entries.
    Schiebewinkel = -0.05f;
    Querlage = 0.6f;
    int schritte = 0;
    for (; schritte < 200 && Trudeln == 0; ++schritte, ++FrameZaehler) {
      // Set again every frame because the stall lowers the nose by 0.006 rad a call, which would
      // use up these 1.5 degrees (0.026 rad) in about five frames.
      Anstellwinkel = A + 1.5f / 57.3f;  // above the stall and the spin-exit angle
      Fluggrenzen();
    }
    EXPECT_EQ(Trudeln == 1, f.trudelt);
    EXPECT_EQ(TrudelEinstieg, f.einstieg);
    if (f.trudelt) {
      // 18 steps of r / 18 build up the spin's yaw, against the slip (yaw)
      // or with the bank (bank).
      EXPECT_GE(schritte, 19);
      EXPECT_LE(schritte, 21);
      EXPECT_GE(std::fabs(Gierrate), 1.0f / 50);
      // The yaw may overshoot its target of 0.02 rad a frame by one build-up step at most: 0.02 *
      // 19 / 18 = 0.0211. The leading float keeps 19 / 18 from being an integer division.
      EXPECT_LE(std::fabs(Gierrate), 1.0f / 50 * 19 / 18 + 1e-6f);
      EXPECT_GT(Gierrate, 0);
      EXPECT_EQ(TrudelVorstufe, 0);
      EXPECT_EQ(Zeile(1), std::string(TextA[10].view()));
    }
  }
}

TEST_F(Grenzen, EachSpinTypeEndsWithItsRecovery) {
  const float c = 2 / 57.3f, h = 0.025f;
  // The rows bracket each type's limits. Type 1 tolerates nearly 2 degrees of yaw input at the
  // stall angle; type 2 needs the angle 2 degrees lower and the input within 0.2 degrees; type 3
  // needs that lower angle and an input between 0.02 and 0.03 or more; type 4 needs the input
  // alone. 99 stands for a number outside 1 to 4.
  struct Fall {
    std::int32_t typ;
    float anstell, gier;
    bool endet;
  } faelle[] = {
      {1, A, 0, true},
      {1, A, -0.1f, false},
      {1, A, -c + 1e-4f, true},
      {2, A - c, 0, true},
      {2, A - c, 0.19f / 57.3f, true},
      {2, A - c, 0.21f / 57.3f, false},
      {2, A, 0, false},
      {3, A - c, 0.03f, true},
      {3, A - c, 0.02f, false},
      {3, A, 0.03f, false},
      {4, A, h + 0.001f, true},
      {4, A, 0, false},
      {99, A, 0.01f, true},
      {99, A, 0.05f, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE("type " + std::to_string(f.typ) + " aoa " + std::to_string(f.anstell * 57.3f) +
                 " yaw input " + std::to_string(f.gier));
    Trudeltyp = f.typ;
    Trudeln = 1;
    // Both rates start off zero, so the roll rate checked below can be 0 only if the recovery
    // cleared it.
    Gierrate = 0.02f;
    TrudelRollrate = 0.01f;
    Anstellwinkel = f.anstell;
    GierEingabe = f.gier;
    TrudelnBeenden();
    EXPECT_EQ(Trudeln == 0, f.endet);
    EXPECT_EQ(TrudelRollrate == 0, f.endet);
  }
}

// After a spin the yaw decays to 0 toward it, never past it, at any frame
// rate.
TEST_F(Grenzen, TheYawDecaysToZeroAtEveryFrameRate) {
  for (float fps : {2.0f, 4.0f, 7.0f, 60.0f}) {
    // A spin's yaw of 1.05 rad/s, its negative, and a small one (per step).
    for (float start : {1.05f / fps, -1.05f / fps, 0.004f}) {
      // The start of 0.004 is smaller than the rudder step at each of these rates (0.3 / 60 =
      // 0.005 at the fastest), so taking off a whole step would carry the yaw past zero.
      SCOPED_TRACE(std::to_string(fps) + " fps from " + std::to_string(start));
      Framerate = fps;
      SeitenruderSchritt = 0.3f / fps;
      Gierrate = start;
      TrudelEinstieg = 1;
      int schritte = 0;
      for (; schritte < 1000 && TrudelEinstieg != 0; ++schritte) {
        GierDaempfung();
        // The product is negative only if the yaw has changed sign, so one check covers positive
        // and negative starts, and reaching exactly 0 passes.
        ASSERT_GE(Gierrate * start, 0) << "passed zero after " << schritte;
        ASSERT_TRUE(std::isfinite(SchiebewinkelBasis));
      }
      // Compared exactly: the decay has to land on zero, not merely come close.
      EXPECT_EQ(Gierrate, 0);
      EXPECT_EQ(TrudelEinstieg, 0);
      EXPECT_EQ(SchiebewinkelBasis, 0);
      EXPECT_LT(schritte, 100);
    }
  }
}

TEST_F(Grenzen, OverspeedAndOverloadVerdicts) {
  const float V = VneKlappe[1];
  struct Fall {
    const char* was;
    // last is the load factor, multiplied by Gewicht to give the lift: 7.1 * 3000 = 21300.
    float fahrt, last;
    std::int32_t einfach;
    Byte autopilot;
    bool bruch;
    // The speed changes in one row only: the forgiving mode pulls 12 above Vne back to 10 above
    // instead of breaking the glider.
    float fahrtDanach;
  } faelle[] = {
      {"just above Vne", V + 1, 1, 0, 0, false, V + 1},
      {"7.9 above", V + 7.9f, 1, 0, 0, false, V + 7.9f},
      {"8 above", V + 8, 1, 0, 0, true, V + 8},
      {"12 above, forgiving", V + 12, 1, 1, 0, false, V + 10},
      {"load 7.1", 30, 7.1f, 0, 0, true, 30},
      {"load 7.0", 30, 7.0f, 0, 0, false, 30},
      {"load -8", 30, -8, 0, 0, false, 30},
      {"load 7.1, forgiving", 30, 7.1f, 1, 0, false, 30},
      {"load 7.1, autopilot", 30, 7.1f, 0, 1, false, 30},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Strukturbruch = 0;
    Landezustand = 0;
    // About 2.9 degrees, far below the 13 degree stall angle, so neither stall nor buffet
    // interferes with the verdicts.
    Anstellwinkel = 0.05f;
    Fahrt = f.fahrt;
    Auftrieb = f.last * Gewicht;
    Einfachmodus = f.einfach;
    Autopilot = f.autopilot;
    Fluggrenzen();
    EXPECT_EQ(Strukturbruch == 1, f.bruch);
    EXPECT_EQ(Landezustand, f.bruch ? 5 : 0);
    EXPECT_FLOAT_EQ(Fahrt, f.fahrtDanach);
    // Judged by the speed before the call. The flag is expected from just above Vne onward, well
    // before the break at 8 above, and a high load does not raise it.
    EXPECT_EQ(FFBUeberfahrt, f.fahrt > V ? 1 : 0);
  }
}

}  // namespace
