// The own glider: its exterior model in the outside views, the cockpit
// model and the cockpit levers in the cockpit view.
#pragma once

namespace gw {

void DrawSegelflugzeug();
void DrawCockpitModell();
void DrawCockpitHebel();

}  // namespace gw
