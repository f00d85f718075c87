// The result file byte for byte: the block of every task type (free flight,
// goal flight flown away from the finish, out-and-return after turnpoint 1,
// triangle with only turnpoint 2, orientation flight) with its placeholders,
// the competitor lines, imperial units, the engine time, the date whatever
// the locale, and a write that fails.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "platform/Dateien.h"
#include "platform/HPCounter.h"
#include "platform/Report.h"
#include "support/TestSupport.h"
#include "tasks/Aufgabenwelt.h"
#include "tasks/Ergebnis.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Flugschreiber.h"
#include "traffic/ZusatzVerkehr.h"

namespace {

using namespace gw;
using gwtest::Fix;

// The fixed time of day that SetUp installs. Ende() passes the same number to ZufallNach as the
// seed, so the two must change together or the random line of each expected file no longer
// matches.
std::int64_t Tageszeit() {
  return 45296789;
}
// Day, month, year. A one-digit day shows the zero padding: {1, 12, 2029} must come out as
// "01.12.2029".
CalendarDate Datum() {
  return {1, 12, 2029};
}

// The same values as in gwtest. Only Fix is imported from there, so the unqualified names in SetUp
// mean these.
constexpr double kSX = 14000, kSY = 16000, kW1X = 40000, kW1Y = 5000, kW2X = 45000, kW2Y = 30000;

// Fixes the inputs of the result text and builds the expected lines from blocks: Kopf 10, the
// task's points and times 10, Ergebnis 4, the competitor count 1, Ende 3, together 28. An
// orientation flight has one more, each competitor adds another.
class ErgebnisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gwtest::Aufgabenwelt();
    StartBreite = gwtest::BreiteVon(kSY);
    StartLaenge = gwtest::LaengeVon(kSX);
    WP1Breite = gwtest::BreiteVon(kW1Y);
    WP1Laenge = gwtest::LaengeVon(kW1X);
    WP2Breite = gwtest::BreiteVon(kW2Y);
    WP2Laenge = gwtest::LaengeVon(kW2X);
    ErgebnisText1 = "Erika Muster";
    ErgebnisText2 = "LSV Talwiese";
    // The trailing blanks here and the double space in ACName are deliberate: Kopf expects both
    // texts unchanged, neither trimmed nor collapsed.
    ErgebnisText3 = "Wertung A           ";
    ACName = "Demo 15m  (Standard)";
    ACKennzahl = 3;
    ACPunktfaktor = 1.25f;
    MaxAbflughoehe = 1200;
    ZufallsstartWirksam = 123;
    SetTimeOfDaySource(Tageszeit);
    SetDateSource(Datum);
  }

  // The task of the given type over the triangle's points.
  void Aufgabe(int typ, int ziel) {
    // Type and airfields are in place before InitAufgabe runs. Tests that override StartFlugplatz
    // or Aufgabenstrecke do so after this call, and they read the computed Aufgabenstrecke only
    // then.
    Aufgabentyp = typ;
    StartFlugplatz = 0;
    ZielFlugplatz = ziel;
    InitAufgabe();
  }

  // The first ten lines. `gelandet` is not simply the flag Gelandet: a crashed flight expects "0"
  // although Gelandet is 1.
  static std::vector<std::string> Kopf(const std::string& typ, const std::string& strecke,
                                       const std::string& name, const std::string& gelandet) {
    return {"01.12.2029",
            "Erika Muster",
            "LSV Talwiese",
            "Demo 15m  (Standard)",
            "Wertung A           ",
            "3",
            typ,
            strecke,
            name,
            gelandet};
  }
  // The last three lines: ZufallsstartWirksam from SetUp, the number drawn from the seed (0 to
  // 64999), and the engine time with its unit.
  static std::vector<std::string> Ende(const std::string& motor) {
    return {"123", std::to_string(gwtest::ZufallNach(45296789u, 65000)), motor};
  }
  // Two fields of ten characters with nothing between them; the start point gives "  47.85626
  // 11.20429".
  static std::string Koord(float breite, float laenge) { return Fix(breite, 10, 5) + Fix(laenge, 10, 5); }
  // Takes seconds, metres, km/h and points; only the distance is converted, to km. The unit texts
  // are metric, so the imperial test spells out its own lines.
  static std::vector<std::string> Ergebnis(double t, double d, double v, double p) {
    return {Fix(t, 10, 0) + " sek", Fix(d / 1000, 10, 1) + " km", Fix(v, 10, 2) + " km/h",
            Fix(p, 10, 0) + " Wertungspunkte"};
  }
  static std::vector<std::string> Zusammen(std::initializer_list<std::vector<std::string>> teile) {
    std::vector<std::string> z;
    for (const auto& t : teile) z.insert(z.end(), t.begin(), t.end());
    return z;
  }
};

TEST_F(ErgebnisTest, BlockOfEveryTaskType) {
  // Placeholders differ by line and task type and are compared exactly. The orientation flight's
  // first line, with four dashes, is a further one and not `striche`.
  const std::string leer = "0000   0000", striche = "  -----  ", null = "0000";
  struct Case {
    const char* was;
    std::function<std::vector<std::string>()> fliegen;  // sets the flight, returns the expected lines
  } cases[] = {
      {"free flight: the start airfield, placeholders, time from the recorder",
       [&] {
         Aufgabe(1, 0);
         StartFlugplatz = 1;
         FlugschreiberAnzahl = 4;
         // Samples start at entry 1, so a count of 4 makes entry 3 the last. The flight time is
         // last minus first, 37810.4 - 36010 = 1800.4, printed as 1800; entry 2 is left at zero
         // and must not matter.
         FlugschreiberDaten[1].Zeit = 36010;
         FlugschreiberDaten[3].Zeit = 37810.4f;
         Gelandet = 1;
         return Zusammen({Kopf("1", "      0.00", "freier Flug  ", "1"),
                          {"Bergfeld", leer, leer, leer, striche, null, null, null, null, null},
                          Ergebnis(1800, 0, 0, 0),
                          {"0"},
                          Ende("0 sek")});
       }},
      {"free flight without a sample: no time, whatever entry 1 held before",
       [&] {
         Aufgabe(1, 0);
         FlugschreiberAnzahl = 1;
         FlugschreiberDaten[1].Zeit = 99999;
         return Zusammen({Kopf("1", "      0.00", "freier Flug  ", "0"),
                          {"Talwiese", leer, leer, leer, striche, null, null, null, null, null},
                          Ergebnis(0, 0, 0, 0),
                          {"0"},
                          Ende("0 sek")});
       }},
      {"goal flight flown away from the finish: the distance from the start point; crashed",
       [&] {
         Aufgabe(2, 1);
         // 36100 s is 10:01:40. One hour later the glider is 10 km from the start point, so the
         // speed is 10 km/h and the points are 10 x 10 x 1.25 = 125.
         Abflugzeit = 36100;
         SimZeit = 39700;
         SegelflugzeugX = StartPunkt.x;
         SegelflugzeugY = StartPunkt.y + 10000;
         Gelandet = 1;
         Absturz = 1;
         const double d0 = Aufgabenstrecke;
         return Zusammen({Kopf("2", Fix(d0 / 1000, 10, 2), "Zielflug     ", "0"),
                          {"Talwiese", Koord(StartBreite, StartLaenge), striche, striche, "Bergfeld",
                           "10 :01 :40", "0 :00 :00", "0 :00 :00", "0 :00 :00", "      1200"},
                          Ergebnis(3600, 10000, 10, 10 * 10 * 1.25),
                          {"0"},
                          Ende("0 sek")});
       }},
      {"out-and-return after turnpoint 1, halfway back, rolled out: points doubled",
       [&] {
         Aufgabe(3, 0);
         WP1Erreicht = 1;
         Abflugzeit = 36000;
         WP1Zeit = 37000;
         SimZeit = 39600;
         // The midpoint of the way back: one whole leg plus half of the second is 1.5 x s0, about
         // 42.3 km. The flight lasts exactly one hour, so the speed has the same number as the
         // distance.
         SegelflugzeugX = (StartPunkt.x + WP1Punkt.x) / 2;
         SegelflugzeugY = (StartPunkt.y + WP1Punkt.y) / 2;
         Gelandet = 1;
         Ausgerollt = 1;
         const double s0 = std::hypot(WP1Punkt.x - StartPunkt.x, WP1Punkt.y - StartPunkt.y);
         const double d = 1.5 * s0, v = d / 1000 / 3600 * 3600;
         return Zusammen({Kopf("3", Fix(2 * s0 / 1000, 10, 2), "Ziel/Rueckkehr", "1"),
                          {"Talwiese", Koord(StartBreite, StartLaenge), Koord(WP1Breite, WP1Laenge), striche,
                           "Talwiese", "10 :00 :00", "10 :16 :40", "0 :00 :00", "0 :00 :00", "      1200"},
                          Ergebnis(3600, d, v, 2 * v * d / 1000 * 1.25),
                          {"0"},
                          Ende("0 sek")});
       }},
      {"triangle with turnpoint 2 but not turnpoint 1: scored as no turnpoint",
       [&] {
         Aufgabe(4, 0);
         WP2Erreicht = 1;
         Abflugzeit = 36000;
         WP2Zeit = 38000;
         SimZeit = 37800;
         // A 3-4-5 triangle puts the glider 5000 m from the start point; in 1800 s that is 10
         // km/h. Turnpoint 2 adds nothing to the distance, yet its time, 38000 s or 10:33:20, is
         // still printed.
         SegelflugzeugX = StartPunkt.x + 3000;
         SegelflugzeugY = StartPunkt.y - 4000;
         const double d0 = Aufgabenstrecke, v = 5.0 / 1800 * 3600;
         return Zusammen({Kopf("4", Fix(d0 / 1000, 10, 2), "Dreieck      ", "0"),
                          {"Talwiese", Koord(StartBreite, StartLaenge), Koord(WP1Breite, WP1Laenge),
                           Koord(WP2Breite, WP2Laenge), "Talwiese", "10 :00 :00", "0 :00 :00", "10 :33 :20",
                           "0 :00 :00", "      1200"},
                          Ergebnis(1800, 5000, v, v * 5 * 1.25),
                          {"0"},
                          Ende("0 sek")});
       }},
      {"orientation flight finished: one more line, the first sample's altitude; engine time",
       [&] {
         Aufgabe(5, 1);
         ZielErreicht = 1;
         Abflugzeit = 36000.4f;
         Ankunftszeit = 40000.4f;
         FlugschreiberAnzahl = 3;
         // Differs from MaxAbflughoehe (1200) and from the second sample, so the expected "1234"
         // can only come from the first one.
         FlugschreiberDaten[1].Hoehe = 1234.4f;
         FlugschreiberDaten[2].Hoehe = 99;
         Gelandet = 1;
         Motorleistung = 18;
         Motorlaufzeit = 612.34f;
         const double d0 = Aufgabenstrecke, v = d0 / 1000 / 4000 * 3600;
         return Zusammen({Kopf("5", Fix(d0 / 1000, 10, 2), "Orientierung ", "1"),
                          {"  ----  ", Koord(StartBreite, StartLaenge), leer, leer, "Bergfeld", "10 :00 :00",
                           null, null, "11 :06 :40", "      1234"},
                          Ergebnis(4000, d0, v, v * d0 / 1000 * 1.25),
                          {"", "0"},
                          Ende("     612.3 sek")});
       }},
  };
  // The cases share global state. The reset comes before fliegen(), which sets the flight and
  // works out the expected lines, and the text is made only after that. SimZeit and the glider's
  // position are not reset, so a case that depends on them sets them itself.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.was);
    // Each case from the same start.
    Abflugzeit = WP1Zeit = WP2Zeit = Ankunftszeit = 0;
    WP1Erreicht = WP2Erreicht = ZielErreicht = 0;
    Gelandet = Absturz = Ausgerollt = 0;
    Motorleistung = Motorlaufzeit = 0;
    FlugschreiberDaten = {};
    FlugschreiberAnzahl = 0;
    const std::vector<std::string> erwartet = c.fliegen();
    const auto zeilen = gwtest::Zeilen(ErgebnisDateiText());
    EXPECT_EQ(zeilen, erwartet);
    EXPECT_EQ(zeilen.size(), Aufgabentyp == 5 ? 29u : 28u);
  }
}

TEST_F(ErgebnisTest, CompetitorLines) {
  Aufgabe(4, 0);
  const double d0 = Aufgabenstrecke;
  SimZeit = 40000;
  AnzahlKonkurrenten = 4;
  AnzahlZusatzVerkehr = 10;  // six route objects, then the four competitors
  // Returns a reference into the global table, so the assignments below change the entry that the
  // result text reads.
  auto konkurrent = [](int k, const char* name, const char* typ, float faktor) -> KonkurrentErgebnis& {
    KonkurrentErgebnis& e = KonkurrentErgebnisse[k];
    e.Name = name;
    e.TypName = typ;
    e.Punktfaktor = faktor;
    return e;
  };
  KonkurrentErgebnis& fertig = konkurrent(0, "Meier          ", "LS4", 1.1f);
  fertig.Startzeit = 36100;
  fertig.ImZiel = 1;
  fertig.Schnitt = 80;
  fertig.Strecke = 1;  // a finisher is credited with the task distance
  // Competitor k flies as traffic object 6 + k, because the competitors are the last 4 of the 10
  // objects.
  ZusatzVerkehr[6].Aktiv = 1;
  KonkurrentErgebnis& unterwegs = konkurrent(1, "Huber          ", "Discus", 1.0f);
  unterwegs.Startzeit = 36400;
  // The stored distance reaches to the last point passed. The stretch from there, (1000, 2000) to
  // (4000, 6000), adds 5000 m: 35 km in the 3600 s since the start, so 35 km/h and 1225 points.
  unterwegs.Strecke = 30000;
  ZusatzObjekt& o = ZusatzVerkehr[7];
  o.Aktiv = 1;
  o.AnzahlPunkte = 17;
  o.AktPunkt = 0;  // heading for point 0: it passed the last point, 16
  o.Punkte[16].x = 1000;
  o.Punkte[16].y = 2000;
  o.x = 4000;
  o.y = 6000;
  konkurrent(2, "Schulz         ", "ASW20", 1.0f);  // never started
  ZusatzVerkehr[8].Aktiv = 1;
  // An outlanding keeps its stored distance and speed: 55.5 x 12.345 x 1.4 gives 959 points, not
  // doubled as for the finisher.
  KonkurrentErgebnis& aussen = konkurrent(3, "Weber          ", "Ka6", 1.4f);
  aussen.Startzeit = 36300;
  aussen.Aussengelandet = 1;
  aussen.Strecke = 12345;
  aussen.Schnitt = 55.5f;

  const auto z = gwtest::Zeilen(ErgebnisDateiText());
  // The usual 28 lines plus one per competitor. The count at index 24 is padded to three
  // characters here, while a flight without competitors has a bare "0".
  ASSERT_EQ(z.size(), 32u);
  EXPECT_EQ(z[24], "  4");
  const double dk1 = 30000 + 5000, vk1 = dk1 / 1000 / 3600 * 3600;
  // The finisher's points are rounded first and doubled afterwards, so the order in the formula
  // matters: doubling before rounding could give an odd number.
  const std::vector<std::string> erwartet = {
      "  0   Meier          " + Fix(d0 / 1000, 10, 1) + Fix(80, 10, 2) +
          Fix(2 * std::nearbyint(80 * d0 / 1000 * 1.1f), 10, 0) + "   LS4  im Ziel",
      "  1   Huber          " + Fix(dk1 / 1000, 10, 1) + Fix(vk1, 10, 2) +
          Fix(std::nearbyint(vk1 * dk1 / 1000), 10, 0) + "   Discus  noch unterwegs",
      "  2   Schulz         " + Fix(0, 10, 1) + Fix(0, 10, 2) + Fix(0, 10, 0) + "   ASW20  noch unterwegs",
      "  3   Weber          " + Fix(12.345, 10, 1) + Fix(55.5, 10, 2) +
          Fix(std::nearbyint(55.5 * 12.345 * 1.4f), 10, 0) + "   Ka6   ist aussengelandet!",
  };
  EXPECT_EQ(std::vector<std::string>(z.begin() + 25, z.begin() + 29), erwartet);
  // Making the text also writes to the table: the 30000 m set above have become 35000.
  EXPECT_EQ(unterwegs.Strecke, 35000.0f);  // brought up to date
}

TEST_F(ErgebnisTest, ImperialUnitsConvertDistanceAndSpeedNotPoints) {
  ImperialUnits = 1;
  Umrechnungsfaktoren = {3.281f, 0.5396f, 3.2816668f, 0.5396f, 0.75024f};
  // Called again because SetUp ran it with metric units.
  SetLanguageTexts();
  Aufgabe(2, 1);
  // Set after Aufgabe(), which would otherwise leave the real length. 100 km in 4000 s is 90 km/h:
  // times 0.5396 that makes 53.96 nm and 48.56 kts, while the points stay metric, 90 x 100 x 1.25
  // = 11250.
  Aufgabenstrecke = 100000;
  ZielErreicht = 1;
  Abflugzeit = 36000;
  Ankunftszeit = 40000;
  const auto z = gwtest::Zeilen(ErgebnisDateiText());
  ASSERT_EQ(z.size(), 28u);
  EXPECT_EQ(z[7], "     53.96");
  EXPECT_EQ(z[20], "      4000 sec");
  EXPECT_EQ(z[21], "      54.0 nm");
  EXPECT_EQ(z[22], "     48.56 kts");
  EXPECT_EQ(z[23], "     11250 Wertungspunkte");
  EXPECT_EQ(z[27], "0 sec");
}

TEST_F(ErgebnisTest, AFailedWriteIsReportedAndLeavesNoResult) {
  gwtest::BaseFolder base("ergebnis");
  ErgebnisDatei = base.root() + "Daten\\Allgemeines\\results.txt";
  // One old line, so the 28 lines read back below prove that the file was replaced and not
  // appended to.
  gwtest::WriteFile(base.Path("Daten/Allgemeines/results.txt"), "an older flight's result\r\n");
  Aufgabe(1, 0);
  SchreibeErgebnisDatei();
  EXPECT_EQ(gwtest::Zeilen(gwtest::ReadFile(base.Path("Daten/Allgemeines/results.txt"))).size(), 28u);

  // A folder that occupies the temporary file's name makes the next write fail. The result of the
  // first write is still there at this point.
  MakeFolders(base.Path("Daten/Allgemeines/results.txt.tmp"));
  CaptureWarnings(true);
  SchreibeErgebnisDatei();
  EXPECT_NE(CapturedWarnings().find("results.txt could not be written"), std::string::npos)
      << CapturedWarnings();
  // The earlier result must be gone too, or it would pass for the result of the flight whose write
  // failed.
  EXPECT_FALSE(FileExists(base.Path("Daten/Allgemeines/results.txt")));
}

}  // namespace
