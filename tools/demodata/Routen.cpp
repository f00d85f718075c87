// The route traffic of the demo landscape, "Daten/Landschaften/Demo/
// MoveObjects.txt": a powered aircraft flying a loop between Talheim and
// Bergfeld 400 m above the ground, a car driving a loop south of Talheim's
// runway with a stop, a hot-air balloon drifting with the wind west of
// Talheim, an aircraft parked beside Bergfeld's runway, and an LS 4 flying a
// cross-country loop with thermals along the ridge.
//
// Types (indices into "Kumpelinfo.txt", see Verkehr.cpp): 6 the powered
// aircraft, 7 the car, 8 the balloon, 3 the glider.  Point lines: latitude,
// longitude, altitude (m; the balloon's: the top of its band above the
// terrain), speed mode, sink mode, mode code, clearance d (m
// above the terrain), ground speed e (m/s), vertical speed f (m/s).
#include <cmath>
#include <string>
#include <vector>

#include "Demo.h"
#include "Landschaft.h"

namespace demo {
namespace {

using namespace land;

struct Punkt {
  double x, y, hoehe;  // world metres; height above the terrain
  int fahrt, sink, modus;
  double d = 0, e = 0, f = 0;
};

// The altitude written is the height above the terrain there, or (a
// balloon's band) the height itself.
void Objekt(std::vector<std::string>& z, const std::string& name, int typ, int start,
            const std::vector<Punkt>& punkte, bool ueberGrund = true) {
  z.push_back(name);
  z.push_back(std::to_string(typ) + " 0");
  z.push_back(std::to_string(punkte.size()) + " " + std::to_string(start));
  for (const auto& p : punkte)
    z.push_back(Num(YToLat(p.y), 6) + " " + Num(XToLon(p.x), 6) + " " +
                Num((ueberGrund ? Hoehe(p.x, p.y) : 0) + p.hoehe, 1) + " " + std::to_string(p.fahrt) + " " +
                std::to_string(p.sink) + " " + std::to_string(p.modus) + " " + Num(p.d, 1) + " " +
                Num(p.e, 1) + " " + Num(p.f, 1));
}

// A point d metres along heading h (degrees) and e metres to its right from (x, y).
Punkt Bei(double x, double y, double h, double d, double e, Punkt p) {
  const double a = h / 57.3;
  p.x = x + d * std::sin(a) + e * std::cos(a);
  p.y = y - d * std::cos(a) + e * std::sin(a);
  return p;
}

void WriteRouten(const Out& out) {
  const Platz& T = Plaetze()[0];
  const Platz& B = Plaetze()[1];
  std::vector<std::string> z = {"5"};

  // The powered aircraft: north of Talheim over to the east of Bergfeld and
  // back south of both, at cruise (point 2) with the fast leg (point 3) home.
  Objekt(z, "Cessna D-EDMO", 6, 0,
         {{T.x - 2500, T.y - 1500, 400, 2, 2, 5, 150},
          {(T.x + B.x) / 2, T.y - 2500, 400, 2, 2, 5, 150},
          {B.x + 3000, B.y - 1500, 450, 2, 2, 5, 150},
          {B.x + 2500, B.y + 2500, 450, 3, 3, 5, 150},
          {(T.x + B.x) / 2, B.y + 1500, 400, 3, 3, 5, 150},
          {T.x - 3000, T.y + 1500, 400, 2, 2, 5, 150}});

  // The car: a rectangle 300 to 500 m south of the runway, 40 km/h on the
  // long sides and 25 km/h on the short ones; at the west corner it stops
  // for 8 seconds (a mode-10 point on the place of the point before it).
  const double cy = T.y + 300, cy2 = T.y + 500;
  Objekt(z, "Car", 7, 0,
         {{T.x - 500, cy, 0, 0, 0, 1, 0, 11},
          {T.x + 500, cy, 0, 0, 0, 1, 0, 11},
          {T.x + 520, cy2, 0, 0, 0, 1, 0, 7},
          {T.x - 480, cy2, 0, 0, 0, 1, 0, 11},
          {T.x - 480, cy2, 0, 8, 0, 10},
          {T.x - 500, cy + 20, 0, 0, 0, 1, 0, 7}});

  // The balloon: its band from 250 to 650 m above the ground, climbing and
  // sinking at 0.8 m/s; it starts 4 km west of Talheim and drifts east.
  Objekt(z, "Balloon D-OGLW", 8, 0, {{T.x - 4000, T.y - 1200, 650, 0, 0, 4, 250, 0, 0.8}}, false);

  // The parked aircraft: beside the middle of Bergfeld's runway, on the
  // side away from the circuit.
  Objekt(z, "Cessna D-EPAR", 6, 0, {Bei(B.x, B.y, B.kursA, -100, 80, {0, 0, 0, 0, 0, 99})});

  // The glider: a loop from Talheim north, east to the ridge, along its
  // windward face to the south and back west past Bergfeld, thermalling on
  // the way (mode 6); it starts 1000 m above Talheim heading north.
  Objekt(z, "LS 4 D-1977", 3, 0,
         {{T.x, T.y - 1000, 1000, 2, 2, 6, 300},
          {T.x + 2000, T.y - 12000, 900, 2, 2, 6, 300},
          {50500, T.y - 10000, 900, 2, 2, 6, 300},
          {50500, B.y + 8000, 900, 2, 2, 6, 300},
          {B.x, B.y + 6000, 900, 2, 2, 6, 300}});

  out.WriteText("Daten/Landschaften/Demo/MoveObjects.txt", z);
}

Family reg(28, "route traffic", WriteRouten);

}  // namespace
}  // namespace demo
