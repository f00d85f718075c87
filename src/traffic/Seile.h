// Ropes, cables and trails in the scene, drawn as 3D lines: the winch cable
// of the own glider's winch launch, the cables and tow ropes of the airfield
// traffic, the own glider's tow rope, the water-ballast trail and the track
// line behind the own glider.
#pragma once

namespace gw {

// The winch cable from the winch of the launch airfield to the glider's
// hook, while the own glider is on it (also before the start).
void DrawWindenseil();
// A straight cable or rope between two world points, fading with the eye
// distance of its middle (gone beyond 4000 m).
void DrawSeilLinie(float x1, float y1, float z1, float x2, float y2, float z2);
// The own glider's tow rope from the tow plane's tail (A) to the glider's
// hook (B), sagging by `sag` metres in its middle.
void DrawSchleppseil(float x1, float y1, float z1, float x2, float y2, float z2, float sag);
// The dumped water behind the own glider while the ballast key is held.
void DrawRauchspur();
// The flown track behind the own glider while switched on.
void DrawFlugspur();

}  // namespace gw
