/*
 * Builds the result text of a flight line by line and hands it to the file writer.
 * ErgebnisDateiText keeps the planned distance, GeflogeneStrecke derives the distance flown from
 * the task flags and the glider's position, and speed and points follow from that;
 * Konkurrentenzeile does similar sums for a competitor against the planned distance. Building the
 * text changes shared state, so it belongs at the end of a flight and must run once: a second run
 * would take the flown distance for the planned one.
 */
#include "tasks/Ergebnis.h"

#include <algorithm>
#include <cstdio>

#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "platform/Dateien.h"
#include "platform/HPCounter.h"
#include "platform/Report.h"
#include "platform/SdlMath.h"
#include "platform/Zufall.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Flugschreiber.h"
#include "traffic/ZusatzVerkehr.h"
#include "world/Flugplaetze.h"

namespace gw {

namespace {

constexpr const char* kNull = "0000";
constexpr const char* kNullPaar = "0000   0000";
constexpr const char* kStriche = "  -----  ";
constexpr const char* kKurzStriche = "  ----  ";

std::string N(double x, int w, int d) {
  return SdlFloatToStr(x, w, d);
}

std::string Flugplatzname(std::int32_t i) {
  // An index outside the table gives an empty name, so the line is still written and later lines
  // keep their place.
  if (i < 0 || i >= MaxFlugplaetze) return "";
  return Flugplaetze[i].Name.str();
}

std::string Koordinaten(float breite, float laenge) {
  return N(breite, 10, 5) + N(laenge, 10, 5);
}

std::string Datum() {
  const CalendarDate d = Today();
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", d.day, d.month, d.year);
  return text;
}

float Abstand(const Punkt3& p) {
  return Entfernung2D(SegelflugzeugX, SegelflugzeugY, p.x, p.y);
}

// The distance flown (m), by task type, from the task flags and the
// glider's position.
double GeflogeneStrecke(double d0) {
  // Without a task InitAufgabe leaves Aufgabenstrecke alone, so its current value is passed
  // through.
  if (Aufgabentyp < 2 || Aufgabentyp > 5) return Aufgabenstrecke;
  if (ZielErreicht == 1) return d0;
  switch (Aufgabentyp) {
    case 3:
      // Progress on the way back is the distance from the turnpoint, capped at the leg: with a
      // 40000 m leg, 10000 m past the turnpoint gives 50000, and 55000 m away still gives only
      // 80000.
      if (WP1Erreicht == 1) return Schenkel[0] + std::min<double>(Abstand(WP1Punkt), Schenkel[0]);
      return std::min<double>(Abstand(StartPunkt), Schenkel[0]);
    case 4:
      // The second turnpoint counts only together with the first; with WP2Erreicht alone the
      // distance is measured from the start.
      if (WP1Erreicht == 1 && WP2Erreicht == 1)
        return static_cast<double>(Schenkel[0]) + Schenkel[1] +
               std::min<double>(Abstand(WP2Punkt), Schenkel[2]);
      if (WP1Erreicht == 1) return Schenkel[0] + std::min<double>(Abstand(WP1Punkt), Schenkel[1]);
      return std::min<double>(Abstand(StartPunkt), Schenkel[0]);
    default:  // goal flight and orientation flight
      // The cap is d0 and not Schenkel[0], because InitAufgabe fills no leg for an orientation
      // flight.
      return std::min<double>(Abstand(StartPunkt), d0);
  }
}

// One competitor's line; brings the distance of a competitor still flying up to date.
std::string Konkurrentenzeile(std::int32_t i, std::int32_t n, double d0, double F) {
  KonkurrentErgebnis& k = KonkurrentErgebnisse[i];
  // The competitors are the last n entries of ZusatzVerkehr: with 12 objects and n = 5, competitor
  // 0 is entry 7. An index outside the table leaves o null, and the stored result is used.
  const std::int32_t index = AnzahlZusatzVerkehr - n + i;
  const ZusatzObjekt* o = index >= 0 && index < MaxZusatzVerkehr ? &ZusatzVerkehr[index] : nullptr;
  double dk = 0, vk = 0;
  if (k.Startzeit <= 0) {
    dk = 0;
    vk = 0;
  } else if (o && o->Aktiv == 1 && k.ImZiel == 0) {
    // The distance to the route point passed last (for the first point the last one).
    const std::int32_t punkte = std::clamp(o->AnzahlPunkte, 0, MaxRoutenPunkte);
    double dazu = 0;
    if (punkte > 0) {
      // A point number past the route is held at its last point. With 4 points, AktPunkt 2
      // measures from entry 1 and AktPunkt 0 from entry 3.
      const std::int32_t ziel = std::min<std::int32_t>(o->AktPunkt, punkte - 1);
      const RoutenPunkt& p = o->Punkte[ziel == 0 ? punkte - 1 : ziel - 1];
      dazu = Entfernung2D(o->x, o->y, p.x, p.y);
    }
    // The partial leg goes into the stored distance itself, so each further call for a competitor
    // still flying would add it again.
    k.Strecke = static_cast<float>(k.Strecke + dazu);
    dk = k.Strecke;
    const double dauer = SimZeit - static_cast<double>(k.Startzeit);
    vk = dauer > 0 ? (dk / 1000.0) / dauer * 3600.0 : 0.0;
  } else if (k.ImZiel == 1) {
    vk = k.Schnitt;
    dk = d0;
  } else {
    vk = k.Schnitt;
    dk = k.Strecke;
  }
  // Points are km/h times km times the factor, rounded before doubling: 80 km/h over 100 km at
  // factor 1 gives 8000, and 16000 for the full distance. The exact comparison holds for finishers
  // because dk was set from d0 itself.
  double pk = static_cast<double>(Round(vk * dk / 1000.0 * k.Punktfaktor));
  if (dk == d0) pk *= 2;
  std::string z = N(i, 3, 0) + "   " + k.Name.str() + N(dk * F / 1000.0, 10, 1) + N(vk * F, 10, 2) +
                  N(pk, 10, 0) + "   " + k.TypName.str() + "  ";
  // An outlanding is tested first and so wins over the finish flag.
  if (k.Aussengelandet == 1)
    z += TextA[59].str();
  else if (k.ImZiel == 1)
    z += TextA[140].str();
  else
    z += TextA[99].str();
  return z;
}

}  // namespace

std::string ErgebnisDateiText() {
  const double d0 = Aufgabenstrecke;
  const double F = Umrechnungsfaktoren[3];
  const std::int32_t typ = Aufgabentyp;
  const bool frei = typ < 2 || typ > 5;  // anything but a task is scored as a free flight
  const bool orientierung = typ == 5;
  std::string t;
  auto zeile = [&t](const std::string& s) { t += s + "\r\n"; };

  // Head.
  zeile(Datum());
  zeile(ErgebnisText1);
  zeile(ErgebnisText2);
  zeile(ACName);
  zeile(ErgebnisText3);
  zeile(std::to_string(ACKennzahl));
  zeile(std::to_string(typ));
  zeile(N(frei ? 0.0 : d0 / 1000.0 * F, 10, 2));
  // Types 2 to 5 take texts 93 to 96; every other type shares text 92.
  zeile(TextA[static_cast<std::size_t>(frei ? 92 : 91 + typ)].str());
  zeile(Gelandet != 0 && Absturz != 1 ? "1" : "0");

  // Task block.
  if (frei) {
    zeile(Flugplatzname(StartFlugplatz));
    for (int i = 0; i < 3; ++i) zeile(kNullPaar);
    zeile(kStriche);
    for (int i = 0; i < 5; ++i) zeile(kNull);
  } else {
    zeile(orientierung ? kKurzStriche : Flugplatzname(StartFlugplatz));
    zeile(Koordinaten(StartBreite, StartLaenge));
    if (orientierung) {
      zeile(kNullPaar);
      zeile(kNullPaar);
    } else {
      zeile(typ >= 3 ? Koordinaten(WP1Breite, WP1Laenge) : kStriche);
      zeile(typ == 4 ? Koordinaten(WP2Breite, WP2Laenge) : kStriche);
    }
    zeile(Flugplatzname(ZielFlugplatz));
    zeile(ZeitString(Abflugzeit));
    zeile(orientierung ? kNull : ZeitString(WP1Zeit));
    zeile(orientierung ? kNull : ZeitString(WP2Zeit));
    zeile(ZeitString(Ankunftszeit));
    zeile(orientierung ? N(ErsterSample().Hoehe, 10, 0) : N(MaxAbflughoehe, 10, 0));
  }

  // Time, distance, speed and points of the flight.
  double zeit = 0;
  if (frei)
    zeit = static_cast<double>(LetzterSample().Zeit) - ErsterSample().Zeit;
  else if (ZielErreicht == 1)
    zeit = static_cast<double>(Ankunftszeit) - Abflugzeit;
  else
    zeit = SimZeit - static_cast<double>(Abflugzeit);
  const double strecke = GeflogeneStrecke(d0);
  // Only the global changes here; the competitor lines below still compare with the planned
  // distance in d0.
  Aufgabenstrecke = static_cast<float>(strecke);
  double schnitt = 0, punkte = 0;
  if (!frei) {
    // A time of zero or less gives speed 0, and with it 0 points, instead of a division by zero.
    schnitt = zeit > 0 ? (strecke / 1000.0) / zeit * 3600.0 : 0.0;
    punkte = schnitt * strecke / 1000.0 * ACPunktfaktor;
    // The pilot's points double on Ausgerollt, whereas a competitor's double on the full distance.
    if (Ausgerollt == 1) punkte *= 2;
  }
  zeile(N(zeit, 10, 0) + " " + UnitText[1].str());
  zeile(N(strecke * F / 1000.0, 10, 1) + " " + UnitText[2].str());
  zeile(N(schnitt * F, 10, 2) + " " + UnitText[3].str());
  zeile(N(punkte, 10, 0) + " " + TextA[91].str());

  // Competitors.
  const std::int32_t n = std::clamp(AnzahlKonkurrenten, 0, MaxKonkurrenten);
  if (orientierung) zeile("");
  if (frei || orientierung || n == 0) {
    zeile("0");
  } else {
    zeile(N(n, 3, 0));
    for (std::int32_t i = 0; i < n; ++i) zeile(Konkurrentenzeile(i, n, d0, F));
  }

  // Tail.
  zeile(std::to_string(ZufallsstartWirksam));
  // Seeding right before the draw ties the number to the time of day, whatever was drawn earlier.
  RandSeed = static_cast<std::uint32_t>(MillisekundenDesTages());
  zeile(std::to_string(Random(65000)));
  if (Motorleistung > 0)
    zeile(N(Motorlaufzeit, 10, 1) + " " + UnitText[1].str());
  else
    zeile("0 " + UnitText[1].str());
  return t;
}

void SchreibeErgebnisDatei() {
  // An empty return text means success; otherwise it holds the reason for the warning.
  const std::string fehler = WriteFileReplacing(ErgebnisDatei, ErgebnisDateiText());
  if (fehler.empty()) return;
  // An older file would be taken for this flight's result.
  RemoveFile(ErgebnisDatei);
  ReportWarning("the result file " + ToSlashes(ErgebnisDatei) + " could not be written: " + fehler);
}

}  // namespace gw
