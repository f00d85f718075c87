// Placed objects, airfield objects and the cockpit lever models.
#pragma once

namespace gw {

void CollectPlacedObjectTypes();
void LoadPlacedObjects();
void PlaceAirportObjects();
void LoadCockpitHebel();

}  // namespace gw
