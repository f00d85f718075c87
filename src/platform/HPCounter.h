// High-resolution counters and the time-of-day clock.  Both read a clock
// source that tests may replace.
#pragma once

#include <cstdint>

namespace gw {

// Nanoseconds of a steady clock (the counter's time base).
std::int64_t CounterNanoseconds();
// Milliseconds since local midnight of the computer's clock.
std::int64_t MillisekundenDesTages();

// Today's local date.
struct CalendarDate {
  int day = 1, month = 1, year = 1970;
};
CalendarDate Today();

// Test support: replace the clocks (nullptr restores the real ones).
void SetCounterSource(std::int64_t (*nanoseconds)());
void SetTimeOfDaySource(std::int64_t (*milliseconds)());
void SetDateSource(CalendarDate (*today)());

// A counter component: Start() takes the counter value, ReadMicroseconds()
// gives Round((now - start) * 1,000,000 / frequency); before the first Start
// the start value is 0.
class THPCounter {
 public:
  void Start();
  std::int64_t ReadMicroseconds() const;

 private:
  std::int64_t start_ns_ = 0;
};

}  // namespace gw
