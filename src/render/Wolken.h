// Cumulus clouds.  Every thermal of the visible list older than its rise
// time carries a cloud above its top: a heap of camera-facing textured
// squares ("puffs") in two layers, shaped by one of 50 random templates made
// at start-up, growing with the thermal's age, strength and the weather,
// shrinking with its map class, fading at the end of the thermal's life and
// toward the edge of the cloud visibility.  Slot p of Wolken is the cloud of
// entry p of the visible thermal list.
#pragma once

#include <array>
#include <cstdint>

namespace gw {

inline constexpr int kWolkenformen = 50;  // cloud shape templates
inline constexpr int kMaxWolken = 250;    // cloud slots, one per entry of the visible thermal list
inline constexpr int kMaxPuffs = 121;     // puffs per layer

// One random cloud shape; template units (1 = 1000 m before the cloud's
// scale is applied).
struct Wolkenform {
  float Groesse = 0;                                    // size factor 0.5 .. 1.5
  std::array<std::array<float, 2>, 9> Umriss{};         // outline polygon (x, y)
  std::array<std::array<float, 2>, kMaxPuffs> Puff1{};  // centres of the lower-layer puffs
  std::array<std::array<float, 2>, kMaxPuffs> Puff2{};  // centres of the upper-layer puffs
  std::int32_t Anzahl1 = 0;                             // puffs in the lower layer (10 .. 90)
  std::int32_t Anzahl2 = 0;                             // puffs in the upper layer (3 .. 30)
  std::array<float, kMaxPuffs> PuffGroesse1{};          // size factor 1 .. 2 of each lower puff
  std::array<float, kMaxPuffs> PuffGroesse2{};          // size factor 1 .. 2 of each upper puff
  std::array<std::int32_t, kMaxPuffs> PuffArt1{};       // colour type 0 .. 3 of each lower puff
  std::array<std::int32_t, kMaxPuffs> PuffArt2{};       // colour type 0 .. 3 of each upper puff
};

// The puffs of one visible cloud.
struct Wolke {
  float Abstand = 0;                                     // eye distance of the cloud, m
  std::array<float, 3> Bezug{};                          // reference point: X, Y, Obergrenze of the thermal
  std::array<std::array<float, 3>, kMaxPuffs> Puffs1{};  // world positions of the lower puffs
  std::array<std::array<float, 3>, kMaxPuffs> Puffs2{};  // world positions of the upper puffs
  std::array<float, kMaxPuffs> Abstand1{};               // eye distance of each lower puff
  std::array<float, kMaxPuffs> Abstand2{};               // eye distance of each upper puff
  std::array<std::int32_t, kMaxPuffs> Folge1{};          // drawing order of the lower puffs, nearest first
  std::array<std::int32_t, kMaxPuffs> Folge2{};          // drawing order of the upper puffs, nearest first
  std::array<std::int32_t, kMaxPuffs> Groesse1{};        // half-size of each lower puff square, m
  std::array<std::int32_t, kMaxPuffs> Groesse2{};        // half-size of each upper puff square, m
  std::int32_t NaechsterPuff = 0;                        // the nearest lower puff (first of Folge1)
};

extern std::array<Wolkenform, kWolkenformen> WolkenFormen;
// Slot p is the cloud of entry p of the visible thermal list.
extern std::array<Wolke, kMaxWolken> Wolken;
extern std::int32_t CloudTextureId;  // texture of the puff sprite; 0 = none (no clouds drawn)
// The four puff colours (RGBA) of the cloud being drawn, one per colour type.
extern std::array<std::array<float, 4>, 4> WolkenFarben;
// The colour type last given to OpenGL (shared by all layers, clouds and frames).
extern std::int32_t LetzteWolkenArt;

// A puff that cannot be placed in its template after this many attempts
// ends that layer: the template keeps the puffs placed so far.
inline constexpr std::int32_t MaxVersuchePuff = 100000;

// The sprite picture WolkenDatei as the puff texture (a missing picture
// warns; no clouds are drawn then).
void LoadCloudTexture();
// The 50 templates, from the run's random sequence: first every template's
// size, puff counts and outline, then the puffs of every template inside
// its outline.
void ErzeugeWolkenformen();
void WolkenformUmrisse();
void WolkenformPuffs();
// Rebuilds cloud slot p from its thermal; voll = 1 a full rebuild, else a
// refresh (a cloud 3000 m or more away then only moves horizontally).
void UpdateWolke(std::int32_t p, std::int32_t voll);
// The puff drawing order of cloud slot p: the first n indices of `liste`
// sorted nearest first by the puffs' eye distances.
void SortPuffs1(std::int32_t p, std::array<std::int32_t, kMaxPuffs>& liste, std::int32_t n);
void SortPuffs2(std::int32_t p, std::array<std::int32_t, kMaxPuffs>& liste, std::int32_t n);
void QuickSortPuffs1(std::int32_t p, std::int32_t l, std::int32_t r,
                     std::array<std::int32_t, kMaxPuffs>& liste);
void QuickSortPuffs2(std::int32_t p, std::int32_t l, std::int32_t r,
                     std::array<std::int32_t, kMaxPuffs>& liste);
// Draws the clouds of the visible list, far to near; once per near pass.
void ZeichneWolken();
// One cloud, and one layer of it.
void ZeichneWolke(std::int32_t p);
void ZeichneWolkenSchicht1(std::int32_t p);
void ZeichneWolkenSchicht2(std::int32_t p);

}  // namespace gw
