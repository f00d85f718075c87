// Texture-font text and screen effects.
//
// Text inside the OpenGL picture comes from one 256 x 256 font picture
// (TexturFontDatei, "Font6_12_9.PCX" in the general data folder) holding
// several glyph sets.  A set is given by its vertical offset yo, cell height
// ch and cell width cw; glyph g (its position in the character order) lies in
// row r = g div 19, column c = g mod 19, with s from c cw / 256 to
// (c cw + cw) / 256 and t from (yo + (r - 1) ch) / 256 (top) to
// (yo + r ch) / 256 (bottom); t = 0 is the picture's top row.  Each character
// is one textured quad; the picture's black is cut away by the alpha test.
#pragma once

#include <cstdint>
#include <string_view>

namespace gw {

extern std::int32_t FontTexture;   // the font in the main window's context
extern std::int32_t FontTexture2;  // the same in the second window's context

// The character order: a..z, A..Z, 1234567890 and 30 further Windows-1252
// characters.  The space and every other character take their place in the
// line but draw nothing.
inline constexpr int kTexturFontZeichen = 92;
inline constexpr int kTexturFontSpalten = 19;
inline constexpr int kTexturFontGroesse = 256;  // picture width and height
extern const unsigned char TexturFontOrdnung[kTexturFontZeichen];
// Index of a character in the order, -1 when it is not there (or a space).
int TexturFontIndex(unsigned char c);

struct GlyphSatz {
  int yo, ch, cw;
  int hoehe2D;  // screen height of a character in GLText2D (0 for the 3D sets)
};
// The glyph set of GLText2D for a text size, and that of GLText3D and GLTextInScene.
GlyphSatz GlyphSatz2D(std::int32_t groesse);
GlyphSatz GlyphSatz3D(std::int32_t groesse);
// Texture rectangle of glyph g in a set.
struct GlyphRechteck {
  float s0, s1, tOben, tUnten;
};
GlyphRechteck GlyphKoordinaten(const GlyphSatz& satz, int g);

// Make FontTexture (main window's context current) or FontTexture2 (second
// window's context current) from the font picture.
void LoadTextFont();
void LoadTextFont2();

// Screen text: x, y in pixels with y up from the bottom edge; Ausrichtung 0
// centred on x, > 0 ending at x, < 0 starting at x.  Characters Groesse
// pixels apart.
void GLText2D(std::int32_t x, std::int32_t y, std::int32_t Groesse, std::int32_t Ausrichtung, float r,
              float g, float b, std::string_view Text);
// Text on a rectangle in the glider's body frame, centred at (x, y, z),
// Breite wide along y and 1.8 Hoehe tall, seen through the pilot's head.
// An empty text draws nothing.
void GLText3D(std::int32_t Groesse, std::string_view Text, float x, float y, float z, float Breite,
              float Hoehe, float r, float g, float b);
// A label in the world, its baseline centred at (x, y, z), each character
// Zeichenbreite wide and Hoehe tall, turned to face the eye.
void GLTextInScene(std::int32_t Groesse, std::string_view Text, float x, float y, float z,
                   float Zeichenbreite, float Hoehe, float r, float g, float b);

// The loading picture opens from the middle outward (start-up).
void ShowIntroPicture();
// The window fades to black (shut-down), whatever the depth buffer holds.
void FadeScreen();

}  // namespace gw
