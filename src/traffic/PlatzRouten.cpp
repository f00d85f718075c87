// The two traffic paths of every airfield and the start state of its slots.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "flight/Schlepp.h"
#include "platform/Report.h"
#include "platform/Zufall.h"
#include "traffic/Kumpel.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/Verkehr.h"
#include "traffic/ZusatzVerkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace gw {

namespace {

constexpr double RechterWinkel = 1.5706806;  // 90 / 57.3
constexpr double Pi = 3.141361256544503;     // 180 / 57.3
constexpr float Keine = 9999.0f;

// The count is limited by both the airfield table and the traffic table, since the loops index
// both with it.
std::int32_t Plaetze() {
  return std::clamp<std::int32_t>(AnzahlFlugplaetze, 0, std::min(MaxFlugplaetze, PlatzVerkehrPlaetze));
}

// Points of the paths relative to a base point: d metres along the runway
// heading h, e metres aside to the circuit side, and d metres toward a
// bearing b.
struct Lage {
  // h is the runway heading and seite a right angle, positive or negative, so h + seite points to
  // the circuit side.
  double h, seite;
  Punkt3 Von(const Punkt3& basis, double laengs, double quer = 0) const {
    // On a runway heading east with the circuit to the right, 100 m along adds 100 to x and 50 m
    // aside adds 50 to y, southward. The z returned is 0, so callers must supply the height
    // themselves.
    return {static_cast<float>(basis.x + laengs * std::sin(h) + quer * std::sin(h + seite)),
            static_cast<float>(basis.y - laengs * std::cos(h) - quer * std::cos(h + seite)), 0};
  }
  static Punkt3 Zu(const Punkt3& p, double d, double b) {
    return {static_cast<float>(p.x + d * std::sin(b)), static_cast<float>(p.y - d * std::cos(b)), 0};
  }
};

float G(const Punkt3& p) {
  return GetTerrainHeight(p.x, p.y);
}

// z is taken as given, with up negative, so callers subtract their heights from a ground value.
// Other fields, such as Anflugkurs, keep what they held.
void Setze(RoutenPunkt& r, const Punkt3& p, double z, std::int32_t fahrt, std::int32_t sink,
           std::uint16_t aktion, double winkel = 0) {
  r.x = p.x;
  r.y = p.y;
  r.z = static_cast<float>(z);
  r.Fahrtmodus = fahrt;
  r.Sinkmodus = sink;
  r.Aktion = aktion;
  r.Winkel = static_cast<float>(winkel);
}

// Builds the gliders' round trip: launch and free flight in 0 to 7, circuit and landing in 8 to
// 14, the way back in 15 to 18, the queue in 19 to 28 and the launch point again in 29. Startpunkt
// and the ranges in Segler rely on these indices.
void PfadA(Flugplatz& A, const Lage& l) {
  auto& P = A.PfadA;
  const Punkt3& S = A.Pistenstart;
  const Punkt3& R = A.Bezugspunkt;
  const double GR = R.z;
  const double L = A.Seillaenge;
  if (A.Startart == 1) {
    Setze(P[0], S, S.z, 5, 0, 10, 0.066401064);
    Punkt3 q = l.Von(S, 30);
    Setze(P[1], q, G(q), 1, 1, 0);
    // The climb is measured from the ground at point 1, the return to the circuit from the ground
    // at Bezugspunkt.
    const double G1 = P[1].z;
    Setze(P[2], l.Von(S, 60), G1 - 10, 1, 1, 0);
    // The winch launch tops out at half the rope length: with 1000 m of rope the glider is 495 m
    // up after 930 m and 500 m up after 980 m, then 5 m lower at 1050 m.
    Setze(P[3], l.Von(S, L - 70), G1 - L / 2 + 5, 1, 1, 0);
    Setze(P[4], l.Von(S, L - 20), G1 - L / 2, 1, 1, 0);
    Setze(P[5], l.Von(S, L + 50), G1 - L / 2 + 5, 2, 2, 2);
    Setze(P[6], l.Von(S, 800, 600), GR - 160, 2, 2, 3);
    Setze(P[7], l.Von(S, 440, 400), GR - 150, 1, 1, 0);
  } else {
    Setze(P[0], S, S.z, 5, 0, 10, 0.0872600);
    Punkt3 q = l.Von(S, 150);
    Setze(P[1], q, G(q), 2, 2, 0);
    const double G1 = P[1].z;
    q = l.Von(S, 180);
    Setze(P[2], q, G(q) - 1, 2, 2, 0);
    // The tow leads straight out along the runway heading, reaching 605 m at 5050 m before the
    // path turns back to the circuit side.
    Setze(P[3], l.Von(S, 1000), G1 - 95, 1, 1, 0);
    Setze(P[4], l.Von(S, 2500), G1 - 300, 1, 1, 0);
    Setze(P[5], l.Von(S, 5050), G1 - 605, 1, 1, 0);
    Setze(P[6], l.Von(S, 800, 600), GR - 160, 2, 2, 2);
    Setze(P[7], l.Von(S, 440, 400), GR - 150, 2, 2, 3);
  }
  const double h = l.h, s = l.seite;
  // Half the distance from Bezugspunkt to the launch point. Points 17 and 18 are shifted by it
  // along that bearing, so the glider goes back between landing line and launch line.
  const double Dsr = Entfernung2D(S.x, S.y, R.x, R.y) / 2;
  const double Brs = Richtung(R.x, R.y, S.x, S.y) / 57.3;
  auto kurs = [](RoutenPunkt& r, double k) { r.Anflugkurs = static_cast<float>(k); };
  Setze(P[8], l.Von(S, 0, 600), GR - 160, 1, 1, 0);
  // Downwind is flown against the runway heading, and the next two points toward the runway,
  // opposite to the circuit side. From point 12 on the course is the runway heading itself.
  kurs(P[8], h + Pi);
  Setze(P[9], l.Von(S, -900, 600), GR - 120, 1, 1, 0);
  kurs(P[9], h + Pi);
  Setze(P[10], l.Von(S, -1050, 450), GR - 110, 1, 1, 0);
  kurs(P[10], h + s + Pi);
  Setze(P[11], l.Von(R, -1050, 150), GR - 100, 1, 1, 0);
  kurs(P[11], h + s + Pi);
  Setze(P[12], l.Von(R, -900), GR - 90, 1, 1, 0);
  kurs(P[12], h);
  Setze(P[13], l.Von(R, -100), GR - 15, 1, 1, 0);
  kurs(P[13], h);
  Setze(P[14], R, GR, 1, 1, 0);
  kurs(P[14], h);
  // Ground points take their z from the terrain under them and have sink mode 0.
  auto amBoden = [&](std::size_t i, const Punkt3& q, std::int32_t fahrt, std::uint16_t aktion,
                     double winkel) { Setze(P[i], q, G(q), fahrt, 0, aktion, winkel); };
  amBoden(15, l.Von(R, 130), 0, 0, 0);
  // The same spot as point 15, now with a lean of about 5 degrees. The queue uses such pairs too,
  // first upright and then leaning.
  amBoden(16, l.Von(R, 130), 5, 10, 0.0872600);
  amBoden(17, Lage::Zu(l.Von(R, 130), Dsr, Brs), 0, 1, 0);
  amBoden(18, Lage::Zu(l.Von(R, -52), Dsr, Brs), 0, 1, 0);
  // The queue beside the runway behind the launch point.
  for (int i = 0; i < 5; ++i) {
    // The places lie 51, 41, 31, 21 and 11 m behind the launch point and fill the index pairs
    // 19/20 to 27/28, so the gliders move up 10 m at a time.
    const double hinten = -51 + 10 * i;
    amBoden(static_cast<std::size_t>(19 + 2 * i), l.Von(S, hinten), 0, 1, 0);
    amBoden(static_cast<std::size_t>(20 + 2 * i), l.Von(S, hinten), 5, 10, 0.1745201);
  }
  amBoden(29, S, 0, 1, 0);
}

// Builds the tow plane's round trip: take-off and climb, a wide circuit, the landing at
// Aufsetzpunkt as point 10 and the taxi back to its start. The climb is measured from the ground
// at point 1, the descent from Aufsetzpunkt.
void PfadB(Flugplatz& A, const Lage& l) {
  auto& P = A.PfadB;
  const Punkt3& T = A.Schlepperstart;
  const Punkt3& Q = A.Aufsetzpunkt;
  const double GQ = Q.z;
  const double Dtq = Entfernung2D(T.x, T.y, Q.x, Q.y);
  const double Bqs = Richtung(Q.x, Q.y, A.Pistenstart.x, A.Pistenstart.y) / 57.3;
  Setze(P[0], T, T.z, 10, 0, 10);
  Punkt3 q = l.Von(T, 150);
  Setze(P[1], q, G(q), 2, 2, 0);
  const double GB1 = P[1].z;
  Setze(P[2], l.Von(T, 880), GB1 - 100, 2, 2, 0);
  Setze(P[3], l.Von(T, 440, 500), GB1 - 200, 2, 2, 0);
  Setze(P[4], l.Von(T, 0, 500), GQ - 190, 3, 3, 0);
  Setze(P[5], l.Von(T, -1300, 500), GQ - 170, 2, 2, 0);
  Setze(P[6], l.Von(T, -1400, 400), GQ - 167, 2, 2, 0);
  Setze(P[7], l.Von(Q, -1600), GQ - 165, 2, 2, 0);
  Setze(P[8], l.Von(Q, -1300), GQ - 160, 2, 2, 0);
  Setze(P[9], l.Von(Q, -100), GQ - 15, 1, 1, 0);
  Setze(P[10], Q, GQ, 1, 1, 0);
  auto amBoden = [&](std::size_t i, const Punkt3& p, std::int32_t fahrt, std::uint16_t aktion) {
    Setze(P[i], p, G(p), fahrt, 0, aktion);
  };
  amBoden(11, l.Von(Q, 200), 0, 0);
  // The sideways shift shrinks from 0.7 to 0.15 and 0.08 of the distance between start and
  // touchdown, until points 15 and 16 end less than half a metre behind the start.
  amBoden(12, Lage::Zu(l.Von(Q, 140), 0.7 * Dtq, Bqs), 0, 1);
  amBoden(13, Lage::Zu(l.Von(T, -12), 0.15 * Dtq, Bqs), 0, 1);
  amBoden(14, Lage::Zu(l.Von(T, -14), 0.08 * Dtq, Bqs), 0, 1);
  amBoden(15, l.Von(T, -0.4), 0, 1);
  amBoden(16, l.Von(T, -0.3), 1, 10);
}

// A type number outside the table gives null, and callers then leave the model fields of the
// object as they are.
const KumpelDefinition* Typ(std::int32_t t) {
  return t >= 0 && t < MaxKumpeltypen ? &KumpelDefinitionen[static_cast<std::size_t>(t)] : nullptr;
}

void VomTyp(PlatzVerkehrObjekt& o, const KumpelDefinition& t) {
  o.Modell = t.Modell;
  o.Sichtweite = t.Sichtweite;
  o.Umrissweite = t.Umrissweite;
  o.Modellart = t.Modellart;
  o.Bodenabstand = ModellBodenversatz(t.Modell, t.Modellart);
}

// A random first frame of an animated model.
void Animation(PlatzVerkehrObjekt& o) {
  std::int32_t bilder = 0, zyklus = 0;
  ModellAnimation(o.Modell, o.Modellart, bilder, zyklus);
  if (bilder <= 1) return;
  o.AnimBild = -Random(bilder + 1);
  // The time of the next picture, in simulation frames: a cycle of 1000 ms with 10 pictures at 30
  // frames a second gives 100 ms, or 3 frames from now.
  o.AnimZeit = FrameZaehler +
               static_cast<std::int32_t>(Round(static_cast<double>(zyklus) / bilder * Framerate / 1000.0));
}

// The cross slope of the terrain under a model heading h: left minus right, 3 m to each side.
float Querneigung(float x, float y, float h) {
  const double l = h - RechterWinkel, r = h + RechterWinkel;
  const float zL =
      GetTerrainHeight(static_cast<float>(x + 3 * std::sin(l)), static_cast<float>(y - 3 * std::cos(l)));
  const float zR =
      GetTerrainHeight(static_cast<float>(x + 3 * std::sin(r)), static_cast<float>(y - 3 * std::cos(r)));
  // Higher ground has the smaller z, so a left side 1 m higher gives -1/6 and a roll of about
  // -0.165 rad.
  return std::atan((zL - zR) / 6.0f);
}

// Puts the tow plane into slot 0. It has to run before Segler, which may then attach a glider to
// it by overwriting AktPunkt and Angehaengt.
void Schleppflugzeug(std::int32_t a, Flugplatz& A, PlatzVerkehrObjekt& o) {
  const KumpelDefinition* t = Typ(A.Schleppertyp);
  if (t) VomTyp(o, *t);
  o.Bodenneigung = t ? t->Wort21 : 0;
  // Elsewhere than at the start airfield the plane begins on its taxi back, at point 13. At the
  // start airfield the point already stored is kept.
  if (a != StartFlugplatz) o.AktPunkt = 13;
  const std::int32_t nB = std::clamp<std::int32_t>(A.AnzahlPunkteB, 1, 30);
  const std::int32_t p = std::min<std::int32_t>(o.AktPunkt, nB - 1);
  // The path is a loop: after the last point, 16 of 17, comes point 0 again.
  const std::int32_t n = p == nB - 1 ? 0 : p + 1;
  const RoutenPunkt& P = A.PfadB[static_cast<std::size_t>(p)];
  const RoutenPunkt& N = A.PfadB[static_cast<std::size_t>(n)];
  if (!(StartartSchlepp != 0 && a == AktFlugplatz)) {
    o.x = P.x;
    o.y = P.y;
    // Points 2 to 10 hold the flown height itself; at the others the model stands on the ground
    // and needs its ground offset.
    o.z = P.z + (p >= 2 && p <= 10 ? 0.0f : o.Bodenabstand);
    o.Kurswinkel = Richtung(P.x, P.y, N.x, N.y) / 57.3f;
    o.Rollwinkel = 0;
    o.Geschw = PlatzSollSpeed(a, 0, p);
    o.Sinken = PlatzSollSinken(a, 0, p);
  } else {
    // The own glider's tow plane stands where the start situation put it,
    // on its tail wheel.
    o.Rollwinkel = StartartSchlepp == 1 && a == SchleppFlugplatz ? Querneigung(o.x, o.y, o.Kurswinkel) : 0.0f;
    o.z = GetTerrainHeight(o.x, o.y) + o.Bodenabstand;
    o.Nickwinkel = o.Bodenneigung;
  }
  o.AugenAbstand = Entfernung2D(SegelflugzeugX, SegelflugzeugY, o.x, o.y);
  // Measured to the point it heads for, so that its first step knows how
  // far it has to go.
  o.PunktAbstand = Entfernung2D(o.x, o.y, N.x, N.y);
  o.MaxQuerlage = 1.0471205f;
  o.SeilendeFaellt = 0;
  o.Wartezaehler = 0;
  o.Angehaengt = 9999;
  SchleppKurvenbefehl = 0;
  // Stored last: position, speed and sink above belong to point p, while the plane now heads for
  // n.
  o.AktPunkt = static_cast<std::uint16_t>(n);
}

// At airfields without tow planes slot 0 holds the rope end. Its x and y are used as they stand;
// only the model, attitude and eye distance are set.
void Seilende(Flugplatz& A, PlatzVerkehrObjekt& o) {
  if (const KumpelDefinition* t = Typ(A.Seilendentyp)) VomTyp(o, *t);
  o.Kurswinkel = o.Rollwinkel = o.Nickwinkel = 0;
  o.AugenAbstand = Entfernung2D(SegelflugzeugX, SegelflugzeugY, o.x, o.y);
  o.SeilendeFaellt = 0;
}

// Start points of the gliders by slot: two in the queue, some up and away,
// one on the way back to the queue, the rest on the launch point.
std::int32_t Startpunkt(std::int32_t k) {
  // The index is the slot number, and gliders begin at slot 1, so the first entry is not used by
  // them: slot 1 starts at point 26, slot 7 at point 18, and slots from 8 on at point 0.
  static constexpr std::int32_t punkte[] = {0, 26, 22, 6, 9, 5, 4, 18};
  return k < 8 ? punkte[k] : 0;
}

// Places glider k on path A, between its start point p and the next point n. maschineFrei is
// shared by all gliders of the airfield, so the order of the slots decides which one gets the
// winch or tow plane.
void Segler(std::int32_t a, Flugplatz& A, std::int32_t k, bool& maschineFrei) {
  PlatzVerkehrObjekt& o = PlatzVerkehr[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)];
  const KumpelDefinition* t = Typ(A.Seglertypen[static_cast<std::size_t>(k - 1)]);
  const std::int32_t nA = std::clamp<std::int32_t>(A.AnzahlPunkteA, 1, 31);
  std::int32_t p = std::min(Startpunkt(k), nA - 1);
  std::int32_t n = p == nA - 1 ? 0 : p + 1;
  // On the winch (points 1 .. 3) or on tow (1 .. 5) only with the winch or
  // the tow plane free for it; otherwise it waits at the launch point.
  const bool amStart = A.Startart == 1 ? (n >= 1 && n <= 3) : (n >= 1 && n <= 5);
  // With tow planes slot 6 starts at point 4 heading for 5 and takes the plane if it is free;
  // slots from 8 on, heading for point 1, then have to wait.
  const bool warten = amStart && !maschineFrei;
  if (amStart && maschineFrei) {
    // Cleared through the reference, so that the following slots find the machine taken.
    maschineFrei = false;
    if (A.Startart == 1) {
      A.WindeBelegt = 1;
    } else {
      PlatzVerkehrObjekt& T = PlatzVerkehr[static_cast<std::size_t>(a)][0];
      T.AktPunkt = 6;
      T.Angehaengt = static_cast<std::uint16_t>(k);
      A.SchlepperUnterwegs = 0;
      A.SchlepperFuerVerkehr = 0;
    }
  }
  // A waiting glider stands at point 0 facing along the runway and keeps point 0 as its target. n
  // still holds the unused next point, so heading and target are chosen by warten below.
  if (warten) p = 0;
  if (t) {
    VomTyp(o, *t);
    o.Polare = t->Polare;
    // Word 23 is in degrees and must be converted, unlike the tow plane's word 21, which is
    // already in radians.
    o.Bodenneigung = t->Wort23 / 57.3f;
  }
  const RoutenPunkt& P = A.PfadA[static_cast<std::size_t>(p)];
  const RoutenPunkt& N = A.PfadA[static_cast<std::size_t>(n)];
  o.x = P.x;
  o.y = P.y;
  o.z = P.z + (p >= 2 && p <= 14 ? 0.0f : o.Bodenabstand);
  o.Kurswinkel = warten ? A.Pistenrichtung : Richtung(P.x, P.y, N.x, N.y) / 57.3f;
  o.Rollwinkel = o.Nickwinkel = 0;
  o.Geschw = PlatzSollSpeed(a, k, p);
  o.Sinken = PlatzSollSinken(a, k, p);
  o.Wartezaehler = 0;
  o.AugenAbstand = Entfernung2D(SegelflugzeugX, SegelflugzeugY, o.x, o.y);
  o.ThermikNr = 9999;
  o.Suchrichtung = Keine;
  o.Verlasshoehe = 0;
  o.MaxQuerlage = 1.1343805f;
  o.SeilendeFaellt = 0;
  o.AktPunkt = static_cast<std::uint16_t>(warten ? 0 : n);
  // Measured to the stored target, not to N: a waiting glider gets 0 because it already stands
  // there.
  o.PunktAbstand = Entfernung2D(o.x, o.y, A.PfadA[o.AktPunkt].x, A.PfadA[o.AktPunkt].y);
  Animation(o);
}

// The own glider's launch cannot end when its winch has no pull or its tow
// plane no thrust (a type file that ends early): say so at start-up.
void StartmittelPruefen() {
  // Without a valid start airfield there is nothing to check, and the table must not be indexed.
  if (StartFlugplatz < 0 || StartFlugplatz >= Plaetze()) return;
  const Flugplatz& A = Flugplaetze[static_cast<std::size_t>(StartFlugplatz)];
  if (StartartWinde == 1 && !(A.Windenzugfaktor > 0))
    ReportWarning(KumpelinfoDatei + ": the winch type " + std::to_string(A.Windentyp) + " of airfield " +
                  A.Name.str() + " has no pull; the winch launch will not get going");
  const KumpelDefinition* t = Typ(A.Schleppertyp);
  // A type number outside the table counts as no thrust too. The result is only a warning;
  // start-up goes on.
  if (StartartSchlepp == 1 && !(t && t->Wort20 > 0))
    ReportWarning(KumpelinfoDatei + ": the tow-plane type " + std::to_string(A.Schleppertyp) +
                  " of airfield " + A.Name.str() + " has no thrust; the aero-tow will not get going");
}

}  // namespace

// Has to run before InitPlatzVerkehr, which places aircraft on these points and limits its indices
// by the point counts set here.
void MakePlatzRouten() {
  for (std::int32_t i = 0; i < Plaetze(); ++i) {
    Flugplatz& A = Flugplaetze[static_cast<std::size_t>(i)];
    const Lage l{A.Pistenrichtung, A.Platzrundenseite >= 0 ? RechterWinkel : -RechterWinkel};
    A.AnzahlPunkteA = 30;
    // The ground heights of the base points come before the paths, since PfadA and PfadB read them
    // as reference heights.
    A.Pistenstart.z = G(A.Pistenstart);
    A.Bezugspunkt.z = G(A.Bezugspunkt);
    A.AnzahlPunkteB = 17;
    // The tow plane starts 50 m ahead of the glider's launch point along the runway.
    A.Schlepperstart = l.Von(A.Pistenstart, 50);
    A.Schlepperstart.z = G(A.Schlepperstart);
    A.Aufsetzpunkt.z = G(A.Aufsetzpunkt);
    PfadA(A, l);
    if (A.Startart == 2) PfadB(A, l);
  }
}

// Fills slot 0 of each airfield before its gliders, because a glider on tow changes the tow
// plane's state. The route objects and competitors follow once all airfields are done.
void InitPlatzVerkehr() {
  for (std::int32_t a = 0; a < Plaetze(); ++a) {
    Flugplatz& A = Flugplaetze[static_cast<std::size_t>(a)];
    PlatzVerkehrObjekt& o = PlatzVerkehr[static_cast<std::size_t>(a)][0];
    if (A.Startart == 2)
      Schleppflugzeug(a, A, o);
    else
      Seilende(A, o);
    Animation(o);
    // The winch is free unless the own glider waits for it; the tow plane
    // unless it is the own glider's.
    bool frei = A.Startart == 1 ? A.WindeBelegt == 0 : !(StartartSchlepp == 1 && a == SchleppFlugplatz);
    const std::int32_t n = std::clamp<std::int32_t>(A.AnzahlSegler, 0, MaxSeglertypen);
    for (std::int32_t k = 1; k <= n; ++k) Segler(a, A, k, frei);
  }
  // The route objects, then the competitors set up behind them become
  // route objects too.
  InitZusatzVerkehr();
  // The count grows only after the competitors have been set up, as they are appended at the old
  // count: 20 route objects and 5 competitors then make 25, cut to the table size.
  if (Aufgabentyp >= 2 && Aufgabentyp <= 4)
    AnzahlZusatzVerkehr =
        std::min(AnzahlZusatzVerkehr + std::clamp(AnzahlKonkurrenten, 0, MaxKonkurrenten), MaxZusatzVerkehr);
  StartmittelPruefen();
}

}  // namespace gw
