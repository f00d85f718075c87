// The start situation: task type, position, launch kind and flags.
#pragma once

namespace gw {

void InitStartSituation();

}  // namespace gw
