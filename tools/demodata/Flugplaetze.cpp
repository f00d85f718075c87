// The airfields of the demo landscape, "Airportinfo.txt": Talheim (winch) in
// the valley and Bergfeld (aero-tow) on the plateau 8.8 km south-east of it,
// both with their runway on the flat ground the terrain model keeps for them.
//
// Aircraft types used (indices into the traffic's "Kumpelinfo.txt"): 0 the
// tow plane, 1 the winch, 2 .. 4 the airfield gliders, 5 the winch cable end.
#include <cmath>
#include <string>
#include <vector>

#include "Demo.h"
#include "Landschaft.h"

namespace demo {
namespace {

using namespace land;

std::string Grad(double x, double y) {
  return Num(XToLon(x), 7) + " " + Num(YToLat(y), 7);
}

// One direction's block: the reference point lies 60 m in from the
// threshold, so the runway outline (60 m behind it to L - 60 ahead) covers
// the runway.
void Richtung(std::vector<std::string>& z, const Platz& p, double kurs) {
  const double h = kurs / 57.3, s = p.seite < 0 ? -90 / 57.3 : 90 / 57.3;
  const double fx = std::sin(h), fy = -std::cos(h);
  const double rx = p.x - (p.laenge / 2 - 60) * fx, ry = p.y - (p.laenge / 2 - 60) * fy;
  const double sx = rx + 5 * fx - 0.5 * p.breite * std::sin(h + s);
  const double sy = ry + 5 * fy + 0.5 * p.breite * std::cos(h + s);
  z.push_back(Num(kurs, 1) + "      heading");
  z.push_back("1         points derived from the reference point");
  z.push_back(Grad(rx, ry) + "   reference point");
  z.push_back(Grad(sx, sy) + "   start point");
  z.push_back(Grad(rx + 20 * fx, ry + 20 * fy) + "   runway point");
  z.push_back(Grad(rx + (p.laenge - 60) * fx, ry + (p.laenge - 60) * fy) + "   far end");
  z.push_back(std::to_string(p.seite) + "         circuit side");
  z.push_back(Num(p.laenge, 0) + "       length m");
  z.push_back(Num(p.breite, 0) + "        width m");
  z.push_back(p.startart == 1 ? "5         cable end" : "0");
  z.push_back(Num(p.seil, 0) + "       cable m");
  z.push_back("0");
}

void WriteAirportinfo(const Out& out) {
  const auto& plaetze = Plaetze();
  std::vector<std::string> z = {std::to_string(plaetze.size()) + "         airfields of the Demo landscape"};
  int nr = 0;
  for (const auto& p : plaetze) {
    z.push_back(std::to_string(++nr));
    z.push_back(p.name);
    z.push_back(p.code);
    z.push_back(std::to_string(p.startart) + (p.startart == 1 ? "         winch" : "         aero-tow"));
    z.push_back(std::to_string(p.typ) +
                (p.startart == 1 ? "         winch type" : "         tow-plane type"));
    z.push_back(std::to_string(p.segler.size()) + "         glider types");
    if (!p.segler.empty()) {
      std::string s;
      for (int t : p.segler) s += std::to_string(t) + " ";
      z.push_back(s);
    }
    Richtung(z, p, p.kursA);
    Richtung(z, p, std::fmod(p.kursA + 180, 360));
  }
  out.WriteText("Daten/Landschaften/Demo/Airportinfo.txt", z);
}

Family reg(24, "airfields", WriteAirportinfo);

}  // namespace
}  // namespace demo
