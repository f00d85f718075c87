#include "flight/Grenzen.h"

namespace gw {

std::int32_t TrudelStartFrame = 0;
Byte TrudelVorstufe = 0;
Byte FFBBuffet = 0, FFBUeberfahrt = 0;

void Fluggrenzen() {}

}  // namespace gw
