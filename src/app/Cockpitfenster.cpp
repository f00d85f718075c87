#include "app/Cockpitfenster.h"

namespace gw {

void Form2FormCreate() {}

}  // namespace gw
