#include "traffic/PlatzVerkehr.h"

namespace gw {

std::array<std::array<PlatzVerkehrObjekt, PlatzVerkehrSlots>, PlatzVerkehrPlaetze> PlatzVerkehr{};

}  // namespace gw
