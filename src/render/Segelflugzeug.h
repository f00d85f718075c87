// The pilot's own aircraft: the exterior model (aircraft model 0) in the
// outside views, with wings that bend under load and gusts and rest on the
// ground after the landing; the cockpit interior (aircraft model 1) in the
// cockpit pass; and the control stick, the airbrake lever in its box and,
// for types with flaps, the flap lever in its box, each moving with its
// control.
#pragma once

#include <array>
#include <cstdint>

namespace gw {

// The frame of a stick-texture load that failed, per texture (0 = none):
// such faces are drawn untextured and the load is tried again only after
// ten seconds of frames.
extern std::array<std::int32_t, 2> StickTexturFehlversuch;

// Outside views: the exterior through the model renderer.
void DrawSegelflugzeug();
// Cockpit pass of the main window, first: the cockpit interior.
void DrawCockpitModell();
// The world point of every vertex of aircraft model 0, in vertex order, into
// Punkte (3 floats a vertex): body attitude, wing bending, ground clamp.
// Called by the model renderer for model 0.
void TransformSegelflugzeug(float* Punkte);
// Cockpit pass of the main window, last (after a depth-buffer clear): stick,
// airbrake box and lever, and with the flaps switch the flap box and lever.
// Nothing with the second window open.
void DrawCockpitHebel();

}  // namespace gw
