#include "flight/ThermikKarte.h"

namespace gw {

void LadeThermikKarte() {}

}  // namespace gw
