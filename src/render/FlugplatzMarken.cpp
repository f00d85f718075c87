#include "render/FlugplatzMarken.h"

#include <GL/gl.h>

#include <array>
#include <cmath>

#include "core/Geometrie.h"
#include "core/Variablen.h"
#include "flight/Position.h"
#include "render/DDDObjekt.h"
#include "render/Transform.h"
#include "world/AktuellerFlugplatz.h"
#include "world/DDD.h"
#include "world/Flugplaetze.h"
#include "world/Landefelder.h"
#include "world/ModellTabellen.h"

namespace gw {

namespace {

constexpr double kHalbeDrehung = 3.141361256544503;  // 180 / 57.3

// A loop of 40 points along the four corners, 15 cm above the ground; the
// points of the first three edges (`hebenA`) or of the closing edge
// (`hebenB`) a further 0.85 m up.
void Umriss(const std::array<Punkt3, 4>& ecke, bool hebenA, bool hebenB) {
  std::array<std::array<float, 3>, 40> p{};
  for (int k = 0; k < 4; ++k) {
    const Punkt3& a = ecke[static_cast<std::size_t>(k)];
    const Punkt3& b = ecke[static_cast<std::size_t>((k + 1) % 4)];
    const bool heben = k < 3 ? hebenA : hebenB;
    for (int s = 0; s < 10; ++s) {
      const float t = static_cast<float>(s) / 10.0f;
      const float x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
      const float z = GetTerrainHeight(x, y) - 0.15f - (heben ? 0.85f : 0.0f);
      auto& q = p[static_cast<std::size_t>(10 * k + s)];
      PunktZuSicht(x, y, z, q[0], q[1], q[2]);
    }
  }
  glBegin(GL_LINE_LOOP);
  for (const auto& q : p) glVertex3f(q[1], -q[2], -q[0]);
  glEnd();
}

struct Kreispunkt {
  float x, y, z, kurs;
};

void Marker(float x, float y, float z, float kurs, float d) {
  DrawDDDObjekt(0, 0, 0, DiamantTyp, 0, x, y, z, kurs, 0, 0, d, 10000, 500);
}

// Markers along a straight leg at the fractions 0, 1/n, ..., 1.
void Strecke(const Kreispunkt& a, const Kreispunkt& b, int n, float d) {
  for (int k = 0; k <= n; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(n);
    Marker(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.kurs, d);
  }
}

// The five points of the quarter turn from P to Q, around the centre on the
// circuit side of P's heading.
std::array<Kreispunkt, 5> Kurve(const RoutenPunkt& P, const RoutenPunkt& Q, double schritt, double q) {
  const double r = Entfernung2D(P.x, P.y, Q.x, Q.y) / 1.4142;
  const double h = P.Anflugkurs;
  const double cx = P.x + r * std::sin(h + q), cy = P.y - r * std::cos(h + q);
  const double a = h + q - kHalbeDrehung;
  std::array<Kreispunkt, 5> k{};
  for (int i = 1; i <= 5; ++i) {
    const double w = a + i * schritt;
    k[static_cast<std::size_t>(i - 1)] = {static_cast<float>(cx + r * std::sin(w)),
                                          static_cast<float>(cy - r * std::cos(w)),
                                          static_cast<float>(P.z + i * (Q.z - P.z) / 6.0 - 10.0),
                                          static_cast<float>(h + i * schritt)};
  }
  return k;
}

}  // namespace

void DrawFlugplatzMarken() {
  if (ShowGroundMarks != 1) return;
  const Landefeld& piste = OutlandingFields[0];
  const float d = Entfernung2D(piste.Mitte.x, piste.Mitte.y, AugeX, AugeY);
  if (!(d < 6000.0f)) return;
  const float breite = d < 500 ? 3.0f : (d < 1000 ? 2.0f : 1.0f);

  glColor3f(0, 0, 1);
  glLineWidth(breite);
  Umriss(piste.Ecken, false, false);

  const std::array<Punkt3, 4> start = {StartAreaRect[1], StartAreaRect[2], StartAreaRect[3], StartAreaRect[4]};
  glColor3f(1, 1, 0);
  glLineWidth(breite);
  Umriss(start, HoeheUeberGrund < -30, AugeUeberGrund < -30);

  // The circuit markers.
  if (DiamantTyp < 0 || DiamantTyp >= AnzahlObjektTypen || DiamantTyp >= MaxObjektTypen) return;
  if (AktFlugplatz < 0 || AktFlugplatz >= AnzahlFlugplaetze || AktFlugplatz >= MaxFlugplaetze) return;
  const Flugplatz& p = Flugplaetze[static_cast<std::size_t>(AktFlugplatz)];
  if (p.AnzahlPunkteA < 14) return;
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glLineWidth(1);
  glColor4f(29.0f / 255, 1, 49.0f / 255, 0.7f);
  const bool rechts = p.Platzrundenseite >= 0;
  const double schritt = rechts ? 15.0 / 57.3 : -15.0 / 57.3;
  const double q = rechts ? 1.5706806282722514 : -1.5706806282722514;
  auto punkt = [&](int i) {
    const RoutenPunkt& r = p.PfadA[static_cast<std::size_t>(i)];
    return Kreispunkt{r.x, r.y, r.z - 10.0f, r.Anflugkurs};
  };
  Strecke(punkt(8), punkt(9), 10, d);
  for (const Kreispunkt& k : Kurve(p.PfadA[9], p.PfadA[10], schritt, q)) Marker(k.x, k.y, k.z, k.kurs, d);
  Strecke(punkt(10), punkt(11), 4, d);
  for (const Kreispunkt& k : Kurve(p.PfadA[11], p.PfadA[12], schritt, q)) Marker(k.x, k.y, k.z, k.kurs, d);
  Strecke(punkt(12), punkt(13), 10, d);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

}  // namespace gw
