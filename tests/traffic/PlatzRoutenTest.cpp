// The airfield traffic's paths, the start state of its slots and the small
// functions the movers share, on flat ground.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "platform/Report.h"
#include "render/KachelIndex.h"
#include "traffic/Kumpel.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/Schlepper.h"
#include "traffic/Verkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace {

using namespace gw;

constexpr float Boden = -300;  // flat ground 300 m up

// An airfield heading east (90 degrees) on flat ground: start point S at
// (5000, 6000), reference point R 200 m on, type 0 the tow plane, 1 the
// winch, 2 the gliders, 3 the cable end.
Flugplatz& Feld(std::int32_t startart, std::int32_t segler = 3, float seil = 1000, std::int32_t seite = 1) {
  for (auto& row : HeightGrid) row.fill(Boden);
  SceneryXMin = SceneryYMin = 0;
  AnzahlFlugplaetze = 1;
  Flugplatz& A = Flugplaetze[0];
  A = Flugplatz{};
  A.Startart = startart;
  A.Pistenrichtung = 90 / 57.3f;
  A.Pistenstart = {5000, 6000, 0};
  A.Bezugspunkt = {5200, 6000, 0};
  A.Aufsetzpunkt = {5220, 6000, 0};
  A.Platzrundenseite = seite;
  A.Seillaenge = seil;
  A.Windenpunkt = {5000 + seil, 6000, Boden};
  A.Schleppertyp = 0;
  A.Windentyp = 1;
  A.Seilendentyp = 3;
  A.AnzahlSegler = segler;
  for (std::int32_t k = 0; k < segler; ++k) A.Seglertypen[static_cast<std::size_t>(k)] = 2;
  auto& T = KumpelDefinitionen[0];
  T.Polare = {{{28, 1.6f}, {32, 3}, {50, 4}}};
  T.Sichtweite = 6000;
  T.Wort21 = 0.18f;
  auto& G = KumpelDefinitionen[2];
  G.Polare = {{{22, 0.7f}, {28, 0.9f}, {42, 2}}};
  G.Modellart = 1;
  G.Wort23 = 3;
  KumpelDefinitionen[1].Wort19 = 5000;
  Framerate = 50;
  FramerateInt = 50;
  StartFlugplatz = 5;  // another airfield: this one's traffic starts as it would anywhere
  return A;
}

float Laengs(const RoutenPunkt& p, const Punkt3& S) {
  return p.x - S.x;  // east = along the runway
}
float Quer(const RoutenPunkt& p, const Punkt3& S) {
  return p.y - S.y;  // south = the right of a runway heading east
}

TEST(MakePlatzRouten, WinchPathWithAThousandMetreCable) {
  Flugplatz& A = Feld(1, 3, 1000, 0);
  MakePlatzRouten();
  EXPECT_EQ(A.AnzahlPunkteA, 30);
  EXPECT_EQ(A.AnzahlPunkteB, 17);
  EXPECT_FLOAT_EQ(A.Pistenstart.z, Boden);
  const auto& P = A.PfadA;
  struct Punkt {
    int i;
    float laengs, hoch;
    int fahrt, aktion;
  } punkte[] = {{0, 0, 0, 5, 10},    {1, 30, 0, 1, 0},     {2, 60, 10, 1, 0},  {3, 930, 495, 1, 0},
                {4, 980, 500, 1, 0}, {5, 1050, 495, 2, 2}, {6, 800, 160, 2, 3}};
  for (const auto& p : punkte) {
    SCOPED_TRACE(p.i);
    EXPECT_NEAR(Laengs(P[static_cast<std::size_t>(p.i)], A.Pistenstart), p.laengs, 0.5);
    EXPECT_NEAR(Boden - P[static_cast<std::size_t>(p.i)].z, p.hoch, 0.01);
    EXPECT_EQ(P[static_cast<std::size_t>(p.i)].Fahrtmodus, p.fahrt);
    EXPECT_EQ(P[static_cast<std::size_t>(p.i)].Aktion, p.aktion);
  }
  EXPECT_FLOAT_EQ(P[0].Winkel, 0.066401064f);
  // Circuit side 0 lies to the right, as for positive values: south here.
  EXPECT_NEAR(Quer(P[6], A.Pistenstart), 600, 0.5);
  EXPECT_NEAR(Quer(P[8], A.Pistenstart), 600, 0.5);
  EXPECT_FLOAT_EQ(P[8].Anflugkurs, A.Pistenrichtung + 3.141361256544503f);
  EXPECT_FLOAT_EQ(P[12].Anflugkurs, A.Pistenrichtung);
  // Landing at R, the roll-out 130 m on, the queue 51 .. 11 m behind S.
  EXPECT_NEAR(Laengs(P[14], A.Pistenstart), 200, 0.5);
  EXPECT_NEAR(Laengs(P[16], A.Pistenstart), 330, 0.5);
  EXPECT_EQ(P[16].Aktion, 10);
  for (int i = 19; i <= 28; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(Laengs(P[static_cast<std::size_t>(i)], A.Pistenstart), -51 + 10 * ((i - 19) / 2), 0.5);
    EXPECT_EQ(P[static_cast<std::size_t>(i)].Aktion, i % 2 == 0 ? 10 : 1);
  }
  EXPECT_FLOAT_EQ(P[28].Winkel, 0.1745201f);
  EXPECT_NEAR(Laengs(P[29], A.Pistenstart), 0, 0.01);
  // A winch airfield has no tow-plane path.
  EXPECT_EQ(A.PfadB[1].Aktion, 0);
  EXPECT_EQ(A.PfadB[1].x, 0);
}

TEST(MakePlatzRouten, TowPathAndTheLeftCircuit) {
  Flugplatz& A = Feld(2, 3, 0, -1);
  MakePlatzRouten();
  const auto& B = A.PfadB;
  EXPECT_NEAR(A.Schlepperstart.x - A.Pistenstart.x, 50, 0.01);
  EXPECT_EQ(B[0].Aktion, 10);
  EXPECT_EQ(B[0].Fahrtmodus, 10);  // it waits 10 seconds there
  EXPECT_NEAR(B[2].x - A.Schlepperstart.x, 880, 0.5);
  EXPECT_NEAR(Boden - B[2].z, 100, 0.01);
  EXPECT_NEAR(A.Schlepperstart.x - B[16].x, 0.3, 0.01);
  EXPECT_EQ(B[16].Aktion, 10);
  EXPECT_EQ(B[16].Fahrtmodus, 1);
  EXPECT_EQ(B[11].Fahrtmodus, 0);  // the roll-out at 0.5 m/s
  // The circuit on the left: north of a runway heading east.
  EXPECT_NEAR(Quer(A.PfadA[8], A.Pistenstart), -600, 0.5);
  EXPECT_NEAR(Quer(B[4], A.Schlepperstart), -500, 0.5);
  EXPECT_NEAR(Laengs(A.PfadA[5], A.Pistenstart), 5050, 0.5);
  EXPECT_NEAR(Boden - A.PfadA[5].z, 605, 0.01);
}

// Where the gliders start, and the ones that would start on the winch or
// on tow while it is taken: they wait at the launch point.
TEST(InitPlatzVerkehr, StartPointsAndOneGliderOnTheLaunch) {
  struct Fall {
    const char* name;
    std::int32_t startart;
    Byte belegt, eigenerSchlepp;
    std::array<int, 10> akt;  // AktPunkt of gliders 1 .. 10
  } faelle[] = {
      {"winch free", 1, 0, 0, {27, 23, 7, 10, 6, 5, 19, 1, 0, 0}},
      {"winch busy (the own glider waits for it)", 1, 1, 0, {27, 23, 7, 10, 6, 5, 19, 0, 0, 0}},
      {"tow plane free", 2, 0, 0, {27, 23, 7, 10, 6, 5, 19, 0, 0, 0}},
      {"the own glider's tow plane", 2, 0, 1, {27, 23, 7, 10, 6, 0, 19, 0, 0, 0}},
  };
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.name);
    Flugplatz& A = Feld(c.startart, 10);
    MakePlatzRouten();
    A.WindeBelegt = c.belegt;
    A.SchlepperUnterwegs = 1;
    StartartSchlepp = c.eigenerSchlepp;
    SchleppFlugplatz = c.eigenerSchlepp ? 0 : 5;
    AktFlugplatz = c.eigenerSchlepp ? 0 : 5;
    InitPlatzVerkehr();
    for (int k = 1; k <= 10; ++k) {
      SCOPED_TRACE(k);
      const auto& G = PlatzVerkehr[0][static_cast<std::size_t>(k)];
      EXPECT_EQ(G.AktPunkt, c.akt[static_cast<std::size_t>(k - 1)]);
      EXPECT_EQ(G.ThermikNr, 9999);
      EXPECT_FLOAT_EQ(G.MaxQuerlage, 1.1343805f);
      EXPECT_FLOAT_EQ(G.Bodenneigung, 3 / 57.3f);
      if (G.AktPunkt == 0) {
        EXPECT_FLOAT_EQ(G.x, A.Pistenstart.x);
        EXPECT_FLOAT_EQ(G.Kurswinkel, A.Pistenrichtung);
      }
    }
    const auto& T = PlatzVerkehr[0][0];
    if (c.startart == 1) {
      EXPECT_EQ(A.WindeBelegt, c.belegt == 1 || c.akt[7] == 1 ? 1 : 0);
    } else if (c.eigenerSchlepp == 0) {
      // Glider 6 goes up on tow: the tow plane is its.
      EXPECT_EQ(T.Angehaengt, 6);
      EXPECT_EQ(T.AktPunkt, 6);
      EXPECT_EQ(A.SchlepperUnterwegs, 0);
    } else {
      EXPECT_EQ(T.Angehaengt, 9999);
    }
  }
}

// The tow plane starts measured against the point it heads for, so its first
// step has a way to go (a distance of 0 to both points gave 0 / 0).
TEST(InitPlatzVerkehr, TheTowPlanesFirstStepIsFinite) {
  for (std::uint16_t start : {0, 1, 2, 9, 11, 13}) {
    SCOPED_TRACE(start);
    Feld(2, 0);
    MakePlatzRouten();
    StartFlugplatz = 0;
    PlatzVerkehr[0][0].AktPunkt = start;
    InitPlatzVerkehr();
    const auto& T = PlatzVerkehr[0][0];
    EXPECT_EQ(T.AktPunkt, start + 1);
    EXPECT_GT(T.PunktAbstand, 0.2f);
    EXPECT_FLOAT_EQ(T.MaxQuerlage, 1.0471205f);
    EXPECT_EQ(T.Angehaengt, 9999);
    Flugplaetze[0].SchlepperUnterwegs = 1;
    for (int i = 0; i < 50; ++i) PlatzVerkehrSchritt(0);
    EXPECT_TRUE(std::isfinite(T.x) && std::isfinite(T.z) && std::isfinite(T.Geschw) &&
                std::isfinite(T.Kurswinkel));
  }
}

TEST(WinkelDiff, TheTurnFromOneHeadingToTheOther) {
  struct Fall {
    float a, b, d;
  } faelle[] = {
      {6.0f, 0.2f, 0.483185f},     {0.2f, 6.0f, -0.483185f}, {1.0f, 1.5f, 0.5f},
      {1.5f, 1.0f, -0.5f},         {-0.1f, 0.1f, 0.2f},      {7.0f, 1.0f, 0.283185f},
      {0.0f, 3.2416f, -3.041585f}, {2.0f, 2.0f, 0.0f},       {3.0f, 6.2f, -3.083185f},
  };
  for (const auto& c : faelle) {
    SCOPED_TRACE(std::to_string(c.a) + " -> " + std::to_string(c.b));
    EXPECT_NEAR(WinkelDiff(c.a, c.b), c.d, 1e-5);
  }
}

TEST(PlatzSollSpeed, ModesToSpeedsAndSinks) {
  Flugplatz& A = Feld(2, 1);
  struct Fall {
    std::int32_t fahrt, sink;
    float v, w;
  } faelle[] = {{0, 0, 0.5f, 0}, {1, 1, 22, 0.7f}, {2, 2, 28, 0.9f},
                {3, 3, 42, 2},   {5, 5, 0, 0},     {10, 7, 0, 0}};
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.fahrt);
    A.PfadA[3].Fahrtmodus = c.fahrt;
    A.PfadA[3].Sinkmodus = c.sink;
    EXPECT_FLOAT_EQ(PlatzSollSpeed(0, 1, 3), c.v);
    EXPECT_FLOAT_EQ(PlatzSollSinken(0, 1, 3), c.w);
  }
  // Slot 0 reads the tow-plane path and type, and a change of the type at once.
  A.PfadB[2].Fahrtmodus = 2;
  EXPECT_FLOAT_EQ(PlatzSollSpeed(0, 0, 2), 32);
  KumpelDefinitionen[0].Polare[1][0] = 35;
  EXPECT_FLOAT_EQ(PlatzSollSpeed(0, 0, 2), 35);
  EXPECT_FLOAT_EQ(PlatzSollSpeed(0, 0, 40), 0);
  EXPECT_FLOAT_EQ(PlatzSollSpeed(7, 1, 3), 0);
}

}  // namespace
