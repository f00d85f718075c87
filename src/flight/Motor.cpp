#include "flight/Motor.h"

namespace gw {

void AuxEngineStep() {}

}  // namespace gw
