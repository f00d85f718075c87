#include "render/Puffer2D.h"

#include <GL/gl.h>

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
  glRasterPos2i(x, y);
  glDrawPixels(info.width, info.height, GL_RGB, GL_UNSIGNED_BYTE, info.pixels);
  if (tiefe) glEnable(GL_DEPTH_TEST);
  glPopClientAttrib();
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace gw
