#include "render/NearTerrain.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "controls/Ansichten.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "flight/Position.h"
#include "render/AutogenZeichnen.h"
#include "render/Display.h"
#include "render/Kacheln.h"
#include "render/Laufordnung.h"
#include "render/NearMesh.h"
#include "render/ObjektStapel.h"
#include "render/Patches.h"
#include "render/StatischeObjekte.h"
#include "render/Transform.h"
#include "render/Wolkenschatten.h"
#include "world/AutogenBuild.h"
#include "world/Zellkarte.h"

namespace gw {

float NearCullDepth = 0, HRCullDepth = 0, ViewConeScale = 0, SichtkegelFaktor = 0;
std::int32_t LastLRTexture = -1;

namespace {

// One line's cells of one texture: two triangles a cell, each vertex
// texture (s, t) and position (x, y, z) as OpenGL takes it.
constexpr int kMaxLinie = kNearTabelle;
constexpr int kFloatsJeZelle = 6 * 5;
struct Eimer {
  GLuint textur = 0;
  bool ohneTiefe = false;  // an out-landing field: its ground writes no depth
  int zellen = 0;
  std::array<float, kMaxLinie * kFloatsJeZelle> ecken;
};
constexpr int kMaxEimer = 24;
std::array<Eimer, kMaxEimer> g_eimer;
int g_eimerZahl = 0;

struct PatchZug {
  GLuint textur = 0;
  bool gefiedert = false;
  std::array<float, kFloatsJeZelle> ecken;
};
std::array<PatchZug, kMaxLinie> g_patches;
int g_patchZahl = 0;

// Values of the pass.
SzenerieZellen g_szenerie;
float g_nebelGrenze = 0;  // cells at FogRadius - 300 m or farther are not drawn
float g_kegel = 0;        // ViewConeScale x 57.3 / 1.5 / Sichtwinkel

void Zelle(float* e, int a, int b, float s0, float t0, float s1, float t1) {
  // The fan (a, b+1), (a, b), (a+1, b), (a+1, b+1) as its two triangles.
  const auto& p0 = ViewPoints[a][b + 1];
  const auto& p1 = ViewPoints[a][b];
  const auto& p2 = ViewPoints[a + 1][b];
  const auto& p3 = ViewPoints[a + 1][b + 1];
  auto ecke = [&e](const std::array<float, 3>& p, float s, float t) {
    e[0] = s;
    e[1] = t;
    e[2] = p[1];
    e[3] = -p[2];
    e[4] = -p[0];
    e += 5;
  };
  ecke(p0, s0, t1);
  ecke(p1, s0, t0);
  ecke(p2, s1, t0);
  ecke(p0, s0, t1);
  ecke(p2, s1, t0);
  ecke(p3, s1, t1);
}

void Zeichne(const float* ecken, int zellen) {
  glVertexPointer(3, GL_FLOAT, 5 * sizeof(float), ecken + 2);
  glTexCoordPointer(2, GL_FLOAT, 5 * sizeof(float), ecken);
  glDrawArrays(GL_TRIANGLES, 0, zellen * 6);
}

void Binde(GLuint textur) {
  if (static_cast<std::int32_t>(textur) != LastLRTexture) {
    glBindTexture(GL_TEXTURE_2D, textur);
    LastLRTexture = static_cast<std::int32_t>(textur);
  }
}

// The ground and the patches of the line so far.  The ground of the
// out-landing field cells writes no depth, so that their models show on it;
// it comes after the line's other ground (it is depth-tested all the same),
// one draw a texture, with depth writes off once a line.
void ZeichneLinie() {
  if (g_eimerZahl == 0 && g_patchZahl == 0) return;
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  bool felder = false;
  for (int k = 0; k < g_eimerZahl; ++k) {
    const Eimer& e = g_eimer[k];
    if (e.ohneTiefe) {
      felder = true;
      continue;
    }
    Binde(e.textur);
    Zeichne(e.ecken.data(), e.zellen);
  }
  if (felder) {
    glDepthMask(GL_FALSE);
    for (int k = 0; k < g_eimerZahl; ++k) {
      const Eimer& e = g_eimer[k];
      if (!e.ohneTiefe) continue;
      Binde(e.textur);
      Zeichne(e.ecken.data(), e.zellen);
    }
    glDepthMask(GL_TRUE);
  }
  g_eimerZahl = 0;
  // A patch covers its cell's ground exactly; a faded one is blended over
  // it and writes no depth of its own.
  for (int k = 0; k < g_patchZahl; ++k) {
    const PatchZug& p = g_patches[k];
    Binde(p.textur);
    if (p.gefiedert) {
      glEnable(GL_BLEND);
      glDepthMask(GL_FALSE);
    }
    Zeichne(p.ecken.data(), 1);
    if (p.gefiedert) {
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
    }
  }
  g_patchZahl = 0;
}

Eimer& EimerFuer(GLuint textur, bool ohneTiefe) {
  for (int k = 0; k < g_eimerZahl; ++k)
    if (g_eimer[k].textur == textur && g_eimer[k].ohneTiefe == ohneTiefe) return g_eimer[k];
  if (g_eimerZahl == kMaxEimer) ZeichneLinie();
  Eimer& e = g_eimer[g_eimerZahl++];
  e.textur = textur;
  e.ohneTiefe = ohneTiefe;
  e.zellen = 0;
  return e;
}

// The cell with its LR texture: one cell spans 8 of the 256 pixels (1/32),
// from the first corner's coordinates.
void DrawCellQuadsLR(int a, int b, GLuint textur, std::int32_t gi, std::int32_t gj) {
  const bool feld = Zellwert(ObjectCellMap, g_szenerie, gi, gj, 0) < 0;
  Eimer& e = EimerFuer(textur, feld);
  const auto& uv = LRTexCoords[a][b];
  Zelle(e.ecken.data() + e.zellen * kFloatsJeZelle, a, b, uv[0], uv[1], uv[0] + 1.0f / 32, uv[1] + 1.0f / 32);
  ++e.zellen;
}

// The cell with its HR texture: 16 of 256 pixels (1/16).
void DrawCellQuadsHR(int a, int b, GLuint textur) {
  Eimer& e = EimerFuer(textur, false);
  const auto& uv = HRTexCoords[a][b];
  Zelle(e.ecken.data() + e.zellen * kFloatsJeZelle, a, b, uv[0], uv[1], uv[0] + 1.0f / 16, uv[1] + 1.0f / 16);
  ++e.zellen;
}

// The LR texture of the window that holds point (x, y); false outside it.
bool LRTextur(float x, float y, GLuint& textur) {
  const std::int32_t c = LRTextureColumn(x) - LRWindowColMin, r = LRTextureRow(y) - LRWindowRowMin;
  if (c < 0 || r < 0 || c >= LRFensterSpalten || r >= LRFensterZeilen) return false;
  textur = static_cast<GLuint>(LRTexIds[c][r]);
  return true;
}

// The HR texture for a cell whose first corner is (x, y): only when the whole
// cell lies on the HR block.
bool HRTextur(float x, float y, GLuint& textur) {
  if (!HRZelleImBlock(x, y)) return false;
  const std::int32_t c = HRTextureColumn(x), r = HRTextureRow(y);
  if (c < 0 || r < 0 || c >= kHRTexturen || r >= kHRTexturen) return false;
  textur = static_cast<GLuint>(HRTexIds[c][r]);
  return true;
}

// A cloud shadow and the line after which it is drawn.
struct Schatten {
  std::int32_t slot, linie;
};
std::array<Schatten, kMaxWolken> g_schatten;
int g_schattenZahl = 0;

}  // namespace

void BerechneDetailwerte() {
  const float agl = -AugeUeberGrund;
  NearCullDepth = std::max(0.7f * agl, 1.6f);
  if (SichtObjekt != 0 || Ausgeklinkt == 0 || FlugGestartet == 0) NearCullDepth = 1.6f;
  HRCullDepth = HRTexturesOn == 1 ? 2000.0f + 0.2f * agl : 1.6f;
  ViewConeScale = agl > 200.0f ? std::min(agl / 1000.0f + 0.2f, 1.7f) : 0.0f;
  if (SichtObjekt == 1) ViewConeScale = 0;
  SichtkegelFaktor = Sichtwinkel != 0 ? 57.3f / Sichtwinkel * 1.05f : 0.0f;
}

void SetFogRange() {
  glFogf(GL_FOG_START, 0.44f * FogRadius - 30.0f * Sichtwinkel);
  glFogf(GL_FOG_END, FogRadius - 30.0f * Sichtwinkel);
}

void DrawNearScene() {
  if (Cockpitsicht == 1)
    TransformNearMeshCockpit();
  else
    TransformNearMesh();
  DrawNearTerrainScene();
}

void DrawTerrainCell(std::int32_t a, std::int32_t b) {
  const NearCell& c = NearCells[a][b];
  // 1. The fog edge.
  if (c.dist >= g_nebelGrenze) return;
  // 2. Behind the eye.
  const float d0 = ViewPoints[a][b][0], d1 = ViewPoints[a + 1][b][0], d2 = ViewPoints[a + 1][b + 1][0],
              d3 = ViewPoints[a][b + 1][0];
  const int n = (d0 > NearCullDepth) + (d1 > NearCullDepth) + (d2 > NearCullDepth) + (d3 > NearCullDepth);
  if (n == 0) return;
  // 3. The patch, loaded first: whether it hides the photo is known only then.
  std::int32_t p = Zellwert(PatchCellMap, g_szenerie, c.gi, c.gj, -1);
  if (p >= AnzahlPatches) p = -1;
  if (p >= 0 && c.dist < 6000.0f && PatchTexInfos[p].Geladen == 0 && FreePatchSlots > 0) {
    LoadPatchTexture(p, c.gi, c.gj);
    LastLRTexture = -1;
    p = Zellwert(PatchCellMap, g_szenerie, c.gi, c.gj, -1);
    if (p >= AnzahlPatches) p = -1;
  }
  const patchtexinfo* patch = p >= 0 ? &PatchTexInfos[p] : nullptr;

  // 4. The base texture.
  const MeshPunkt& m = NearMesh[a][b];
  const bool kegel = std::fabs(ViewPoints[a][b][1] * g_kegel) < d0;
  GLuint textur = 0;
  if (HRTexturesOn == 1 && c.dist < 3300.0f && HRTextur(m.x, m.y, textur)) {
    if (c.dist < 1000.0f || kegel) DrawCellQuadsHR(a, b, textur);
  } else if (HRTexturesOn == 1 && c.dist >= 3300.0f) {
    if (d0 > HRCullDepth && d1 > HRCullDepth && d2 > HRCullDepth && d3 > HRCullDepth && kegel &&
        LRTextur(m.x, m.y, textur))
      DrawCellQuadsLR(a, b, textur, c.gi, c.gj);
  } else {
    // An opaque patch that is there replaces the photo.
    const bool ersetzt = patch && patch->Geladen == 1 && patch->Gefiedert == 0 && c.dist <= 5900.0f;
    const bool sichtbar = n == 4 ? kegel : (c.dist < 1000.0f || kegel);
    if (!ersetzt && sichtbar && LRTextur(m.x, m.y, textur)) DrawCellQuadsLR(a, b, textur, c.gi, c.gj);
  }

  // 5. The patch over it.
  if (patch && c.dist < 6000.0f && patch->Geladen == 1 && patch->Slot >= 0 && patch->Slot < kPatchSlots) {
    PatchZug& z = g_patches[g_patchZahl++];
    z.textur = static_cast<GLuint>(PatchTexIds[patch->Slot]);
    z.gefiedert = patch->Gefiedert == 1;
    const float lo = TexEdgeMode == 1 ? 0.008f : 0.0f, hi = TexEdgeMode == 1 ? 0.992f : 1.0f;
    Zelle(z.ecken.data(), a, b, lo, lo, hi, hi);
    if (g_patchZahl == kMaxLinie) ZeichneLinie();
  }
}

void DrawNearTerrainScene() {
  const float h = Kompass360(SichtKurs);
  BerechneDetailwerte();
  LastLRTexture = -1;
  g_szenerie = AktuelleSzenerieZellen();
  g_nebelGrenze = FogRadius - 300.0f;
  g_kegel = Sichtwinkel != 0 ? ViewConeScale * 57.3f / 1.5f / Sichtwinkel : 0.0f;
  g_eimerZahl = g_patchZahl = 0;

  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogfv(GL_FOG_COLOR, NebelFarbe.data());
  SetFogRange();
  glEnable(GL_FOG);
  glEnable(GL_TEXTURE_2D);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  // A patch lies exactly on its cell's ground.
  glDepthFunc(GL_LEQUAL);

  const std::int32_t nx = std::clamp<std::int32_t>(NearCellsX, 0, kNearTabelle - 2);
  const std::int32_t ny = std::clamp<std::int32_t>(NearCellsY, 0, kNearTabelle - 2);
  const Laufordnung o = WaehleLaufordnung(h, nx, ny);
  const std::int32_t linien = o.zeilen ? nx : ny, quer = o.zeilen ? ny : nx;
  const std::int32_t mitte =
      std::clamp<std::int32_t>(o.zeilen ? NearCentreY : NearCentreX, 0, std::max(quer - 1, 0));

  // The cloud shadows, each with the line at which its grid range ends in
  // the walking direction.
  g_schattenZahl = 0;
  for (std::int32_t t = 0; t < kMaxWolken; ++t) {
    const WolkenSchattenEintrag& w = WolkenSchattenInfo[t];
    if (w.Aktiv == 0) continue;
    const std::int32_t ende = o.zeilen ? (o.schritt > 0 ? w.I1 : w.I0) : (o.schritt > 0 ? w.J1 : w.J0);
    g_schatten[g_schattenZahl++] = {t, ende};
  }

  for (std::int32_t l = 0; l < linien; ++l) {
    const std::int32_t L = o.erste + o.schritt * l;
    // 1. The ground of the line, from both ends toward the eye's cell.
    for (std::int32_t k = 0; k < quer; ++k) {
      const std::int32_t q = LinienZelle(k, quer, mitte);
      if (o.zeilen)
        DrawTerrainCell(L, q);
      else
        DrawTerrainCell(q, L);
    }
    ZeichneLinie();
    bool fremd = false;  // another drawing ran and may have changed the state
    // 2. The cloud shadows that end here.
    for (int s = 0; s < g_schattenZahl; ++s)
      if (g_schatten[s].linie == L) {
        ZeichneWolkenSchatten(g_schatten[s].slot);
        LastLRTexture = -1;
        fremd = true;
      }
    // 3. What stands on the previous line (onto the scenery stack, drawn
    // after the walk; only a full stack is drawn on the way).
    const std::int64_t gestapelt = StapelGezeichnet;
    if (l > 0) {
      const std::int32_t V = L - o.schritt;
      for (std::int32_t q = 0; q < quer; ++q) {
        const std::int32_t a = o.zeilen ? V : q, b = o.zeilen ? q : V;
        const NearCell& c = NearCells[a][b];
        const std::int32_t v = Zellwert(ObjectCellMap, g_szenerie, c.gi, c.gj, 0);
        if (v != 0) {
          DrawCellObjects(a, b, v);
        } else {
          const AutogenZelle* z = ZelleIn(AutogenGrid, g_szenerie, c.gi, c.gj);
          if (!(z && z->Objekt >= 0 && ViewPoints[a][b][0] > NearCullDepth - 250.0f)) continue;
          UpdateDrawAutogen(a, b);
        }
      }
    }
    if (StapelGezeichnet != gestapelt) {
      LastLRTexture = -1;
      fremd = true;
    }
    // 4.
    if (fremd && !glIsEnabled(GL_TEXTURE_2D)) glEnable(GL_TEXTURE_2D);
  }

  // What stands on the ground, gathered line by line, in the fog.
  ZeichneObjektStapel();

  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_FOG);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace gw
