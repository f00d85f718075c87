// Cumulus clouds.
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
extern std::int32_t CloudTextureId;  // texture of the puff sprite

void LoadCloudTexture();
void ErzeugeWolkenformen();
// Draws the clouds of the visible list; once per near pass.
void ZeichneWolken();

}  // namespace gw
