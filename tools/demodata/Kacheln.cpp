// The photo tiles of the demo landscape and their indexes: 3 x 3 LR tiles of
// 1024 pixels over the whole scenery ("LRDemo.tei", "LRSat\"), and 4 x 4 HR
// tiles of 512 pixels over the middle LR tile, where the airfields are
// ("HRDemo.tei", "HRSat\").  An LR tile covers 128 grid cells a side, an HR
// tile 32, so the tiles meet the grid exactly.
//
// The pictures are painted from the terrain model as an aerial photograph
// would show it: fields in rotated parcels, woods on the hills and the steep
// faces, alpine meadow and rock on the crest, villages, the river with its
// bank trees, two roads, the grass runways; lit from the north-west.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Boden.h"
#include "Demo.h"
#include "Landschaft.h"

namespace demo {
namespace {

using namespace land;

Farbe Mische(Farbe a, Farbe b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double StrasseTalX(double y) {
  return FlussX(y) + 900 + 200 * std::sin(y / 3000);
}
double StrasseQuerY(double x) {
  return 44500 + 1500 * std::sin(x / 7000);
}

}  // namespace

Farbe Boden(double x, double y) {
  double gx = 0, gy = 0;
  const double e = GitterHoehe(x, y, &gx, &gy);
  const double hang = std::hypot(gx, gy);
  const double fein = Hash(static_cast<int>(std::floor(x / 9)), static_cast<int>(std::floor(y / 9)), 5);

  // Fields in long parcels (about 420 x 150 m, turned by 15 degrees), the
  // parcels of one farm block sharing its mix of meadow and crops.
  const double u = x * 0.9659 + y * 0.2588, v = -x * 0.2588 + y * 0.9659;
  const int fu = static_cast<int>(std::floor(u / 420)), fv = static_cast<int>(std::floor(v / 150));
  const double block =
      Hash(static_cast<int>(std::floor(u / 1700)), static_cast<int>(std::floor(v / 1300)), 8);
  const double feld = Hash(fu, fv, 7);
  static const Farbe wiesen[] = {{98, 126, 60}, {110, 136, 66}, {90, 118, 56}, {120, 140, 74}};
  static const Farbe aecker[] = {
      {150, 142, 92}, {132, 116, 84}, {164, 152, 100}, {116, 132, 66}, {142, 128, 88}};
  Farbe c = feld < 0.35 + 0.5 * block ? wiesen[static_cast<int>(Hash(fu, fv, 9) * 4)]
                                      : aecker[static_cast<int>(Hash(fu, fv, 10) * 5)];
  const double furche = 0.96 + 0.04 * std::sin(u / 5.0) + 0.05 * (Hash(fu, fv, 12) - 0.5);
  c = {c.r * furche, c.g * furche, c.b * furche};

  // Woods: patches on the hills, every steep face and the ridge's flanks.
  const double w = Rauschen(x, y, 1800, 3) + 0.35 * Rauschen(x, y, 600, 4);
  bool wald = w > 0.24 || hang > 0.17 || (e > 900 && e < 1230);
  for (const auto& p : Plaetze()) wald = wald && std::hypot(x - p.x, y - p.y) > p.laenge / 2 + 500;
  if (wald) {
    const double k = 0.75 + 0.5 * fein;
    c = {38 * k, 64 * k, 33 * k};
  }
  if (e >= 1230) {  // meadow above the tree line, rock where it is steep
    c = hang > 0.22 ? Farbe{128, 124, 116} : Farbe{118, 134, 80};
    c = Mische(c, {150, 150, 140}, 0.3 * fein);
  }

  // River and its bank trees.
  const double fluss = std::fabs(x - FlussX(y));
  if (fluss < 45) c = Mische(c, {44, 70, 40}, 0.8);
  if (fluss < 16) c = {56, 86, 112};

  // Villages: roofs and gardens on 22 m plots, a street grid.
  for (const auto& d : Doerfer()) {
    const double r = std::hypot(x - d.x, y - d.y);
    if (r > d.r) continue;
    const int pi = static_cast<int>(std::floor((x - d.x) / 22)),
              pj = static_cast<int>(std::floor((y - d.y) / 22));
    const double dichte = 0.85 - 0.6 * r / d.r;
    const double ph = Hash(pi, pj, 13);
    if (std::fmod(std::fabs(x - d.x), 88.0) < 6 || std::fmod(std::fabs(y - d.y), 110.0) < 6)
      c = {132, 128, 120};
    else if (ph < dichte)
      c = Hash(pi, pj, 14) < 0.7 ? Farbe{150, 70, 52} : Farbe{110, 104, 100};
    else
      c = {88, 120, 60};
    break;
  }

  // Roads.
  if (std::fabs(x - StrasseTalX(y)) < 5 || (x < 52000 && std::fabs(y - StrasseQuerY(x)) < 5))
    c = {120, 118, 112};

  // Runways: mown grass with stripes along the runway.
  for (const auto& p : Plaetze()) {
    const double h = p.kursA / 57.3;
    const double fx = std::sin(h), fy = -std::cos(h);
    const double dx = x - p.x, dy = y - p.y;
    const double laengs = dx * fx + dy * fy, quer = -dx * fy + dy * fx;
    if (std::fabs(laengs) < p.laenge / 2 + 80 && std::fabs(quer) < p.breite / 2 + 60) c = {100, 146, 62};
    if (std::fabs(laengs) < p.laenge / 2 && std::fabs(quer) < p.breite / 2) {
      const double streifen = std::fmod(std::fabs(quer), 10.0) < 5 ? 1.0 : 0.92;
      c = {118 * streifen, 164 * streifen, 70 * streifen};
    }
  }

  // Light from the north-west, 35 degrees high.
  // Normal (-gx, -gy, 1) against the direction (-1, -1, 1) toward the sun,
  // relative to flat ground.
  // Slopes are exaggerated twice, as the low sun of a photograph does.
  const double n = std::sqrt(4 * (gx * gx + gy * gy) + 1);
  const double licht = (2 * gx + 2 * gy + 1) / n;
  const double s = std::clamp(licht, 0.6, 1.3) * (0.96 + 0.08 * fein);
  return {c.r * s, c.g * s, c.b * s};
}

namespace {

// Paints the picture of the rectangle [x0, x0 + breite] x [y0, y0 + hoehe]
// (first row north) and writes it as a JPEG.
void Kachel(const Out& out, const std::string& rel, double x0, double y0, double breite, double hoehe,
            int pixel) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pixel, pixel, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) throw std::runtime_error(std::string("SDL surface: ") + SDL_GetError());
  auto* p = static_cast<std::uint8_t*>(s->pixels);
  for (int py = 0; py < pixel; ++py) {
    std::uint8_t* zeile = p + static_cast<std::ptrdiff_t>(py) * s->pitch;
    const double y = y0 + (py + 0.5) * hoehe / pixel;
    for (int px = 0; px < pixel; ++px) {
      const Farbe c = Boden(x0 + (px + 0.5) * breite / pixel, y);
      zeile[3 * px + 0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0, 255.0));
      zeile[3 * px + 1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0, 255.0));
      zeile[3 * px + 2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0, 255.0));
    }
  }
  out.Folder(rel.substr(0, rel.rfind('/')));
  const int rc = IMG_SaveJPG(s, out.Path(rel).c_str(), 88);
  SDL_FreeSurface(s);
  if (rc != 0) throw std::runtime_error("cannot write " + rel + ": " + IMG_GetError());
}

std::string Block(int ersteI, int ersteJ, int zellen, const std::string& name) {
  return Num(Lon0 + ersteI * GradX, 8) + "\r\n" + Num(Lon0 + (ersteI + zellen) * GradX, 8) + "\r\n" +
         Num(Lat0 - ersteJ * GradY, 8) + "\r\n" + Num(Lat0 - (ersteJ + zellen) * GradY, 8) + "\r\n" + name +
         "\r\n";
}

void WriteTiles(const Out& out) {
  IMG_Init(IMG_INIT_JPG);
  const std::string ordner = "Daten/Landschaften/Demo/";

  std::string lr = "Demo LR tiles\r\n" + Num(LRZellen * GradX, 8) + "\r\n" + std::to_string(LRKacheln) + " " +
                   std::to_string(LRKacheln) + "\r\n" + std::to_string(LRPixel) + "\r\n";
  for (int j = 0; j < LRKacheln; ++j)
    for (int i = 0; i < LRKacheln; ++i) {
      const std::string name = "Demo_LR_" + std::to_string(i) + "_" + std::to_string(j) + ".jpg";
      lr += Block(i * LRZellen, j * LRZellen, LRZellen, name);
      Kachel(out, ordner + "LRSat/" + name, i * LRZellen * ZelleX, j * LRZellen * ZelleY, LRZellen * ZelleX,
             LRZellen * ZelleY, LRPixel);
    }
  out.Write(ordner + "LRDemo.tei", lr);

  std::string hr = "Demo HR tiles\r\n" + std::to_string(HRZellen) + "\r\n" + std::to_string(HRKacheln) + " " +
                   std::to_string(HRKacheln) + "\r\n" + std::to_string(HRPixel) + "\r\n";
  for (int j = 0; j < HRKacheln; ++j)
    for (int i = 0; i < HRKacheln; ++i) {
      const std::string name = "Demo_HR_" + std::to_string(i) + "_" + std::to_string(j) + ".jpg";
      const int ci = HRErsteZelle + i * HRZellen, cj = HRErsteZelle + j * HRZellen;
      hr += Block(ci, cj, HRZellen, name);
      Kachel(out, ordner + "HRSat/" + name, ci * ZelleX, cj * ZelleY, HRZellen * ZelleX, HRZellen * ZelleY,
             HRPixel);
    }
  out.Write(ordner + "HRDemo.tei", hr);
}

Family reg(22, "photo tiles and tile indexes", WriteTiles);

}  // namespace
}  // namespace demo
