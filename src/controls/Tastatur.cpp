#include "controls/Tastatur.h"

namespace gw {

Byte Autokoordination = 0;

void Tastaturabfrage() {}
void EditorTasten() {}

}  // namespace gw
