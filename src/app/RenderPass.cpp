#include "core/RenderPass.h"

namespace gw {

void RenderScene() {}

}  // namespace gw
