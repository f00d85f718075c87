// The ".DDD" model files: every 3D model of the program (scenery and
// airfield objects, markers, out-landing field models, the traffic's
// aircraft, the own glider's exterior and cockpit, the levers).
//
// A line-oriented text file: description; typ (with frame count and cycle
// time when negative); texture size; two texture names (or two skipped
// lines); smoothing and mipmap flags; then the vertex list (x y z), the face
// list (k, k vertex indices, texture, two-sided, alpha, red, green, blue
// 0..255, tag), the texture coordinates in texture pixels, the textured faces
// (k, k coordinate indices) and the ground-shadow polygons (k, k vertex
// indices), each list after its count.  Vertex 0 is the model's origin,
// vertex 1 a point on the ground under it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Variablen.h"
#include "platform/ShortString.h"
#include "world/Gelaende.h"

namespace gw {

// One face.  k < 3 is drawn as a line from the first to the second corner.
struct DDDFlaeche {
  std::uint16_t Ecken = 0;               // corner count k
  std::array<std::uint16_t, 3> Punkt{};  // vertex indices, the first k used
  std::uint16_t Textur = 0;              // 0 flat colour, 1 texture 1, 2 texture 2
  std::int32_t Zweiseitig = 0;           // 1 = drawn without back-face culling
  float Rot = 0, Gruen = 0, Blau = 0;    // 0 .. 1
  float Alpha = 0;                       // opacity as the file gives it
  // Part or animation code: negative = animation frame; positive values
  // select model parts (2 landing gear, 3 parts lost in a structural
  // failure, 4 the second occupant, 7 the running engine, 8 the canopy glass
  // of the cockpit, 10 placed-object parts); read by the drawers.
  std::int32_t Tag = 0;
};

// A textured face (the texture coordinates of the face of the same index)
// or a ground-shadow polygon (vertex indices).
struct DDDPolygon {
  std::uint16_t Ecken = 0;
  std::array<std::uint16_t, 3> Index{};
};

struct TexturPunkt {
  float u = 0, v = 0;  // divided by the texture size: 0 .. 1 across the texture
};

inline constexpr int MaxObjektPunkte = 300;  // vertices, faces, texture coordinates, textured faces
inline constexpr int MaxObjektSchatten = 40;
inline constexpr int MaxFlugzeugPunkte = 1500;
inline constexpr int MaxFlugzeugSchatten = 50;

// One object model.
struct ObjektTyp {
  ShortString<50> Dateiname;     // set when the model is registered
  ShortString<50> Beschreibung;  // line 1, trimmed
  // |typ|: 1 plain, 2 draped on the terrain, 3 turned to the wind + 180,
  // 4 to the wind + 270, 5 animated only while the winch runs; negative =
  // animated.
  std::int32_t Typ = 0;
  std::int32_t AnzahlBilder = 0;  // animation frames (negative typ only)
  std::int32_t Zykluszeit = 0;    // ms for the whole cycle (negative typ only)
  Byte Glaetten = 0;              // linear texture filtering wanted
  Byte Mipmap = 0;
  std::uint16_t Texturgroesse = 0;  // 0 = no textures, else 128 or 256
  ShortString<50> Textur1, Textur2;
  std::uint16_t AnzahlPunkte = 0;
  std::array<Punkt3, MaxObjektPunkte> Punkte{};
  std::uint16_t AnzahlFlaechen = 0;
  std::array<DDDFlaeche, MaxObjektPunkte> Flaechen{};
  std::uint16_t AnzahlTexturPunkte = 0;
  std::array<TexturPunkt, MaxObjektPunkte> TexturPunkte{};
  std::uint16_t AnzahlTexturFlaechen = 0;
  std::array<DDDPolygon, MaxObjektPunkte> TexturFlaechen{};
  std::int32_t AnzahlSchatten = 0;
  std::array<DDDPolygon, MaxObjektSchatten> Schatten{};
  float Bodenversatz = 0;  // z of vertex 0 minus z of vertex 1 (negative: origin above the ground)
  std::array<std::int32_t, 2> TexturSlot{-1, -1};  // texture-cache slots; -1 = not loaded
  ShortString<1> Anfangsbuchstabe;                 // first character of the file name
  ShortString<5> Anfang5;                          // its first five characters
};

// One aircraft model: the same with more room.
struct FlugzeugModell {
  ShortString<25> Dateiname;
  ShortString<50> Beschreibung;
  std::int32_t Typ = 0;
  std::int32_t AnzahlBilder = 0;
  std::int32_t Zykluszeit = 0;
  Byte Glaetten = 0;
  Byte Mipmap = 0;
  std::uint16_t Texturgroesse = 0;
  ShortString<50> Textur1, Textur2;
  std::uint16_t AnzahlPunkte = 0;
  std::array<Punkt3, MaxFlugzeugPunkte> Punkte{};
  std::uint16_t AnzahlFlaechen = 0;
  std::array<DDDFlaeche, MaxFlugzeugPunkte> Flaechen{};
  std::uint16_t AnzahlTexturPunkte = 0;
  std::array<TexturPunkt, MaxFlugzeugPunkte> TexturPunkte{};
  std::uint16_t AnzahlTexturFlaechen = 0;
  std::array<DDDPolygon, MaxFlugzeugPunkte> TexturFlaechen{};
  std::int32_t AnzahlSchatten = 0;
  std::array<DDDPolygon, MaxFlugzeugSchatten> Schatten{};
  std::int32_t FluegelspitzeRechts = 0, FluegelspitzeLinks = 0;  // wing-tip vertices (model 0)
  std::array<std::int32_t, 2> TexturSlot{-1, -1};
  ShortString<1> Anfangsbuchstabe;
  float Bodenversatz = 0;
  std::int32_t Umschaltzaehler = 0;  // counter value at which the next animation frame begins
  std::int32_t AktuellesBild = 0;    // current animation frame (negative)
};

// Height of the own glider's reference point above its wheel: the ground
// offset of model 0 + 0.04 m (negative: the reference point is above).
extern float Bodenabstand;
// The object type whose file name begins with "M_Diamant" (airfield mark).
extern std::int32_t DiamantTyp;

// Reads Ordner + the file name of ObjektTypen[t] into that entry.  A missing
// file prints " Data not found !!??" and leaves the entry as it was.
void LoadDDDObjekt(const std::string& Ordner, std::uint16_t t);
// Reads Ordner + md.Dateiname into a model of the auto-generated scenery:
// as LoadDDDObjekt, but texture coordinates are divided by (size - 1) (when
// the size is above 1) and no name is taken for the airfield mark.  False
// when the file cannot be opened (" Data not found !!??" printed) or its
// name is refused; `Quelle` names the entry in messages.
bool LoadDDDAutogen(const std::string& Ordner, ObjektTyp& md, const std::string& Quelle);
// Reads FlugzeugModelle[m]: from ACDatenPfad for the own glider's exterior
// (0) and cockpit (1), from ObjektePfad for the traffic's models.
void LoadDDDFlugzeug(std::int32_t m);

}  // namespace gw
