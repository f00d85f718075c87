// The sky pictures of the demo landscape and the sun's glare pictures.
//
// "horizont.PCX" (256 x 256) is the band around the horizon: its top row
// meets the sky picture, its lower half is the pale haze in which the far
// terrain ends (the horizon colour of the far terrain, 248/253/252).
// "himmel_hell.PCX" (256 x 256) is the dome: deep blue in the middle (the
// zenith), toward its edge the colour of the band's top row.
// "Flare1.PCX" .. "Flare3.PCX" (128 x 128, in the general data folder) are
// grey pictures centred in their square whose brightness is the glare's
// opacity: the sun's disc with its corona, a faint ring, a wide soft glow
// with four rays.  All are written with the kit's own PCX writer.
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "Demo.h"
#include "platform/Fgw.h"

namespace demo {
namespace {

struct Rgb {
  double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double Glatt(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Writes an n x n picture, pixel (x, y) from the top left, as PCX.
void SchreibePCX(const Out& out, const std::string& rel, int n, const std::function<Rgb(int, int)>& farbe) {
  const int vb = gw::FgwVBAlloc(n, n);
  if (vb < 0) throw std::runtime_error("no buffer for " + rel);
  gw::FgwVBSelect(vb);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const Rgb c = farbe(x, y);
      auto k = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
      gw::FgwWritePixel(x, y, gw::FgwMapRGB(k(c.r), k(c.g), k(c.b)));
    }
  const int rc = gw::FgwSavePCX(0, n - 1, 0, n - 1, out.Path(rel));
  gw::FgwVBFree(vb);
  if (rc != 0) throw std::runtime_error("cannot write " + rel);
}

// The band's colours from its top (t = 0) down: the sky's edge blue growing
// paler toward the horizon, which lies a little below the middle.
constexpr Rgb kZenit{58, 104, 186};
constexpr Rgb kOben{92, 142, 210};
constexpr Rgb kMitte{160, 192, 228};
constexpr Rgb kBlass{212, 228, 240};
constexpr Rgb kHorizont{248, 253, 252};
constexpr Rgb kDunst{232, 240, 240};

Rgb Band(double t) {
  if (t < 0.30) return Mix(kOben, kMitte, Glatt(t / 0.30));
  if (t < 0.48) return Mix(kMitte, kBlass, Glatt((t - 0.30) / 0.18));
  if (t < 0.62) return Mix(kBlass, kHorizont, Glatt((t - 0.48) / 0.14));
  return Mix(kHorizont, kDunst, (t - 0.62) / 0.38);
}

Rgb Kuppel(int x, int y) {
  const double d = std::hypot(x - 127.5, y - 127.5) / 127.5;
  // The fan's corner points lie at about 0.72 of the radius: from there on
  // the dome has the band's top colour, so the two meet without a seam.
  return Mix(kZenit, kOben, std::pow(std::clamp(d / 0.72, 0.0, 1.0), 1.4));
}

double Grau(double v) {
  return std::clamp(v, 0.0, 255.0);
}

// Every glare fades out before the edge of its square, so that no edge shows.
double Rand(double r) {
  return std::clamp((62 - r) / 10.0, 0.0, 1.0);
}

// Opacities of the three glare pictures around their centre.
double Sonne(double r) {
  if (r < 6.5) return 255;
  return Grau((255 * std::exp(-(r - 6.5) / 5.0) + 70 * std::exp(-r / 22.0)) * Rand(r));
}
double Ring(double r) {
  const double d = (r - 36) / 3.5;
  return Grau((60 * std::exp(-d * d) + 18 * std::exp(-r / 30.0) * (r < 34 ? 1 : 0.3)) * Rand(r));
}
double Schein(double dx, double dy) {
  const double r = std::hypot(dx, dy);
  double v = 46 * std::exp(-(r / 42) * (r / 42));
  // Four rays along the picture's axes, thin and fading outward.
  const double quer = std::min(std::fabs(dx), std::fabs(dy));
  v += 90 * std::exp(-quer * quer / 2.0) * std::exp(-r / 26.0);
  return Grau(v * Rand(r));
}

void WriteHimmel(const Out& out) {
  const std::string land = "Daten/Landschaften/Demo/";
  SchreibePCX(out, land + "horizont.PCX", 256, [](int, int y) { return Band(y / 255.0); });
  SchreibePCX(out, land + "himmel_hell.PCX", 256, Kuppel);
  out.Folder("Daten/Allgemeines");
  auto grau = [](double v) { return Rgb{v, v, v}; };
  SchreibePCX(out, "Daten/Allgemeines/Flare1.PCX", 128,
              [&](int x, int y) { return grau(Sonne(std::hypot(x - 63.5, y - 63.5))); });
  SchreibePCX(out, "Daten/Allgemeines/Flare2.PCX", 128,
              [&](int x, int y) { return grau(Ring(std::hypot(x - 63.5, y - 63.5))); });
  SchreibePCX(out, "Daten/Allgemeines/Flare3.PCX", 128,
              [&](int x, int y) { return grau(Schein(x - 63.5, y - 63.5)); });
}

Family reg(23, "sky pictures and the sun's glare", WriteHimmel);

}  // namespace
}  // namespace demo
