// The build of the auto-generated scenery at start-up.
#pragma once

namespace gw {

void BuildAutogen();

}  // namespace gw
