// The hi-res patches of the demo landscape: "patchinfo.txt" and its pictures
// in "HiRespatches\", 128 x 128 uncompressed BMP files, one per grid cell
// (about 1.7 m a pixel).  The cells over and around both airfields carry the
// runway markings (edge markers, threshold bars, runway numbers), the cable
// track and winch at Talheim, hangars, club houses, parked gliders and tow
// planes; a few farmsteads and a sports field lie alone in the land.  The
// ground under them is painted from the same colours as the photo tiles,
// finer, so a patch's faded edge meets the photo without a seam.
#include <SDL.h>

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

constexpr int kPixel = 128;

// A rectangle in the frame of a runway (or any heading): u along the
// heading, r to its right, metres from the frame's origin.
struct Rechteck {
  double u0, u1, r0, r1;
  Farbe farbe;
  double deckung = 1.0;  // 1 opaque; below 1 a shade over what lies under it
  bool dach = false;     // a gabled roof: darker on the side away from the light
};

struct Rahmen {
  double ox, oy, kurs;  // origin and compass heading in degrees
  std::vector<Rechteck> teile;
};

// The seven segments of a runway digit 18 m tall and 9 m wide (stroke 2 m),
// its foot at u0 and its left side at r0, upright for a pilot landing along
// the heading.
void Ziffer(std::vector<Rechteck>& t, int ziffer, double u0, double r0) {
  static const unsigned char kSegmente[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const Farbe w{244, 244, 238};
  const double h = 18, b = 9, s = 2;
  const unsigned char m = kSegmente[ziffer % 10];
  // a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle
  if (m & 0x01) t.push_back({u0 + h - s, u0 + h, r0, r0 + b, w});
  if (m & 0x02) t.push_back({u0 + h / 2, u0 + h, r0 + b - s, r0 + b, w});
  if (m & 0x04) t.push_back({u0, u0 + h / 2, r0 + b - s, r0 + b, w});
  if (m & 0x08) t.push_back({u0, u0 + s, r0, r0 + b, w});
  if (m & 0x10) t.push_back({u0, u0 + h / 2, r0, r0 + s, w});
  if (m & 0x20) t.push_back({u0 + h / 2, u0 + h, r0, r0 + s, w});
  if (m & 0x40) t.push_back({u0 + h / 2 - s / 2, u0 + h / 2 + s / 2, r0, r0 + b, w});
}

// A building with its shadow (the light comes from the north-west, so the
// shadow falls south-east: in the runway frame toward +r for a heading
// near west, computed below).
void Haus(std::vector<Rechteck>& t, double u0, double u1, double r0, double r1, Farbe dach, double su,
          double sr) {
  t.push_back({u0 + su, u1 + su, r0 + sr, r1 + sr, {20, 24, 18}, 0.45});
  t.push_back({u0, u1, r0, r1, dach, 1.0, true});
}

// A glider seen from above: fuselage along u, wing across.
void Segler(std::vector<Rechteck>& t, double u, double r) {
  const Farbe w{248, 248, 250};
  t.push_back({u - 4.0, u + 3.0, r - 0.4, r + 0.4, w});
  t.push_back({u + 0.6, u + 1.6, r - 7.5, r + 7.5, w});
  t.push_back({u - 4.0, u - 3.4, r - 1.6, r + 1.6, w});
}

// A tow plane: shorter, with a red nose.
void Schlepper(std::vector<Rechteck>& t, double u, double r) {
  const Farbe w{236, 236, 230}, rot{190, 40, 36};
  t.push_back({u - 3.5, u + 3.5, r - 0.6, r + 0.6, w});
  t.push_back({u + 1.0, u + 2.6, r - 5.2, r + 5.2, w});
  t.push_back({u - 3.5, u - 2.8, r - 1.7, r + 1.7, w});
  t.push_back({u + 3.0, u + 3.5, r - 0.6, r + 0.6, rot});
}

void Landebahn(std::vector<Rechteck>& t, double laenge, double breite, int nummerA, int nummerB) {
  const Farbe w{244, 244, 238};
  const double l2 = laenge / 2, b2 = breite / 2;
  // Edge markers every 50 m.
  for (double u = -l2; u <= l2 + 0.1; u += 50) {
    t.push_back({u - 1.5, u + 1.5, -b2 - 1.0, -b2, w});
    t.push_back({u - 1.5, u + 1.5, b2, b2 + 1.0, w});
  }
  // Threshold bars across both ends.
  for (double r = -b2 + 3; r < b2 - 2; r += 4) {
    t.push_back({-l2, -l2 + 12, r, r + 2, w});
    t.push_back({l2 - 12, l2, r, r + 2, w});
  }
  // Direction A lands along +u from the -u end; its numbers stand there,
  // direction B's at the other end, turned half round.
  Ziffer(t, nummerA / 10, -l2 + 20, -10.5);
  Ziffer(t, nummerA % 10, -l2 + 20, 1.5);
  // Turned: the digits of B read along -u, so mirror both axes.
  std::vector<Rechteck> b;
  Ziffer(b, nummerB / 10, -l2 + 20, -10.5);
  Ziffer(b, nummerB % 10, -l2 + 20, 1.5);
  for (const Rechteck& q : b) t.push_back({-q.u1, -q.u0, -q.r1, -q.r0, q.farbe});
}

std::vector<Rahmen> Szenen() {
  std::vector<Rahmen> s;
  const auto& plaetze = Plaetze();
  // Talheim: heading 270 (direction A toward the west): u grows west, r
  // north.
  {
    const Platz& p = plaetze[0];
    Rahmen f{p.x, p.y, p.kursA, {}};
    // The cable track worn along the middle, the winch beyond the far end.
    f.teile.push_back({-p.laenge / 2 - 60, p.laenge / 2, -1.2, 1.2, {150, 150, 104}, 0.55});
    Landebahn(f.teile, p.laenge, p.breite, 27, 9);
    // Light from the north-west: in this frame (u west, r north) the shadow
    // falls toward -u (east) and -r (south).
    const double su = -2.5, sr = -2.5;
    Haus(f.teile, p.laenge / 2 + 30, p.laenge / 2 + 40, -6, 6, {196, 40, 36}, su, sr);  // the winch
    // The start place at the east end, north side: hangar, club house,
    // parking, gliders waiting.
    const double ost = -p.laenge / 2;
    Haus(f.teile, ost - 10, ost + 30, 70, 90, {150, 156, 160}, su, sr);  // hangar
    Haus(f.teile, ost + 40, ost + 54, 72, 84, {172, 70, 48}, su, sr);    // club house
    f.teile.push_back({ost + 60, ost + 90, 66, 92, {150, 144, 128}});    // gravel parking
    for (int k = 0; k < 6; ++k) {
      const Farbe auto_farbe = k % 3 == 0   ? Farbe{40, 60, 140}
                               : k % 3 == 1 ? Farbe{200, 200, 196}
                                            : Farbe{120, 30, 30};
      f.teile.push_back({ost + 63 + 4 * k, ost + 65.5 + 4 * k, 70, 74.5, auto_farbe});
    }
    for (int k = 0; k < 4; ++k) Segler(f.teile, ost + 12 + 18 * k, 42);
    f.teile.push_back({ost + 4, ost + 10, 30, 32.5, {230, 230, 228}});  // the launch bus
    // Windsock ring.
    f.teile.push_back({ost - 28, ost - 22, 48, 54, {236, 120, 30}});
    s.push_back(f);
  }
  // Bergfeld: heading 250, aero-tow; hangar and apron on the north side.
  {
    const Platz& p = plaetze[1];
    Rahmen f{p.x, p.y, p.kursA, {}};
    Landebahn(f.teile, p.laenge, p.breite, 25, 7);
    const double su = -2.0, sr = -2.8;
    const double ost = -p.laenge / 2;
    f.teile.push_back({ost + 40, ost + 120, 40, 75, {128, 128, 124}});    // apron
    f.teile.push_back({ost + 70, ost + 80, 15, 40, {128, 128, 124}});     // taxiway
    Haus(f.teile, ost + 45, ost + 85, 78, 102, {160, 166, 172}, su, sr);  // hangar
    Haus(f.teile, ost + 95, ost + 108, 80, 92, {180, 80, 56}, su, sr);    // tower and club
    Schlepper(f.teile, ost + 55, 55);
    Schlepper(f.teile, ost + 72, 60);
    for (int k = 0; k < 3; ++k) Segler(f.teile, ost + 150 + 20 * k, 35);
    s.push_back(f);
  }
  // Farmsteads and a sports field in the open land.
  const struct {
    double x, y, kurs;
    bool sport;
  } allein[] = {{36480, 40210, 20, false}, {30640, 44760, 75, false},  {44620, 49470, 140, false},
                {38920, 51560, 5, false},  {46880, 43960, 110, false}, {35560, 43820, 0, true}};
  for (const auto& a : allein) {
    // Each stands in the middle of its cell, which it has to itself.
    Rahmen f{
        (std::floor(a.x / ZelleX) + 0.5) * ZelleX, (std::floor(a.y / ZelleY) + 0.5) * ZelleY, a.kurs, {}};
    if (a.sport) {
      const Farbe w{240, 240, 236};
      f.teile.push_back({-52, 52, -34, 34, {84, 138, 60}});
      f.teile.push_back({-52, 52, -34, -33.2, w});
      f.teile.push_back({-52, 52, 33.2, 34, w});
      f.teile.push_back({-52, -51.2, -34, 34, w});
      f.teile.push_back({51.2, 52, -34, 34, w});
      f.teile.push_back({-0.4, 0.4, -34, 34, w});
      Haus(f.teile, -70, -58, 10, 26, {170, 72, 50}, -2, -2);
    } else {
      f.teile.push_back({-28, 30, -22, 26, {138, 128, 104}});         // the yard
      Haus(f.teile, -24, 16, 10, 24, {156, 64, 44}, -2.5, -2.5);      // barn
      Haus(f.teile, 4, 20, -18, -6, {172, 78, 52}, -2.5, -2.5);       // house
      Haus(f.teile, -26, -10, -20, -8, {120, 118, 110}, -2.5, -2.5);  // shed
      f.teile.push_back({22, 30, 0, 8, {70, 60, 44}});                // dung heap
    }
    s.push_back(f);
  }
  return s;
}

// The colour of one point: the ground, then every part over it in order.
Farbe Punkt(const std::vector<Rahmen>& szenen, double x, double y) {
  Farbe c = Boden(x, y);
  // The finer grain of grass and soil that the photo's pixels average away.
  const double korn =
      0.94 + 0.12 * Hash(static_cast<int>(std::floor(x * 1.3)), static_cast<int>(std::floor(y * 1.3)), 31);
  c = {c.r * korn, c.g * korn, c.b * korn};
  for (const Rahmen& f : szenen) {
    const double h = f.kurs / 57.3;
    const double fx = std::sin(h), fy = -std::cos(h);
    const double dx = x - f.ox, dy = y - f.oy;
    if (dx * dx + dy * dy > 900.0 * 900.0) continue;
    const double u = dx * fx + dy * fy, r = dx * std::cos(h) + dy * std::sin(h);
    for (const Rechteck& t : f.teile) {
      if (u < t.u0 || u > t.u1 || r < t.r0 || r > t.r1) continue;
      Farbe g = t.farbe;
      if (t.dach) {
        // The ridge runs along the longer side; the half away from the light is darker.
        const bool laengs = t.u1 - t.u0 >= t.r1 - t.r0;
        const double mitte = laengs ? (t.r0 + t.r1) / 2 : (t.u0 + t.u1) / 2;
        const bool schatten = laengs ? r < mitte : u < mitte;
        const double k = schatten ? 0.78 : 1.04;
        g = {g.r * k, g.g * k, g.b * k};
      }
      c = {c.r + (g.r - c.r) * t.deckung, c.g + (g.g - c.g) * t.deckung, c.b + (g.b - c.b) * t.deckung};
    }
  }
  return c;
}

struct Zelle {
  int gi, gj;
  std::string name;
};

// The cells whose centre lies within `vorn` metres along and `seitlich`
// across the frame's origin.
void Zellen(std::vector<Zelle>& z, const Rahmen& f, double vorn, double seitlich, const std::string& name) {
  const double h = f.kurs / 57.3;
  const int gi0 = static_cast<int>(std::floor((f.ox - vorn - seitlich) / ZelleX)) - 1;
  const int gi1 = static_cast<int>(std::floor((f.ox + vorn + seitlich) / ZelleX)) + 1;
  const int gj0 = static_cast<int>(std::floor((f.oy - vorn - seitlich) / ZelleY)) - 1;
  const int gj1 = static_cast<int>(std::floor((f.oy + vorn + seitlich) / ZelleY)) + 1;
  for (int gj = gj0; gj <= gj1; ++gj)
    for (int gi = gi0; gi <= gi1; ++gi) {
      const double dx = (gi + 0.5) * ZelleX - f.ox, dy = (gj + 0.5) * ZelleY - f.oy;
      const double u = dx * std::sin(h) - dy * std::cos(h), r = dx * std::cos(h) + dy * std::sin(h);
      if (std::fabs(u) <= vorn && std::fabs(r) <= seitlich)
        z.push_back({gi, gj, name + "_" + std::to_string(gi) + "_" + std::to_string(gj) + ".bmp"});
    }
}

void WritePatches(const Out& out) {
  const std::string ordner = "Daten/Landschaften/Demo/";
  const std::vector<Rahmen> szenen = Szenen();
  std::vector<Zelle> zellen;
  Zellen(zellen, szenen[0], 760, 380, "Talheim");
  Zellen(zellen, szenen[1], 640, 300, "Bergfeld");
  for (std::size_t k = 2; k < szenen.size(); ++k) {
    const int gi = static_cast<int>(std::floor(szenen[k].ox / ZelleX)),
              gj = static_cast<int>(std::floor(szenen[k].oy / ZelleY));
    zellen.push_back({gi, gj, "Hof" + std::to_string(k - 1) + ".bmp"});
  }

  out.Folder(ordner + "HiRespatches");
  std::vector<std::string> z = {"Demo hi-res patches", std::to_string(zellen.size()),
                                "nr  width height  latitude     longitude   unused  picture"};
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPixel, kPixel, 24, SDL_PIXELFORMAT_BGR24);
  if (!s) throw std::runtime_error(std::string("SDL surface: ") + SDL_GetError());
  int nr = 0;
  for (const Zelle& c : zellen) {
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    for (int py = 0; py < kPixel; ++py) {
      std::uint8_t* zeile = p + static_cast<std::ptrdiff_t>(py) * s->pitch;
      const double y = (c.gj + (py + 0.5) / kPixel) * ZelleY;
      for (int px = 0; px < kPixel; ++px) {
        const Farbe f = Punkt(szenen, (c.gi + (px + 0.5) / kPixel) * ZelleX, y);
        zeile[3 * px + 0] = static_cast<std::uint8_t>(std::clamp(f.b, 0.0, 255.0));
        zeile[3 * px + 1] = static_cast<std::uint8_t>(std::clamp(f.g, 0.0, 255.0));
        zeile[3 * px + 2] = static_cast<std::uint8_t>(std::clamp(f.r, 0.0, 255.0));
      }
    }
    if (SDL_SaveBMP(s, out.Path(ordner + "HiRespatches/" + c.name).c_str()) != 0) {
      SDL_FreeSurface(s);
      throw std::runtime_error("cannot write patch " + c.name + ": " + SDL_GetError());
    }
    // The file gives the latitude before the longitude.
    const double x = (c.gi + 0.5) * ZelleX, y = (c.gj + 0.5) * ZelleY;
    z.push_back(std::to_string(++nr) + " 128 128 " + Num(YToLat(y), 8) + " " + Num(XToLon(x), 8) + " 0.0 " +
                c.name);
  }
  SDL_FreeSurface(s);
  out.WriteText(ordner + "patchinfo.txt", z);
}

Family reg(25, "hi-res patches", WritePatches);

}  // namespace
}  // namespace demo
