// The competitors: their set-up behind the route objects, the thermal choice,
// the cruise speed, the start heading of an air start, circling, and the
// events of their flight against the results record and the message lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cockpit/Meldungen.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/Aufwind.h"
#include "flight/Flugphysik.h"
#include "flight/Steigprofil.h"
#include "platform/Report.h"
#include "platform/SdlMath.h"
#include "platform/Zufall.h"
#include "sound/SoundU.h"
#include "support/Luft.h"
#include "support/TestSupport.h"
#include "tasks/Flugaufgaben.h"
#include "traffic/Konkurrenten.h"
#include "traffic/Kumpel.h"
#include "traffic/Verkehr.h"
#include "traffic/ZusatzVerkehr.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace {

using namespace gw;

constexpr float Boden = -300;  // the flat ground of the test landscape (z)

float Abstand(const RoutenPunkt& a, const RoutenPunkt& b) {
  return Entfernung2D(a.x, a.y, b.x, b.y);
}

// A 60 km scenery over flat ground at weather 5, 13:00, no thermals; one
// glider type, one airfield (runway north, circuit to the right) and a
// triangle from (20000, 30000) north to (20000, 10000), east to
// (40000, 20000) and back; English texts, metric units, competition display.
class Konkurrenz : public ::testing::Test {
 protected:
  void SetUp() override {
    gwtest::SetzeLuft(60000, 60000, 5, 46800);
    ThermikAnzahl = 0;
    Framerate = 50;
    Zeitraffer = 1;
    FrameZaehler = 1;
    Sprache = 2;
    ImperialUnits = 0;
    Umrechnungsfaktoren.fill(1.0f);
    SetLanguageTexts();
    Wettbewerb = 1;
    MaxAbflughoehe = 1000;
    KonkurrentZielParameter = 550;  // 250 m over the ground
    AnzahlKumpeltypen = 1;
    KumpelDefinition& T = KumpelDefinitionen[0];
    T.Polare = {{{22, 0.6f}, {30, 0.8f}, {45, 2}}};
    T.Sichtweite = 5000;
    T.Wort20 = 350;
    T.Wort21 = 0.97f;
    T.Wort22 = 525;
    T.Typname = "Discus    ";
    T.Modellart = 1;
    AnzahlFlugplaetze = 1;
    Flugplatz& F = Flugplaetze[0];
    F.Pistenstart = {20000, 31000, Boden};
    F.Bezugspunkt = {20000, 30400, Boden};
    F.Pistenrichtung = 0;
    F.Platzrundenseite = 1;
    ZielFlugplatz = KonkurrentZielFlugplatz = 0;
    StartPunkt = {20000, 30000, Boden};
    WP1Punkt = {20000, 10000, Boden};
    WP2Punkt = {40000, 20000, Boden};
    Aufgabe(4);
  }
  void TearDown() override {
    CaptureWarnings(false);
    ReleaseSound();
  }
  static void Aufgabe(std::int32_t typ) {
    Aufgabentyp = typ;
    if (typ == 2) {
      ZielPunkt = {WP1Punkt.x, WP1Punkt.y};
      Schenkel = {Entfernung2D(StartPunkt.x, StartPunkt.y, WP1Punkt.x, WP1Punkt.y), 0, 0};
      Aufgabenstrecke = Schenkel[0];
    } else if (typ == 3) {
      Schenkel = {20000, 20000, 0};
      Aufgabenstrecke = 40000;
    } else {
      const float b = Entfernung2D(WP1Punkt.x, WP1Punkt.y, WP2Punkt.x, WP2Punkt.y);
      Schenkel = {20000, b, b};
      Aufgabenstrecke = 20000 + 2 * b;
    }
  }
  // n competitors named A, B, ... of skill `koennen` behind `routen` route
  // objects, counted in as the airfield traffic's set-up does.
  static void Konkurrenten(std::int32_t n, std::int32_t koennen = 7, std::int32_t routen = 0) {
    AnzahlKonkurrenten = n;
    for (std::int32_t k = 0; k < n; ++k) {
      KonkurrentErgebnisse[k].Name = std::string(1, static_cast<char>('A' + k)) + "nna           ";
      KonkurrentErgebnisse[k].Typ = 0;
      KonkurrentErgebnisse[k].Koennen = koennen;
    }
    AnzahlZusatzVerkehr = routen;
    InitKonkurrenten();
    AnzahlZusatzVerkehr = routen + n;
  }
};

TEST_F(Konkurrenz, TheRouteOfEachTaskTypeAndTheBallast) {
  struct Fall {
    std::int32_t typ, punkte;
    std::vector<std::uint16_t> codes;  // points 1 .. Aufgabentyp
    float zielhoehe;                   // the finish above the ground
  };
  const std::vector<Fall> faelle = {
      {2, 15, {666, 666}, 600},
      {3, 16, {666, 66, 666}, 200},
      {4, 17, {666, 66, 66, 666}, 200},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.typ);
    Aufgabe(f.typ);
    ZielFlugplatz = 0;
    KonkurrentZielFlugplatz = 7;
    WetterStufe = 10;
    Konkurrenten(1, 10);
    const ZusatzObjekt& o = ZusatzVerkehr[0];
    EXPECT_EQ(o.AnzahlPunkte, f.punkte);
    EXPECT_EQ(o.AktPunkt, 1);
    EXPECT_EQ(o.IstKonkurrent, 1);
    EXPECT_FLOAT_EQ(o.MaxQuerlage, 50 / 57.3f);
    EXPECT_EQ(o.Name.str(), "Competition Anna           ");
    EXPECT_EQ(KonkurrentZielFlugplatz, f.typ == 2 ? 0 : 7);
    for (std::size_t p = 1; p <= f.codes.size(); ++p) EXPECT_EQ(o.Punkte[p].Aktion, f.codes[p - 1]) << p;
    // The start point within 200 m of the task's, at the departure height.
    EXPECT_LE(std::fabs(o.Punkte[1].x - StartPunkt.x), 200);
    EXPECT_FLOAT_EQ(o.Punkte[1].z, Boden - 1000);
    EXPECT_FLOAT_EQ(o.Punkte[1].Mindesthoehe, o.Punkte[1].z);
    const RoutenPunkt& Z = o.Punkte[static_cast<std::size_t>(f.typ)];
    EXPECT_FLOAT_EQ(Z.z, Boden - f.zielhoehe);
    EXPECT_FLOAT_EQ(Z.Mindesthoehe, -550);
    // Circuit, landing, roll-out, stand, push, stand, parked.
    const std::vector<std::uint16_t> landung = {0, 0, 0, 0, 0, 0, 0, 11, 10, 1, 10, 99};
    for (std::size_t k = 0; k < landung.size(); ++k)
      EXPECT_EQ(o.Punkte[static_cast<std::size_t>(f.typ) + 1 + k].Aktion, landung[k]) << k;
    // Skill 10 at weather 10 carries the full ballast: 525 kg instead of
    // 350, every polar point sqrt(1.5) faster and sinking faster.
    EXPECT_FLOAT_EQ(o.Masse, 525);
    EXPECT_NEAR(o.Polare[0][1], 0.6 * std::sqrt(1.5), 1e-4);
    EXPECT_NEAR(o.Polare[0][0], 22 * std::sqrt(1.5), std::sqrt(1.5) + 1e-3);
    EXPECT_GT(o.PolareA, 0);
    EXPECT_GE(o.Polare[2][0], o.Polare[1][0] - 3);
    EXPECT_LE(o.Polare[2][0], 65);
    EXPECT_EQ(KonkurrentErgebnisse[0].TypName.str(), "Discus    ");
    EXPECT_FLOAT_EQ(KonkurrentErgebnisse[0].Punktfaktor, 0.97f);
  }
  // A type without a flying mass flies without ballast, its polar finite.
  KumpelDefinitionen[0].Wort20 = 0;
  CaptureWarnings(true);
  Konkurrenten(1, 10);
  EXPECT_NE(CapturedWarnings().find("has no flying mass"), std::string::npos);
  const ZusatzObjekt& o = ZusatzVerkehr[0];
  EXPECT_NEAR(o.Polare[0][1], 0.6f, 1e-6);
  for (float v : {o.PolareA, o.PolareB, o.PolareC, o.Polare[2][0], o.Polare[2][1]})
    EXPECT_TRUE(std::isfinite(v));
}

// The first ten park on one side of the runway 15 m apart, the eleventh
// opposite the first.
TEST_F(Konkurrenz, ElevenCompetitorsParkOnBothSidesOfTheRunway) {
  Konkurrenten(11);
  auto park = [](std::int32_t k) { return ZusatzVerkehr[static_cast<std::size_t>(k)].Punkte[16]; };
  const Flugplatz& F = Flugplaetze[0];
  const float D = Entfernung2D(F.Pistenstart.x, F.Pistenstart.y, F.Bezugspunkt.x, F.Bezugspunkt.y) / 3;
  // The runway points north: along is -y, the first side (-90 degrees) west.
  for (std::int32_t k = 0; k < 10; ++k) {
    EXPECT_NEAR(park(k).x, F.Bezugspunkt.x - D, 0.05) << k;
    EXPECT_NEAR(park(k).y, F.Bezugspunkt.y - 135 - 15 * k, 0.05) << k;
  }
  EXPECT_NEAR(park(10).x, F.Bezugspunkt.x + D, 0.05);
  EXPECT_NEAR(park(10).y, park(0).y, 0.05);
  // Downwind 400 m to the right of the runway, at 140 m.
  const RoutenPunkt& E = ZusatzVerkehr[0].Punkte[5];
  EXPECT_NEAR(E.x, F.Pistenstart.x + 400, 0.01);
  EXPECT_FLOAT_EQ(E.z, Boden - 140);
}

// Without a thermal that qualifies at any height the start search ends (it
// stops above every column top or after 40 tries), and the competitor
// starts at its scattered point behind the start line.
TEST_F(Konkurrenz, TheStartSearchEndsWithoutAThermal) {
  struct Fall {
    const char* was;
    int thermiken;
    float staerke;
    Byte aufloesend;
  };
  const std::vector<Fall> faelle = {
      {"no thermals", 0, 0, 0}, {"all too weak", 50, 0.5f, 0}, {"all dissolving", 50, 3, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    ThermikAnzahl = 0;
    for (int j = 0; j < f.thermiken; ++j)
      gwtest::SetzeThermik(j, 'a', 15000.0f + 300 * j, 32000, f.staerke, 1500 / f.staerke, 1).Aufloesend =
          f.aufloesend;
    EXPECT_TRUE(gwtest::EndsWithin(10, [] {
      Konkurrenten(21);
      for (std::int32_t i = 0; i < 21; ++i) {
        const ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
        // About 1000 m south of the start point (away from turnpoint 1),
        // scattered by up to 3 km.
        if (o.ThermikNr != KeineThermik || std::fabs(o.x - 20000) > 3000 || std::fabs(o.y - 31000) > 3000 ||
            !(o.z <= Boden - 400 && o.z >= -Wolkenbasis + 50))
          return false;
      }
      return true;
    }));
  }
}

TEST_F(Konkurrenz, WaehleAufwindTakesTheCheapestThermalThatQualifies) {
  // The pilot at (10000, 30000), 1200 m over the ground, heading north,
  // gliding at 30 m/s sinking 1 m/s over at most 10 km.
  const float x = 10000, y = 30000, z = Boden - 1200;
  struct Fall {
    const char* was;
    std::int32_t niveau;
    float dx, dy, staerke, steigzeit, alter;  // the thermal relative to the pilot; age in climb times
    Byte aufloesend;
    float reichweite, sinken;
    bool gewaehlt;
  };
  const std::vector<Fall> faelle = {
      {"5 km ahead", 10, 0, -5000, 3, 1400, 1, 0, 10000, 1, true},
      {"exactly 1000 m away", 10, 0, -1000, 3, 1400, 1, 0, 10000, 1, false},
      {"exactly at the range", 10, 0, -10000, 3, 1400, 1, 0, 10000, 1, false},
      {"as strong as W / 3 at level 10", 10, 0, -5000, 5.0f / 3, 1400, 1, 0, 10000, 1, false},
      {"the same at level 0", 0, 0, -5000, 5.0f / 3, 1400, 1, 0, 10000, 1, true},
      {"dissolving", 10, 0, -5000, 3, 1400, 1, 1, 10000, 1, false},
      {"its column not yet above the pilot", 10, 0, -5000, 3, 1400, 0.3f, 0, 10000, 1, false},
      {"close to the end of its life", 10, 0, -5000, 10, 50, 4.1f, 0, 10000, 1, false},
      {"dead before the pilot gets there", 10, 0, -5000, 10, 50, 3.9f, 0, 10000, 1, false},
      {"alive on arrival", 10, 0, -5000, 10, 100, 3.9f, 0, 10000, 1, true},
      {"reached lower than 200 m", 10, 0, -9000, 3, 1400, 1, 0, 30000, 4, false},
      {"reached 200 m high", 10, 0, -9000, 3, 1400, 1, 0, 30000, 3.3f, true},
      {"beyond 20 km in x", 10, 21000, 0, 3, 1400, 1, 0, 30000, 1, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    gwtest::SetzeThermik(0, 'a', x + f.dx, y + f.dy, f.staerke, f.steigzeit, f.alter, 1.2f, 6).Aufloesend =
        f.aufloesend;
    EXPECT_EQ(WaehleAufwind(f.niveau, x, y, z, 0, f.reichweite, 30, f.sinken), f.gewaehlt ? 0 : KeineThermik);
  }
  // Of two, the cheaper: nearer and on course beats farther and aside; at
  // equal cost the lower index.
  gwtest::SetzeThermik(0, 'a', x + 4000, y - 4000, 3, 1400, 1);
  gwtest::SetzeThermik(1, 'a', x, y - 3000, 3, 1400, 1);
  EXPECT_EQ(WaehleAufwind(10, x, y, z, 0, 10000, 30, 1), 1);
  gwtest::SetzeThermik(1, 'a', x + 4000, y - 4000, 3, 1400, 1);
  EXPECT_EQ(WaehleAufwind(10, x, y, z, 0, 10000, 30, 1), 0);
}

TEST_F(Konkurrenz, TheCruiseSpeedByTimeOfDayAndItsLimits) {
  Konkurrenten(1);
  ZusatzObjekt& o = ZusatzVerkehr[0];
  auto fahrt = [&o](double t) {
    SimZeit = t;
    RandSeed = 99;
    KonkurrentSollfahrt(0, 2);
    return o.Polare[2][0];
  };
  // The time-of-day term is 0 at 50000 s and 1 m/s less 7000 s before or after.
  EXPECT_NEAR(fahrt(50000) - fahrt(43000), 1, 1e-3);
  EXPECT_NEAR(fahrt(50000) - fahrt(57000), 1, 1e-3);
  EXPECT_NEAR(o.Polare[2][1],
              o.PolareA * o.Polare[2][0] * o.Polare[2][0] + o.PolareB * o.Polare[2][0] + o.PolareC, 1e-4);
  o.z = -40000;  // every 900 m adds 2 m/s
  EXPECT_FLOAT_EQ(fahrt(50000), 65);
  o.z = 10000;
  EXPECT_FLOAT_EQ(fahrt(50000), o.Polare[1][0] - 3);
}

// The air start turns the glider toward the best thermal behind the start
// line; without one the heading is random.  Kurs counts from east.
TEST_F(Konkurrenz, TheAirStartHeadsForTheBestThermal) {
  SegelflugzeugX = 20000;
  SegelflugzeugY = 33000;
  Fahrt = 25;
  Steigen = -0.8f;  // the thermal choice takes it as a sink of 0.8 m/s
  gwtest::SetzeThermik(0, 'a', 21500, 34000, 3, 700, 1);
  SetzeStartKurs();
  EXPECT_NEAR((Kurs + 90 / 57.3f) * 57.3f, Richtung(20000, 33000, 21500, 34000), 0.01);
  EXPECT_FLOAT_EQ(StartKurs, Kurs);
  ThermikAnzahl = 0;
  SetzeStartKurs();
  EXPECT_TRUE(Kurs >= -90 / 57.3f && Kurs < 270 / 57.3f);
}

// A competitor behind 398 route objects circles in its thermal on a radius
// of its competitor number, not of its object index: it stays in the lift
// and climbs.
TEST_F(Konkurrenz, ACompetitorBehindManyRouteObjectsCirclesInTheLift) {
  Konkurrenten(1, 7, 398);
  const std::int32_t i = 398;
  ZusatzObjekt& o = ZusatzVerkehr[i];
  gwtest::SetzeThermik(0, 'a', 30000, 25000, 8, 200, 1.5f, 0.81f, 6);
  o.x = 30050;
  o.y = 25000;
  o.z = Boden - 400;
  o.Kurswinkel = 0;
  o.ThermikNr = o.NahThermik = 0;
  o.Geschwindigkeit = o.Polare[0][0];
  o.PunktAbstand = 15000;
  const float z0 = o.z;
  float weitester = 0;
  for (int k = 0; k < 50 * 90; ++k, ++FrameZaehler) {
    SimZeit += 1.0 / Framerate;
    ZusatzObjektSchritt(i);
    if (k > 50 * 20) weitester = std::max(weitester, Entfernung2D(o.x, o.y, 30000, 25000));
  }
  EXPECT_EQ(o.ThermikNr, 0);
  EXPECT_LT(weitester, ThermikRadius(0, o.z));
  EXPECT_LT(o.z, z0 - 100) << "climbed";
}

// Each event against the results record, the message lines and the blip.
TEST_F(Konkurrenz, TheEventsOfTheFlightFillTheResultsRecord) {
  SoundPfad = gwtest::MakeTempFolder("blip");
  SoundAvailable = 1;
  SoundOn = 1;
  CaptureWarnings(true);
  InitDirectSound(0, "no such device");
  enum Ereignis { Abflug, Wende, Ziel, Aussen, Neustart };
  struct Fall {
    const char* was;
    std::int32_t typ, punkt;
    float vor,
        hoehe;  // metres before the point on its leg (negative: past the point before), above the ground
    Byte wettbewerb;
    Ereignis ereignis;
  };
  const std::vector<Fall> faelle = {
      {"departure after the final glide to the start point", 4, 1, 3000, 1300, 1, Abflug},
      {"departure low at the start point", 4, 1, 3, 400, 1, Abflug},
      {"turnpoint 1", 4, 2, 3, 600, 1, Wende},
      {"turnpoint 2 without competition display", 4, 3, 3, 600, 0, Wende},
      {"finish after the final glide", 4, 4, 3000, 600, 1, Ziel},
      {"finish reached below the glide margin", 4, 4, 3, 150, 1, Ziel},
      {"goal flight finish below the margin", 2, 2, 3, 150, 1, Ziel},
      {"out-and-return finish below the margin", 3, 3, 3, 150, 1, Ziel},
      {"out-landing 5 km past turnpoint 1", 4, 3, -5000, 90, 1, Aussen},
      {"restart before the departure", 4, 1, 5000, 60, 1, Neustart},
  };
  const double start = 46800;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Aufgabe(f.typ);
    Wettbewerb = f.wettbewerb;
    Konkurrenten(1);
    ZusatzObjekt& o = ZusatzVerkehr[0];
    KonkurrentErgebnis& e = KonkurrentErgebnisse[0];
    const std::int32_t p = f.punkt;
    const RoutenPunkt& P = o.Punkte[static_cast<std::size_t>(p)];
    const RoutenPunkt& Q = o.Punkte[static_cast<std::size_t>(p - 1)];
    // On the leg from Q to P, `vor` metres before P (or past Q).
    const float L = Abstand(Q, P);
    const float a = f.vor >= 0 ? f.vor / L : 1 + f.vor / L;
    o.x = P.x + (Q.x - P.x) * a;
    o.y = P.y + (Q.y - P.y) * a;
    o.z = Boden - f.hoehe;
    o.Kurswinkel = Richtung(o.x, o.y, P.x, P.y) / 57.3f;
    o.PunktAbstand = Entfernung2D(o.x, o.y, P.x, P.y);
    o.AktPunkt = static_cast<std::uint16_t>(p);
    o.Geschwindigkeit = o.Polare[1][0];
    o.ThermikNr = o.NahThermik = KeineThermik;
    // Departed half an hour ago, legs before this one credited.
    SimZeit = start;
    const float vorher = p >= 3 ? Abstand(o.Punkte[1], o.Punkte[2]) : 0.0f;
    if (p >= 2) {
      e.Startzeit = static_cast<float>(start - 1800);
      e.Strecke = vorher;
    }
    CockpitMessages = {};
    SoundSlotLoaded[6] = false;
    float x = o.x, y = o.y;
    for (int k = 0; k < 50 * 300; ++k, ++FrameZaehler) {
      const float z = o.z;
      SimZeit += 1.0 / Framerate;
      ZusatzObjektSchritt(0);
      x = o.x;
      y = o.y;
      if (o.AktPunkt != p || o.Aktiv == 0 || o.z < z - 100) break;
    }
    const double T = SimZeit - e.Startzeit;
    const std::string name = "Anna           ";
    std::vector<std::string> zeilen;
    switch (f.ereignis) {
      case Abflug:
        EXPECT_EQ(o.AktPunkt, 2);
        EXPECT_FLOAT_EQ(e.Startzeit, static_cast<float>(SimZeit));
        EXPECT_EQ(e.Strecke, 0);
        zeilen = {"Departure of " + name};
        break;
      case Wende:
        EXPECT_EQ(o.AktPunkt, p + 1);
        EXPECT_NEAR(e.Strecke, vorher + Entfernung2D(Q.x, Q.y, x, y), 1);
        EXPECT_NEAR(e.Schnitt, e.Strecke / 1000 / T * 3600, 0.01);
        zeilen = {name, "at WP-No. " + std::to_string(p - 1), "",
                  "Average: " + SdlFloatToStr(e.Schnitt, 7, 2) + " km/h"};
        break;
      case Ziel:
        EXPECT_EQ(o.AktPunkt, p + 1);
        EXPECT_EQ(e.ImZiel, 1);
        EXPECT_EQ(e.Strecke, Aufgabenstrecke);
        EXPECT_NEAR(e.Schnitt, Aufgabenstrecke / 1000 / T * 3600, 0.01);
        zeilen = {name, "has finished!!", "Flighttime (min)     : " + ZeitString(static_cast<float>(T)),
                  "Average:" + SdlFloatToStr(e.Schnitt, 7, 2) + " km/h"};
        break;
      case Aussen:
        EXPECT_EQ(o.Aktiv, 0);
        EXPECT_EQ(e.Aussengelandet, 1);
        EXPECT_NEAR(e.Strecke, vorher + 5000, 1);
        EXPECT_NEAR(e.Schnitt, e.Strecke / 1000 / T * 3600, 0.01);
        EXPECT_FLOAT_EQ(o.z, Boden + o.Bodenabstand);
        zeilen = {name, "has surendered!!", "Flighttime (min)     : " + ZeitString(static_cast<float>(T)),
                  "Average: " + SdlFloatToStr(e.Schnitt, 7, 2) + " km/h"};
        break;
      case Neustart:
        EXPECT_EQ(o.AktPunkt, 1);
        EXPECT_FLOAT_EQ(o.z, Boden - 500);
        EXPECT_EQ(e.Startzeit, 0);
        zeilen = {"", "", "", "Restart from " + name};
        break;
    }
    EXPECT_EQ(e.ImZiel, f.ereignis == Ziel ? 1 : 0);
    EXPECT_EQ(e.Aussengelandet, f.ereignis == Aussen ? 1 : 0);
    if (f.wettbewerb != 1) zeilen.clear();
    for (std::size_t z = 0; z < 4; ++z) {
      const std::string& soll = z < zeilen.size() ? zeilen[z] : std::string();
      EXPECT_EQ(CockpitMessages[z + 1].text.str(), soll.substr(0, 38)) << "line " << z + 1;
    }
    EXPECT_EQ(SoundSlotLoaded[6], f.wettbewerb == 1 && f.ereignis != Neustart) << "blip";
  }
}

}  // namespace
