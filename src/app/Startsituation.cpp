#include "app/Startsituation.h"

#include <algorithm>
#include <cmath>

#include "cockpit/ComputerSeiten.h"
#include "cockpit/Sollfahrttools.h"
#include "controls/Ansichten.h"
#include "controls/Blickwinkel.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/Fluglage.h"
#include "flight/Flugphysik.h"
#include "flight/Schlepp.h"
#include "platform/Zufall.h"
#include "render/KachelIndex.h"
#include "render/Transform.h"
#include "tasks/Flugaufgaben.h"
#include "traffic/Kumpel.h"
#include "traffic/PlatzVerkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/DDD.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace gw {

namespace {

constexpr float RechterWinkel = 1.5706806f;  // 90 / 57.3
constexpr float HalbeDrehung = 3.1413613f;   // 180 / 57.3
constexpr float DreiViertel = 4.7120419f;    // 270 / 57.3
constexpr float Sinkflug = -0.034904f;       // -2 degrees
// Air starts over high ground: the least height above the terrain.
constexpr float MinHoeheAufgabe = 600.0f;
// Circuit starts: the least height above the ground under the glider.
constexpr float MinHoeheRunde = 50.0f;
// Downwind start: how far along the runway direction the glider starts
// abeam the runway start, so that a stretch of downwind lies before the
// threshold.
constexpr float GegenanflugVersatz = 300.0f;

bool PlatzGueltig(std::int32_t i) {
  return i >= 0 && i < AnzahlFlugplaetze && i < MaxFlugplaetze;
}

Flugplatz& Platz(std::int32_t i) {
  return Flugplaetze[static_cast<std::size_t>(i)];
}

PlatzVerkehrObjekt& Schlepper(std::int32_t i) {
  return PlatzVerkehr[static_cast<std::size_t>(i)][0];
}

float Boden(float x, float y) {
  return GetTerrainHeight(x, y);
}

// The glider standing on its wheel at (x, y): Bodenabstand is the z offset
// of the reference point from the wheel (negative: above it), the same
// offset the position step's ground floor uses.
float AufDemRad(float x, float y) {
  return Boden(x, y) + Bodenabstand;
}

// The flight-path part every air start shares.
void Luftstart(float kurs) {
  WindSoundFahrt = 9999.0f;
  HangSteigen = 0;
  MacCready = 0;
  Kurs = kurs;
  StartKurs = Kurs;
  Querlage = 0;
  Bahnwinkel = Sinkflug;
  BahnwinkelAlt = Bahnwinkel;
  Schiebewinkel = 0;
  FlugGestartet = 0;
  Abgehoben = 1;
  Ausgeklinkt = 1;
  StartartSchlepp = 0;
  StartartWinde = 0;
}

// The tow plane of airfield A away on its circuit (waypoint 12 or 13).
void SchlepperUnterwegsAuf(std::int32_t punkt) {
  if (!PlatzGueltig(AktFlugplatz)) return;
  Schlepper(AktFlugplatz).AktPunkt = static_cast<std::uint16_t>(punkt);
  Platz(AktFlugplatz).SchlepperUnterwegs = 1;
  Platz(AktFlugplatz).SchlepperFuerVerkehr = 0;
}

// Keeps an air start at least `min` metres above the ground under it.
void UeberGrund(float min) {
  SegelflugzeugZ = std::min(SegelflugzeugZ, Boden(SegelflugzeugX, SegelflugzeugY) - min);
}

// frei: the free flight's ground start (StartArt 9) rather than a task's.
void Bodenstart(bool frei) {
  const std::int32_t A = StartFlugplatz;
  if (frei) AktFlugplatz = StartFlugplatz;
  if (PlatzGueltig(A)) {
    SegelflugzeugX = Platz(A).Pistenstart.x;
    SegelflugzeugY = Platz(A).Pistenstart.y;
  }
  SegelflugzeugZ = AufDemRad(SegelflugzeugX, SegelflugzeugY);
  Fahrt = 0;
  WindSoundFahrt = 9999.0f;
  Steigen = 0;
  HangSteigen = 0;
  MacCready = 0;
  const float h = PlatzGueltig(A) ? Platz(A).Pistenrichtung : 0.0f;
  Schiebewinkel = 0;
  Kurs = h - RechterWinkel;
  StartKurs = Kurs;
  Querlage = 0;
  Bahnwinkel = 0;
  BahnwinkelAlt = 0;
  FahrwerkAus = 1;
  Ausgeklinkt = 0;
  FlugGestartet = 0;
  HudAn = 0;
  if (frei) {
    Abgehoben = 0;
    FahrwerkVorher = 0;
  } else {
    StartLaenge = XToLongitude(SegelflugzeugX);
    StartBreite = YToLatitude(SegelflugzeugY);
  }

  if (Motorsegler == 1) {
    StartartSchlepp = 0;
    StartartWinde = 0;
    if (PlatzGueltig(A)) {
      Platz(A).SchlepperUnterwegs = 0;
      Platz(A).SchlepperFuerVerkehr = 1;
      SegelflugzeugX = Platz(A).Bezugspunkt.x - 25.0f * std::sin(h);
      SegelflugzeugY = Platz(A).Bezugspunkt.y + 25.0f * std::cos(h);
    }
    SegelflugzeugZ = AufDemRad(SegelflugzeugX, SegelflugzeugY);
    Ausgeklinkt = 1;
  } else if (PlatzGueltig(A) && Platz(A).Startart == 1) {
    StartartSchlepp = 0;
    StartartWinde = 1;
    Platz(A).WindeBelegt = 1;
  } else if (PlatzGueltig(A) && Platz(A).Startart == 2) {
    StartartSchlepp = 1;
    StartartWinde = 0;
    Platz(A).SchlepperUnterwegs = 0;
    Platz(A).SchlepperFuerVerkehr = 0;
    auto& P = Schlepper(A);
    P.x = SegelflugzeugX + 50.0f * std::sin(h);
    P.y = SegelflugzeugY - 50.0f * std::cos(h);
    P.Kurswinkel = h;
    P.Rollwinkel = 0;
    P.Nickwinkel = 0;
    P.Geschw = 0;
    P.Sinken = 0;
    P.AktPunkt = 1;
  }
  if (frei) AnzahlKonkurrenten = 0;
}

void Aufgabenluftstart() {
  if (PlatzGueltig(StartFlugplatz)) {
    StartLaenge = XToLongitude(Platz(StartFlugplatz).Pistenstart.x);
    StartBreite = YToLatitude(Platz(StartFlugplatz).Pistenstart.y);
  }
  StartKursSetzen = 1;
  const float sx = LongitudeToX(StartLaenge), sy = LatitudeToY(StartBreite);
  const float b = Richtung(LongitudeToX(WP1Laenge), LatitudeToY(WP1Breite), sx, sy) / 57.3f;
  const auto dx = static_cast<float>(500 - Random(1000));
  const auto dy = static_cast<float>(500 - Random(1000));
  SegelflugzeugX = sx + 2000.0f * std::sin(b) + dx;
  SegelflugzeugY = sy - 2000.0f * std::cos(b) + dy;
  // MaxAbflughoehe at or below 300 m leaves no random part (the draw still
  // happens).
  const auto spanne = static_cast<std::int32_t>(std::max<std::int64_t>(Round(MaxAbflughoehe - 300.0f), 0));
  SegelflugzeugZ = Boden(SegelflugzeugX, SegelflugzeugY) - 600.0f - static_cast<float>(Random(spanne));
  SegelflugzeugZ = std::max(SegelflugzeugZ, -Wolkenbasis + 600.0f);
  // The convection cap must not push the glider into high ground.
  UeberGrund(MinHoeheAufgabe);
  Luftstart(0);
  FahrwerkAus = 0;
  SchlepperUnterwegsAuf(12);
}

void Zufallsluftstart() {
  Aufgabentyp = 5;
  const double fx = Random(), fy = Random();
  StartLaenge = static_cast<float>(8.15 + 2.35 * fx);
  StartBreite = static_cast<float>(51.4 + 0.9 * fy);
  SegelflugzeugX = LongitudeToX(StartLaenge);
  SegelflugzeugY = LatitudeToY(StartBreite);
  // The fixed area lies outside most landscapes: then the same two draws
  // pick the place inside the flyable area of this one.
  if (SegelflugzeugX < FlyLimitXMin || SegelflugzeugX > FlyLimitXMax || SegelflugzeugY < FlyLimitYMin ||
      SegelflugzeugY > FlyLimitYMax) {
    SegelflugzeugX = static_cast<float>(FlyLimitXMin + fx * (FlyLimitXMax - FlyLimitXMin));
    SegelflugzeugY = static_cast<float>(FlyLimitYMin + fy * (FlyLimitYMax - FlyLimitYMin));
    StartLaenge = XToLongitude(SegelflugzeugX);
    StartBreite = YToLatitude(SegelflugzeugY);
  }
  SegelflugzeugZ = -Wolkenbasis * 3.0f / 4.0f;
  UeberGrund(MinHoeheAufgabe);
  Luftstart(static_cast<float>(Random(360)) / 57.3f);
  FahrwerkAus = 0;
  AufgabeGestartet = 0;
  ZielFreigegeben = 0;
  AnzahlKonkurrenten = 0;
}

void Positionsluftstart() {
  Aufgabentyp = 1;
  SegelflugzeugX = LongitudeToX(StartLaenge);
  SegelflugzeugY = LatitudeToY(StartBreite);
  const double g = Boden(SegelflugzeugX, SegelflugzeugY);
  SegelflugzeugZ =
      static_cast<float>(std::min(std::max(g - MaxAbflughoehe, -double{Wolkenbasis} + 50.0), g - 50.0));
  Luftstart(-RechterWinkel);
  FahrwerkAus = 0;
  SchlepperUnterwegsAuf(12);
  if (PlatzGueltig(AktFlugplatz)) Platz(AktFlugplatz).WindeBelegt = 0;
  HudAn = 0;
  AnzahlKonkurrenten = 0;
}

void Gegenanflugstart() {
  Aufgabentyp = 1;
  AktFlugplatz = StartFlugplatz;
  float seite = 1;
  float h = 0;
  if (PlatzGueltig(AktFlugplatz)) {
    const auto& A = Platz(AktFlugplatz);
    seite = static_cast<float>(A.Platzrundenseite);
    h = A.Pistenrichtung;
    const float s = A.Platzrundenseite < 0 ? -RechterWinkel : RechterWinkel;
    SegelflugzeugX = A.Pistenstart.x + 600.0f * std::sin(h + s) + GegenanflugVersatz * std::sin(h);
    SegelflugzeugY = A.Pistenstart.y - 600.0f * std::cos(h + s) - GegenanflugVersatz * std::cos(h);
    SegelflugzeugZ = Boden(A.Bezugspunkt.x, A.Bezugspunkt.y) - 160.0f;
    // The height is taken at the reference point: rising ground 600 m abeam
    // must not hold the glider inside a hill.
    UeberGrund(MinHoeheRunde);
    KopfGier = -s + 60.0f * seite / 57.3f;
  }
  Luftstart(h - DreiViertel);
  KopfNick = -0.26178f;
  FahrwerkAus = 0;
  FahrwerkVorher = 0;
  SichtPadlockLandefeld = 1;
  SchlepperUnterwegsAuf(12);
  HudAn = 0;
  AnzahlKonkurrenten = 0;
}

void Endanflugstart() {
  Aufgabentyp = 1;
  AktFlugplatz = StartFlugplatz;
  float h = 0;
  if (PlatzGueltig(AktFlugplatz)) {
    const auto& A = Platz(AktFlugplatz);
    h = A.Pistenrichtung;
    SegelflugzeugX = A.Bezugspunkt.x - 900.0f * std::sin(h);
    SegelflugzeugY = A.Bezugspunkt.y + 900.0f * std::cos(h);
    SegelflugzeugZ = Boden(A.Bezugspunkt.x, A.Bezugspunkt.y) - 110.0f;
    UeberGrund(MinHoeheRunde);  // nor a hill 900 m out
  }
  Luftstart(h - RechterWinkel);
  KopfNick = KopfNickStandard;
  KopfGier = 0;
  FahrwerkAus = 1;
  FahrwerkVorher = 0;
  SchlepperUnterwegsAuf(13);
  HudAn = 1;
  Bremsklappen = 2.0f * BremsklappenSchritt;
  AnzahlKonkurrenten = 0;
  ShowGroundMarks = 1;
}

float Abhebe(float cl, float rho) {
  const double v = std::sqrt(2.0 * Gewicht / (static_cast<double>(Flaeche) * cl * rho));
  // Without wing area, mass or lift at the trim in the data there is no
  // lift-off speed: 0 rather than an infinite or undefined one.
  return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
}

}  // namespace

void InitStartSituation() {
  // Common start.
  KopfNick = KopfNickStandard;
  KopfGierStandard = 0;
  KopfGierIst = 0;
  Kameraabstand = 25.0f;
  CameraDistance = 25.0f;
  KameraGier = static_cast<float>(Random(360)) / 57.3f;
  KameraNick = -0.17452f;
  KameraRoll = 0;
  Vorbeiflugabstand = 250.0f;
  for (std::int32_t i = 0; i < AnzahlFlugplaetze && i < MaxFlugplaetze; ++i) {
    Platz(i).WindeBelegt = 0;
    Platz(i).SchlepperUnterwegs = 1;
    Schlepper(i).SeilendeFaellt = 0;
  }
  StartKursSetzen = 0;

  // The launch kind.  0 and values above 11 name no launch: the glider
  // starts on the ground at the start airfield as in a free flight.
  switch (StartArt) {
    case 1:
    case 3:
    case 5:
      Aufgabentyp = StartArt == 1 ? 2 : (StartArt == 3 ? 3 : 4);
      Bodenstart(false);
      break;
    case 2:
    case 4:
    case 6:
      Aufgabentyp = StartArt == 2 ? 2 : (StartArt == 4 ? 3 : 4);
      Aufgabenluftstart();
      break;
    case 7:
      Zufallsluftstart();
      break;
    case 8:
      Positionsluftstart();
      break;
    case 10:
      Gegenanflugstart();
      break;
    case 11:
      Endanflugstart();
      break;
    default:
      Aufgabentyp = 1;
      Bodenstart(true);
      break;
  }

  // Common end.
  AugeX = SegelflugzeugX;
  AugeY = SegelflugzeugY;
  AugeZ = SegelflugzeugZ;
  Anstellwinkel = Trimmung;
  if (Abgehoben == 0) {
    SinKurs = std::sin(Kurs);
    CosKurs = std::cos(Kurs);
    Hangneigung = Gelaendeneigung();
    Bahnwinkel = Hangneigung;
    BahnwinkelAlt = Bahnwinkel;
  }
  const float w = Windstaerke * std::cos((Kurs + RechterWinkel) - (Windrichtung + HalbeDrehung));

  const float m = Leermasse + Wasserballast + Zusatzmasse;
  Gewicht = m * 9.81f;
  const float rho = BerechneLuftdichte(-SegelflugzeugZ);
  if (StartartSchlepp == 1) {
    Woelbklappe = AnzWoelbklappen > 1 ? AnzWoelbklappen / 2 : 1;
    float cl = AuftriebsBeiwert(Woelbklappe, Trimmung);
    Abhebefahrt = Abhebe(cl, rho);
    const std::int32_t typ = PlatzGueltig(AktFlugplatz) ? Platz(AktFlugplatz).Schleppertyp : -1;
    const bool typGueltig = typ >= 0 && typ < MaxKumpeltypen;
    const float u = typGueltig ? KumpelDefinitionen[static_cast<std::size_t>(typ)].Polare[0][0] : 0.0f;
    while (Abhebefahrt < u && Trimmung > TrimmungMin + 0.004363f) {
      Trimmung -= 0.004363f;
      cl = AuftriebsBeiwert(Woelbklappe, Trimmung);
      Abhebefahrt = Abhebe(cl, rho);
    }
    if (typGueltig) KumpelDefinitionen[static_cast<std::size_t>(typ)].Polare[1][0] = Abhebefahrt;
    Fahrt = w;
    Steigen = 0;
    StartFahrt = Fahrt;
    Anstellwinkel = Bodenlage;
    ACRecord.Seilkupplung = ACRecord.SchleppKupplung;
    SchleppFlugplatz = AktFlugplatz;
    // The tow plane tows at the speed the glider lifts off at with its
    // flap and its attitude on the ground, as a flap change would set it.
    UpdateTowSpeed();
  } else if (StartartWinde == 1) {
    Trimmung = 0;
    Anstellwinkel = 0;
    Abhebefahrt = Abhebe(AuftriebsBeiwert(Woelbklappe, 0), rho);
    Fahrt = w;
    Steigen = 0;
    ACRecord.Seilkupplung = ACRecord.WindenKupplung;
  } else {
    Abhebefahrt = Abhebe(AuftriebsBeiwert(Woelbklappe, Trimmung), rho);
    Fahrt = Abgehoben == 1 ? Abhebefahrt : w;
  }

  FuelleVarioPuffer(Steigen);

  // Rope-break lottery.
  SeilrissMoeglich = 0;
  {
    std::int32_t n = 0;
    switch (SeilrissStufe) {
      case 1:
        n = 2000;
        break;
      case 2:
        n = 1000;
        break;
      case 3:
        n = 500;
        break;
      case 4:
        n = 250;
        break;
      case 5:
        n = 100;
        break;
      case 6:
        n = 80;
        break;
      case 7:
        n = 50;
        break;
      case 8:
        n = 10;
        break;
      case 9:
        n = 2;
        break;
      default:
        break;
    }
    if (n > 0) {
      if (Random(n) == 0) SeilrissMoeglich = 1;
    } else if (SeilrissStufe == 10) {
      SeilrissMoeglich = 1;
    }
    if (SeilrissMoeglich == 1) Seilrisshoehe = -static_cast<float>(Random(300) + 2);
  }

  StartPunktX = SegelflugzeugX;
  StartPunktY = SegelflugzeugY;
  // The flight computer's reference mark: where the flight begins.
  ReferenzPunkt = {SegelflugzeugX, SegelflugzeugY};
}

}  // namespace gw
