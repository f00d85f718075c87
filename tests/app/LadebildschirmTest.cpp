// The loading screen's panel and bar, the quit dialog's keys, its drawing and
// its wait, and the loading picture's size limit; without a window (the kit's
// buffers are plain memory).
#include <SDL_image.h>
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <set>

#include "app/Ladebildschirm.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "platform/Fgw.h"
#include "platform/FgwZeichnen.h"
#include "platform/Report.h"
#include "platform/Tastatur.h"
#include "platform/Zufall.h"
#include "render/Display.h"
#include "support/TestSupport.h"

namespace {

// The window-size buffers the screens draw with.
void Puffer(int w, int h) {
  gw::BildBreite = w;
  gw::BildHoehe = h;
  gw::ClipMinX = 0;
  gw::ClipMaxX = w - 1;
  gw::ClipMinY = 0;
  gw::ClipMaxY = h - 1;
  gw::FgwInit();
  gw::FgwSetClip(0, w - 1, 0, h - 1);
  gw::VBHaupt = gw::FgwVBAlloc(w, h);
  gw::LadeBildVB = gw::FgwVBAlloc(w, h);
  gw::VBHauptPixel = gw::FgwVBAddress(gw::VBHaupt);
}

TEST(Ladebildschirm, BarLengthsAtTwoWindowWidths) {
  struct Fall {
    int breite, prozent;
    int balkenLaenge;  // pixels from x1 + 21
  } faelle[] = {
      {1024, 0, 0},    {1024, 1, 2},     {1024, 50, 114},                 // 113.5 rounds to the even 114
      {1024, 98, 222}, {1024, 100, 227}, {640, 0, 0},     {640, 50, 64},  // 63.5 -> 64
      {640, 30, 38},   {640, 100, 127},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.breite << " wide at " << f.prozent << " %");
    gw::LadePanelLayout l;
    ASSERT_TRUE(gw::LadePanelFuerBreite(f.breite, l));
    EXPECT_EQ(gw::LadeBalkenEnde(l, f.prozent) - (l.x1 + 21) + 1, f.balkenLaenge);
    if (f.prozent == 100) {
      EXPECT_EQ(gw::LadeBalkenEnde(l, 100), l.x2 - 20);
    }

    // Drawn into VBHaupt over the loading picture.
    Puffer(f.breite, f.breite * 3 / 4);
    gw::ShowLoadProgress(f.prozent);
    EXPECT_EQ(gw::LadePanelLinks, l.x1);
    EXPECT_EQ(gw::LadePanelUnten, l.y2);
    gw::FgwVBSelect(gw::VBHaupt);
    const int y = (l.balkenOben + l.balkenUnten) / 2;
    int gruen = 0;
    for (int x = 0; x < f.breite; ++x) gruen += gw::FgwGetPixel(x, y) == 0x00FF00;
    EXPECT_EQ(gruen, f.balkenLaenge);
    if (f.balkenLaenge > 0) {
      EXPECT_EQ(gw::FgwGetPixel(l.x1 + 21, y), 0x00FF00);
      EXPECT_EQ(gw::FgwGetPixel(l.x1 + 20 + f.balkenLaenge, y), 0x00FF00);
    }
    // The white frame around it.
    EXPECT_EQ(gw::FgwGetPixel(l.x1 + 20, y), 0xFFFFFF);
    // At 100 % the bar reaches the frame's right column and covers it.
    EXPECT_EQ(gw::FgwGetPixel(l.x2 - 20, y), f.prozent == 100 ? 0x00FF00 : 0xFFFFFF);
    EXPECT_EQ(gw::FgwGetPixel(l.x1 + 20 + 5, l.rahmenOben), 0xFFFFFF);
    EXPECT_EQ(gw::FgwGetPixel(l.x1 + 20 + 5, l.rahmenUnten), 0xFFFFFF);
    EXPECT_EQ(gw::FgwGetPixel(l.x1 + 21, l.rahmenOben - 1), 0);
  }
}

TEST(Ladebildschirm, PanelTableAndWidthsWithoutPanel) {
  gw::LadePanelLayout l;
  ASSERT_TRUE(gw::LadePanelFuerBreite(800, l));
  EXPECT_EQ(l.x1, 221);
  EXPECT_EQ(l.titelY, 71 + 35);
  EXPECT_EQ(l.balkenUnten, 71 + 69);
  EXPECT_STREQ(l.aufloesung, "800x600");
  ASSERT_TRUE(gw::LadePanelFuerBreite(640, l));
  EXPECT_STREQ(l.aufloesung, "resolution 640x480");
  EXPECT_FALSE(gw::LadePanelFuerBreite(1152, l));

  // Another width shows the loading picture alone.
  Puffer(320, 200);
  gw::FgwVBSelect(gw::LadeBildVB);
  gw::FgwSetColor(gw::FgwMapRGB(10, 20, 30));
  gw::FgwRectFill(0, 319, 0, 199);
  gw::ShowLoadProgress(50);
  gw::FgwVBSelect(gw::VBHaupt);
  for (int y = 0; y < 200; y += 7)
    for (int x = 0; x < 320; x += 7) ASSERT_EQ(gw::FgwGetPixel(x, y), 0x0A141E);
}

int gTasten[128];
int Taste(int code) {
  return code >= 0 && code < 128 ? gTasten[code] : 0;
}

TEST(QuitDialog, KeyPrecedence) {
  struct Fall {
    std::set<int> tasten;  // set-1 codes held
    int antwort;
  } faelle[] = {
      {{}, 0},       {{1}, 1},  // Esc: continue
      {{49}, 1},                // N
      {{28}, 5},                // Enter always ends with 5
      {{2}, 2},                 // digit 1
      {{3}, 3},                 // digit 2
      {{4}, 4},                 // digit 3
      {{5}, 5},                 // digit 4
      {{1, 3}, 3},              // Esc with a digit: the digit's answer
      {{49, 2}, 2},             //
      {{1, 28}, 5},             // Esc with Enter
      {{2, 5}, 5},              // the later check wins
      {{3, 4}, 4},              //
      {{6}, 0},                 // digit 5 is no answer
      {{16, 57}, 0},            // Q, Space
  };
  for (const Fall& f : faelle) {
    std::fill(std::begin(gTasten), std::end(gTasten), 0);
    std::string name;
    for (int t : f.tasten) {
      gTasten[t] = 1;
      name += std::to_string(t) + " ";
    }
    SCOPED_TRACE("keys " + name);
    EXPECT_EQ(gw::QuitDialogAntwort(Taste), f.antwort);
  }
}

TEST(QuitDialog, WaitEndsWithTheAnswerAndNeverHangs) {
  using Clock = std::chrono::steady_clock;
  struct Fall {
    SDL_Scancode taste;
    gw::Byte beenden;
    int mindestMs;  // 200 before the poll, 200 more when the flight goes on
  } faelle[] = {
      {SDL_SCANCODE_RETURN, 1, 200}, {SDL_SCANCODE_KP_ENTER, 1, 200}, {SDL_SCANCODE_3, 1, 200},
      {SDL_SCANCODE_ESCAPE, 0, 400}, {SDL_SCANCODE_N, 0, 400},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "scancode " << f.taste);
    gw::ReleaseAllKeys();
    gw::BeendenGewaehlt = 0;
    gw::KeyEvent(f.taste, true);
    const auto start = Clock::now();
    gw::QuitDialogWait();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    EXPECT_EQ(gw::BeendenGewaehlt, f.beenden);
    EXPECT_GE(ms, f.mindestMs);
    EXPECT_LT(ms, f.mindestMs + 1000);
  }
  gw::ReleaseAllKeys();
}

TEST(QuitDialog, DrawsOnTheSharedRandomGenerator) {
  Puffer(800, 600);
  gw::Sprache = 2;
  gw::SetLanguageTexts();
  gw::RandSeed = 12345;
  gw::ShowQuitDialog();
  // 201 texts of five draws each.
  std::uint32_t nach = gw::RandSeed;
  gw::RandSeed = 12345;
  for (int i = 0; i < 1005; ++i) gw::Random(7);
  EXPECT_EQ(nach, gw::RandSeed);

  gw::FgwVBSelect(gw::VBHaupt);
  // Grey field, white box with a black frame 2 pixels wide.
  EXPECT_EQ(gw::FgwGetPixel(400 - 250, 300 - 40), 0x000000);
  EXPECT_EQ(gw::FgwGetPixel(400 - 249, 300 - 39), 0x000000);
  EXPECT_EQ(gw::FgwGetPixel(400 - 248, 300 - 38), 0xFFFFFF);
  EXPECT_EQ(gw::FgwGetPixel(400 + 250, 300 + 30), 0x000000);
  int grau = 0;
  for (int y = 0; y < 600; y += 3)
    for (int x = 0; x < 800; x += 3) grau += gw::FgwGetPixel(x, y) == 0xAAAAAA;
  EXPECT_GT(grau, 200 * 267 / 2);
}

TEST(Ladebildschirm, LoadJpgScaledRefusesPicturesLargerThanItsWorkArea) {
  gw::CaptureWarnings(true);
  Puffer(640, 480);
  gw::FgwVBSelect(gw::LadeBildVB);
  gw::FgwSetColor(gw::FgwMapRGB(1, 2, 3));
  gw::FgwRectFill(0, 639, 0, 479);
  // A JPEG header (SOI, SOF0) announcing 4000 x 3000 pixels, and room for the
  // coded data such a picture needs at the least.
  const std::string kopf =
      std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x0B\xB8\x0F\xA0\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01",
                  21) +
      std::string(20000, '\0');
  const std::string datei = gwtest::MakeTempFolder("jpg") + "gross.jpg";
  gwtest::WriteFile(datei, kopf);
  int w = 0, h = 0;
  ASSERT_EQ(gw::FgwJpegSize(datei, w, h), 0);
  ASSERT_EQ(w, 4000);
  ASSERT_EQ(h, 3000);
  gw::LoadJpgScaled(gw::LadeBildVB, datei);
  EXPECT_NE(gw::CapturedWarnings().find("larger than 1600x1200"), std::string::npos);
  gw::FgwVBSelect(gw::LadeBildVB);
  EXPECT_EQ(gw::FgwGetPixel(0, 0), 0x010203);
  EXPECT_EQ(gw::FgwGetPixel(639, 479), 0x010203);
  // A missing picture leaves the buffer too, and start-up goes on.
  gw::LoadJpgScaled(gw::LadeBildVB, datei + ".fehlt");
  gw::FgwVBSelect(gw::LadeBildVB);
  EXPECT_EQ(gw::FgwGetPixel(320, 240), 0x010203);
}

TEST(Ladebildschirm, LoadJpgScaledFillsTheWindowSize) {
  // 200 x 100: red on the left, blue on the right, the bottom quarter green.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(s, nullptr);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 3;
      p[0] = y >= 75 ? 0 : (x < 100 ? 255 : 0);
      p[1] = y >= 75 ? 255 : 0;
      p[2] = y >= 75 ? 0 : (x < 100 ? 0 : 255);
    }
  const std::string datei = gwtest::MakeTempFolder("jpg") + "bild.jpg";
  ASSERT_EQ(IMG_SaveJPG(s, datei.c_str(), 95), 0);
  SDL_FreeSurface(s);

  Puffer(800, 600);
  gw::LoadJpgScaled(gw::LadeBildVB, datei);
  gw::FgwVBSelect(gw::LadeBildVB);
  auto kanal = [](int x, int y) {
    int r, g, b;
    gw::FgwSplitRGB(gw::FgwGetPixel(x, y), r, g, b);
    return std::array<int, 3>{r, g, b};
  };
  struct Fall {
    int x, y, staerkster;  // the channel that dominates there
  } faelle[] = {{20, 20, 0}, {380, 400, 0}, {420, 20, 2}, {780, 400, 2}, {20, 500, 1}, {780, 590, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "(" << f.x << ", " << f.y << ")");
    const auto c = kanal(f.x, f.y);
    for (int k = 0; k < 3; ++k)
      if (k != f.staerkster) {
        EXPECT_GT(c[f.staerkster], c[k] + 150);
      }
  }
}

}  // namespace
