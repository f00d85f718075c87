// Placed objects, airfield objects and the cockpit lever models.
#pragma once

#include <cstdint>

namespace gw {

// First object-type index at which the placed-object reader looks for a type
// already registered under the same file name.
extern std::int32_t ObjektSuchStart;

// The turnpoint markers the placed-object loader adds (indices into the
// placed objects; -1 while there is none).
extern std::int32_t WP1MarkerIndex, WP2MarkerIndex;

// Hides a placed object from the cell drawing from now on (its one-character
// type prefix becomes "*"); an index outside the placed objects does nothing.
void PlacedObjectVerbergen(std::int32_t index);

// Object-type indices of the cockpit lever models (stick, airbrake box and
// lever, flap box and lever); -1 until the lever loader registers them.
extern std::int32_t StickTyp, SpoilerboxTyp, SpoilerleverTyp, FlapboxTyp, FlapleverTyp;

void CollectPlacedObjectTypes();
void LoadPlacedObjects();
void PlaceAirportObjects();
void LoadCockpitHebel();

}  // namespace gw
