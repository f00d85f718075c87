// The loading picture "schreibtisch.jpg" and the logo "Logo.pcx" of the
// general data folder.
//
// The loading picture is a pilot's desk seen from above: a wooden top, a dark
// leather pad in the upper middle (the loading screen writes its white title,
// renderer line and progress bar there, in the panel rectangle that covers
// about 28 % to 54 % of the width and 12 % to 38 % of the height), a gliding
// map with contour lines, a task triangle and an airfield, a sheet with a
// pencil sketch of a glider, a pencil and a coffee cup.  It is written as a
// baseline JPEG through SDL2_image.
//
// The logo is a 128 x 128 PCX picture (written with the kit's own PCX
// writer): a ring with a glider silhouette on black, which the program shows
// transparent.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Demo.h"
#include "platform/Fgw.h"

namespace demo {
namespace {

struct Rgb {
  int r, g, b;
};

// A plain picture, rows top to bottom, 3 bytes red, green, blue.
class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h * 3, 0) {}
  int w() const { return w_; }
  int h() const { return h_; }
  std::uint8_t* data() { return px_.data(); }

  void Put(int x, int y, Rgb c, double alpha = 1.0) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    std::uint8_t* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 3];
    auto mix = [alpha](std::uint8_t old, int v) {
      double m = old * (1.0 - alpha) + std::clamp(v, 0, 255) * alpha;
      return static_cast<std::uint8_t>(std::lround(m));
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
  }
  Rgb Get(int x, int y) const {
    const std::uint8_t* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 3];
    return {p[0], p[1], p[2]};
  }

  // Filled convex or concave polygon (even-odd rule), corners in pixels.
  void Polygon(const std::vector<std::pair<double, double>>& pts, Rgb c, double alpha = 1.0) {
    double y0 = 1e9, y1 = -1e9;
    for (auto& p : pts) {
      y0 = std::min(y0, p.second);
      y1 = std::max(y1, p.second);
    }
    for (int y = std::max(0, static_cast<int>(std::floor(y0)));
         y <= std::min(h_ - 1, static_cast<int>(std::ceil(y1))); ++y) {
      double sy = y + 0.5;
      std::vector<double> xs;
      for (std::size_t i = 0; i < pts.size(); ++i) {
        auto a = pts[i], b = pts[(i + 1) % pts.size()];
        if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy))
          xs.push_back(a.first + (sy - a.second) / (b.second - a.second) * (b.first - a.first));
      }
      std::sort(xs.begin(), xs.end());
      for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
        for (int x = static_cast<int>(std::ceil(xs[i] - 0.5));
             x <= static_cast<int>(std::floor(xs[i + 1] - 0.5)); ++x)
          Put(x, y, c, alpha);
    }
  }

  // A line of the given width with round ends.
  void Line(double x0, double y0, double x1, double y1, double width, Rgb c, double alpha = 1.0) {
    double len = std::hypot(x1 - x0, y1 - y0);
    int steps = std::max(1, static_cast<int>(len * 2));
    double r = width / 2;
    for (int i = 0; i <= steps; ++i) {
      double t = static_cast<double>(i) / steps;
      Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, c, alpha, true);
    }
  }

  void Disc(double cx, double cy, double r, Rgb c, double alpha = 1.0, bool stamp = false) {
    int x0 = static_cast<int>(std::floor(cx - r)), x1 = static_cast<int>(std::ceil(cx + r));
    int y0 = static_cast<int>(std::floor(cy - r)), y1 = static_cast<int>(std::ceil(cy + r));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= std::max(r, stamp ? 0.5 : 0.0)) Put(x, y, c, alpha);
  }

  void Ring(double cx, double cy, double r, double width, Rgb c, double alpha = 1.0) {
    int x0 = static_cast<int>(std::floor(cx - r - width)), x1 = static_cast<int>(std::ceil(cx + r + width));
    int y0 = static_cast<int>(std::floor(cy - r - width)), y1 = static_cast<int>(std::ceil(cy + r + width));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        if (std::abs(d - r) <= width / 2) Put(x, y, c, alpha);
      }
  }

 private:
  int w_, h_;
  std::vector<std::uint8_t> px_;
};

// Deterministic value noise in 0..1.
double Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / 16777215.0;
}

double Noise(double x, double y, int seed) {
  int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  double fx = x - xi, fy = y - yi;
  auto s = [](double t) { return t * t * (3 - 2 * t); };
  double a = Hash(xi, yi, seed), b = Hash(xi + 1, yi, seed), c = Hash(xi, yi + 1, seed),
         d = Hash(xi + 1, yi + 1, seed);
  return (a + (b - a) * s(fx)) * (1 - s(fy)) + (c + (d - c) * s(fx)) * s(fy);
}

using Pts = std::vector<std::pair<double, double>>;

// A rectangle turned by `angle` (radians) around its centre.
Pts Turned(double cx, double cy, double w, double h, double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  Pts p;
  for (auto [dx, dy] : {std::pair{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})
    p.push_back({cx + dx * c - dy * s, cy + dx * s + dy * c});
  return p;
}

void DrawDesk(Canvas& cv) {
  const int W = cv.w(), H = cv.h();
  // Wood: long grain along x, darker rings, a few planks.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      double grain = Noise(x / 180.0, y / 9.0, 1) * 0.6 + Noise(x / 40.0, y / 3.0, 2) * 0.25 +
                     0.15 * std::sin((y + 14 * Noise(x / 90.0, y / 30.0, 3)) / 2.7);
      int plank = y / 192;
      double tone = 0.78 + 0.22 * grain + 0.05 * ((plank % 2) ? 1 : -1);
      Rgb c{static_cast<int>(150 * tone), static_cast<int>(98 * tone), static_cast<int>(58 * tone)};
      if (y % 192 == 0 || y % 192 == 1) c = {70, 44, 26};
      cv.Put(x, y, c);
    }

  // Leather pad behind the status panel (upper middle).
  double px0 = W * 0.245, px1 = W * 0.57, py0 = H * 0.085, py1 = H * 0.42;
  cv.Polygon({{px0 + 6, py0 + 8}, {px1 + 6, py0 + 8}, {px1 + 6, py1 + 8}, {px0 + 6, py1 + 8}}, {0, 0, 0},
             0.35);
  for (int y = static_cast<int>(py0); y < static_cast<int>(py1); ++y)
    for (int x = static_cast<int>(px0); x < static_cast<int>(px1); ++x) {
      double n = Noise(x / 3.0, y / 3.0, 7) * 0.5 + Noise(x / 25.0, y / 25.0, 8) * 0.5;
      int v = static_cast<int>(22 + 16 * n);
      cv.Put(x, y, {v, v + 8, v + 22});
    }
  for (double inset : {7.0, 9.0})
    for (int i = 0; i < 4; ++i) {
      double ax = i == 1 || i == 2 ? px1 - inset : px0 + inset, ay = i >= 2 ? py1 - inset : py0 + inset;
      double bx = i == 0 || i == 1 ? px1 - inset : px0 + inset,
             by = i == 1 || i == 2 ? py1 - inset : py0 + inset;
      cv.Line(ax, ay, bx, by, 1.0, {120, 105, 60}, 0.7);
    }

  // The gliding map, turned a little, lower right.
  double mcx = W * 0.74, mcy = H * 0.63, mw = W * 0.44, mh = H * 0.5, ma = -0.08;
  Pts sheet = Turned(mcx, mcy, mw, mh, ma);
  Pts shadow;
  for (auto p : sheet) shadow.push_back({p.first + 9, p.second + 11});
  cv.Polygon(shadow, {0, 0, 0}, 0.3);
  cv.Polygon(sheet, {236, 232, 214});
  double c = std::cos(ma), s = std::sin(ma);
  auto toMap = [&](double u, double v) {  // map coordinates -0.5..0.5 -> pixels
    double dx = u * mw, dy = v * mh;
    return std::pair{mcx + dx * c - dy * s, mcy + dx * s + dy * c};
  };
  // Terrain tints and contours from one height field.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      double dx = x - mcx, dy = y - mcy;
      double u = (dx * c + dy * s) / mw, v = (-dx * s + dy * c) / mh;
      if (std::abs(u) > 0.47 || std::abs(v) > 0.46) continue;
      double hgt = 0.6 * Noise(u * 5 + 10, v * 5 + 10, 11) + 0.3 * Noise(u * 11, v * 11, 12) +
                   0.5 * (0.3 - v) + 0.4 * std::exp(-std::pow((u - 0.15) * 4, 2));
      Rgb tint = hgt < 0.35 ? Rgb{196, 222, 170} : hgt < 0.6 ? Rgb{226, 218, 170} : Rgb{214, 186, 140};
      cv.Put(x, y, tint, 0.55);
      double band = hgt * 14;
      if (std::abs(band - std::round(band)) < 0.05) cv.Put(x, y, {150, 110, 70}, 0.8);
    }
  // A river and a road.
  for (int i = 0; i < 60; ++i) {
    double t0 = i / 60.0, t1 = (i + 1) / 60.0;
    auto river = [](double t) { return std::pair{-0.47 + 0.94 * t, 0.28 + 0.07 * std::sin(t * 9.0)}; };
    auto a = toMap(river(t0).first, river(t0).second), b = toMap(river(t1).first, river(t1).second);
    cv.Line(a.first, a.second, b.first, b.second, 3.0, {70, 120, 200});
    auto road = [](double t) { return std::pair{-0.3 + 0.5 * t, -0.46 + 0.92 * t}; };
    a = toMap(road(t0).first, road(t0).second);
    b = toMap(road(t1).first, road(t1).second);
    cv.Line(a.first, a.second, b.first, b.second, 2.0, {200, 60, 50});
  }
  // Forests and villages.
  for (int k = 0; k < 26; ++k) {
    auto p = toMap(-0.42 + 0.84 * Hash(k, 1, 21), -0.4 + 0.8 * Hash(k, 2, 21));
    if (k % 3 == 0) {
      cv.Disc(p.first, p.second, 3.5, {120, 120, 120});
    } else {
      cv.Disc(p.first, p.second, 6 + 6 * Hash(k, 3, 21), {120, 170, 100}, 0.6);
    }
  }
  // The task triangle with turnpoint circles and the airfield.
  auto a0 = toMap(-0.25, 0.15), a1 = toMap(0.22, -0.28), a2 = toMap(0.3, 0.22);
  for (auto [p, q] : {std::pair{a0, a1}, {a1, a2}, {a2, a0}})
    cv.Line(p.first, p.second, q.first, q.second, 2.5, {170, 30, 150});
  for (auto p : {a1, a2}) cv.Ring(p.first, p.second, 9, 2, {170, 30, 150});
  cv.Ring(a0.first, a0.second, 8, 2.5, {30, 40, 170});
  cv.Line(a0.first - 8, a0.second + 3, a0.first + 8, a0.second - 3, 3, {30, 40, 170});

  // The sketch sheet with a glider, lower left, turned the other way.
  double scx = W * 0.2, scy = H * 0.7, sw = W * 0.3, sh = H * 0.42, sa = 0.06;
  Pts paper = Turned(scx, scy, sw, sh, sa);
  Pts pshadow;
  for (auto p : paper) pshadow.push_back({p.first + 7, p.second + 9});
  cv.Polygon(pshadow, {0, 0, 0}, 0.3);
  cv.Polygon(paper, {246, 244, 236});
  double cs = std::cos(sa), ss = std::sin(sa);
  auto toSheet = [&](double u, double v) {
    double dx = u * sw, dy = v * sh;
    return std::pair{scx + dx * cs - dy * ss, scy + dx * ss + dy * cs};
  };
  for (int k = 1; k < 14; ++k) {  // ruled lines
    auto p = toSheet(-0.47, -0.45 + k * 0.065), q = toSheet(0.47, -0.45 + k * 0.065);
    cv.Line(p.first, p.second, q.first, q.second, 1.0, {170, 190, 215}, 0.6);
  }
  Rgb pencil{60, 60, 66};
  auto stroke = [&](double u0, double v0, double u1, double v1, double wdt = 1.6) {
    auto p = toSheet(u0, v0), q = toSheet(u1, v1);
    cv.Line(p.first, p.second, q.first, q.second, wdt, pencil, 0.85);
  };
  // Seen from above: a long tapered wing, the fuselage, the tailplane, and
  // a few measuring lines with notes.
  auto outline = [&](const Pts& pts, double wdt) {
    for (std::size_t i = 0; i < pts.size(); ++i)
      stroke(pts[i].first, pts[i].second, pts[(i + 1) % pts.size()].first, pts[(i + 1) % pts.size()].second,
             wdt);
  };
  outline({{-0.02, -0.13},
           {-0.44, -0.1},
           {-0.45, -0.075},
           {-0.02, -0.05},
           {0.02, -0.05},
           {0.45, -0.075},
           {0.44, -0.1},
           {0.02, -0.13}},
          1.6);
  outline({{0.0, -0.33},
           {0.03, -0.27},
           {0.025, -0.05},
           {0.012, 0.3},
           {-0.012, 0.3},
           {-0.025, -0.05},
           {-0.03, -0.27}},
          1.8);
  outline({{-0.01, 0.27}, {-0.13, 0.28}, {-0.13, 0.31}, {0.13, 0.31}, {0.13, 0.28}, {0.01, 0.27}}, 1.4);
  outline({{0.0, -0.31}, {0.018, -0.26}, {0.0, -0.2}, {-0.018, -0.26}}, 1.0);  // canopy
  stroke(-0.45, 0.05, 0.45, 0.05, 1.0);                                        // span
  stroke(-0.45, 0.03, -0.45, 0.07, 1.0);
  stroke(0.45, 0.03, 0.45, 0.07, 1.0);
  for (int k = 0; k < 3; ++k) {  // handwritten notes
    double v = 0.36 + 0.045 * k;
    for (int i = 0; i < 24 - 5 * k; ++i) {
      double u0 = -0.42 + i * 0.02, u1 = u0 + 0.02;
      stroke(u0, v + 0.008 * std::sin(i * 2.1), u1, v + 0.008 * std::sin(i * 2.1 + 2.1), 1.0);
    }
  }

  // A pencil across the sketch and a coffee cup top right.
  auto p0 = toSheet(0.2, 0.38), p1 = toSheet(0.48, 0.08);
  cv.Line(p0.first + 4, p0.second + 5, p1.first + 4, p1.second + 5, 7, {0, 0, 0}, 0.3);
  cv.Line(p0.first, p0.second, p1.first, p1.second, 7, {230, 180, 40});
  cv.Line(p1.first, p1.second, p1.first + 10, p1.second - 11, 3, {60, 50, 40});
  double ccx = W * 0.86, ccy = H * 0.17, cr = H * 0.085;
  cv.Disc(ccx + 8, ccy + 10, cr + 6, {0, 0, 0}, 0.3);
  cv.Disc(ccx, ccy, cr + 6, {235, 235, 230});
  cv.Disc(ccx, ccy, cr, {88, 52, 30});
  cv.Disc(ccx - cr * 0.3, ccy - cr * 0.3, cr * 0.25, {140, 95, 60}, 0.5);
  cv.Ring(ccx + cr + 12, ccy, 9, 5, {235, 235, 230});
  // A coffee ring on the wood.
  cv.Ring(W * 0.08, H * 0.2, H * 0.06, 3, {90, 55, 30}, 0.35);
}

void WriteJpeg(Canvas& cv, const std::string& path) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(cv.data(), cv.w(), cv.h(), 24, cv.w() * 3, SDL_PIXELFORMAT_RGB24);
  if (!s) throw std::runtime_error(std::string("cannot make the loading picture: ") + SDL_GetError());
  int rc = IMG_SaveJPG(s, path.c_str(), 90);
  SDL_FreeSurface(s);
  if (rc != 0) throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

void WriteLogo(const Out& out) {
  constexpr int kN = 128;
  Canvas cv(kN, kN);  // black = transparent
  cv.Ring(64, 64, 54, 9, {250, 210, 40});
  cv.Ring(64, 64, 54, 3, {255, 245, 200});
  // A glider seen from above: tapered wing, fuselage, tailplane.
  Rgb white{245, 245, 250};
  cv.Polygon({{60, 50}, {16, 54}, {15, 59}, {60, 61}, {68, 61}, {113, 59}, {112, 54}, {68, 50}}, white);
  cv.Polygon({{64, 24}, {68, 32}, {67, 62}, {65, 100}, {63, 100}, {61, 62}, {60, 32}}, white);
  cv.Polygon({{63, 96}, {48, 97}, {48, 102}, {80, 102}, {80, 97}, {65, 96}}, white);
  cv.Polygon({{64, 28}, {66, 34}, {64, 41}, {62, 34}}, {90, 150, 230});
  int vb = gw::FgwVBAlloc(kN, kN);
  if (vb < 0) throw std::runtime_error("no buffer for the logo");
  gw::FgwVBSelect(vb);
  for (int y = 0; y < kN; ++y)
    for (int x = 0; x < kN; ++x) {
      Rgb c = cv.Get(x, y);
      gw::FgwWritePixel(x, y, gw::FgwMapRGB(c.r, c.g, c.b));
    }
  std::string path = out.Path("Daten/Allgemeines/Logo.pcx");
  int rc = gw::FgwSavePCX(0, kN - 1, 0, kN - 1, path);
  gw::FgwVBFree(vb);
  if (rc != 0) throw std::runtime_error("cannot write " + path);
}

void WriteLadebild(const Out& out) {
  out.Folder("Daten/Allgemeines");
  Canvas desk(1024, 768);
  DrawDesk(desk);
  WriteJpeg(desk, out.Path("Daten/Allgemeines/schreibtisch.jpg"));
  WriteLogo(out);
}

Family reg(41, "loading picture and logo", WriteLadebild);

}  // namespace
}  // namespace demo
