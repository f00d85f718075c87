// The thermal map of the landscape.
#pragma once

namespace gw {

void LadeThermikKarte();

}  // namespace gw
