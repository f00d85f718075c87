#include "world/PlacedObjects.h"

namespace gw {

void CollectPlacedObjectTypes() {}
void LoadPlacedObjects() {}
void PlaceAirportObjects() {}
void LoadCockpitHebel() {}

}  // namespace gw
