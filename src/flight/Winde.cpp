#include "flight/Winde.h"

namespace gw {

float Seilwinkel = 0;

void Windenstart() {}

}  // namespace gw
