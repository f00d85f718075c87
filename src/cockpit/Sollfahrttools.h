// Polars, vario signals and speed to fly.
//
// The vario processing turns the flight model's vertical speeds into three
// running means once per flight sub-step: the plain vario VarioRaw, the
// total-energy vario VarioTE and the averager.  PreparePolars derives the
// characteristic speeds and sinks of every flap setting from its drag polar
// and fits a parabola w(v) = a v^2 + b v + c of the vertical speed over the
// airspeed through three of them; ComputeSollfahrt keeps the MacCready speed
// command.  Speeds in m/s, vertical speeds up positive (sink negative).
#pragma once

#include <array>
#include <cstdint>

#include "core/Variablen.h"

namespace gw {

// --- Sample windows (entries 1 .. length; the newest sample is the highest) ---
inline constexpr int VarioPufferGroesse = 100;
inline constexpr int AveragerPufferGroesse = 600;
extern std::array<float, VarioPufferGroesse + 1> VarioRohPuffer;
extern std::array<float, VarioPufferGroesse + 1> VarioTEPuffer;
extern std::array<float, AveragerPufferGroesse + 1> AveragerPuffer;
extern float VarioRaw;       // mean of the last VarioMittelRoh values of Steigen
extern float VarioTE;        // mean of the last VarioMittelTE compensated values
extern float VarioAverager;  // mean of the last 20 x AveragerZeit values of Steigen, within -5 .. 5

// --- Speed to fly ------------------------------------------------------------
extern Byte VarioSollfahrtMode;  // 1: the main vario shows the speed command
extern float Sollfahrt;          // speed to fly
extern float SollfahrtSinken;    // vertical speed of the parabola at Sollfahrt
extern float SollfahrtSignal;    // SollfahrtSinken minus the parabola at the present airspeed

// --- Polars per flap setting k = 1 .. 6 -----------------------------------------
inline constexpr int MaxKlappen = 6;
extern std::array<float, MaxKlappen + 1> PolarA, PolarB, PolarC;
// Rows of 7 singles: entry k of row r at index 7 r + k.  Rows: 0 stall speed,
// 1 speed of minimum sink, 2 minimum sink, 3 speed of best glide, 4 vertical
// speed at best glide, 5 the high-speed point's speed, 6 its vertical speed,
// 7 never-exceed speed (not written here), 8 best glide ratio.
inline constexpr int PolarPunktZeilen = 9;
extern std::array<float, 7 * PolarPunktZeilen> PolarPoints;

// Entry (row r, flap k) of PolarPoints; 0 for an index outside the table.
float PolarPunkt(std::int32_t r, std::int32_t k);
// Stall speed of flap setting k (row 0).
float Stallfahrt(std::int32_t k);
// The vertical speed of the parabola of flap k at airspeed v.
float PolarSinken(std::int32_t k, float v);

void PreparePolars();
void ComputeSollfahrt();
void UpdateVarioSignals();
// Fills every sample of the three windows and the three means with `wert`
// (the start situation does so with the initial Steigen).
void FuelleVarioPuffer(float wert);

void MacCreadyUp();
void MacCreadyDown();
void ToggleVarioMode();

}  // namespace gw
