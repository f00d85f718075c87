// Attitude: bank, slip and angle of attack follow the controls.
#pragma once

namespace gw {

void Fluglage();

}  // namespace gw
