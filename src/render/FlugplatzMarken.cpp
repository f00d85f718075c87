#include "render/FlugplatzMarken.h"

namespace gw {

void DrawFlugplatzMarken() {}

}  // namespace gw
