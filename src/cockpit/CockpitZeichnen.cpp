/*
 * Gives the cockpit drawing functions empty bodies, so calling them draws nothing.
 */
#include "cockpit/CockpitZeichnen.h"

namespace gw {

void DrawCockpitPanel() {}
void DrawCockpitInstruments() {}
void DrawAircraftSurfaceOverlay() {}
void DrawCockpitExtras() {}
void DrawHud() {}
void DrawCockpitMessages() {}
void DrawFlightComputer() {}

}  // namespace gw
