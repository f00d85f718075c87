#include "world/ModellTabellen.h"

namespace gw {

void LoadAlleObjektTypen() {}
void LoadFlugzeugModelle() {}

}  // namespace gw
