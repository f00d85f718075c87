#include "flight/AC.h"

namespace gw {

TACRecord ACRecord;
float Schubwinkel = 0, Fluegelbiegung = 0;

}  // namespace gw

namespace gw {

void LadeACdata() {}

}  // namespace gw
