// The keyboard command handler: the control keys once per frame and the
// developer keys once per sub-step.
#pragma once

#include "core/Variablen.h"

namespace gw {

extern Byte Autokoordination;  // the rudder follows the ailerons
extern Byte ZeitrafferAn;      // time acceleration is on

// Control scales the key handler renews every frame before it reads a key.
extern float Schrittzeit;         // 1 / Framerate
extern float HoehenruderMax;      // stall angle of the flap - Trimmung + 4/57.3 rad
extern float HoehenruderSchritt;  // elevator change per key step
extern float QuerruderMax;        // largest aileron roll rate per step

void Tastaturabfrage();
void EditorTasten();

}  // namespace gw
