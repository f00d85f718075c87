#include "render/Display.h"

namespace gw {

std::int32_t DC1 = 0, RC1 = 0, DC2 = 0, RC2 = 0;
std::int32_t TaskbarWnd = 0;
std::int32_t VBHaupt = 0;
std::uint8_t* VBHauptPixel = nullptr;
std::int32_t LadeBildVB = 0, VB1024 = 0, VB2048 = 0, VBPatch = 0, VBFoto = 0, VBCockpitBitmap = 0;
std::int32_t VBPanel512 = 0, VBTextur128 = 0, VBTextur256 = 0, VBMeldungen = 0, VBComputerLCD = 0;
std::string RendererName;
float ViewportSkala = 0;
std::array<float, 4> NebelFarbe{};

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
void SetzeGLGrundzustand() {}

}  // namespace gw
