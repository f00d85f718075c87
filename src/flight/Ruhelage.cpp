/*
 * Picks two points of the glider's model as wing tips, then rolls the glider in small steps until
 * one of them is just above the terrain. The tip indices are kept in the model, so
 * FindFluegelspitzen has to run before BerechneRuhelage, which also leaves Querlage and the
 * matrices at the bank found.
 */
#include "flight/Ruhelage.h"

#include <cmath>

#include "core/Variablen.h"
#include "render/Transform.h"
#include "world/DDD.h"
#include "world/Gelaende.h"
#include "world/ModellTabellen.h"

namespace gw {

namespace {

constexpr float Schritt = 0.0034904013961605585f;  // 0.2 degree
// The search ends at a bank of 90 degrees: no tip above level terrain needs
// more, and a model whose tips do not move with the bank (no tips found, or
// tips on the centre line) would otherwise roll for ever.
constexpr float MaxQuerlage = 90.0f / 57.3f;

bool SpitzeGueltig(std::int32_t i) {
  const auto& m = FlugzeugModelle[0];
  return i >= 0 && i < m.AnzahlPunkte && i < static_cast<std::int32_t>(m.Punkte.size());
}

// An invalid index yields the glider's own position, which does not change with the bank.
void SpitzeInWelt(std::int32_t i, float& x, float& y, float& z) {
  if (!SpitzeGueltig(i)) {
    x = SegelflugzeugX;
    y = SegelflugzeugY;
    z = SegelflugzeugZ;
    return;
  }
  const auto& p = FlugzeugModelle[0].Punkte[static_cast<std::size_t>(i)];
  KoerperZuWelt(p.x, p.y, p.z, x, y, z);
}

}  // namespace

void FindFluegelspitzen() {
  auto& m = FlugzeugModelle[0];
  const std::int32_t n = std::min<std::int32_t>(m.AnzahlPunkte, static_cast<std::int32_t>(m.Punkte.size()));
  // Point 1 is the height reference below, so with fewer points the stored indices stay as they
  // are.
  if (n < 2) return;
  const float G = m.Punkte[1].z;
  auto angehoben = [G](const auto& p) { return p.z < G - 0.2f; };

  float maxY = 0, minY = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    const auto& p = m.Punkte[static_cast<std::size_t>(i)];
    if (!angehoben(p)) continue;
    if (p.y > maxY) maxY = p.y;
    if (p.y < minY) minY = p.y;
  }
  float bestRechts = -1000, bestLinks = -1000;
  for (std::int32_t i = 0; i < n; ++i) {
    const auto& p = m.Punkte[static_cast<std::size_t>(i)];
    if (!angehoben(p)) continue;
    // Among the points within 0.2 of the outermost, the lowest wins, and the last one on a tie: of
    // z -0.8 and -0.5 it is -0.5.
    if (p.y > maxY - 0.2f && p.z >= bestRechts) {
      m.FluegelspitzeRechts = i;
      bestRechts = p.z;
    }
    if (p.y < minY + 0.2f && p.z >= bestLinks) {
      m.FluegelspitzeLinks = i;
      bestLinks = p.z;
    }
  }
}

float BerechneRuhelage() {
  const auto& m = FlugzeugModelle[0];
  float x, y, z;
  SpitzeInWelt(m.FluegelspitzeRechts, x, y, z);
  const float tR = GetTerrainHeight(x, y);
  SpitzeInWelt(m.FluegelspitzeLinks, x, y, z);
  const float tL = GetTerrainHeight(x, y);

  // The smaller z is the higher ground, so the glider rolls towards that side, and to the left on
  // level ground.
  const bool rechts = tR < tL;
  const float richtung = rechts ? 1.0f : -1.0f;
  const float t = rechts ? tR : tL;
  const std::int32_t spitze = rechts ? m.FluegelspitzeRechts : m.FluegelspitzeLinks;
  do {
    // Sines first, then matrices, or the tip would be computed with the old bank. At least one
    // step is made, even if the tip is already down.
    Querlage += richtung * Schritt;
    UpdateWinkelSinCos();
    BuildMatrizen();
    SpitzeInWelt(spitze, x, y, z);
  } while (z < t - 0.1f && std::fabs(Querlage) < MaxQuerlage);
  return Querlage;
}

}  // namespace gw
