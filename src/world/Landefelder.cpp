/*
 * Loads the models for out-landing fields and scatters the fields at random over the scenery.
 * Candidate points are dropped when they are near an airfield, on a taken cell or on uneven
 * ground; the others are centred in their grid cell and numbered without gaps. The number goes
 * negated into the object map, which keeps later candidates off that cell. Models, airfield
 * centres, terrain and cell maps must be ready before the fields are placed.
 */
#include "world/Landefelder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/Geometrie.h"
#include "core/Variablen.h"
#include "platform/Dateien.h"
#include "platform/Report.h"
#include "platform/TextDatei.h"
#include "platform/Zufall.h"
#include "render/KachelIndex.h"
#include "render/StatischeObjekte.h"
#include "world/AktuellerFlugplatz.h"
#include "world/AutogenBuild.h"
#include "world/Flugplaetze.h"
#include "world/ModellTabellen.h"

namespace gw {

std::array<Landefeld, MaxLandefelder> OutlandingFields;
std::int32_t AnzahlOutlandingFields = 0;
std::array<std::int32_t, MaxFeldModelle> OutlandingFieldModels{};
std::int32_t AnzahlOutlandingFieldModels = 0;

void LoadOutlandingFieldModels() {
  AnzahlOutlandingFieldModels = 0;
  OutlandingFieldModels.fill(-1);
  TextDatei f;
  // Without the list the count stays 0; fields can still be placed, but with no model.
  if (!f.Open(NotlandeplaetzeDatei)) {
    std::fputs(" Data not found !!??\n", stdout);
    return;
  }
  f.SkipLine();
  std::int32_t n = f.ReadlnInt();
  if (n > MaxFeldModelle) {
    ReportWarning(NotlandeplaetzeDatei + ", line 2: " + std::to_string(n) + " field models, the list holds " +
                  std::to_string(MaxFeldModelle) + "; the rest are not read");
    n = MaxFeldModelle;
  }
  for (std::int32_t k = 0; k < n; ++k) {
    const int zeile = f.LineNumber();
    const std::string name = TextDatei::Trim(f.ReadlnText(50));
    std::int32_t t = -1;
    if (name.empty() || !UnsafeNameReason(name).empty()) {
      ReportWarning(NotlandeplaetzeDatei + ", line " + std::to_string(zeile) + ": model \"" + name +
                    "\" refused");
    } else {
      t = RegistriereObjektTyp(name, kFreiNachFeldern);
      if (t < 0)
        ReportWarning(NotlandeplaetzeDatei + ", line " + std::to_string(zeile) + ": model \"" + name +
                      "\" refused: " + TypRaumText(kFreiNachFeldern));
      else
        LoadDDDObjekt(ObjektePfad, static_cast<std::uint16_t>(t));
    }
    // A refused name keeps its slot with -1, so the slots match the order of the file, and a field
    // that draws such a slot has no model.
    OutlandingFieldModels[static_cast<std::size_t>(k)] = t;
  }
  // A negative count makes no pass of the loop and is stored as 0.
  AnzahlOutlandingFieldModels = std::max<std::int32_t>(n, 0);
  if (f.IOResult() != IoOk)
    ReportWarning(NotlandeplaetzeDatei + ": a value cannot be read; the list counts as read up to there");
}

void GenerateOutlandingFields() {
  for (std::size_t f = 1; f < OutlandingFields.size(); ++f) OutlandingFields[f] = Landefeld{};
  AnzahlOutlandingFields = 0;
  // The 1000 m are a border of 500 m on each side; a scenery no larger than that gets no fields.
  const double W = static_cast<double>(SceneryXMax) - SceneryXMin - 1000;
  const double H = static_cast<double>(SceneryYMax) - SceneryYMin - 1000;
  const std::int32_t plaetze = std::clamp<std::int32_t>(AnzahlFlugplaetze, 0, MaxFlugplaetze);
  const SzenerieZellen zellen = AktuelleSzenerieZellen();
  constexpr int kGesucht = MaxLandefelder - 1;
  if (W > 0 && H > 0) {
    // Start value and limit in one: a field 100 km away or farther never becomes the nearest.
    float best = 100000;
    std::int32_t f = 1;
    // At most 200 * 3357 = 671400 candidates, which ends the loop when too few cells qualify.
    const std::int64_t grenze = static_cast<std::int64_t>(FeldVersucheJeFeld) * kGesucht;
    for (std::int64_t versuch = 0; f < MaxLandefelder && versuch < grenze; ++versuch) {
      const double r1 = Random(), r2 = Random();
      const float px = static_cast<float>(SceneryXMin + 500 + r1 * W);
      const float py = static_cast<float>(SceneryYMin + 500 + r2 * H);
      bool nah = false;
      for (std::int32_t a = 0; a < plaetze && !nah; ++a) {
        const Punkt3& m = Flugplaetze[static_cast<std::size_t>(a)].Zentrum;
        nah = Entfernung2D(px, py, m.x, m.y) < 5000.0f;
      }
      if (nah) continue;
      const auto ci = static_cast<std::int32_t>(std::floor((px - SceneryXMin) / 223.080215));
      const auto cj = static_cast<std::int32_t>(std::floor((py - SceneryYMin) / 231.899023));
      // The pointer is kept so that an accepted field can mark this same cell further down.
      std::int32_t* zelle = ZelleIn(ObjectCellMap, zellen, ci, cj);
      if (!zelle || *zelle != 0 || Zellwert(AutogenKlassenKarte, zellen, ci, cj, -1) != 0) continue;
      // Moves from the random point to the middle of its cell: ci = 2 gives 557.7 m from the west
      // border. The square of 200 m then fits inside the cell.
      const float x = static_cast<float>(SceneryXMin + ci * 223.080215 + 111.5401075);
      const float y = static_cast<float>(SceneryYMin + cj * 231.899023 + 115.9495115);
      Landefeld feld;
      feld.Mitte = {x, y, GetTerrainHeight(x, y)};
      const float ex[4] = {x - 100, x + 100, x + 100, x - 100}, ey[4] = {y - 100, y - 100, y + 100, y + 100};
      bool flach = true;
      for (int e = 0; e < 4; ++e) {
        // As z points down, the corners sit 1 m above the ground. The flatness test uses this
        // raised z: the ground at a corner may lie less than 4 m above or less than 6 m below the
        // centre.
        feld.Ecken[static_cast<std::size_t>(e)] = {ex[e], ey[e], GetTerrainHeight(ex[e], ey[e]) - 1};
        flach = flach && std::fabs(feld.Ecken[static_cast<std::size_t>(e)].z - feld.Mitte.z) < 5;
      }
      if (!flach) continue;
      feld.Entfernung = Entfernung2D(SegelflugzeugX, SegelflugzeugY, x, y);
      if (feld.Entfernung < best) {
        best = feld.Entfernung;
        NearestFieldToHome = f;
      }
      const std::int32_t k = Random(std::max<std::int32_t>(AnzahlOutlandingFieldModels, 0));
      feld.Modell = AnzahlOutlandingFieldModels > 0 && k >= 0 && k < MaxFeldModelle
                        ? OutlandingFieldModels[static_cast<std::size_t>(k)]
                        : -1;
      OutlandingFields[static_cast<std::size_t>(f)] = feld;
      *zelle = -f;
      // Advances for accepted fields alone, so f is also the next free entry; starting at 1 keeps
      // the mark -f different from the 0 of an empty cell.
      ++f;
    }
    AnzahlOutlandingFields = f - 1;
  }
  // Without a field there is no nearest one: the views and padlocks that aim
  // at it then have no target (and no empty entry is taken for one).
  if (NearestFieldToHome < 1 || NearestFieldToHome > AnzahlOutlandingFields) NearestFieldToHome = kKeinFeld;
  if (AnzahlOutlandingFields < kGesucht)
    ReportWarning(std::to_string(AnzahlOutlandingFields) + " of " + std::to_string(kGesucht) +
                  " out-landing fields found: too few flat, empty cells lie 5 km from the airfields");
  // Then entry 0 and the start area of the start airfield, so that both
  // count from the first frame on.
  if (AnzahlFlugplaetze > 0) SetFlugplatzMarken(AktFlugplatz);
}

}  // namespace gw
