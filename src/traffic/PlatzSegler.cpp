#include "traffic/PlatzSegler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Geometrie.h"
#include "core/Timing.h"
#include "flight/Aufwind.h"
#include "flight/Flugphysik.h"
#include "flight/Steigprofil.h"
#include "platform/Zufall.h"
#include "traffic/Kumpel.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/Verkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace gw {

namespace {

constexpr float RechterWinkel = 1.5706806f;  // 90 / 57.3
constexpr float Rollrate = 0.5235602f;       // 30 degrees a second
constexpr float Nickrate = 20.0f / 57.3f;    // 20 degrees a second
constexpr float Drehrate = 15.0f / 57.3f;    // on the spot, 15 degrees a second
constexpr float FuenfGrad = 0.0872600f;
constexpr float EinGrad = 0.017452f;
constexpr float Keine = 9999.0f;

struct Segler {
  std::int32_t a, k;
  Flugplatz& A;
  PlatzVerkehrObjekt& S;
  const KumpelDefinition* T;
};

Segler Hole(std::int32_t a, std::int32_t k) {
  Flugplatz& A = Flugplaetze[static_cast<std::size_t>(a)];
  const std::int32_t t = k >= 1 && k <= MaxSeglertypen ? A.Seglertypen[static_cast<std::size_t>(k - 1)] : -1;
  return {a, k, A, PlatzVerkehr[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)],
          t >= 0 && t < MaxKumpeltypen ? &KumpelDefinitionen[static_cast<std::size_t>(t)] : nullptr};
}

bool Gueltig(std::int32_t a, std::int32_t k, std::int32_t p) {
  return a >= 0 && a < AnzahlFlugplaetze && a < MaxFlugplaetze && a < PlatzVerkehrPlaetze && k >= 1 &&
         k < PlatzVerkehrSlots && p >= 0 && p < 31;
}

std::int32_t Punkte(const Flugplatz& A) {
  return std::clamp<std::int32_t>(A.AnzahlPunkteA, 1, 31);
}
std::int32_t Naechster(const Flugplatz& A, std::int32_t p) {
  return p >= Punkte(A) - 1 ? 0 : p + 1;
}
std::int32_t Voriger(const Flugplatz& A, std::int32_t p) {
  return p == 0 ? Punkte(A) - 1 : p - 1;
}
const RoutenPunkt& Pkt(const Flugplatz& A, std::int32_t p) {
  return A.PfadA[static_cast<std::size_t>(std::clamp<std::int32_t>(p, 0, 30))];
}

float Abstand(const PlatzVerkehrObjekt& S, const RoutenPunkt& P) {
  return Entfernung2D(S.x, S.y, P.x, P.y);
}
float Peilung(float x1, float y1, float x2, float y2) {
  return Richtung(x1, y1, x2, y2) / 57.3f;
}

// The bank moves toward the heading error at 30 degrees a second, at most m.
float NeueQuerlage(float turn, float r, float m) {
  const float schritt = Rollrate / Framerate;
  if (turn > r) return r < m ? std::min(r + schritt, turn) : m;
  if (turn < r) return r > -m ? std::max(r - schritt, turn) : -m;
  return r;
}

// The coordinated turn of the bank at speed V.
void Drehen(PlatzVerkehrObjekt& S, float V) {
  const float radius =
      std::fabs(S.Rollwinkel) <= 0.02f ? 10000000.0f : V * V / (std::tan(S.Rollwinkel) * 9.81f);
  S.Kurswinkel += V / Framerate / radius;
}

// The pitch toward a point dz higher (z down: S.z - P.z) at distance d.
void NickZu(PlatzVerkehrObjekt& S, float dz, float d) {
  const float soll = std::atan(dz / (d == 0 ? 0.02f : d));
  const float diff = soll - S.Nickwinkel;
  if (std::fabs(diff) > 0.02f) {
    const float schritt = Nickrate / Framerate;
    S.Nickwinkel += diff > 0 ? std::min(schritt, diff) : std::max(-schritt, diff);
  }
}

// A value that changes evenly over the rest of the leg: from v0 toward vt
// over the time the leg of dOld metres takes at the mean of both.  On the
// point itself the target holds; without any speed the value stays.
float Uebergang(float wert, float v0, float vt, float dOld) {
  const double mittel = (static_cast<double>(v0) + vt) / 2.0;
  if (!(mittel > 0)) return wert;
  const double zeit = dOld / mittel;
  if (!(zeit > 0)) return vt;
  return static_cast<float>(wert + (vt - v0) / (zeit * Framerate));
}

// The height a glide of V m/s sinking w m/s needs over `strecke` metres.
double Gleitbedarf(double strecke, float V, float w) {
  if (!(w > 0)) return 0;
  if (!(V > 0)) return std::numeric_limits<double>::infinity();
  return strecke * w / V;
}

// Turn on the spot toward the leg from point p to the next; sets
// WegBlockiert and keeps the counter at 1 while it turns.
void ZurNaechstenStrecke(Segler& g, std::int32_t p) {
  const RoutenPunkt& P = Pkt(g.A, p);
  const RoutenPunkt& N = Pkt(g.A, Naechster(g.A, p));
  const float b = Peilung(P.x, P.y, N.x, N.y);
  const float d = WinkelDiff(g.S.Kurswinkel, b);
  if (std::fabs(d) > FuenfGrad) {
    g.S.Kurswinkel += (d > 0 ? 1.0f : -1.0f) * Drehrate / Framerate;
    WegBlockiert = 1;
    g.S.Wartezaehler = 1;
  } else {
    g.S.Kurswinkel = b;
  }
}

void AugenAbstandAlle(PlatzVerkehrObjekt& S, std::int32_t takt) {
  if (FrameZaehler % takt == 0) S.AugenAbstand = EntfernungVonAuge3D(S.x, S.y, S.z);
}

// Reaching point 3 on the winch: the cable end drops from the glider and
// falls back to the winch.
void WindenAusklinken(Segler& g) {
  const Punkt3& W = g.A.Windenpunkt;
  const float d = Entfernung2D(g.S.x, g.S.y, W.x, W.y);
  SeilendeFallenLassen(g.a, g.S.x, g.S.y, g.S.z + 10.0f, std::atan2(W.z - g.S.z, d) - RechterWinkel, g.S.x,
                       g.S.y, g.S.z);
}

// Reaching point 5 on tow: the tow plane turns away and dives 100 m toward
// its circuit.
void SchleppAusklinken(Segler& g) {
  PlatzVerkehrObjekt& T = PlatzVerkehr[static_cast<std::size_t>(g.a)][0];
  T.AktPunkt = 6;
  T.Angehaengt = 9999;
  g.A.SchlepperUnterwegs = 1;
  g.A.SchlepperFuerVerkehr = 0;
  const RoutenPunkt& P4 = g.A.PfadB[4];
  const float b = Peilung(g.S.x, g.S.y, P4.x, P4.y);
  RoutenPunkt& P6 = g.A.PfadB[6];
  P6.x = g.S.x + 300.0f * std::sin(b);
  P6.y = g.S.y - 300.0f * std::cos(b);
  P6.z = g.S.z + 100.0f;
  P6.Fahrtmodus = 3;
  P6.Sinkmodus = 3;
  P6.Aktion = 0;
  T.PunktAbstand = Entfernung2D(T.x, T.y, P6.x, P6.y);
}

// The glider at point 0 starts its aero-tow behind the ready tow plane; the
// release goes to a new place 4 km out.
void SchleppStart(Segler& g) {
  PlatzVerkehrObjekt& T = PlatzVerkehr[static_cast<std::size_t>(g.a)][0];
  g.S.AktPunkt = 1;
  T.AktPunkt = 6;
  T.Angehaengt = static_cast<std::uint16_t>(g.k);
  g.A.SchlepperFuerVerkehr = 0;
  const float r1 = static_cast<float>(Random(360)) / 57.3f;
  const float r2 = static_cast<float>(Random(360)) / 57.3f;
  RoutenPunkt& P3 = g.A.PfadA[3];
  RoutenPunkt& P4 = g.A.PfadA[4];
  RoutenPunkt& P5 = g.A.PfadA[5];
  P4.x = P3.x + 2000.0f * std::sin(r1);
  P4.y = P3.y - 2000.0f * std::cos(r1);
  P4.z = GetTerrainHeight(P4.x, P4.y) - 230.0f;
  P5.x = P4.x + 2000.0f * std::sin(r2);
  P5.y = P4.y - 2000.0f * std::cos(r2);
  P5.z = GetTerrainHeight(P5.x, P5.y) - 500.0f;
  g.A.PfadB[5].x = P5.x;
  g.A.PfadB[5].y = P5.y;
  g.A.PfadB[5].z = P5.z;
}

}  // namespace

void MovePlatzSegler(std::int32_t a, std::int32_t k, std::int32_t p) {
  if (!Gueltig(a, k, p)) return;
  Segler g = Hole(a, k);
  PlatzVerkehrObjekt& S = g.S;
  const RoutenPunkt& P = Pkt(g.A, p);
  const float F = Framerate;

  // 1., 2.
  const float dOld = S.PunktAbstand;
  const float R = S.Geschw > 10.0f ? S.Geschw * 13.0f / F : S.Geschw * 30.0f / F;
  const bool niedrig = P.Aktion == 3 && S.z - GetTerrainHeight(S.x, S.y) > -100.0f;
  const bool streifen = P.Aktion == 3 && !niedrig;

  float V = 0, w = 0, soll = 0;
  if (streifen) {
    // 3. Roaming while high enough to glide back to the point.
    V = PlatzSollSpeed(a, k, p);
    w = PlatzSollSinken(a, k, p);
    if (S.Suchrichtung == Keine) S.Suchrichtung = static_cast<float>(Random(360)) / 57.3f;
    const float b = Peilung(S.x, S.y, P.x, P.y);
    const float qx = P.x + (V * std::sin(b) - WindX), qy = P.y + (-V * std::cos(b) + WindY);
    const double reserve = (P.z - S.z) - Gleitbedarf(Entfernung2D(S.x, S.y, qx, qy), V, w);
    if (reserve > 10.0) {
      const float zx = P.x + 10000.0f * std::sin(S.Suchrichtung),
                  zy = P.y - 10000.0f * std::cos(S.Suchrichtung);
      soll = Peilung(S.x, S.y, zx, zy);
    } else {
      soll = b;
    }
  } else {
    // 4. Speed and sink change evenly over the rest of the leg.
    const float V0 = p == 1 ? 0.0f : S.Geschw, Vt = PlatzSollSpeed(a, k, p);
    V = std::max(0.0f, Uebergang(S.Geschw, V0, Vt, dOld));
    const float w0 = p == 1 ? 0.0f : S.Sinken, wt = PlatzSollSinken(a, k, p);
    w = Uebergang(S.Sinken, w0, wt, dOld);
    soll = Peilung(S.x, S.y, P.x, P.y);
  }

  float richtung = 0, steigwinkel = 0;
  if (S.Geschw > 5.0f) {
    // 5. Flying.
    S.Rollwinkel = NeueQuerlage(WinkelDiff(S.Kurswinkel, soll), S.Rollwinkel, S.MaxQuerlage);
    Drehen(S, V);
    if (streifen)
      S.Nickwinkel = EinGrad;
    else
      NickZu(S, S.z - P.z, dOld);
    richtung = S.Kurswinkel;
    steigwinkel = S.Nickwinkel;
  } else {
    // 6. Rolling slowly on the ground, straight to the point.
    richtung = Peilung(S.x, S.y, P.x, P.y);
    S.Rollwinkel = 0;
    S.Nickwinkel = FuenfGrad;
  }

  // 7. Move.
  const float horizontal = std::cos(S.Nickwinkel) * V / F;
  S.x += horizontal * std::sin(richtung);
  S.y -= horizontal * std::cos(richtung);
  if (P.Aktion == 3) {
    S.x += WindSchrittX;
    S.y += WindSchrittY;
  }
  if (streifen)
    S.z += PlatzSollSinken(a, k, p) / F;
  else
    S.z -= std::sin(steigwinkel) * V / F;

  // 8. The point is reached.
  float dNew = Abstand(S, P);
  if (dNew < R) {
    if (p < Punkte(g.A) - 1) {
      const std::int32_t n = p + 1;
      S.AktPunkt = static_cast<std::uint16_t>(n);
      dNew = Abstand(S, Pkt(g.A, n));
      if (g.A.Startart == 1 && n == 4 && g.A.WindeBelegt == 1) WindenAusklinken(g);
      if (g.A.Startart == 2 && n == 6 && PlatzVerkehr[static_cast<std::size_t>(a)][0].Angehaengt == k)
        SchleppAusklinken(g);
    } else {
      S.AktPunkt = 0;
      dNew = Abstand(S, Pkt(g.A, 0));
    }
    S.Suchrichtung = Keine;
  }

  // 9.
  S.z = std::min(S.z, GetTerrainHeight(S.x, S.y) + S.Bodenabstand);
  S.Geschw = V;
  S.Sinken = w;
  S.PunktAbstand = dNew;
  AugenAbstandAlle(S, 8);
}

void MovePlatzSeglerStart(std::int32_t a, std::int32_t k, std::int32_t p) {
  if (!Gueltig(a, k, p)) return;
  Segler g = Hole(a, k);
  PlatzVerkehrObjekt& S = g.S;
  const RoutenPunkt& P = Pkt(g.A, p);
  const float F = Framerate;
  const std::int32_t n = std::clamp<std::int32_t>(g.A.AnzahlSegler, 0, PlatzVerkehrSlots - 1);
  auto& V = PlatzVerkehr[static_cast<std::size_t>(a)];

  if (P.Aktion == 10) {
    // Waiting at the point.
    if (S.Wartezaehler == 0)
      S.Wartezaehler = S.AktPunkt < 18 ? static_cast<std::int32_t>(Round(P.Fahrtmodus * F)) : 1;
    S.Wartezaehler -= 1;
    if (S.Wartezaehler <= 0) {
      WegBlockiert = 0;
      if (S.AktPunkt > 18) {
        // In the queue: the places ahead must be free, and the head of the
        // queue waits while the own glider waits for its launch here.
        const std::int32_t kopf = Punkte(g.A) - 2;
        if (S.AktPunkt == kopf && FlugGestartet == 0 && AktFlugplatz == a &&
            (StartartSchlepp == 1 || StartartWinde == 1))
          WegBlockiert = 1;
        for (std::int32_t j = 1; j <= n; ++j) {
          const std::int32_t q = V[static_cast<std::size_t>(j)].AktPunkt;
          if (S.AktPunkt < kopf ? (q == S.AktPunkt + 1 || q == S.AktPunkt + 2) : (q == kopf + 1 || q == 0))
            WegBlockiert = 1;
        }
        if (WegBlockiert == 1) S.Wartezaehler = static_cast<std::int32_t>(Round(Random(15) * F));
      }
      if (WegBlockiert == 0) ZurNaechstenStrecke(g, p);
      if (WegBlockiert == 0) {
        S.Wartezaehler = 0;
        if (p > 0 && p < Punkte(g.A) - 1) {
          S.AktPunkt = static_cast<std::uint16_t>(p + 1);
        } else if (S.AktPunkt == 0 && g.A.Startart == 2) {
          if (g.A.SchlepperFuerVerkehr == 1)
            SchleppStart(g);
          else
            S.Wartezaehler = 1;
        } else if (S.AktPunkt == 0) {
          // One glider on the winch at a time: it is busy from this step on.
          if (g.A.WindeBelegt == 0) {
            S.AktPunkt = 1;
            g.A.WindeBelegt = 1;
          } else {
            S.Wartezaehler = static_cast<std::int32_t>(Round(P.Fahrtmodus * F));
          }
        }
        S.PunktAbstand = Abstand(S, Pkt(g.A, S.AktPunkt));
      }
    }
    S.Geschw = 0;
    S.Sinken = 0;
    S.Rollwinkel = Pkt(g.A, S.AktPunkt).Winkel;
    S.Nickwinkel = S.Bodenneigung;
  } else {
    // Rolled or pushed to the point.
    const float dOld = S.PunktAbstand;
    float geschw = 0;
    if (dOld > 0.1f) {
      geschw = 1.0f;
      const float b = Peilung(S.x, S.y, P.x, P.y);
      const float d = WinkelDiff(S.Kurswinkel, b);
      if (std::fabs(d) > FuenfGrad)
        S.Kurswinkel += (d > 0 ? 1.0f : -1.0f) * Drehrate / F;
      else
        S.Kurswinkel = b;
      S.x += std::sin(S.Kurswinkel) / F;
      S.y -= std::cos(S.Kurswinkel) / F;
    } else {
      S.x += (P.x - S.x) / 2.0f;
      S.y += (P.y - S.y) / 2.0f;
      ZurNaechstenStrecke(g, p);
    }
    float dNew = Abstand(S, P);
    if (dNew < 0.1f || (dNew > dOld && dNew < Abstand(S, Pkt(g.A, Voriger(g.A, p))))) {
      const std::int32_t m = Naechster(g.A, p);
      S.AktPunkt = static_cast<std::uint16_t>(m);
      dNew = Abstand(S, Pkt(g.A, m));
    }
    if (S.AktPunkt == Punkte(g.A) - 1 || S.AktPunkt == 0) S.Kurswinkel = g.A.Pistenrichtung;
    S.Rollwinkel = Pkt(g.A, S.AktPunkt).Winkel;
    S.Nickwinkel = S.Bodenneigung;
    S.Geschw = geschw;
    S.Sinken = 0;
    S.PunktAbstand = dNew;
  }
  S.z = GetTerrainHeight(S.x, S.y) + S.Bodenabstand;
  AugenAbstandAlle(S, 16);
}

std::int32_t FindPlatzAufwind(std::int32_t a, std::int32_t k) {
  if (!Gueltig(a, k, 0)) return KeineThermik;
  PlatzVerkehrObjekt& S = PlatzVerkehr[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)];
  S.ThermikNr = KeineThermik;
  float best = 10000000.0f;
  std::int32_t wahl = KeineThermik;
  const std::int32_t n = std::clamp<std::int32_t>(ThermikAnzahl, 0, MaxThermiken);
  for (std::int32_t t = 0; t < n; ++t) {
    const Thermik& th = Thermiken[static_cast<std::size_t>(t)];
    if (!(th.SaeulenKopf < S.z && S.z < th.SaeulenFuss - 500.0f)) continue;
    if (!(std::fabs(S.x - th.X) < 5000.0f && std::fabs(S.y - th.Y) < 5000.0f)) continue;
    const float d = Entfernung2D(S.x, S.y, th.X, th.Y);
    if (d < best) {
      best = d;
      wahl = t;
    }
  }
  // Gliders that join the own glider's thermal circle its way.
  if (wahl != KeineThermik && wahl == AktThermik && ThermikSteigen > 0)
    Thermiken[static_cast<std::size_t>(wahl)].Drehrichtung = Querlage > 0 ? 1 : -1;
  return wahl;
}

void MovePlatzSeglerThermik(std::int32_t a, std::int32_t k, std::int32_t p) {
  if (!Gueltig(a, k, p)) return;
  Segler g = Hole(a, k);
  PlatzVerkehrObjekt& S = g.S;
  const float F = Framerate;

  // 1. A thermal to use.
  if (!ThermikGueltig(S.ThermikNr) || S.z > Thermiken[static_cast<std::size_t>(S.ThermikNr)].SaeulenFuss) {
    S.Verlasshoehe = S.z - 500.0f;
    S.Rueckkehrpunkt = Naechster(g.A, p);
    S.ThermikNr = FindPlatzAufwind(a, k);
  }

  // 2.
  const float V0 = S.Geschw, w0 = S.Sinken;
  const float V1 = g.T ? g.T->Polare[0][0] : 0, w1 = g.T ? g.T->Polare[0][1] : 0;
  const float V2 = g.T ? g.T->Polare[1][0] : 0, w2 = g.T ? g.T->Polare[1][1] : 0;
  const RoutenPunkt& RP = Pkt(g.A, S.Rueckkehrpunkt);
  float steigen = 0, V = V0, w = w0;
  bool kreist = false;
  if (ThermikGueltig(S.ThermikNr)) {
    // 3. Circling while the glide back to the return point is still made.
    const Thermik& th = Thermiken[static_cast<std::size_t>(S.ThermikNr)];
    const RoutenPunkt& P = Pkt(g.A, p);
    const float b = Peilung(S.x, S.y, RP.x, RP.y);
    const float qx = P.x + (V2 * std::sin(b) - WindX), qy = P.y + (-V2 * std::cos(b) + WindY);
    const double rand = (RP.z - S.z) - Gleitbedarf(Entfernung2D(S.x, S.y, qx, qy), V2, w2);
    if (rand > 0) {
      kreist = true;
      const float bt = Peilung(S.x, S.y, th.X, th.Y);
      steigen = Steigwert(S.ThermikNr, S.x, S.y, S.z);
      const float Vt = steigen > 0 ? V1 : V2, wt = steigen > 0 ? w1 : w2;
      float s = 0;
      if (std::fabs(V0 - Vt) > 0.01f) {
        s = V0 < Vt ? 0.01f : -0.01f;
        V = V0 + s;
      } else {
        V = Vt;
      }
      if (std::fabs(w0 - wt) > 0.0005f)
        w = w0 + (w0 < wt ? 0.001f : -0.001f) + s * s / 20.0f;
      else
        w = wt;
      const float seite = th.Drehrichtung > 0 ? -RechterWinkel : RechterWinkel;
      const float radius = 70.0f * V / 22.0f - (g.T ? g.T->Wort19 : 0.0f);
      const float zx = th.X + radius * std::sin(bt + seite), zy = th.Y - radius * std::cos(bt + seite);
      S.Rollwinkel =
          NeueQuerlage(WinkelDiff(S.Kurswinkel, Peilung(S.x, S.y, zx, zy)), S.Rollwinkel, S.MaxQuerlage);
      Drehen(S, V);
    }
  }
  if (!kreist) {
    // 4. No thermal, or too low to stay: on along the path from the next step.
    steigen = 0;
    S.AktPunkt = static_cast<std::uint16_t>(S.Rueckkehrpunkt);
  }

  // 5. Move, drifting with the wind.
  S.x += std::sin(S.Kurswinkel) * V / F + WindSchrittX;
  S.y += -std::cos(S.Kurswinkel) * V / F + WindSchrittY;
  S.z += (w / std::cos(S.Rollwinkel) - steigen / 1.1f) / F;
  S.Nickwinkel = EinGrad;
  S.Geschw = V;
  S.Sinken = w;

  // 6. A dissolving thermal, or the cloud base near.
  if (ThermikGueltig(S.ThermikNr)) {
    const Thermik& th = Thermiken[static_cast<std::size_t>(S.ThermikNr)];
    if (th.Aufloesend == 1 || S.z < th.Obergrenze + 50.0f) S.ThermikNr = KeineThermik;
  }

  // 7. The end of the thermal phase.
  if (!ThermikGueltig(S.ThermikNr) || S.z < S.Verlasshoehe || S.z > GetTerrainHeight(S.x, S.y) - 130.0f) {
    S.AktPunkt = static_cast<std::uint16_t>(S.Rueckkehrpunkt);
    S.PunktAbstand = Abstand(S, RP);
    S.ThermikNr = KeineThermik;
    S.Suchrichtung = Keine;
  }

  // 8.
  AugenAbstandAlle(S, 8);
}

}  // namespace gw
