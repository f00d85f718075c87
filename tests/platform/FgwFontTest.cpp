/*
 * Builds font files byte by byte, loads them and compares the fonts in memory with what was put
 * in. Glyph descriptions are laid out as a file image, written to a temporary folder and loaded
 * into a handle, through which the font data is then read. The loader is expected to turn the rows
 * of each glyph upside down and to refuse files that are too short or have an empty cell. Handles
 * come from one table shared by the process, and the handle test needs that table empty when it
 * starts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/FgwFont.h"
#include "platform/Report.h"
#include "support/TestSupport.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A glyph as the file holds it: width, height, rows top to bottom.
struct Glyph {
  // The rows are packed at the glyph's own width rounded up to bytes, not at the row width of the
  // cell.
  int code, w, h;
  Bytes rows;
};

// Builds a font file: 96 glyphs (codes 32..127) or 256 glyphs in four blocks.
Bytes FontFile(bool full, int rowBytes, int cellH, const std::vector<Glyph>& glyphs) {
  int c = rowBytes * cellH;
  int first = full ? 0 : 32, count = full ? 256 : 96, perBlock = full ? 64 : 96;
  std::vector<int> w(count, 0), h(count, 0);
  std::vector<Bytes> cells(count, Bytes(c, 0));
  for (const Glyph& g : glyphs) {
    w[g.code - first] = g.w;
    h[g.code - first] = g.h;
    for (std::size_t i = 0; i < g.rows.size(); ++i) cells[g.code - first][i] = g.rows[i];
  }
  // The top bit of the first byte marks the 256-glyph form, and the remaining bits hold the bytes
  // per cell row. One byte per row gives 0x81.
  Bytes out{static_cast<std::uint8_t>(full ? 0x80 | rowBytes : rowBytes), static_cast<std::uint8_t>(cellH)};
  for (int b = 0; b < count / perBlock; ++b) {
    for (int i = 0; i < perBlock; ++i) out.push_back(static_cast<std::uint8_t>(w[b * perBlock + i]));
    for (int i = 0; i < perBlock; ++i) out.push_back(static_cast<std::uint8_t>(h[b * perBlock + i]));
    for (int i = 0; i < perBlock; ++i)
      out.insert(out.end(), cells[b * perBlock + i].begin(), cells[b * perBlock + i].end());
  }
  return out;
}

std::string Write(const std::string& folder, const std::string& name, const Bytes& data) {
  std::string path = folder + name;
  gwtest::WriteFile(path, std::string(data.begin(), data.end()));
  return path;
}

TEST(FgwFont, NinetySixGlyphFontWithRowsReversedAndDescentFromA) {
  std::string dir = gwtest::MakeTempFolder("fonts");
  // Cell rows of 2 bytes, 5 rows.  "A" is 9 pixels wide (2 bytes per row) with
  // two empty rows at the bottom; "!" is 3 wide (1 byte per row).
  Glyph a{65, 9, 5, {0x1C, 0x00, 0x22, 0x00, 0x7F, 0x80, 0x00, 0x00, 0x00, 0x00}};
  // Three pixels need one byte per row even though the cell has two, so this glyph fills only the
  // first 4 of its 10 bytes.
  Glyph bang{33, 3, 4, {0x40, 0x40, 0x00, 0x40}};
  Glyph tilde{126, 6, 2, {0x64, 0x98}};
  std::string path = Write(dir, "small.fgf", FontFile(false, 2, 5, {a, bang, tilde}));
  int h = gw::FgfLoadFont(path);
  ASSERT_GT(h, 0);
  const gw::FgfFont* f = gw::FgfFontData(h);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->glyphCount, 96);
  EXPECT_EQ(f->firstCode, 32);
  EXPECT_EQ(f->cellHeight, 5);
  EXPECT_EQ(f->cellBytes, 10);
  EXPECT_EQ(f->width[65], 9);
  EXPECT_EQ(f->height[65], 5);
  EXPECT_EQ(f->RowBytes(65), 2);
  EXPECT_EQ(f->RowBytes(33), 1);
  // Counted from the bottom of "A": its last two rows are empty.
  EXPECT_EQ(f->descent, 2);
  // Bottom row first in memory.
  const std::uint8_t* g = f->Glyph(65);
  Bytes mem(g, g + 10);
  // Only the order of the rows is reversed. The two bytes within a row keep theirs, so 7F 80 stays
  // 7F 80.
  EXPECT_EQ(mem, (Bytes{0x00, 0x00, 0x00, 0x00, 0x7F, 0x80, 0x22, 0x00, 0x1C, 0x00}));
  const std::uint8_t* e = f->Glyph(33);
  EXPECT_EQ(Bytes(e, e + 4), (Bytes{0x40, 0x00, 0x40, 0x40}));
  EXPECT_EQ(f->Glyph(126)[0], 0x98);
  EXPECT_EQ(f->Glyph(126)[1], 0x64);
  // Codes outside 32..127 have no glyph in this form, yet the width table can still be asked for
  // them and gives 0.
  EXPECT_EQ(f->Glyph(31), nullptr);
  EXPECT_EQ(f->Glyph(128), nullptr);
  EXPECT_EQ(f->Glyph(200), nullptr);
  EXPECT_EQ(f->width[200], 0);
}

TEST(FgwFont, TwoHundredFiftySixGlyphFontInFourBlocks) {
  std::string dir = gwtest::MakeTempFolder("fonts");
  // One byte per row, 4 rows.  Glyphs from every block, "A" without descent.
  Glyph g0{5, 4, 2, {0xF0, 0x90}};
  Glyph a{65, 5, 4, {0x20, 0x50, 0xF8, 0x88}};
  Glyph g150{150, 8, 3, {0xFF, 0x81, 0x7E}};
  Glyph uml{228, 6, 4, {0x48, 0x00, 0x70, 0x90}};  // an umlaut of the code page
  std::string path = Write(dir, "full.fgf", FontFile(true, 1, 4, {g0, a, g150, uml}));
  int h = gw::FgfLoadFont(path);
  ASSERT_GT(h, 0);
  const gw::FgfFont* f = gw::FgfFontData(h);
  EXPECT_EQ(f->glyphCount, 256);
  EXPECT_EQ(f->firstCode, 0);
  EXPECT_EQ(f->cellBytes, 4);
  struct Case {
    int code, w, h;
    // The rows are turned within the glyph's height and not the cell's. Code 5 has two rows, F0
    // 90, which become 90 F0, and the two unused bytes stay behind them.
    Bytes memory;  // bottom row first
  } cases[] = {
      {5, 4, 2, {0x90, 0xF0, 0x00, 0x00}},
      {65, 5, 4, {0x88, 0xF8, 0x50, 0x20}},
      {150, 8, 3, {0x7E, 0x81, 0xFF, 0x00}},
      {228, 6, 4, {0x90, 0x70, 0x00, 0x48}},
      {255, 0, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(f->width[c.code], c.w);
    EXPECT_EQ(f->height[c.code], c.h);
    const std::uint8_t* g = f->Glyph(c.code);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Bytes(g, g + 4), c.memory);
  }
  EXPECT_EQ(f->descent, 0);
}

TEST(FgwFont, RefusedFilesAndHandleTable) {
  std::string dir = gwtest::MakeTempFolder("fonts");
  EXPECT_EQ(gw::FgfLoadFont(dir + "missing.fgf"), 0);
  // A single byte is not even a complete header.
  EXPECT_EQ(gw::FgfLoadFont(Write(dir, "one.fgf", {1})), 0);
  Bytes full = FontFile(false, 1, 3, {});
  Bytes cut(full.begin(), full.end() - 1);
  EXPECT_EQ(gw::FgfLoadFont(Write(dir, "cut.fgf", cut)), 0) << "one byte short";
  Bytes full256 = FontFile(true, 1, 3, {});
  Bytes cut256(full256.begin(), full256.end() - 3);
  EXPECT_EQ(gw::FgfLoadFont(Write(dir, "cut256.fgf", cut256)), 0);

  std::string ok = Write(dir, "ok.fgf", full);
  std::vector<int> handles;
  // Loading the same file again takes a new handle each time, so one file is enough to fill the
  // table.
  for (int i = 0; i < gw::kFgfMaxFonts; ++i) handles.push_back(gw::FgfLoadFont(ok));
  EXPECT_EQ(handles.front(), 1);
  EXPECT_EQ(handles.back(), 256);
  EXPECT_EQ(gw::FgfLoadFont(ok), 0) << "every handle taken";
  gw::FgfSelectFont(7);
  EXPECT_EQ(gw::FgfSelectedFont(), 7);
  gw::FgfFreeFont(7);
  EXPECT_EQ(gw::FgfFontData(7), nullptr);
  EXPECT_EQ(gw::FgfSelectedFont(), 0);
  // Handle 7 is the only free one, so it must be given out again.
  EXPECT_EQ(gw::FgfLoadFont(ok), 7);
  // A handle of -1 frees every font at once, after which numbering starts again at 1.
  gw::FgfFreeFont(-1);
  for (int hnd : {1, 7, 256}) EXPECT_EQ(gw::FgfFontData(hnd), nullptr);
  EXPECT_EQ(gw::FgfLoadFont(ok), 1);
}

TEST(FgwFont, DamagedHeadersAreRefusedWithAMessageNamingTheFile) {
  std::string dir = gwtest::MakeTempFolder("fonts");
  Bytes full = FontFile(false, 1, 3, {});
  // The files with a zero in the header are as long as that header demands, so the length check
  // alone would let them through. Only "cut.fgf" is too short.
  struct Case {
    const char* file;
    Bytes content;
  } cases[] = {
      {"norows.fgf", FontFile(false, 1, 0, {})},
      {"nobytes.fgf", FontFile(false, 0, 5, {})},
      {"nobytes256.fgf", FontFile(true, 0, 5, {})},
      {"cut.fgf", Bytes(full.begin(), full.end() - 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::string path = Write(dir, c.file, c.content);
    gw::CaptureWarnings(true);
    EXPECT_EQ(gw::FgfLoadFont(path), 0);
    EXPECT_NE(gw::CapturedWarnings().find(path), std::string::npos) << gw::CapturedWarnings();
    gw::CaptureWarnings(false);
  }
}

TEST(FgwFont, AGlyphTallerThanItsCellIsCutToTheCell) {
  std::string dir = gwtest::MakeTempFolder("fonts");
  // The cell holds 3 rows of one byte; the glyph claims 9 rows of 2 bytes.
  Bytes file = FontFile(false, 1, 3, {Glyph{66, 12, 3, {1, 2, 3}}});
  file[2 + (66 - 32)] = 12;      // width
  // Heights follow the 96 widths, so the entry for code 66 is at 2 + 96 + 34 = 132. The height is
  // overwritten here because the builder would have no room for 9 rows.
  file[2 + 96 + (66 - 32)] = 9;  // height
  int h = gw::FgfLoadFont(Write(dir, "tall.fgf", file));
  ASSERT_GT(h, 0);
  const gw::FgfFont* f = gw::FgfFontData(h);
  EXPECT_EQ(f->height[66], 1) << "one row of 2 bytes fits into 3 bytes";
  EXPECT_EQ(f->Glyph(66)[0], 1);
  EXPECT_EQ(f->Glyph(67)[0], 0) << "the next cell is untouched";
}

}  // namespace
