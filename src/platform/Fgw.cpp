#include "platform/Fgw.h"

#include <array>

namespace gw {
namespace {
struct KitState {
  int clip_left = 0, clip_right = 0, clip_top = 0, clip_bottom = 0;
  std::array<std::array<int, 3>, 256> palette{};
  std::array<int, 256> index_flag{};
};
KitState kit;
}  // namespace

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

}  // namespace gw
