// The traffic's part of the render pass: the airfield and route traffic
// moves and is drawn once per frame, with the winch cable, the dust of the
// tow plane and of the own glider, the flight-path line and the smoke trail.
#pragma once

namespace gw {

void MoveVerkehr();
void DrawWindenseil();
void DrawSchlepperStaub();
void DrawEigenStaub();
void DrawFlugspur();
void DrawRauchspur();

}  // namespace gw
