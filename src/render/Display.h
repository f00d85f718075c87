// Display and OpenGL set-up, the 2D buffers and texture upload.
#pragma once

#include <cstdint>

#include "core/Variablen.h"

namespace gw {

void InitDisplay();
void InitOpenGL();
void InitCockpitPuffer();
void SetPerspektive(float zNear, float zFar);
void SetCockpitPerspektive();
void ZeigeVirtualBuffer(std::int32_t Puffer);
void ZeigeVirtualBufferGL();
void MakeTexture(std::int32_t Breite, std::int32_t Hoehe, Byte Mipmap, Byte Glatt, std::int32_t InternesFormat,
                 std::int32_t Format, const void* Pixel, std::int32_t& Textur);

}  // namespace gw
