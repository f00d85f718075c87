// A small cache of the OpenGL state that the model drawers change face by
// face: the switches (texturing, blending, alpha test, face culling), depth
// writes, the bound texture, the texture environment, the line width, the
// fixed functions (alpha test above 0.02, the one blend function, clockwise
// front faces with back faces culled) and the client arrays.  A call that
// would not change the state issues nothing; every call that does is
// counted in GLZustandswechsel.
//
// Other drawings change the same state directly, so every drawer that uses
// the cache begins with GLZustandAbgleichen, which reads the state back
// from OpenGL (reads are cheap; changes cost the software renderer several
// microseconds each at the next draw).
#pragma once

#include <cstdint>

namespace gw {

// Real state changes issued through the cache (a counter the benchmark reads).
extern std::int64_t GLZustandswechsel;

enum class GLSchalter : int { Textur2D, Mischen, Alphatest, Rueckseiten, Anzahl };

// Reads every value the cache keeps from the current context.
void GLZustandAbgleichen();

void GLSchalten(GLSchalter s, bool an);
// What the cache holds (after GLZustandAbgleichen: what OpenGL holds).
bool GLIstAn(GLSchalter s);
bool GLTiefeAn();
void GLTiefeSchreiben(bool an);
void GLBindeTextur(std::uint32_t textur);
// GL_TEXTURE_ENV_MODE (GL_REPLACE, GL_BLEND, GL_MODULATE).
void GLTexturUmgebung(int modus);
void GLLinienbreite(float breite);
// glAlphaFunc(GL_GREATER, 0.02), glBlendFunc(GL_SRC_ALPHA,
// GL_ONE_MINUS_SRC_ALPHA), glFrontFace(GL_CW) and glCullFace(GL_BACK), each
// only when not already so.
void GLModellGrundzustand();
// The client arrays of the model draws: vertices always, texture
// coordinates and colours as asked.
void GLPunktFelder(bool texturKoordinaten, bool farben);
// Which client arrays are on, and setting them back to such a state.
struct GLFelder {
  bool punkte = false, uv = false, farben = false;
};
GLFelder GLPunktFelderStand();
void GLPunktFelderSetzen(const GLFelder& f);

// A model texture of size x size RGBA pixels (rows bottom-up) made with
// MakeTexture: its name.  The cache learns that it is now bound.
std::uint32_t LadeModellTextur(std::int32_t groesse, std::uint8_t mipmap, std::uint8_t glatt,
                               const std::uint8_t* rgba);
// Deletes a texture (the cache forgets it when it was the bound one).
void LoescheTextur(std::uint32_t textur);

}  // namespace gw
