// The texture font's character order, glyph sets and cell coordinates, and
// the demo font picture against them (headless).
#include <gtest/gtest.h>

#include <string>

#include "core/Variablen.h"
#include "platform/Fgw.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/TexturText.h"

namespace {

TEST(TexturText, CharacterOrder) {
  struct Fall {
    unsigned char c;
    int index;
  } faelle[] = {{'a', 0},   {'z', 25}, {'A', 26},  {'Z', 51},  {'1', 52},  {'0', 61},  {'!', 62},
                {0xE8, 64}, {'%', 66}, {0x5C, 78}, {'_', 87},  {0xE1, 90}, {0xB0, 91}, {' ', -1},
                {0xFC, -1}, {'@', -1}, {'$', -1},  {'\'', -1}, {0, -1},    {0xFF, -1}};
  for (const Fall& f : faelle) EXPECT_EQ(gw::TexturFontIndex(f.c), f.index) << int(f.c);
}

TEST(TexturText, GlyphSetsBySize) {
  struct Fall {
    int groesse;
    gw::GlyphSatz zweiD, dreiD;
  } faelle[] = {
      {6, {7, 8, 6, 8}, {7, 8, 6, 0}},         {7, {57, 16, 12, 9}, {7, 8, 6, 0}},
      {8, {135, 15, 8, 15}, {135, 15, 8, 0}},  {9, {57, 16, 12, 12}, {135, 15, 8, 0}},
      {10, {7, 8, 6, 16}, {7, 8, 6, 0}},       {11, {57, 16, 12, 15}, {7, 8, 6, 0}},
      {12, {57, 16, 12, 16}, {57, 16, 12, 0}}, {15, {57, 16, 12, 20}, {57, 16, 12, 0}},
      {16, {137, 15, 8, 30}, {137, 15, 8, 0}}, {23, {57, 16, 12, 31}, {137, 15, 8, 0}},
      {24, {57, 16, 12, 32}, {57, 16, 12, 0}}, {30, {57, 16, 12, 40}, {135, 15, 8, 0}},
      {3, {57, 16, 12, 4}, {135, 15, 8, 0}},  // Round(4.0)
      {18, {57, 16, 12, 24}, {137, 15, 8, 0}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "size " << f.groesse);
    const gw::GlyphSatz a = gw::GlyphSatz2D(f.groesse), b = gw::GlyphSatz3D(f.groesse);
    EXPECT_EQ(a.yo, f.zweiD.yo);
    EXPECT_EQ(a.ch, f.zweiD.ch);
    EXPECT_EQ(a.cw, f.zweiD.cw);
    EXPECT_EQ(a.hoehe2D, f.zweiD.hoehe2D);
    EXPECT_EQ(b.yo, f.dreiD.yo);
    EXPECT_EQ(b.ch, f.dreiD.ch);
    EXPECT_EQ(b.cw, f.dreiD.cw);
  }
  // Round(16 x 9 / 12) = Round(12) and Round(16 x 15 / 12) = 20; 16 x 18 / 12 = 24.
  // The glyph rectangle: "A" (26) lies in row 1, column 7.
  const gw::GlyphRechteck q = gw::GlyphKoordinaten({57, 16, 12, 16}, 26);
  EXPECT_FLOAT_EQ(q.s0, 84 / 256.0f);
  EXPECT_FLOAT_EQ(q.s1, 96 / 256.0f);
  EXPECT_FLOAT_EQ(q.tOben, 57 / 256.0f);
  EXPECT_FLOAT_EQ(q.tUnten, 73 / 256.0f);
  const gw::GlyphRechteck r = gw::GlyphKoordinaten({7, 8, 6, 8}, 0);
  EXPECT_FLOAT_EQ(r.tOben, -1 / 256.0f);
  EXPECT_FLOAT_EQ(r.tUnten, 7 / 256.0f);
}

// The demo's font picture holds every glyph of every set inside its cell and
// nothing outside the cells.
TEST(TexturText, DemoFontPictureFitsTheGlyphTable) {
  gw::FgwInit();
  const int vb = gw::FgwVBAlloc(256, 256);
  gw::VBHaupt = gw::FgwVBAlloc(8, 8);
  gw::LadePCX(vb, std::string(GW_DEMO_DIR) + "/Daten/Allgemeines/Font6_12_9.PCX", 0);
  ASSERT_EQ(gw::BildLadeStatus, 0);
  gw::FgwVBSelect(vb);
  std::vector<int> inZelle(256 * 256, 0);
  const gw::GlyphSatz saetze[] = {gw::GlyphSatz2D(6), gw::GlyphSatz2D(12), gw::GlyphSatz2D(8),
                                  gw::GlyphSatz2D(16)};
  for (const gw::GlyphSatz& s : saetze) {
    for (int g = 0; g < gw::kTexturFontZeichen; ++g) {
      const gw::GlyphRechteck q = gw::GlyphKoordinaten(s, g);
      const int x0 = static_cast<int>(q.s0 * 256), x1 = static_cast<int>(q.s1 * 256);
      const int y0 = static_cast<int>(q.tOben * 256), y1 = static_cast<int>(q.tUnten * 256);
      int tinte = 0;
      for (int y = std::max(y0, 0); y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          inZelle[y * 256 + x] = 1;
          tinte += gw::FgwGetPixel(x, y) != 0;
        }
      EXPECT_GT(tinte, 0) << "glyph " << g << " of the set at " << s.yo;
      // The cells never show their neighbours: the right column and, for the
      // 8 x 15 cells, the two rows each reading has to itself stay black.
      for (int y = std::max(y0, 0); y < y1; ++y) EXPECT_EQ(gw::FgwGetPixel(x1 - 1, y), 0) << g << " " << s.yo;
    }
  }
  int draussen = 0;
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      if (!inZelle[y * 256 + x] && gw::FgwGetPixel(x, y) != 0) ++draussen;
  EXPECT_EQ(draussen, 0);
  // Both readings of the 8 x 15 cells hold the whole glyph.
  for (int g = 0; g < gw::kTexturFontZeichen; ++g) {
    const gw::GlyphRechteck a = gw::GlyphKoordinaten(gw::GlyphSatz2D(8), g);
    const gw::GlyphRechteck b = gw::GlyphKoordinaten(gw::GlyphSatz2D(16), g);
    const int x0 = static_cast<int>(a.s0 * 256), x1 = static_cast<int>(a.s1 * 256);
    for (int x = x0; x < x1; ++x) {
      EXPECT_EQ(gw::FgwGetPixel(x, static_cast<int>(a.tOben * 256)), 0);
      EXPECT_EQ(gw::FgwGetPixel(x, static_cast<int>(a.tOben * 256) + 1), 0);
      EXPECT_EQ(gw::FgwGetPixel(x, static_cast<int>(b.tUnten * 256) - 1), 0);
      EXPECT_EQ(gw::FgwGetPixel(x, static_cast<int>(b.tUnten * 256) - 2), 0);
    }
  }
}

}  // namespace
