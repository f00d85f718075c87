#include "world/TexturCache.h"

namespace gw {

std::array<std::int32_t, MaxTexturen> TexturSlots{};
std::array<std::uint32_t, MaxTexturen> TexturIDs{};
std::array<std::int32_t, MaxTexturen> TexturZeit{};

std::int32_t FindTextur(const std::string&) {
  return -1;
}
std::int32_t LoadTextur(std::int32_t, std::uint8_t, std::uint8_t, const std::string&, const std::string&) {
  return -1;
}

void TexturCacheAufraeumen() {}

}  // namespace gw
