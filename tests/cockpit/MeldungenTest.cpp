// The message panel and the text overlay on the screen (a 800 x 600 window
// under Xvfb, the demo's fonts): a message lives its two seconds of frames
// and is drawn only while it lives, red reads red, and the overlay's data
// strip, object strip, marks and clock box land where they belong.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cockpit/Hud.h"
#include "cockpit/Meldungen.h"
#include "controls/Ansichten.h"
#include "controls/Optionen.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "platform/FgwZeichnen.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/TexturText.h"
#include "support/GLTestfenster.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Video.h"
#include "traffic/ZusatzVerkehr.h"

namespace {

using gwtest::Pixel;
using gwtest::Zaehle;

constexpr int W = 800, H = 600;

// GoogleTest builds a new fixture for each test, so each test opens its own window and its own
// buffers. The gw variables are globals, and each test sets the ones it depends on before it
// draws.
class Overlay : public testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP leaves SetUp at once and the test body does not run, so a machine without a
    // display reports a skip instead of a failure.
    if (!fenster_.Oeffnen(W, H)) GTEST_SKIP() << "no display";
    ASSERT_GT(fenster_.kontext(), 0);
    gw::BildBreite = W;
    gw::BildHoehe = H;
    glViewport(0, 0, W, H);
    gw::SetzeGLGrundzustand();
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    gw::FgwInit();
    gw::FgwVBSetDepth(24);
    gw::VBHaupt = gw::FgwVBAlloc(W, H);
    gw::VBCockpitBitmap = gw::FgwVBAlloc(640, 480);
    gw::ACRecord.MeldungsRechteck = {100, 20, 300, 120};
    gw::InitCockpitPuffer();
    // The panel's background on the cockpit bitmap: (200, 150, 100).
    gw::FgwVBSelect(gw::VBCockpitBitmap);
    gw::FgwSetColor(gw::FgwMapRGB(200, 150, 100));
    // Bounds are inclusive and come as x pair, then y pair: 0 to 639 and 0 to 479 cover the whole
    // 640 x 480 bitmap.
    gw::FgwRectFill(0, 639, 0, 479);
    gw::AllgemeinesPfad = std::string(GW_DEMO_DIR) + "/Daten/Allgemeines/";
    // Built from AllgemeinesPfad, so it has to follow that assignment, and the paths and the font
    // file name must stand before the two load calls.
    gw::FontPfad = gw::AllgemeinesPfad + "Fonts/";
    gw::TexturFontDatei = "Font6_12_9.PCX";
    gw::LadeFonts();
    gw::LoadTextFont();
    gw::Sprache = 2;
    gw::SetLanguageTexts();
    gw::Umrechnungsfaktoren = {1, 1, 1, 1, 1};
  }
  // Counts exact colour matches with both ends of each range included. Columns 136 to 143 and 15
  // rows therefore give 120 pixels, not 98.
  static int Zaehle(int x0, int x1, int y0, int y1, int farbe) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += Pixel(x, y) == farbe;
    return n;
  }
  // The message panel's rectangle on the screen.
  static constexpr int PX0 = W - 360, PY0 = H - 30 - 120;
  gwtest::GLTestfenster fenster_;
};

TEST_F(Overlay, MessageLivesTwoSecondsOfFramesAndOnlyThenIsShown) {
  struct Fall {
    float framerate;
    int frames;
  } faelle[] = {{15, 30}, {12.25f, 24}, {40, 80}};
  // Two seconds times the frame rate, without rounding up: 12.25 gives 24.5 and must yield 24
  // frames.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.framerate);
    gw::Framerate = f.framerate;
    gw::FrameZaehler = 100;
    gw::ShowCockpitMessage(3, 0, 1, "Stall warning: this message is longer than the panel allows", 1);
    EXPECT_EQ(gw::CockpitMessages[3].expiry, 100 + f.frames);
    // The text passed in has 59 characters; 38 are kept.
    EXPECT_EQ(gw::CockpitMessages[3].text.size(), 38u);
    // The last frame on which the message still shows: expiry is exclusive, so at 15 frames a
    // second it is drawn on frame 129 and gone on frame 130.
    gw::FrameZaehler = 100 + f.frames - 1;
    glClear(GL_COLOR_BUFFER_BIT);
    gw::DrawCockpitMessages();
    // The bitmap was filled with (200, 150, 100), which is C8 96 64 in hex; on the screen the
    // outer two bytes have changed places. The panel's corner lies at (440, 450).
    EXPECT_EQ(Pixel(PX0 + 5, PY0 + 5), 0x6496C8) << "the background, red and blue exchanged";
    EXPECT_GT(Zaehle(PX0, PX0 + 299, PY0, PY0 + 119, 0xFF0A0A), 20) << "red text reads red";
    gw::FrameZaehler = 100 + f.frames;
    // Without this clear the panel from the previous draw would still be there and the check for
    // black would fail.
    glClear(GL_COLOR_BUFFER_BIT);
    gw::DrawCockpitMessages();
    EXPECT_EQ(Pixel(PX0 + 5, PY0 + 5), 0) << "expired: no panel";
    // Checked after the draw that shows nothing, so the main buffer must end up selected on that
    // path too. SetUp itself selects the cockpit bitmap.
    EXPECT_EQ(gw::FgwVBSelected(), gw::VBHaupt);
  }
}

TEST_F(Overlay, MessagesDuringTheFreeCameraOrAVideoAreLost) {
  gw::Framerate = 20;
  // The value -1 marks an untouched entry; an accepted message would put a frame number 40 ahead
  // of the counter there.
  for (auto& m : gw::CockpitMessages) m.expiry = -1;
  gw::SichtFreieKamera = 1;
  gw::ShowCockpitMessage(1, 0, 0, "lost", 1);
  gw::SichtFreieKamera = 0;
  gw::VideoAufnahme = 1;
  gw::ShowCockpitMessage(1, 0, 0, "lost", 1);
  EXPECT_EQ(gw::CockpitMessages[1].expiry, -1);
  gw::VideoAufnahme = 0;
  // Indices past either end must be dropped without touching a neighbour, which is why the loop
  // below looks at every entry and not just at number 1.
  gw::ShowCockpitMessage(6, 0, 0, "no such line", 1);
  gw::ShowCockpitMessage(-1, 0, 0, "no such line", 1);
  for (const auto& m : gw::CockpitMessages) EXPECT_EQ(m.expiry, -1);
}

// At 800 pixels the speed value ends at 135 and its unit starts at 144.
TEST_F(Overlay, DataStripInTheOutsideViews) {
  gw::Cockpitsicht = 0;
  // Fahrt is in metres per second, so this is 100 km/h.
  gw::Fahrt = 100 / 3.6f;
  gw::DrawHud();
  const int y = H - 1 - 17 + 6;  // a row through the strip's text
  // A spot of the strip without text serves as the reference colour for the gap between value and
  // unit.
  const int band = Pixel(400, H - 3);
  EXPECT_NEAR((band >> 16) & 255, 135, 3) << "grey at 0.8 over black";
  int weiss = 0;
  for (int yy = y - 6; yy <= y + 8; ++yy)
    for (int x = 100; x <= 135; ++x) weiss += Pixel(x, yy) == 0xFFFFFF;
  EXPECT_GT(weiss, 10) << "the value, white, right-aligned at 135";
  EXPECT_EQ(Zaehle(136, 143, y - 6, y + 8, band), 8 * 15) << "nothing between value and unit";
  GLint tiefe = 0;
  glGetIntegerv(GL_DEPTH_FUNC, &tiefe);
  EXPECT_EQ(tiefe, GL_LEQUAL);

  glClear(GL_COLOR_BUFFER_BIT);
  gw::SichtFreieKamera = 1;
  gw::DrawHud();
  EXPECT_EQ(Pixel(400, H - 3), 0) << "no strip with the free camera";
  // Pure red is counted in columns 763 to 779 and rows 552 to 580.
  EXPECT_GT(Zaehle(W - 21 - 16, W - 21, H - 48, H - 20, 0xFF0000), 10) << "its mark";
}

TEST_F(Overlay, ObjectsOutsideTheTableShowNothing) {
  gw::Cockpitsicht = 0;
  gw::SichtObjekt = 1;
  // One index lies far above the table and one below zero, so both ends of the range check are
  // exercised, for the viewed object and for the chosen one.
  gw::SichtObjektIndex = 9999;
  gw::ObjektWahl = 1;
  gw::ObjektWahlIndex = -3;
  gw::DrawHud();
  EXPECT_EQ(Pixel(400, 10), 0);
  EXPECT_EQ(Pixel(400, H / 2), 0);
  // With one entry in the table index 0 becomes valid. The screen is not cleared in between: the
  // checks above found it black, so colour found now comes from the second draw.
  gw::AnzahlZusatzVerkehr = 1;
  gw::SichtObjektIndex = 0;
  gw::ObjektWahlIndex = 0;
  gw::ZusatzVerkehr[0].Name = "Ka 8";
  gw::DrawHud();
  EXPECT_NE(Pixel(400, 10), 0) << "the object strip";
  EXPECT_EQ(Pixel(W / 2 - 100, H / 2 + 6), 0xF1F6BA) << "the choice box";
}

// 43199.6 s rounds to 43200 and reads 12:00. Taking the hour from the raw time and the minute from
// the rounded one would give 11:00.
TEST_F(Overlay, ClockBoxTakesHourAndMinuteFromOneRoundedTime) {
  struct Fall {
    double s;
    std::int64_t h, m;
  } faelle[] = {{43199.6, 12, 0}, {43199.4, 11, 59}, {32700, 9, 5}, {0.2, 0, 0}};
  for (const Fall& f : faelle) {
    const gw::Uhrzeit z = gw::UhrboxZeit(f.s);
    EXPECT_EQ(z.Stunde, f.h) << f.s;
    EXPECT_EQ(z.Minute, f.m) << f.s;
  }
  gw::ComputerOn = 1;
  gw::FotoModus = 1;
  gw::DrawHud();
  // DrawHud changes simulation state here as well as drawing, so a caller must not assume that it
  // leaves ComputerOn alone.
  EXPECT_EQ(gw::ComputerOn, 0) << "the viewfinder switches the computer off";
}

}  // namespace
