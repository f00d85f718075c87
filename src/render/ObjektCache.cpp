/*
 * Fills and frees the slots that hold the finished world vertices of placed objects, and sends
 * object and out-landing field models to the scenery stack face by face. DrawPlacedObject culls
 * first, has a slot allocated and built on first use, then copies the cached vertices to a scratch
 * buffer, turns them into view coordinates and chooses which faces to pass on.
 * DrawOutlandingFieldModel takes the same path without the cache and works out its vertices on
 * each call. An object and its slot point at each other through CacheSlot and Besitzer, and
 * Vorbereitet says that the link holds.
 */
#include "render/ObjektCache.h"

#include <algorithm>
#include <cmath>

#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/Winde.h"
#include "platform/Zufall.h"
#include "render/ModellFlaechen.h"
#include "render/NearTerrain.h"
#include "render/Schatten.h"
#include "render/Transform.h"
#include "world/Landefelder.h"
#include "world/ModellTabellen.h"
#include "world/PlacedObjects.h"
#include "world/TexturCache.h"

namespace gw {

std::array<VertexCacheSlot, MaxObjektCache> ObjektVertexCache{};
std::int32_t ObjektCacheBelegt = 0;

namespace {

// Scratch x, y, z triples shared by the builder and both drawers, so their contents last only
// until the next of these calls.
std::array<float, 3 * MaxObjektPunkte> g_welt{}, g_sicht{};

bool IstObjekt(std::int32_t o) {
  return o >= 0 && o < AnzahlPlacedObjects && o < MaxPlacedObjects;
}
bool IstTyp(std::int32_t t) {
  return t >= 0 && t < AnzahlObjektTypen && t < MaxObjektTypen;
}
// The kind of a model: 1 .. 5 (anything else counts as 1).
int Art(const ObjektTyp& m) {
  // The sign is ignored: -3 counts as kind 3, while 0 or 7 falls back to 1.
  const int a = std::abs(m.Typ);
  return a >= 1 && a <= 5 ? a : 1;
}

void InSicht(int n, const float* welt, float* sicht) {
  if (Cockpitsicht == 1)
    TransformWeltZuCockpitSicht(n, welt, sicht);
  else
    TransformWeltZuKamera(n, welt, sicht);
}

// The slot of a textured face's texture, loaded when need be; -1 when the
// cache has no room for it (the face is then drawn untextured).
std::int32_t Textur(std::int32_t t, const DDDFlaeche& f) {
  ObjektTyp& m = ObjektTypen[static_cast<std::size_t>(t)];
  // Texture numbers in a face start at 1. Callers must sort out 0 (untextured) first, since 0 - 1u
  // would wrap to a huge index.
  const std::size_t k = f.Textur - 1u;
  if (m.TexturSlot[k] < 0) LoadObjektTexturen(t, static_cast<std::int32_t>(k));
  const std::int32_t s = m.TexturSlot[k];
  // Checked again after the load, which can leave the slot negative.
  if (s < 0 || s >= MaxTexturen || TexturSlots[static_cast<std::size_t>(s)] < 0) return -1;
  TexturZeit[static_cast<std::size_t>(s)] = FrameZaehler;
  return s;
}

}  // namespace

// Resets the slots only. CacheSlot and Vorbereitet of the placed objects keep their values, so the
// objects have to be reset along with it.
void FreeAlleObjektVertexCaches() {
  for (auto& s : ObjektVertexCache) {
    s.Marke = -1;
    s.Besitzer = -1;
  }
  ObjektCacheBelegt = 0;
}

void AllocObjektVertexCache(std::int32_t o) {
  if (!IstObjekt(o)) return;
  std::int32_t s = 0;
  while (s < MaxObjektCache && ObjektVertexCache[static_cast<std::size_t>(s)].Marke != -1) ++s;
  // Vorbereitet stays 0 here, so the next draw of the object tries again.
  if (s == MaxObjektCache) return;
  VertexCacheSlot& slot = ObjektVertexCache[static_cast<std::size_t>(s)];
  PlacedObject& p = PlacedObjects[static_cast<std::size_t>(o)];
  slot.Marke = s;
  slot.Besitzer = o;
  // Must be set before the build, which finds its target slot through it.
  p.CacheSlot = s;
  ++ObjektCacheBelegt;
  BuildObjektVertexCache(o);
  p.Vorbereitet = 1;
}

void FreeObjektVertexCache(std::int32_t o) {
  if (!IstObjekt(o)) return;
  PlacedObject& p = PlacedObjects[static_cast<std::size_t>(o)];
  // A second release stops here because the first cleared Vorbereitet, so the slot count drops
  // once per allocation.
  if (p.Vorbereitet != 1 || p.CacheSlot < 0 || p.CacheSlot >= MaxObjektCache) return;
  VertexCacheSlot& slot = ObjektVertexCache[static_cast<std::size_t>(p.CacheSlot)];
  slot.Marke = -1;
  slot.Besitzer = -1;
  p.CacheSlot = -1;
  p.Vorbereitet = 0;
  --ObjektCacheBelegt;
}

void BuildObjektVertexCache(std::int32_t o) {
  if (!IstObjekt(o)) return;
  PlacedObject& p = PlacedObjects[static_cast<std::size_t>(o)];
  if (!IstTyp(p.Typ) || p.CacheSlot < 0 || p.CacheSlot >= MaxObjektCache) return;
  const ObjektTyp& m = ObjektTypen[static_cast<std::size_t>(p.Typ)];
  const int n = std::min<int>(m.AnzahlPunkte, MaxObjektPunkte);
  for (int i = 0; i < n; ++i) {
    const Punkt3& v = m.Punkte[static_cast<std::size_t>(i)];
    // Scaled before the rotation, so the factors act along the model's own axes.
    g_welt[3 * static_cast<std::size_t>(i)] = v.x * p.SkalaX;
    g_welt[3 * static_cast<std::size_t>(i) + 1] = v.y * p.SkalaY;
    g_welt[3 * static_cast<std::size_t>(i) + 2] = v.z * p.SkalaZ;
  }
  const int art = Art(m);
  float kurs = p.Kurs;
  // Headings are in radians: the two offsets are 180 / 57.3 and 270 / 57.3, a half and a
  // three-quarter turn. The result is baked into the vertices, so a later change of wind shows
  // only after the slot has been freed and built again.
  if (art == 3 || art == 4) {
    if (Windstaerke == 0)
      kurs = static_cast<float>(Random(360)) / 57.3f;
    else
      kurs = static_cast<float>(Windrichtung + (art == 3 ? 3.141361256544503 : 4.712041884816754));
  }
  SetModellWinkel(kurs, p.WinkelA, p.WinkelB);
  BuildModellMatrix();
  RotateModellPunkte(n, g_welt.data(), g_welt.data());
  auto& punkte = ObjektVertexCache[static_cast<std::size_t>(p.CacheSlot)].Punkte;
  for (int i = 0; i < n; ++i) {
    Punkt3& q = punkte[static_cast<std::size_t>(i)];
    q.x = g_welt[3 * static_cast<std::size_t>(i)] + p.x;
    q.y = g_welt[3 * static_cast<std::size_t>(i) + 1] + p.y;
    const float dz = g_welt[3 * static_cast<std::size_t>(i) + 2];
    // Kind 2 ignores p.z and takes the ground under each vertex; the other kinds share p.z as
    // their base.
    q.z = art == 2 ? GetTerrainHeight(q.x, q.y) + dz - p.Absenkung : dz + p.z - p.Absenkung;
  }
}

void DrawPlacedObject(std::int32_t o, float Entfernung, float Texturweite) {
  if (!IstObjekt(o)) return;
  PlacedObject& p = PlacedObjects[static_cast<std::size_t>(o)];
  if (!IstTyp(p.Typ)) return;
  float d = 0, r = 0, u = 0;
  PunktZuSicht(p.x, p.y, p.z, d, r, u);
  // The test uses the object's origin, so one up to 300 behind the eye is kept: parts of it may
  // still reach into view.
  if (d <= -300) return;
  // With Sichtwinkel 60 the factor is about 1.003, so an object 2000 deep is dropped from roughly
  // 1995 to the side. Nearer than 1000 the cone is not applied.
  if (Entfernung >= 1000 && !(std::fabs(r) * SichtkegelFaktor < d)) return;
  const ObjektTyp& m = ObjektTypen[static_cast<std::size_t>(p.Typ)];
  const int art = Art(m);
  // Comes after the culling, so an object out of view takes no slot.
  if (p.Vorbereitet == 0) {
    AllocObjektVertexCache(o);
    if (p.Vorbereitet == 1 && m.AnzahlBilder > 1) {
      if (art == 3 && WindVorhanden == 0) {
        p.AnimBild = -1;
      } else {
        // Frames are numbered downward from -1: with four frames a random 0 gives -1 and a 3 gives
        // -4.
        p.AnimBild = -Random(m.AnzahlBilder) - 1;
        // Ticks per frame: a cycle of 2000 ms with 4 frames at Framerate 30 gives 2000 / 4 * 30 /
        // 1000 = 15.
        p.Umschaltzaehler = IdleZaehler + static_cast<std::int32_t>(Round(static_cast<double>(m.Zykluszeit) /
                                                                          m.AnzahlBilder * Framerate / 1000));
      }
    }
  }
  if (p.Vorbereitet == 0 || p.CacheSlot < 0 || p.CacheSlot >= MaxObjektCache) return;

  const int n = std::min<int>(m.AnzahlPunkte, MaxObjektPunkte);
  const auto& punkte = ObjektVertexCache[static_cast<std::size_t>(p.CacheSlot)].Punkte;
  // Copied only now because a build in this same call uses g_welt for its own work.
  for (int i = 0; i < n; ++i) {
    g_welt[3 * static_cast<std::size_t>(i)] = punkte[static_cast<std::size_t>(i)].x;
    g_welt[3 * static_cast<std::size_t>(i) + 1] = punkte[static_cast<std::size_t>(i)].y;
    g_welt[3 * static_cast<std::size_t>(i) + 2] = punkte[static_cast<std::size_t>(i)].z;
  }
  if (m.AnzahlSchatten > 0) {
    SetModellWinkel(p.Kurs, p.WinkelA, p.WinkelB);
    BuildModellMatrix();
    float h = 0;
    StapelObjektSchatten(p.Typ, h, p.x, p.y, p.z);
  }
  InSicht(n, g_welt.data(), g_sicht.data());

  const float sicht = p.Sichtweite;
  // For a Sichtweite of 1000, faces tagged 10 go beyond 400. With reduced details every third face
  // goes beyond 500 and the even ones too beyond 700, which leaves 1, 5, 7 and 11 of the first
  // twelve. The two name prefixes are exempt from the thinning, not from the tag rule.
  const bool detail = 0.4f * sicht < Entfernung;
  const bool allesZeigen = m.Anfang5 == "G_4_L" || m.Anfang5 == "G_6_T";
  const bool duenn = ReduzierteObjektdetails == 1 && 0.5f * sicht < Entfernung && !allesZeigen;
  const bool duenner = duenn && 0.7f * sicht < Entfernung;
  const bool umriss = Entfernung > p.Umrissweite && m.Dateiname[0] == 'T';
  const bool animiert = m.AnzahlBilder > 1;
  const bool laeuft =
      art == 1 || art == 2 || (art == 3 && WindVorhanden == 1) || (art == 5 && WindeAktiv == 1);
  const int flaechen = std::min<int>(m.AnzahlFlaechen, MaxObjektPunkte);
  for (int i = 0; i < flaechen; ++i) {
    const DDDFlaeche& f = m.Flaechen[static_cast<std::size_t>(i)];
    if (!modell::EckenGueltig(m, f)) continue;
    if (detail && f.Tag == 10) continue;
    if (duenn && i % 3 == 0) continue;
    if (duenner && i % 2 == 0) continue;
    // A negative tag ties a face to one animation frame, drawn only while AnimBild equals it.
    // Other faces show in every frame. A model that is not running rests on frame -1.
    if (f.Tag < 0 && animiert) {
      if (laeuft)
        modell::Animationsschritt(p.AnimBild, p.Umschaltzaehler, m.AnzahlBilder, m.Zykluszeit);
      else
        p.AnimBild = -1;
      if (f.Tag != p.AnimBild) continue;
    }
    FlaechenArt fa;
    fa.zweiseitig = f.Zweiseitig == 1 ? 1 : 0;
    const modell::Farbe4 farbe = modell::Flaechenfarbe(f, f.Alpha);
    if (f.Ecken < 3) {
      modell::Linie(true, fa, g_sicht.data(), f, farbe);
      continue;
    }
    if (umriss) {
      // A copy, so that the cleared depth flag does not carry over to the filled face.
      FlaechenArt linie = fa;
      linie.tiefe = 0;
      modell::Umriss(true, linie, g_sicht.data(), f, farbe);
    }
    if (f.Textur == 0 || m.Texturgroesse == 0) {
      if (f.Alpha < 1.0f) {
        fa.mischen = 1;
        fa.tiefe = 0;
      }
      modell::Dreieck(true, fa, m, g_sicht.data(), f, i, farbe);
      continue;
    }
    // Tested before Textur, so a distant object loads no textures. An outline already stacked
    // above stays.
    if (Entfernung >= Texturweite) continue;
    const std::int32_t s = Textur(p.Typ, f);
    if (s >= 0) fa.textur = TexturIDs[static_cast<std::size_t>(s)];
    modell::Dreieck(true, fa, m, g_sicht.data(), f, i, s >= 0 ? modell::kWeiss : farbe);
  }
}

void DrawOutlandingFieldModel(std::int32_t f, float Entfernung) {
  // Field numbers start at 1; 0 means no field here.
  if (f < 1 || f >= MaxLandefelder) return;
  const Landefeld& feld = OutlandingFields[static_cast<std::size_t>(f)];
  if (!IstTyp(feld.Modell)) return;
  float d = 0, r = 0, u = 0;
  PunktZuSicht(feld.Mitte.x, feld.Mitte.y, feld.Mitte.z, d, r, u);
  if (d <= -80) return;
  const ObjektTyp& m = ObjektTypen[static_cast<std::size_t>(feld.Modell)];
  const int n = std::min<int>(m.AnzahlPunkte, MaxObjektPunkte);
  for (int i = 0; i < n; ++i) {
    const Punkt3& v = m.Punkte[static_cast<std::size_t>(i)];
    // The model is only shifted, neither turned nor scaled. Mitte.z serves the depth test above
    // and not the vertex heights.
    const float x = v.x + feld.Mitte.x, y = v.y + feld.Mitte.y;
    g_welt[3 * static_cast<std::size_t>(i)] = x;
    g_welt[3 * static_cast<std::size_t>(i) + 1] = y;
    g_welt[3 * static_cast<std::size_t>(i) + 2] = GetTerrainHeight(x, y) + v.z;
  }
  InSicht(n, g_welt.data(), g_sicht.data());
  // Outlines appear close up here, the reverse of placed objects: with ObjektSichtweite 8000,
  // nearer than 1000, and only on opaque untextured faces.
  const bool umriss = ObjektSichtweite / 8 > Entfernung;
  const int flaechen = std::min<int>(m.AnzahlFlaechen, MaxObjektPunkte);
  for (int i = 0; i < flaechen; ++i) {
    const DDDFlaeche& fl = m.Flaechen[static_cast<std::size_t>(i)];
    if (!modell::EckenGueltig(m, fl)) continue;
    FlaechenArt fa;
    fa.zweiseitig = fl.Zweiseitig == 1 ? 1 : 0;
    const modell::Farbe4 farbe = modell::Flaechenfarbe(fl, fl.Alpha);
    if (fl.Ecken < 3) {
      modell::Linie(true, fa, g_sicht.data(), fl, farbe);
      continue;
    }
    if (fl.Textur == 0 || m.Texturgroesse == 0) {
      if (fl.Alpha < 1.0f) {
        fa.mischen = 1;
        fa.tiefe = 0;
      }
      if (umriss && fl.Alpha == 1.0f) modell::Umriss(true, fa, g_sicht.data(), fl, farbe);
      modell::Dreieck(true, fa, m, g_sicht.data(), fl, i, farbe);
      continue;
    }
    const std::int32_t s = Textur(feld.Modell, fl);
    if (s >= 0) fa.textur = TexturIDs[static_cast<std::size_t>(s)];
    modell::Dreieck(true, fa, m, g_sicht.data(), fl, i, s >= 0 ? modell::kWeiss : farbe);
  }
}

}  // namespace gw
