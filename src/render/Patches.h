// Hi-res patches: detail pictures of 128 x 128 pixels, each covering one
// elevation-grid cell, laid over the photo texture of the near terrain
// within 6000 m.  Their textures are loaded on demand into 100 slots and
// released again beyond 8000 m.  An edge toward a cell without a patch is
// faded out over 16 pixels, and such a patch is drawn blended over the photo.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Variablen.h"
#include "world/Zellkarte.h"

namespace gw {

inline constexpr int kMaxPatches = 1000;
inline constexpr int kPatchSlots = 100;
inline constexpr int kPatchPixel = 128;

// One patch of "patchinfo.txt".
struct patchtexinfo {
  std::int32_t Nummer = 0;     // the line's first number (not used)
  std::int32_t TexBreite = 0;  // texture size the file gives (128)
  std::int32_t TexHoehe = 0;
  float Laengengrad = 0;   // degrees
  float Breitengrad = 0;   // degrees
  float Wert6 = 0;         // the line's sixth value (not used)
  float x = 0, y = 0;      // world position, m
  std::string Datei;       // picture in the patch folder (empty when refused)
  Byte Geladen = 0;        // its texture is in a slot
  std::int32_t Slot = -1;  // texture slot 0 .. 99, -1 when none
  Byte Gefiedert = 0;      // an edge was faded: drawn blended over the photo
};

extern std::array<patchtexinfo, kMaxPatches> PatchTexInfos;
extern std::int32_t AnzahlPatches;
// The patch of each elevation-grid cell, -1 = none; read through Zellwert
// (world/Zellkarte.h), outside the scenery there is none.  (The scenery
// build keeps its class values in a table of its own, AutogenKlassenKarte.)
extern Zellkarte<std::int32_t, 853> PatchCellMap;
extern std::array<std::int32_t, kPatchSlots> PatchSlots;   // -1 free, else its own index
extern std::array<std::int32_t, kPatchSlots> PatchTexIds;  // texture name per slot
extern std::int32_t FreePatchSlots;
// The picture being prepared for upload: 128 x 128 RGBA, first row north.
extern std::array<std::uint8_t, kPatchPixel * kPatchPixel * 4> PatchImage;
// PatchCursor (core/Variablen.h): the record the unload step looks at next.

// Reads "patchinfo.txt"; a missing file means no patches.  Refused names,
// sizes other than 128 and unreadable lines are reported with the line.
void ReadPatchInfo();
// Every cell -1, then each patch into the cell that holds its position (a
// later patch in the same cell replaces an earlier one); all slots free.
void InitPatchCellMap();
// Loads patch p, which lies in grid cell (gi, gj), into a free slot.  A
// picture that cannot be read makes the cell one without a patch (one
// message line).
void LoadPatchTexture(std::int32_t p, std::int32_t gi, std::int32_t gj);
void UnloadPatchTexture(std::int32_t p);
// Once per sub-step: record PatchCursor is released when loaded and more
// than 8000 m from the eye; the cursor moves on by one, 0 after 999.
void PatchUnloadStep();

}  // namespace gw
