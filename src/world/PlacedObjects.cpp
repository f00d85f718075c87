#include "world/PlacedObjects.h"

namespace gw {

std::int32_t ObjektSuchStart = 0;

void CollectPlacedObjectTypes() {}
void LoadPlacedObjects() {}
void PlaceAirportObjects() {}
void LoadCockpitHebel() {}

}  // namespace gw
