// The AI competitors of a task and the start heading of an air start.
#pragma once

namespace gw {

void InitKonkurrenten();
void SetzeStartKurs();

}  // namespace gw
