#include "traffic/PlatzVerkehr.h"

namespace gw {

std::array<std::array<PlatzVerkehrObjekt, PlatzVerkehrSlots>, PlatzVerkehrPlaetze> PlatzVerkehr{};
Byte WindeZieht = 0;

}  // namespace gw
