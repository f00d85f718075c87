#include "app/RenderPass.h"

namespace gw {

void RenderScene() {}

}  // namespace gw
