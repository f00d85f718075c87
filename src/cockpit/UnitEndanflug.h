// The final-glide calculator behind the flight computer's goal pages: can a
// goal be reached in a straight glide, at which speed and flap setting, with
// which heading against the wind and with what height to spare.
//
// At start-up InitEndanflug reads a drag polar per flap setting from the
// aircraft data file (a reader of its own: lines 5, 6, 17 .. 37 and 84 .. 86)
// and derives a glide-ratio table.  SolveEndanflug searches the speed whose
// glide ratio over the ground meets the ratio that the remaining height and
// distance demand, with wind, flap choice and the energy of the speed change.
//
// Units here: speeds km/h, vertical speeds m/s, heights m, distances km,
// angles degrees.  Flap settings are numbered 1 .. FlapCount.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Variablen.h"

namespace gw {

inline constexpr int EndanflugMaxKlappen = 6;
inline constexpr int EndanflugPolarZeilen = 21;  // CL 0.0 .. 2.0 in steps of 0.1
inline constexpr int GleitZeilen = 201;          // CL 0.00 .. 2.00 in steps of 0.01
// The margin of every goal the calculator cannot solve: far below the
// pages' threshold of -10 m, so nothing unsolved reads as reachable.
inline constexpr float EndanflugUnerreichbar = -99999.0f;

// Row r: column 0 the CL as read (0.1 r), columns 1 .. FlapCount its CD per flap.
extern std::int32_t FlapCount;
extern std::array<std::array<float, EndanflugMaxKlappen + 1>, EndanflugPolarZeilen> FlapPolarTable;
// Never-exceed speed per flap, km/h (line 6); infinite where the file gives none usable.
extern std::array<float, EndanflugMaxKlappen + 1> FlapVne;
extern float EndanflugInduziert84, EndanflugInduziert85;  // the induced-drag inputs of lines 84, 85
extern float EndanflugKf;                                 // line 84 / 3.14159 / line 85
extern float EndanflugFlaeche;                            // wing area, m^2 (line 86)
// Glide ratio CL / CD of flap k at CL = row / 100 (row 0 is 0).
extern std::array<std::array<float, EndanflugMaxKlappen + 1>, GleitZeilen> GleitTabelle;
// Per flap the row of the best glide ratio (the last before it first falls); 0 = none.
extern std::array<std::int32_t, EndanflugMaxKlappen + 1> GleitMaxStufe;
// The flaps in the order in which each gives a new best glide ratio.
struct BestFlapEintrag {
  float Gleitzahl = 0;
  float Klappe = 0;
};
extern std::array<BestFlapEintrag, EndanflugMaxKlappen> BestFlapList;
extern std::int32_t BestFlapAnzahl;
// Mass (kg) and air density (kg/m^3) of the last SolveEndanflug call.
extern float EndanflugMasse, EndanflugDichte;
// 1 once InitEndanflug has read a usable polar; 0 leaves every goal
// unsolved and the goal pages without values.
extern Byte EndanflugVerfuegbar;

// Datei: full path of the glider's aircraft data file.  Every value read is
// checked against what a glider can have and a refused one is reported with
// file and line: a flap whose drag polar is refused is left out, a refused
// never-exceed speed leaves that flap's speeds uncapped; a file that cannot
// be read, a refused wing area, induced-drag factor or CL column, or no
// usable flap at all leaves the calculator unavailable.
void InitEndanflug(const std::string& Datei);

// Arguments in the order of the flight computer's call; the outputs are
// written through the references, every one of them on every call.  The
// speeds flown lie between the flap's best glide and its never-exceed speed.
// Returns true when a speed reaches the goal: the fastest that still
// arrives, to within 0 .. 1 m of margin; the never-exceed speed where even
// that arrives high; where the search for the margin takes too long, the
// last speed tried that reaches, with its own margin.  Every unsolved case
// sets Reserve to a negative margin: the height missing at the speed that
// needs least, or EndanflugUnerreichbar where there is no meaningful one.
// Steigen is the MacCready climb for which the speed shown is the best
// speed (0 where no speed is shown); Iterationen counts the speeds tried.
bool SolveEndanflug(float& Fahrt, float& Kurs, float& Grundfahrt, float Dichte, float Masse, float Windfahrt,
                    float Windrichtung, float Zielkurs, float Entfernung, float Hoehendifferenz, float Fahrt0,
                    float& Steigen, float& Sinken, float& Gleitzahl, float& GrundGleitzahl, float& Reserve,
                    float& Energiehoehe, std::int32_t& Klappe, std::int32_t& Iterationen);

// Drag coefficient of flap k at lift coefficient CL: the induced part kf CL^2
// exactly, the rest interpolated linearly in the table; 1.0 from |CL| = 1.9 on.
float FlapPolarCd(std::int32_t k, float CL);
// Speed (km/h) of straight flight at CL, with the last call's mass and density.
float SpeedFromCl(float CL);
float ClFromSpeed(float v);
// Sink (m/s, positive down) of flap k at v km/h.
float SinkAtSpeed(std::int32_t k, float v);

}  // namespace gw
