// The thermal columns shown on request: one column per thermal of the
// visible list, drawn in the near pass.
#pragma once

namespace gw {

void ZeigeThermikSaeulen();

}  // namespace gw
