// What covers the ground of the demo landscape at a point: the one
// classifier that the photo tiles are painted from and that the class map of
// the auto-generated scenery is read from, so that woods stand on the woods
// of the photo and houses on its villages.
#pragma once

#include <vector>

#include "Landschaft.h"

namespace demo {

// The kinds of ground, in the order the painter lays them over each other
// (a later one covers an earlier one).
enum class Bodenart {
  Feld,         // meadow or crops
  Wald,         // woods
  Alm,          // meadow above the tree line
  Fels,         // rock above the tree line
  Ufer,         // the river's bank trees
  Fluss,        // the river
  Dorfstrasse,  // a village street
  Dach,         // a village roof
  Garten,       // a village garden
  Werkshof,     // the concrete of an industrial estate
  Werkshalle,   // the roof of a factory hall
  Strasse,      // a road
  Platzrand,    // the mown margin of a runway
  Piste,        // the runway
};

// An industrial estate: an axis-parallel rectangle beside a village.
struct Werk {
  double x0, y0, x1, y1;
};
const std::vector<Werk>& Werke();

// The ground at (x, y) with the elevation e there and the slope (gradient
// length) `hang`: the top kind, and the natural ground under the river,
// villages, estates, roads and runways (Feld, Wald, Alm or Fels).
struct Befund {
  Bodenart art, grund;
};
Befund BodenartBei(double x, double y, double e, double hang);
Bodenart BodenartBei(double x, double y);

// Inside a village plot (22 m a side, counted from the village centre): the
// plot indices, used for the roofs' colours.
void Parzelle(const land::Dorf& d, double x, double y, int& pi, int& pj);

}  // namespace demo
