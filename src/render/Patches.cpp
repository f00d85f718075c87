/*
 * Keeps a table of detail pictures and moves their textures in and out of a small set of slots.
 * ReadPatchInfo fills the table, and InitPatchCellMap must follow it, as it enters the patches in
 * the cell map and frees the slots. LoadPatchTexture then turns one picture into a texture, using
 * the map to see which edges need fading, and PatchUnloadStep gives distant ones back through
 * UnloadPatchTexture. A record's Geladen and Slot, the PatchSlots entry and FreePatchSlots
 * describe the same thing and have to change together.
 */
#include "render/Patches.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "platform/Dateien.h"
#include "platform/Fgw.h"
#include "platform/Report.h"
#include "platform/TextDatei.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/KachelIndex.h"
#include "world/Gelaende.h"

namespace gw {

std::array<patchtexinfo, kMaxPatches> PatchTexInfos{};
std::int32_t AnzahlPatches = 0;
Zellkarte<std::int32_t, 853> PatchCellMap{};
std::array<std::int32_t, kPatchSlots> PatchSlots{};
std::array<std::int32_t, kPatchSlots> PatchTexIds{};
std::int32_t FreePatchSlots = 0;
std::array<std::uint8_t, kPatchPixel * kPatchPixel * 4> PatchImage{};

namespace {

// Floor rather than truncation puts a value just below min into cell -1 and not into cell 0.
std::int32_t Zelle(float v, float min, double zelle) {
  const double f = std::floor((static_cast<double>(v) - min) / zelle);
  // Written as a negated range so that NaN fails it as well; converting such a value to an integer
  // would be undefined.
  if (!(f > -1.0e9 && f < 1.0e9)) return -1000000000;
  return static_cast<std::int32_t>(f);
}

}  // namespace

void ReadPatchInfo() {
  AnzahlPatches = 0;
  for (auto& p : PatchTexInfos) p = patchtexinfo{};
  FreePatchSlots = kPatchSlots;
  TextDatei f;
  if (!f.Open(PatchInfoDatei)) return;  // no patches
  f.SetChecked(true);
  std::int32_t zeile = 0;
  try {
    f.SkipLine();  // title
    std::int32_t n = f.ReadlnInt();
    if (n > kMaxPatches) {
      ReportWarning(PatchInfoDatei + ", line 2: " + std::to_string(n) + " patches, the table holds " +
                    std::to_string(kMaxPatches) + "; the first " + std::to_string(kMaxPatches) + " are read");
      n = kMaxPatches;
    }
    f.SkipLine();  // heading
    for (std::int32_t p = 0; p < n && !f.SeekEof(); ++p) {
      zeile = f.LineNumber();
      // Filled at AnzahlPatches, not at p, so refused lines leave no gap: with the second of three
      // refused, the third becomes record 1.
      patchtexinfo& r = PatchTexInfos[AnzahlPatches];
      r.Nummer = f.ReadInt();
      r.TexBreite = f.ReadInt();
      r.TexHoehe = f.ReadInt();
      // The file gives the latitude before the longitude.
      r.Breitengrad = f.ReadReal();
      r.Laengengrad = f.ReadReal();
      r.Wert6 = f.ReadReal();
      std::string name = TextDatei::Trim(f.ReadRestOfLine());
      f.SkipLine();
      // A patch that cannot lie in the scenery is left out.
      if (const std::string grund = PositionFehler(r.Breitengrad, r.Laengengrad); !grund.empty()) {
        ReportWarning(PatchInfoDatei + ", line " + std::to_string(zeile) + ": patch \"" + name +
                      "\" refused: " + grund);
        // The next line reuses this record, and if none follows it must not keep half of a refused
        // patch.
        r = patchtexinfo{};
        continue;
      }
      r.x = LongitudeToX(r.Laengengrad);
      r.y = LatitudeToY(r.Breitengrad);
      const std::string grund = UnsafeNameReason(name);
      if (name.empty() || !grund.empty()) {
        ReportWarning(PatchInfoDatei + ", line " + std::to_string(zeile) + ": patch picture \"" + name +
                      "\" refused: " + (name.empty() ? "no name" : grund));
        // The patch stays in the table without a name. It holds its cell until LoadPatchTexture
        // finds no picture and clears the cell.
        name.clear();
      }
      if (r.TexBreite != kPatchPixel || r.TexHoehe != kPatchPixel)
        ReportWarning(PatchInfoDatei + ", line " + std::to_string(zeile) + ": patch size " +
                      std::to_string(r.TexBreite) + " x " + std::to_string(r.TexHoehe) +
                      "; patches are 128 x 128 pixels");
      r.Datei = name;
      r.Geladen = 0;
      r.Slot = -1;
      ++AnzahlPatches;
    }
  } catch (const TextDateiFehler& e) {
    ReportWarning(std::string("patch list ") + e.what() + "; the patches after it are not read");
    // Clears the record that was being read when the error came; the ones completed before it stay
    // valid.
    if (zeile > 0 && AnzahlPatches < kMaxPatches) PatchTexInfos[AnzahlPatches] = patchtexinfo{};
  }
}

void InitPatchCellMap() {
  for (auto& spalte : PatchCellMap) spalte.fill(-1);
  const SzenerieZellen z = AktuelleSzenerieZellen();
  for (std::int32_t p = 0; p < AnzahlPatches; ++p) {
    const patchtexinfo& r = PatchTexInfos[p];
    const std::int32_t gi = Zelle(r.x, SceneryXMin, GitterZelleX), gj = Zelle(r.y, SceneryYMin, GitterZelleY);
    // A patch whose position falls outside the cells gets no entry.
    if (std::int32_t* c = ZelleIn(PatchCellMap, z, gi, gj)) *c = p;
  }
  PatchSlots.fill(-1);
  // Records are reset along with the slots; one that still named a slot would later release a
  // texture belonging to another patch.
  for (auto& r : PatchTexInfos) {
    r.Slot = -1;
    r.Geladen = 0;
  }
  FreePatchSlots = kPatchSlots;
}

void LoadPatchTexture(std::int32_t p, std::int32_t gi, std::int32_t gj) {
  if (p < 0 || p >= AnzahlPatches) return;
  patchtexinfo& r = PatchTexInfos[p];
  if (r.Geladen == 1) return;
  // 1. A free slot.
  std::int32_t s = -1;
  for (std::int32_t i = 0; i < kPatchSlots; ++i)
    if (PatchSlots[i] == -1) {
      s = i;
      break;
    }
  // With all slots taken the patch just stays unloaded, and a later call can try again. The
  // counter is set to 0 to agree with the search.
  if (s < 0) {
    r.Geladen = 0;
    r.Slot = -1;
    FreePatchSlots = 0;
    return;
  }
  // 2., 3. The picture.  One that cannot be read is no patch: its cell
  // shows the photo, and no other place's picture.
  r.Gefiedert = 0;
  const SzenerieZellen z = AktuelleSzenerieZellen();
  FgwBufferInfo b;
  bool da = !r.Datei.empty() && FgwVBSelect(VBPatch) == 0;
  if (da) {
    FgwErase();
    LadeBMP(VBPatch, HiResPatchPfad + r.Datei, 0);
    // The copy below reads 128 rows and 128 columns of three bytes without further checks, so
    // smaller pictures and other pixel formats have to be refused here.
    da = BildLadeStatus == kFgwBildOk && FgwVBInfo(VBPatch, b) && b.bytesPerPixel == 3 &&
         b.width >= kPatchPixel && b.height >= kPatchPixel;
  }
  if (!da) {
    ReportWarning("patch picture " + HiResPatchPfad + r.Datei + " cannot be read; the cell keeps its photo");
    // Cleared only if the cell still names this patch; a later patch in the same cell keeps its
    // entry.
    if (std::int32_t* c = ZelleIn(PatchCellMap, z, gi, gj); c && *c == p) *c = -1;
    r.Geladen = 0;
    r.Slot = -1;
    FgwVBSelect(VBHaupt);
    return;
  }
  // The slot is claimed only once the picture is known to be usable, so the failure path above has
  // nothing to give back.
  PatchSlots[s] = s;
  FreePatchSlots = std::max(FreePatchSlots - 1, 0);

  // 4. RGBA, first row north; the kit's buffer holds its rows bottom-up.
  auto& bild = PatchImage;
  for (int y = 0; y < kPatchPixel; ++y) {
    // With a height of 128, row 0 comes from buffer row 127. A larger picture gives its top 128
    // rows and first 128 columns.
    const std::uint8_t* q = b.pixels + static_cast<std::size_t>(b.height - 1 - y) * b.stride;
    std::uint8_t* z4 = bild.data() + static_cast<std::size_t>(y) * kPatchPixel * 4;
    for (int x = 0; x < kPatchPixel; ++x) {
      // The buffer holds blue, green, red; the texture wants red first.
      z4[4 * x] = q[3 * x + 2];
      z4[4 * x + 1] = q[3 * x + 1];
      z4[4 * x + 2] = q[3 * x];
      z4[4 * x + 3] = 255;
    }
  }
  // 5. The edges toward cells without a patch fade out over 16 pixels.
  auto alpha = [&](int x, int y) -> std::uint8_t& {
    return bild[(static_cast<std::size_t>(y) * kPatchPixel + x) * 4 + 3];
  };
  auto keiner = [&](std::int32_t ci, std::int32_t cj) { return Zellwert(PatchCellMap, z, ci, cj, -1) == -1; };
  // The map is asked, not the load state, so a neighbour whose texture is not loaded yet causes no
  // fading. Cells outside the scenery count as having no patch.
  const bool west = keiner(gi - 1, gj), ost = keiner(gi + 1, gj), nord = keiner(gi, gj - 1),
             sued = keiner(gi, gj + 1);
  for (int k = 0; k < 16; ++k) {
    // Alpha rises from 0 at the outermost pixel to 240 at the sixteenth; further in it stays 255.
    const std::uint8_t a = static_cast<std::uint8_t>(16 * k);
    for (int i = 0; i < kPatchPixel; ++i) {
      // The minimum lets the stronger fade win where two edges meet: 2 pixels from the west and 5
      // from the north gives 32, not 80.
      if (west) alpha(k, i) = std::min(alpha(k, i), a);
      if (ost) alpha(kPatchPixel - 1 - k, i) = std::min(alpha(kPatchPixel - 1 - k, i), a);
      if (nord) alpha(i, k) = std::min(alpha(i, k), a);
      if (sued) alpha(i, kPatchPixel - 1 - k) = std::min(alpha(i, kPatchPixel - 1 - k), a);
    }
  }
  r.Gefiedert = (west || ost || nord || sued) ? 1 : 0;

  // 6. Always 128 x 128, whatever the list says.
  const Byte mip = (TexEdgeMode != 1 && TerrainMipmaps == 1) ? 1 : 0;
  MakeTexture(kPatchPixel, kPatchPixel, mip, 1, GL_RGBA, GL_RGBA, bild.data(), PatchTexIds[s]);
  // 7.
  FgwVBSelect(VBHaupt);
  r.Geladen = 1;
  r.Slot = s;
}

// May be called for a patch that is not loaded: without a slot only the two fields are reset.
void UnloadPatchTexture(std::int32_t p) {
  if (p < 0 || p >= kMaxPatches) return;
  patchtexinfo& r = PatchTexInfos[p];
  if (r.Slot >= 0 && r.Slot < kPatchSlots) {
    const GLuint name = static_cast<GLuint>(PatchTexIds[r.Slot]);
    if (name != 0) glDeleteTextures(1, &name);
    PatchTexIds[r.Slot] = 0;
    // Counted only when the slot was marked as taken, so the number of free slots does not rise
    // twice for one slot.
    if (PatchSlots[r.Slot] != -1) FreePatchSlots = std::min(FreePatchSlots + 1, kPatchSlots);
    PatchSlots[r.Slot] = -1;
  }
  r.Geladen = 0;
  r.Slot = -1;
}

void PatchUnloadStep() {
  if (PatchCursor < 0 || PatchCursor >= kMaxPatches) PatchCursor = 0;
  const patchtexinfo& r = PatchTexInfos[PatchCursor];
  // Release starts 2000 m beyond the loading distance, so a patch near the limit is not loaded and
  // dropped in turn.
  if (r.Geladen == 1 && EntfernungVonAuge2D(r.x, r.y) > 8000.0f) UnloadPatchTexture(PatchCursor);
  PatchCursor = PatchCursor + 1 >= kMaxPatches ? 0 : PatchCursor + 1;
}

}  // namespace gw
