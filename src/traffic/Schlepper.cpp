#include "traffic/Schlepper.h"

#include <algorithm>
#include <cmath>

#include "core/Geometrie.h"
#include "core/Timing.h"
#include "platform/Zufall.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/Verkehr.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace gw {

namespace {

constexpr float RechterWinkel = 1.5706806f;  // 90 / 57.3
constexpr float Rollrate = 0.5235602f;       // 30 degrees a second
constexpr float Nickrate = 20.0f / 57.3f;    // 20 degrees a second
constexpr float Drehrate = 15.0f / 57.3f;    // on the spot, 15 degrees a second
constexpr float FuenfGrad = 0.0872600f;

bool Gueltig(std::int32_t a) {
  return a >= 0 && a < AnzahlFlugplaetze && a < MaxFlugplaetze && a < PlatzVerkehrPlaetze;
}

std::int32_t Punkte(const Flugplatz& A) {
  return std::clamp<std::int32_t>(A.AnzahlPunkteB, 1, 30);
}
std::int32_t Naechster(const Flugplatz& A, std::int32_t p) {
  return p >= Punkte(A) - 1 ? 0 : p + 1;
}
std::int32_t Voriger(const Flugplatz& A, std::int32_t p) {
  return p == 0 ? Punkte(A) - 1 : p - 1;
}
const RoutenPunkt& Pkt(const Flugplatz& A, std::int32_t p) {
  return A.PfadB[static_cast<std::size_t>(std::clamp<std::int32_t>(p, 0, 29))];
}
float Abstand(const PlatzVerkehrObjekt& S, const RoutenPunkt& P) {
  return Entfernung2D(S.x, S.y, P.x, P.y);
}
float Peilung(float x1, float y1, float x2, float y2) {
  return Richtung(x1, y1, x2, y2) / 57.3f;
}

// Turn on the spot toward the leg from point p to the next; sets
// WegBlockiert and keeps the counter at 1 while it turns.
void ZurNaechstenStrecke(const Flugplatz& A, PlatzVerkehrObjekt& S, std::int32_t p) {
  const RoutenPunkt& P = Pkt(A, p);
  const RoutenPunkt& N = Pkt(A, Naechster(A, p));
  const float b = Peilung(P.x, P.y, N.x, N.y);
  const float d = WinkelDiff(S.Kurswinkel, b);
  if (std::fabs(d) > FuenfGrad) {
    S.Kurswinkel += (d > 0 ? 1.0f : -1.0f) * Drehrate / Framerate;
    WegBlockiert = 1;
    S.Wartezaehler = 1;
  } else {
    S.Kurswinkel = b;
  }
}

}  // namespace

void MoveSchlepper(std::int32_t a) {
  if (!Gueltig(a)) return;
  Flugplatz& A = Flugplaetze[static_cast<std::size_t>(a)];
  PlatzVerkehrObjekt& S = PlatzVerkehr[static_cast<std::size_t>(a)][0];
  const std::int32_t p = std::min<std::int32_t>(S.AktPunkt, Punkte(A) - 1), pp = Voriger(A, p);
  const RoutenPunkt& P = Pkt(A, p);
  const float F = Framerate;

  // 1.
  const float dOld = S.PunktAbstand;
  const float R = S.Geschw > 10.0f ? S.Geschw * 10.0f / F : S.Geschw * 30.0f / F;

  // 2. Speed and sink by the share of the leg flown.
  const float D = Abstand(S, Pkt(A, pp));
  const float f = dOld + D > 0 ? D / (dOld + D) : 1.0f;
  const float Vt = PlatzSollSpeed(a, 0, p), Vp = PlatzSollSpeed(a, 0, pp);
  const float V = std::max(Vp + (Vt - Vp) * f, 0.02f);
  const float wt = PlatzSollSinken(a, 0, p), wp = PlatzSollSinken(a, 0, pp);
  const float w = wp + (wt - wp) * f;

  // 3.
  const float soll = Peilung(S.x, S.y, P.x, P.y);
  const float turn = WinkelDiff(S.Kurswinkel, soll);

  float richtung = 0, steigwinkel = 0;
  if (S.Geschw > 5.0f) {
    // 4. Flying: bank toward the heading error, turn, pitch toward the point.
    const float r = S.Rollwinkel, m = S.MaxQuerlage, schritt = Rollrate / F;
    if (turn > r)
      S.Rollwinkel = r < m ? std::min(r + schritt, turn) : m;
    else if (turn < r)
      S.Rollwinkel = r > -m ? std::max(r - schritt, turn) : -m;
    const float radius =
        std::fabs(S.Rollwinkel) <= 0.02f ? 10000000.0f : V * V / (std::tan(S.Rollwinkel) * 9.81f);
    S.Kurswinkel += V / F / radius;
    const float sollNick = std::atan((S.z - P.z) / (dOld == 0 ? 0.02f : dOld));
    const float diff = sollNick - S.Nickwinkel;
    if (std::fabs(diff) > 0.02f)
      S.Nickwinkel += diff > 0 ? std::min(Nickrate / F, diff) : std::max(-Nickrate / F, diff);
    richtung = S.Kurswinkel;
    steigwinkel = S.Nickwinkel;
  } else {
    // 5. Rolling on the runway, straight to the point; the tail rises.
    richtung = soll;
    S.Rollwinkel = 0;
    S.Nickwinkel = (5.0f - S.Geschw) * S.Bodenneigung / 5.0f;
  }

  // 6. Move (no wind drift).
  const float horizontal = std::cos(S.Nickwinkel) * V / F;
  S.x += horizontal * std::sin(richtung);
  S.y -= horizontal * std::cos(richtung);
  S.z -= std::sin(steigwinkel) * V / F;

  // 7. Reached, also when it overshoots: the distance grows while it is
  // nearer to the point than to the one before.
  float dNew = Abstand(S, P);
  if (dNew < R || (dNew > dOld && dNew < Abstand(S, Pkt(A, pp)))) {
    const std::int32_t n = Naechster(A, p);
    S.AktPunkt = static_cast<std::uint16_t>(n);
    dNew = Abstand(S, Pkt(A, n));
  }

  // 8.
  S.z = std::min(S.z, GetTerrainHeight(S.x, S.y) + S.Bodenabstand);
  S.Geschw = V;
  S.Sinken = w;
  S.PunktAbstand = dNew;
  if (FrameZaehler % 8 == 0) S.AugenAbstand = EntfernungVonAuge3D(S.x, S.y, S.z);
}

void MoveSchlepperStart(std::int32_t a) {
  if (!Gueltig(a)) return;
  Flugplatz& A = Flugplaetze[static_cast<std::size_t>(a)];
  PlatzVerkehrObjekt& S = PlatzVerkehr[static_cast<std::size_t>(a)][0];
  const std::int32_t p = std::min<std::int32_t>(S.AktPunkt, Punkte(A) - 1);
  const RoutenPunkt& P = Pkt(A, p);
  const float F = Framerate;

  // 1.
  const float dOld = S.PunktAbstand;
  if (P.Aktion == 10 && S.Wartezaehler == 0)
    S.Wartezaehler = static_cast<std::int32_t>(Round(P.Fahrtmodus * F));

  if (P.Aktion == 10) {
    // 2. Waiting.
    S.Wartezaehler -= 1;
    if (S.Wartezaehler <= 0) {
      WegBlockiert = 0;
      ZurNaechstenStrecke(A, S, p);
      if (WegBlockiert == 0) {
        if (p != 0) {
          const std::int32_t n = Naechster(A, p);
          S.AktPunkt = static_cast<std::uint16_t>(n);
          if (n == 0) S.Kurswinkel = A.Pistenrichtung;
          S.PunktAbstand = Abstand(S, Pkt(A, n));
        } else {
          // Ready at the line-up point: the driver leaves it to the gliders.
          A.SchlepperUnterwegs = 0;
          A.SchlepperFuerVerkehr = 1;
          S.Wartezaehler = 1;
        }
      }
    }
    S.Geschw = 0;
    S.Sinken = 0;
    S.Nickwinkel = S.Bodenneigung;
  } else {
    // 3. Taxiing: faster on the long way back, slowly into the line-up.
    float v = 1.0f;
    if (p == 12 || p == 13) v = 3.0f;
    if (p >= 14 && p <= 16) v = 0.5f;
    if (dOld > 1.0f) {
      const float b = Peilung(S.x, S.y, P.x, P.y);
      const float d = WinkelDiff(S.Kurswinkel, b);
      if (std::fabs(d) > FuenfGrad)
        S.Kurswinkel += (d > 0 ? 1.0f : -1.0f) * Drehrate / F;
      else
        S.Kurswinkel = b;
      S.x += v / F * std::sin(S.Kurswinkel);
      S.y -= v / F * std::cos(S.Kurswinkel);
    } else {
      S.x += (P.x - S.x) / 2.0f;
      S.y += (P.y - S.y) / 2.0f;
      ZurNaechstenStrecke(A, S, p);
    }
    float dNew = Abstand(S, P);
    if ((dNew > dOld && dNew < Abstand(S, Pkt(A, Voriger(A, p)))) || dNew < 0.1f) {
      const std::int32_t n = Naechster(A, p);
      S.AktPunkt = static_cast<std::uint16_t>(n);
      dNew = Abstand(S, Pkt(A, n));
    }
    if (S.AktPunkt == Punkte(A) - 1 || S.AktPunkt == 0) S.Kurswinkel = A.Pistenrichtung;
    A.SchlepperFuerVerkehr = 0;
    S.Nickwinkel = S.Bodenneigung;
    S.Geschw = v;
    S.Sinken = 0;
    S.PunktAbstand = dNew;
    S.Wartezaehler = 0;
  }

  // 4. On the ground: the cross slope of the terrain under it.
  const float l = S.Kurswinkel - RechterWinkel, r = S.Kurswinkel + RechterWinkel;
  const float zL = GetTerrainHeight(S.x + 3.0f * std::sin(l), S.y - 3.0f * std::cos(l));
  const float zR = GetTerrainHeight(S.x + 3.0f * std::sin(r), S.y - 3.0f * std::cos(r));
  S.Rollwinkel = std::atan((zL - zR) / 6.0f);
  S.z = GetTerrainHeight(S.x, S.y) + S.Bodenabstand;
  // The engine shakes it a little, less the faster it taxis: at most half a
  // degree of pitch and three quarters of a degree of bank.
  const float unruhe = std::clamp((10.0f - S.Geschw) / 10.0f, 0.0f, 1.0f);
  const auto nick = static_cast<float>((Random() - 0.5) * (1.0 / 57.3)) * unruhe;
  const auto roll = static_cast<float>((Random() - 0.5) * (1.5 / 57.3)) * unruhe;
  if (Random(10) == 0) S.Nickwinkel += nick;
  if (Random(5) == 0) S.Rollwinkel += roll;
  if (FrameZaehler % 16 == 0) S.AugenAbstand = EntfernungVonAuge3D(S.x, S.y, S.z);
}

}  // namespace gw
