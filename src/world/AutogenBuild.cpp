#include "world/AutogenBuild.h"

namespace gw {

void BuildAutogen() {}

}  // namespace gw
