#include "Landschaft.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace demo::land {
namespace {

double RueckenX(double y) {
  return 53000 + 1800 * std::sin(y / 17000 + 1.0);
}

struct Huegel {
  double x, y, h, sigma;
};

// Wooded hills scattered over the whole grid, none on an airfield or in the
// river's way.
const std::vector<Huegel>& HuegelListe() {
  static const std::vector<Huegel> liste = [] {
    std::vector<Huegel> l;
    std::uint32_t s = 20260601u;
    auto zufall = [&s] {
      s = s * 1664525u + 1013904223u;
      return (s >> 8) / 16777216.0;
    };
    // Most of them in and around the scenery, the rest over the whole grid.
    while (l.size() < 130) {
      const bool nah = l.size() < 70;
      const double bx = nah ? 98000 : 218000, by = nah ? 101000 : 196000;
      Huegel h{-6000 + zufall() * bx, -6000 + zufall() * by, 50 + zufall() * 230, 900 + zufall() * 1900};
      bool frei = std::fabs(h.x - FlussX(h.y)) > 3000;
      for (const auto& p : Plaetze()) frei = frei && std::hypot(h.x - p.x, h.y - p.y) > 3500 + 2 * h.sigma;
      if (frei) l.push_back(h);
    }
    return l;
  }();
  return liste;
}

double NatuerlicheHoehe(double x, double y) {
  double e = 520;
  e += 35 * std::sin(x / 14000 + 0.7) * std::cos(y / 19000 - 0.3);
  e += 20 * std::sin((x + 0.6 * y) / 8500 + 1.3);
  e += 70 * Rauschen(x, y, 6500, 3) + 40 * Rauschen(x, y, 2600, 1) + 14 * Rauschen(x, y, 900, 2);
  // The valley.
  const double dv = (x - FlussX(y)) / 4200;
  e -= 115 * std::exp(-dv * dv);
  // The ridge: steeper on its western, windward face; saddles and summits
  // along the crest; it fades out at both ends.
  const double d = x - RueckenX(y);
  const double sigma = d < 0 ? 2300 : 3300;
  const double huelle = Glatt((y - 4000) / 12000) * Glatt((90000 - y) / 10000);
  const double kamm = 560 + 110 * std::sin(y / 5200 + 0.4) + 60 * std::sin(y / 2300);
  e += kamm * huelle * std::exp(-(d / sigma) * (d / sigma));
  e += 140 * huelle * std::exp(-(d / 7000) * (d / 7000));  // its broad foot
  // Foothills of the mountains in the east.
  e += 380 * Glatt((x - 85000) / 45000) * (0.6 + 0.4 * std::sin(y / 9000) * std::cos(x / 13000));
  for (const auto& h : HuegelListe()) {
    const double r2 = ((x - h.x) * (x - h.x) + (y - h.y) * (y - h.y)) / (h.sigma * h.sigma);
    if (r2 < 16) e += h.h * std::exp(-r2);
  }
  return e;
}

}  // namespace

double Glatt(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

double Rauschen(double x, double y, double raster, int saat) {
  const double gx = x / raster, gy = y / raster;
  const int i = static_cast<int>(std::floor(gx)), j = static_cast<int>(std::floor(gy));
  const double u = Glatt(gx - i), v = Glatt(gy - j);
  const double a = Hash(i, j, saat), b = Hash(i + 1, j, saat);
  const double c = Hash(i, j + 1, saat), d = Hash(i + 1, j + 1, saat);
  return (a + (b - a) * u) * (1 - v) + (c + (d - c) * u) * v - 0.5;
}

double Hash(int a, int b, int c) {
  std::uint32_t h = static_cast<std::uint32_t>(a) * 374761393u + static_cast<std::uint32_t>(b) * 668265263u +
                    static_cast<std::uint32_t>(c) * 2147483647u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / 16777216.0;
}

double XToLon(double x) {
  return Lon0 + x / 68530.59675852;
}
double YToLat(double y) {
  return Lat0 - y / 111312.14072877;
}

// Villages of the scenery: off the airfields, the river and the crest.
const std::vector<Dorf>& Doerfer() {
  static const std::vector<Dorf> d = [] {
    std::vector<Dorf> l;
    for (int k = 0; l.size() < 26 && k < 500; ++k) {
      Dorf v{4000 + Hash(k, 1, 11) * 78000, 4000 + Hash(k, 2, 11) * 81000, 220 + Hash(k, 3, 11) * 380};
      bool frei = std::fabs(v.x - FlussX(v.y)) > v.r + 300;
      frei = frei && std::fabs(v.x - (53000 + 1800 * std::sin(v.y / 17000 + 1.0))) > 3500;
      for (const auto& p : Plaetze()) frei = frei && std::hypot(v.x - p.x, v.y - p.y) > 1800;
      for (const auto& o : l) frei = frei && std::hypot(v.x - o.x, v.y - o.y) > 3500;
      if (frei) l.push_back(v);
    }
    return l;
  }();
  return d;
}

double FlussX(double y) {
  return 34500 + 2600 * std::sin(y / 13000 + 0.5) + 900 * std::sin(y / 4100);
}

const std::vector<Platz>& Plaetze() {
  // Talheim: a winch site in the valley, runway 27/09, 1000 m of grass.
  // Bergfeld: the aero-tow field on the plateau 8.8 km to the south-east,
  // runway 25/07, 800 m; the ridge lies 10 km east of it.
  static const std::vector<Platz> p = {
      {"Talheim", "EDTH", 33800, 42000, 270, 1000, 50, 1, 1, {2, 3, 4}, 1, 900},
      {"Bergfeld", "EDTB", 41000, 47000, 250, 800, 30, 2, 0, {2, 3}, -1, 0},
  };
  return p;
}

double Hoehe(double x, double y) {
  double e = NatuerlicheHoehe(x, y);
  for (const auto& p : Plaetze()) {
    const double h = p.kursA / 57.3;
    const double fx = std::sin(h), fy = -std::cos(h);
    const double dx = x - p.x, dy = y - p.y;
    const double laengs = std::fabs(dx * fx + dy * fy);
    const double quer = std::fabs(-dx * fy + dy * fx);
    const double ab = std::hypot(std::max(laengs - (p.laenge / 2 + 200), 0.0), quer);
    // Flat within 400 m of the runway line (every grid triangle under the
    // runway has flat nodes), blended into the land over 1200 m.
    if (ab < 1600) {
      const double platte = std::round(NatuerlicheHoehe(p.x, p.y) * 2) / 2;
      const double w = 1 - Glatt((ab - 400) / 1200);
      e += w * (platte - e);
    }
  }
  return e;
}

const std::vector<float>& Gitter() {
  static const std::vector<float> g = [] {
    std::vector<float> v(static_cast<std::size_t>(Knoten_X) * Knoten_Y);
    for (int i = 0; i < Knoten_X; ++i)
      for (int j = 0; j < Knoten_Y; ++j) {
        const double e = Hoehe((i - Rand) * ZelleX, (j - Rand) * ZelleY);
        v[static_cast<std::size_t>(i) * Knoten_Y + j] = static_cast<float>(-std::round(e * 10) / 10);
      }
    return v;
  }();
  return g;
}

double GitterHoehe(double x, double y, double* gx, double* gy) {
  const auto& g = Gitter();
  const double fx = std::clamp(x / ZelleX + Rand, 0.0, Knoten_X - 1.001);
  const double fy = std::clamp(y / ZelleY + Rand, 0.0, Knoten_Y - 1.001);
  const int i = static_cast<int>(fx), j = static_cast<int>(fy);
  const double u = fx - i, v = fy - j;
  auto e = [&](int a, int b) { return -static_cast<double>(g[static_cast<std::size_t>(a) * Knoten_Y + b]); };
  const double a = e(i, j), b = e(i + 1, j), c = e(i, j + 1), d = e(i + 1, j + 1);
  if (gx) *gx = ((b - a) * (1 - v) + (d - c) * v) / ZelleX;
  if (gy) *gy = ((c - a) * (1 - u) + (d - b) * u) / ZelleY;
  return (a + (b - a) * u) * (1 - v) + (c + (d - c) * u) * v;
}

}  // namespace demo::land
