// The task definition: task points, legs and distance of every task type,
// the start at the start airfield, airfield indices beyond the table, the
// time text; and a headless triangle flown start line, turnpoints, finish,
// with both files compared line by line with values computed here.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/Position.h"
#include "platform/Dateien.h"
#include "platform/HPCounter.h"
#include "platform/Report.h"
#include "platform/Zufall.h"
#include "support/TestSupport.h"
#include "tasks/Aufgabenwelt.h"
#include "tasks/Ergebnis.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Flugschreiber.h"
#include "world/Flugplaetze.h"

namespace {

using namespace gw;
using gwtest::Fix;

using gwtest::Dreieck;

double Abstand(double ax, double ay, double bx, double by) {
  return std::hypot(bx - ax, by - ay);
}

TEST(Aufgabe, PointsLegsAndDistanceOfEveryTaskType) {
  Dreieck();
  const double sx = gwtest::XVon(StartLaenge), sy = gwtest::YVon(StartBreite);
  const double w1x = gwtest::XVon(WP1Laenge), w1y = gwtest::YVon(WP1Breite);
  const double w2x = gwtest::XVon(WP2Laenge), w2y = gwtest::YVon(WP2Breite);
  // The finish by way of degrees, as the flight computer and the map show it.
  auto ziel = [](int platz, double& x, double& y) {
    x = gwtest::XVon(gwtest::LaengeVon(Flugplaetze[platz].Bezugspunkt.x));
    y = gwtest::YVon(gwtest::BreiteVon(Flugplaetze[platz].Bezugspunkt.y));
  };
  for (int typ = 1; typ <= 5; ++typ) {
    SCOPED_TRACE("task type " + std::to_string(typ));
    Aufgabentyp = typ;
    ZielFlugplatz = typ == 2 || typ == 5 ? 1 : 0;
    Schenkel = {};
    Aufgabenstrecke = 0;
    WP1Punkt = WP2Punkt = {};
    InitAufgabe();
    EXPECT_NEAR(StartPunkt.x, sx, 0.01);
    EXPECT_NEAR(StartPunkt.y, sy, 0.01);
    EXPECT_EQ(StartPunkt.z, -450.0f);
    double zx = 0, zy = 0;
    ziel(ZielFlugplatz, zx, zy);
    if (typ >= 2) {
      EXPECT_NEAR(ZielPunkt.x, zx, 0.01);
      EXPECT_NEAR(ZielPunkt.y, zy, 0.01);
      EXPECT_EQ(ZielPunktHoehe, -450.0f);
      EXPECT_NEAR(ZielLaenge, gwtest::LaengeVon(Flugplaetze[ZielFlugplatz].Bezugspunkt.x), 1e-6);
    }
    double s0 = 0, s1 = 0, s2 = 0, d = 0;
    switch (typ) {
      case 2:  // the first point after the start is the finish
        EXPECT_NEAR(WP1Punkt.x, zx, 0.01);
        EXPECT_NEAR(WP1Punkt.y, zy, 0.01);
        EXPECT_EQ(WP1Punkt.z, -450.0f);
        s0 = d = Abstand(sx, sy, zx, zy);
        break;
      case 3:  // twice the outbound leg, wherever the finish lies
        EXPECT_NEAR(WP1Punkt.x, w1x, 0.01);
        s0 = Abstand(sx, sy, w1x, w1y);
        d = 2 * s0;
        break;
      case 4:
        EXPECT_NEAR(WP2Punkt.y, w2y, 0.01);
        EXPECT_EQ(WP2Punkt.z, -450.0f);
        s0 = Abstand(sx, sy, w1x, w1y);
        s1 = Abstand(w1x, w1y, w2x, w2y);
        s2 = Abstand(w2x, w2y, zx, zy);
        d = s0 + s1 + s2;
        break;
      case 5:  // no legs
        d = Abstand(sx, sy, zx, zy);
        break;
      default:  // a free flight: the start point only
        break;
    }
    EXPECT_NEAR(Schenkel[0], s0, 0.05);
    EXPECT_NEAR(Schenkel[1], s1, 0.05);
    EXPECT_NEAR(Schenkel[2], s2, 0.05);
    EXPECT_NEAR(Aufgabenstrecke, d, 0.1);
  }
}

TEST(Aufgabe, StartAtTheAirfieldAndAirfieldsBeyondTheTable) {
  Dreieck();
  Aufgabentyp = 1;
  StartArt = 10;
  StartFlugplatz = 1;
  InitAufgabe();
  // Every later reader of the start coordinates sees the airfield's (by way
  // of single-precision degrees: within half a metre).
  EXPECT_NEAR(StartPunkt.x, 30000, 0.5);
  EXPECT_NEAR(StartPunkt.y, 9000, 0.5);
  EXPECT_NEAR(StartLaenge, gwtest::LaengeVon(30000), 1e-6);
  EXPECT_NEAR(StartBreite, gwtest::BreiteVon(9000), 1e-6);

  // An index beyond the two airfields read would put the finish at the
  // world's origin: it is reported and airfield 0 is used.
  CaptureWarnings(true);
  Aufgabentyp = 2;
  StartFlugplatz = 7;
  ZielFlugplatz = 2;
  InitAufgabe();
  EXPECT_EQ(StartFlugplatz, 0);
  EXPECT_EQ(ZielFlugplatz, 0);
  EXPECT_NEAR(ZielPunkt.x, 12000, 0.5);
  EXPECT_NEAR(ZielPunkt.y, 15000, 0.5);
  EXPECT_NE(CapturedWarnings().find("start airfield 7"), std::string::npos) << CapturedWarnings();
  EXPECT_NE(CapturedWarnings().find("finish airfield 2"), std::string::npos) << CapturedWarnings();
}

TEST(Aufgabe, ZeitString) {
  struct Case {
    float t;
    const char* text;
  } cases[] = {
      {0, "0 :00 :00"},       {3725, "1 :02 :05"},   {59.4f, "0 :00 :59"}, {59.6f, "0 :01 :00"},
      {3599.6f, "1 :00 :00"}, {90000, "25 :00 :00"}, {0.5f, "0 :00 :00"},  {1.5f, "0 :00 :02"},
      {45296, "12 :34 :56"},  {-61, "-0 :01 :01"},
  };
  for (const auto& c : cases) EXPECT_EQ(ZeitString(c.t), c.text) << c.t;
}

std::int64_t g_ns = 0;
std::int64_t Zaehler() {
  return g_ns;
}
std::int64_t Tageszeit() {
  return 61234567;
}
CalendarDate Datum() {
  return {9, 4, 2031};
}

// The glider flies the triangle at 40 m/s, 25 frames a second, while the
// recorder runs: from 2 km short of the start line across it, around both
// turnpoints and through the finish line.  The start-line, turnpoint and
// finish checks of every sub-step register the departure, the turnpoints
// and the finish; both files then hold the completed task with its points.
TEST(Aufgabe, HeadlessTriangleLeavesBothFilesForTheSelectionProgram) {
  gwtest::BaseFolder base("dreieck");
  MakeFolders(base.Path("Daten/Allgemeines"));
  TrackDatei = base.root() + "Daten\\Allgemeines\\flightpath.trs";
  ErgebnisDatei = base.root() + "Daten\\Allgemeines\\results.txt";
  Dreieck();
  Aufgabentyp = 4;
  StartArt = 5;
  WendepunktModus = 0;
  InitAufgabe();
  const float d0 = Aufgabenstrecke;
  ErgebnisText1 = "Erika Muster";
  ErgebnisText2 = "LSV Talwiese";
  ErgebnisText3 = "Wettbewerb 3";
  ACName = "Demo 15m";
  ACKennzahl = 17;
  ACPunktfaktor = 1.25f;
  MaxAbflughoehe = 1000;
  ZufallsstartWirksam = 4711;
  SetTimeOfDaySource(Tageszeit);
  SetDateSource(Datum);
  SetCounterSource(Zaehler);

  Framerate = 25;
  Zeitraffer = 1;
  SimZeit = 36000;
  // Through the finish point, 500 m on along the last leg.
  const float lx = ZielPunkt.x - WP2Punkt.x, ly = ZielPunkt.y - WP2Punkt.y, ll = std::hypot(lx, ly);
  const struct {
    float x, y;
  } weg[] = {{StartPunkt.x, StartPunkt.y + 2000},
             {StartPunkt.x, StartPunkt.y},
             {WP1Punkt.x, WP1Punkt.y},
             {WP2Punkt.x, WP2Punkt.y},
             {ZielPunkt.x + 500 * lx / ll, ZielPunkt.y + 500 * ly / ll}};
  SegelflugzeugX = weg[0].x;
  SegelflugzeugY = weg[0].y;
  SegelflugzeugZ = -1400;
  Gelaendehoehe = -450;
  HoeheUeberGrund = -950;
  Fahrt = 40;
  FrameZaehler = 1;
  AbflugAngemeldet = 1;
  Ausgeklinkt = 1;
  // Where each registration happened: the departure by the glider's
  // distance ahead of the start line, the others by the distance from the
  // point they belong to.
  float beimAbflug = -1, beimWP1 = -1, beimWP2 = -1, beimZiel = -1;
  for (int ziel = 1; ziel < 5; ++ziel) {
    for (;;) {
      const float dx = weg[ziel].x - SegelflugzeugX, dy = weg[ziel].y - SegelflugzeugY;
      const float r = std::hypot(dx, dy);
      const float schritt = Fahrt / Framerate;
      if (r <= schritt) {
        SegelflugzeugX = weg[ziel].x;
        SegelflugzeugY = weg[ziel].y;
      } else {
        SegelflugzeugX += dx / r * schritt;
        SegelflugzeugY += dy / r * schritt;
        Kurs = std::atan2(dy, dx);
      }
      SegelflugzeugBreite = YToLatitude(SegelflugzeugY);
      SegelflugzeugLaenge = XToLongitude(SegelflugzeugX);
      const Byte vorher[] = {AufgabeGestartet, WP1Erreicht, WP2Erreicht, ZielErreicht};
      WendepunktNaehe();
      StartLinie();
      ZielLinie();
      auto abstand = [](const Punkt3& p) { return Entfernung2D(SegelflugzeugX, SegelflugzeugY, p.x, p.y); };
      if (!vorher[0] && AufgabeGestartet) beimAbflug = Schenkel[0] - abstand(WP1Punkt);
      if (!vorher[1] && WP1Erreicht) beimWP1 = abstand(WP1Punkt);
      if (!vorher[2] && WP2Erreicht) beimWP2 = abstand(WP2Punkt);
      if (!vorher[3] && ZielErreicht)
        beimZiel = Entfernung2D(SegelflugzeugX, SegelflugzeugY, ZielPunkt.x, ZielPunkt.y);
      SimZeit += 1.0 / Framerate;
      if (FrameZaehler == 3) StartFlugschreiber();
      if (FrameZaehler > 5) FlugschreiberSample();
      ++FrameZaehler;
      if (r <= schritt) break;
    }
  }
  // The departure at the line, the turnpoints on entering their 380 m
  // zones, the finish right at the finish line.
  ASSERT_EQ(ZielErreicht, 1);
  EXPECT_GT(beimAbflug, -50);  // just short of the line, inside its band
  EXPECT_LT(beimAbflug, -48);
  EXPECT_NEAR(beimWP1, 380, 2);
  EXPECT_NEAR(beimWP2, 380, 2);
  EXPECT_LT(beimZiel, 2);
  EXPECT_EQ(StartlinieAktiv, 1);
  EXPECT_EQ(ZiellinieAktiv, 1);
  const float abflug = Abflugzeit, wp1 = WP1Zeit, wp2 = WP2Zeit, ankunft = Ankunftszeit;
  EXPECT_LT(abflug, wp1);
  EXPECT_LT(wp1, wp2);
  EXPECT_LT(wp2, ankunft);
  Gelandet = 1;
  Ausgerollt = 1;
  g_ns = 5000LL * 1000000000LL;  // the program ran 5000 s

  SchreibeTrackDatei();
  SchreibeErgebnisDatei();

  // The flight path: the count, one line per sample, the task distance of the definition.
  const auto track = gwtest::Zeilen(gwtest::ReadFile(base.Path("Daten/Allgemeines/flightpath.trs")));
  ASSERT_GE(track.size(), 3u);
  const int anzahl = std::stoi(track[0]);
  EXPECT_EQ(static_cast<int>(track.size()), anzahl + 1);
  EXPECT_EQ(anzahl, FlugschreiberAnzahl);
  const double flugzeit = static_cast<double>(ankunft) - abflug;
  EXPECT_GT(anzahl, flugzeit / 2);  // a sample about every two seconds
  EXPECT_EQ(track[1].substr(0, 10), Fix(1, 10, 0));
  EXPECT_EQ(track[1].substr(40, 10), Fix(1400, 10, 2));  // altitude
  EXPECT_EQ(track[1].substr(50, 10), Fix(450, 10, 2));   // terrain altitude
  EXPECT_EQ(track.back(), Fix(5000, 10, 0) + Fix(d0, 10, 1) + Fix(d0 / 1000.0 / (5000 / 3600.0), 10, 2));

  // The result, line by line.
  const auto z = gwtest::Zeilen(gwtest::ReadFile(base.Path("Daten/Allgemeines/results.txt")));
  const double v = (d0 / 1000.0) / flugzeit * 3600.0;
  const std::vector<std::string> erwartet = {
      "09.04.2031",
      "Erika Muster",
      "LSV Talwiese",
      "Demo 15m",
      "Wettbewerb 3",
      "17",
      "4",
      Fix(d0 / 1000.0, 10, 2),
      "Dreieck      ",
      "1",
      "Talwiese",
      Fix(StartBreite, 10, 5) + Fix(StartLaenge, 10, 5),
      Fix(WP1Breite, 10, 5) + Fix(WP1Laenge, 10, 5),
      Fix(WP2Breite, 10, 5) + Fix(WP2Laenge, 10, 5),
      "Talwiese",
      ZeitString(abflug),
      ZeitString(wp1),
      ZeitString(wp2),
      ZeitString(ankunft),
      "      1000",
      Fix(flugzeit, 10, 0) + " sek",
      Fix(d0 / 1000.0, 10, 1) + " km",
      Fix(v, 10, 2) + " km/h",
      Fix(2 * v * d0 / 1000.0 * 1.25, 10, 0) + " Wertungspunkte",  // rolled out: doubled
      "0",
      "4711",
      std::to_string(gwtest::ZufallNach(61234567u, 65000)),
      "0 sek",
  };
  EXPECT_EQ(z, erwartet);
  EXPECT_EQ(Aufgabenstrecke, d0);
  // The start time as the clock shows it: an hour in, the text of line 16 reads so.
  EXPECT_EQ(z[15].substr(0, 5), "10 :0");
}

}  // namespace
