// Display, OpenGL set-up and texture upload, read back from the frame buffer
// (needs a display: the suite runs under Xvfb with Mesa).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "platform/Report.h"
#include "render/Display.h"
#include "render/NearMesh.h"
#include "render/Primitive.h"
#include "render/TexturText.h"

namespace {

// InitDisplay takes its size and colour depth from these globals, so they must be set before it
// runs. The second window is switched off here; a test that wants it sets ZweitesFenster after
// this call.
void Screen(int w, int h) {
  gw::BildBreite = w;
  gw::BildHoehe = h;
  gw::Farbtiefe = 32;
  gw::ZweitesFenster = 0;
}

// One pixel as read back, compared exactly. Channels are ints so that a failure message prints
// numbers; streamed as unsigned char they would come out as characters.
struct Px {
  int r, g, b;
  bool operator==(const Px& o) const { return r == o.r && g == o.g && b == o.b; }
};
std::ostream& operator<<(std::ostream& os, const Px& p) {
  return os << "(" << p.r << "," << p.g << "," << p.b << ")";
}

// Reads the back buffer, so a test has to look before it swaps, or swap again to see the other
// buffer. The kit counts rows from the top: in the 480-row window its row y is row 479 - y here.
Px ReadBack(int x, int y) {  // GL window coordinates, origin bottom-left
  unsigned char p[4] = {};
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p);
  return {p[0], p[1], p[2]};
}

// Gives each test a fresh 640 x 480 window with its context current. Haze colour and fog radius go
// in ahead of the set-up calls because the fog state is derived from them.
class DisplayGL : public testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, but GoogleTest still calls TearDown, so
    // AppShutdown also follows an AppInit that returned false. A failed assertion on RC1 below has
    // the same effect.
    if (!gw::AppInit("Gleitwerk")) GTEST_SKIP() << "no display";
    Screen(640, 480);
    gw::DunstFarbe = {0.5f, 0.6f, 0.7f};
    gw::FogRadius = 12000.0f;
    gw::InitDisplay();
    gw::InitOpenGL();
    ASSERT_NE(gw::RC1, 0);
  }
  void TearDown() override { gw::AppShutdown(); }
};

TEST_F(DisplayGL, MakesTheWindowTheContextAndTheBuffers) {
  EXPECT_EQ(gw::DC1, 1);
  EXPECT_EQ(gw::CurrentGLContext(), gw::RC1);
  EXPECT_GE(gw::WindowDepthBits(gw::DC1), 24);
  int w = 0, h = 0;
  gw::GetWindowClientSize(gw::DC1, w, h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  EXPECT_EQ(gw::RendererName, "OpenGL");
  // 1.15 is the scale for a width of 640. The clip limits are the last valid pixel, hence one less
  // than width and height.
  EXPECT_FLOAT_EQ(gw::ViewportSkala, 1.15f);
  EXPECT_EQ(gw::ClipMaxX, 639);
  EXPECT_EQ(gw::ClipMaxY, 479);
  struct Buf {
    const char* name;
    int handle, w, h;
  } bufs[] = {{"VBHaupt", gw::VBHaupt, 640, 480},
              {"LadeBildVB", gw::LadeBildVB, 640, 480},
              {"VB1024", gw::VB1024, 1024, 1024},
              {"VB2048", gw::VB2048, 2048, 2048},
              {"VBPatch", gw::VBPatch, 128, 128},
              {"VBFoto", gw::VBFoto, 640, 480},
              {"VBCockpitBitmap", gw::VBCockpitBitmap, 640, 480},
              {"VBPanel512", gw::VBPanel512, 512, 512},
              {"VBTextur128", gw::VBTextur128, 128, 128},
              {"VBTextur256", gw::VBTextur256, 256, 256}};
  // Starting from 0 also demands that the first handle is positive. Each later one must exceed its
  // predecessor, so a reordering of the allocations has to be repeated in the table.
  int previous = 0;
  for (const auto& b : bufs) {
    SCOPED_TRACE(b.name);
    gw::FgwBufferInfo info;
    ASSERT_TRUE(gw::FgwVBInfo(b.handle, info));
    EXPECT_EQ(info.width, b.w);
    EXPECT_EQ(info.height, b.h);
    EXPECT_EQ(info.depth, 24);
    EXPECT_GT(b.handle, previous) << "allocated in the order of the table";
    previous = b.handle;
  }
  // The cached pixel pointer has to be the address of the main buffer, and that buffer stays
  // selected after the set-up, so kit drawing lands in it without a further select.
  EXPECT_EQ(gw::VBHauptPixel, gw::FgwVBAddress(gw::VBHaupt));
  EXPECT_EQ(gw::FgwVBSelected(), gw::VBHaupt);
  EXPECT_EQ(gw::FgwGetDC(), gw::DC1);

  // The default state.
  GLint v = 0;
  // Clockwise polygons face the viewer and back faces are culled, so geometry wound
  // counter-clockwise on screen disappears unless culling is switched off.
  glGetIntegerv(GL_FRONT_FACE, &v);
  EXPECT_EQ(v, GL_CW);
  glGetIntegerv(GL_CULL_FACE_MODE, &v);
  EXPECT_EQ(v, GL_BACK);
  glGetIntegerv(GL_SHADE_MODEL, &v);
  EXPECT_EQ(v, GL_FLAT);
  glGetIntegerv(GL_DEPTH_FUNC, &v);
  EXPECT_EQ(v, GL_LESS);
  glGetIntegerv(GL_FOG_MODE, &v);
  EXPECT_EQ(v, GL_LINEAR);
  glGetIntegerv(GL_FOG_HINT, &v);
  EXPECT_EQ(v, GL_FASTEST);
  GLfloat f[4] = {};
  glGetFloatv(GL_FOG_START, f);
  // With FogRadius at 12000 the fog begins at 6000.
  EXPECT_FLOAT_EQ(f[0], 6000.0f);
  glGetFloatv(GL_CURRENT_COLOR, f);
  // Red, green and blue at 1 add up to 3, which means white; alpha is left out of the sum.
  EXPECT_FLOAT_EQ(f[0] + f[1] + f[2], 3.0f);
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(glIsEnabled(GL_FOG));
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  // The fog colour is the haze colour with an alpha of 1 appended, since OpenGL takes four
  // components.
  EXPECT_FLOAT_EQ(gw::NebelFarbe[0], 0.5f);
  EXPECT_FLOAT_EQ(gw::NebelFarbe[2], 0.7f);
  EXPECT_FLOAT_EQ(gw::NebelFarbe[3], 1.0f);
}

TEST_F(DisplayGL, TranslucentDrawingBlendsByAlphaFromTheSetUpOn) {
  // Source alpha, one minus source alpha is the one blend function of the
  // program, in force before any part of the scene has set it.
  GLint v = 0;
  glGetIntegerv(GL_BLEND_SRC, &v);
  EXPECT_EQ(v, GL_SRC_ALPHA);
  glGetIntegerv(GL_BLEND_DST, &v);
  EXPECT_EQ(v, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // White at alpha 0.4 over black gives 0.4 * 255 + 0.6 * 0 = 102. The tolerance of 2 covers
  // rounding in the frame buffer. The sampled point (30, 30) lies well inside the rectangle.
  gw::FillRect2D(10, 60, 60, 10, 1, 1, 1, 0.4f);
  Px p = ReadBack(30, 30);
  EXPECT_NEAR(p.r, 102, 2) << p;
  EXPECT_NEAR(p.g, 102, 2) << p;
}

TEST_F(DisplayGL, VirtualBufferThroughOpenGLNeedsRedAndBlueExchanged) {
  // The kit writes blue-green-red; glDrawPixels takes the bytes as red-green-
  // blue, so a caller exchanges red and blue first.
  gw::FgwVBSelect(gw::VBHaupt);
  // Swaps red and blue on the way in, so the colours passed to it are those expected on screen.
  auto put = [](int x, int y, Px c) { gw::FgwWritePixel(x, y, gw::FgwMapRGB(c.b, c.g, c.r)); };
  put(0, 479, {255, 0, 0});    // kit bottom-left
  put(639, 479, {0, 255, 0});  // kit bottom-right
  put(0, 0, {0, 0, 255});      // kit top-left
  put(639, 0, {255, 255, 0});  // kit top-right
  // Grey tells a pixel the call never covered from one it drew black: the untouched centre of the
  // buffer must arrive as black.
  glClearColor(0.5f, 0.5f, 0.5f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gw::ZeigeVirtualBufferGL();
  EXPECT_EQ(ReadBack(0, 0), (Px{255, 0, 0}));
  EXPECT_EQ(ReadBack(639, 0), (Px{0, 255, 0}));
  EXPECT_EQ(ReadBack(0, 479), (Px{0, 0, 255}));
  EXPECT_EQ(ReadBack(639, 479), (Px{255, 255, 0}));
  EXPECT_EQ(ReadBack(320, 240), (Px{0, 0, 0}));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_FOG));
}

TEST_F(DisplayGL, VirtualBufferThroughOpenGLIgnoresTheDepthBuffer) {
  // A quit dialog over a frame whose depth buffer holds the nearest values
  // (or was never cleared) must still be seen.
  gw::FgwVBSelect(gw::VBHaupt);
  // Kit row 469 is window row 479 - 469 = 10.
  gw::FgwWritePixel(10, 469, gw::FgwMapRGB(0, 0, 250));  // red once exchanged
  // Depth 0 is the nearest value, and under GL_LESS no fragment can pass against it. The pixel can
  // appear only if the depth test is out of the way during the copy. The clear value is OpenGL
  // state, so it is put back to 1 afterwards.
  glClearDepth(0.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  gw::ZeigeVirtualBufferGL();
  EXPECT_EQ(ReadBack(10, 10), (Px{250, 0, 0}));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST)) << "the depth test is back on for the scene";
}

TEST_F(DisplayGL, FadeScreenDarkensBothBuffersWhateverTheDepthBufferHolds) {
  // The last frame's depth buffer holds the cockpit close in front of the
  // eye, nearer than the fading quads; the whole window still goes dark.
  for (int buffer = 0; buffer < 2; ++buffer) {
    glClearColor(1, 1, 1, 1);
    glClearDepth(0.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gw::SwapWindow(gw::DC1);
  }
  // Changes only the value for later clears; the depth buffer still holds 0 when FadeScreen draws.
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  gw::FadeScreen();
  for (int buffer = 0; buffer < 2; ++buffer) {
    SCOPED_TRACE(buffer);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{320, 240}, std::pair{639, 479}}) {
      Px p = ReadBack(x, y);
      // The sum of the three channels may reach 5 of 765, which leaves room for the rounding of
      // blended darkening. Two opposite corners and the centre stand for the whole window.
      EXPECT_LT(p.r + p.g + p.b, 6) << x << ", " << y << ": " << p;
    }
    gw::SwapWindow(gw::DC1);
  }
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(DisplayGL, VirtualBufferThroughTheKitShowsTrueColoursInBothBuffers) {
  gw::FgwVBSelect(gw::VBHaupt);
  // No exchange of red and blue on this path, unlike the one through glDrawPixels. Kit row 479 is
  // window row 0, and kit row 0 is window row 479.
  gw::FgwWritePixel(0, 479, gw::FgwMapRGB(200, 10, 20));
  gw::FgwWritePixel(5, 0, gw::FgwMapRGB(30, 40, 250));
  gw::ZeigeVirtualBuffer(gw::VBHaupt);
  EXPECT_EQ(ReadBack(0, 0), (Px{200, 10, 20}));
  EXPECT_EQ(ReadBack(5, 479), (Px{30, 40, 250}));
  gw::SwapWindow(gw::DC1);  // the other buffer holds it too
  EXPECT_EQ(ReadBack(0, 0), (Px{200, 10, 20}));
  EXPECT_EQ(ReadBack(5, 479), (Px{30, 40, 250}));
  EXPECT_EQ(gw::CurrentGLContext(), gw::RC1);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST)) << "the kit's copy leaves the 3D state alone";
}

TEST_F(DisplayGL, MakeTextureUploadsWithTheRequestedFilteringAndEdges) {
  // Linear filtering needs both glatt and linear; either one at 0 gives nearest. Edge 0 clamps and
  // 1 repeats. Smaller levels exist only where mipmap and terrainMipmaps are both 1.
  struct Case {
    gw::Byte mipmap, glatt, linear, terrainMipmaps;
    int edge;
    GLint minFilter, magFilter, wrap;
    bool levels;
  } cases[] = {
      {0, 0, 1, 1, 0, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, false},
      {0, 1, 1, 1, 0, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, false},
      {0, 1, 0, 1, 0, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, false},
      {1, 1, 1, 1, 1, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_REPEAT, true},
      {1, 0, 1, 1, 1, GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST, GL_REPEAT, true},
      {1, 1, 1, 0, 0, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_CLAMP_TO_EDGE, false},
  };
  // Each row is 6 bytes without padding, so the upload needs an unpack alignment below OpenGL's
  // default of 4. With 4 the second row would be read from byte 8 instead of 6, past the end of
  // the array.
  const unsigned char texels[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};  // 2 x 2 RGB
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mipmap " << int(c.mipmap) << " glatt " << int(c.glatt) << " linear "
                                    << int(c.linear) << " edge " << c.edge);
    gw::LinearFilter = c.linear;
    gw::TerrainMipmaps = c.terrainMipmaps;
    gw::TexEdgeMode = c.edge;
    // An impossible name, so that the check below fails if the call does not store one.
    std::int32_t tex = -1;
    gw::MakeTexture(2, 2, c.mipmap, c.glatt, GL_RGB, GL_RGB, texels, tex);
    ASSERT_GT(tex, 0);
    GLint v = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &v);
    // The new texture stays bound, and the queries that follow depend on it.
    EXPECT_EQ(v, tex);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &v);
    EXPECT_EQ(v, c.minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &v);
    EXPECT_EQ(v, c.magFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &v);
    EXPECT_EQ(v, c.wrap);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &v);
    EXPECT_EQ(v, c.wrap);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &v);
    // Level 1 of a 2 x 2 texture is 1 x 1. OpenGL reports width 0 for a level that was not
    // defined.
    EXPECT_EQ(v, c.levels ? 1 : 0);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &v);
    // Replace mode shows texels as they are, whatever the current colour.
    EXPECT_EQ(v, GL_REPLACE);
    GLuint name = static_cast<GLuint>(tex);
    glDeleteTextures(1, &name);
  }

  // The texels on screen: a quad over 64 x 64 pixels, nearest filtering.
  gw::LinearFilter = 1;
  gw::TexEdgeMode = 0;
  std::int32_t tex = 0;
  gw::MakeTexture(2, 2, 0, 0, GL_RGB, GL_RGB, texels, tex);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  // The quad below runs counter-clockwise, which the set-up treats as a back face; with culling on
  // nothing would be drawn.
  glDisable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // One unit per pixel, so each texel covers 32 x 32 pixels and the samples at 10 and 50 fall on
  // either side of the border.
  glOrtho(0, 640, 0, 480, -1, 1);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(0, 0);
  glTexCoord2f(1, 0);
  glVertex2f(64, 0);
  glTexCoord2f(1, 1);
  glVertex2f(64, 64);
  glTexCoord2f(0, 1);
  glVertex2f(0, 64);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  EXPECT_EQ(ReadBack(10, 10), (Px{255, 0, 0}));  // first texel: t = 0, s = 0
  EXPECT_EQ(ReadBack(50, 10), (Px{0, 255, 0}));
  EXPECT_EQ(ReadBack(10, 50), (Px{0, 0, 255}));
  EXPECT_EQ(ReadBack(50, 50), (Px{255, 255, 255}));
}

TEST_F(DisplayGL, PerspectivesOfTheRenderPasses) {
  gw::Sichtwinkel = 60.0f;
  gw::Seitenverhaeltnis = 4.0f / 3.0f;
  gw::SetPerspektive(1.0f, 1000.0f);
  GLfloat m[16];
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  // The projection matrix stays the current one after the call, so code that goes on to the
  // modelview has to switch itself.
  EXPECT_EQ(mode, GL_PROJECTION);
  glGetFloatv(GL_PROJECTION_MATRIX, m);
  // The matrix is stored by columns. Element 5 is the cotangent of half the vertical angle, 1 /
  // tan 30 = 1.732; element 0 is that divided by the aspect ratio, 1.299.
  EXPECT_NEAR(m[5], 1.0 / std::tan(30.0 * M_PI / 180.0), 1e-4);
  EXPECT_NEAR(m[0], m[5] * 0.75, 1e-4);
  EXPECT_NEAR(m[10], -(1000.0 + 1.0) / (1000.0 - 1.0), 1e-4);

  // Mode 1 has the wider angle of 28.7 degrees; modes 0 and 2 share 19.7.
  struct Case {
    int modus;
    double fov;
  } cases[] = {{1, 28.7}, {0, 19.7}, {2, 19.7}};
  for (const auto& c : cases) {
    gw::ZweitesFensterModus = c.modus;
    gw::SetCockpitPerspektive();
    glGetFloatv(GL_PROJECTION_MATRIX, m);
    EXPECT_NEAR(m[5], 1.0 / std::tan(c.fov / 2 * M_PI / 180.0), 1e-3) << c.modus;
    // Element 14 is -2 * far * near / (far - near). With near 0.05 and far 10 that is -1 / 9.95 =
    // -0.1005, which pins both planes.
    EXPECT_NEAR(m[14], -2.0 * 10 * 0.05 / (10 - 0.05), 1e-4);
  }
}

TEST(Display, FullScreenUnlessTheSecondWindowNeedsTheDesktop) {
  if (!gw::AppInit("Gleitwerk")) GTEST_SKIP() << "no display";
  int dw = 0, dh = 0;
  gw::GetDesktopSize(dw, dh);
  ASSERT_GT(dw, 0);
  // A mode the display offers (its own size, the one mode a virtual X server has).
  Screen(dw, dh);
  // InitDisplay runs twice in one session, so the second call also has to take over from the
  // window of the first.
  gw::ZweitesFenster = 1;
  gw::InitDisplay();
  EXPECT_FALSE(gw::FullscreenActive()) << "with the second window the desktop's mode stays";
  gw::ZweitesFenster = 0;
  gw::InitDisplay();
  EXPECT_TRUE(gw::FullscreenActive());
  int w = 0, h = 0;
  gw::GetWindowClientSize(gw::DC1, w, h);
  EXPECT_EQ(w, dw);
  EXPECT_EQ(h, dh);
  // All zeros give up the full-screen mode.
  gw::FgwSetDisplayMode(0, 0, 0, 0);
  EXPECT_FALSE(gw::FullscreenActive());
  gw::AppShutdown();
}

TEST(Display, ScaleOfTheKitsProjectionWindowByWidth) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  // SDL picks its video driver when video starts, so the variable has to be set before this call.
  gw::AppInit("Gleitwerk");
  // The first six widths expect fixed values; 720 expects 800 / 720 = 1.111.
  struct Case {
    int w, h;
    float skala;
  } cases[] = {{640, 480, 1.15f},  {800, 600, 1.0f},    {1024, 768, 0.93f},         {1280, 1024, 0.85f},
               {1400, 1050, 0.8f}, {1600, 1200, 0.75f}, {720, 400, 800.0f / 720.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.w);
    Screen(c.w, c.h);
    gw::InitDisplay();
    EXPECT_FLOAT_EQ(gw::ViewportSkala, c.skala);
    EXPECT_EQ(gw::DC1, 0) << "no window without a display";
    EXPECT_GT(gw::VBHaupt, 0) << "the buffers are made all the same";
    gw::InitOpenGL();
    EXPECT_EQ(gw::RC1, 0);
    gw::FgwVBFree(-1);
  }
}

TEST(Display, CockpitBuffersTakeTheSizesOfTheLayoutsRectangles) {
  // The third and fourth values are width and height; the buffers take these and not the position.
  gw::ACRecord.MeldungsRechteck = {10, 20, 200, 40};
  gw::ACRecord.ComputerRechteck = {300, 5, 121, 83};
  gw::InitCockpitPuffer();
  gw::FgwBufferInfo m, c;
  ASSERT_TRUE(gw::FgwVBInfo(gw::VBMeldungen, m));
  ASSERT_TRUE(gw::FgwVBInfo(gw::VBComputerLCD, c));
  EXPECT_EQ(m.width, 200);
  EXPECT_EQ(m.height, 40);
  EXPECT_EQ(c.width, 121);
  EXPECT_EQ(c.height, 83);
  // 121 pixels of 3 bytes are 363, rounded up to a multiple of 4.
  EXPECT_EQ(c.stride, 364);

  // A rectangle without area gets no buffer; the refusal is reported.
  gw::FgwVBFree(-1);
  gw::ACRecord.MeldungsRechteck = {0, 0, 0, 0};
  gw::CaptureWarnings(true);
  gw::InitCockpitPuffer();
  // A refused buffer leaves a negative handle, and the other one is still made.
  EXPECT_LT(gw::VBMeldungen, 0);
  EXPECT_GT(gw::VBComputerLCD, 0);
  EXPECT_NE(gw::CapturedWarnings().find("VBMeldungen"), std::string::npos);
}

}  // namespace
