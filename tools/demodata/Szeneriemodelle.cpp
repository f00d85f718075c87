// The scenery models of "Daten/Objekte/" and their textures: the woods,
// village, farmstead and factory blocks of the auto-generated scenery (one
// grid cell, about 223 x 232 m, each), the three ground tiles, the
// hand-placed church, hangar, club house, wind sock, circuit diamond, mast
// and barn, the runway-end and start-place objects, the turnpoint markers
// and cylinder, and the two out-landing field models.
//
// Model frame: x east, y south, z down, metres, origin on the ground
// (vertices 0 and 1).  The blocks are draped on the terrain (kind 2), so
// their houses and trees stand on slopes.  Faces come grouped: flat faces
// first, then the textured ones, translucent faces last.  Shadow triangles
// run clockwise seen from above, as the shadows are drawn with culling on.
//
// Textures (BMP, the corner pixel the transparent key colour, nowhere else
// used): "Laubbaeume.bmp" and "Nadelbaeume.bmp" (256, tree clumps for the
// crossed quads), "Ortsboden.bmp" and "Fabrikboden.bmp" (128, a village and
// an industrial estate seen from above, for the ground tiles).
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DDDModell.h"
#include "Demo.h"
#include "Landschaft.h"

namespace demo {
namespace {

using land::Hash;

constexpr Farbe Putz{232, 224, 204}, PutzSchatten{204, 196, 178}, Weiss{240, 240, 236};
constexpr Farbe Ziegel{168, 62, 42}, ZiegelDunkel{138, 50, 36}, Schiefer{86, 84, 88};
constexpr Farbe Holz{122, 86, 54}, HolzDunkel{92, 64, 42}, Beton{178, 176, 170}, Blech{140, 146, 152};
constexpr Farbe Rot{200, 36, 30}, Gelb{232, 196, 40}, Dunkel{40, 40, 44}, Glas{92, 120, 140};
// Corrugated roofs in the sun, their two slopes.
constexpr Farbe Dachblech{118, 124, 130}, DachblechSchatten{96, 100, 106}, Flachdach{92, 88, 84};
constexpr Farbe Wiese{98, 126, 60}, WieseHell{108, 136, 66}, Stoppel{150, 142, 92};

// The key colours of the tree textures (their corner pixel): the foliage's
// mean colour, so that where far, mipmapped trees mix it in they stay
// foliage-green.
constexpr Farbe kSchluesselLaub{62, 98, 40}, kSchluesselNadel{38, 70, 48};

// Shadow triangles of the model being built: an object model holds 40.
int g_schatten = 0;

// The model's lines, checked against the room of an object model.
std::vector<std::string> ZeilenMit(const Modell& m, const std::string& beschreibung, int groesse,
                                   const std::string& textur, const std::string& typ) {
  std::vector<std::string> z = m.Zeilen(beschreibung, groesse, textur, textur, typ);
  const int punkte = std::stoi(z[6]);
  const int flaechen = std::stoi(z[7 + static_cast<std::size_t>(punkte)]);
  if (punkte > 300 || flaechen > 300)
    throw std::runtime_error(beschreibung + ": " + std::to_string(punkte) + " vertices and " +
                             std::to_string(flaechen) + " faces, an object model holds 300 of each");
  return z;
}

Modell Neu() {
  Modell m;
  m.P(0, 0, 0);  // 0: the origin
  m.P(0, 0, 0);  // 1: the ground under it
  g_schatten = 0;
  return m;
}

// A shadow triangle, turned to run clockwise seen from above (no more than
// 40 a model).
void SchattenOben(Modell& m, int a, int b, int c) {
  if (g_schatten >= 40) return;
  ++g_schatten;
  const V3 &p = m.Ecke(a), &q = m.Ecke(b), &r = m.Ecke(c);
  if ((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x) < 0) std::swap(b, c);
  m.Schatten(a, b, c);
}

// A point of a footprint: (u, v) in the frame turned by w about (cx, cy).
V3 Gedreht(double cx, double cy, double w, double u, double v, double z) {
  return {cx + u * std::cos(w) - v * std::sin(w), cy + u * std::sin(w) + v * std::cos(w), z};
}
int P(Modell& m, const V3& p) {
  return m.P(p.x, p.y, p.z);
}

// A box lx x ly (along its own axes, turned by w) from the ground up to
// height h, with the ground shadow of its footprint; the four walls and the
// top in their colours (top: none when `offen`).  Returns the top corners.
std::array<int, 4> Kasten(Modell& m, double cx, double cy, double lx, double ly, double h, double w,
                          Farbe wand, Farbe seite, Farbe oben, bool offen = false, double z0 = 0) {
  std::array<int, 4> u{}, o{};
  const double us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
  for (int k = 0; k < 4; ++k) {
    u[k] = P(m, Gedreht(cx, cy, w, us[k] * lx / 2, vs[k] * ly / 2, z0));
    o[k] = P(m, Gedreht(cx, cy, w, us[k] * lx / 2, vs[k] * ly / 2, z0 - h));
  }
  const V3 mitte{cx, cy, z0 - h / 2};
  for (int k = 0; k < 4; ++k) {
    const int n = (k + 1) % 4;
    m.ViereckVon(u[k], u[n], o[n], o[k], mitte, k % 2 == 0 ? wand : seite);
  }
  if (!offen) m.ViereckVon(o[0], o[1], o[2], o[3], mitte, oben);
  if (z0 == 0) {
    SchattenOben(m, u[0], u[1], u[2]);
    SchattenOben(m, u[0], u[2], u[3]);
  }
  return o;
}

// A house: walls lx x ly (the ridge along its own x), wall height h, a
// gable roof hr high, turned by w.
void Haus(Modell& m, double cx, double cy, double lx, double ly, double h, double hr, double w, Farbe wand,
          Farbe dach) {
  const std::array<int, 4> o = Kasten(m, cx, cy, lx, ly, h, w, wand, PutzSchatten, dach, true);
  const int f1 = P(m, Gedreht(cx, cy, w, -lx / 2, 0, -h - hr)),
            f2 = P(m, Gedreht(cx, cy, w, lx / 2, 0, -h - hr));
  const V3 innen{cx, cy, -h};
  // o: (-x, -y), (+x, -y), (+x, +y), (-x, +y).
  m.ViereckVon(o[0], o[1], f2, f1, innen, dach);
  m.ViereckVon(o[3], o[2], f2, f1, innen, dach);
  m.DreieckVon(o[0], o[3], f1, innen, wand);
  m.DreieckVon(o[1], o[2], f2, innen, wand);
}

// The tree textures: rows 0 .. 191 (from the bottom) hold two clumps seen
// from the side (columns 0 .. 127 and 128 .. 255), rows 192 .. 255 four
// crowns seen from above, 64 pixels each.
constexpr double kSeiteOben = 191, kKroneUnten = 192, kKroneOben = 255;

// A crossed pair of upright quads b wide and h high at (cx, cy), turned by
// w, textured with side view `seite` (0 or 1), both sides drawn; over them
// the crowns seen from above (`krone` 0 .. 3), 0.8 b across at 70 % of the
// height, facing up.  The crowns, and the quads of an inner clump
// (`detail`), are detail faces (tag 10): far away they are left out.
void Baumkreuz(Modell& m, double cx, double cy, double b, double h, double w, int seite, int krone = -1,
               bool detail = false) {
  constexpr int kDetail = 10;
  const double u0 = seite == 0 ? 0 : 128, u1 = u0 + 127;
  for (int k = 0; k < 2; ++k) {
    const double a = w + k * 1.5707963;
    const double dx = b / 2 * std::cos(a), dy = b / 2 * std::sin(a);
    const int p0 = m.P(cx - dx, cy - dy, 0), p1 = m.P(cx + dx, cy + dy, 0);
    const int p2 = m.P(cx + dx, cy + dy, -h), p3 = m.P(cx - dx, cy - dy, -h);
    m.TexturDreieck({p0, p1, p2}, {{{u0, 0}, {u1, 0}, {u1, kSeiteOben}}}, 1, detail ? kDetail : 0);
    m.TexturDreieck({p0, p2, p3}, {{{u0, 0}, {u1, kSeiteOben}, {u0, kSeiteOben}}}, 1, detail ? kDetail : 0);
  }
  if (krone < 0) return;
  // One triangle round the crown's disc (its texture disc has a radius of
  // 14 pixels, the triangle's corners lie 28 pixels from its middle).
  const double r = 0.4 * b, z = -0.7 * h;
  std::array<int, 3> p{};
  std::array<std::array<double, 2>, 3> uv{};
  for (int k = 0; k < 3; ++k) {
    // Clockwise seen from above: the angle grows (x east, y south).
    const double a = 1.5707963 + k * 2.0943951;
    p[k] = m.P(cx + 2 * r * std::cos(a), cy + 2 * r * std::sin(a), z);
    // Texture rows count upward, world y southward.
    uv[k] = {64.0 * krone + 31.5 + 28 * std::cos(a), kKroneUnten + 31.5 - 28 * std::sin(a)};
  }
  m.TexturDreieck(p, uv, 0, kDetail);
}

// --- The blocks of the auto-generated scenery ---------------------------------------

// A wood: 4 x 4 crossed clumps on a jittered grid, those where `steht` holds.
void Wald(const Out& out, const std::string& name, int saat, const std::string& textur,
          const std::function<bool(double, double)>& steht, int raster = 4) {
  Modell m = Neu();
  const double schritt = 224.0 / raster;
  int n = 0;
  for (int i = 0; i < raster; ++i)
    for (int j = 0; j < raster; ++j) {
      const double x = -112 + schritt * (i + 0.5) + (Hash(i, j, saat) - 0.5) * 0.8 * schritt;
      const double y = -116 + 232.0 / raster * (j + 0.5) + (Hash(j, i, saat + 1) - 0.5) * 0.8 * schritt;
      if (!steht(x, y)) continue;
      const double b = 40 + 24 * Hash(i, j, saat + 2), h = 15 + 11 * Hash(i, j, saat + 3);
      // Far away only the clumps of the block's edge remain.
      const bool innen = i > 0 && j > 0 && i < raster - 1 && j < raster - 1;
      Baumkreuz(m, x, y, b, h, Hash(i, j, saat + 5) * 1.57, Hash(i, j, saat + 4) < 0.5 ? 0 : 1,
                static_cast<int>(Hash(i, j, saat + 6) * 4), innen);
      ++n;
    }
  (void)n;
  out.WriteText("Daten/Objekte/" + name, ZeilenMit(m, "Demo wood " + name, 256, textur, "2"));
}

// A village block: houses on a jittered grid where `steht` holds, a few
// trees between them.
void Dorf(const Out& out, const std::string& name, int saat, const std::function<bool(double, double)>& steht,
          int raster = 4, double dichte = 0.8) {
  Modell m = Neu();
  const double schritt = 224.0 / raster;
  std::vector<std::array<double, 2>> baeume;
  for (int i = 0; i < raster; ++i)
    for (int j = 0; j < raster; ++j) {
      const double x = -112 + schritt * (i + 0.5) + (Hash(i, j, saat) - 0.5) * 18;
      const double y = -116 + 232.0 / raster * (j + 0.5) + (Hash(j, i, saat + 1) - 0.5) * 18;
      if (!steht(x, y)) continue;
      if (Hash(i, j, saat + 2) > dichte) {
        baeume.push_back({x, y});
        continue;
      }
      const double lx = 11 + 7 * Hash(i, j, saat + 3), ly = 8 + 3 * Hash(i, j, saat + 4);
      const double w = (Hash(i, j, saat + 5) < 0.5 ? 0 : 1.5708) + (Hash(i, j, saat + 6) - 0.5) * 0.4;
      const Farbe dach =
          Hash(i, j, saat + 7) < 0.75 ? (Hash(i, j, saat + 8) < 0.5 ? Ziegel : ZiegelDunkel) : Schiefer;
      Haus(m, x, y, lx, ly, 5 + 2 * Hash(i, j, saat + 9), 3.5 + 1.5 * Hash(i, j, saat + 10), w, Putz, dach);
    }
  for (const auto& b : baeume)
    Baumkreuz(m, b[0], b[1], 14, 12, Hash(static_cast<int>(b[0]), 3, saat), 0, static_cast<int>(b[1]) & 3);
  out.WriteText("Daten/Objekte/" + name, ZeilenMit(m, "Demo village " + name, 256, "Laubbaeume.bmp", "2"));
}

// A farmstead: the house, the barn across the yard and trees.
void Hof(const Out& out, const std::string& name, double w) {
  Modell m = Neu();
  Haus(m, -14, -6, 20, 11, 6, 4.5, w, Putz, Ziegel);
  Haus(m, 12, 8, 26, 14, 7, 5, w + 1.5708, Holz, ZiegelDunkel);
  Kasten(m, -8, 22, 8, 6, 3, w, HolzDunkel, HolzDunkel, Blech);
  Baumkreuz(m, -32, 14, 16, 13, 0.4, 0, 1);
  Baumkreuz(m, 30, -22, 15, 12, 1.0, 1, 2);
  out.WriteText("Daten/Objekte/" + name, ZeilenMit(m, "Demo farmstead", 256, "Laubbaeume.bmp", "2"));
}

// A sawtooth-roofed hall: a box with `zaehne` roof lights facing north.
void Halle(Modell& m, double cx, double cy, double lx, double ly, double h, int zaehne) {
  Kasten(m, cx, cy, lx, ly, h, 0, Beton, Blech, Blech, true);
  const double t = lx / zaehne;
  for (int k = 0; k < zaehne; ++k) {
    const double x0 = cx - lx / 2 + k * t, x1 = x0 + t;
    const int a = m.P(x0, cy - ly / 2, -h), b = m.P(x0, cy + ly / 2, -h);
    const int c = m.P(x1, cy - ly / 2, -h), d = m.P(x1, cy + ly / 2, -h);
    const int e = m.P(x1, cy - ly / 2, -h - 4), f = m.P(x1, cy + ly / 2, -h - 4);
    const V3 innen{(x0 + x1) / 2, cy, -h + 1};
    m.ViereckVon(a, b, f, e, innen, Blech);
    m.ViereckVon(c, d, f, e, innen, Glas);
    m.DreieckVon(a, c, e, innen, Beton);
    m.DreieckVon(b, d, f, innen, Beton);
  }
}

void Fabrik(const Out& out, const std::string& name, bool zweite) {
  Modell m = Neu();
  Halle(m, -20, -10, 90, 50, 11, 5);
  if (zweite) {
    Halle(m, 40, 60, 60, 36, 9, 3);
    Kasten(m, 70, -40, 12, 12, 24, 0, Beton, Blech, Blech);  // a silo
  } else {
    Kasten(m, 50, 40, 28, 16, 12, 0, Putz, PutzSchatten, Dunkel);  // offices
  }
  // The chimney, red and white.
  for (int s = 0; s < 5; ++s)
    Kasten(m, 38, -30, 4.5 - 0.3 * s, 4.5 - 0.3 * s, 9, 0, s % 2 ? Weiss : Rot, s % 2 ? Weiss : Rot,
           s % 2 ? Weiss : Rot, s < 4, -9.0 * s);
  out.WriteText("Daten/Objekte/" + name, ZeilenMit(m, "Demo factory", 0, "", "2"));
}

// A ground tile: a draped 4 x 4 grid over the cell, 1.5 m above the ground,
// its texture once across it (turned by a quarter for the second village
// tile).
void Bodenkachel(const Out& out, const std::string& name, const std::string& textur, bool gedreht) {
  Modell m = Neu();
  constexpr int n = 4;
  std::array<std::array<int, n + 1>, n + 1> p{};
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) p[i][j] = m.P(-111.6 + 223.2 * i / n, -116 + 232.0 * j / n, -1.5);
  auto uv = [&](int i, int j) -> std::array<double, 2> {
    const double u = 127.0 * i / n, v = 127.0 * (n - j) / n;
    return gedreht ? std::array<double, 2>{v, 127 - u} : std::array<double, 2>{u, v};
  };
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      // Clockwise seen from above: north-west, north-east, south-east.
      m.TexturDreieck({p[i][j], p[i + 1][j], p[i + 1][j + 1]}, {uv(i, j), uv(i + 1, j), uv(i + 1, j + 1)});
      m.TexturDreieck({p[i][j], p[i + 1][j + 1], p[i][j + 1]}, {uv(i, j), uv(i + 1, j + 1), uv(i, j + 1)});
    }
  out.WriteText("Daten/Objekte/" + name, ZeilenMit(m, "Demo ground tile", 128, textur, "2"));
}

// --- Hand-placed objects ----------------------------------------------------------------

void Kirche(const Out& out) {
  Modell m = Neu();
  Haus(m, 0, 0, 26, 12, 10, 7, 0, Weiss, Ziegel);
  // The tower at the west end with its spire.
  Kasten(m, -16, 0, 7, 7, 30, 0, Weiss, PutzSchatten, Weiss, true);
  const int a = m.P(-19.8, -3.8, -30), b = m.P(-12.2, -3.8, -30), c = m.P(-12.2, 3.8, -30),
            d = m.P(-19.8, 3.8, -30);
  const int s = m.P(-16, 0, -44);
  const V3 innen{-16, 0, -33};
  m.DreieckVon(a, b, s, innen, Schiefer);
  m.DreieckVon(b, c, s, innen, Schiefer);
  m.DreieckVon(c, d, s, innen, Schiefer);
  m.DreieckVon(d, a, s, innen, Schiefer);
  // Houses round the church square.
  Haus(m, 10, -28, 14, 9, 6, 4, 0, Putz, Ziegel);
  Haus(m, -24, 26, 13, 9, 6, 4, 0.1, Putz, ZiegelDunkel);
  Haus(m, 22, 24, 12, 10, 5.5, 4, 1.57, Putz, Ziegel);
  Haus(m, -36, -22, 15, 9, 6, 4, 1.6, Putz, Schiefer);
  out.WriteText("Daten/Objekte/B_Kirche.DDD", ZeilenMit(m, "Demo village church", 0, "", "1"));
}

void Hangar(const Out& out) {
  Modell m = Neu();
  // 40 m wide, 30 m deep, the door to the south; a gable roof.
  Kasten(m, 0, 0, 40, 30, 9, 0, Blech, Beton, Blech, true);
  const int a = m.P(-20.5, -15.5, -9), b = m.P(20.5, -15.5, -9), c = m.P(20.5, 15.5, -9),
            d = m.P(-20.5, 15.5, -9);
  const int f1 = m.P(-20.5, 0, -13), f2 = m.P(20.5, 0, -13);
  const V3 innen{0, 0, -8};
  m.ViereckVon(a, b, f2, f1, innen, Dachblech);
  m.ViereckVon(d, c, f2, f1, innen, DachblechSchatten);
  const int g1 = m.P(-20, -15, -9), g2 = m.P(-20, 15, -9), g3 = m.P(-20, 0, -12.6);
  const int g4 = m.P(20, -15, -9), g5 = m.P(20, 15, -9), g6 = m.P(20, 0, -12.6);
  m.DreieckVon(g1, g2, g3, innen, Blech);
  m.DreieckVon(g4, g5, g6, innen, Blech);
  // The open door.
  const int t1 = m.P(-16, 15.05, 0), t2 = m.P(16, 15.05, 0), t3 = m.P(16, 15.05, -7.5),
            t4 = m.P(-16, 15.05, -7.5);
  m.Viereck(t1, t2, t3, t4, {0, 1, 0}, Dunkel);
  out.WriteText("Daten/Objekte/Halle.DDD", ZeilenMit(m, "Demo hangar", 0, "", "1"));
}

void Vereinsheim(const Out& out) {
  Modell m = Neu();
  Kasten(m, 0, 0, 18, 10, 3.5, 0, Holz, HolzDunkel, Flachdach);
  // Windows along the front and a terrace roof.
  for (int k = 0; k < 4; ++k) {
    const double x = -7 + 4.5 * k;
    const int a = m.P(x, 5.05, -1), b = m.P(x + 2.5, 5.05, -1), c = m.P(x + 2.5, 5.05, -2.6),
              d = m.P(x, 5.05, -2.6);
    m.Viereck(a, b, c, d, {0, 1, 0}, Glas);
  }
  Kasten(m, 0, 8, 16, 5, 0.3, 0, Weiss, Weiss, Rot, false, -3.2);
  out.WriteText("Daten/Objekte/Vereinsheim.DDD", ZeilenMit(m, "Demo club house", 0, "", "1"));
}

// The wind sock on its mast; the sock points along +y, which the wind
// rule turns downwind, in four frames of flutter.
void Windsack(const Out& out) {
  Modell m = Neu();
  Kasten(m, 0, 0, 0.25, 0.25, 7, 0, Weiss, Weiss, Weiss);
  for (int bild = 1; bild <= 4; ++bild) {
    const double senke = 0.25 * std::sin(bild * 1.57), schwenk = 0.2 * std::cos(bild * 1.57);
    std::array<int, 6> vorn{}, hinten{};
    for (int k = 0; k < 6; ++k) {
      const double a = k * 6.2831853 / 6;
      vorn[k] = m.P(0.45 * std::cos(a), 0.2, -6.6 + 0.45 * std::sin(a));
      hinten[k] = m.P(schwenk + 0.22 * std::cos(a), 3.6, -6.6 + senke + 0.22 * std::sin(a));
    }
    for (int k = 0; k < 6; ++k) {
      const int n = (k + 1) % 6;
      const Farbe f = bild % 2 == 0 ? (k % 2 ? Rot : Weiss) : (k % 2 ? Weiss : Rot);
      m.Viereck(vorn[k], vorn[n], hinten[n], hinten[k], {1, 0, 0}, f, 1, -bild, 1);
    }
  }
  out.WriteText("Daten/Objekte/Windsack.DDD", ZeilenMit(m, "Demo wind sock", 0, "", "-3 4 1600"));
}

// The circuit diamond: an octahedron 3 m across, its ground point 3 m below.
void Diamant(const Out& out) {
  Modell m;
  m.P(0, 0, 0);
  m.P(0, 0, 3);
  const int o = m.P(0, 0, -2), u = m.P(0, 0, 2);
  std::array<int, 4> r{};
  for (int k = 0; k < 4; ++k) r[k] = m.P(1.5 * std::cos(k * 1.5708), 1.5 * std::sin(k * 1.5708), 0);
  for (int k = 0; k < 4; ++k) {
    const int n = (k + 1) % 4;
    m.DreieckVon(o, r[k], r[n], {0, 0, 0}, k % 2 ? Gelb : Farbe{60, 220, 80});
    m.DreieckVon(u, r[k], r[n], {0, 0, 0}, k % 2 ? Farbe{60, 220, 80} : Gelb);
  }
  out.WriteText("Daten/Objekte/M_Diamant.DDD", ZeilenMit(m, "Demo circuit diamond", 0, "", "1"));
}

// A 60 m mast in red and white bands with four guy lines.
void Sendemast(const Out& out) {
  Modell m = Neu();
  for (int s = 0; s < 6; ++s) {
    const Farbe f = s % 2 ? Weiss : Rot;
    Kasten(m, 0, 0, 1.6, 1.6, 10, 0.3, f, f, f, s < 5, -10.0 * s);
  }
  const int spitze = m.P(0, 0, -58);
  for (int k = 0; k < 4; ++k) {
    const int fuss = m.P(28 * std::cos(k * 1.5708 + 0.3), 28 * std::sin(k * 1.5708 + 0.3), 0);
    m.Linie(spitze, fuss, {60, 60, 60});
  }
  out.WriteText("Daten/Objekte/T_Sendemast.DDD", ZeilenMit(m, "Demo radio mast", 0, "", "1"));
}

void Scheune(const Out& out) {
  Modell m = Neu();
  Haus(m, 0, 0, 22, 12, 6, 5, 0, Holz, ZiegelDunkel);
  out.WriteText("Daten/Objekte/B_Scheune.DDD", ZeilenMit(m, "Demo barn", 0, "", "1"));
}

// The runway's end: two boards in red and white.
void Pistenende(const Out& out) {
  Modell m = Neu();
  for (int k = 0; k < 4; ++k) {
    const double x = -3 + 1.5 * k;
    const Farbe f = k % 2 ? Weiss : Rot;
    Kasten(m, x + 0.75, 0, 1.5, 0.2, 1.2, 0, f, f, f, false, -0.3);
  }
  out.WriteText("Daten/Objekte/Pistenende.DDD", ZeilenMit(m, "Demo runway end", 0, "", "1"));
}

// The start place: the start wagon with its flag.
void Startplatz(const Out& out) {
  Modell m = Neu();
  Kasten(m, 0, 0, 6, 2.4, 2.6, 0, Weiss, Gelb, Dunkel);
  Kasten(m, 4, 0, 0.12, 0.12, 6, 0, Weiss, Weiss, Weiss);
  const int a = m.P(4, 0, -6), b = m.P(5.8, 0, -5.6), c = m.P(4, 0, -5.2);
  m.Dreieck(a, b, c, {0, 1, 0}, Rot, 1, 0, 1);
  out.WriteText("Daten/Objekte/Startplatz.DDD", ZeilenMit(m, "Demo start place", 0, "", "1"));
}

// A turnpoint marker for the photo tasks: a white cross on the ground,
// 60 m across, with the turnpoint's number as bars beside it.
void Wendepunktmarke(const Out& out, const std::string& name, int nummer) {
  Modell m = Neu();
  auto balken = [&](double x0, double y0, double x1, double y1) {
    const int a = m.P(x0, y0, -0.4), b = m.P(x1, y0, -0.4), c = m.P(x1, y1, -0.4), d = m.P(x0, y1, -0.4);
    m.Viereck(a, b, c, d, {0, 0, -1}, Weiss);
  };
  balken(-30, -3, 30, 3);
  balken(-3, -30, 3, -3);
  balken(-3, 3, 3, 30);
  for (int k = 0; k < nummer; ++k) balken(36, -12 + 9 * k, 42, -6 + 9 * k);
  out.WriteText("Daten/Objekte/" + name, ZeilenMit(m, "Demo turnpoint marker", 0, "", "2"));
}

// The turnpoint cylinder: 500 m across, 1500 m high, translucent.
void Zylinder(const Out& out) {
  Modell m = Neu();
  constexpr int n = 16;
  std::array<int, n> u{}, o{};
  for (int k = 0; k < n; ++k) {
    const double a = k * 6.2831853 / n;
    u[k] = m.P(250 * std::cos(a), 250 * std::sin(a), 0);
    o[k] = m.P(250 * std::cos(a), 250 * std::sin(a), -1500);
  }
  for (int k = 0; k < n; ++k) {
    const int j = (k + 1) % n;
    m.ViereckVon(u[k], u[j], o[j], o[k], {0, 0, -750}, {230, 60, 40}, 0.3, 0, 1);
  }
  out.WriteText("Daten/Objekte/WP-ZylinderOGL.DDD", ZeilenMit(m, "Demo turnpoint cylinder", 0, "", "1"));
}

// An out-landing field: 200 x 200 m in mown stripes, 0.3 m above the
// ground, following it (a grid of shared points, 25 x 50 m a quad).
void Notlandefeld(const Out& out, const std::string& name, Farbe a, Farbe b) {
  Modell m = Neu();
  constexpr int streifen = 8, teile = 4;
  std::array<std::array<int, teile + 1>, streifen + 1> p{};
  for (int s = 0; s <= streifen; ++s)
    for (int t = 0; t <= teile; ++t) p[s][t] = m.P(-100 + 25.0 * s, -100 + 50.0 * t, -0.3);
  for (int s = 0; s < streifen; ++s)
    for (int t = 0; t < teile; ++t)
      m.Viereck(p[s][t], p[s + 1][t], p[s + 1][t + 1], p[s][t + 1], {0, 0, -1}, s % 2 ? a : b);
  out.WriteText("Daten/Objekte/" + name, ZeilenMit(m, "Demo out-landing field", 0, "", "2"));
}

// --- Textures -----------------------------------------------------------------------------

struct Bild {
  int n;
  std::vector<std::array<double, 3>> px;
  explicit Bild(int seite, Farbe f)
      : n(seite), px(static_cast<std::size_t>(seite) * seite, {1.0 * f.r, 1.0 * f.g, 1.0 * f.b}) {}
  std::array<double, 3>& at(int x, int y) {
    return px[static_cast<std::size_t>(y) * n + x];
  }  // y from the top
};

// Writes the picture; its corner pixel (0, 0) gets the key colour.  Where
// the key colour is to stay nowhere else (`einzeln`), other pixels of that
// colour are nudged off it.
void Schreibe(const Out& out, const std::string& name, Bild& b, Farbe schluessel, bool einzeln) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, b.n, b.n, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) throw std::runtime_error(std::string("SDL surface: ") + SDL_GetError());
  auto* p = static_cast<std::uint8_t*>(s->pixels);
  for (int y = 0; y < b.n; ++y)
    for (int x = 0; x < b.n; ++x) {
      std::uint8_t* q = p + y * s->pitch + 3 * x;
      std::array<int, 3> c{};
      for (int k = 0; k < 3; ++k) c[k] = static_cast<int>(std::clamp(std::round(b.at(x, y)[k]), 0.0, 255.0));
      if (x == 0 && y == 0)
        c = {schluessel.r, schluessel.g, schluessel.b};
      else if (einzeln && c[0] == schluessel.r && c[1] == schluessel.g && c[2] == schluessel.b)
        c[1] += 1;
      q[0] = static_cast<std::uint8_t>(c[0]);
      q[1] = static_cast<std::uint8_t>(c[1]);
      q[2] = static_cast<std::uint8_t>(c[2]);
    }
  const int rc = SDL_SaveBMP(s, out.Path("Daten/Objekte/" + name).c_str());
  SDL_FreeSurface(s);
  if (rc != 0) throw std::runtime_error("cannot write " + name + ": " + SDL_GetError());
}

// Clumps of trees on the key colour: two halves of the picture, each the
// side view of a clump 25 m wide and 20 m high (a crossed quad stretches
// it).  `nadel`: conifers, else broad crowns.
void Baumbild(const Out& out, const std::string& name, bool nadel, int saat) {
  const Farbe schluessel = nadel ? kSchluesselNadel : kSchluesselLaub;
  Bild b(256, schluessel);
  struct Krone {
    double x, y, rx, ry;  // pixels, y from the bottom
    Farbe f;
  };
  auto farbe = [&](double g) {
    return nadel ? Farbe{static_cast<int>(34 + 14 * g), static_cast<int>(70 + 20 * g),
                         static_cast<int>(48 + 10 * g)}
                 : Farbe{static_cast<int>(56 + 30 * g), static_cast<int>(96 + 34 * g),
                         static_cast<int>(38 + 14 * g)};
  };
  std::vector<Krone> kronen;
  for (int haelfte = 0; haelfte < 2; ++haelfte) {
    const int n = nadel ? 5 : 4;
    for (int k = 0; k < n; ++k) {
      const double x = haelfte * 128 + 14 + (100.0 * k) / (n - 1) + (Hash(k, haelfte, saat) - 0.5) * 10;
      const double hoehe = 115 + 72 * Hash(k, haelfte, saat + 1);
      const double breite =
          nadel ? 20 + 6 * Hash(k, haelfte, saat + 2) : 24 + 12 * Hash(k, haelfte, saat + 2);
      kronen.push_back(
          {x, hoehe, breite, nadel ? hoehe - 12 : hoehe * 0.42, farbe(Hash(k, haelfte, saat + 3))});
    }
  }
  for (int y = 64; y < 256; ++y) {
    const double yb = 255 - y;  // from the bottom
    for (int x = 0; x < 256; ++x) {
      // The trunks first, the crowns over them.
      for (const Krone& k : kronen) {
        const double stamm = nadel ? 2.5 : 4;
        if (std::fabs(x - k.x) < stamm && yb < k.y - k.ry && yb >= 0) b.at(x, y) = {96, 72, 50};
      }
      const double laub = Hash(x / 3, y / 3, saat + 9);
      // Undergrowth along the ground between the trunks of the broad-leaved.
      if (!nadel) {
        for (int k = 0; k < 12; ++k) {
          const double bx = 11 + 21.5 * k + (Hash(k, 3, saat) - 0.5) * 8, by = 6 + 10 * Hash(k, 4, saat);
          const double rx = 13 + 6 * Hash(k, 5, saat), ry = 16 + 14 * Hash(k, 6, saat);
          const double ex = (x - bx) / rx, ey = (yb - by) / ry;
          if (ex * ex + ey * ey > 1 + 0.15 * (laub - 0.5)) continue;
          const double l = (0.62 + 0.2 * ey) * (0.85 + 0.3 * laub);
          b.at(x, y) = {60 * l, 92 * l, 40 * l};
        }
      }
      for (const Krone& k : kronen) {
        const double dx = (x - k.x) / k.rx;
        bool drin = false;
        double licht = 1;
        if (nadel) {
          // A cone from the tip down to the trunk's top.
          const double t = (k.y - yb) / k.ry;  // 0 at the tip, 1 at the base
          drin = t >= 0 && t <= 1 && std::fabs(dx) <= t * (0.85 + 0.15 * std::sin(yb / 4.0 + k.x));
          licht = 0.75 + 0.35 * (dx < 0 ? 1 : 0.4) - 0.15 * t;
        } else {
          const double dy = (yb - (k.y - k.ry)) / k.ry;
          const double rand = 1 + 0.12 * (Hash(x / 5, y / 5, saat + 7) - 0.5);
          drin = dx * dx + dy * dy <= rand * rand;
          licht = 0.7 + 0.35 * (dy * 0.6 - dx * 0.4 + 0.5);
        }
        if (drin) {
          const double l = licht * (0.85 + 0.3 * laub);
          b.at(x, y) = {k.f.r * l, k.f.g * l, k.f.b * l};
        }
      }
    }
  }
  // The crowns from above: a round clump of leaves (a star of tiers for
  // the conifers), lit from the north-west.
  for (int c = 0; c < 4; ++c) {
    const Farbe f = farbe(Hash(c, 7, saat));
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const double dx = (x - 31.5) / 14, dy = (y - 31.5) / 14, r = std::hypot(dx, dy);
        const double wink = std::atan2(dy, dx);
        const double rand =
            nadel ? 0.75 + 0.25 * std::cos(8 * wink + c) : 0.9 + 0.1 * std::sin(5 * wink + 2 * c);
        if (r > rand) continue;
        const double l =
            (0.8 + 0.35 * (1 - r) - 0.2 * (dx + dy)) * (0.85 + 0.3 * Hash(x / 2 + 40 * c, y / 2, saat + 11));
        b.at(64 * c + x, y) = {f.r * l, f.g * l, f.b * l};
      }
  }
  Schreibe(out, name, b, schluessel, false);
}

// A village seen from above: red and grey roofs on gardens, a street cross.
void Ortsbild(const Out& out) {
  Bild b(128, {88, 120, 60});
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const int pi = x / 13, pj = y / 13;
      const bool dach = Hash(pi, pj, 31) < 0.6 && x % 13 > 2 && y % 13 > 3;
      if (dach) {
        const double l = (y % 13) < 8 ? 1.0 : 0.82;  // the two slopes
        b.at(x, y) = Hash(pi, pj, 32) < 0.75 ? std::array<double, 3>{160 * l, 66 * l, 46 * l}
                                             : std::array<double, 3>{104 * l, 100 * l, 98 * l};
      } else {
        const double g = 0.9 + 0.2 * Hash(x, y, 33);
        b.at(x, y) = {84 * g, 118 * g, 58 * g};
      }
      if (std::abs(x - 64) < 3 || std::abs(y - 60) < 3) b.at(x, y) = {134, 130, 122};
    }
  Schreibe(out, "Ortsboden.bmp", b, {90, 122, 63}, true);
}

// An industrial estate from above: concrete with rows of hall roofs.
void Fabrikbild(const Out& out) {
  Bild b(128, {150, 150, 146});
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const double g = 0.94 + 0.1 * Hash(x, y, 41);
      b.at(x, y) = {150 * g, 150 * g, 146 * g};
      const int u = x % 48, v = y % 40;
      if (u > 5 && u < 42 && v > 5 && v < 32) {
        const double l = (u / 6) % 2 ? 1.0 : 0.8;  // sawtooth lights
        b.at(x, y) = {112 * l, 118 * l, 126 * l};
      }
    }
  Schreibe(out, "Fabrikboden.bmp", b, {151, 151, 149}, true);
}

void WriteSzeneriemodelle(const Out& out) {
  out.Folder("Daten/Objekte");
  Baumbild(out, "Laubbaeume.bmp", false, 51);
  Baumbild(out, "Nadelbaeume.bmp", true, 61);
  Ortsbild(out);
  Fabrikbild(out);

  auto alles = [](double, double) { return true; };
  Wald(out, "G_Laubwald_1.DDD", 70, "Laubbaeume.bmp", alles);
  Wald(out, "G_Laubwald_2.DDD", 80, "Laubbaeume.bmp", alles);
  Wald(out, "G_Nadelwald_1.DDD", 90, "Nadelbaeume.bmp", alles);
  Wald(out, "G_Nadelwald_2.DDD", 100, "Nadelbaeume.bmp", alles);
  // Edges: the trees on the named side (y grows south).
  Wald(out, "G_Waldrand_N.DDD", 110, "Laubbaeume.bmp", [](double, double y) { return y < 25; });
  Wald(out, "G_Waldrand_S.DDD", 120, "Laubbaeume.bmp", [](double, double y) { return y > -25; });
  Wald(out, "G_Waldrand_W.DDD", 130, "Laubbaeume.bmp", [](double x, double) { return x < 25; });
  Wald(out, "G_Waldrand_O.DDD", 140, "Laubbaeume.bmp", [](double x, double) { return x > -25; });
  Wald(out, "G_Waldecke_NO.DDD", 150, "Laubbaeume.bmp", [](double x, double y) { return x > -25 && y < 25; });
  Wald(out, "G_Waldecke_NW.DDD", 160, "Laubbaeume.bmp", [](double x, double y) { return x < 25 && y < 25; });
  Wald(out, "G_Waldecke_SO.DDD", 170, "Laubbaeume.bmp",
       [](double x, double y) { return x > -25 && y > -25; });
  Wald(out, "G_Waldecke_SW.DDD", 180, "Laubbaeume.bmp", [](double x, double y) { return x < 25 && y > -25; });
  Wald(
      out, "G_Gehoelz.DDD", 190, "Laubbaeume.bmp", [](double x, double y) { return std::hypot(x, y) < 70; },
      4);

  Dorf(out, "B_Dorf_1.DDD", 210, alles);
  Dorf(out, "B_Dorf_2.DDD", 220, alles);
  Dorf(out, "B_Dorfrand_N.DDD", 230, [](double, double y) { return y < 20; });
  Dorf(out, "B_Dorfrand_S.DDD", 240, [](double, double y) { return y > -20; });
  Dorf(out, "B_Dorfrand_W.DDD", 250, [](double x, double) { return x < 20; });
  Dorf(out, "B_Dorfrand_O.DDD", 260, [](double x, double) { return x > -20; });
  Dorf(
      out, "B_Weiler.DDD", 270, [](double x, double y) { return std::hypot(x, y) < 80; }, 4, 0.7);
  Hof(out, "B_Hof_1.DDD", 0.2);
  Hof(out, "B_Hof_2.DDD", 1.1);
  Fabrik(out, "B_Fabrik_1.DDD", false);
  Fabrik(out, "B_Fabrik_2.DDD", true);
  Bodenkachel(out, "B_Ortsboden_1.DDD", "Ortsboden.bmp", false);
  Bodenkachel(out, "B_Ortsboden_2.DDD", "Ortsboden.bmp", true);
  Bodenkachel(out, "B_Fabrikboden_1.DDD", "Fabrikboden.bmp", false);

  Kirche(out);
  Hangar(out);
  Vereinsheim(out);
  Windsack(out);
  Diamant(out);
  Sendemast(out);
  Scheune(out);
  Pistenende(out);
  Startplatz(out);
  Wendepunktmarke(out, "WP1Mark.DDD", 1);
  Wendepunktmarke(out, "WP2Mark.DDD", 2);
  Zylinder(out);
  Notlandefeld(out, "Notlandefeld_1.DDD", Wiese, WieseHell);
  Notlandefeld(out, "Notlandefeld_2.DDD", Stoppel, {162, 152, 100});
}

Family reg(34, "scenery models and textures", WriteSzeneriemodelle);

}  // namespace
}  // namespace demo
