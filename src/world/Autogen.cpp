#include "world/Autogen.h"

namespace gw {

void RegisterGroundObjects() {}
void AutogenReleaseStep() {}
void UpdateDrawAutogen(std::int32_t, std::int32_t) {}

}  // namespace gw
