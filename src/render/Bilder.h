// Picture files, bitmap fonts and the logo.
#pragma once

#include <cstdint>
#include <string>

namespace gw {

extern std::int32_t BildLadeStatus;  // the kit's result of the last picture load

void LadeBMP(std::int32_t Puffer, const std::string& Datei, std::int32_t Flags);
void LadePCX(std::int32_t Puffer, const std::string& Datei, std::int32_t Flags);
void LadeJPG(std::int32_t Puffer, const std::string& Datei, std::int32_t Flags);
void LadeFonts();
void LadeLogoTextur();
void ZeigeLogo();

}  // namespace gw
