// Force-feedback effects of the stick.
#pragma once

#include <cstdint>

namespace gw {

void StartForceFeedback();
void StopForceFeedback();
void UpdateForceFeedback();
void FFB_VibrateSet(std::int32_t Stufe);

}  // namespace gw
