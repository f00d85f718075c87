#include "tasks/AufgabenLinien.h"

namespace gw {

void DrawStartlinie() {}
void DrawZiellinie() {}

}  // namespace gw
