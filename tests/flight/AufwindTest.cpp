// The thermal table: the count over the day, the first fill and its
// spacing, bounded placement on sceneries and maps that leave no room,
// inert thermals, deletion and renumbering, a whole day at a low frame rate,
// and the visible list with the glider's thermal.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/Geometrie.h"
#include "flight/Aufwind.h"
#include "flight/Steigprofil.h"
#include "platform/Report.h"
#include "platform/Zufall.h"
#include "render/Wolken.h"
#include "support/Luft.h"
#include "support/TestSupport.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/ZusatzVerkehr.h"

namespace {

using namespace gw;

// A day on a synthetic scenery: eye and glider in its middle.
void Tag(float breite, float hoehe, std::int32_t W, double t, std::uint16_t klasse = 4) {
  gwtest::SetzeLuft(breite, hoehe, W, t, klasse);
  gwtest::SetzeGrundwerte(50);
  AugeX = SegelflugzeugX = breite / 2;
  AugeY = SegelflugzeugY = hoehe / 2;
  AugeZ = SegelflugzeugZ = static_cast<float>(gwtest::Bodenz) - 1000;
  RandSeed = 4711;
  InitThermik();
  ErzeugeWolkenformen();
}

bool Endlich(const Thermik& t) {
  for (float v : {t.X, t.Y, t.Alter, t.Obergrenze, t.Staerke, t.Steigzeit, t.SaeulenKopf, t.SaeulenFuss})
    if (!std::isfinite(v)) return false;
  return true;
}

TEST(ThermikAnzahlTageszeit, FollowsTheDayAndKeepsTwo) {
  struct Fall {
    float t;
    std::int32_t max, soll;
  } faelle[] = {
      {30000, 100, 2},  {32400, 100, 2},   {34200, 100, 30},    {36000.4f, 100, 60}, {36000.6f, 100, 60},
      {39600, 100, 80}, {43200, 100, 100}, {50000, 100, 100},   {63000, 100, 50},    {72000, 100, 2},
      {80000, 100, 2},  {50000, 1, 2},     {50000, 3550, 3550},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.t) + " s, most " + std::to_string(f.max));
    ThermikMax = f.max;
    ThermikAnzahlTageszeit(f.t);
    EXPECT_EQ(ThermikSoll, f.soll);
  }
}

TEST(InitThermik, TheMostThermalsFromAreaAndWeatherCappedAtTheTable) {
  CaptureWarnings(true);
  Tag(85660, 89050, 5, 46800);
  const float s = static_cast<float>(std::sin(45 / 57.3) * 0.1);
  EXPECT_EQ(ThermikMax, Round(85.0 * 89 * s));
  EXPECT_EQ(ThermikSoll, ThermikMax);
  EXPECT_EQ(ThermikSchrittAnzahl, ThermikSoll / 4);
  EXPECT_EQ(LetzteGeaenderteThermik, 9999);
  EXPECT_TRUE(CapturedWarnings().empty());
  // A landscape as large as the thermal map at weather level 10 asks for
  // 342 x 334 x 0.1 thermals: the table holds 3550.
  Tag(342000, 334000, 10, 46800);
  EXPECT_EQ(ThermikMax, 3550);
  EXPECT_NE(CapturedWarnings().find("3550"), std::string::npos);
  ErzeugeThermiken(9999);
  EXPECT_EQ(ThermikAnzahl, 3550);
}

TEST(ErzeugeThermiken, TheFirstFillIsSpacedAndWithinItsRanges) {
  Tag(60000, 60000, 5, 46800);
  ASSERT_TRUE(ErzeugeThermiken(9999));
  ASSERT_EQ(ThermikAnzahl, ThermikSoll);
  for (std::int32_t i = 0; i < ThermikAnzahl; ++i) {
    const Thermik& t = Thermiken[static_cast<std::size_t>(i)];
    SCOPED_TRACE(i);
    EXPECT_TRUE(t.Typ == 'a' || t.Typ == 'b');
    EXPECT_GE(t.Formnummer, 0);
    EXPECT_LT(t.Formnummer, 50);
    EXPECT_GE(t.RadiusFaktorUnten, 0.81f);
    EXPECT_LE(t.RadiusFaktorOben, 1.80f);
    EXPECT_GE(t.Lebensfaktor, 4.0f);
    EXPECT_LT(t.Lebensfaktor, 8.0f);
    EXPECT_EQ(t.Drehrichtung, i % 2 == 1 ? 1 : -1);
    // Class 4 at weather level 5: (r x 5 + 6) x 0.4, then 4/3 or 3/4.
    const float k = t.Typ == 'b' ? 4.0f / 3 : 3.0f / 4;
    EXPECT_GE(t.Staerke, 2.4f * k - 1e-4f);
    EXPECT_LT(t.Staerke, 4.4f * k);
    EXPECT_NEAR(t.Steigzeit, -t.Obergrenze / t.Staerke, 1e-3);
    EXPECT_GE(t.Alter, 0);
    EXPECT_LT(t.Alter, (t.Lebensfaktor + 2) * t.Steigzeit + 1);
    EXPECT_NEAR(t.SaeulenFuss, t.Steigzeit * 7 * t.Staerke + t.SaeulenKopf, 1e-2);
    EXPECT_GE(t.X, ThermikXMin);
    EXPECT_LE(t.X, ThermikXMax);
    EXPECT_GE(t.Y, ThermikYMin);
    EXPECT_LE(t.Y, ThermikYMax);
    // No two share a 3 x 3 block of kilometre cells.
    for (std::int32_t j = 0; j < i; ++j) {
      const Thermik& u = Thermiken[static_cast<std::size_t>(j)];
      const auto di = std::abs(Trunc(t.X / 1000) - Trunc(u.X / 1000));
      const auto dj = std::abs(Trunc(t.Y / 1000) - Trunc(u.Y / 1000));
      EXPECT_TRUE(di >= 2 || dj >= 2) << "with " << j;
    }
  }
  // The same seed gives the same table.
  const std::vector<Thermik> erste(Thermiken.begin(), Thermiken.begin() + ThermikAnzahl);
  Tag(60000, 60000, 5, 46800);
  ErzeugeThermiken(9999);
  for (std::int32_t i = 0; i < ThermikAnzahl; ++i) {
    EXPECT_EQ(Thermiken[static_cast<std::size_t>(i)].X, erste[static_cast<std::size_t>(i)].X);
    EXPECT_EQ(Thermiken[static_cast<std::size_t>(i)].Alter, erste[static_cast<std::size_t>(i)].Alter);
  }
}

TEST(ErzeugeThermiken, AReplacementKeepsAKilometreFromEveryThermal) {
  Tag(30000, 30000, 5, 46800);
  ErzeugeThermiken(9999);
  for (std::int32_t i = 0; i < ThermikAnzahl; ++i) {
    const std::vector<Thermik> vorher(Thermiken.begin(), Thermiken.begin() + ThermikAnzahl);
    ASSERT_TRUE(ErzeugeThermiken(i));
    const Thermik& t = Thermiken[static_cast<std::size_t>(i)];
    EXPECT_EQ(t.Alter, 0);
    for (const Thermik& u : vorher)
      EXPECT_TRUE(std::fabs(u.X - t.X) >= 1000 || std::fabs(u.Y - t.Y) >= 1000) << "thermal " << i;
  }
}

// Placement that cannot succeed ends: a scenery too small for a second
// thermal, and a map on which no place is ever accepted in practice.  The
// fill keeps what it placed and warns; in flight each call gives up after
// its attempts and tries again later.
TEST(ErzeugeThermiken, FillsThatFindNoRoomEnd) {
  struct Fall {
    float breite;
    std::uint16_t klasse;
  } faelle[] = {{2500, 4}, {3000, 4}, {3500, 4}, {60000, 255}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.breite) + " m, class " + std::to_string(f.klasse));
    EXPECT_TRUE(gwtest::EndsWithin(60, [&] {
      CaptureWarnings(true);
      Tag(f.breite, f.breite, 5, 46800, f.klasse);
      ThermikSoll = std::max(ThermikSoll, 8);
      const bool voll = ErzeugeThermiken(9999);
      if (voll || ThermikAnzahl >= ThermikSoll) return false;
      if (CapturedWarnings().find("placed") == std::string::npos) return false;
      InitThermikListe(9999);
      for (int k = 0; k < 20; ++k) {
        const std::int32_t n = ThermikAnzahl;
        UpdateThermiken();
        UpdateThermikSicht();
        if (std::abs(ThermikAnzahl - n) > 1) return false;
        for (std::int32_t i = 0; i < ThermikAnzahl; ++i)
          if (!Endlich(Thermiken[static_cast<std::size_t>(i)])) return false;
      }
      return ThermikAnzahl > 0;
    }));
  }
}

// At weather level 1 a class-10 place gives strength (r + 2 - 10) x 0.4 < 0:
// such thermals keep their draws but are inert and are replaced at their
// first visit; the visit replaces them again and again without harm.
TEST(Thermik, WeakThermalsAreInertAndDieAtTheirFirstVisit) {
  Tag(40000, 40000, 1, 46800, 10);
  ThermikSoll = 20;
  ThermikSchrittAnzahl = 5;
  ASSERT_TRUE(ErzeugeThermiken(9999));
  InitThermikListe(9999);
  UpdateThermikSicht();
  for (std::int32_t i = 0; i < ThermikAnzahl; ++i) {
    const Thermik& t = Thermiken[static_cast<std::size_t>(i)];
    EXPECT_TRUE(ThermikTraege(t));
    EXPECT_EQ(t.Alter, 0);
    EXPECT_EQ(t.SaeulenFuss, 0);
    EXPECT_EQ(Steigwert(i, t.X, t.Y, -500), 0);
    EXPECT_TRUE(Endlich(t));
  }
  EXPECT_EQ(AktThermik, 9999);
  for (std::int32_t p = 0; p < SichtbareThermikAnzahl; ++p) {
    UpdateWolke(p, 1);
    EXPECT_EQ(Wolken[static_cast<std::size_t>(p)].Groesse1[0], 0);
  }
  UpdateThermiken();
  EXPECT_EQ(ThermikAenderung, 2);
  for (int k = 0; k < 100; ++k) {
    UpdateThermiken();
    UpdateThermikSicht();
  }
  for (std::int32_t i = 0; i < ThermikAnzahl; ++i)
    EXPECT_TRUE(Endlich(Thermiken[static_cast<std::size_t>(i)]));
}

TEST(LoescheThermik, RenumbersTheThermalsOfTheGliderTheTrafficAndTheCompetitors) {
  gwtest::SetzeLuft(40000, 40000, 5, 46800);
  for (std::int32_t i = 0; i < 5; ++i) gwtest::SetzeThermik(i, 'a', 1000.0f * (i + 1), 5000, 2, 500, 2);
  AktThermik = 3;
  PlatzVerkehr[0][1].ThermikNr = 4;
  PlatzVerkehr[0][2].ThermikNr = 2;
  PlatzVerkehr[1][0].ThermikNr = 1;
  PlatzVerkehr[1][3].ThermikNr = 9999;
  // The route traffic and the competitors: the chosen and the nearby thermal.
  ZusatzVerkehr[0].ThermikNr = 3;
  ZusatzVerkehr[0].NahThermik = 2;
  ZusatzVerkehr[419].ThermikNr = 1;
  ZusatzVerkehr[419].NahThermik = 4;
  LoescheThermik(2);
  EXPECT_EQ(ThermikAnzahl, 4);
  EXPECT_EQ(Thermiken[2].X, 4000);
  EXPECT_EQ(Thermiken[3].X, 5000);
  EXPECT_EQ(AktThermik, 2);
  EXPECT_EQ(PlatzVerkehr[0][1].ThermikNr, 3);
  EXPECT_EQ(PlatzVerkehr[0][2].ThermikNr, 9999);
  EXPECT_EQ(PlatzVerkehr[1][0].ThermikNr, 1);
  EXPECT_EQ(PlatzVerkehr[1][3].ThermikNr, 9999);
  EXPECT_EQ(ZusatzVerkehr[0].ThermikNr, 2);
  EXPECT_EQ(ZusatzVerkehr[0].NahThermik, 9999);
  EXPECT_EQ(ZusatzVerkehr[419].ThermikNr, 1);
  EXPECT_EQ(ZusatzVerkehr[419].NahThermik, 3);
  LoescheThermik(2);
  EXPECT_EQ(AktThermik, 9999);
  LoescheThermik(7);  // no such thermal
  EXPECT_EQ(ThermikAnzahl, 3);
}

TEST(UpdateThermiken, DeletingTheLastThermalWrapsTheCursor) {
  gwtest::SetzeLuft(40000, 40000, 5, 46800);
  gwtest::SetzeGrundwerte(50);
  // Tops where the cloud base puts them, so the visit keeps the rise time.
  const float tau = (Wolkenbasis + 150) / 2;
  for (std::int32_t i = 0; i < 3; ++i) gwtest::SetzeThermik(i, 'a', 5000.0f * (i + 1), 5000, 2, tau, 2);
  Thermiken[2].Alter = 10 * tau;  // past its end
  ThermikSoll = 1;
  ThermikSchrittAnzahl = 1;
  ThermikZeiger = 2;
  UpdateThermiken();
  EXPECT_EQ(ThermikAenderung, -1);
  EXPECT_EQ(LetzteGeaenderteThermik, 2);
  EXPECT_EQ(ThermikAnzahl, 2);
  EXPECT_EQ(ThermikZeiger, 0);
  UpdateThermiken();
  EXPECT_EQ(ThermikZeiger, 1);
}

// The draws of the generator from state `von` to state `bis`, or grenze + 1
// when there are more.
std::int64_t Ziehungen(std::uint32_t von, std::uint32_t bis, std::int64_t grenze) {
  for (std::int64_t n = 0; n <= grenze; ++n, von = von * 134775813u + 1u)
    if (von == bis) return n;
  return grenze + 1;
}

// What a thermal was made with (a re-creation changes it; a visit without
// wind does not).
std::vector<float> Herkunft(const Thermik& t) {
  return {t.X, t.Y, t.Staerke, t.Lebensfaktor, t.RadiusFaktorUnten, t.RadiusFaktorOben,
          static_cast<float>(t.Formnummer), static_cast<float>(t.Typ)};
}

// One life-cycle call changes at most one thermal, and the draws it makes
// are those of that one change alone: the re-creation of the first thermal
// it finds at its end, the addition when none dies, none for a deletion.
// A re-creation that finds no room (a scenery of 2.5 km, where no place
// keeps its kilometre from both thermals) is the call's change as well: the
// later dead thermal is not visited and nothing is added.
TEST(UpdateThermiken, OneChangeACallWithTheDrawsOfThatChangeAlone) {
  struct Fall {
    const char* was;
    float breite;
    std::vector<std::array<float, 3>> thermiken;  // x, y, age in rise times
    std::int32_t soll;
    std::int32_t aenderung, index, anzahl, zeiger;
    std::int32_t erzeugt;  // the placement the call makes (-1 none)
    bool gelungen;
    std::vector<std::size_t> unbesucht;  // thermals the call did not visit
  };
  const std::vector<Fall> faelle = {
      {"re-created", 40000, {{5000, 5000, 1}, {15000, 5000, 10}, {25000, 5000, 1}, {35000, 5000, 10}}, 4,
       2, 1, 4, 2, 1, true, {2, 3}},
      {"no room to re-create", 2500, {{1000, 1000, 10}, {1500, 1500, 10}}, 4, 0, 0, 2, 1, 0, false, {1}},
      {"added", 40000, {{5000, 5000, 1}, {15000, 5000, 1}, {25000, 5000, 1}}, 5, 1, 3, 4, 0, 3, true, {}},
      {"deleted", 40000, {{5000, 5000, 10}, {15000, 5000, 1}, {25000, 5000, 1}}, 2, -1, 0, 2, 1, -1, true, {}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Tag(f.breite, f.breite, 5, 46800);
    WindX = WindY = 0;
    FrameZaehler = 1;
    ThermikXMin = ThermikYMin = 500;
    ThermikXMax = ThermikYMax = f.breite - 500;
    const float tau = (Wolkenbasis + 150) / 2;
    for (std::size_t i = 0; i < f.thermiken.size(); ++i)
      gwtest::SetzeThermik(static_cast<std::int32_t>(i), 'a', f.thermiken[i][0], f.thermiken[i][1], 2, tau,
                           f.thermiken[i][2]);
    ThermikSoll = f.soll;
    ThermikSchrittAnzahl = static_cast<std::int32_t>(f.thermiken.size());
    ThermikZeiger = 0;
    const auto tabelle = Thermiken;
    const std::int32_t anzahl = ThermikAnzahl;
    const std::uint32_t saat = RandSeed;

    UpdateThermiken();
    const std::uint32_t nachher = RandSeed;
    EXPECT_EQ(ThermikAenderung, f.aenderung);
    if (f.aenderung != 0) {
      EXPECT_EQ(LetzteGeaenderteThermik, f.index);
    }
    EXPECT_EQ(ThermikAnzahl, f.anzahl);
    EXPECT_EQ(ThermikZeiger, f.zeiger);
    const auto ergebnis = Thermiken;
    for (std::size_t i : f.unbesucht) EXPECT_EQ(ergebnis[i].Alter, tabelle[i].Alter) << i;

    // The same placement from the same state, alone.
    Thermiken = tabelle;
    ThermikAnzahl = anzahl;
    RandSeed = saat;
    if (f.erzeugt >= 0) {
      EXPECT_EQ(ErzeugeThermiken(f.erzeugt), f.gelungen);
    }
    EXPECT_EQ(RandSeed, nachher) << Ziehungen(saat, nachher, 100000) << " draws, the change alone "
                                 << Ziehungen(saat, RandSeed, 100000);
    if (f.erzeugt >= 0 && f.gelungen) {
      EXPECT_EQ(Herkunft(ergebnis[static_cast<std::size_t>(f.erzeugt)]),
                Herkunft(Thermiken[static_cast<std::size_t>(f.erzeugt)]));
    }
  }
}

// A poor map, white (no thermals) but for four cells: the fill finds room
// for a few thermals only, most placements fail and the ones accepted on
// white are inert.  Each call still makes one change at most, and draws no
// more than one placement's attempts.
TEST(UpdateThermiken, APoorMapCostsOnePlacementACall) {
  Tag(40000, 40000, 5, 46800, 255);
  WindX = WindY = 0;
  for (std::size_t i = 8; i <= 9; ++i)
    for (std::size_t j = 8; j <= 9; ++j) ThermikKarte[i][j] = 4;
  CaptureWarnings(true);
  ErzeugeThermiken(9999);
  CaptureWarnings(false);
  ASSERT_LT(ThermikAnzahl, ThermikSoll / 4);
  ASSERT_GT(ThermikSchrittAnzahl, ThermikAnzahl);
  InitThermikListe(9999);
  FrameZaehler = 1;
  // An attempt draws the place, the life factor and the acceptance; the
  // thermal made draws eight more at most.
  const std::int64_t grenze = 4 * MaxVersucheEinzeln + 8;
  std::int64_t meiste = 0;
  for (int k = 0; k < 300; ++k, ++FrameZaehler) {
    const auto vorher = Thermiken;
    const std::int32_t n = ThermikAnzahl;
    const std::uint32_t saat = RandSeed;
    UpdateThermiken();
    const std::int64_t z = Ziehungen(saat, RandSeed, grenze);
    ASSERT_LE(z, grenze) << "call " << k;
    meiste = std::max(meiste, z);
    ASSERT_LE(std::abs(ThermikAnzahl - n), 1);
    int neu = 0;
    for (std::int32_t i = 0; i < std::min(n, ThermikAnzahl); ++i)
      if (Herkunft(vorher[static_cast<std::size_t>(i)]) != Herkunft(Thermiken[static_cast<std::size_t>(i)])) ++neu;
    ASSERT_LE(neu + (ThermikAnzahl != n ? 1 : 0), 1) << "call " << k;
    UpdateThermikSicht();
  }
  // The placements did fail: the calls drew up to a whole placement's attempts.
  EXPECT_GE(meiste, 2 * MaxVersucheEinzeln);
  for (std::int32_t i = 0; i < ThermikAnzahl; ++i) EXPECT_TRUE(Endlich(Thermiken[static_cast<std::size_t>(i)]));
}

// From 08:00 to 21:00 at two frames a second: each call changes the count
// by at most one, the table and the list stay within their sizes, every
// index stays valid; the count follows the day.
TEST(Thermiktag, EightToNineAtTwoFramesASecond) {
  Tag(40000, 40000, 5, 8 * 3600.0);
  gwtest::SetzeGrundwerte(2);
  ErzeugeThermiken(9999);
  InitThermikListe(9999);
  std::int32_t mittags = 0, hoechst = 0;
  FrameZaehler = 1;
  for (; SimZeit < 21 * 3600.0; SimZeit += 1.0 / Framerate, ++FrameZaehler) {
    const std::int32_t n = ThermikAnzahl;
    UpdateThermiken();
    UpdateThermikSicht();
    ASSERT_LE(std::abs(ThermikAnzahl - n), 1) << SimZeit;
    ASSERT_GE(ThermikAnzahl, 0);
    ASSERT_LE(ThermikAnzahl, MaxThermiken);
    ASSERT_TRUE(AktThermik == 9999 || ThermikGueltig(AktThermik)) << AktThermik << " at " << SimZeit;
    ASSERT_TRUE(ThermikAnzahl == 0 || (ThermikZeiger >= 0 && ThermikZeiger < ThermikAnzahl));
    ASSERT_LE(SichtbareThermikAnzahl, MaxSichtListe);
    std::set<std::int32_t> gesehen;
    for (std::int32_t p = 0; p < SichtbareThermikAnzahl; ++p) {
      const std::int32_t j = SichtbareThermiken[static_cast<std::size_t>(p)];
      ASSERT_TRUE(ThermikGueltig(j)) << j << " at " << SimZeit;
      ASSERT_TRUE(gesehen.insert(j).second);
    }
    if (std::fabs(SimZeit - 13 * 3600.0) < 0.25) mittags = ThermikAnzahl;
    hoechst = std::max(hoechst, ThermikAnzahl);
  }
  for (std::int32_t i = 0; i < ThermikAnzahl; ++i)
    EXPECT_TRUE(Endlich(Thermiken[static_cast<std::size_t>(i)]));
  EXPECT_EQ(hoechst, ThermikMax);
  EXPECT_EQ(mittags, ThermikMax);
  EXPECT_LT(ThermikAnzahl, mittags / 2);
}

// With every thermal within sight, the list is sorted near to far, and a
// full list keeps the 250 nearest.
TEST(UpdateThermikSicht, TheListKeepsTheNearestSortedNearToFar) {
  gwtest::SetzeLuft(40000, 40000, 5, 46800);
  AugeX = SegelflugzeugX = 20000;
  AugeY = SegelflugzeugY = 20000;
  struct Fall {
    int seite;
    std::int32_t anzahl;
  } faelle[] = {{10, 100}, {20, 250}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.seite);
    // A grid of seite x seite thermals 700 m apart around the eye.
    std::int32_t i = 0;
    for (int a = 0; a < f.seite; ++a)
      for (int b = 0; b < f.seite; ++b, ++i)
        gwtest::SetzeThermik(i, 'a', 20000 + 700.0f * (a - f.seite / 2) + 10,
                             20000 + 700.0f * (b - f.seite / 2) + 3, 2, 500, 0.5f);
    InitThermikListe(9999);
    UpdateThermikSicht();
    ASSERT_EQ(SichtbareThermikAnzahl, f.anzahl);
    float naechsterAusserhalb = 1e9f, fernsterDrin = 0;
    for (std::int32_t j = 0; j < ThermikAnzahl; ++j) {
      const Thermik& t = Thermiken[static_cast<std::size_t>(j)];
      if (t.Sichtbar == 1)
        fernsterDrin = std::max(fernsterDrin, t.AbstandAuge);
      else
        naechsterAusserhalb = std::min(naechsterAusserhalb, t.AbstandAuge);
    }
    EXPECT_LE(fernsterDrin, naechsterAusserhalb);
    for (std::int32_t p = 1; p < SichtbareThermikAnzahl; ++p)
      EXPECT_LE(
          Thermiken[static_cast<std::size_t>(SichtbareThermiken[static_cast<std::size_t>(p - 1)])]
              .AbstandAuge,
          Thermiken[static_cast<std::size_t>(SichtbareThermiken[static_cast<std::size_t>(p)])].AbstandAuge);
  }
}

// A thermal appended on every call must not freeze the list: the full scan
// follows the eye within ThermikSichtTakt frames.
TEST(UpdateThermikSicht, ConstantChangeDoesNotStarveTheFullScan) {
  Tag(200000, 40000, 5, 46800);
  ThermikSoll = 2000;  // far more than placed: every call appends one
  ThermikMax = 2000;
  ErzeugeThermiken(9999);
  ThermikSoll = 2000;
  InitThermikListe(9999);
  ASSERT_GT(SichtbareThermikAnzahl, 0);
  AugeX = 180000;  // the eye jumps 80 km east, without the view code's reset
  for (int k = 0; k < 10; ++k, ++FrameZaehler) {
    UpdateThermiken();
    ASSERT_EQ(ThermikAenderung, 1);
    UpdateThermikSicht();
  }
  ASSERT_GT(SichtbareThermikAnzahl, 0);
  for (std::int32_t p = 0; p < SichtbareThermikAnzahl; ++p) {
    const Thermik& t = Thermiken[static_cast<std::size_t>(SichtbareThermiken[static_cast<std::size_t>(p)])];
    EXPECT_LT(std::fabs(t.X - AugeX), WolkenSichtweite + 1000);
  }
}

// The glider's thermal is found wherever the eye is.
TEST(UpdateThermikSicht, TheGlidersThermalIsFoundFarFromTheEye) {
  gwtest::SetzeLuft(100000, 100000, 5, 46800);
  gwtest::SetzeThermik(0, 'a', 10000, 10000, 2, 500, 3);
  gwtest::SetzeThermik(1, 'a', 80000, 80000, 2, 500, 3);
  gwtest::SetzeThermik(2, 'a', 80500, 80000, 2, 500, 3);
  SegelflugzeugX = 80400;
  SegelflugzeugY = 80000;
  SegelflugzeugZ = -600;
  AugeX = AugeY = 10000;
  AugeZ = -600;
  InitThermikListe(9999);
  EXPECT_EQ(AktThermik, 2);
  AktThermik = 9999;
  FrameZaehler = 3;
  UpdateThermikSicht();
  EXPECT_EQ(AktThermik, 2);
  // Out of every column the last thermal stays.
  SegelflugzeugZ = -5000;
  UpdateThermikSicht();
  EXPECT_EQ(AktThermik, 2);
}

TEST(QuickSortThermiken, SortsAscendingWithEqualKeys) {
  RandSeed = 99;
  for (std::int32_t n : {1, 2, 3, 17, 300}) {
    SCOPED_TRACE(n);
    std::array<std::int32_t, MaxSichtbareThermiken> liste{};
    for (std::int32_t i = 0; i < n; ++i) {
      Thermiken[static_cast<std::size_t>(i)].AbstandAuge = static_cast<float>(Random(20)) * 100;
      liste[static_cast<std::size_t>(i)] = i;
    }
    QuickSortThermiken(0, n - 1, liste);
    std::set<std::int32_t> alle(liste.begin(), liste.begin() + n);
    EXPECT_EQ(static_cast<std::int32_t>(alle.size()), n);
    for (std::int32_t i = 1; i < n; ++i)
      EXPECT_LE(Thermiken[static_cast<std::size_t>(liste[static_cast<std::size_t>(i - 1)])].AbstandAuge,
                Thermiken[static_cast<std::size_t>(liste[static_cast<std::size_t>(i)])].AbstandAuge);
  }
}

}  // namespace
