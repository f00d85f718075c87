#include "render/DDDObjekt.h"

namespace gw {

void DrawDDDObjekt(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, float, float, float,
                   float, float, float, float, float, float) {}

}  // namespace gw
