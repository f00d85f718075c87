#include "traffic/Verkehr.h"

#include <algorithm>
#include <cmath>

#include "core/Geometrie.h"
#include "core/Timing.h"
#include "flight/Schlepp.h"
#include "flight/Winde.h"
#include "traffic/Kumpel.h"
#include "traffic/PlatzSegler.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/Schlepper.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace gw {

Byte WegBlockiert = 0;

namespace {

constexpr float Einfrierweite = 10000.0f;  // m: airfields this far from the eye stand still

// The type and the path point of a slot, or nullptr / nullptr outside the tables.
const KumpelDefinition* SlotTyp(const Flugplatz& p, std::int32_t slot) {
  std::int32_t t = -1;
  if (slot == 0)
    t = p.Schleppertyp;
  else if (slot >= 1 && slot <= MaxSeglertypen)
    t = p.Seglertypen[static_cast<std::size_t>(slot - 1)];
  return t >= 0 && t < MaxKumpeltypen ? &KumpelDefinitionen[static_cast<std::size_t>(t)] : nullptr;
}

const RoutenPunkt* SlotPunkt(const Flugplatz& p, std::int32_t slot, std::int32_t punkt) {
  if (punkt < 0) return nullptr;
  if (slot == 0)
    return punkt < static_cast<std::int32_t>(p.PfadB.size()) ? &p.PfadB[static_cast<std::size_t>(punkt)]
                                                             : nullptr;
  return punkt < static_cast<std::int32_t>(p.PfadA.size()) ? &p.PfadA[static_cast<std::size_t>(punkt)]
                                                           : nullptr;
}

// A heading brought into 0 .. 6.28 by one addition or subtraction.
void Kurs628(float& h) {
  if (h < 0)
    h += 6.28f;
  else if (h >= 6.28f)
    h -= 6.28f;
}

// The own glider holds this airfield's winch by its launch (waiting for it
// or on the cable) or standing on the runway.
bool WindeDesSpielers(std::int32_t a) {
  return (StartartWinde == 1 && Ausgeklinkt == 0 && AktFlugplatz == a) || WindeGehalten == a;
}

void WindenSchritt(std::int32_t a, Flugplatz& A, std::array<PlatzVerkehrObjekt, PlatzVerkehrSlots>& V,
                   std::int32_t n) {
  // The own glider has left the runway it held the winch on.
  if (WindeGehalten == a && !(HoeheUeberGrund > -10.0f && AufDerPiste(a, SegelflugzeugX, SegelflugzeugY))) {
    WindeGehalten = -1;
    if (!WindeDesSpielers(a) && V[0].SeilendeFaellt == 0) A.WindeBelegt = 0;
  }
  for (std::int32_t k = 1; k <= n; ++k) {
    const auto p = V[static_cast<std::size_t>(k)].AktPunkt;
    if (p >= 1 && p <= 3) A.WindeBelegt = 1;
  }
}

void Seilende(std::int32_t a, Flugplatz& A, PlatzVerkehrObjekt& s) {
  const Punkt3& v = SeilendeGeschw[static_cast<std::size_t>(a)];
  s.x += v.x / Framerate;
  s.y += v.y / Framerate;
  s.z += v.z / Framerate;
  if (FrameZaehler % 4 == 0) s.AugenAbstand = EntfernungVonAuge3D(s.x, s.y, s.z);
  if (A.Windenpunkt.z - 20.0f > s.z) {
    A.WindeBelegt = 1;
  } else {
    // Down at the winch: free for the next launch.
    s.SeilendeFaellt = 0;
    A.WindeBelegt = WindeDesSpielers(a) ? 1 : 0;
  }
}

}  // namespace

float WinkelDiff(float a, float b) {
  constexpr float ZweiPi = 6.283185f;
  if (a < 0)
    a += ZweiPi;
  else if (a > ZweiPi)
    a -= ZweiPi;
  float d = b - a;
  if (b > a && d > 3.1415926f)
    d -= ZweiPi;
  else if (b <= a && d < -3.1415926f)
    d += ZweiPi;
  return d;
}

float PlatzSollSpeed(std::int32_t platz, std::int32_t slot, std::int32_t punkt) {
  if (!PlatzMitVerkehr(platz)) return 0;
  const Flugplatz& p = Flugplaetze[static_cast<std::size_t>(platz)];
  const KumpelDefinition* t = SlotTyp(p, slot);
  const RoutenPunkt* r = SlotPunkt(p, slot, punkt);
  if (!t || !r) return 0;
  switch (r->Fahrtmodus) {
    case 0:
      return 0.5f;
    case 1:
    case 2:
    case 3:
      return t->Polare[static_cast<std::size_t>(r->Fahrtmodus - 1)][0];
    default:
      return 0;
  }
}

float PlatzSollSinken(std::int32_t platz, std::int32_t slot, std::int32_t punkt) {
  if (!PlatzMitVerkehr(platz)) return 0;
  const Flugplatz& p = Flugplaetze[static_cast<std::size_t>(platz)];
  const KumpelDefinition* t = SlotTyp(p, slot);
  const RoutenPunkt* r = SlotPunkt(p, slot, punkt);
  if (!t || !r) return 0;
  if (r->Sinkmodus >= 1 && r->Sinkmodus <= 3) return t->Polare[static_cast<std::size_t>(r->Sinkmodus - 1)][1];
  return 0;
}

bool PlatzVerkehrSchritt(std::int32_t a) {
  if (!PlatzMitVerkehr(a)) return false;
  Flugplatz& A = Flugplaetze[static_cast<std::size_t>(a)];
  A.AugenAbstand = EntfernungVonAuge2D(A.Pistenstart.x, A.Pistenstart.y);
  // The own glider's tow plane is the flight model's until the release.
  const bool eigenerSchlepp = StartartSchlepp == 1 && Ausgeklinkt == 0 && SchleppFlugplatz == a;
  // Far airfields stay frozen and unseen, but not the one whose tow plane or
  // winch cable holds the own glider: a tow to a high cloud base goes on
  // beyond the distance, and the tow plane and its rope with it.
  const bool eigenesSeil = eigenerSchlepp || (StartartWinde == 1 && Ausgeklinkt == 0 && AktFlugplatz == a);
  if (A.AugenAbstand >= Einfrierweite && !eigenesSeil) return false;
  auto& V = PlatzVerkehr[static_cast<std::size_t>(a)];
  const std::int32_t n = std::clamp<std::int32_t>(A.AnzahlSegler, 0, PlatzVerkehrSlots - 1);
  PlatzVerkehrObjekt& S0 = V[0];
  for (std::int32_t schritt = 0; schritt < Zeitraffer; ++schritt) {
    if (A.Startart == 1) {
      WindenSchritt(a, A, V, n);
    } else if (A.Startart == 2 && A.SchlepperUnterwegs == 1 && A.SchlepperFuerVerkehr == 0 &&
               !eigenerSchlepp) {
      Kurs628(S0.Kurswinkel);
      if (SchlepperAbsturz[static_cast<std::size_t>(a)] == 0 && S0.AktPunkt < A.PfadB.size()) {
        const auto aktion = A.PfadB[S0.AktPunkt].Aktion;
        if (aktion == 0)
          MoveSchlepper(a);
        else if (aktion == 1 || aktion == 10)
          MoveSchlepperStart(a);
      }
    }
    for (std::int32_t k = 1; k <= n; ++k) {
      PlatzVerkehrObjekt& G = V[static_cast<std::size_t>(k)];
      const std::int32_t p = G.AktPunkt;
      if (p >= static_cast<std::int32_t>(A.PfadA.size())) continue;
      Kurs628(G.Kurswinkel);
      switch (A.PfadA[static_cast<std::size_t>(p)].Aktion) {
        case 0:
        case 3:
          MovePlatzSegler(a, k, p);
          break;
        case 1:
        case 10:
          MovePlatzSeglerStart(a, k, p);
          break;
        case 2:
          MovePlatzSeglerThermik(a, k, p);
          break;
        default:
          break;
      }
      // On tow: the tow plane 50 m ahead of its glider, 1.5 m lower but
      // never below the ground.
      if (A.Startart == 2 && p >= 1 && p <= 5 && !eigenerSchlepp) {
        S0.x = G.x + 50.0f * std::sin(G.Kurswinkel);
        S0.y = G.y - 50.0f * std::cos(G.Kurswinkel);
        S0.z = std::min(G.z + 1.5f, GetTerrainHeight(S0.x, S0.y) + S0.Bodenabstand);
        S0.Kurswinkel = G.Kurswinkel;
        S0.Rollwinkel = G.Rollwinkel;
        S0.Nickwinkel = G.Nickwinkel;
        S0.Geschw = G.Geschw;
        if (FrameZaehler % 8 == 0) S0.AugenAbstand = EntfernungVonAuge3D(S0.x, S0.y, S0.z);
      }
    }
    if (A.Startart != 2 && S0.SeilendeFaellt == 1) Seilende(a, A, S0);
  }
  return true;
}

}  // namespace gw
