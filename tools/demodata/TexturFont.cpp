// The texture font "Daten/Allgemeines/Font6_12_9.PCX": a 256 x 256 picture,
// white glyphs on black, holding the 92 characters of the texture-font order
// in three glyph sets of rows of 19 cells:
//   6 x 8 cells   with the first row's bottom at y = 7   (text sizes 6, 10),
//   12 x 16 cells with the first row's bottom at y = 57  (sizes 12, 24),
//   8 x 15 cells  with the first row's bottom at y = 135 (size 8; size 16
//                 reads the same cells 2 rows further down).
// The glyph g of a set lies in row g div 19, column g mod 19; its cell spans
// y from yo + (row - 1) ch to yo + row ch.  Each glyph is rasterised with
// FreeType from DejaVu Sans Mono Bold (Debian's fonts-dejavu-core), one bit per
// pixel, into an ink box that keeps the cell's edge rows and right column
// free, so that neighbouring cells (and the two readings of the 8 x 15 set)
// never show each other's ink.  Written with the kit's PCX writer.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "Demo.h"
#include "platform/Fgw.h"
#include "render/TexturText.h"

namespace demo {
namespace {

constexpr const char* kFace = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";

struct Satz {
  int yo, ch, cw;
  int inkOben;   // first ink row of a cell, counted from the cell's top
  int inkHoehe;  // ink rows
};
// 6 x 8: the top row of the first cell row lies above the picture (y = -1).
// 12 x 16: the last row of its bottom cell row is the first row of the
// 8 x 15 set.  8 x 15: ink in rows 2 .. 14 of the cell, the rows both
// readings (offset 135 and 137) share.
constexpr Satz kSaetze[] = {{7, 8, 6, 1, 7}, {57, 16, 12, 1, 14}, {135, 15, 8, 2, 13}};

// Windows-1252 code of the order -> Unicode (the codes used are Latin-1).
char32_t Unicode(unsigned char c) {
  return static_cast<char32_t>(c);
}

struct Metrik {
  int oben = 0, unten = 0, breite = 0;  // largest ascent above and descent below the baseline, widest bitmap
};

// Measured over the letters and digits; taller signs (brackets, accents)
// are cut at the ink box.
Metrik Messen(FT_Face face, int px) {
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
  Metrik m;
  for (unsigned char c : gw::TexturFontOrdnung) {
    if (!std::isalnum(c)) continue;
    if (FT_Load_Char(face, Unicode(c), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
    const FT_GlyphSlot g = face->glyph;
    m.oben = std::max(m.oben, g->bitmap_top);
    m.unten = std::max(m.unten, static_cast<int>(g->bitmap.rows) - g->bitmap_top);
    m.breite = std::max(m.breite, static_cast<int>(g->bitmap.width));
  }
  return m;
}

void Zeichnen(FT_Face face, const Satz& s) {
  const int inkBreite = s.cw - 1;
  // The largest size whose glyphs all fit the ink box.
  int px = 4;
  for (int p = 30; p >= 4; --p) {
    const Metrik m = Messen(face, p);
    if (m.oben + m.unten <= s.inkHoehe && m.breite <= inkBreite) {
      px = p;
      break;
    }
  }
  const Metrik m = Messen(face, px);
  const int weiss = gw::FgwMapRGB(255, 255, 255);
  for (int g = 0; g < gw::kTexturFontZeichen; ++g) {
    const int reihe = g / gw::kTexturFontSpalten, spalte = g % gw::kTexturFontSpalten;
    const int zelleOben = s.yo + (reihe - 1) * s.ch, zelleLinks = spalte * s.cw;
    if (FT_Load_Char(face, Unicode(gw::TexturFontOrdnung[g]), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
      throw std::runtime_error("no glyph for a texture-font character in " + std::string(kFace));
    const FT_GlyphSlot gs = face->glyph;
    const int bw = static_cast<int>(gs->bitmap.width), bh = static_cast<int>(gs->bitmap.rows);
    const int links = zelleLinks + std::max(0, (inkBreite - bw) / 2);
    // Baseline: the tallest glyph touches the ink box's top.
    int oben = zelleOben + s.inkOben + (m.oben - gs->bitmap_top);
    const int inkOben = zelleOben + s.inkOben, inkUnten = inkOben + s.inkHoehe - 1;
    // A sign that fits the box but lies beyond it (the underscore of the
    // smallest set) is moved in.
    if (bh <= s.inkHoehe) oben = std::clamp(oben, inkOben, inkUnten - bh + 1);
    for (int y = 0; y < bh; ++y) {
      const unsigned char* row = gs->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * gs->bitmap.pitch;
      for (int x = 0; x < bw; ++x) {
        const int px = links + x, py = oben + y;
        if (py < inkOben || py > inkUnten || px < zelleLinks || px >= zelleLinks + inkBreite) continue;
        if (row[x >> 3] & (0x80 >> (x & 7))) gw::FgwWritePixel(px, py, weiss);
      }
    }
  }
}

void WriteTexturFont(const Out& out) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType cannot be started");
  FT_Face face = nullptr;
  if (FT_New_Face(lib, kFace, 0, &face) != 0) {
    FT_Done_FreeType(lib);
    throw std::runtime_error(std::string("cannot open the font ") + kFace + " (package fonts-dejavu-core)");
  }
  gw::FgwVBSetDepth(24);
  const int vb = gw::FgwVBAlloc(gw::kTexturFontGroesse, gw::kTexturFontGroesse);
  if (vb <= 0 || gw::FgwVBSelect(vb) != 0) throw std::runtime_error("no buffer for the texture font");
  for (const Satz& s : kSaetze) Zeichnen(face, s);
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  out.Folder("Daten/Allgemeines");
  const std::string datei = out.Path("Daten/Allgemeines/Font6_12_9.PCX");
  const int fehler = gw::FgwSavePCX(0, 255, 0, 255, datei);
  gw::FgwVBFree(vb);
  if (fehler != 0) throw std::runtime_error("cannot write " + datei);
}

Family reg(45, "texture font", WriteTexturFont);

}  // namespace
}  // namespace demo
