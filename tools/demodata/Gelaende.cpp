// The elevation grid "heights.txh" of the demo landscape: the header with
// the origin, then the 852 rows of 985 nodes, north to south, west to east,
// one ground z (the negated elevation, metres) per line.
#include <cstdio>
#include <string>

#include "Demo.h"
#include "Landschaft.h"

namespace demo {
namespace {

void WriteHeights(const Out& out) {
  using namespace land;
  std::string s;
  s.reserve(static_cast<std::size_t>(Knoten_X) * Knoten_Y * 9 + 200);
  s += "Demo landscape elevation grid, 985 x 852 nodes, ground z in metres (down positive)\r\n";
  s += Num(Lon0, 8) + "\r\n";   // longitude of the origin
  s += Num(GradX, 8) + "\r\n";  // node spacing in longitude (not read)
  s += Num(GradY, 8) + "\r\n";  // node spacing in latitude (not read)
  s += Num(Lat0, 8) + "\r\n";   // latitude of the origin
  const auto& g = Gitter();
  char buf[24];
  for (int j = 0; j < Knoten_Y; ++j)
    for (int i = 0; i < Knoten_X; ++i) {
      int n = std::snprintf(buf, sizeof buf, "%.1f\r\n", g[static_cast<std::size_t>(i) * Knoten_Y + j]);
      s.append(buf, static_cast<std::size_t>(n));
    }
  out.Write("Daten/Landschaften/Demo/heights.txh", s);
}

Family reg(20, "elevation grid", WriteHeights);

}  // namespace
}  // namespace demo
