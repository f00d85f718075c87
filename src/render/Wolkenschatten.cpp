#include "render/Wolkenschatten.h"

namespace gw {

void BerechneWolkenSchatten() {}

}  // namespace gw
