/*
 * Formats a number through std::to_chars in fixed notation and pads it on the left to a minimum
 * width.
 */
#include "platform/SdlMath.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace gw {

std::string SdlFloatToStr(double value, int width, int decimals) {
  if (!std::isfinite(value)) value = 0;
  decimals = std::clamp(decimals, 0, 20);
  // Holds the longest case: a sign, 309 digits, the point and 20 decimals, 331 characters.
  char buf[400];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  std::string text = ec == std::errc() ? std::string(buf, end) : std::string("0");
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace gw
