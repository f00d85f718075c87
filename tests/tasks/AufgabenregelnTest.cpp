// The task rules of the sub-step, headless on the small triangle: the start
// line with the departure, its rejections and the missing-departure warning;
// the turnpoint sectors; the finish line and the finish; the top view over a
// line in photo mode and the return from it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cockpit/Meldungen.h"
#include "controls/Ansichten.h"
#include "controls/Blickwinkel.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "tasks/Aufgabenwelt.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Fotos.h"

namespace {

using namespace gw;

// The triangle defined, the departure announced, the glider released.
void Aufgabe(std::int32_t typ) {
  gwtest::Dreieck();
  Aufgabentyp = typ;
  ZielFlugplatz = typ == 2 ? 1 : 0;
  InitAufgabe();
  MaxAbflughoehe = 1000;
  AbflugAngemeldet = 1;
  Ausgeklinkt = 1;
  FrameZaehler = 1;
  SimZeit = 40000;
  Framerate = 25;
}

// The glider `vor` metres ahead of point p along the bearing from p to q and
// `rechts` metres to the right of that course, `hoehe` metres above the
// flat ground.
void Platziere(float px, float py, float qx, float qy, float vor, float rechts, float hoehe = 500) {
  const float b = Richtung(px, py, qx, qy) / 57.3f;
  SegelflugzeugX = px + vor * std::sin(b) + rechts * std::cos(b);
  SegelflugzeugY = py - vor * std::cos(b) + rechts * std::sin(b);
  SegelflugzeugZ = -450 - hoehe;
  HoeheUeberGrund = -hoehe;
}

std::string Zeile(int n) {
  return CockpitMessages[n].text.str();
}
void MeldungenLeeren() {
  for (auto& m : CockpitMessages) m.text = "";
}

TEST(Aufgabenregeln, StartLine) {
  struct Fall {
    const char* name;
    std::int32_t typ;
    Byte angemeldet, ausgeklinkt;
    float vor, rechts, hoehe;
    Byte gestartet, freigegeben;
    int zeile1, zeile2;  // TextA of the message lines, 0 none
  } faelle[] = {
      {"on the line, released: departure", 4, 1, 1, 0, 0, 500, 1, 0, 25, 26},
      {"goal flight: the departure releases the finish", 2, 1, 1, 20, 300, 500, 1, 1, 25, 26},
      {"45 m ahead and 990 m to the side still counts", 4, 1, 1, 45, 990, 500, 1, 0, 25, 26},
      {"not announced", 4, 0, 1, 0, 0, 500, 0, 0, 0, 0},
      {"orientation flight starts unannounced", 5, 0, 1, 0, 0, 500, 1, 1, 0, 0},
      {"still on tow: neither departure nor rejection", 4, 1, 0, 0, 0, 500, 0, 0, 0, 0},
      {"too high", 4, 1, 1, -10, 0, 1200, 0, 0, 23, -24},
      {"exactly at the departure height: no case", 4, 1, 1, 0, 0, 1000, 0, 0, 0, 0},
      {"outside the line", 4, 1, 1, 0, 1500, 500, 0, 0, 23, 167},
      {"60 m ahead: outside the band", 4, 1, 1, 60, 0, 500, 0, 0, 0, 0},
      {"6 km behind: the missing-departure warning", 4, 1, 1, -6000, 0, 500, 0, 0, 27, 28},
      {"10 km behind: no warning any more", 4, 1, 1, -10000, 0, 500, 0, 0, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Aufgabe(f.typ);
    AbflugAngemeldet = f.angemeldet;
    Ausgeklinkt = f.ausgeklinkt;
    AufgabeGestartet = ZielFreigegeben = StartlinieAktiv = AbflugWarnung = 0;
    StartAbstandMax = 5000;
    Abflugzeit = 0;
    MeldungenLeeren();
    const float p1x = f.typ == 2 ? ZielPunkt.x : WP1Punkt.x, p1y = f.typ == 2 ? ZielPunkt.y : WP1Punkt.y;
    Platziere(StartPunkt.x, StartPunkt.y, p1x, p1y, f.vor, f.rechts, f.hoehe);
    StartLinie();
    EXPECT_EQ(AufgabeGestartet, f.gestartet);
    EXPECT_EQ(ZielFreigegeben, f.freigegeben);
    EXPECT_EQ(Abflugzeit, f.gestartet ? 40000.0f : 0.0f);
    EXPECT_EQ(Zeile(1), f.zeile1 ? TextA[f.zeile1].str() : "");
    if (f.zeile2 == -24)
      EXPECT_EQ(Zeile(2), TextA[24].str() + " 1000m");
    else
      EXPECT_EQ(Zeile(2), f.zeile2 ? TextA[f.zeile2].str() : "");
  }
}

TEST(Aufgabenregeln, StartLineGeometryAndTheWarningsFartherOut) {
  Aufgabe(4);
  Platziere(StartPunkt.x, StartPunkt.y, WP1Punkt.x, WP1Punkt.y, -3000, 0);
  StartLinie();
  ASSERT_EQ(StartlinieAktiv, 1);
  // 2000 m long, centred on the start point, across the course to turnpoint
  // 1, 5 m above the ground; the arrow 100 m ahead along the course.
  const float b = Richtung(StartPunkt.x, StartPunkt.y, WP1Punkt.x, WP1Punkt.y) / 57.3f;
  EXPECT_NEAR(StartlinieA.x, StartPunkt.x - 1000 * std::cos(b), 0.05);
  EXPECT_NEAR(StartlinieA.y, StartPunkt.y - 1000 * std::sin(b), 0.05);
  EXPECT_NEAR(StartlinieB.x, StartPunkt.x + 1000 * std::cos(b), 0.05);
  EXPECT_EQ(StartlinieB.z, -455.0f);
  EXPECT_NEAR(AbflugPfeil.Spitze.x, StartPunkt.x + 100 * std::sin(b), 0.05);
  EXPECT_NEAR(AbflugPfeil.Spitze.y, StartPunkt.y - 100 * std::cos(b), 0.05);
  EXPECT_NEAR(AbflugPfeil.FluegelR.x, StartPunkt.x + 65 * std::sin(b) + 30 * std::cos(b), 0.05);
  EXPECT_NEAR(Entfernung2D(AbflugPfeil.Ende.x, AbflugPfeil.Ende.y, StartPunkt.x, StartPunkt.y), 100, 0.05);

  // The first warning beyond 5 km; then only every 100 frames and only
  // farther out than at the last warning.
  struct Schritt {
    float vor;
    std::int32_t frame;
    bool warnung;
  } schritte[] = {{-5500, 7, true},   {-5600, 8, false},   {-5400, 100, false},
                  {-5700, 200, true}, {-8000, 301, false}, {-8000, 300, true}};
  for (const Schritt& s : schritte) {
    SCOPED_TRACE(s.vor);
    MeldungenLeeren();
    FrameZaehler = s.frame;
    Platziere(StartPunkt.x, StartPunkt.y, WP1Punkt.x, WP1Punkt.y, s.vor, 0);
    StartLinie();
    EXPECT_EQ(Zeile(1), s.warnung ? TextA[27].str() : "");
  }
  EXPECT_NEAR(StartAbstandMax, 8000, 0.5);
}

TEST(Aufgabenregeln, TurnpointSectors) {
  struct Fall {
    const char* name;
    std::int32_t typ, modus;
    Byte wp1vorher;
    int punkt;          // the turnpoint the glider is placed at
    float vor, rechts;  // from it, along the leg that reaches it
    Byte wp1, wp2, warnung, freigegeben;
  } faelle[] = {
      {"700 m short", 4, 0, 0, 1, -700, 0, 0, 0, 0, 0},
      {"500 m short: in the zone, no warning yet", 4, 0, 0, 1, -500, 0, 0, 0, 0, 0},
      {"390 m short: the warning", 4, 0, 0, 1, -390, 0, 0, 0, 1, 0},
      {"370 m short: reached", 4, 0, 0, 1, -370, 0, 1, 0, 1, 0},
      {"550 m beyond the turnpoint: reached", 4, 0, 0, 1, 550, 0, 1, 0, 0, 0},
      {"out-and-return: turnpoint 1 releases the finish", 3, 0, 0, 1, 100, 0, 1, 0, 1, 1},
      {"photo rule: no sector", 4, 1, 0, 1, 0, 0, 0, 0, 0, 0},
      {"second window: no turnpoint at all", 4, 2, 0, 1, 0, 0, 0, 0, 0, 0},
      {"turnpoint 2 within 380 m releases the finish", 4, 0, 1, 2, 0, 300, 1, 1, 1, 1},
      {"turnpoint 2 only after turnpoint 1", 4, 0, 0, 2, 0, 0, 0, 0, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Aufgabe(f.typ);
    AufgabeGestartet = 1;
    WendepunktModus = f.modus;
    WP1Erreicht = f.wp1vorher;
    WP2Erreicht = ZielFreigegeben = 0;
    WPWarnung = {};
    WP1Zeit = WP2Zeit = 0;
    if (f.punkt == 1)
      Platziere(WP1Punkt.x, WP1Punkt.y, StartPunkt.x, StartPunkt.y, -f.vor, f.rechts);
    else
      Platziere(WP2Punkt.x, WP2Punkt.y, WP1Punkt.x, WP1Punkt.y, -f.vor, f.rechts);
    WendepunktNaehe();
    EXPECT_EQ(WP1Erreicht, f.wp1);
    EXPECT_EQ(WP2Erreicht, f.wp2);
    EXPECT_EQ(WPWarnung[static_cast<std::size_t>(f.punkt)], f.warnung);
    EXPECT_EQ(ZielFreigegeben, f.freigegeben);
    EXPECT_EQ(WP1Zeit, f.wp1 && !f.wp1vorher ? 40000.0f : 0.0f);
    EXPECT_EQ(WP2Zeit, f.wp2 ? 40000.0f : 0.0f);
  }
}

TEST(Aufgabenregeln, GoalFlightReleasesTheFinishWithin5KmEvery64Frames) {
  Aufgabe(2);
  AufgabeGestartet = 1;
  Platziere(ZielPunkt.x, ZielPunkt.y, StartPunkt.x, StartPunkt.y, 4900, 0);
  FrameZaehler = 65;
  WendepunktNaehe();
  EXPECT_EQ(ZielFreigegeben, 0);
  FrameZaehler = 128;
  WendepunktNaehe();
  EXPECT_EQ(ZielFreigegeben, 1);
}

TEST(Aufgabenregeln, FinishLine) {
  // The triangle's last leg runs from turnpoint 2 to the finish; "vor" is
  // measured from the finish point along that leg, so positive is beyond it.
  struct Fall {
    const char* name;
    float vor, rechts;
    std::int32_t frame;
    Byte linie, ziel;
    int zeile1;
  } faelle[] = {
      {"8 km out: no line yet", -8000, 0, 16, 0, 0, 0},
      {"6 km out: the line is built", -6000, 0, 16, 1, 0, 0},
      {"short of the line, close by", -300, 0, 16, 1, 0, 0},
      {"beyond, 500 m from the finish", 20, 500, 16, 1, 1, 31},
      {"beyond, in a frame between two tests: still the finish", 20, 500, 17, 1, 1, 31},
      {"beyond, 1500 m aside", 20, 1500, 32, 1, 0, 168},
      {"beyond, 1500 m aside, between two tests: no message", 20, 1500, 33, 1, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Aufgabe(4);
    AufgabeGestartet = WP1Erreicht = WP2Erreicht = ZielFreigegeben = 1;
    ZiellinieAktiv = ZielErreicht = 0;
    MeldungenLeeren();
    FrameZaehler = f.frame;
    // Coming down the leg: the line is built on the way in, 6 km out.
    if (f.vor > -7000) {
      Platziere(ZielPunkt.x, ZielPunkt.y, WP2Punkt.x, WP2Punkt.y, 6000, 0);
      ZielLinie();
    }
    Platziere(ZielPunkt.x, ZielPunkt.y, WP2Punkt.x, WP2Punkt.y, -f.vor, -f.rechts);
    ZielLinie();
    EXPECT_EQ(ZiellinieAktiv, f.linie);
    EXPECT_EQ(ZielErreicht, f.ziel);
    EXPECT_EQ(Ankunftszeit, f.ziel ? 40000.0f : 0.0f);
    EXPECT_EQ(Zeile(1), f.zeile1 ? TextA[f.zeile1].str() : "");
    Ankunftszeit = 0;
  }
  // The line across the bearing from turnpoint 2 to the start point, through the finish.
  const float b = Richtung(WP2Punkt.x, WP2Punkt.y, StartPunkt.x, StartPunkt.y) / 57.3f;
  EXPECT_NEAR(ZiellinieA.x, ZielPunkt.x - 1000 * std::cos(b), 0.05);
  EXPECT_NEAR(ZiellinieB.y, ZielPunkt.y + 1000 * std::sin(b), 0.05);
  EXPECT_EQ(ZiellinieA.z, -455.0f);
}

TEST(Aufgabenregeln, PhotoModeTopViewOverTheStartLineAndBack) {
  Aufgabe(4);
  WendepunktModus = 1;
  Cockpitsicht = 1;
  KameraNick = 0.2f;
  KameraGier = 1.0f;
  Kameraabstand = 30;
  Kurs = 0.7f;
  BildBreite = 800;
  BildHoehe = 600;
  // 150 m before the line: the top view, with the camera saved.
  Platziere(StartPunkt.x, StartPunkt.y, WP1Punkt.x, WP1Punkt.y, -150, 0);
  StartLinie();
  EXPECT_EQ(FotoModus, 1);
  EXPECT_EQ(DraufsichtAktiv, 1);
  EXPECT_EQ(SichtVerfolger, 1);
  EXPECT_EQ(Cockpitsicht, 0);
  EXPECT_EQ(KameraNick, -1.5706806f);
  EXPECT_EQ(Kameraabstand, 100.0f);
  EXPECT_EQ(KameraSicherung, (std::array<float, 3>{0.2f, 40.0f, 0.7f}));
  // Across the line: the departure photo (taken at the frame's end, the
  // photo buffer holding no frame yet), back to the cockpit with the saved camera.
  Platziere(StartPunkt.x, StartPunkt.y, WP1Punkt.x, WP1Punkt.y, 10, 0);
  StartLinie();
  EXPECT_EQ(AufgabeGestartet, 1);
  EXPECT_EQ(FotoNamen[0], FotoPfad + LandschaftName + "-Start.PCX");
  EXPECT_EQ(FotoAngefordert[3], 1);
  EXPECT_EQ(Cockpitsicht, 1);
  EXPECT_EQ(SichtVerfolger, 0);
  EXPECT_EQ(FotoModus, 0);
  EXPECT_EQ(DraufsichtAktiv, 0);
  EXPECT_EQ(DraufsichtErfolgt, 0);
  EXPECT_EQ(KameraNick, 0.2f);
  EXPECT_EQ(Kameraabstand, 40.0f);
  EXPECT_EQ(KameraGier, 0.7f);
  EXPECT_EQ(Seitenverhaeltnis, 800.0f / 600.0f);

  // A view key ended the top view before the finish photo: the return keeps
  // the camera as it is, there being nothing saved any more.
  KameraNick = 0.3f;
  Kameraabstand = 55;
  DraufsichtVerlassen();
  EXPECT_EQ(KameraNick, 0.3f);
  EXPECT_EQ(Kameraabstand, 55.0f);
}

}  // namespace
