// Drawing the dust: blended round points, larger near the eye.
#include <GL/gl.h>

#include "core/Geometrie.h"
#include "core/Variablen.h"
#include "flight/Bodenkontakt.h"
#include "platform/Zufall.h"
#include "render/Primitive.h"
#include "render/Transform.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/Staub.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"

namespace gw {

namespace {

enum class Quelle { Segler, Schlepper };

// The size class of a particle D metres (rounded) from the eye.
std::int32_t Groesse(Quelle q, std::int64_t D) {
  if (q == Quelle::Segler && HartAufgeschlagen == 1) return Random(11);
  if (D < 11) return Random(8);
  if (D <= 20) return Random(6);
  if (D <= 30) return Random(5);
  if (D <= 50) return Random(4);
  if (D <= 150) return Random(3);
  if (q == Quelle::Segler) return 1;
  if (D <= 1000) return static_cast<std::int32_t>(Round(Random()));
  return 0;
}

// The size class comes from the source's distance, taken once, so the whole cloud scales together
// and particles differ only by the random draw in Groesse.
void Zeichne(const std::array<StaubPartikel, 100>& t, Quelle q, float qx, float qy, float qz, bool cockpit) {
  const std::int64_t D = Round(EntfernungVonAuge3D(qx, qy, qz));
  // Depth writes are off so that one blended point does not hide those drawn after it; they go
  // back on at the end.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glEnable(GL_POINT_SMOOTH);
  float groesse = 0;
  bool offen = false;
  for (int k = 0; k < 100; ++k) {
    const StaubPartikel& p = t[static_cast<std::size_t>(k)];
    if (p.x == 0) continue;
    float d = 0, r = 0, u = 0;
    if (cockpit)
      PunktZuCockpitSicht(p.x, p.y, p.z, d, r, u);
    else
      PunktZuKamera(p.x, p.y, p.z, d, r, u);
    // d is the depth ahead of the eye, so points behind it or within 4 m are dropped.
    if (!(d > 4.0f)) continue;
    const std::int32_t s = Groesse(q, D);
    // A point of size 0 would keep the size before it: none is drawn.
    if (s <= 0) continue;
    const auto neu = static_cast<float>(4 * s);
    // glPointSize is not allowed between glBegin and glEnd, so a new size closes the open batch.
    // groesse starts at 0 and neu is at least 4, so the first visible particle opens one.
    if (neu != groesse) {
      if (offen) glEnd();
      glPointSize(neu);
      groesse = neu;
      glBegin(GL_POINTS);
      offen = true;
    }
    // Opacity follows age: particle 0 gets 0, particle 50 gets 0.5 and particle 99 gets 0.01, so
    // dust fades in and out.
    const float alpha = k < 50 ? static_cast<float>(k) / 100.0f : 1.0f - static_cast<float>(k) / 100.0f;
    if (k % 2 == 1)
      glColor4f(135.0f / 255.0f, 101.0f / 255.0f, 39.0f / 255.0f, alpha);
    else
      glColor4f(115.0f / 255.0f, 159.0f / 255.0f, 9.0f / 255.0f, alpha);
    GLVertexSicht(d, r, u);
  }
  if (offen) glEnd();
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_POINT_SMOOTH);
}

// Samples only the newest and oldest generation; after a full cloud's source stops, t[99] keeps it
// drawn until the cleared particles have moved through.
bool Leer(const std::array<StaubPartikel, 100>& t) {
  return t[0].x == 0 && t[99].x == 0;
}

}  // namespace

void DrawEigenStaub() {
  // Heights count negative upward: above -20 means lower than 20 m.
  if (!(Rollgeschwindigkeit > 4.0f) || !(HoeheUeberGrund > -20.0f) || Leer(EigenStaub)) return;
  Zeichne(EigenStaub, Quelle::Segler, SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ, false);
}

void DrawSchlepperStaub() {
  const std::int32_t a = AktFlugplatz;
  if (a < 0 || a >= AnzahlFlugplaetze || a >= MaxFlugplaetze || a >= PlatzVerkehrPlaetze) return;
  const Flugplatz& A = Flugplaetze[static_cast<std::size_t>(a)];
  const PlatzVerkehrObjekt& T = PlatzVerkehr[static_cast<std::size_t>(a)][0];
  if (A.Startart != 2 || !(T.AugenAbstand < 500.0f) || Leer(SchlepperStaub)) return;
  const auto p = T.AktPunkt;
  // The same ground points as in UpdateSchlepperStaub, or a glider on the rope.
  if (!(p <= 2 || (p >= 11 && p <= 16) || (T.Angehaengt != 9999 && A.SchlepperUnterwegs == 0))) return;
  Zeichne(SchlepperStaub, Quelle::Schlepper, T.x, T.y, T.z, Cockpitsicht == 1);
}

}  // namespace gw
