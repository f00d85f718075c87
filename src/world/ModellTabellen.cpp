#include "world/ModellTabellen.h"

namespace gw {

std::array<ObjektTyp, MaxObjektTypen> ObjektTypen;
std::array<FlugzeugModell, MaxFlugzeugModelle> FlugzeugModelle;

void LoadAlleObjektTypen() {}
void LoadFlugzeugModelle() {}

}  // namespace gw
