#include "flight/Bodenkontakt.h"

#include <algorithm>
#include <cmath>

#include "cockpit/Meldungen.h"
#include "cockpit/Sollfahrttools.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/Fluglage.h"
#include "flight/Flugphysik.h"
#include "flight/Grenzen.h"
#include "flight/Position.h"
#include "flight/Ruhepause.h"
#include "flight/Turbulenz.h"
#include "flight/Winde.h"
#include "platform/Zufall.h"
#include "render/Transform.h"
#include "sound/SoundU.h"
#include "traffic/PlatzVerkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/DDD.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"
#include "world/Landefelder.h"
#include "world/ModellTabellen.h"

namespace gw {

Byte AufLandefeld = 0, Aufrecht = 0, Aufgesetzt = 0, HartAufgeschlagen = 0;
std::int32_t EndeFrame = 0;
float Rollgeschwindigkeit = 0;
float Fluegelspitze1Z = 0, Fluegelspitze2Z = 0, BodenUnterFluegel1 = 0, BodenUnterFluegel2 = 0;
Byte FFBAufsetzen = 0, FFBAbsturz = 0, BodenRumpeln = 0, Radbremse = 0;
Byte StartAmBodenBeendet = 0;

namespace {

constexpr float Rad = 57.3f;
// The roll-out slows the glider by this much, with the wheel brake by more
// (m/s^2).
constexpr float Rollverzoegerung = 2.0f, Radbremsverzoegerung = 3.0f;
// A winch glider on its runway stops this far short of the winch, the
// distance at which the winch itself lets go (m).
constexpr float WindenAbstand = 20.0f;

float Zufall01() {
  return static_cast<float>(Random());
}

bool SpitzeVorhanden(std::int32_t index) {
  const auto& m = FlugzeugModelle[0];
  return index >= 0 && index < static_cast<std::int32_t>(m.Punkte.size()) && index < m.AnzahlPunkte;
}

// World position of a wing tip of the exterior model (index from the model
// record); the glider's reference point when the model has no such vertex.
void Spitze(std::int32_t index, float& x, float& y, float& z) {
  const auto& m = FlugzeugModelle[0];
  if (!SpitzeVorhanden(index)) {
    x = SegelflugzeugX;
    y = SegelflugzeugY;
    z = SegelflugzeugZ;
    return;
  }
  const auto& p = m.Punkte[static_cast<std::size_t>(index)];
  KoerperZuWelt(p.x, p.y, p.z, x, y, z);
}

void Fluegelspitzen() {
  float x, y, z;
  Spitze(FlugzeugModelle[0].FluegelspitzeRechts, x, y, z);
  Fluegelspitze1Z = z;
  BodenUnterFluegel1 = GetTerrainHeight(x, y);
  Spitze(FlugzeugModelle[0].FluegelspitzeLinks, x, y, z);
  Fluegelspitze2Z = z;
  BodenUnterFluegel2 = GetTerrainHeight(x, y);
}

// A tip the exterior model does not have never touches: its stand-in, the
// reference point, lies on the ground whenever the glider stands.
bool SpitzeAmBoden() {
  const auto& m = FlugzeugModelle[0];
  return (SpitzeVorhanden(m.FluegelspitzeRechts) && Fluegelspitze1Z >= BodenUnterFluegel1) ||
         (SpitzeVorhanden(m.FluegelspitzeLinks) && Fluegelspitze2Z >= BodenUnterFluegel2);
}

void Einfrieren() {
  EndQuerlage = Querlage;
  EndAnstellwinkel = Anstellwinkel;
}

void Festhalten() {
  Querlage = EndQuerlage;
  Anstellwinkel = EndAnstellwinkel;
}

void Slot10Still() {
  SetSoundFreqVol(10, -1, 0);
}

void Spiele(const std::string& name, std::int32_t volume) {
  PlaySoundSlot(name, 6, 1, volume, volume, -1);
}

void KursAusKompass() {
  Kurs = (Kompasskurs - 90.0f) / Rad;
}

std::int32_t FramesIn(std::int32_t sekunden) {
  return FrameZaehler + sekunden * FramerateInt;
}

// Code 3: the impact.
void Aufprall(std::int32_t volume, bool varioAus, std::int32_t sekunden, bool stoppt) {
  Landezustand = 3;
  Einfrieren();
  HartAufgeschlagen = 1;
  Spiele(SoundBumm, volume);
  Slot10Still();
  if (varioAus) {
    VarioSoundOn = 0;
  } else {
    FFBAbsturz = 1;
  }
  EndeFrame = FramesIn(sekunden);
  if (stoppt) Fahrt = 0;
}

// Code 4: the glider is damaged.
void Beschaedigt(bool varioAus) {
  Landezustand = 4;
  Aufgesetzt = 1;
  Spiele(SoundKreisch, 90);
  if (varioAus) {
    VarioSoundOn = 0;
  } else {
    Slot10Still();
  }
  Bahnwinkel = 0;
  Querlage = 0;
  KursAusKompass();
  Einfrieren();
  EndeFrame = FramesIn(3);
}

// Code 7: a wing tip has touched the ground.
void Fluegelberuehrung() {
  Landezustand = 7;
  Einfrieren();
}

void Polygon(PolygonPunkte& p, const float (&xs)[4], const float (&ys)[4], bool rueckwaerts) {
  for (int i = 0; i < 4; ++i) {
    const int j = rueckwaerts ? 3 - i : i;
    p[static_cast<std::size_t>(i)].x = xs[j];
    p[static_cast<std::size_t>(i)].y = ys[j];
    p[static_cast<std::size_t>(i)].z = 0;
  }
}

// Inside the quadrilateral in either winding.  A quadrilateral without area
// (a field not laid out, all corners at one point) holds no point: the
// polygon test would count every point as on its edges.
bool InViereck(const float (&xs)[4], const float (&ys)[4], bool beideRichtungen) {
  double flaeche = 0;
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    flaeche += static_cast<double>(xs[i]) * ys[j] - static_cast<double>(xs[j]) * ys[i];
  }
  if (flaeche == 0) return false;
  static PolygonPunkte p{};
  Polygon(p, xs, ys, false);
  if (PunktImPolygon(4, p, SegelflugzeugX, SegelflugzeugY) == 1) return true;
  if (beideRichtungen) {
    Polygon(p, xs, ys, true);
    if (PunktImPolygon(4, p, SegelflugzeugX, SegelflugzeugY) == 1) return true;
  }
  return false;
}

bool InFeld(const Landefeld& f) {
  float xs[4], ys[4];
  for (int i = 0; i < 4; ++i) {
    xs[i] = f.Ecken[static_cast<std::size_t>(i)].x;
    ys[i] = f.Ecken[static_cast<std::size_t>(i)].y;
  }
  return InViereck(xs, ys, false);
}

// A winch glider still on its wheels when its wheel brake would only just
// stop it short of the winch is not going to fly: the pilot abandons the
// take-off there, releases the cable and brakes.  The winch lets go only
// 20 m before itself, far too late to stop from the speed of the ground
// run.  The point moves back with the speed and with a downhill runway, and
// one step's roll is allowed for so that it is met at any frame rate.
void WindenstartAbbrechen() {
  if (StartartWinde != 1 || Ausgeklinkt != 0 || Seilriss != 0 || !PlatzMitVerkehr(AktFlugplatz)) return;
  Flugplatz& p = Flugplaetze[static_cast<std::size_t>(AktFlugplatz)];
  const float L = Entfernung2D(p.Windenpunkt.x, p.Windenpunkt.y, p.Pistenstart.x, p.Pistenstart.y);
  const float d = Entfernung2D(p.Pistenstart.x, p.Pistenstart.y, SegelflugzeugX, SegelflugzeugY);
  const float R = Rollgeschwindigkeit;
  const float a = std::max(Radbremsverzoegerung + 9.81f * std::sin(Hangneigung), 0.5f);
  if (L - d - WindenAbstand - R / Framerate > R * R / (2.0f * a)) return;
  Ausgeklinkt = 1;
  Spiele(SoundAusklin, 70);
  SeilendeFallenLassen(AktFlugplatz, SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ, Seilwinkel - 1.5706806f,
                       SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ);
  p.WindeBelegt = 1;
}

// Rolling on the wheels with no verdict: out of every valid landing area
// the roll becomes code 6 and a braking stop, inside it rolls out.
void Rollen() {
  if (AufLandefeld == 0 && Steigen > MaxSinkLandung) {
    Landezustand = 6;
    EndeFrame = FramesIn(2);
    Spiele(SoundKreisch, 80);
    Einfrieren();
    Aufgesetzt = 1;
    Gelandet = 1;
  } else {
    Ausrollen();
  }
  SetSoundFreqVol(
      RollSoundSlot, 17000,
      static_cast<std::int32_t>(Round(std::min(std::sqrt(std::fabs(Fahrt) * 60.0) + 50.0, 100.0))));
  BodenRumpeln = 1;
}

// The launch ended before the glider left the ground (the take-off
// abandoned short of the winch, the tow plane climbed away from it, the
// cable broke, the launch never got it rolling): the pilot is told, holds
// the wheel brake, and the roll-out is judged as after a landing, to rest
// on the airfield or an out-landing field, or rolled out of the valid area
// (code 6) and braked to a stop.  The glider never flew: it has not landed.
void StartAmBodenAusrollen() {
  if (StartAmBodenBeendet == 0) {
    StartAmBodenBeendet = 1;
    ShowCockpitMessage(1, 0, 0, TextA[StartartSchlepp == 1 ? 184 : 185].view(), 1);
  }
  Radbremse = 1;
  Einfrieren();
  Bahnwinkel = Hangneigung;
  AufLandefeld = (UeberLandefeld() == 1 && Lagefaktor > 0) ? 1 : 0;
  Rollen();
}

bool InFeldBeideRichtungen(const Landefeld& f) {
  float xs[4], ys[4];
  for (int i = 0; i < 4; ++i) {
    xs[i] = f.Ecken[static_cast<std::size_t>(i)].x;
    ys[i] = f.Ecken[static_cast<std::size_t>(i)].y;
  }
  return InViereck(xs, ys, true);
}

}  // namespace

Byte UeberLandefeld() {
  Byte drin = 0;
  const std::int32_t n = NearestFieldToHome;
  if (n >= 0 && n < static_cast<std::int32_t>(OutlandingFields.size()) &&
      InFeld(OutlandingFields[static_cast<std::size_t>(n)])) {
    Aussenlandung = 1;
    drin = 1;
  }
  if (InFeldBeideRichtungen(OutlandingFields[0])) {
    Aussenlandung = 0;
    drin = 1;
  }
  return drin;
}

Byte UeberFlugplatz() {
  float xs[4], ys[4];
  for (int i = 0; i < 4; ++i) {
    xs[i] = StartAreaRect[static_cast<std::size_t>(i + 1)].x;
    ys[i] = StartAreaRect[static_cast<std::size_t>(i + 1)].y;
  }
  if (InViereck(xs, ys, true)) {
    Aussenlandung = 0;
    return 1;
  }
  return 0;
}

void Bodenkontakt() {
  // 1. Wing tips.
  Fluegelspitzen();

  // 2. Reference stall speed of the flap in use.
  VRefKlappe = Stallfahrt(Woelbklappe);

  // 3. The slip turns the glider; the rolling speed along the heading.
  if (Landezustand != 3) {
    Wenderate = -Schiebewinkel * 0.5f / Framerate;
    Kurs += Wenderate;
    CosKurs = std::cos(Kurs);
    SinKurs = std::sin(Kurs);
    const float H = Gegenwind();
    const float vx = LuftGeschwX - H * std::sin(1.5706806f + Kurs);
    const float vy = LuftGeschwY + H * std::cos(1.5706806f + Kurs);
    Rollgeschwindigkeit = std::sqrt(vx * vx + vy * vy);
  } else {
    Rollgeschwindigkeit = 0;
  }

  // 4. Airborne.
  if (Abgehoben == 1 && Gelandet == 0) {
    Fluggrenzen();
    if (HoeheUeberGrund >= -0.1f) {
      if (Ausgeklinkt == 0) {
        // Still on the rope: the glider bounces.
        Spiele(SoundRumps, 90);
        Steigen = -2.0f / 3.0f * Steigen;
        Bahnwinkel = -2.0f / 3.0f * Bahnwinkel;
        Abgehoben = 0;
      } else {
        Aufsetzen();
      }
    } else {
      if (Landezustand == 0 && Lagefaktor > 0 && SpitzeAmBoden()) {
        EndeFrame = FrameZaehler + 3 * static_cast<std::int32_t>(Round(Framerate));
        Spiele(SoundKreisch, 90);
        Slot10Still();
        VarioSoundOn = 0;
        Ausgeklinkt = 1;
        Abgehoben = 1;
        AufLandefeld = 1;
        Fluegelberuehrung();
      }
      if (Landezustand == 7) Aufsetzen();
    }
    return;
  }

  // 5. On the ground, after the start and from the eleventh frame on.
  if (FlugGestartet != 1 || FrameZaehler <= 10) return;
  if (Abgehoben == 1 && Gelandet == 1 && Landezustand == 0) {
    Einfrieren();
    Ausgeklinkt = 1;
    if (SpitzeAmBoden() && Rollgeschwindigkeit > 5.0f) {
      EndeFrame = FramesIn(3);
      Spiele(SoundKreisch, 90);
      FFBAbsturz = 1;
      Slot10Still();
      Aufgesetzt = 1;
      Fluegelberuehrung();
    }
    Aufsetzen();
  } else if (Abgehoben == 1 && Gelandet == 1) {
    Aufsetzen();
  } else if (Abgehoben == 0) {
    if (StartAmBodenBeendet == 1 && Landezustand != 0) {
      // That roll-out has its verdict: as after a landing, only the
      // braking stop follows.
      Aufsetzen();
      return;
    }
    const float R = Rollgeschwindigkeit;
    if (Fahrt > 1.0f && R > 0) {
      const float r = Zufall01();
      SegelflugzeugZ = std::max(SegelflugzeugZ + 0.003f * R - 0.006f * r * R, SegelflugzeugZ);
      const float r2 = Zufall01();
      Lastvielfaches = (Gewicht > 0 ? Auftrieb / Gewicht : 0.0f) + 0.03f * r2 * R - 0.06f * R;
    } else {
      Lastvielfaches = 0;
    }
    if (SpitzeAmBoden()) {
      if (Landezustand == 0) {
        EndeFrame = FramesIn(3);
        Spiele(SoundKreisch, 90);
      }
      Abgehoben = 1;
      Ausgeklinkt = 1;
      Fluegelberuehrung();
      Aufsetzen();
    } else {
      WindenstartAbbrechen();
      if (Ausgeklinkt == 1 && (StartartSchlepp == 1 || StartartWinde == 1)) StartAmBodenAusrollen();
    }
  }
}

void Aufsetzen() {
  // 1.
  AufLandefeld = (UeberLandefeld() == 1 && Lagefaktor > 0) ? 1 : 0;
  Aufrecht = Lagefaktor > 0 ? 1 : 0;

  // 2. First touchdown.
  if (Gelandet == 0 && Landezustand == 0) {
    const float S = std::sin(Hangneigung) * Fahrt;
    if (AufLandefeld == 1) {
      if (Steigen > S + MaxSinkLandung || Einfachmodus != 0) {
        if (Einfachmodus != 0) Steigen = std::max(Steigen, MaxSinkLandung / 2.0f);
        if (Steigen < S + MaxSinkLandung / 2.0f) {
          // Bounce.
          Spiele(SoundRumps, 80);
          Steigen = -Steigen / 2.0f;
          const double h = Hangneigung;
          Bahnwinkel = static_cast<float>(
              std::min(std::max(h - (Bahnwinkel - h) / 2.0, h + 0.1 / 57.3), h + 5.0 / 57.3));
          Querlage = 0;
          KursAusKompass();
          FFBAufsetzen = 1;
        } else {
          // A proper landing.
          Gelandet = 1;
          if (ACRecord.Einziehfahrwerk == 1 && FahrwerkAus == 0)
            ShowCockpitMessage(1, 0, 0, TextA[37].view(), 1);
          BoeQuerlage = 0;
          BoeSchiebewinkel = 0;
          BoeAnstellwinkel = 0;
          BoeFluegelbiegung = 0;
          Bahnwinkel = Hangneigung - 1.0f / Rad;
          Querlage = 0;
          KursAusKompass();
          Einfrieren();
          if (ShowGroundMarks == 1 && UeberFlugplatz() == 1) PlaySoundSlot(SoundGong, 8, 1, 80, 80, -1);
          Spiele(SoundRumps, 80);
          const auto v = static_cast<std::int32_t>(
              Round(std::min(std::sqrt(std::fabs(Grundgeschwindigkeit) * 25.0) + 50.0, 100.0)));
          PlaySoundSlot(SoundRollen, RollSoundSlot, 0, v, v, -1);
          FFBAufsetzen = 1;
        }
      } else {
        Gelandet = 1;
        if (Steigen <= 2.0f * MaxSinkLandung) {
          Aufprall(80, false, 3, true);
        } else {
          Beschaedigt(false);
        }
      }
    } else {
      // Outside every valid area, or not upright.
      bool weichAufrecht = false;
      if (Steigen > MaxSinkLandung) {
        Landezustand = 1;
        EndeFrame = FramesIn(3);
        if (Lagefaktor < 0) {
          Landezustand = 2;
          Einfrieren();
        }
        Aufgesetzt = 1;
        Spiele(SoundKreisch, 90);
        FFBAufsetzen = 1;
        Gelandet = 1;
        weichAufrecht = !(Lagefaktor < 0);
      }
      if (Lagefaktor <= 0) {
        Landezustand = 2;
        Einfrieren();
        EndeFrame = FramesIn(3);
        Spiele(SoundKreisch, 90);
        Aufgesetzt = 1;
        Gelandet = 1;
      }
      if (Lagefaktor < 0) {
        Landezustand = 3;
        Einfrieren();
        EndeFrame = FramesIn(3);
        Spiele(SoundBumm, 80);
        FFBAbsturz = 1;
        Slot10Still();
      }
      if (!weichAufrecht) {
        if (Steigen <= 2.0f * MaxSinkLandung) {
          Aufprall(90, true, 1, true);
        } else {
          Beschaedigt(true);
          if (Lagefaktor < 0) Landezustand = 2;
        }
      }
      Gelandet = 1;
    }
    return;
  }

  // 3. Later calls.
  switch (Landezustand) {
    case 0:
      Rollen();
      break;
    case 1:
    case 2:
    case 4:
    case 6:
      Abbremsen();
      break;
    case 3:
      Bruchlandung();
      break;
    case 5:
    case 7:
      if (HoeheUeberGrund > -0.2f) {
        Aufprall(80, false, 3, false);
        Gelandet = 1;
      }
      break;
    default:
      break;
  }
}

void Ausrollen() {
  const float G = Bodenlage + BodenlageKorrektur;
  const float R = Rollgeschwindigkeit;
  if (R > 1.0f) {
    if (MotorLaeuft == 0) Fahrt -= (Radbremse == 1 ? Radbremsverzoegerung : Rollverzoegerung) / Framerate;
    Cockpitwackeln(std::min(R / 16.0f, 3.0f));
    const float r = Zufall01();
    Lastvielfaches = (Gewicht > 0 ? Auftrieb / Gewicht : 0.0f) + 0.02f * r * R - 0.04f * R;
    Steigen = 0;
    Bahnwinkel = std::max(Bahnwinkel, Hangneigung);
    Anstellwinkel = EndAnstellwinkel;
    if (R > 15.0f) {
      EndQuerlage = Querlage;
    } else {
      Querlage = EndQuerlage;
    }
    return;
  }

  // Stopped: a wing drops.
  Fahrt = 0;
  Windstaerke = 0;
  if (Anstellwinkel != G) {
    Hoehenruder = G - Anstellwinkel;
    Anstellwinkel += Bodenlage / Framerate / 2.0f;
  }
  Bahnwinkel = Hangneigung;
  if (Landezustand == 0) {
    const float schritt = 0.05235602f / Framerate;
    Querlage += BodenUnterFluegel1 < BodenUnterFluegel2 ? schritt : -schritt;
  }
  UpdateWinkelSinCos();
  BuildMatrizen();
  SegelflugzeugZ = Gelaendehoehe + Bodenabstand + BodenhoeheKorrektur;
  Fluegelspitzen();
  // A model whose wing tips never come down (no tips found) rests once the
  // glider lies on its side, instead of rolling over for ever.
  const bool aufDerSeite = std::fabs(Querlage) >= 90.0f / Rad;
  if (!RuhepauseLaeuft() && (Fluegelspitze1Z >= BodenUnterFluegel1 - 0.2f ||
                             Fluegelspitze2Z >= BodenUnterFluegel2 - 0.2f || aufDerSeite)) {
    // The wing rests on the ground: the flight ends one second later.
    BeginneRuhepause();
  }
  Steigen = 0;
  StopSoundSlot(RollSoundSlot);
}

void Abbremsen() {
  if (Rollgeschwindigkeit > 1.0f) {
    Fahrt -= 5.0f / Framerate;
    Cockpitwackeln(std::min(Rollgeschwindigkeit / 10.0f, 4.0f));
    SegelflugzeugZ = Gelaendehoehe + Bodenabstand / 2.0f;
    Steigen = 0;
    Bahnwinkel = 0;
    Festhalten();
    BodenRumpeln = 1;
    return;
  }
  Fahrt = 0;
  SegelflugzeugZ = Gelaendehoehe + Bodenabstand / 2.0f;
  Steigen = 0;
  Bahnwinkel = 0;
  Absturz = 1;
  FlugEnde = 1;
  Ausgerollt = 0;
  StopAllSounds();
  BodenRumpeln = 0;
}

void Bruchlandung() {
  Festhalten();
  FFBAbsturz = 1;
  Ausgerollt = 0;
  Absturz = 1;
  Slot10Still();
  SegelflugzeugZ = Gelaendehoehe + Bodenabstand / 2.0f;
  if (FrameZaehler >= EndeFrame) {
    FlugEnde = 1;
    StopAllSounds();
    BodenRumpeln = 0;
  }
}

}  // namespace gw
