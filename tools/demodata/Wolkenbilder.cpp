// The two cloud sprites of the demo landscape, 128 x 128 PCX pictures of one
// cumulus puff: "wolke128.pcx", soft (its red channel becomes the opacity,
// 1.5 x red), and "wolke128rund.pcx", cut out (opaque wherever a channel
// reaches 230), lit from above.  The program lays a picture's rows along the
// screen's horizontal and its columns upward, so "above" is the picture's
// right-hand side.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Demo.h"
#include "Landschaft.h"
#include "platform/Fgw.h"
#include "platform/FgwBild.h"
#include "platform/FgwPuffer.h"

namespace demo {
namespace {

constexpr int kN = 128;

// Density of the puff at screen position (u right, v up), both -1 .. 1: a
// round heap of lumps with a flatter base, 0 outside.
double Dichte(double u, double v) {
  static const double lumps[][3] = {{0.0, 0.05, 0.62},   {-0.38, -0.12, 0.42}, {0.38, -0.1, 0.44},
                                    {-0.18, 0.36, 0.36}, {0.22, 0.34, 0.38},   {0.0, -0.3, 0.5}};
  double d = 0;
  for (const auto& l : lumps) {
    const double du = (u - l[0]) / l[2], dv = (v - l[1]) / l[2];
    d = std::max(d, 1 - (du * du + dv * dv));
  }
  // Fine cauliflower detail and a softer base.
  if (d > 0) d += 0.12 * land::Rauschen(u * 400 + 1000, v * 400 + 1000, 60, 21);
  if (v < -0.55) d -= (-0.55 - v) * 1.6;
  return std::clamp(d, 0.0, 1.0);
}

void Schreibe(const Out& out, const std::string& rel, bool rund) {
  gw::FgwVBSetDepth(24);
  const int vb = gw::FgwVBAlloc(kN, kN);
  if (vb <= 0 || gw::FgwVBSelect(vb) != 0) throw std::runtime_error("no buffer for " + rel);
  for (int y = 0; y < kN; ++y)
    for (int x = 0; x < kN; ++x) {
      // Picture row y runs along the screen's horizontal, column x upward.
      const double u = (y + 0.5) / kN * 2 - 1, v = (x + 0.5) / kN * 2 - 1;
      const double d = Dichte(u, v);
      // Light from above: brighter toward the top of the heap.
      const double licht = std::clamp(0.86 + 0.14 * v + 0.05 * d, 0.0, 1.0);
      int r = 0, g = 0, b = 0;
      if (rund) {
        if (d > 0.18) {
          r = static_cast<int>(255 * licht);
          g = static_cast<int>(252 * licht);
          b = std::max(232, static_cast<int>(255 * std::min(1.0, licht + 0.06)));
        }
      } else {
        const double a = std::pow(d, 0.8);
        r = static_cast<int>(std::round(170 * a));
        g = r;
        b = static_cast<int>(std::round(std::min(255.0, 176 * a)));
      }
      gw::FgwWritePixel(x, y, gw::FgwMapRGB(r, g, b));
    }
  const std::string datei = out.Path(rel);
  const int fehler = gw::FgwSavePCX(0, kN - 1, 0, kN - 1, datei);
  gw::FgwVBFree(vb);
  if (fehler != 0) throw std::runtime_error("cannot write " + datei);
}

void WriteWolkenbilder(const Out& out) {
  out.Folder("Daten/Landschaften/Demo");
  Schreibe(out, "Daten/Landschaften/Demo/wolke128.pcx", false);
  Schreibe(out, "Daten/Landschaften/Demo/wolke128rund.pcx", true);
}

Family reg(27, "cloud sprites", WriteWolkenbilder);

}  // namespace
}  // namespace demo
