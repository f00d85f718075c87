#include "render/Puffer2D.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "core/StartInfo.h"
#include "platform/Fgw.h"

namespace gw {

void ZeigePuffer2D(std::int32_t Puffer, std::int32_t x, std::int32_t y) {
  FgwBufferInfo info;
  if (!FgwVBInfo(Puffer, info) || info.depth != 24 || info.pixels == nullptr) return;
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  const GLboolean tiefe = glIsEnabled(GL_DEPTH_TEST);
  if (tiefe) glDisable(GL_DEPTH_TEST);
  // The raster position in window pixels exactly: under the overlays'
  // projection of 0 .. BildBreite - 1 a pixel is a little wider than one
  // unit, which would shift the picture by a row or column far from the
  // origin.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  gluOrtho2D(0, BildBreite, 0, BildHoehe);
  glRasterPos2f(static_cast<float>(x) + 0.25f, static_cast<float>(y) + 0.25f);
  glPopMatrix();
  glDrawPixels(info.width, info.height, GL_RGB, GL_UNSIGNED_BYTE, info.pixels);
  if (tiefe) glEnable(GL_DEPTH_TEST);
  glPopClientAttrib();
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace gw
