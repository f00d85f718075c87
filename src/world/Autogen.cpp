#include "world/Autogen.h"

#include <algorithm>
#include <cmath>

#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/Report.h"
#include "platform/Zufall.h"
#include "render/NearMesh.h"
#include "render/Transform.h"
#include "world/AutogenBuild.h"
#include "world/Gelaende.h"
#include "world/ModellTabellen.h"
#include "world/TexturCache.h"

namespace gw {

std::array<AutogenInstanz, MaxAutogenInstanzen> AutogenInstances{};
std::int32_t OrtsbodenTyp1 = -1, OrtsbodenTyp2 = -1, FabrikbodenTyp = -1;

namespace {

std::array<float, 3 * MaxObjektPunkte> g_punkte{};

bool Baumtextur(std::string_view name) {
  return name.substr(0, 10) == "Laubbaeume" || name.substr(0, 11) == "Nadelbaeume";
}

AutogenZelle* Zelle(std::int32_t ci, std::int32_t cj) {
  return ZelleIn(AutogenGrid, AktuelleSzenerieZellen(), ci, cj);
}

bool Frei(std::int32_t s) {
  return AutogenInstances[static_cast<std::size_t>(s)].Slot == -1;
}

}  // namespace

void FreeAlleAutogenInstanzen() {
  for (auto& i : AutogenInstances) {
    i.Slot = -1;
    i.Objekt = -1;
  }
  AutogenInstanceCount = 0;
  AutogenCursor = 0;
}

std::int32_t AllocAutogenInstance(std::int32_t r, std::int32_t c, std::int32_t ci, std::int32_t cj) {
  AutogenZelle* zelle = Zelle(ci, cj);
  if (!zelle || zelle->Objekt < 0 || zelle->Objekt >= AutogenObjectCount) return -1;
  if (r < 0 || c < 0 || r >= kNearTabelle - 1 || c >= kNearTabelle - 1) return -1;
  std::int32_t s = 0;
  while (s < MaxAutogenInstanzen && !Frei(s)) ++s;
  if (s == MaxAutogenInstanzen) return -1;
  AutogenInstanz& i = AutogenInstances[static_cast<std::size_t>(s)];
  i.Slot = s;
  i.Objekt = zelle->Objekt;
  i.ci = ci;
  i.cj = cj;
  zelle->Instanz = s;
  ++AutogenInstanceCount;
  const auto ur = static_cast<std::size_t>(r), uc = static_cast<std::size_t>(c);
  i.x = (NearMesh[ur][uc].x + NearMesh[ur + 1][uc].x) / 2;
  i.y = (NearMesh[ur][uc].y + NearMesh[ur][uc + 1].y) / 2;
  i.z = GetTerrainHeight(i.x, i.y);
  SetupAutogenInstance(ci, cj);
  zelle->Belegt = 1;
  return s;
}

void SetupAutogenInstance(std::int32_t ci, std::int32_t cj) {
  AutogenZelle* zelle = Zelle(ci, cj);
  if (!zelle || zelle->Instanz < 0 || zelle->Instanz >= MaxAutogenInstanzen) return;
  AutogenInstanz& i = AutogenInstances[static_cast<std::size_t>(zelle->Instanz)];
  if (i.Objekt < 0 || i.Objekt >= AutogenObjectCount) return;
  const AutogenObjekt& o = AutogenObjects[static_cast<std::size_t>(i.Objekt)];
  const ObjektTyp& m = o.Modell;
  const int n = std::min<int>(m.AnzahlPunkte, MaxObjektPunkte);
  for (int v = 0; v < n; ++v) {
    g_punkte[3 * static_cast<std::size_t>(v)] = m.Punkte[static_cast<std::size_t>(v)].x * o.SkalaX;
    g_punkte[3 * static_cast<std::size_t>(v) + 1] = m.Punkte[static_cast<std::size_t>(v)].y * o.SkalaY;
    g_punkte[3 * static_cast<std::size_t>(v) + 2] = m.Punkte[static_cast<std::size_t>(v)].z * o.SkalaZ;
  }
  const int art = std::abs(m.Typ);
  float kurs = 0;
  if (art == 3)
    kurs = Windstaerke == 0 ? static_cast<float>(Random(360)) / 57.3f : Windrichtung + 180.0f / 57.3f;
  else
    kurs = o.Kurs == -1 ? static_cast<float>(Random(360)) / 57.3f : o.Kurs / 57.3f;
  SetModellWinkel(kurs, o.Roll, o.Nick);
  BuildModellMatrix();
  RotateModellPunkte(n, g_punkte.data(), g_punkte.data());
  for (int v = 0; v < n; ++v) {
    Punkt3& p = i.Punkte[static_cast<std::size_t>(v)];
    p.x = g_punkte[3 * static_cast<std::size_t>(v)] + i.x;
    p.y = g_punkte[3 * static_cast<std::size_t>(v) + 1] + i.y;
    const float dz = g_punkte[3 * static_cast<std::size_t>(v) + 2];
    p.z = art == 2 ? GetTerrainHeight(p.x, p.y) + dz : i.z + dz;
  }
}

void FreeAutogenInstance(std::int32_t Slot) {
  if (Slot < 0 || Slot >= MaxAutogenInstanzen || Frei(Slot)) return;
  AutogenInstanz& i = AutogenInstances[static_cast<std::size_t>(Slot)];
  if (AutogenZelle* zelle = Zelle(i.ci, i.cj); zelle && zelle->Instanz == Slot) {
    zelle->Belegt = 0;
    zelle->Instanz = -1;
  }
  i.Slot = -1;
  i.Objekt = -1;
  --AutogenInstanceCount;
}

void AutogenReleaseStep() {
  const std::int32_t s = std::clamp<std::int32_t>(AutogenCursor, 0, MaxAutogenInstanzen - 1);
  AutogenCursor = s + 1 >= MaxAutogenInstanzen ? 0 : s + 1;
  const AutogenInstanz& i = AutogenInstances[static_cast<std::size_t>(s)];
  if (i.Slot < 0 || i.Objekt < 0 || i.Objekt >= AutogenObjectCount) return;
  const float grenze = AutogenObjects[static_cast<std::size_t>(i.Objekt)].Reichweite * AutogenRange + 500.0f;
  if (EntfernungVonAuge2D(i.x, i.y) > grenze) FreeAutogenInstance(s);
}

void AutogenKehren(std::int32_t Slots) {
  for (std::int32_t k = 0; k < Slots; ++k) AutogenReleaseStep();
}

void LoadAutogenTextures(std::int32_t o, std::int32_t k) {
  if (o < 0 || o >= AutogenObjectCount || k < 0 || k > 1) return;
  ObjektTyp& m = AutogenObjects[static_cast<std::size_t>(o)].Modell;
  const std::string name = (k == 0 ? m.Textur1 : m.Textur2).str();
  if (name.size() <= 1) return;
  if (m.Texturgroesse != 128 && m.Texturgroesse != 256) {
    LoadTextur(m.Texturgroesse, 0, 0, ObjektePfad, name);  // says why once
    m.Texturgroesse = 0;
    return;
  }
  std::int32_t slot = FindTextur(ObjektePfad + name);
  if (slot == -1) {
    const bool baum = Baumtextur(name);
    slot = LoadTextur(m.Texturgroesse, baum ? 0 : m.Glaetten, baum ? 1 : m.Mipmap, ObjektePfad, name);
  }
  m.TexturSlot[static_cast<std::size_t>(k)] = slot;
}

void RegisterGroundObjects() {
  struct Kachel {
    const char* name;
    std::int32_t& typ;
  } kacheln[] = {{"B_Ortsboden_1.DDD", OrtsbodenTyp1},
                 {"B_Ortsboden_2.DDD", OrtsbodenTyp2},
                 {"B_Fabrikboden_1.DDD", FabrikbodenTyp}};
  for (auto& k : kacheln) {
    k.typ = RegistriereObjektTyp(k.name, 0);
    if (k.typ < 0) ReportWarning(std::string("ground tile \"") + k.name + "\": " + TypRaumText(0));
    if (k.typ >= 0) LoadDDDObjekt(ObjektePfad, static_cast<std::uint16_t>(k.typ));
  }
}

void LoadGroundObjectTextures(std::int32_t t, std::int32_t k) {
  if (t < 0 || t >= AnzahlObjektTypen || t >= MaxObjektTypen || k < 0 || k > 1) return;
  ObjektTyp& m = ObjektTypen[static_cast<std::size_t>(t)];
  std::int32_t& slot = m.TexturSlot[static_cast<std::size_t>(k)];
  if (slot >= 0) return;
  if (m.Texturgroesse != 128 && m.Texturgroesse != 256) {
    LoadTextur(m.Texturgroesse, 0, 0, ObjektePfad, (k == 0 ? m.Textur1 : m.Textur2).str());  // says why once
    m.Texturgroesse = 0;
    return;
  }
  const std::string name = (k == 0 ? m.Textur1 : m.Textur2).str();
  slot = FindTextur(ObjektePfad + name);
  if (slot == -1) slot = LoadTextur(m.Texturgroesse, m.Glaetten, m.Mipmap, ObjektePfad, name);
}

}  // namespace gw
