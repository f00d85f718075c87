/*
 * Keeps the drawing state in one file-wide record, and reads and writes pixels straight in the
 * memory of whichever buffer is selected. The setters only store values: the viewport feeds the
 * projection, while the clip rectangle and current colour take effect in FgwPutPixel. Each pixel
 * or colour call asks for the selected buffer afresh, so switching buffers changes how the next
 * colour value is packed or split. Display and mouse calls go on to the window toolkit.
 */
#include "platform/Fgw.h"

#include <array>
#include <cstring>

#include "platform/Fenster.h"
#include "platform/Zufall.h"

namespace gw {
namespace {
struct KitState {
  int clip_left = 0, clip_right = 0, clip_top = 0, clip_bottom = 0;
  std::array<std::array<int, 3>, 256> palette{};
  std::array<int, 256> index_flag{};
  int colour = 0;
  int cursor_x = 0, cursor_y = 0;
  int poly_edge_mode = 0;
  int box_x = 1, box_y = 1;
  int dc = 0;
  int vp_minx = 0, vp_maxx = 0, vp_miny = 0, vp_maxy = 0;
  float vp_ratio = 1.0f;
};
KitState kit;

// A handle of 0 means no window has been set; calls then fall back to handle 1, the main window.
int KitWindow() {
  return kit.dc != 0 ? kit.dc : 1;
}

// With no buffer selected the kit's default depth decides, so colours can still be mapped before
// one is selected.
int SelectedDepth() {
  FgwBufferInfo info;
  return FgwSelectedInfo(info) ? info.depth : FgwVBGetDepth();
}
}  // namespace

// --- Kit start, window, display mode ---------------------------------------------

void FgwInit() {
  // The clip rectangle and window handle outlive the reset, so both may be set before FgwInit;
  // everything else returns to its default.
  int clip_l = kit.clip_left, clip_r = kit.clip_right, clip_t = kit.clip_top, clip_b = kit.clip_bottom;
  int dc = kit.dc;
  kit = KitState{};
  kit.clip_left = clip_l;
  kit.clip_right = clip_r;
  kit.clip_top = clip_t;
  kit.clip_bottom = clip_b;
  kit.dc = dc;
  FgwVBSetDepth(24);
}

void FgwFinish() {
  FgwVBFree(-1);
  FgfFreeFont(-1);
}

void FgwSetDC(int window) {
  kit.dc = window;
}
int FgwGetDC() {
  return kit.dc;
}

int FgwSetDisplayMode(int width, int height, int bits, int flags) {
  // Both sizes must be 0 to restore the desktop; bits and flags are then ignored.
  if (width == 0 && height == 0) {
    RestoreDisplayMode();
    return 0;
  }
  int window = KitWindow();
  // Full screen is left before the resize. In this branch bits has no effect and the result is 0.
  if (!(flags & kFgwFullscreen)) {
    RestoreDisplayMode();
    SetWindowClientSize(window, width, height);
    return 0;
  }
  return SetFullscreenMode(window, width, height, bits) ? 0 : 1;
}

void FgwMouseInit() {}

void FgwMouseMove(int x, int y) {
  WarpMouse(KitWindow(), x, y);
}

// --- 3D projection window --------------------------------------------------------------

void FgwSet3DViewport(int minx, int maxx, int miny, int maxy, float ratio) {
  kit.vp_minx = minx;
  kit.vp_maxx = maxx;
  kit.vp_miny = miny;
  kit.vp_maxy = maxy;
  kit.vp_ratio = ratio;
}

// The + 1 counts both edge columns: 0..639 with ratio 1 gives 640 / 2 = 320.
float FgwProjectionScale() {
  return kit.vp_ratio * static_cast<float>(kit.vp_maxx - kit.vp_minx + 1) / 2.0f;
}

void FgwProject3D(float x, float y, float z, int& sx, int& sy) {
  int cx = kit.vp_minx + (kit.vp_maxx - kit.vp_minx + 1) / 2;
  int cy = kit.vp_miny + (kit.vp_maxy - kit.vp_miny + 1) / 2;
  // Avoids dividing by zero: such a point lands on the centre. A negative z is not caught and
  // comes out mirrored through it.
  if (z == 0.0f) {
    sx = cx;
    sy = cy;
    return;
  }
  // One scale serves both axes, so the height of the window does not matter. With scale 320 and
  // centre (320, 240), the point (1, 1, 2) moves 160 pixels each way, to (480, 80); y is
  // subtracted because rows grow downwards.
  double s = FgwProjectionScale();
  sx = cx + static_cast<int>(Round(static_cast<double>(x) / z * s));
  sy = cy - static_cast<int>(Round(static_cast<double>(y) / z * s));
}

// --- Clip, palette -------------------------------------------------------------------

void FgwSetClip(int left, int right, int top, int bottom) {
  kit.clip_left = left;
  kit.clip_right = right;
  kit.clip_top = top;
  kit.clip_bottom = bottom;
}

void FgwGetClip(int& left, int& right, int& top, int& bottom) {
  left = kit.clip_left;
  right = kit.clip_right;
  top = kit.clip_top;
  bottom = kit.clip_bottom;
}

void FgwSetPaletteEntry(int index, int red, int green, int blue) {
  if (index < 0 || index > 255) return;
  kit.palette[index] = {red, green, blue};
}

void FgwGetPaletteEntry(int index, int& red, int& green, int& blue) {
  if (index < 0 || index > 255) {
    red = green = blue = 0;
    return;
  }
  red = kit.palette[index][0];
  green = kit.palette[index][1];
  blue = kit.palette[index][2];
}

void FgwSetIndexFlag(int index, int flag) {
  if (index < 0 || index > 255) return;
  kit.index_flag[index] = flag;
}

// --- Colours, cursor, drawing state -------------------------------------------------------

int FgwMapRGB(int red, int green, int blue) {
  // Values wrap instead of saturating: 256 becomes 0.
  red &= 255;
  green &= 255;
  blue &= 255;
  // Example: (255, 128, 0) packs as 31 << 11 | 32 << 5 | 0 = 64512, which FgwSplitRGB turns back
  // into (248, 128, 0).
  if (SelectedDepth() == 16) return ((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3);
  return (red << 16) | (green << 8) | blue;
}

void FgwSplitRGB(int colour, int& red, int& green, int& blue) {
  if (SelectedDepth() == 16) {
    red = ((colour >> 11) & 31) << 3;
    green = ((colour >> 5) & 63) << 2;
    blue = (colour & 31) << 3;
    return;
  }
  red = (colour >> 16) & 255;
  green = (colour >> 8) & 255;
  blue = colour & 255;
}

void FgwSetColor(int colour) {
  kit.colour = colour;
}
int FgwGetColor() {
  return kit.colour;
}

void FgwMove(int x, int y) {
  kit.cursor_x = x;
  kit.cursor_y = y;
}
int FgwGetXPos() {
  return kit.cursor_x;
}
int FgwGetYPos() {
  return kit.cursor_y;
}

void FgwSetPolyEdgeMode(int mode) {
  kit.poly_edge_mode = mode;
}
int FgwGetPolyEdgeMode() {
  return kit.poly_edge_mode;
}

void FgwSetBoxBorder(int widthX, int widthY) {
  kit.box_x = widthX;
  kit.box_y = widthY;
}
void FgwGetBoxBorder(int& widthX, int& widthY) {
  widthX = kit.box_x;
  widthY = kit.box_y;
}

// --- Pixels of the selected buffer ---------------------------------------------------------

int FgwGetPixel(int x, int y) {
  FgwBufferInfo b;
  // This test must precede the address calculation, which relies on a row and column inside the
  // buffer.
  if (!FgwSelectedInfo(b) || x < 0 || y < 0 || x >= b.width || y >= b.height) return 0;
  // Rows are stored bottom-up: in a buffer 480 high, y = 0 is memory row 479.
  const std::uint8_t* p = b.pixels + static_cast<std::size_t>(b.height - 1 - y) * b.stride +
                          static_cast<std::size_t>(x) * b.bytesPerPixel;
  if (b.bytesPerPixel == 2) return p[0] | (p[1] << 8);
  return (p[2] << 16) | (p[1] << 8) | p[0];
}

void FgwWritePixel(int x, int y, int colour) {
  FgwBufferInfo b;
  if (!FgwSelectedInfo(b) || x < 0 || y < 0 || x >= b.width || y >= b.height) return;
  std::uint8_t* p = b.pixels + static_cast<std::size_t>(b.height - 1 - y) * b.stride +
                    static_cast<std::size_t>(x) * b.bytesPerPixel;
  // A 16-bit pixel ends after two bytes; a third would overwrite the start of its neighbour.
  if (b.bytesPerPixel == 2) {
    p[0] = static_cast<std::uint8_t>(colour & 255);
    p[1] = static_cast<std::uint8_t>((colour >> 8) & 255);
    return;
  }
  p[0] = static_cast<std::uint8_t>(colour & 255);
  p[1] = static_cast<std::uint8_t>((colour >> 8) & 255);
  p[2] = static_cast<std::uint8_t>((colour >> 16) & 255);
}

void FgwPutPixel(int x, int y) {
  // All bounds start at 0, so until FgwSetClip is called only pixel (0, 0) passes. The clip may
  // reach beyond the buffer, since FgwWritePixel checks the buffer's own edges.
  if (x < kit.clip_left || x > kit.clip_right || y < kit.clip_top || y > kit.clip_bottom) return;
  FgwWritePixel(x, y, kit.colour);
}

void FgwErase() {
  FgwBufferInfo b;
  // Clears whole strides, including any row padding, and ignores the clip rectangle.
  if (FgwSelectedInfo(b)) std::memset(b.pixels, 0, static_cast<std::size_t>(b.stride) * b.height);
}

}  // namespace gw
