#include "render/Display.h"

// Entry points with their final signatures; filled by the code that owns them.
namespace gw {

void InitDisplay() {}
void InitOpenGL() {}
void InitCockpitPuffer() {}
void SetPerspektive(float, float) {}
void SetCockpitPerspektive() {}
void ZeigeVirtualBuffer(std::int32_t) {}
void ZeigeVirtualBufferGL() {}
void MakeTexture(std::int32_t, std::int32_t, Byte, Byte, std::int32_t, std::int32_t, const void*, std::int32_t& Textur) {
  Textur = 0;
}

}  // namespace gw
