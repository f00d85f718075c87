// The ground marks of the current airfield, drawn right after the near
// terrain and its objects.
#pragma once

namespace gw {

void DrawFlugplatzMarken();

}  // namespace gw
