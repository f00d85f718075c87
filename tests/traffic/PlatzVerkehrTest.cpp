// The airfield traffic of the demo landscape over twenty simulated minutes,
// and the movers' rules at their edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "cockpit/Sollfahrttools.h"
#include "core/Geometrie.h"
#include "core/Timing.h"
#include "flight/Schlepp.h"
#include "support/Segelflugzeug.h"
#include "traffic/Kumpel.h"
#include "traffic/PlatzSegler.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/Schlepper.h"
#include "traffic/Verkehr.h"

namespace {

using namespace gw;

constexpr std::int32_t Talheim = 0, Bergfeld = 1;

// The demo's start-up up to the airfield traffic, with the own glider
// launched in the air (StartArt 8): both airfields' traffic runs free.
void Demo(float fps = 25) {
  gwtest::LadeDemotyp();
  StartArt = 8;
  ReadKumpelinfo();
  PreparePolars();
  ReadAirportinfo();
  InitStartSituation();
  MakePlatzRouten();
  InitPlatzVerkehr();
  Framerate = fps;
  FramerateInt = static_cast<std::int32_t>(fps);
  FrameZaehler = 1;
}

// One frame of an airfield's traffic seen from above its launch point.
void Schritt(std::int32_t a) {
  const Flugplatz& A = Flugplaetze[static_cast<std::size_t>(a)];
  AugeX = A.Pistenstart.x;
  AugeY = A.Pistenstart.y;
  AugeZ = A.Pistenstart.z - 100;
  PlatzVerkehrSchritt(a);
}

bool Endlich(const PlatzVerkehrObjekt& o) {
  for (float v : {o.x, o.y, o.z, o.Kurswinkel, o.Rollwinkel, o.Nickwinkel, o.Geschw, o.Sinken, o.PunktAbstand,
                  o.AugenAbstand})
    if (!std::isfinite(v)) return false;
  return true;
}

// Twenty minutes at both airfields: everything stays finite, the winch takes
// one glider at a time and only once the last cable end is down, every
// glider is launched and gliders land, and the tow plane comes back from
// each tow to its line-up point and takes the next glider from there.
TEST(PlatzVerkehr, TwentyMinutesOfLaunchesAndCircuits) {
  Demo();
  const std::int32_t n[2] = {Flugplaetze[Talheim].AnzahlSegler, Flugplaetze[Bergfeld].AnzahlSegler};
  ASSERT_EQ(n[0], 3);
  ASSERT_EQ(n[1], 2);
  int starts[2][4] = {}, landungen[2] = {}, schlepps = 0;
  std::uint16_t vorher[2][4] = {};
  const auto& T = PlatzVerkehr[Bergfeld][0];
  const auto& B = Flugplaetze[Bergfeld];
  std::uint16_t angehaengt = T.Angehaengt;
  for (int f = 0; f < 20 * 60 * 25; ++f) {
    const Punkt3 linie{T.x, T.y, T.z};
    Schritt(Talheim);
    Schritt(Bergfeld);
    ++FrameZaehler;
    int amSeil = 0;
    for (std::int32_t a = 0; a < 2; ++a) {
      for (std::int32_t k = 0; k <= n[a]; ++k) {
        const auto& o = PlatzVerkehr[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)];
        ASSERT_TRUE(Endlich(o)) << "airfield " << a << " slot " << k << " frame " << f;
        if (k == 0) continue;
        if (a == Talheim && o.AktPunkt >= 1 && o.AktPunkt <= 3) ++amSeil;
        if (o.AktPunkt == 1 && vorher[a][k] != 1) ++starts[a][k];
        if (o.AktPunkt == 15 && vorher[a][k] == 14) ++landungen[a];
        vorher[a][k] = o.AktPunkt;
      }
    }
    ASSERT_LE(amSeil, 1) << "frame " << f;
    if (amSeil == 1) {
      ASSERT_EQ(PlatzVerkehr[Talheim][0].SeilendeFaellt, 0) << "frame " << f;
    }
    if (T.Angehaengt != 9999 && angehaengt == 9999) {
      // A tow begins where the tow plane waited, 0.3 m behind its line-up
      // point and lined up with the runway.
      ++schlepps;
      EXPECT_NEAR(Entfernung2D(linie.x, linie.y, B.Schlepperstart.x, B.Schlepperstart.y), 0.3f, 0.25f);
    }
    angehaengt = T.Angehaengt;
  }
  for (std::int32_t a = 0; a < 2; ++a) {
    SCOPED_TRACE("airfield " + std::to_string(a));
    for (std::int32_t k = 1; k <= n[a]; ++k) EXPECT_GE(starts[a][k], 1) << "glider " << k;
    EXPECT_GE(landungen[a], 1);
  }
  EXPECT_GE(schlepps, 3) << "the tow plane came back after each tow";
}

// Beyond 10 km from the eye an airfield stands still; its distance is
// renewed all the same.
TEST(PlatzVerkehr, FarAirfieldsFreeze) {
  Demo();
  const Flugplatz& A = Flugplaetze[Talheim];
  const PlatzVerkehrObjekt vorher = PlatzVerkehr[Talheim][3];
  for (float abstand : {10000.0f, 25000.0f}) {
    AugeX = A.Pistenstart.x + abstand;
    AugeY = A.Pistenstart.y;
    EXPECT_FALSE(PlatzVerkehrSchritt(Talheim));
    EXPECT_FLOAT_EQ(A.AugenAbstand, abstand);
    EXPECT_FLOAT_EQ(PlatzVerkehr[Talheim][3].x, vorher.x);
  }
  AugeX = A.Pistenstart.x + 9999;
  EXPECT_TRUE(PlatzVerkehrSchritt(Talheim));
  EXPECT_NE(PlatzVerkehr[Talheim][3].x, vorher.x);
}

// The airfield whose tow plane or winch holds the own glider goes on beyond
// the 10 km, as long as the glider is on its rope; the other airfield, or
// the same one after the release, stands still.
TEST(PlatzVerkehr, TheOwnLaunchAirfieldNeverFreezesWhileTheGliderIsOnItsRope) {
  struct Fall {
    const char* wie;
    Byte winde, schlepp, ausgeklinkt;
    std::int32_t schleppPlatz, aktPlatz;
    bool talheim, bergfeld;  // which of the two moves 25 km from the eye
  };
  const Fall faelle[] = {
      {"on tow behind Bergfeld's tow plane", 0, 1, 0, Bergfeld, Bergfeld, false, true},
      {"released from Bergfeld's tow plane", 0, 1, 1, Bergfeld, Bergfeld, false, false},
      {"on Talheim's winch", 1, 0, 0, -1, Talheim, true, false},
      {"released from Talheim's winch", 1, 0, 1, -1, Talheim, false, false},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.wie);
    Demo();
    StartartWinde = c.winde;
    StartartSchlepp = c.schlepp;
    Ausgeklinkt = c.ausgeklinkt;
    SchleppFlugplatz = c.schleppPlatz;
    AktFlugplatz = c.aktPlatz;
    FlugGestartet = 1;
    AugeX = Flugplaetze[Talheim].Pistenstart.x + 25000;
    AugeY = Flugplaetze[Talheim].Pistenstart.y + 25000;
    ASSERT_GE(EntfernungVonAuge2D(Flugplaetze[Bergfeld].Pistenstart.x, Flugplaetze[Bergfeld].Pistenstart.y),
              10000.0f);
    EXPECT_EQ(PlatzVerkehrSchritt(Talheim), c.talheim);
    EXPECT_EQ(PlatzVerkehrSchritt(Bergfeld), c.bergfeld);
  }
}

// With time acceleration every object makes four steps a frame.
TEST(PlatzVerkehr, TimeAccelerationMakesFourSteps) {
  Demo();
  const auto& G = PlatzVerkehr[Talheim][3];  // flying its circuit
  const float x0 = G.x, y0 = G.y;
  Zeitraffer = 4;
  Schritt(Talheim);
  const float vier = Entfernung2D(x0, y0, G.x, G.y);
  Zeitraffer = 1;
  const float x1 = G.x, y1 = G.y;
  Schritt(Talheim);
  EXPECT_NEAR(vier, 4 * Entfernung2D(x1, y1, G.x, G.y), 0.05f * vier);
}

// At the head of the queue no glider leaves while the own glider waits for
// its winch launch from the same airfield.
TEST(MovePlatzSeglerStart, TheQueueWaitsForTheOwnGlidersLaunch) {
  Demo();
  auto& G = PlatzVerkehr[Talheim][1];
  G.AktPunkt = 28;
  G.Wartezaehler = 1;
  PlatzVerkehr[Talheim][2].AktPunkt = 22;
  AktFlugplatz = Talheim;
  StartartWinde = 1;
  FlugGestartet = 0;
  for (int i = 0; i < 60 * 25; ++i) MovePlatzSeglerStart(Talheim, 1, 28);
  EXPECT_EQ(G.AktPunkt, 28);
  FlugGestartet = 1;
  for (int i = 0; i < 16 * 25 && G.AktPunkt == 28; ++i) MovePlatzSeglerStart(Talheim, 1, 28);
  EXPECT_EQ(G.AktPunkt, 29);
}

// The waiting tow plane shakes a little with its engine, at most half a
// degree in pitch and three quarters in bank, and not at all once it
// taxis at 10 m/s.
TEST(MoveSchlepperStart, TheEngineShakesTheStandingTowPlaneALittle) {
  Demo();
  auto& T = PlatzVerkehr[Bergfeld][0];
  const Flugplatz& B = Flugplaetze[Bergfeld];
  T.AktPunkt = 0;
  T.x = B.PfadB[0].x;
  T.y = B.PfadB[0].y;
  T.Wartezaehler = 1000000;
  float groessteRoll = 0, groessteNick = 0;
  for (int i = 0; i < 2000; ++i) {
    MoveSchlepperStart(Bergfeld);
    groessteRoll = std::max(groessteRoll, std::fabs(T.Rollwinkel));
    groessteNick = std::max(groessteNick, std::fabs(T.Nickwinkel - T.Bodenneigung));
  }
  EXPECT_GT(groessteRoll, 0.3f / 57.3f);
  EXPECT_LE(groessteRoll, 0.75f / 57.3f + 1e-4f);
  EXPECT_GT(groessteNick, 0.2f / 57.3f);
  EXPECT_LE(groessteNick, 0.5f / 57.3f + 1e-4f);
}

// A tow plane that nosed over stays where it lies; the other airfields' tow
// planes fly on.
TEST(PlatzVerkehr, ACrashedTowPlaneStopsOnlyItsAirfield) {
  Demo();
  AnzahlFlugplaetze = 3;
  Flugplaetze[2] = Flugplaetze[Bergfeld];
  PlatzVerkehr[2] = PlatzVerkehr[Bergfeld];
  SchlepperAbsturz[Bergfeld] = 1;
  const PlatzVerkehrObjekt vorher = PlatzVerkehr[Bergfeld][0];
  for (int i = 0; i < 100; ++i) {
    Schritt(Bergfeld);
    Schritt(2);
  }
  EXPECT_EQ(PlatzVerkehr[Bergfeld][0].x, vorher.x);
  EXPECT_NE(PlatzVerkehr[2][0].x, vorher.x);
}

// On the way to point 1 of a launch the speed grows faster as the point
// comes nearer, and a glider on the point itself takes the target speed
// rather than dividing by its distance of 0.
TEST(MovePlatzSegler, TheSpeedRuleNearAndOnThePoint) {
  Demo();
  auto& G = PlatzVerkehr[Talheim][1];
  const auto& P1 = Flugplaetze[Talheim].PfadA[1];
  G.AktPunkt = 1;
  G.Geschw = 0;
  G.x = P1.x - 30;
  G.y = P1.y;
  G.PunktAbstand = 30;
  MovePlatzSegler(Talheim, 1, 1);
  const float zuwachs30 = G.Geschw;
  const float Vt = PlatzSollSpeed(Talheim, 1, 1);
  EXPECT_NEAR(zuwachs30, Vt * Vt / (2 * 30 * Framerate), 1e-3f);
  G.Geschw = 0;
  G.PunktAbstand = 10;
  MovePlatzSegler(Talheim, 1, 1);
  EXPECT_GT(G.Geschw, 2.5f * zuwachs30);
  G.AktPunkt = 1;
  G.Geschw = 3;
  G.Sinken = 0;
  G.PunktAbstand = 0;
  MovePlatzSegler(Talheim, 1, 1);
  EXPECT_TRUE(Endlich(G));
  EXPECT_FLOAT_EQ(G.Geschw, Vt);
}

}  // namespace
