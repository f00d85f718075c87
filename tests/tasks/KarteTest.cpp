// The moving map: the demo's map image prepared with the task and the
// flyable area's border; the index file's faults and the picture's name
// rules; the section kept inside the picture at its edges and for a picture
// smaller than the screen; the degrees, minutes and seconds; the map screen
// and the recorded track drawn in a real window (under Xvfb; skipped without
// a display).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cockpit/ComputerSeiten.h"
#include "controls/Ansichten.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/Position.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "platform/FgwZeichnen.h"
#include "platform/Report.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/KachelIndex.h"
#include "support/DemoKarte.h"
#include "support/TestSupport.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Flugschreiber.h"
#include "tasks/Karte.h"
#include "world/Gelaende.h"

namespace {

using namespace gw;

// The demo's landscape frame, task (the triangle of the task start file) and
// fonts, with a screen of 800 x 600.
void DemoKarte() {
  FgwInit();
  BildBreite = 800;
  BildHoehe = 600;
  VBHaupt = FgwVBAlloc(BildBreite, BildHoehe);
  VBHauptPixel = FgwVBAddress(VBHaupt);
  FgwSetClip(0, BildBreite - 1, 0, BildHoehe - 1);
  gwtest::DemoKartenaufgabe();
}

// A pixel of the prepared map as the screen will show it (the buffer holds
// red and blue exchanged).
int Gezeigt(int x, int y) {
  FgwVBSelect(ICAOMapBuffer);
  const int v = FgwGetPixel(x, y);
  FgwVBSelect(VBHaupt);
  return (v & 0xFF) << 16 | (v & 0xFF00) | (v >> 16 & 0xFF);
}

TEST(Karte, DemoMapWithTheTaskAndTheBorder) {
  DemoKarte();
  PrepareICAOMap();
  ASSERT_GT(ICAOMapBuffer, 0);
  EXPECT_EQ(KarteBreite, 1800);
  EXPECT_EQ(KarteHoehe, 1868);
  EXPECT_EQ(BildLadeStatus, 0);
  EXPECT_EQ(FgwVBSelected(), VBHaupt);
  // About 50 m a pixel over the scenery with a margin.
  EXPECT_NEAR(MapPixelX(0), 40, 1);
  EXPECT_NEAR(MapPixelY(0), 40, 1);
  // The start label's yellow box 30 rows above the start point, the white rings.
  const int sx = MapPixelX(StartPunkt.x), sy = MapPixelY(StartPunkt.y);
  EXPECT_EQ(Gezeigt(sx - 75, sy - 22), 0xFFF005);
  EXPECT_EQ(Gezeigt(sx + 11, sy), 0xFFFFFF);
  EXPECT_EQ(Gezeigt(MapPixelX(WP2Punkt.x), MapPixelY(WP2Punkt.y) - 12), 0xFFFFFF);
  // The border: black on the flyable area's edge and 2 pixels in, yellow the 3
  // pixels out, black the 3 beyond.
  const int bx = MapPixelX(FlyLimitXMin), by = MapPixelY(50000);
  EXPECT_EQ(Gezeigt(bx + 2, by), 0x000000);
  EXPECT_EQ(Gezeigt(bx - 1, by), 0xFFF128);
  EXPECT_EQ(Gezeigt(bx - 3, by), 0xFFF128);
  EXPECT_EQ(Gezeigt(bx - 6, by), 0x000000);
  EXPECT_NE(Gezeigt(bx - 7, by), 0x000000);
  // A leg: white from the start point toward turnpoint 1.
  const int mx = (sx + MapPixelX(WP1Punkt.x)) / 2, my = (sy + MapPixelY(WP1Punkt.y)) / 2;
  EXPECT_EQ(Gezeigt(mx, my), 0xFFFFFF);
}

TEST(Karte, IndexFaultsAndPictureNames) {
  FgwInit();
  Lon0 = 10;
  Lat0 = 48;
  VBHaupt = FgwVBAlloc(64, 48);
  gwtest::BaseFolder base("karte");
  LandschaftPfad = base.root() + "Land\\";
  ICAOInfoDatei = LandschaftPfad + "LandICAO.inf";
  // A 30 x 20 picture, only as BMP (rows bottom-up, padded to 4 bytes).
  {
    std::string bmp(54, '\0');
    auto put32 = [&](int at, std::uint32_t v) {
      for (int k = 0; k < 4; ++k) bmp[at + k] = static_cast<char>(v >> (8 * k));
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, 54 + 92 * 20);
    put32(10, 54);
    put32(14, 40);
    put32(18, 30);
    put32(22, 20);
    bmp[26] = 1;
    bmp[28] = 24;
    for (int y = 0; y < 20; ++y) bmp += std::string(90, '\x40') + std::string(2, '\0');
    gwtest::WriteFile(base.Path("Land/Karte.BMP"), bmp);
  }
  struct Fall {
    const char* name;
    std::string index;
    int breite;           // KarteBreite afterwards
    const char* meldung;  // part of the warning, "" none
  } faelle[] = {
      {"no index file", "", 0, "not found"},
      {"equal edges", "Karte.PCX\r\n10.0\r\n10.0\r\n47.9\r\n48.0\r\n30\r\n20\r\n", 0, "must differ"},
      {"no width", "Karte.PCX\r\n10.0\r\n10.1\r\n47.9\r\n48.0\r\n0\r\n20\r\n", 0, "not usable"},
      {"too large", "Karte.PCX\r\n10.0\r\n10.1\r\n47.9\r\n48.0\r\n20000\r\n20\r\n", 0, "not usable"},
      {"not a number", "Karte.PCX\r\n10.0\r\nzehn\r\n47.9\r\n48.0\r\n30\r\n20\r\n", 0, "line 3"},
      {"the PCX missing, the BMP taken", "Karte.pcx\r\n10.0\r\n10.1\r\n47.9\r\n48.0\r\n30\r\n20\r\n", 30, ""},
      {"a name leaving the folder", "..\\Karte.BMP\r\n10.0\r\n10.1\r\n47.9\r\n48.0\r\n30\r\n20\r\n", 30,
       "refused"},
      {"a name of three characters", "K.B\r\n10.0\r\n10.1\r\n47.9\r\n48.0\r\n30\r\n20\r\n", 30,
       "neither PCX nor BMP"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    if (!f.index.empty()) gwtest::WriteFile(base.Path("Land/LandICAO.inf"), f.index);
    CaptureWarnings(true);
    BildLadeStatus = -1;
    PrepareICAOMap();
    EXPECT_EQ(KarteBreite, f.breite);
    EXPECT_EQ(ICAOMapBuffer > 0, f.breite > 0);
    EXPECT_EQ(FgwVBSelected(), VBHaupt);
    const std::string w = CapturedWarnings();
    if (*f.meldung)
      EXPECT_NE(w.find(f.meldung), std::string::npos) << w;
    else
      EXPECT_EQ(w, "");
    if (f.breite > 0 && !*f.meldung) {
      EXPECT_EQ(BildLadeStatus, 0);
      EXPECT_EQ(Gezeigt(20, 15), 0x404040);
    }
  }
}

TEST(Karte, TheSectionStaysInsideThePicture) {
  BildBreite = 800;
  BildHoehe = 600;
  struct Fall {
    const char* name;
    int breite, hoehe, cx, cy, versatzX;
    int links, oben, versatzDanach;
  } faelle[] = {
      {"in the middle", 1800, 1868, 900, 900, 0, 500, 600, 0},
      {"near the left edge", 1800, 1868, 100, 900, 0, 0, 600, 300},
      {"near the right edge", 1800, 1868, 1750, 900, 0, 999, 600, -351},
      {"panned beyond the right edge", 1800, 1868, 900, 900, 700, 999, 600, 499},
      {"near the top", 1800, 1868, 900, 50, 0, 500, 0, 0},
      {"near the bottom", 1800, 1868, 900, 1860, 0, 500, 1267, 0},
      {"a picture smaller than the screen", 500, 400, 250, 200, 40, 0, 0, 150},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    KarteBreite = f.breite;
    KarteHoehe = f.hoehe;
    KartenVersatzX = f.versatzX;
    KartenVersatzY = 0;
    KartenAusschnittSetzen(f.cx, f.cy);
    EXPECT_EQ(KarteAusschnitt[0], f.links);
    EXPECT_EQ(KarteAusschnitt[1], f.links + 800);
    EXPECT_EQ(KarteAusschnitt[2], f.oben);
    EXPECT_EQ(KartenVersatzX, f.versatzDanach);
  }
}

TEST(Karte, DegreesMinutesSeconds) {
  struct Fall {
    float grad;
    int stellen;
    const char* text;
  } faelle[] = {{8.5f, 3, "008:30:00"},
                {47.25f, 2, "47:15:00"},
                {47.99999f, 2, "48:00:00"},
                {10.999995f, 3, "011:00:00"},
                {47.1f, 2, "47:06:00"}};
  for (const Fall& f : faelle) EXPECT_EQ(GradMinSek(f.grad, f.stellen), f.text) << f.grad;
}

// The demo map prepared in a window of the screen's size with its own
// OpenGL context.
void KarteImFenster(int& fenster) {
  DemoKarte();
  fenster = OpenWindow("Gleitwerk test", 0, 0, BildBreite, BildHoehe, 24);
  ASSERT_GT(fenster, 0);
  ShowWindow(fenster);
  ASSERT_GT(CreateGLContext(fenster), 0);
  glViewport(0, 0, BildBreite, BildHoehe);
  PrepareICAOMap();
}

TEST(Karte, MapScreenInAWindow) {
  if (!AppInit("Gleitwerk test")) GTEST_SKIP() << "no display";
  int fenster = 0;
  KarteImFenster(fenster);
  if (HasFatalFailure()) return;
  PositionsHilfe = 1;
  SegelflugzeugX = 2000;  // 2 km inside the scenery's west edge
  SegelflugzeugY = 44000;
  Kompasskurs = 90;
  CentreMap();
  EXPECT_EQ(KarteAusschnitt[0], 0);
  // The glider left of the screen's middle, over its map pixel; the mark beside it.
  const int gx = MapPixelX(SegelflugzeugX);
  EXPECT_EQ(KartenMausX, gx);
  EXPECT_EQ(KartenMarkeX, gx - 1);
  KartenModus = 1;
  KarteFlugweg = 1;
  DrawMap();
  // What the window shows: the info box in its colour at the top left, the
  // glider's red disc over its map pixel.
  std::vector<unsigned char> p(static_cast<std::size_t>(BildBreite) * BildHoehe * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, BildBreite, BildHoehe, GL_RGB, GL_UNSIGNED_BYTE, p.data());
  auto schirm = [&](int x, int y) {  // y from the top
    const unsigned char* q = &p[(static_cast<std::size_t>(BildHoehe - 1 - y) * BildBreite + x) * 3];
    return q[0] << 16 | q[1] << 8 | q[2];
  };
  EXPECT_EQ(schirm(5, 5), 0xF1F6BA);
  EXPECT_EQ(schirm(gx - KarteAusschnitt[0] + 4, MapPixelY(SegelflugzeugY) - KarteAusschnitt[2] + 1),
            0xFF0000);
  // The reference point follows the mark.
  EXPECT_NEAR(ReferenzPunkt.x, MapWeltX(KartenMarkeX), 0.01);

  // The cursor at the right edge pans 15 pixels a frame until the picture ends.
  KartenMausX = BildBreite - 5;
  for (int k = 0; k < 200; ++k) DrawMap();
  EXPECT_EQ(KarteAusschnitt[0], KarteBreite - 1 - BildBreite);
  const int versatz = KartenVersatzX;
  DrawMap();
  EXPECT_EQ(KartenVersatzX, versatz);
  CloseWindow(fenster);
}

// The recorder starts again from sample 1 after SPACE.  Whether the map was
// open before SPACE, shut over it, open all along or opened only after it,
// every dot it draws stands at a sample of the new recording, and there is a
// dot at each of them.
TEST(Karte, TrackAfterTheRecorderStartsAgain) {
  if (!AppInit("Gleitwerk test")) GTEST_SKIP() << "no display";
  int fenster = 0;
  KarteImFenster(fenster);
  if (HasFatalFailure()) return;
  PositionsHilfe = 0;  // the section stays on the middle of the picture
  CentreMap();
  KartenMitteX = KarteBreite / 2;
  KartenMitteY = KarteHoehe / 2;
  KartenMausX = BildBreite / 2;
  KartenMausY = BildHoehe / 2;
  KarteFlugplaetze = 0;
  Windstaerke = 0;
  KartenModus = 1;
  Framerate = 25;
  Zeitraffer = 1;
  const int punkt = FgwMapRGB(5, 240, 255);  // the dots' colour, red and blue exchanged

  struct Fall {
    const char* name;
    int vorher, nachher;        // samples before and after SPACE
    bool offenVorher, offenDabei;  // the map drawn before SPACE; after every sample
  } faelle[] = {
      {"open before SPACE, shut over it", 6, 10, true, false},
      {"open before SPACE with a longer track, shut over it", 12, 4, true, false},
      {"open all along", 6, 10, true, true},
      {"opened only after SPACE", 6, 10, false, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // One recording: sample i on a row of map pixels below (before SPACE) or
    // above (after) the middle of the section.
    auto Aufnahme = [&](int anzahl, int zeile) {
      FrameZaehler = 3;
      StartFlugschreiber();
      for (int i = 0; i < anzahl; ++i) {
        FrameZaehler = FlugschreiberFrame;
        const float x = MapWeltX(KartenMitteX - 200 + 25 * i), y = MapWeltY(KartenMitteY + zeile);
        SegelflugzeugLaenge = XToLongitude(x);
        SegelflugzeugBreite = YToLatitude(y);
        FlugschreiberSample();
        if (f.offenDabei) {
          KarteFlugweg = 1;
          DrawMap();
        }
      }
    };
    Aufnahme(f.vorher, 120);
    if (f.offenVorher) {
      KarteFlugweg = 1;
      DrawMap();
    }
    Aufnahme(f.nachher, -120);  // SPACE: the frame counter starts again at 1
    ASSERT_EQ(FlugschreiberAnzahl, f.nachher + 1);

    // The map without the track and with it: the pixels that differ.
    std::vector<int> ohne(static_cast<std::size_t>(BildBreite) * BildHoehe);
    KarteFlugweg = 0;
    DrawMap();
    for (int y = 0; y < BildHoehe; ++y)
      for (int x = 0; x < BildBreite; ++x) ohne[static_cast<std::size_t>(y) * BildBreite + x] = FgwGetPixel(x, y);
    KarteFlugweg = 1;
    DrawMap();
    std::vector<std::array<int, 2>> soll;
    for (int i = 1; i < FlugschreiberAnzahl; ++i) {
      const FlugschreiberPunkt& p = FlugschreiberDaten[static_cast<std::size_t>(i)];
      soll.push_back({MapPixelX(LongitudeToX(p.Laenge)) - KarteAusschnitt[0],
                      MapPixelY(LatitudeToY(p.Breite)) - KarteAusschnitt[2]});
    }
    int fremd = 0;
    for (int y = 0; y < BildHoehe; ++y) {
      for (int x = 0; x < BildBreite; ++x) {
        if (FgwGetPixel(x, y) == ohne[static_cast<std::size_t>(y) * BildBreite + x]) continue;
        bool nahe = false;
        for (const auto& q : soll) nahe = nahe || (std::abs(x - q[0]) <= 1 && std::abs(y - q[1]) <= 1);
        fremd += nahe ? 0 : 1;
      }
    }
    EXPECT_EQ(fremd, 0) << "dots where no sample of this recording lies";
    for (const auto& q : soll) EXPECT_EQ(FgwGetPixel(q[0], q[1]), punkt) << q[0] << ", " << q[1];
  }
  CloseWindow(fenster);
}

}  // namespace
