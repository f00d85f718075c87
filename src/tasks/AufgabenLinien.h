// The task lines in the 3D scene: the red start line with the green
// departure arrow and, with the position help or training, the red gate of
// the highest departure height; later the red finish line.  Drawn once per
// frame by the render pass after the terrain, the airfield marks and the
// clouds, in every view, 5 m above the ground, within two thirds of the
// near-terrain radius of the eye.
#pragma once

namespace gw {

void DrawStartlinie();
void DrawZiellinie();

// Line width (pixels) and opacity by the horizontal distance from the eye
// to the line's centre: 3 and 1.0 below 2000 m, 2 and 0.75 below 4000 m,
// 1 and 0.5 beyond.
struct LinienStil {
  float breite, deckkraft;
};
LinienStil LinienStilFuer(float entfernung);

}  // namespace gw
