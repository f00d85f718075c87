// Picture files, bitmap fonts and the logo.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace gw {

// The result of the last picture load: 0 loaded, 1 file cannot be opened,
// 2 not a file of that format, 3 a variant of the format that is not
// supported, 4 not enough memory (also: the buffer does not exist).
extern std::int32_t BildLadeStatus;
// Font handles of the 2D kit by index (0 = not loaded); see LadeFonts.
extern std::array<std::int32_t, 12> FontHandles;

// Load a picture file (full path) into the virtual buffer `Puffer`, its
// top-left pixel at the buffer's top-left corner (`Flags` 0), record the
// result in BildLadeStatus, and select VBHaupt again.  A missing file or a
// buffer that does not exist leaves every buffer unchanged.
void LadeBMP(std::int32_t Puffer, const std::string& Datei, std::int32_t Flags);
void LadePCX(std::int32_t Puffer, const std::string& Datei, std::int32_t Flags);
void LadeJPG(std::int32_t Puffer, const std::string& Datei, std::int32_t Flags);
// The eleven fonts from FontPfad into FontHandles.
void LadeFonts();
// LogoTextur from LogoDatei.
void LadeLogoTextur();
// The logo over the current frame, top right.
void ZeigeLogo();

}  // namespace gw
