// The cloud templates and the cloud slots; the drawing is WolkenZeichnen.cpp.
#include "render/Wolken.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Geometrie.h"
#include "core/Sortieren.h"
#include "core/StartInfo.h"
#include "flight/Aufwind.h"
#include "platform/Report.h"
#include "platform/Zufall.h"
#include "render/Wolkenschatten.h"

namespace gw {

// Builds random cloud shapes and, from them, the puffs of the visible clouds. WolkenformUmrisse
// must run before WolkenformPuffs, because puff centres are drawn at random and kept only if they
// fall inside the outline. UpdateWolke then turns a thermal's age into a scale and writes world
// positions, sizes, eye distances and drawing order into the cloud's slot. It only reads the
// templates, so several clouds can share one, and the slots carry the results to the cloud and
// shadow drawing.
std::array<Wolkenform, kWolkenformen> WolkenFormen{};
std::array<Wolke, kMaxWolken> Wolken{};
std::int32_t CloudTextureId = 0;
std::array<std::array<float, 4>, 4> WolkenFarben{};
std::int32_t LetzteWolkenArt = 0;

namespace {

constexpr float Winkelschritt = 0.6980803f;  // 40 / 57.3

// The weather level as the cloud sizes use it (at least 1).
float Wetter() {
  return static_cast<float>(std::max(1, WetterStufe));
}

// Places `anzahl` puffs inside the outline scaled by `massstab`, each at
// least dmin from the earlier ones.  Returns the number placed.
std::int32_t Puffs(const Wolkenform& F, float massstab, std::int32_t anzahl, float dmin,
                   std::array<std::array<float, 2>, kMaxPuffs>& puff, std::int32_t formnummer, int schicht) {
  static PolygonPunkte umriss{};
  for (int k = 0; k < 9; ++k) {
    umriss[static_cast<std::size_t>(k)].x =
        static_cast<float>(Round(F.Umriss[static_cast<std::size_t>(k)][0] * massstab));
    umriss[static_cast<std::size_t>(k)].y =
        static_cast<float>(Round(F.Umriss[static_cast<std::size_t>(k)][1] * massstab));
  }
  for (std::int32_t i = 0; i < anzahl; ++i) {
    bool gesetzt = false;
    for (std::int32_t versuch = 0; versuch < MaxVersuchePuff && !gesetzt; ++versuch) {
      // Candidates fall within 1300 units either way, while an outline at scale 1000 can reach
      // 1500, so its outermost tips stay without puff centres.
      const float px = static_cast<float>(Round((0.5 - Random()) * 1.3 * 2000));
      const float py = static_cast<float>(Round((0.5 - Random()) * 1.3 * 2000));
      if (PunktImPolygon(9, umriss, px, py) == 0) continue;
      bool frei = true;
      for (std::int32_t j = 0; j < i && frei; ++j) {
        const float dx = px - puff[static_cast<std::size_t>(j)][0] * 1000;
        const float dy = py - puff[static_cast<std::size_t>(j)][1] * 1000;
        frei = std::sqrt(dx * dx + dy * dy) >= dmin;
      }
      if (!frei) continue;
      puff[static_cast<std::size_t>(i)] = {px / 1000, py / 1000};
      gesetzt = true;
    }
    // Entries 0 to i - 1 are valid here. The caller stores the returned count, so later loops do
    // not reach the unfilled rest.
    if (!gesetzt) {
      ReportWarning("cloud template " + std::to_string(formnummer) + ": layer " + std::to_string(schicht) +
                    " keeps " + std::to_string(i) + " of " + std::to_string(anzahl) + " puffs");
      return i;
    }
  }
  return anzahl;
}

// Sorts the index list by the eye distances in `abstand`.
void SortiereNachAbstand(const std::array<float, kMaxPuffs>& abstand, std::int32_t l, std::int32_t r,
                         std::array<std::int32_t, kMaxPuffs>& liste) {
  SortiereIndexliste(liste, l, r,
                     [&abstand](std::int32_t k) { return abstand[static_cast<std::size_t>(k)]; });
}

// Starts from template order, so the list is a valid permutation even when nothing is sorted.
// Beyond 8500 m that order stays, and entry 0 is then simply puff 0.
void Reihenfolge(std::int32_t p, float abstand, std::int32_t n, std::array<std::int32_t, kMaxPuffs>& folge,
                 bool oben) {
  for (std::int32_t i = 0; i < n; ++i) folge[static_cast<std::size_t>(i)] = i;
  if (abstand <= 8500) {
    if (oben)
      SortPuffs2(p, folge, n);
    else
      SortPuffs1(p, folge, n);
  }
}

}  // namespace

void ErzeugeWolkenformen() {
  WolkenformUmrisse();
  WolkenformPuffs();
}

void WolkenformUmrisse() {
  const std::int32_t W = WetterStufe;
  for (std::int32_t f = 0; f < kWolkenformen; ++f) {
    Wolkenform& F = WolkenFormen[static_cast<std::size_t>(f)];
    F.Groesse = static_cast<float>(Random() + 0.5);
    const double g2 = static_cast<double>(F.Groesse) * F.Groesse;
    // Counts grow with the square of the size: 0.5 gives 10 and 3 puffs, 1 gives 40 and 13, 1.5
    // gives 90 and 30. The cap guards the fixed arrays.
    F.Anzahl1 = static_cast<std::int32_t>(std::min<std::int64_t>(Round(40 * g2), kMaxPuffs));
    F.Anzahl2 = static_cast<std::int32_t>(std::min<std::int64_t>(Round(13.333333333333334 * g2), kMaxPuffs));
    Random(W);
    float a = 0;
    for (auto& punkt : F.Umriss) {
      punkt[0] = static_cast<float>(std::sin(a) * (1.5 - 0.7 * Random()));
      punkt[1] = static_cast<float>(-std::cos(a) * (1.5 - 0.7 * Random()));
      a += Winkelschritt;
    }
  }
}

void WolkenformPuffs() {
  double mx = 0, my = 0;
  for (const auto& punkt : WolkenFormen[kWolkenformen - 1].Umriss) {
    mx += std::fabs(punkt[0]) / 9;
    my += std::fabs(punkt[1]) / 9;
  }
  // One reference radius, taken from the last template's outline, serves every template. With mean
  // |x| and |y| of 0.7 it is about 990, and puffs closer than 693 to the centre count as inner.
  const double R0 = 1000 * std::sqrt(mx * mx + my * my);

  for (std::int32_t f = 0; f < kWolkenformen; ++f) {
    Wolkenform& F = WolkenFormen[static_cast<std::size_t>(f)];
    // The guard keeps the spacing from dividing by zero. The spacing follows the wanted count: 40
    // puffs give about 182 units.
    if (F.Anzahl1 > 0) {
      F.Anzahl1 = Puffs(F, 1000, F.Anzahl1, static_cast<float>(1150 / std::sqrt(F.Anzahl1)), F.Puff1, f, 1);
    }
    for (std::int32_t i = 0; i < F.Anzahl1; ++i) {
      const double px = F.Puff1[static_cast<std::size_t>(i)][0] * 1000.0;
      const double py = F.Puff1[static_cast<std::size_t>(i)][1] * 1000.0;
      std::int32_t art = 0;
      if (std::sqrt(px * px + py * py) / R0 < 0.7) {
        art = i % 2 == 1 ? 1 : 3;
      } else {
        // Later tests win: 33 gives 2, 63 gives 3, and 0 passes all three and ends as 3.
        if (i % 16 == 0) art = 1;
        if (i % 33 == 0) art = 2;
        if (i % 63 == 0) art = 3;
      }
      F.PuffArt1[static_cast<std::size_t>(i)] = art;
    }
    for (std::int32_t i = 0; i < F.Anzahl1; ++i)
      F.PuffGroesse1[static_cast<std::size_t>(i)] = static_cast<float>(Random() + 1);

    if (F.Anzahl2 > 0) {
      F.Anzahl2 = Puffs(F, 800, F.Anzahl2, static_cast<float>(700 / std::sqrt(F.Anzahl2)), F.Puff2, f, 2);
    }
    for (std::int32_t i = 0; i < F.Anzahl2; ++i) {
      std::int32_t art = 0;
      if (i % 20 == 0) art = 1;
      if (i % 30 == 0) art = 2;
      if (i % 50 == 0) art = 3;
      F.PuffArt2[static_cast<std::size_t>(i)] = art;
    }
    for (std::int32_t i = 0; i < F.Anzahl2; ++i)
      F.PuffGroesse2[static_cast<std::size_t>(i)] = static_cast<float>(Random() + 1);
  }
}

void UpdateWolke(std::int32_t p, std::int32_t voll) {
  if (p < 0 || p >= kMaxWolken || p >= SichtbareThermikAnzahl) return;
  const std::int32_t j = SichtbareThermiken[static_cast<std::size_t>(p)];
  if (!ThermikGueltig(j)) return;
  const Thermik& T = Thermiken[static_cast<std::size_t>(j)];
  const Wolkenform& F =
      WolkenFormen[static_cast<std::size_t>(std::min(std::max(T.Formnummer, 0), kWolkenformen - 1))];
  Wolke& C = Wolken[static_cast<std::size_t>(p)];

  // 1. Reference point and distance.
  C.Bezug = {T.X, T.Y, T.Obergrenze};
  C.Abstand = EntfernungVonAuge3D(T.X, T.Y, T.Obergrenze);
  const float q = std::pow(Wetter(), 0.25f) / 1.78f;

  // 2. No cloud before the thermal has reached its top.
  const float tau = T.Steigzeit, L = T.Lebensfaktor;
  if (ThermikTraege(T) || T.Alter < tau) {
    // The puffs in the slot stay as they were. ZeichneWolken skips such a thermal by its own test,
    // while the shadow drawing goes by this flag.
    WolkenSchattenInfo[static_cast<std::size_t>(p)].Aktiv = 0;
    return;
  }

  // 3. Scale: growing, mature, dissolving.
  const float B = 1.5f * F.Groesse * T.Staerke / Wetter() * 400.0f / static_cast<float>(T.Klasse + 1) * q * q;
  // S is metres per template unit; m shrinks the puffs but not their spread. With tau = 300 and L
  // = 4, S rises from 0 at age 300 to 3 * B at 1200 and stays there, while m falls from 1 at 1500
  // through 0.5 at 1800 to 0 at 2100. Later m is negative, and so are the half-sizes, which
  // Schicht skips.
  float S = 0, m = 1;
  if (T.Alter <= L * tau) {
    S = B * (T.Alter - tau) / tau;
  } else if (T.Alter <= (L + 1) * tau) {
    S = B * (L - 1);
  } else {
    S = B * (L - 1);
    m = (2 * tau - (T.Alter - (L + 1) * tau)) / (2 * tau);
  }
  const std::int32_t n1 = std::min(F.Anzahl1, kMaxPuffs), n2 = std::min(F.Anzahl2, kMaxPuffs);
  // More puffs make each one smaller. For S = 600, 40 puffs and q = m = 1, P1 is about 285, giving
  // half-sizes of 114 to 228 m.
  const float P1 = n1 > 0 ? S / std::sqrt(static_cast<float>(n1)) * 3 * q * m : 0.0f;
  const float P2 = n2 > 0 ? S / std::sqrt(static_cast<float>(n2)) * 1.5f * q * q * m : 0.0f;
  // When this is false only x and y are rewritten; heights, sizes, distances and orders keep the
  // values of an earlier update.
  const bool nah = voll == 1 || C.Abstand < 3000;

  // 4. Lower layer.
  for (std::int32_t i = 0; i < n1; ++i) {
    auto& pos = C.Puffs1[static_cast<std::size_t>(i)];
    pos[0] = F.Puff1[static_cast<std::size_t>(i)][0] * S + T.X;
    pos[1] = F.Puff1[static_cast<std::size_t>(i)][1] * S + T.Y;
    if (nah) {
      // Height is negative up, so subtracting lifts the puff above the thermal's top. Each index
      // adds 0.1 m, which keeps the puffs off a common height.
      pos[2] = T.Obergrenze - P1 - static_cast<float>(i) / 10;
      C.Abstand1[static_cast<std::size_t>(i)] = EntfernungVonAuge3D(pos[0], pos[1], pos[2]);
      C.Groesse1[static_cast<std::size_t>(i)] =
          static_cast<std::int32_t>(Round(0.4 * P1 * F.PuffGroesse1[static_cast<std::size_t>(i)]));
    }
  }
  // Needs the puff distances just filled. C.Abstand still measures to the reference point here;
  // step 6 replaces it, so both layers must be ordered first.
  if (nah) Reihenfolge(p, C.Abstand, n1, C.Folge1, false);

  // 5. Upper layer.
  for (std::int32_t i = 0; i < n2; ++i) {
    auto& pos = C.Puffs2[static_cast<std::size_t>(i)];
    const float g = F.PuffGroesse2[static_cast<std::size_t>(i)];
    pos[0] = F.Puff2[static_cast<std::size_t>(i)][0] * S + T.X;
    pos[1] = F.Puff2[static_cast<std::size_t>(i)][1] * S + T.Y;
    if (nah) {
      pos[2] = T.Obergrenze - P2 - P1 / 2 - (P1 / 2) * g * q;
      C.Abstand2[static_cast<std::size_t>(i)] = EntfernungVonAuge3D(pos[0], pos[1], pos[2]);
      C.Groesse2[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(Round(0.6 * P2 * g * q));
    }
  }
  if (nah) Reihenfolge(p, C.Abstand, n2, C.Folge2, true);

  // 6. The nearest lower puff.
  if (n1 > 0) {
    C.NaechsterPuff = std::min(std::max(C.Folge1[0], 0), n1 - 1);
    // From here the slot's distance means this puff, and ZeichneWolken and BerechneWolkenSchatten
    // compare their ranges with it.
    C.Abstand = C.Abstand1[static_cast<std::size_t>(C.NaechsterPuff)];
  }
}

void SortPuffs1(std::int32_t p, std::array<std::int32_t, kMaxPuffs>& liste, std::int32_t n) {
  // The right bound is inclusive, and a list of one or none is already in order.
  if (n > 1) QuickSortPuffs1(p, 0, std::min(n, kMaxPuffs) - 1, liste);
}

void SortPuffs2(std::int32_t p, std::array<std::int32_t, kMaxPuffs>& liste, std::int32_t n) {
  if (n > 1) QuickSortPuffs2(p, 0, std::min(n, kMaxPuffs) - 1, liste);
}

void QuickSortPuffs1(std::int32_t p, std::int32_t l, std::int32_t r,
                     std::array<std::int32_t, kMaxPuffs>& liste) {
  if (p < 0 || p >= kMaxWolken) return;
  SortiereNachAbstand(Wolken[static_cast<std::size_t>(p)].Abstand1, l, r, liste);
}

void QuickSortPuffs2(std::int32_t p, std::int32_t l, std::int32_t r,
                     std::array<std::int32_t, kMaxPuffs>& liste) {
  if (p < 0 || p >= kMaxWolken) return;
  SortiereNachAbstand(Wolken[static_cast<std::size_t>(p)].Abstand2, l, r, liste);
}

}  // namespace gw
