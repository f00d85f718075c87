// The cockpit's part of the render pass: panel, instruments, the aircraft
// surface overlay and the cockpit extras in the cockpit view, and in every
// view the text overlay, the message lines and the flight computer.
#pragma once

namespace gw {

void DrawCockpitPanel();
void DrawCockpitInstruments();
void DrawAircraftSurfaceOverlay();
void DrawCockpitExtras();
void DrawHud();
void DrawCockpitMessages();
void DrawFlightComputer();

}  // namespace gw
