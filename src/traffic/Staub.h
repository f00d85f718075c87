// Dust thrown up near the ground by the own glider and by the tow plane of
// the current airfield: a table of particles per source, advanced in every
// sub-step and drawn once a frame as blended round points.
#pragma once

#include <array>

namespace gw {

// One dust particle; x = 0 marks an empty particle.
struct StaubPartikel {
  float x = 0, y = 0, z = 0;
  float Bodenhoehe = 0;  // the particle's ground level (z)
  float Aufstieg = 0;    // height reached above Bodenhoehe, negative = up
};

// 10 generations of 10 particles each: particle 10 g + j is of generation g
// (0 newest); a particle lives 10 sub-steps.
extern std::array<StaubPartikel, 100> EigenStaub;
extern std::array<StaubPartikel, 100> SchlepperStaub;

// The dust of one sub-step: the own glider less than 30 m above the ground,
// the tow plane near the eye and the ground.
void UpdateEigenStaub();
void UpdateSchlepperStaub();
// Once a frame: the own glider's dust in the outside views while it rolls,
// the tow plane's dust near it.
void DrawEigenStaub();
void DrawSchlepperStaub();

}  // namespace gw
