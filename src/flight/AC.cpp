#include "flight/AC.h"

namespace gw {

TACRecord ACRecord;

}  // namespace gw

namespace gw {

void LadeACdata() {}

}  // namespace gw
