// 2D drawing of the kit into the selected virtual buffer: text with the
// selected bitmap font, lines, boxes, circles and polygons, all in the
// current colour (FgwSetColor) and in kit coordinates (y from the top).
//
// Clipping: every call draws only inside the selected buffer.  All calls but
// FgwRectFill and FgfPrint are also limited to the clip rectangle
// (FgwSetClip); those two are limited by the buffer alone.
//
// Polygon edges (FgwSetPolyEdgeMode): the filler samples pixel centres (the
// integer coordinates) row by row with the even-odd rule.  In mode 0 every
// pixel on the outline belongs to the polygon as well: the filled area is
// the inside plus the pixels the outline (FgwPolygonOutline) draws, so a
// filled polygon and its outline cover each other exactly.  In any other
// mode the top-left rule applies: a pixel centre on a left or top edge is
// inside, one on a right or bottom edge is not, so polygons sharing an edge
// do not overlap.
#pragma once

#include <cstdint>
#include <string_view>

namespace gw {

// --- Text -----------------------------------------------------------------------------
// Justification of the text calls relative to the graphics cursor:
// horizontal -1 starts at the cursor, 0 centres on it, 1 ends at it (the last
// pixel column just before the cursor); vertical -1 puts the baseline (the
// lowest row of "A") on the cursor row, 0 centres the font's cell height on
// it, 1 puts the cell's top row on it.
void FgfSetJustify(int horizontal, int vertical);
void FgfGetJustify(int& horizontal, int& vertical);
// Width in pixels of a text in the selected font (the sum of its glyph widths).
int FgfTextWidth(std::string_view text);
// Draws the first `length` characters of `text` at the graphics cursor in
// the selected font; characters the font has no glyph for take no room.
// The cursor stays where it is.  FgfPrint is limited by the buffer only,
// FgfPrintClipped by the clip rectangle too.
void FgfPrint(std::string_view text, int length);
void FgfPrintClipped(std::string_view text, int length);

// --- Lines, boxes, circles -----------------------------------------------------------------
// A line from the graphics cursor to (x, y), both end pixels included; the
// cursor moves to (x, y).
void FgwDrawTo(int x, int y);
// Filled rectangle minx..maxx, miny..maxy (inclusive).  Nothing when
// maxx < minx or maxy < miny.
void FgwRectFill(int minx, int maxx, int miny, int maxy);
// Rectangle frame minx..maxx, miny..maxy whose borders lie inside it: the
// left and right borders FgwSetBoxBorder's x width wide, top and bottom its
// y width high.
void FgwDrawBox(int minx, int maxx, int miny, int maxy);
// Circle outline and filled circle of the given radius around the cursor.
void FgwCircleAt(int radius);
void FgwCircleFilledAt(int radius);

// --- Polygons ---------------------------------------------------------------------------
// n vertices as x, y pairs (xy[2i], xy[2i + 1]); at most kFgwMaxPolygon are
// used.  The outline is closed (last vertex back to the first).
inline constexpr int kFgwMaxPolygon = 256;
void FgwPolygonFill(const int* xy, int n);
void FgwPolygonOutline(const int* xy, int n);

}  // namespace gw
