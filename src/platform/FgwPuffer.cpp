/*
 * Keeps a table of pixel buffers addressed by handle and copies pixels between buffers, packed
 * images and the window. A buffer takes on the table's depth when it is allocated and keeps it;
 * the packed-image calls use the depth set at the moment of the call, so those that touch a buffer
 * do nothing when the two differ. Callers select a buffer first, and the image calls then place
 * their lower-left corner at the graphics cursor. The copy routines cut their ranges before
 * touching memory.
 */
#include "platform/FgwPuffer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>

#include "platform/Fenster.h"
#include "platform/Fgw.h"

namespace gw {
namespace {

// A slot is in use exactly when memory is set; Valid tests nothing else about it. Assigning an
// empty Buffer therefore both releases the pixels and frees the handle.
struct Buffer {
  std::unique_ptr<std::uint8_t[]> memory;
  int width = 0, height = 0, depth = 24, bpp = 3, stride = 0;
};

struct BufferTable {
  std::array<Buffer, kFgwMaxBuffers + 1> slots;  // index = handle; 0 unused
  int selected = 0;
  int depth = 24;
};
BufferTable table;

bool Valid(int h) {
  return h >= 1 && h <= kFgwMaxBuffers && table.slots[h].memory != nullptr;
}

int PixelBytes() {
  return table.depth == 16 ? 2 : 3;
}

// The pixel pointer is borrowed from the buffer and must not be used after the buffer is freed.
void Fill(const Buffer& b, FgwBufferInfo& info) {
  info.pixels = b.memory.get();
  info.width = b.width;
  info.height = b.height;
  info.depth = b.depth;
  info.bytesPerPixel = b.bpp;
  info.stride = b.stride;
}

// The memory of kit pixel (x, y) (y from the top) of a buffer.
std::uint8_t* At(const Buffer& b, int x, int y) {
  // Rows lie bottom-up: in a buffer 100 high, y = 0 is memory row 99 and y = 99 is row 0. The
  // caller must have cut x and y to the buffer.
  return b.memory.get() + static_cast<std::size_t>(b.height - 1 - y) * b.stride +
         static_cast<std::size_t>(x) * b.bpp;
}

}  // namespace

void FgwVBSetDepth(int bits) {
  // Any value other than 16 means 24. Buffers already allocated keep their own depth.
  table.depth = bits == 16 ? 16 : 24;
}
int FgwVBGetDepth() {
  return table.depth;
}

int FgwVBAlloc(int width, int height) {
  int slot = 0;
  for (int h = 1; h <= kFgwMaxBuffers; ++h)
    if (!table.slots[h].memory) {
      slot = h;
      break;
    }
  // A full table is reported before the size is looked at, so -1 wins over -2.
  if (!slot) return -1;
  if (width <= 0 || height <= 0 || width > 32768 || height > 32768) return -2;
  int bpp = table.depth == 16 ? 2 : 3;
  // Rounds the row up to 4 bytes: 5 pixels of 3 bytes are 15, and (15 + 3) & ~3 gives 16.
  int stride = (width * bpp + 3) & ~3;
  // The largest 24-bit buffer, 98304 bytes by 32768 rows, is 3221225472 bytes and would overflow
  // an int.
  std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
  std::unique_ptr<std::uint8_t[]> mem(new (std::nothrow) std::uint8_t[bytes]);
  if (!mem) return -2;
  std::memset(mem.get(), 0, bytes);
  Buffer& b = table.slots[slot];
  b.memory = std::move(mem);
  b.width = width;
  b.height = height;
  b.depth = table.depth;
  b.bpp = bpp;
  b.stride = stride;
  return slot;
}

int FgwVBSelect(int handle) {
  if (!Valid(handle)) return -1;
  table.selected = handle;
  return 0;
}

int FgwVBSelected() {
  return Valid(table.selected) ? table.selected : 0;
}

void FgwVBFree(int handle) {
  if (handle == -1) {
    for (int h = 1; h <= kFgwMaxBuffers; ++h) table.slots[h] = Buffer{};
    table.selected = 0;
    return;
  }
  if (!Valid(handle)) return;
  table.slots[handle] = Buffer{};
  if (table.selected == handle) table.selected = 0;
}

bool FgwVBValid(int handle) {
  return Valid(handle);
}

std::uint8_t* FgwVBAddress(int handle) {
  return Valid(handle) ? table.slots[handle].memory.get() : nullptr;
}

bool FgwVBInfo(int handle, FgwBufferInfo& info) {
  // Cleared first, so a failed call leaves a null pointer and zero sizes, not the values of an
  // earlier call.
  info = FgwBufferInfo{};
  if (!Valid(handle)) return false;
  Fill(table.slots[handle], info);
  return true;
}

bool FgwSelectedInfo(FgwBufferInfo& info) {
  return FgwVBInfo(table.selected, info);
}

void FgwVBCopy(int minx, int maxx, int miny, int maxy, int newx, int newy, int source, int dest) {
  if (!Valid(source) || !Valid(dest)) return;
  const Buffer& s = table.slots[source];
  const Buffer& d = table.slots[dest];
  if (s.bpp != d.bpp) return;
  // Destination top-left of the rectangle.
  int dx0 = newx;
  // newy names the bottom row of the target, so rows 10..19 copied to newy = 50 start at 50 - 9 =
  // 41.
  int dy0 = newy - (maxy - miny);
  // Within one buffer a copy downwards runs from the bottom row up.
  bool upward = source == dest && dy0 > miny;
  for (int i = 0; i <= maxy - miny; ++i) {
    int y = upward ? maxy - i : miny + i;
    int ty = dy0 + (y - miny);
    if (y < 0 || y >= s.height || ty < 0 || ty >= d.height) continue;
    // Cuts to both buffers in source columns: minx = 10 with newx = -3 starts at source column 13,
    // which lands on target column 0.
    int x0 = std::max({minx, 0, minx + (0 - dx0)});
    int x1 = std::min({maxx, s.width - 1, minx + (d.width - 1 - dx0)});
    if (x1 < x0) continue;
    std::memmove(At(d, dx0 + (x0 - minx), ty), At(s, x0, y), static_cast<std::size_t>(x1 - x0 + 1) * s.bpp);
  }
}

void FgwVBPaste(int minx, int maxx, int miny, int maxy, int x, int y) {
  if (!Valid(table.selected)) return;
  const Buffer& b = table.slots[table.selected];
  // With no window set by the caller (0), window 1 is used.
  int window = FgwGetDC() != 0 ? FgwGetDC() : 1;
  PasteToWindow(window, b.memory.get(), b.width, b.height, b.stride, b.bpp, minx, maxx, miny, maxy, x, y);
}

void FgwGetImage(std::uint8_t* image, int width, int height) {
  if (!image || !Valid(table.selected) || width <= 0 || height <= 0) return;
  const Buffer& b = table.slots[table.selected];
  int bpp = PixelBytes();
  // The packed image is measured in the current depth, the buffer in its own; copying between
  // 2-byte and 3-byte pixels would misread both.
  if (bpp != b.bpp) return;
  int cx = FgwGetXPos(), cy = FgwGetYPos();
  // Only the columns inside the buffer are copied, and they keep their place in the image: a
  // cursor at -2 starts at buffer column 0 and image column 2.
  int x0 = std::max(cx, 0), x1 = std::min(cx + width - 1, b.width - 1);
  if (x1 < x0) return;
  for (int r = 0; r < height; ++r) {
    int y = cy - r;  // image row 0 is the bottom row, at the cursor
    if (y < 0 || y >= b.height) continue;
    std::memcpy(image + (static_cast<std::size_t>(r) * width + (x0 - cx)) * bpp, At(b, x0, y),
                static_cast<std::size_t>(x1 - x0 + 1) * bpp);
  }
}

void FgwPutImage(const std::uint8_t* image, int width, int height) {
  if (!image || !Valid(table.selected) || width <= 0 || height <= 0) return;
  const Buffer& b = table.slots[table.selected];
  int bpp = PixelBytes();
  if (bpp != b.bpp) return;
  int cx = FgwGetXPos(), cy = FgwGetYPos();
  int x0 = std::max(cx, 0), x1 = std::min(cx + width - 1, b.width - 1);
  if (x1 < x0) return;
  for (int r = 0; r < height; ++r) {
    // As in FgwGetImage, image row 0 goes to the cursor's row and later rows go upwards, so y
    // falls as r grows.
    int y = cy - r;
    if (y < 0 || y >= b.height) continue;
    std::memcpy(At(b, x0, y), image + (static_cast<std::size_t>(r) * width + (x0 - cx)) * bpp,
                static_cast<std::size_t>(x1 - x0 + 1) * bpp);
  }
}

void FgwCutImage(const std::uint8_t* source, std::uint8_t* dest, int sourceWidth, int sourceHeight, int x,
                 int y, int width, int height) {
  if (!source || !dest || width <= 0 || height <= 0) return;
  int bpp = PixelBytes();
  // c0..c1 are the dest columns that have a source pixel. With x = -3, c0 is 3 and reads source
  // column 0.
  int c0 = std::max(0, -x), c1 = std::min(width - 1, sourceWidth - 1 - x);
  if (c1 < c0) return;
  for (int r = 0; r < height; ++r) {
    int sr = y + r;
    if (sr < 0 || sr >= sourceHeight) continue;
    // x may be negative, but x + c0 is not; the unsigned sum wraps and comes back to the right
    // offset.
    std::memcpy(dest + (static_cast<std::size_t>(r) * width + c0) * bpp,
                source + (static_cast<std::size_t>(sr) * sourceWidth + x + c0) * bpp,
                static_cast<std::size_t>(c1 - c0 + 1) * bpp);
  }
}

void FgwPasteImage(const std::uint8_t* source, std::uint8_t* dest, int width, int height, int destWidth,
                   int destHeight, int x, int y) {
  if (!source || !dest || width <= 0 || height <= 0) return;
  int bpp = PixelBytes();
  // Here c0..c1 are source columns that land inside dest: x = -3 drops the first three, and column
  // 3 goes to dest column 0.
  int c0 = std::max(0, -x), c1 = std::min(width - 1, destWidth - 1 - x);
  if (c1 < c0) return;
  for (int r = 0; r < height; ++r) {
    int dr = y + r;
    if (dr < 0 || dr >= destHeight) continue;
    std::memcpy(dest + (static_cast<std::size_t>(dr) * destWidth + x + c0) * bpp,
                source + (static_cast<std::size_t>(r) * width + c0) * bpp,
                static_cast<std::size_t>(c1 - c0 + 1) * bpp);
  }
}

void FgwFlipImage(std::uint8_t* image, int width, int height) {
  if (!image || width <= 0 || height <= 1) return;
  std::size_t row = static_cast<std::size_t>(width) * PixelBytes();
  // The two rows move towards each other; with an odd height the middle row stays where it is.
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(image + top * row, image + (top + 1) * row, image + bottom * row);
}

void FgwScaleImage(const std::uint8_t* source, std::uint8_t* dest, int sourceWidth, int sourceHeight,
                   int destWidth, int destHeight) {
  if (!source || !dest || sourceWidth <= 0 || sourceHeight <= 0 || destWidth <= 0 || destHeight <= 0) return;
  int bpp = PixelBytes();
  for (int r = 0; r < destHeight; ++r) {
    // The 64-bit product cannot overflow, and since r < destHeight the quotient stays below
    // sourceHeight.
    int sr = static_cast<int>(static_cast<std::int64_t>(r) * sourceHeight / destHeight);
    const std::uint8_t* srow = source + static_cast<std::size_t>(sr) * sourceWidth * bpp;
    std::uint8_t* drow = dest + static_cast<std::size_t>(r) * destWidth * bpp;
    for (int c = 0; c < destWidth; ++c) {
      // Rounds down, so stretching 3 columns to 5 takes source columns 0, 0, 1, 1, 2. Source and
      // dest must not overlap, as source is read until the end.
      int sc = static_cast<int>(static_cast<std::int64_t>(c) * sourceWidth / destWidth);
      std::memcpy(drow + static_cast<std::size_t>(c) * bpp, srow + static_cast<std::size_t>(sc) * bpp, bpp);
    }
  }
}

}  // namespace gw
