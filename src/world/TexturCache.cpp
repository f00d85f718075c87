#include "world/TexturCache.h"

namespace gw {

std::array<std::int32_t, MaxTexturen> TexturSlots{};

void TexturCacheAufraeumen() {}

}  // namespace gw
