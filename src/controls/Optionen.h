// Options the pilot switches by key during the flight.
#pragma once

#include "core/Variablen.h"

namespace gw {

extern Byte KonkurrentNamenAn;  // name labels over the competitors (also on the map)

}  // namespace gw
