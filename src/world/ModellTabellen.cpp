/*
 * Fills the two model tables and ties their entries to the texture cache. An entry is first only a
 * name and a raised count; the bulk loaders read the model files for these entries later, and
 * textures follow one at a time on request. A texture slot of -1 means "not loaded" and is the
 * state the cache puts back when it drops a texture, so asking again reloads it.
 */
#include "world/ModellTabellen.h"

#include <algorithm>
#include <string>

#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "platform/Report.h"
#include "platform/Zufall.h"
#include "world/TexturCache.h"

namespace gw {

std::array<ObjektTyp, MaxObjektTypen> ObjektTypen;
std::array<FlugzeugModell, MaxFlugzeugModelle> FlugzeugModelle;

namespace {

bool Baumtextur(std::string_view name) {
  return name.substr(0, 10) == "Laubbaeume" || name.substr(0, 11) == "Nadelbaeume";
}

// A size the cache cannot take: told once, the model drawn untextured.
template <typename Modell>
bool GroesseGueltig(Modell& md, const std::string& wer) {
  // Setting the size to 0 is what makes the warning appear once: a later call finds 0 and returns
  // without a word.
  if (md.Texturgroesse == 128 || md.Texturgroesse == 256) return true;
  if (md.Texturgroesse != 0)
    ReportWarning(wer + " \"" + md.Dateiname.str() + "\": texture size " + std::to_string(md.Texturgroesse) +
                  " refused (textures are 128 or 256 pixels); the model is drawn untextured");
  md.Texturgroesse = 0;
  return false;
}

}  // namespace

std::string TypRaumText(int frei) {
  if (frei <= 0) return "the object-type table (" + std::to_string(MaxObjektTypen) + " entries) is full";
  return "the object-type table (" + std::to_string(MaxObjektTypen) + " entries) keeps its last " +
         std::to_string(frei) + " for the models registered later";
}

std::int32_t RegistriereObjektTyp(std::string_view name, int frei) {
  if (AnzahlObjektTypen < 0) AnzahlObjektTypen = 0;
  // With kFreiFrueh = 28 the last early registration is the one that finds 976 entries; at 977 =
  // 1005 - 28 the call returns -1.
  if (AnzahlObjektTypen >= MaxObjektTypen - frei) return -1;
  ObjektTyp& t = ObjektTypen[static_cast<std::size_t>(AnzahlObjektTypen)];
  // The entry is reset whole, and -1 marks both texture slots as not loaded, since 0 is a valid
  // cache slot.
  t = ObjektTyp{};
  t.Dateiname = name;
  t.TexturSlot = {-1, -1};
  return AnzahlObjektTypen++;
}

// The name is cut to 50 characters before comparing, as stored names are, so a longer name still
// finds its entry.
std::int32_t FindeObjektTyp(std::string_view name, std::int32_t ab) {
  const std::int32_t n = std::min<std::int32_t>(AnzahlObjektTypen, MaxObjektTypen);
  for (std::int32_t t = std::max<std::int32_t>(ab, 0); t < n; ++t)
    if (ObjektTypen[static_cast<std::size_t>(t)].Dateiname == name.substr(0, 50)) return t;
  return -1;
}

void LoadAlleObjektTypen() {
  // Lowering the count also unregisters the entries above it: their indices no longer turn up in
  // FindeObjektTyp and are handed out again.
  if (AnzahlObjektTypen > MaxGeleseneObjektTypen) AnzahlObjektTypen = MaxGeleseneObjektTypen;
  for (std::int32_t t = 0; t < AnzahlObjektTypen; ++t)
    LoadDDDObjekt(ObjektePfad, static_cast<std::uint16_t>(t));
}

void LoadFlugzeugModelle() {
  FlugzeugModelle[0].Dateiname = AussenModellDatei;
  FlugzeugModelle[1].Dateiname = CockpitModellDatei;
  const std::int32_t n = std::clamp<std::int32_t>(AnzahlFlugzeugModelle, 0, MaxFlugzeugModelle);
  for (std::int32_t m = 0; m < n; ++m) LoadDDDFlugzeug(m);
  FlugzeugModell& md = FlugzeugModelle[0];
  if (md.AnzahlBilder > 1) {
    md.AktuellesBild = -1 - Random(md.AnzahlBilder);
    // The first picture change is due after one picture's share of the cycle: cycle 2000, 4
    // pictures and Framerate 30 give 2000 / 4 * 30 / 1000 = 15 frames.
    md.Umschaltzaehler = FrameZaehler + static_cast<std::int32_t>(Round(static_cast<double>(md.Zykluszeit) /
                                                                        md.AnzahlBilder * Framerate / 1000));
  }
}

void LoadObjektTexturen(std::int32_t t, std::int32_t k) {
  if (t < 0 || t >= MaxObjektTypen || k < 0 || k > 1) return;
  ObjektTyp& md = ObjektTypen[static_cast<std::size_t>(t)];
  auto& slot = md.TexturSlot[static_cast<std::size_t>(k)];
  if (slot >= 0) return;
  if (!GroesseGueltig(md, "object type " + std::to_string(t))) return;
  const std::string name = (k == 0 ? md.Textur1 : md.Textur2).str();
  // The key is folder plus name, just as LoadTextur stores it. Models naming the same file share
  // one slot, with the size and flags of whichever loaded it first.
  slot = FindTextur(ObjektePfad + name);
  if (slot == -1) {
    const bool baum = Baumtextur(name);
    slot = LoadTextur(md.Texturgroesse, baum ? 0 : md.Glaetten, baum ? 1 : md.Mipmap, ObjektePfad, name);
  }
}

void LoadFlugzeugTexturen(std::int32_t m, std::int32_t k) {
  if (m < 0 || m >= MaxFlugzeugModelle || k < 0 || k > 1) return;
  FlugzeugModell& md = FlugzeugModelle[static_cast<std::size_t>(m)];
  auto& slot = md.TexturSlot[static_cast<std::size_t>(k)];
  if (slot >= 0) return;
  if (!GroesseGueltig(md, "aircraft model " + std::to_string(m))) return;
  const std::string& ordner = m <= 1 ? ACDatenPfad : ObjektePfad;
  const std::string name = (k == 0 ? md.Textur1 : md.Textur2).str();
  slot = FindTextur(ordner + name);
  if (slot == -1) slot = LoadTextur(md.Texturgroesse, md.Glaetten, md.Mipmap, ordner, name);
}

}  // namespace gw
