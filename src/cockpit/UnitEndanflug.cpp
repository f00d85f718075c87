#include "cockpit/UnitEndanflug.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/Report.h"
#include "platform/TextDatei.h"
#include "platform/Zufall.h"

namespace gw {

std::int32_t FlapCount = 0;
std::array<std::array<float, EndanflugMaxKlappen + 1>, EndanflugPolarZeilen> FlapPolarTable{};
std::array<float, EndanflugMaxKlappen + 1> FlapVne{};
float EndanflugInduziert84 = 0, EndanflugInduziert85 = 0, EndanflugKf = 0, EndanflugFlaeche = 0;
std::array<std::array<float, EndanflugMaxKlappen + 1>, GleitZeilen> GleitTabelle{};
std::array<std::int32_t, EndanflugMaxKlappen + 1> GleitMaxStufe{};
std::array<BestFlapEintrag, EndanflugMaxKlappen> BestFlapList{};
std::int32_t BestFlapAnzahl = 0;
float EndanflugMasse = 0, EndanflugDichte = 0;
Byte EndanflugVerfuegbar = 0;

namespace {

constexpr double G = 9.81;
constexpr double Pi = 3.141592653589793;

bool KlappeGueltig(std::int32_t k) {
  return k >= 1 && k <= FlapCount;
}

// The glide state of one flap at one speed: the values that the searches
// over the speed carry.
struct Zustand {
  float Fahrt = 0;          // km/h
  float Sinken = 0;         // m/s, positive down
  float Grundfahrt = 0;     // km/h along the course
  float Kurs = 0;           // heading to steer, degrees
  float E = 0;              // glide ratio through the air
  float GrundE = 0;         // glide ratio over the ground
  bool Windfehler = false;  // the wind leaves no way to the goal
};

// Wind triangle: false when the wind across the course is stronger than the
// airspeed (no drift angle exists) or the airspeed is not positive; the
// heading then points into the wind.
bool WindTriangle(float& Grundfahrt, float& Kurs, float Windfahrt, float Windrichtung, float Zielkurs,
                  float Fahrt) {
  const double delta = (static_cast<double>(Windrichtung) - Zielkurs) * Pi / 180.0;
  const double s = Fahrt > 0 ? std::sin(delta) * Windfahrt / Fahrt : 2.0;
  if (!(std::fabs(s) <= 1.0)) {
    Grundfahrt = static_cast<float>(Fahrt - Windfahrt);
    Kurs = Windrichtung;
    return false;
  }
  const double beta = std::asin(s);
  Grundfahrt = static_cast<float>(Fahrt * std::cos(beta) - Windfahrt * std::cos(delta));
  Kurs = static_cast<float>(Zielkurs + beta * 180.0 / Pi);
  return true;
}

// The CL at which flap k has glide ratio E on the fast side of its polar
// (rows 1 .. the best-glide row, where the ratio rises with CL); the best
// glide's CL for a ratio above the best; 0 when there is none.
float ClFromPolarValue(std::int32_t k, float E) {
  const std::int32_t top = GleitMaxStufe[static_cast<std::size_t>(k)];
  auto g = [k](std::int32_t r) {
    return GleitTabelle[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
  };
  if (top <= 0 || !(E > 0)) return 0;
  if (E > g(top)) return static_cast<float>(top) / 100.0f;
  // The first row whose ratio reaches E: the search brackets E between it
  // and the row before.
  std::int32_t low = 1, high = top;
  while (low <= high) {
    const std::int32_t mid = (low + high) / 2;
    if (g(mid) >= E)
      high = mid - 1;
    else
      low = mid + 1;
  }
  low = std::min(low, top);
  float d = g(low) - g(low - 1);
  if (d == 0) d = 0.001f;
  return static_cast<float>(low - 1) / 100.0f + (E - g(low - 1)) * 0.01f / d;
}

void GlideStateForFlap(Zustand& z, float Windfahrt, float Windrichtung, float Zielkurs, std::int32_t k) {
  float cl = ClFromPolarValue(k, z.E);
  if (!(cl > 0)) {
    z.Fahrt = 0;
    return;
  }
  z.Fahrt = SpeedFromCl(cl);
  const float vne = FlapVne[static_cast<std::size_t>(k)];
  if (z.Fahrt > vne) {
    z.Fahrt = vne;
    cl = ClFromSpeed(vne);
    z.E = cl / FlapPolarCd(k, cl);
  }
  if (std::fabs(z.E) < 1e-4f) z.E = 1e-4f;
  z.Sinken = z.Fahrt / z.E / 3.6f;
  z.Windfehler = !WindTriangle(z.Grundfahrt, z.Kurs, Windfahrt, Windrichtung, Zielkurs, z.Fahrt);
  if (std::fabs(z.Sinken) < 1e-5f) z.Sinken = 1e-5f;
  z.GrundE = z.Grundfahrt / z.Sinken / 3.6f;
}

// What one call asks for: the way to the goal, the wind, the height
// available for the glide and the energy of the present speed.
struct Ziel {
  float Windfahrt = 0, Windrichtung = 0, Zielkurs = 0;
  float d = 0;    // distance, m
  float hd = 0;   // height difference, m
  double e0 = 0;  // (present speed in m/s)^2
};

// The glide state of flap k at airspeed v (km/h), straight from the polar:
// the searches below work on the speed, so no step of theirs is coarser
// than they ask for.
void GlideStateAtSpeed(Zustand& z, float v, const Ziel& ziel, std::int32_t k) {
  const float cl = ClFromSpeed(v);
  z.Fahrt = v;
  z.E = cl / FlapPolarCd(k, cl);
  if (std::fabs(z.E) < 1e-4f) z.E = 1e-4f;
  z.Sinken = v / z.E / 3.6f;
  z.Windfehler = !WindTriangle(z.Grundfahrt, z.Kurs, ziel.Windfahrt, ziel.Windrichtung, ziel.Zielkurs, v);
  if (std::fabs(z.Sinken) < 1e-5f) z.Sinken = 1e-5f;
  z.GrundE = z.Grundfahrt / z.Sinken / 3.6f;
}

float Energiehoehe(float v, double e0) {
  const double vs = v / 3.6;
  return static_cast<float>((vs * vs - e0) / 2 / G);
}

// The height a glide to the goal in state z needs: the glide over the
// ground plus the change to its speed; infinite when it makes no way.
double Bedarf(const Zustand& z, const Ziel& ziel) {
  if (!(z.Fahrt > 0) || z.Windfehler || !(z.Grundfahrt > 0) || !(z.GrundE > 0))
    return std::numeric_limits<double>::infinity();
  return ziel.d / z.GrundE + Energiehoehe(z.Fahrt, ziel.e0);
}

// The height left at the goal in state z (negative: missing).
double Marge(const Zustand& z, const Ziel& ziel) {
  return ziel.hd - Bedarf(z, ziel);
}

// a is the better glide than b: it needs less height; of two that make no
// way, the faster (more airspeed is what makes way against the wind, so
// the search moves towards the speeds that do).
bool Besser(const Zustand& a, double ba, const Zustand& b, double bb) {
  if (ba < bb) return true;
  if (ba > bb || std::isfinite(ba)) return false;
  return a.Fahrt > b.Fahrt;
}

// The fastest speed a flap may fly: its never-exceed speed, or where the
// file gives none, the speed of the glide table's first row.
float Hoechstfahrt(std::int32_t k) {
  return std::min(FlapVne[static_cast<std::size_t>(k)], SpeedFromCl(0.01f));
}

// From the best glide z, the speed up to vmax at which the glide needs the
// least height: faster than the best glide in a wind from ahead or across
// the course, the best glide itself in still air or a tailwind.  The height
// needed falls to one least value and rises after it, so a golden section
// over the speed finds it to within 0.1 km/h, however close to the best
// glide it lies.  Versuche counts the speeds tried.
void OptimizeGlideSpeed(Zustand& z, float vmax, const Ziel& ziel, std::int32_t k, std::int32_t& Versuche) {
  double bz = Bedarf(z, ziel);
  if (!(vmax > z.Fahrt)) return;
  Zustand s1 = z, s2 = z;
  auto probe = [&](Zustand& s, float v) {
    GlideStateAtSpeed(s, v, ziel, k);
    ++Versuche;
    const double b = Bedarf(s, ziel);
    if (Besser(s, b, z, bz)) {
      z = s;
      bz = b;
    }
    return b;
  };
  // A little faster needs more height: the best glide is the best speed.
  constexpr float Genauigkeit = 0.1f;  // km/h
  const Zustand start = z;
  const double bStart = bz;
  if (!Besser(s1, probe(s1, std::min(start.Fahrt + Genauigkeit, vmax)), start, bStart)) return;
  constexpr float r = 0.618034f;  // the golden section
  float lo = start.Fahrt, hi = vmax;
  float x1 = hi - r * (hi - lo), x2 = lo + r * (hi - lo);
  double b1 = probe(s1, x1), b2 = probe(s2, x2);
  for (int schritt = 0; schritt < 60 && hi - lo > Genauigkeit; ++schritt) {
    if (Besser(s1, b1, s2, b2)) {
      hi = x2;
      x2 = x1;
      s2 = s1;
      b2 = b1;
      x1 = hi - r * (hi - lo);
      b1 = probe(s1, x1);
    } else {
      lo = x1;
      x1 = x2;
      s1 = s2;
      b1 = b2;
      x2 = lo + r * (hi - lo);
      b2 = probe(s2, x2);
    }
  }
}

float SinkTangent(std::int32_t k, float v) {
  return (SinkAtSpeed(k, v + 0.1f) - SinkAtSpeed(k, v - 0.1f)) * v / 0.1f / 2 - SinkAtSpeed(k, v);
}

void Warnung(const std::string& datei, int zeile, const std::string& was) {
  ReportWarning(datei + ", line " + std::to_string(zeile) + ": " + was +
                "; the final-glide pages stay without values");
}

// Reads lines 5, 6, 17 .. 37 and 84 .. 86; false (reported) when the file
// cannot be opened or holds no number where one is needed.
bool ReadFlapPolar(const std::string& Datei) {
  TextDatei f;
  if (!f.Open(Datei)) {
    ReportWarning("aircraft data " + Datei + " not found; the final-glide pages stay without values");
    return false;
  }
  f.SetChecked(true);
  std::int32_t n = 0;
  try {
    for (int zeile = 1; zeile <= 86 && !f.Eof(); ++zeile) {
      if (zeile == 5) {
        n = f.ReadInt();
        if (n < 1 || n > EndanflugMaxKlappen)
          ReportWarning(Datei + ", line 5: " + std::to_string(n) + " flap settings, taken as " +
                        std::to_string(std::clamp(n, 1, EndanflugMaxKlappen)));
        n = std::clamp(n, 1, EndanflugMaxKlappen);
        FlapCount = n;
      } else if (zeile == 6) {
        for (std::int32_t k = 1; k <= n; ++k) FlapVne[static_cast<std::size_t>(k)] = f.ReadReal() * 3.6f;
      } else if (zeile >= 17 && zeile <= 37) {
        auto& row = FlapPolarTable[static_cast<std::size_t>(zeile - 17)];
        for (std::int32_t k = 0; k <= n; ++k) row[static_cast<std::size_t>(k)] = f.ReadReal();
      } else if (zeile == 84) {
        EndanflugInduziert84 = f.ReadReal();
      } else if (zeile == 85) {
        EndanflugInduziert85 = f.ReadReal();
      } else if (zeile == 86) {
        EndanflugFlaeche = f.ReadReal();
      }
      f.SkipLine();
    }
  } catch (const TextDateiFehler& e) {
    ReportWarning(std::string(e.what()) + "; the final-glide pages stay without values");
    return false;
  }
  return true;
}

// The drag table's rows that the calculator reads: CL 0.0 .. 1.9, lines
// 17 .. 36 (from CL 1.9 on it takes the drag as 1.0, so line 37 is never read).
constexpr int GelesenePolarZeilen = 20;
// What a wing can have: no wing has less drag than CdMin or glides flatter
// than GleitzahlMax; a flat plate across the flow has about CdMax.
constexpr float CdMin = 0.001f, CdMax = 2.0f, GleitzahlMax = 200.0f;
constexpr float VneMax = 340.0f;                          // m/s, the speed of sound
constexpr float KfMax = 1.0f;                             // an aspect ratio of 1 / pi
constexpr float FlaecheMin = 1.0f, FlaecheMax = 1000.0f;  // m^2

// Segment i of the drag table: x from the sum of i - 1 steps of 0.1 to the
// sum of i steps, between rows i - 1 and i.
std::int32_t Segment(float x) {
  std::int32_t i = 0;
  float summe = 0;
  while (summe <= x) {
    summe += 0.1f;
    ++i;
  }
  return i;
}

float Segmentgrenze(std::int32_t i) {
  float summe = 0;
  for (std::int32_t j = 0; j < i; ++j) summe += 0.1f;
  return summe;
}

// The drag of column kk on segment i at x: the induced part exactly, the
// rest interpolated linearly between the two rows.
float SegmentCd(std::size_t kk, std::int32_t i, float x) {
  const auto& a = FlapPolarTable[static_cast<std::size_t>(i - 1)];
  const auto& b = FlapPolarTable[static_cast<std::size_t>(i)];
  const float restA = a[kk] - EndanflugKf * a[0] * a[0];
  const float restB = b[kk] - EndanflugKf * b[0] * b[0];
  const float spanne = b[0] - a[0];
  const float rest = spanne != 0 ? restA + (restB - restA) * (x - a[0]) / spanne : restA;
  return EndanflugKf * x * x + rest;
}

// The least drag of flap column kk on segment i: the drag is a parabola
// opening upwards there, so its least value lies at an end or at its vertex.
float KleinsterSegmentCd(std::size_t kk, std::int32_t i) {
  const float lo = Segmentgrenze(i - 1), hi = std::min(Segmentgrenze(i), 1.9f);
  float kleinster = std::min(SegmentCd(kk, i, lo), SegmentCd(kk, i, hi));
  const auto& a = FlapPolarTable[static_cast<std::size_t>(i - 1)];
  const auto& b = FlapPolarTable[static_cast<std::size_t>(i)];
  const float spanne = b[0] - a[0];
  if (EndanflugKf > 0) {
    // kf x^2 + (slope of the rest) x + const
    const float steigung =
        spanne != 0 ? ((b[kk] - EndanflugKf * b[0] * b[0]) - (a[kk] - EndanflugKf * a[0] * a[0])) / spanne
                    : 0;
    const float scheitel = -steigung / (2 * EndanflugKf);
    if (scheitel > lo && scheitel < hi) kleinster = std::min(kleinster, SegmentCd(kk, i, scheitel));
  }
  return kleinster;
}

// The values the calculator reads, against what a glider can have.  A
// refused drag polar leaves its flap out (Brauchbar false); a refused
// never-exceed speed leaves that flap's speeds uncapped; a refused wing
// area, induced-drag factor or CL column leaves the calculator unavailable
// (false).  Each refusal names the file and line.
bool PruefePolar(const std::string& Datei, std::array<bool, EndanflugMaxKlappen + 1>& Brauchbar) {
  Brauchbar = {};
  for (std::int32_t k = 1; k <= FlapCount; ++k) {
    float& vne = FlapVne[static_cast<std::size_t>(k)];
    if (!(vne > 0 && vne <= VneMax * 3.6f)) {
      ReportWarning(Datei + ", line 6: never-exceed speed " + WarnZahl(vne / 3.6) + " m/s of flap " +
                    std::to_string(k) + " refused; the final glide does not cap that flap's speed");
      vne = std::numeric_limits<float>::infinity();
    }
  }
  EndanflugKf = static_cast<float>(EndanflugInduziert84 / 3.14159 / EndanflugInduziert85);
  if (!(EndanflugKf >= 0 && EndanflugKf <= KfMax)) {
    Warnung(Datei, 85,
            "induced-drag values " + WarnZahl(EndanflugInduziert84) + " / " + WarnZahl(EndanflugInduziert85) +
                " give no drag factor a wing can have");
    return false;
  }
  if (!(EndanflugFlaeche >= FlaecheMin && EndanflugFlaeche <= FlaecheMax)) {
    Warnung(Datei, 86, "wing area " + WarnZahl(EndanflugFlaeche) + " m^2 is not one a glider can have");
    return false;
  }
  for (int r = 0; r < GelesenePolarZeilen; ++r) {
    const float cl = FlapPolarTable[static_cast<std::size_t>(r)][0];
    if (!(std::fabs(cl - 0.1f * static_cast<float>(r)) <= 0.05f)) {
      Warnung(Datei, 17 + r, "CL " + WarnZahl(cl) + " where the line holds CL " + WarnZahl(0.1 * r));
      return false;
    }
  }
  for (std::int32_t k = 1; k <= FlapCount; ++k) {
    const auto kk = static_cast<std::size_t>(k);
    const std::string klappe = " of flap " + std::to_string(k);
    const std::string ohne = "; the final glide leaves that flap out";
    bool gut = true;
    for (int r = 0; r < GelesenePolarZeilen && gut; ++r) {
      const float cd = FlapPolarTable[static_cast<std::size_t>(r)][kk];
      if (!(cd >= CdMin && cd <= CdMax)) {
        ReportWarning(Datei + ", line " + std::to_string(17 + r) + ": drag coefficient " + WarnZahl(cd) + klappe +
                      " is not one a wing can have" + ohne);
        gut = false;
      }
    }
    for (std::int32_t i = 1; i < GelesenePolarZeilen && gut; ++i) {
      const float cd = KleinsterSegmentCd(kk, i);
      if (!(cd >= CdMin)) {
        ReportWarning(Datei + ", lines " + std::to_string(16 + i) + " and " + std::to_string(17 + i) +
                      ": with the induced drag of lines 84 and 85 the drag" + klappe + " falls to " +
                      WarnZahl(cd) + " between them" + ohne);
        gut = false;
      }
    }
    for (std::int32_t c = 1; c < GleitZeilen && gut; ++c) {
      const float cl = static_cast<float>(c) / 100.0f;
      const float e = cl / FlapPolarCd(k, cl);
      if (!(e <= GleitzahlMax)) {
        ReportWarning(Datei + ", line " + std::to_string(17 + std::min(c / 10, GelesenePolarZeilen - 1)) +
                      ": a glide ratio of " + WarnZahl(e) + " at CL " + WarnZahl(cl) + klappe +
                      ", more than a wing gives" + ohne);
        gut = false;
      }
    }
    Brauchbar[kk] = gut;
  }
  return true;
}

}  // namespace

float FlapPolarCd(std::int32_t k, float CL) {
  if (!KlappeGueltig(k)) return 1.0f;
  const float x = std::fabs(CL);
  if (!(x < 1.9f)) return 1.0f;
  return SegmentCd(static_cast<std::size_t>(k), Segment(x), x);
}

float SpeedFromCl(float CL) {
  if (CL < 0.005f) CL = 0.005f;
  return static_cast<float>(3.6 *
                            std::sqrt(2.0 * EndanflugMasse * G / EndanflugDichte / EndanflugFlaeche / CL));
}

float ClFromSpeed(float v) {
  const double vs = v / 3.6;
  return static_cast<float>(2.0 * EndanflugMasse * G / EndanflugDichte / EndanflugFlaeche / (vs * vs));
}

float SinkAtSpeed(std::int32_t k, float v) {
  float cl = ClFromSpeed(v);
  if (std::fabs(cl) < 0.01f) cl = 0.01f;
  return v * FlapPolarCd(k, cl) / cl / 3.6f;
}

void InitEndanflug(const std::string& Datei) {
  EndanflugVerfuegbar = 0;
  FlapCount = 0;
  FlapPolarTable = {};
  FlapVne = {};
  GleitTabelle = {};
  GleitMaxStufe = {};
  BestFlapList = {};
  BestFlapAnzahl = 0;
  EndanflugKf = 0;
  std::array<bool, EndanflugMaxKlappen + 1> brauchbar{};
  if (!ReadFlapPolar(Datei) || !PruefePolar(Datei, brauchbar)) {
    FlapCount = 0;
    return;
  }

  float best = 0;
  for (std::int32_t c = 1; c < GleitZeilen; ++c) {
    const float cl = static_cast<float>(c) / 100.0f;
    for (std::int32_t k = 1; k <= FlapCount; ++k) {
      const auto kk = static_cast<std::size_t>(k);
      if (!brauchbar[kk] || GleitMaxStufe[kk] != 0) continue;
      const float e = cl / FlapPolarCd(k, cl);
      GleitTabelle[static_cast<std::size_t>(c)][kk] = e;
      if (e < GleitTabelle[static_cast<std::size_t>(c - 1)][kk]) GleitMaxStufe[kk] = c - 1;
      if (e > best) {
        best = e;
        const float letzte =
            BestFlapAnzahl > 0 ? BestFlapList[static_cast<std::size_t>(BestFlapAnzahl - 1)].Klappe : 0;
        if (static_cast<float>(k) > letzte && BestFlapAnzahl < EndanflugMaxKlappen) {
          BestFlapList[static_cast<std::size_t>(BestFlapAnzahl)] = {best, static_cast<float>(k)};
          ++BestFlapAnzahl;
        } else if (BestFlapAnzahl > 0) {
          BestFlapList[static_cast<std::size_t>(BestFlapAnzahl - 1)].Gleitzahl = best;
        }
      }
    }
  }
  if (BestFlapAnzahl <= 0) {
    ReportWarning(Datei + ": no flap has a usable drag polar; the final-glide pages stay without values");
    FlapCount = 0;
    return;
  }
  EndanflugVerfuegbar = 1;
}

bool SolveEndanflug(float& Fahrt, float& Kurs, float& Grundfahrt, float Dichte, float Masse, float Windfahrt,
                    float Windrichtung, float Zielkurs, float Entfernung, float Hoehendifferenz, float Fahrt0,
                    float& Steigen, float& Sinken, float& Gleitzahl, float& GrundGleitzahl, float& Reserve,
                    float& Energiehoehe_, std::int32_t& Klappe, std::int32_t& Iterationen) {
  EndanflugMasse = Masse;
  EndanflugDichte = Dichte;
  Iterationen = 0;

  std::int32_t flap = 1;
  Ziel ziel;
  // Every exit writes every output of this goal, the climb too: the pages
  // read a goal missing less than 10 m as reachable and show its values.
  auto schreibe = [&](const Zustand& z) {
    Fahrt = z.Fahrt;
    Kurs = std::isfinite(z.Kurs) ? z.Kurs : Zielkurs;
    Grundfahrt = z.Grundfahrt;
    Sinken = z.Sinken;
    Gleitzahl = z.E;
    GrundGleitzahl = z.GrundE;
    Energiehoehe_ = z.Fahrt > 0 ? Energiehoehe(z.Fahrt, ziel.e0) : 0;
    Klappe = flap;
    Steigen = z.Fahrt > 0 ? SinkTangent(flap, z.Fahrt) : 0;
  };
  auto unerreichbar = [&](const Zustand& z) {
    schreibe(z);
    Steigen = 0;
    Reserve = EndanflugUnerreichbar;
    return false;
  };
  // A speed that reaches the goal: its values and its margin.
  auto geloest = [&](const Zustand& z) {
    schreibe(z);
    Reserve = static_cast<float>(Marge(z, ziel));
    return true;
  };

  Zustand z;
  z.Kurs = Zielkurs;
  const bool eingabeGut = Masse > 0 && Dichte > 0 && std::isfinite(Entfernung) &&
                          std::isfinite(Hoehendifferenz) && std::isfinite(Windfahrt) && std::isfinite(Fahrt0);
  if (EndanflugVerfuegbar != 1 || BestFlapAnzahl <= 0 || !eingabeGut || std::fabs(Hoehendifferenz) < 10.0f)
    return unerreichbar(z);

  ziel.Windfahrt = Windfahrt;
  ziel.Windrichtung = Windrichtung;
  ziel.Zielkurs = Zielkurs;
  ziel.d = Entfernung * 1000.0f;
  ziel.hd = Hoehendifferenz;
  ziel.e0 = (Fahrt0 / 3.6) * (Fahrt0 / 3.6);

  // Flap phase: the first flap of the list that reaches the goal at its best
  // speed (the best glide, in a wind from ahead the speed where the glide
  // needs least height).
  bool erreichbar = false;
  float vmax = 0;
  for (std::int32_t i = 0; i < BestFlapAnzahl && !erreichbar; ++i) {
    const BestFlapEintrag& e = BestFlapList[static_cast<std::size_t>(i)];
    z = Zustand{};
    z.E = e.Gleitzahl;
    flap = std::clamp<std::int32_t>(static_cast<std::int32_t>(Round(e.Klappe)), 1, FlapCount);
    GlideStateForFlap(z, Windfahrt, Windrichtung, Zielkurs, flap);
    if (!(z.Fahrt > 0)) continue;
    vmax = std::max(Hoechstfahrt(flap), z.Fahrt);
    GlideStateAtSpeed(z, z.Fahrt, ziel, flap);
    ++Iterationen;
    OptimizeGlideSpeed(z, vmax, ziel, flap, Iterationen);
    erreichbar = Marge(z, ziel) >= 0;
  }
  if (!erreichbar) {
    schreibe(z);
    if (std::isfinite(Bedarf(z, ziel))) {
      Reserve = static_cast<float>(Marge(z, ziel));
    } else {
      // No way over the ground: the heading points into the wind.
      Kurs = Windrichtung;
      Steigen = 0;
      Reserve = EndanflugUnerreichbar;
    }
    return false;
  }

  // The fastest speed that still reaches: above the best speed z the margin
  // falls to the flap's top speed.  Where even that speed arrives
  // high (a short glide, a strong tailwind) it is flown.  Otherwise the
  // margin is bracketed between a speed that reaches and one that does not
  // and the bracket narrowed (regula falsi, the Illinois way) until a speed
  // arrives with between 0 and 1 m to spare; where that takes too long, the
  // last speed that reached is flown, with its own margin.
  Zustand oben = z;
  GlideStateAtSpeed(oben, vmax, ziel, flap);
  ++Iterationen;
  double mOben = Marge(oben, ziel);
  if (mOben >= 0) return geloest(oben);
  Zustand unten = z;
  double mUnten = Marge(unten, ziel);
  constexpr double Toleranz = 1.0;  // m
  if (mUnten <= Toleranz) return geloest(unten);
  int seite = 0;
  for (int schritt = 0; schritt < 40 && oben.Fahrt - unten.Fahrt > 1e-3f; ++schritt) {
    const float spanne = oben.Fahrt - unten.Fahrt;
    float v = unten.Fahrt + 0.5f * spanne;
    if (std::isfinite(mOben)) {
      const float t = static_cast<float>(mUnten / (mUnten - mOben));
      if (t > 0 && t < 1) v = unten.Fahrt + t * spanne;
    }
    Zustand s = z;
    GlideStateAtSpeed(s, v, ziel, flap);
    ++Iterationen;
    const double m = Marge(s, ziel);
    if (m >= 0 && m <= Toleranz) return geloest(s);
    if (m > 0) {
      unten = s;
      mUnten = m;
      if (seite > 0) mOben /= 2;
      seite = 1;
    } else {
      oben = s;
      mOben = m;
      if (seite < 0) mUnten /= 2;
      seite = -1;
    }
  }
  return geloest(unten);
}

}  // namespace gw
