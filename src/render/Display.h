// Display and OpenGL set-up, the 2D buffers and texture upload.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Variablen.h"

namespace gw {

// Windows and contexts (handles of platform/Fenster.h; 0 = none).  DC1/DC2
// stand for the windows the program draws to, RC1/RC2 for their OpenGL
// contexts.
extern std::int32_t DC1, RC1, DC2, RC2;
// The system task bar has no counterpart on this platform; stays 0.
extern std::int32_t TaskbarWnd;

// Virtual buffers of the 2D kit (handles; negative when the kit refused one).
extern std::int32_t VBHaupt;          // BildBreite x BildHoehe, the main 2D surface
extern std::uint8_t* VBHauptPixel;    // its pixel memory, for glDrawPixels / glReadPixels
extern std::int32_t LadeBildVB;       // BildBreite x BildHoehe, the loading picture
extern std::int32_t VB1024;           // 1024 x 1024, hi-res terrain tile blocks
extern std::int32_t VB2048;           // 2048 x 2048, the low-res terrain tile block
extern std::int32_t VBPatch;          // 128 x 128, hi-res patches
extern std::int32_t VBFoto;           // BildBreite x BildHoehe, photos and screenshots
extern std::int32_t VBCockpitBitmap;  // 640 x 480, the cockpit bitmap
extern std::int32_t VBPanel512;       // 512 x 512, the panel picture while it is cut
extern std::int32_t VBTextur128;      // 128 x 128, texture loading
extern std::int32_t VBTextur256;      // 256 x 256, texture loading
extern std::int32_t VBMeldungen;      // the cockpit message panel
extern std::int32_t VBComputerLCD;    // the flight-computer display

extern std::string RendererName;         // "OpenGL"
extern float ViewportSkala;              // scale of the kit's 3D projection window
extern std::array<float, 4> NebelFarbe;  // fog colour (DunstFarbe, 1.0)
// Vertical field of view of the 3D passes, degrees (set by the cockpit
// layout, changed by the zoom keys, 60 with the second window).
extern float Sichtwinkel;

void InitDisplay();
void InitOpenGL();
void InitCockpitPuffer();
void SetPerspektive(float zNear, float zFar);
void SetCockpitPerspektive();
void ZeigeVirtualBuffer(std::int32_t Puffer);
void ZeigeVirtualBufferGL();
void MakeTexture(std::int32_t Breite, std::int32_t Hoehe, Byte Mipmap, Byte Glatt,
                 std::int32_t InternesFormat, std::int32_t Format, const void* Pixel, std::int32_t& Textur);

// The default OpenGL state of a freshly made context (both windows' contexts).
void SetzeGLGrundzustand();

}  // namespace gw
