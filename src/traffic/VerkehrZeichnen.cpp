// The frame driver of the airfield traffic in the render pass: every
// airfield near the eye moves its traffic and draws it with its ropes and
// cables.
#include "traffic/VerkehrZeichnen.h"

#include <algorithm>
#include <cmath>

#include "core/Geometrie.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/Schlepp.h"
#include "flight/Winde.h"
#include "platform/Zufall.h"
#include "render/DDDObjekt.h"
#include "render/Primitive.h"
#include "render/Transform.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/Seile.h"
#include "traffic/Verkehr.h"
#include "traffic/ZusatzVerkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"

namespace gw {

namespace {

// Once a frame MoveVerkehr clears WindeAktiv, steps the airfields in turn and hands those whose
// step returns true to ZeichnePlatz, which sets the flag again when it draws a winch cable. Slot 0
// is the tow plane at an aerotow field (Startart 2) and otherwise the falling cable end; the
// gliders follow from slot 1. z grows downward, so a higher point has the smaller z.
constexpr float Grau = 0.66f;

void Zeichne(std::int32_t a, std::int32_t slot, const PlatzVerkehrObjekt& o, float gier) {
  if (o.Modell < 0) return;  // a type refused at start-up has no model
  DrawDDDObjekt(1, a, slot, o.Modell, o.Modellart, o.x, o.y, o.z, gier, o.Rollwinkel, o.Nickwinkel,
                o.AugenAbstand, o.Sichtweite, o.Umrissweite);
}

// Maps a Random() of 0 to 1 onto -weite .. weite: with 0.005, a draw of 0.25 gives -0.0025.
float Zittern(float weite) {
  return static_cast<float>(Random()) * 2.0f * weite - weite;
}

// The tow plane and the rope behind it.
void Schleppflugzeug(std::int32_t a, const Flugplatz& A,
                     const std::array<PlatzVerkehrObjekt, PlatzVerkehrSlots>& V) {
  const PlatzVerkehrObjekt& S = V[0];
  // The range test covers the rope as well, so it vanishes together with the plane.
  if (!(S.AugenAbstand < S.Sichtweite)) return;
  Zeichne(a, 0, S, S.Kurswinkel - 1.57f);
  if (SchlepperAbsturz[static_cast<std::size_t>(a)] == 1) return;
  const float h = S.Kurswinkel, p = S.Nickwinkel;
  // The rope hangs 5 m behind the tow plane's origin.
  const float tx = S.x - 5.0f * std::sin(h), ty = S.y + 5.0f * std::cos(h), tz = S.z + 5.0f * std::sin(p);
  // The own glider's tow comes first: its rope ends at the hook, turned from body into world
  // coordinates, and the branches for the other traffic are skipped.
  if (StartartSchlepp == 1 && Ausgeklinkt == 0 && a == SchleppFlugplatz) {
    float hx = 0, hy = 0, hz = 0;
    KoerperZuWelt(ACRecord.Seilkupplung.x, ACRecord.Seilkupplung.y, ACRecord.Seilkupplung.z, hx, hy, hz);
    DrawSchleppseil(tx, ty, tz, hx, hy, hz, SeilDurchhang);
  } else if (A.SchlepperUnterwegs == 1) {
    if (S.AktPunkt >= 1 && S.AktPunkt <= 10) {
      // The released rope trails behind it in two trembling segments.
      const float r1 = Zittern(0.005f), r2 = Zittern(0.005f), r3 = Zittern(0.005f);
      // The far end shakes more: 0.02 rad over 50 m is about 1 m, against 0.075 m at the joint 15
      // m behind.
      const float q1 = Zittern(0.02f), q2 = Zittern(0.02f), q3 = Zittern(0.02f);
      const float ax = S.x - 15.0f * std::sin(h + r1), ay = S.y + 15.0f * std::cos(h + r2),
                  az = S.z + 15.0f * std::sin(p + r3 - 0.01f);
      const float bx = S.x - 50.0f * std::sin(h + q1), by = S.y + 50.0f * std::cos(h + q2),
                  bz = S.z + 50.0f * std::sin(p + q3 - 0.02f);
      DrawSoftLine3D(ax, ay, az, tx, ty, tz, 1, Grau, Grau, Grau, 0.5f);
      DrawSoftLine3D(ax, ay, az, bx, by, bz, 1, Grau, Grau, Grau, 0.5f);
    } else if (S.AktPunkt == 11 && S.Angehaengt != 9999) {
      DrawSoftLine3D(S.x - 50.0f * std::sin(h), S.y + 50.0f * std::cos(h), S.z, tx, ty, tz, 1, Grau, Grau,
                     Grau, 0.5f);
    }
  } else if (S.Angehaengt >= 1 && S.Angehaengt < PlatzVerkehrSlots) {
    // The range test above keeps 9999 and slot 0, the plane itself, from being used as a glider's
    // index.
    const PlatzVerkehrObjekt& G = V[S.Angehaengt];
    DrawSeilLinie(G.x, G.y, G.z, tx, ty, tz);
  }
}

void ZeichnePlatz(std::int32_t a) {
  const Flugplatz& A = Flugplaetze[static_cast<std::size_t>(a)];
  const auto& V = PlatzVerkehr[static_cast<std::size_t>(a)];
  const std::int32_t n = std::clamp<std::int32_t>(A.AnzahlSegler, 0, PlatzVerkehrSlots - 1);
  for (std::int32_t k = 1; k <= n; ++k) {
    const PlatzVerkehrObjekt& G = V[static_cast<std::size_t>(k)];
    if (!(G.AugenAbstand < G.Sichtweite)) continue;
    Zeichne(a, k, G, G.Kurswinkel - 1.57f);
    if (A.Startart == 1 && G.AktPunkt >= 1 && G.AktPunkt <= 3) {
      DrawSeilLinie(G.x + 0.2f, G.y, G.z - G.Bodenabstand - 0.2f, A.Windenpunkt.x, A.Windenpunkt.y,
                    A.Windenpunkt.z);
      WindeAktiv = 1;
    }
  }
  if (A.Startart == 2) {
    Schleppflugzeug(a, A, V);
  } else {
    const PlatzVerkehrObjekt& S = V[0];
    // Drawn while the end is more than 20 m above the winch: with the winch at z = -300, an end at
    // -350 passes (-320 > -350), one at -310 does not.
    if (S.SeilendeFaellt == 1 && A.Windenpunkt.z - 20.0f > S.z) {
      // The cable end on its parachute, hanging along its cable.
      if (S.AugenAbstand < S.Sichtweite) Zeichne(a, 0, S, S.Kurswinkel);
      // Unlike the model, the cable and the flag do not depend on the end's view range.
      DrawSeilLinie(A.Windenpunkt.x, A.Windenpunkt.y, A.Windenpunkt.z, S.x, S.y, S.z);
      WindeAktiv = 1;
    }
  }
}

}  // namespace

void MoveVerkehr() {
  WindeAktiv = 0;
  // Clamped to the smaller of both tables, since a indexes Flugplaetze and PlatzVerkehr alike.
  const std::int32_t n =
      std::clamp<std::int32_t>(AnzahlFlugplaetze, 0, std::min(MaxFlugplaetze, PlatzVerkehrPlaetze));
  for (std::int32_t a = 0; a < n; ++a) {
    if (PlatzVerkehrSchritt(a)) ZeichnePlatz(a);
  }
  MoveZusatzVerkehr();
}

}  // namespace gw
