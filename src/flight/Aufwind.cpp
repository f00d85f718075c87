/*
 * Keeps a gapless table of thermals alive over the scenery and a list of those near the eye,
 * sorted by distance. InitThermik sets the target number, ErzeugeThermiken(9999) fills the table
 * and InitThermikListe builds the list. In flight, UpdateThermiken drifts, ages, deletes and
 * replaces a few thermals per call and leaves its one change in ThermikAenderung and
 * LetzteGeaenderteThermik. UpdateThermikSicht reads that pair to repair the list, so it must run
 * before the next life-cycle step overwrites it. A thermal is known only by its table index, which
 * is why a deletion has to renumber the indices kept elsewhere.
 */
#include "flight/Aufwind.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Geometrie.h"
#include "core/Sortieren.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "flight/ThermikKarte.h"
#include "platform/Report.h"
#include "platform/Zufall.h"
#include "render/KachelIndex.h"
#include "render/Wolken.h"
#include "render/Wolkenschatten.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/ZusatzVerkehr.h"
#include "world/Gelaende.h"

namespace gw {

std::array<Thermik, MaxThermiken> Thermiken{};
std::int32_t ThermikAnzahl = 0, ThermikMax = 0, ThermikSoll = 0, ThermikSchrittAnzahl = 0, ThermikZeiger = 0;
std::int32_t ThermikAenderung = 0, LetzteGeaenderteThermik = 0;
std::int32_t AktThermik = KeineThermik;
std::array<std::int32_t, MaxSichtbareThermiken> SichtbareThermiken{};
std::int32_t SichtbareThermikAnzahl = 0;
float ThermikXMin = 0, ThermikXMax = 0, ThermikYMin = 0, ThermikYMax = 0;

namespace {

// The occupancy grid of the first fill: 500 x 500 cells of 1000 m from the
// world origin.  Cells outside it count as free.
constexpr int BelegtZellen = 500;
std::array<std::array<bool, BelegtZellen>, BelegtZellen> g_belegt{};

bool ZelleBelegt(std::int64_t i, std::int64_t j) {
  if (i < 0 || j < 0 || i >= BelegtZellen || j >= BelegtZellen) return false;
  return g_belegt[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

// Maps a coordinate to its 1000 m cell: 12345 m gives cell 12. The range test comes before Trunc
// so that huge values never reach the integer conversion.
std::int64_t BelegtIndex(float v) {
  const double c = static_cast<double>(v) / 1000.0;
  if (!(c > -1e9 && c < 1e9)) return -1;  // also NaN: outside
  return Trunc(c);
}

// Looks at the cell of the point and its eight neighbours; a point at (12500, 7200) tests cells 11
// to 13 by 6 to 8. Inside the grid, two thermals of one fill are therefore at least two cells
// apart on one axis, which means more than 1000 m, without comparing every pair.
bool Umgebung3x3Frei(float x, float y) {
  const std::int64_t ci = BelegtIndex(x), cj = BelegtIndex(y);
  for (std::int64_t i = ci - 1; i <= ci + 1; ++i)
    for (std::int64_t j = cj - 1; j <= cj + 1; ++j)
      if (ZelleBelegt(i, j)) return false;
  return true;
}

void Belege(float x, float y) {
  const std::int64_t i = BelegtIndex(x), j = BelegtIndex(y);
  // Also drops the -1 that BelegtIndex returns for NaN or huge coordinates, which would index
  // outside the array.
  if (i < 0 || j < 0 || i >= BelegtZellen || j >= BelegtZellen) return;
  g_belegt[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = true;
}

// The blocked area around each thermal is a square, since both axes must be closer than 1000 m.
// During a replacement the old record is still in the table, so the new place also keeps clear of
// the old one.
bool AbstandFrei(float x, float y) {
  for (std::int32_t j = 0; j < ThermikAnzahl; ++j) {
    const Thermik& t = Thermiken[static_cast<std::size_t>(j)];
    if (std::fabs(t.X - x) < 1000.0f && std::fabs(t.Y - y) < 1000.0f) return false;
  }
  return true;
}

// Rise time and column of a thermal; an inert thermal has neither.
void Saeule(Thermik& t, float lebensfaktor) {
  if (ThermikTraege(t)) {
    t.Steigzeit = 0;
    t.SaeulenKopf = 0;
    t.SaeulenFuss = 0;
    return;
  }
  // Steigzeit must be up to date here. Example: Staerke 2, Obergrenze -1200, Steigzeit 600,
  // Lebensfaktor 4, Alter 300 give a head at -600 and a foot at 4800 - 600 = 4200. At Alter 3000,
  // (4 + 1) times Steigzeit, the foot reaches -1200, the top. Neither end is clamped to
  // Obergrenze.
  t.SaeulenKopf = -t.Staerke * t.Alter;
  t.SaeulenFuss = t.Steigzeit * lebensfaktor * t.Staerke + t.SaeulenKopf;
}

// Obergrenze is negative above z = 0, so the minus makes the time positive. The threshold avoids
// dividing by zero or a tiny strength, and the 0 it yields makes ThermikTraege report the thermal
// as inert.
void Steigzeit(Thermik& t) {
  t.Steigzeit = t.Staerke > 0.01f ? -t.Obergrenze / t.Staerke : 0.0f;
}

// Tests height only; the callers judge horizontal nearness by AbstandSegler. The column of an
// inert thermal is 0 to 0, which no z satisfies with strict comparisons.
bool ImKern(const Thermik& t, float z) {
  return z > t.SaeulenKopf && z < t.SaeulenFuss;
}

Thermik& T(std::int32_t i) {
  return Thermiken[static_cast<std::size_t>(i)];
}

std::int32_t ListenPlatz(std::int32_t j) {
  for (std::int32_t p = 0; p < SichtbareThermikAnzahl; ++p)
    if (SichtbareThermiken[static_cast<std::size_t>(p)] == j) return p;
  return -1;
}

// p must be a valid slot. Closing the gap keeps the order by distance but moves later thermals to
// other cloud slots, so the clouds need a rebuild afterwards.
void AusListe(std::int32_t p) {
  T(SichtbareThermiken[static_cast<std::size_t>(p)]).Sichtbar = 0;
  for (std::int32_t q = p; q + 1 < SichtbareThermikAnzahl; ++q)
    SichtbareThermiken[static_cast<std::size_t>(q)] = SichtbareThermiken[static_cast<std::size_t>(q + 1)];
  --SichtbareThermikAnzahl;
}

// Appends thermal j to the visible list.  A full list keeps its nearest
// entries: j takes the place of the farthest one when it is nearer.
// Returns true when the list changed.
bool InListe(std::int32_t j) {
  // No check for duplicates happens here: callers rely on Sichtbar, ListenPlatz or a freshly
  // emptied list. AbstandAuge of j must be current.
  if (SichtbareThermikAnzahl < MaxSichtListe) {
    SichtbareThermiken[static_cast<std::size_t>(SichtbareThermikAnzahl++)] = j;
    T(j).Sichtbar = 1;
    return true;
  }
  // The whole list is searched because its order may be out of date between two sorts, so the last
  // slot need not be the farthest.
  std::int32_t fern = 0;
  for (std::int32_t p = 1; p < SichtbareThermikAnzahl; ++p)
    if (T(SichtbareThermiken[static_cast<std::size_t>(p)]).AbstandAuge >
        T(SichtbareThermiken[static_cast<std::size_t>(fern)]).AbstandAuge)
      fern = p;
  // On equal distance the entry already listed stays, so ties do not change the list.
  if (!(T(j).AbstandAuge < T(SichtbareThermiken[static_cast<std::size_t>(fern)]).AbstandAuge)) {
    T(j).Sichtbar = 0;
    return false;
  }
  T(SichtbareThermiken[static_cast<std::size_t>(fern)]).Sichtbar = 0;
  SichtbareThermiken[static_cast<std::size_t>(fern)] = j;
  T(j).Sichtbar = 1;
  return true;
}

void Abstaende(Thermik& t) {
  t.AbstandSegler = Entfernung2D(t.X, t.Y, SegelflugzeugX, SegelflugzeugY);
  t.AbstandAuge = EntfernungVonAuge2D(t.X, t.Y);
}

void AlleWolkenNeu() {
  // Sorting has to come first: slot p owns cloud p, and a sort can hand any slot to another
  // thermal, so every cloud is updated after it and the shadows last.
  SortSichtbareThermiken();
  for (std::int32_t p = 0; p < SichtbareThermikAnzahl; ++p) UpdateWolke(p, 1);
  BerechneWolkenSchatten();
}

}  // namespace

bool ThermikGueltig(std::int32_t i) {
  return i >= 0 && i < ThermikAnzahl && i < MaxThermiken;
}

bool ThermikTraege(const Thermik& t) {
  // The negated comparisons make a NaN strength or rise time count as inert.
  return !(t.Staerke > 0.01f) || !(t.Steigzeit > 0);
}

float WolkenbasisZurZeit(double t) {
  const double T = KonvektionsZeit, H = KonvektionsMax;
  // Rises in a straight line to H at time T and then falls as T / t. With T = 50000 and H = 2000,
  // t = 25000 gives 1000 and t = 62500 gives 1600. The result is kept within 700 to 3200, and a
  // non-finite one becomes 700.
  double basis = t < T ? t / T * H : (t != 0 ? T / t * H : 0.0);
  if (!std::isfinite(basis)) basis = 700.0;
  return static_cast<float>(std::min(std::max(basis, 700.0), 3200.0));
}

// With ThermikMax = 100 the target is 30 at 34200 s, 60 at 36000, 80 at 39600, 100 from 43200 to
// 54000 and 50 at 63000. The band is chosen by the rounded time so that no fraction falls between
// two bands; a time just under 32400 can round into the first one, where the max with 0 stops a
// negative count.
void ThermikAnzahlTageszeit(float t) {
  const std::int64_t s = Round(t);
  const double M = ThermikMax, td = t;
  double soll = 0;
  if (s >= 32400 && s <= 36000)
    soll = static_cast<double>(Round(std::max(0.0, 0.6 * M * (td - 32400) / 3600)));
  else if (s >= 36001 && s <= 43200)
    soll = static_cast<double>(Round(0.4 * M * (td - 36000) / 7200 + 0.6 * M));
  else if (s >= 43201 && s <= 54000)
    soll = M;
  else if (s >= 54001 && s <= 72000)
    soll = static_cast<double>(Round(std::max(0.0, M - M * (td - 54000) / 18000)));
  // The lower bound applies at night and even when ThermikMax is 0.
  soll = std::min(std::max(soll, 2.0), static_cast<double>(MaxThermiken));
  ThermikSoll = static_cast<std::int32_t>(soll);
}

void InitThermik() {
  const double w = static_cast<double>(Trunc((static_cast<double>(SceneryXMax) - SceneryXMin) / 1000.0));
  const double h = static_cast<double>(Trunc((static_cast<double>(SceneryYMax) - SceneryYMin) / 1000.0));
  // The density per square kilometre grows with WetterStufe: at 5 it is about 0.0707, so 100 x 80
  // km ask for 566 thermals.
  const float s = static_cast<float>(std::sin(9.0 * WetterStufe / 57.3) * 0.1);
  double max = static_cast<double>(Round(w * h * s));
  // Written as a negation so that NaN becomes 0 as well.
  if (!(max >= 0)) max = 0;
  if (max > MaxThermiken) {
    ReportWarning("the scenery asks for " + std::to_string(static_cast<long long>(max)) +
                  " thermals; the thermal table holds " + std::to_string(MaxThermiken));
    max = MaxThermiken;
  }
  ThermikMax = static_cast<std::int32_t>(max);
  // Needs ThermikMax from the line above and sets ThermikSoll, from which the step size below is
  // taken.
  ThermikAnzahlTageszeit(static_cast<float>(StartZeit));
  ThermikZeiger = 0;
  ThermikSchrittAnzahl = ThermikSoll / 4;
  LetzteGeaenderteThermik = KeineThermik;
  ThermikAenderung = 0;
}

// Multiplies a north-south slope term by a wind term. A height value 30 m smaller in the north
// than in the south gives a = 0.8; one 25 m smaller downwind than upwind at Windstaerke 10 gives b
// = 0.9; together 0.72.
float ThermikGelaendeFaktor(float x, float y) {
  const float a = 1.0f + (GetTerrainHeight(x, y - 200) - GetTerrainHeight(x, y + 200)) / 150.0f;
  const float sd = std::sin(Windrichtung), cd = std::cos(Windrichtung);
  const float unten = GetTerrainHeight(x + 200 * sd, y - 200 * cd);  // downwind
  const float oben = GetTerrainHeight(x - 200 * sd, y + 200 * cd);   // upwind
  const float b = 1.0f + (unten - oben) * Windstaerke / 2500.0f;
  const double f = static_cast<double>(a) * b;
  return static_cast<float>(std::min(std::max(f, 0.02), 2.0));
}

bool ErzeugeThermiken(std::int32_t n) {
  // UpdateThermiken wraps drifting thermals at these bounds, so they must be set before its first
  // step.
  ThermikXMin = SceneryXMin + 500;
  ThermikXMax = SceneryXMax - 500;
  ThermikYMin = SceneryYMin + 500;
  ThermikYMax = SceneryYMax - 500;
  const double Bx = static_cast<double>(Trunc(static_cast<double>(ThermikXMax) - ThermikXMin));
  const double By = static_cast<double>(Trunc(static_cast<double>(ThermikYMax) - ThermikYMin));

  // 9999 lies above MaxThermiken, so it can never be mistaken for an index.
  const bool fuellung = n == KeineThermik;
  std::int32_t i = 0, ende = 0;
  if (fuellung) {
    ende = std::min(ThermikSoll, MaxThermiken);
    ThermikAnzahl = 0;
    for (auto& zeile : g_belegt) zeile.fill(false);
  } else {
    // n may be at most the first free index, which keeps the table without gaps.
    if (n < 0 || n > ThermikAnzahl || n >= MaxThermiken) return false;
    i = n;
    ende = n + 1;
  }
  const std::int64_t grenze = fuellung ? MaxVersucheFuellung : MaxVersucheEinzeln;
  const std::int32_t W = WetterStufe;
  std::int64_t versuche = 0;
  while (i < ende) {
    // The limit counts the attempts of the whole fill, not those of each thermal; every rejected
    // candidate returns here through continue.
    if (versuche++ >= grenze) {
      if (fuellung) {
        ReportWarning("thermals: only " + std::to_string(i) + " of " + std::to_string(ende) +
                      " placed after " + std::to_string(grenze) + " attempts; the rest follow in flight");
        ThermikAnzahl = i;
      }
      return false;
    }
    const float x = static_cast<float>(Random() * Bx + ThermikXMin);
    const float y = static_cast<float>(ThermikYMax - Random() * By);
    // The fill must use the grid: ThermikAnzahl stays 0 until it ends, so AbstandFrei would find
    // nothing to compare with.
    if (fuellung ? (i > 0 && !Umgebung3x3Frei(x, y)) : !AbstandFrei(x, y)) continue;

    const std::int32_t k = ThermikKarteKlasse(x, y);
    // The weight is the inverse chance of acceptance: class 3 gives 4, class 5 gives 16. A terrain
    // factor of 0.5 then turns 16 into 8, one acceptance in eight.
    std::int64_t w = k == 0 ? 0 : static_cast<std::int64_t>(k - 1) * (k - 1);
    const float f = ThermikGelaendeFaktor(x, y);
    if (f < 0.4f) {
      w = 0;
      // This changes the map itself, so later lookups there see class 0. The local k keeps the
      // class read before and still decides the strength below.
      if (k != 0) SetThermikKarteKlasse(0, x, y);
    } else {
      w = Round(static_cast<double>(w) * f);
    }
    // Drawn before the acceptance test, so rejected candidates use up this draw too; moving it
    // would shift the random sequence.
    const float lebensfaktor = f > 0.5f ? static_cast<float>(4.0 + 4.0 * Random()) : 4.0f;
    if (Random(static_cast<std::int32_t>(std::min<std::int64_t>(w, INT32_MAX))) != 0) continue;

    Thermik& t = T(i);
    t.Lebensfaktor = lebensfaktor;
    t.Formnummer = Random(50);
    t.Typ = 'b';
    // The share of type 'a' grows with the weather level: 2 in 10, then 5 in 10, then 8 in 10.
    if (W >= 1 && W <= 4) {
      if (Random(10) <= 1) t.Typ = 'a';
    } else if (W >= 5 && W <= 7) {
      if (Random(10) <= 4) t.Typ = 'a';
    } else if (W >= 8 && W <= 10) {
      if (Random(10) <= 7) t.Typ = 'a';
    }
    const float Wf = static_cast<float>(W);
    // With W = 5 and class 3 the strength lies between 2.8 and 4.8 before the type factor, with
    // class 0 between 2.5 and 5. Class 1 gives 0, and a high class in weak weather goes negative
    // (W = 1, class 4); both make an inert thermal.
    if (k > 1)
      t.Staerke = static_cast<float>((Random() * Wf + 2 * Wf - static_cast<float>(k)) * 0.4);
    else if (k == 0)
      t.Staerke = static_cast<float>(Random() * Wf / 2 + Wf / 2);
    else
      t.Staerke = 0;
    t.Staerke *= t.Typ == 'b' ? 4.0f / 3.0f : 3.0f / 4.0f;
    t.Klasse = k;
    t.RadiusFaktorUnten = static_cast<float>(180 - Random(100)) / 100.0f;
    t.RadiusFaktorOben = static_cast<float>(180 - Random(100)) / 100.0f;
    t.X = x;
    t.Y = y;
    // Must precede Steigzeit, which divides this height by the strength.
    t.Obergrenze = -Wolkenbasis + GetTerrainHeight(x, y) / 2;
    Steigzeit(t);
    t.Drehrichtung = i % 2 == 1 ? 1 : -1;
    t.Alter = 0;
    if (fuellung) {
      // An inert thermal keeps the draw of its age; the age stays 0.
      const bool traege = ThermikTraege(t);
      // Random ages give the first population thermals at every stage instead of letting all die
      // together. With Steigzeit 600 and Lebensfaktor 5 the age runs from 0 to 4199 here and up to
      // 3000 in the earlier hours, both below the death limit of 4800.
      if (SimZeit >= 36000) {
        const double bis = traege ? 0.0 : static_cast<double>(Round((t.Lebensfaktor + 2) * t.Steigzeit));
        const std::int32_t a = Random(static_cast<std::int32_t>(std::min(bis, 2147483647.0)));
        if (!traege) t.Alter = static_cast<float>(a);
      } else {
        const double r = Random();
        if (!traege) t.Alter = static_cast<float>((1 - r) * t.Lebensfaktor * t.Steigzeit);
      }
    }
    t.Sichtbar = 0;
    t.Aufloesend = 0;
    // The foot starts with a fixed factor of 7; the thermal's own Lebensfaktor takes over when
    // UpdateThermiken visits it.
    Saeule(t, 7.0f);
    ++i;
    if (fuellung) Belege(x, y);
  }
  if (fuellung) ThermikAnzahl = i;
  return true;
}

void LoescheThermik(std::int32_t i) {
  if (!ThermikGueltig(i)) return;
  // Shifting keeps the order, so each later index drops by exactly one. SichtbareThermiken is not
  // renumbered here: the caller reports -1 in ThermikAenderung and UpdateThermikSicht rebuilds the
  // list.
  for (std::int32_t j = i; j + 1 < ThermikAnzahl; ++j) T(j) = T(j + 1);
  --ThermikAnzahl;
  // Indices of the thermals after it move down; the deleted one is gone.
  auto umnummern = [i](std::int32_t& nr) {
    if (nr == i)
      nr = KeineThermik;
    else if (nr > i && nr != KeineThermik)
      --nr;
  };
  umnummern(AktThermik);
  for (auto& platz : PlatzVerkehr)
    for (auto& o : platz) umnummern(o.ThermikNr);
  for (auto& o : ZusatzVerkehr) {
    umnummern(o.ThermikNr);
    umnummern(o.NahThermik);
  }
}

void UpdateThermiken() {
  ThermikAenderung = 0;
  Wolkenbasis = WolkenbasisZurZeit(SimZeit);
  const std::int32_t N = ThermikAnzahl;
  const std::int32_t S = std::max(1, ThermikSchrittAnzahl);
  const float F = Framerate;
  if (N > 0 && F > 0) {
    // A thermal is visited once in N / S calls, so each visit makes up for that many frames. With
    // N = 400, S = 100 and F = 25 that is 0.16 s of drift and, because of the halving, 0.08 age
    // units.
    const float a = static_cast<float>(N) / static_cast<float>(S) / F / 2.0f;
    const float dx = static_cast<float>(N) * WindX / static_cast<float>(S) / F;
    const float dy = static_cast<float>(N) * WindY / static_cast<float>(S) / F;
    // A call makes at most one change: a thermal deleted, re-created or
    // added.  A re-creation that finds no place counts as that change too,
    // or the visits would try it again and again on a map that has little
    // room: the thermal keeps its record and is tried again at its next
    // visit.
    bool geaendert = false;
    for (std::int32_t besuch = 0; besuch < S && ThermikAnzahl > 0 && !geaendert; ++besuch) {
      // The count may have shrunk since the last call, so the cursor is checked before use.
      if (ThermikZeiger < 0 || ThermikZeiger >= ThermikAnzahl) ThermikZeiger = 0;
      const std::int32_t i = ThermikZeiger;
      Thermik& t = T(i);
      t.X += dx;
      t.Y += dy;
      // A thermal that drifts out re-enters at the opposite edge, so the wind does not empty the
      // scenery.
      if (t.X < ThermikXMin)
        t.X = ThermikXMax;
      else if (t.X > ThermikXMax)
        t.X = ThermikXMin;
      if (t.Y < ThermikYMin)
        t.Y = ThermikYMax;
      else if (t.Y > ThermikYMax)
        t.Y = ThermikYMin;
      // Cloud base and terrain have changed since the last visit, and with them the rise time and
      // the age at which the thermal dies.
      t.Obergrenze = -Wolkenbasis + GetTerrainHeight(t.X, t.Y) / 2;
      Steigzeit(t);
      const std::int32_t k = ThermikKarteKlasse(t.X, t.Y);
      // The class below scales ageing: class 1 at the plain rate, class 5 at 1.4 times, class 0 at
      // 0.9 times. Over class 255 the age stands still.
      if (k != 255) t.Alter += (static_cast<float>(k - 1) / 10.0f + 1.0f) * a;
      if (ThermikTraege(t) || t.Alter >= (t.Lebensfaktor + 3) * t.Steigzeit) {
        // Above the target a dead thermal is removed, otherwise its record is reused; this is how
        // the number falls towards evening.
        if (ThermikAnzahl > ThermikSoll) {
          LoescheThermik(i);
          ThermikAenderung = -1;
          LetzteGeaenderteThermik = i;
        } else if (ErzeugeThermiken(i)) {
          ThermikAenderung = 2;
          LetzteGeaenderteThermik = i;
        }
        geaendert = true;
      }
      // After a deletion index i holds the thermal that moved down, or none if the last one went,
      // hence the bound check.
      if (i < ThermikAnzahl) Saeule(T(i), T(i).Lebensfaktor);
      ++ThermikZeiger;
      if (ThermikZeiger >= ThermikAnzahl) ThermikZeiger = 0;
    }
    if (geaendert) return;
  }
  if (FrameZaehler % 50 == 0) ThermikAnzahlTageszeit(static_cast<float>(SimZeit));
  // The new record is written just beyond the count, and the count rises only on success, so a
  // failed attempt leaves no trace.
  if (ThermikAnzahl < ThermikSoll && ThermikAnzahl < MaxThermiken && ErzeugeThermiken(ThermikAnzahl)) {
    ThermikAenderung = 1;
    LetzteGeaenderteThermik = ThermikAnzahl;
    ++ThermikAnzahl;
  }
}

void InitThermikListe(std::int32_t) {
  AktThermik = KeineThermik;
  float best = 1000000.0f;
  SichtbareThermikAnzahl = 0;
  const float G = WolkenSichtweite + 1000;
  for (std::int32_t j = 0; j < ThermikAnzahl; ++j) {
    Thermik& t = T(j);
    Abstaende(t);
    t.Sichtbar = 0;
    // Among the thermals whose column spans the glider's height, the nearest one wins.
    if (t.AbstandSegler <= best && ImKern(t, SegelflugzeugZ)) {
      AktThermik = j;
      best = t.AbstandSegler;
    }
    if (t.AbstandAuge < G) InListe(j);
  }
  if (SichtbareThermikAnzahl > 1) AlleWolkenNeu();
  ThermikZeiger = 0;
}

// Works with the stored AbstandAuge and does not refresh it.
void BaueSichtListe() {
  SichtbareThermikAnzahl = 0;
  const float G = WolkenSichtweite + 1000;
  for (std::int32_t j = 0; j < ThermikAnzahl; ++j) {
    Thermik& t = T(j);
    t.Sichtbar = 0;
    if (t.AbstandAuge < G) InListe(j);
  }
}

void UpdateThermikSicht() {
  const float G = WolkenSichtweite + 1000;
  const std::int32_t takt = std::max(1, ThermikSichtTakt);
  bool geaendert = false;
  bool vollerScan = ThermikAenderung == 0;
  if (ThermikAenderung != 0) {
    const std::int32_t j = LetzteGeaenderteThermik;
    if (ThermikAenderung > 0 && ThermikGueltig(j)) {
      Thermik& t = T(j);
      Abstaende(t);
      // The validity test comes first because AktThermik may be 9999, which must not index the
      // table.
      const bool naeher = !ThermikGueltig(AktThermik) || t.AbstandSegler <= T(AktThermik).AbstandSegler;
      if (naeher && ImKern(t, SegelflugzeugZ)) AktThermik = j;
      if (ThermikAenderung == 2) {
        const std::int32_t p = ListenPlatz(j);
        if (p >= 0) {
          if (t.AbstandAuge < G)
            t.Sichtbar = 1;
          else
            AusListe(p);
        } else if (t.AbstandAuge < G) {
          InListe(j);
        }
        // Set even if the slot is unchanged, because its cloud still belongs to the thermal that
        // was replaced.
        geaendert = true;
      } else if (t.AbstandAuge < WolkenSichtweite) {
        geaendert = InListe(j);
      }
    } else if (ThermikAenderung < 0) {
      BaueSichtListe();
      geaendert = true;
    }
    // A step that changes a thermal on every call must not starve the
    // full scan, which refreshes the distances and the glider's thermal.
    vollerScan = FrameZaehler % takt == 0;
  }
  if (vollerScan) {
    float best = 1000000.0f;
    for (std::int32_t j = 0; j < ThermikAnzahl; ++j) {
      Thermik& t = T(j);
      // A cheap test that spares most distance calculations; the square encloses the circle of
      // radius G, so no thermal within range is missed.
      const bool imQuadrat = std::fabs(AugeX - t.X) < G && std::fabs(AugeY - t.Y) < G;
      const bool imKern = ImKern(t, SegelflugzeugZ);
      if (imQuadrat)
        Abstaende(t);
      else if (imKern)
        t.AbstandSegler = Entfernung2D(t.X, t.Y, SegelflugzeugX, SegelflugzeugY);
      if (imKern && t.AbstandSegler <= best) {
        AktThermik = j;
        best = t.AbstandSegler;
      }
      if (imQuadrat && t.AbstandAuge < G) {
        if (t.Sichtbar == 1) {
          const std::int32_t p = ListenPlatz(j);
          if (p >= 0)
            UpdateWolke(p, 0);
          else
            geaendert = InListe(j) || geaendert;
        } else {
          geaendert = InListe(j) || geaendert;
        }
      } else if (t.Sichtbar == 1) {
        // The loop runs over table indices, so closing a gap in the list does not disturb it.
        const std::int32_t p = ListenPlatz(j);
        if (p >= 0) AusListe(p);
        t.Sichtbar = 0;
        geaendert = true;
      }
    }
  }
  // The regular rebuild is needed without any change too, since the moving eye alters the order by
  // distance.
  if (geaendert || FrameZaehler % takt == 0) {
    if (SichtbareThermikAnzahl > 0) AlleWolkenNeu();
  } else {
    // Between rebuilds, clouds nearer than 5000 are updated on each call and farther ones only on
    // every eighth frame.
    const bool alle = FrameZaehler % 8 == 0;
    for (std::int32_t p = 0; p < SichtbareThermikAnzahl; ++p)
      if (alle || Wolken[static_cast<std::size_t>(p)].Abstand < 5000) UpdateWolke(p, 0);
  }
}

void QuickSortThermiken(std::int32_t l, std::int32_t r,
                        std::array<std::int32_t, MaxSichtbareThermiken>& liste) {
  SortiereIndexliste(liste, l, r, [](std::int32_t t) { return T(t).AbstandAuge; });
}

void SortSichtbareThermiken() {
  // The guard keeps an empty list from passing -1 as the right bound.
  if (SichtbareThermikAnzahl > 0) QuickSortThermiken(0, SichtbareThermikAnzahl - 1, SichtbareThermiken);
}

}  // namespace gw
