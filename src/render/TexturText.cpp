/*
 * Draws text from a font texture, one textured quad a character, in window pixels, in the
 * cockpit's body frame or upright in the world. A character becomes an index, the index and the
 * glyph set of the chosen size give a texture rectangle, and TextAnfang and TextEnde bracket the
 * drawing state. The font textures must be made by LoadTextFont and LoadTextFont2 before text is
 * drawn with them. Also here are the opening of the loading picture and the fade to black.
 */
#include "render/TexturText.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "platform/Report.h"
#include "platform/Zufall.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/Primitive.h"
#include "render/Transform.h"

namespace gw {

std::int32_t FontTexture = 0;
// Used by GLText3D while the second window is open; the other text functions use FontTexture.
std::int32_t FontTexture2 = 0;

// The place in this table is the place of the glyph in the font picture, counted row by row, so
// entries can be moved only together with the picture.
const unsigned char TexturFontOrdnung[kTexturFontZeichen] = {
    'a',  'b',  'c',  'd',  'e',  'f',  'g',  'h',  'i',  'j',  'k',  'l',  'm',  'n',  'o',  'p',
    'q',  'r',  's',  't',  'u',  'v',  'w',  'x',  'y',  'z',  'A',  'B',  'C',  'D',  'E',  'F',
    'G',  'H',  'I',  'J',  'K',  'L',  'M',  'N',  'O',  'P',  'Q',  'R',  'S',  'T',  'U',  'V',
    'W',  'X',  'Y',  'Z',  '1',  '2',  '3',  '4',  '5',  '6',  '7',  '8',  '9',  '0',  0x21, 0x22,
    0xE8, 0xE9, 0x25, 0xE0, 0x2F, 0x28, 0x29, 0x3D, 0x3F, 0x60, 0xEA, 0x5B, 0x5D, 0xE2, 0x5C, 0x2A,
    0x2B, 0x23, 0x2C, 0x2E, 0x3B, 0x3A, 0x2D, 0x5F, 0x3C, 0x3E, 0xE1, 0xB0,
};

// Returns -1 for a character without an entry. The text functions then draw nothing but still
// leave its width free.
int TexturFontIndex(unsigned char c) {
  for (int i = 0; i < kTexturFontZeichen; ++i)
    if (TexturFontOrdnung[i] == c) return i;
  return -1;
}

// Sizes share glyph cells: 10 takes those of 6, and 24 those of 12, at twice the height on the
// screen. Other sizes stretch the cells of 12 in proportion, so 18 becomes 16 * 18 / 12 = 24
// pixels high.
GlyphSatz GlyphSatz2D(std::int32_t groesse) {
  switch (groesse) {
    case 6:
      return {7, 8, 6, 8};
    case 8:
      return {135, 15, 8, 15};
    case 10:
      return {7, 8, 6, 16};
    case 12:
      return {57, 16, 12, 16};
    case 16:
      return {137, 15, 8, 30};
    case 24:
      return {57, 16, 12, 32};
    default:
      return {57, 16, 12, static_cast<int>(Round(16.0 * groesse / 12.0))};
  }
}

// The height is 0 because text in space gets its extent from the caller. Sizes below 6 or above 24
// fall back to the set of size 8.
GlyphSatz GlyphSatz3D(std::int32_t groesse) {
  if (groesse == 6 || groesse == 7) return {7, 8, 6, 0};
  if (groesse == 8 || groesse == 9) return {135, 15, 8, 0};
  if (groesse == 10 || groesse == 11) return {7, 8, 6, 0};
  if (groesse >= 12 && groesse <= 15) return {57, 16, 12, 0};
  if (groesse >= 16 && groesse <= 23) return {137, 15, 8, 0};
  if (groesse == 24) return {57, 16, 12, 0};
  return {135, 15, 8, 0};
}

// yo is the lower edge of row 0, hence r - 1 for the upper one: with yo = 57 and ch = 16, row 0
// spans 41 to 57 and row 1 spans 57 to 73. Dividing by the texture size gives coordinates as
// fractions.
GlyphRechteck GlyphKoordinaten(const GlyphSatz& satz, int g) {
  const int r = g / kTexturFontSpalten, c = g % kTexturFontSpalten;
  const float n = static_cast<float>(kTexturFontGroesse);
  return {static_cast<float>(c * satz.cw) / n, static_cast<float>(c * satz.cw + satz.cw) / n,
          static_cast<float>(satz.yo + (r - 1) * satz.ch) / n, static_cast<float>(satz.yo + r * satz.ch) / n};
}

namespace {

// Modulating lets the current colour tint the glyphs. The alpha test drops the background, which
// FontTexturMachen gives alpha 0, so no blending is needed. Fog switched off here is not switched
// on again by TextEnde.
void TextAnfang(std::int32_t textur, bool nebelAus) {
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textur));
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.95f);
  if (nebelAus) glDisable(GL_FOG);
}

void TextEnde() {
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
}

}  // namespace

// Groesse is the advance in pixels a character and y the lower edge of the text. The projection is
// replaced and left that way.
void GLText2D(std::int32_t x, std::int32_t y, std::int32_t Groesse, std::int32_t Ausrichtung, float r,
              float g, float b, std::string_view Text) {
  TextAnfang(FontTexture, true);
  const GlyphSatz satz = GlyphSatz2D(Groesse);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, BildBreite, 0, BildHoehe);
  glColor3f(r, g, b);
  const auto len = static_cast<std::int32_t>(Text.size());
  std::int32_t start = x;
  // Five characters of size 12 at x = 100 start at 76 when centred, since 5 / 2 is cut to 2, and
  // at 40 when right-aligned.
  if (Ausrichtung == 0)
    start = x - (len / 2) * Groesse;
  else if (Ausrichtung > 0)
    start = x - len * Groesse;
  const float y0 = static_cast<float>(y), y1 = static_cast<float>(y + satz.hoehe2D);
  for (unsigned char c : Text) {
    const int gi = TexturFontIndex(c);
    if (gi >= 0) {
      const GlyphRechteck q = GlyphKoordinaten(satz, gi);
      const float x0 = static_cast<float>(start), x1 = static_cast<float>(start + Groesse);
      glBegin(GL_TRIANGLE_FAN);
      glTexCoord2f(q.s0, q.tUnten);
      glVertex2f(x0, y0);
      glTexCoord2f(q.s0, q.tOben);
      glVertex2f(x0, y1);
      glTexCoord2f(q.s1, q.tOben);
      glVertex2f(x1, y1);
      glTexCoord2f(q.s1, q.tUnten);
      glVertex2f(x1, y0);
      glEnd();
    }
    // Outside the test, so that a character without a glyph leaves a gap.
    start += Groesse;
  }
  TextEnde();
}

// The text is centred on (x, y, z) in the body frame, at constant x. Breite is the width of the
// whole text, not of one character.
void GLText3D(std::int32_t Groesse, std::string_view Text, float x, float y, float z, float Breite,
              float Hoehe, float r, float g, float b) {
  TextAnfang(ZweitesFenster == 1 ? FontTexture2 : FontTexture, true);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glColor3f(r, g, b);
  const GlyphSatz satz = GlyphSatz3D(Groesse);
  const auto len = static_cast<std::int32_t>(Text.size());
  // An empty text would otherwise divide by zero in the next line.
  if (len > 0) {
    const float cwid = Breite / static_cast<float>(len);
    // z points down, so the upper edge has the smaller value. The glyphs span 1.8 times Hoehe in
    // all.
    const float oben = z - 0.9f * Hoehe, unten = z + 0.9f * Hoehe;
    auto ecke = [&](float by, float bz, float s, float t) {
      float hx, hy, hz;
      KoerperZuKopf(x, by, bz, hx, hy, hz);
      glTexCoord2f(s, t);
      GLVertexSicht(hx, hy, hz);
    };
    for (std::int32_t i = 1; i <= len; ++i) {
      const int gi = TexturFontIndex(static_cast<unsigned char>(Text[i - 1]));
      if (gi < 0) continue;
      const GlyphRechteck q = GlyphKoordinaten(satz, gi);
      // Four characters over a width of 0.08 get 0.02 each; the first runs from y - 0.04 to y -
      // 0.02.
      const float links = y - Breite / 2 + static_cast<float>(i - 1) * cwid;
      const float rechts = y - Breite / 2 + static_cast<float>(i) * cwid;
      glBegin(GL_QUADS);
      ecke(links, oben, q.s0, q.tOben);
      ecke(rechts, oben, q.s1, q.tOben);
      ecke(rechts, unten, q.s1, q.tUnten);
      ecke(links, unten, q.s0, q.tUnten);
      glEnd();
    }
  }
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
  TextEnde();
}

// Unlike GLText3D, this takes the width of a single character and leaves fog as it is, so that
// distant text can fade with the scene.
void GLTextInScene(std::int32_t Groesse, std::string_view Text, float x, float y, float z,
                   float Zeichenbreite, float Hoehe, float r, float g, float b) {
  TextAnfang(FontTexture, false);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glColor3f(r, g, b);
  const GlyphSatz satz = GlyphSatz3D(Groesse);
  // The baseline direction follows the bearing from the eye to the point, so the text turns as the
  // viewer moves around it.
  const float a = Richtung(AugeX, AugeY, x, y) / GradProRad;
  const float ca = std::cos(a), sa = std::sin(a);
  const auto len = static_cast<std::int32_t>(Text.size());
  const float total = static_cast<float>(len) * Zeichenbreite;
  auto ecke = [&](float u, float wz, float s, float t) {
    float d, l, h;
    PunktZuSicht(x + ca * u, y + sa * u, wz, d, l, h);
    glTexCoord2f(s, t);
    GLVertexSicht(d, l, h);
  };
  for (std::int32_t i = 1; i <= len; ++i) {
    const int gi = TexturFontIndex(static_cast<unsigned char>(Text[i - 1]));
    if (gi < 0) continue;
    const GlyphRechteck q = GlyphKoordinaten(satz, gi);
    // Centres the text on the point: three characters of 2 m run from -3 to +3, the first from -3
    // to -1.
    const float u0 = static_cast<float>(i - 1) * Zeichenbreite - total / 2;
    const float u1 = static_cast<float>(i) * Zeichenbreite - total / 2;
    glBegin(GL_QUADS);
    // The text stands on z and reaches up to z - Hoehe.
    ecke(u0, z - Hoehe, q.s0, q.tOben);
    ecke(u1, z - Hoehe, q.s1, q.tOben);
    ecke(u1, z, q.s1, q.tUnten);
    ecke(u0, z, q.s0, q.tUnten);
    glEnd();
  }
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
  TextEnde();
}

namespace {

void FontTexturMachen(std::int32_t& textur) {
  constexpr int N = kTexturFontGroesse;
  // Starts fully transparent, so without a kit buffer a texture is still made and its text simply
  // stays invisible.
  std::vector<std::uint8_t> texel(static_cast<std::size_t>(N) * N * 4, 0);
  const std::int32_t temp = FgwVBAlloc(N, N);
  if (temp > 0) {
    const std::string datei = AllgemeinesPfad + TexturFontDatei;
    LadePCX(temp, datei, 0);
    // A failed load is only reported; the texture is built from the buffer all the same.
    if (BildLadeStatus != kFgwBildOk)
      ReportWarning("texture font " + datei + " cannot be read (code " + std::to_string(BildLadeStatus) +
                    ")");
    FgwVBSelect(temp);
    std::uint8_t* t = texel.data();
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x, t += 4) {
        int r, g, b;
        FgwSplitRGB(FgwGetPixel(x, y), r, g, b);
        // Red and blue end up exchanged in the texture.
        t[0] = static_cast<std::uint8_t>(b);
        t[1] = static_cast<std::uint8_t>(g);
        t[2] = static_cast<std::uint8_t>(r);
        // Pure black becomes transparent and any other colour opaque, which the alpha test in
        // TextAnfang relies on.
        t[3] = (r == 0 && g == 0 && b == 0) ? 0 : 255;
      }
  }
  MakeTexture(N, N, 0, 0, GL_RGBA, GL_RGBA, texel.data(), textur);
  if (temp > 0) FgwVBFree(temp);
  // The temporary buffer was selected for reading and is gone now, so the main buffer is selected
  // again.
  FgwVBSelect(VBHaupt);
}

}  // namespace

void LoadTextFont() {
  FontTexturMachen(FontTexture);
}
// OpenGL creates a texture in the current context, so the context of the second window has to be
// current here.
void LoadTextFont2() {
  FontTexturMachen(FontTexture2);
}

void ShowIntroPicture() {
  const int W = BildBreite, H = BildHoehe;
  const std::int32_t temp = FgwVBAlloc(W, H);
  if (temp <= 0) return;
  FgwVBCopy(0, W - 1, 0, H - 1, 0, H - 1, LadeBildVB, temp);
  if (Animationen == 1) {
    // The picture opens from the middle: with W = 1024, step 0 copies column 511 and step 1 copies
    // columns 503 to 519, eight more on either side a step.
    const int m = W / 2 - 1;
    for (int i = 0; i <= W / 16 - 1; ++i) {
      FgwVBCopy(m - 8 * i, m + 8 * i, 0, H - 1, m - 8 * i, H - 1, temp, VBHaupt);
      ZeigeVirtualBuffer(VBHaupt);
    }
  } else {
    FgwVBCopy(0, W - 1, 0, H - 1, 0, H - 1, temp, VBHaupt);
    ZeigeVirtualBuffer(VBHaupt);
  }
  FgwVBFree(temp);
  FgwVBSelect(VBHaupt);
}

void FadeScreen() {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_FOG);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, BildBreite - 1, 0, BildHoehe - 1);
  // The last frame's depth buffer (the cockpit lies nearer than the quads)
  // must not keep any part of the window from darkening.
  const GLboolean depth_test = glIsEnabled(GL_DEPTH_TEST);
  if (depth_test) glDisable(GL_DEPTH_TEST);
  for (int i = 0; i <= 19; ++i) {
    // Black at alpha i / 20 leaves 1 - i / 20 of the brightness in the buffer it is drawn over:
    // step 0 changes nothing, step 10 halves it and step 19 leaves 5 %.
    glColor4f(0, 0, 0, static_cast<float>(i) / 20.0f);
    // Clockwise, the program's front faces.
    glBegin(GL_QUADS);
    glVertex2i(0, 0);
    glVertex2i(0, ClipMaxY);
    glVertex2i(ClipMaxX, ClipMaxY);
    glVertex2i(ClipMaxX, 0);
    glEnd();
    SwapWindow(DC1);
    Warte(80);
  }
  // Blending is off afterwards whatever it was before; the depth test returns to its earlier
  // state.
  glDisable(GL_BLEND);
  if (depth_test) glEnable(GL_DEPTH_TEST);
  SwapWindow(DC1);
}

}  // namespace gw
