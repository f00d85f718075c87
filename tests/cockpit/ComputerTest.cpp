// The flight computer: the lines its pages build (positions, distances from
// the glider, the average speed after the finish, the range and the goal
// pages with the final-glide calculator on the demo glider), and the display
// reaching the screen unsheared and in its true colours for every width.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "cockpit/Bordcomputer.h"
#include "cockpit/ComputerSeiten.h"
#include "cockpit/UnitEndanflug.h"
#include "controls/Optionen.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/Position.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "render/Display.h"
#include "render/Transform.h"
#include "tasks/Flugaufgaben.h"

namespace {

using gw::ComputerZeilen;

std::string Zeile(int k) {
  return std::string(ComputerZeilen[static_cast<std::size_t>(k)].view());
}
std::string A(int i) {
  return std::string(gw::TextA[static_cast<std::size_t>(i)].view());
}

class Computer : public testing::Test {
 protected:
  void SetUp() override {
    gw::Sprache = 2;
    gw::ImperialUnits = 0;
    gw::SetLanguageTexts();
    gw::Umrechnungsfaktoren = {1, 1, 1, 1, 1};
    gw::Aufgabentyp = 2;
    gw::FrameZaehler = 13;
  }
  // The demo glider's polar in the calculator, 1100 m above flat ground.
  static void Endanflug() {
    gw::InitEndanflug(std::string(GW_DEMO_DIR) + "/Daten/AC-Daten/Demo/DemoACdata.txt");
    ASSERT_EQ(gw::EndanflugVerfuegbar, 1);
    gw::AnzWoelbklappen = 1;
    gw::Masse = 361;
    gw::SegelflugzeugX = gw::SegelflugzeugY = 0;
    gw::SegelflugzeugZ = -1100;
    gw::Fahrt = 28;
  }
};

TEST_F(Computer, PositionLinesCarrySecondsAndNameTheHemisphere) {
  struct Fall {
    float breite, laenge;
    const char* zeile3;
    const char* zeile4;
  } faelle[] = {
      {48.5f, 9.25f, "048:30:00 N", "009:15:00 E"},
      {48.99999f, 100.5f, "049:00:00 N", "100:30:00 E"},
      {-12.5f, -0.75f, "012:30:00 S", "000:45:00 W"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile3);
    gw::StartBreite = f.breite;
    gw::StartLaenge = f.laenge;
    gw::ComputerSeiteFuellen(2);
    EXPECT_EQ(Zeile(3), A(179) + f.zeile3);
    EXPECT_EQ(Zeile(4), A(180) + f.zeile4);
  }
  gw::SegelflugzeugBreite = -33.25f;
  gw::SegelflugzeugLaenge = 151.2f;
  gw::ComputerSeiteFuellen(1);
  EXPECT_EQ(Zeile(3), A(179) + "  33.2500 S");
  EXPECT_EQ(Zeile(4), A(180) + " 151.2000 E");
}

// In an outside view the eye is far from the glider: the pages still give
// the glider's distances.
TEST_F(Computer, DistancesAreTheGlidersNotTheEyes) {
  gw::SegelflugzeugX = 1000;
  gw::SegelflugzeugY = 0;
  gw::AugeX = 50000;
  gw::AugeY = 50000;
  gw::StartPunkt = {1000, -12300, 0};
  gw::ZielPunkt = {1000, 4500};
  gw::ComputerSeiteFuellen(2);
  EXPECT_EQ(Zeile(5), A(65) + "  12.3 km");
  EXPECT_EQ(Zeile(6), A(64) + " 360.0\xB0") << "due north";
  gw::ComputerSeiteFuellen(3);
  EXPECT_EQ(Zeile(1), A(67));
  EXPECT_EQ(Zeile(5), A(65) + "   4.5 km");
  EXPECT_EQ(Zeile(6), A(64) + " 180.0\xB0");
}

TEST_F(Computer, AverageSpeedStopsAtTheArrival) {
  gw::AufgabeGestartet = 1;
  gw::ZielErreicht = 1;
  gw::Aufgabenstrecke = 100000;
  gw::Abflugzeit = 1000;
  gw::Ankunftszeit = 4600;
  gw::SimZeit = 9000;
  gw::ComputerSeiteFuellen(5);
  EXPECT_EQ(Zeile(3), A(71));
  EXPECT_EQ(Zeile(4), "100.0 km/h");
  gw::ZielErreicht = 0;
  gw::StartPunkt = {0, 0, 0};
  gw::SegelflugzeugX = gw::SegelflugzeugY = 0;
  gw::SimZeit = 1000;  // the frame of the departure
  gw::ComputerSeiteFuellen(5);
  EXPECT_EQ(Zeile(4), "  --- km/h");
}

TEST_F(Computer, RangeNeedsAnAirborneGliderWithLiftAndDrag) {
  gw::ComputerSeiteFuellen(8);
  EXPECT_EQ(Zeile(1), A(102));
  EXPECT_EQ(Zeile(5), "     ---") << "on the ground before the start";
}

TEST_F(Computer, GoalPagesSolveWhenFirstShownThenEveryTenthFrame) {
  Endanflug();
  gw::ReferenzPunkt = {0, -30000};  // 30 km north, 1100 m below
  gw::ComputerSeiteFuellen(9);
  EXPECT_GT(gw::EndanflugReserve, -10) << "solved in the first frame shown";
  EXPECT_GT(gw::EndanflugFahrt, 80);
  EXPECT_EQ(Zeile(1), A(163));
  EXPECT_EQ(Zeile(2), A(65) + "  30.0 km");
  EXPECT_EQ(Zeile(6).substr(0, 12), A(162));
  EXPECT_EQ(Zeile(7).substr(0, 12), A(161)) << "one flap setting: no flap line";

  // A new target is solved at once: 90 km cannot be reached.
  gw::FrameZaehler = 14;
  gw::ReferenzPunkt = {0, -90000};
  gw::ComputerSeiteFuellen(9);
  EXPECT_LT(gw::EndanflugReserve, -10);
  EXPECT_EQ(Zeile(8), A(154));
  EXPECT_EQ(Zeile(5).substr(0, 12), A(181));

  // The same target in the next frames keeps the result until frame 20.
  gw::SegelflugzeugZ = -4000;
  for (gw::FrameZaehler = 15; gw::FrameZaehler < 20; ++gw::FrameZaehler) gw::ComputerSeiteFuellen(9);
  EXPECT_LT(gw::EndanflugReserve, -10);
  gw::ComputerSeiteFuellen(9);  // frame 20
  EXPECT_GT(gw::EndanflugReserve, -10);

  // Switching to page 10 solves for its own target at once.
  gw::StartArt = 1;
  gw::ZielPunkt = {200000, 0};
  gw::FrameZaehler = 21;
  gw::ComputerSeiteFuellen(10);
  EXPECT_EQ(Zeile(6), A(154)) << "200 km east";
}

// A goal a few metres out of reach still reads as reachable, with the values
// of its own call: the best glide, whose MacCready climb is 0, not the climb
// of the goal before it.
TEST_F(Computer, GoalJustOutOfReachShowsItsOwnValues) {
  Endanflug();
  gw::Windstaerke = 0;
  gw::ReferenzPunkt = {0, -5000};  // so close that Vne arrives high, with a climb of some 13 m/s
  gw::ComputerSeiteFuellen(9);
  ASSERT_EQ(Zeile(7).substr(0, 12), A(161));
  ASSERT_GT(std::stof(Zeile(7).substr(12)), 5);

  gw::FrameZaehler = 14;
  gw::ReferenzPunkt = {0, -39500};  // about 6 m short at the best glide
  gw::ComputerSeiteFuellen(9);
  ASSERT_LT(gw::EndanflugReserve, 0);
  ASSERT_GT(gw::EndanflugReserve, -10);
  ASSERT_EQ(Zeile(6).substr(0, 12), A(162));
  EXPECT_NEAR(std::stof(Zeile(6).substr(12)), 95.7, 0.1) << "the best glide";
  ASSERT_EQ(Zeile(7).substr(0, 12), A(161));
  EXPECT_NEAR(std::stof(Zeile(7).substr(12)), 0, 0.05);
}

TEST_F(Computer, HeadingToSteerIsShownWithinOneTurn) {
  Endanflug();
  gw::Windstaerke = 8;
  gw::Windrichtung = 1.5706806f;  // blowing toward the east: the drift needs a heading west of north
  gw::Kompasskurs = 10;
  gw::ReferenzPunkt = {0, -20000};
  gw::ComputerSeiteFuellen(9);
  ASSERT_GT(gw::EndanflugReserve, -10);
  const std::string kurs = Zeile(8);  // one flap setting: speed, climb, heading, correction
  ASSERT_EQ(kurs.substr(0, 12), A(146));
  const float gezeigt = std::stof(kurs.substr(12));
  EXPECT_GT(gezeigt, 300);
  EXPECT_LT(gezeigt, 360);
  const float korrektur = std::stof(Zeile(9).substr(12));
  EXPECT_NEAR(korrektur, gezeigt - 360 - 10, 0.11);
}

TEST_F(Computer, WithoutTheCalculatorTheGoalPagesShowNoValues) {
  gw::EndanflugVerfuegbar = 0;
  gw::ReferenzPunkt = {0, -1000};
  gw::SegelflugzeugZ = -900;
  gw::ComputerSeiteFuellen(9);
  EXPECT_EQ(Zeile(6), A(162) + "   ---");
  gw::ComputerSeiteFuellen(7);
  EXPECT_EQ(Zeile(5), A(181) + "   ---");
}

// A background of distinct colours per pixel reaches the screen as it lies
// in the cockpit bitmap, for display widths of every remainder by four.
TEST(ComputerAnzeige, TheDisplayIsUnshearedForEveryWidth) {
  constexpr int W = 320, H = 240;
  if (!gw::AppInit("Gleitwerk test")) GTEST_SKIP() << "no display";
  const int fenster = gw::OpenWindow("Gleitwerk test", 0, 0, W, H, 24);
  ASSERT_GT(fenster, 0);
  gw::ShowWindow(fenster);
  ASSERT_GT(gw::CreateGLContext(fenster), 0);
  gw::BildBreite = W;
  gw::BildHoehe = H;
  glViewport(0, 0, W, H);
  gw::SetzeGLGrundzustand();
  gw::FgwInit();
  gw::FgwVBSetDepth(24);
  gw::VBHaupt = gw::FgwVBAlloc(W, H);
  gw::VBCockpitBitmap = gw::FgwVBAlloc(640, 480);
  gw::FgwVBSelect(gw::VBCockpitBitmap);
  auto farbe = [](int x, int y) {
    return std::array<int, 3>{(x * 7) % 251 + 2, (y * 11) % 241 + 3, (x + y) % 97 + 90};
  };
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const auto c = farbe(x, y);
      gw::FgwWritePixel(x, y, gw::FgwMapRGB(c[0], c[1], c[2]));
    }
  gw::ComputerOn = 1;
  gw::ComputerPage = 99;  // no lines: the bare background
  for (int w : {100, 101, 102, 103}) {
    SCOPED_TRACE(w);
    const int h = 30, x0 = 37, y0 = 51;
    gw::ACRecord.ComputerRechteck = {x0, y0, w, h};
    if (gw::VBComputerLCD > 0) gw::FgwVBFree(gw::VBComputerLCD);
    gw::VBComputerLCD = gw::FgwVBAlloc(w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    gw::DrawFlightComputer();
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(8, H - 25 - h, w, h, GL_RGB, GL_UNSIGNED_BYTE, px.data());
    int falsch = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Screen rows count from the bottom: the display's top row is the last.
        const std::uint8_t* p = &px[(static_cast<std::size_t>(h - 1 - y) * w + x) * 3];
        const auto c = farbe(x0 + x, y0 + y);
        if ((p[0] != c[0] || p[1] != c[1] || p[2] != c[2]) && falsch++ == 0)
          ADD_FAILURE() << "at " << x << ", " << y << ": " << int(p[0]) << " " << int(p[1]) << " "
                        << int(p[2]) << " for " << c[0] << " " << c[1] << " " << c[2];
      }
    EXPECT_EQ(falsch, 0);
  }
  gw::CloseWindow(fenster);
}

}  // namespace
