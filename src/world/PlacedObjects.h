// Placed objects, airfield objects and the cockpit lever models.
#pragma once

#include <cstdint>

namespace gw {

// Object-type indices of the cockpit lever models (stick, airbrake box and
// lever, flap box and lever); -1 until the lever loader registers them.
extern std::int32_t StickTyp, SpoilerboxTyp, SpoilerleverTyp, FlapboxTyp, FlapleverTyp;

void CollectPlacedObjectTypes();
void LoadPlacedObjects();
void PlaceAirportObjects();
void LoadCockpitHebel();

}  // namespace gw
