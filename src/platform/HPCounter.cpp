/*
 * Supplies a steady nanosecond counter, the local time of day and the local date through three
 * replaceable function pointers. The public reads go through these pointers, so a source installed
 * by a test also drives THPCounter, which keeps one start reading and subtracts it from a later
 * one.
 */
#include "platform/HPCounter.h"

#include <chrono>
#include <ctime>

namespace gw {
namespace {

std::int64_t RealCounter() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::int64_t RealTimeOfDay() {
  timespec ts;
  ::clock_gettime(CLOCK_REALTIME, &ts);
  std::time_t t = ts.tv_sec;
  std::tm lt;
  ::localtime_r(&t, &lt);
  // Whole seconds are scaled to milliseconds and the nanosecond part is cut off, not rounded:
  // 01:00:02 plus 345,999,999 ns gives 3,602,345.
  return ((static_cast<std::int64_t>(lt.tm_hour) * 60 + lt.tm_min) * 60 + lt.tm_sec) * 1000 +
         ts.tv_nsec / 1000000;
}

CalendarDate RealToday() {
  std::time_t t = std::time(nullptr);
  std::tm lt;
  ::localtime_r(&t, &lt);
  return {lt.tm_mday, lt.tm_mon + 1, lt.tm_year + 1900};
}

std::int64_t (*counter_source)() = RealCounter;
std::int64_t (*time_of_day_source)() = RealTimeOfDay;
CalendarDate (*date_source)() = RealToday;

}  // namespace

std::int64_t CounterNanoseconds() { return counter_source(); }
std::int64_t MillisekundenDesTages() { return time_of_day_source(); }

void SetCounterSource(std::int64_t (*nanoseconds)()) { counter_source = nanoseconds ? nanoseconds : RealCounter; }
void SetTimeOfDaySource(std::int64_t (*milliseconds)()) {
  time_of_day_source = milliseconds ? milliseconds : RealTimeOfDay;
}

CalendarDate Today() { return date_source(); }
void SetDateSource(CalendarDate (*today)()) { date_source = today ? today : RealToday; }

void THPCounter::Start() { start_ns_ = CounterNanoseconds(); }

std::int64_t THPCounter::ReadMicroseconds() const {
  std::int64_t d = CounterNanoseconds() - start_ns_;
  // Round(d / 1000) with halves to even, in integers.
  std::int64_t q = d / 1000, r = d % 1000;
  // Division truncates toward zero, so a negative difference is moved to a remainder of 0 .. 999:
  // -1500 gives q = -1, r = -500, then q = -2, r = 500.
  if (r < 0) r += 1000, --q;
  // 2500 stays 2, 3500 becomes 4.
  if (r > 500 || (r == 500 && (q & 1))) ++q;
  return q;
}

}  // namespace gw
