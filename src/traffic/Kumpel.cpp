#include "traffic/Kumpel.h"

#include "core/Variablen.h"

namespace gw {

std::array<KumpelDefinition, MaxKumpeltypen> KumpelDefinitionen{};

void ReadKumpelinfo() {
  AnzahlObjektTypen = 0;
  AnzahlFlugzeugModelle = 2;
}

}  // namespace gw
