// The 2D graphics kit: its start and end, the window it shows pictures in,
// the display mode, the clip rectangle, palette, colours, the graphics cursor
// and pixel access to the selected virtual buffer.  The buffers and packed
// images (platform/FgwPuffer.h), picture files (platform/FgwBild.h) and
// bitmap fonts (platform/FgwFont.h) are part of the kit and included here.
//
// Kit coordinates are buffer pixels with (0, 0) at the top left and y growing
// downwards, whatever the memory order of the buffer.  Colour values: in a
// 24-bit buffer red << 16 | green << 8 | blue; in a 16-bit buffer the 5-6-5
// value (red in the top 5 bits).
#pragma once

#include <cstdint>

#include "platform/FgwBild.h"
#include "platform/FgwFont.h"
#include "platform/FgwPuffer.h"

namespace gw {

// --- Kit start, window, display mode -----------------------------------------------

// Starts the kit: no buffer selected, 24-bit buffers, colour 0, cursor (0, 0).
void FgwInit();
// Ends the kit: frees every buffer and font.
void FgwFinish();
// The window (a handle of platform/Fenster.h) that FgwVBPaste shows pictures in.
void FgwSetDC(int window);
int FgwGetDC();
// Display mode of the kit's window: width x height at `bits` colour bits,
// full screen with kFgwFullscreen.  (0, 0, 0, 0) restores the desktop's mode.
// Returns 0 when the mode was set, 1 when the display cannot change to it
// (the window then keeps the requested size on the desktop).
inline constexpr int kFgwFullscreen = 1;
int FgwSetDisplayMode(int width, int height, int bits, int flags);
// Mouse support of the kit; FgwMouseMove puts the cursor at window pixel (x, y).
void FgwMouseInit();
void FgwMouseMove(int x, int y);

// --- 3D projection window ----------------------------------------------------------------

// The projection window: screen rectangle minx..maxx, miny..maxy and the
// scale ratio; FgwProject3D projects a point (x right, y up, z forward, z > 0)
// to the screen pixel (sx, sy) (y from the top) with the scale
// s = ratio x (maxx - minx + 1) / 2 pixels per unit of x / z.
void FgwSet3DViewport(int minx, int maxx, int miny, int maxy, float ratio);
void FgwProject3D(float x, float y, float z, int& sx, int& sy);
float FgwProjectionScale();

// --- Clip, palette -----------------------------------------------------------------

// Clip rectangle of the kit's drawing calls (inclusive pixel bounds).
void FgwSetClip(int left, int right, int top, int bottom);
void FgwGetClip(int& left, int& right, int& top, int& bottom);
// Palette entry for the indexed-colour calls.
void FgwSetPaletteEntry(int index, int red, int green, int blue);
void FgwGetPaletteEntry(int index, int& red, int& green, int& blue);
// Index flag of the kit (how colour numbers are interpreted for 8-bit data).
void FgwSetIndexFlag(int index, int flag);

// --- Colours, cursor, drawing state ------------------------------------------------------

// The colour value of (red, green, blue), 0..255 each, for the selected
// buffer's depth; FgwSplitRGB is its inverse (16-bit values give the top
// bits of each channel, the low bits 0).
int FgwMapRGB(int red, int green, int blue);
void FgwSplitRGB(int colour, int& red, int& green, int& blue);
void FgwSetColor(int colour);
int FgwGetColor();
// The graphics cursor (kit coordinates).
void FgwMove(int x, int y);
int FgwGetXPos();
int FgwGetYPos();
// Edge mode of the polygon filler (0: edges are part of the polygon).
void FgwSetPolyEdgeMode(int mode);
int FgwGetPolyEdgeMode();
// Border widths of the box drawer.
void FgwSetBoxBorder(int widthX, int widthY);
void FgwGetBoxBorder(int& widthX, int& widthY);

// --- Pixels of the selected buffer ---------------------------------------------------------

// The colour value at (x, y); 0 outside the buffer or with no buffer selected.
int FgwGetPixel(int x, int y);
// The current colour at (x, y) when it lies inside the clip rectangle.
void FgwPutPixel(int x, int y);
// `colour` at (x, y) when it lies inside the buffer (no clip rectangle): the
// one write that the kit's drawing calls are built on.
void FgwWritePixel(int x, int y, int colour);
// The whole selected buffer to colour 0 (black).
void FgwErase();

}  // namespace gw
