#include "flight/Steigprofil.h"

namespace gw {

float Steigwert(std::int32_t, float, float, float) {
  return 0;
}

}  // namespace gw
