#include "controls/Optionen.h"

namespace gw {

Byte KonkurrentNamenAn = 0;

}  // namespace gw
