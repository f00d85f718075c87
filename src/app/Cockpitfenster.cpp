#include "core/Cockpitfenster.h"

namespace gw {

void Form2FormCreate() {}

}  // namespace gw
