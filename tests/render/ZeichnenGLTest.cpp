// Pixel-level checks of the OpenGL primitives and the texture-font text in a
// real window (run under Xvfb; skipped without a display): rectangles, lines
// and text land where they are meant to, the GL state they leave, and the
// short-cable and empty-text cases.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "controls/Blickwinkel.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "platform/FgwZeichnen.h"
#include "render/Display.h"
#include "render/Primitive.h"
#include "render/TexturText.h"
#include "render/Transform.h"
#include "support/GLTestfenster.h"
#include "support/TestSupport.h"

namespace {

using gwtest::Pixel;
using gwtest::Zaehle;

constexpr int W = 200, H = 150;

class GLFenster : public testing::Test {
 protected:
  void SetUp() override {
    if (!fenster_.Oeffnen(W, H)) GTEST_SKIP() << "no display";
    ASSERT_GT(fenster_.kontext(), 0);
    gw::DC1 = fenster_.fenster();
    gw::RC1 = fenster_.kontext();
    gw::BildBreite = W;
    gw::BildHoehe = H;
    gw::ClipMaxX = W - 1;
    gw::ClipMaxY = H - 1;
    gw::Seitenverhaeltnis = static_cast<float>(W) / H;
    gw::Sichtwinkel = 60;
    glViewport(0, 0, W, H);
    gw::SetzeGLGrundzustand();
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
    // Eye at the origin, every angle 0: both views look east.
    gw::AugeX = gw::AugeY = gw::AugeZ = 0;
    gw::KameraGier = gw::KameraNick = gw::KameraRoll = 0;
    gw::Cockpitsicht = 0;
    gw::UpdateWinkelSinCos();
    gw::BuildMatrizen();
  }

  static void Perspektive() { gw::SetPerspektive(0.5f, 20000); }

  gwtest::GLTestfenster fenster_;
};

TEST_F(GLFenster, FillRect2DLandsOnItsCornersAndLeavesTheBlendState) {
  // Given clockwise (upper left first) as the program's front faces are.
  gw::FillRect2D(20, 100, 80, 40, 1, 0, 0, 1);
  EXPECT_EQ(Pixel(50, 70), 0xFF0000);
  EXPECT_EQ(Pixel(21, 41), 0xFF0000);
  EXPECT_EQ(Pixel(78, 99), 0xFF0000);
  EXPECT_EQ(Pixel(18, 70), 0);
  EXPECT_EQ(Pixel(82, 70), 0);
  EXPECT_EQ(Pixel(50, 38), 0);
  EXPECT_EQ(Pixel(50, 102), 0);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));

  // Opaque leaves blending as it was; translucent blends and switches it off.
  glEnable(GL_BLEND);
  gw::FillRect2D(120, 100, 180, 40, 0, 1, 0, 1.0f);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_EQ(Pixel(150, 70), 0x00FF00);
  glDisable(GL_BLEND);
  gw::FillRect2D(20, 100, 80, 40, 0, 0, 1, 0.4f);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  const int c = Pixel(50, 70);
  EXPECT_NEAR((c >> 16) & 255, 153, 2);  // 0.6 of the red below
  EXPECT_NEAR(c & 255, 102, 2);          // 0.4 of blue
}

TEST_F(GLFenster, FrameRect2DDrawsTheOutlineOnly) {
  gw::FrameRect2D(30, 110, 170, 30, 1, 1, 1, 1);
  EXPECT_EQ(Pixel(100, 70), 0);
  EXPECT_GT(Zaehle(95, 105, 28, 32), 0);    // bottom edge
  EXPECT_GT(Zaehle(95, 105, 108, 112), 0);  // top edge
  EXPECT_GT(Zaehle(28, 32, 65, 75), 0);     // left edge
  EXPECT_GT(Zaehle(168, 172, 65, 75), 0);   // right edge
  EXPECT_EQ(Zaehle(40, 160, 40, 100), 0);
}

// With all angles 0 the camera at the eye looks east (x), right is south (y),
// down is z.  At Sichtwinkel 60 a unit at depth 1 is 75 / tan 30 pixels.
constexpr double kF = 75 / 0.57735027;

TEST_F(GLFenster, LinesLandWhereTheViewFrameSays) {
  Perspektive();
  // A view-frame line 10 m ahead, 1 m either side, 0.5 m above the axis.
  gw::DrawLine3D(10, -1, -0.5f, 10, 1, -0.5f, 1, 1, 1, 1);
  const int y = static_cast<int>(75 + 0.05 * kF);  // above the centre (GL y up)
  int hits = 0;
  for (int yy = y - 1; yy <= y + 1; ++yy) hits += Pixel(100, yy) != 0;
  EXPECT_GT(hits, 0);
  EXPECT_EQ(Zaehle(0, W - 1, 0, 70), 0);  // nothing below the centre
  const int halb = static_cast<int>(0.1 * kF);
  EXPECT_GT(Zaehle(100 + halb - 3, 100 + halb - 1, y - 1, y + 1), 0);
  EXPECT_EQ(Zaehle(100 + halb + 2, W - 1, 0, H - 1), 0);

  // A world line through the camera: 50 m east of the eye, 10 m south, 5 m up.
  glClear(GL_COLOR_BUFFER_BIT);
  gw::AugeX = 1000;
  gw::AugeY = 2000;
  gw::AugeZ = -300;
  gw::Cockpitsicht = 0;
  gw::DrawSoftLine3D(1050, 2010, -305, 1050, 2010, -295, 2, 0, 1, 0, 1);
  const int x = static_cast<int>(100 + 10.0 / 50 * kF);  // right of the centre
  EXPECT_GT(Zaehle(x - 2, x + 2, 75 + 10, 75 + 10), 0);  // 5 m up ... 5 m down
  EXPECT_GT(Zaehle(x - 2, x + 2, 75 - 10, 75 - 10), 0);
  EXPECT_EQ(Zaehle(0, 100, 0, H - 1), 0);  // nothing left of the centre
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  gw::DrawSoftLine3D(1050, 2010, -305, 1050, 2010, -295, 2, 0, 1, 0, 0.999f);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(GLFenster, SegmentedCableDrawsItsEndsOnly) {
  Perspektive();
  // A 120 m cable across the cockpit view at 100 m: S at 60 m right, E at
  // 60 m left; 24 segments: the one at S and the four at E are drawn.
  gw::DrawSegmentedLine3D(100, -60, 0, 100, 60, 0, 1, 1, 1, 1);
  auto spalte = [](double lateral) { return static_cast<int>(100 + lateral / 100 * kF); };
  EXPECT_GT(Zaehle(spalte(57) - 1, spalte(57) + 1, 72, 78), 0);
  EXPECT_EQ(Zaehle(spalte(40), spalte(50), 0, H - 1), 0);
  EXPECT_EQ(Zaehle(spalte(-35), spalte(35), 0, H - 1), 0);
  EXPECT_GT(Zaehle(spalte(-50) - 1, spalte(-50) + 1, 72, 78), 0);
  EXPECT_GE(Zaehle(spalte(-58), spalte(-58), 70, 80), 3);  // 4 px wide at E
  float breite = 0;
  glGetFloatv(GL_LINE_WIDTH, &breite);
  EXPECT_EQ(breite, 4);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(GLFenster, ShortCableIsOneSegmentAndNothingOutsideIt) {
  Perspektive();
  struct Fall {
    float laenge;
  } faelle[] = {{3}, {0}, {12}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "length " << f.laenge);
    glClear(GL_COLOR_BUFFER_BIT);
    gw::DrawSegmentedLine3D(20, -f.laenge / 2, 0, 20, f.laenge / 2, 0, 1, 1, 1, 1);
    const int rand = static_cast<int>(f.laenge / 2 / 20 * kF) + 4;
    EXPECT_EQ(Zaehle(0, 100 - rand, 0, H - 1), 0);
    EXPECT_EQ(Zaehle(100 + rand, W - 1, 0, H - 1), 0);
    EXPECT_EQ(Zaehle(0, W - 1, 0, 70), 0);
    EXPECT_EQ(Zaehle(0, W - 1, 80, H - 1), 0);
    if (f.laenge > 0) {
      EXPECT_GT(Zaehle(95, 105, 72, 78), 0);
    }
  }
}

TEST_F(GLFenster, PointSpritesBySizeAndTheirLimits) {
  EXPECT_EQ(gw::PointSpriteSize(0), 30);
  EXPECT_EQ(gw::PointSpriteSize(3000), 8);  // 7.5 rounds to the even 8
  EXPECT_EQ(gw::PointSpriteSize(4268), 2);
  EXPECT_EQ(gw::PointSpriteSize(6000), 2);
  Perspektive();
  gw::AugeX = gw::AugeY = gw::AugeZ = 0;
  gw::DrawPointSprite3D(1, 100, 0, 0, 100, 0, 0, 0x010101);
  EXPECT_EQ(Zaehle(0, W - 1, 0, H - 1), 0);
  gw::DrawPointSprite3D(3, 6000, 0, 0, 100, 0, 0, 0x010101);  // A 6000 m away
  EXPECT_EQ(Zaehle(0, W - 1, 0, H - 1), 0);
  // Three points from 4 m (skipped) through 52 m to 100 m along the axis.
  gw::DrawPointSprite3D(3, 4, 0, 0, 100, 0, 0, 0x000100);
  EXPECT_GE(Pixel(100, 75) >> 8 & 255, 250);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_POINT_SMOOTH));
}

// A font picture with only glyph "a" (index 0) white in every glyph set.
void SchreibeFontBild() {
  gw::FgwInit();
  const int vb = gw::FgwVBAlloc(256, 256);
  gw::FgwVBSelect(vb);
  gw::FgwSetColor(gw::FgwMapRGB(255, 255, 255));
  gw::FgwRectFill(0, 5, 0, 6);      // 6 x 8 set: rows -1 .. 6
  gw::FgwRectFill(0, 11, 41, 56);   // 12 x 16 set: rows 41 .. 56
  gw::FgwRectFill(0, 7, 120, 136);  // 8 x 15 sets at 135 and 137: rows 120 .. 136
  const std::string base = gwtest::MakeTempFolder("font");
  ASSERT_EQ(gw::FgwSavePCX(0, 255, 0, 255, base + "Font6_12_9.PCX"), 0);
  gw::FgwVBFree(vb);
  gw::AllgemeinesPfad = base;
  gw::TexturFontDatei = "Font6_12_9.PCX";
  gw::VBHaupt = gw::FgwVBAlloc(W, H);
}

TEST_F(GLFenster, GLText2DPlacesItsCharactersByTheSizeTable) {
  SchreibeFontBild();
  gw::LoadTextFont();
  ASSERT_GT(gw::FontTexture, 0);
  struct Fall {
    int x, y, groesse, ausrichtung;
    std::string text;
    int links, breite, hoehe;  // the white quad expected
  } faelle[] = {
      {50, 60, 12, -1, "a", 50, 12, 16},
      {100, 20, 10, 0, "aaa", 90, 10, 16},  // odd length centred: starts at 90
      {150, 20, 16, 1, "ba", 134, 16, 30},  // ends at 150; "b" is not in the picture
      {10, 100, 6, -1,
       "\xFC"
       "a",
       16, 6, 8},  // a character outside the order leaves a gap
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text + " size " + std::to_string(f.groesse));
    glClear(GL_COLOR_BUFFER_BIT);
    gw::GLText2D(f.x, f.y, f.groesse, f.ausrichtung, 1, 1, 0, f.text);
    // The first drawn quad: fully inside, nothing just left or below or above.
    EXPECT_EQ(Pixel(f.links + 1, f.y + 1), 0xFFFF00);
    EXPECT_EQ(Pixel(f.links + f.breite - 2, f.y + f.hoehe - 2), 0xFFFF00);
    EXPECT_EQ(Pixel(f.links - 1, f.y + f.hoehe / 2), 0);
    EXPECT_EQ(Pixel(f.links + 1, f.y - 1), 0);
    EXPECT_EQ(Pixel(f.links + 1, f.y + f.hoehe + 1), 0);
  }
  // Characters advance by the size, drawn or not.
  glClear(GL_COLOR_BUFFER_BIT);
  gw::GLText2D(10, 10, 12, -1, 1, 1, 1, "a a");
  EXPECT_EQ(Pixel(15, 15), 0xFFFFFF);
  EXPECT_EQ(Pixel(27, 15), 0);
  EXPECT_EQ(Pixel(39, 15), 0xFFFFFF);
  // The state afterwards.
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  GLint env = 0;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
  EXPECT_EQ(env, GL_REPLACE);
}

TEST_F(GLFenster, GLText3DWithAnEmptyTextDrawsNothingAndRestoresTheState) {
  SchreibeFontBild();
  gw::LoadTextFont();
  Perspektive();
  gw::AugeKoerper = {0, 0, 0};
  glEnable(GL_FOG);
  gw::GLText3D(12, "", 2, 0, 0, 0.5f, 0.1f, 1, 1, 1);
  EXPECT_EQ(Zaehle(0, W - 1, 0, H - 1), 0);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  EXPECT_FALSE(glIsEnabled(GL_FOG));
  GLint env = 0;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
  EXPECT_EQ(env, GL_REPLACE);
  // One character 2 m ahead of the eye, 0.5 m wide, right of the axis.
  gw::GLText3D(12, "a", 2, 0.5f, 0, 0.5f, 0.1f, 1, 1, 1);
  const int mitte = static_cast<int>(100 + 0.5 / 2 * kF);
  EXPECT_EQ(Pixel(mitte, 75), 0xFFFFFF);
  EXPECT_EQ(Zaehle(0, 100, 0, H - 1), 0);
}

TEST_F(GLFenster, LabelInTheSceneFacesTheEye) {
  SchreibeFontBild();
  gw::LoadTextFont();
  gw::Cockpitsicht = 0;
  // The eye 100 m north of the label's anchor, looking south.
  gw::AugeX = 500;
  gw::AugeY = 400;
  gw::AugeZ = -10;
  gw::KameraGier = 1.5706806f;
  gw::UpdateWinkelSinCos();
  gw::BuildMatrizen();
  Perspektive();
  glFogi(GL_FOG_MODE, GL_LINEAR);  // fog far beyond the label
  glFogf(GL_FOG_START, 100000);
  glFogf(GL_FOG_END, 200000);
  glEnable(GL_FOG);
  // "ab": only "a" has a picture; the first character stands at the east
  // end, which is the viewer's left.
  gw::GLTextInScene(12, "ab", 500, 500, -8, 20, 20, 1, 1, 1);
  EXPECT_GT(Zaehle(76, 98, 74, 96), 200);
  EXPECT_EQ(Zaehle(102, W - 1, 0, H - 1), 0);
  EXPECT_TRUE(glIsEnabled(GL_FOG));  // the scene label keeps the fog
}

}  // namespace
