// Virtual buffers of the 2D kit and packed images.
//
// A buffer is a picture in memory, 24 bits per pixel (or 16 after
// FgwVBSetDepth(16)): its memory holds the rows bottom-up (the first row in
// memory is the picture's bottom row), three bytes per pixel in the order
// blue, green, red (16-bit: one little-endian 5-6-5 value), each row padded
// to a multiple of 4 bytes.  The kit addresses it with y from the top.
//
// A packed image is a plain array of pixels without row padding, in the
// pixel size of the kit's depth (3 or 2 bytes), rows bottom-up as FgwGetImage
// reads them.
#pragma once

#include <cstdint>

namespace gw {

inline constexpr int kFgwMaxBuffers = 64;  // handles 1..64

// Depth (16 or 24 bits) of the buffers allocated from now on, and the pixel
// size of the packed-image calls.
void FgwVBSetDepth(int bits);
int FgwVBGetDepth();

// A new buffer, cleared to black: its handle, or -1 when every handle is
// taken, -2 when there is not enough memory (or the size is not positive).
int FgwVBAlloc(int width, int height);
// Selects the buffer that the kit's calls work on: 0, or -1 for a handle that
// is no allocated buffer (the selection then stays as it was).
int FgwVBSelect(int handle);
int FgwVBSelected();  // 0 when none
// Frees a buffer; -1 frees every buffer.  Freeing the selected buffer leaves
// none selected.
void FgwVBFree(int handle);
bool FgwVBValid(int handle);

// The pixel memory of a buffer (nullptr for no buffer), and its layout.
std::uint8_t* FgwVBAddress(int handle);
struct FgwBufferInfo {
  std::uint8_t* pixels = nullptr;
  int width = 0, height = 0;
  int depth = 0;          // 16 or 24
  int bytesPerPixel = 0;  // 2 or 3
  int stride = 0;         // bytes per row, a multiple of 4
};
bool FgwVBInfo(int handle, FgwBufferInfo& info);
bool FgwSelectedInfo(FgwBufferInfo& info);

// Copies the rectangle minx..maxx, miny..maxy of buffer `source` into buffer
// `dest` with its lower-left corner at (newx, newy).  Both buffers must have
// the same depth; whatever lies outside either buffer is left out.
void FgwVBCopy(int minx, int maxx, int miny, int maxy, int newx, int newy, int source, int dest);
// Shows the rectangle minx..maxx, miny..maxy of the selected buffer in the
// kit's window (FgwSetDC) with its lower-left corner at window pixel (x, y).
void FgwVBPaste(int minx, int maxx, int miny, int maxy, int x, int y);

// Reads the width x height image whose lower-left corner is at the graphics
// cursor from the selected buffer into `image` (rows bottom-up).  Pixels
// outside the buffer are left as they were in `image`.
void FgwGetImage(std::uint8_t* image, int width, int height);
// Writes a packed image into the selected buffer with its lower-left corner
// at the graphics cursor; what falls outside the buffer is left out.
void FgwPutImage(const std::uint8_t* image, int width, int height);
// Copies the width x height block at column x, row y (rows in memory order)
// of the packed image `source` (sourceWidth x sourceHeight) into the packed
// image `dest` (width x height).  Source pixels outside `source` leave their
// dest pixels as they were.
void FgwCutImage(const std::uint8_t* source, std::uint8_t* dest, int sourceWidth, int sourceHeight, int x,
                 int y, int width, int height);
// Copies the packed image `source` (width x height) into the packed image
// `dest` (destWidth x destHeight) at column x, row y; what falls outside
// `dest` is left out.
void FgwPasteImage(const std::uint8_t* source, std::uint8_t* dest, int width, int height, int destWidth,
                   int destHeight, int x, int y);
// Turns a packed image upside down (reverses its rows).
void FgwFlipImage(std::uint8_t* image, int width, int height);
// Scales the packed image `source` (sourceWidth x sourceHeight) by nearest
// neighbour into `dest` (destWidth x destHeight).
void FgwScaleImage(const std::uint8_t* source, std::uint8_t* dest, int sourceWidth, int sourceHeight,
                   int destWidth, int destHeight);

}  // namespace gw
