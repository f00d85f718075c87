// The map image of the demo landscape: "DemoICAO.inf" and its picture
// "DemoKarte.PCX" (24-bit PCX, 1800 x 1868 pixels, about 50 m a pixel) over
// the whole scenery with a 2 km margin, drawn in the manner of an
// aeronautical chart: layer tints by 100 m of elevation, contour lines
// (every 500 m bold), the river, the villages, the airfields with their
// runways and names, the ridge and a graticule every 0.1 degree.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Demo.h"
#include "Landschaft.h"
#include "platform/Fgw.h"
#include "platform/FgwZeichnen.h"

namespace demo {
namespace {

using namespace land;

constexpr int kBreite = 1800, kHoehe = 1868;
constexpr double kX0 = -2000, kY0 = -2000;
constexpr double kX1 = LRKacheln * LRZellen * ZelleX + 2000;
constexpr double kMeterProPixel = (kX1 - kX0) / kBreite;
constexpr double kY1 = kY0 + kHoehe * kMeterProPixel;

struct RGB {
  int r, g, b;
};

// Layer tints from green lowland to brown heights, one per 100 m from 300 m.
RGB Toenung(double h) {
  static const RGB kStufen[] = {{150, 200, 140}, {172, 212, 150}, {196, 224, 160}, {218, 230, 170},
                                {232, 228, 168}, {238, 218, 158}, {232, 204, 146}, {222, 188, 134},
                                {210, 172, 122}, {198, 158, 112}, {186, 146, 104}, {176, 136, 98}};
  const int n = static_cast<int>(sizeof kStufen / sizeof kStufen[0]);
  const int i = std::clamp(static_cast<int>(std::floor((h - 300) / 100)), 0, n - 1);
  return kStufen[i];
}

void Farbe(RGB c) {
  gw::FgwSetColor(gw::FgwMapRGB(c.r, c.g, c.b));
}

void Linie(double x1, double y1, double x2, double y2, RGB c, int dicke) {
  Farbe(c);
  auto px = [](double x) { return static_cast<int>(std::lround((x - kX0) / kMeterProPixel)); };
  auto py = [](double y) { return static_cast<int>(std::lround((y - kY0) / kMeterProPixel)); };
  for (int dx = -(dicke / 2); dx <= dicke / 2; ++dx)
    for (int dy = -(dicke / 2); dy <= dicke / 2; ++dy) {
      gw::FgwMove(px(x1) + dx, py(y1) + dy);
      gw::FgwDrawTo(px(x2) + dx, py(y2) + dy);
    }
}

int Spalte(double x) {
  return static_cast<int>(std::lround((x - kX0) / kMeterProPixel));
}
int Zeile(double y) {
  return static_cast<int>(std::lround((y - kY0) / kMeterProPixel));
}

void Text(int x, int y, int ausrichtung, RGB c, const std::string& t) {
  Farbe(c);
  gw::FgfSetJustify(ausrichtung, -1);
  gw::FgwMove(x, y);
  gw::FgfPrint(t, static_cast<int>(t.size()));
}

// A label on a light box, for names that must stand out from the tints.
void Schild(int x, int y, const std::string& t, RGB c) {
  const int w = gw::FgfTextWidth(t);
  Farbe({250, 250, 245});
  gw::FgwRectFill(x - w / 2 - 3, x + w / 2 + 3, y - 15, y + 4);
  Text(x, y, 0, c, t);
}

void WriteKarte(const Out& out) {
  gw::FgwInit();
  const int puffer = gw::FgwVBAlloc(kBreite, kHoehe);
  if (puffer <= 0) throw std::runtime_error("map picture: no buffer");
  gw::FgwVBSelect(puffer);
  gw::FgwSetClip(0, kBreite - 1, 0, kHoehe - 1);
  gw::FgwBufferInfo b;
  gw::FgwVBInfo(puffer, b);

  // Tints and contours from the elevation grid.
  std::vector<float> h(static_cast<std::size_t>(kBreite) * kHoehe);
  for (int r = 0; r < kHoehe; ++r)
    for (int c = 0; c < kBreite; ++c)
      h[static_cast<std::size_t>(r) * kBreite + c] =
          static_cast<float>(GitterHoehe(kX0 + (c + 0.5) * kMeterProPixel, kY0 + (r + 0.5) * kMeterProPixel));
  for (int r = 0; r < kHoehe; ++r) {
    std::uint8_t* zeile = b.pixels + static_cast<std::size_t>(kHoehe - 1 - r) * b.stride;
    for (int c = 0; c < kBreite; ++c) {
      const double e = h[static_cast<std::size_t>(r) * kBreite + c];
      RGB f = Toenung(e);
      const int stufe = static_cast<int>(std::floor(e / 100));
      const int rechts = static_cast<int>(
          std::floor(h[static_cast<std::size_t>(r) * kBreite + std::min(c + 1, kBreite - 1)] / 100));
      const int unten = static_cast<int>(
          std::floor(h[static_cast<std::size_t>(std::min(r + 1, kHoehe - 1)) * kBreite + c] / 100));
      if (stufe != rechts || stufe != unten) {
        const bool fett = std::max({stufe, rechts, unten}) % 5 == 0;
        f = fett ? RGB{120, 80, 45} : RGB{160, 120, 80};
      }
      zeile[3 * c] = static_cast<std::uint8_t>(f.b);
      zeile[3 * c + 1] = static_cast<std::uint8_t>(f.g);
      zeile[3 * c + 2] = static_cast<std::uint8_t>(f.r);
    }
  }

  // Graticule every 0.1 degree, thin grey.
  const RGB grau{120, 120, 130};
  for (double lon = 10.3; XToLon(kX1) > lon; lon += 0.1) {
    const double x = (lon - Lon0) * 68530.59675852;
    Linie(x, kY0, x, kY1, grau, 1);
  }
  for (double lat = 48.0; YToLat(kY1) < lat; lat -= 0.1) {
    const double y = (Lat0 - lat) * 111312.14072877;
    Linie(kX0, y, kX1, y, grau, 1);
  }

  // The river, 3 pixels wide, from north to south.
  const RGB blau{40, 90, 200};
  for (double y = kY0; y < kY1; y += 200) Linie(FlussX(y), y, FlussX(y + 200), y + 200, blau, 3);

  // Villages: yellow patches with a dark edge, as charts show built-up areas.
  for (const Dorf& d : Doerfer()) {
    Farbe({250, 210, 60});
    gw::FgwMove(Spalte(d.x), Zeile(d.y));
    gw::FgwCircleFilledAt(std::max(2, static_cast<int>(d.r / kMeterProPixel)));
    Farbe({90, 70, 40});
    gw::FgwCircleAt(std::max(2, static_cast<int>(d.r / kMeterProPixel)));
  }

  // The airfields: a magenta ring with the runway inside, the name beside it.
  const int font = gw::FgfLoadFont(out.Path("Daten/Allgemeines/Fonts/arial14.fgf"));
  if (font <= 0) throw std::runtime_error("map picture: the label font is missing");
  gw::FgfSelectFont(font);
  for (const Platz& p : Plaetze()) {
    const double k = p.kursA / 57.3, fx = std::sin(k), fy = -std::cos(k);
    Linie(p.x - fx * p.laenge / 2, p.y - fy * p.laenge / 2, p.x + fx * p.laenge / 2, p.y + fy * p.laenge / 2,
          {60, 60, 60}, 5);
    Farbe({200, 0, 160});
    for (int r = 16; r <= 18; ++r) {
      gw::FgwMove(Spalte(p.x), Zeile(p.y));
      gw::FgwCircleAt(r);
    }
    Schild(Spalte(p.x), Zeile(p.y) - 24, p.name + " " + p.code, {120, 0, 100});
  }
  // The river's and the ridge's names.
  Schild(Spalte(FlussX(20000)) - 60, Zeile(20000), "Ach", blau);
  Schild(Spalte(53000), Zeile(30000), "Hochgrat", {110, 60, 20});
  gw::FgfSelectFont(0);
  gw::FgfFreeFont(font);

  if (gw::FgwSavePCX(0, kBreite - 1, 0, kHoehe - 1, out.Path("Daten/Landschaften/Demo/DemoKarte.PCX")) != 0)
    throw std::runtime_error("map picture: cannot write DemoKarte.PCX");
  gw::FgwVBFree(puffer);

  out.WriteText("Daten/Landschaften/Demo/DemoICAO.inf",
                {"DemoKarte.PCX", Num(XToLon(kX0), 6), Num(XToLon(kX1), 6), Num(YToLat(kY1), 6),
                 Num(YToLat(kY0), 6), std::to_string(kBreite), std::to_string(kHoehe)});
}

Family reg(46, "map image", WriteKarte);

}  // namespace
}  // namespace demo
