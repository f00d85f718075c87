// The build of the auto-generated scenery at start-up.
#pragma once

#include <cstdint>

#include "core/Variablen.h"
#include "world/Zellkarte.h"

namespace gw {

// One cell of the autogen grid.
struct AutogenZelle {
  std::int32_t Objekt = 0;                // catalogue number, -1 = none
  std::int32_t Instanz = 0;               // slot in the instance table, -1 = none
  Byte Belegt = 0;                        // an instance exists for the cell
  std::int32_t AnimFrame = 0;             // animation frame
  std::int32_t NaechsterAnimSchritt = 0;  // IdleZaehler value of the next animation step
};
// One entry per elevation-grid cell; read through ZelleIn (world/Zellkarte.h).
extern Zellkarte<AutogenZelle> AutogenGrid;

void BuildAutogen();

}  // namespace gw
