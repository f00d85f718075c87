// The capture of a photo: the last rendered frame into the photo buffer
// (needs a display: the suite runs under Xvfb with Mesa).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "core/StartInfo.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "platform/FgwPuffer.h"
#include "render/Display.h"
#include "tasks/Fotos.h"

namespace {

TEST(Fotos, TheLastShownFrameLandsInThePhotoBufferInItsColours) {
  if (!gw::AppInit("Gleitwerk")) GTEST_SKIP() << "no display";
  gw::BildBreite = 640;
  gw::BildHoehe = 480;
  gw::Farbtiefe = 32;
  gw::ZweitesFenster = 0;
  gw::InitDisplay();
  gw::InitOpenGL();
  ASSERT_NE(gw::RC1, 0);
  ASSERT_GT(gw::VBFoto, 0);

  // The frame shown: red 200, green 100, blue 50 with a white bottom row.
  // The keys read it in the next frame, after the swap.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(200 / 255.0f, 100 / 255.0f, 50 / 255.0f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 640, 1);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  gw::SwapWindow(gw::DC1);

  gw::FotoEinlesen();
  gw::FgwVBSelect(gw::VBFoto);
  int r = 0, g = 0, b = 0;
  gw::FgwSplitRGB(gw::FgwGetPixel(320, 100), r, g, b);
  EXPECT_EQ(r, 200);
  EXPECT_EQ(g, 100);
  EXPECT_EQ(b, 50);
  // The frame's bottom row is the picture's bottom row.
  gw::FgwSplitRGB(gw::FgwGetPixel(320, 479), r, g, b);
  EXPECT_EQ(r + g + b, 3 * 255);
  gw::AppShutdown();
}

}  // namespace
