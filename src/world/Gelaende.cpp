/*
 * Turns longitude and latitude into local metres with fixed factors, and finds the ground height
 * by interpolating on the triangles of a node grid. Reading the header sets the origin that the
 * conversions subtract; the full load fills the nodes later. Height queries also need the scenery
 * corner, which is set outside these functions. Until the nodes are loaded the grid holds 0.
 */
#include "world/Gelaende.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "platform/Dateien.h"
#include "platform/Report.h"
#include "platform/TextDatei.h"
#include "platform/Zufall.h"
#include "render/KachelIndex.h"

namespace gw {

std::array<float, 4> HeightsHeader{};
float Lon0 = 0, Lat0 = 0;
std::array<std::array<float, GitterPunkteY>, GitterPunkteX> HeightGrid{};

namespace {

constexpr double ZelleX = 223.080215;
constexpr double ZelleY = 231.899023;
// Cells of the grid counted from the scenery corner: -30 .. 953 and -30 .. 820.
constexpr double ErsteZelle = -GitterRand;
constexpr double EndeZelleX = GitterPunkteX - 1 - GitterRand;  // 954: first cell beyond the grid
constexpr double EndeZelleY = GitterPunkteY - 1 - GitterRand;  // 821

// Toward zero, kept inside the int32 range (NaN gives 0).
std::int32_t TruncInt(double v) {
  // Converting a double outside the integer range is undefined, so the limits are tested before
  // the cast; the negated comparison also catches NaN.
  if (!(v > -2.0e9)) return v != v ? 0 : -2000000000;
  if (v > 2.0e9) return 2000000000;
  return static_cast<std::int32_t>(v);
}

// The nearest node index 0 .. last for a cell coordinate c.
int NaechsterKnoten(double c, int last) {
  double k = std::floor(c + 0.5) + GitterRand;
  if (!(k > 0)) return 0;  // also NaN
  if (k > last) return last;
  return static_cast<int>(k);
}

TextDatei OeffneHeights() {
  TextDatei f;
  if (!f.Open(HeightsDatei)) {
    throw StartupError("The start-parameter file " + StartFileShown() + ", line 5: the landscape \"" +
                       LandschaftName + "\" cannot be loaded: its elevation grid \"" + ToSlashes(HeightsDatei) +
                       "\" cannot be read.");
  }
  return f;
}

void LeseHeader(TextDatei& f) {
  f.SkipLine();  // title
  for (auto& v : HeightsHeader) v = f.ReadlnReal();
}

}  // namespace

float LongitudeToX(float lon) {
  return static_cast<float>((static_cast<double>(lon) - Lon0) * MeterProGradLaenge);
}

float LatitudeToY(float lat) {
  return static_cast<float>((static_cast<double>(Lat0) - lat) * MeterProGradBreite);
}

float XToLongitude(float x) {
  return static_cast<float>(x / MeterProGradLaenge + Lon0);
}

float YToLatitude(float y) {
  return static_cast<float>(Lat0 - y / MeterProGradBreite);
}

std::string PositionFehler(float breite, float laenge) {
  // The negated comparisons refuse NaN as well.
  if (!(std::fabs(breite) <= 90)) return "latitude " + WarnZahl(breite) + " cannot lie on the earth";
  if (!(std::fabs(laenge) <= 180)) return "longitude " + WarnZahl(laenge) + " cannot lie on the earth";
  const double x = (static_cast<double>(laenge) - Lon0) * MeterProGradLaenge;
  const double y = (static_cast<double>(Lat0) - breite) * MeterProGradBreite;
  const double dx = std::max({SceneryXMin - x, x - SceneryXMax, 0.0});
  const double dy = std::max({SceneryYMin - y, y - SceneryYMax, 0.0});
  // dx and dy are 0 inside the rectangle, so this is the straight distance to its nearest edge or
  // corner. A place 60 km east and 80 km south of it is 100 km away, which is still accepted.
  const double weg = std::hypot(dx, dy);
  if (weg > SzenerieRand)
    return "latitude " + WarnZahl(breite) + ", longitude " + WarnZahl(laenge) + " lies " +
           WarnZahl(std::round(weg / 1000)) + " km outside the scenery";
  return {};
}

void DegToDMS(float deg, std::int32_t& d, std::int32_t& m, std::int32_t& s) {
  const double v = deg;
  const double ganz = std::trunc(v);
  // An angle of -12.51 gives -12, -30, -36. Between -1 and 0 the degrees are 0 and the sign
  // survives just in the minutes and seconds: -0.5 gives 0, -30, 0.
  const double frac = v - ganz;  // keeps the sign of deg
  const double min = frac * 60.0;
  d = TruncInt(ganz);
  m = TruncInt(min);
  s = static_cast<std::int32_t>(Round((min - std::trunc(min)) * 60.0));
}

void ReadHeightsHeader() {
  TextDatei f = OeffneHeights();
  LeseHeader(f);
  Lon0 = HeightsHeader[0];
  Lat0 = HeightsHeader[3];
}

void LoadHeights() {
  TextDatei f = OeffneHeights();
  LeseHeader(f);
  // The file runs row by row from the north, one node a line, while the array has the column
  // first; hence j is the outer loop.
  for (int j = 0; j < GitterPunkteY; ++j) {
    if (f.SeekEof()) {
      ReportWarning(HeightsDatei + " ends after " + std::to_string(j) + " of " +
                    std::to_string(GitterPunkteY) + " rows; the rest of the grid stays at 0");
      break;
    }
    for (int i = 0; i < GitterPunkteX; ++i) HeightGrid[i][j] = f.ReadlnReal();
  }
}

float GetTerrainHeight(float x, float y) {
  const double fx = (static_cast<double>(x) - SceneryXMin) / ZelleX;
  const double fy = (static_cast<double>(y) - SceneryYMin) / ZelleY;
  // Written as a negation so that NaN takes the edge-node branch and never reaches the casts to
  // int.
  if (!(fx >= ErsteZelle && fx < EndeZelleX && fy >= ErsteZelle && fy < EndeZelleY)) {
    return HeightGrid[NaechsterKnoten(fx, GitterPunkteX - 1)][NaechsterKnoten(fy, GitterPunkteY - 1)];
  }
  const int ci = static_cast<int>(std::floor(fx));
  const int cj = static_cast<int>(std::floor(fy));

  const float x0 = static_cast<float>(SceneryXMin + ci * ZelleX);
  const float x1 = static_cast<float>(SceneryXMin + (ci + 1) * ZelleX);
  const float y0 = static_cast<float>(SceneryYMin + cj * ZelleY);
  const float y1 = static_cast<float>(SceneryYMin + (cj + 1) * ZelleY);

  const int i = ci + GitterRand, j = cj + GitterRand;
  float A = HeightGrid[i][j];            // north-west
  const float B = HeightGrid[i + 1][j];  // north-east
  const float C = HeightGrid[i][j + 1];  // south-west
  float D = HeightGrid[i + 1][j + 1];    // south-east

  // The sign tells the side of the diagonal: positive to the south-east, 0 on it. Points on the
  // diagonal go to the south-east triangle; both planes agree there, so the surface has no step.
  const float test = static_cast<float>(static_cast<double>(x1 - x0) * (static_cast<double>(y) - y1) -
                                        static_cast<double>(y0 - y1) * (static_cast<double>(x) - x0));
  const float mitte = (B + C) / 2.0f;
  if (test >= 0) {
    // The corner outside the triangle is replaced by B + C - D, which turns the bilinear formula
    // below into a plane. With B = -100, C = -120 and D = -130, A becomes -90 and the middle of
    // the cell -110.
    A = (mitte - D) + mitte;  // south-east triangle B, C, D
  } else {
    D = (mitte - A) + mitte;  // north-west triangle A, B, C
  }

  float hoehe = y1 - y0;
  if (hoehe == 0) hoehe = 0.1f;
  float breite = x1 - x0;
  if (breite == 0) breite = 0.1f;
  const float v = (y - y0) / hoehe;
  const float P = A + v * (C - A);
  const float Q = B + v * (D - B);
  const float u = (x - x0) / breite;
  return P + u * (Q - P);
}

void HeightGridCell(std::int32_t& ci, std::int32_t& cj, float x, float y) {
  // Truncation differs from the floor in GetTerrainHeight west and north of the corner: 100 m west
  // is -0.45 cells, which is cell 0 here and cell -1 there.
  ci = TruncInt((static_cast<double>(x) - SceneryXMin) / ZelleX);
  cj = TruncInt((static_cast<double>(y) - SceneryYMin) / ZelleY);
}

}  // namespace gw
