// Placed objects, airfield objects and the cockpit lever models.
//
// Hand-placed scenery (buildings, hangars, masts, markers) is listed per
// landscape in "placedobjects.txt": the count (line 1), a header line, then
// per object its index, angle A, angle B, heading (degrees), scale x, y, z,
// latitude, longitude, sink (m), view range (m), outline range (m) and the
// model file name (the rest of the line, at most 50 characters).  Behind the
// file's objects come the task's turnpoint markers and, for every airfield,
// the objects that mark its runway, its start place and its winch (models
// named in the objects folder's "airportobjects.txt").
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Variablen.h"
#include "platform/ShortString.h"

namespace gw {

// One instance of an object type in the world.
struct PlacedObject {
  float Breite = 0, Laenge = 0;  // latitude, longitude as the file gives them
  float x = 0, y = 0, z = 0;     // world position of the model origin (z down)
  float SkalaX = 1, SkalaY = 1, SkalaZ = 1;
  float Absenkung = 0;             // m the drawer lowers the object
  float Sichtweite = 0;            // farthest distance it is drawn at, m
  float Umrissweite = 0;           // within it outline models ("T...") are measured in 3D
  std::int32_t Typ = -1;           // object type, -1 = no model
  float Kurs = 0;                  // heading, rad
  float WinkelA = 0, WinkelB = 0;  // roll and pitch of the model rotation, rad
  float Zeichenabstand = 0;        // scratch value of the cell pass
  ShortString<50> Name;
  std::int32_t CacheSlot = -1;       // vertex-cache slot, -1 = none
  Byte Vorbereitet = 0;              // the cache slot holds its vertices
  std::int32_t AnimBild = 0;         // current animation frame (negative)
  std::int32_t Umschaltzaehler = 0;  // IdleZaehler value at which the next frame begins
  ShortString<1> Anfangsbuchstabe;   // "*" hides the object
  ShortString<5> Anfang5;
};

inline constexpr int MaxPlacedObjects = 7000;
extern std::array<PlacedObject, MaxPlacedObjects> PlacedObjects;
// AnzahlPlacedObjects (file objects + markers + airfield objects) lives in
// core/Variablen.h.
// 5 x AnzahlFlugplaetze + 12: instances kept free behind the file's objects
// for the markers and the airfield objects.
extern std::int32_t ReservierteObjekte;
// The turnpoint markers (indices into PlacedObjects; -1 while there is none).
extern std::int32_t WP1MarkerIndex, WP2MarkerIndex;
// First object-type index the placed objects' registration searches for a
// name already registered (the types registered before it are not searched).
extern std::int32_t ObjektSuchStart;
// Object-type indices of the cockpit lever models (stick, airbrake box and
// lever, flap box and lever); -1 until the lever loader registers them.
extern std::int32_t StickTyp, SpoilerboxTyp, SpoilerleverTyp, FlapboxTyp, FlapleverTyp;

// The model name of an object line: the rest of the line after the twelve
// numbers, trimmed, at most 50 characters.
std::string PlacedObjectName(const std::string& rest);

// Registers the distinct model names of "placedobjects.txt" as object types.
void CollectPlacedObjectTypes();
// The file's instances, then the turnpoint markers of a task with markers.
void LoadPlacedObjects();
// The airfield objects, and every airfield's viewpoint.
void PlaceAirportObjects();
// Registers and reads the lever models from the glider type's folder.
void LoadCockpitHebel();
// Hides a placed object from the cell drawing from now on (its first letter
// becomes "*"); an index outside the placed objects does nothing.
void PlacedObjectVerbergen(std::int32_t index);

}  // namespace gw
