#include "flight/Schlepp.h"

namespace gw {

float SchleppBahnwinkel = 0;

void Flugzeugschlepp() {}

}  // namespace gw
