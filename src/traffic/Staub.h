// Dust thrown up near the ground by the own glider and the tow plane.
#pragma once

#include <array>

namespace gw {

// One dust particle; x = 0 marks an empty particle.
struct StaubPartikel {
  float x = 0, y = 0, z = 0;
  float Bodenhoehe = 0;  // the particle's ground level (z)
  float Aufstieg = 0;    // height reached above Bodenhoehe, negative = up
};

// 10 generations of 10 particles each: particle 10 g + j is of generation g.
extern std::array<StaubPartikel, 100> EigenStaub;
extern std::array<StaubPartikel, 100> SchlepperStaub;

// The dust of one sub-step: the own glider near the ground, the tow plane.
void UpdateEigenStaub();
void UpdateSchlepperStaub();

}  // namespace gw
