#include "flight/Schlepp.h"

namespace gw {

float SchleppBahnwinkel = 0;
Byte SchlepperwakeAn = 0;
float Schlepperwake = 0;

void Flugzeugschlepp() {}

}  // namespace gw
