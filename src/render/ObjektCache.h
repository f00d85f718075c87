// Placed objects and their vertex cache, and the models of the out-landing
// fields.  A placed object's world vertices do not change, so they are
// computed once, when the object is first drawn, into one of 400 cache slots
// and reused until the release step of the cell pass frees the slot far
// away.  Both drawers follow the model renderer's face rules with their own
// level-of-detail rules and put their faces on the scenery stack of the
// near-terrain walk (render/ObjektStapel.h).
#pragma once

#include <array>
#include <cstdint>

#include "world/DDD.h"

namespace gw {

struct VertexCacheSlot {
  std::int32_t Marke = -1;     // -1 free, else the slot's own index
  std::int32_t Besitzer = -1;  // the placed object using it, -1 after release
  std::array<Punkt3, MaxObjektPunkte> Punkte{};  // world vertices in the type's vertex order
};

inline constexpr int MaxObjektCache = 400;
extern std::array<VertexCacheSlot, MaxObjektCache> ObjektVertexCache;
extern std::int32_t ObjektCacheBelegt;  // slots in use

// Every slot free (the placed-object reader does it first).
void FreeAlleObjektVertexCaches();
// The lowest free slot for placed object o, filled; nothing when all 400
// are taken (the object stays unprepared) or o is no placed object.
void AllocObjektVertexCache(std::int32_t o);
void FreeObjektVertexCache(std::int32_t o);
// Scale, heading (turned to the wind for kinds 3 and 4, random in calm
// wind), rotation, position; kind 2 follows the terrain vertex by vertex.
void BuildObjektVertexCache(std::int32_t o);
// Placed object o at `Entfernung` from the viewer; textured faces are left
// out from `Texturweite` on.
void DrawPlacedObject(std::int32_t o, float Entfernung, float Texturweite);
// The model of out-landing field f at its centre, every vertex on the
// terrain.
void DrawOutlandingFieldModel(std::int32_t f, float Entfernung);

}  // namespace gw
