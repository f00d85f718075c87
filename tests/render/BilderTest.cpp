// The picture loaders, the fonts and the logo of the demo base folder.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "platform/Report.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/Primitive.h"

namespace {

const std::string kAllgemein = std::string(GW_DEMO_DIR) + "/Daten/Allgemeines/";

TEST(Bilder, TheElevenFontsOfTheDemoFolder) {
  gw::FontPfad = kAllgemein + "Fonts/";
  gw::LadeFonts();
  struct Case {
    int index, glyphs;
  } cases[] = {{0, 256}, {1, 256}, {3, 256}, {4, 256},  {5, 256}, {6, 256},
               {7, 256}, {8, 256}, {9, 256}, {10, 256}, {11, 256}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    const gw::FgfFont* f = gw::FgfFontData(gw::FontHandles[c.index]);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->glyphCount, c.glyphs);
    EXPECT_GT(f->width['A'], 0);
    EXPECT_GT(f->descent, 0) << "text stands on a baseline above the cell's bottom";
    EXPECT_LT(f->descent, f->cellHeight);
  }
  EXPECT_EQ(gw::FontHandles[2], 0) << "index 2 is not used";
  // The sizes grow with the name.
  for (int i = 3; i < 9; ++i)
    EXPECT_LT(gw::FgfFontData(gw::FontHandles[i])->cellHeight,
              gw::FgfFontData(gw::FontHandles[i + 1])->cellHeight);
  EXPECT_EQ(gw::FgfFontData(gw::FontHandles[0])->cellHeight, 11);  // ff9x11
  EXPECT_EQ(gw::FgfFontData(gw::FontHandles[0])->width['W'], 9);
  EXPECT_GT(gw::FgfFontData(gw::FontHandles[5])->width[0xE4], 0) << "arial12 has the umlauts";

  // A font folder without the files leaves the handles 0.
  gw::FontPfad = kAllgemein + "NoFonts/";
  gw::LadeFonts();
  for (const auto& c : cases) EXPECT_EQ(gw::FontHandles[c.index], 0);
}

// The rows of a glyph that hold ink (rows from the bottom, as in memory).
std::vector<int> TintenZeilen(const gw::FgfFont& f, int code) {
  std::vector<int> zeilen;
  const std::uint8_t* g = f.Glyph(code);
  const int n = f.RowBytes(code);
  for (int y = 0; g && y < f.height[code]; ++y)
    if (std::any_of(g + y * n, g + (y + 1) * n, [](std::uint8_t v) { return v != 0; })) zeilen.push_back(y);
  return zeilen;
}

// Every character of the language tables (both languages, both unit
// systems) has a glyph with ink in every font of the demo folder: the degree
// sign of the unit texts, the umlauts of the German texts (the capitals with
// their dots above the letter, not cut off by the cell) and the sharp s; and
// the flight computer's font draws them.
TEST(Bilder, TheDemoFontsHoldEveryCharacterTheTextsUse) {
  gw::FontPfad = kAllgemein + "Fonts/";
  gw::LadeFonts();
  std::string zeichen = "\xB0\xC4\xD6\xDC\xE4\xF6\xFC\xDF";
  for (int sprache : {1, 2})
    for (int imperial : {0, 1}) {
      gw::Sprache = sprache;
      gw::ImperialUnits = imperial;
      gw::SetLanguageTexts();
      for (const auto& t : gw::TextA) zeichen += t.view();
      for (const auto& t : gw::TextB) zeichen += t.view();
      for (const auto& t : gw::UnitText) zeichen += t.view();
    }
  for (int index : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
    SCOPED_TRACE(testing::Message() << "font " << index);
    const gw::FgfFont* f = gw::FgfFontData(gw::FontHandles[static_cast<std::size_t>(index)]);
    ASSERT_NE(f, nullptr);
    for (unsigned char c : zeichen) {
      if (c == ' ') continue;
      ASSERT_TRUE(f->HasGlyph(c)) << static_cast<int>(c);
      EXPECT_GT(f->width[c], 0) << static_cast<int>(c);
      EXPECT_FALSE(TintenZeilen(*f, c).empty()) << "code " << static_cast<int>(c) << " has ink";
    }
    for (auto [umlaut, grund] : {std::pair{0xC4, 'A'}, {0xD6, 'O'}, {0xDC, 'U'}}) {
      const std::vector<int> u = TintenZeilen(*f, umlaut), g = TintenZeilen(*f, grund);
      ASSERT_FALSE(u.empty());
      ASSERT_FALSE(g.empty());
      EXPECT_GT(u.back(), g.back()) << "code " << umlaut << ": its dots above the letter, not cut off";
    }
  }

  // The flight computer's font draws the degree sign after a heading.
  gw::VBHaupt = gw::FgwVBAlloc(80, 16);
  gw::FgwVBSelect(gw::VBHaupt);
  gw::FgfSelectFont(gw::FontHandles[0]);
  auto tinte = [](int x0, int x1) {
    int n = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = x0; x < x1; ++x) n += gw::FgwGetPixel(x, y) != 0;
    return n;
  };
  gw::FgwErase();
  gw::FgTextXY(0, 12, -1, 255, 255, 255, "270.0");
  EXPECT_EQ(tinte(45, 80), 0);
  gw::FgTextXY(0, 12, -1, 255, 255, 255, "270.0\xB0");
  EXPECT_GT(tinte(45, 54), 3) << "the degree sign in the sixth cell";
}

TEST(Bilder, LoadersRecordTheResultAndSelectVBHauptAgain) {
  gw::VBHaupt = gw::FgwVBAlloc(8, 8);
  int big = gw::FgwVBAlloc(1600, 1200);
  gw::LadeJPG(big, kAllgemein + "schreibtisch.jpg", 0);
  EXPECT_EQ(gw::BildLadeStatus, 0);
  EXPECT_EQ(gw::FgwVBSelected(), gw::VBHaupt);
  int w = 0, h = 0;
  EXPECT_EQ(gw::FgwJpegSize(kAllgemein + "schreibtisch.jpg", w, h), 0) << "a baseline JPEG";
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);

  gw::LadePCX(big, kAllgemein + "Logo.pcx", 0);
  EXPECT_EQ(gw::BildLadeStatus, 0);
  gw::LadeBMP(big, kAllgemein + "Logo.pcx", 0);
  EXPECT_EQ(gw::BildLadeStatus, 2);
  gw::LadeJPG(big, kAllgemein + "missing.jpg", 0);
  EXPECT_EQ(gw::BildLadeStatus, 1);

  // A buffer the kit refused (negative handle) is not replaced by the one
  // that happens to be selected: nothing is loaded, status 4.
  gw::FgwVBSelect(gw::VBHaupt);
  gw::FgwErase();
  gw::LadePCX(-2, kAllgemein + "Logo.pcx", 0);
  EXPECT_EQ(gw::BildLadeStatus, 4);
  EXPECT_EQ(gw::FgwVBSelected(), gw::VBHaupt);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(gw::FgwGetPixel(x, y), 0);
}

TEST(Bilder, EveryPictureOfTheDemoFolderLoadsWithoutAWarning) {
  gw::VBHaupt = gw::FgwVBAlloc(8, 8);
  int vb = gw::FgwVBAlloc(64, 64);
  int count = 0;
  gw::CaptureWarnings(true);
  for (const auto& e : std::filesystem::recursive_directory_iterator(GW_DEMO_DIR)) {
    std::string ext = e.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string file = e.path().string();
    SCOPED_TRACE(file);
    int w = 0, h = 0;
    gw::FgwPcxHeader header;
    if (ext == ".bmp") {
      gw::LadeBMP(vb, file, 0);
    } else if (ext == ".pcx") {
      EXPECT_EQ(gw::FgwReadPcxHeader(file, header), 0);
      gw::LadePCX(vb, file, 0);
    } else if (ext == ".jpg") {
      EXPECT_EQ(gw::FgwJpegSize(file, w, h), 0);
      gw::LadeJPG(vb, file, 0);
    } else {
      continue;
    }
    EXPECT_EQ(gw::BildLadeStatus, 0);
    ++count;
  }
  EXPECT_EQ(gw::CapturedWarnings(), "");
  gw::CaptureWarnings(false);
  EXPECT_GE(count, 4) << "the demo folder has pictures of each kind";
}

TEST(Bilder, TheLogoIsDrawnTopRightWithBlackTransparent) {
  if (!gw::AppInit("Gleitwerk")) GTEST_SKIP() << "no display";
  gw::BildBreite = 640;
  gw::BildHoehe = 480;
  gw::Farbtiefe = 32;
  gw::InitDisplay();
  gw::InitOpenGL();
  ASSERT_NE(gw::RC1, 0);
  gw::LogoDatei = kAllgemein + "Logo.pcx";
  gw::LogoTextur = 9999;
  gw::LadeLogoTextur();
  EXPECT_NE(gw::LogoTextur, 9999);
  EXPECT_EQ(gw::FgwVBSelected(), gw::VBHaupt);

  // Where the logo has colour it covers the frame, where it is black the
  // frame shows through.  Logo pixel (u, v) from its top-left lands at window
  // pixel (640 - 137 + u, 480 - 20 - v) (GL rows from the bottom).
  int tmp = gw::FgwVBAlloc(128, 128);
  gw::LadePCX(tmp, gw::LogoDatei, 0);
  gw::FgwVBSelect(tmp);
  int ringU = -1, ringV = 64, blackU = 2, blackV = 2;
  for (int u = 0; u < 64 && ringU < 0; ++u)
    if (gw::FgwGetPixel(u, ringV) != 0) ringU = u + 2;
  ASSERT_GE(ringU, 0);
  ASSERT_EQ(gw::FgwGetPixel(blackU, blackV), 0);
  int ring = gw::FgwGetPixel(ringU, ringV);

  glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gw::ZeigeLogo();
  unsigned char p[3];
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(640 - 137 + ringU, 480 - 20 - ringV, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p);
  int r, g, b;
  gw::FgwVBSelect(tmp);
  gw::FgwSplitRGB(ring, r, g, b);
  EXPECT_NEAR(p[0], r, 40);
  EXPECT_NEAR(p[1], g, 40);
  EXPECT_NEAR(p[2], b, 40);
  glReadPixels(640 - 137 + blackU + 1, 480 - 20 - blackV - 1, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p);
  EXPECT_EQ(p[0], 0);
  EXPECT_EQ(p[2], 255) << "black logo pixels are transparent";
  glReadPixels(640 - 140, 480 - 150, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p);
  EXPECT_EQ(p[2], 255) << "outside the logo square";
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  gw::AppShutdown();
}

}  // namespace
