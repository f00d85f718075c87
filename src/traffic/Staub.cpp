#include "traffic/Staub.h"

#include <algorithm>
#include <cmath>

#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/Position.h"
#include "platform/Zufall.h"
#include "traffic/PlatzVerkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace gw {

std::array<StaubPartikel, 100> EigenStaub{};
std::array<StaubPartikel, 100> SchlepperStaub{};

namespace {

float Rnd() {
  return static_cast<float>(Random());
}

// Every generation moves on by one; a puff rises in a ramp to its full
// height around the fifth generation and sinks back over the last five.
void Verschieben(std::array<StaubPartikel, 100>& t) {
  for (int g = 9; g >= 1; --g) {
    for (int j = 9; j >= 0; --j) {
      const int k = 10 * g + j;
      StaubPartikel& p = t[static_cast<std::size_t>(k)];
      const StaubPartikel& q = t[static_cast<std::size_t>(k - 10)];
      p.x = q.x;
      p.y = q.y;
      p.Bodenhoehe = q.Bodenhoehe;
      p.Aufstieg = q.Aufstieg;
      const float f = static_cast<float>(k < 50 ? k : 100 - k);
      p.z = p.Bodenhoehe + f * p.Aufstieg / 50.0f;
    }
  }
}

void Leeren(std::array<StaubPartikel, 100>& t) {
  for (int j = 0; j < 10; ++j) t[static_cast<std::size_t>(j)] = {};
}

void Setze(StaubPartikel& p, float x, float y, float tiefer, float aufstieg) {
  p.x = x;
  p.y = y;
  p.Bodenhoehe = GetTerrainHeight(x, y) - tiefer;
  p.z = p.Bodenhoehe;
  p.Aufstieg = aufstieg;
}

// The tow plane of the current airfield, when it launches by aero-tow.
PlatzVerkehrObjekt* Schleppflugzeug() {
  if (AktFlugplatz < 0 || AktFlugplatz >= AnzahlFlugplaetze || AktFlugplatz >= MaxFlugplaetze ||
      AktFlugplatz >= PlatzVerkehrPlaetze)
    return nullptr;
  if (Flugplaetze[static_cast<std::size_t>(AktFlugplatz)].Startart != 2) return nullptr;
  return &PlatzVerkehr[static_cast<std::size_t>(AktFlugplatz)][0];
}

// An airfield glider on tow behind the tow plane.
bool SeglerAmSchlepp(const PlatzVerkehrObjekt& T) {
  if (T.Angehaengt == 9999 || T.Angehaengt == 0 || T.Angehaengt >= PlatzVerkehrSlots) return false;
  if (Flugplaetze[static_cast<std::size_t>(AktFlugplatz)].SchlepperUnterwegs != 0) return false;
  return PlatzVerkehr[static_cast<std::size_t>(AktFlugplatz)][T.Angehaengt].AktPunkt > 0;
}

}  // namespace

void UpdateEigenStaub() {
  if (!(HoeheUeberGrund > -30.0f)) return;
  Verschieben(EigenStaub);
  const float X = SegelflugzeugX, Y = SegelflugzeugY, V = Grundgeschwindigkeit;
  if (Landezustand == 0) {
    if (Abgehoben == 0 || Gelandet == 1) {
      // Behind the rolling glider, up to 70 % of one step's way.
      const float v = 0.7f * V / Framerate;
      const float sx = std::sin(Kurs + 1.57f), cy = std::cos(Kurs + 1.57f);
      for (int j = 0; j < 10; ++j) {
        const float r = v * Rnd();
        const float x = X - sx * r + 0.3f - 0.6f * Rnd();
        const float y = Y + cy * r + 0.3f - 0.6f * Rnd();
        Setze(EigenStaub[static_cast<std::size_t>(j)], x, y, 0.05f, -0.7f * V * Rnd() / 40.0f);
      }
    } else {
      Leeren(EigenStaub);
    }
  } else if (V > 1.0f) {
    // A crash or a hard landing at speed: a cloud over 8 m around the glider.
    for (int j = 0; j < 10; ++j) {
      const float x = X + 4.0f - 8.0f * Rnd();
      const float y = Y + 4.0f - 8.0f * Rnd();
      Setze(EigenStaub[static_cast<std::size_t>(j)], x, y, 0.05f, -V * Rnd() / 2.0f);
    }
  } else {
    Leeren(EigenStaub);
  }
}

void UpdateSchlepperStaub() {
  PlatzVerkehrObjekt* T = Schleppflugzeug();
  if (!T || !(T->AugenAbstand < 1000.0f)) return;
  const float boden = GetTerrainHeight(T->x, T->y);
  if (!(T->z > boden - 30.0f)) return;
  Verschieben(SchlepperStaub);
  const auto p = T->AktPunkt;
  const bool amBoden = T->z > boden - 3.0f && (p <= 2 || (p >= 11 && p <= 16));
  const bool schleppt = SeglerAmSchlepp(*T);
  if (!amBoden && !schleppt) {
    Leeren(SchlepperStaub);
    return;
  }
  const float X = T->x, Y = T->y, h = T->Kurswinkel;
  if (((p == 1 || p == 2) && FlugGestartet == 1) || schleppt) {
    // The propeller blows it back 2 to 15 m, spread up to 1.5 m aside.
    for (int j = 0; j < 10; ++j) {
      const float r = 15.0f * Rnd();
      const float m = std::max(2.0f, r);
      const float sigma = static_cast<float>(Random(3) - 1);
      const float x = X - (std::sin(h) * m + 0.5f - Rnd()) - std::sin(h + 1.57f) * r / 10.0f * sigma;
      const float y = Y + (std::cos(h) * m + 0.5f - Rnd()) + std::cos(h + 1.57f) * r / 10.0f * sigma;
      Setze(SchlepperStaub[static_cast<std::size_t>(j)], x, y, 0.1f, -20.0f * Rnd() / 40.0f);
    }
  } else {
    // Idling or taxiing: a little dust beside it.
    const float v = Fahrt / Framerate;
    for (int j = 0; j < 10; ++j) {
      const float r = v * Rnd();
      const float x = X - std::sin(h + 1.57f) * r + 0.3f - 0.6f * Rnd();
      const float y = Y + std::cos(h + 1.57f) * r + 0.3f - 0.6f * Rnd();
      Setze(SchlepperStaub[static_cast<std::size_t>(j)], x, y, 0.1f, -Fahrt * Rnd() / 40.0f);
    }
  }
}

}  // namespace gw
