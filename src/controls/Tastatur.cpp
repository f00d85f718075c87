#include "controls/Tastatur.h"

namespace gw {

Byte Autokoordination = 0;
Byte ZeitrafferAn = 0;
float Schrittzeit = 0, HoehenruderMax = 0, HoehenruderSchritt = 0, QuerruderMax = 0;

void Tastaturabfrage() {}
void EditorTasten() {}

}  // namespace gw
