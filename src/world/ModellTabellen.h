// The model tables: scenery object types and aircraft models.
#pragma once

namespace gw {

void LoadAlleObjektTypen();
void LoadFlugzeugModelle();

}  // namespace gw
