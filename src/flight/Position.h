// The position update with ground contact.
#pragma once

namespace gw {

void Positionsberechnung();

}  // namespace gw
