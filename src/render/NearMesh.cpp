/*
 * Keeps a grid of terrain points around the eye and moves it along. The points, the cells' grid
 * indices and the texture coordinates are parallel tables under the same [i][j], so whatever
 * shifts one must shift the others. UpdateNearMesh takes the largest step that is due: a new LR
 * block, a new texture window with a rebuilt mesh, or a scroll by at most one column and one row,
 * which asks for heights only along the new edge. NahgitterGroesse must have set the radius and
 * counts before the mesh is built.
 */
#include "render/NearMesh.h"

#include <algorithm>
#include <cmath>

#include "core/CallTrace.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "render/KachelIndex.h"
#include "render/Kacheln.h"
#include "render/Ladehinweis.h"
#include "world/Gelaende.h"

namespace gw {

NearTabelle<MeshPunkt> NearMesh{};
NearTabelle<NearCell> NearCells{};
NearTabelle<std::array<float, 2>> LRTexCoords{}, HRTexCoords{};
NearTabelle<std::array<float, 3>> ViewPoints{};
std::int32_t NearCentreX = 0, NearCentreY = 0;

std::int32_t FarViewDistance = 0;
float FogRadius = 0;

namespace {

constexpr double kZx = GitterZelleX, kZy = GitterZelleY;

// The mesh counts, cut to what the tables hold (a detail above 14 is brought
// to 14 by the start values already).
std::int32_t ZellenX() {
  // Leaves room for the closing points: ni cells use point indices 0 to ni.
  return std::clamp<std::int32_t>(NearCellsX, 0, kNearTabelle - 2);
}
std::int32_t ZellenY() {
  return std::clamp<std::int32_t>(NearCellsY, 0, kNearTabelle - 2);
}

// The grid cell (counted from the scenery corner) that holds a coordinate:
// floor, so that cells west and north of the corner count -1, -2, ...
std::int32_t Zelle(double d, double zelle) {
  const double f = std::floor(d / zelle);
  // The limits keep later index arithmetic, such as subtracting hx, from overflowing an int32; the
  // negated test also catches NaN.
  if (!(f > -1.0e9)) return f != f ? 0 : -1000000000;
  return f > 1.0e9 ? 1000000000 : static_cast<std::int32_t>(f);
}

void NeueSpalteTexturen(std::int32_t i, std::int32_t nj) {
  for (std::int32_t j = 0; j <= nj; ++j) {
    const MeshPunkt& p = NearMesh[i][j];
    LRTexCoords[i][j] = {LRTexCoordU(p.x), LRTexCoordV(p.y)};
    if (HRTexturesOn == 1) HRTexCoords[i][j] = {HRTexCoordU(p.x), HRTexCoordV(p.y)};
  }
}

void NeueZeileTexturen(std::int32_t j, std::int32_t ni) {
  for (std::int32_t i = 0; i <= ni; ++i) {
    const MeshPunkt& p = NearMesh[i][j];
    LRTexCoords[i][j] = {LRTexCoordU(p.x), LRTexCoordV(p.y)};
    if (HRTexturesOn == 1) HRTexCoords[i][j] = {HRTexCoordU(p.x), HRTexCoordV(p.y)};
  }
}

// k is the eye's column in the present mesh. However far it is from NearCentreX, the mesh moves by
// one column, so a jump of three cells takes three calls.
void ScrollX(std::int32_t k) {
  const std::int32_t ni = ZellenX(), nj = ZellenY();
  if (k == NearCentreX || ni < 2) return;
  if (k < NearCentreX) {
    // From the high end down, so each column is read before it is overwritten; y depends on j
    // alone and stays.
    for (std::int32_t i = ni; i >= 1; --i)
      for (std::int32_t j = 0; j <= nj; ++j) {
        NearMesh[i][j].x = NearMesh[i - 1][j].x;
        NearMesh[i][j].z = NearMesh[i - 1][j].z;
        LRTexCoords[i][j] = LRTexCoords[i - 1][j];
        HRTexCoords[i][j] = HRTexCoords[i - 1][j];
      }
    // Column 1 now holds the former column 0, so the new edge lies one cell west of it.
    const float x = static_cast<float>(NearMesh[1][0].x - kZx);
    for (std::int32_t j = 0; j <= nj; ++j) {
      NearMesh[0][j].x = x;
      NearMesh[0][j].z = GetTerrainHeight(x, NearMesh[0][j].y);
    }
    NeueSpalteTexturen(0, nj);
    for (std::int32_t i = ni - 1; i >= 1; --i)
      for (std::int32_t j = 0; j < nj; ++j) NearCells[i][j].gi = NearCells[i - 1][j].gi;
    // Cell 0 still has its old index here, so one less is its new one.
    for (std::int32_t j = 0; j < nj; ++j) NearCells[0][j].gi -= 1;
  } else {
    for (std::int32_t i = 0; i <= ni - 1; ++i)
      for (std::int32_t j = 0; j <= nj; ++j) {
        NearMesh[i][j].x = NearMesh[i + 1][j].x;
        NearMesh[i][j].z = NearMesh[i + 1][j].z;
        LRTexCoords[i][j] = LRTexCoords[i + 1][j];
        HRTexCoords[i][j] = HRTexCoords[i + 1][j];
      }
    const float x = static_cast<float>(NearMesh[ni - 1][0].x + kZx);
    for (std::int32_t j = 0; j <= nj; ++j) {
      NearMesh[ni][j].x = x;
      NearMesh[ni][j].z = GetTerrainHeight(x, NearMesh[ni][j].y);
    }
    NeueSpalteTexturen(ni, nj);
    for (std::int32_t i = 0; i <= ni - 2; ++i)
      for (std::int32_t j = 0; j < nj; ++j) NearCells[i][j].gi = NearCells[i + 1][j].gi;
    for (std::int32_t j = 0; j < nj; ++j) NearCells[ni - 1][j].gi += 1;
  }
}

// The same scroll along y, where x stays. It runs after ScrollX, so the new row's heights are
// taken at the shifted x values.
void ScrollY(std::int32_t k) {
  const std::int32_t ni = ZellenX(), nj = ZellenY();
  if (k == NearCentreY || nj < 2) return;
  if (k < NearCentreY) {
    for (std::int32_t i = 0; i <= ni; ++i)
      for (std::int32_t j = nj; j >= 1; --j) {
        NearMesh[i][j].y = NearMesh[i][j - 1].y;
        NearMesh[i][j].z = NearMesh[i][j - 1].z;
        LRTexCoords[i][j] = LRTexCoords[i][j - 1];
        HRTexCoords[i][j] = HRTexCoords[i][j - 1];
      }
    const float y = static_cast<float>(NearMesh[0][1].y - kZy);
    for (std::int32_t i = 0; i <= ni; ++i) {
      NearMesh[i][0].y = y;
      NearMesh[i][0].z = GetTerrainHeight(NearMesh[i][0].x, y);
    }
    NeueZeileTexturen(0, ni);
    for (std::int32_t i = 0; i < ni; ++i) {
      for (std::int32_t j = nj - 1; j >= 1; --j) NearCells[i][j].gj = NearCells[i][j - 1].gj;
      NearCells[i][0].gj -= 1;
    }
  } else {
    for (std::int32_t i = 0; i <= ni; ++i)
      for (std::int32_t j = 0; j <= nj - 1; ++j) {
        NearMesh[i][j].y = NearMesh[i][j + 1].y;
        NearMesh[i][j].z = NearMesh[i][j + 1].z;
        LRTexCoords[i][j] = LRTexCoords[i][j + 1];
        HRTexCoords[i][j] = HRTexCoords[i][j + 1];
      }
    const float y = static_cast<float>(NearMesh[0][nj - 1].y + kZy);
    for (std::int32_t i = 0; i <= ni; ++i) {
      NearMesh[i][nj].y = y;
      NearMesh[i][nj].z = GetTerrainHeight(NearMesh[i][nj].x, y);
    }
    NeueZeileTexturen(nj, ni);
    for (std::int32_t i = 0; i < ni; ++i) {
      for (std::int32_t j = 0; j <= nj - 2; ++j) NearCells[i][j].gj = NearCells[i][j + 1].gj;
      NearCells[i][nj - 1].gj += 1;
    }
  }
}

std::int32_t MeshSchritt(float auge, float ursprung, double zelle) {
  return Zelle(static_cast<double>(auge) - ursprung, zelle);
}

}  // namespace

void InitTerrainConstants() {
  FarViewDistance = 20000;
  // Takes the radius as it stands, so NahgitterGroesse has to run before this.
  FogRadius = NearTerrainRadius;
}

void NahgitterGroesse() {
  NearTerrainRadius = 400.0f * static_cast<float>(TerrainDetail) + 9000.0f;
  NearCellsX = static_cast<std::int32_t>(2.0 * NearTerrainRadius / GitterZelleX);
  // An odd count gives a middle cell with equally many on both sides: a quotient of 92.4 is cut to
  // 92 and made 91, which leaves 45 on each side.
  if (NearCellsX % 2 == 0) NearCellsX -= 1;
  NearCellsY = static_cast<std::int32_t>(2.0 * NearTerrainRadius / GitterZelleY);
  if (NearCellsY % 2 == 0) NearCellsY -= 1;
  NearPointsX = NearCellsX + 1;
  NearPointsY = NearCellsY + 1;
}

void BuildNearMesh() {
  const std::int32_t ni = ZellenX(), nj = ZellenY();
  const double ex = static_cast<double>(AugeX) - SceneryXMin;
  const double ey = static_cast<double>(AugeY) - SceneryYMin;
  // With 91 cells hx is 45; an eye in grid cell 100 puts the origin at 55, and mesh cell 45 is
  // then grid cell 100 again.
  const std::int32_t hx = (ni - 1) / 2, hy = (nj - 1) / 2;
  // The origin is a grid node; the eye's cell lies hx cells east and hy
  // cells south of it.
  const std::int32_t gi0 = Zelle(ex, kZx) - hx, gj0 = Zelle(ey, kZy) - hy;
  const double x0 = gi0 * kZx + SceneryXMin, y0 = gj0 * kZy + SceneryYMin;
  const std::int32_t pi = std::min(ni + 1, kNearTabelle - 1), pj = std::min(nj + 1, kNearTabelle - 1);
  for (std::int32_t j = 0; j <= pj; ++j)
    for (std::int32_t i = 0; i <= pi; ++i) {
      MeshPunkt& p = NearMesh[i][j];
      // Each point is computed from the origin rather than from its neighbour, so rounding does
      // not add up across the mesh.
      p.x = static_cast<float>(x0 + i * kZx);
      p.y = static_cast<float>(y0 + j * kZy);
      p.z = GetTerrainHeight(p.x, p.y);
    }
  for (std::int32_t i = 0; i < ni; ++i)
    for (std::int32_t j = 0; j < nj; ++j) {
      NearCells[i][j].gi = gi0 + i;
      NearCells[i][j].gj = gj0 + j;
    }
  NearCentreX = (ni - 1) / 2;
  NearCentreY = (nj - 1) / 2;
}

// Measured from the first corner of the middle cell, not from the eye. Points and corner scroll
// together, so the values stay valid after ScrollX and ScrollY, which do not touch dist.
void ComputeNearMeshDistances() {
  const std::int32_t ni = ZellenX(), nj = ZellenY();
  const float cx = static_cast<float>(((ni + 1) / 2 - 1) * kZx + NearMesh[0][0].x);
  const float cy = static_cast<float>(((nj + 1) / 2 - 1) * kZy + NearMesh[0][0].y);
  for (std::int32_t i = 0; i < ni; ++i)
    for (std::int32_t j = 0; j < nj; ++j) {
      const float mx = (NearMesh[i][j].x + NearMesh[i + 1][j].x) / 2.0f;
      const float my = (NearMesh[i][j].y + NearMesh[i][j + 1].y) / 2.0f;
      NearCells[i][j].dist = Entfernung2D(mx, my, cx, cy);
    }
}

bool LRFensterDecktMesh() {
  const float r = NearTerrainRadius;
  const std::int32_t hoechste = kLRTexturen - 1;
  // Tested without the extra 500 m that UploadLRWindow starts ahead. The clamp counts ground
  // beyond the block as its edge column; otherwise a mesh reaching past the block would never be
  // covered and would renew the window on every update.
  const std::int32_t c0 = std::clamp(LRTextureColumn(AugeX - r), 0, hoechste);
  const std::int32_t c1 = std::clamp(LRTextureColumn(AugeX + r), 0, hoechste);
  const std::int32_t r0 = std::clamp(LRTextureRow(AugeY - r), 0, hoechste);
  const std::int32_t r1 = std::clamp(LRTextureRow(AugeY + r), 0, hoechste);
  return LRWindowColMin <= c0 && LRWindowColMax >= c1 && LRWindowRowMin <= r0 && LRWindowRowMax >= r1;
}

void ErneuereLRFenster() {
  GW_CALL(BuildNearMesh);
  GW_CALL(UploadLRWindow);
  SetzeLRTexCoords();
  if (HRTexturesOn == 1) SetzeHRTexCoords();
}

void UpdateNearMesh() {
  // 1. Near an edge of the loaded LR block: the block around the eye, when
  //    it is another one.
  if (AugeX > LRBlockXMax - LRReloadMarginX || AugeX < LRBlockXMin + LRReloadMarginX ||
      AugeY > LRBlockYMax - LRReloadMarginY || AugeY < LRBlockYMin + LRReloadMarginY) {
    const BlockWahl w = WaehleLRBlock();
    // At the rim of the tile set the choice remains the loaded block, and the steps below go on as
    // usual.
    if (w.I != LRGeladenI || w.J != LRGeladenJ) {
      GW_CALL(ShowLoadingSceneryMsg);
      // The order matters: SelectLRBlock computes coordinates from the new mesh, and LoadLRBlock
      // places the window by the bounds that SelectLRBlock has set.
      GW_CALL(BuildNearMesh);
      GW_CALL(SelectLRBlock);
      GW_CALL(LoadLRBlock, LRBlockI, LRBlockJ);
      if (HRTexturesOn == 1) SetzeHRTexCoords();
      return;
    }
  }
  // 2. The uploaded window no longer covers the mesh.
  if (!LRFensterDecktMesh()) {
    ErneuereLRFenster();
    return;
  }
  // 3., 4. One row and one column toward the eye.
  ScrollX(MeshSchritt(AugeX, NearMesh[0][0].x, kZx));
  ScrollY(MeshSchritt(AugeY, NearMesh[0][0].y, kZy));
}

void NearSceneResetHook() {}
void FrameTerrainHook() {}

}  // namespace gw
