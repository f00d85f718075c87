/*
 * Draws the generated objects of the near mesh, one cell per call. UpdateDrawAutogen drops a cell
 * by range and view, hands distant or thinned-out village cells to DrawGroundObjects as a flat
 * tile, and otherwise makes sure the cell has an instance and draws that. Both functions write
 * points to g_welt, let InSicht turn them into g_sicht and draw the faces from there. The two
 * buffers are shared, so one object must be finished before the next is begun.
 */
#include "render/AutogenZeichnen.h"

#include <algorithm>
#include <cmath>

#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/Position.h"
#include "flight/Winde.h"
#include "platform/Zufall.h"
#include "render/ModellFlaechen.h"
#include "render/NearMesh.h"
#include "render/NearTerrain.h"
#include "render/Transform.h"
#include "world/Autogen.h"
#include "world/AutogenBuild.h"
#include "world/Gelaende.h"
#include "world/ModellTabellen.h"
#include "world/TexturCache.h"

namespace gw {

namespace {

// Three floats per point. Only the first n points belong to the current object; what follows is
// left over from earlier ones.
std::array<float, 3 * MaxObjektPunkte> g_welt{}, g_sicht{};

void InSicht(int n) {
  if (Cockpitsicht == 1)
    TransformWeltZuCockpitSicht(n, g_welt.data(), g_sicht.data());
  else
    TransformWeltZuKamera(n, g_welt.data(), g_sicht.data());
}

// Gives 0 when the slot holds no usable texture, and the callers then fall back to the face's
// colour. A hit is stamped with the current frame as its last use. k must be 0 or 1.
std::uint32_t Textur(std::array<std::int32_t, 2>& slots, std::size_t k) {
  const std::int32_t s = slots[k];
  if (s < 0 || s >= MaxTexturen || TexturSlots[static_cast<std::size_t>(s)] < 0) return 0;
  TexturZeit[static_cast<std::size_t>(s)] = FrameZaehler;
  return TexturIDs[static_cast<std::size_t>(s)];
}

}  // namespace

void DrawGroundObjects(std::int32_t t, float x, float y, float d) {
  if (t < 0 || t >= AnzahlObjektTypen || t >= MaxObjektTypen) return;
  ObjektTyp& m = ObjektTypen[static_cast<std::size_t>(t)];
  const int n = std::min<int>(m.AnzahlPunkte, MaxObjektPunkte);
  for (int i = 0; i < n; ++i) {
    const Punkt3& v = m.Punkte[static_cast<std::size_t>(i)];
    // The terrain is sampled at each point, not once per object, so a wide tile follows the slope.
    const float wx = v.x + x, wy = v.y + y;
    g_welt[3 * static_cast<std::size_t>(i)] = wx;
    g_welt[3 * static_cast<std::size_t>(i) + 1] = wy;
    g_welt[3 * static_cast<std::size_t>(i) + 2] = GetTerrainHeight(wx, wy) + v.z;
  }
  InSicht(n);
  // With an ObjektSichtweite of 8000, outlines appear below a distance of 1000.
  const bool umriss = d < ObjektSichtweite / 8;
  const int flaechen = std::min<int>(m.AnzahlFlaechen, MaxObjektPunkte);
  for (int i = 0; i < flaechen; ++i) {
    const DDDFlaeche& f = m.Flaechen[static_cast<std::size_t>(i)];
    if (!modell::EckenGueltig(m, f)) continue;
    FlaechenArt art;
    art.zweiseitig = f.Zweiseitig == 1 ? 1 : 0;
    const modell::Farbe4 farbe = modell::Flaechenfarbe(f, f.Alpha);
    if (f.Ecken < 3) {
      modell::Linie(true, art, g_sicht.data(), f, farbe);
      continue;
    }
    if (f.Textur == 0 || m.Texturgroesse == 0) {
      if (umriss && f.Alpha == 1.0f) modell::Umriss(true, art, g_sicht.data(), f, farbe);
      modell::Dreieck(true, art, m, g_sicht.data(), f, i, farbe);
      continue;
    }
    // Textur counts from 1 and 0 means none; the test above must come first or k would wrap.
    const std::size_t k = f.Textur - 1u;
    // Loaded at first use. If the slot is still empty afterwards, Textur gives 0 and the face
    // keeps its own colour.
    if (m.TexturSlot[k] < 0) LoadGroundObjectTextures(t, static_cast<std::int32_t>(k));
    art.textur = Textur(m.TexturSlot, k);
    modell::Dreieck(true, art, m, g_sicht.data(), f, i, art.textur != 0 ? modell::kWeiss : farbe);
  }
}

void UpdateDrawAutogen(std::int32_t r, std::int32_t c) {
  // The limit is one short of the table because row r + 1 and column c + 1 are read below.
  if (r < 0 || c < 0 || r >= kNearTabelle - 1 || c >= kNearTabelle - 1) return;
  const NearCell& zelle = NearCells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  AutogenZelle* z = ZelleIn(AutogenGrid, AktuelleSzenerieZellen(), zelle.gi, zelle.gj);
  if (!z || z->Objekt < 0 || z->Objekt >= AutogenObjectCount) return;
  const std::int32_t o = z->Objekt;
  AutogenObjekt& ao = AutogenObjects[static_cast<std::size_t>(o)];
  ObjektTyp& m = ao.Modell;
  const float d = zelle.dist;

  // 2. Range.
  float R = AutogenRange;
  // The factor runs from 0.5 to 1: AugeUeberGrund 0 gives 0.5, -500 gives 0.75, and -1000 or less
  // gives 1.
  if (AutoSichtanpassung == 1)
    R = static_cast<float>(R * std::min(1.0, std::max(0.5, (-AugeUeberGrund + 1000.0) / 2000.0)));
  // Reichweite can only shorten the range; a value above 1 does not extend it past R.
  if (d > R || R * ao.Reichweite < d) return;

  // 3. View.
  const auto& a = ViewPoints[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  const auto& b = ViewPoints[static_cast<std::size_t>(r) + 1][static_cast<std::size_t>(c) + 1];
  const float tiefe = (a[0] + b[0]) / 2, seite = (a[1] + b[1]) / 2;
  // Judged by the cell's centre, so there is a margin of 300 behind the eye, and below 1000 the
  // sideways test is left out: a near object can reach into view while its centre is outside.
  if (tiefe <= -300) return;
  if (d >= 1000 && std::fabs(seite * SichtkegelFaktor) >= tiefe) return;

  // 4. Village and factory cells far away, or at low detail: a ground tile.
  const MeshPunkt& p0 = NearMesh[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  const float mx = (p0.x + NearMesh[static_cast<std::size_t>(r) + 1][static_cast<std::size_t>(c)].x) / 2;
  const float my = (p0.y + NearMesh[static_cast<std::size_t>(r)][static_cast<std::size_t>(c) + 1].y) / 2;
  // At detail 4 or more, cells up to 6000 are never replaced. Otherwise, at detail 2, a
  // Zufallswert of 1 keeps the building and 2 gives the tile.
  if (!(AutogenDetail >= 4 && d <= 6000) && m.Anfangsbuchstabe == "B" &&
      (ao.Zufallswert >= AutogenDetail || (d > 6000 && ReduzierteObjektdetails == 1))) {
    // Chosen by the object's index, so a cell does not switch tiles from frame to frame.
    const std::int32_t kachel =
        m.Anfang5 == "B_Fab" ? FabrikbodenTyp : (o % 2 == 1 ? OrtsbodenTyp1 : OrtsbodenTyp2);
    DrawGroundObjects(kachel, mx, my, d);
    return;
  }

  // 5. The instance.
  if (z->Belegt == 0) {
    // A full pool is swept of what has fallen out of range, a batch at once.
    if (AutogenInstanceCount >= AutogenInstanzGrenze) AutogenKehren(AutogenKehrSchritt);
    // Tested again, as the sweep may have freed nothing; the cell then stays without an instance
    // and is not drawn in this call.
    if (AutogenInstanceCount < AutogenInstanzGrenze) {
      AllocAutogenInstance(r, c, zelle.gi, zelle.gj);
      if (z->Belegt == 1 && m.AnzahlBilder > 1) {
        z->AnimFrame = -1;
        // Zykluszeit 2000, 4 images and a Framerate of 30 put the first step 15 counts ahead. The
        // cast avoids a whole-number division.
        z->NaechsterAnimSchritt =
            IdleZaehler + static_cast<std::int32_t>(
                              Round(static_cast<double>(m.Zykluszeit) / m.AnzahlBilder * Framerate / 1000));
      }
    }
  }
  if (z->Belegt == 0 || z->Instanz < 0 || z->Instanz >= MaxAutogenInstanzen) return;

  // 6. Drawn.
  const AutogenInstanz& inst = AutogenInstances[static_cast<std::size_t>(z->Instanz)];
  // Instance points are already in world coordinates, so no offset or terrain height is added
  // here.
  const int n = std::min<int>(m.AnzahlPunkte, MaxObjektPunkte);
  for (int i = 0; i < n; ++i) {
    g_welt[3 * static_cast<std::size_t>(i)] = inst.Punkte[static_cast<std::size_t>(i)].x;
    g_welt[3 * static_cast<std::size_t>(i) + 1] = inst.Punkte[static_cast<std::size_t>(i)].y;
    g_welt[3 * static_cast<std::size_t>(i) + 2] = inst.Punkte[static_cast<std::size_t>(i)].z;
  }
  InSicht(n);
  // True beyond the detail range, where faces with Tag 10 are left out.
  const bool detail = AutogenDetailRange * ao.Reichweite < d;
  const bool allesZeigen = m.Anfang5 == "G_4_L" || m.Anfang5 == "G_6_T";
  const bool duenn = ReduzierteObjektdetails == 1 && d > 5000 && !allesZeigen;
  const bool duenner = duenn && d > 7000;
  const int art = std::abs(m.Typ);
  const bool laeuft =
      art == 1 || art == 2 || (art == 3 && WindVorhanden == 1) || (art == 5 && WindeAktiv == 1);
  const bool ohneTexturen = m.Texturgroesse == 0;
  const int flaechen = std::min<int>(m.AnzahlFlaechen, MaxObjektPunkte);
  for (int i = 0; i < flaechen; ++i) {
    const DDDFlaeche& f = m.Flaechen[static_cast<std::size_t>(i)];
    if (!modell::EckenGueltig(m, f)) continue;
    if (detail && f.Tag == 10) continue;
    // Thinning goes by face index, so the same faces are missing in each frame: of faces 0 to 5,
    // 1, 2, 4 and 5 remain, and beyond 7000 only 1 and 5.
    if (duenn && i % 3 == 0) continue;
    if (duenner && i % 2 == 0) continue;
    // A negative Tag ties a face to one image of the animation, and only the faces of the current
    // image are drawn. A model that is not running is held at image -1.
    if (m.AnzahlBilder > 1 && f.Tag < 0) {
      if (laeuft)
        modell::Animationsschritt(z->AnimFrame, z->NaechsterAnimSchritt, m.AnzahlBilder, m.Zykluszeit);
      else
        z->AnimFrame = -1;
      if (f.Tag != z->AnimFrame) continue;
    }
    FlaechenArt fa;
    fa.zweiseitig = f.Zweiseitig == 1 ? 1 : 0;
    if (f.Ecken < 3) {
      modell::Linie(true, fa, g_sicht.data(), f, modell::Flaechenfarbe(f, 1.0f));
      continue;
    }
    if (f.Textur == 0 || ohneTexturen) {
      if (f.Alpha < 1.0f) {
        fa.mischen = 1;
        fa.tiefe = 0;
      }
      modell::Dreieck(true, fa, m, g_sicht.data(), f, i, modell::Flaechenfarbe(f, f.Alpha));
      continue;
    }
    const std::size_t k = f.Textur - 1u;
    if (m.TexturSlot[k] < 0) LoadAutogenTextures(o, static_cast<std::int32_t>(k));
    fa.textur = Textur(m.TexturSlot, k);
    modell::Dreieck(true, fa, m, g_sicht.data(), f, i,
                    fa.textur != 0 ? modell::kWeiss : modell::Flaechenfarbe(f, 1.0f));
  }
}

}  // namespace gw
