// Drawing one cloud's shadow: its squares laid over the terrain already
// drawn, blended, without depth test or depth writes.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "core/Variablen.h"
#include "flight/Aufwind.h"
#include "flight/Position.h"
#include "render/NearMesh.h"
#include "render/Transform.h"
#include "render/Wolkenschatten.h"

namespace gw {

namespace {

// Draws the squares prepared by BerechneWolkenSchatten for one slot, with a strength that depends
// on the cloud's age, its distance and the eye's height. The first tests return before OpenGL is
// touched; after that each exit passes through Zurueck. The corners go into the camera frame in a
// buffer shared by all calls and from there to OpenGL as quads.
std::array<float, 12 * kMaxPuffs> g_ecken{};

// The bound texture and the colours are not restored, so later drawing must set its own.
void Zurueck() {
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
}

}  // namespace

void ZeichneWolkenSchatten(std::int32_t p) {
  if (WolkenschattenAn != 1 || p < 0 || p >= kMaxWolken || p >= SichtbareThermikAnzahl) return;
  const WolkenSchattenEintrag& info = WolkenSchattenInfo[static_cast<std::size_t>(p)];
  if (info.Aktiv == 0 || info.Entfernung >= 0.7f * FogRadius || CloudTextureId == 0) return;
  const std::int32_t j = SichtbareThermiken[static_cast<std::size_t>(p)];
  if (!ThermikGueltig(j)) return;
  const Thermik& T = Thermiken[static_cast<std::size_t>(j)];
  const Wolke& C = Wolken[static_cast<std::size_t>(p)];
  const Wolkenform& F =
      WolkenFormen[static_cast<std::size_t>(std::min(std::max(T.Formnummer, 0), kWolkenformen - 1))];
  const std::int32_t n = std::min(F.Anzahl1, kMaxPuffs);
  if (n <= 0) return;

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);  // source alpha, one minus source alpha
  glDepthMask(GL_FALSE);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(CloudTextureId));
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_BLEND);
  // Every fragment passes, so terrain at nearly the same depth cannot hide parts of a square.
  glDepthFunc(GL_ALWAYS);

  const auto& ecken = WolkenSchattenEcken[static_cast<std::size_t>(p)];
  const std::int32_t np = std::min(std::max(C.NaechsterPuff, 0), n - 1);
  const auto& q = ecken[static_cast<std::size_t>(np)];
  float f = 0, r = 0, u = 0;
  PunktZuSicht((q[0][0] + q[2][0]) / 2, (q[0][1] + q[2][1]) / 2, (q[0][2] + q[2][2]) / 2, f, r, u);
  // Judged by the centre of the nearest puff's square. From 1000 m on, f = 300 and r = 1200 drop
  // the shadow, since 360 >= 300.
  if (f <= -1500 || (info.Entfernung >= 1000 && std::fabs(0.3f * r) >= f)) {
    Zurueck();
    return;
  }

  const float tau = T.Steigzeit, L = T.Lebensfaktor;
  float g = 0;
  if (T.Alter > 8 * tau) g = std::min(std::max((T.Alter - L * tau) / (3 * tau), 0.0f), 1.0f);
  const float D = info.Entfernung, R = FogRadius;
  float a = 0;
  // Both branches meet at 1 where D = R - 4000. With R = 10000, D = 3000 gives 0.8 and D = 6500
  // gives 0.875, before age is counted.
  if (D > R - 4000) {
    a = (1 - g) * (R - D) / 4000;
  } else {
    a = (1 - g) * (0.6f + 0.4f * D / (R - 4000));
    // Height is negative up: an eye 75 m over the ground halves the strength. A positive value
    // turns it negative, which the clamp below removes.
    if (AugeUeberGrund > -150) a *= AugeUeberGrund / -150;
  }
  a = std::max(a, 0.0f);
  glColor4f(0.2f, 0.2f, 0.2f, 0.3f * a);
  glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, WolkenschattenFarbe.data());

  const float* welt = &ecken[0][0][0];
  if (Cockpitsicht == 1)
    TransformWeltZuCockpitSicht(4 * n, welt, g_ecken.data());
  else
    TransformWeltZuKamera(4 * n, welt, g_ecken.data());
  // Texture corner of each square corner, drawn in the order 3, 0, 1, 2.
  static constexpr int kFolge[4] = {3, 0, 1, 2};
  static constexpr float kTex[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  glBegin(GL_QUADS);
  for (std::int32_t i = 0; i < n; ++i) {
    const float* v = &g_ecken[static_cast<std::size_t>(12 * i)];
    // A square partly behind the eye is still sent, and OpenGL clips it.
    if (v[0] < 0 && v[3] < 0 && v[6] < 0 && v[9] < 0) continue;
    for (int k = 0; k < 4; ++k) {
      const float* e = v + 3 * kFolge[k];
      glTexCoord2f(kTex[k][0], kTex[k][1]);
      glVertex3f(e[1], -e[2], -e[0]);
    }
  }
  glEnd();
  Zurueck();
}

}  // namespace gw
