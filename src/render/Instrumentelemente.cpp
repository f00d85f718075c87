/*
 * Draws needles and atlas sprites of the cockpit as geometry in the body frame. Each shape is laid
 * out in metres around a point of the panel, carried into the head frame by KoerperZuKopf or
 * TransformCockpitPunkte, and handed to OpenGL through GLVertexSicht or DrawLine3D.
 * DrawInstrumentElement works relative to ACRecord.PanelPunkt, while DrawTexturedQuad3D takes its
 * anchor from the caller. Both switch off the OpenGL features they enabled instead of restoring
 * them, so a caller that had them on must enable them again.
 */
#include "render/Instrumentelemente.h"

#include <GL/gl.h>

#include <array>
#include <cmath>

#include "cockpit/Panel.h"
#include "core/StartInfo.h"
#include "flight/AC.h"
#include "flight/CockpitLayout.h"
#include "platform/Zufall.h"
#include "render/Primitive.h"
#include "render/Transform.h"

namespace gw {

InstrumentElementBeobachter g_instrument_element_observer = nullptr;

namespace {

// Filled shapes: up to five panel points through the head transform, one polygon.
void Polygon(const float* punkte, int n) {
  // Room for five points of three values; a shape with more corners needs a larger array. The
  // colour must be set before the call.
  std::array<float, 15> kopf{};
  TransformCockpitPunkte(n, punkte, kopf.data());
  glShadeModel(GL_FLAT);
  glBegin(GL_POLYGON);
  for (int i = 0; i < n; ++i) GLVertexSicht(kopf[3 * i], kopf[3 * i + 1], kopf[3 * i + 2]);
  glEnd();
}

}  // namespace

void DrawInstrumentElement(std::int32_t Typ, float dx, float dy, float r0, float L, float w, float R, float G,
                           float B, float a) {
  // Asked before any OpenGL call, so that a refusing observer lets the function run without a
  // context.
  if (g_instrument_element_observer != nullptr &&
      !g_instrument_element_observer(InstrumentElement{Typ, dx, dy, r0, L, w, R, G, B, a}))
    return;

  glEnable(GL_BLEND);
  glEnable(GL_LINE_SMOOTH);
  glEnable(GL_POINT_SMOOTH);
  const float r = R / 255.0f, g = G / 255.0f, b = B / 255.0f;

  const Punkt3& p = ACRecord.PanelPunkt;
  const float cy = p.y + dx / 1000.0f, cz = p.z + dy / 1000.0f;
  // At a = 0 the needle axis is (0, -1) in (y, z), straight up; at a quarter turn it is (1, 0), to
  // the right, hence clockwise.
  const float su = std::sin(a), cu = std::cos(a);
  // P(r, s) = C + r u + s n with u = (sin a, -cos a), n = (cos a, sin a) in (y, z).
  auto P = [&](float rr, float ss, float* q) {
    q[0] = p.x;
    q[1] = cy + rr * su + ss * cu;
    q[2] = cz - rr * cu + ss * su;
  };
  const float r0m = r0 / 1000.0f, Lm = L / 1000.0f, wm = w / 1000.0f;

  switch (Typ) {
    case 1:
    // Types 1 and 5 differ in the inner end, the centre or r0, and in the hub point. The line
    // width w goes on in pixels, so wm is not used.
    case 5: {
      std::array<float, 6> q{};
      P(Typ == 1 ? 0.0f : r0m, 0, q.data());
      P(Lm, 0, q.data() + 3);
      float a0, a1, a2, b0, b1, b2;
      KoerperZuKopf(q[0], q[1], q[2], a0, a1, a2);
      KoerperZuKopf(q[3], q[4], q[5], b0, b1, b2);
      DrawLine3D(a0, a1, a2, b0, b1, b2, w, r, g, b);
      if (Typ == 5) {
        float h0, h1, h2;
        KoerperZuKopf(p.x, cy, cz, h0, h1, h2);
        // Four pixels at a picture width of 640, scaled with it: eight at 1280.
        glPointSize(static_cast<float>(Round(4.0 * BildBreite / 640.0)));
        glColor3f(r, g, b);
        glBegin(GL_POINTS);
        GLVertexSicht(h0, h1, h2);
        glEnd();
      }
      break;
    }
    case 2: {
      std::array<float, 9> q{};
      // w is applied to both sides of the axis, so the filled shapes are 2 w wide at their widest.
      P(r0m, -wm, &q[0]);
      P(Lm, 0, &q[3]);
      P(r0m, wm, &q[6]);
      glColor3f(r, g, b);
      Polygon(q.data(), 3);
      break;
    }
    case 3: {
      std::array<float, 15> q{};
      P(r0m, -wm, &q[0]);
      P(0.8f * Lm, -wm, &q[3]);
      P(Lm, 0, &q[6]);
      P(0.8f * Lm, wm, &q[9]);
      P(r0m, wm, &q[12]);
      glColor3f(r, g, b);
      Polygon(q.data(), 5);
      break;
    }
    case 4: {
      std::array<float, 12> q{};
      P(r0m, -wm, &q[0]);
      P(Lm, -wm, &q[3]);
      P(Lm, wm, &q[6]);
      P(r0m, wm, &q[9]);
      glColor3f(r, g, b);
      Polygon(q.data(), 4);
      break;
    }
    case 6: {
      // The base corners lie on the lines from the tail point P(-L, 0)
      // through the widest points; a needle of no length has none.
      if (Lm == 0) break;
      // Similar triangles from the tail point: the widest place lies 1.66 L from it, the base r0 +
      // L. With r0 = 0 and L = 30, k is 30 / 49.8 = 0.60, so the base is 60 % as wide as the
      // widest place.
      const float k = (r0m + Lm) / (1.66f * Lm);
      std::array<float, 15> q{};
      P(r0m, -k * wm, &q[0]);
      P(0.66f * Lm, -wm, &q[3]);
      P(Lm, 0, &q[6]);
      P(0.66f * Lm, wm, &q[9]);
      P(r0m, k * wm, &q[12]);
      glColor3f(r, g, b);
      Polygon(q.data(), 5);
      break;
    }
    default:
      break;
  }

  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_POINT_SMOOTH);
  glDisable(GL_BLEND);
}

void DrawTexturedQuad3D(std::int32_t a, std::int32_t b, std::int32_t c, float X, float Y, float Z, float,
                        float, std::int32_t row, float W, float H) {
  const float K = PanelMassstab;
  // Steps back from the anchor pixel to the left edge: with a = 120, c = 100 and K = 1 the quad
  // begins 20 mm left of Y.
  const float y0 = Y - static_cast<float>(a - c) / 1000.0f * K;
  const float z0 = Z - static_cast<float>(b - row) / 1000.0f * K;
  const float y1 = y0 + W / 1000.0f * K, z1 = z0 + H / 1000.0f * K;
  // The atlas is 256 texels a side: c = 64 and W = 32 give s from 0.25 to 0.375. Bitmap row 224 is
  // t = 0, so rows are shifted before the division.
  const float s0 = static_cast<float>(c) / 256.0f, s1 = (static_cast<float>(c) + W) / 256.0f;
  const float t0 = static_cast<float>(row - 224) / 256.0f, t1 = (static_cast<float>(row - 224) + H) / 256.0f;
  auto ecke = [X](float y, float z, float s, float t) {
    float f, r, d;
    KoerperZuKopf(X, y, z, f, r, d);
    glTexCoord2f(s, t);
    GLVertexSicht(f, r, d);
  };
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_ALPHA_TEST);
  // No colour is set here; under GL_MODULATE the current colour tints the sprite.
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(CockpitAtlasTex));
  glBegin(GL_QUADS);
  ecke(y0, z0, s0, t0);
  ecke(y1, z0, s1, t0);
  ecke(y1, z1, s1, t1);
  ecke(y0, z1, s0, t1);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
}

}  // namespace gw
