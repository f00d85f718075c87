#include "controls/ForceFeedback.h"

namespace gw {

void StartForceFeedback() {}
void StopForceFeedback() {}
void UpdateForceFeedback() {}
void FFB_VibrateSet(std::int32_t) {}
void JoystickAutoCenter(bool) {}

}  // namespace gw
