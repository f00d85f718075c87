#include "flight/Schlepp.h"

namespace gw {

float SchleppBahnwinkel = 0;
Byte SchlepperwakeAn = 0;
float Schlepperwake = 0;
float SchleppKurvenbefehl = 0;
float VRefNachSchlepp = 0;

void Flugzeugschlepp() {}
void UpdateTowSpeed() {}

}  // namespace gw
