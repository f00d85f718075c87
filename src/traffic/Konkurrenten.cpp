// The competitors' set-up, their thermal choice and the own glider's start
// heading of an air start.
#include "traffic/Konkurrenten.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/strings.h"
#include "flight/Aufwind.h"
#include "platform/Report.h"
#include "platform/TextDatei.h"
#include "platform/Zufall.h"
#include "render/Transform.h"
#include "tasks/Flugaufgaben.h"
#include "traffic/Kumpel.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/Verkehr.h"
#include "traffic/ZusatzVerkehr.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace gw {

namespace {

// Degrees become radians through the rounded factor 57.3 here, so a right angle is 1.57068 and
// matches courses that are divided by the same 57.3.
constexpr float RechterWinkel = 90.0f / 57.3f;
constexpr float HalbeDrehung = 180.0f / 57.3f;
// The start-thermal search climbs 100 m a try, at most this many times.
constexpr int MaxStartsuchen = 40;

// Up is negative z, so a height above ground is subtracted: 200 m over terrain at z = -300 gives
// -500. The point is cleared first, so fields without a parameter, such as Mindesthoehe and
// Bodenfahrt, must be set after the call.
void Setze(RoutenPunkt& r, float x, float y, float hoehe, std::int32_t fahrt, std::int32_t sink,
           std::uint16_t aktion, float winkel = 0) {
  r = RoutenPunkt{};
  r.x = x;
  r.y = y;
  r.z = GetTerrainHeight(x, y) - hoehe;
  r.Fahrtmodus = fahrt;
  r.Sinkmodus = sink;
  r.Aktion = aktion;
  r.Winkel = winkel;
}

// d metres from (x, y) in compass direction g.
void Schritt(float& x, float& y, double d, double g) {
  // North is negative y: course 0 with d = 100 leaves x alone and takes 100 from y. Both
  // coordinates change in place, so calls can be chained.
  x = static_cast<float>(x + d * std::sin(g));
  y = static_cast<float>(y - d * std::cos(g));
}

// Random(n) of a whole number of metres that may come out negative in bad data.
std::int32_t Zufall(double n) {
  // The clamp to 0 comes before the narrowing: with a Wolkenbasis of 400 the caller's 400 - 500
  // becomes Random(0), not a negative range.
  return Random(static_cast<std::int32_t>(std::max<std::int64_t>(Round(n), 0)));
}

// The wind's downwind course, brought into 0 .. 6.283 once.
float Rueckenwindkurs() {
  float hw = Windrichtung + HalbeDrehung;
  // One correction is enough while Windrichtung lies within one full turn from 0: 270 degrees is
  // 4.712, plus 3.141 is 7.853, which comes back to 1.570.
  if (hw < 0)
    hw += 6.283f;
  else if (hw >= 6.283f)
    hw -= 6.283f;
  return hw;
}

// The highest column top of all thermals (the smallest z), or +inf without any.
float HoechsterSaeulenkopf() {
  // Without thermals the 1e30 stays, and the start search in Konkurrent ends after its first
  // failed try because z0 is then smaller than it.
  float k = 1e30f;
  for (std::int32_t j = 0; j < std::min(ThermikAnzahl, MaxThermiken); ++j)
    k = std::min(k, Thermiken[static_cast<std::size_t>(j)].SaeulenKopf);
  return k;
}

// Fills traffic object i and results record k for one competitor. The steps build on each other:
// the route needs the cleared object, the opening position needs points 0 and 1, and the ballast
// scales the polar after it has been varied.
void Konkurrent(std::int32_t k, std::int32_t i) {
  ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
  KonkurrentErgebnis& e = KonkurrentErgebnisse[static_cast<std::size_t>(k)];
  const std::int32_t typ = std::clamp<std::int32_t>(e.Typ, 0, MaxKumpeltypen - 1);
  const KumpelDefinition& T = KumpelDefinitionen[static_cast<std::size_t>(typ)];
  o = ZusatzObjekt{};
  // 1. The type's polar, each pilot's a little different.
  o.Typ = typ;
  o.Sichtweite = T.Sichtweite;
  o.Umrissweite = T.Umrissweite;
  // Only the speeds vary, the sinks stay the type's. A Random() of 0.25 adds 0.5 m/s to the first
  // or second point and 0.25 m/s to the third.
  o.Polare[0] = {static_cast<float>(T.Polare[0][0] + 1 - 2 * Random()), T.Polare[0][1]};
  o.Polare[1] = {static_cast<float>(T.Polare[1][0] + 1 - 2 * Random()), T.Polare[1][1]};
  o.Polare[2] = {static_cast<float>(T.Polare[2][0] + 0.5 - Random()), T.Polare[2][1]};
  o.Modell = T.Modell;
  o.Modellart = T.Modellart;
  // Two thirds of the cloud base as a z value: a base of 1500 m gives -1000.
  o.Niveau = -Wolkenbasis * 2 / 3;
  o.Masse = T.Wort20;
  o.Bodenabstand = ModellBodenversatz(o.Modell, o.Modellart);
  o.Koennen = std::clamp(e.Koennen, 0, 10);
  o.Aktiv = 1;
  o.Schnellflug = 1;
  o.IstKonkurrent = 1;
  // 2. The results record.
  e.Startzeit = 0;
  e.Schnitt = 0;
  e.Strecke = 0;
  e.ImZiel = 0;
  e.Aussengelandet = 0;
  e.Punktfaktor = T.Wort21;
  e.TypName = T.Typname.view().substr(0, 10);
  // 3.
  o.AnzahlPunkte = Aufgabentyp + 13;
  // Must be set before MakeKonkurrentLandung, which reads the airfield from it. The other task
  // types keep the value it already has.
  if (Aufgabentyp == 2) KonkurrentZielFlugplatz = ZielFlugplatz;
  o.AktPunkt = 0;
  // 4. Start near a good thermal about 1 km behind the start line.
  const float S_x = StartPunkt.x, S_y = StartPunkt.y;
  // The course from the first turnpoint to the start, carried on 1000 m beyond it. With the
  // turnpoint due north this is 180 degrees, and y grows by 1000, to the south.
  const double dir = Richtung(WP1Punkt.x, WP1Punkt.y, S_x, S_y) / 57.3;
  const float x0 = static_cast<float>(S_x + 1000 * std::sin(dir) + 3000 - Random(6000));
  const float y0 = static_cast<float>(S_y - 1000 * std::cos(dir) + 3000 - Random(6000));
  // A height above zero level, not above ground: with a base of 1500 m the search begins somewhere
  // between 300 m and about 1300 m.
  float z0 = -static_cast<float>(300 + Zufall(Wolkenbasis - 500));
  const float hw = Rueckenwindkurs();
  RoutenPunkt& P0 = o.Punkte[0];
  P0.Aktion = 0;
  P0.Fahrtmodus = 2;
  P0.Sinkmodus = 2;
  // Higher and higher until a thermal qualifies, but no higher than every
  // column top (above it none can) and at most 40 times.
  const float kopf = HoechsterSaeulenkopf();
  std::int32_t t = KeineThermik;
  for (int versuch = 0; versuch < MaxStartsuchen; ++versuch) {
    // The level is fixed at 10, so the competitor's own skill has no influence on this choice.
    t = WaehleAufwind(10, x0, y0, z0, hw, 15000, ZusatzSollSpeed(i, 0), ZusatzSollSinken(i, 0));
    if (t != KeineThermik) break;
    // Climbing helps the arrival-height test in WaehleAufwind, but it also rules out thermals
    // whose column top is no longer above z0.
    z0 -= 100;
    if (z0 < kopf) break;
  }
  o.ThermikNr = t;
  // A thermal found replaces the search position: the competitor starts up to about 3000 m from it
  // in x and in y. Otherwise it starts at x0, y0 itself.
  if (ThermikGueltig(t)) {
    const Thermik& th = Thermiken[static_cast<std::size_t>(t)];
    P0.x = static_cast<float>(th.X + 3000 - Random(6000));
    P0.y = static_cast<float>(th.Y + 3000 - Random(6000));
  } else {
    o.ThermikNr = KeineThermik;
    P0.x = x0;
    P0.y = y0;
  }
  // max picks the lower height, since up is negative. Over ground at 0 with a draw of 300 the
  // first value is -700; a base of 600 m limits it to -550, which is 50 m below the cloud.
  P0.z = std::max<float>(GetTerrainHeight(P0.x, P0.y) - 400 - Zufall(MaxAbflughoehe / 2), -Wolkenbasis + 50);
  // 5. The start point, the turnpoints and the finish.
  RoutenPunkt& P1 = o.Punkte[1];
  // Drawn once and used again as the finish of types 3 and 4, so a competitor returns to its own
  // start point and not to a new random one.
  const float x1 = static_cast<float>(S_x + 200 - Random(400));
  const float y1 = static_cast<float>(S_y + 200 - Random(400));
  Setze(P1, x1, y1, MaxAbflughoehe, 3, 3, 666);
  P1.Mindesthoehe = P1.z;
  // InitKonkurrenten lets only types 2 to 4 through, so the default case is type 4 with two
  // turnpoints. In each case the last point set here has index Aufgabentyp, directly before the
  // landing points.
  switch (Aufgabentyp) {
    case 2:
      Setze(o.Punkte[2], ZielPunkt.x, ZielPunkt.y, 600, 3, 3, 666);
      o.Punkte[2].Mindesthoehe = -KonkurrentZielParameter;
      break;
    case 3:
      Setze(o.Punkte[2], WP1Punkt.x, WP1Punkt.y, 600, 3, 3, 66);
      Setze(o.Punkte[3], x1, y1, 200, 3, 3, 666);
      o.Punkte[3].Mindesthoehe = -KonkurrentZielParameter;
      break;
    default:
      Setze(o.Punkte[2], WP1Punkt.x, WP1Punkt.y, 600, 3, 3, 66);
      Setze(o.Punkte[3], WP2Punkt.x, WP2Punkt.y, 600, 3, 3, 66);
      Setze(o.Punkte[4], x1, y1, 200, 3, 3, 666);
      o.Punkte[4].Mindesthoehe = -KonkurrentZielParameter;
      break;
  }
  // 6., 7.
  MakeKonkurrentLandung(i);
  o.Name = TextA[58].str() + e.Name.str();
  // 8. At point 0, heading for the start point.
  o.x = P0.x;
  o.y = P0.y;
  o.z = P0.z;
  o.Kurswinkel = Richtung(P0.x, P0.y, P1.x, P1.y) / 57.3f;
  o.Geschwindigkeit = o.Polare[0][0];
  o.Sinken = o.Polare[0][1];
  o.AugenAbstand = Entfernung2D(SegelflugzeugX, SegelflugzeugY, o.x, o.y);
  o.PunktAbstand = Entfernung2D(o.x, o.y, P1.x, P1.y);
  o.Suchrichtung = 9999.0f;
  o.MaxQuerlage = 50.0f / 57.3f;
  o.AktPunkt = 1;
  o.NahThermik = o.ThermikNr;
  // 10. Water ballast by skill and weather: a skill of 10 at weather 10
  // carries the type's full mass (word 22).  A type without a mass flies
  // without ballast.
  const double s = static_cast<double>(o.Koennen * WetterStufe) / 100.0;
  const double m0 = o.Masse;
  const double m = m0 + (static_cast<double>(T.Wort22) - T.Wort20) * s;
  if (m0 > 0 && m > 0) {
    // Speed and sink grow by the same root of the mass ratio, which keeps the glide ratio of each
    // point. For 360 over 300 kg the factor is 1.095, and 25 m/s becomes 27.4 m/s.
    const double f = std::sqrt(m / m0);
    o.Masse = static_cast<float>(m);
    for (auto& punkt : o.Polare) {
      punkt[0] = static_cast<float>(punkt[0] * f);
      punkt[1] = static_cast<float>(punkt[1] * f);
    }
  } else {
    ReportWarning(KumpelinfoDatei + ": aircraft type " + std::to_string(typ) + " (\"" + T.Typname.str() +
                  "\") of competitor " + TextDatei::Trim(e.Name.view()) +
                  " has no flying mass (word 20) or too little with its ballast (word 22); it flies "
                  "without water ballast");
  }
  // 11.
  VerkehrPolare(i);
  // This sets polar point 3 to the cruise speed toward point 1, so it has to follow the ballast
  // scaling, which would otherwise change that speed again.
  KonkurrentSollfahrt(i, 1);
}

}  // namespace

void InitKonkurrenten() {
  if (Aufgabentyp < 2 || Aufgabentyp > 4) return;
  const std::int32_t n = std::clamp(AnzahlKonkurrenten, 0, MaxKonkurrenten);
  const std::int32_t basis = std::clamp<std::int32_t>(AnzahlZusatzVerkehr, 0, MaxZusatzVerkehr);
  // AnzahlZusatzVerkehr is left as it is, because MakeKonkurrentLandung tells from it that the
  // competitors are still being appended. Those that no longer fit in the table are left out.
  for (std::int32_t k = 0; k < n && basis + k < MaxZusatzVerkehr; ++k) Konkurrent(k, basis + k);
}

void MakeKonkurrentLandung(std::int32_t i) {
  if (i < 0 || i >= MaxZusatzVerkehr) return;
  const std::int32_t K = std::clamp(AnzahlKonkurrenten, 0, MaxKonkurrenten);
  // With 20 route objects and 5 competitors, object 22 is number 2 while appending (22 - 20) and
  // also once the count has become 25 (22 - (25 - 5)).
  const std::int32_t k = i >= AnzahlZusatzVerkehr ? i - AnzahlZusatzVerkehr : i - (AnzahlZusatzVerkehr - K);
  const std::int32_t E = Aufgabentyp + 1;
  // The last landing point, E + 11, must still fit in the route array.
  if (E < 1 || E + 11 >= MaxRoutenPunkte) return;
  const std::int32_t platz = std::clamp<std::int32_t>(KonkurrentZielFlugplatz, 0, MaxFlugplaetze - 1);
  const Flugplatz& F = Flugplaetze[static_cast<std::size_t>(platz)];
  ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
  const double h = F.Pistenrichtung;
  const double seite = F.Platzrundenseite < 0 ? -RechterWinkel : RechterWinkel;
  const float D = Entfernung2D(F.Pistenstart.x, F.Pistenstart.y, F.Bezugspunkt.x, F.Bezugspunkt.y) / 3;
  // The first ten park on one side of the runway, 15 m apart; the others
  // opposite them.
  double parkseite = -RechterWinkel, versatz = 15.0 * k;
  // Of 14 competitors, number 12 gets 180 - 150 = 30 m, the same offset as number 2 but on the
  // other side.
  if (!(K <= 10 || k < 10)) {
    parkseite = RechterWinkel;
    versatz = 15.0 * k - 150;
  }
  auto punkt = [&](const Punkt3& basis, double laengs, double quer) {
    // First along the runway, a negative distance lying before the base point, then at right
    // angles toward the circuit side.
    float x = basis.x, y = basis.y;
    Schritt(x, y, laengs, h);
    Schritt(x, y, quer, h + seite);
    return std::pair{x, y};
  };
  auto setze = [&](std::int32_t n, std::pair<float, float> q, float hoehe, std::int32_t fahrt,
                   std::int32_t sink, std::uint16_t aktion, float winkel = 0) {
    Setze(o.Punkte[static_cast<std::size_t>(E + n)], q.first, q.second, hoehe, fahrt, sink, aktion, winkel);
  };
  const Punkt3& S = F.Pistenstart;
  const Punkt3& R = F.Bezugspunkt;
  const float FluegelUnten = -5.0f / 57.3f;
  // The circuit runs back beside the runway at 400 m, turns in behind the threshold and descends
  // from 140 m to the ground at Bezugspunkt. The heights count from the terrain under each point.
  setze(0, punkt(S, 0, 400), 140, 1, 1, 0);
  setze(1, punkt(S, -900, 400), 120, 1, 1, 0);
  setze(2, punkt(S, -1000, 300), 117, 1, 1, 0);
  setze(3, punkt(R, -1000, 100), 115, 1, 1, 0);
  setze(4, punkt(R, -900, 0), 110, 1, 1, 0);
  setze(5, punkt(R, -100, 0), 15, 1, 1, 0);
  setze(6, punkt(R, 0, 0), 0, 1, 1, 0);
  // The roll-out ends 5 m short of the parking row measured along the runway: number 2 stops at
  // 160 m and parks at 165 m, D metres aside.
  setze(7, punkt(R, 130 + versatz, 0), 0, 0, 0, 11);
  setze(8, punkt(R, 130 + versatz, 0), 0, 3, 0, 10, FluegelUnten);
  auto park = punkt(R, 135 + versatz, 0);
  Schritt(park.first, park.second, D, h + parkseite);
  setze(9, park, 0, 0, 0, 1);
  // Set after setze, which clears the whole point.
  o.Punkte[static_cast<std::size_t>(E + 9)].Bodenfahrt = 1.0f;
  setze(10, park, 0, 1, 0, 10, FluegelUnten);
  setze(11, park, 0, 0, 0, 99, FluegelUnten);
}

std::int32_t WaehleAufwind(std::int32_t niveau, float x, float y, float z, float kurs, float reichweite,
                           float fahrt, float sinken) {
  // Level 10 gives 1 and level 0 gives 0.7. A lower level accepts weaker thermals but rates the
  // cost of each one higher.
  const double f = 1 + (3.0 * niveau - 30) / 100;
  // The negated comparisons here and below also turn away NaN, which would pass a plain test for
  // the opposite.
  if (!(f > 0) || !(fahrt > 0)) return KeineThermik;
  const double W = WetterStufe;
  const double mindest = W / 3 * f;
  double best = 100000;
  std::int32_t ergebnis = KeineThermik;
  const std::int32_t n = std::min(ThermikAnzahl, MaxThermiken);
  for (std::int32_t j = 0; j < n; ++j) {
    const Thermik& t = Thermiken[static_cast<std::size_t>(j)];
    // The cheap tests first.
    const float dx = x - t.X, dy = y - t.Y;
    // This box limits the search to 20 km in x and y even if reichweite is larger.
    if (!(std::fabs(dx) < 20000 && std::fabs(dy) < 20000)) continue;
    if (t.Aufloesend != 0 || !(t.SaeulenKopf < z) || !(t.Staerke > mindest)) continue;
    // More than two rise times must be left now, and below some life must remain on arrival. With
    // Lebensfaktor 5 and Steigzeit 300 the age must be under 900 now and under 1500 on arrival.
    if (!((t.Lebensfaktor - 2) * t.Steigzeit > t.Alter)) continue;
    const double d = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    if (!(d > 1000 && d < reichweite)) continue;
    const double flug = d / fahrt;
    if (!(t.Alter + flug < t.Lebensfaktor * t.Steigzeit)) continue;
    // Weather 6, 5000 m, strength 4, level 10 and age 200 cost 15000 + 100. A thermal 45 degrees
    // off the course doubles that to 30200, one straight behind makes it five times as much. Costs
    // of 100000 or more are not accepted.
    double kosten = W * d / (t.Staerke / 2) / f + t.Alter / 2;
    const float dev = WinkelDiff(kurs, Richtung(x, y, t.X, t.Y) / 57.3f);
    kosten = kosten * (1 + 4 * std::fabs(dev) * 57.3 / 180) / (f * f);
    if (!(kosten < best)) continue;
    // The arrival at least 200 m above the ground there, last: it reads the grid.
    if (!(z + flug * sinken <= GetTerrainHeight(t.X, t.Y) - 200)) continue;
    best = kosten;
    ergebnis = j;
  }
  return ergebnis;
}

// The thermal is chosen from a random point about 2000 m behind the start, but the heading is then
// taken from the glider's real position to it.
void SetzeStartKurs() {
  const double dir = Richtung(WP1Punkt.x, WP1Punkt.y, StartPunkt.x, StartPunkt.y) / 57.3;
  const float px = static_cast<float>(StartPunkt.x + 2000 * std::sin(dir) + 500 - Random(1000));
  const float py = static_cast<float>(StartPunkt.y - 2000 * std::cos(dir) + 500 - Random(1000));
  const float pz =
      std::max<float>(GetTerrainHeight(px, py) - 300 - Zufall(MaxAbflughoehe - 300), -Wolkenbasis + 50);
  const float hw = Rueckenwindkurs();
  // The climb rate is up positive; the thermal choice wants the sink.
  const std::int32_t t = WaehleAufwind(10, px, py, pz, hw, 8000, Fahrt, -Steigen);
  double richtung = 0;
  if (ThermikGueltig(t)) {
    const Thermik& th = Thermiken[static_cast<std::size_t>(t)];
    richtung = Richtung(SegelflugzeugX, SegelflugzeugY, th.X, th.Y) / 57.3;
  } else {
    // Without a suitable thermal the heading is random.
    richtung = Random(360) / 57.3;
  }
  // Kurs is turned back 90 degrees from the compass course, so east becomes 0 and north -1.57. The
  // sine, cosine and StartKurs are derived from it and must change with it.
  Kurs = static_cast<float>(richtung - RechterWinkel);
  SinKurs = std::sin(Kurs);
  CosKurs = std::cos(Kurs);
  StartKurs = Kurs;
}

}  // namespace gw
