// Winch launch: the rope forces and the release of the winch cable.
#pragma once

#include <array>

namespace gw {

extern float Seilwinkel;  // angle of the winch cable above the horizontal, rad
// Where the rope was released, in the order z, x, y.
extern std::array<float, 3> Ausklinkpunkt;
// Velocity of the falling winch-cable end, m per step: x, y, z.
extern std::array<float, 3> SeilendeGeschw;

// One winch step inside the forces step: adds the rope forces.
void Windenstart();

}  // namespace gw
