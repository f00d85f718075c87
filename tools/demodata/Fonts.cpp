// The bitmap fonts of the 2D screens ("Daten/Allgemeines/Fonts/*.fgf"):
// rasterised with FreeType from the DejaVu fonts of the system (Debian's
// fonts-dejavu-core), one bit per pixel.  Every font holds all 256 codes of
// the Windows-1252 code page (the texts have umlauts and the degree sign):
// the proportional "arial" sizes, the fixed "ff" fonts of the flight computer
// and the "digi" fonts with their seven-segment digits.
//
// File layout: F, H, then per block of codes the glyph widths, the glyph
// heights and the glyph cells of C bytes; a glyph fills the first
// h x ceil(w / 8) bytes of its cell, rows top to bottom, leftmost pixel in
// the highest bit.  F = bytes per cell row (top bit set for 256 glyphs).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Demo.h"

namespace demo {
namespace {

const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";

struct FontSpec {
  const char* file;   // output name
  const char* ttf;    // DejaVu face
  int pixelSize;      // em size, pixels
  bool full;          // 256 glyphs (else 96, codes 32..127)
  int fixedWidth;     // glyph width of every glyph (0 = the glyph's advance)
  int fixedHeight;    // cell height (0 = ascender + descender of the face)
  bool sevenSegment;  // digits drawn as seven-segment figures
};

constexpr FontSpec kFonts[] = {
    {"ff9x11.fgf", "DejaVuSansMono.ttf", 10, true, 9, 11, false},
    {"ff12.fgf", "DejaVuSansMono.ttf", 11, true, 8, 12, false},
    {"arial8.fgf", "DejaVuSans.ttf", 8, true, 0, 0, false},
    {"arial10.fgf", "DejaVuSans.ttf", 10, true, 0, 0, false},
    {"arial12.fgf", "DejaVuSans.ttf", 12, true, 0, 0, false},
    {"arial14.fgf", "DejaVuSans.ttf", 14, true, 0, 0, false},
    {"arial16.fgf", "DejaVuSans.ttf", 16, true, 0, 0, false},
    {"arial18.fgf", "DejaVuSans.ttf", 18, true, 0, 0, false},
    {"arial20.fgf", "DejaVuSans.ttf", 20, true, 0, 0, false},
    {"digi13.fgf", "DejaVuSansMono-Bold.ttf", 11, true, 9, 13, true},
    {"digi20.fgf", "DejaVuSansMono-Bold.ttf", 17, true, 13, 20, true},
};

// The characters beyond ASCII that the texts use (the degree sign, the
// German umlauts and sharp s): the fixed fonts hold them whole.
constexpr char kGanz[] = "\xB0\xC4\xD6\xDC\xE4\xF6\xFC\xDF";

// Windows-1252 code -> Unicode (0 = no character).
char32_t Cp1252(int code) {
  static const char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  if (code < 32 || code == 127) return 0;
  if (code >= 0x80 && code < 0xA0) return kHigh[code - 0x80];
  return static_cast<char32_t>(code);
}

// One glyph as a pixel raster (rows top to bottom), before packing.
struct Raster {
  int w = 0, h = 0;
  std::vector<std::uint8_t> px;  // w * h, 1 = ink
  void Set(int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<std::size_t>(y) * w + x] = 1;
  }
};

// The seven segments of a digit in a box: a top, b upper right, c lower
// right, d bottom, e lower left, f upper left, g middle.
void SevenSegment(Raster& r, int digit, int left, int top, int boxW, int boxH) {
  static const char* kSegments[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                      "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
  int t = std::max(1, boxH / 9);  // stroke
  int midY = top + (boxH - t) / 2;
  auto hbar = [&](int y) {
    for (int yy = y; yy < y + t; ++yy)
      for (int x = left + t; x < left + boxW - t; ++x) r.Set(x, yy);
  };
  auto vbar = [&](int x, int y0, int y1) {
    for (int xx = x; xx < x + t; ++xx)
      for (int y = y0 + 1; y < y1; ++y) r.Set(xx, y);
  };
  for (const char* s = kSegments[digit]; *s; ++s) {
    switch (*s) {
      case 'a':
        hbar(top);
        break;
      case 'd':
        hbar(top + boxH - t);
        break;
      case 'g':
        hbar(midY);
        break;
      case 'b':
        vbar(left + boxW - t, top, midY + t / 2);
        break;
      case 'c':
        vbar(left + boxW - t, midY + t / 2, top + boxH - 1);
        break;
      case 'e':
        vbar(left, midY + t / 2, top + boxH - 1);
        break;
      case 'f':
        vbar(left, top, midY + t / 2);
        break;
    }
  }
}

std::vector<std::uint8_t> BuildFont(FT_Library lib, const FontSpec& want) {
  std::string path = std::string(kDejaVu) + want.ttf;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), 0, &face) != 0)
    throw std::runtime_error("cannot open the font " + path + " (package fonts-dejavu-core)");
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(want.pixelSize));
  int asc = static_cast<int>(face->size->metrics.ascender >> 6);
  int desc = static_cast<int>(-(face->size->metrics.descender >> 6));
  int cellH = want.fixedHeight > 0 ? want.fixedHeight : asc + desc;
  if (want.fixedHeight > 0) {
    // Share the fixed height out between ascent and descent as the face does,
    // then lower the baseline as far as the descenders allow for the tallest
    // glyph the texts use (the capital umlauts) to fit whole.
    int total = std::max(asc + desc, 1);
    asc = static_cast<int>(std::lround(static_cast<double>(want.fixedHeight) * asc / total));
    int oben = 0, unten = 0;
    for (int code = 33; code < 256; ++code) {
      if (code >= 127 && std::string_view(kGanz).find(static_cast<char>(code)) == std::string_view::npos)
        continue;
      if (FT_Load_Char(face, Cp1252(code), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
      oben = std::max(oben, face->glyph->bitmap_top);
      if (std::isalpha(code))
        unten = std::max(unten, static_cast<int>(face->glyph->bitmap.rows) - face->glyph->bitmap_top);
    }
    asc = std::max(asc, std::min(oben, cellH - unten));
  }
  int baseline = asc;  // row of the baseline, from the top

  int first = want.full ? 0 : 32;
  int count = want.full ? 256 : 96;
  std::vector<Raster> glyphs(count);
  for (int i = 0; i < count; ++i) {
    int code = first + i;
    Raster& r = glyphs[i];
    r.h = cellH;
    char32_t u = Cp1252(code);
    if (u == 0) {
      r.w = 0;
      continue;
    }
    if (want.sevenSegment && code >= '0' && code <= '9') {
      r.w = want.fixedWidth;
      r.px.assign(static_cast<std::size_t>(r.w) * r.h, 0);
      int boxH = baseline - 1;
      SevenSegment(r, code - '0', 1, baseline - boxH, r.w - 2, boxH);
      continue;
    }
    if (FT_Load_Char(face, u, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
      r.w = 0;
      continue;
    }
    FT_GlyphSlot g = face->glyph;
    int advance = static_cast<int>((g->advance.x + 32) >> 6);
    int bw = static_cast<int>(g->bitmap.width), bh = static_cast<int>(g->bitmap.rows);
    int left = g->bitmap_left;
    if (want.fixedWidth > 0) {
      r.w = want.fixedWidth;
      left = (r.w - bw) / 2;  // centred in the fixed cell
    } else {
      if (left < 0) left = 0;
      r.w = std::max(advance, left + bw);
    }
    r.px.assign(static_cast<std::size_t>(r.w) * r.h, 0);
    int top = baseline - g->bitmap_top;
    for (int y = 0; y < bh; ++y) {
      const unsigned char* row = g->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * g->bitmap.pitch;
      for (int x = 0; x < bw; ++x)
        if (row[x >> 3] & (0x80 >> (x & 7))) r.Set(left + x, top + y);
    }
  }
  FT_Done_Face(face);

  int maxRowBytes = 1;
  for (const Raster& r : glyphs) maxRowBytes = std::max(maxRowBytes, (r.w + 7) / 8);
  int cellBytes = maxRowBytes * cellH;
  std::vector<std::uint8_t> out;
  out.push_back(static_cast<std::uint8_t>(want.full ? (0x80 | maxRowBytes) : maxRowBytes));
  out.push_back(static_cast<std::uint8_t>(cellH));
  int perBlock = want.full ? 64 : 96;
  for (int blk = 0; blk < count / perBlock; ++blk) {
    int b0 = blk * perBlock;
    for (int i = 0; i < perBlock; ++i) out.push_back(static_cast<std::uint8_t>(glyphs[b0 + i].w));
    for (int i = 0; i < perBlock; ++i) out.push_back(static_cast<std::uint8_t>(glyphs[b0 + i].h));
    for (int i = 0; i < perBlock; ++i) {
      const Raster& r = glyphs[b0 + i];
      std::vector<std::uint8_t> cell(cellBytes, 0);
      int rowBytes = (r.w + 7) / 8;
      for (int y = 0; y < r.h && rowBytes > 0; ++y)
        for (int x = 0; x < r.w; ++x)
          if (r.px[static_cast<std::size_t>(y) * r.w + x])
            cell[static_cast<std::size_t>(y) * rowBytes + (x >> 3)] |=
                static_cast<std::uint8_t>(0x80 >> (x & 7));
      out.insert(out.end(), cell.begin(), cell.end());
    }
  }
  return out;
}

void WriteFonts(const Out& out) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType cannot be started");
  try {
    for (const FontSpec& want : kFonts)
      out.Write(std::string("Daten/Allgemeines/Fonts/") + want.file, BuildFont(lib, want));
  } catch (...) {
    FT_Done_FreeType(lib);
    throw;
  }
  FT_Done_FreeType(lib);
}

Family reg(40, "bitmap fonts", WriteFonts);

}  // namespace
}  // namespace demo
