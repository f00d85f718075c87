// Aerodynamic forces and speed.
#pragma once

namespace gw {

void Flugphysik();

}  // namespace gw
