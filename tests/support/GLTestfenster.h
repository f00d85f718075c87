// The window of the tests that draw: a shown window with a current OpenGL
// context, closed when the test ends, and pixel reads from its back buffer.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

#include "platform/Fenster.h"

namespace gwtest {

class GLTestfenster {
 public:
  GLTestfenster() = default;
  GLTestfenster(const GLTestfenster&) = delete;
  GLTestfenster& operator=(const GLTestfenster&) = delete;
  ~GLTestfenster() {
    if (fenster_ > 0) gw::CloseWindow(fenster_);
  }

  // False when there is no display (the test skips itself); a window or a
  // context that cannot be made is a failure of the test.
  bool Oeffnen(int w, int h, int farbbits = 24) {
    if (!gw::AppInit("Gleitwerk test")) return false;
    fenster_ = gw::OpenWindow("Gleitwerk test", 0, 0, w, h, farbbits);
    if (fenster_ <= 0) {
      ADD_FAILURE() << "the test window could not be opened";
      return true;
    }
    gw::ShowWindow(fenster_);
    kontext_ = gw::CreateGLContext(fenster_);
    if (kontext_ <= 0) ADD_FAILURE() << "the test window has no OpenGL context";
    return true;
  }
  int fenster() const { return fenster_; }
  int kontext() const { return kontext_; }

 private:
  int fenster_ = 0;
  int kontext_ = 0;
};

// The pixel (x, y from the bottom) of the back buffer as 0xRRGGBB.
inline int Pixel(int x, int y) {
  std::array<unsigned char, 4> p{};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p.data());
  return p[0] << 16 | p[1] << 8 | p[2];
}

// How many pixels of the rectangle x0..x1, y0..y1 are not black.
inline int Zaehle(int x0, int x1, int y0, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += Pixel(x, y) != 0;
  return n;
}

}  // namespace gwtest
