// The program's one random generator and the rounding rule.
//   state := state * 134775813 + 1 (mod 2^32)
//   Random(n) = high 32 bits of state * n (after the step); n = 0 gives 0
//   and still advances the state;  Random() = state / 2^32.
// Every subsystem draws from it; the order of the draws is part of the
// behaviour, so a seed repeats a flight.
#pragma once

#include <cstdint>

namespace gw {

extern std::uint32_t RandSeed;

std::int32_t Random(std::int32_t n);
double Random();

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
std::int64_t Round(double v);
// Toward zero.
inline std::int64_t Trunc(double v) { return static_cast<std::int64_t>(v); }

}  // namespace gw
