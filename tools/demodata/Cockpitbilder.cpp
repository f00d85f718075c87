// The pictures of the demo cockpit in "Daten/AC-Daten/Demo/":
//
// "DemoPanel.bmp", 512 x 512, the instrument panel at 1 mm a pixel with the
// panel point at the middle of its top edge: a dark grey board whose corners
// are rounded, with 80 mm dials for airspeed (40 .. 280 km/h with green and
// yellow arcs and a red never-exceed mark), vario with averager, altimeter
// with its pressure window, second vario with the MacCready window, a 57 mm
// clock, the compass drum's frame, the trim scale, the gear gate and the
// water-ballast gauge.  Ticks and numerals stand where the needle laws of the
// cockpit layout (Cockpit.h) put the needles.  Pure black is transparent, so
// the board is never pure black; the picture outside the board is.
//
// "DemoCockpit.bmp", 640 x 480: the backgrounds of the message panel and of
// the flight computer's display, and in its block of rows 224 .. 479,
// columns 0 .. 255 the sprite atlas: the compass strip, the trim marker and
// the gear knob on pure black (transparent).
#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Cockpit.h"
#include "Demo.h"

namespace demo {
namespace {

namespace c = cockpit;

struct Rgb {
  double r, g, b;
};

// A picture, rows top to bottom, red, green, blue as doubles 0 .. 255.
class Bild {
 public:
  Bild(int w, int h, Rgb grund) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h, grund) {}
  int w() const { return w_; }
  int h() const { return h_; }
  void Mische(int x, int y, Rgb f, double a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
    a = std::min(a, 1.0);
    Rgb& p = px_[static_cast<std::size_t>(y) * w_ + x];
    p = {p.r + (f.r - p.r) * a, p.g + (f.g - p.g) * a, p.b + (f.b - p.b) * a};
  }
  Rgb& At(int x, int y) { return px_[static_cast<std::size_t>(y) * w_ + x]; }

  // Coverage of a shape given by its signed distance (negative inside), per
  // pixel over the bounding box, with one pixel of antialiasing.
  template <typename D>
  void Form(double x0, double y0, double x1, double y1, Rgb f, double a, D abstand) {
    for (int y = std::max(0, static_cast<int>(std::floor(y0)) - 1);
         y <= std::min(h_ - 1, static_cast<int>(y1) + 1); ++y)
      for (int x = std::max(0, static_cast<int>(std::floor(x0)) - 1);
           x <= std::min(w_ - 1, static_cast<int>(x1) + 1); ++x) {
        const double d = abstand(x + 0.5, y + 0.5);
        Mische(x, y, f, a * std::clamp(0.5 - d, 0.0, 1.0));
      }
  }
  void Kreis(double cx, double cy, double r, Rgb f, double a = 1) {
    Form(cx - r, cy - r, cx + r, cy + r, f, a,
         [=](double x, double y) { return std::hypot(x - cx, y - cy) - r; });
  }
  void Ring(double cx, double cy, double r0, double r1, Rgb f, double a = 1) {
    Form(cx - r1, cy - r1, cx + r1, cy + r1, f, a, [=](double x, double y) {
      const double d = std::hypot(x - cx, y - cy);
      return std::max(r0 - d, d - r1);
    });
  }
  // A band r0 .. r1 between the dial angles w0 and w1 (0 up, clockwise).
  void Bogen(double cx, double cy, double r0, double r1, double w0, double w1, Rgb f) {
    Form(cx - r1, cy - r1, cx + r1, cy + r1, f, 1, [=](double x, double y) {
      const double d = std::hypot(x - cx, y - cy);
      const double w = std::atan2(x - cx, -(y - cy));
      double wm = (w0 + w1) / 2, halb = (w1 - w0) / 2;
      double dw = std::remainder(w - wm, 2 * c::Pi);
      const double winkel = (std::fabs(dw) - halb) * d;  // distance along the arc beyond its ends
      return std::max({r0 - d, d - r1, winkel});
    });
  }
  void Linie(double x0, double y0, double x1, double y1, double breite, Rgb f, double a = 1) {
    const double r = breite / 2;
    Form(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r, f, a,
         [=](double x, double y) {
           const double dx = x1 - x0, dy = y1 - y0, l2 = dx * dx + dy * dy;
           const double t = l2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / l2, 0.0, 1.0) : 0.0;
           return std::hypot(x - x0 - t * dx, y - y0 - t * dy) - r;
         });
  }
  void Rechteck(double x0, double y0, double x1, double y1, double rund, Rgb f, double a = 1) {
    Form(x0, y0, x1, y1, f, a, [=](double x, double y) {
      const double qx = std::fabs(x - (x0 + x1) / 2) - ((x1 - x0) / 2 - rund);
      const double qy = std::fabs(y - (y0 + y1) / 2) - ((y1 - y0) / 2 - rund);
      return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - rund;
    });
  }
  void Dreieck(double ax, double ay, double bx, double by, double cx, double cy, Rgb f) {
    // Distance to the edge a -> b, positive on the side of the third corner.
    const double o = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax) > 0 ? 1.0 : -1.0;
    auto kante = [o](double px, double py, double x0, double y0, double x1, double y1) {
      return o * ((x1 - x0) * (py - y0) - (y1 - y0) * (px - x0)) / std::hypot(x1 - x0, y1 - y0);
    };
    Form(std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}), std::max({ay, by, cy}), f, 1,
         [=](double x, double y) {
           return -std::min(
               {kante(x, y, ax, ay, bx, by), kante(x, y, bx, by, cx, cy), kante(x, y, cx, cy, ax, ay)});
         });
  }

  void Schreibe(const Out& out, const std::string& rel) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) throw std::runtime_error(std::string("SDL surface: ") + SDL_GetError());
    auto* q = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const Rgb& p = px_[static_cast<std::size_t>(y) * w_ + x];
        std::uint8_t* d = q + y * s->pitch + 3 * x;
        d[0] = static_cast<std::uint8_t>(std::lround(std::clamp(p.r, 0.0, 255.0)));
        d[1] = static_cast<std::uint8_t>(std::lround(std::clamp(p.g, 0.0, 255.0)));
        d[2] = static_cast<std::uint8_t>(std::lround(std::clamp(p.b, 0.0, 255.0)));
      }
    const int rc = SDL_SaveBMP(s, out.Path(rel).c_str());
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error("cannot write " + rel + ": " + SDL_GetError());
  }

 private:
  int w_, h_;
  std::vector<Rgb> px_;
};

// Text with the system's DejaVu fonts, antialiased, centred on (x, y).
class Schrift {
 public:
  explicit Schrift(const char* ttf) {
    if (FT_Init_FreeType(&lib_) != 0) throw std::runtime_error("FreeType cannot be started");
    const std::string pfad = std::string("/usr/share/fonts/truetype/dejavu/") + ttf;
    if (FT_New_Face(lib_, pfad.c_str(), 0, &face_) != 0)
      throw std::runtime_error("cannot open the font " + pfad + " (package fonts-dejavu-core)");
  }
  ~Schrift() {
    FT_Done_Face(face_);
    FT_Done_FreeType(lib_);
  }
  Schrift(const Schrift&) = delete;
  Schrift& operator=(const Schrift&) = delete;

  // The text's ink box centred on (x, y) (its baseline when unten is set).
  void Text(Bild& b, const std::string& t, double x, double y, int groesse, Rgb f) {
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(groesse));
    double breite = 0;
    for (char ch : t) {
      if (FT_Load_Char(face_, static_cast<unsigned char>(ch), FT_LOAD_DEFAULT) != 0) continue;
      breite += face_->glyph->advance.x / 64.0;
    }
    const double hoehe = face_->size->metrics.ascender / 64.0 * 0.72;  // cap height
    double px = std::round(x - breite / 2);
    const double basis = std::round(y + hoehe / 2);
    for (char ch : t) {
      if (FT_Load_Char(face_, static_cast<unsigned char>(ch), FT_LOAD_RENDER) != 0) continue;
      const FT_GlyphSlot g = face_->glyph;
      for (unsigned r = 0; r < g->bitmap.rows; ++r)
        for (unsigned k = 0; k < g->bitmap.width; ++k) {
          const double a = g->bitmap.buffer[r * g->bitmap.pitch + k] / 255.0;
          b.Mische(static_cast<int>(px) + g->bitmap_left + static_cast<int>(k),
                   static_cast<int>(basis) - g->bitmap_top + static_cast<int>(r), f, a);
        }
      px += g->advance.x / 64.0;
    }
  }

 private:
  FT_Library lib_ = nullptr;
  FT_Face face_ = nullptr;
};

constexpr Rgb Weiss{238, 238, 232}, Grau{150, 150, 148}, Rot{220, 36, 30}, Gruen{40, 170, 60},
    Gelb{236, 196, 40};
constexpr Rgb Brett{46, 48, 53}, Zifferblatt{20, 20, 22}, Rahmen{84, 86, 90}, Dunkel{10, 10, 12};

// Panel millimetres to pixels: the panel point is the middle of the top edge.
double PX(double x) {
  return 256 + x;
}
double PY(double y) {
  return y;
}

// A point of a dial at radius r and dial angle w.
double DX(const c::Dial& d, double r, double w) {
  return PX(d.x) + r * std::sin(w);
}
double DY(const c::Dial& d, double r, double w) {
  return PY(d.y) - r * std::cos(w);
}

void Strich(Bild& b, const c::Dial& d, double w, double r0, double r1, double breite, Rgb f = Weiss) {
  b.Linie(DX(d, r0, w), DY(d, r0, w), DX(d, r1, w), DY(d, r1, w), breite, f);
}

void Gehaeuse(Bild& b, const c::Dial& d) {
  b.Kreis(PX(d.x), PY(d.y), d.r + 3.5, Rahmen);
  b.Ring(PX(d.x), PY(d.y), d.r + 2.2, d.r + 3.5, {120, 122, 126});
  b.Kreis(PX(d.x), PY(d.y), d.r, Zifferblatt);
}

void Schrauben(Bild& b, const c::Dial& d) {
  for (double w : {-2.356, -0.785, 0.785, 2.356})
    b.Kreis(DX(d, d.r + 6.5, w), DY(d, d.r + 6.5, w), 1.6, {96, 98, 102});
}

void Fahrtmesser(Bild& b, Schrift& s) {
  const c::Dial& d = c::Fahrtmesser;
  Gehaeuse(b, d);
  b.Bogen(PX(d.x), PY(d.y), d.r - 5, d.r - 1.5, c::FahrtWinkel(c::FahrtGruen0),
          c::FahrtWinkel(c::FahrtGruen1), Gruen);
  b.Bogen(PX(d.x), PY(d.y), d.r - 5, d.r - 1.5, c::FahrtWinkel(c::FahrtGruen1), c::FahrtWinkel(c::FahrtVne),
          Gelb);
  Strich(b, d, c::FahrtWinkel(c::FahrtVne), d.r - 10, d.r - 0.5, 2.2, Rot);
  for (int v = 40; v <= 280; v += 10) {
    const double w = c::FahrtWinkel(v);
    Strich(b, d, w, v % 20 == 0 ? d.r - 9 : d.r - 6, d.r - 1, v % 20 == 0 ? 1.5 : 1.0);
  }
  for (int v = 40; v <= 280; v += 20) {
    if (v > 200 && v % 40 != 0) continue;
    const double w = c::FahrtWinkel(v);
    s.Text(b, std::to_string(v / 10), DX(d, d.r - 16, w), DY(d, d.r - 16, w), 9, Weiss);
  }
  s.Text(b, "km/h", PX(d.x), PY(d.y) + 14, 7, Grau);
  s.Text(b, "x10", PX(d.x), PY(d.y) + 21, 6, Grau);
}

void VarioSkala(Bild& b, Schrift& s, const c::Dial& d) {
  Gehaeuse(b, d);
  for (int i = -10; i <= 10; ++i) {
    const double w = c::VarioWinkel(i / 2.0);
    Strich(b, d, w, i % 2 == 0 ? d.r - 9 : d.r - 6, d.r - 1, i % 2 == 0 ? 1.6 : 1.0);
  }
  for (int v = -4; v <= 4; v += 2) {
    const double w = c::VarioWinkel(v);
    s.Text(b, std::to_string(std::abs(v)), DX(d, d.r - 15, w), DY(d, d.r - 15, w), 10, Weiss);
  }
  for (int v : {-5, 5}) {
    const double w = c::VarioWinkel(v);
    s.Text(b, "5", DX(d, d.r - 15, w), DY(d, d.r - 15, w), 10, Weiss);
  }
  s.Text(b, "+", DX(d, d.r - 24, c::VarioWinkel(2.5)), DY(d, d.r - 24, c::VarioWinkel(2.5)), 10, Weiss);
  s.Text(b, "-", DX(d, d.r - 24, c::VarioWinkel(-2.5)), DY(d, d.r - 24, c::VarioWinkel(-2.5)), 10, Weiss);
  s.Text(b, "m/s", PX(d.x) + 23, PY(d.y), 7, Grau);
}

void Vario(Bild& b, Schrift& s) {
  VarioSkala(b, s, c::Vario);
  s.Text(b, "TE", PX(c::Vario.x), PY(c::Vario.y) + 16, 7, Grau);
}

void Vario2(Bild& b, Schrift& s) {
  VarioSkala(b, s, c::Vario2);
  b.Rechteck(PX(c::McX - c::McB / 2) - 1, PY(c::McY - c::McH / 2) - 1, PX(c::McX + c::McB / 2) + 1,
             PY(c::McY + c::McH / 2) + 1, 1.5, {70, 72, 76});
  b.Rechteck(PX(c::McX - c::McB / 2), PY(c::McY - c::McH / 2), PX(c::McX + c::McB / 2),
             PY(c::McY + c::McH / 2), 1, {28, 24, 18});
  s.Text(b, "MC", PX(c::McX), PY(c::McY + c::McH / 2) + 4, 6, Grau);
}

void Hoehenmesser(Bild& b, Schrift& s) {
  const c::Dial& d = c::Hoehenmesser;
  Gehaeuse(b, d);
  // The pressure window above the 5, before the ticks and numerals.
  b.Rechteck(PX(c::DruckX - c::DruckB / 2) - 1, PY(c::DruckY - c::DruckH / 2) - 1,
             PX(c::DruckX + c::DruckB / 2) + 1, PY(c::DruckY + c::DruckH / 2) + 1, 1.5, {70, 72, 76});
  b.Rechteck(PX(c::DruckX - c::DruckB / 2), PY(c::DruckY - c::DruckH / 2), PX(c::DruckX + c::DruckB / 2),
             PY(c::DruckY + c::DruckH / 2), 1, {34, 34, 38});
  for (int h = 0; h < 1000; h += 20) {
    const double w = c::HoehenWinkel(h, 1000);
    Strich(b, d, w, h % 100 == 0 ? d.r - 9 : d.r - 5, d.r - 1, h % 100 == 0 ? 1.6 : 0.9);
  }
  for (int k = 0; k < 10; ++k) {
    const double w = c::HoehenWinkel(100.0 * k, 1000);
    s.Text(b, std::to_string(k), DX(d, d.r - 14.5, w), DY(d, d.r - 14.5, w), 11, Weiss);
  }
  s.Text(b, "m x100", PX(d.x), PY(d.y) - 13, 7, Grau);
}

void Uhr(Bild& b, Schrift& s) {
  const c::Dial& d = c::Uhr;
  Gehaeuse(b, d);
  for (int m = 0; m < 60; ++m) {
    const double w = m * 2 * c::Pi / 60;
    if (m % 5 == 0)
      Strich(b, d, w, d.r - 6, d.r - 1, 1.6);
    else
      b.Kreis(DX(d, d.r - 2.5, w), DY(d, d.r - 2.5, w), 0.5, Weiss);
  }
  for (int h : {12, 3, 6, 9}) {
    const double w = h * 2 * c::Pi / 12;
    s.Text(b, std::to_string(h), DX(d, d.r - 12, w), DY(d, d.r - 12, w), 8, Weiss);
  }
}

void Kompassrahmen(Bild& b, Schrift& s) {
  const double x0 = PX(c::KompassX - c::KompassB / 2), x1 = PX(c::KompassX + c::KompassB / 2);
  const double y0 = PY(c::KompassOben), y1 = PY(c::KompassOben + c::KompassH);
  b.Rechteck(x0 - 5, y0 - 4, x1 + 5, y1 + 4, 4, Rahmen);
  b.Rechteck(x0 - 1, y0 - 1, x1 + 1, y1 + 1, 1.5, Dunkel);
  // The lubber marks above and below the window.
  const double m = PX(c::KompassX);
  b.Dreieck(m - 2.5, y0 - 4, m + 2.5, y0 - 4, m, y0 - 0.5, Rot);
  b.Dreieck(m - 2.5, y1 + 4, m + 2.5, y1 + 4, m, y1 + 0.5, Rot);
  s.Text(b, "COMPASS", m, y1 + 9, 5, Grau);
}

void Trimmskala(Bild& b, Schrift& s) {
  const double x = PX(c::TrimmX) - 2;
  const double y0 = PY(c::TrimmY + c::TrimmGain * c::TrimmMin),
               y1 = PY(c::TrimmY + c::TrimmGain * c::TrimmMax);
  b.Rechteck(x - 3, y0 - 3, x + 1, y1 + 3, 1.5, Dunkel);
  for (int g = static_cast<int>(c::TrimmMin); g <= c::TrimmMax; g += 2)
    b.Linie(x - 8, PY(c::TrimmY + c::TrimmGain * g), x - 4, PY(c::TrimmY + c::TrimmGain * g),
            g == 0 ? 1.4 : 0.8, g == 0 ? Gruen : Grau);
  s.Text(b, "TRIM", x + 4, y0 - 9, 6, Grau);
}

void Fahrwerksgasse(Bild& b, Schrift& s) {
  const double x = PX(c::GearX);
  b.Rechteck(x - 3, PY(c::GearEin) - 4, x + 3, PY(c::GearAus) + 4, 3, Dunkel);
  s.Text(b, "UP", x - 18, PY(c::GearEin), 6, Grau);
  s.Text(b, "DOWN", x - 20, PY(c::GearAus), 6, Grau);
  s.Text(b, "GEAR", x, PY(c::GearEin) - 15, 6, Grau);
}

void Ballastanzeige(Bild& b, Schrift& s) {
  b.Rechteck(PX(c::BallastL) - 1.5, PY(c::BallastO) - 1.5, PX(c::BallastR) + 1.5, PY(c::BallastU) + 1.5, 1.5,
             Rahmen);
  b.Rechteck(PX(c::BallastL), PY(c::BallastO), PX(c::BallastR), PY(c::BallastU), 0.5, Zifferblatt);
  s.Text(b, "H2O", PX((c::BallastL + c::BallastR) / 2.0), PY(c::BallastO) - 7, 6, Grau);
}

void WritePanel(const Out& out, Schrift& s) {
  Bild b(512, 512, {0, 0, 0});
  // The board, its top corners rounded, a shade lighter toward the top.
  b.Rechteck(0.5, 0.5, 511.5, PY(c::PanelUnten), 14, Brett);
  for (int y = 0; y < static_cast<int>(c::PanelUnten); ++y)
    for (int x = 0; x < 512; ++x) {
      Rgb& p = b.At(x, y);
      if (p.r + p.g + p.b <= 0) continue;
      const double f = 1.0 + 0.08 * (1.0 - y / c::PanelUnten) + 0.015 * std::sin(x * 0.31 + y * 0.17);
      p = {p.r * f, p.g * f, p.b * f};
    }
  b.Linie(14, PY(c::PanelUnten) - 1.5, 498, PY(c::PanelUnten) - 1.5, 1.5, {70, 72, 78});
  for (const c::Dial* d : {&c::Fahrtmesser, &c::Vario, &c::Hoehenmesser, &c::Vario2}) Schrauben(b, *d);
  Fahrtmesser(b, s);
  Vario(b, s);
  Hoehenmesser(b, s);
  Vario2(b, s);
  Uhr(b, s);
  Kompassrahmen(b, s);
  Trimmskala(b, s);
  Fahrwerksgasse(b, s);
  Ballastanzeige(b, s);
  s.Text(b, "D-1234", PX(-170), PY(140), 9, Grau);
  b.Schreibe(out, "Daten/AC-Daten/Demo/DemoPanel.bmp");
}

// The compass strip: heading H at column KompassSpalte + 0.4 (180 - H), so
// headings fall toward the right as on a magnetic drum.
void Kompassstreifen(Bild& b, Schrift& s) {
  const int y0 = c::KompassZeile, hoehe = static_cast<int>(c::KompassH);
  auto spalte = [](double h) { return c::KompassSpalte + 0.4 * (180 - h); };
  const double x0 = spalte(180 + 250), x1 = spalte(180 - 250);
  b.Rechteck(x0, y0, x1, y0 + hoehe, 0, {26, 26, 28});
  for (int h = -70; h <= 430; h += 10) {
    const double x = spalte(h) + 0.5;
    const bool lang = ((h % 30) + 30) % 30 == 0;
    b.Linie(x, y0 + 0.5, x, y0 + (lang ? 4.0 : 2.5), 0.8, Weiss);
  }
  for (int h = -60; h <= 420; h += 30) {
    const int k = ((h % 360) + 360) % 360;
    std::string t;
    switch (k) {
      case 0:
        t = "N";
        break;
      case 90:
        t = "E";
        break;
      case 180:
        t = "S";
        break;
      case 270:
        t = "W";
        break;
      default:
        t = std::to_string(k / 10);
    }
    const bool himmelsrichtung = k % 90 == 0;
    s.Text(b, t, spalte(h) + 0.5, y0 + 10.5, himmelsrichtung ? 9 : 7,
           himmelsrichtung ? Rgb{250, 220, 90} : Weiss);
  }
}

void WriteCockpitbild(const Out& out, Schrift& s) {
  Bild b(640, 480, {92, 94, 98});
  // The atlas block is transparent but for its sprites.
  b.Rechteck(0, 224, 256, 480, 0, {0, 0, 0});
  for (int y = 224; y < 480; ++y)
    for (int x = 0; x < 256; ++x) b.At(x, y) = {0, 0, 0};
  Kompassstreifen(b, s);
  {
    // The trim marker: a yellow wedge pointing left, its tip the anchor.
    const auto& t = c::TrimmMarke;
    b.Dreieck(t.links + 0.2, t.ankerY + 0.5, t.links + t.breite, t.oben + 0.3, t.links + t.breite,
              t.oben + t.hoehe - 0.3, Gelb);
  }
  {
    // The gear knob: a round black-rimmed knob with a wheel mark.
    const auto& g = c::Fahrwerksknopf;
    const double cx = g.ankerX + 0.5, cy = g.ankerY + 0.5;
    b.Kreis(cx, cy, g.breite / 2.0 - 0.5, {60, 60, 64});
    b.Kreis(cx, cy, g.breite / 2.0 - 2.5, {196, 198, 204});
    b.Ring(cx, cy, 3.5, 6, {60, 60, 64});
    b.Kreis(cx, cy, 1.8, {60, 60, 64});
  }
  // Message panel: light and grey (its picture reaches the screen with red
  // and blue exchanged), and the flight computer's display, light green.
  b.Rechteck(c::MeldungX, c::MeldungY, c::MeldungX + c::MeldungB, c::MeldungY + c::MeldungH, 0,
             {150, 152, 150});
  b.Rechteck(c::MeldungX + 2, c::MeldungY + 2, c::MeldungX + c::MeldungB - 2, c::MeldungY + c::MeldungH - 2,
             2, {226, 228, 226});
  b.Rechteck(c::ComputerX, c::ComputerY, c::ComputerX + c::ComputerB, c::ComputerY + c::ComputerH, 0,
             {70, 76, 66});
  b.Rechteck(c::ComputerX + 2, c::ComputerY + 2, c::ComputerX + c::ComputerB - 2,
             c::ComputerY + c::ComputerH - 2, 3, {178, 194, 160});
  b.Schreibe(out, "Daten/AC-Daten/Demo/DemoCockpit.bmp");
}

void WriteCockpitbilder(const Out& out) {
  out.Folder("Daten/AC-Daten/Demo");
  Schrift s("DejaVuSans-Bold.ttf");
  WritePanel(out, s);
  WriteCockpitbild(out, s);
}

Family reg(33, "cockpit pictures", WriteCockpitbilder);

}  // namespace
}  // namespace demo
