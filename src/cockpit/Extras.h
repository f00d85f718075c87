// The cockpit extras on the panel besides the needles: trim indicator, gear
// lever, engine lever and ignition switch of a motor glider, the MacCready
// readout, the water-ballast bar, three engine lamps and two engine
// readouts, each only when the aircraft data enable it; and the switchable
// outline of the ten reference triangles of ACsurfaces.
//
// A sprite is a rectangle of the cockpit atlas (cockpit-bitmap pixels, rows
// 224 .. 479): left column, top row, anchor column, anchor row, the anchor's
// right and down offsets from the panel point (mm), height and width
// (pixels).  Its anchor pixel lands at the offset, one pixel measuring
// PanelMassstab mm.
#pragma once

namespace gw {

// Once per frame in the cockpit pass, after the instruments, with depth
// testing off; not limited by the viewing direction.
void DrawCockpitExtras();
// Before the extras, not with the second window; draws while SurfaceOverlayAn = 1.
void DrawAircraftSurfaceOverlay();

}  // namespace gw
