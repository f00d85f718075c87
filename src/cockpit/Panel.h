// The instrument panel and the cockpit pictures.
//
// The panel picture (512 x 512 pixels, VBPanel512) is placed in the cockpit
// in front of the pilot as four 256 x 256 textures with pure black
// transparent; the needles and extras are drawn on it in the same 3D cockpit
// space.  The cockpit bitmap (640 x 480, VBCockpitBitmap) holds the
// backgrounds of the message panel and of the flight computer's display,
// and its block of rows 224 .. 479, columns 0 .. 255 becomes the sprite atlas
// of the compass drum and the cockpit extras.
#pragma once

#include <array>
#include <cstdint>

#include "world/Gelaende.h"

namespace gw {

extern std::array<std::int32_t, 4> PanelTex;  // tiles, index row + 2 x column (row 0 the upper half)
extern std::int32_t CockpitAtlasTex;          // the 256 x 256 RGBA sprite atlas
// Corner, edge-middle and centre points of the panel (body frame, metres),
// row by row from the top, left to right.
extern std::array<std::array<Punkt3, 3>, 3> PanelGrid;

// Start-up (and the second window's creation, for its own context), in this
// order.  A picture that is missing or unreadable is reported by name; the
// textures are then built from what the buffer holds.
void LoadCockpitBitmap();
void LoadCockpitPanel();

// Once per frame in the cockpit pass: the panel quads (alpha test and
// blending), then every instrument the aircraft data switch on.
void DrawCockpitPanel();
void DrawCockpitInstruments();

// The RGBA bytes of a 256 x 256 block of a 24-bit kit buffer (columns
// x0 .. x0 + 255, rows y0 .. y0 + 255 counted from the top), rows from the
// block's top, red, green, blue, and alpha 0 exactly for pure black.
void SchwarzTransparent(std::int32_t Puffer, std::int32_t x0, std::int32_t y0, std::uint8_t* rgba);

}  // namespace gw
