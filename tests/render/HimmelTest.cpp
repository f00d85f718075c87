// Sky and sun: the sun's direction over the day (rising in the east), and in
// a real window the dome overhead, the band at the horizon, and the glare
// drawn only when the sun lies ahead.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "controls/Blickwinkel.h"
#include "flight/Position.h"
#include "render/Himmel.h"
#include "render/KleineLandschaft.h"
#include "render/Transform.h"

namespace {

using namespace gw;

TEST(Himmel, TheSunRisesInTheEastAndSetsInTheWest) {
  struct Case {
    float stunde;
    float sunX;
  } cases[] = {{12, 0}, {15, -0.4924039f}, {9, 0.4924039f}, {21, -0.9848078f}, {3, 0.9848078f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stunde);
    DrawSunAndFlares(c.stunde * 3600);  // without a context it draws nothing
    EXPECT_NEAR(SunX, c.sunX, 1e-4f);
    EXPECT_NEAR(SunY, std::sin(10 / 57.3f), 1e-6f) << "the same all day";
  }
  EXPECT_LT(SonnenRichtung(12 * 3600)[2], -0.98f) << "high at noon";
  EXPECT_NEAR(SonnenRichtung(21 * 3600)[2], 0, 2e-4f) << "on the horizon at 21:00";
}

class HimmelGL : public gwtest::GLTest {
 protected:
  static std::int32_t Textur(int w, unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    std::vector<unsigned char> bild(static_cast<std::size_t>(w) * w * 4);
    for (int i = 0; i < w * w; ++i) {
      bild[4 * i] = r;
      bild[4 * i + 1] = g;
      bild[4 * i + 2] = b;
      bild[4 * i + 3] = a;
    }
    std::int32_t t = 0;
    MakeTexture(w, w, 0, 0, GL_RGBA, GL_RGBA, bild.data(), t);
    return t;
  }
  void Blick(float gier, float nick) {
    KameraGier = gier;
    KameraNick = nick;
    KameraRoll = 0;
    UpdateWinkelSinCos();
    BuildMatrizen();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    SetPerspektive(5000, 2000000);
  }
};

TEST_F(HimmelGL, TheDomeOverheadTheBandAroundAndTheGlareAhead) {
  HorizontTexturId = Textur(256, 200, 220, 240, 255);
  HimmelTexturId = Textur(256, 40, 80, 200, 255);
  for (int k = 1; k <= 3; ++k) FlareTexturIds[k] = Textur(128, 255, 255, 255, 120);
  Cockpitsicht = 0;
  AugeX = AugeY = 0;
  AugeZ = -1000;
  AugeUeberGrund = -500;
  Wolkenbasis = 1500;
  // Straight up: the dome; level: the band, and the dome above it (below the
  // band the far terrain is drawn).
  Blick(0, 1.5f);
  DrawSkyBox();
  EXPECT_EQ(Pixel(W / 2, H / 2), 0x2850C8);
  Blick(0, 0);
  DrawSkyBox();
  EXPECT_EQ(Pixel(W / 2, H / 2), 0xC8DCF0);
  for (int x : {0, W - 1})
    for (int y : {H / 2, H - 1}) EXPECT_NE(Pixel(x, y), 0) << x << ", " << y;
  EXPECT_EQ(Pixel(W / 2, H - 1), 0x2850C8) << "30 degrees up: the dome";
  // At 15:00 the sun stands south-west, 60 degrees high: the glare is drawn
  // with its upper left corner at the sun, looking toward it; looking away
  // nothing is drawn.
  const auto d = SonnenRichtung(15 * 3600);
  const float gier = std::atan2(d[1], d[0]), nick = std::atan2(-d[2], std::hypot(d[0], d[1]));
  Blick(gier, nick - 0.1f);
  DrawSunAndFlares(15 * 3600);
  EXPECT_GT(Pixel(W / 2 + 10, H / 2) & 0xFF, 100) << "glare beside the sun point";
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  Blick(gier + 3.14159f, 0);
  DrawSunAndFlares(15 * 3600);
  for (int x : {0, W / 2, W - 1})
    for (int y : {0, H / 2, H - 1}) EXPECT_EQ(Pixel(x, y), 0);
  EXPECT_NEAR(SunX, -0.4924039f, 1e-4f) << "set whether seen or not";
}

}  // namespace
