// The route traffic's table, its file and the start state of its objects.
#include "traffic/ZusatzVerkehr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "platform/Dateien.h"
#include "platform/Report.h"
#include "platform/TextDatei.h"
#include "platform/Zufall.h"
#include "traffic/Kumpel.h"
#include "traffic/PlatzVerkehr.h"
#include "world/Gelaende.h"

namespace gw {

// Route objects are read from a text file, checked against the aircraft types and packed into this
// table from index 0, with room left for the competitors. InitZusatzVerkehr then copies the type's
// values into each object and places it at its start point, heading for the next. The types must
// therefore be read before LoadZusatzVerkehr, and the start state set after it. Altitudes and
// clearances are stored negated, because z grows downward.
std::array<ZusatzObjekt, MaxZusatzVerkehr> ZusatzVerkehr{};
std::int32_t AnzahlZusatzVerkehr = 0;

namespace {

// Marks a search direction as unset; no bearing in radians comes near it.
constexpr float Keine = 9999.0f;

void Warnung(int zeile, const std::string& text) {
  ReportWarning(ToSlashes(MoveObjectsDatei) + ", line " + std::to_string(zeile) + ": " + text);
}

// Tests against the table's capacity, not against the number of objects in use.
bool Gueltig(std::int32_t i) {
  return i >= 0 && i < MaxZusatzVerkehr;
}

// May be 0, so loops over the points skip an object without a route.
std::int32_t Punktzahl(const ZusatzObjekt& o) {
  return std::clamp<std::int32_t>(o.AnzahlPunkte, 0, MaxRoutenPunkte);
}

// One object of the file; false when it is dropped.  Reads all its lines
// whatever it keeps, so that the next object starts where it should.
bool LeseObjekt(TextDatei& f, ZusatzObjekt& o) {
  o.Name = f.ReadlnText(50);
  const std::int32_t typ = f.ReadInt();
  // Line numbers are taken while the reader is still on the line, because the warnings that name
  // them come after the whole object has been read.
  const int typZeile = f.LineNumber();
  o.Zusatzwert = f.ReadInt();
  f.SkipLine();
  const std::int32_t n = f.ReadInt();
  const int routenZeile = f.LineNumber();
  std::int32_t start = f.ReadInt();
  f.SkipLine();
  std::int32_t gelesen = 0;
  std::array<int, MaxRoutenPunkte> punktZeile{};
  // The first kept point whose place cannot be flown to, with its line.
  std::string ortFehler;
  int ortZeile = 0;
  // Runs through all n points of the file, even those beyond the table. A count of 0 or less reads
  // nothing and ends below as an object without route points.
  for (; gelesen < n; ++gelesen) {
    if (f.Eof()) {
      Warnung(f.LineNumber(), "the route of \"" + TextDatei::Trim(o.Name.view()) + "\" ends after " +
                                  std::to_string(gelesen) + " of its " + std::to_string(n) + " points");
      // The points read so far stay, so a cut-off route is still flown if at least one is there.
      break;
    }
    RoutenPunkt r;
    const float breite = f.ReadReal();
    const float laenge = f.ReadReal();
    const float hoehe = f.ReadReal();
    r.Fahrtmodus = f.ReadInt();
    r.Sinkmodus = f.ReadInt();
    r.Aktion = static_cast<std::uint16_t>(f.ReadInt());
    if (gelesen < MaxRoutenPunkte) {
      punktZeile[static_cast<std::size_t>(gelesen)] = f.LineNumber();
      // Remembers the first bad place and reads on; rejecting the object here would leave the next
      // one starting in the middle of this route.
      if (std::string grund = PositionFehler(breite, laenge); !grund.empty() && ortFehler.empty()) {
        ortFehler = "route point " + std::to_string(gelesen) + ": " + grund;
        ortZeile = f.LineNumber();
      }
    }
    // The clearance becomes an offset to add to the terrain's z: 100 m in the file is stored as
    // -100, which lies above the ground.
    r.Mindesthoehe = -f.ReadReal();
    r.Bodenfahrt = f.ReadReal();
    r.Vertikalfahrt = f.ReadReal();
    f.SkipLine();
    r.x = LongitudeToX(laenge);
    r.y = LatitudeToY(breite);
    r.z = -hoehe;
    if (gelesen < MaxRoutenPunkte) o.Punkte[static_cast<std::size_t>(gelesen)] = r;
  }
  const std::string name = "\"" + TextDatei::Trim(o.Name.view()) + "\"";
  if (gelesen > MaxRoutenPunkte)
    Warnung(routenZeile, name + " has " + std::to_string(gelesen) + " route points; the first " +
                             std::to_string(MaxRoutenPunkte) + " are kept");
  o.AnzahlPunkte = std::min(gelesen, MaxRoutenPunkte);
  if (o.AnzahlPunkte < 1) {
    Warnung(routenZeile, name + " has no route points; the object is left out");
    return false;
  }
  // Compared with the points kept, so a start point that was cut off with the surplus also falls
  // back to 0.
  if (start < 0 || start >= o.AnzahlPunkte) {
    Warnung(routenZeile, "start point " + std::to_string(start) + " of " + name + " is not one of its " +
                             std::to_string(o.AnzahlPunkte) + " points; it starts at point 0");
    start = 0;
  }
  o.AktPunkt = static_cast<std::uint16_t>(start);
  // An object cannot fly a route with a place off the earth or far outside
  // the scenery (the mover would carry it there, or its first frame would
  // stand at infinity), and no other point stands in for it.
  if (!ortFehler.empty()) {
    Warnung(ortZeile, ortFehler + " (" + name + "); the object is left out");
    return false;
  }
  const std::int32_t typen = std::clamp<std::int32_t>(AnzahlKumpeltypen, 0, MaxKumpeltypen);
  if (typ < 0 || typ >= typen) {
    Warnung(typZeile, "aircraft type " + std::to_string(typ) + " of " + name +
                          " is not one of the types read (0 .. " + std::to_string(typen - 1) +
                          "); the object is left out");
    return false;
  }
  o.Typ = typ;
  const KumpelDefinition& T = KumpelDefinitionen[static_cast<std::size_t>(typ)];
  o.Modell = T.Modell;
  o.Modellart = T.Modellart;
  // The cross-country flight glides by the type's polar and searches
  // thermals by its glide: a type without a glider's polar (a balloon, a
  // car, a powered aircraft) flies such a point as a plain one.
  if (!HatSeglerpolare(T)) {
    for (std::int32_t k = 0; k < o.AnzahlPunkte; ++k) {
      RoutenPunkt& r = o.Punkte[static_cast<std::size_t>(k)];
      if (r.Aktion != 6 && r.Aktion != 66 && r.Aktion != 666) continue;
      Warnung(punktZeile[static_cast<std::size_t>(k)],
              "route point " + std::to_string(k) + " of " + name + " is a cross-country point (mode " +
                  std::to_string(r.Aktion) + "), but its aircraft type " + std::to_string(typ) + " (\"" +
                  TextDatei::Trim(T.Typname.view()) +
                  "\") has no glider polar; it is flown as a plain route point (mode 0)");
      // Changed in the object's own route before InitZusatzVerkehr looks for cross-country points,
      // so no parabola is fitted for this type on account of them.
      r.Aktion = 0;
    }
  }
  return true;
}

// A route that flies cross-country with thermals.
bool Ueberland(const ZusatzObjekt& o) {
  for (std::int32_t k = 0; k < Punktzahl(o); ++k) {
    const auto a = o.Punkte[static_cast<std::size_t>(k)].Aktion;
    if (a == 6 || a == 66 || a == 666) return true;
  }
  return false;
}

}  // namespace

// The competitors are the last entries of the table. With 12 objects, 3 of them competitors, the
// first is at 9: index 10 gives 1, index 8 gives -1.
std::int32_t KonkurrentNummer(std::int32_t i) {
  const std::int32_t erster = AnzahlZusatzVerkehr - std::clamp(AnzahlKonkurrenten, 0, MaxKonkurrenten);
  return i >= erster && i < AnzahlZusatzVerkehr ? i - erster : -1;
}

void LoadZusatzVerkehr() {
  // Cleared before the file is opened, so that a failed open leaves no route traffic instead of
  // the previous count.
  AnzahlZusatzVerkehr = 0;
  TextDatei f;
  if (!f.Open(MoveObjectsDatei)) {
    std::fputs(" ERROR LoadZusatzVerkehr !!??\n", stdout);
    return;
  }
  f.SetChecked(true);
  const std::int32_t platz = MaxZusatzVerkehr - std::clamp(AnzahlKonkurrenten, 0, MaxKonkurrenten);
  std::int32_t n = 0;
  try {
    n = f.ReadlnInt();
    if (n < 0) {
      Warnung(1, "object count " + std::to_string(n) + " is negative; no route traffic");
      n = 0;
    } else if (n > platz) {
      Warnung(1, std::to_string(n) + " objects, room for " + std::to_string(platz) +
                     " beside the competitors; the rest are not read");
      n = platz;
    }
    for (std::int32_t k = 0; k < n; ++k) {
      if (f.Eof()) {
        Warnung(f.LineNumber(),
                "the file ends after " + std::to_string(k) + " of " + std::to_string(n) + " objects");
        break;
      }
      // Built apart from the table and stored only when accepted. A dropped object thus takes no
      // slot, and the kept ones follow each other without gaps.
      ZusatzObjekt o{};
      if (LeseObjekt(f, o)) ZusatzVerkehr[static_cast<std::size_t>(AnzahlZusatzVerkehr++)] = o;
    }
  } catch (const TextDateiFehler& e) {
    // The object being read is left out; those before it fly.
    ReportWarning(std::string(e.what()) + "; the route traffic keeps the " +
                  std::to_string(AnzahlZusatzVerkehr) + " objects before it");
  }
}

// Modes 1 to 3 pick the speed of one of the three polar points in the object's own copy, which
// InitZusatzVerkehr must have filled. Mode 0 gives a crawl of 0.5; other modes and bad indices
// give 0.
float ZusatzSollSpeed(std::int32_t i, std::int32_t p) {
  if (!Gueltig(i) || p < 0 || p >= MaxRoutenPunkte) return 0;
  const ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
  const std::int32_t m = o.Punkte[static_cast<std::size_t>(p)].Fahrtmodus;
  if (m == 0) return 0.5f;
  if (m >= 1 && m <= 3) return o.Polare[static_cast<std::size_t>(m - 1)][0];
  return 0;
}

float ZusatzSollSinken(std::int32_t i, std::int32_t p) {
  if (!Gueltig(i) || p < 0 || p >= MaxRoutenPunkte) return 0;
  const ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
  const std::int32_t m = o.Punkte[static_cast<std::size_t>(p)].Sinkmodus;
  if (m == 0) return 0.5f;
  if (m >= 1 && m <= 3) return o.Polare[static_cast<std::size_t>(m - 1)][1];
  return 0;
}

void VerkehrPolare(std::int32_t i) {
  if (!Gueltig(i)) return;
  ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
  const double V1 = o.Polare[0][0], S1 = o.Polare[0][1];
  const double V2 = o.Polare[1][0], S2 = o.Polare[1][1];
  const double V3 = o.Polare[2][0], S3 = o.Polare[2][1];
  const double nenner = V1 * V1 * (V2 - V3) + V2 * V2 * (V3 - V1) + V3 * V3 * (V1 - V2);
  double a = 0, b = 0, c = 0;
  // The divisor is zero when two of the speeds coincide. a then stays 0 and leads into the
  // replacement below.
  if (nenner != 0 && V2 != V3) {
    a = ((V2 - V3) * (S1 - S3) + (V3 - V1) * (S2 - S3)) / nenner;
    b = ((S2 - S3) - (V2 * V2 - V3 * V3) * a) / (V2 - V3);
    c = S3 - a * V3 * V3 - b * V3;
  }
  // Written as a negation so that a NaN is caught along with zero and negative curvature.
  if (!(a > 0) || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) {
    // Coinciding speeds or a polar that curves the wrong way: a parabola
    // with its lowest point at the best-glide point through the fast (or
    // else the slow) point, at least slightly curved.
    const double dv = V3 != V2 ? V3 - V2 : V1 - V2;
    const double ds = V3 != V2 ? S3 - S2 : S1 - S2;
    // The absolute value keeps the parabola open upward. For (30, 0.8) and (40, 1.2), a is 0.4 /
    // 100 = 0.004, b = -0.24 and c = 4.4, which gives 1.2 again at 40.
    a = dv != 0 ? std::fabs(ds) / (dv * dv) : 0;
    if (!(a > 1e-4) || !std::isfinite(a)) a = 1e-4;
    b = -2 * a * V2;
    c = S2 + a * V2 * V2;
  }
  o.PolareA = static_cast<float>(a);
  o.PolareB = static_cast<float>(b);
  o.PolareC = static_cast<float>(c);
  o.Gleitzahl = S2 > 0 ? static_cast<float>(V2 / S2) : 0.0f;
}

void InitZusatzVerkehr() {
  const std::int32_t n = std::clamp<std::int32_t>(AnzahlZusatzVerkehr, 0, MaxZusatzVerkehr);
  for (std::int32_t i = 0; i < n; ++i) {
    ZusatzObjekt& o = ZusatzVerkehr[static_cast<std::size_t>(i)];
    const std::int32_t typ = std::clamp<std::int32_t>(o.Typ, 0, MaxKumpeltypen - 1);
    const KumpelDefinition& T = KumpelDefinitionen[static_cast<std::size_t>(typ)];
    o.Sichtweite = T.Sichtweite;
    o.Umrissweite = T.Umrissweite;
    o.Polare = T.Polare;
    o.Bodenneigung = T.Wort21;
    o.Masse = T.Wort20;
    // Limited before rounding, so that a huge value in the type's data cannot overflow the
    // integer; the range 0 .. 10 is enforced below, after the warning.
    o.Koennen = static_cast<std::int32_t>(Round(std::clamp(T.Wort19, -1e6f, 1e6f)));
    const bool ueberland = Ueberland(o);
    if (o.Koennen < 0 || o.Koennen > 10) {
      // The skill is limited for all objects, but reported only for a route that flies
      // cross-country.
      if (ueberland)
        ReportWarning(KumpelinfoDatei + ": the skill " + std::to_string(o.Koennen) + " of aircraft type " +
                      std::to_string(typ) + " (\"" + T.Typname.str() + "\"), which \"" +
                      TextDatei::Trim(o.Name.view()) + "\" flies cross-country, is not one of 0 .. 10; " +
                      (o.Koennen < 0 ? "0" : "10") + " is used");
      o.Koennen = std::clamp(o.Koennen, 0, 10);
    }
    o.Schnellflug = 0;
    o.IstKonkurrent = 0;
    o.Bodenabstand = ModellBodenversatz(o.Modell, o.Modellart);
    const std::int32_t punkte = Punktzahl(o);
    // p is the point the object stands on, nx the one it heads for, wrapping at the end: of 4
    // points, a start at 3 leads to 0. With a single point both are 0.
    std::int32_t p = 0, nx = 0;
    if (punkte > 1) {
      p = std::min<std::int32_t>(o.AktPunkt, punkte - 1);
      nx = p == punkte - 1 ? 0 : p + 1;
    }
    const RoutenPunkt& P = o.Punkte[static_cast<std::size_t>(p)];
    const RoutenPunkt& N = o.Punkte[static_cast<std::size_t>(nx)];
    o.x = P.x;
    o.y = P.y;
    // The smaller z is the higher place. With the point at -500, terrain at -450 and a clearance
    // of -100, the object starts at -550.
    o.z = std::min(P.z, GetTerrainHeight(o.x, o.y) + P.Mindesthoehe);
    o.Niveau = P.Mindesthoehe;
    // Richtung is divided by 57.3 to turn degrees into radians. A single point gives no direction,
    // so the heading comes from the wind, as in the balloon mover.
    o.Kurswinkel = punkte > 1 ? Richtung(P.x, P.y, N.x, N.y) / 57.3f : Windrichtung - 1.5706806f;
    o.Rollwinkel = 0;
    o.Nickwinkel = 0;
    o.Geschwindigkeit = ZusatzSollSpeed(i, p);
    o.Sinken = ZusatzSollSinken(i, p);
    o.Wartezaehler = 0;
    // A first value measured from the own glider. The ground and balloon movers test this distance
    // before they refresh it, and they do so only on certain frames.
    o.AugenAbstand = Entfernung2D(SegelflugzeugX, SegelflugzeugY, o.x, o.y);
    // The movers compare later distances with this one to notice that a point has been passed.
    o.PunktAbstand = Entfernung2D(o.x, o.y, N.x, N.y);
    o.ThermikNr = o.NahThermik = 9999;
    o.Suchrichtung = Keine;
    // 60 degrees in radians (60 / 57.3), the limit at which the movers stop increasing the bank.
    o.MaxQuerlage = 1.0471205f;
    o.Aktiv = 1;
    o.Modellart = T.Modellart;
    // From here on AktPunkt is the target and no longer the start point. A second call without
    // loading again would therefore start the object one point further on.
    o.AktPunkt = static_cast<std::uint16_t>(nx);
    // 1 rises and 0 sinks; drawing it at random keeps balloons from all setting off the same way.
    o.BallonSteigt = Random(2) == 0 ? 1 : 0;
    // Every route that flies cross-country needs its polar, not only one
    // that starts toward a cross-country point.
    if (ueberland) VerkehrPolare(i);
    std::int32_t bilder = 0, zyklus = 0;
    ModellAnimation(o.Modell, o.Modellart, bilder, zyklus);
    if (bilder > 1) {
      o.AnimBild = -Random(bilder + 1);
      // The cycle is in milliseconds, the due time in frames: 800 ms over 4 pictures at 60 frames
      // a second is 200 ms, or 12 frames from now.
      o.AnimZeit = FrameZaehler + static_cast<std::int32_t>(
                                      Round(static_cast<double>(zyklus) / bilder * Framerate / 1000.0));
    }
  }
}

}  // namespace gw
