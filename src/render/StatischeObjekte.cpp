#include "render/StatischeObjekte.h"

#include <algorithm>
#include <cmath>

#include "controls/Optionen.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/Report.h"
#include "render/KachelIndex.h"
#include "render/NearMesh.h"
#include "render/NearTerrain.h"
#include "render/ObjektCache.h"
#include "render/ObjektStapel.h"
#include "render/Transform.h"
#include "world/Landefelder.h"
#include "world/PlacedObjects.h"

namespace gw {

Zellkarte<std::int32_t> ObjectCellMap{};
std::array<std::array<std::int32_t, BucketGroesse>, MaxBuckets> ObjectBuckets{};
std::array<std::int32_t, MaxBuckets> BucketCounts{};
std::int32_t AnzahlBuckets = 0;
std::int32_t ObjektCacheCursor = 0;

namespace {

// The cell along one axis that holds v: the first cell whose west (north)
// edge lies at or before v and whose next edge lies after it; -1 outside
// the n cells.
std::int32_t Zelle(float v, float min, double groesse, std::int32_t n) {
  const double d = static_cast<double>(v);
  auto kante = [&](std::int32_t i) { return static_cast<double>(min) + i * groesse; };
  const double t = std::floor((d - min) / groesse);
  if (!(t >= -1 && t <= n)) return -1;
  std::int32_t i = static_cast<std::int32_t>(t);
  if (i > 0 && d < kante(i)) --i;
  if (d >= kante(i + 1)) ++i;
  return i >= 0 && i < n && d >= kante(i) && d < kante(i + 1) ? i : -1;
}

void Feld(std::int32_t f) {
  if (f < 1 || f > AnzahlOutlandingFields || f >= MaxLandefelder) return;
  Landefeld& feld = OutlandingFields[static_cast<std::size_t>(f)];
  feld.Entfernung = Entfernung2D(feld.Mitte.x, feld.Mitte.y, SegelflugzeugX, SegelflugzeugY);
  if (NearestFieldToHome < 0 || NearestFieldToHome >= MaxLandefelder ||
      feld.Entfernung < OutlandingFields[static_cast<std::size_t>(NearestFieldToHome)].Entfernung)
    NearestFieldToHome = f;
  if (feld.Entfernung >= 7000) return;
  std::array<float, 12> e{};
  for (int k = 0; k < 4; ++k) {
    const Punkt3& p = feld.Ecken[static_cast<std::size_t>(k)];
    PunktZuSicht(p.x, p.y, p.z, e[3 * k], e[3 * k + 1], e[3 * k + 2]);
  }
  if (e[0] <= -180) return;
  if (LandefelderMarkieren == 1) {
    FlaechenArt art;
    art.linien = 1;
    art.breite = feld.Entfernung < 500 ? 3 : (feld.Entfernung < 1000 ? 2 : 1);
    for (int k = 0; k < 4; ++k)
      StapelLinie(art, EckeAusSicht(&e[3 * static_cast<std::size_t>(k)], 0, 0, 255, 0, 0, 255),
                  EckeAusSicht(&e[3 * static_cast<std::size_t>((k + 1) % 4)], 0, 0, 255, 0, 0, 255));
  }
  DrawOutlandingFieldModel(f, feld.Entfernung);
}

}  // namespace

void BucketStaticObjects() {
  const SzenerieZellen z = AktuelleSzenerieZellen();
  AnzahlBuckets = 0;
  for (auto& spalte : ObjectCellMap) spalte.fill(0);
  int draussen = 0, voll = 0;
  const std::int32_t n = std::clamp<std::int32_t>(AnzahlPlacedObjects, 0, MaxPlacedObjects);
  for (std::int32_t o = 0; o < n; ++o) {
    const PlacedObject& p = PlacedObjects[static_cast<std::size_t>(o)];
    if (p.Typ < 0) continue;  // nothing to draw
    const std::int32_t ci = Zelle(p.x, SceneryXMin, 223.080215, z.nx);
    const std::int32_t cj = Zelle(p.y, SceneryYMin, 231.899023, z.ny);
    std::int32_t* wert = ZelleIn(ObjectCellMap, z, ci, cj);
    if (!wert) {
      ++draussen;
      continue;
    }
    if (*wert == 0) {
      if (AnzahlBuckets >= MaxBuckets) continue;
      ObjectBuckets[static_cast<std::size_t>(AnzahlBuckets)][0] = o;
      BucketCounts[static_cast<std::size_t>(AnzahlBuckets)] = 1;
      *wert = ++AnzahlBuckets;
      continue;
    }
    const auto b = static_cast<std::size_t>(*wert - 1);
    if (BucketCounts[b] >= BucketGroesse) {
      ++voll;
      continue;
    }
    ObjectBuckets[b][static_cast<std::size_t>(BucketCounts[b]++)] = o;
  }
  if (draussen > 0)
    ReportWarning(std::to_string(draussen) + " placed objects lie outside the scenery and are not drawn");
  if (voll > 0)
    ReportWarning(std::to_string(voll) + " placed objects are not drawn: a cell holds " +
                  std::to_string(BucketGroesse) + " objects");
}

void DrawCellObjects(std::int32_t r, std::int32_t c, std::int32_t v) {
  if (r < 0 || c < 0 || r >= kNearTabelle - 1 || c >= kNearTabelle - 1) return;
  if (v < 0) {
    Feld(-v);
    return;
  }
  if (v == 0 || v > AnzahlBuckets) return;
  if (!(ViewPoints[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)][0] > NearCullDepth - 200)) return;
  const std::size_t b = static_cast<std::size_t>(v - 1);
  const float d = NearCells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].dist;
  float faktor = 1;
  if (AutoSichtanpassung == 1)
    faktor = static_cast<float>(std::min(1.0, std::max(0.5, (-HoeheUeberGrund + 1000.0) / 2000.0)));
  const std::int32_t n = std::clamp<std::int32_t>(BucketCounts[b], 0, BucketGroesse);
  for (std::int32_t k = 0; k < n; ++k) {
    const std::int32_t o = ObjectBuckets[b][static_cast<std::size_t>(k)];
    if (o < 0 || o >= AnzahlPlacedObjects || o >= MaxPlacedObjects) continue;
    PlacedObject& p = PlacedObjects[static_cast<std::size_t>(o)];
    const float weite = p.Sichtweite * faktor;
    if (d > weite) continue;
    if (p.Anfangsbuchstabe == "*") continue;
    const bool gras = p.Anfang5 == "G_Gra";
    if (gras) {
      if (GrasObjekteAn == 0) continue;
    } else if (ObjektDichte < 10) {
      std::int32_t q = o % 10;
      if (p.Anfangsbuchstabe == "B") q /= 2;
      const bool marker = (WP1MarkerIndex >= 0 && o == WP1MarkerIndex) || (WP2MarkerIndex >= 0 && o == WP2MarkerIndex);
      if (!(ObjektDichte > q || marker)) continue;
    }
    p.Zeichenabstand = p.Anfangsbuchstabe == "T" && d < p.Umrissweite ? EntfernungVonAuge3D(p.x, p.y, p.z) : d;
    DrawPlacedObject(o, p.Zeichenabstand, weite);
  }
}

void StaticObjectReleaseStep() {
  const std::int32_t s = std::clamp<std::int32_t>(ObjektCacheCursor, 0, MaxObjektCache - 1);
  ObjektCacheCursor = s + 1 >= MaxObjektCache ? 0 : s + 1;
  const VertexCacheSlot& slot = ObjektVertexCache[static_cast<std::size_t>(s)];
  const std::int32_t o = slot.Besitzer;
  if (slot.Marke < 0 || o < 0 || o >= AnzahlPlacedObjects || o >= MaxPlacedObjects) return;
  const PlacedObject& p = PlacedObjects[static_cast<std::size_t>(o)];
  if (p.Vorbereitet == 1 && EntfernungVonAuge2D(p.x, p.y) > NearTerrainRadius) FreeObjektVertexCache(o);
}

}  // namespace gw
