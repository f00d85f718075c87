// The auto-generated scenery at run time: the objects of the autogen grid
// near the viewer become instances with their world vertices, computed once
// when the instance is made, in a fixed pool of 4000; a round-robin step of
// the simulation releases those that have fallen out of range.  The drawing
// (and the making of instances while drawing) is render/AutogenZeichnen.h's.
#pragma once

#include <array>
#include <cstdint>

#include "world/DDD.h"

namespace gw {

inline constexpr int MaxAutogenInstanzen = 4000;
// Instances are made only while fewer than this many are live.
inline constexpr int AutogenInstanzGrenze = 3999;
// Slots the release step sweeps at once when an instance could not be made.
inline constexpr int AutogenKehrSchritt = 64;

// One live object.
struct AutogenInstanz {
  std::int32_t Slot = -1;                        // its own slot while in use, -1 when free
  std::int32_t Objekt = -1;                      // catalogue number
  std::array<Punkt3, MaxObjektPunkte> Punkte{};  // world vertices
  float x = 0, y = 0, z = 0;                     // the cell centre on the ground
  std::int32_t ci = 0, cj = 0;                   // the autogen-grid cell that owns it
};

extern std::array<AutogenInstanz, MaxAutogenInstanzen> AutogenInstances;
// AutogenInstanceCount and AutogenCursor live in core/Variablen.h.
// Object types of the ground tiles (-1 until RegisterGroundObjects).
extern std::int32_t OrtsbodenTyp1, OrtsbodenTyp2, FabrikbodenTyp;

// Every slot free (at the start of the build).
void FreeAlleAutogenInstanzen();
// The instance of grid cell (ci, cj) at the centre of near-mesh cell (r, c):
// the slot, or -1 when none is free.  Sets the cell's instance and occupied
// marks.
std::int32_t AllocAutogenInstance(std::int32_t r, std::int32_t c, std::int32_t ci, std::int32_t cj);
// The world vertices of the instance of cell (ci, cj): scale, heading (the
// catalogue's, random, or against the wind), roll and pitch, then the cell
// centre; draped models follow the terrain vertex by vertex.
void SetupAutogenInstance(std::int32_t ci, std::int32_t cj);
void FreeAutogenInstance(std::int32_t Slot);
// One slot: released when farther from the eye than its object's range
// factor x AutogenRange + 500 m.  Three calls per simulation sub-step.
void AutogenReleaseStep();
// The release step over a batch of slots at once (when the pool is full).
void AutogenKehren(std::int32_t Slots);

// Texture k (0 or 1) of catalogue entry o into the texture cache (only for
// names longer than one character; tree textures with smoothing off and
// mipmaps on).
void LoadAutogenTextures(std::int32_t o, std::int32_t k);
// The three ground tiles "B_Ortsboden_1.DDD", "B_Ortsboden_2.DDD" and
// "B_Fabrikboden_1.DDD", registered and read at the end of the object types.
void RegisterGroundObjects();
void LoadGroundObjectTextures(std::int32_t t, std::int32_t k);

}  // namespace gw
