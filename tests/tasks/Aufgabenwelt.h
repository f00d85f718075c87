// A small landscape set up in code for the task tests: flat ground 450 m up
// (terrain z -450), the local origin at 11 degrees east, 48 north, and two
// airfields; German texts, metric units.  Helpers that read the files back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/StartInfo.h"
#include "core/strings.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace gwtest {

inline void Aufgabenwelt() {
  using namespace gw;
  Lon0 = 11.0f;
  Lat0 = 48.0f;
  for (auto& spalte : HeightGrid) spalte.fill(-450.0f);
  Flugplaetze[0].Name = "Talwiese";
  Flugplaetze[0].Bezugspunkt = {12000, 15000, -450};
  Flugplaetze[1].Name = "Bergfeld";
  Flugplaetze[1].Bezugspunkt = {30000, 9000, -450};
  AnzahlFlugplaetze = 2;
  Sprache = 1;
  ImperialUnits = 0;
  Umrechnungsfaktoren.fill(1.0f);
  SetLanguageTexts();
}

// World metres of degrees, computed here on their own.
double XVon(double laenge);
double YVon(double breite);
float LaengeVon(double x);
float BreiteVon(double y);

// The small triangle of the task tests: start point and turnpoints (world
// metres) in the start file's degrees; start and finish at airfield 0.
inline constexpr double kSX = 14000, kSY = 16000, kW1X = 40000, kW1Y = 5000, kW2X = 45000, kW2Y = 30000;
inline void Dreieck() {
  using namespace gw;
  Aufgabenwelt();
  StartBreite = BreiteVon(kSY);
  StartLaenge = LaengeVon(kSX);
  WP1Breite = BreiteVon(kW1Y);
  WP1Laenge = LaengeVon(kW1X);
  WP2Breite = BreiteVon(kW2Y);
  WP2Laenge = LaengeVon(kW2X);
  StartFlugplatz = ZielFlugplatz = 0;
}

inline double XVon(double laenge) {
  return (laenge - 11.0) * 68530.59675852;
}
inline double YVon(double breite) {
  return (48.0 - breite) * 111312.14072877;
}
inline float LaengeVon(double x) {
  return static_cast<float>(x / 68530.59675852 + 11.0);
}
inline float BreiteVon(double y) {
  return static_cast<float>(48.0 - y / 111312.14072877);
}

// (x:w:d) in the C locale.
inline std::string Fix(double x, int w, int d) {
  char buf[400];
  std::snprintf(buf, sizeof buf, "%*.*f", w, d, x);
  return buf;
}

// The lines of a file; every one must end in CR LF.
inline std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a line without CR LF at the end: " << text.substr(at);
      break;
    }
    EXPECT_EQ(text.substr(at, end - at).find('\n'), std::string::npos) << "a bare LF";
    z.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return z;
}

// The value the result file's tail draws after the generator is seeded with `seed`.
inline std::int32_t ZufallNach(std::uint32_t seed, std::uint32_t n) {
  const std::uint32_t state = seed * 134775813u + 1u;
  return static_cast<std::int32_t>((static_cast<std::uint64_t>(state) * n) >> 32);
}

}  // namespace gwtest
