/*
 * Reads the airfields of the landscape in two passes over one text file. The first pass fills a
 * record per airfield: it keeps the runway direction that faces into the wind, skips the other one
 * and derives ground points from positions, heading and terrain. The second pass fetches the
 * reference points of both directions and stores their midpoint. Both passes count lines by hand,
 * so a change of the record layout has to be made in both.
 */
#include "world/Flugplaetze.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/StartInfo.h"
#include "platform/Report.h"
#include "platform/TextDatei.h"
#include "traffic/Kumpel.h"

namespace gw {

std::array<Flugplatz, MaxFlugplaetze> Flugplaetze;
std::int32_t AnzahlFlugplaetze = 0;

namespace {

constexpr double Rechts = 1.5706806;  // 90 / 57.3

using Leser = PflichtLeser;

// Blanks (the space character) before and after the name go.
std::string OhneLeerzeichen(const std::string& s) {
  std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// An index into the aircraft-type table; refused (0) when outside it.
std::int32_t Typ(std::int32_t t, const Leser& l, int zeile, int platz, const char* was) {
  // Since 0 is itself a valid index, callers can use the result on the type tables without a
  // further test. The airfield in the message is counted from 0, not numbered as in the file.
  if (t >= 0 && t < MaxKumpeltypen) return t;
  ReportWarning(l.Datei() + ", line " + std::to_string(zeile) + ": " + was + " " + std::to_string(t) +
                " of airfield " + std::to_string(platz) + " refused; the aircraft types are 0 .. " +
                std::to_string(MaxKumpeltypen - 1));
  return 0;
}

struct Block {
  float refLon = 0, refLat = 0, startLon = 0, startLat = 0, pisteLon = 0, pisteLat = 0;
};

// Takes 11 lines: the flag, four positions and six single values. LeseFlugplatz skips an unwanted
// block by the same 11, and LoadAirfieldCentres counts on it too.
void LeseBlock(Leser& l, Flugplatz& p, Block& b, int platz) {
  p.Punktangabe = l.IntLn();
  l.Position(b.refLon, b.refLat);
  l.Position(b.startLon, b.startLat);
  l.Position(b.pisteLon, b.pisteLat);
  float lon = 0, lat = 0;
  l.Position(lon, lat);  // a further point, not used
  p.Platzrundenseite = l.IntLn();
  p.Pistenlaenge = l.RealLn();
  p.Pistenbreite = l.RealLn();
  const int z = l.Zeile();
  p.Seilendentyp = Typ(l.IntLn(), l, z, platz, "cable-end type");
  p.Seillaenge = l.RealLn();
  l.IntLn();  // not used
}

// A runway heading (degrees) of the file within one turn, 0 .. 360: the
// choice of direction compares it with the wind as such an angle, and the
// headings made from it keep their precision in single precision.
float EineDrehung(float grad) {
  // fmod keeps the sign: 370 gives 10, but -10 stays -10 and needs the added turn to become 350.
  double g = std::fmod(static_cast<double>(grad), 360.0);
  if (g < 0) g += 360.0;
  return static_cast<float>(g);
}

Punkt3 AmBoden(double x, double y) {
  Punkt3 q{static_cast<float>(x), static_cast<float>(y), 0};
  q.z = GetTerrainHeight(q.x, q.y);
  return q;
}

void LeseFlugplatz(Leser& l, Flugplatz& p, int i) {
  l.IntLn();  // the airfield's number
  p.Name = OhneLeerzeichen(l.TextLn(20));
  p.Kennung = l.TextLn(12);
  p.Startart = l.IntLn();
  int z = l.Zeile();
  const std::int32_t typ = l.IntLn();
  if (p.Startart == 1)
    p.Windentyp = Typ(typ, l, z, i, "winch type");
  else
    p.Schleppertyp = Typ(typ, l, z, i, "tow-plane type");

  z = l.Zeile();
  const std::int32_t n = l.IntLn();
  if (n < 0)
    ReportWarning(l.Datei() + ", line " + std::to_string(z) + ": " + std::to_string(n) +
                  " glider types refused");
  // The type line exists only when the count is above 0; reading it for 0 or less would swallow
  // the heading.
  if (n > 0) {
    z = l.Zeile();
    if (n > MaxSeglertypen) {
      ReportWarning(l.Datei() + ", line " + std::to_string(z) + ": " + std::to_string(n) +
                    " glider types at airfield " + std::to_string(i) + ", the record holds " +
                    std::to_string(MaxSeglertypen) + "; the rest of the line is skipped");
    }
    for (int k = 0; k < n && k < MaxSeglertypen; ++k) {
      const std::int32_t t = l.Int();
      // Refused types leave no gap: with 12 types listed and one of the first ten out of range,
      // AnzahlSegler ends at 9. Typ is called below just for its message.
      if (t >= 0 && t < MaxKumpeltypen)
        p.Seglertypen[p.AnzahlSegler++] = t;
      else
        Typ(t, l, z, i, "glider type");
    }
    l.Skip();
  }

  // The direction that faces into the wind (Windrichtung is where it blows to).
  const float kursA = EineDrehung(l.RealLn());
  // The difference needs no folding while both angles lie within one turn, as the range tested is
  // symmetric about 180. Wind blowing to 350 with direction A at 20 gives 330, so B is taken; with
  // A at 200 it gives 150 and A stays.
  const double d = std::fabs(57.3 * static_cast<double>(Windrichtung) - kursA);
  float kurs = kursA;
  Block b;
  if (d >= 90 && d <= 270) {
    LeseBlock(l, p, b, i);
    l.Skip(12);  // heading and block of direction B
  } else {
    l.Skip(11);
    kurs = EineDrehung(l.RealLn());
    LeseBlock(l, p, b, i);
  }

  const float h = kurs / 57.3f;
  p.Pistenrichtung = h;
  const double s = p.Platzrundenseite < 0 ? -Rechts : Rechts;
  const double fx = std::sin(h), fy = -std::cos(h);
  p.Bezugspunkt = AmBoden(LongitudeToX(b.refLon), LatitudeToY(b.refLat));
  const Punkt3& R = p.Bezugspunkt;
  if (p.Punktangabe == 0) {
    p.Pistenstart = {LongitudeToX(b.startLon), LatitudeToY(b.startLat), 0};
    p.Aufsetzpunkt = {LongitudeToX(b.pisteLon), LatitudeToY(b.pisteLat), 0};
  } else {
    // The start point lies 5 m along the heading and half a width away from the circuit side.
    // Heading 0, width 40 and a circuit to the right give 20 m west and 5 m north of the reference
    // point.
    const double halb = 0.5 * p.Pistenbreite;
    p.Pistenstart = AmBoden(R.x + 5 * fx - halb * std::sin(h + s), R.y + 5 * fy + halb * std::cos(h + s));
    p.Aufsetzpunkt = AmBoden(R.x + 20 * fx, R.y + 20 * fy);
  }
  p.Windenzugfaktor = KumpelDefinitionen[static_cast<std::size_t>(p.Windentyp)].Wort19;
  p.Windenpunkt = AmBoden(p.Pistenstart.x + p.Seillaenge * fx, p.Pistenstart.y + p.Seillaenge * fy);
}

// The number of airfields of line 1, cut to the table.
std::int32_t Anzahl(std::int32_t n, const std::string& datei, bool melden) {
  if (n > MaxFlugplaetze) {
    if (melden)
      ReportWarning(datei + ", line 1: " + std::to_string(n) + " airfields, the table holds " +
                    std::to_string(MaxFlugplaetze) + "; the rest are not read");
    return MaxFlugplaetze;
  }
  if (n < 0) {
    if (melden) ReportWarning(datei + ", line 1: " + std::to_string(n) + " airfields refused");
    return 0;
  }
  return n;
}

}  // namespace

void ReadAirportinfo() {
  TextDatei f;
  if (!f.Open(AirportinfoDatei))
    throw StartupError("The airfield file \"" + AirportinfoDatei + "\" cannot be read.");
  f.SetChecked(true);
  AnzahlFlugplaetze = 0;
  try {
    Leser l(f, "the file ends before the last airfield");
    const std::int32_t n = Anzahl(l.IntLn(), AirportinfoDatei, true);
    for (int i = 0; i < n; ++i) {
      // A record is completed in p before it enters the table, and the count follows it. If the
      // third airfield fails, two remain and the message says 2; the centres are then not read.
      Flugplatz p;
      LeseFlugplatz(l, p, i);
      Flugplaetze[i] = p;
      AnzahlFlugplaetze = i + 1;
    }
  } catch (const TextDateiFehler& e) {
    throw StartupError(std::string("The airfield file cannot be read: ") + e.what() + " (" +
                       std::to_string(AnzahlFlugplaetze) + " airfields read before)");
  }
  LoadAirfieldCentres();
  CheckAirfieldsRead(AnzahlFlugplaetze, AirportinfoDatei);
}

void LoadAirfieldCentres() {
  TextDatei f(AirportinfoDatei);
  // The smaller count keeps this pass to records the first one filled. The messages about the
  // count were given there already.
  const std::int32_t n = std::min(Anzahl(f.ReadlnInt(), AirportinfoDatei, false), AnzahlFlugplaetze);
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k < 5; ++k) f.SkipLine();
    if (f.ReadlnInt() > 0) f.SkipLine();  // the glider types
    float lon[2] = {}, lat[2] = {};
    for (int richtung = 0; richtung < 2; ++richtung) {
      f.SkipLine();  // heading
      f.SkipLine();  // points flag
      lon[richtung] = f.ReadReal();
      lat[richtung] = f.ReadReal();
      for (int k = 0; k < 10; ++k) f.SkipLine();  // the rest of the reference line and lines 3 .. 11
    }
    // Averaging both directions keeps the centre independent of the wind.
    const float x = (LongitudeToX(lon[0]) + LongitudeToX(lon[1])) / 2;
    const float y = (LatitudeToY(lat[0]) + LatitudeToY(lat[1])) / 2;
    Flugplaetze[i].Zentrum = {x, y, GetTerrainHeight(x, y)};
  }
}

}  // namespace gw
