#include "render/Bilder.h"

// Entry points with their final signatures; filled by the code that owns them.
namespace gw {

std::int32_t BildLadeStatus = 0;

void LadeBMP(std::int32_t, const std::string&, std::int32_t) {}
void LadePCX(std::int32_t, const std::string&, std::int32_t) {}
void LadeJPG(std::int32_t, const std::string&, std::int32_t) {}
void LadeFonts() {}
void LadeLogoTextur() {}
void ZeigeLogo() {}

}  // namespace gw
