#include "world/PlacedObjects.h"

namespace gw {

std::int32_t ObjektSuchStart = 0;

std::int32_t WP1MarkerIndex = -1, WP2MarkerIndex = -1;

void PlacedObjectVerbergen(std::int32_t) {}
std::int32_t StickTyp = -1, SpoilerboxTyp = -1, SpoilerleverTyp = -1, FlapboxTyp = -1, FlapleverTyp = -1;

void CollectPlacedObjectTypes() {}
void LoadPlacedObjects() {}
void PlaceAirportObjects() {}
void LoadCockpitHebel() {}

}  // namespace gw
