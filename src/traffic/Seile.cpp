#include "traffic/Seile.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/Position.h"
#include "render/Primitive.h"
#include "render/Transform.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"

namespace gw {

namespace {

constexpr float Grau = 0.66f;
constexpr float Winkelschritt = 0.3141361f;  // a tenth of half a turn at 57.3 degrees a radian

// Opacity of a cable by the eye distance of its middle: 0.4 at the eye, 0.1
// at 3000 m, nothing beyond 4000 m.
float Deckkraft(float x1, float y1, float z1, float x2, float y2, float z2) {
  const float d = EntfernungVonAuge3D((x1 + x2) / 2, (y1 + y2) / 2, (z1 + z2) / 2);
  return std::max(0.0f, (3000.0f - d) / 10000.0f + 0.1f);
}

void Kupplung(float& x, float& y, float& z) {
  KoerperZuWelt(ACRecord.Seilkupplung.x, ACRecord.Seilkupplung.y, ACRecord.Seilkupplung.z, x, y, z);
}

}  // namespace

void DrawWindenseil() {
  if (StartartWinde != 1 || Ausgeklinkt != 0 || Seilriss != 0) return;
  // Only the launch airfield's winch pulls the glider.
  const std::int32_t a = AktFlugplatz;
  if (a < 0 || a >= AnzahlFlugplaetze || a >= MaxFlugplaetze) return;
  const Flugplatz& p = Flugplaetze[static_cast<std::size_t>(a)];
  if (p.Startart != 1 || !(p.AugenAbstand < 3000.0f)) return;
  float hx = 0, hy = 0, hz = 0;
  Kupplung(hx, hy, hz);
  const Punkt3& W = p.Windenpunkt;
  if (Cockpitsicht == 1)
    DrawSegmentedLine3D(hx, hy, hz, W.x, W.y, W.z, Grau, Grau, Grau, 0.5f);
  else
    DrawSoftLine3D(W.x, W.y, W.z - 5.0f, hx, hy, hz, 1, Grau, Grau, Grau, 0.5f);
}

void DrawSeilLinie(float x1, float y1, float z1, float x2, float y2, float z2) {
  const float alpha = Deckkraft(x1, y1, z1, x2, y2, z2);
  if (alpha <= 0) return;
  DrawSoftLine3D(x1, y1, z1 + 0.3f, x2, y2, z2 + 0.3f, 1, Grau, Grau, Grau, alpha);
}

void DrawSchleppseil(float x1, float y1, float z1, float x2, float y2, float z2, float sag) {
  const bool cockpit = Cockpitsicht == 1;
  const float alpha = cockpit ? 0.5f : Deckkraft(x1, y1, z1, x2, y2, z2);
  if (alpha <= 0) return;
  // Eleven points along the rope in the view frame, hanging in a half sine.
  std::array<std::array<float, 3>, 11> p{};
  for (int k = 0; k <= 10; ++k) {
    const float f = static_cast<float>(k) / 10.0f;
    const float x = x1 + (x2 - x1) * f, y = y1 + (y2 - y1) * f;
    const float z = z1 + (z2 - z1) * f + std::sin(static_cast<float>(k) * Winkelschritt) * sag;
    auto& q = p[static_cast<std::size_t>(k)];
    if (cockpit)
      PunktZuCockpitSicht(x, y, z, q[0], q[1], q[2]);
    else
      PunktZuKamera(x, y, z, q[0], q[1], q[2]);
  }
  glShadeModel(GL_FLAT);
  glEnable(GL_BLEND);
  glColor4f(Grau, Grau, Grau, alpha);
  float breite = 0;
  for (int k = 0; k < 10; ++k) {
    // Seen from the cockpit the rope grows thicker toward the glider.
    const float b = cockpit && k >= 7 ? static_cast<float>(k - 5) : 1.0f;
    if (b != breite) {
      glLineWidth(b);
      breite = b;
    }
    const auto& a = p[static_cast<std::size_t>(k)];
    const auto& e = p[static_cast<std::size_t>(k + 1)];
    glBegin(GL_LINES);
    GLVertexSicht(a[0], a[1], a[2]);
    GLVertexSicht(e[0], e[1], e[2]);
    glEnd();
  }
  glDisable(GL_BLEND);
}

void DrawRauchspur() {
  if (RauchspurAn != 1 || !(Wasserballast > 0)) return;
  // About a second of flight: one point a sub-step.
  const int n = static_cast<int>(std::clamp(static_cast<double>(Framerate), 0.0, 198.0));
  for (int i = 3; i <= n; ++i) {
    const auto& a = Flugspur[static_cast<std::size_t>(i)];
    const auto& e = Flugspur[static_cast<std::size_t>(i + 1)];
    const float tiefer = 0.1f * static_cast<float>(i);
    const float breite = i == 3 ? 1.0f : std::sqrt(8.0f * static_cast<float>(i - 3));
    // With a single segment (n = 3) it is drawn whole.
    const float alpha = n > 3 ? 1.0f - static_cast<float>(i - 3) / static_cast<float>(n - 3) : 1.0f;
    DrawSoftLine3D(a[0], a[1], a[2] + tiefer, e[0], e[1], e[2] + tiefer, breite, 1, 1, 1, alpha);
  }
}

void DrawFlugspur() {
  if (FlugspurAn != 1) return;
  // From half a second back; at 398 frames a second or more nothing is left.
  const double erster = std::floor(static_cast<double>(Framerate) / 2.0);
  if (!(erster >= 0 && erster <= 198)) return;
  for (int i = static_cast<int>(erster); i <= 198; ++i) {
    const auto& a = Flugspur[static_cast<std::size_t>(i)];
    const auto& e = Flugspur[static_cast<std::size_t>(i + 1)];
    DrawSoftLine3D(a[0], a[1], a[2], e[0], e[1], e[2], 2, 0, 0, 0.9f, 1);
  }
}

}  // namespace gw
