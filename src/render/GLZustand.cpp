/*
 * Holds a shadow copy of the OpenGL state in g_stand and compares every request of the setters
 * with it, so that a repeated request ends before it reaches OpenGL. GLZustandAbgleichen fills the
 * copy from the context and has to run before a drawer relies on it, since direct gl calls
 * elsewhere leave the copy stale. The setters store the new value, issue the call and raise
 * GLZustandswechsel. The two texture functions at the end call OpenGL directly and then correct
 * the copy, without counting.
 */
#include "render/GLZustand.h"

#include <GL/gl.h>

#include <array>

#include "core/StartInfo.h"
#include "render/Display.h"

namespace gw {

std::int64_t GLZustandswechsel = 0;

namespace {

// Indexed by the value of GLSchalter, so the order here must follow the enumerators: Rueckseiten
// is 3 and selects GL_CULL_FACE. Switching it on therefore hides back faces.
constexpr std::array<GLenum, static_cast<int>(GLSchalter::Anzahl)> kSchalter = {GL_TEXTURE_2D, GL_BLEND,
                                                                                GL_ALPHA_TEST, GL_CULL_FACE};

// The defaults for depth writes, bound texture, environment and line width are OpenGL's own
// initial values. With grund false, the first GLModellGrundzustand issues its calls even if
// nothing was read back.
struct Stand {
  std::array<bool, static_cast<int>(GLSchalter::Anzahl)> an{};
  bool tiefe = true;
  GLuint textur = 0;
  GLint umgebung = GL_MODULATE;
  GLfloat linie = 1;
  bool grund = false;  // the fixed functions are as the models want them
  bool punkte = false, uv = false, farben = false;
};
Stand g_stand;

}  // namespace

void GLZustandAbgleichen() {
  for (std::size_t i = 0; i < kSchalter.size(); ++i) g_stand.an[i] = glIsEnabled(kSchalter[i]) == GL_TRUE;
  GLboolean maske = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &maske);
  g_stand.tiefe = maske == GL_TRUE;
  GLint t = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &t);
  g_stand.textur = static_cast<GLuint>(t);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &g_stand.umgebung);
  glGetFloatv(GL_LINE_WIDTH, &g_stand.linie);
  GLint af = 0, bs = 0, bd = 0, ff = 0, cf = 0;
  GLfloat ar = 0;
  glGetIntegerv(GL_ALPHA_TEST_FUNC, &af);
  // 0.02 in an 8-bit alpha channel is 5.1 / 255, which reads back as 5 / 255 = 0.0196. An exact
  // comparison would fail, hence the window from 0.015 to 0.025 below.
  glGetFloatv(GL_ALPHA_TEST_REF, &ar);
  glGetIntegerv(GL_BLEND_SRC, &bs);
  glGetIntegerv(GL_BLEND_DST, &bd);
  glGetIntegerv(GL_FRONT_FACE, &ff);
  glGetIntegerv(GL_CULL_FACE_MODE, &cf);
  // The reference reads back as the nearest value the alpha channel holds.
  g_stand.grund = af == GL_GREATER && ar > 0.015f && ar < 0.025f && bs == GL_SRC_ALPHA &&
                  bd == GL_ONE_MINUS_SRC_ALPHA && ff == GL_CW && cf == GL_BACK;
  g_stand.punkte = glIsEnabled(GL_VERTEX_ARRAY) == GL_TRUE;
  g_stand.uv = glIsEnabled(GL_TEXTURE_COORD_ARRAY) == GL_TRUE;
  g_stand.farben = glIsEnabled(GL_COLOR_ARRAY) == GL_TRUE;
}

void GLSchalten(GLSchalter s, bool an) {
  const auto i = static_cast<std::size_t>(s);
  if (g_stand.an[i] == an) return;
  g_stand.an[i] = an;
  if (an)
    glEnable(kSchalter[i]);
  else
    glDisable(kSchalter[i]);
  ++GLZustandswechsel;
}

bool GLIstAn(GLSchalter s) {
  return g_stand.an[static_cast<std::size_t>(s)];
}

bool GLTiefeAn() {
  return g_stand.tiefe;
}

void GLTiefeSchreiben(bool an) {
  if (g_stand.tiefe == an) return;
  g_stand.tiefe = an;
  glDepthMask(an ? GL_TRUE : GL_FALSE);
  ++GLZustandswechsel;
}

void GLBindeTextur(std::uint32_t textur) {
  if (g_stand.textur == textur) return;
  g_stand.textur = textur;
  glBindTexture(GL_TEXTURE_2D, textur);
  ++GLZustandswechsel;
}

void GLTexturUmgebung(int modus) {
  if (g_stand.umgebung == modus) return;
  g_stand.umgebung = modus;
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, modus);
  ++GLZustandswechsel;
}

void GLLinienbreite(float breite) {
  if (g_stand.linie == breite) return;
  g_stand.linie = breite;
  glLineWidth(breite);
  ++GLZustandswechsel;
}

void GLModellGrundzustand() {
  // One flag stands for four functions: if a single one differed at the last read-back, all four
  // are issued again and counted as four changes. Once set, only GLZustandAbgleichen can clear it.
  if (g_stand.grund) return;
  g_stand.grund = true;
  glAlphaFunc(GL_GREATER, 0.02f);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  GLZustandswechsel += 4;
}

void GLPunktFelder(bool texturKoordinaten, bool farben) {
  // Vertices are only ever switched on here; GLPunktFelderSetzen is the way to switch them off.
  if (!g_stand.punkte) {
    g_stand.punkte = true;
    glEnableClientState(GL_VERTEX_ARRAY);
    ++GLZustandswechsel;
  }
  if (g_stand.uv != texturKoordinaten) {
    g_stand.uv = texturKoordinaten;
    if (texturKoordinaten)
      glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    else
      glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    ++GLZustandswechsel;
  }
  if (g_stand.farben != farben) {
    g_stand.farben = farben;
    if (farben)
      glEnableClientState(GL_COLOR_ARRAY);
    else
      glDisableClientState(GL_COLOR_ARRAY);
    ++GLZustandswechsel;
  }
}

GLFelder GLPunktFelderStand() {
  return {g_stand.punkte, g_stand.uv, g_stand.farben};
}

void GLPunktFelderSetzen(const GLFelder& f) {
  // GLPunktFelder switches the vertex array on in any case, so it is taken back afterwards if f
  // has it off. Going from off to off thus costs two counted changes.
  GLPunktFelder(f.uv, f.farben);
  if (!f.punkte && g_stand.punkte) {
    g_stand.punkte = false;
    glDisableClientState(GL_VERTEX_ARRAY);
    ++GLZustandswechsel;
  }
}

std::uint32_t LadeModellTextur(std::int32_t groesse, std::uint8_t mipmap, std::uint8_t glatt,
                               const std::uint8_t* rgba) {
  std::int32_t id = 0;
  // Textures load while the scene is drawn: whatever is bound, and the
  // texture environment, stay as they were for the drawing in progress.
  GLint gebunden = 0, umgebung = GL_MODULATE;
  // Read from the context, not from g_stand, so the restore below is right even when the cache is
  // stale.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &gebunden);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &umgebung);
  // Mipmap filtering only where the mipmaps are built: a mipmap filter on
  // level 0 alone would leave the texture incomplete (drawn as if none).
  const std::uint8_t mip = mipmap == 1 && TerrainMipmaps == 1 ? 1 : 0;
  MakeTexture(groesse, groesse, mip, glatt, GL_RGBA, GL_RGBA, rgba, id);
  // The texture bound before is bound again, so a caller who wants the new one must still bind it
  // by the returned name.
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(gebunden));
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, umgebung);
  g_stand.textur = static_cast<GLuint>(gebunden);
  g_stand.umgebung = umgebung;
  return static_cast<std::uint32_t>(id);
}

void LoescheTextur(std::uint32_t textur) {
  if (textur == 0) return;
  const GLuint name = textur;
  glDeleteTextures(1, &name);
  // OpenGL falls back to texture 0 when the bound texture is deleted. Without this line a new
  // texture given the same name would count as already bound and never be bound.
  if (g_stand.textur == textur) g_stand.textur = 0;
}

}  // namespace gw
