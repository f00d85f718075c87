/*
 * Draws text, lines, boxes, circles and polygons into the selected buffer with the kit's current
 * colour; text, circles and FgwDrawTo start from the graphics cursor. Each drawing call first
 * works out the area it may touch, and pixels then go through Punkt or Spanne, which drop what
 * lies outside it. FgfPrint and FgwRectFill are held only by the buffer's edges, the other shapes
 * also by the clip rectangle. Text additionally needs a selected font and uses the justification
 * kept here between calls.
 */
#include "platform/FgwZeichnen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/Fgw.h"

namespace gw {

namespace {

// Signs only, -1, 0 or 1: left, centre or right of the cursor, and baseline, middle or top at the
// cursor.
int gJustifyH = -1, gJustifyV = -1;

// The rectangle a call may draw in: the selected buffer, cut by the clip
// rectangle when `clip` is set.  Empty (right < left) with no buffer.
struct Bereich {
  // The defaults form an empty area, for which Enthaelt is false at any point, so drawing without
  // a buffer does nothing.
  int left = 0, right = -1, top = 0, bottom = -1;
  bool Enthaelt(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  bool Leer() const { return right < left || bottom < top; }
};

Bereich ZeichenBereich(bool clip) {
  Bereich b;
  FgwBufferInfo info;
  if (!FgwSelectedInfo(info) || info.width <= 0 || info.height <= 0) return b;
  b.right = info.width - 1;
  b.bottom = info.height - 1;
  if (clip) {
    int l, r, t, u;
    FgwGetClip(l, r, t, u);
    // The clip rectangle can only shrink the area; one lying wholly outside the buffer leaves it
    // empty.
    b.left = std::max(b.left, l);
    b.right = std::min(b.right, r);
    b.top = std::max(b.top, t);
    b.bottom = std::min(b.bottom, u);
  }
  return b;
}

inline void Punkt(const Bereich& b, int x, int y, int colour) {
  if (b.Enthaelt(x, y)) FgwWritePixel(x, y, colour);
}

// Horizontal run x0..x1 on row y, cut to the area.
void Spanne(const Bereich& b, int y, int x0, int x1, int colour) {
  if (y < b.top || y > b.bottom) return;
  x0 = std::max(x0, b.left);
  x1 = std::min(x1, b.right);
  for (int x = x0; x <= x1; ++x) FgwWritePixel(x, y, colour);
}

// Cohen-Sutherland outcodes against an area widened by one pixel, so that the
// clipped line, rounded back to pixels, still covers the area's edge pixels.
int Code(double x, double y, double l, double r, double t, double u) {
  int c = 0;
  if (x < l) c |= 1;
  if (x > r) c |= 2;
  if (y < t) c |= 4;
  if (y > u) c |= 8;
  return c;
}

// Returns false when nothing of the line can show; otherwise the ends are moved close to the area.
// This bounds the steps in Linie by the area's size, however far away the given ends are.
bool ClipLinie(const Bereich& b, int& x0, int& y0, int& x1, int& y1) {
  const double l = b.left - 1, r = b.right + 1, t = b.top - 1, u = b.bottom + 1;
  double ax = x0, ay = y0, bx = x1, by = y1;
  int ca = Code(ax, ay, l, r, t, u), cb = Code(bx, by, l, r, t, u);
  if ((ca | cb) == 0) return true;  // both ends near enough: draw as given
  for (int guard = 0; guard < 8; ++guard) {
    if ((ca | cb) == 0) break;
    // Both ends lie beyond the same border, so the line cannot cross the area. Past this test the
    // ends differ in the coordinate that is divided by below.
    if (ca & cb) return false;
    // Takes an end that is still outside and moves it onto one border per pass. In an area 0..99
    // wide, a line from (0, 50) to (300, 50) gets its far end at (100, 50), and Punkt later drops
    // column 100.
    const int c = ca ? ca : cb;
    double x = 0, y = 0;
    if (c & 8) {
      x = ax + (bx - ax) * (u - ay) / (by - ay);
      y = u;
    } else if (c & 4) {
      x = ax + (bx - ax) * (t - ay) / (by - ay);
      y = t;
    } else if (c & 2) {
      y = ay + (by - ay) * (r - ax) / (bx - ax);
      x = r;
    } else {
      y = ay + (by - ay) * (l - ax) / (bx - ax);
      x = l;
    }
    if (c == ca) {
      ax = x;
      ay = y;
      ca = Code(ax, ay, l, r, t, u);
    } else {
      bx = x;
      by = y;
      cb = Code(bx, by, l, r, t, u);
    }
  }
  if ((ca | cb) != 0) return false;
  x0 = static_cast<int>(std::lround(ax));
  y0 = static_cast<int>(std::lround(ay));
  x1 = static_cast<int>(std::lround(bx));
  y1 = static_cast<int>(std::lround(by));
  return true;
}

// Bresenham from (x0, y0) to (x1, y1), both ends included.
void Linie(const Bereich& b, int x0, int y0, int x1, int y1, int colour) {
  if (b.Leer() || !ClipLinie(b, x0, y0, x1, y1)) return;
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // dy is kept negative, so err holds the balance of both directions in one number.
  int err = dx + dy;
  for (;;) {
    Punkt(b, x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    // Both tests must use the value from before either step, since the first one changes err. From
    // (0, 0) to (3, 1) the points are (0, 0), (1, 0), (2, 1), (3, 1).
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// Midpoint circle: calls `plot(dx, dy)` for the octant points (dx >= dy >= 0).
template <typename F>
void Kreis(int radius, F plot) {
  // err tells whether the next point would leave the circle; x shrinks only when it is not
  // negative. Radius 3 gives (3, 0), (3, 1), (2, 2), and radius 0 the single point (0, 0). Callers
  // mirror these into the other octants.
  int x = radius, y = 0, err = 1 - radius;
  while (x >= y) {
    plot(x, y);
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
}

void Text(std::string_view text, int length, bool clip) {
  const FgfFont* font = FgfFontData(FgfSelectedFont());
  const Bereich b = ZeichenBereich(clip);
  if (font == nullptr || b.Leer()) return;
  // A length below 0 prints nothing, one beyond the text prints all of it. The cut comes before
  // the width is measured, so justification counts only the printed characters.
  length = std::clamp(length, 0, static_cast<int>(text.size()));
  text = text.substr(0, static_cast<std::size_t>(length));
  const int colour = FgwGetColor();
  int x = FgwGetXPos();
  if (gJustifyH == 0)
    x -= FgfTextWidth(text) / 2;
  else if (gJustifyH > 0)
    x -= FgfTextWidth(text);
  // Row of the glyphs' bottom (their first row in memory).
  int unten = FgwGetYPos();
  // The empty rows below "A" go under the cursor, so its lowest visible row lies on the cursor's
  // row. In the last case below, the top row of a full-height glyph lies there instead.
  if (gJustifyV < 0)
    unten += font->descent;
  else if (gJustifyV == 0)
    unten += font->cellHeight / 2;
  else
    unten += font->cellHeight - 1;
  // Read as unsigned, so that codes from 128 up do not turn into negative indexes.
  for (unsigned char c : text) {
    const std::uint8_t* glyph = font->Glyph(c);
    // A code outside the font takes no room, which matches FgfTextWidth; otherwise justified text
    // would be shifted.
    if (glyph == nullptr) continue;
    const int w = font->width[c], h = std::min<int>(font->height[c], font->cellHeight);
    const int rowBytes = font->RowBytes(c);
    if (h * rowBytes <= font->cellBytes) {
      for (int row = 0; row < h; ++row) {
        const std::uint8_t* bits = glyph + row * rowBytes;
        const int y = unten - row;
        if (y < b.top || y > b.bottom) continue;
        // The leftmost pixel is the highest bit: column 10 is byte 1, mask 0x80 >> 2 = 0x20.
        for (int col = 0; col < w; ++col)
          if (bits[col >> 3] & (0x80 >> (col & 7))) Punkt(b, x + col, y, colour);
      }
    }
    x += w;
  }
}

}  // namespace

// --- Text -------------------------------------------------------------------------------

void FgfSetJustify(int horizontal, int vertical) {
  gJustifyH = horizontal < 0 ? -1 : (horizontal > 0 ? 1 : 0);
  gJustifyV = vertical < 0 ? -1 : (vertical > 0 ? 1 : 0);
}

void FgfGetJustify(int& horizontal, int& vertical) {
  horizontal = gJustifyH;
  vertical = gJustifyV;
}

int FgfTextWidth(std::string_view text) {
  const FgfFont* font = FgfFontData(FgfSelectedFont());
  if (font == nullptr) return 0;
  int w = 0;
  for (unsigned char c : text)
    if (font->HasGlyph(c)) w += font->width[c];
  return w;
}

void FgfPrint(std::string_view text, int length) {
  Text(text, length, false);
}
void FgfPrintClipped(std::string_view text, int length) {
  Text(text, length, true);
}

// --- Lines, boxes, circles ----------------------------------------------------------------

void FgwDrawTo(int x, int y) {
  // The old cursor is the start of the line, so the move comes after drawing. It happens even when
  // the line is cut away entirely, which keeps chained calls connected.
  Linie(ZeichenBereich(true), FgwGetXPos(), FgwGetYPos(), x, y, FgwGetColor());
  FgwMove(x, y);
}

void FgwRectFill(int minx, int maxx, int miny, int maxy) {
  const Bereich b = ZeichenBereich(false);
  const int colour = FgwGetColor();
  // Rows are cut before the loop, so a huge rectangle costs no more than the buffer's height;
  // Spanne cuts the columns.
  for (int y = std::max(miny, b.top); y <= std::min(maxy, b.bottom); ++y) Spanne(b, y, minx, maxx, colour);
}

void FgwDrawBox(int minx, int maxx, int miny, int maxy) {
  if (maxx < minx || maxy < miny) return;
  const Bereich b = ZeichenBereich(true);
  const int colour = FgwGetColor();
  int bx, by;
  FgwGetBoxBorder(bx, by);
  // A border of 0 or less still draws one pixel.
  bx = std::max(bx, 1);
  by = std::max(by, 1);
  for (int y = std::max(miny, b.top); y <= std::min(maxy, b.bottom); ++y) {
    // For a box 10..19 each way with borders of 2, rows 10, 11, 18 and 19 are full, and the rows
    // between show columns 10, 11, 18 and 19. A box too small for two borders comes out solid.
    if (y < miny + by || y > maxy - by) {
      Spanne(b, y, minx, maxx, colour);
    } else {
      // The min and the max below keep a border wider than the box from running past its other
      // side.
      Spanne(b, y, minx, std::min(minx + bx - 1, maxx), colour);
      Spanne(b, y, std::max(maxx - bx + 1, minx), maxx, colour);
    }
  }
}

void FgwCircleAt(int radius) {
  if (radius < 0) return;
  const Bereich b = ZeichenBereich(true);
  const int cx = FgwGetXPos(), cy = FgwGetYPos(), colour = FgwGetColor();
  Kreis(radius, [&](int dx, int dy) {
    Punkt(b, cx + dx, cy + dy, colour);
    Punkt(b, cx - dx, cy + dy, colour);
    Punkt(b, cx + dx, cy - dy, colour);
    Punkt(b, cx - dx, cy - dy, colour);
    Punkt(b, cx + dy, cy + dx, colour);
    Punkt(b, cx - dy, cy + dx, colour);
    Punkt(b, cx + dy, cy - dx, colour);
    Punkt(b, cx - dy, cy - dx, colour);
  });
}

void FgwCircleFilledAt(int radius) {
  if (radius < 0) return;
  const Bereich b = ZeichenBereich(true);
  const int cx = FgwGetXPos(), cy = FgwGetYPos(), colour = FgwGetColor();
  Kreis(radius, [&](int dx, int dy) {
    // The first two runs fill the rows near the centre, the last two the caps above and below. A
    // cap row may be drawn several times, wider each time, while dx stays the same.
    Spanne(b, cy + dy, cx - dx, cx + dx, colour);
    Spanne(b, cy - dy, cx - dx, cx + dx, colour);
    Spanne(b, cy + dx, cx - dy, cx + dy, colour);
    Spanne(b, cy - dx, cx - dy, cx + dy, colour);
  });
}

// --- Polygons -------------------------------------------------------------------------

void FgwPolygonOutline(const int* xy, int n) {
  n = std::min(n, kFgwMaxPolygon);
  if (xy == nullptr || n < 1) return;
  const Bereich b = ZeichenBereich(true);
  const int colour = FgwGetColor();
  for (int i = 0; i < n; ++i) {
    // The last vertex joins the first again. One vertex gives a line to itself, thus one pixel;
    // vertices beyond kFgwMaxPolygon are dropped and the shape closes without them.
    const int j = (i + 1) % n;
    Linie(b, xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1], colour);
  }
}

void FgwPolygonFill(const int* xy, int n) {
  n = std::min(n, kFgwMaxPolygon);
  if (xy == nullptr || n < 1) return;
  const Bereich b = ZeichenBereich(true);
  if (b.Leer()) return;
  const int colour = FgwGetColor();
  const bool kantenDazu = FgwGetPolyEdgeMode() == 0;
  int ymin = xy[1], ymax = xy[1];
  for (int i = 1; i < n; ++i) {
    ymin = std::min(ymin, xy[2 * i + 1]);
    ymax = std::max(ymax, xy[2 * i + 1]);
  }
  // An edge adds at most one crossing per row and n is capped above, so the array cannot overflow.
  // Only the first m entries are set.
  std::array<double, kFgwMaxPolygon> xs;
  for (int y = std::max(ymin, b.top); y <= std::min(ymax, b.bottom); ++y) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      const int x0 = xy[2 * i], y0 = xy[2 * i + 1], x1 = xy[2 * j], y1 = xy[2 * j + 1];
      // A level edge has no single crossing, and the slope below would divide by zero.
      if (y0 == y1) continue;
      // Each edge covers the rows from its upper end up to, not including,
      // its lower end, so a vertex between two edges counts once.
      const int top = std::min(y0, y1), bottom = std::max(y0, y1);
      if (y < top || y >= bottom) continue;
      // Computed in double, which keeps the fraction and stops large coordinates from overflowing
      // the product.
      xs[m++] = x0 + static_cast<double>(y - y0) * (x1 - x0) / (y1 - y0);
    }
    std::sort(xs.begin(), xs.begin() + m);
    // Pairs of sorted crossings enclose the inside by the even-odd rule, so where a polygon
    // overlaps itself twice a hole remains.
    for (int k = 0; k + 1 < m; k += 2) {
      int a, e;
      if (kantenDazu) {
        a = static_cast<int>(std::ceil(xs[k]));
        e = static_cast<int>(std::floor(xs[k + 1]));
      } else {
        // The right end is left out when it falls on a whole column: crossings 0 and 10 fill 0..9,
        // so two polygons sharing that edge do not both paint column 10.
        a = static_cast<int>(std::ceil(xs[k]));
        e = static_cast<int>(std::ceil(xs[k + 1])) - 1;
      }
      Spanne(b, y, a, e, colour);
    }
  }
  // The rows above stop short of the lowest vertex; the outline adds that row and the pixels along
  // slanted edges.
  if (kantenDazu) FgwPolygonOutline(xy, n);
}

}  // namespace gw
