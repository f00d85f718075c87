// The flight model in flight: steady glide, turns, touchdown verdicts, the
// roll-out with its one-second rest, the resting bank and data that would
// divide by zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "flight/Bodenkontakt.h"
#include "flight/Fluglage.h"
#include "flight/Ruhepause.h"
#include "flight/Turbulenz.h"
#include "platform/HPCounter.h"
#include "support/Segelflugzeug.h"
#include "support/TestSupport.h"
#include "traffic/Kumpel.h"

namespace {

using namespace gw;
using gwtest::SubStep;

// A clock the test advances: one sub-step is one frame time.
std::int64_t uhrNs = 0;
std::int64_t Uhr() {
  return uhrNs;
}
void Tick() {
  uhrNs += static_cast<std::int64_t>(1e9 / Framerate);
}

void Aufbau(float trimmGrad = 4) {
  gwtest::SetzeGrundwerte(50);
  gwtest::SetzeSegelflugzeug();
  gwtest::SetzeLandschaft();
  gwtest::SetzeFlugplatz();
  TurbulenzAn = 0;
  Trimmung = trimmGrad / 57.3f;
  Anstellwinkel = Trimmung;
  SetCounterSource(&Uhr);
  FindFluegelspitzen();
}

bool Endlich() {
  for (float v : {Fahrt,
                  Steigen,
                  Bahnwinkel,
                  Kurs,
                  Querlage,
                  Anstellwinkel,
                  SegelflugzeugX,
                  SegelflugzeugY,
                  SegelflugzeugZ,
                  CA,
                  CW,
                  Auftrieb,
                  Widerstand,
                  Wenderate,
                  Bahnwinkelrate,
                  AugeX,
                  AugeY,
                  AugeZ,
                  VarioRaw,
                  VarioTE,
                  VarioAverager,
                  Sollfahrt,
                  SollfahrtSignal,
                  Abhebefahrt,
                  Lastvielfaches})
    if (!std::isfinite(v)) return false;
  return true;
}

// The demo type in still air, stick free, at `hoehe` m above the middle of
// the landscape, flying `framerate` steps a second.
void DemoFreiflug(float framerate, float hoehe, float trimmGrad, float wasser = 0) {
  gwtest::RestoreStartState();
  gwtest::LadeDemotyp();
  Wasserballast = wasser;
  gwtest::SetzeGrundwerte(framerate);
  SetCounterSource(&Uhr);
  TurbulenzAn = 0;
  Windstaerke = 0;
  WindX = WindY = 0;
  Turbulenzstaerke = 0;
  Trimmung = trimmGrad / 57.3f;
  Anstellwinkel = Trimmung;
  gwtest::Freiflug(hoehe, (FlyLimitXMin + FlyLimitXMax) / 2, (FlyLimitYMin + FlyLimitYMax) / 2);
}

// With the stick free and the air still, the demo type's glide settles
// where lift balances the weight across the path and drag along it.  The
// tolerance covers what is left of the path oscillation after two minutes
// (the stick-free damping has the type's time constant), the density change
// over the 10 s average (about 25 m of height, 0.1 % of speed) and the
// damping's target angle -tan(CD/CL) against the force balance's
// -atan(CD/CL) (below 0.01 %): 0.5 % of speed, 1 % of sink.  Sinking into
// denser air at a constant angle of attack the glider slows down steadily
// (about 0.1 m/s per 10 s at 200 km/h); that deceleration takes its share
// V a / g of the sink, which the comparison adds back.
//
// Reduced to sea-level density and 361 kg the glide lies on the published
// LS 4 polar the type was derived from: at the trims whose lift coefficient
// is that of a published point (the lift curve is 0.1 per degree from -6
// degrees there) within 1 % of sink, since the drag polar passes through
// those points; between them within 3 %, the gap between the drag parabola
// in CL and the speed parabola through the same three points.
TEST(Gleitflug, DemoTypeSettlesToTheEquilibriumOfLiftCurveAndPolar) {
  const gwtest::LS4Polar ls4;
  struct Fall {
    double trimm, toleranz;
  };
  std::vector<Fall> faelle;
  for (double v : {ls4.v1, ls4.v2, ls4.v3}) {
    const double w = -ls4.w(v);
    const double cl = 2 * 361 * 9.81 * std::cos(std::asin(w / v)) / (gwtest::Rho0 * 10.5 * v * v);
    faelle.push_back({10 * cl - 6, 0.01});
  }
  faelle.push_back({0.0, 0.03});
  faelle.push_back({4.0, 0.03});
  faelle.push_back({6.0, 0.03});
  for (const auto& f : faelle) {
    const float trimm = static_cast<float>(f.trimm);
    SCOPED_TRACE("trim " + std::to_string(trimm) + " degrees");
    DemoFreiflug(50, 2500, trimm);
    const double masse = Leermasse + Wasserballast + Zusatzmasse;
    const int n = 120 * 50, mittel = 10 * 50;
    double v = 0, w = 0, v0 = 0;
    for (int i = 0; i < n; ++i) {
      SubStep();
      Tick();
      if (i == n - mittel) v0 = Fahrt;
      if (i >= n - mittel) {
        v += Fahrt;
        w += Steigen;
      }
    }
    v /= mittel;
    w /= mittel;
    const double a = (Fahrt - v0) * Framerate / (mittel - 1);
    w += v * a / 9.81;
    ASSERT_LT(HoeheUeberGrund, -1000);
    const double rho = BerechneLuftdichte(-SegelflugzeugZ);
    const double cl = AuftriebsBeiwert(Woelbklappe, Trimmung);
    const double cd = WiderstandsBeiwert(Woelbklappe, static_cast<float>(cl));
    const double gamma = -std::atan(cd / cl);
    const double V = std::sqrt(2 * masse * 9.81 * std::cos(gamma) / (rho * Flaeche * cl));
    EXPECT_NEAR(v, V, 0.005 * V);
    EXPECT_NEAR(w, V * std::sin(gamma), 0.01 * std::fabs(V * std::sin(gamma)));
    EXPECT_EQ(Landezustand, 0);

    const double s = std::sqrt(rho / gwtest::Rho0) * std::sqrt(361 / masse);
    EXPECT_NEAR(w * s, ls4.w(v * s), f.toleranz * std::fabs(ls4.w(v * s)));
  }
}

// The demo type trimmed hands off over its whole trim range, and a quarter
// degree beyond either end as the trim keys reach (they step while the trim
// is inside the range): with the pilot alone it settles between the stall
// and 0.8 of its never-exceed speed (speeds reduced to sea-level air, as the
// airspeed indicator shows them), faster the further nose-down it is
// trimmed; with full water ballast it stays below the never-exceed speed.
// It never stalls or breaks up.  Trimmed 5 degrees nose-down the type once
// flew 280 km/h; 6 and 7 degrees broke it up.
TEST(Gleitflug, EveryTrimOfTheDemoTypeFliesBetweenTheStallAndItsSpeedLimit) {
  gwtest::LadeDemotyp();
  const float tmin = TrimmungMin * 57.3f, tmax = TrimmungMax * 57.3f, wasserMax = MaxWasserballast;
  ASSERT_LT(tmin, tmax);
  std::vector<float> trimme = {tmin - 0.25f};
  for (float t = tmin; t < tmax; t += 1) trimme.push_back(t);
  trimme.push_back(tmax);
  trimme.push_back(tmax + 0.25f);
  for (float fps : {25.0f, 60.0f}) {
    for (float wasser : {0.0f, wasserMax}) {
      double vorher = 1e9;
      for (float trimm : trimme) {
        SCOPED_TRACE("trim " + std::to_string(trimm) + ", " + std::to_string(wasser) + " kg water, " +
                     std::to_string(fps) + " steps a second");
        DemoFreiflug(fps, 1000, trimm, wasser);
        bool ueberzogen = false;
        double v = 0, vmax = 0;
        const int n = 90 * static_cast<int>(fps), mittel = 10 * static_cast<int>(fps);
        for (int i = 0; i < n; ++i) {
          SubStep();
          Tick();
          ueberzogen = ueberzogen || Ueberzogen == 1;
          vmax = std::max(vmax, static_cast<double>(Fahrt));
          if (i >= n - mittel) v += Fahrt;
        }
        v /= mittel;
        EXPECT_EQ(Strukturbruch, 0);
        EXPECT_EQ(Landezustand, 0);
        EXPECT_FALSE(ueberzogen);
        EXPECT_LT(vmax, VneKlappe[1]);
        EXPECT_LT(v, vorher) << "trimmed further nose-up, yet not slower";
        vorher = v;
        const double rho = BerechneLuftdichte(-SegelflugzeugZ);
        const double angezeigt = v * std::sqrt(rho / gwtest::Rho0);
        const double vs = std::sqrt(2 * (Leermasse + Wasserballast) * 9.81 /
                                    (gwtest::Rho0 * Flaeche * PolarTabellen[1].AuftriebsKurve.CAmax));
        EXPECT_GT(angezeigt, 1.03 * vs);
        if (wasser == 0) {
          EXPECT_LT(angezeigt, 0.8 * VneKlappe[1]);
        }
      }
    }
  }
}

// In a steady turn the heading changes at g tan(bank) / V, once the lift's
// vertical share carries the weight.  The stick-free path damping holds the
// path angle near the straight glide's angle g0 = -tan(CW/CA) and so leaves
// the vertical lift off the weight by the fraction V (path - g0) / (g
// Rolltraegheit); the tolerance is that fraction plus 1 % for what is left
// of the path oscillation after the bank change.
TEST(Kurvenflug, TurnRateIsGTanBankOverSpeed) {
  for (float bankGrad : {15.0f, 30.0f, 45.0f, -30.0f}) {
    SCOPED_TRACE("bank " + std::to_string(bankGrad));
    Aufbau(5);
    gwtest::Freiflug(2500);
    const float bank = bankGrad / 57.3f;
    for (int i = 0; i < 60 * 50; ++i) {
      Querlage = bank;
      SubStep();
      Tick();
    }
    double soll = 0, anteil = 0;
    const double kurs0 = Kurs;
    const int n = 10 * 50;
    for (int i = 0; i < n; ++i) {
      Querlage = bank;
      SubStep();
      Tick();
      soll += 9.81 * SinQuerlage / CosQuerlage / Fahrt;
      anteil += Fahrt * (Bahnwinkel + std::tan(CW / CA)) / (9.81 * Rolltraegheit);
    }
    const double ist = (Kurs - kurs0) * Framerate / n;
    soll /= n;
    anteil /= n;
    EXPECT_LT(std::fabs(anteil), 0.05);
    EXPECT_NEAR(ist, soll, (0.01 + std::fabs(anteil)) * std::fabs(soll));
  }
}

// Hands off, the demo type rolls back toward level from any bank up to its
// stable bank of 46 degrees, gently from near it, and beyond it banks ever
// steeper by 0.05 rad/s.  With a stable bank of 20 degrees the 43 degrees of
// a second's aileron wound up into a spiral dive.
TEST(Kurvenflug, TheDemoTypeRollsBackFromAThermallingBankAndSpiralsOnlyBeyondItsStableBank) {
  struct Fall {
    float bank, sekunden;
    float min, max;  // degrees after that time
  };
  const Fall faelle[] = {
      {30, 1, 0, 30}, {43, 2, 0, 43}, {45, 2, 0, 45}, {-40, 1, -40, 0},
      {20, 30, -1, 1}, {43, 30, -1, 1}, {55, 5, 55 + 0.05f * 57.3f * 5 - 1, 55 + 0.05f * 57.3f * 5 + 1},
  };
  for (float fps : {25.0f, 33.0f, 45.0f, 60.0f}) {
    for (const Fall& f : faelle) {
      SCOPED_TRACE(std::to_string(f.bank) + " degrees at " + std::to_string(fps) + " steps a second");
      DemoFreiflug(fps, 2500, 3);
      EXPECT_NEAR(StabileQuerlage * 57.3f, 46, 1);
      Querlage = f.bank / 57.3f;
      for (int i = 0; i < f.sekunden * fps; ++i) {
        SubStep();
        Tick();
      }
      EXPECT_GE(Querlage * 57.3f, f.min);
      EXPECT_LE(Querlage * 57.3f, f.max);
      EXPECT_EQ(Landezustand, 0);
      EXPECT_EQ(Ueberzogen, 0);
    }
  }
}

// With the ailerons free a bank whose cosine exceeds 0.9999999 is levelled.
// The test is made in double precision: in single precision 0.9999999 is
// not representable, and a bank of 4.4e-4 rad would stay.
TEST(QuerruderNeutral, LevelsANearlyLevelBankByTheDoubleCosine) {
  struct Fall {
    float bank;
    Byte ruderrollen, gelandet;
    bool eben;
  } faelle[] = {
      {4.4e-4f, 0, 0, true}, {-4.4e-4f, 0, 0, true}, {4.5e-4f, 0, 0, false},
      {0.2f, 0, 0, false},   {4.4e-4f, 1, 0, false}, {4.4e-4f, 0, 1, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.bank) + " rudder roll " + std::to_string(f.ruderrollen) + " landed " +
                 std::to_string(f.gelandet));
    gwtest::SetzeGrundwerte(50);
    Querlage = f.bank;
    RuderrollenAktiv = f.ruderrollen;
    Gelandet = f.gelandet;
    QuerruderNeutral();
    EXPECT_EQ(Querlage, f.eben ? 0.0f : f.bank);
  }
}

struct Aufsetzfall {
  const char* name;
  float x, y;     // touchdown point
  float steigen;  // m/s
  float bankGrad;
  Byte einfach;
  std::int32_t code;  // expected Landezustand
  Byte gelandet;      // expected Gelandet
};

// The runway outline reaches from y = 2060 to y = 1260 and x = 980.2 to
// 1009.9; (1200, 1800) lies beside it, (5100, 5100) in out-landing field 1.
TEST(Aufsetzen, VerdictsBySinkRateBankAndPlace) {
  const Aufsetzfall faelle[] = {
      {"soft on the runway lands", 1000, 1800, -1.4f, 0, 0, 0, 1},
      {"firmer on the runway bounces", 1000, 1800, -1.6f, 0, 0, 0, 0},
      {"hard on the runway damages", 1000, 1800, -3.5f, 0, 0, 4, 1},
      {"twice the limit is an impact", 1000, 1800, -6.0f, 0, 0, 3, 1},
      {"soft beside the runway", 1200, 1800, -1.0f, 0, 0, 1, 1},
      {"hard beside the runway", 1200, 1800, -3.5f, 0, 0, 4, 1},
      {"impact beside the runway", 1200, 1800, -6.5f, 0, 0, 3, 1},
      {"inverted and soft", 1000, 1800, -1.0f, 180, 0, 2, 1},
      {"inverted and hard", 1000, 1800, -6.5f, 180, 0, 3, 1},
      {"on a wing tip", 1000, 1800, -1.0f, 90, 0, 2, 1},
      {"soft in the out-landing field", 5100, 5100, -1.4f, 0, 0, 0, 1},
      {"forgiving mode takes a hard one", 1000, 1800, -5.0f, 0, 1, 0, 1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Aufbau();
    auto& feld = OutlandingFields[1];
    feld.Ecken[0] = {5000, 5000, 0};
    feld.Ecken[1] = {5200, 5000, 0};
    feld.Ecken[2] = {5200, 5200, 0};
    feld.Ecken[3] = {5000, 5200, 0};
    Einfachmodus = f.einfach;
    SegelflugzeugX = f.x;
    SegelflugzeugY = f.y;
    Abgehoben = 1;
    Ausgeklinkt = 1;
    FlugGestartet = 1;
    Gelandet = 0;
    Landezustand = 0;
    Fahrt = 25;
    Steigen = f.steigen;
    Bahnwinkel = std::asin(f.steigen / 25);
    Querlage = f.bankGrad / 57.3f;
    Lagefaktor = std::cos(Bahnwinkel) * std::cos(Querlage);
    if (f.bankGrad == 90) Lagefaktor = 0;
    Kompasskurs = 0;
    Aufsetzen();
    EXPECT_EQ(Landezustand, f.code);
    EXPECT_EQ(Gelandet, f.gelandet);
    if (f.code == 3) {
      EXPECT_EQ(Fahrt, 0);
    }
    if (f.code == 0 && f.gelandet == 0) {
      EXPECT_FLOAT_EQ(Steigen, -f.steigen / 2);
    }
    if (f.x == 5100) {
      EXPECT_EQ(Aussenlandung, 1);
    }
  }
}

// After a proper landing, rolling out of the runway outline is code 6.
TEST(Aufsetzen, RollingBeyondTheRunwayIsCodeSix) {
  Aufbau();
  SegelflugzeugX = 1000;
  SegelflugzeugY = 1300;
  Abgehoben = 1;
  FlugGestartet = 1;
  Fahrt = 25;
  Steigen = -1;
  Aufsetzen();
  ASSERT_EQ(Gelandet, 1);
  ASSERT_EQ(Landezustand, 0);
  SegelflugzeugY = 1200;
  Steigen = 0;
  Aufsetzen();
  EXPECT_EQ(Landezustand, 6);
}

// A landing on the runway: the glider rolls out, stops, drops a wing and
// comes to rest one second later; that second passes without the state
// changing while the frames go on.
TEST(Ausrollen, TheGliderRestsOnAWingOneSecondAfterStopping) {
  Aufbau(4);
  gwtest::Freiflug(0.1f, 1000, 1900);
  Kurs = -1.5706806f;  // north, along the runway
  Fahrt = 24;
  Bahnwinkel = -0.04f;
  UpdateWinkelSinCos();
  BuildMatrizen();
  int i = 0;
  for (; i < 200 * 50 && Gelandet == 0; ++i, Tick()) SubStep();
  ASSERT_EQ(Gelandet, 1);
  EXPECT_EQ(Landezustand, 0);
  for (; i < 200 * 50 && !RuhepauseLaeuft() && FlugEnde == 0; ++i, Tick()) SubStep();
  ASSERT_TRUE(RuhepauseLaeuft());
  EXPECT_EQ(FlugEnde, 0);
  EXPECT_EQ(Fahrt, 0);
  EXPECT_GT(std::fabs(Querlage), 0.01f);
  const float x = SegelflugzeugX, y = SegelflugzeugY, z = SegelflugzeugZ, q = Querlage;
  int pausenSchritte = 0;
  for (; FlugEnde == 0 && pausenSchritte < 200; ++pausenSchritte, Tick()) {
    SubStep();
    if (FlugEnde == 0) {
      EXPECT_EQ(SegelflugzeugX, x);
      EXPECT_EQ(SegelflugzeugZ, z);
      EXPECT_EQ(Querlage, q);
    }
  }
  EXPECT_EQ(FlugEnde, 1);
  EXPECT_EQ(Ausgerollt, 1);
  EXPECT_EQ(Landezustand, 0);
  EXPECT_EQ(SegelflugzeugY, y);
  // 50 sub-steps of 20 ms: one second.
  EXPECT_NEAR(pausenSchritte, 50, 1);
}

TEST(Ruhelage, RollsOntoTheLeftTipOnLevelGround) {
  Aufbau();
  FindFluegelspitzen();
  EXPECT_EQ(FlugzeugModelle[0].FluegelspitzeRechts, 2);
  EXPECT_EQ(FlugzeugModelle[0].FluegelspitzeLinks, 3);
  SegelflugzeugX = 1000;
  SegelflugzeugY = 1900;
  SegelflugzeugZ = static_cast<float>(gwtest::Bodenz) + Bodenabstand;
  Bahnwinkel = 0;
  Anstellwinkel = 0;
  Querlage = 0;
  const float bank = BerechneRuhelage();
  EXPECT_LT(bank, 0);
  float x, y, z;
  const auto& tip = FlugzeugModelle[0].Punkte[3];
  KoerperZuWelt(tip.x, tip.y, tip.z, x, y, z);
  EXPECT_GE(z, gwtest::Bodenz - 0.1);
  // One step earlier the tip was still higher than that.
  EXPECT_LT(z - 7.5 * 0.0034904, gwtest::Bodenz - 0.1 + 0.001);
}

// Rolling on the runway before the lift-off: a glider banked onto a tip
// gets the wing-tip verdict; with a model that has no tip vertices (or none
// loaded) the reference point stands in for the tips, yet no tip touches
// and the ground run goes on.
TEST(Bodenkontakt, OnlyATipOfTheModelTouchesTheGround) {
  struct Fall {
    const char* name;
    bool spitzen;
    float querlage;
    Byte abgehoben;
  } faelle[] = {{"level", true, 0, 0}, {"on a tip", true, 0.6f, 1}, {"no tip vertices", false, 0, 0}};
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    Aufbau();
    if (!c.spitzen) {
      // Nothing loaded: no ground offset either, the reference point is on the ground.
      FlugzeugModelle[0].AnzahlPunkte = 0;
      Bodenabstand = 0;
    }
    SegelflugzeugX = 1000;
    SegelflugzeugY = 1900;
    SegelflugzeugZ = static_cast<float>(gwtest::Bodenz) + Bodenabstand;
    Abgehoben = Ausgeklinkt = 0;
    Landezustand = 0;
    FlugGestartet = 1;
    FrameZaehler = 100;
    Fahrt = 10;
    Bahnwinkel = 0;
    Anstellwinkel = 0;
    Querlage = c.querlage;
    UpdateWinkelSinCos();
    BuildMatrizen();
    Bodenkontakt();
    EXPECT_EQ(Abgehoben, c.abgehoben);
    EXPECT_EQ(Ausgeklinkt, c.abgehoben);
  }
}

// A model without wing tips (every vertex on the centre line) would never
// bring a tip to the ground: the search ends at 90 degrees.
TEST(Ruhelage, SearchEndsAtNinetyDegreesWhenNoTipMoves) {
  Aufbau();
  auto& m = FlugzeugModelle[0];
  for (int i = 2; i < 6; ++i) m.Punkte[static_cast<std::size_t>(i)].y = 0;
  m.FluegelspitzeRechts = 0;
  m.FluegelspitzeLinks = 0;
  FindFluegelspitzen();
  SegelflugzeugZ = -1000;  // far above the ground
  Querlage = 0;
  const float bank = BerechneRuhelage();
  EXPECT_LE(std::fabs(bank), 90 / 57.3 + 0.0035);
  EXPECT_GE(std::fabs(bank), 90 / 57.3);
}

// Aircraft data that leave out mass, wing area, lift, drag, damping and the
// stable bank: start-up and a minute of flight stay finite.
TEST(Datenfehler, ZeroDataKeepTheStateFinite) {
  struct Fall {
    const char* name;
    void (*kaputt)();
  };
  const Fall faelle[] = {
      {"no aircraft data at all",
       [] {
         PolarTabellen[1] = {};
         Leermasse = 0;
         Flaeche = 0;
         Rolltraegheit = 0;
         StabileQuerlage = 0;
         MaxNickrate = 0;
         Bodenlage = 0;
       }},
      {"no mass", [] { Leermasse = 0; }},
      {"no wing area", [] { Flaeche = 0; }},
      {"no lift",
       [] {
         for (auto& r : PolarTabellen[1].AuftriebsKurve.Punkte) r.CA = 0;
         PolarTabellen[1].AuftriebsKurve.CAmax = 0;
       }},
      {"no drag",
       [] {
         for (auto& r : PolarTabellen[1].WiderstandsPolare) r.CW = 0;
       }},
      {"no damping",
       [] {
         Rolltraegheit = 0;
         StabileQuerlage = 0;
       }},
  };
  for (const auto& f : faelle) {
    for (std::int32_t art : {8, 9}) {
      SCOPED_TRACE(std::string(f.name) + ", StartArt " + std::to_string(art));
      Aufbau();
      f.kaputt();
      MaxAbflughoehe = 1000;
      Wolkenbasis = 2000;
      StartArt = art;
      PreparePolars();
      InitStartSituation();
      VarioSollfahrtMode = 1;
      FlugGestartet = 1;
      FrameZaehler = 100;
      Querlage = 0.3f;
      for (int i = 0; i < 60 * 50; ++i) {
        SubStep();
        Tick();
        ++FrameZaehler;
        ASSERT_TRUE(Endlich()) << "step " << i;
      }
    }
  }
}

}  // namespace

namespace {

// The start-up's ground start on the demo landscape with the demo glider's
// exterior model: the glider stands on its wheel at the start airfield's
// start point and rests on one wing tip.
TEST(Demostart, TheDemoGliderRestsOnAWingTipAtTheStartAirfield) {
  gwtest::LadeDemotyp();
  ReadKumpelinfo();
  PreparePolars();
  ReadAirportinfo();
  StartArt = 9;
  InitStartSituation();
  FlugzeugModelle[0].Dateiname = AussenModellDatei;
  LoadDDDFlugzeug(0);
  FindFluegelspitzen();
  ASSERT_NE(FlugzeugModelle[0].FluegelspitzeRechts, FlugzeugModelle[0].FluegelspitzeLinks);
  Fluglage();
  Positionsberechnung();
  EXPECT_FLOAT_EQ(SegelflugzeugZ, GetTerrainHeight(SegelflugzeugX, SegelflugzeugY) + Bodenabstand);
  EXPECT_EQ(HoeheUeberGrund, 0);
  Querlage = BerechneRuhelage();
  UpdateWinkelSinCos();
  BuildMatrizen();
  EXPECT_GT(std::fabs(Querlage), 0.01f);
  EXPECT_LT(std::fabs(Querlage), 0.5f);
  const auto& m = FlugzeugModelle[0];
  const auto& tip =
      m.Punkte[static_cast<std::size_t>(Querlage > 0 ? m.FluegelspitzeRechts : m.FluegelspitzeLinks)];
  float x, y, z;
  KoerperZuWelt(tip.x, tip.y, tip.z, x, y, z);
  EXPECT_NEAR(z, GetTerrainHeight(x, y), 0.15);
}

// The start-up's world steps on the demo landscape: the start airfield's
// runway outline and start area are laid out before the first frame, so a
// touchdown right after SPACE (an aborted launch) counts as on the airfield
// long before the in-flight airfield step first runs.
TEST(Demostart, TheStartAirfieldCountsFromTheFirstFrame) {
  gwtest::LadeDemotyp();
  ReadKumpelinfo();
  PreparePolars();
  ReadAirportinfo();
  StartArt = 9;
  InitStartSituation();
  EXPECT_EQ(UeberLandefeld(), 0) << "nothing laid out yet";
  GenerateOutlandingFields();
  SelectNaechstenFlugplatz();
  EXPECT_EQ(AktFlugplatz, StartFlugplatz);
  EXPECT_EQ(UeberLandefeld(), 1);
  EXPECT_EQ(Aussenlandung, 0);
  // The start area lies on the reference line, 5 m behind to 60 m ahead.
  const auto& A = Flugplaetze[static_cast<std::size_t>(AktFlugplatz)];
  SegelflugzeugX = A.Bezugspunkt.x + 30 * std::sin(A.Pistenrichtung);
  SegelflugzeugY = A.Bezugspunkt.y - 30 * std::cos(A.Pistenrichtung);
  EXPECT_EQ(UeberFlugplatz(), 1);
}

}  // namespace
