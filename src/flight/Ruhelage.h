// The glider at rest on the ground, on one wing tip.
#pragma once

namespace gw {

void FindFluegelspitzen();
// The bank at which the glider rests (rad).
float BerechneRuhelage();

}  // namespace gw
