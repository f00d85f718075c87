#include "controls/Knueppel.h"

namespace gw {

float KnueppelLaengs = 0, KnueppelQuer = 0;

}  // namespace gw
