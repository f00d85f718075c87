#include "flight/Turbulenz.h"

namespace gw {

void Turbulenz() {}

}  // namespace gw
