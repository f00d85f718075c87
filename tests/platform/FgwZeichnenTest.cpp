// The kit's 2D drawing on small buffers: shapes against an expected picture,
// the polygon edge rules, clipping, text placement and the map markers.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Fgw.h"
#include "platform/FgwZeichnen.h"
#include "render/Primitive.h"
#include "support/TestSupport.h"
#include "tasks/Karte.h"
#include "world/Flugplaetze.h"

namespace {

// A buffer of its own, selected, with the clip rectangle over all of it.
struct Puffer {
  int handle, w, h;
  Puffer(int width, int height) : w(width), h(height) {
    gw::FgwInit();
    handle = gw::FgwVBAlloc(width, height);
    gw::FgwVBSelect(handle);
    gw::FgwSetClip(0, width - 1, 0, height - 1);
  }
  ~Puffer() { gw::FgwVBFree(handle); }
  int Pixel(int x, int y) const { return gw::FgwGetPixel(x, y); }
  int Zaehle(int colour) const {
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) n += Pixel(x, y) == colour;
    return n;
  }
  // The picture as rows of characters by colour ('.' black, '?' unknown).
  std::string Bild(const std::map<int, char>& namen) const {
    std::string s;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        auto it = namen.find(Pixel(x, y));
        s += it != namen.end() ? it->second : (Pixel(x, y) == 0 ? '.' : '?');
      }
      s += '\n';
    }
    return s;
  }
};

std::string Zeilen(const std::vector<std::string>& rows) {
  std::string s;
  for (const auto& r : rows) s += r + '\n';
  return s;
}

TEST(FgwZeichnen, LinesBoxesAndCirclesMatchTheExpectedPicture) {
  Puffer p(16, 10);
  gw::FgLine(1, 0, 6, 0, 255, 255, 255);
  gw::FgFrameBox(0, 2, 6, 8, 2, 1, 0, 0, 255);
  gw::FgCircleFilled(11, 3, 2, 255, 0, 0);
  gw::FgLine(8, 9, 15, 6, 0, 255, 0);
  const std::map<int, char> namen = {{0xFFFFFF, 'w'}, {0x0000FF, 'b'}, {0xFF0000, 'r'}, {0x00FF00, 'l'}};
  EXPECT_EQ(p.Bild(namen), Zeilen({
                               ".wwwwww.........",
                               "..........rrr...",
                               "bbbbbbb..rrrrr..",
                               "bb...bb..rrrrr..",
                               "bb...bb..rrrrr..",
                               "bb...bb...rrr...",
                               "bb...bb.......ll",
                               "bb...bb.....ll..",
                               "bbbbbbb...ll....",
                               "........ll......",
                           }));
}

TEST(FgwZeichnen, CircleOutlineAndFilledCircle) {
  Puffer p(9, 16);
  gw::FgCircle(4, 4, 3, 255, 255, 255);
  gw::FgCircleFilled(4, 12, 3, 255, 255, 255);
  EXPECT_EQ(p.Bild({{0xFFFFFF, '#'}}), Zeilen({
                                           ".........",
                                           "...###...",
                                           "..#...#..",
                                           ".#.....#.",
                                           ".#.....#.",
                                           ".#.....#.",
                                           "..#...#..",
                                           "...###...",
                                           ".........",
                                           "...###...",
                                           "..#####..",
                                           ".#######.",
                                           ".#######.",
                                           ".#######.",
                                           "..#####..",
                                           "...###...",
                                       }));
}

TEST(FgwZeichnen, PolygonEdgeModeZeroIncludesTheOutline) {
  Puffer p(16, 14);
  gw::FgwSetPolyEdgeMode(0);
  const int tri[] = {2, 1, 13, 4, 5, 12};
  gw::FgwSetColor(gw::FgwMapRGB(255, 0, 0));
  gw::FgwPolygonFill(tri, 3);
  const int filled = p.Zaehle(0xFF0000);
  EXPECT_GT(filled, 40);
  // The outline drawn over the filled triangle adds no pixel.
  gw::FgwSetColor(gw::FgwMapRGB(0, 0, 255));
  gw::FgwPolygonOutline(tri, 3);
  EXPECT_EQ(p.Zaehle(0xFF0000) + p.Zaehle(0x0000FF), filled);
  EXPECT_EQ(p.Pixel(2, 1), 0x0000FF);
  EXPECT_EQ(p.Pixel(13, 4), 0x0000FF);
  EXPECT_EQ(p.Pixel(5, 12), 0x0000FF);

  // A right triangle with its legs on the axes: row y holds x = 0 .. 8 - y.
  Puffer q(12, 12);
  gw::FgwSetPolyEdgeMode(0);
  const int ecke[] = {0, 0, 8, 0, 0, 8};
  gw::FgwSetColor(gw::FgwMapRGB(255, 255, 255));
  gw::FgwPolygonFill(ecke, 3);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
      EXPECT_EQ(q.Pixel(x, y), (y <= 8 && x <= 8 - y) ? 0xFFFFFF : 0);
    }
}

TEST(FgwZeichnen, PolygonTopLeftRuleSharesAnEdgeWithoutOverlap) {
  Puffer p(12, 12);
  gw::FgwSetPolyEdgeMode(1);
  const int a[] = {0, 0, 8, 0, 0, 8};
  const int b[] = {8, 0, 8, 8, 0, 8};
  gw::FgwSetColor(gw::FgwMapRGB(255, 0, 0));
  gw::FgwPolygonFill(a, 3);
  EXPECT_EQ(p.Zaehle(0xFF0000), 36);  // 8 + 7 + ... + 1
  gw::FgwSetColor(gw::FgwMapRGB(0, 255, 0));
  gw::FgwPolygonFill(b, 3);
  EXPECT_EQ(p.Zaehle(0xFF0000), 36);  // nothing of the first overwritten
  EXPECT_EQ(p.Zaehle(0x00FF00), 28);
  // Together exactly the square 0..7 x 0..7.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) EXPECT_EQ(p.Pixel(x, y) != 0, x < 8 && y < 8) << x << ", " << y;
}

TEST(FgwZeichnen, EveryCallStaysInTheClipRectangleOrTheBuffer) {
  Puffer p(12, 8);
  gw::FgwSetClip(2, 9, 1, 6);
  const int weit[] = {-50000, -40000, 60000, 3, -20, 90000};
  gw::FgLine(-1000000, -999999, 1000000, 1000001, 255, 255, 255);
  gw::FgLine(-5, 3, 30, 3, 255, 255, 255);
  gw::FgCircleFilled(5, 4, 40, 255, 255, 255);
  gw::FgCircle(0, 0, 7, 255, 255, 255);
  gw::FgFrameBox(-10, -10, 30, 30, 3, 3, 255, 255, 255);
  gw::FgwSetColor(gw::FgwMapRGB(255, 255, 255));
  gw::FgwPolygonFill(weit, 3);
  gw::FgwPolygonOutline(weit, 3);
  gw::FgDrawPlaneMarker(11, 7, 45);
  gw::FgDrawArrowMarker(0, 0, 255, 255, 255, 2.0f);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) {
      const bool innen = x >= 2 && x <= 9 && y >= 1 && y <= 6;
      if (!innen) {
        EXPECT_EQ(p.Pixel(x, y), 0) << x << ", " << y;
      }
    }
  EXPECT_EQ(p.Pixel(5, 4), 0xFFFFFF);
  // The filled rectangle is limited by the buffer, not by the clip rectangle.
  gw::FgFillRect(-100, -100, 100000, 100000, 0, 255, 0);
  EXPECT_EQ(p.Zaehle(0x00FF00), 12 * 8);
  // A clip rectangle larger than the buffer is cut to it.
  gw::FgwSetClip(-100, 100, -100, 100);
  gw::FgCircleFilled(6, 4, 500, 255, 0, 0);
  EXPECT_EQ(p.Zaehle(0xFF0000), 12 * 8);
  // No buffer selected: nothing is drawn, nothing breaks.
  gw::FgwVBFree(p.handle);
  gw::FgLine(0, 0, 5, 5, 1, 2, 3);
  gw::FgFillRect(0, 0, 5, 5, 1, 2, 3);
  p.handle = gw::FgwVBAlloc(2, 2);
}

// A 96-glyph font 5 rows high: "A" 3 wide with one blank row at the bottom
// (descent 1), "I" 1 wide, the space 2 wide.
std::string SchreibeFont() {
  const int H = 5;
  std::string f;
  f += static_cast<char>(1);
  f += static_cast<char>(H);
  std::string widths(96, '\0'), heights(96, '\0'), cells(96 * H, '\0');
  auto glyph = [&](int code, int w, std::initializer_list<int> rows) {
    widths[code - 32] = static_cast<char>(w);
    heights[code - 32] = static_cast<char>(H);
    int i = 0;
    for (int r : rows) cells[(code - 32) * H + i++] = static_cast<char>(r);
  };
  glyph(' ', 2, {0, 0, 0, 0, 0});
  glyph('A', 3, {0x40, 0xA0, 0xE0, 0xA0, 0x00});
  glyph('I', 1, {0x80, 0x80, 0x80, 0x80, 0x00});
  f += widths + heights + cells;
  const std::string path = gwtest::MakeTempFolder("font") + "mini.fgf";
  gwtest::WriteFile(path, f);
  return path;
}

TEST(FgwZeichnen, TextSitsOnItsBaselineWithTheJustification) {
  Puffer p(20, 8);
  const int font = gw::FgfLoadFont(SchreibeFont());
  ASSERT_GT(font, 0);
  gw::FgfSelectFont(font);
  EXPECT_EQ(gw::FgfTextWidth("A IA"), 3 + 2 + 1 + 3);
  gw::FgTextXY(1, 4, -1, 255, 255, 255, "AI");  // starts at 1
  gw::FgTextXY(12, 4, 0, 255, 0, 0, "A");       // 3 wide, centred: starts at 11
  gw::FgTextXY(20, 4, 1, 0, 255, 0, "A");       // ends at 19
  EXPECT_EQ(p.Bild({{0xFFFFFF, 'w'}, {0xFF0000, 'r'}, {0x00FF00, 'g'}}), Zeilen({
                                                                             "....................",
                                                                             "..w.w.......r.....g.",
                                                                             ".w.ww......r.r...g.g",
                                                                             ".wwww......rrr...ggg",
                                                                             ".w.ww......r.r...g.g",
                                                                             "....................",
                                                                             "....................",
                                                                             "....................",
                                                                         }));
}

TEST(FgwZeichnen, TextClippedAndUnclipped) {
  Puffer p(8, 6);
  gw::FgfSelectFont(gw::FgfLoadFont(SchreibeFont()));
  gw::FgwSetClip(0, 7, 0, 2);
  gw::FgTextXY2(0, 4, -1, 255, 255, 255, "AAA");  // rows 3 and 4 lie below the clip rectangle
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(p.Pixel(x, 3), 0);
    EXPECT_EQ(p.Pixel(x, 4), 0);
  }
  EXPECT_EQ(p.Pixel(1, 1), 0xFFFFFF);
  gw::FgTextXY(0, 4, -1, 255, 255, 255, "AAA");  // limited by the buffer only, cut at its right edge
  EXPECT_EQ(p.Pixel(0, 4), 0xFFFFFF);
  EXPECT_EQ(p.Pixel(6, 4), 0xFFFFFF);
}

struct MarkerFall {
  float heading;
  int dx, dy;  // unit direction of the tip on the screen
};

TEST(FgwZeichnen, PlaneMarkerPointsAlongItsCompassHeading) {
  const MarkerFall faelle[] = {{0, 0, -1}, {90, 1, 0}, {180, 0, 1}, {270, -1, 0}};
  for (const MarkerFall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "heading " << f.heading);
    Puffer p(80, 80);
    gw::FgwSetColor(gw::FgwMapRGB(50, 50, 50));
    gw::FgwRectFill(0, 79, 0, 79);  // grey ground, so the black edge shows
    gw::FgDrawPlaneMarker(40, 40, f.heading);
    auto at = [&](int d) { return p.Pixel(40 + f.dx * d, 40 + f.dy * d); };
    // Kit colour (0, 0, 255): the map screen shows it red, with red and blue exchanged.
    EXPECT_EQ(at(0), 0x0000FF);   // filled disc
    EXPECT_EQ(at(27), 0x0000FF);  // tip
    EXPECT_EQ(at(29), 0xFFFFFF);  // white edge
    EXPECT_EQ(at(31), 0x000000);  // black edge
    EXPECT_EQ(at(32), 0x323232);
    // The rings at the side: black 11, white 10, the disc 9.
    EXPECT_EQ(p.Pixel(40 - f.dy * 11, 40 + f.dx * 11), 0x000000);
    EXPECT_EQ(p.Pixel(40 - f.dy * 10, 40 + f.dx * 10), 0xFFFFFF);
    EXPECT_EQ(p.Pixel(40 - f.dy * 9, 40 + f.dx * 9), 0x0000FF);
  }
}

TEST(FgwZeichnen, ArrowMarkerHasItsTip20PixelsAlongTheHeading) {
  Puffer p(60, 60);
  gw::FgwSetColor(gw::FgwMapRGB(50, 50, 50));
  gw::FgwRectFill(0, 59, 0, 59);  // grey ground, so the black outline shows
  gw::FgDrawArrowMarker(30, 30, 0, 255, 0, 0.0f);
  EXPECT_EQ(p.Pixel(30, 10), 0x000000);  // tip, outlined
  EXPECT_EQ(p.Pixel(30, 9), 0x323232);
  EXPECT_EQ(p.Pixel(30, 20), 0x00FF00);                  // inside
  EXPECT_EQ(p.Pixel(30, 36), 0x323232);                  // behind the back edge (at 5 px behind the centre)
  gw::FgDrawArrowMarker(30, 30, 0, 0, 255, 1.5706806f);  // pointing right
  EXPECT_EQ(p.Pixel(50, 30), 0x000000);
  EXPECT_EQ(p.Pixel(40, 30), 0x0000FF);
}

// A map of 512 x 256 pixels over 4096 m x 2048 m (8 m a pixel, y = -2048 at
// its top edge), showing the section from column 100 and row 120 on.
void KarteEinrichten() {
  gw::KarteXLinks = 0;
  gw::KarteXRechts = 4096;
  gw::KarteYOben = -2048;
  gw::KarteYUnten = 0;
  gw::KarteBreite = 512;
  gw::KarteHoehe = 256;
  gw::KarteAusschnitt = {100, 139, 120, 149};
}
// The world point shown at the section's pixel (sx, sy).
float WeltX(double sx) {
  return static_cast<float>(8 * (sx + 100));
}
float WeltY(double sy) {
  return static_cast<float>(-8 * (256 - (sy + 120)));
}

constexpr int kGrau = 0x323232, kTuerkis = 0x05F0FF;

// One airfield marker: a black ring of radius 7 around a disc of radius 6 in
// (5, 240, 255), as the kit's circles draw them ('#' black, 'o' the disc).
const char* const kFlugplatzMarke[] = {
    ".....#####.....",  //
    "...##ooooo##...",  //
    "..#.ooooooo.#..",  //
    ".#.ooooooooo.#.",  //
    ".#ooooooooooo#.",  //
    "#ooooooooooooo#",  //
    "#ooooooooooooo#",  //
    "#ooooooooooooo#",  //
    "#ooooooooooooo#",  //
    "#ooooooooooooo#",  //
    ".#ooooooooooo#.",  //
    ".#.ooooooooo.#.",  //
    "..#.ooooooo.#..",  //
    "...##ooooo##...",  //
    ".....#####.....",  //
};

// The buffer holds the marker centred on (cx, cy) as far as it lies inside
// the buffer and the clip rectangle (x0..x1, y0..y1), and grey everywhere else.
void ExpectFlugplatzMarke(const Puffer& p, int cx, int cy, int x0 = 0, int x1 = 1 << 20, int y0 = 0,
                          int y1 = 1 << 20) {
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      const int mx = x - cx + 7, my = y - cy + 7;
      const bool sichtbar = x >= x0 && x <= x1 && y >= y0 && y <= y1;
      char want = '.';
      if (sichtbar && mx >= 0 && mx < 15 && my >= 0 && my < 15) want = kFlugplatzMarke[my][mx];
      const int c = p.Pixel(x, y);
      const char got = c == 0 ? '#' : c == kTuerkis ? 'o' : c == kGrau ? '.' : '?';
      EXPECT_EQ(got, want) << "pixel " << x << ", " << y;
    }
}

TEST(FgwZeichnen, AirfieldMarkersSitOnTheMapPixelOfTheReferencePoint) {
  struct Fall {
    const char* name;
    double sx, sy;  // the section pixel of the reference point (halves round to even)
    int cx, cy;     // where the marker is centred
  } faelle[] = {
      {"in view", 20, 15, 20, 15},
      {"half a column, to the even one below", 20.5, 15, 20, 15},
      {"half a column, to the even one above", 21.5, 15, 22, 15},
      {"half a row, to the even one", 20, 13.5, 20, 14},
      {"on the top-left corner", 0, 0, 0, 0},
      {"at the left edge", 2, 5, 2, 5},
      {"at the bottom-right corner", 39, 29, 39, 29},
      {"only the ring in view, left", -7, 15, -7, 15},
      {"only the ring in view, right", 46, 15, 46, 15},
      {"only the ring in view, bottom", 20, 36, 20, 36},
      {"outside, left", -8, 15, -8, 15},
      {"outside, above", 20, -8, 20, -8},
      {"outside, right", 47, 15, 47, 15},
      {"far outside", -3000, 9000, -3000, 9000},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Puffer p(40, 30);
    gw::FgwSetColor(gw::FgwMapRGB(50, 50, 50));
    gw::FgwRectFill(0, 39, 0, 29);
    KarteEinrichten();
    gw::AnzahlFlugplaetze = 1;
    gw::Flugplaetze[0].Bezugspunkt = {WeltX(f.sx), WeltY(f.sy), -420.0f};
    gw::FgDrawAirfieldMarkers();
    ExpectFlugplatzMarke(p, f.cx, f.cy);
  }
}

TEST(FgwZeichnen, AirfieldMarkersForEveryAirfieldOfTheTableInTheClipRectangle) {
  Puffer p(40, 30);
  gw::FgwSetColor(gw::FgwMapRGB(50, 50, 50));
  gw::FgwRectFill(0, 39, 0, 29);
  KarteEinrichten();
  gw::Flugplaetze[0].Bezugspunkt = {WeltX(9), WeltY(10), 0.0f};
  gw::Flugplaetze[1].Bezugspunkt = {WeltX(30), WeltY(18), 0.0f};
  gw::Flugplaetze[2].Bezugspunkt = {1e12f, -1e12f, 0.0f};         // far off the map
  gw::Flugplaetze[3].Bezugspunkt = {WeltX(20), WeltY(20), 0.0f};  // beyond the count
  gw::AnzahlFlugplaetze = 3;
  gw::FgDrawAirfieldMarkers();
  EXPECT_EQ(p.Pixel(9, 10), kTuerkis);
  EXPECT_EQ(p.Pixel(30, 18), kTuerkis);
  EXPECT_EQ(p.Pixel(9 + 7, 10), 0);
  EXPECT_EQ(p.Pixel(20, 20), kGrau);
  const int zwei = p.Zaehle(kTuerkis);
  EXPECT_GT(zwei, 2 * 100);

  // Counts outside the table: none drawn below 0, cut to the table above it.
  gw::AnzahlFlugplaetze = -4;
  gw::FgDrawAirfieldMarkers();
  EXPECT_EQ(p.Zaehle(kTuerkis), zwei);
  gw::AnzahlFlugplaetze = 1000;
  gw::FgDrawAirfieldMarkers();
  EXPECT_EQ(p.Pixel(20, 20), kTuerkis);

  // The markers keep inside the clip rectangle (here it cuts the ring's top row).
  Puffer q(40, 30);
  gw::FgwSetColor(gw::FgwMapRGB(50, 50, 50));
  gw::FgwRectFill(0, 39, 0, 29);
  gw::FgwSetClip(12, 27, 9, 19);
  gw::AnzahlFlugplaetze = 1;
  gw::Flugplaetze[0].Bezugspunkt = {WeltX(20), WeltY(15), 0.0f};
  gw::FgDrawAirfieldMarkers();
  ExpectFlugplatzMarke(q, 20, 15, 12, 27, 9, 19);
}

TEST(FgwZeichnen, AirfieldMarkersNeedAMapWithExtent) {
  // Before a map is read its edges are all 0: no marker, wherever the
  // airfields are (one at the map origin would otherwise land in view).
  Puffer p(40, 30);
  gw::KarteBreite = 40;
  gw::KarteHoehe = 20;
  gw::AnzahlFlugplaetze = 2;
  gw::Flugplaetze[0].Bezugspunkt = {0.0f, 0.0f, 0.0f};
  gw::Flugplaetze[1].Bezugspunkt = {500.0f, -300.0f, 0.0f};
  gw::FgDrawAirfieldMarkers();
  EXPECT_EQ(p.Zaehle(0), 40 * 30);
  // Only one edge pair equal is no map either.
  gw::KarteXRechts = 1000;
  gw::FgDrawAirfieldMarkers();
  EXPECT_EQ(p.Zaehle(0), 40 * 30);
  // With both spans the airfield at the origin shows at the left edge, 20
  // rows down (the bottom edge of a 20-row picture).
  gw::KarteYOben = -1000;
  gw::FgDrawAirfieldMarkers();
  EXPECT_EQ(p.Pixel(0, 20), 0x05F0FF);
}

}  // namespace
