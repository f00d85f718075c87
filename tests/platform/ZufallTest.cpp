/*
 * Pins exact results of the random generator, the rounding functions and the microsecond counter.
 * The generator's whole state is the global RandSeed, so a test sets it first and the same seed
 * repeats the same draws. The counter reads a replaceable clock, which the last test drives by
 * hand.
 */
#include "platform/Zufall.h"

#include <gtest/gtest.h>

#include "platform/HPCounter.h"

namespace {

TEST(Zufall, TheGeneratorSteps) {
  gw::RandSeed = 0;
  // Each step is state x 134775813 + 1 modulo 2^32, so 0 gives 1 and 1 gives 134775814.
  const std::uint32_t states[] = {1u, 134775814u, 3698175007u};
  for (std::uint32_t s : states) {
    gw::Random(0);  // n = 0 gives 0 and still advances
    EXPECT_EQ(gw::RandSeed, s);
  }
}

TEST(Zufall, DrawsAreTheHighBitsOfTheProduct) {
  gw::RandSeed = 1;  // next state 134775814
  // 134775814000 / 2^32 is about 31.4, so the draw is 31.
  EXPECT_EQ(gw::Random(1000), static_cast<std::int32_t>((134775814ull * 1000ull) >> 32));
  gw::RandSeed = 1;
  EXPECT_DOUBLE_EQ(gw::Random(), 134775814.0 / 4294967296.0);
  gw::RandSeed = 12345;
  for (int i = 0; i < 1000; ++i) {
    auto r = gw::Random(7);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 7);
  }
}

TEST(Zufall, RoundGoesToTheEvenNeighbourAtHalves) {
  struct Case {
    double v;
    std::int64_t r;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
               {2.4999, 2}, {2.5001, 3}, {16.6667, 17}, {-7.6, -8}};
  for (const auto& c : cases) EXPECT_EQ(gw::Round(c.v), c.r) << c.v;
  EXPECT_EQ(gw::Trunc(-2.7), -2);
  EXPECT_EQ(gw::Trunc(2.7), 2);
}

std::int64_t fake_ns = 0;
std::int64_t FakeCounter() { return fake_ns; }

TEST(HPCounter, MicrosecondsSinceStartRounded) {
  gw::SetCounterSource(FakeCounter);
  gw::THPCounter c;
  fake_ns = 5'000'000;
  EXPECT_EQ(c.ReadMicroseconds(), 5000);  // before Start the start value is 0
  c.Start();
  fake_ns += 2'500;  // 2.5 us: halves to even
  EXPECT_EQ(c.ReadMicroseconds(), 2);
  fake_ns += 1'000;  // 3.5 us
  EXPECT_EQ(c.ReadMicroseconds(), 4);
  // The clock source is global; null ends the use of the fake one.
  gw::SetCounterSource(nullptr);
}

}  // namespace
