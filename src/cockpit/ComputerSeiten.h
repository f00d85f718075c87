// The pages of the flight computer: ten lines of text per page, built every
// frame from the state of that moment.
//   1 current position, airspeed, vertical speed, heading
//   2 task start point        3 finish of a goal flight, else turnpoint 1
//   4 turnpoint 2             5 average task speed          6 task status
//   7 reference point         8 range without lift, wind included
//   9 final glide to the reference point
//  10 final glide to the finish or the home airfield
// Values are held in metric units and converted by Umrechnungsfaktoren just
// before they are written, beside the matching UnitText label.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace gw {

// The reference mark of the flight computer and the map (world x, y in m):
// where the flight began, moved by the pilot on the moving map.
struct PunktXY {
  float x = 0, y = 0;
};
extern PunktXY ReferenzPunkt;

// The final-glide results the goal pages show (kept between frames; one set
// serves pages 7, 9 and 10).  A margin above -10 m counts as reachable.
extern float EndanflugFahrt;    // speed to fly, km/h
extern float EndanflugKurs;     // heading to steer, degrees
extern float EndanflugSteigen;  // climb value, m/s
extern float EndanflugReserve;  // height margin at the arrival, m
extern std::int32_t EndanflugKlappe;
// The page and target of the last calculator call and the frame the goal
// page was last built in: a page or target shown anew is solved at once.
extern std::int32_t EndanflugSeite;
extern PunktXY EndanflugZiel;
extern std::int32_t EndanflugGezeigt;

// One page line: fixed room, no allocation while a page is built.
class ComputerZeile {
 public:
  void Leeren() { n_ = 0; }
  ComputerZeile& operator+=(std::string_view s);
  // A number written (w:d): rounded to d decimals, right-aligned in w
  // characters; "---" for a value that is not finite.
  ComputerZeile& Zahl(double v, int w, int d);
  // A whole number in decimal.
  ComputerZeile& Ganz(long long v);
  std::string_view view() const { return {b_.data(), static_cast<std::size_t>(n_)}; }

 private:
  std::array<char, 80> b_{};
  int n_ = 0;
};
extern std::array<ComputerZeile, 11> ComputerZeilen;  // L1 .. L10 (entry 0 unused)

// Empties the lines and fills those of page Seite.
void ComputerSeiteFuellen(std::int32_t Seite);

}  // namespace gw
