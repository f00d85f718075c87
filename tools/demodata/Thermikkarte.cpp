// The thermal map of the demo landscape: "Demo.tvi" naming the 512 x 512
// picture "Thermikkarte.pcx" that covers the scenery rectangle edge to edge.
// Its colours follow the land under the westerly wind: windward faces and
// hills dark green (rich), farmland green, the river valley orange, the lee
// faces red (poor), the river blue.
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

using namespace land;

constexpr int kPixel = 512;
const double kBreite = LRKacheln * LRZellen * ZelleX;  // the scenery, m
const double kHoehe = LRKacheln * LRZellen * ZelleY;

struct Rgb {
  int r, g, b;
};

Rgb Klasse(double x, double y) {
  const double e = GitterHoehe(x, y);
  // Slope along the wind (toward the east): rising ground is windward.
  const double luv = (GitterHoehe(x + 600, y) - GitterHoehe(x - 600, y)) / 1200;
  // Height over the land around it.
  double umgebung = 0;
  for (int k = 0; k < 8; ++k) {
    const double a = k * 0.785398;
    umgebung += GitterHoehe(x + 2500 * std::cos(a), y + 2500 * std::sin(a)) / 8;
  }
  const double relief = e - umgebung;
  const double fluss = std::fabs(x - FlussX(y));
  if (fluss < 84) return {0, 0, 255};
  if (luv < -0.05 && e > 620) return {255, 0, 0};
  if (relief > 45 || (luv > 0.04 && e > 580)) return {0, 180, 0};
  if (fluss < 2600 && relief < 10) return {255, 130, 0};
  return {0, 255, 0};
}

void WriteThermikkarte(const Out& out) {
  const std::string ordner = "Daten/Landschaften/Demo/";
  gw::FgwVBSetDepth(24);
  const int vb = gw::FgwVBAlloc(kPixel, kPixel);
  if (vb <= 0 || gw::FgwVBSelect(vb) != 0) throw std::runtime_error("no buffer for the thermal map");
  for (int py = 0; py < kPixel; ++py)
    for (int px = 0; px < kPixel; ++px) {
      const Rgb c = Klasse((px + 0.5) * kBreite / kPixel, (py + 0.5) * kHoehe / kPixel);
      gw::FgwWritePixel(px, py, gw::FgwMapRGB(c.r, c.g, c.b));
    }
  out.Folder(ordner);
  const std::string datei = out.Path(ordner + "Thermikkarte.pcx");
  const int fehler = gw::FgwSavePCX(0, kPixel - 1, 0, kPixel - 1, datei);
  gw::FgwVBFree(vb);
  if (fehler != 0) throw std::runtime_error("cannot write " + datei);
  out.WriteText(ordner + "Demo.tvi",
                {"Thermikkarte.pcx", std::to_string(kPixel), std::to_string(kPixel), Num(XToLon(0), 8),
                 Num(XToLon(kBreite), 8), Num(YToLat(kHoehe), 8), Num(YToLat(0), 8)});
}

Family reg(26, "thermal map", WriteThermikkarte);

}  // namespace
}  // namespace demo
