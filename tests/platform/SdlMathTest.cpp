#include <gtest/gtest.h>

#include <limits>

#include "platform/SdlMath.h"

namespace {

TEST(SdlMath, FloatToStrRoundsPadsAndNeverCuts) {
  struct Case {
    double v;
    int w, d;
    const char* text;
  } cases[] = {
      {-5.5, 10, 2, "     -5.50"},
      {0, 10, 2, "      0.00"},
      {47.123456, 10, 5, "  47.12346"},
      {1234.56, 10, 1, "    1234.6"},
      {2.5, 10, 0, "         2"},  // halves of exact binary values go to the even neighbour
      {3.5, 10, 0, "         4"},
      {12345678901.25, 10, 2, "12345678901.25"},  // wider than the field: written whole
      {-0.004, 10, 2, "     -0.00"},
      {7, 3, 0, "  7"},
      {std::numeric_limits<double>::quiet_NaN(), 10, 2, "      0.00"},
      {std::numeric_limits<double>::infinity(), 10, 0, "         0"},
  };
  for (const auto& c : cases) EXPECT_EQ(gw::SdlFloatToStr(c.v, c.w, c.d), c.text) << c.v;
}

}  // namespace
