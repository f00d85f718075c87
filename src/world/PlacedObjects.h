// Placed objects, airfield objects and the cockpit lever models.
#pragma once

#include <cstdint>

namespace gw {

// First object-type index at which the placed-object reader looks for a type
// already registered under the same file name.
extern std::int32_t ObjektSuchStart;

void CollectPlacedObjectTypes();
void LoadPlacedObjects();
void PlaceAirportObjects();
void LoadCockpitHebel();

}  // namespace gw
