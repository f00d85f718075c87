// The thermal map of the landscape: a picture painted in a few colours that
// say how rich in thermals each area is, sampled at start-up on a grid of
// 2000 m cells into ThermikKarte.  Lower classes are richer in thermals:
//   dark green (0, 161..199, 0) 2, green (0, 255, 0) 4, orange
//   (255, 111..149, 0) 6, red (255, 0, 0) and blue (0, 0, 255) 8, white 255
//   (no thermals; a thermal standing there does not age), any other colour
//   10, outside the picture 6; class 0 is set at run time (always accepted).
//
// The grid starts at the world origin (not at the scenery corner): cell
// (i, j) covers x from 2000 i to 2000 i + 2000 and y from 2000 j to
// 2000 j + 2000.  A point outside the grid (negative coordinates, or beyond
// 342 km east or 334 km south) has no cell: it reads as class 6, and a
// class written there is dropped.
#pragma once

#include <array>
#include <cstdint>

namespace gw {

inline constexpr int ThermikKarteI = 171;  // cells west to east
inline constexpr int ThermikKarteJ = 167;  // cells north to south
inline constexpr float ThermikKarteZelle = 2000.0f;
// The picture's width and height in the ".tvi" file may not exceed this.
inline constexpr int ThermikKarteMaxPixel = 16384;

// Classes indexed [i][j]; the 167 cells of one i lie together.
extern std::array<std::array<std::uint16_t, ThermikKarteJ>, ThermikKarteI> ThermikKarte;

// Reads LandschaftPfad + LandschaftName + ".tvi" and the picture it names
// and fills every cell.  A missing or unreadable ".tvi" or picture, or a
// picture without pixels, warns and leaves every cell at class 6.
void LadeThermikKarte();
// The class of the picture colour (r, g, b) by the table above.
std::int32_t ThermikKlasseVonFarbe(int r, int g, int b);
std::int32_t ThermikKarteKlasse(float x, float y);
void SetThermikKarteKlasse(std::int32_t k, float x, float y);

}  // namespace gw
