// The ground of the demo landscape as an aerial photograph shows it: the
// photo tiles and the hi-res patches are painted from the same colours.
#pragma once

namespace demo {

struct Farbe {
  double r, g, b;
};

// The colour (0 .. 255 a channel) of the ground at world (x, y), lit from the
// north-west.
Farbe Boden(double x, double y);

}  // namespace demo
