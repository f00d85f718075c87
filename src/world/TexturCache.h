// The texture cache of the object models: 200 slots.
#pragma once

#include <array>
#include <cstdint>

namespace gw {

inline constexpr int MaxTexturen = 200;
// -1 = slot free; otherwise the slot's own number.
extern std::array<std::int32_t, MaxTexturen> TexturSlots;

// Releases one unused texture slot; once per sub-step.
void TexturCacheAufraeumen();

}  // namespace gw
