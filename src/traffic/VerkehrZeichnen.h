// The traffic's part of the render pass: the airfield and route traffic
// moves and is drawn once per frame, with the winch cable, the dust of the
// tow plane and of the own glider, the flight-path line and the smoke trail.
// The drawings live with their concerns; this header gathers them for the
// render pass.
#pragma once

#include "traffic/Seile.h"
#include "traffic/Staub.h"
#include "traffic/Verkehr.h"
