// Launches of the demo glider from the demo airfields, flown headless through
// the flight model's own sub-steps with the airfield traffic moving beside
// them: the winch launch at Talheim, the aero-tow at Bergfeld, the engine of
// a motor glider, and the launches that cannot get going.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cockpit/Sollfahrttools.h"
#include "core/Geometrie.h"
#include "flight/Bodenkontakt.h"
#include "flight/Fluglage.h"
#include "flight/Motor.h"
#include "flight/Ruhelage.h"
#include "flight/Schlepp.h"
#include "flight/Startvorgang.h"
#include "flight/Winde.h"
#include "platform/Report.h"
#include "sound/SoundU.h"
#include "support/Segelflugzeug.h"
#include "support/TestSupport.h"
#include "traffic/Kumpel.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/Verkehr.h"

namespace {

using namespace gw;

constexpr std::int32_t Talheim = 0, Bergfeld = 1;

// The step clock of the flight dynamics, one frame time a frame: the
// measured step rate is the frame rate, whatever the test machine does.
std::int64_t g_uhr_ns = 0;
std::int64_t Uhr() {
  return g_uhr_ns;
}

// The demo flight as start-up leaves it, from airfield `platz` at
// `framerate` frames a second, the frame before SPACE; no rope break.
void Bereit(std::int32_t platz, float framerate) {
  SetCounterSource(Uhr);
  gwtest::LadeDemoStart(platz);
  Framerate = framerate;
  FramerateInt = static_cast<std::int32_t>(std::lround(framerate));
  GemesseneFPS = framerate;
  Zeitraffer = 1;
  // What an earlier launch of the same test left behind.
  Hoehenruder = Querruder = Seitenruder = 0;
  HoehenruderAktiv = QuerruderAktiv = 0;
  SchleppBahnwinkel = SchleppNickStoerung = SchleppRollStoerung = SchleppGierStoerung = 0;
  SchleppNickAktiv = SchleppRollAktiv = SchleppGierAktiv = 0;
  // The resting frames before the pilot presses SPACE.
  for (FrameZaehler = 1; FrameZaehler <= 60; ++FrameZaehler) {
    g_uhr_ns += static_cast<std::int64_t>(1e9 / Framerate);
    Fluglage();
    Positionsberechnung();
    UpdateWinkelSinCos();
    BuildMatrizen();
  }
}

// SPACE, the wings held level.
void Start() {
  Querlage = 0;
  FlugGestartet = 1;
  FrameZaehler = 1;
  StartBeginnen();
}

// One frame of the flight: the frame loop's sub-step in calm air, the
// airfield traffic, the engine.  `pilot` sets the controls first.
void Frame(const std::function<void()>& pilot) {
  g_uhr_ns += static_cast<std::int64_t>(1e9 / Framerate);
  HoehenruderMax = PolarTabellen[1].AuftriebsKurve.Abrisswinkel - Trimmung + 4.0f / 57.3f;
  pilot();
  Fluglage();
  if (Landezustand == 0 && (Gelandet == 0 || Abgehoben == 1 || Fahrt > VRefKlappe - 5)) {
    Flugphysik();
    ComputeSollfahrt();
  } else if (HoeheUeberGrund < -1.0f) {
    Flugphysik();
  }
  UpdateWinkelSinCos();
  BuildMatrizen();
  Positionsberechnung();
  for (std::int32_t a = 0; a < AnzahlFlugplaetze; ++a) PlatzVerkehrSchritt(a);
  AuxEngineStep();
  ++FrameZaehler;
}

// Elevator held at this share of its travel once airborne.
std::function<void()> HaeltHoehenruder(float anteil) {
  return [anteil] {
    if (Abgehoben == 0) return;
    HoehenruderAktiv = 1;
    Hoehenruder = anteil * HoehenruderMax;
  };
}

// On tow: a little back-pressure to lift off, then the glider held 2 m above
// the tow plane's height by the elevator and banked with it by the ailerons.
std::function<void()> Schlepppilot() {
  auto vorher = std::make_shared<float>(0.0f);
  return [vorher] {
    if (Abgehoben == 0) {
      HoehenruderAktiv = Fahrt > 0.9f * Abhebefahrt ? 1 : 0;
      if (HoehenruderAktiv == 1) Hoehenruder = 0.3f * HoehenruderMax;
      return;
    }
    const auto& P = PlatzVerkehr[static_cast<std::size_t>(SchleppFlugplatz)][0];
    const float fehler = SegelflugzeugZ - (P.z - 2.0f);  // positive: too low
    const float aenderung = (fehler - *vorher) * Framerate;
    *vorher = fehler;
    HoehenruderAktiv = 1;
    Hoehenruder =
        std::clamp(0.03f + 0.01f * fehler + 0.03f * aenderung, -0.5f * HoehenruderMax, 0.5f * HoehenruderMax);
    const float peilung = Richtung(SegelflugzeugX, SegelflugzeugY, P.x, P.y) / 57.3f;
    const float soll =
        std::clamp(P.Rollwinkel + 1.5f * WinkelDiff(Kompasskurs / 57.3f, peilung), -0.6f, 0.6f);
    QuerruderAktiv = 1;
    Querruder = (soll - Querlage) * 2.0f / Framerate;
  };
}

// With the engine: the speed held at 25 m/s by the elevator.
std::function<void()> Motorpilot() {
  auto vorher = std::make_shared<float>(Fahrt);
  return [vorher] {
    const float beschleunigung = (Fahrt - *vorher) * Framerate;
    *vorher = Fahrt;
    HoehenruderAktiv = 1;
    Hoehenruder = std::clamp(0.1f + 0.02f * (Fahrt - 25.0f) + 0.05f * beschleunigung, 0.0f, 0.18f);
  };
}

// About half the elevator after lift-off, at low and high frame rates: a
// steep climb, then the release at about a third of the cable length at
// 80 to 100 km/h; the cable end floats back to the winch in 20 seconds and
// frees it for the next glider.
struct Windenfall {
  float fps, anteil;
};
class Windenstart : public testing::TestWithParam<Windenfall> {};

TEST_P(Windenstart, HalfElevatorReleasesAtAThirdOfTheCable) {
  const auto c = GetParam();
  Bereit(Talheim, c.fps);
  const Flugplatz& A = Flugplaetze[Talheim];
  ASSERT_EQ(A.WindeBelegt, 1);
  const float z0 = SegelflugzeugZ;
  Start();
  float steilster = 0;
  int f = 0;
  for (; f < 120 * c.fps && Ausgeklinkt == 0; ++f) {
    Frame(HaeltHoehenruder(c.anteil));
    steilster = std::max(steilster, Bahnwinkel);
    ASSERT_EQ(WindeAktiv, 1);
    ASSERT_EQ(A.WindeBelegt, 1);
  }
  ASSERT_EQ(Ausgeklinkt, 1) << "no release in two minutes";
  EXPECT_GT(steilster, 35 / 57.3f);
  EXPECT_GE(z0 - SegelflugzeugZ, 0.28f * A.Seillaenge);
  EXPECT_LE(z0 - SegelflugzeugZ, 0.40f * A.Seillaenge);
  EXPECT_GE(Fahrt * 3.6f, 80);
  EXPECT_LE(Fahrt * 3.6f, 100);

  const PlatzVerkehrObjekt& S = PlatzVerkehr[Talheim][0];
  ASSERT_EQ(S.SeilendeFaellt, 1);
  EXPECT_NEAR(S.z, SegelflugzeugZ + 20, 2.0f);
  int n = 0;
  while (S.SeilendeFaellt == 1 && n < 30 * c.fps) {
    for (std::int32_t a = 0; a < AnzahlFlugplaetze; ++a) PlatzVerkehrSchritt(a);
    ++n;
  }
  const float t = static_cast<float>(n) / c.fps;
  EXPECT_LE(t, 20.0f);
  EXPECT_GT(t, 15.0f);
  EXPECT_EQ(A.WindeBelegt, 0) << "the winch is free again";
}

INSTANTIATE_TEST_SUITE_P(Halb, Windenstart,
                         testing::Values(Windenfall{25, 0.5f}, Windenfall{40, 0.5f}, Windenfall{60, 0.5f},
                                         Windenfall{25, 0.55f}, Windenfall{60, 0.6f}),
                         [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param.fps)) + "fps_" +
                                  std::to_string(static_cast<int>(info.param.anteil * 100)) + "pct";
                         });

// A falling cable end keeps its velocity per second: it comes down as fast at
// 25 as at 60 frames a second, in 20 seconds from where it was released.
TEST(Seilende, TheCableEndFallsInTwentySecondsAtAnyFrameRate) {
  std::vector<float> zeiten;
  for (float fps : {25.0f, 60.0f}) {
    Bereit(Talheim, fps);
    StartartWinde = 0;
    const Flugplatz& A = Flugplaetze[Talheim];
    const Punkt3& W = A.Windenpunkt;
    const float x = W.x + 600, y = W.y, z = W.z - 420;  // 400 m up after the 20 m drop
    SeilendeFallenLassen(Talheim, x, y, z + 20, -1.0f, x, y, z);
    const PlatzVerkehrObjekt& S = PlatzVerkehr[Talheim][0];
    int n = 0;
    while (S.SeilendeFaellt == 1 && n < 40 * fps) {
      PlatzVerkehrSchritt(Talheim);
      ++n;
    }
    zeiten.push_back(static_cast<float>(n) / fps);
    // Down to 20 m above the winch: 380 of the 420 m, along the straight line.
    EXPECT_NEAR(zeiten.back(), 20.0f * 380 / 420, 0.05f);
    EXPECT_NEAR(S.x, x + (W.x - x) * 380 / 420, 2);
  }
  EXPECT_NEAR(zeiten[0], zeiten[1], 0.05f);
}

// Behind Bergfeld's tow plane: 50 m behind it at the tow speed of the
// demo glider's lift-off (100 to 130 km/h), climbing 2 to 4 m/s, released
// 100 m below the convection height; the tow plane then turns for home.
// The tow plane's random bank spreads as wide at 25 as at 60 frames a
// second.
class Flugzeugschlepp : public testing::TestWithParam<float> {};

TEST_P(Flugzeugschlepp, TowsTheDemoGliderToTheReleaseHeight) {
  const float fps = GetParam();
  Bereit(Bergfeld, fps);
  const Flugplatz& A = Flugplaetze[Bergfeld];
  const PlatzVerkehrObjekt& P = PlatzVerkehr[Bergfeld][0];
  const float schlepp = KumpelDefinitionen[static_cast<std::size_t>(A.Schleppertyp)].Polare[1][0];
  EXPECT_GE(schlepp * 3.6f, 100);
  EXPECT_LE(schlepp * 3.6f, 130);
  EXPECT_NEAR(Entfernung2D(P.x, P.y, SegelflugzeugX, SegelflugzeugY), 50, 0.5f);
  Start();
  auto pilot = Schlepppilot();
  double quadrate = 0;
  int proben = 0;
  float z20 = 0;
  int f = 0;
  for (; f < 600 * fps && Ausgeklinkt == 0; ++f) {
    Frame(pilot);
    if (static_cast<float>(f) / fps < 20) continue;
    if (z20 == 0) z20 = SegelflugzeugZ;
    ASSERT_NEAR(Entfernung3D(P.x, P.y, P.z, SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ), 50, 2);
    ASSERT_GE(Fahrt * 3.6f, 100);
    ASSERT_LE(Fahrt * 3.6f, 130);
    quadrate += static_cast<double>(P.Rollwinkel) * P.Rollwinkel;
    ++proben;
  }
  ASSERT_EQ(Ausgeklinkt, 1);
  EXPECT_EQ(SchlepperAbsturz[Bergfeld], 0);
  const float steigen = (z20 - SegelflugzeugZ) / (static_cast<float>(f) / fps - 20);
  EXPECT_GE(steigen, 2);
  EXPECT_LE(steigen, 4);
  EXPECT_NEAR(-P.z, Wolkenbasis - 100, 5);
  const double querlage = std::sqrt(quadrate / proben) * 57.3;
  EXPECT_GT(querlage, 0.3) << "degrees";
  EXPECT_LT(querlage, 3.0) << "degrees";

  // Home: away on its return route, turning toward the point 200 m off.
  EXPECT_EQ(P.AktPunkt, 3);
  EXPECT_EQ(A.SchlepperUnterwegs, 1);
  const float d0 = Entfernung2D(P.x, P.y, A.PfadB[3].x, A.PfadB[3].y);
  for (int i = 0; i < 3 * fps; ++i) Frame([] {});
  EXPECT_LT(Entfernung2D(P.x, P.y, A.PfadB[3].x, A.PfadB[3].y), d0 - 50);
  // It flies its circuit, lands, taxis back and takes the glider waiting at
  // the launch point.
  bool gelandet = false;
  int i = 0;
  for (; i < 10 * 60 * fps && P.Angehaengt == 9999; ++i) {
    PlatzVerkehrSchritt(Bergfeld);
    ++FrameZaehler;
    gelandet = gelandet || P.AktPunkt == 12;
  }
  EXPECT_TRUE(gelandet);
  EXPECT_NE(P.Angehaengt, 9999) << "no glider taken in ten minutes";
}

INSTANTIATE_TEST_SUITE_P(Bildraten, Flugzeugschlepp, testing::Values(25.0f, 60.0f), [](const auto& info) {
  return std::to_string(static_cast<int>(info.param)) + "fps";
});

// A low convection height does not bring the release down below 300 m above
// the field.
TEST(Schleppausklinken, NeverReleasesBelowThreeHundredMetresAboveTheField) {
  Bereit(Bergfeld, 25);
  const Flugplatz& A = Flugplaetze[Bergfeld];
  const float feld = -GetTerrainHeight(A.Pistenstart.x, A.Pistenstart.y);
  Wolkenbasis = feld + 150;
  Start();
  auto pilot = Schlepppilot();
  for (int f = 0; f < 300 * 25 && Ausgeklinkt == 0; ++f) Frame(pilot);
  ASSERT_EQ(Ausgeklinkt, 1);
  EXPECT_NEAR(-PlatzVerkehr[Bergfeld][0].z - feld, 300, 5);
}

// The trim for the tow, over pilots' trims across the whole trim range and
// beyond it, every water ballast, three flaps of different lift (one losing
// lift past its stall angle) and a trim range reaching past the stall angle
// or ending short of the tow's needs, the flap keys pressed in any order:
// the trim never falls below the pilot's own, lies a whole number of
// quarter degrees above it, each of them needed (the glider would not yet
// lift off within the tow speed) and the last enough, unless the trim range
// or the top of the lift curve ends it first.  It is the same whatever the
// flap keys did before, and the end of the tow gives the pilot's trim back,
// unless he has trimmed on the tow himself.
TEST(Schlepptrimm, FromThePilotsTrimJustAsFarAsTheTowSpeedNeeds) {
  Bereit(Bergfeld, 25);
  AnzWoelbklappen = 3;
  const float abriss = PolarTabellen[1].AuftriebsKurve.Abrisswinkel, caMax = AuftriebsBeiwert(1, abriss);
  for (std::size_t k : {2, 3}) {
    PolarTabellen[k] = PolarTabellen[1];
    for (auto& p : PolarTabellen[k].AuftriebsKurve.Punkte) {
      if (k == 2) p.CA += 0.15f;
      if (k == 3 && p.Alpha > abriss) p.CA = caMax - 0.5f * (p.Alpha - abriss) * 57.3f;
    }
  }
  const KumpelDefinition& T =
      KumpelDefinitionen[static_cast<std::size_t>(Flugplaetze[Bergfeld].Schleppertyp)];
  const double rho = BerechneLuftdichte(-SegelflugzeugZ);
  const double q = 0.25 / 57.3;
  auto abhebe = [&](double trimm) {
    const double W = (static_cast<double>(Leermasse) + Wasserballast + Zusatzmasse) * 9.81;
    return std::sqrt(2 * W / (Flaeche * AuftriebsBeiwert(Woelbklappe, static_cast<float>(trimm)) * rho));
  };
  auto cl = [](double trimm) { return AuftriebsBeiwert(Woelbklappe, static_cast<float>(trimm)); };
  // The flap key's call as the first of the launch, from the pilot's trim.
  auto einmal = [](float eigene, std::int32_t klappe) {
    SchleppGetrimmt = 0;
    Trimmung = eigene;
    Woelbklappe = klappe;
    UpdateTowSpeed();
    return Trimmung;
  };
  int gebraucht = 0, rand = 0, oben = 0;
  auto pruefe = [&](float eigene, std::int32_t klappe) {
    const double r = einmal(eigene, klappe);
    const double schlepp = T.Polare[1][0];
    const auto n = static_cast<int>(std::lround((r - eigene) / q));
    ASSERT_GE(n, 0);
    ASSERT_NEAR(r, eigene + n * q, 1e-6);
    if (n > 0) {
      ++gebraucht;
      ASSERT_GT(abhebe(r - q), schlepp) << "a step more than needed";
      ASSERT_GT(cl(r), cl(r - q)) << "past the top of the lift curve";
      ASSERT_LT(r, TrimmungMax);
    }
    const bool amRand = r + q >= TrimmungMax, amGipfel = !(cl(r + q) > cl(r));
    if (abhebe(r) > schlepp) {
      ASSERT_TRUE(amRand || amGipfel) << "not trimmed far enough";
      rand += amRand;
      oben += amGipfel && !amRand;
    }
    // The flap keys pressed again and again, in any order: the trim of
    // their last flap as if it had been the only one.
    for (std::int32_t k : {3, 1, 2, 1, 3, 2, klappe}) {
      Woelbklappe = k;
      UpdateTowSpeed();
    }
    ASSERT_EQ(Trimmung, r);
    SchleppEnde();
    ASSERT_EQ(Trimmung, eigene);
  };
  const float min = TrimmungMin;
  for (float max : {abriss + 2 / 57.3f, 2 / 57.3f}) {
    for (float wasser : {0.0f, 35.0f, 70.0f, 105.0f, 140.0f}) {
      TrimmungMax = max;
      Wasserballast = wasser;
      for (double grad = min * 57.3 - 1; grad <= max * 57.3 + 1; grad += 0.05) {
        for (std::int32_t klappe : {1, 2, 3}) {
          SCOPED_TRACE(std::to_string(wasser) + " kg, trim " + std::to_string(grad) + ", flap " +
                       std::to_string(klappe));
          pruefe(static_cast<float>(grad / 57.3), klappe);
          if (HasFatalFailure()) return;
        }
      }
    }
  }
  // Every limit was met: trims that needed steps, trims the range cut and
  // trims the top of the lift curve stopped.
  EXPECT_GT(gebraucht, 100);
  EXPECT_GT(rand, 0);
  EXPECT_GT(oben, 0);

  // A trim the pilot sets himself, before the start or on the tow, is his
  // own: the flap keys trim for the tow from it, the end of the tow keeps it.
  Wasserballast = 140;
  const float schlepp = einmal(0, 1);
  ASSERT_GT(schlepp, 0);
  Trimmung = schlepp - 8 * static_cast<float>(q);
  const float selbst = Trimmung;
  UpdateTowSpeed();
  EXPECT_EQ(Trimmung, einmal(selbst, 1));
  Trimmung += 4 * static_cast<float>(q);
  const float amSchlepp = Trimmung;
  SchleppEnde();
  EXPECT_EQ(Trimmung, amSchlepp);
}

// The tow keys bank the tow plane up to 25 degrees and it turns; the glider
// stays behind it.
TEST(Schleppkurve, TheTowPlaneTurnsOnTheTowKeys) {
  Bereit(Bergfeld, 25);
  Start();
  auto pilot = Schlepppilot();
  for (int f = 0; f < 40 * 25; ++f) Frame(pilot);
  ASSERT_EQ(Ausgeklinkt, 0);
  const PlatzVerkehrObjekt& P = PlatzVerkehr[Bergfeld][0];
  const float kurs = P.Kurswinkel;
  for (int f = 0; f < 10 * 25; ++f) {
    Frame([&] {
      pilot();
      SchleppKurvenbefehl = (15.0f / 57.3f) / Framerate;
    });
  }
  EXPECT_GT(P.Rollwinkel, 20 / 57.3f);
  EXPECT_LE(P.Rollwinkel, 25 / 57.3f + 0.02f);
  EXPECT_GT(WinkelDiff(kurs, P.Kurswinkel), 20 / 57.3f);
  EXPECT_EQ(Ausgeklinkt, 0);
  EXPECT_NEAR(Entfernung3D(P.x, P.y, P.z, SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ), 50, 2);
}

// A winch without pull or a tow plane without thrust (a type file that ends
// early) is reported at start-up, and the launch gives up after ten seconds
// standing: the glider is free, the winch busy only until its cable end is
// down, the tow plane on its way home.
TEST(Startvorgang, ALaunchThatCannotGetGoingGivesUpAfterTenSeconds) {
  for (std::int32_t platz : {Talheim, Bergfeld}) {
    SCOPED_TRACE(platz == Talheim ? "winch" : "aero-tow");
    gwtest::RestoreStartState();
    gwtest::LadeDemotyp();
    StartFlugplatz = ZielFlugplatz = AktFlugplatz = platz;
    ReadKumpelinfo();
    KumpelDefinitionen[1].Wort19 = 0;  // the winch's pull
    KumpelDefinitionen[0].Wort20 = 0;  // the tow plane's thrust
    PreparePolars();
    FlugzeugModelle[0].Dateiname = AussenModellDatei;
    LoadDDDFlugzeug(0);
    FindFluegelspitzen();
    ReadAirportinfo();
    InitStartSituation();
    SeilrissMoeglich = 0;
    MakePlatzRouten();
    CaptureWarnings(true);
    InitPlatzVerkehr();
    EXPECT_NE(CapturedWarnings().find(platz == Talheim ? "has no pull" : "has no thrust"), std::string::npos)
        << CapturedWarnings();
    CaptureWarnings(false);
    SetFlugplatzMarken(platz);
    Framerate = GemesseneFPS = 25;
    FramerateInt = 25;
    FrameZaehler = 40;
    Start();
    int f = 0;
    for (; f < 30 * 25 && Ausgeklinkt == 0; ++f) Frame([] {});
    EXPECT_EQ(Ausgeklinkt, 1);
    EXPECT_EQ(Abgehoben, 0);
    EXPECT_NEAR(static_cast<float>(f) / 25, 15 / 25.0f + MaxStillstand, 1.0f);
    if (platz == Talheim) {
      for (int i = 0; i < 3; ++i) PlatzVerkehrSchritt(Talheim);
      EXPECT_EQ(Flugplaetze[Talheim].WindeBelegt, 0);
    } else {
      EXPECT_EQ(Flugplaetze[Bergfeld].SchlepperUnterwegs, 1);
      EXPECT_EQ(PlatzVerkehr[Bergfeld][0].AktPunkt, 3);
    }
  }
}

// A broken winch cable drops its end as well: once it is down the winch
// takes the next glider.
TEST(Seilriss, ARopeBreakFreesTheWinchOnceTheCableEndIsDown) {
  Bereit(Talheim, 25);
  SeilrissMoeglich = 1;
  Seilrisshoehe = -60;
  Start();
  int f = 0;
  for (; f < 60 * 25 && Seilriss == 0; ++f) Frame(HaeltHoehenruder(0.5f));
  ASSERT_EQ(Seilriss, 1);
  Frame(HaeltHoehenruder(0.5f));
  EXPECT_EQ(Ausgeklinkt, 1);
  EXPECT_EQ(PlatzVerkehr[Talheim][0].SeilendeFaellt, 1);
  const PlatzVerkehrObjekt& S = PlatzVerkehr[Talheim][0];
  for (int i = 0; i < 25 * 25 && S.SeilendeFaellt == 1; ++i) Frame([] {});
  EXPECT_EQ(S.SeilendeFaellt, 0);
  EXPECT_EQ(Flugplaetze[Talheim].WindeBelegt, 0);
  // The head of the queue moves up and takes the winch.
  bool gestartet = false;
  for (int i = 0; i < 90 * 25 && !gestartet; ++i) {
    Frame([] {});
    for (int k = 1; k <= Flugplaetze[Talheim].AnzahlSegler; ++k)
      gestartet = gestartet || PlatzVerkehr[Talheim][static_cast<std::size_t>(k)].AktPunkt == 1;
  }
  EXPECT_TRUE(gestartet);
  EXPECT_EQ(Flugplaetze[Talheim].WindeBelegt, 1);
}

// Holding the elevator key on the winch stops the pull where the glider's
// target angle of attack lies 3 degrees below the stall angle, or twice the
// buffet band below it where that is wider, counting the halved trim and the
// rope's own term; on tow it gives way by 0.8 per fifteenth of a second.
TEST(Seilhoehenruder, TheHeldPullStopsShortOfTheStallOnTheWinch) {
  struct Fall {
    float buffet, trimm, seil;  // degrees
    float ziel;                 // the target angle of attack, degrees below the stall
  };
  for (const Fall& c : {Fall{-1.5f, 0, 0, 3}, Fall{-0.5f, 0, 0, 3}, Fall{-2.5f, 0, 0, 5}, Fall{-1.5f, 4, 1, 3}}) {
    SCOPED_TRACE(c.buffet);
    AnzWoelbklappen = 1;
    Woelbklappe = WoelbklappeVon = WoelbklappeZiel = 1;
    KlappenUebergang = 0;
    PolarTabellen[1].AuftriebsKurve.Abrisswinkel = 10.0f / 57.3f;
    BuffetAbstand = c.buffet;
    Trimmung = c.trimm / 57.3f;
    SeilAnstellwinkel = c.seil / 57.3f;
    HoehenruderMax = PolarTabellen[1].AuftriebsKurve.Abrisswinkel - Trimmung + 4.0f / 57.3f;
    Ausgeklinkt = 0;
    StartartWinde = 1;
    StartartSchlepp = 0;
    const float grenze = (10.0f - c.ziel - c.trimm / 2 - c.seil) / 57.3f;
    EXPECT_NEAR(SeilZiehgrenze(), grenze, 1e-6f);
    Hoehenruder = HoehenruderMax;
    HoehenruderAmSeil();
    EXPECT_NEAR(Hoehenruder, grenze, 1e-6f);
    // The target the attitude step forms from it in still air.
    EXPECT_NEAR(-Klappenversatz() + Trimmung / 2 + Hoehenruder + SeilAnstellwinkel, (10.0f - c.ziel) / 57.3f,
                1e-6f);
    Hoehenruder = 0.01f;
    HoehenruderAmSeil();
    EXPECT_FLOAT_EQ(Hoehenruder, 0.01f);
  }
  StartartWinde = 0;
  StartartSchlepp = 1;
  Framerate = 30;
  Hoehenruder = 0.3f;
  HoehenruderAmSeil();
  HoehenruderAmSeil();
  EXPECT_NEAR(Hoehenruder, 0.3f * 0.8f, 1e-6f);
  Ausgeklinkt = 1;
  HoehenruderAmSeil();
  EXPECT_NEAR(Hoehenruder, 0.3f * 0.8f, 1e-6f);
}

// The winch of the current airfield waits while the glider stands or rolls on
// its runway (a motor glider's take-off, a glider rolled out after landing)
// and is free again once the glider has left it.
TEST(Windenhalt, TheGliderHoldsTheWinchOnlyWhileOnItsRunway) {
  Bereit(Talheim, 25);
  Flugplatz& A = Flugplaetze[Talheim];
  StartartWinde = 0;
  A.WindeBelegt = 0;
  struct Fall {
    const char* name;
    float laengs, quer, hoehe;
    Byte gehalten;
  } faelle[] = {
      {"on the runway", 300, 0, 0, 1},
      {"just above it", 300, 0, 8, 1},
      {"above it in the climb", 300, 0, 30, 0},
      {"beside it", 300, 200, 0, 0},
  };
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.name);
    const float h = A.Pistenrichtung;
    SegelflugzeugX = A.Bezugspunkt.x + c.laengs * std::sin(h) + c.quer * std::cos(h);
    SegelflugzeugY = A.Bezugspunkt.y - c.laengs * std::cos(h) + c.quer * std::sin(h);
    SegelflugzeugZ = GetTerrainHeight(SegelflugzeugX, SegelflugzeugY) - c.hoehe;
    HoeheUeberGrund = -c.hoehe;
    A.WindeBelegt = 0;
    WindeGehalten = -1;
    WindeHalten();
    EXPECT_EQ(A.WindeBelegt, c.gehalten);
  }
  // Held on the runway, then gone: the traffic takes the winch again.
  SegelflugzeugX = A.Bezugspunkt.x;
  SegelflugzeugY = A.Bezugspunkt.y;
  HoeheUeberGrund = 0;
  WindeHalten();
  ASSERT_EQ(A.WindeBelegt, 1);
  PlatzVerkehrSchritt(Talheim);
  EXPECT_EQ(A.WindeBelegt, 1);
  HoeheUeberGrund = -50;
  PlatzVerkehrSchritt(Talheim);
  EXPECT_EQ(A.WindeBelegt, 0);
  EXPECT_EQ(WindeGehalten, -1);
}

// The engine of a motor glider: the 13-second start without a sound device
// timed by the clock, the rpm and the fuel keeping pace with the time
// acceleration, thrust at height never negative, and a climb on it.
class Motorsegler : public testing::Test {
 protected:
  void SetUp() override {
    Bereit(Talheim, 25);
    Motorleistung = 1200;
    MaxFahrtMotorstart = 40;
    Kraftstoff = 20;
    MotorstartPerTaste = 1;
    SoundAvailable = 0;
    gwtest::Freiflug(800);
    Fahrt = 25;
  }
};

TEST_F(Motorsegler, StartsInThirteenSecondsAndClimbs) {
  MotorSchalter();
  ASSERT_EQ(MotorAn, 1);
  ASSERT_EQ(MotorStartet, 1);
  auto pilot = Motorpilot();
  int f = 0;
  for (; f < 20 * 25 && MotorLaeuft == 0; ++f) Frame(pilot);
  EXPECT_NEAR(static_cast<float>(f) / 25, MotorUebergangDauer, 0.1f);
  Gashebel = 100;
  const float z = SegelflugzeugZ;
  for (int i = 0; i < 30 * 25; ++i) Frame(pilot);
  EXPECT_FLOAT_EQ(Drehzahl, 100);
  EXPECT_GT(Schub, 0);
  EXPECT_GT(z - SegelflugzeugZ, 45) << "it climbs on its engine, 1.5 m/s or more";
  EXPECT_LT(Kraftstoff, 20);
  MotorSchalter();  // and the key stops it at once
  EXPECT_EQ(MotorLaeuft, 0);
  EXPECT_EQ(MotorStartet, 1);
}

TEST_F(Motorsegler, RpmAndFuelFollowTheTimeAcceleration) {
  MotorAn = 1;
  MotorLaeuft = 1;
  Gashebel = 100;
  Drehzahl = 10;
  Zeitraffer = 4;
  for (int i = 0; i < 25; ++i) AuxEngineStep();  // one second of frames, four seconds flown
  EXPECT_FLOAT_EQ(Drehzahl, 100);
  const float k = Kraftstoff;
  AuxEngineStep();
  EXPECT_NEAR(k - Kraftstoff, 0.0043f * 4 / 25, 1e-6f);
}

TEST_F(Motorsegler, NoThrustAboveFourThousandMetres) {
  MotorAn = 1;
  MotorLaeuft = 1;
  Drehzahl = 100;
  struct Fall {
    float hoehe, schub;
  } faelle[] = {{0, 1.3f * 1200}, {2000, 0.65f * 1200}, {4000, 0}, {6000, 0}};
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.hoehe);
    SegelflugzeugZ = -c.hoehe;
    Fahrt = 0;
    Abgehoben = 1;
    Motorschub();
    EXPECT_NEAR(Schub, c.schub, 0.5f);
  }
}

// The release key, airborne on the rope: on the winch the cable end drops
// 8 m below the glider and floats back (after a rope break it is on its way
// already); on tow the tow plane turns away on its return route.
TEST(Ausklinken, TheReleaseKeyOnTheWinchAndOnTow) {
  struct Fall {
    const char* name;
    std::int32_t platz;
    Byte seilriss;
  } faelle[] = {{"winch", Talheim, 0}, {"winch after a rope break", Talheim, 1}, {"aero-tow", Bergfeld, 0}};
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.name);
    Bereit(c.platz, 25);
    Start();
    PlatzVerkehrObjekt& S = PlatzVerkehr[static_cast<std::size_t>(c.platz)][0];
    S.SeilendeFaellt = c.seilriss;
    Ausklinken();
    EXPECT_EQ(Ausgeklinkt, 0) << "not before the lift-off";
    Abgehoben = 1;
    SegelflugzeugZ -= 200;
    Seilriss = c.seilriss;
    S.x = c.seilriss ? 1.0f : S.x;
    Ausklinken();
    EXPECT_EQ(Ausgeklinkt, 1);
    EXPECT_FLOAT_EQ(Ausklinkpunkt[0], SegelflugzeugZ);
    const Flugplatz& A = Flugplaetze[static_cast<std::size_t>(c.platz)];
    if (c.platz == Talheim) {
      EXPECT_EQ(S.SeilendeFaellt, 1);
      EXPECT_EQ(A.WindeBelegt, 1);
      if (c.seilriss == 0) {
        EXPECT_FLOAT_EQ(S.z, SegelflugzeugZ + 8);
        EXPECT_FLOAT_EQ(SeilendeGeschw[Talheim].z, (A.Windenpunkt.z - SegelflugzeugZ) / 20);
      } else {
        EXPECT_FLOAT_EQ(S.x, 1.0f) << "the falling cable end stays where it was";
      }
    } else {
      EXPECT_EQ(S.AktPunkt, 3);
      EXPECT_EQ(A.SchlepperUnterwegs, 1);
      EXPECT_NEAR(Entfernung2D(S.x, S.y, A.PfadB[3].x, A.PfadB[3].y), 200, 0.5f);
    }
  }
}

// The start key begins a launch 15 frames on; a motor glider holds the
// winch only while it stands on the runway.
TEST(StartBeginnen, LaunchesBeginFifteenFramesOn) {
  Bereit(Talheim, 25);
  Flugplaetze[Talheim].WindeBelegt = 0;
  FrameZaehler = 1;
  StartBeginnen();
  EXPECT_EQ(StartFrame, 16);
  EXPECT_EQ(WindeAktiv, 1);
  EXPECT_EQ(Flugplaetze[Talheim].WindeBelegt, 1);
  struct Fall {
    float quer;
    Byte belegt;
  } faelle[] = {{0, 1}, {300, 0}};
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.quer);
    StartartWinde = 0;
    gw::Motorsegler = 1;
    WindeAktiv = 0;
    Flugplaetze[Talheim].WindeBelegt = 0;
    SegelflugzeugY = Flugplaetze[Talheim].Bezugspunkt.y + c.quer;
    StartBeginnen();
    EXPECT_EQ(Flugplaetze[Talheim].WindeBelegt, c.belegt);
    EXPECT_EQ(WindeAktiv, 0);
  }
}

bool FlugEndlich() {
  const PlatzVerkehrObjekt& P = PlatzVerkehr[Bergfeld][0];
  for (float v : {SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ, Fahrt, Bahnwinkel, Kurs, StartFahrt,
                  SchleppBahnwinkel, P.x, P.y, P.z, P.Kurswinkel, P.Rollwinkel, P.Nickwinkel})
    if (!std::isfinite(v)) return false;
  return true;
}

// Types and places that used to divide by zero: a tow plane whose three
// polar speeds are one, no climb and no speed at all, a glider on top of its
// tow plane, a winch glider without a stall speed in its data.
TEST(Startvorgang, DegenerateDataKeepTheLaunchFinite) {
  struct Fall {
    const char* name;
    std::int32_t platz;
    std::function<void()> kaputt;
  } faelle[] = {
      {"one polar speed", Bergfeld,
       [] {
         KumpelDefinitionen[0].Polare = {{{30, 0}, {30, 0}, {30, 0}}};
       }},
      {"no tow speed", Bergfeld, [] { KumpelDefinitionen[0].Polare = {}; }},
      {"the glider on its tow plane", Bergfeld,
       [] {
         auto& P = PlatzVerkehr[Bergfeld][0];
         P.x = SegelflugzeugX;
         P.y = SegelflugzeugY;
         P.z = SegelflugzeugZ;
         StartFahrt = 40;  // already in the air
       }},
      {"no stall speed", Talheim, [] { PolarPoints.fill(0); }},
  };
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.name);
    Bereit(c.platz, 25);
    Start();
    c.kaputt();
    auto pilot = c.platz == Bergfeld ? Schlepppilot() : HaeltHoehenruder(0.5f);
    for (int f = 0; f < 30 * 25; ++f) {
      Frame(pilot);
      ASSERT_TRUE(FlugEndlich()) << "frame " << f;
    }
  }
}

}  // namespace
