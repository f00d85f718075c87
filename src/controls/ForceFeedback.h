// Force-feedback effects of the stick.
#pragma once

#include <cstdint>

namespace gw {

void StartForceFeedback();
void StopForceFeedback();
void UpdateForceFeedback();
void FFB_VibrateSet(std::int32_t Stufe);
// The joystick's own centring (on while no force-feedback spring holds the stick).
void JoystickAutoCenter(bool An);

}  // namespace gw
