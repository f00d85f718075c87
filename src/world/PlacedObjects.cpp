#include "world/PlacedObjects.h"

namespace gw {

std::int32_t WP1MarkerIndex = -1, WP2MarkerIndex = -1;

void PlacedObjectVerbergen(std::int32_t) {}

void CollectPlacedObjectTypes() {}
void LoadPlacedObjects() {}
void PlaceAirportObjects() {}
void LoadCockpitHebel() {}

}  // namespace gw
