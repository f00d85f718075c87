// The models of the glider type "Demo" in "Daten/AC-Daten/Demo/":
// "DemoAussen.DDD", the exterior (aircraft model 0), "DemoCockpit.DDD", the
// cockpit seen from the pilot's seat (aircraft model 1), the cockpit levers
// "stick.DDD", "spoilerbox.DDD" and "spoilerlever.DDD", and the
// registration texture "DemoKennung.bmp" of the fin.
//
// Body frame: x forward, y toward the right wing, z down, metres.  Vertex 0
// is the reference point (the wing root), vertex 1 the bottom of the main
// wheel under it, 0.86 m lower.  The fuselage is 6.6 m long, the wing spans
// 15 m with its tips raised 0.3 m by the dihedral; a T-tail.  Faces are
// wound clockwise seen from the side they face, as the renderer culls.
// Tags: 2 the main wheel (hidden with the gear retracted), 3 the outer wing
// panels (gone after a structural failure), 8 the canopy glass of the
// cockpit model (shown only with the canopy effect).
#include <SDL.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "DDDModell.h"
#include "Demo.h"

namespace demo {
namespace {

constexpr Farbe Weiss{236, 238, 234}, Grau{40, 40, 42}, Rot{200, 40, 36}, Haube{110, 130, 150};
constexpr Farbe Innen{168, 164, 150}, Dunkel{52, 52, 56}, Schwarz{12, 12, 14};

// Fuselage stations: x, centre z, half width, half height.
struct Spant {
  double x, z, b, h;
};
constexpr Spant kSpanten[] = {{2.85, 0.25, 0.03, 0.03}, {2.5, 0.2, 0.22, 0.22},   {1.9, 0.12, 0.31, 0.36},
                              {1.2, 0.1, 0.32, 0.42},   {0.5, 0.1, 0.30, 0.40},   {-0.3, 0.08, 0.24, 0.32},
                              {-1.2, 0.1, 0.16, 0.20},  {-2.5, 0.15, 0.10, 0.12}, {-3.75, 0.2, 0.05, 0.06}};
constexpr int kRing = 8;

// Canopy stations: x, base z, top z, half width at the base.
struct Haubenspant {
  double x, basis, oben, b;
};
constexpr Haubenspant kHaube[] = {{2.15, -0.02, -0.16, 0.14},
                                  {1.8, -0.1, -0.40, 0.26},
                                  {1.4, -0.14, -0.47, 0.29},
                                  {1.0, -0.14, -0.46, 0.28},
                                  {0.62, -0.12, -0.34, 0.18}};

// The canopy's five points per station: base left, upper left, top, upper
// right, base right.
std::vector<std::array<int, 5>> HaubenRinge(Modell& m) {
  std::vector<std::array<int, 5>> r;
  for (const auto& s : kHaube) {
    const double mitte = (s.basis + s.oben) / 2 - 0.04;
    r.push_back({m.P(s.x, -s.b, s.basis), m.P(s.x, -0.75 * s.b, mitte), m.P(s.x, 0, s.oben),
                 m.P(s.x, 0.75 * s.b, mitte), m.P(s.x, s.b, s.basis)});
  }
  return r;
}

// One wing from the root to the tip on the side s (+1 right, -1 left).
// Returns the tip station's four points.
void Fluegel(Modell& m, double s, std::vector<int>& schattenRand) {
  // Stations: y, leading edge x, trailing edge x, z of the chord, thickness.
  struct Station {
    double y, vorn, hinten, z, dicke;
  } st[] = {{0.3, 0.25, -0.70, 0.0, 0.08}, {4.5, 0.15, -0.57, -0.16, 0.06}, {7.5, 0.02, -0.36, -0.30, 0.03}};
  std::array<std::array<int, 4>, 3> p{};  // leading edge, top, trailing edge, bottom
  for (int i = 0; i < 3; ++i) {
    const auto& q = st[i];
    const double dick = q.vorn - 0.3 * (q.vorn - q.hinten);
    p[i] = {m.P(q.vorn, s * q.y, q.z), m.P(dick, s * q.y, q.z - q.dicke), m.P(q.hinten, s * q.y, q.z),
            m.P(dick, s * q.y, q.z + q.dicke / 3)};
  }
  const V3 oben{0, 0, -1}, unten{0, 0, 1};
  for (int i = 0; i < 2; ++i) {
    const int tag = i == 1 ? 3 : 0;  // the outer panel
    m.Viereck(p[i][0], p[i + 1][0], p[i + 1][1], p[i][1], oben, Weiss, 1, tag);
    m.Viereck(p[i][1], p[i + 1][1], p[i + 1][2], p[i][2], oben, Weiss, 1, tag);
    m.Viereck(p[i][0], p[i + 1][0], p[i + 1][3], p[i][3], unten, Weiss, 1, tag);
    m.Viereck(p[i][3], p[i + 1][3], p[i + 1][2], p[i][2], unten, Weiss, 1, tag);
  }
  // The tip closed, with a red marking.
  const V3 aussen{0, s, 0};
  m.Dreieck(p[2][0], p[2][1], p[2][2], aussen, Rot, 1, 3);
  m.Dreieck(p[2][0], p[2][2], p[2][3], aussen, Rot, 1, 3);
  schattenRand = {p[0][0], p[2][0], p[2][2], p[0][2]};
}

// The cylinder of the main wheel around (0, 0, 0.69), radius 0.17, its
// bottom the ground point (vertex 1).
void Rad(Modell& m) {
  const double r = 0.17, zm = 0.69, breite = 0.05;
  std::array<int, 12> links{}, rechts{};
  for (int k = 0; k < 12; ++k) {
    const double a = k * 2 * M_PI / 12;
    links[k] = m.P(r * std::sin(a), -breite, zm + r * std::cos(a));
    rechts[k] = m.P(r * std::sin(a), breite, zm + r * std::cos(a));
  }
  const V3 achse{0, 0, zm};
  const int mitteL = m.P(0, -breite, zm), mitteR = m.P(0, breite, zm);
  for (int k = 0; k < 12; ++k) {
    const int n = (k + 1) % 12;
    m.ViereckVon(links[k], links[n], rechts[n], rechts[k], achse, Grau, 1, 2);
    m.Dreieck(mitteL, links[k], links[n], {0, -1, 0}, Grau, 1, 2);
    m.Dreieck(mitteR, rechts[k], rechts[n], {0, 1, 0}, Grau, 1, 2);
  }
}

void WriteAussen(const Out& out) {
  Modell m;
  m.P(0, 0, 0);     // 0: reference point
  m.P(0, 0, 0.86);  // 1: bottom of the main wheel

  // Fuselage: rings of eight points, closed at the nose and the tail.
  std::vector<std::array<int, kRing>> ringe;
  for (const auto& s : kSpanten) {
    std::array<int, kRing> r{};
    for (int k = 0; k < kRing; ++k) {
      const double a = k * 2 * M_PI / kRing;
      r[k] = m.P(s.x, s.b * std::sin(a), s.z - s.h * std::cos(a));  // k = 0 on top
    }
    ringe.push_back(r);
  }
  for (std::size_t i = 0; i + 1 < ringe.size(); ++i) {
    const V3 achse{(kSpanten[i].x + kSpanten[i + 1].x) / 2, 0, (kSpanten[i].z + kSpanten[i + 1].z) / 2};
    for (int k = 0; k < kRing; ++k) {
      const int n = (k + 1) % kRing;
      m.ViereckVon(ringe[i][k], ringe[i][n], ringe[i + 1][n], ringe[i + 1][k], achse, Weiss);
    }
  }
  const int nase = m.P(2.9, 0, 0.25), heck = m.P(-3.8, 0, 0.2);
  for (int k = 0; k < kRing; ++k) {
    const int n = (k + 1) % kRing;
    m.DreieckVon(nase, ringe.front()[k], ringe.front()[n], {2.5, 0, 0.25}, Weiss);
    m.DreieckVon(heck, ringe.back()[n], ringe.back()[k], {-3.5, 0, 0.2}, Weiss);
  }

  // Canopy: tinted glass over the cockpit.
  const auto haube = HaubenRinge(m);
  for (std::size_t i = 0; i + 1 < haube.size(); ++i)
    for (int k = 0; k < 4; ++k)
      m.ViereckVon(haube[i][k], haube[i][k + 1], haube[i + 1][k + 1], haube[i + 1][k], {1.4, 0, 0.1}, Haube,
                   0.55);
  for (std::size_t e : {std::size_t{0}, haube.size() - 1}) {
    const V3 innen{e == 0 ? 1.0 : 2.0, 0, -0.2};
    for (int k = 1; k < 4; ++k) m.DreieckVon(haube[e][0], haube[e][k], haube[e][k + 1], innen, Haube, 0.55);
  }

  // Wings.
  std::vector<int> rechts, links;
  Fluegel(m, 1, rechts);
  Fluegel(m, -1, links);

  // Fin and T-tail; the fin carries the registration texture on both sides.
  const int f1 = m.P(-2.55, 0, 0.05), f2 = m.P(-3.75, 0, 0.16), f3 = m.P(-3.95, 0, -1.05),
            f4 = m.P(-3.45, 0, -1.05);
  // Texture pixels count from the picture's bottom row.  On the right side
  // the nose is to the viewer's right, on the left side to his left.
  m.TexturDreieck({f1, f2, f3}, {{{124, 8}, {4, 8}, {4, 124}}});
  m.TexturDreieck({f1, f3, f4}, {{{124, 8}, {4, 124}, {64, 124}}});
  m.TexturDreieck({f1, f4, f3}, {{{4, 8}, {64, 124}, {124, 124}}});
  m.TexturDreieck({f1, f3, f2}, {{{4, 8}, {124, 124}, {124, 8}}});
  const int h1 = m.P(-3.35, -1.3, -1.06), h2 = m.P(-3.35, 1.3, -1.06), h3 = m.P(-3.95, 1.3, -1.06),
            h4 = m.P(-3.95, -1.3, -1.06), h5 = m.P(-3.3, 0, -1.08);
  m.Viereck(h1, h2, h3, h4, {0, 0, -1}, Weiss);
  m.Viereck(h1, h2, h3, h4, {0, 0, 1}, Weiss);
  m.Dreieck(h1, h5, h2, {0, 0, -1}, Weiss);
  m.Dreieck(h1, h5, h2, {0, 0, 1}, Weiss);
  // Tail skid.
  const int s1 = m.P(-3.55, 0, 0.25), s2 = m.P(-3.7, 0, 0.25), s3 = m.P(-3.62, 0, 0.33);
  m.Dreieck(s1, s2, s3, {0, 1, 0}, Grau, 1, 0, 1);

  Rad(m);

  // The ground shadow seen from above: both wings, the fuselage, the tailplane.
  for (const auto* w : {&rechts, &links}) {
    m.Schatten((*w)[0], (*w)[1], (*w)[2]);
    m.Schatten((*w)[0], (*w)[2], (*w)[3]);
  }
  m.Schatten(nase, ringe[3][2], ringe[3][6]);
  m.Schatten(ringe[3][2], heck, ringe[3][6]);
  m.Schatten(h1, h2, h3);
  m.Schatten(h1, h3, h4);

  out.WriteText("Daten/AC-Daten/Demo/DemoAussen.DDD",
                m.Zeilen("Demo LS 4 exterior", 128, "DemoKennung.bmp", "DemoKennung.bmp"));
}

// The nose ahead of the cockpit, as the pilot sees it below the panel: the
// footwell narrows in three steps from the cockpit's front (x 2.05) to a
// bulkhead at x 2.66, inside the fuselage's skin; the rudder pedals stand in
// it, the yellow tow-release knob sits on the left wall.  The faces turn
// toward the footwell's inside and are shaded as the light from the canopy
// falls: the walls as light as the cockpit's at the front and darker toward
// the bulkhead, the right side a little lighter, the floor as dark as the
// cockpit's.  The deck under the hood closes nothing the pilot can see (the
// hood and the panel hide it) and has no faces.
void Nase(Modell& m, const std::array<int, 10>& vorn) {
  // A ring around the footwell: the deck's middle, then on the right the
  // wall's top, its middle, its foot, the floor's corner, the floor's
  // middle, and on the left the same upward.
  struct Ring {
    double x, deck, oben, breite, fuss, boden;  // deck and wall top z, half width, foot z, floor z
  };
  const auto ring = [&m](const Ring& r) {
    const double b = r.breite, e = r.breite - 0.025;  // the floor's corner is rounded off
    return std::array<int, 10>{
        m.P(r.x, 0, r.deck),   m.P(r.x, b, r.oben),  m.P(r.x, b, (r.oben + r.fuss) / 2),
        m.P(r.x, b, r.fuss),   m.P(r.x, e, r.boden), m.P(r.x, 0, r.boden + 0.01),
        m.P(r.x, -e, r.boden), m.P(r.x, -b, r.fuss), m.P(r.x, -b, (r.oben + r.fuss) / 2),
        m.P(r.x, -b, r.oben)};
  };
  // A face turned toward the point `ziel`.
  const auto zu = [&m](std::initializer_list<int> e, V3 ziel, Farbe f, int zweiseitig = 0) {
    V3 mitte{0, 0, 0};
    const double n = static_cast<double>(e.size());
    for (int i : e) mitte = {mitte.x + m.Ecke(i).x / n, mitte.y + m.Ecke(i).y / n, mitte.z + m.Ecke(i).z / n};
    const auto* p = e.begin();
    if (e.size() == 3)
      m.Dreieck(p[0], p[1], p[2], ziel - mitte, f, 1, 0, zweiseitig);
    else
      m.Viereck(p[0], p[1], p[2], p[3], ziel - mitte, f, 1, 0, zweiseitig);
  };
  const auto achse = [](double x) { return V3{x, 0, 0.2}; };  // on the footwell's axis
  const std::array<std::array<int, 10>, 4> ringe = {vorn, ring({2.24, -0.03, -0.01, 0.235, 0.34, 0.395}),
                                                    ring({2.45, 0.04, 0.05, 0.18, 0.33, 0.375}),
                                                    ring({2.66, 0.14, 0.15, 0.11, 0.31, 0.34})};
  // Per segment of the ring (the two of the deck left out): the wall's
  // upper and lower half, the floor's corner, the floor.
  constexpr std::array<Farbe, 10> kFarben = {{{0, 0, 0},
                                              {162, 158, 145},
                                              {154, 150, 138},
                                              {104, 103, 102},
                                              {54, 54, 58},
                                              {52, 52, 56},
                                              {98, 97, 96},
                                              {146, 142, 131},
                                              {154, 150, 138},
                                              {0, 0, 0}}};
  const auto dunkler = [](Farbe f, double k) {
    return Farbe{static_cast<int>(f.r * k), static_cast<int>(f.g * k), static_cast<int>(f.b * k)};
  };
  for (int i = 0; i < 3; ++i) {
    const auto &a = ringe[static_cast<std::size_t>(i)], &b = ringe[static_cast<std::size_t>(i) + 1];
    const double licht = 1.0 - 0.15 * i, x = (m.Ecke(a[0]).x + m.Ecke(b[0]).x) / 2;
    for (int k = 1; k < 9; ++k) zu({a[k], a[k + 1], b[k + 1], b[k]}, achse(x), dunkler(kFarben[k], licht));
  }
  // A frame of the fuselage at the second ring, and the bulkhead, a shallow
  // cone toward the nose's front.
  for (int k = 1; k < 9; ++k) m.Linie(ringe[2][k], ringe[2][k + 1], {36, 36, 38});
  const auto& letzter = ringe[3];
  const int spitze = m.P(2.72, 0, 0.25);
  for (int k = 0; k < 10; ++k)
    zu({letzter[k], letzter[(k + 1) % 10], spitze}, achse(2.0),
       k < 5 ? Farbe{74, 74, 76} : Farbe{66, 66, 68});

  // The rudder pedals on their cross tube: for each foot a plate, its top
  // tilted forward, seen from both sides, with a dark tread in front.
  const Farbe rohr{70, 72, 76};
  m.Linie(m.P(2.31, -0.16, 0.365), m.P(2.31, 0.16, 0.365), rohr);
  const V3 sitz{1.1, 0, -0.36};
  for (double s : {-1.0, 1.0}) {
    const double y0 = s * 0.05, y1 = s * 0.12;
    // Along the plate from its top (t = 0) to its foot (t = 1), `vor` metres toward the seat.
    const auto punkt = [&m](double y, double t, double vor) {
      return m.P(2.28 + 0.03 * t - 0.96 * vor, y, 0.25 + 0.11 * t + 0.26 * vor);
    };
    zu({punkt(y0, 0, 0), punkt(y1, 0, 0), punkt(y1, 1, 0), punkt(y0, 1, 0)}, sitz, {150, 152, 156}, 1);
    const double i0 = y0 + s * 0.01, i1 = y1 - s * 0.01;
    zu({punkt(i0, 0.12, 0.005), punkt(i1, 0.12, 0.005), punkt(i1, 0.8, 0.005), punkt(i0, 0.8, 0.005)}, sitz,
       {30, 30, 32});
    m.Linie(punkt((y0 + y1) / 2, 1, 0), m.P(2.31, (y0 + y1) / 2, 0.365), rohr);
  }
  // The tow release: a yellow knob on the left wall under the panel.
  const int g0 = m.P(1.98, -0.235, 0.07), g1 = m.P(2.0, -0.262, 0.04), g2 = m.P(2.0, -0.262, 0.1),
            g3 = m.P(1.96, -0.262, 0.07);
  const V3 innen{1.98, 0, 0.07};
  zu({g0, g1, g2}, innen, {236, 196, 40});
  zu({g0, g2, g3}, innen, {214, 176, 30});
  zu({g0, g3, g1}, innen, {190, 156, 24});
}

void WriteCockpit(const Out& out) {
  Modell m;
  m.P(0, 0, 0);
  m.P(0, 0, 0.86);
  const V3 pilot{1.15, 0, -0.1};  // the faces are seen from the seat

  // Side walls and the sill, the panel hood, the floor and the seat back.
  std::array<std::array<int, 4>, 2> wand{};  // per side: top front, top back, foot back, foot front
  for (int i = 0; i < 2; ++i) {
    const double s = i == 0 ? -1.0 : 1.0;
    const int a = m.P(2.05, s * 0.27, -0.05), b = m.P(0.55, s * 0.3, -0.1), c = m.P(0.55, s * 0.3, 0.42),
              d = m.P(2.05, s * 0.25, 0.35);
    wand[static_cast<std::size_t>(i)] = {a, b, c, d};
    m.ViereckVon(a, b, c, d, {pilot.x, s * 2, pilot.z}, Innen, 1, 0, 1);  // facing the seat
    const int e = m.P(2.05, s * 0.31, -0.07), f = m.P(0.55, s * 0.33, -0.12);
    m.ViereckVon(a, e, f, b, {pilot.x, 0, 1}, Dunkel, 1, 0, 1);
  }
  // The hood over the panel stays below the pilot's line of sight to the
  // horizon, also with the tail on the ground (the nose 8.6 degrees up).
  const int k1 = m.P(1.72, -0.27, -0.222), k2 = m.P(1.72, 0.27, -0.222), k3 = m.P(2.02, 0.24, -0.15),
            k4 = m.P(2.02, -0.24, -0.15), k5 = m.P(1.8, 0, -0.228);
  m.Viereck(k1, k2, k3, k4, {-1, 0, 1}, Dunkel);
  m.Dreieck(k1, k5, k2, {-1, 0, -1}, Dunkel);
  const int b1 = m.P(2.05, -0.25, 0.4), b2 = m.P(2.05, 0.25, 0.4), b3 = m.P(0.55, 0.28, 0.45),
            b4 = m.P(0.55, -0.28, 0.45);
  m.Viereck(b1, b2, b3, b4, {0, 0, -1}, Dunkel);
  // The walls' feet meet the floor: a fillet along each side.
  m.ViereckVon(wand[0][3], wand[0][2], b4, b1, {pilot.x, -2, -0.5}, Dunkel, 1, 0, 1);
  m.ViereckVon(wand[1][3], wand[1][2], b3, b2, {pilot.x, 2, -0.5}, Dunkel, 1, 0, 1);
  const int r1 = m.P(0.6, -0.28, 0.4), r2 = m.P(0.6, 0.28, 0.4), r3 = m.P(0.75, 0.22, -0.12),
            r4 = m.P(0.75, -0.22, -0.12);
  m.Viereck(r1, r2, r3, r4, {1, 0, 0}, Dunkel);

  // The cockpit's front opening, the first ring of the nose: the deck's
  // middle under the hood, the walls' front edges and the floor's front edge.
  const int deck = m.P(2.05, 0, -0.07), wandR = m.P(2.05, 0.26, 0.15), wandL = m.P(2.05, -0.26, 0.15),
            bodenMitte = m.P(2.05, 0, 0.41);
  Nase(m, {deck, wand[1][0], wandR, wand[1][3], b2, bodenMitte, b1, wand[0][3], wandL, wand[0][0]});

  // The canopy frame as lines, the glass inside it.
  const auto haube = HaubenRinge(m);
  for (std::size_t i = 0; i + 1 < haube.size(); ++i) {
    m.Linie(haube[i][0], haube[i + 1][0], Schwarz);
    m.Linie(haube[i][4], haube[i + 1][4], Schwarz);
  }
  for (int k = 0; k < 4; ++k) m.Linie(haube[0][k], haube[0][k + 1], Schwarz);
  for (std::size_t i = 0; i + 1 < haube.size(); ++i)
    for (int k = 0; k < 4; ++k)
      m.ViereckVon(haube[i][k], haube[i][k + 1], haube[i + 1][k + 1], haube[i + 1][k], {1.4, 0, 2}, Haube,
                   0.18, 8, 1);

  out.WriteText("Daten/AC-Daten/Demo/DemoCockpit.DDD", m.Zeilen("Demo LS 4 cockpit", 0, "", ""));
}

// A box from (x0, y0, z0) to (x1, y1, z1), its faces turned outward.
void Quader(Modell& m, double x0, double x1, double y0, double y1, double z0, double z1, Farbe f) {
  const int a = m.P(x0, y0, z0), b = m.P(x1, y0, z0), c = m.P(x1, y1, z0), d = m.P(x0, y1, z0);
  const int e = m.P(x0, y0, z1), g = m.P(x1, y0, z1), h = m.P(x1, y1, z1), i = m.P(x0, y1, z1);
  const V3 mitte{(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2};
  m.ViereckVon(a, b, c, d, mitte, f);
  m.ViereckVon(e, g, h, i, mitte, f);
  m.ViereckVon(a, b, g, e, mitte, f);
  m.ViereckVon(d, c, h, i, mitte, f);
  m.ViereckVon(a, d, i, e, mitte, f);
  m.ViereckVon(b, c, h, g, mitte, f);
}

// The cockpit levers, in the body frame of their pivots (x forward, z down):
// the stick, a shaft from its pivot up to a black grip with a red trim
// button; the airbrake box, a slotted rail on the left wall; and the
// airbrake lever that slides in it, a rod with the blue handle gliders have.
void WriteHebel(const Out& out) {
  {
    Modell m;
    m.P(0, 0, 0);
    m.P(0, 0, 0.05);
    Quader(m, -0.011, 0.011, -0.011, 0.011, -0.36, 0.0, {150, 152, 156});
    Quader(m, -0.02, 0.022, -0.019, 0.019, -0.46, -0.36, {26, 26, 28});
    Quader(m, 0.012, 0.024, -0.008, 0.008, -0.45, -0.43, {200, 30, 28});
    out.WriteText("Daten/AC-Daten/Demo/stick.DDD", m.Zeilen("Demo stick", 0, "", ""));
  }
  {
    Modell m;
    m.P(0, 0, 0);
    m.P(0, 0, 0.05);
    Quader(m, -0.12, 0.12, -0.02, -0.004, 0.0, 0.035, {62, 64, 68});
    Quader(m, -0.12, 0.12, 0.004, 0.02, 0.0, 0.035, {62, 64, 68});
    Quader(m, -0.12, 0.12, -0.004, 0.004, 0.02, 0.035, {20, 20, 22});
    out.WriteText("Daten/AC-Daten/Demo/spoilerbox.DDD", m.Zeilen("Demo airbrake box", 0, "", ""));
  }
  {
    Modell m;
    m.P(0, 0, 0);
    m.P(0, 0, 0.05);
    Quader(m, -0.004, 0.004, -0.003, 0.003, -0.08, 0.02, {170, 172, 176});
    Quader(m, -0.014, 0.014, -0.009, 0.009, -0.10, -0.08, {30, 80, 200});
    out.WriteText("Daten/AC-Daten/Demo/spoilerlever.DDD", m.Zeilen("Demo airbrake lever", 0, "", ""));
  }
}

// The fin's registration: "D-1234" in black on white with a red band; the
// corner pixel (0, 0) holds the key colour that the texture loader makes
// transparent, and nothing else has that colour.
void WriteKennung(const Out& out) {
  static const char* glyphen[6][7] = {
      {"1110.", "1..1.", "1..1.", "1..1.", "1..1.", "1..1.", "1110."},  // D
      {".....", ".....", ".....", "1111.", ".....", ".....", "....."},  // -
      {"..1..", ".11..", "..1..", "..1..", "..1..", "..1..", ".111."},  // 1
      {".111.", "1...1", "....1", "...1.", "..1..", ".1...", "11111"},  // 2
      {"1111.", "....1", "....1", ".111.", "....1", "....1", "1111."},  // 3
      {"...1.", "..11.", ".1.1.", "1..1.", "11111", "...1.", "...1."},  // 4
  };
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) throw std::runtime_error(std::string("SDL surface: ") + SDL_GetError());
  auto* p = static_cast<std::uint8_t*>(s->pixels);
  auto setze = [&](int x, int y, Farbe f) {
    std::uint8_t* q = p + y * s->pitch + 3 * x;
    q[0] = static_cast<std::uint8_t>(f.r);
    q[1] = static_cast<std::uint8_t>(f.g);
    q[2] = static_cast<std::uint8_t>(f.b);
  };
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) setze(x, y, y > 14 && y < 26 ? Rot : Weiss);
  for (int g = 0; g < 6; ++g)
    for (int zy = 0; zy < 7; ++zy)
      for (int zx = 0; zx < 5; ++zx)
        if (glyphen[g][zy][zx] == '1')
          for (int dy = 0; dy < 3; ++dy)
            for (int dx = 0; dx < 3; ++dx) setze(10 + g * 18 + zx * 3 + dx, 50 + zy * 3 + dy, Schwarz);
  setze(0, 0, {255, 0, 255});
  const int rc = SDL_SaveBMP(s, out.Path("Daten/AC-Daten/Demo/DemoKennung.bmp").c_str());
  SDL_FreeSurface(s);
  if (rc != 0) throw std::runtime_error(std::string("cannot write DemoKennung.bmp: ") + SDL_GetError());
}

void WriteModelle(const Out& out) {
  out.Folder("Daten/AC-Daten/Demo");
  WriteAussen(out);
  WriteCockpit(out);
  WriteHebel(out);
  WriteKennung(out);
}

Family reg(32, "glider models", WriteModelle);

}  // namespace
}  // namespace demo
