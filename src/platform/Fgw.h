// The 2D graphics kit: clip rectangle, palette and the kit's drawing state.
// (Virtual buffers, pictures, fonts and drawing are added beside these.)
#pragma once

#include <cstdint>

namespace gw {

// Clip rectangle of the kit's drawing calls (inclusive pixel bounds).
void FgwSetClip(int left, int right, int top, int bottom);
void FgwGetClip(int& left, int& right, int& top, int& bottom);
// Palette entry for the indexed-colour calls.
void FgwSetPaletteEntry(int index, int red, int green, int blue);
void FgwGetPaletteEntry(int index, int& red, int& green, int& blue);
// Index flag of the kit (how colour numbers are interpreted for 8-bit data).
void FgwSetIndexFlag(int index, int flag);

}  // namespace gw
