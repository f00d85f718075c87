/*
 * Loads bitmap font files into a table of fonts addressed by handle. FgfLoadFont takes the lowest
 * free slot, checks the file's length against its two header bytes, copies the blocks, turns the
 * glyph rows round and stores the font last, so a refused file leaves the table unchanged. The
 * selection is a handle into the same table and falls back to 0 when its font is freed.
 */
#include "platform/FgwFont.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "platform/Dateien.h"
#include "platform/Report.h"

namespace gw {
namespace {

struct FontTable {
  std::array<std::unique_ptr<FgfFont>, kFgfMaxFonts + 1> fonts;  // index = handle
  int selected = 0;
};
FontTable table;

// Reverses the rows of one glyph in place (top-down in the file, bottom-up in memory).
void ReverseRows(std::uint8_t* cell, int rows, int rowBytes) {
  for (int top = 0, bottom = rows - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(cell + top * rowBytes, cell + (top + 1) * rowBytes, cell + bottom * rowBytes);
}

}  // namespace

int FgfLoadFont(const std::string& file) {
  int handle = 0;
  for (int h = 1; h <= kFgfMaxFonts; ++h)
    if (!table.fonts[h]) {
      handle = h;
      break;
    }
  if (!handle) return 0;
  std::optional<std::vector<std::uint8_t>> data;
  try {
    data = ReadWholeFile(file);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  if (!data) return 0;
  const std::vector<std::uint8_t>& d = *data;
  if (d.size() < 2) {
    ReportWarning("font \"" + file + "\" is too short; not loaded");
    return 0;
  }
  auto font = std::make_unique<FgfFont>();
  int f = d[0];
  font->cellHeight = d[1];
  bool full = (f & 0x80) != 0;
  font->glyphCount = full ? 256 : 96;
  font->firstCode = full ? 0 : 32;
  font->cellBytes = (full ? (f & 127) : f) * font->cellHeight;
  int c = font->cellBytes;
  if (c == 0) {  // no glyph could show a pixel
    ReportWarning("font \"" + file + "\": the header claims cells of " + std::to_string(full ? f & 127 : f) +
                  " bytes x " + std::to_string(font->cellHeight) + " rows; not loaded");
    return 0;
  }
  // Blocks: 256 glyphs in four runs of 64 codes, 96 glyphs in one run.
  int perBlock = full ? 64 : 96;
  int blocks = full ? 4 : 1;
  // Each glyph takes a width byte, a height byte and its cell: F = 2 and H = 16 give c = 32 and 2
  // + 96 * 34 = 3266 bytes. Once this size is met, the block copies below stay inside the data;
  // surplus bytes at the end are ignored.
  std::size_t need = 2 + static_cast<std::size_t>(blocks) * perBlock * (2 + static_cast<std::size_t>(c));
  if (d.size() < need) {
    ReportWarning("font \"" + file + "\" has " + std::to_string(d.size()) + " bytes, its header needs " +
                  std::to_string(need) + "; not loaded");
    return 0;
  }
  font->cells.assign(static_cast<std::size_t>(font->glyphCount) * c, 0);
  std::size_t at = 2;
  for (int blk = 0; blk < blocks; ++blk) {
    int first = font->firstCode + blk * perBlock;
    for (int i = 0; i < perBlock; ++i) font->width[first + i] = d[at + i];
    at += perBlock;
    for (int i = 0; i < perBlock; ++i) font->height[first + i] = d[at + i];
    at += perBlock;
    std::copy(d.begin() + at, d.begin() + at + static_cast<std::size_t>(perBlock) * c,
              font->cells.begin() + static_cast<std::size_t>(blk) * perBlock * c);
    at += static_cast<std::size_t>(perBlock) * c;
  }
  for (int code = font->firstCode; code < font->firstCode + font->glyphCount; ++code) {
    int rowBytes = font->RowBytes(code);
    // A glyph of width 0 has no row bytes; skipping it also keeps the division below from dividing
    // by zero.
    if (rowBytes == 0) continue;
    int rows = font->height[code];
    // A glyph that claims more rows than its cell holds is cut to the cell.
    if (rows * rowBytes > c) {
      // With c = 32, a glyph 24 wide takes 3 bytes a row, so a claimed 16 rows (48 bytes) become
      // 10. Storing the height keeps later readers inside the cell too.
      rows = c / rowBytes;
      font->height[code] = static_cast<std::uint8_t>(rows);
    }
    ReverseRows(font->cells.data() + static_cast<std::size_t>(code - font->firstCode) * c, rows, rowBytes);
  }
  // Descent: the zero rows at the bottom of "A" (now the first rows in memory).
  const std::uint8_t* a = font->Glyph(65);
  int aRows = font->height[65], aBytes = font->RowBytes(65);
  int descent = 0;
  if (a && aBytes > 0) {
    // Relies on the reversal above, since it counts from the bottom row. An "A" without a set bit
    // gives its full height.
    while (descent < aRows && std::all_of(a + descent * aBytes, a + (descent + 1) * aBytes,
                                          [](std::uint8_t v) { return v == 0; }))
      ++descent;
  }
  font->descent = descent;
  table.fonts[handle] = std::move(font);
  return handle;
}

void FgfFreeFont(int handle) {
  if (handle == -1) {
    for (auto& f : table.fonts) f.reset();
    table.selected = 0;
    return;
  }
  if (handle < 1 || handle > kFgfMaxFonts) return;
  table.fonts[handle].reset();
  if (table.selected == handle) table.selected = 0;
}

// The pointer stays good while other fonts are loaded, because each font has its own allocation;
// it ends when that font is freed.
const FgfFont* FgfFontData(int handle) {
  if (handle < 1 || handle > kFgfMaxFonts) return nullptr;
  return table.fonts[handle].get();
}

void FgfSelectFont(int handle) {
  // A handle without a font, 0 included, leaves the former selection in place.
  if (FgfFontData(handle)) table.selected = handle;
}

int FgfSelectedFont() {
  return FgfFontData(table.selected) ? table.selected : 0;
}

}  // namespace gw
