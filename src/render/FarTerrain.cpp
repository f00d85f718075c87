/*
 * Keeps a grid of terrain points 1 km apart around the eye and draws the cells from just inside
 * the fog radius out to the far view limit as triangles of one colour per cell. BuildFarMesh must
 * run first, as it sets the points, the centre cell, the cell distances and the colours.
 * ScrollFarMesh then moves the grid along with the eye, and DrawFarTerrain transforms the points
 * and hands the visible cells to OpenGL in one call.
 */
#include "render/FarTerrain.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "controls/Ansichten.h"
#include "core/Geometrie.h"
#include "core/Variablen.h"
#include "platform/Zufall.h"
#include "render/Laufordnung.h"
#include "render/Transform.h"
#include "world/Gelaende.h"

namespace gw {

std::array<std::array<MeshPunkt, kFarPunkte>, kFarPunkte> FarMesh{};
std::array<std::array<FarCell, kFarZellen>, kFarZellen> FarCells{};
std::array<std::array<std::array<float, 3>, kFarZellen>, kFarZellen> FarCellColours{};
std::int32_t FarCentreX = 0, FarCentreY = 0;

namespace {

constexpr int kMitte = (kFarZellen - 1) / 2;  // 19

float Gerundet(float v) {
  return static_cast<float>(Round(v));
}

// Vertex and colour arrays of the cells drawn this frame: two triangles of
// the cell's fan each.
constexpr int kFarEcken = kFarZellen * kFarZellen * 6;
// Sized for the whole grid, so the writes in DrawFarCellsOrdered go unchecked and rely on the walk
// visiting no cell twice.
std::array<float, kFarEcken * 3> g_ecken;
std::array<float, kFarEcken * 3> g_farben;

// Rounds down, so -200 m is kilometre -1 and not 0. NaN gives 0 and huge values are limited,
// because casting them to an integer would be undefined.
std::int32_t Km(double d) {
  const double f = std::floor(d / 1000.0);
  if (!(f > -1.0e9)) return 0;
  return f > 1.0e9 ? 1000000000 : static_cast<std::int32_t>(f);
}

}  // namespace

void BuildFarMesh() {
  // Whole kilometres toward zero: 12345 gives 12000 and -12345 gives -12000.
  const double gx = 1000.0 * std::trunc(static_cast<double>(AugeX) / 1000.0);
  const double gy = 1000.0 * std::trunc(static_cast<double>(AugeY) / 1000.0);
  const double x0 = gx - (kFarZellen - 1) * 1000.0 / 2.0, y0 = gy - (kFarZellen - 1) * 1000.0 / 2.0;
  for (int j = 0; j < kFarPunkte; ++j)
    for (int i = 0; i < kFarPunkte; ++i) {
      MeshPunkt& p = FarMesh[i][j];
      p.x = static_cast<float>(x0 + 1000.0 * i);
      p.y = static_cast<float>(y0 + 1000.0 * j);
      p.z = GetTerrainHeight(p.x, p.y);
    }
  FarCentreX = FarCentreY = kMitte;
  ComputeFarMeshDistances();
  ComputeFarMeshColours();
}

void ComputeFarMeshDistances() {
  const float x0 = FarMesh[0][0].x, y0 = FarMesh[0][0].y;
  for (int i = 0; i < kFarPunkte - 1; ++i)
    for (int j = 0; j < kFarPunkte - 1; ++j)
      FarMesh[i][j].dist = Gerundet(EntfernungVonAuge2D(x0 + 1000.0f * i, y0 + 1000.0f * j));
  // The centre of the middle cell: 20 * 1000 - 500 = 19500 m from the first point, the same as 19
  // * 1000 + 500. Cell distances are measured from here and not from the eye, so they and the
  // colours stay valid when the grid scrolls.
  const float cx = x0 + (kFarPunkte - 1) / 2 * 1000.0f - 500.0f,
              cy = y0 + (kFarPunkte - 1) / 2 * 1000.0f - 500.0f;
  for (int i = 0; i < kFarZellen; ++i)
    for (int j = 0; j < kFarZellen; ++j)
      FarCells[i][j].dist =
          Gerundet(Entfernung2D(x0 + 1000.0f * i + 500.0f, y0 + 1000.0f * j + 500.0f, cx, cy));
}

void ComputeFarMeshColours() {
  const float r = FogRadius;
  const float weite = static_cast<float>(FarViewDistance) - r;
  for (int i = 0; i < kFarZellen; ++i)
    for (int j = 0; j < kFarZellen; ++j) {
      const float d = FarCells[i][j].dist;
      float f = 0;
      // With a fog radius of 10000 and a far limit of 20000, a cell at 15000 lies halfway from
      // DunstFarbe to HorizontFarbe, and one at 25000 takes HorizontFarbe. The test of weite
      // avoids a division by zero.
      if (d > r - 2000.0f) f = weite != 0 ? std::fabs(std::min((d - r) / weite, 1.0f)) : 1.0f;
      for (int k = 0; k < 3; ++k)
        FarCellColours[i][j][k] = DunstFarbe[k] + (HorizontFarbe[k] - DunstFarbe[k]) * f;
    }
}

// Moves at most one row per axis and call, so a jump of several kilometres takes several calls to
// catch up. With the eye 20300 m from the first point and centre cell 19, kx is 20: the rows move
// down by one, the first point gains 1000 m and the next kx is 19. Only the new row needs terrain
// heights.
void ScrollFarMesh() {
  constexpr int letzte = kFarPunkte - 2;  // 39: the last point row kept current
  const std::int32_t kx = Km(static_cast<double>(AugeX) - FarMesh[0][0].x);
  if (kx < FarCentreX) {
    // Runs from the high end down, so that no row is overwritten before it has been copied.
    for (int i = letzte - 1; i >= 0; --i)
      for (int j = 0; j <= letzte; ++j) {
        FarMesh[i + 1][j].x = FarMesh[i][j].x;
        FarMesh[i + 1][j].z = FarMesh[i][j].z;
      }
    const float x = FarMesh[1][0].x - 1000.0f;
    for (int j = 0; j <= letzte; ++j) {
      FarMesh[0][j].x = x;
      FarMesh[0][j].z = GetTerrainHeight(x, FarMesh[0][j].y);
    }
  } else if (kx > FarCentreX) {
    for (int i = 1; i <= letzte; ++i)
      for (int j = 0; j <= letzte; ++j) {
        FarMesh[i - 1][j].x = FarMesh[i][j].x;
        FarMesh[i - 1][j].z = FarMesh[i][j].z;
      }
    const float x = FarMesh[letzte - 1][0].x + 1000.0f;
    for (int j = 0; j <= letzte; ++j) {
      FarMesh[letzte][j].x = x;
      FarMesh[letzte][j].z = GetTerrainHeight(x, FarMesh[letzte][j].y);
    }
  }
  // Comes after the x step, so that on a diagonal move the new y row takes its heights at the x
  // values already moved.
  const std::int32_t ky = Km(static_cast<double>(AugeY) - FarMesh[0][0].y);
  if (ky < FarCentreY) {
    for (int j = letzte - 1; j >= 0; --j)
      for (int i = 0; i <= letzte; ++i) {
        FarMesh[i][j + 1].y = FarMesh[i][j].y;
        FarMesh[i][j + 1].z = FarMesh[i][j].z;
      }
    const float y = FarMesh[0][1].y - 1000.0f;
    for (int i = 0; i <= letzte; ++i) {
      FarMesh[i][0].y = y;
      FarMesh[i][0].z = GetTerrainHeight(FarMesh[i][0].x, y);
    }
  } else if (ky > FarCentreY) {
    for (int j = 1; j <= letzte; ++j)
      for (int i = 0; i <= letzte; ++i) {
        FarMesh[i][j - 1].y = FarMesh[i][j].y;
        FarMesh[i][j - 1].z = FarMesh[i][j].z;
      }
    const float y = FarMesh[0][letzte - 1].y + 1000.0f;
    for (int i = 0; i <= letzte; ++i) {
      FarMesh[i][letzte].y = y;
      FarMesh[i][letzte].z = GetTerrainHeight(FarMesh[i][letzte].x, y);
    }
  }
}

void DrawFarTerrain() {
  if (Cockpitsicht == 1)
    TransformFarMeshCockpit();
  else
    TransformFarMesh();
  // The cell walk reads ViewPoints, so the transform has to come first.
  DrawFarCellsOrdered();
}

void DrawFarCellsOrdered() {
  const float naechste = FogRadius - 1000.0f, weiteste = static_cast<float>(FarViewDistance);
  float* e = g_ecken.data();
  float* f = g_farben.data();
  auto zelle = [&](int a, int b) {
    const float d = FarCells[a][b].dist;
    if (d > weiteste || d <= naechste) return;
    const auto& p0 = ViewPoints[a][b + 1];
    const auto& p1 = ViewPoints[a][b];
    const auto& p2 = ViewPoints[a + 1][b];
    const auto& p3 = ViewPoints[a + 1][b + 1];
    // A cell with any corner 6000 m or less ahead is dropped whole. The corners hold forward,
    // right and down, and become right, up and back for OpenGL: (8000, 500, 200) gives (500, -200,
    // -8000).
    if (!(p0[0] > 6000.0f && p1[0] > 6000.0f && p2[0] > 6000.0f && p3[0] > 6000.0f)) return;
    // The fan (a, b+1), (a, b), (a+1, b), (a+1, b+1) as its two triangles.
    for (const auto* p : {&p0, &p1, &p2, &p0, &p2, &p3}) {
      *e++ = (*p)[1];
      *e++ = -(*p)[2];
      *e++ = -(*p)[0];
    }
    const auto& c = FarCellColours[a][b];
    for (int k = 0; k < 6; ++k) {
      *f++ = c[0];
      *f++ = c[1];
      *f++ = c[2];
    }
  };
  const Laufordnung o = WaehleLaufordnung(SichtKurs, kFarZellen, kFarZellen);
  for (int l = 0; l < kFarZellen; ++l) {
    const int linie = o.erste + o.schritt * l;
    for (int k = 0; k < kFarZellen; ++k) {
      const int quer = LinienZelle(k, kFarZellen, kMitte);
      if (o.zeilen)
        zelle(linie, quer);
      else
        zelle(quer, linie);
    }
  }
  const GLsizei n = static_cast<GLsizei>((e - g_ecken.data()) / 3);
  // Set before the early return, so the shade model is the same whether or not a cell was drawn.
  glShadeModel(GL_FLAT);
  if (n == 0) return;
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, g_ecken.data());
  glColorPointer(3, GL_FLOAT, 0, g_farben.data());
  glDrawArrays(GL_TRIANGLES, 0, n);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
}

}  // namespace gw
