/*
 * Keeps model textures in a fixed set of slots shared by all models that name the same file.
 * Loading goes from the picture file through a drawing buffer and an RGBA array to the graphics
 * texture, and the slot number is what models remember. TexturCacheAufraeumen frees old slots bit
 * by bit and must clear each remembered number, since a freed slot is soon given to another
 * texture. The arrays are parallel: one index describes one texture in all of them.
 */
#include "world/TexturCache.h"

#include <algorithm>
#include <cmath>

#include "core/Timing.h"
#include "platform/Fgw.h"
#include "platform/Report.h"
#include "platform/Zufall.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/GLZustand.h"
#include "world/AutogenBuild.h"
#include "world/ModellTabellen.h"

namespace gw {

// Filled with -1 because the default 0 would read as a slot in use.
std::array<std::int32_t, MaxTexturen> TexturSlots = [] {
  std::array<std::int32_t, MaxTexturen> frei{};
  frei.fill(-1);
  return frei;
}();
std::array<std::uint32_t, MaxTexturen> TexturIDs{};
std::array<std::string, MaxTexturen> TexturNamen{};
std::array<std::int32_t, MaxTexturen> TexturZeit{};
// 1 while the grey substitute stands in for a picture that could not be read.
std::array<Byte, MaxTexturen> TexturErsatz{};

namespace {

// Work space of four bytes per pixel, overwritten by the next load of the same size, so its
// content counts only until LadeModellTextur has taken it.
std::array<std::uint8_t, 128 * 128 * 4> g_rgba128;
std::array<std::uint8_t, 256 * 256 * 4> g_rgba256;

bool InBenutzung(std::int32_t s) {
  return s >= 0 && s < MaxTexturen && TexturSlots[static_cast<std::size_t>(s)] >= 0;
}

// The picture of `datei` as RGBA in `rgba`; false when it cannot be read.
bool LeseBild(std::int32_t groesse, const std::string& datei, std::uint8_t* rgba) {
  const std::int32_t puffer = groesse == 128 ? VBTextur128 : VBTextur256;
  FgwBufferInfo info;
  // TexturPixel steps three bytes per pixel, hence the 24-bit test. A buffer smaller than the
  // texture would make the row offset below negative.
  if (!FgwVBInfo(puffer, info) || info.depth != 24 || info.width < groesse || info.height < groesse)
    return false;
  // Whatever the buffer held before must not show through a smaller picture.
  const std::int32_t vorher = FgwVBSelected();
  // FgwErase is called with this buffer selected, and the earlier selection is then put back.
  FgwVBSelect(puffer);
  FgwErase();
  if (vorher > 0) FgwVBSelect(vorher);
  LadeBMP(puffer, datei, 0);
  if (BildLadeStatus != 0) return false;
  // The buffer's top picture row is its last row in memory: take the
  // size x size block at its top-left corner.
  const std::uint8_t* unten = info.pixels + static_cast<std::size_t>(info.height - groesse) * info.stride;
  // For a buffer 300 rows high and size 256 the block starts 300 - 256 = 44 rows into memory.
  TexturPixel(unten, info.stride, groesse, rgba);
  return true;
}

}  // namespace

// Converts BGR rows to tightly packed RGBA in the same row order. The top-left pixel of the
// picture sets the transparent colour, wherever that colour occurs.
void TexturPixel(const std::uint8_t* bgr, std::int32_t zeilenAbstand, std::int32_t Groesse,
                 std::uint8_t* rgba) {
  const std::size_t n = static_cast<std::size_t>(Groesse);
  const std::uint8_t* oben = bgr + (n - 1) * static_cast<std::size_t>(zeilenAbstand);
  const std::uint8_t kb = oben[0], kg = oben[1], kr = oben[2];
  for (std::size_t y = 0; y < n; ++y) {
    const std::uint8_t* q = bgr + y * static_cast<std::size_t>(zeilenAbstand);
    std::uint8_t* p = rgba + y * n * 4;
    for (std::size_t x = 0; x < n; ++x, q += 3, p += 4) {
      const std::uint8_t b = q[0], g = q[1], r = q[2];
      p[0] = r;
      p[1] = g;
      p[2] = b;
      // Other pixels get their mean brightness as alpha, but at least 10: (30, 60, 90) gives 60,
      // and black that is not the key colour gives 10, so it stays distinct from the transparent
      // 0.
      if (r == kr && g == kg && b == kb)
        p[3] = 0;
      else
        p[3] = static_cast<std::uint8_t>(Round(std::max(10.0, (r + g + b) / 3.0)));
    }
  }
}

std::int32_t FindTextur(const std::string& name) {
  if (AnzahlTexturen == 0) return -1;
  for (std::int32_t s = 0; s < MaxTexturen; ++s)
    if (TexturSlots[static_cast<std::size_t>(s)] >= 0 && TexturNamen[static_cast<std::size_t>(s)] == name)
      return s;
  return -1;
}

std::int32_t LoadTextur(std::int32_t Groesse, std::uint8_t Glatt, std::uint8_t Mipmap,
                        const std::string& Ordner, const std::string& Name) {
  const std::string datei = Ordner + Name;
  if (Groesse != 128 && Groesse != 256) {
    ReportWarning("texture \"" + datei + "\" refused: its model gives the size " + std::to_string(Groesse) +
                  ", textures are 128 or 256 pixels; drawn untextured");
    return -1;
  }
  // A full cache returns -1 without a warning; the model's slot stays -1 and a later request tries
  // again.
  if (AnzahlTexturen >= MaxTexturen) return -1;
  std::int32_t s = 0;
  while (s < MaxTexturen && TexturSlots[static_cast<std::size_t>(s)] != -1) ++s;
  if (s == MaxTexturen) return -1;
  const auto i = static_cast<std::size_t>(s);

  std::uint8_t* rgba = Groesse == 128 ? g_rgba128.data() : g_rgba256.data();
  const bool gelesen = LeseBild(Groesse, datei, rgba);
  // The grey picture is stored like a real one, so the file is neither retried nor reported on
  // each request while the slot lives.
  if (!gelesen) {
    ReportWarning("texture \"" + datei + "\" cannot be read; a neutral grey stands in for it");
    const std::size_t n = static_cast<std::size_t>(Groesse) * static_cast<std::size_t>(Groesse);
    for (std::size_t p = 0; p < n; ++p) {
      rgba[4 * p] = rgba[4 * p + 1] = rgba[4 * p + 2] = 150;
      rgba[4 * p + 3] = 255;
    }
  }
  TexturIDs[i] = LadeModellTextur(Groesse, Mipmap, Glatt, rgba);
  TexturNamen[i] = datei;
  // A used slot holds its own number; any value from 0 up marks it as taken.
  TexturSlots[i] = s;
  TexturErsatz[i] = gelesen ? 0 : 1;
  TexturZeit[i] = FrameZaehler;
  ++AnzahlTexturen;
  FgwVBSelect(VBHaupt);
  return s;
}

// Looks at one slot per call and moves round the cache, which spreads the work over many calls.
void TexturCacheAufraeumen() {
  const std::int32_t c = std::clamp<std::int32_t>(TexturCursor, 0, MaxTexturen - 1);
  const auto i = static_cast<std::size_t>(c);
  // Advanced before the early returns, or a slot that has to stay would stop the round for good.
  TexturCursor = c + 1 >= MaxTexturen ? 0 : c + 1;
  if (!InBenutzung(c)) return;
  // Age is counted in frames: at Framerate 30 a texture becomes due once its time stamp is more
  // than 3000 frames old.
  if (!(static_cast<double>(FrameZaehler) - TexturZeit[i] > 100.0 * Framerate)) return;
  // Textures of aircraft models 0 and 1 are kept whatever their age, which is why the last loop
  // below can start at model 2.
  for (int m = 0; m < 2; ++m)
    for (std::int32_t k : FlugzeugModelle[static_cast<std::size_t>(m)].TexturSlot)
      if (k == c) return;
  LoescheTextur(TexturIDs[i]);
  TexturIDs[i] = 0;
  TexturSlots[i] = -1;
  TexturNamen[i].clear();
  TexturErsatz[i] = 0;
  --AnzahlTexturen;
  // Every table that may remember this slot is searched, because several models can share it. A
  // number left behind would later show whatever texture is loaded there next.
  const std::int32_t typen = std::min<std::int32_t>(AnzahlObjektTypen, MaxObjektTypen);
  for (std::int32_t t = 0; t < typen; ++t)
    for (auto& k : ObjektTypen[static_cast<std::size_t>(t)].TexturSlot)
      if (k == c) k = -1;
  const std::int32_t kat = std::min<std::int32_t>(AutogenObjectCount, MaxAutogenObjekte);
  for (std::int32_t t = 0; t < kat; ++t)
    for (auto& k : AutogenObjects[static_cast<std::size_t>(t)].Modell.TexturSlot)
      if (k == c) k = -1;
  const std::int32_t modelle = std::min<std::int32_t>(AnzahlFlugzeugModelle, MaxFlugzeugModelle);
  for (std::int32_t m = 2; m < modelle; ++m)
    for (auto& k : FlugzeugModelle[static_cast<std::size_t>(m)].TexturSlot)
      if (k == c) k = -1;
}

}  // namespace gw
