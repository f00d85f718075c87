// Bitmap fonts of the 2D kit (".fgf" files).
//
// File layout: byte 0 F, byte 1 H (glyph cell height in rows).  With the
// highest bit of F set the font has 256 glyphs (codes 0..255) and a cell takes
// C = (F and 127) x H bytes; four blocks follow, one per 64 codes, each of 64
// width bytes, 64 height bytes and 64 cells.  Otherwise the font has 96 glyphs
// (codes 32..127), C = F x H, and 96 width bytes, 96 height bytes and 96 cells
// follow.  A glyph w wide and h high fills the first h x ceil(w / 8) bytes of
// its cell (at least one byte): h rows top to bottom of ceil(w / 8) bytes, one
// bit per pixel, the leftmost pixel in the highest bit.  In memory the rows of
// every glyph are reversed (bottom-up, like the kit's pictures).  The font's
// descent is the number of whole zero rows at the bottom of "A".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gw {

inline constexpr int kFgfMaxFonts = 256;  // handles 1..256

struct FgfFont {
  int glyphCount = 0;  // 96 or 256
  int firstCode = 0;   // 32 or 0
  int cellHeight = 0;  // H
  int cellBytes = 0;   // C
  int descent = 0;
  std::array<std::uint8_t, 256> width{};   // by character code; 0 outside the font
  std::array<std::uint8_t, 256> height{};  // by character code
  std::vector<std::uint8_t> cells;         // glyphCount cells of cellBytes, rows bottom-up

  bool HasGlyph(int code) const { return code >= firstCode && code < firstCode + glyphCount; }
  // Bytes per glyph row: ceil(width / 8).
  int RowBytes(int code) const { return HasGlyph(code) ? (width[code] + 7) / 8 : 0; }
  // The glyph's rows, bottom row first; nullptr for a code outside the font.
  const std::uint8_t* Glyph(int code) const {
    return HasGlyph(code) ? cells.data() + static_cast<std::size_t>(code - firstCode) * cellBytes : nullptr;
  }
};

// Loads a font: its handle 1..256, or 0 when the file cannot be opened, is
// too short, has empty cells (0 bytes or 0 rows), or every handle is taken.
// A damaged file is reported as a warning naming it.
int FgfLoadFont(const std::string& file);
// Frees a font; -1 frees every font.
void FgfFreeFont(int handle);
// The loaded font, or nullptr.
const FgfFont* FgfFontData(int handle);
// The font the kit's text calls use (0 = none).
void FgfSelectFont(int handle);
int FgfSelectedFont();

}  // namespace gw
