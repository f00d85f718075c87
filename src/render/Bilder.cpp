/*
 * Every picture loader runs through Lade, which reads a file into the chosen virtual buffer, keeps
 * the result in BildLadeStatus and leaves VBHaupt selected. The logo takes the same route into a
 * temporary buffer, is turned into an RGBA texture and is later drawn as a quad in window pixels.
 * LadeLogoTextur therefore needs the 2D kit and a current OpenGL context, and must run before
 * ZeigeLogo.
 */
#include "render/Bilder.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <vector>

#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/Fgw.h"
#include "render/Display.h"

namespace gw {

std::int32_t BildLadeStatus = 0;
std::array<std::int32_t, 12> FontHandles{};

namespace {

using Leser = int (*)(const std::string&, int);

void Lade(Leser leser, std::int32_t Puffer, const std::string& Datei, std::int32_t Flags) {
  // A buffer the kit refused at start-up has a negative handle; the picture
  // must not go to whatever buffer happens to be selected instead.
  if (FgwVBSelect(Puffer) != 0)
    BildLadeStatus = kFgwBildSpeicher;
  else
    BildLadeStatus = leser(Datei, Flags);
  FgwVBSelect(VBHaupt);
}

struct FontDatei {
  int index;
  const char* name;
};
constexpr FontDatei kFonts[] = {
    {0, "ff9x11.fgf"},  {1, "ff12.fgf"},    {3, "arial8.fgf"},  {4, "arial10.fgf"},
    {5, "arial12.fgf"}, {6, "arial14.fgf"}, {7, "arial16.fgf"}, {8, "arial18.fgf"},
    {9, "arial20.fgf"}, {10, "digi13.fgf"}, {11, "digi20.fgf"},
};

}  // namespace

void LadeBMP(std::int32_t Puffer, const std::string& Datei, std::int32_t Flags) {
  Lade(FgwLoadBMP, Puffer, Datei, Flags);
}
void LadePCX(std::int32_t Puffer, const std::string& Datei, std::int32_t Flags) {
  Lade(FgwLoadPCX, Puffer, Datei, Flags);
}
void LadeJPG(std::int32_t Puffer, const std::string& Datei, std::int32_t Flags) {
  Lade(FgwLoadJPEG, Puffer, Datei, Flags);
}

void LadeFonts() {
  // Index 2 has no file in the table, so its handle keeps the initial 0.
  for (const FontDatei& f : kFonts) FontHandles[f.index] = FgfLoadFont(FontPfad + f.name);
}

void LadeLogoTextur() {
  constexpr int kSeite = 128;
  // Starts black, so that without a temporary buffer the texture comes out wholly transparent.
  std::vector<std::uint8_t> bild(kSeite * kSeite * 3, 0);
  std::int32_t tmp = FgwVBAlloc(kSeite, kSeite);
  if (tmp > 0) {
    LadePCX(tmp, LogoDatei, 0);
    // LadePCX has selected VBHaupt again, so the temporary buffer must be reselected before its
    // pixels are read.
    FgwVBSelect(tmp);
    FgwMove(0, kSeite - 1);
    FgwGetImage(bild.data(), kSeite, kSeite);
    FgwFlipImage(bild.data(), kSeite, kSeite);
  }
  std::vector<std::uint8_t> rgba(kSeite * kSeite * 4);
  for (int i = 0; i < kSeite * kSeite; ++i) {
    std::uint8_t b = bild[3 * i], g = bild[3 * i + 1], r = bild[3 * i + 2];
    rgba[4 * i] = r;
    rgba[4 * i + 1] = g;
    rgba[4 * i + 2] = b;
    // Pure black becomes the transparent key. Every other colour gets 135, about 0.53, which
    // passes the 0.1 alpha test in ZeigeLogo and shows opaque there, as blending is off.
    rgba[4 * i + 3] = (r | g | b) == 0 ? 0 : 135;
  }
  MakeTexture(kSeite, kSeite, 0, 0, GL_RGBA, GL_RGBA, rgba.data(), LogoTextur);
  if (tmp > 0) FgwVBFree(tmp);
  FgwVBSelect(VBHaupt);
}

void ZeigeLogo() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_FOG);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.1f);
  glDisable(GL_BLEND);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, BildBreite, 0, BildHoehe);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(LogoTextur));
  const float w = static_cast<float>(BildBreite), h = static_cast<float>(BildHoehe);
  // Pixel coordinates with y up: at 1024 x 768 the quad spans x 887 to 1014 and y 621 to 748. Its
  // corners run clockwise, the front side under SetzeGLGrundzustand.
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(w - 137, h - 20);
  glTexCoord2f(1, 0);
  glVertex2f(w - 10, h - 20);
  glTexCoord2f(1, 1);
  glVertex2f(w - 10, h - 147);
  glTexCoord2f(0, 1);
  glVertex2f(w - 137, h - 147);
  glEnd();
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
}

}  // namespace gw
