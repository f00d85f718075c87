// The model tables: scenery object types and aircraft models.  Models are
// registered by file name first (the entry's Dateiname, the count raised)
// and read afterwards.
#pragma once

#include <array>

#include "world/DDD.h"

namespace gw {

inline constexpr int MaxObjektTypen = 1005;
inline constexpr int MaxFlugzeugModelle = 25;

extern std::array<ObjektTyp, MaxObjektTypen> ObjektTypen;  // AnzahlObjektTypen registered
// 0 the own glider's exterior, 1 its cockpit, 2 and up the traffic's types;
// AnzahlFlugzeugModelle registered.
extern std::array<FlugzeugModell, MaxFlugzeugModelle> FlugzeugModelle;

void LoadAlleObjektTypen();
void LoadFlugzeugModelle();

}  // namespace gw
