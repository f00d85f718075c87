// Turbulence, gusts and ridge lift.
#pragma once

namespace gw {

void Turbulenz();

}  // namespace gw
