// The movers of the route traffic: parked objects, gliders (also the
// competitors' final glide, circuit and landing), powered aircraft, ground
// objects and balloons, and the sub-steps of one object.
#include <algorithm>
#include <cmath>

#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "flight/Flugphysik.h"
#include "platform/Zufall.h"
#include "render/KachelIndex.h"
#include "traffic/Konkurrenten.h"
#include "traffic/Verkehr.h"
#include "traffic/ZusatzVerkehr.h"
#include "world/Gelaende.h"

namespace gw {

namespace {

constexpr float RechterWinkel = 1.5706806f;     // 90 / 57.3
constexpr float FuenfGrad = 0.08726004f;        // 5 / 57.3
constexpr float Bodendrehrate = 15.0f / 57.3f;  // on the ground, 15 degrees a second
constexpr float Querlagenrate = 40.0f / 57.3f;  // in the air, 40 degrees a second
constexpr float ZweiPi = 6.283185f;

struct Route {
  ZusatzObjekt& o;
  std::int32_t n;  // points in use, at least 1
};

Route Hole(std::int32_t i) {
  ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
  return {o, std::clamp<std::int32_t>(o.AnzahlPunkte, 1, MaxRoutenPunkte)};
}

bool Gueltig(std::int32_t i, std::int32_t p) {
  if (i < 0 || i >= MaxZusatzVerkehr) return false;
  const std::int32_t n =
      std::clamp<std::int32_t>(ZusatzVerkehr[static_cast<std::size_t>(i)].AnzahlPunkte, 1, MaxRoutenPunkte);
  return p >= 0 && p < n;
}

std::int32_t Naechster(const Route& r, std::int32_t p) {
  return p >= r.n - 1 ? 0 : p + 1;
}
std::int32_t Voriger(const Route& r, std::int32_t p) {
  return p <= 0 ? r.n - 1 : p - 1;
}
const RoutenPunkt& Pkt(const Route& r, std::int32_t p) {
  return r.o.Punkte[static_cast<std::size_t>(std::clamp(p, 0, r.n - 1))];
}
float Abstand(const ZusatzObjekt& o, const RoutenPunkt& P) {
  return Entfernung2D(o.x, o.y, P.x, P.y);
}
float Peilung(float x1, float y1, float x2, float y2) {
  return Richtung(x1, y1, x2, y2) / 57.3f;
}

// Reach distance of the flying movers: within 500 m of the point, the way
// of 10 (slower than 10 m/s: 30; rolling out: 5) steps.
float Reichweite(const ZusatzObjekt& o, bool ausrollen) {
  if (!(o.PunktAbstand < 500)) return 0;
  const float v = o.Geschwindigkeit;
  if (ausrollen) return v * 5 / Framerate;
  return v > 10 ? v * 10 / Framerate : v * 30 / Framerate;
}

// The bank toward the heading error at 40 degrees a second up to the
// largest bank, and the turn it flies at speed v.
void Kurve(ZusatzObjekt& o, float v, float ziel) {
  const float e = WinkelDiff(o.Kurswinkel, ziel);
  const float schritt = Querlagenrate / Framerate, m = o.MaxQuerlage;
  float b = o.Rollwinkel;
  if (e > b)
    b = b < m ? std::min(b + schritt, e) : m;
  else if (e < b)
    b = b > -m ? std::max(b - schritt, e) : -m;
  o.Rollwinkel = b;
  const float radius = std::fabs(b) > 0.02f ? v * v / (9.81f * std::tan(b)) / 2 : 10000000.0f;
  o.Kurswinkel += v / Framerate / radius;
}

// On the ground: toward heading h at 15 degrees a second, onto it within 5 degrees.
void Bodendrehung(ZusatzObjekt& o, float h) {
  const float e = WinkelDiff(o.Kurswinkel, h);
  if (std::fabs(e) > FuenfGrad)
    o.Kurswinkel += (e > 0 ? 1.0f : -1.0f) * Bodendrehrate / Framerate;
  else
    o.Kurswinkel = h;
}

// Moving away from the point while nearer to it than to the one before, or
// within the reach distance.
bool Erreicht(const Route& r, std::int32_t p, float reichweite) {
  const float dcur = Abstand(r.o, Pkt(r, p));
  const float dprev = Abstand(r.o, Pkt(r, Voriger(r, p)));
  return dcur < reichweite || (dcur > r.o.PunktAbstand && dcur < dprev);
}

// The next point in order, or (modes 50 and 60) at random; a route of one
// point has no other to choose.
void Weiter(Route& r, std::int32_t p, bool zufall) {
  std::int32_t neu = Naechster(r, p);
  if (zufall && r.n >= 2) {
    do {
      neu = Random(r.n);
    } while (neu == r.o.AktPunkt);
  }
  r.o.AktPunkt = static_cast<std::uint16_t>(neu);
  r.o.PunktAbstand = Abstand(r.o, Pkt(r, neu));
}

// A speed that changes evenly so as to reach vt on the point d metres
// ahead; a point already there (or no speed at all) gives vt at once.
float Angleichen(float v, float vt, float d) {
  const double mittel = (static_cast<double>(v) + vt) / 2;
  if (!(mittel > 0) || !(d > 0)) return vt;
  const double schritte = d / mittel * Framerate;
  if (!(schritte > 1)) return vt;
  return static_cast<float>(v + (vt - v) / schritte);
}

void AugeAlle(ZusatzObjekt& o, std::int32_t takt) {
  if (FrameZaehler % takt == 0) o.AugenAbstand = EntfernungVonAuge3D(o.x, o.y, o.z);
}

}  // namespace

void MoveZusatzGeparkt(std::int32_t i, std::int32_t p) {
  if (!Gueltig(i, p)) return;
  ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
  o.z = GetTerrainHeight(o.x, o.y) + o.Bodenabstand;
  o.AktPunkt = static_cast<std::uint16_t>(p);
  o.Geschwindigkeit = 0;
  AugeAlle(o, 33);
}

void MoveZusatzBallon(std::int32_t i) {
  if (i < 0 || i >= MaxZusatzVerkehr) return;
  ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
  const RoutenPunkt& P = o.Punkte[0];
  // Up to the top of its band (point 0's altitude above the ground), down
  // to its bottom (point 0's clearance), near the viewer only.
  if (o.AugenAbstand < 2 * NearTerrainRadius) {
    const float g = GetTerrainHeight(o.x, o.y);
    if (o.BallonSteigt == 1) {
      o.z -= P.Vertikalfahrt / Framerate;
      if (o.z < g + P.z) o.BallonSteigt = 0;
    } else {
      o.z += P.Vertikalfahrt / Framerate;
      if (o.z > g + P.Mindesthoehe) o.BallonSteigt = 1;
    }
  }
  o.x += WindSchrittX;
  o.y += WindSchrittY;
  o.Kurswinkel = Windrichtung - RechterWinkel;
  AugeAlle(o, 132);
  // Drifted out of the flying area, it comes in again on the other side.
  if (o.x < FlyLimitXMin)
    o.x = FlyLimitXMax;
  else if (o.x > FlyLimitXMax)
    o.x = FlyLimitXMin;
  if (o.y < FlyLimitYMin)
    o.y = FlyLimitYMax;
  else if (o.y > FlyLimitYMax)
    o.y = FlyLimitYMin;
}

void MoveZusatzBoden(std::int32_t i, std::int32_t p) {
  if (!Gueltig(i, p)) return;
  Route r = Hole(i);
  ZusatzObjekt& o = r.o;
  if (o.AugenAbstand < NearTerrainRadius) {
    const RoutenPunkt& P = Pkt(r, p);
    if (P.Aktion == 10) {
      // Waiting its time in seconds, then turning toward the next leg.
      if (o.Wartezaehler == 0)
        o.Wartezaehler = static_cast<std::int32_t>(Round(static_cast<double>(P.Fahrtmodus) * Framerate));
      o.Wartezaehler -= 1;
      if (o.Wartezaehler <= 0) {
        const RoutenPunkt& N = Pkt(r, Naechster(r, p));
        Bodendrehung(o, Peilung(P.x, P.y, N.x, N.y));
        Weiter(r, p, false);
        o.Wartezaehler = 0;
      }
      o.Geschwindigkeit = 0;
      o.Sinken = 0;
      o.Rollwinkel = Pkt(r, o.AktPunkt).Winkel;
    } else {
      const float vt = P.Fahrtmodus == 0 ? P.Bodenfahrt : ZusatzSollSpeed(i, p);
      const float dcur = Abstand(o, P);
      const float v = std::max(0.0f, Angleichen(o.Geschwindigkeit, vt, dcur));
      if (dcur > 1) {
        Bodendrehung(o, Peilung(o.x, o.y, P.x, P.y));
        o.x += std::sin(o.Kurswinkel) * v / Framerate;
        o.y -= std::cos(o.Kurswinkel) * v / Framerate;
      } else {
        o.x += (P.x - o.x) / 2;
        o.y += (P.y - o.y) / 2;
        const RoutenPunkt& N = Pkt(r, Naechster(r, p));
        Bodendrehung(o, Peilung(P.x, P.y, N.x, N.y));
      }
      const float d = Abstand(o, P);
      const float dprev = Abstand(o, Pkt(r, Voriger(r, p)));
      if ((d > o.PunktAbstand && d < dprev) || d < 0.1f) Weiter(r, p, P.Aktion == 60);
      o.Rollwinkel = 0;
      o.Nickwinkel = v <= 5 ? o.Bodenneigung : std::max((10 - v) * o.Bodenneigung / 5, 0.0f);
      o.Geschwindigkeit = v;
      o.Sinken = 0;
      o.PunktAbstand = Abstand(o, Pkt(r, o.AktPunkt));
      o.Wartezaehler = 0;
    }
    o.z = GetTerrainHeight(o.x, o.y) + o.Bodenabstand;
  }
  AugeAlle(o, 16);
}

void MoveZusatzMotorflug(std::int32_t i, std::int32_t p) {
  if (!Gueltig(i, p)) return;
  Route r = Hole(i);
  ZusatzObjekt& o = r.o;
  const RoutenPunkt& P = Pkt(r, p);
  const std::int32_t q = Voriger(r, p);
  const RoutenPunkt& Q = Pkt(r, q);
  const float reichweite = Reichweite(o, false);
  // The target speed along the leg.
  const float dprev = Abstand(o, Q);
  const float L = o.PunktAbstand + dprev;
  const float vq = ZusatzSollSpeed(i, q), vp = ZusatzSollSpeed(i, p);
  const float vt = L > 0 ? vq + (vp - vq) * dprev / L : vp;
  float steig = 0;
  if (vt > 5) {
    Kurve(o, vt, Peilung(o.x, o.y, P.x, P.y));
    float soll = 0;
    if (o.AugenAbstand < NearTerrainRadius) {
      // Near the viewer it follows the ground ahead: twice its clearance
      // above the terrain two seconds ahead when that lies above the leg.
      const float voraus = std::max(2 * o.Geschwindigkeit, 1.0f);
      const float ax = o.x + voraus * std::sin(o.Kurswinkel), ay = o.y - voraus * std::cos(o.Kurswinkel);
      const float zc = GetTerrainHeight(ax, ay) + P.Mindesthoehe;
      const float neigung = L > 0 ? std::atan((Q.z - P.z) / L) : 0.0f;
      const float zl = Q.z - neigung * Entfernung2D(ax, ay, Q.x, Q.y);
      soll = zc < zl ? std::atan((o.z - (zc + P.Mindesthoehe)) / voraus) : std::atan((o.z - zl) / voraus);
    } else {
      soll = std::atan((Q.z - P.z) / (o.PunktAbstand > 0 ? o.PunktAbstand : 0.02f));
    }
    const float dp = soll - o.Nickwinkel;
    if (std::fabs(dp) > 0.001f) {
      const float schritt = 10.0f / Framerate / 57.3f;
      o.Nickwinkel += dp > 0 ? std::min(schritt, dp) : std::max(-schritt, dp);
    }
    steig = o.Nickwinkel;
  } else {
    o.Rollwinkel = 0;
  }
  // One step of simulated time: divided by the frame rate of this step, so
  // that time acceleration takes it as far as the rest of the world.
  const float s = std::cos(o.Nickwinkel) * vt / Framerate;
  o.x += std::sin(o.Kurswinkel) * s;
  o.y -= std::cos(o.Kurswinkel) * s;
  o.z -= std::sin(steig) * vt / Framerate;
  if (Erreicht(r, p, reichweite)) Weiter(r, p, P.Aktion == 50);
  o.Geschwindigkeit = vt;
  o.PunktAbstand = Abstand(o, Pkt(r, o.AktPunkt));
  AugeAlle(o, 19);
}

void MoveZusatzSegler(std::int32_t i, std::int32_t p) {
  if (!Gueltig(i, p)) return;
  Route r = Hole(i);
  ZusatzObjekt& o = r.o;
  const RoutenPunkt& P = Pkt(r, p);
  const std::int32_t q = Voriger(r, p);
  const RoutenPunkt& Q = Pkt(r, q);
  const bool ausrollen = P.Aktion == 11;
  const float reichweite = Reichweite(o, ausrollen);
  const float v = o.Geschwindigkeit;
  const float lim = 1.5f / Framerate;
  float v1 = v, polar = 0;
  if (ausrollen) {
    v1 = std::max(0.01f, Angleichen(v, 0.01f, o.PunktAbstand));
  } else if (P.Beschleunigen == 1) {
    const float vt = ZusatzSollSpeed(i, p);
    v1 = std::fabs(v - vt) > lim ? (v > vt ? v - lim : v + lim) : vt;
    polar = o.PolareA * v1 * v1 + o.PolareB * v1 + o.PolareC;
  } else {
    // The target speed follows the leg from the previous point's to this
    // point's; the speed changes toward it by at most 1.5 m/s a second.
    // Within 0.02 m/s of this point's it is this point's.
    const float vq = ZusatzSollSpeed(i, q), vp = ZusatzSollSpeed(i, p);
    const float schenkel = Entfernung2D(Q.x, Q.y, P.x, P.y);
    const float anteil = schenkel > 0 ? std::clamp(1 - o.PunktAbstand / schenkel, 0.0f, 1.0f) : 1.0f;
    const float vt = vq + (vp - vq) * anteil;
    if (std::fabs(v - vp) <= 0.02f)
      v1 = vp;
    else
      v1 = v + std::clamp(vt - v, -lim, lim);
    v1 = std::max(v1, 0.01f);
  }
  float steig = 0;
  if (v1 > 5) {
    Kurve(o, v1, Peilung(o.x, o.y, P.x, P.y));
    const float soll = std::atan((o.z - P.z) / (o.PunktAbstand > 0 ? o.PunktAbstand : 0.02f));
    const float dp = soll - o.Nickwinkel;
    if (std::fabs(dp) > 0.02f) {
      const float schritt = 20.0f / Framerate / 57.3f;
      o.Nickwinkel += dp > 0 ? std::min(schritt, dp) : std::max(-schritt, dp);
    }
    steig = o.Nickwinkel;
  } else {
    o.Rollwinkel = 0;
  }
  if (ausrollen) {
    float s = v1 / Framerate;
    if (v1 > 5) {
      o.Nickwinkel = std::max((10 - v1) * o.Bodenneigung / 5, 0.0f);
      s = std::cos(o.Nickwinkel) * v1 / Framerate;
    } else {
      o.Nickwinkel = o.Bodenneigung;
    }
    o.x += std::sin(o.Kurswinkel) * s;
    o.y -= std::cos(o.Kurswinkel) * s;
    o.z = GetTerrainHeight(o.x, o.y) + o.Bodenabstand;
  } else {
    const float s = std::cos(o.Nickwinkel) * v1 / Framerate;
    o.x += std::sin(o.Kurswinkel) * s;
    o.y -= std::cos(o.Kurswinkel) * s;
    o.z -= std::sin(steig) * v1 / Framerate;
    o.z = std::min(o.z, GetTerrainHeight(o.x, o.y) + o.Bodenabstand);
  }
  o.Nettosinken = P.Beschleunigen == 1 ? polar : -std::sin(steig) * v1;
  if (Erreicht(r, p, reichweite)) {
    // The departure and the finish, whichever mover gets there.
    if (o.IstKonkurrent == 1) KonkurrentPunktErreicht(i, p);
    Weiter(r, p, false);
  }
  o.Geschwindigkeit = v1;
  o.PunktAbstand = Abstand(o, Pkt(r, o.AktPunkt));
  AugeAlle(o, 83);
}

void ZusatzObjektSchritt(std::int32_t i) {
  if (i < 0 || i >= MaxZusatzVerkehr) return;
  ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
  const std::int32_t n = std::clamp<std::int32_t>(o.AnzahlPunkte, 1, MaxRoutenPunkte);
  for (std::int32_t schritt = 0; schritt < Zeitraffer && o.Aktiv == 1; ++schritt) {
    const std::int32_t p = std::min<std::int32_t>(o.AktPunkt, n - 1);
    if (o.Kurswinkel < 0)
      o.Kurswinkel += ZweiPi;
    else if (o.Kurswinkel >= ZweiPi)
      o.Kurswinkel -= ZweiPi;
    switch (o.Punkte[static_cast<std::size_t>(p)].Aktion) {
      case 0:
      case 11:
        MoveZusatzSegler(i, p);
        break;
      case 1:
      case 10:
      case 60:
        MoveZusatzBoden(i, p);
        break;
      case 4:
        MoveZusatzBallon(i);
        break;
      case 5:
      case 50:
        MoveZusatzMotorflug(i, p);
        break;
      case 6:
      case 66:
      case 666:
        MoveKonkurrent(i, p);
        break;
      case 99:
        MoveZusatzGeparkt(i, p);
        break;
      default:
        break;
    }
  }
}

}  // namespace gw
