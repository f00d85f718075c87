// The demo landscape "Demo": one terrain model shared by the grid, the photo
// tiles and the airfields.
//
// World frame as the program uses it: x east, y south, metres, origin at the
// scenery's north-west corner (longitude 10.25, latitude 48.10).  The scenery
// is 3 x 3 low-resolution tiles of 128 grid cells (about 85.7 by 89.0 km); the
// elevation grid reaches 30 nodes beyond it to the west and north and far
// beyond it to the east and south, as the grid's fixed size demands.
//
// The land: rolling farmland around 520 m with wooded hills; a river valley
// winding north-south west of the middle; east of it a long north-south ridge
// (crest 1000 to 1250 m) across the prevailing westerly wind; foothills of
// higher mountains east of the scenery.  Each airfield lies on a flat plateau.
#pragma once

#include <string>
#include <vector>

namespace demo::land {

inline constexpr double Lon0 = 10.25;
inline constexpr double Lat0 = 48.10;
inline constexpr double ZelleX = 223.080215;  // grid cell, m
inline constexpr double ZelleY = 231.899023;
inline constexpr double GradX = ZelleX / 68530.59675852;   // a cell in degrees of longitude
inline constexpr double GradY = ZelleY / 111312.14072877;  // ... of latitude

inline constexpr int Knoten_X = 985, Knoten_Y = 852, Rand = 30;

inline constexpr int LRKacheln = 3;   // 3 x 3 tiles
inline constexpr int LRZellen = 128;  // cells per LR tile side
inline constexpr int LRPixel = 1024;
inline constexpr int HRKacheln = 4;  // 4 x 4 tiles over the middle LR tile
inline constexpr int HRZellen = 32;
inline constexpr int HRPixel = 512;
inline constexpr int HRErsteZelle = 128;  // the HR set starts at cell (128, 128)

double XToLon(double x);
double YToLat(double y);

// One airfield: its runway centre, heading of direction A (degrees; B is the
// opposite), length, width and what the airfield file says about it.
struct Platz {
  std::string name, code;
  double x, y;
  double kursA;
  double laenge, breite;
  int startart;  // 1 winch, 2 aero-tow
  int typ;       // winch type or tow-plane type
  std::vector<int> segler;
  int seite;    // circuit side
  double seil;  // winch cable length
};
const std::vector<Platz>& Plaetze();

// Elevation above sea level (m) of the terrain model, plateaus included.
double Hoehe(double x, double y);

// The grid as written: ground z (negated elevation, 0.1 m steps) of node
// (i, j) at index i * Knoten_Y + j.
const std::vector<float>& Gitter();
// Elevation and its gradient (m per m) from the grid, bilinear.
double GitterHoehe(double x, double y, double* gx = nullptr, double* gy = nullptr);

// A village: centre and radius (m); off the airfields, the river and the crest.
struct Dorf {
  double x, y, r;
};
const std::vector<Dorf>& Doerfer();

// The valley floor's centre line, where the river runs: x at y.
double FlussX(double y);

// Deterministic hash of integers to [0, 1).
double Hash(int a, int b, int c = 0);
// Smoothstep of t clamped to 0 .. 1.
double Glatt(double t);
// Value noise in [-0.5, 0.5] on a lattice of `raster` metres.
double Rauschen(double x, double y, double raster, int saat);

}  // namespace demo::land
