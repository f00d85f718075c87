// Number formatting of the math units the system was written with.
#pragma once

#include <string>

namespace gw {

// `value` rounded to `decimals` decimals with "." as the decimal point,
// right-aligned by blanks in a field of at least `width` characters; a number
// that needs more room is written whole.  Independent of the locale.  A value
// that is not a number (or infinite) is written as 0.
std::string SdlFloatToStr(double value, int width, int decimals);

}  // namespace gw
