/*
 * Turns the landscape's object list, the task's turnpoints and the airfield data into instances in
 * one array, each pointing to an object type by index. The order of calls matters: the names are
 * registered first, the types must then be read, and only after that can LoadPlacedObjects take
 * ground offsets from them. It also restarts the instance count, so the airfield objects have to
 * be appended after it. Markers, airfield objects and levers come too late for the bulk reading
 * and therefore register and read their models one by one. The lever models share the type table
 * but get no instance here.
 */
#include "world/PlacedObjects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "core/StartInfo.h"
#include "flight/AC.h"
#include "platform/Dateien.h"
#include "platform/Report.h"
#include "platform/TextDatei.h"
#include "render/ObjektCache.h"
#include "render/Transform.h"
#include "traffic/Kumpel.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"
#include "world/ModellTabellen.h"

namespace gw {

std::array<PlacedObject, MaxPlacedObjects> PlacedObjects{};
std::int32_t ReservierteObjekte = 0;
std::int32_t WP1MarkerIndex = -1, WP2MarkerIndex = -1;
std::int32_t ObjektSuchStart = 0;
std::int32_t StickTyp = -1, SpoilerboxTyp = -1, SpoilerleverTyp = -1, FlapboxTyp = -1, FlapleverTyp = -1;

namespace {

// The same rounded 57.3 degrees per radian that LoadPlacedObjects divides by, so quarter turns
// agree with headings from the file.
constexpr float kRechterWinkel = 1.5706806f;  // 90 / 57.3

// A model name that may be loaded: not empty and not leaving its folder.
bool NameBrauchbar(const std::string& name) {
  return !name.empty() && UnsafeNameReason(name).empty();
}

// The twelve numbers of an object line.
struct Zeile {
  std::int32_t index = 0;
  float winkelA = 0, winkelB = 0, kurs = 0, sx = 1, sy = 1, sz = 1, breite = 0, laenge = 0;
  float absenkung = 0, sichtweite = 0, umrissweite = 0;
  std::string name;
};
// Each read moves the file on, so the order of these statements is the column order of the line.
// The name must come last because it takes whatever is left.
Zeile LeseZeile(TextDatei& f) {
  Zeile z;
  z.index = f.ReadInt();
  z.winkelA = f.ReadReal();
  z.winkelB = f.ReadReal();
  z.kurs = f.ReadReal();
  z.sx = f.ReadReal();
  z.sy = f.ReadReal();
  z.sz = f.ReadReal();
  z.breite = f.ReadReal();
  z.laenge = f.ReadReal();
  z.absenkung = f.ReadReal();
  z.sichtweite = f.ReadReal();
  z.umrissweite = f.ReadReal();
  z.name = PlacedObjectName(f.ReadRestOfLine());
  f.SkipLine();
  return z;
}

// The largest scale of a placed object (a metre of its model drawn a
// kilometre large) and the farthest it may be lowered or raised, m.
constexpr float kGroessterMassstab = 1000;
constexpr float kGroessteAbsenkung = 1000;

// Why the numbers of an object line cannot be used; empty when they can.
std::string ZeilenFehler(const Zeile& z) {
  std::string p = PositionFehler(z.breite, z.laenge);
  if (!p.empty()) return p;
  // The range tests are written as negations so that a NaN, for which every comparison is false,
  // is refused as well.
  const std::pair<const char*, float> skalen[] = {{"scale x", z.sx}, {"scale y", z.sy}, {"scale z", z.sz}};
  for (const auto& [name, wert] : skalen)
    if (!(wert > 0 && wert <= kGroessterMassstab))
      return std::string(name) + " " + WarnZahl(wert) + " refused: a scale lies above 0 and up to " +
             WarnZahl(kGroessterMassstab);
  // The sink may be negative, which raises the object; -1000 and 1000 themselves still pass.
  if (!(std::fabs(z.absenkung) <= kGroessteAbsenkung))
    return "sink " + WarnZahl(z.absenkung) + " m refused: it lies within " + WarnZahl(kGroessteAbsenkung) + " m";
  return {};
}

// An instance appended behind the others; false when the table is full.
bool Anhaengen(const PlacedObject& o) {
  // The count is checked at both ends before it serves as an index. The new instance lands at the
  // old count, which Marker relies on to know its index.
  if (AnzahlPlacedObjects < 0 || AnzahlPlacedObjects >= MaxPlacedObjects) {
    ReportWarning("placed object \"" + o.Name.str() + "\" refused: the table holds " +
                  std::to_string(MaxPlacedObjects) + " objects");
    return false;
  }
  PlacedObjects[static_cast<std::size_t>(AnzahlPlacedObjects++)] = o;
  return true;
}

// A model registered as a type of its own and read at once; when the table
// has no room left, the type registered first under the same name; -1 for
// none.
std::int32_t EigenerTyp(const std::string& name, int frei, const char* wer,
                        const std::string& ordner = ObjektePfad) {
  // No search for an existing entry comes first, so a repeated name gets a fresh type as long as
  // there is room. Sharing by name is the fallback for a full table, and a shared type is returned
  // as it is, without reading its file again.
  if (!NameBrauchbar(name)) return -1;
  std::int32_t t = RegistriereObjektTyp(name, frei);
  if (t < 0) {
    t = FindeObjektTyp(name);
    ReportWarning(std::string(wer) + " \"" + name + "\": " + TypRaumText(frei) +
                  (t >= 0 ? "; it shares the type of that name" : "; it has no model"));
    return t;
  }
  LoadDDDObjekt(ordner, static_cast<std::uint16_t>(t));
  return t;
}

// An object without a model (-1) gets offset 0 and so simply rests at terrain height.
float Bodenversatz(std::int32_t t) {
  return t >= 0 && t < MaxObjektTypen ? ObjektTypen[static_cast<std::size_t>(t)].Bodenversatz : 0.0f;
}

// Builds one turnpoint marker and appends it. The caller's index is written only when the append
// succeeds; otherwise it keeps the -1 that LoadPlacedObjects gave it.
void Marker(std::int32_t& index, const char* foto, float breite, float laenge) {
  PlacedObject o;
  o.Name = WendepunktModus == 1 ? foto : "WP-ZylinderOGL.DDD";
  o.Anfangsbuchstabe = o.Name.view().substr(0, 1);
  o.Breite = breite;
  o.Laenge = laenge;
  o.x = LongitudeToX(laenge);
  o.y = LatitudeToY(breite);
  // World z points down, so subtracting 0.5 lifts the marker half a metre above the ground.
  o.z = GetTerrainHeight(o.x, o.y) - 0.5f;
  o.Sichtweite = 7000;
  o.Umrissweite = 4000;
  o.Typ = EigenerTyp(o.Name.str(), kFreiNachMarkern, "turnpoint marker");
  // Taken before Anhaengen raises the count, this is the position the marker will occupy.
  const std::int32_t i = AnzahlPlacedObjects;
  if (Anhaengen(o)) index = i;
}

}  // namespace

// The second trim is needed because a cut at 50 characters can fall just behind a blank inside the
// name, which would leave a trailing blank and spoil the comparison of names.
std::string PlacedObjectName(const std::string& rest) {
  std::string name = TextDatei::Trim(rest);
  if (name.size() > 50) name = TextDatei::Trim(name.substr(0, 50));
  return name;
}

// Gives each distinct usable name in the list one type entry without opening a model. Names are
// compared only with types added during this call, so a model already registered before it gets a
// second entry here.
void CollectPlacedObjectTypes() {
  // A negative count is taken as 0, matching what RegistriereObjektTyp does with it.
  const std::int32_t erste = std::max<std::int32_t>(AnzahlObjektTypen, 0);
  ObjektSuchStart = erste;
  TextDatei f;
  if (!f.Open(PlacedObjectsDatei)) {
    std::fputs(" Data not found !!??\n", stdout);
    return;
  }
  f.SetChecked(true);
  int verweigert = 0;
  try {
    const std::int32_t n = f.ReadlnInt();
    f.SkipLine();
    for (std::int32_t k = 0; k < n && !f.SeekEof(); ++k) {
      const Zeile z = LeseZeile(f);
      // Unusable names are passed over silently here; LoadPlacedObjects counts their objects among
      // those without a model.
      if (!NameBrauchbar(z.name)) continue;
      if (FindeObjektTyp(z.name, erste) >= 0) continue;
      if (RegistriereObjektTyp(z.name, kFreiFrueh) < 0) ++verweigert;
    }
  } catch (const TextDateiFehler& e) {
    ReportWarning(std::string(e.what()) + "; the models named before it are registered");
  }
  if (verweigert > 0)
    ReportWarning(PlacedObjectsDatei + ": " + std::to_string(verweigert) +
                  " models refused: " + TypRaumText(kFreiFrueh) + "; their objects are not drawn");
}

void LoadPlacedObjects() {
  FreeAlleObjektVertexCaches();
  // The whole array is cleared of cache references, not just the counted part, because the caches
  // they pointed to have just been freed.
  for (auto& o : PlacedObjects) {
    o.Vorbereitet = 0;
    o.CacheSlot = -1;
  }
  WP1MarkerIndex = WP2MarkerIndex = -1;
  // For 10 airfields this reserves 5 * 10 + 12 = 62 instances, leaving the file 7000 - 62 = 6938.
  // An airfield adds at most four objects below and the task at most two markers, so the reserve
  // covers them.
  ReservierteObjekte = 5 * std::clamp<std::int32_t>(AnzahlFlugplaetze, 0, MaxFlugplaetze) + 12;
  // Set before the file is opened, so a missing file leaves an empty table. That early return also
  // skips the markers.
  AnzahlPlacedObjects = 0;
  TextDatei f;
  if (!f.Open(PlacedObjectsDatei)) {
    std::fputs(" Data not found !!??\n", stdout);
    return;
  }
  f.SetChecked(true);
  try {
    const std::int32_t n = f.ReadlnInt();
    const std::int32_t platz = MaxPlacedObjects - ReservierteObjekte;
    if (n > platz)
      ReportWarning(PlacedObjectsDatei + ", line 1: " + std::to_string(n) + " objects; " +
                    std::to_string(platz) +
                    " fit beside the markers and airfield objects, the rest are not read");
    // The count is fixed before any line is read, since lines carry their own index and may come
    // in any order. A negative number becomes 0.
    AnzahlPlacedObjects = std::clamp<std::int32_t>(n, 0, platz);
    // Indices that no line fills stay default instances, whose type -1 means no model.
    for (std::int32_t i = 0; i < AnzahlPlacedObjects; ++i) PlacedObjects[static_cast<std::size_t>(i)] = {};
    f.SkipLine();
    int ausserhalb = 0, ersteZeile = 0, ohneModell = 0, verweigert = 0, ersteVerweigerte = 0;
    std::string ersterGrund;
    for (std::int32_t k = 0; k < AnzahlPlacedObjects && !f.SeekEof(); ++k) {
      // Noted before LeseZeile, which moves on to the next line, so that warnings name the right
      // one.
      const int zeile = f.LineNumber();
      const Zeile z = LeseZeile(f);
      if (z.index < 0 || z.index >= AnzahlPlacedObjects) {
        if (ausserhalb++ == 0) ersteZeile = zeile;
        continue;
      }
      // A line whose place or size no object can have: its instance stays
      // empty and draws nothing.
      if (std::string grund = ZeilenFehler(z); !grund.empty()) {
        // Only the first refusal keeps its line and reason; the rest are just counted, so a bad
        // file gives one warning instead of thousands.
        if (verweigert++ == 0) {
          ersteVerweigerte = zeile;
          ersterGrund = grund + " (" + z.name + ")";
        }
        // This also empties the place if an earlier line with the same index had filled it. Among
        // usable lines the last one wins.
        PlacedObjects[static_cast<std::size_t>(z.index)] = PlacedObject{};
        continue;
      }
      PlacedObject& o = PlacedObjects[static_cast<std::size_t>(z.index)];
      o = PlacedObject{};
      o.Breite = z.breite;
      o.Laenge = z.laenge;
      o.SkalaX = z.sx;
      o.SkalaY = z.sy;
      o.SkalaZ = z.sz;
      o.Absenkung = z.absenkung;
      // The file can shorten the view range but not push it beyond the global ObjektSichtweite.
      o.Sichtweite = std::min(z.sichtweite, ObjektSichtweite);
      o.Umrissweite = z.umrissweite;
      o.Name = z.name;
      o.Anfangsbuchstabe = o.Name.view().substr(0, 1);
      o.Anfang5 = o.Name.view().substr(0, 5);
      // The search starts at index 0, so the lowest type of that name is taken even if it was
      // registered before the placed objects' own.
      o.Typ = NameBrauchbar(z.name) ? FindeObjektTyp(z.name) : -1;
      if (o.Typ < 0) ++ohneModell;
      // Degrees become radians: 90 / 57.3 = 1.5707.
      o.Kurs = z.kurs / 57.3f;
      o.WinkelA = z.winkelA / 57.3f;
      o.WinkelB = z.winkelB / 57.3f;
      o.x = LongitudeToX(z.laenge);
      o.y = LatitudeToY(z.breite);
      // Needs x and y from the lines above and the type's offset, which is known only once the
      // model has been read.
      o.z = GetTerrainHeight(o.x, o.y) + Bodenversatz(o.Typ);
    }
    if (ausserhalb > 0)
      ReportWarning(PlacedObjectsDatei + ": " + std::to_string(ausserhalb) +
                    " object lines (the first in line " + std::to_string(ersteZeile) +
                    ") give an index outside 0 .. " + std::to_string(AnzahlPlacedObjects - 1) + "; skipped");
    if (verweigert > 0)
      ReportWarning(PlacedObjectsDatei + ", line " + std::to_string(ersteVerweigerte) + ": " + ersterGrund +
                    (verweigert > 1 ? "; it and " + std::to_string(verweigert - 1) + " more object lines are"
                                    : "; the object is") +
                    " not placed");
    if (ohneModell > 0)
      ReportWarning(PlacedObjectsDatei + ": " + std::to_string(ohneModell) +
                    " objects name no registered model; they are not drawn");
  } catch (const TextDateiFehler& e) {
    ReportWarning(std::string(e.what()) + "; the objects read before it stay");
  }
  f.Close();

  // Reached after a read error too, so the markers do not depend on a complete file. They go
  // behind the file's full count, even where some of its lines were skipped.
  if (AufgabenMarker == 1 && (Aufgabentyp == 3 || Aufgabentyp == 4)) {
    Marker(WP1MarkerIndex, "WP1Mark.DDD", WP1Breite, WP1Laenge);
    if (Aufgabentyp == 4) Marker(WP2MarkerIndex, "WP2Mark.DDD", WP2Breite, WP2Laenge);
  }
}

// For each airfield, works out points along and across the runway from its reference point,
// appends the objects it is entitled to and sets its viewpoint. Without the name file no objects
// are added, but the viewpoints are still computed.
void PlaceAirportObjects() {
  std::string ende, startplatz;
  TextDatei f;
  if (f.Open(AirportObjectsDatei)) {
    ende = TextDatei::Trim(f.ReadlnText(40));
    ende = TextDatei::Trim(f.ReadlnText(40));
    startplatz = TextDatei::Trim(f.ReadlnText(40));
    f.ReadlnText(40);
    if (f.IOResult() != IoOk) ReportWarning(AirportObjectsDatei + " cannot be read whole");
  } else {
    std::fputs(" Data not found !!??\n", stdout);
  }
  const bool dateiDa = f.IsOpen();
  const std::int32_t plaetze = std::clamp<std::int32_t>(AnzahlFlugplaetze, 0, MaxFlugplaetze);
  for (std::int32_t a = 0; a < plaetze; ++a) {
    Flugplatz& p = Flugplaetze[static_cast<std::size_t>(a)];
    const Punkt3 R = p.Bezugspunkt;
    const float h = p.Pistenrichtung, w = p.Pistenbreite;
    // Unit vector along the runway. Heading 0 gives (0, -1), so world y falls in that direction.
    const float fx = std::sin(h), fy = -std::cos(h);
    // Selects which side of the runway counts as positive for the pair of runway markers: a
    // quarter turn to one side for a negative Platzrundenseite, otherwise to the other.
    const float s = p.Platzrundenseite < 0 ? -kRechterWinkel : kRechterWinkel;
    // Heading minus a quarter turn. It is both the sideways direction for start place and
    // viewpoint and the heading given to every airfield object.
    const float q = static_cast<float>(h - 1.5706806282722514);
    auto seite = [](float winkel, float& x, float& y) {
      x = std::sin(winkel);
      y = -std::cos(winkel);
    };
    auto objekt = [&](const std::string& name, float x, float y, float z, float absenkung, float sicht,
                      float umriss, bool bodenversatz) {
      // The place comes from the airfield's numbers: one that cannot lie in
      // the scenery gets no object.
      if (const std::string grund = PositionFehler(YToLatitude(y), XToLongitude(x)); !grund.empty()) {
        ReportWarning(AirportinfoDatei + ", airfield " + std::to_string(a) + " (" + p.Name.str() +
                      "): its object \"" + name + "\" is not placed: " + grund);
        return;
      }
      // The position is checked before this, so a refused place uses up no type entry. An object
      // without a model is dropped entirely, unlike the file's objects, which keep their place in
      // the table.
      PlacedObject o;
      o.Name = name;
      o.Anfangsbuchstabe = o.Name.view().substr(0, 1);
      o.Typ = EigenerTyp(o.Name.str(), kFreiNachFlugplatz, "airfield object");
      if (o.Typ < 0) return;
      o.x = x;
      o.y = y;
      o.z = z + (bodenversatz ? Bodenversatz(o.Typ) : 0.0f);
      o.Breite = YToLatitude(y);
      o.Laenge = XToLongitude(x);
      o.Absenkung = absenkung;
      o.Sichtweite = sicht;
      o.Umrissweite = umriss;
      o.Kurs = q;
      Anhaengen(o);
    };
    float sx = 0, sy = 0;
    if (dateiDa && p.Punktangabe == 1) {
      seite(h + s, sx, sy);
      // With a runway 50 m wide the pair stands 55 m along it, 8.6 m to one side and 9 m to the
      // other.
      for (float quer : {0.172f * w, -0.18f * w}) {
        const float x = R.x + 55 * fx + quer * sx, y = R.y + 55 * fy + quer * sy;
        objekt(ende, x, y, GetTerrainHeight(x, y), 0.1f, 2000, 400, false);
      }
      seite(q, sx, sy);
      const float x = R.x + 4 * fx + 0.12f * w * sx, y = R.y + 4 * fy + 0.12f * w * sy;
      objekt(startplatz, x, y, GetTerrainHeight(x, y) - 0.2f, 0, 4000, 1000, false);
    }
    // The winch type comes from data and indexes KumpelDefinitionen, so its range is tested first.
    if (dateiDa && p.Startart == 1 && p.Windentyp >= 0 && p.Windentyp < MaxKumpeltypen) {
      const std::string winde = KumpelDefinitionen[static_cast<std::size_t>(p.Windentyp)].Modelldatei;
      const float x = p.Windenpunkt.x, y = p.Windenpunkt.y;
      objekt(winde, x, y, GetTerrainHeight(x, y), 0, 3500, 3500, true);
    }
    // The viewpoint beside the start place, with or without the objects.
    seite(q, sx, sy);
    // For a 50 m runway the viewpoint lies 4 m along and 20 m to the side. Its height of 2.5 m
    // above ground is subtracted, as z points down.
    p.Sichtpunkt.x = R.x + 4 * fx + 0.4f * w * sx;
    p.Sichtpunkt.y = R.y + 4 * fy + 0.4f * w * sy;
    p.Sichtpunkt.z = GetTerrainHeight(p.Sichtpunkt.x, p.Sichtpunkt.y) - 2.5f;
  }
}

void LoadCockpitHebel() {
  // The second call (the second window's) comes after the ground tiles.
  const int frei = StickTyp < 0 ? kRaumBodenkacheln + 5 : 0;
  // The first call leaves 3 + 5 = 8 entries free, for the ground tiles and the second window's
  // five levers; a later call may use the table to its end. This choice has to be made before
  // StickTyp is overwritten here.
  StickTyp = EigenerTyp("stick.DDD", frei, "cockpit lever", ACDatenPfad);
  BuildSpoilerboxMatrix();
  // Rotates and scales the model's own points, so the change belongs to the type and not to an
  // instance. The matrix must therefore be built before the call.
  auto kasten = [&](const char* name, const Matrix3& M, float massstab) {
    const std::int32_t t = EigenerTyp(name, frei, "cockpit lever", ACDatenPfad);
    if (t < 0) return t;
    ObjektTyp& m = ObjektTypen[static_cast<std::size_t>(t)];
    for (std::uint16_t i = 0; i < m.AnzahlPunkte; ++i) {
      Punkt3& v = m.Punkte[i];
      // The copy is necessary: v.x is overwritten first, while v.y and v.z still need the old
      // coordinates.
      const Punkt3 a = v;
      v.x = (a.x * M[0] + a.y * M[3] + a.z * M[6]) * massstab;
      v.y = (a.x * M[1] + a.y * M[4] + a.z * M[7]) * massstab;
      v.z = (a.x * M[2] + a.y * M[5] + a.z * M[8]) * massstab;
    }
    return t;
  };
  SpoilerboxTyp = kasten("spoilerbox.DDD", SpoilerboxMatrix, ACRecord.BremshebelMassstab);
  SpoilerleverTyp = EigenerTyp("spoilerlever.DDD", frei, "cockpit lever", ACDatenPfad);
  // Without a flap lever both flap types keep their earlier value, which is -1 at the start.
  if (ACRecord.Woelbklappenhebel == 1) {
    BuildFlapboxMatrix();
    FlapboxTyp = kasten("flapbox.DDD", FlapboxMatrix, ACRecord.KlappenhebelMassstab);
    FlapleverTyp = EigenerTyp("flaplever.DDD", frei, "cockpit lever", ACDatenPfad);
  }
}

void PlacedObjectVerbergen(std::int32_t index) {
  if (index < 0 || index >= AnzahlPlacedObjects || index >= MaxPlacedObjects) return;
  PlacedObject& o = PlacedObjects[static_cast<std::size_t>(index)];
  // Type and name stay as they are, so indices remain valid. The next LoadPlacedObjects rebuilds
  // the letter and shows a file object again.
  o.Anfangsbuchstabe = "*";
}

}  // namespace gw
