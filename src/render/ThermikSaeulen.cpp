#include "render/ThermikSaeulen.h"

namespace gw {

void ZeigeThermikSaeulen() {}

}  // namespace gw
