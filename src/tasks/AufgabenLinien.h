// The start and finish lines of the task, drawn in the near pass.
#pragma once

namespace gw {

void DrawStartlinie();
void DrawZiellinie();

}  // namespace gw
