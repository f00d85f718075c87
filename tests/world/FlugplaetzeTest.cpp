#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/Report.h"
#include "render/KachelIndex.h"
#include "support/TestSupport.h"
#include "traffic/Kumpel.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace {

constexpr double MX = 68530.59675852, MY = 111312.14072877;

// World metres to the file's degrees (origin 10 E, 48 N).
std::string Pos(double x, double y) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7f %.7f", 10.0 + x / MX, 48.0 - y / MY);
  return buf;
}

// One runway block of 11 lines.
struct Richtung {
  double kurs = 270;
  int flag = 1;
  double refX = 5000, refY = 6000;
  double startX = 5100, startY = 6010, pisteX = 5080, pisteY = 6020;
  int seite = 1;
  double laenge = 800, breite = 30;
  int seilende = 5;
  double seil = 700;

  void Zeilen(std::vector<std::string>& z) const {
    z.push_back(std::to_string(flag) + "   points flag");
    z.push_back(Pos(refX, refY) + "   reference point");
    z.push_back(Pos(startX, startY));
    z.push_back(Pos(pisteX, pisteY));
    z.push_back(Pos(0, 0) + "   further point");
    z.push_back(std::to_string(seite));
    z.push_back(std::to_string(laenge));
    z.push_back(std::to_string(breite));
    z.push_back(std::to_string(seilende));
    z.push_back(std::to_string(seil));
    z.push_back("0");
  }
};

struct Platz {
  std::string name = "Testfeld";
  std::string code = "EDXX";
  int startart = 2;
  int typ = 7;
  std::vector<int> segler = {2, 3};
  Richtung a, b;

  Platz() {
    b.kurs = 90;
    b.refX = 5800;
    b.laenge = 900;  // the blocks differ, so the chosen one shows
    b.seil = 600;
  }
  void Zeilen(std::vector<std::string>& z, int nr) const {
    z.push_back(std::to_string(nr) + "  number");
    z.push_back(name);
    z.push_back(code);
    z.push_back(std::to_string(startart));
    z.push_back(std::to_string(typ));
    z.push_back(std::to_string(segler.size()));
    if (!segler.empty()) {
      std::string s;
      for (int t : segler) s += std::to_string(t) + " ";
      z.push_back(s);
    }
    z.push_back(std::to_string(a.kurs) + "  heading A");
    a.Zeilen(z);
    z.push_back(std::to_string(b.kurs) + "  heading B");
    b.Zeilen(z);
  }
};

struct Datei {
  gwtest::BaseFolder base{"airports"};
  std::vector<Platz> plaetze;
  std::vector<std::string> z;

  Datei() {
    gw::Lon0 = 10.0f;
    gw::Lat0 = 48.0f;
    gw::SceneryXMin = gw::SceneryYMin = 0;
    for (auto& s : gw::HeightGrid) s.fill(-450.0f);
    gw::Windrichtung = 90.0f / 57.3f;  // blowing toward the east
    gw::AirportinfoDatei = base.Path("Daten\\Landschaften\\T\\Airportinfo.txt");
  }
  void Schreibe() {
    z = {std::to_string(plaetze.size()) + "  airfields"};
    for (std::size_t i = 0; i < plaetze.size(); ++i) plaetze[i].Zeilen(z, static_cast<int>(i) + 1);
    Text();
  }
  void Text() const {
    std::string s;
    for (const auto& l : z) s += l + "\r\n";
    base.Write("Daten/Landschaften/T/Airportinfo.txt", s);
  }
};

TEST(ReadAirportinfo, TheDirectionIntoTheWind) {
  struct Fall {
    float wind;  // degrees, toward which it blows
    double kursA;
    bool a;
  } faelle[] = {
      {90, 270, true},   {90, 90, false}, {90, 250, true},  {90, 70, false},  {270, 90, true},
      {270, 270, false}, {0, 90, true},   {0, 270, true},   {0, 89.9, false}, {0, 270.1, false},
      {0, 180, true},    {200, 10, true}, {350, 170, true}, {10, 350, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.wind) + " " + std::to_string(f.kursA));
    Datei d;
    gw::Windrichtung = f.wind / 57.3f;
    Platz p;
    p.a.kurs = f.kursA;
    p.b.kurs = std::fmod(f.kursA + 180, 360);
    d.plaetze = {p};
    d.Schreibe();
    gw::ReadAirportinfo();
    const auto& r = gw::Flugplaetze[0];
    EXPECT_FLOAT_EQ(r.Pistenrichtung, static_cast<float>(f.a ? f.kursA : p.b.kurs) / 57.3f);
    EXPECT_FLOAT_EQ(r.Pistenlaenge, f.a ? 800.0f : 900.0f);
    EXPECT_NEAR(r.Bezugspunkt.x, f.a ? 5000 : 5800, 0.07);
  }
}

// Headings of the file are taken within one turn, before the direction into
// the wind (here toward the east) is chosen: 630 degrees is 270, so heading
// A is used; -270 is 90, so heading B is.
TEST(ReadAirportinfo, RunwayHeadingsWithinOneTurn) {
  struct Fall {
    double kursA, kursB;
    float grad;  // the heading used
  } faelle[] = {
      {630, 90, 270}, {-90, 90, 270}, {-270, 630, 270}, {90, 188743680, 0}, {990, 90, 270},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.kursA) + " " + std::to_string(f.kursB));
    Datei d;
    Platz p;
    p.a.kurs = f.kursA;
    p.b.kurs = f.kursB;
    d.plaetze = {p};
    d.Schreibe();
    gw::ReadAirportinfo();
    EXPECT_FLOAT_EQ(gw::Flugplaetze[0].Pistenrichtung, f.grad / 57.3f);
  }
}

TEST(ReadAirportinfo, LinesValueByValue) {
  Datei d;
  Platz p;
  p.name = "   Ober Unterdorf am langen See   ";  // 20 characters kept, then trimmed
  p.code = "EDAB code and more";
  p.startart = 1;
  p.typ = 9;
  p.segler = {};  // no glider-type line: heading A follows at once
  Platz q;
  q.name = "  Zweiter  Platz";
  q.segler = {4, 5, 6};
  d.plaetze = {p, q};
  d.Schreibe();
  gw::KumpelDefinitionen[9].Wort19 = 1.25f;
  gw::ReadAirportinfo();
  ASSERT_EQ(gw::AnzahlFlugplaetze, 2);
  const auto& a = gw::Flugplaetze[0];
  EXPECT_EQ(a.Name, "Ober Unterdorf am");
  EXPECT_EQ(a.Kennung, "EDAB code an");
  EXPECT_EQ(a.Startart, 1);
  EXPECT_EQ(a.Windentyp, 9);
  EXPECT_EQ(a.Schleppertyp, 0);
  EXPECT_FLOAT_EQ(a.Windenzugfaktor, 1.25f);
  EXPECT_EQ(a.AnzahlSegler, 0);
  EXPECT_EQ(a.Seilendentyp, 5);
  EXPECT_FLOAT_EQ(a.Pistenbreite, 30.0f);
  EXPECT_FLOAT_EQ(a.Seillaenge, 700.0f);
  EXPECT_EQ(a.Punktangabe, 1);
  const auto& b = gw::Flugplaetze[1];
  EXPECT_EQ(b.Name, "Zweiter  Platz");  // blanks inside stay
  EXPECT_EQ(b.Startart, 2);
  EXPECT_EQ(b.Schleppertyp, 7);
  EXPECT_EQ(b.Windentyp, 0);
  EXPECT_FLOAT_EQ(b.Windenzugfaktor, gw::KumpelDefinitionen[0].Wort19);  // definition 0 without a winch
  ASSERT_EQ(b.AnzahlSegler, 3);
  EXPECT_EQ(b.Seglertypen[0], 4);
  EXPECT_EQ(b.Seglertypen[2], 6);
}

TEST(ReadAirportinfo, PointsGivenOrDerivedFromTheReferencePoint) {
  Datei d;
  gw::Windrichtung = 180.0f / 57.3f;  // toward the south: heading A 0 (north) is used
  Platz links;                        // positive circuit side: the start point lies left of the centre line
  links.a.kurs = 0;
  links.b.kurs = 180;
  Platz rechts = links;
  rechts.a.seite = -3;
  Platz gegeben = links;
  gegeben.a.flag = 0;
  d.plaetze = {links, rechts, gegeben};
  d.Schreibe();
  gw::ReadAirportinfo();
  // Heading north, 30 m wide: 5 m north and 15 m west of the reference point,
  // the runway point 20 m north of it.  (The file's degrees carry about
  // 0.07 m in x and 0.2 m in y; the side angle 1.5706806 is a little less
  // than a right angle, which moves the side offsets by millimetres.)
  const auto& l = gw::Flugplaetze[0];
  const auto& R = l.Bezugspunkt;
  EXPECT_NEAR(R.x, 5000, 0.07);
  EXPECT_NEAR(R.y, 6000, 0.25);
  EXPECT_FLOAT_EQ(R.z, -450.0f);
  EXPECT_NEAR(l.Pistenstart.x - R.x, -15, 5e-3);
  EXPECT_NEAR(l.Pistenstart.y - R.y, -5, 5e-3);
  EXPECT_FLOAT_EQ(l.Pistenstart.z, -450.0f);
  EXPECT_NEAR(l.Aufsetzpunkt.x - R.x, 0, 1e-3);
  EXPECT_NEAR(l.Aufsetzpunkt.y - R.y, -20, 1e-3);
  EXPECT_FLOAT_EQ(l.Aufsetzpunkt.z, -450.0f);
  // The winch 700 m along the heading from the start point.
  EXPECT_NEAR(l.Windenpunkt.x - l.Pistenstart.x, 0, 2e-3);
  EXPECT_NEAR(l.Windenpunkt.y - l.Pistenstart.y, -700, 1e-3);
  EXPECT_FLOAT_EQ(l.Windenpunkt.z, -450.0f);
  const auto& r = gw::Flugplaetze[1];
  EXPECT_NEAR(r.Pistenstart.x - r.Bezugspunkt.x, 15, 5e-3);
  EXPECT_EQ(r.Platzrundenseite, -3);
  // Points flag 0: the file's points unchanged, their z left for the traffic.
  const auto& g = gw::Flugplaetze[2];
  EXPECT_NEAR(g.Pistenstart.x, 5100, 0.07);
  EXPECT_NEAR(g.Pistenstart.y, 6010, 0.25);
  EXPECT_EQ(g.Pistenstart.z, 0.0f);
  EXPECT_NEAR(g.Aufsetzpunkt.x, 5080, 0.07);
  EXPECT_NEAR(g.Aufsetzpunkt.y, 6020, 0.25);
  EXPECT_EQ(g.Aufsetzpunkt.z, 0.0f);
  EXPECT_EQ(g.Punktangabe, 0);
  EXPECT_NEAR(g.Windenpunkt.y - g.Pistenstart.y, -700, 1e-3);
}

TEST(ReadAirportinfo, CentresUseBothDirectionsWhateverTheWind) {
  Datei d;
  for (int k = 0; k < 28; ++k) gw::HeightGrid[30 + k][30 + 26] = -400.0f - k;  // a slope along y = 6000
  Platz p;
  p.segler = {};
  Platz q;  // with glider types
  q.b.refY = 6200;
  d.plaetze = {p, q};
  d.Schreibe();
  gw::ReadAirportinfo();
  const auto& c = gw::Flugplaetze[0].Zentrum;
  EXPECT_NEAR(c.x, 5400, 0.07);
  EXPECT_NEAR(c.y, 6000, 0.25);
  EXPECT_FLOAT_EQ(c.z, gw::GetTerrainHeight(c.x, c.y));
  EXPECT_NE(c.z, -450.0f);  // on the slope
  EXPECT_NEAR(gw::Flugplaetze[1].Zentrum.y, 6100, 0.25);
}

TEST(ReadAirportinfo, ListsBeyondTheTablesAreCut) {
  Datei d;
  Platz viele;
  viele.segler = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  Platz fremd;
  fremd.typ = 400;  // beyond the aircraft-type table
  fremd.segler = {3, -1, 399, 1000};
  fremd.a.seilende = -2;
  d.plaetze = {viele, fremd};
  d.Schreibe();
  gw::CaptureWarnings(true);
  gw::ReadAirportinfo();
  const std::string& w = gw::CapturedWarnings();
  ASSERT_EQ(gw::AnzahlFlugplaetze, 2);
  EXPECT_EQ(gw::Flugplaetze[0].AnzahlSegler, 10);
  EXPECT_EQ(gw::Flugplaetze[0].Seglertypen[9], 10);
  EXPECT_NE(w.find("Airportinfo.txt, line 8: 12 glider types at airfield 0, the record holds 10"),
            std::string::npos)
      << w;
  EXPECT_FLOAT_EQ(gw::Flugplaetze[0].Pistenlaenge, 800.0f);  // the next line is still heading A
  const auto& f = gw::Flugplaetze[1];
  EXPECT_EQ(f.Schleppertyp, 0);
  EXPECT_NE(w.find("tow-plane type 400 of airfield 1 refused"), std::string::npos) << w;
  ASSERT_EQ(f.AnzahlSegler, 2);  // -1 and 1000 refused
  EXPECT_EQ(f.Seglertypen[0], 3);
  EXPECT_EQ(f.Seglertypen[1], 399);
  EXPECT_NE(w.find("glider type 1000 of airfield 1 refused"), std::string::npos) << w;
  EXPECT_EQ(f.Seilendentyp, 0);
  EXPECT_NE(w.find("cable-end type -2"), std::string::npos) << w;
}

TEST(ReadAirportinfo, MoreThanAHundredAirfieldsAndNone) {
  Datei d;
  Platz p;
  p.segler = {};
  d.plaetze.assign(101, p);
  d.plaetze[99].name = "Letzter";
  d.plaetze[100].name = "Zuviel";
  d.Schreibe();
  gw::CaptureWarnings(true);
  gw::ReadAirportinfo();
  EXPECT_EQ(gw::AnzahlFlugplaetze, 100);
  EXPECT_EQ(gw::Flugplaetze[99].Name, "Letzter");
  EXPECT_NE(gw::CapturedWarnings().find("101 airfields, the table holds 100"), std::string::npos);

  d.plaetze.clear();
  d.Schreibe();
  gw::ReadAirportinfo();
  EXPECT_EQ(gw::AnzahlFlugplaetze, 0);
}

// Start and finish airfield of the start file must be among the airfields
// read: one beyond them falls back to 0 with a message naming the start
// file's line, and the current airfield follows the start airfield.
TEST(ReadAirportinfo, StartAndFinishAirfieldsBeyondTheAirfieldsRead) {
  struct Fall {
    int plaetze;
    std::int32_t start, ziel;
    std::int32_t startDanach, zielDanach;
    const char *meldung, *schluss;  // "" = none
  } faelle[] = {
      {3, 2, 1, 2, 1, "", ""},
      {3, 3, 1, 0, 1, "Daten/startinfo.txt, line 19: start airfield 3 is beyond the 3 airfields of ",
       "/Daten/Landschaften/T/Airportinfo.txt; airfield 0 is used"},
      {3, 1, 99, 1, 0, "Daten/startinfo.txt, line 20: finish airfield 99 is beyond the 3 airfields of ",
       "Airportinfo.txt; airfield 0 is used"},
      {0, 0, 0, 0, 0, "start airfield 0 is beyond the 0 airfields of ",
       "Airportinfo.txt; there is none to use"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.start) + " and " + std::to_string(f.ziel) + " of " +
                 std::to_string(f.plaetze));
    Datei d;
    d.plaetze.assign(static_cast<std::size_t>(f.plaetze), Platz());
    d.Schreibe();
    gw::StartFlugplatz = f.start;
    gw::AktFlugplatz = f.start;
    gw::VorigerFlugplatz = static_cast<float>(f.start);
    gw::ZielFlugplatz = gw::KonkurrentZielFlugplatz = f.ziel;
    gw::CaptureWarnings(true);
    gw::ReadAirportinfo();
    const std::string& w = gw::CapturedWarnings();
    EXPECT_EQ(gw::StartFlugplatz, f.startDanach);
    EXPECT_EQ(gw::AktFlugplatz, f.startDanach);
    EXPECT_EQ(gw::VorigerFlugplatz, static_cast<float>(f.startDanach));
    EXPECT_EQ(gw::ZielFlugplatz, f.zielDanach);
    EXPECT_EQ(gw::KonkurrentZielFlugplatz, f.zielDanach);
    if (*f.meldung) {
      EXPECT_NE(w.find(f.meldung), std::string::npos) << w;
      EXPECT_NE(w.find(f.schluss), std::string::npos) << w;
    } else {
      EXPECT_EQ(w, "");
    }
  }
}

TEST(ReadAirportinfo, InputErrorsStopTheStartWithFileAndLine) {
  {
    Datei d;
    try {
      gw::ReadAirportinfo();
      FAIL() << "no error";
    } catch (const gw::StartupError& e) {
      EXPECT_NE(std::string(e.what()).find("Airportinfo.txt"), std::string::npos) << e.what();
    }
  }
  {
    Datei d;
    Platz p;
    d.plaetze = {p, p};
    d.Schreibe();
    d.z[1 + 31 + 7] = "wide";  // airfield 2's heading A
    d.Text();
    try {
      gw::ReadAirportinfo();
      FAIL() << "no error";
    } catch (const gw::StartupError& e) {
      EXPECT_NE(std::string(e.what()).find("Airportinfo.txt, line 40"), std::string::npos) << e.what();
    }
    EXPECT_EQ(gw::AnzahlFlugplaetze, 1);  // the airfield read before stays
    EXPECT_EQ(gw::Flugplaetze[0].Name, "Testfeld");
    EXPECT_EQ(gw::Flugplaetze[1].Name, "");
  }
  {
    Datei d;
    Platz p;
    d.plaetze = {p, p};
    d.Schreibe();
    d.z.resize(d.z.size() - 3);  // the last block ends early
    d.Text();
    try {
      gw::ReadAirportinfo();
      FAIL() << "no error";
    } catch (const gw::StartupError& e) {
      EXPECT_NE(std::string(e.what()).find("ends before the last airfield"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("line 61"), std::string::npos) << e.what();
    }
    EXPECT_EQ(gw::AnzahlFlugplaetze, 1);
  }
}

}  // namespace
