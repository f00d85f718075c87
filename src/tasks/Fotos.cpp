#include "tasks/Fotos.h"

#include <GL/gl.h>

#include "core/StartInfo.h"
#include "platform/FgwPuffer.h"
#include "render/Display.h"

namespace gw {

void FotoEinlesen() {
  FgwBufferInfo info;
  if (!FgwVBInfo(VBFoto, info) || info.bytesPerPixel != 3) return;
  if (info.width < BildBreite || info.height < BildHoehe) return;
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  // Read between frames: the swap leaves the last rendered frame in the back
  // buffer too (Mesa copies it; its front buffer does not read back).
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, BildBreite, BildHoehe, GL_BGR, GL_UNSIGNED_BYTE, info.pixels);
}

void WendepunktFoto() {}
void SpeicherFoto(std::int32_t, std::string&) {}

}  // namespace gw
