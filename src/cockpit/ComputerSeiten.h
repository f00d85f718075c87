// The pages of the flight computer.
#pragma once

namespace gw {

// The reference mark of the flight computer and the map (world x, y in m):
// where the flight began, moved by the pilot on the moving map.
struct PunktXY {
  float x = 0, y = 0;
};
extern PunktXY ReferenzPunkt;

}  // namespace gw
