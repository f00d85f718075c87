#include "world/Autogen.h"

namespace gw {

void RegisterGroundObjects() {}
void AutogenReleaseStep() {}

}  // namespace gw
