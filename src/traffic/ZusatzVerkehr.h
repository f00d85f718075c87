// Route traffic: the objects that move along the routes of the landscape's
// "MoveObjects.txt", with the AI competitors appended behind them.
#pragma once

#include <array>
#include <cstdint>

namespace gw {

struct ZusatzObjekt {
  float x = 0, y = 0, z = 0;  // m; z down
  float Kurswinkel = 0;       // heading, compass radians (0 north, clockwise)
  float AugenAbstand = 0;     // 3D distance from the eye, m
};

inline constexpr int MaxZusatzVerkehr = 420;
extern std::array<ZusatzObjekt, MaxZusatzVerkehr> ZusatzVerkehr;
// Entries in use; the last AnzahlKonkurrenten of them are the competitors.
extern std::int32_t AnzahlZusatzVerkehr;

}  // namespace gw
