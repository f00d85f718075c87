#include "flight/Schlepp.h"

#include <algorithm>
#include <cmath>

#include "cockpit/Meldungen.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/Aufwind.h"
#include "flight/Bodenkontakt.h"
#include "flight/Flugphysik.h"
#include "flight/Position.h"
#include "flight/Startvorgang.h"
#include "flight/Steigprofil.h"
#include "flight/Turbulenz.h"
#include "platform/Zufall.h"
#include "sound/SoundU.h"
#include "traffic/Kumpel.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/Verkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/DDD.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"

namespace gw {

float SchleppBahnwinkel = 0;
float SchleppKurvenbefehl = 0;
float VRefNachSchlepp = 0;
float SeilDurchhang = 0;
float Schlepperwake = 0;
Byte SchlepperwakeAn = 0;
std::array<Byte, 100> SchlepperAbsturz{};
float SchleppNickStoerung = 0, SchleppNickZiel = 0, SchleppNickRate = 0;
float SchleppRollStoerung = 0, SchleppRollZiel = 0, SchleppRollRate = 0;
float SchleppGierStoerung = 0, SchleppGierZiel = 0, SchleppGierRate = 0;
Byte SchleppNickAktiv = 0, SchleppRollAktiv = 0, SchleppGierAktiv = 0;
float TrimmungPilot = 0, TrimmungSchlepp = 0;
Byte SchleppGetrimmt = 0;

namespace {

constexpr float RechterWinkel = 1.5706806f;  // 90 / 57.3
constexpr float Seillaenge = 50.0f;          // m
// The release never comes lower than this above the tow airfield.
constexpr float MinAusklinkhoehe = 300.0f;

KumpelDefinition* Schleppertyp(const Flugplatz& p) {
  if (p.Schleppertyp < 0 || p.Schleppertyp >= MaxKumpeltypen) return nullptr;
  return &KumpelDefinitionen[static_cast<std::size_t>(p.Schleppertyp)];
}

// One disturbance channel: now and then a new target, the value moves
// toward it by its step, else it decays.  The step and the decay are per
// second, whatever the frame rate.
void Kanal(float& wert, float& ziel, float& rate, Byte& aktiv, std::int32_t n, float ziel0, float ziel1,
           float d) {
  const float k = 15.0f / Framerate;
  if (Random(n) == 0) {
    const auto r = static_cast<float>(Random());
    ziel = ziel0 + r * ziel1;
    rate = std::fabs(ziel) / d * k;
    aktiv = 1;
  } else if (aktiv == 1) {
    const bool hoch = (ziel > 0 && wert < ziel) || (ziel <= 0 && wert <= ziel);
    wert += hoch ? rate : -rate;
    if (std::fabs(wert) >= std::fabs(ziel)) aktiv = 0;
  } else if (std::fabs(wert) > 0.00174f) {
    wert -= wert / 4.0f * k;
  } else {
    wert = 0;
  }
}

void Loesen(std::int32_t text1, std::int32_t text2) {
  Ausgeklinkt = 1;
  if (text1 >= 0) ShowCockpitMessage(1, 0, 0, TextA[static_cast<std::size_t>(text1)].view(), 1);
  if (text2 >= 0) ShowCockpitMessage(2, 0, 0, TextA[static_cast<std::size_t>(text2)].view(), 1);
  PlaySoundSlot(SoundAusklin, 6, 1, 70, 70, -1);
}

// A heading angle brought into 0 .. 2 pi.
float Vollkreis(float w) {
  const double v = std::fmod(static_cast<double>(w), 6.283185307179586);
  return static_cast<float>(v < 0 ? v + 6.283185307179586 : v);
}

// The trim `n` quarter degrees nose-up from `eigene` (rad).
float TrimmStufe(double eigene, int n) {
  return static_cast<float>(eigene + n * 0.004363);
}

}  // namespace

void UpdateTowSpeed() {
  const double W = (static_cast<double>(Leermasse) + Wasserballast + Zusatzmasse) * 9.81;
  const double CL = AuftriebsBeiwert(Woelbklappe, Anstellwinkel);
  const double rho = BerechneLuftdichte(-SegelflugzeugZ);
  const double v = std::sqrt(2.0 * W / (static_cast<double>(Flaeche) * CL * rho));
  // Without wing area, mass or lift at this attitude there is no lift-off speed.
  Abhebefahrt = std::isfinite(v) ? static_cast<float>(v) : 0.0f;
  if (!PlatzMitVerkehr(AktFlugplatz)) return;
  const Flugplatz& p = Flugplaetze[static_cast<std::size_t>(AktFlugplatz)];
  KumpelDefinition* T = p.Startart == 2 ? Schleppertyp(p) : nullptr;
  if (!T) return;
  T->Polare[1][0] = std::max(Abhebefahrt, T->Polare[0][0]) + 2.0f;
  // The pilot trims for the tow, from his own trim: a glider that would not
  // fly at it at the tow speed (a heavy one, or one trimmed for speed) is
  // trimmed nose-up by quarter degrees, within its trim range and no further
  // than the top of its lift curve, just until it would; one that flies at
  // its own trim keeps it.  Left alone it then lifts off in the ground run
  // and follows the tow plane.  Every flap change before the start trims
  // again from the pilot's trim, never from the tow trim of the last one, so
  // the trim does not creep; a trim the pilot has set himself since is his
  // own.  The end of the tow gives it back (SchleppEnde).
  if (SchleppGetrimmt == 0 || Trimmung != TrimmungSchlepp) TrimmungPilot = Trimmung;
  const double eigene = TrimmungPilot;
  auto cl = [&](int k) { return static_cast<double>(AuftriebsBeiwert(Woelbklappe, TrimmStufe(eigene, k))); };
  auto abhebe = [&](int k) { return std::sqrt(2.0 * W / (static_cast<double>(Flaeche) * cl(k) * rho)); };
  const double schlepp = T->Polare[1][0];
  int n = 0;
  while (n < 400 && !(abhebe(n) <= schlepp) && TrimmStufe(eigene, n + 1) < TrimmungMax && cl(n + 1) > cl(n))
    ++n;
  // A lift curve without lift at any trim leaves the pilot's trim.
  Trimmung = std::isfinite(abhebe(n)) ? TrimmStufe(eigene, n) : TrimmungPilot;
  TrimmungSchlepp = Trimmung;
  SchleppGetrimmt = 1;
}

void SchleppEnde() {
  // The tow is over: the pilot's own trim comes back, unless he has trimmed
  // on the tow himself.
  if (SchleppGetrimmt == 1) {
    if (Trimmung == TrimmungSchlepp) Trimmung = TrimmungPilot;
    SchleppGetrimmt = 0;
  }
  if (!PlatzMitVerkehr(SchleppFlugplatz)) return;
  Flugplatz& platz = Flugplaetze[static_cast<std::size_t>(SchleppFlugplatz)];
  PlatzVerkehrObjekt& P = PlatzVerkehr[static_cast<std::size_t>(SchleppFlugplatz)][0];
  platz.SchlepperUnterwegs = 1;
  P.AktPunkt = 3;
  P.Angehaengt = 9999;
  RoutenPunkt& punkt = platz.PfadB[3];
  punkt.x = P.x + 200.0f * std::sin(P.Kurswinkel - 1.0f);
  punkt.y = P.y - 200.0f * std::cos(P.Kurswinkel - 1.0f);
  punkt.z = std::min(P.z + 50.0f, Gelaendehoehe - 200.0f);
  punkt.Fahrtmodus = 3;
  punkt.Sinkmodus = 3;
  punkt.Aktion = 0;
  P.PunktAbstand = 200.0f;
}

void Flugzeugschlepp() {
  if (!PlatzMitVerkehr(SchleppFlugplatz)) return;
  const std::int32_t a = SchleppFlugplatz;
  Flugplatz& platz = Flugplaetze[static_cast<std::size_t>(a)];
  KumpelDefinition* T = Schleppertyp(platz);
  if (!T) return;
  PlatzVerkehrObjekt& P = PlatzVerkehr[static_cast<std::size_t>(a)][0];
  const float h = platz.Pistenrichtung;
  const float w12 = T->Polare[0][0], w14 = T->Polare[1][0], w15 = T->Polare[1][1], w16 = T->Polare[2][0];
  const float m = Leermasse + Wasserballast + Zusatzmasse;
  const float F = Framerate;

  // 1. The glider's take-off run.
  if (Abgehoben == 0) {
    Bahnwinkel = std::max(Bahnwinkel, Hangneigung);
    RollGeraeusch();
    BodenRumpeln = 1;
    if (Bahnwinkel > Hangneigung + 0.01f && Fahrt > 15.0f)
      Abheben();
    else
      HoeheUeberGrund = 0;
    Cockpitwackeln(std::min(Fahrt / 40.0f, 1.0f));
    SeilDurchhang = 0.2f;
  }

  // 2. Disturbances: on the runway the bumps of the grass, in the air the
  // turbulence.
  const bool rollt = StartFahrt < w14;
  const float Tu = Turbulenzstaerke;
  if (rollt) {
    Kanal(SchleppNickStoerung, SchleppNickZiel, SchleppNickRate, SchleppNickAktiv, 2 * FramerateInt,
          -0.5f / 25.0f, 1.0f / 25.0f, 10);
    Kanal(SchleppRollStoerung, SchleppRollZiel, SchleppRollRate, SchleppRollAktiv, 3 * FramerateInt,
          Tu / 50.0f, -Tu / 25.0f, 13);
    Kanal(SchleppGierStoerung, SchleppGierZiel, SchleppGierRate, SchleppGierAktiv, 2 * FramerateInt, 0.01f,
          -0.02f, 13);
  } else {
    Kanal(SchleppNickStoerung, SchleppNickZiel, SchleppNickRate, SchleppNickAktiv, 2 * FramerateInt,
          Tu / 70.0f, -Tu / 35.0f, 10);
    Kanal(SchleppRollStoerung, SchleppRollZiel, SchleppRollRate, SchleppRollAktiv, 3 * FramerateInt,
          Tu / 140.0f, -Tu / 70.0f, 13);
    Kanal(SchleppGierStoerung, SchleppGierZiel, SchleppGierRate, SchleppGierAktiv, 2 * FramerateInt,
          Tu / 400.0f, -Tu / 200.0f, 13);
  }
  // What the channels add per step to the bank and the heading, scaled to
  // the same amount per second at any frame rate.
  const float proSchritt = 15.0f / F;

  if (rollt && HoeheUeberGrund > -20.0f) {
    // 3. The tow plane's take-off run: its thrust pulls both.
    const float masse = T->Wort19 + m;
    if (masse > 0) StartFahrt = std::min(StartFahrt + T->Wort20 / masse / F, w14);
    const float H = Gegenwind();
    const float gx = StartFahrt * std::sin(h) - H * std::sin(RechterWinkel + Kurs);
    const float gy = -StartFahrt * std::cos(h) + H * std::cos(RechterWinkel + Kurs);
    const float G = std::sqrt(gx * gx + gy * gy);
    P.x += G / F * std::sin(h);
    P.y -= G / F * std::cos(h);
    P.z = GetTerrainHeight(P.x, P.y) + P.Bodenabstand;
    const float z1 =
        GetTerrainHeight(P.x + 3.0f * std::sin(RechterWinkel + h), P.y - 3.0f * std::cos(h - RechterWinkel));
    const float z2 =
        GetTerrainHeight(P.x - 3.0f * std::sin(RechterWinkel + h), P.y + 3.0f * std::cos(h - RechterWinkel));
    P.Rollwinkel = std::atan((z2 - z1) / 6.0f);
    P.Geschw = StartFahrt;
    P.Kurswinkel = h;
    if (G <= 5.0f)
      P.Nickwinkel = P.Bodenneigung;
    else if (G < 10.0f)
      P.Nickwinkel = (10.0f - G) * P.Bodenneigung / 5.0f;
    else
      P.Nickwinkel = 0;
    P.Nickwinkel += SchleppNickStoerung;
    if (HoeheUeberGrund < -5.0f) {
      // The glider climbed away behind the rolling tow plane: it noses over.
      P.Nickwinkel = -0.698080f;
      P.Rollwinkel = 0;
      SchlepperAbsturz[static_cast<std::size_t>(a)] = 1;
      Ausgeklinkt = 1;
      ShowCockpitMessage(1, 0, 0, TextA[40].view(), 1);
      ShowCockpitMessage(2, 0, 0, TextA[41].view(), 1);
    }
    if (FrameZaehler % 4 == 0) P.AugenAbstand = EntfernungVonAuge3D(P.x, P.y, P.z);
  } else {
    // 4. The tow plane in the air.
    StartFahrt = w14;
    float c = w15 - (m > 0 ? 100.0f / m : 0.0f);
    const float f = w16 != w12 ? (StartFahrt - w12) / (w16 - w12) : 0.0f;
    c = (1.0f - f) * c * 1.5f;
    if (FahrwerkAus == 1) c -= 0.3f;
    const double sinus = StartFahrt > 0 ? std::clamp(static_cast<double>(c) / StartFahrt, -1.0, 1.0) : 0.0;
    const auto g = static_cast<float>(std::asin(sinus) * 1.1);
    if (SchleppBahnwinkel != g) {
      SchleppBahnwinkel += (g - SchleppBahnwinkel) / F;
      c = g != 0 ? c * SchleppBahnwinkel / g : StartFahrt * std::sin(SchleppBahnwinkel / 1.1f);
    } else {
      SchleppBahnwinkel = g;
    }
    // Without a turn command the bank decays, to exactly 0 once it is small
    // and the air is quiet; the roll disturbance adds the same bank per
    // second at any frame rate.
    if (SchleppKurvenbefehl != 0) {
      P.Rollwinkel = std::clamp(P.Rollwinkel + SchleppKurvenbefehl, -25.0f / 57.3f, 25.0f / 57.3f);
    } else if (std::fabs(P.Rollwinkel) > 0.005f) {
      P.Rollwinkel -= P.Rollwinkel / 20.0f * proSchritt;
    } else if (SchleppRollStoerung == 0) {
      P.Rollwinkel = 0;
    }
    P.Rollwinkel += SchleppRollStoerung * proSchritt;
    const float R = std::fabs(P.Rollwinkel) > 0.03f
                        ? StartFahrt * StartFahrt / (9.81f * std::tan(P.Rollwinkel))
                        : 1000000.0f;
    P.Kurswinkel += StartFahrt / F / R / 2.0f + SchleppGierStoerung * proSchritt;
    if (P.Kurswinkel < 0)
      P.Kurswinkel += 6.2827225f;
    else if (P.Kurswinkel > 6.2827225f)
      P.Kurswinkel -= 6.2827225f;
    P.Nickwinkel = SchleppBahnwinkel + SchleppNickStoerung;
    // Through the air at the tow speed, and with the air.
    P.x += StartFahrt / F * std::sin(P.Kurswinkel) + WindSchrittX;
    P.y += -StartFahrt / F * std::cos(P.Kurswinkel) + WindSchrittY;
    const float t = Steigwert(AktThermik, P.x, P.y, P.z);
    P.z -= (t + c) / F;
    P.z = std::min(P.z, GetTerrainHeight(P.x, P.y) + P.Bodenabstand);
    P.Geschw = StartFahrt;
    if (FrameZaehler % 4 == 0) P.AugenAbstand = EntfernungVonAuge3D(P.x, P.y, P.z);

    // The rope: the glider 50 m behind the tow plane.
    const float D = Entfernung3D(P.x, P.y, P.z, SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ);
    if (D != Seillaenge) {
      SeilDurchhang = D < Seillaenge ? std::min(0.5f + (Seillaenge - D), 3.0f)
                                     : std::max(0.5f - (D - Seillaenge) / 10.0f, 0.2f);
      if (D > 0.01f) {
        SegelflugzeugX = P.x - (P.x - SegelflugzeugX) * Seillaenge / D;
        SegelflugzeugY = P.y - (P.y - SegelflugzeugY) * Seillaenge / D;
        SegelflugzeugZ = P.z - (P.z - SegelflugzeugZ) * Seillaenge / D;
      } else {
        // On top of the tow plane: back on the rope's line behind it.
        SegelflugzeugX = P.x - Seillaenge * std::sin(P.Kurswinkel);
        SegelflugzeugY = P.y + Seillaenge * std::cos(P.Kurswinkel);
        SegelflugzeugZ = P.z;
      }
    }
  }

  if (Abgehoben == 1) {
    // 5. Judging the glider behind the tow plane.
    const float E = P.z - GetTerrainHeight(P.x, P.y);
    if (E < -15.0f) {
      const float aw = WinkelDiff(Vollkreis(1.57f + Kurs), P.Kurswinkel) * 57.3f;
      const float e = std::fabs(Bahnwinkel - P.Nickwinkel);
      if (Ausgeklinkt == 0 && (std::fabs(aw) > 30.0f || e > 0.2617801f)) {
        ShowCockpitMessage(1, 0, 0, TextA[42].view(), 1);
        if (std::fabs(aw) > 40.0f || e > 0.4363002f) Loesen(43, 46);
      }
      const float qx = P.x - Seillaenge * std::sin(P.Kurswinkel),
                  qy = P.y + Seillaenge * std::cos(P.Kurswinkel);
      const float s = Entfernung2D(qx, qy, SegelflugzeugX, SegelflugzeugY);
      const float v = std::fabs(SegelflugzeugZ - P.z);
      if (Ausgeklinkt == 0 && (s > 25.0f || v > 10.0f) && (s > 35.0f || v > 20.0f)) Loesen(43, 44);
      const float w = SegelflugzeugZ - (P.z + 7.0f);
      if (s < 10.0f && std::fabs(w) < 2.0f) {
        Cockpitwackeln(std::fabs(2.0f * w));
        SchlepperwakeAn = 1;
        Schlepperwake = std::fabs(w * Fahrt);
      } else {
        SchlepperwakeAn = 0;
        Schlepperwake = 0;
      }
    } else {
      SchlepperwakeAn = 0;
      Schlepperwake = 0;
    }
    // The release below the convection height, but never lower than 300 m
    // above the field.
    const float feld = GetTerrainHeight(platz.Pistenstart.x, platz.Pistenstart.y);
    if (Ausgeklinkt == 0 && P.z < 100.0f - Wolkenbasis && P.z < feld - MinAusklinkhoehe) Loesen(45, -1);
    if (Entfernung2D(P.x, P.y, platz.Pistenstart.x, platz.Pistenstart.y) > 1000.0f && E > -10.0f) {
      Absturz = 1;
      Landezustand = 11;
    }
  } else if (std::fabs(SegelflugzeugZ - P.z) > 10.0f) {
    // 6. On the ground the tow plane has left its glider's height: the tow
    // is over.  The ground contact step tells the pilot that his launch
    // ended on the ground and rolls the glider out.
    Loesen(-1, -1);
  } else if (Ausgeklinkt == 0 && StehtZuLange()) {
    // A tow plane without thrust never gets the glider rolling.
    Loesen(38, -1);
  }

  // 7. The glider's airspeed follows the tow plane.
  Fahrt = std::min(StartFahrt, w14);

  // 8. Released in this step: the tow plane heads home.
  if (Ausgeklinkt == 1) SchleppEnde();
}

}  // namespace gw
