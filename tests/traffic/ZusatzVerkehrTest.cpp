// The route traffic: the file and the faults it may hold, the start state,
// and the movers of powered aircraft, gliders, ground objects and balloons.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/Flugphysik.h"
#include "platform/Report.h"
#include "support/Luft.h"
#include "support/TestSupport.h"
#include "traffic/Konkurrenten.h"
#include "traffic/Kumpel.h"
#include "traffic/ZusatzVerkehr.h"
#include "world/Gelaende.h"

namespace {

using namespace gw;

// Degrees of the world point (x, y) with the origin at 10 E, 48 N.
std::string Grad(double x, double y) {
  return std::to_string(48.0 - y / 111312.14072877) + " " + std::to_string(10.0 + x / 68530.59675852);
}

// One object: name, type line, route line, and its points (x, y, altitude,
// speed mode, sink mode, mode code, d, e, f).
struct Punkt {
  double x, y, hoehe;
  int fahrt, sink, modus;
  double d = 0, e = 0, f = 0;
};
std::string Objekt(const std::string& name, const std::string& typ, int anzahl, int start,
                   const std::vector<Punkt>& punkte) {
  std::string s =
      name + "\r\n" + typ + "\r\n" + std::to_string(anzahl) + " " + std::to_string(start) + "\r\n";
  for (const auto& p : punkte)
    s += Grad(p.x, p.y) + " " + std::to_string(p.hoehe) + " " + std::to_string(p.fahrt) + " " +
         std::to_string(p.sink) + " " + std::to_string(p.modus) + " " + std::to_string(p.d) + " " +
         std::to_string(p.e) + " " + std::to_string(p.f) + "\r\n";
  return s;
}

// Flat ground 300 m up over a scenery of 60 km, three aircraft types (a
// glider, a powered aircraft, a car), the route file written below a base folder.
class Routen : public ::testing::Test {
 protected:
  void SetUp() override {
    gwtest::SetzeLuft(60000, 60000, 5, 46800);
    Lon0 = 10;
    Lat0 = 48;
    Framerate = 50;
    MittlereFramerate = 50;
    Zeitraffer = 1;
    FrameZaehler = 1;
    AnzahlKumpeltypen = 3;
    KumpelDefinitionen[0].Polare = {{{22, 0.6f}, {30, 0.8f}, {45, 2}}};
    KumpelDefinitionen[0].Sichtweite = 5000;
    KumpelDefinitionen[0].Wort19 = 5;
    KumpelDefinitionen[1].Polare = {{{30, 0}, {45, 0}, {60, 0}}};
    KumpelDefinitionen[1].Modellart = 1;
    KumpelDefinitionen[1].Modell = 2;
    KumpelDefinitionen[2].Polare = {{{5, 0}, {10, 0}, {20, 0}}};
    KumpelDefinitionen[2].Wort21 = 0.1f;
  }
  void Lies(const std::string& inhalt) {
    base.Write("Daten/Landschaften/T/MoveObjects.txt", inhalt);
    MoveObjectsDatei = base.Path("Daten\\Landschaften\\T\\MoveObjects.txt");
    CaptureWarnings(true);
    LoadZusatzVerkehr();
    warnungen = CapturedWarnings();
    CaptureWarnings(false);
  }
  gwtest::BaseFolder base{"routen"};
  std::string warnungen;
};

TEST_F(Routen, TheFileItsPointsAndTheStartState) {
  AnzahlKonkurrenten = 0;
  Windrichtung = 1.0f;
  Lies("2 objects\r\n" +
       Objekt("Motor flyer with a name longer than fifty characters, cut there", "1 17", 3, 1,
              {{10000, 10000, 800, 2, 2, 5, 200, 0, 0},
               {20000, 10000, 900, 3, 3, 5, 200, 0, 0},
               {20000, 20000, 500, 2, 2, 50, 100, 0, 0}}) +
       Objekt("Lone glider", "0 0", 1, 0, {{5000, 5000, 310, 2, 2, 0, 400, 0, 0}}));
  EXPECT_EQ(warnungen, "");
  ASSERT_EQ(AnzahlZusatzVerkehr, 2);
  const ZusatzObjekt& m = ZusatzVerkehr[0];
  EXPECT_EQ(m.Name.size(), 50u);
  EXPECT_EQ(m.Zusatzwert, 17);
  EXPECT_EQ(m.Modellart, 1);
  EXPECT_EQ(m.Modell, 2);
  EXPECT_EQ(m.AnzahlPunkte, 3);
  EXPECT_NEAR(m.Punkte[1].x, 20000, 1);
  EXPECT_NEAR(m.Punkte[1].y, 10000, 1);
  EXPECT_FLOAT_EQ(m.Punkte[1].z, -900);
  EXPECT_FLOAT_EQ(m.Punkte[2].Mindesthoehe, -100);
  EXPECT_EQ(m.Punkte[2].Aktion, 50);
  InitZusatzVerkehr();
  // Started at point 1, heading for point 2 (south), at least its clearance high.
  EXPECT_EQ(m.AktPunkt, 2);
  EXPECT_NEAR(m.x, 20000, 1);
  EXPECT_FLOAT_EQ(m.z, -900);
  EXPECT_NEAR(m.Kurswinkel * 57.3, 180, 0.1);
  EXPECT_FLOAT_EQ(m.Geschwindigkeit, 60);
  EXPECT_EQ(m.Aktiv, 1);
  EXPECT_EQ(m.ThermikNr, 9999);
  // One point: there, 90 degrees left of the wind, at least 400 m over the
  // ground (300 m up) although the file says 310 m.
  const ZusatzObjekt& g = ZusatzVerkehr[1];
  EXPECT_EQ(g.AktPunkt, 0);
  EXPECT_FLOAT_EQ(g.z, -700);
  EXPECT_FLOAT_EQ(g.Kurswinkel, 1.0f - 1.5706806f);
  EXPECT_EQ(g.Koennen, 5);
}

// Faults of the file: each is reported with its line, cut or dropped, and
// nothing hangs.
TEST_F(Routen, FaultsAreReportedWithTheirLineAndNothingHangs) {
  std::vector<Punkt> sechzig;
  for (int k = 0; k < 60; ++k) sechzig.push_back({1000.0 + 100 * k, 2000, 800, 2, 2, 5, 100});
  struct Fall {
    const char* was;
    std::string datei;
    std::int32_t objekte;
    std::string meldung;  // part of the warning, "" for none
  };
  const std::vector<Fall> faelle = {
      {"negative count", "-3\r\n" + Objekt("A", "1 0", 1, 0, {{1000, 1000, 800, 2, 2, 5}}), 0,
       "MoveObjects.txt, line 1: object count -3 is negative"},
      {"60 points", "1\r\n" + Objekt("Long", "1 0", 60, 0, sechzig), 1,
       "MoveObjects.txt, line 4: \"Long\" has 60 route points; the first 51 are kept"},
      {"start 70",
       "1\r\n" + Objekt("S", "1 0", 2, 70, {{1000, 1000, 800, 2, 2, 5}, {3000, 1000, 800, 2, 2, 5}}), 1,
       "MoveObjects.txt, line 4: start point 70 of \"S\" is not one of its 2 points; it starts at point 0"},
      {"type 500",
       "2\r\n" + Objekt("T", "500 0", 1, 0, {{1000, 1000, 800, 2, 2, 5}}) +
           Objekt("U", "2 0", 1, 0, {{1000, 1000, 0, 0, 0, 99}}),
       1, "MoveObjects.txt, line 3: aircraft type 500 of \"T\" is not one of the types read (0 .. 2)"},
      {"no points", "1\r\n" + Objekt("N", "1 0", 0, 0, {}), 0, "\"N\" has no route points"},
      {"file too short", "3\r\n" + Objekt("E", "1 0", 1, 0, {{1000, 1000, 800, 2, 2, 5}}), 1,
       "line 6: the file ends after 1 of 3 objects"},
      {"not a number", "2\r\n" + Objekt("G", "1 0", 1, 0, {{1000, 1000, 800, 2, 2, 5}}) + "H\r\nx 0\r\n", 1,
       "MoveObjects.txt, line 7: "},
      {"latitude off the earth",
       "2\r\nL\r\n1 0\r\n2 0\r\n48.0 10.01 800 2 2 5 0 0 0\r\n-3.4e38 10.02 800 2 2 5 0 0 0\r\n" +
           Objekt("M", "1 0", 1, 0, {{1000, 1000, 800, 2, 2, 5}}),
       1,
       "MoveObjects.txt, line 6: route point 1: latitude -3.4e+38 cannot lie on the earth (\"L\"); the object "
       "is left out"},
      {"longitude far outside the scenery",
       "1\r\nF\r\n1 0\r\n2 0\r\n48.0 13.0 800 2 2 5 0 0 0\r\n48.0 10.02 800 2 2 5 0 0 0\r\n", 0,
       "MoveObjects.txt, line 5: route point 0: latitude 48, longitude 13 lies 146 km outside the scenery"},
      {"one-point random routes",
       "2\r\n" + Objekt("R5", "1 0", 1, 0, {{1000, 1000, 800, 2, 2, 50}}) +
           Objekt("R6", "2 0", 1, 0, {{2000, 1000, 300, 2, 0, 60, 0, 5}}),
       2, ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Lies(f.datei);
    EXPECT_EQ(AnzahlZusatzVerkehr, f.objekte);
    if (f.meldung.empty())
      EXPECT_EQ(warnungen, "");
    else
      EXPECT_NE(warnungen.find(f.meldung), std::string::npos) << warnungen;
    for (std::int32_t i = 0; i < AnzahlZusatzVerkehr; ++i) {
      EXPECT_LE(ZusatzVerkehr[i].AnzahlPunkte, MaxRoutenPunkte);
      EXPECT_LT(ZusatzVerkehr[i].AktPunkt, ZusatzVerkehr[i].AnzahlPunkte);
    }
    // Moved for a while (the one-point routes reach their point at random
    // and must find no other), every object ends.
    EXPECT_TRUE(gwtest::EndsWithin(10, [] {
      InitZusatzVerkehr();
      for (int k = 0; k < 3000; ++k, ++FrameZaehler)
        for (std::int32_t i = 0; i < AnzahlZusatzVerkehr; ++i) ZusatzObjektSchritt(i);
      for (std::int32_t i = 0; i < AnzahlZusatzVerkehr; ++i)
        if (!std::isfinite(ZusatzVerkehr[i].x) || !std::isfinite(ZusatzVerkehr[i].z)) return false;
      return true;
    }));
  }
}

TEST_F(Routen, AMissingFileLeavesTheTableEmpty) {
  MoveObjectsDatei = base.Path("Daten\\Landschaften\\T\\none.txt");
  AnzahlZusatzVerkehr = 7;
  testing::internal::CaptureStdout();
  LoadZusatzVerkehr();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " ERROR LoadZusatzVerkehr !!??\n");
  EXPECT_EQ(AnzahlZusatzVerkehr, 0);
}

TEST_F(Routen, RoomIsLeftForTheCompetitors) {
  AnzahlKonkurrenten = 21;
  std::string datei = "405\r\n";
  for (int k = 0; k < 405; ++k)
    datei += Objekt("P" + std::to_string(k), "2 0", 1, 0, {{1000, 1000, 0, 0, 0, 99}});
  Lies(datei);
  EXPECT_EQ(AnzahlZusatzVerkehr, 399);
  EXPECT_NE(warnungen.find("line 1: 405 objects, room for 399 beside the competitors"), std::string::npos);
}

// Powered aircraft step by the frame rate of the sub-step: with time
// acceleration (four sub-steps a frame, the frames per simulated second a
// quarter of the frame rate) they cover the same way per simulated second.
TEST_F(Routen, PoweredAircraftCoverTheSameDistanceAtTimeAccelerationOneAndFour) {
  AugeX = AugeY = 0;
  AugeZ = -5000;
  double strecke[2] = {};
  for (int fall = 0; fall < 2; ++fall) {
    Lies("1\r\n" + Objekt("M", "1 0", 2, 0, {{10000, 10000, 800, 2, 2, 5}, {40000, 10000, 800, 2, 2, 5}}));
    InitZusatzVerkehr();
    Zeitraffer = fall == 0 ? 1 : 4;
    MittlereFramerate = Framerate / static_cast<float>(Zeitraffer);
    const float x0 = ZusatzVerkehr[0].x;
    // 20 simulated seconds: 1000 sub-steps.
    for (int frame = 0; frame < 1000 / Zeitraffer; ++frame, ++FrameZaehler) ZusatzObjektSchritt(0);
    strecke[fall] = ZusatzVerkehr[0].x - x0;
  }
  EXPECT_NEAR(strecke[0], 45 * 20, 5);
  EXPECT_NEAR(strecke[1], strecke[0], 0.5);
}

// The movers stay finite where a distance or a speed is zero: a powered
// aircraft on its previous point at rest, a glider on its point, a ground
// object at rest on its point, a roll-out point reached.
TEST_F(Routen, ZeroDistancesAndSpeedsGiveNoNaN) {
  Lies("4\r\n" + Objekt("M", "1 0", 2, 1, {{10000, 10000, 800, 2, 2, 5}, {10000, 10000, 800, 2, 2, 5}}) +
       Objekt("G", "0 0", 2, 1, {{20000, 10000, 800, 2, 2, 0}, {20000, 10000, 800, 2, 2, 0}}) +
       Objekt("B", "2 0", 2, 1, {{30000, 10000, 300, 0, 0, 1, 0, 0}, {30000, 10000, 300, 0, 0, 1, 0, 0}}) +
       Objekt("A", "0 0", 2, 1, {{40000, 10000, 300, 0, 0, 11}, {40000, 10000, 300, 0, 0, 11}}));
  ASSERT_EQ(AnzahlZusatzVerkehr, 4);
  InitZusatzVerkehr();
  AugeX = 25000;
  AugeY = 10000;
  AugeZ = -400;
  for (std::int32_t i = 0; i < 4; ++i) {
    ZusatzObjekt& o = ZusatzVerkehr[i];
    o.Geschwindigkeit = 0;
    o.PunktAbstand = 0;
    o.AugenAbstand = 100;
  }
  for (int k = 0; k < 200; ++k, ++FrameZaehler)
    for (std::int32_t i = 0; i < 4; ++i) ZusatzObjektSchritt(i);
  for (std::int32_t i = 0; i < 4; ++i) {
    const ZusatzObjekt& o = ZusatzVerkehr[i];
    SCOPED_TRACE(o.Name.str());
    for (float v :
         {o.x, o.y, o.z, o.Geschwindigkeit, o.Kurswinkel, o.Nickwinkel, o.Rollwinkel, o.Nettosinken})
      EXPECT_TRUE(std::isfinite(v));
  }
}

// Degenerate polars: coinciding speeds and a best-glide sink of 0 still give
// a curved parabola, glide ratio 0, and a finite cruise speed.
TEST_F(Routen, DegeneratePolarsStayFinite) {
  ZusatzObjekt& o = ZusatzVerkehr[0];
  struct Fall {
    std::array<std::array<float, 2>, 3> polare;
    float gleitzahl;
  };
  const std::vector<Fall> faelle = {
      {{{{22, 0.6f}, {30, 0.8f}, {45, 2}}}, 37.5f},
      {{{{30, 0.6f}, {30, 0.8f}, {30, 2}}}, 37.5f},
      {{{{22, 0.6f}, {30, 0}, {45, 2}}}, 0},
      {{{{22, 2}, {30, 0.8f}, {45, 0.6f}}}, 37.5f},
  };
  for (const auto& f : faelle) {
    o.Polare = f.polare;
    VerkehrPolare(0);
    EXPECT_GT(o.PolareA, 0);
    EXPECT_TRUE(std::isfinite(o.PolareB) && std::isfinite(o.PolareC));
    EXPECT_FLOAT_EQ(o.Gleitzahl, f.gleitzahl);
    KonkurrentSollfahrt(0, 0);
    EXPECT_TRUE(std::isfinite(o.Polare[2][0]) && std::isfinite(o.Polare[2][1]));
    EXPECT_GE(o.Polare[2][0], o.Polare[1][0] - 3);
    EXPECT_LE(o.Polare[2][0], 65);
  }
  // A normal polar passes through its three points.
  o.Polare = faelle[0].polare;
  VerkehrPolare(0);
  for (const auto& p : o.Polare)
    EXPECT_NEAR(o.PolareA * p[0] * p[0] + o.PolareB * p[0] + o.PolareC, p[1], 1e-3);
}

// The balloon climbs and sinks in its band near the viewer and drifts with
// the wind; it wraps at the flying area's edge in every sub-step, near or far.
TEST_F(Routen, TheBalloonKeepsItsBandDriftsAndWraps) {
  Lies("1\r\n" + Objekt("B", "2 0", 1, 0, {{10000, 10000, 300, 0, 0, 4, 100, 0, 1.5}}));
  InitZusatzVerkehr();
  ZusatzObjekt& b = ZusatzVerkehr[0];
  b.BallonSteigt = 1;
  AugeX = 10000;
  AugeY = 10000;
  AugeZ = -300;
  b.AugenAbstand = 0;
  WindSchrittX = 0.1f;
  WindSchrittY = 0;
  float oben = 0, unten = -1e9f, x = b.x;
  for (int k = 0; k < 50 * 600; ++k, ++FrameZaehler) {
    ZusatzObjektSchritt(0);
    x += WindSchrittX;
    oben = std::min(oben, b.z);
    unten = std::max(unten, b.z);
  }
  EXPECT_NEAR(oben, -300 - 300, 0.1);
  EXPECT_NEAR(unten, -300 - 100, 0.1);
  EXPECT_FLOAT_EQ(b.x, x) << "one wind step a sub-step";
  EXPECT_NEAR(b.x, 10000 + 0.1 * 50 * 600, 20);
  EXPECT_FLOAT_EQ(b.Kurswinkel, Windrichtung - 1.5706806f);
  b.AugenAbstand = 1e7f;
  FlyLimitXMax = b.x + 0.05f;
  const float z = b.z;
  ZusatzObjektSchritt(0);
  EXPECT_FLOAT_EQ(b.x, FlyLimitXMin) << "wrapped to the other side";
  EXPECT_FLOAT_EQ(b.z, z) << "far from the viewer it keeps its height";
}

// A ground object waits its seconds at a mode-10 point with the point's
// bank, then drives on; it follows its loop and stays on the ground.
TEST_F(Routen, AGroundObjectWaitsAtItsStopAndDrivesItsLoop) {
  Lies("1\r\n" + Objekt("Car", "2 0", 4, 0,
                        {{10000, 10000, 0, 0, 0, 1, 0, 10},
                         {10200, 10000, 0, 0, 0, 1, 0, 10},
                         {10200, 10000, 0, 3, 0, 10},
                         {10200, 10200, 0, 2, 0, 1}}));
  InitZusatzVerkehr();
  ZusatzObjekt& c = ZusatzVerkehr[0];
  c.Punkte[2].Winkel = -0.05f;
  AugeX = 10000;
  AugeY = 10000;
  AugeZ = -310;
  c.AugenAbstand = 0;
  int wartend = 0, schritte = 0;
  while (c.AktPunkt != 3 && schritte < 5000) {
    const bool amHalt = c.AktPunkt == 2;
    ZusatzObjektSchritt(0);
    ++FrameZaehler;
    ++schritte;
    if (amHalt) {
      ++wartend;
      EXPECT_FLOAT_EQ(c.Geschwindigkeit, 0);
      if (c.AktPunkt == 2) {
        EXPECT_FLOAT_EQ(c.Rollwinkel, -0.05f);
      }
    }
    EXPECT_FLOAT_EQ(c.z, -300 + c.Bodenabstand);
  }
  EXPECT_EQ(wartend, 3 * 50);
  EXPECT_NEAR(c.x, 10200, 0.2);
}

// A glider on a leg follows the target speeds along it, changing by at most
// 1.5 m/s a second, and never goes below the ground.
TEST_F(Routen, AGliderChangesSpeedGentlyAndStaysAboveTheGround) {
  Lies("1\r\n" +
       Objekt("G", "0 0", 3, 0,
              {{10000, 10000, 900, 1, 1, 0}, {14000, 10000, 320, 3, 3, 0}, {14000, 20000, 320, 1, 1, 0}}));
  InitZusatzVerkehr();
  ZusatzObjekt& g = ZusatzVerkehr[0];
  float vorher = g.Geschwindigkeit;
  for (int k = 0; k < 50 * 60; ++k, ++FrameZaehler) {
    ZusatzObjektSchritt(0);
    EXPECT_LE(std::fabs(g.Geschwindigkeit - vorher), 1.5f / 50 + 1e-4f);
    EXPECT_LE(g.z, -300 + g.Bodenabstand + 1e-3f);
    vorher = g.Geschwindigkeit;
  }
}

// The cross-country points need a glider polar: on a balloon (speeds 0),
// a powered aircraft or a car (sink 0) they are flown as plain route points,
// each with its line; a glider keeps them.  The state after stays finite.
TEST_F(Routen, CrossCountryPointsNeedAGliderPolar) {
  AnzahlKumpeltypen = 4;
  KumpelDefinitionen[3].Typname = "Balloon   ";
  KumpelDefinitionen[3].Polare = {};
  struct Fall {
    const char* typ;
    int modus;
    std::string meldung;  // "" for none
  };
  const std::vector<Fall> faelle = {
      {"3 0", 6,
       "MoveObjects.txt, line 6: route point 1 of \"X\" is a cross-country point (mode 6), but its aircraft type "
       "3 (\"Balloon\") has no glider polar; it is flown as a plain route point (mode 0)"},
      {"1 0", 66, "line 6: route point 1 of \"X\" is a cross-country point (mode 66), but its aircraft type 1"},
      {"2 0", 666, "line 6: route point 1 of \"X\" is a cross-country point (mode 666)"},
      {"0 0", 6, ""},
  };
  AugeX = 20000;
  AugeY = 20000;
  AugeZ = -1000;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.typ);
    Lies("1\r\n" + Objekt("X", f.typ, 3, 0,
                          {{20000, 20000, 1500, 2, 2, 0, 300},
                           {40000, 20000, 1500, 2, 2, f.modus, 300},
                           {40000, 40000, 1500, 2, 2, f.modus, 300}}));
    ASSERT_EQ(AnzahlZusatzVerkehr, 1);
    const ZusatzObjekt& o = ZusatzVerkehr[0];
    if (f.meldung.empty()) {
      EXPECT_EQ(warnungen, "");
      EXPECT_EQ(o.Punkte[1].Aktion, f.modus);
    } else {
      EXPECT_NE(warnungen.find(f.meldung), std::string::npos) << warnungen;
      EXPECT_NE(warnungen.find("line 7: route point 2"), std::string::npos) << warnungen;
      EXPECT_EQ(o.Punkte[1].Aktion, 0);
      EXPECT_EQ(o.Punkte[2].Aktion, 0);
    }
    InitZusatzVerkehr();
    for (int k = 0; k < 50 * 120; ++k, ++FrameZaehler) ZusatzObjektSchritt(0);
    for (float v : {o.x, o.y, o.z, o.Geschwindigkeit, o.Kurswinkel, o.Nickwinkel, o.Rollwinkel, o.Nettosinken})
      EXPECT_TRUE(std::isfinite(v));
  }
}

// The cross-country mover itself stays finite for an object without a
// polar that gets there all the same (a competitor's type comes from the
// start file): at no speed it does not turn.
TEST_F(Routen, TheCrossCountryMoverWithoutAPolarStaysFinite) {
  AnzahlKumpeltypen = 4;
  KumpelDefinitionen[3].Polare = {};
  Lies("1\r\n" + Objekt("B", "3 0", 2, 0, {{20000, 20000, 1500, 2, 2, 0, 300}, {40000, 20000, 1500, 2, 2, 6, 300}}));
  ASSERT_EQ(AnzahlZusatzVerkehr, 1);
  ZusatzObjekt& o = ZusatzVerkehr[0];
  o.Punkte[1].Aktion = 6;
  InitZusatzVerkehr();
  VerkehrPolare(0);
  o.Rollwinkel = 0.5f;
  o.Kurswinkel = 0.3f;
  o.Geschwindigkeit = 0;
  for (int k = 0; k < 50 * 120; ++k, ++FrameZaehler) {
    ZusatzObjektSchritt(0);
    ASSERT_TRUE(std::isfinite(o.x) && std::isfinite(o.y) && std::isfinite(o.z) && std::isfinite(o.Kurswinkel))
        << "step " << k;
  }
  EXPECT_EQ(o.Geschwindigkeit, 0);
  EXPECT_EQ(o.Punkte[1].Aktion, 6);
}

}  // namespace
