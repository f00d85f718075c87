// The keyboard command handler: the control keys once per frame and the
// developer keys once per sub-step.
#pragma once

#include "core/Variablen.h"

namespace gw {

extern Byte Autokoordination;  // the rudder follows the ailerons

void Tastaturabfrage();
void EditorTasten();

}  // namespace gw
