// The start situation of every launch kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "cockpit/Sollfahrttools.h"
#include "platform/Zufall.h"
#include "support/Segelflugzeug.h"
#include "tasks/Flugaufgaben.h"
#include "traffic/Kumpel.h"
#include "traffic/PlatzVerkehr.h"

namespace {

using namespace gw;

constexpr float R90 = 1.5706806f;

void Aufbau(std::int32_t startart, std::int32_t platzart = 1) {
  gwtest::SetzeGrundwerte(50);
  gwtest::SetzeSegelflugzeug();
  gwtest::SetzeLandschaft();
  gwtest::SetzeFlugplatz(platzart);
  Trimmung = 2 / 57.3f;
  StartArt = startart;
  MaxAbflughoehe = 1000;
  Wolkenbasis = 1500;
  // The task: turnpoint 1 10 km south of the start airfield.
  WP1Laenge = XToLongitude(985);
  WP1Breite = YToLatitude(12000);
  StartLaenge = XToLongitude(20000);
  StartBreite = YToLatitude(30000);
  RandSeed = 4711;
  PreparePolars();
}

float Boden() {
  return static_cast<float>(gwtest::Bodenz);
}

struct Fall {
  std::int32_t startart, platzart;
  std::int32_t aufgabentyp;
  Byte abgehoben, ausgeklinkt, winde, schlepp, fahrwerk;
  float kurs;
};

TEST(InitStartSituation, LaunchKindsGiveTaskPositionHeadingSpeedAndFlags) {
  const Fall faelle[] = {
      {1, 1, 2, 0, 0, 1, 0, 1, -R90},  {3, 2, 3, 0, 0, 0, 1, 1, -R90}, {5, 1, 4, 0, 0, 1, 0, 1, -R90},
      {9, 1, 1, 0, 0, 1, 0, 1, -R90},  {0, 1, 1, 0, 0, 1, 0, 1, -R90}, {2, 1, 2, 1, 1, 0, 0, 0, 0},
      {7, 1, 5, 1, 1, 0, 0, 0, -1},    {8, 1, 1, 1, 1, 0, 0, 0, -R90}, {10, 1, 1, 1, 1, 0, 0, 0, -4.7120419f},
      {11, 1, 1, 1, 1, 0, 0, 1, -R90},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE("StartArt " + std::to_string(f.startart));
    Aufbau(f.startart, f.platzart);
    InitStartSituation();
    EXPECT_EQ(Aufgabentyp, f.aufgabentyp);
    EXPECT_EQ(Abgehoben, f.abgehoben);
    EXPECT_EQ(Ausgeklinkt, f.ausgeklinkt);
    EXPECT_EQ(StartartWinde, f.winde);
    EXPECT_EQ(StartartSchlepp, f.schlepp);
    EXPECT_EQ(FahrwerkAus, f.fahrwerk);
    EXPECT_EQ(FlugGestartet, 0);
    if (f.kurs != -1) {
      EXPECT_FLOAT_EQ(Kurs, f.kurs);
    }
    EXPECT_EQ(StartKurs, Kurs);
    EXPECT_EQ(AugeX, SegelflugzeugX);
    EXPECT_EQ(StartPunktX, SegelflugzeugX);
    EXPECT_EQ(VarioRaw, Steigen);
    const float ueberGrund = GetTerrainHeight(SegelflugzeugX, SegelflugzeugY) - SegelflugzeugZ;
    if (f.abgehoben == 0) {
      // On the ground: on its wheel at the start point, standing still.
      EXPECT_FLOAT_EQ(SegelflugzeugZ, Boden() + Bodenabstand);
      EXPECT_EQ(Fahrt, 0);
      if (f.schlepp == 1) {
        const auto& P = PlatzVerkehr[0][0];
        EXPECT_NEAR(P.x, SegelflugzeugX, 1e-3);
        EXPECT_NEAR(P.y, SegelflugzeugY - 50, 1e-3);
        EXPECT_EQ(P.AktPunkt, 1);
        EXPECT_EQ(Anstellwinkel, Bodenlage);
        EXPECT_EQ(SchleppFlugplatz, 0);
      } else {
        EXPECT_EQ(Flugplaetze[0].WindeBelegt, 1);
        EXPECT_EQ(Trimmung, 0);
      }
      EXPECT_FLOAT_EQ(SegelflugzeugX, 985);
    } else {
      // In the air: flying off at the lift-off speed, 2 degrees down.
      EXPECT_GT(Abhebefahrt, 10);
      EXPECT_EQ(Fahrt, Abhebefahrt);
      EXPECT_FLOAT_EQ(Bahnwinkel, -0.034904f);
      EXPECT_GE(ueberGrund, 50);
    }
    switch (f.startart) {
      case 2:
        EXPECT_GE(ueberGrund, 600);
        EXPECT_GE(SegelflugzeugZ, -Wolkenbasis + 600);
        EXPECT_EQ(StartKursSetzen, 1);
        // 2 km beyond the start point on the line from turnpoint 1 (north of
        // it), within 500 m on each axis.
        EXPECT_NEAR(SegelflugzeugX, 985, 500);
        EXPECT_NEAR(SegelflugzeugY, 1995 - 2000, 500);
        break;
      case 7:
        EXPECT_GE(ueberGrund, 600);
        EXPECT_GE(SegelflugzeugX, FlyLimitXMin);
        EXPECT_LE(SegelflugzeugX, FlyLimitXMax);
        EXPECT_EQ(AnzahlKonkurrenten, 0);
        break;
      case 8:
        EXPECT_FLOAT_EQ(SegelflugzeugZ, Boden() - 1000);
        EXPECT_NEAR(SegelflugzeugX, 20000, 0.5);
        break;
      case 10:
        // 600 m abeam the runway start on the circuit side (east), 160 m up.
        EXPECT_NEAR(SegelflugzeugX, 985 + 600, 1e-2);
        EXPECT_FLOAT_EQ(SegelflugzeugZ, Boden() - 160);
        EXPECT_EQ(SichtPadlockLandefeld, 1);
        break;
      case 11:
        EXPECT_NEAR(SegelflugzeugX, 1000, 1e-2);
        EXPECT_NEAR(SegelflugzeugY, 2900, 1e-2);
        EXPECT_FLOAT_EQ(SegelflugzeugZ, Boden() - 110);
        EXPECT_FLOAT_EQ(Bremsklappen, 2 * BremsklappenSchritt);
        EXPECT_EQ(HudAn, 1);
        EXPECT_EQ(ShowGroundMarks, 1);
        break;
      default:
        break;
    }
  }
}

// Air starts of a task near high ground, and the random air start whose
// fixed area lies outside this landscape, keep 600 m above the ground.
TEST(InitStartSituation, AirStartsStayAboveHighGround) {
  for (std::int32_t art : {2, 4, 6, 7}) {
    SCOPED_TRACE("StartArt " + std::to_string(art));
    Aufbau(art);
    // A plateau 1200 m high over the whole landscape: the convection cap
    // (600 m below 1500 m) would put the glider into it.
    for (auto& row : HeightGrid) row.fill(-1200);
    InitStartSituation();
    EXPECT_LE(SegelflugzeugZ, GetTerrainHeight(SegelflugzeugX, SegelflugzeugY) - 600);
    EXPECT_GE(SegelflugzeugX, FlyLimitXMin);
    EXPECT_LE(SegelflugzeugX, FlyLimitXMax);
    EXPECT_GE(SegelflugzeugY, FlyLimitYMin);
    EXPECT_LE(SegelflugzeugY, FlyLimitYMax);
  }
}

// The circuit starts take their height from the ground at the reference
// point, but never come closer than 50 m to the ground under the glider.
TEST(InitStartSituation, CircuitStartsOverAHillKeepFiftyMetresAboveIt) {
  struct Fall {
    std::int32_t startart;
    float huegel;  // ground z more than 300 m from the reference point
    float z;
  } faelle[] = {
      {10, -500, -550},
      {11, -500, -550},  // 200 m hills: 50 m above them
      {10, -350, -460},
      {11, -350, -410},  // 50 m hills: 160 and 110 m above the airfield
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE("StartArt " + std::to_string(f.startart) + " over " + std::to_string(f.huegel));
    Aufbau(f.startart);
    const auto& P = Flugplaetze[0].Bezugspunkt;
    for (int i = 0; i < GitterPunkteX; ++i)
      for (int j = 0; j < GitterPunkteY; ++j) {
        const double x = SceneryXMin + (i - GitterRand) * GitterZelleX;
        const double y = SceneryYMin + (j - GitterRand) * GitterZelleY;
        if (std::hypot(x - P.x, y - P.y) > 300) HeightGrid[i][j] = f.huegel;
      }
    ASSERT_EQ(GetTerrainHeight(P.x, P.y), Boden());
    InitStartSituation();
    ASSERT_EQ(GetTerrainHeight(SegelflugzeugX, SegelflugzeugY), f.huegel);
    EXPECT_FLOAT_EQ(SegelflugzeugZ, f.z);
    EXPECT_EQ(AugeZ, SegelflugzeugZ);
  }
}

TEST(InitStartSituation, MotorGliderStandsBehindTheReferencePoint) {
  Aufbau(1);
  Motorsegler = 1;
  InitStartSituation();
  EXPECT_EQ(StartartWinde, 0);
  EXPECT_EQ(StartartSchlepp, 0);
  EXPECT_EQ(Ausgeklinkt, 1);
  EXPECT_EQ(Flugplaetze[0].WindeBelegt, 0);
  EXPECT_NEAR(SegelflugzeugX, 1000, 1e-3);
  EXPECT_NEAR(SegelflugzeugY, 2025, 1e-3);
}

TEST(InitStartSituation, RopeBreakLottery) {
  for (std::int32_t stufe : {0, 10, 11}) {
    SCOPED_TRACE("level " + std::to_string(stufe));
    Aufbau(1);
    SeilrissStufe = stufe;
    InitStartSituation();
    EXPECT_EQ(SeilrissMoeglich, stufe == 10 ? 1 : 0);
    if (stufe == 10) {
      EXPECT_LE(Seilrisshoehe, -2);
      EXPECT_GE(Seilrisshoehe, -301);
    }
  }
}

// An aero-tow lowers the trim in quarter degrees until the glider lifts off
// no slower than the tow plane's slowest speed.
// The trim comes down toward the tow plane's slowest speed; the tow speed is
// then the glider's lift-off speed on the ground, or the tow plane's
// slowest, with 2 m/s to spare.
TEST(InitStartSituation, AeroTowTrimsDownToTheTowPlanesSpeed) {
  Aufbau(3, 2);
  Flugplaetze[0].Schleppertyp = 5;
  KumpelDefinitionen[5].Polare[0][0] = 45;
  InitStartSituation();
  EXPECT_LT(Trimmung, 2 / 57.3f);
  EXPECT_FLOAT_EQ(Anstellwinkel, Bodenlage);
  EXPECT_FLOAT_EQ(KumpelDefinitionen[5].Polare[1][0], std::max(Abhebefahrt, 45.0f) + 2);
}

}  // namespace
