// The aircraft types of the traffic, "Daten/Objekte/Kumpelinfo.txt", and
// their models in "Daten/Objekte/": the tow plane, the glider of the three
// glider types, the winch with its drum turning while it pulls, the cable
// end on its parachute, and for the route traffic a high-wing powered
// aircraft, a car and a hot-air balloon.  The type indices are the ones the
// airfield file, the route file and the competitors name: 0 the tow plane,
// 1 the winch, 2 .. 4 the gliders (also flown by the route glider and the
// competitors: mass, points factor and mass with full water ballast in
// words 20 .. 22), 5 the winch cable end, 6 the powered aircraft, 7 the car,
// 8 the balloon.
//
// Model frame: x forward, y to the right, z down, metres.  Vertex 0 is the
// origin, vertex 1 the ground point under it.
#include <cmath>
#include <string>
#include <vector>

#include "DDDModell.h"
#include "Demo.h"

namespace demo {
namespace {

constexpr Farbe Weiss{236, 238, 234}, Rot{196, 36, 32}, Grau{48, 48, 52}, Glas{90, 112, 132};
constexpr Farbe Gelb{222, 178, 34}, Gruen{58, 96, 54}, Stahl{120, 124, 128}, Orange{236, 112, 24};
constexpr Farbe Blau{34, 72, 168}, Schwarz{24, 24, 26}, Silber{178, 182, 188}, Braun{112, 78, 44};

// Fuselage station: x, centre z, half width, half height, colour.
struct Spant {
  double x, z, b, h;
  Farbe f;
};

// A fuselage of rings of eight points, closed at both ends.
void Rumpf(Modell& m, const std::vector<Spant>& sp, double nase, double heck) {
  constexpr int n = 8;
  std::vector<std::array<int, n>> ringe;
  for (const auto& s : sp) {
    std::array<int, n> r{};
    for (int k = 0; k < n; ++k) {
      const double a = k * 2 * M_PI / n;
      r[k] = m.P(s.x, s.b * std::sin(a), s.z - s.h * std::cos(a));
    }
    ringe.push_back(r);
  }
  for (std::size_t i = 0; i + 1 < ringe.size(); ++i) {
    const V3 achse{(sp[i].x + sp[i + 1].x) / 2, 0, (sp[i].z + sp[i + 1].z) / 2};
    for (int k = 0; k < n; ++k)
      m.ViereckVon(ringe[i][k], ringe[i][(k + 1) % n], ringe[i + 1][(k + 1) % n], ringe[i + 1][k], achse,
                   sp[i].f);
  }
  const int v = m.P(nase, 0, sp.front().z), h = m.P(heck, 0, sp.back().z);
  for (int k = 0; k < n; ++k) {
    m.DreieckVon(v, ringe.front()[k], ringe.front()[(k + 1) % n], {sp.front().x - 0.2, 0, sp.front().z},
                 sp.front().f);
    m.DreieckVon(h, ringe.back()[(k + 1) % n], ringe.back()[k], {sp.back().x + 0.2, 0, sp.back().z},
                 sp.back().f);
  }
  m.Schatten(v, ringe[ringe.size() / 2][2], ringe[ringe.size() / 2][6]);
  m.Schatten(ringe[ringe.size() / 2][2], h, ringe[ringe.size() / 2][6]);
}

// A flat panel from (x1 front, x2 back) at y1 to (x3, x4) at y2, z at both
// ends, seen from above and below, with its ground shadow.
void Flaeche(Modell& m, double y1, double x1, double x2, double z1, double y2, double x3, double x4,
             double z2, Farbe f, bool schatten = true) {
  const int a = m.P(x1, y1, z1), b = m.P(x3, y2, z2), c = m.P(x4, y2, z2), d = m.P(x2, y1, z1);
  m.Viereck(a, b, c, d, {0, 0, -1}, f);
  m.Viereck(a, b, c, d, {0, 0, 1}, f);
  if (schatten) {
    m.Schatten(a, b, c);
    m.Schatten(a, c, d);
  }
}

// An upright panel (fin) from (x1, x2) at z1 to (x3, x4) at z2, in the plane y = 0.
void Flosse(Modell& m, double x1, double x2, double z1, double x3, double x4, double z2, Farbe f) {
  const int a = m.P(x1, 0, z1), b = m.P(x3, 0, z2), c = m.P(x4, 0, z2), d = m.P(x2, 0, z1);
  m.Viereck(a, b, c, d, {0, 1, 0}, f);
  m.Viereck(a, b, c, d, {0, -1, 0}, f);
}

// A cylinder around an axis parallel to y through (x, z), from y1 to y2.
void Walze(Modell& m, double x, double z, double r, double y1, double y2, Farbe f, int segmente = 10,
           int tag = 0) {
  std::vector<int> l, rr;
  for (int k = 0; k < segmente; ++k) {
    const double a = k * 2 * M_PI / segmente;
    l.push_back(m.P(x + r * std::sin(a), y1, z + r * std::cos(a)));
    rr.push_back(m.P(x + r * std::sin(a), y2, z + r * std::cos(a)));
  }
  const int ml = m.P(x, y1, z), mr = m.P(x, y2, z);
  for (int k = 0; k < segmente; ++k) {
    const int n = (k + 1) % segmente;
    m.ViereckVon(l[k], l[n], rr[n], rr[k], {x, (y1 + y2) / 2, z}, f, 1, tag);
    m.Dreieck(ml, l[k], l[n], {0, y1 < y2 ? -1.0 : 1.0, 0}, f, 1, tag);
    m.Dreieck(mr, rr[k], rr[n], {0, y1 < y2 ? 1.0 : -1.0, 0}, f, 1, tag);
  }
}

// A box from (x1, y1, z1) to (x2, y2, z2), its faces seen from outside.
void Kiste(Modell& m, V3 a, V3 b, Farbe f) {
  const V3 mitte{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
  int p[8];
  for (int i = 0; i < 8; ++i) p[i] = m.P(i & 1 ? b.x : a.x, i & 2 ? b.y : a.y, i & 4 ? b.z : a.z);
  const int seiten[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                            {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (const auto& s : seiten) m.ViereckVon(p[s[0]], p[s[1]], p[s[2]], p[s[3]], mitte, f);
}

// The tow plane: a low-wing four-seater with a tail wheel, 8.7 m span.  It
// stands on its tail wheel at 0.18 rad nose up (the type's ground pitch).
void Schlepper(const Out& out) {
  Modell m;
  m.P(0, 0, 0);
  m.P(0, 0, 1.0);
  Rumpf(m,
        {{2.2, 0.05, 0.32, 0.34, Rot},
         {1.5, 0.0, 0.46, 0.48, Rot},
         {0.6, -0.05, 0.54, 0.6, Weiss},
         {-0.5, 0.0, 0.5, 0.55, Weiss},
         {-2.0, 0.05, 0.32, 0.38, Weiss},
         {-3.4, 0.05, 0.18, 0.24, Weiss},
         {-4.6, 0.05, 0.06, 0.1, Rot}},
        2.5, -4.7);
  // Cabin glazing over the wing.
  const int g1 = m.P(1.2, -0.45, -0.45), g2 = m.P(1.2, 0.45, -0.45), g3 = m.P(0.4, 0.42, -0.85),
            g4 = m.P(0.4, -0.42, -0.85), g5 = m.P(-0.7, 0.36, -0.75), g6 = m.P(-0.7, -0.36, -0.75);
  m.Viereck(g1, g2, g3, g4, {1, 0, -1}, Glas, 0.6);
  m.Viereck(g4, g3, g5, g6, {0, 0, -1}, Glas, 0.6);
  m.Dreieck(g1, g4, g6, {0, -1, 0}, Glas, 0.6);
  m.Dreieck(g2, g3, g5, {0, 1, 0}, Glas, 0.6);
  // Low wing with dihedral and red tips; tailplane and fin.
  for (double s : {-1.0, 1.0}) {
    Flaeche(m, s * 0.5, 0.7, -0.95, 0.38, s * 3.6, 0.45, -0.7, 0.18, Weiss);
    Flaeche(m, s * 3.6, 0.45, -0.7, 0.18, s * 4.35, 0.3, -0.55, 0.14, Rot);
    Flaeche(m, s * 0.1, -3.7, -4.45, 0.0, s * 1.6, -4.0, -4.45, 0.0, Weiss);
  }
  Flosse(m, -3.6, -4.6, -0.2, -4.25, -4.7, -1.15, Weiss);
  Flosse(m, -4.25, -4.7, -1.15, -4.4, -4.7, -1.25, Rot);
  // Propeller: spinner and two blades.
  const int sp = m.P(2.75, 0, 0.05);
  const int s1 = m.P(2.45, -0.14, 0.05), s2 = m.P(2.45, 0, -0.09), s3 = m.P(2.45, 0.14, 0.05),
            s4 = m.P(2.45, 0, 0.19);
  for (auto [a, b] : {std::pair{s1, s2}, std::pair{s2, s3}, std::pair{s3, s4}, std::pair{s4, s1}})
    m.DreieckVon(sp, a, b, {2.4, 0, 0.05}, Grau);
  const int b1 = m.P(2.5, -0.06, -0.9), b2 = m.P(2.5, 0.06, -0.9), b3 = m.P(2.5, 0.06, 1.0),
            b4 = m.P(2.5, -0.06, 1.0);
  m.Viereck(b1, b2, b3, b4, {1, 0, 0}, Grau, 1, 0, 1);
  // Main gear under the wing and the tail wheel.
  for (double s : {-1.0, 1.0}) {
    const int o1 = m.P(0.1, s * 1.0, 0.35), o2 = m.P(-0.1, s * 1.0, 0.35), u = m.P(0, s * 1.1, 0.8);
    m.Dreieck(o1, o2, u, {0, s, 0}, Grau, 1, 0, 1);
    Walze(m, 0, 0.8, 0.2, s * 1.02, s * 1.2, Grau, 8);
  }
  Walze(m, -4.45, 0.15, 0.06, -0.03, 0.03, Grau, 6);
  out.WriteText("Daten/Objekte/Schlepper.DDD", m.Zeilen("Demo tow plane", 0, "", ""));
}

// The glider of the airfield traffic: a 15 m single-seater with a T-tail.
// It stands on its main wheel; one wing tip rests on the ground.
void Segler(const Out& out) {
  Modell m;
  m.P(0, 0, 0);
  m.P(0, 0, 0.86);
  Rumpf(m,
        {{2.5, 0.2, 0.2, 0.2, Weiss},
         {1.9, 0.12, 0.3, 0.36, Weiss},
         {1.0, 0.1, 0.32, 0.42, Weiss},
         {0.0, 0.08, 0.26, 0.34, Weiss},
         {-1.2, 0.1, 0.16, 0.2, Weiss},
         {-3.7, 0.2, 0.05, 0.06, Weiss}},
        2.9, -3.8);
  const int h1 = m.P(2.1, -0.2, -0.12), h2 = m.P(2.1, 0.2, -0.12), h3 = m.P(1.2, 0.26, -0.44),
            h4 = m.P(1.2, -0.26, -0.44), h5 = m.P(0.55, 0.18, -0.3), h6 = m.P(0.55, -0.18, -0.3);
  m.Viereck(h1, h2, h3, h4, {1, 0, -1}, Glas, 0.6);
  m.Viereck(h4, h3, h5, h6, {0, 0, -1}, Glas, 0.6);
  m.Dreieck(h1, h4, h6, {0, -1, 0}, Glas, 0.6);
  m.Dreieck(h2, h3, h5, {0, 1, 0}, Glas, 0.6);
  for (double s : {-1.0, 1.0}) {
    Flaeche(m, s * 0.3, 0.25, -0.7, 0.0, s * 4.5, 0.15, -0.55, -0.16, Weiss);
    Flaeche(m, s * 4.5, 0.15, -0.55, -0.16, s * 7.1, 0.05, -0.38, -0.28, Weiss);
    Flaeche(m, s * 7.1, 0.05, -0.38, -0.28, s * 7.5, 0.0, -0.3, -0.3, Rot);
    Flaeche(m, s * 0.1, -3.4, -3.95, -1.06, s * 1.3, -3.6, -3.95, -1.06, Weiss);
  }
  Flosse(m, -2.6, -3.75, 0.05, -3.45, -3.95, -1.05, Weiss);
  Walze(m, 0, 0.69, 0.17, -0.05, 0.05, Grau, 10);
  out.WriteText("Daten/Objekte/Segler.DDD", m.Zeilen("Demo airfield glider", 0, "", ""));
}

// The winch: a trailer with the cable drum at its front, facing along x;
// the drum's white mark turns in four frames while the winch pulls.
void Winde(const Out& out) {
  Modell m;
  m.P(0, 0, 0);
  m.P(0, 0, 0);
  Kiste(m, {-2.4, -1.1, -2.2}, {1.2, 1.1, -0.5}, Gelb);
  Kiste(m, {1.2, -1.1, -1.6}, {2.6, 1.1, -0.5}, Gruen);
  Kiste(m, {-2.6, -0.15, -0.45}, {-2.4, 0.15, -0.3}, Grau);
  for (double y : {-1.15, 1.15})
    for (double x : {-1.6, 0.6}) Walze(m, x, -0.35, 0.35, y, y + (y < 0 ? -0.25 : 0.25), Grau, 6);
  // The drum between two side plates above the front, the mark a thin bar
  // across it in four positions.
  Walze(m, 1.9, -2.05, 0.45, -0.8, 0.8, Stahl, 10);
  for (double y : {-0.85, 0.85}) Walze(m, 1.9, -2.05, 0.6, y - 0.05, y + 0.05, Grau, 8);
  for (int bild = 1; bild <= 4; ++bild) {
    const double a = (bild - 1) * M_PI / 4;
    const double r = 0.47, x = 1.9 + r * std::sin(a), z = -2.05 + r * std::cos(a);
    const double dx = 0.06 * std::cos(a), dz = -0.06 * std::sin(a);
    const int p1 = m.P(x - dx, -0.78, z - dz), p2 = m.P(x + dx, -0.78, z + dz),
              p3 = m.P(x + dx, 0.78, z + dz), p4 = m.P(x - dx, 0.78, z - dz);
    const int q1 = m.P(3.8 - x - dx, -0.78, -4.1 - z - dz), q2 = m.P(3.8 - x + dx, -0.78, -4.1 - z + dz),
              q3 = m.P(3.8 - x + dx, 0.78, -4.1 - z + dz), q4 = m.P(3.8 - x - dx, 0.78, -4.1 - z - dz);
    m.ViereckVon(p1, p2, p3, p4, {1.9, 0, -2.05}, Weiss, 1, -bild);
    m.ViereckVon(q1, q2, q3, q4, {1.9, 0, -2.05}, Weiss, 1, -bild);
  }
  // The cable guide in front of the drum.
  Kiste(m, {2.6, -0.1, -2.3}, {3.0, 0.1, -1.5}, Orange);
  const int s1 = m.P(-2.4, -1.1, 0), s2 = m.P(2.6, -1.1, 0), s3 = m.P(2.6, 1.1, 0), s4 = m.P(-2.4, 1.1, 0);
  m.Schatten(s1, s2, s3);
  m.Schatten(s1, s3, s4);
  out.WriteText("Daten/Objekte/Winde.DDD", m.Zeilen("Demo winch", 0, "", "", "-5 4 600"));
}

// The cable end: a small red and white parachute above the cable's weight.
void Seilende(const Out& out) {
  Modell m;
  m.P(0, 0, 0);
  m.P(0, 0, 0);
  Kiste(m, {-0.12, -0.12, -0.3}, {0.12, 0.12, 0}, Orange);
  constexpr int n = 8;
  std::array<int, n> rand{};
  for (int k = 0; k < n; ++k) {
    const double a = k * 2 * M_PI / n;
    rand[k] = m.P(0.8 * std::sin(a), 0.8 * std::cos(a), -2.4);
  }
  const int scheitel = m.P(0, 0, -2.9);
  for (int k = 0; k < n; ++k) {
    const int nk = (k + 1) % n;
    m.DreieckVon(scheitel, rand[k], rand[nk], {0, 0, -2.5}, k % 2 == 0 ? Rot : Weiss, 1, 0, 1);
    if (k % 2 == 0) m.Linie(rand[k], 0, Grau);
  }
  out.WriteText("Daten/Objekte/Seilende.DDD", m.Zeilen("Demo winch cable end", 0, "", ""));
}

// The powered aircraft of the route traffic: a high-wing four-seater with
// a nose wheel, white with a blue stripe, 11 m span.  It stands level.
void Motorflugzeug(const Out& out) {
  Modell m;
  m.P(0, 0, 0);
  m.P(0, 0, 1.1);
  Rumpf(m,
        {{2.0, 0.1, 0.34, 0.36, Weiss},
         {1.3, 0.05, 0.5, 0.55, Blau},
         {0.3, -0.05, 0.56, 0.66, Weiss},
         {-0.8, -0.05, 0.52, 0.6, Weiss},
         {-2.2, -0.1, 0.3, 0.36, Blau},
         {-3.8, -0.2, 0.14, 0.2, Weiss},
         {-5.0, -0.25, 0.06, 0.1, Weiss}},
        2.35, -5.1);
  const int g1 = m.P(1.1, -0.5, -0.35), g2 = m.P(1.1, 0.5, -0.35), g3 = m.P(0.5, 0.52, -0.7),
            g4 = m.P(0.5, -0.52, -0.7);
  m.Viereck(g1, g2, g3, g4, {1, 0, -1}, Glas, 0.6);
  // The high wing on the cabin roof, with its struts; tailplane and fin.
  for (double s : {-1.0, 1.0}) {
    Flaeche(m, s * 0.3, 0.7, -0.85, -0.72, s * 5.5, 0.6, -0.75, -0.78, Weiss);
    const int o = m.P(-0.1, s * 2.6, -0.74), u = m.P(-0.1, s * 0.5, 0.25), v = m.P(0.05, s * 0.5, 0.2);
    m.Dreieck(o, u, v, {0, s, 0}, Silber, 1, 0, 1);
    Flaeche(m, s * 0.1, -4.1, -4.9, -0.25, s * 1.7, -4.35, -4.9, -0.25, Weiss);
  }
  Flosse(m, -3.9, -5.0, -0.5, -4.6, -5.1, -1.55, Blau);
  // Propeller and the tricycle gear.
  const int sp = m.P(2.6, 0, 0.1);
  const int s1 = m.P(2.3, -0.14, 0.1), s2 = m.P(2.3, 0, -0.04), s3 = m.P(2.3, 0.14, 0.1),
            s4 = m.P(2.3, 0, 0.24);
  for (auto [a, b] : {std::pair{s1, s2}, std::pair{s2, s3}, std::pair{s3, s4}, std::pair{s4, s1}})
    m.DreieckVon(sp, a, b, {2.25, 0, 0.1}, Schwarz);
  const int b1 = m.P(2.36, -0.06, -0.85), b2 = m.P(2.36, 0.06, -0.85), b3 = m.P(2.36, 0.06, 1.05),
            b4 = m.P(2.36, -0.06, 1.05);
  m.Viereck(b1, b2, b3, b4, {1, 0, 0}, Schwarz, 1, 0, 1);
  Walze(m, 1.6, 0.9, 0.2, -0.06, 0.06, Schwarz, 8);
  for (double s : {-1.0, 1.0}) Walze(m, -0.5, 0.9, 0.22, s * 1.15, s * 1.3, Schwarz, 8);
  out.WriteText("Daten/Objekte/Motorflugzeug.DDD", m.Zeilen("Demo powered aircraft", 0, "", ""));
}

// The car: a red estate car, 4.3 m long, its origin on the ground.
void Auto(const Out& out) {
  Modell m;
  m.P(0, 0, 0);
  m.P(0, 0, 0);
  Kiste(m, {-2.15, -0.88, -0.95}, {2.15, 0.88, -0.3}, Rot);
  Kiste(m, {-1.9, -0.8, -1.45}, {0.6, 0.8, -0.95}, Glas);
  Kiste(m, {-1.85, -0.82, -1.5}, {0.55, 0.82, -1.42}, Rot);
  for (double x : {-1.35, 1.35})
    for (double y : {-0.9, 0.9}) Walze(m, x, -0.32, 0.32, y, y + (y < 0 ? 0.22 : -0.22), Schwarz, 8);
  const int s1 = m.P(-2.15, -0.9, 0), s2 = m.P(2.15, -0.9, 0), s3 = m.P(2.15, 0.9, 0),
            s4 = m.P(-2.15, 0.9, 0);
  m.Schatten(s1, s2, s3);
  m.Schatten(s1, s3, s4);
  out.WriteText("Daten/Objekte/Auto.DDD", m.Zeilen("Demo car", 0, "", ""));
}

// The hot-air balloon: a basket under its burner frame and an envelope of
// twelve gores in red and yellow, 17 m across and 21 m high; the origin is
// the basket's floor.
void Ballon(const Out& out) {
  Modell m;
  m.P(0, 0, 0);
  m.P(0, 0, 0);
  Kiste(m, {-0.65, -0.65, -1.1}, {0.65, 0.65, 0}, Braun);
  constexpr int n = 12;
  // Rings from the throat up to the crown: height above the basket, radius.
  const std::vector<std::pair<double, double>> ringe = {{3.2, 1.2},  {5.0, 4.0},  {8.0, 6.9}, {11.5, 8.4},
                                                        {15.0, 8.2}, {18.0, 6.6}, {20.2, 3.8}};
  std::vector<std::array<int, n>> p;
  for (const auto& [z, r] : ringe) {
    std::array<int, n> ring{};
    for (int k = 0; k < n; ++k) {
      const double a = k * 2 * M_PI / n;
      ring[k] = m.P(r * std::cos(a), r * std::sin(a), -z);
    }
    p.push_back(ring);
  }
  const V3 mitte{0, 0, -12};
  for (std::size_t i = 0; i + 1 < p.size(); ++i)
    for (int k = 0; k < n; ++k)
      m.ViereckVon(p[i][k], p[i][(k + 1) % n], p[i + 1][(k + 1) % n], p[i + 1][k], mitte, k % 2 ? Gelb : Rot);
  const int krone = m.P(0, 0, -21);
  for (int k = 0; k < n; ++k) m.DreieckVon(krone, p.back()[k], p.back()[(k + 1) % n], mitte, Rot);
  // The ropes from the basket's corners to the throat.
  for (int k = 0; k < 4; ++k) {
    const double a = (k + 0.5) * M_PI / 2;
    const int unten = m.P(0.92 * std::cos(a), 0.92 * std::sin(a), -1.1);
    m.Linie(unten, p.front()[(3 * k + 1) % n], Schwarz);
  }
  out.WriteText("Daten/Objekte/Ballon.DDD", m.Zeilen("Demo hot-air balloon", 0, "", ""));
}

// One type line: the integer, its 23-character name field (the name in
// characters 3 to 22), the identifier, the model kind, the 14 reals and the
// model file.
std::string Typ(int nr, const std::string& name, int art, const std::vector<double>& werte,
                const std::string& datei) {
  std::string feld = "  " + name;
  feld.resize(22, ' ');
  std::string z = std::to_string(nr) + feld + " " + std::to_string(100 + nr) + " " + std::to_string(art);
  for (double w : werte) z += " " + Num(w, 3);
  return z + " " + datei;
}

void WriteVerkehr(const Out& out) {
  out.Folder("Daten/Objekte");
  // Reals: view range, outline range, (not used), three polar points
  // (speed, sink m/s), then by kind: tow plane mass (kg), thrust (N) and
  // pitch standing (rad); winch pull (N); glider: metres off its circling
  // radius (as a route glider its skill), flying mass (kg), points factor,
  // mass with full water ballast (kg), pitch standing (degrees); powered
  // aircraft, car and balloon of the route traffic: skill, mass, pitch
  // standing (rad).
  const std::vector<std::string> z = {
      "Aircraft types of the Gleitwerk demo",
      "9",
      "nr name                 id kind view outline - v1 w1 v2 w2 v3 w3 w19 w20 w21 w22 w23 model",
      Typ(0, "Tow plane", 1, {6000, 500, 0, 28, 1.6, 32, 3.2, 50, 4, 800, 3200, 0.18, 0, 0}, "Schlepper.DDD"),
      Typ(1, "Winch", 0, {3000, 300, 0, 0, 0, 0, 0, 0, 0, 5000, 0, 0, 0, 0}, "Winde.DDD"),
      Typ(2, "ASK 21", 1, {5000, 400, 0, 22.5, 0.75, 28, 0.95, 42, 2.1, 6, 500, 1.1, 500, 3}, "Segler.DDD"),
      Typ(3, "LS 4", 1, {5000, 400, 0, 22, 0.62, 30, 0.85, 48, 2.2, 4, 361, 1.0, 525, 3}, "Segler.DDD"),
      Typ(4, "Discus", 1, {5000, 400, 0, 23, 0.6, 31, 0.82, 50, 2.1, 4, 350, 0.97, 525, 3}, "Segler.DDD"),
      Typ(5, "Cable end", 0, {2500, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "Seilende.DDD"),
      Typ(6, "Cessna", 1, {7000, 600, 0, 32, 0, 46, 0, 55, 0, 5, 1000, 0, 0, 0}, "Motorflugzeug.DDD"),
      Typ(7, "Car", 0, {2500, 300, 0, 8, 0, 14, 0, 22, 0, 0, 1300, 0, 0, 0}, "Auto.DDD"),
      Typ(8, "Balloon", 0, {9000, 900, 0, 0, 0, 0, 0, 0, 0, 0, 1200, 0, 0, 0}, "Ballon.DDD"),
  };
  out.WriteText("Daten/Objekte/Kumpelinfo.txt", z);
  Schlepper(out);
  Segler(out);
  Winde(out);
  Seilende(out);
  Motorflugzeug(out);
  Auto(out);
  Ballon(out);
}

Family reg(26, "traffic types and models", WriteVerkehr);

}  // namespace
}  // namespace demo
