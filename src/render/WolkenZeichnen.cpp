// Drawing the cumulus clouds: the puff sprite and the two layers of every
// cloud, far to near, with depth writes off.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "flight/Aufwind.h"
#include "platform/Dateien.h"
#include "platform/Fgw.h"
#include "platform/FgwPuffer.h"
#include "platform/Report.h"
#include "platform/Zufall.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/Primitive.h"
#include "render/Transform.h"
#include "render/Wolken.h"

namespace gw {

namespace {

constexpr int kSprite = 128;

// The camera frame of the puffs of one layer, reused for every layer.
std::array<float, 3 * kMaxPuffs> g_sicht{};

// Colour subtrahends (of 255) per colour type, for the cut-out and the soft
// sprite.
constexpr float kAbzugRund[4][3] = {{0, 0, 0}, {4, 2, 0}, {7, 5, 3}, {10, 8, 4}};
constexpr float kAbzugWeich[4][3] = {{0, 0, 0}, {8, 5, 0}, {14, 11, 6}, {20, 16, 9}};

// The puffs' colour.  The soft sprite is white with the picture's alpha and
// modulated, so a puff shows exactly this colour at the sprite's opacity;
// the colour is a vertex attribute, and a change of it costs no state change
// (one run of quads serves the whole layer).
void Farbe(std::int32_t art) {
  const auto& c = WolkenFarben[static_cast<std::size_t>(art & 3)];
  glColor4f(c[0], c[1], c[2], c[3]);
}

// Draws one layer far to near: n puffs of the slot, their positions in the
// camera frame in g_sicht, drawing order `folge`, half-sizes `groesse`,
// colour types `art`; puffs nearer than `nah` in depth are left out.
void Schicht(std::int32_t n, const std::array<std::int32_t, kMaxPuffs>& folge,
             const std::array<std::int32_t, kMaxPuffs>& groesse,
             const std::array<std::int32_t, kMaxPuffs>& art, float nah) {
  bool offen = false, farbeGesetzt = false;
  for (std::int32_t i = n - 1; i >= 0; --i) {
    const std::int32_t k = std::min(std::max(folge[static_cast<std::size_t>(i)], 0), kMaxPuffs - 1);
    const float f = g_sicht[static_cast<std::size_t>(3 * k)];
    const float r = g_sicht[static_cast<std::size_t>(3 * k + 1)];
    const float u = g_sicht[static_cast<std::size_t>(3 * k + 2)];
    const float s = static_cast<float>(groesse[static_cast<std::size_t>(k)]);
    if (f <= nah || s <= 0) continue;
    const std::int32_t t = art[static_cast<std::size_t>(k)];
    // The layer's colours are this cloud's: its first drawn puff sets one.
    if (!offen) {
      glBegin(GL_QUADS);
      offen = true;
    }
    if (!farbeGesetzt || t != LetzteWolkenArt) {
      Farbe(t);
      LetzteWolkenArt = t;
      farbeGesetzt = true;
    }
    glTexCoord2f(0, 0);
    glVertex3f(r - s, -u - s, -f);
    glTexCoord2f(0, 1);
    glVertex3f(r - s, -u + s, -f);
    glTexCoord2f(1, 1);
    glVertex3f(r + s, -u + s, -f);
    glTexCoord2f(1, 0);
    glVertex3f(r + s, -u - s, -f);
  }
  if (offen) glEnd();
}

void Transformiere(std::int32_t n, std::int32_t p, std::int32_t schicht) {
  if (Cockpitsicht == 1)
    TransformWolkenPunkteCockpit(n, p, schicht, g_sicht.data());
  else
    TransformWolkenPunkte(n, p, schicht, g_sicht.data());
}

const Wolkenform& Form(std::int32_t p) {
  const std::int32_t j = SichtbareThermiken[static_cast<std::size_t>(p)];
  const std::int32_t f = ThermikGueltig(j) ? Thermiken[static_cast<std::size_t>(j)].Formnummer : 0;
  return WolkenFormen[static_cast<std::size_t>(std::min(std::max(f, 0), kWolkenformen - 1))];
}

// The four colours of the cloud at distance d from the eye, for thermal T.
void Wolkenfarben(float d, const Thermik& T) {
  const float WS = WolkenSichtweite;
  float h = 0;
  if (d > 4500) {
    const float a = 0.7f * (1 - (std::cos((d - 4500) / (WS - 4500) * 180 / 57.3f) + 1) / 2);
    const float b = Wolkenbasis != 0 ? (1 - 2 * AugeZ / (-Wolkenbasis)) / 4 : 0.0f;
    h = std::max(0.0f, a + b);
  }
  const float R = (235 - 35 * h) / 255, G = (235 - 14 * h) / 255, B = (235 - 6 * h) / 255;
  float e = 0;
  if (d <= 5500)
    e = 2;
  else if (d <= 12000)
    e = 2 * (1 - (d - 5500) / 6500);
  const float tau = T.Steigzeit, L = T.Lebensfaktor;
  float alterA = 1;
  if (T.Alter >= (L + 1) * tau)
    alterA = std::min(std::max(1 - (T.Alter - (L + 1) * tau) / (2 * tau), 0.0f), 1.0f);
  float fernA = 1;
  if (d > WS - 3000) fernA = std::max(0.0f, 1 - (d - (WS - 3000)) / 3000);
  const float A = std::min(std::min(alterA, fernA), 1.0f);
  const auto& abzug = WolkenBild == 1 ? kAbzugRund : kAbzugWeich;
  const int arten = WolkenBild == 0 || WolkenBild == 1 ? 4 : 1;
  for (int t = 0; t < arten; ++t)
    WolkenFarben[static_cast<std::size_t>(t)] = {R - abzug[t][0] * e / 255, G - abzug[t][1] * e / 255,
                                                 B - abzug[t][2] * e / 255, A};
}

}  // namespace

void LoadCloudTexture() {
  CloudTextureId = 0;
  if (WolkenBild != 0 && WolkenBild != 1) return;
  if (!FileExists(WolkenDatei)) {
    ReportWarning("cloud sprite " + WolkenDatei + " not found: no clouds are drawn");
    return;
  }
  const int puffer = FgwVBAlloc(kSprite, kSprite);
  if (puffer <= 0) {
    ReportWarning("no buffer for the cloud sprite: no clouds are drawn");
    return;
  }
  LadePCX(puffer, WolkenDatei, 0);
  if (BildLadeStatus != 0) {
    ReportWarning("cloud sprite " + WolkenDatei + " cannot be read: no clouds are drawn");
    FgwVBFree(puffer);
    FgwVBSelect(VBHaupt);
    return;
  }
  FgwVBSelect(puffer);
  std::vector<std::uint8_t> texel(static_cast<std::size_t>(kSprite) * kSprite * 4);
  for (int c = 0; c < kSprite; ++c) {
    for (int r = 0; r < kSprite; ++r) {
      int rot = 0, gruen = 0, blau = 0;
      FgwSplitRGB(FgwGetPixel(r, c), rot, gruen, blau);
      const std::size_t o = (static_cast<std::size_t>(r) * kSprite + static_cast<std::size_t>(c)) * 4;
      if (WolkenBild == 1) {
        texel[o] = static_cast<std::uint8_t>(rot);
        texel[o + 1] = static_cast<std::uint8_t>(gruen);
        texel[o + 2] = static_cast<std::uint8_t>(blau);
        texel[o + 3] = rot >= 230 || gruen >= 230 || blau >= 230 ? 255 : 0;
      } else {
        // Blending the puff colour with itself by the texel's colour leaves
        // the colour: only the opacity comes from the picture.
        texel[o] = texel[o + 1] = texel[o + 2] = 255;
        texel[o + 3] = static_cast<std::uint8_t>(std::min<std::int64_t>(255, Round(1.5 * rot)));
      }
    }
  }
  MakeTexture(kSprite, kSprite, 0, WolkenBild == 0 ? 1 : 0, GL_RGBA, GL_RGBA, texel.data(), CloudTextureId);
  FgwVBFree(puffer);
  FgwVBSelect(VBHaupt);
}

void ZeichneWolkenSchicht1(std::int32_t p) {
  const Wolkenform& F = Form(p);
  const Wolke& C = Wolken[static_cast<std::size_t>(p)];
  const std::int32_t n = std::min(F.Anzahl1, kMaxPuffs);
  Transformiere(n, p, 1);
  Schicht(n, C.Folge1, C.Groesse1, F.PuffArt1, 30);
}

void ZeichneWolkenSchicht2(std::int32_t p) {
  const Wolkenform& F = Form(p);
  const Wolke& C = Wolken[static_cast<std::size_t>(p)];
  const std::int32_t n = std::min(F.Anzahl2, kMaxPuffs);
  Transformiere(n, p, 2);
  Schicht(n, C.Folge2, C.Groesse2, F.PuffArt2, 5);
}

void ZeichneWolke(std::int32_t p) {
  if (p < 0 || p >= kMaxWolken) return;
  // From well above the cloud the lower layer lies behind the upper one.
  if (AugeZ < Wolken[static_cast<std::size_t>(p)].Bezug[2] - 500) {
    ZeichneWolkenSchicht1(p);
    ZeichneWolkenSchicht2(p);
  } else {
    ZeichneWolkenSchicht2(p);
    ZeichneWolkenSchicht1(p);
  }
}

void ZeichneWolken() {
  if (CloudTextureId == 0) return;
  glDisable(GL_FOG);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
  glEnable(GL_TEXTURE_2D);
  glAlphaFunc(GL_GREATER, 0);
  glEnable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  if (WolkenBild == 0) glEnable(GL_BLEND);  // source alpha, one minus source alpha
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(CloudTextureId));
  glDepthMask(GL_FALSE);

  const std::int32_t anzahl = std::min(SichtbareThermikAnzahl, kMaxWolken);
  for (std::int32_t p = anzahl - 1; p >= 0; --p) {
    const std::int32_t j = SichtbareThermiken[static_cast<std::size_t>(p)];
    if (!ThermikGueltig(j)) continue;
    const Thermik& T = Thermiken[static_cast<std::size_t>(j)];
    const Wolke& C = Wolken[static_cast<std::size_t>(p)];
    if (C.Abstand >= WolkenSichtweite || T.Sichtbar != 1 || ThermikTraege(T) || T.Alter <= T.Steigzeit)
      continue;
    float f = 0, r = 0, u = 0;
    PunktZuSicht(C.Bezug[0], C.Bezug[1], C.Bezug[2], f, r, u);
    if (f <= -1000) continue;
    if (C.Abstand >= 3000 && std::fabs(0.7f * r) >= f) continue;
    Wolkenfarben(C.Abstand, T);
    ZeichneWolke(p);
  }

  glDisable(GL_ALPHA_TEST);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glEnable(GL_FOG);
  glDepthMask(GL_TRUE);
}

}  // namespace gw
