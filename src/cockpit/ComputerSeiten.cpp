#include "cockpit/ComputerSeiten.h"

namespace gw {

PunktXY ReferenzPunkt;

}  // namespace gw
