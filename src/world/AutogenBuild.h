// The build of the auto-generated scenery at start-up: trees, woods,
// villages and factory grounds that the program places itself.  A landscape
// defines them with three files in its folder: the catalogue of models
// ("AutoGenObjekte.txt"), the classes ("AutoGenDefinition.txt") and the
// class map ("AutoGenKarte.PCX", one pixel per grid cell, each pixel's
// RGB565 value naming its class).  BuildAutogen decides for every cell of
// the scenery which catalogue object stands in it, if any, drawing from the
// shared random generator in a fixed order, so that a seed repeats the
// scenery.
//
// Catalogue ("AutoGenObjekte.txt"): N (line 1), a title line, then per line
// an ignored integer, roll, pitch, heading (degrees; -1 = random per
// instance), scale x, y, z, range factor and the model file name (the rest
// of the line, at most 50 characters) in the objects folder.
//
// Classes ("AutoGenDefinition.txt"): C, then per class its RGB565 colour
// (9999 = the default class for pixels of no class), a line "variants
// columns neighbour-rule-flag rarity" and one row of catalogue numbers per
// variant.  Pure red (63488) marks cells without scenery.  Transition
// models stand at the fixed catalogue numbers 91, 92 and 209 .. 216.
#pragma once

#include <array>
#include <cstdint>

#include "core/Variablen.h"
#include "world/DDD.h"
#include "world/Zellkarte.h"

namespace gw {

inline constexpr int MaxAutogenObjekte = 350;
inline constexpr int MaxAutogenKlassen = 20;
inline constexpr int MaxAutogenVarianten = 41;
inline constexpr int MaxAutogenSpalten = 21;
inline constexpr std::int32_t kAutogenRot = 63488;        // 0xF800: no scenery here
inline constexpr std::int32_t kAutogenStandard = 9999;    // the default class
inline constexpr std::int32_t kKeinePixelfarbe = -65536;  // a colour no pixel has

// One catalogue entry (catalogue number = its position).  The model is read
// into an object-type record (texture coordinates divided by size - 1); its
// texture slots and first letters are the ones the run time reads.
struct AutogenObjekt {
  ObjektTyp Modell;
  float SkalaX = 1, SkalaY = 1, SkalaZ = 1;
  float Reichweite = 0;          // range factor: shown within Reichweite x AutogenRange
  float Kurs = 0;                // degrees; -1 = random per instance
  float Roll = 0, Nick = 0;      // radians
  std::int32_t Zufallswert = 0;  // 0 .. 3, drawn once at start-up
};

// One class of the class map.
struct AutogenKlasse {
  std::int32_t Farbe = 0;         // RGB565 value of its pixels; 9999 the default class
  std::int32_t Varianten = 0;     // rows in use, at most 41
  std::int32_t Spalten = 0;       // entries per row, at most 21
  std::int32_t Nachbarregel = 0;  // 1 switches the neighbour rules on
  std::int32_t Seltenheit = 0;
  // Catalogue numbers; -1 leaves the cell empty (so do unused entries and
  // numbers outside the catalogue).
  std::array<std::array<std::int32_t, MaxAutogenSpalten>, MaxAutogenVarianten> Tabelle{};
};

// One cell of the autogen grid.
struct AutogenZelle {
  std::int32_t Objekt = 0;                // catalogue number, -1 = none
  std::int32_t Instanz = 0;               // slot in the instance table, -1 = none
  Byte Belegt = 0;                        // an instance exists for the cell
  std::int32_t AnimFrame = 0;             // animation frame
  std::int32_t NaechsterAnimSchritt = 0;  // IdleZaehler value of the next animation step
};

extern std::array<AutogenObjekt, MaxAutogenObjekte> AutogenObjects;
extern std::int32_t AutogenObjectCount;
extern std::array<AutogenKlasse, MaxAutogenKlassen> AutogenClasses;
extern std::int32_t AutogenClassCount;
// One entry per elevation-grid cell; read through ZelleIn (world/Zellkarte.h).
extern Zellkarte<AutogenZelle> AutogenGrid;
// What the build found for each cell: 0 no class (or near an airfield), the
// pixel's colour for a class or transition cell, 9999 for a red pixel or a
// cell of the default class that got an object.  The out-landing fields
// take only cells where it is 0.  Read through Zellwert.
extern Zellkarte<std::int32_t> AutogenKlassenKarte;

// Every cell first without object, then the catalogue, the classes and the
// map.  A missing file is reported (" Data not found !!??" for the two text
// files) and leaves the scenery without auto-generated objects.
void BuildAutogen();
// Reads model `Name` of the objects folder `Ordner` into catalogue entry k.
void LoadAutogenObject(const std::string& Ordner, const std::string& Name, std::int32_t k);
// The entry of a class of more than one column for cell (ci, cj), chosen by
// its neighbours.
std::int32_t ChooseAutogenVariant(std::int32_t Klasse, std::int32_t ci, std::int32_t cj);
// The transition object of a cell whose pixel matches no class, or -1.
std::int32_t ChooseAutogenTransition(std::int32_t ci, std::int32_t cj);
// The class-map pixel of cell (ci, cj) as its RGB565 value while the build
// runs; kKeinePixelfarbe off the map.
std::int32_t AutogenPixel(std::int32_t ci, std::int32_t cj);

}  // namespace gw
