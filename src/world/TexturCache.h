// The texture cache of the object models: 200 OpenGL textures shared by all
// models, each loaded the first time a drawer needs it and looked up by its
// full file name, so that a texture used by many models exists once.  A
// texture not bound for about 100 seconds of frames is deleted again by the
// clean-up step, except those of the own glider and its cockpit.
//
// A texture is a square BMP of 128 or 256 pixels.  The colour of its
// top-left pixel is the key colour: pixels of exactly that colour become
// transparent (alpha 0), every other pixel gets the alpha
// round(max(10, (R + G + B) / 3)).  A picture that cannot be read becomes a
// neutral grey texture under its name, so that it is not tried again every
// frame.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Variablen.h"

namespace gw {

inline constexpr int MaxTexturen = 200;
// -1 = slot free; otherwise the slot's own number.
extern std::array<std::int32_t, MaxTexturen> TexturSlots;
extern std::array<std::uint32_t, MaxTexturen> TexturIDs;  // the slot's OpenGL texture
// Full file name (folder + name) of the slot's texture; empty when free.
extern std::array<std::string, MaxTexturen> TexturNamen;
extern std::array<std::int32_t, MaxTexturen> TexturZeit;  // FrameZaehler when a drawer last bound it
// 1 when the slot holds the neutral texture of a picture that could not be read.
extern std::array<Byte, MaxTexturen> TexturErsatz;
// AnzahlTexturen (slots in use) and TexturCursor (next slot the clean-up
// step looks at) live in core/Variablen.h.

// The slot in use whose texture has the full file name `name` (exact
// match); -1 for none.
std::int32_t FindTextur(const std::string& name);
// Loads Ordner + Name (size 128 or 256; smoothing and mipmaps 1 = on) into
// the lowest free slot: the slot, or -1 when the cache is full or the size
// is neither 128 nor 256 (reported).
std::int32_t LoadTextur(std::int32_t Groesse, std::uint8_t Glatt, std::uint8_t Mipmap,
                        const std::string& Ordner, const std::string& Name);
// The RGBA pixels (rows bottom-up, as OpenGL takes them) of a size x size
// picture held as a 24-bit buffer of the 2D kit holds it: rows bottom-up,
// `zeilenAbstand` bytes apart, blue, green, red a pixel.
void TexturPixel(const std::uint8_t* bgr, std::int32_t zeilenAbstand, std::int32_t Groesse,
                 std::uint8_t* rgba);

// One slot per call (once per sub-step while flying): a texture not bound
// for more than 100 x Framerate frames is deleted, unless aircraft model 0
// or 1 uses it, and every model slot that named it becomes -1.
void TexturCacheAufraeumen();

}  // namespace gw
