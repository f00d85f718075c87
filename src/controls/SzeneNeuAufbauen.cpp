#include "controls/Ansichten.h"

namespace gw {

void SzeneNeuAufbauen() {}

}  // namespace gw
