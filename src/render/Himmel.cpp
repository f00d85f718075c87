/*
 * Loads the sky and glare pictures into textures and draws the sky box and the sun around the eye.
 * The loaders share LiesBild, which goes through a temporary picture buffer, and they must have
 * run before the draw functions bind the texture names. Both draw functions build points in world
 * coordinates, send them through the cockpit view or the camera depending on Cockpitsicht, and
 * turn forward, right, down into OpenGL's axes. SonnenRichtung supplies the direction for the sun
 * and for SunX and SunY.
 */
#include "render/Himmel.h"

#include <GL/gl.h>

#include <cmath>
#include <string>
#include <vector>

#include "controls/Ansichten.h"
#include "core/Variablen.h"
#include "flight/Position.h"
#include "platform/Fgw.h"
#include "platform/Report.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/Transform.h"

namespace gw {

std::int32_t HorizontTexturId = 0, HimmelTexturId = 0;
std::array<std::int32_t, 4> FlareTexturIds{};
float SunX = 0, SunY = 0;

namespace {

// A picture of `seite` pixels a side into `bild` (packed, 3 bytes a pixel,
// rows bottom-up as the kit reads them).  False when it cannot be read.
bool LiesBild(const std::string& datei, int seite, std::vector<std::uint8_t>& bild) {
  // Zeroed first, so that without a buffer the callers still upload a picture of the right size,
  // only black. They ignore the result for that reason.
  bild.assign(static_cast<std::size_t>(seite) * seite * 3, 0);
  const std::int32_t puffer = FgwVBAlloc(seite, seite);
  bool gut = false;
  if (puffer > 0) {
    LadePCX(puffer, datei, 0);
    gut = BildLadeStatus == kFgwBildOk;
    FgwVBSelect(puffer);
    FgwMove(0, seite - 1);
    FgwGetImage(bild.data(), seite, seite);
    FgwVBFree(puffer);
  }
  // Done on the failure path too, so that later drawing goes to the main buffer again.
  FgwVBSelect(VBHaupt);
  if (!gut) ReportWarning("sky picture " + datei + " cannot be read; its texture stays dark");
  return gut;
}

constexpr float kZehnGrad = 10.0f / 57.3f;

}  // namespace

void LoadSkyTextures() {
  std::vector<std::uint8_t> bild;
  for (auto [datei, textur] :
       {std::pair{&HorizontDatei, &HorizontTexturId}, std::pair{&HimmelDatei, &HimmelTexturId}}) {
    LiesBild(*datei, 256, bild);
    FgwFlipImage(bild.data(), 256, 256);
    // The pictures arrive as blue, green, red, while the upload below declares GL_RGB; without the
    // swap red and blue would change places.
    for (std::size_t i = 0; i < bild.size(); i += 3) std::swap(bild[i], bild[i + 2]);
    MakeTexture(256, 256, 0, 0, GL_RGB, GL_RGB, bild.data(), *textur);
  }
  FgwVBSelect(VBHaupt);
}

void LoadFlareTextures() {
  static const std::string* const kDateien[] = {&Flare1Datei, &Flare2Datei, &Flare3Datei};
  std::vector<std::uint8_t> bild, rgba(128 * 128 * 4);
  for (int k = 0; k < 3; ++k) {
    LiesBild(AllgemeinesPfad + *kDateien[k], 128, bild);
    // The picture gives only the opacity; the colour is fixed, a warm tone for the first glare and
    // white for the other two. An all-zero picture gives opacity 0 and so an invisible glare.
    const std::uint8_t r = k == 0 ? 241 : 255, g = k == 0 ? 244 : 255, b = k == 0 ? 198 : 255;
    for (int i = 0; i < 128 * 128; ++i) {
      rgba[4 * i] = r;
      rgba[4 * i + 1] = g;
      rgba[4 * i + 2] = b;
      rgba[4 * i + 3] = bild[3 * i];  // the picture's blue is the glare's opacity
    }
    MakeTexture(128, 128, 0, 0, GL_RGBA, GL_RGBA, rgba.data(), FlareTexturIds[k + 1]);
  }
  FgwVBSelect(VBHaupt);
}

void DrawSkyBox() {
  // The octagons shrink as the eye climbs: on the ground s is 0.9 and the outer one reaches 36000
  // m, at 1800 m above ground s is 0.7 and it reaches 28000 m.
  const float s = 0.9f - AugeUeberGrund / 9000.0f;
  // World z points down. With Wolkenbasis 1500, AugeZ -1000 and AugeUeberGrund 1000, zO is 5000,
  // below the eye, and zI is -10900, far above it.
  const float zO = 2.0f * (Wolkenbasis - AugeZ);
  const float zI = -7.0f * Wolkenbasis - 0.4f * AugeUeberGrund;
  const float X = AugeX, Y = AugeY;
  // O0 .. O7, I0 .. I7 (north, then clockwise), Z.
  static const float kAussen[8][2] = {{100, -40000}, {28800, -28800}, {40000, 100},  {28800, 28800},
                                      {100, 40000},  {-28800, 28800}, {-40000, 100}, {-28800, -28800}};
  static const float kInnen[8][2] = {{100, -36000}, {25400, -25400}, {36000, 100},  {25400, 25400},
                                     {100, 36000},  {-25400, 25400}, {-36000, 100}, {-25400, -25400}};
  float welt[17][3], sicht[17][3];
  for (int k = 0; k < 8; ++k) {
    welt[k][0] = X + kAussen[k][0] * s;
    welt[k][1] = Y + kAussen[k][1] * s;
    welt[k][2] = zO;
    welt[8 + k][0] = X + kInnen[k][0] * s;
    welt[8 + k][1] = Y + kInnen[k][1] * s;
    welt[8 + k][2] = zI;
  }
  welt[16][0] = X + 100;
  welt[16][1] = Y + 100;
  welt[16][2] = AugeZ - 8000;
  if (Cockpitsicht == 1)
    TransformWeltZuCockpitSicht(17, &welt[0][0], &sicht[0][0]);
  else
    TransformWeltZuKamera(17, &welt[0][0], &sicht[0][0]);
  auto ecke = [&](int i) { glVertex3f(sicht[i][1], -sicht[i][2], -sicht[i][0]); };

  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(HorizontTexturId));
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
  glBegin(GL_QUADS);
  // Each of the eight sides shows the whole horizon picture once, with t = 1 on the lower, outer
  // ring. The remainder makes side 7 end at corner 0 and closes the band.
  for (int k = 0; k < 8; ++k) {
    const int n = (k + 1) % 8;
    glTexCoord2f(0, 1);
    ecke(k);
    glTexCoord2f(0, 0);
    ecke(8 + k);
    glTexCoord2f(1, 0);
    ecke(8 + n);
    glTexCoord2f(1, 1);
    ecke(n);
  }
  glEnd();

  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(HimmelTexturId));
  // The first column of kFan is an index into sicht, stored as a float and cast back when drawn.
  // The other two place the ring on the picture's edge: north (8) at the middle of t = 0, east
  // (10) at s = 1, south (12) at t = 1.
  constexpr float m = 0.4980392f, o = 0.7019608f, u = 0.2980392f;
  // Z, then I0, I7, I6, ..., I1 and I0 again.
  static const float kFan[10][3] = {{16, m, m}, {8, m, 0},     {15, u, 0.2f}, {14, 0, m},   {13, u, 0.8f},
                                    {12, m, 1}, {11, o, 0.8f}, {10, 1, m},    {9, o, 0.2f}, {8, m, 0}};
  glBegin(GL_TRIANGLE_FAN);
  for (const auto& v : kFan) {
    glTexCoord2f(v[1], v[2]);
    ecke(static_cast<int>(v[0]));
  }
  glEnd();
  glDisable(GL_TEXTURE_2D);
}

std::array<float, 3> SonnenRichtung(float t) {
  // Minutes from noon. At 15:00 t is 54000, m is 180 and a is -30 / 57.3, which gives about
  // (-0.49, 0.17, -0.87), a sun in the west. The vector is not exactly of length 1 (about 1.015 at
  // noon), so normalise it where that matters.
  const float m = t / 60.0f - 720.0f;
  const float a = -(m * 180.0f / 1080.0f / 57.3f);
  return {std::cos(kZehnGrad) * std::sin(a), std::sin(kZehnGrad), -std::cos(a)};
}

void DrawSunAndFlares(float t) {
  const std::array<float, 3> d = SonnenRichtung(t);
  SunX = d[0];
  SunY = d[1];
  float f = 0, r = 0, u = 0;
  // z leaves out the height of the eye: at 1200 km, an eye at 3000 m shifts the sun by only about
  // 0.14 degrees.
  const float x = AugeX + 1200000.0f * d[0], y = AugeY + 1200000.0f * d[1], z = 1200000.0f * d[2];
  if (Cockpitsicht == 1)
    PunktZuCockpitSicht(x, y, z, f, r, u);
  else
    PunktZuKamera(x, y, z, f, r, u);
  // Written as a negation so that a NaN from the transform also ends the drawing.
  if (!(f > 100000.0f)) return;
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  constexpr float w = 400000.0f;
  // All three glares cover the same square, so their opacities build up over one another.
  for (int k = 1; k <= 3; ++k) {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(FlareTexturIds[k]));
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(r, -u, -f);
    glTexCoord2f(1, 0);
    glVertex3f(r + w, -u, -f);
    glTexCoord2f(1, 1);
    glVertex3f(r + w, -u - w, -f);
    glTexCoord2f(0, 1);
    glVertex3f(r, -u - w, -f);
    glEnd();
  }
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
}

}  // namespace gw
