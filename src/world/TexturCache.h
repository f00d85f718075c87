// The texture cache of the object models: 200 slots.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace gw {

inline constexpr int MaxTexturen = 200;
// -1 = slot free; otherwise the slot's own number.
extern std::array<std::int32_t, MaxTexturen> TexturSlots;
extern std::array<std::uint32_t, MaxTexturen> TexturIDs;  // the slot's OpenGL texture
extern std::array<std::int32_t, MaxTexturen> TexturZeit;  // FrameZaehler when a drawer last bound it

// The slot in use whose texture has the full file name `name`; -1 for none.
std::int32_t FindTextur(const std::string& name);
// Loads Ordner + Name (size 128 or 256) into a free slot: the slot, or -1
// when the cache is full.
std::int32_t LoadTextur(std::int32_t Groesse, std::uint8_t Glatt, std::uint8_t Mipmap, const std::string& Ordner,
                        const std::string& Name);

// Releases one unused texture slot; once per sub-step.
void TexturCacheAufraeumen();

}  // namespace gw
