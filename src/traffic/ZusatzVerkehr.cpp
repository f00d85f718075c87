#include "traffic/ZusatzVerkehr.h"

namespace gw {

std::array<ZusatzObjekt, MaxZusatzVerkehr> ZusatzVerkehr{};
std::int32_t AnzahlZusatzVerkehr = 0;

}  // namespace gw
