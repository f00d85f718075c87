// The glider type "Demo": its aircraft data "DemoACdata.txt" and its cockpit
// layout "DemoLayout.txt" in "Daten/AC-Daten/Demo/".
//
// A 15 m single-seater without flaps, retractable gear, no engine.  The
// aerodynamic tables are derived from the published three-point speed polar
// of the LS 4 (Rolladen-Schneider, 15 m Standard Class), taken at 361 kg
// all-up mass without water (wing area 10.5 m^2, sea-level air 1.225 kg/m^3):
//     80 km/h  sink 0.60 m/s
//    120 km/h  sink 0.93 m/s
//    180 km/h  sink 2.30 m/s
// (a parabola through them has its best glide of 39 at 96 km/h and its
// minimum sink of 0.59 m/s at 72 km/h).  Each point gives a lift and a drag
// coefficient: sin(gamma) = w / V, CL = 2 m g cos(gamma) / (rho S V^2),
// CD = CL tan(gamma).  The drag polar is the parabola CD = a + b CL + c CL^2
// through the three (CL, CD) pairs, written for CL = -1.0 .. 2.0 in steps of
// 0.1, so the simulated glide passes through the published points.  The lift
// curve is that of a wing of aspect ratio 21: 0.1 per degree from zero lift
// at -6 degrees of the fuselage datum (the wing is set 3 degrees to it),
// rounding off to CL 1.45 at the stall angle of 10 degrees and
// falling beyond it.
//
// Trimmed hands off it flies from about 190 km/h (trim -4 degrees, CL 0.2,
// 0.7 of its never-exceed speed) to about 75 km/h (trim 7 degrees, CL 1.28,
// short of the buffet below the stall), the range of a real glider's trim;
// the trim keys, which step while the trim is inside the range, reach a
// quarter degree beyond either end (about 200 and 74 km/h).
// Up to its stable bank of 0.8 rad (46 degrees) it rolls back toward level
// by itself, gently near that bank, so a thermalling turn steeper than a
// second's aileron does not wind up into a spiral dive.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Cockpit.h"
#include "Demo.h"

namespace demo {
namespace {

constexpr double Masse = 361, Flaeche = 10.5, Rho = 1.225, G = 9.81;
constexpr double PolarV[3] = {80 / 3.6, 120 / 3.6, 180 / 3.6};
constexpr double PolarW[3] = {0.60, 0.93, 2.30};

// CD = a + b CL + c CL^2 through the three points of the speed polar.
std::array<double, 3> DragParabel() {
  double A[3][4];
  for (int i = 0; i < 3; ++i) {
    const double gamma = std::asin(PolarW[i] / PolarV[i]);
    const double cl = 2 * Masse * G * std::cos(gamma) / (Rho * Flaeche * PolarV[i] * PolarV[i]);
    const double cd = cl * std::tan(gamma);
    A[i][0] = 1;
    A[i][1] = cl;
    A[i][2] = cl * cl;
    A[i][3] = cd;
  }
  for (int c = 0; c < 3; ++c) {  // Gauss-Jordan
    for (int r = 0; r < 3; ++r) {
      if (r == c) continue;
      const double f = A[r][c] / A[c][c];
      for (int k = 0; k < 4; ++k) A[r][k] -= f * A[c][k];
    }
  }
  return {A[0][3] / A[0][0], A[1][3] / A[1][1], A[2][3] / A[2][2]};
}

// The lift curve at angle alpha (degrees), measured from the fuselage datum:
// the wing is set at 3 degrees to it, so the curve of the wing (zero lift at
// -3 degrees of wing incidence) starts at -6 here and the glider with its
// trim neutral (alpha 0, CL 0.6) flies at about 108 km/h.
double Auftrieb(int alpha) {
  static const std::array<double, 44> ca = [] {
    std::array<double, 44> t{};  // wing angles -10 .. 33
    for (int j = 0; j <= 43; ++j) t[j] = 0.1 * (j - 10 + 3);
    // Rounded top and the fall beyond the stall.
    const double oben[] = {1.28, 1.35, 1.41, 1.45, 1.42, 1.34, 1.25, 1.18, 1.12, 1.07, 1.03, 1.0};
    for (int k = 0; k < 12; ++k) t[20 + k] = oben[k];  // wing angle 10 .. 21
    for (int j = 32; j <= 43; ++j) t[j] = 1.0 - 0.012 * (j - 31);
    t[0] = -0.62;  // -10: the negative stall flattens the curve
    t[1] = -0.57;
    return t;
  }();
  return ca[alpha + 3 + 10];
}

void WriteACdata(const Out& out) {
  const auto p = DragParabel();
  std::vector<std::string> l = {
      "Demo LS 4",
      "Gleitwerk demo glider: 15 m single-seater, from the LS 4 polar at 361 kg",
      "flaps: 1; polars CL -1.0 .. 2.0; lift curve -10 .. 30 degrees",
      "-------------------------------------------------------------",
      "1          number of flap settings",
      "75.0       Vne m/s",
  };
  for (int i = 0; i <= 30; ++i) {
    const double cl = -1.0 + 0.1 * i;
    l.push_back(Num(cl, 2) + "  " + Num(p[0] + p[1] * cl + p[2] * cl * cl, 6));
  }
  l.push_back("10.0       stall angle, degrees");
  l.push_back("1.45       CAmax");
  for (int a = -10; a <= 30; ++a) l.push_back(Num(a, 1) + "  " + Num(Auftrieb(a), 3));
  const std::vector<std::string> rest = {
      "-4.0 7.0   trim range, degrees",
      "0",
      "0.4        side-force coefficient per slip",
      "1.0        induced drag: numerator of the factor (line 84 / pi / line 85)",
      Num(1.0 / (3.14159 * p[2]), 6) + "  induced drag: effective aspect ratio (the polar's CL^2 term)",
      "10.5       wing area m^2",
      "15.0       span m (not read)",
      "361        mass without water: 256 kg empty, 105 kg pilot and parachute",
      "0.08       largest airbrake extension",
      "0.008      airbrake step",
      "140        water ballast kg",
      "1.2        roll and pitch damping s",
      "0.35       largest path-angle rate rad/s",
      "0.3        elevator rate while stalled",
      "0.4        roll rate rad/s",
      "0.04       roll-rate step rad/s",
      "0.80       stable bank rad",
      "0.12       rudder rad",
      "0.25       rudder rate rad/s",
      "0.2        roll from rudder",
      "0.15       adverse yaw",
      "1.0        spin margin degrees",
      "-1.5       buffet margin degrees",
      "0.06       spin yaw threshold",
      "0.15       spin yaw rate",
      "1          spin type",
      "0.25       spin pitch change per s",
      "0.0015     spin roll increment",
      "0",
      "1.0        force-feedback spring",
      "0.35       stall pitch-down rate rad/s",
      "0.15       ground attitude rad",
      "5.3        load-factor limit",
      "0.0        thrust-line angle degrees",
      "0.3        slip drag",
      "1.0        wing flex",
      "0.35 0 0.55  winch hook (CG hook) m",
      "2.75 0 0.30  aero-tow hook (nose) m",
      "1.0        points factor",
      "1.0        wind-noise factor",
      "104        index",
      "0          single-seater",
      "DemoCockpit.bmp",
      "DemoLayout.txt",
      "DemoPanel.bmp",
      "DemoCockpit.DDD",
      "DemoAussen.DDD",
      "0          no engine",
      "0",
      "0",
      "-",
      "-",
  };
  l.insert(l.end(), rest.begin(), rest.end());
  out.WriteText("Daten/AC-Daten/Demo/DemoACdata.txt", l);
}

// One needle block of the layout.
void Nadel(std::vector<std::string>& l, int art, double x, double y, double r0, double laenge, double breite,
           int element, std::array<int, 3> farbe, double null, double skala, double min, double max,
           double quadrat, const char* name) {
  l.push_back(std::to_string(art));
  l.push_back("0");
  for (double v : {x, y, r0, laenge, breite}) l.push_back(Num(v, 2));
  l.push_back(std::to_string(element));
  for (int c : farbe) l.push_back(std::to_string(c));
  for (double v : {null, skala, min, max, quadrat}) l.push_back(Num(v, 9));
  for (int k = 0; k < 3; ++k) l.push_back("0");
  l.push_back(std::string("--- ") + name);
}

void WriteLayout(const Out& out) {
  namespace c = cockpit;
  std::vector<std::string> l = {
      "Demo cockpit layout",
      "body frame x forward, y right, z down (m); panel in mm right of and below the panel point",
      "-----",
      "1.75 0.0 -0.22      panel point: the top centre of the panel",
      "1.15 0.0 -0.36      pilot's eye",
  };
  // Screen rows 640, 800, 1024, 1280, 1400/1600; rows 6 .. 10 unused.
  for (const char* r : {"50 -8 0 0", "50 -8 0 0", "50 -8 0 0", "53 -8 0 0", "50 -8 0 0", "50 -8 0 0",
                        "50 -8 0 0", "50 -8 0 0", "50 -8 0 0", "50 -8 0 0"})
    l.push_back(r);
  l.push_back("--- switches");
  // Airspeed, (2), altimeter, vario, clock, heading, compass, averager, speed
  // to fly, yaw string, retractable gear, flap lever, vario 3, vario 2, empty,
  // extras 1 (water-ballast bar) to 5.
  for (int s : {1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0}) l.push_back(std::to_string(s));
  l.push_back("--- panel picture");
  l.push_back("-");
  l.push_back("512 512");
  l.push_back("9          instruments");
  l.push_back("--- needles");
  const std::array<int, 3> weiss{242, 242, 236}, gelb{250, 196, 24}, orange{250, 135, 0};
  Nadel(l, 1, c::Fahrtmesser.x, c::Fahrtmesser.y, -8, 35, 1.5, 3, weiss, c::FahrtNull, c::FahrtSkala,
        c::FahrtMin, c::FahrtMax, c::FahrtBiegung, "airspeed");
  Nadel(l, 1, c::Hoehenmesser.x, c::Hoehenmesser.y, -7, 35, 1.3, 3, weiss, 0, 1000, 0, 99999, 0,
        "altimeter, 1000 m a turn");
  Nadel(l, 1, c::Hoehenmesser.x, c::Hoehenmesser.y, 0, 21, 2.8, 2, weiss, 0, 10000, 0, 99999, 0,
        "altimeter, 10000 m a turn");
  Nadel(l, 1, c::Vario.x, c::Vario.y, -8, 35, 1.5, 3, weiss, c::VarioNull, c::VarioSkala, -c::VarioGrenze,
        c::VarioGrenze, 0, "vario");
  Nadel(l, 1, c::Uhr.x, c::Uhr.y, 0, 23, 0.9, 4, weiss, 0, 0, 0, 0, 0, "clock");
  Nadel(l, 1, 0, 0, 0, 0, 0, 0, weiss, 0, 360, 0, 360, 0, "heading (not fitted)");
  Nadel(l, 1, c::Vario.x, c::Vario.y, 26, 38, 2.6, 2, gelb, c::VarioNull, c::VarioSkala, -c::VarioGrenze,
        c::VarioGrenze, 0, "averager");
  Nadel(l, 1, 0, 0, 0, 0, 0, 0, orange, c::VarioNull, c::VarioSkala, -c::VarioGrenze, c::VarioGrenze, 0,
        "vario 3 (not fitted)");
  Nadel(l, 1, c::Vario2.x, c::Vario2.y, -8, 35, 1.5, 3, weiss, c::VarioNull, c::VarioSkala, -c::VarioGrenze,
        c::VarioGrenze, 0, "vario 2");
  const auto n = [](double v) { return Num(v, 1); };
  const auto i2 = [](int a, int b) { return std::to_string(a) + " " + std::to_string(b); };
  const auto& t = c::TrimmMarke;
  const auto& g = c::Fahrwerksknopf;
  const std::vector<std::string> rest = {
      "1.95 0.0 -0.52   yaw string",
      "0",
      "0",
      "220 30 30",
      "1          mount: a triangle",
      "--- compass drum: atlas column and bitmap row of the heading 180, window (mm)",
      i2(c::KompassSpalte, c::KompassZeile),
      n(c::KompassX) + " " + n(c::KompassOben),
      "0",
      n(c::KompassH) + "     height",
      n(c::KompassB) + "     width",
      "--- message lines on the cockpit picture",
      i2(c::MeldungX, c::MeldungY),
      i2(c::MeldungB, c::MeldungH),
      "--- flight computer",
      i2(c::ComputerX, c::ComputerY),
      i2(c::ComputerB, c::ComputerH),
      "8 4",
      "--- extra A: trim indicator",
      i2(t.links, t.oben),
      i2(t.ankerX, t.ankerY),
      n(c::TrimmX) + " " + n(c::TrimmY),
      i2(t.breite, t.hoehe) + "   width, height",
      n(c::TrimmGain) + "        mm per degree of trim",
      "--- extra B: gear knob",
      i2(g.links, g.oben),
      i2(g.ankerX, g.ankerY),
      n(c::GearX) + " " + n(c::GearEin) + "   retracted",
      n(c::GearX) + " " + n(c::GearAus) + "   extended",
      i2(g.breite, g.hoehe) + "   width, height",
      "--- (not used)",
      "0 0",
      "0 0",
      "0 0",
      "0 0",
      "0",
      "--- (not used)",
      "0 0",
      "0 0",
      "0 0",
      "0 0",
      "0",
      "--- extra E: MacCready readout (centre, size, colour)",
      n(c::McX) + " " + n(c::McY),
      n(c::McTextB) + " " + n(c::TextH),
      "255 176 40",
      "--- altimeter pressure window (centre, size)",
      n(c::DruckX) + " " + n(c::DruckY),
      n(c::DruckTextB) + " " + n(c::TextH),
      "0 0 0",
      "--- extra F: water-ballast bar (left, top, right, bottom) and its colour",
      i2(c::BallastL, c::BallastO),
      i2(c::BallastR, c::BallastU),
      "60 110 230",
      "--- airbrake lever box",
      "1.50 -0.26 0.0",
      "0 0 0",
      "0.14 1.0",
      "--- flap lever box",
      "0 0 0",
      "0 0 0",
      "0 1.0",
      "--- stick",
      "1.55 0.0 0.39",
      "0 6 0",
      "15 15 0",
      "--- end",
  };
  l.insert(l.end(), rest.begin(), rest.end());
  out.WriteText("Daten/AC-Daten/Demo/DemoLayout.txt", l);
}

void WriteFlugzeug(const Out& out) {
  WriteACdata(out);
  WriteLayout(out);
}

Family reg(30, "aircraft data and cockpit layout", WriteFlugzeug);

}  // namespace
}  // namespace demo
