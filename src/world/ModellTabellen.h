// The model tables: scenery object types and aircraft models.  Models are
// registered by file name first (the entry's Dateiname, the count raised)
// and read afterwards, so that a model used by many objects is read once.
//
// The object-type table has 1005 entries.  The registrations made before
// the table is read (the traffic's types, the placed objects') leave room
// for those made later one by one (turnpoint markers, airfield objects,
// out-landing field models, cockpit levers, ground tiles): a registration
// that would take that room is refused, and the model is then "no model"
// (-1), which every drawer skips.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "world/DDD.h"

namespace gw {

inline constexpr int MaxObjektTypen = 1005;
inline constexpr int MaxFlugzeugModelle = 25;
// At most this many object types are read by LoadAlleObjektTypen.
inline constexpr int MaxGeleseneObjektTypen = 1000;

extern std::array<ObjektTyp, MaxObjektTypen> ObjektTypen;  // AnzahlObjektTypen registered
// 0 the own glider's exterior, 1 its cockpit, 2 and up the traffic's types;
// AnzahlFlugzeugModelle registered.
extern std::array<FlugzeugModell, MaxFlugzeugModelle> FlugzeugModelle;

// Entries a registration keeps free for the registrations that follow it.
inline constexpr int kRaumBodenkacheln = 3;                // the three ground tiles
inline constexpr int kRaumHebel = 5 + 5;                   // both windows' lever models
inline constexpr int kRaumLandefelder = 10;                // out-landing field models
inline constexpr int kRaumFlugplatz = 3;                   // one type of each airfield-object model
inline constexpr int kRaumMarker = 2;                      // the two turnpoint markers
inline constexpr int kFreiNachHebeln = kRaumBodenkacheln;  // (the second set comes last)
inline constexpr int kFreiNachFeldern = kFreiNachHebeln + kRaumHebel;
inline constexpr int kFreiNachFlugplatz = kFreiNachFeldern + kRaumLandefelder;
inline constexpr int kFreiNachMarkern = kFreiNachFlugplatz + kRaumFlugplatz;
inline constexpr int kFreiFrueh = kFreiNachMarkern + kRaumMarker;  // traffic types and placed objects

// Registers `name` (cut to 50 characters) as the next object type when more
// than `frei` entries are left: its index, else -1 (the caller reports it,
// with TypRaumText).
std::int32_t RegistriereObjektTyp(std::string_view name, int frei);
std::string TypRaumText(int frei);
// The lowest registered object type with exactly this file name, -1 for none.
std::int32_t FindeObjektTyp(std::string_view name, std::int32_t ab = 0);

// Reads every registered object type (at most 1000; a larger count becomes
// 1000) from ObjektePfad.
void LoadAlleObjektTypen();
// Names aircraft models 0 and 1 after the aircraft data (cut to 25
// characters), reads every aircraft model, and starts model 0's animation at
// a random frame.
void LoadFlugzeugModelle();

// Texture k (0 or 1) of object type t into the texture cache; the slot goes
// into the type's texture slot k (-1 while the cache is full).  Textures
// whose name begins with "Laubbaeume" or "Nadelbaeume" are loaded with
// smoothing off and mipmaps on.  A type whose texture size is neither 128
// nor 256 is told once and then drawn untextured (its size becomes 0).
void LoadObjektTexturen(std::int32_t t, std::int32_t k);
// The same for aircraft model m (ACDatenPfad for 0 and 1, else ObjektePfad),
// with the model's own flags.
void LoadFlugzeugTexturen(std::int32_t m, std::int32_t k);

}  // namespace gw
