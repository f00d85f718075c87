// The auxiliary engine's start, run and stop sequence, once per frame.
#pragma once

namespace gw {

void AuxEngineStep();

}  // namespace gw
