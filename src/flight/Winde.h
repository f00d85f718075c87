// Winch launch: the rope forces and the release of the winch cable.
#pragma once

namespace gw {

extern float Seilwinkel;  // angle of the winch cable above the horizontal, rad

// One winch step inside the forces step: adds the rope forces.
void Windenstart();

}  // namespace gw
