// The final-glide calculator against exact glide arithmetic: at the speed it
// returns, the lift and drag coefficients, the glide ratio, the sink and the
// wind along the course are recomputed from the polar itself, and the
// distance over the ground glide ratio plus the energy-height change plus the
// margin plus the safety height must give the height above the goal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/InitVariablen.h"
#include "cockpit/UnitEndanflug.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/Flugphysik.h"
#include "platform/Report.h"
#include "support/TestSupport.h"

namespace {

constexpr double G = 9.81, Pi = 3.141592653589793;
constexpr double Masse = 361, Flaeche = 10.5, Rho = 1.225, Vne = 270;  // km/h

// A parabola CD = a + b CL + c CL^2 per flap; c is shared, so lines 84/85
// give exactly the induced part and the table holds the rest linearly.
struct Klappe {
  double a, b;
};
constexpr double C = 0.02;

double Cd(const Klappe& k, double cl) {
  return k.a + k.b * cl + C * cl * cl;
}

std::string Zahl(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}

// An aircraft data file with the lines the calculator reads; the others
// hold what the flight model would read there.
std::string ACdata(const std::vector<Klappe>& klappen, const std::string& zeile5, double z84, double z85,
                   double flaeche = Flaeche) {
  std::vector<std::string> l = {"Test glider", "-", "-", "-", zeile5};
  std::string vne;
  for (std::size_t k = 0; k < klappen.size(); ++k) vne += Zahl(Vne / 3.6) + " ";
  l.push_back(vne);
  for (int i = 0; i <= 30; ++i) {
    const double cl = -1.0 + 0.1 * i;
    std::string s = Zahl(cl);
    for (const auto& k : klappen) s += " " + Zahl(Cd(k, cl));
    l.push_back(s);
  }
  while (l.size() < 83) l.push_back("0");
  l.push_back(Zahl(z84));
  l.push_back(Zahl(z85));
  l.push_back(Zahl(flaeche));
  std::string text;
  for (const auto& s : l) text += s + "\r\n";
  return text;
}

const std::vector<Klappe> kEineKlappe = {{0.012, -0.004}};

class Endanflug : public testing::Test {
 protected:
  void Lade(const std::string& inhalt) {
    gwtest::BaseFolder base("endanflug");
    datei_ = base.Path("TestACdata.txt");
    base.Write("TestACdata.txt", inhalt);
    gw::InitEndanflug(datei_);
  }
  void LadeStandard() { Lade(ACdata(kEineKlappe, "1", 1.0, 1.0 / (3.14159 * C))); }
  std::string datei_;
};

struct Fall {
  const char* name;
  double windfahrt, windrichtung, kurs;  // km/h, degrees the wind comes from, degrees
  double entfernung, hoehe, fahrt0;      // km, m above the goal's ground, km/h
  bool geloest;
  bool anVne;
};

// The glide over the ground at speed v, recomputed from the polar.
struct Nachrechnung {
  double E, sinken, grundfahrt, grundE, energie, kurs;
};
Nachrechnung Nachrechnen(const Klappe& k, double v, const Fall& f) {
  Nachrechnung n{};
  const double vs = v / 3.6;
  const double cl = 2 * Masse * G / (Rho * Flaeche * vs * vs);
  n.E = cl / Cd(k, cl);
  n.sinken = vs / n.E;
  const double delta = (f.windrichtung - f.kurs) * Pi / 180;
  const double quer = f.windfahrt * std::sin(delta), gegen = f.windfahrt * std::cos(delta);
  n.grundfahrt = std::sqrt(v * v - quer * quer) - gegen;
  n.grundE = n.grundfahrt / 3.6 / n.sinken;
  const double v0 = f.fahrt0 / 3.6;
  n.energie = (vs * vs - v0 * v0) / 2 / G;
  n.kurs = f.kurs + std::asin(quer / v) * 180 / Pi;
  return n;
}

TEST_F(Endanflug, SolvedAndUnsolvedGoalsMatchTheGlideArithmetic) {
  LadeStandard();
  ASSERT_EQ(gw::EndanflugVerfuegbar, 1);
  const Fall faelle[] = {
      {"still air", 0, 0, 90, 30, 1100, 100, true, false},
      {"head wind", 30, 90, 90, 20, 1100, 100, true, false},
      {"tail wind", 30, 270, 90, 40, 1100, 100, true, false},
      {"cross wind", 40, 180, 90, 25, 1100, 100, true, false},
      {"quartering head wind, slow start", 25, 45, 0, 15, 800, 0, true, false},
      {"out of reach", 0, 0, 90, 60, 1100, 100, false, false},
      {"head wind out of reach", 60, 90, 90, 30, 1100, 100, false, false},
      {"so close that even Vne arrives high", 0, 0, 90, 5, 1100, 150, true, true},
      {"close with a tail wind", 20, 200, 30, 4, 900, 120, true, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    float v = -1, kurs = -1, gs = -1, steigen = -777, sinken = -1, e = 0, ge = -1, reserve = 1, eh = -1;
    std::int32_t klappe = -1, n = -1;
    const bool ok =
        gw::SolveEndanflug(v, kurs, gs, Rho, Masse, f.windfahrt, f.windrichtung, f.kurs, f.entfernung,
                           f.hoehe - 100, f.fahrt0, steigen, sinken, e, ge, reserve, eh, klappe, n);
    EXPECT_EQ(ok, f.geloest);
    EXPECT_EQ(klappe, 1);
    ASSERT_GT(v, 0);
    EXPECT_LE(v, Vne + 1e-3) << "never faster than the flap's never-exceed speed";
    if (f.anVne) {
      EXPECT_NEAR(v, Vne, 1e-3);
    }

    const Nachrechnung r = Nachrechnen(kEineKlappe[0], v, f);
    EXPECT_NEAR(sinken, r.sinken, 2e-3 * r.sinken);
    EXPECT_NEAR(gs, r.grundfahrt, 0.05);
    EXPECT_NEAR(eh, r.energie, 0.05);
    EXPECT_NEAR(kurs, r.kurs, 0.01);
    // The height above the goal is spent on the glide, the speed change,
    // the margin and the safety height.
    const double hoehe = f.entfernung * 1000 / r.grundE + r.energie + reserve + 100;
    EXPECT_NEAR(hoehe, f.hoehe, 2.0);
    if (f.geloest) {
      EXPECT_GT(reserve, -10) << "the pages read it as reachable";
      if (f.anVne) {
        EXPECT_GT(reserve, 10) << "at Vne with height to spare";
      } else {
        EXPECT_NEAR(ge, f.entfernung * 1000 / (f.hoehe - 100 - eh), 0.1);
      }
      EXPECT_NE(steigen, -777) << "the climb is written when solved";
      if (f.windfahrt == 0) {
        EXPECT_GE(steigen, 0) << "faster than best glide: a positive MacCready value";
      }
    } else {
      EXPECT_LT(reserve, -10);
    }
  }
}

// Whether a goal can be reached is decided by exact glide arithmetic: of all
// speeds from the best glide to Vne, the one that needs the least height
// (distance / ground speed x sink + the kinetic energy change) decides.  A
// goal that some speed reaches is reported reachable with the true margin of
// the speed shown, however short the glide; one that none reaches reports
// the height missing at the best of them.
TEST_F(Endanflug, ReachableExactlyWhenSomeSpeedReaches) {
  LadeStandard();
  const Fall faelle[] = {
      // distance, height above the goal's ground (100 m of it the safety
      // height), present speed
      {"overhead with 200 m to spare", 0, 0, 90, 0, 300, 100, true, false},
      {"0.1 km out with 20 m", 0, 0, 90, 0.1, 120, 100, true, false},
      {"0.2 km out with 100 m", 0, 0, 90, 0.2, 200, 100, true, false},
      {"0.5 km out with 30 m", 0, 0, 90, 0.5, 130, 100, true, false},
      {"0.5 km out with 30 m, slow", 0, 0, 90, 0.5, 130, 80, true, false},
      {"0.3 km out with 25 m, across the wind", 30, 0, 90, 0.3, 125, 110, true, false},
      {"1 km out into a 40 km/h wind with 60 m", 40, 90, 90, 1, 160, 90, true, false},
      {"60 km/h head wind, 25 km, just enough", 60, 90, 90, 25, 1632, 100, true, false},
      {"80 km/h head wind, 20 km, just enough", 80, 90, 90, 20, 1834, 100, true, false},
      {"60 km/h head wind, 25 km, 12 m short", 60, 90, 90, 25, 1612, 100, false, false},
      {"80 km/h head wind, 20 km, 30 m short", 80, 90, 90, 20, 1795, 100, false, false},
      {"0.2 km out, the speed change costs more than the height", 0, 0, 90, 0.2, 120, 0, false, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const double hd = f.hoehe - 100;
    // The least height any speed from the best glide on needs (the
    // calculator never flies slower than the best glide).
    double vBest = 60;
    for (double v = 60; v <= Vne; v += 0.05)
      if (Nachrechnen(kEineKlappe[0], v, f).E > Nachrechnen(kEineKlappe[0], vBest, f).E) vBest = v;
    double wenigste = 1e9;
    for (double v = vBest; v <= Vne; v += 0.05) {
      const Nachrechnung r = Nachrechnen(kEineKlappe[0], v, f);
      if (r.grundfahrt > 0) wenigste = std::min(wenigste, f.entfernung * 1000 / r.grundE + r.energie);
    }
    ASSERT_EQ(wenigste <= hd, f.geloest) << "the case lies on the side it names: " << wenigste;

    float v = -1, kurs = -1, gs = -1, steigen = -777, sinken = -1, e = 0, ge = -1, reserve = 1, eh = -1;
    std::int32_t klappe = -1, n = -1;
    const bool ok =
        gw::SolveEndanflug(v, kurs, gs, Rho, Masse, f.windfahrt, f.windrichtung, f.kurs, f.entfernung,
                           static_cast<float>(hd), f.fahrt0, steigen, sinken, e, ge, reserve, eh, klappe, n);
    EXPECT_EQ(ok, f.geloest);
    ASSERT_GT(v, 0);
    EXPECT_LE(v, Vne + 1e-3);
    // The margin is that of the speed shown.
    const Nachrechnung r = Nachrechnen(kEineKlappe[0], v, f);
    EXPECT_NEAR(eh, r.energie, 0.05);
    EXPECT_NEAR(gs, r.grundfahrt, 0.05);
    EXPECT_NEAR(f.entfernung * 1000 / r.grundE + r.energie + reserve, hd, 1.0) << "at " << v << " km/h";
    if (f.geloest) {
      EXPECT_GE(reserve, 0) << "reachable, at " << v << " km/h";
      EXPECT_NE(steigen, -777) << "the climb is written when solved";
    } else {
      // Short by what the best speed misses.
      EXPECT_NEAR(reserve, hd - wenigste, 1.0) << "at " << v << " km/h";
    }
  }
}

// The exits without a meaningful glide all report a margin far below the
// pages' threshold, and overwrite what a previous goal left.
TEST_F(Endanflug, FailedExitsAreUnreachable) {
  LadeStandard();
  struct Ausgang {
    const char* name;
    double windfahrt, windrichtung, entfernung, hoehendifferenz, fahrt0;
    double kurs;  // expected heading
  };
  const Ausgang faelle[] = {
      {"height difference below 10 m", 0, 0, 0.5, 9.9, 100, 90},
      {"head wind faster than any speed", 400, 90, 10, 1000, 100, 90},
      {"cross wind beyond the airspeed", 300, 0, 10, 1000, 100, 0},
  };
  for (const Ausgang& a : faelle) {
    SCOPED_TRACE(a.name);
    float v = 123, kurs = 45, gs = 1, steigen = 0, sinken = 0, e = 0, ge = 0, reserve = 55, eh = 0;
    std::int32_t klappe = 0, n = 0;
    EXPECT_FALSE(gw::SolveEndanflug(v, kurs, gs, Rho, Masse, a.windfahrt, a.windrichtung, 90, a.entfernung,
                                    a.hoehendifferenz, a.fahrt0, steigen, sinken, e, ge, reserve, eh, klappe,
                                    n));
    EXPECT_EQ(reserve, gw::EndanflugUnerreichbar);
    EXPECT_TRUE(std::isfinite(kurs));
    if (a.entfernung > 1) {
      EXPECT_NEAR(kurs, a.kurs, 1e-3) << "into the wind";
    }
    if (a.hoehendifferenz < 10) {
      EXPECT_EQ(v, 0) << "nothing left of the previous goal";
    }
  }
}

TEST_F(Endanflug, UnusableDataLeavesTheCalculatorUnavailable) {
  gw::CaptureWarnings(true);
  struct Datei {
    const char* name;
    std::string inhalt;
    const char* meldung;
  };
  const Datei faelle[] = {
      {"line 85 zero", ACdata(kEineKlappe, "1", 1.0, 0.0), "line 85"},
      {"no wing area", ACdata(kEineKlappe, "1", 1.0, 15.9, 0.0), "line 86"},
      {"a drag coefficient of zero", ACdata({{0.0, 0.0}}, "1", 1.0, 15.9), "line 17"},
  };
  for (const Datei& d : faelle) {
    SCOPED_TRACE(d.name);
    Lade(d.inhalt);
    EXPECT_EQ(gw::EndanflugVerfuegbar, 0);
    EXPECT_NE(gw::CapturedWarnings().find(d.meldung), std::string::npos) << gw::CapturedWarnings();
    float v, kurs, gs, steigen, sinken, e, ge, reserve = 0, eh;
    std::int32_t klappe, n;
    EXPECT_FALSE(gw::SolveEndanflug(v, kurs, gs, Rho, Masse, 0, 0, 90, 10, 1000, 100, steigen, sinken, e, ge,
                                    reserve, eh, klappe, n));
    EXPECT_EQ(reserve, gw::EndanflugUnerreichbar);
  }
  gw::InitEndanflug("/nonexistent/ACdata.txt");
  EXPECT_EQ(gw::EndanflugVerfuegbar, 0);
  EXPECT_NE(gw::CapturedWarnings().find("not found"), std::string::npos);
  gw::CaptureWarnings(false);
}

// The file's text with line `zeile` (from 1) replaced.
std::string MitZeile(const std::string& text, int zeile, const std::string& neu) {
  std::size_t a = 0;
  for (int i = 1; i < zeile; ++i) a = text.find("\r\n", a) + 2;
  return text.substr(0, a) + neu + text.substr(text.find("\r\n", a));
}

// Every value the calculator reads is checked against what a glider can
// have; a refused one is named with its file and line.  A refused drag polar
// leaves its flap out, a refused never-exceed speed leaves that flap's
// speeds uncapped, and what the calculator never reads (the CL 2.0 row) is
// not checked at all.
TEST_F(Endanflug, ValuesAGliderCannotHaveAreRefusedWithTheirLine) {
  gw::CaptureWarnings(true);
  const double kf84 = 1.0, kf85 = 1.0 / (3.14159 * C);
  const std::string eine = ACdata(kEineKlappe, "1", kf84, kf85);
  const std::vector<Klappe> zweiK = {{0.010, -0.010}, {0.014, -0.012}};
  const std::string zwei = ACdata(zweiK, "2", kf84, kf85);
  auto cdZeile = [](double cl, double cd1, double cd2) {
    return Zahl(cl) + " " + Zahl(cd1) + " " + Zahl(cd2);
  };
  // A drag of 0.004 at every CL, without induced drag.
  std::string flach = ACdata(kEineKlappe, "1", 0.0, 1.0);
  for (int r = 0; r <= 20; ++r) flach = MitZeile(flach, 17 + r, Zahl(0.1 * r) + " 0.004");
  struct Datei {
    const char* name;
    std::string inhalt;
    const char* meldung;  // nullptr: no warning
    bool verfuegbar;
    int klappen;  // flaps in the best-flap list
  };
  const Datei faelle[] = {
      {"a 0 in the CL 2.0 row, never read", MitZeile(eine, 37, "2.0 0"), nullptr, true, 1},
      {"a never-exceed speed of 0", MitZeile(eine, 6, "0"), "line 6: never-exceed speed 0 m/s of flap 1",
       true, 1},
      {"a never-exceed speed of 3.4e38", MitZeile(eine, 6, "3.4e38"), "line 6: never-exceed speed", true, 1},
      {"a drag coefficient of 1e-45", MitZeile(eine, 22, "0.5 1e-45"),
       "line 22: drag coefficient 1.4013e-45 of flap 1", false, 0},
      {"a negative drag coefficient at CL 1.9", MitZeile(eine, 36, "1.9 -0.05"),
       "line 36: drag coefficient -0.05 of flap 1", false, 0},
      {"a drag coefficient of 3.4e38", MitZeile(eine, 30, "1.3 3.4e38"),
       "line 30: drag coefficient 3.4e+38 of flap 1", false, 0},
      {"flap 2 damaged: flap 1 flies on", MitZeile(zwei, 25, cdZeile(0.8, Cd(zweiK[0], 0.8), 1e-45)),
       "line 25: drag coefficient 1.4013e-45 of flap 2", true, 1},
      {"a CL column out of its line", MitZeile(eine, 20, "7.5 0.02"),
       "line 20: CL 7.5 where the line holds CL 0.3", false, 0},
      {"a wing area of 1e-30", ACdata(kEineKlappe, "1", kf84, kf85, 1e-30), "line 86: wing area 1e-30", false,
       0},
      {"an induced-drag numerator of 1e30", ACdata(kEineKlappe, "1", 1e30, kf85),
       "line 85: induced-drag values", false, 0},
      // The rows hold a constant drag that the induced part, taken out and
      // put back, bends below zero between them.
      {"an induced drag that bends the drag below zero between the rows",
       ACdata({{0.002, 0}}, "1", 0.9 * 3.14159, 1.0),
       "lines 17 and 18: with the induced drag of lines 84 and 85", false, 0},
      {"a glide ratio no wing gives", flach, "line 25: a glide ratio of 202.5 at CL 0.81 of flap 1", false,
       0},
  };
  for (const Datei& d : faelle) {
    SCOPED_TRACE(d.name);
    gw::CaptureWarnings(true);
    Lade(d.inhalt);
    const std::string w = gw::CapturedWarnings();
    if (d.meldung) {
      EXPECT_NE(w.find(datei_ + ", " + d.meldung), std::string::npos) << w;
    } else {
      EXPECT_EQ(w, "");
    }
    EXPECT_EQ(gw::EndanflugVerfuegbar, d.verfuegbar ? 1 : 0);
    EXPECT_EQ(gw::BestFlapAnzahl, d.klappen);
    for (int i = 0; i < gw::BestFlapAnzahl; ++i) {
      EXPECT_TRUE(std::isfinite(gw::BestFlapList[i].Gleitzahl));
      EXPECT_GT(gw::BestFlapList[i].Gleitzahl, 20);
      EXPECT_LT(gw::BestFlapList[i].Gleitzahl, 60);
      EXPECT_EQ(gw::BestFlapList[i].Klappe, 1) << "a refused flap is left out";
    }
    float v = 0, kurs = 0, gs = 0, steigen = 0, sinken = 0, e = 0, ge = 0, reserve = 0, eh = 0;
    std::int32_t klappe = 0, n = 0;
    const bool ok = gw::SolveEndanflug(v, kurs, gs, Rho, Masse, 0, 0, 90, 10, 1000, 100, steigen, sinken, e,
                                       ge, reserve, eh, klappe, n);
    EXPECT_EQ(ok, d.verfuegbar);
    for (float x : {v, kurs, gs, steigen, sinken, e, ge, reserve, eh}) EXPECT_TRUE(std::isfinite(x));
    if (d.verfuegbar) {
      EXPECT_EQ(klappe, 1);
      EXPECT_GT(v, 80);
      EXPECT_LT(v, 400);
    } else {
      EXPECT_EQ(reserve, gw::EndanflugUnerreichbar);
    }
  }
  gw::CaptureWarnings(false);
}

TEST_F(Endanflug, FlapCountIsClampedAndTheDragTableFollowsThePolar) {
  gw::CaptureWarnings(true);
  Lade(ACdata(kEineKlappe, "0", 1.0, 1.0 / (3.14159 * C)));
  EXPECT_EQ(gw::FlapCount, 1);
  EXPECT_EQ(gw::EndanflugVerfuegbar, 1);
  EXPECT_NE(gw::CapturedWarnings().find("line 5"), std::string::npos);
  gw::CaptureWarnings(false);
  // The induced part is exact and the rest linear: between the rows the
  // table gives the parabola.
  for (double cl : {0.05, 0.33, 0.777, 1.234, 1.85})
    EXPECT_NEAR(gw::FlapPolarCd(1, cl), Cd(kEineKlappe[0], cl), 1e-6);
  EXPECT_EQ(gw::FlapPolarCd(1, 1.9f), 1.0f);
  EXPECT_EQ(gw::FlapPolarCd(1, -2.5f), 1.0f);
}

// Two flaps: the fast one wins the list first, the slower one extends it; a
// long glide takes the flap whose best glide is the best.
TEST_F(Endanflug, FlapChoiceFollowsTheBestGlideList) {
  Lade(ACdata({{0.010, -0.010}, {0.014, -0.012}}, "2", 1.0, 1.0 / (3.14159 * C)));
  ASSERT_EQ(gw::EndanflugVerfuegbar, 1);
  ASSERT_GE(gw::BestFlapAnzahl, 1);
  float bester = 0;
  int besteKlappe = 0;
  for (int k = 1; k <= 2; ++k)
    for (int c = 1; c <= 200; ++c)
      if (gw::GleitTabelle[c][k] > bester) {
        bester = gw::GleitTabelle[c][k];
        besteKlappe = k;
      }
  EXPECT_EQ(gw::BestFlapList[gw::BestFlapAnzahl - 1].Klappe, besteKlappe);
  EXPECT_NEAR(gw::BestFlapList[gw::BestFlapAnzahl - 1].Gleitzahl, bester, 1e-4);
  float v, kurs, gs, steigen, sinken, e, ge, reserve, eh;
  std::int32_t klappe = 0, n;
  const bool ok = gw::SolveEndanflug(v, kurs, gs, Rho, Masse, 0, 0, 90, 40, 1000, 100, steigen, sinken, e, ge,
                                     reserve, eh, klappe, n);
  EXPECT_TRUE(ok);
  EXPECT_GE(klappe, 1);
  EXPECT_LE(klappe, 2);
  const Klappe& k = klappe == 1 ? Klappe{0.010, -0.010} : Klappe{0.014, -0.012};
  const Fall f{"", 0, 0, 90, 40, 1100, 100, true, false};
  const Nachrechnung r = Nachrechnen(k, v, f);
  EXPECT_NEAR(40000 / r.grundE + r.energie + reserve + 100, 1100, 2.0);
}

}  // namespace

namespace {

// The demo glider against plain glide arithmetic over every speed: its polar
// as the calculator reads it from the aircraft file (that reading is held to
// the file's numbers above and to the flight model below), the wind
// triangle and the energy height, recomputed here in double precision for
// speeds in steps of 0.05 km/h from the stall to Vne.  The calculator flies
// no slower than the best glide, so of those speeds the ones from the best
// glide on decide whether a goal can be reached.
constexpr double DemoVne = 270;       // km/h, line 6
constexpr double DemoCAmax = 1.45;    // line 39, the stall
constexpr double DemoFlaeche = 10.5;  // m^2, line 86
constexpr double Schritt = 0.05;      // km/h

struct Gleitflug {
  const char* name;
  double masse, windfahrt, windrichtung;  // kg, km/h, degrees the wind comes from; the course is 90
  double entfernung, hd, fahrt0;          // km, height difference (m), present speed (km/h)
};

struct Flug {
  double E, sinken, bedarf;  // glide ratio, m/s, height the glide needs (infinite: no way)
};
Flug Rechne(const Gleitflug& g, double v) {
  Flug f{};
  const double vs = v / 3.6;
  const double cl = 2 * g.masse * G / (Rho * DemoFlaeche * vs * vs);
  f.E = cl / gw::FlapPolarCd(1, static_cast<float>(cl));
  f.sinken = vs / f.E;
  const double delta = (g.windrichtung - 90) * Pi / 180;
  const double quer = g.windfahrt * std::sin(delta), gegen = g.windfahrt * std::cos(delta);
  const double grund = std::fabs(quer) < v ? std::sqrt(v * v - quer * quer) - gegen : -1;
  const double v0 = g.fahrt0 / 3.6;
  f.bedarf = grund > 0 ? g.entfernung * 1000 * f.sinken / (grund / 3.6) + (vs * vs - v0 * v0) / 2 / G
                       : std::numeric_limits<double>::infinity();
  return f;
}

// The MacCready climb for which v is the best speed in still air: where the
// tangent to the sink at v meets zero airspeed.
double MacCready(const Gleitflug& g, double v) {
  const double h = 0.5;
  return (Rechne(g, v + h).sinken - Rechne(g, v - h).sinken) / (2 * h) * v - Rechne(g, v).sinken;
}

struct Durchsicht {
  double vBest;             // best glide through the air
  double vWenigste;         // from the best glide on, the speed that needs least height
  double wenigste, beiVne;  // the height it needs, the height Vne needs
};
Durchsicht Durchsuche(const Gleitflug& g) {
  Durchsicht d{0, 0, std::numeric_limits<double>::infinity(), Rechne(g, DemoVne).bedarf};
  const double vStall = 3.6 * std::sqrt(2 * g.masse * G / (Rho * DemoFlaeche * DemoCAmax));
  double bestesE = 0;
  for (double v = vStall; v <= DemoVne; v += Schritt) {
    const double e = Rechne(g, v).E;
    if (e > bestesE) {
      bestesE = e;
      d.vBest = v;
    }
  }
  for (double v = d.vBest; v <= DemoVne + 1e-9; v += Schritt) {
    const double b = Rechne(g, v).bedarf;
    if (b < d.wenigste) {
      d.wenigste = b;
      d.vWenigste = v;
    }
  }
  return d;
}

// The calculator on g, held to the brute force: reachable exactly when some
// speed reaches; solved with the fastest speed that still arrives (0 .. 1 m
// to spare) or Vne where even Vne arrives high; unsolved short by what the
// best speed misses; the margin and the climb those of the speed shown.
void Pruefe(const Gleitflug& g, const Durchsicht& b) {
  float v = -1, kurs, gs, steigen = -777, sinken, e, ge, reserve = 1, eh;
  std::int32_t klappe, n;
  const bool ok = gw::SolveEndanflug(v, kurs, gs, Rho, g.masse, g.windfahrt, g.windrichtung, 90, g.entfernung,
                                     g.hd, g.fahrt0, steigen, sinken, e, ge, reserve, eh, klappe, n);
  EXPECT_EQ(ok, b.wenigste <= g.hd) << "the best speed " << b.vWenigste << " km/h leaves "
                                    << g.hd - b.wenigste << " m";
  if (!std::isfinite(b.wenigste)) {
    EXPECT_EQ(reserve, gw::EndanflugUnerreichbar);
    EXPECT_EQ(steigen, 0);
    return;
  }
  EXPECT_GE(v, b.vBest - 0.5) << "never slower than the best glide";
  EXPECT_LE(v, DemoVne + 1e-3);
  const Flug f = Rechne(g, v);
  EXPECT_NEAR(reserve, g.hd - f.bedarf, 0.5) << "the margin of the speed shown, " << v << " km/h";
  EXPECT_NEAR(steigen, MacCready(g, v), 0.02) << "the climb of the speed shown, " << v << " km/h";
  if (!ok) {
    EXPECT_NEAR(reserve, g.hd - b.wenigste, 1.0) << "at " << v << " km/h";
  } else if (g.hd >= b.beiVne) {
    EXPECT_NEAR(v, DemoVne, 1e-3) << "even Vne arrives high";
  } else {
    EXPECT_GE(reserve, 0) << "solved, at " << v << " km/h";
    EXPECT_LE(reserve, 1.0) << "the fastest speed that still arrives, at " << v << " km/h";
    EXPECT_GE(v, b.vWenigste - 0.5) << "faster than the speed that needs least height";
  }
}

class EndanflugBruteForce : public testing::Test {
 protected:
  void SetUp() override {
    gw::InitEndanflug(std::string(GW_DEMO_DIR) + "/Daten/AC-Daten/Demo/DemoACdata.txt");
    ASSERT_EQ(gw::EndanflugVerfuegbar, 1);
  }
};

// The corners of the sweep below, with the figures of the glides that were
// misread: "solved" with height missing, a goal 260 m within reach read as
// out of range, a best speed just above the best glide never tried.
TEST_F(EndanflugBruteForce, CornersOfTheSweep) {
  const double keine = std::nan("");
  struct Fall {
    Gleitflug g;
    bool erreichbar;
    double vWenigste, reserve;  // where given: the best speed and what it leaves
  };
  const Fall faelle[] = {
      {{"still air, 100 km", 361, 0, 0, 100, 2853, 100}, true, 95.7, keine},
      {{"still air, 100 km, 3 m short", 361, 0, 0, 100, 2550, 100}, false, 95.7, keine},
      {{"water ballast, still air, 100 km", 501, 0, 0, 100, 2600, 100}, true, keine, keine},
      {{"60 km/h ahead, 35 km", 361, 60, 90, 35, 2224, 100}, true, 124.7, 260},
      {{"15 km/h ahead, 100 km, from 90 km/h", 361, 15, 90, 100, 3035, 90}, true, 99.9, 9.9},
      {{"water ballast, 20 km/h ahead, 100 km", 501, 20, 90, 100, 3100, 110}, true, keine, keine},
      {{"water ballast, 80 km/h ahead, 20 km", 501, 80, 90, 20, 1320, 100}, true, keine, keine},
      {{"30 km/h abeam, 50 km", 361, 30, 0, 50, 1345, 100}, true, keine, keine},
      {{"110 km/h abeam: no way at the best glide", 361, 110, 0, 10, 600, 100}, true, keine, keine},
      {{"ballast, 40 km/h at 45 degrees, 75 km, 4 m short", 501, 40, 45, 75, 2630, 100}, false, keine, keine},
      {{"1 km into 30 km/h with 40 m", 361, 30, 90, 1, 40, 100}, true, keine, keine},
      {{"1 km into 30 km/h with 30 m", 361, 30, 90, 1, 30, 100}, false, keine, keine},
      {{"0.5 km with 300 m: Vne arrives high", 361, 0, 0, 0.5, 300, 100}, true, keine, keine},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.g.name);
    const Durchsicht b = Durchsuche(f.g);
    ASSERT_EQ(b.wenigste <= f.g.hd, f.erreichbar) << "the case lies on the side it names";
    if (!std::isnan(f.vWenigste)) {
      EXPECT_NEAR(b.vWenigste, f.vWenigste, 0.1);
    }
    if (!std::isnan(f.reserve)) {
      EXPECT_NEAR(f.g.hd - b.wenigste, f.reserve, 0.5);
    }
    Pruefe(f.g, b);
  }
}

// The same invariants over a grid: winds of 0 .. 80 km/h ahead, abeam and
// at 45 degrees, 1 .. 100 km, with and without water ballast, and heights
// from 50 m short of the best speed's need to 3000 m above it.
TEST_F(EndanflugBruteForce, SweepOverWindDistanceAndMass) {
  int faelle = 0;
  for (double masse : {361.0, 501.0})
    for (double wind = 0; wind <= 80; wind += 10)
      for (double richtung : {90.0, 45.0, 0.0})
        for (double entfernung : {1.0, 2.0, 5.0, 10.0, 20.0, 35.0, 50.0, 75.0, 100.0}) {
          Gleitflug g{"", masse, wind, richtung, entfernung, 0, 100};
          const Durchsicht b = Durchsuche(g);
          for (double abstand : {-50.0, -5.0, -1.5, 1.5, 5.0, 50.0, 500.0, 3000.0}) {
            g.hd = b.wenigste + abstand;
            if (std::fabs(g.hd) < 10) continue;  // no glide to solve
            SCOPED_TRACE(testing::Message() << masse << " kg, " << wind << " km/h from " << richtung << ", "
                                            << entfernung << " km, " << g.hd << " m");
            Pruefe(g, b);
            ++faelle;
            if (HasFailure()) return;
          }
        }
  EXPECT_GT(faelle, 3000);
}

// The demo glider: the calculator's drag (induced part of lines 84 and 85
// plus the table's rest) is the flight model's polar.
TEST(EndanflugDemo, ReproducesTheFlightPolar) {
  const std::string exe = std::string(GW_DEMO_DIR) + "/EXE";
  ASSERT_EQ(::chdir(exe.c_str()), 0);
  gw::ReadStartInfo();
  gw::InitVariablen();
  gw::LadeACdata();
  gw::InitEndanflug(gw::ACDatenPfad + gw::FlugzeugTyp + "ACdata.txt");
  ASSERT_EQ(gw::EndanflugVerfuegbar, 1);
  for (double cl = 0.12; cl < 1.85; cl += 0.0737)
    EXPECT_NEAR(gw::FlapPolarCd(1, static_cast<float>(cl)), gw::WiderstandsBeiwert(1, static_cast<float>(cl)),
                1e-4)
        << cl;
}

}  // namespace
