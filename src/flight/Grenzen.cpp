#include "flight/Grenzen.h"

namespace gw {

std::int32_t TrudelStartFrame = 0;

void Fluggrenzen() {}

}  // namespace gw
