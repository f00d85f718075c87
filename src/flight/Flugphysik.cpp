#include "flight/Flugphysik.h"

#include <algorithm>
#include <cmath>

#include "cockpit/Meldungen.h"
#include "cockpit/Sollfahrttools.h"
#include "controls/Joysticktools.h"
#include "controls/Tastatur.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/Bodenkontakt.h"
#include "flight/Fluglage.h"
#include "flight/Motor.h"
#include "flight/Ruhepause.h"
#include "flight/Schlepp.h"
#include "flight/Turbulenz.h"
#include "flight/Winde.h"
#include "render/Transform.h"
#include "sound/SoundU.h"
#include "traffic/PlatzVerkehr.h"
#include "traffic/Verkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"

namespace gw {

float Wenderate = 0, Bahnwinkelrate = 0, Gierrate = 0, Luftdichte = 0;
float CA = 0, CW = 0, CQ = 0;
float Auftrieb = 0, Widerstand = 0, Seitenkraft = 0, Schub = 0;
float WindSchrittX = 0, WindSchrittY = 0, BahnwinkelGefaltet = 0;

namespace {

constexpr float g = 9.81f;
// Mass used where the force equations divide by it: a type without mass in
// its data still gives finite rates (the step then hardly moves the glider).
constexpr float MinMasse = 1.0f;
constexpr float MinAuftrieb = 100.0f;  // N: the force balance always has this much lift

std::int32_t Klappe(std::int32_t k) {
  return std::clamp<std::int32_t>(k, 1, 6);
}

// Linear interpolation in rows (x, y) of rising x, held at both ends; two
// rows of equal x give the mean of their y.
template <typename Rows, typename X, typename Y>
float Interpoliere(const Rows& rows, int n, float arg, X x, Y y) {
  if (arg <= x(rows[0])) return y(rows[0]);
  if (arg >= x(rows[static_cast<std::size_t>(n - 1)])) return y(rows[static_cast<std::size_t>(n - 1)]);
  int i = 1;
  while (i < n - 1 && !(x(rows[static_cast<std::size_t>(i)]) > arg)) ++i;
  const auto& a = rows[static_cast<std::size_t>(i - 1)];
  const auto& b = rows[static_cast<std::size_t>(i)];
  const float dx = x(b) - x(a);
  if (dx == 0) return (y(a) + y(b)) / 2.0f;
  return y(a) + (y(b) - y(a)) * (arg - x(a)) / dx;
}

// The tow plane: slot 0 of the traffic of the tow airfield (callers check
// SchleppFlugplatz).
PlatzVerkehrObjekt& Schleppflugzeug() {
  return PlatzVerkehr[static_cast<std::size_t>(SchleppFlugplatz)][0];
}

// The coupling release of a winch or tow rope: the winch of the current
// airfield is free for the traffic again.
void KupplungLoesen() {
  if (AktFlugplatz >= 0 && AktFlugplatz < AnzahlFlugplaetze) {
    Flugplaetze[static_cast<std::size_t>(AktFlugplatz)].WindeBelegt = 1;
  }
}

void SeilrissMeldung() {
  ShowCockpitMessage(1, 0, 0, TextA[144].view(), 1);
  PlaySoundSlot(SoundRumps, 6, 1, 60, 60, -1);
}

// A broken tow rope: the tow plane flies home on its return route.
void SchleppSeilriss() {
  Seilriss = 1;
  SchleppEnde();
  Widerstand *= 1.2f;
  Auftrieb -= 300.0f;
  SeilrissMeldung();
  KupplungLoesen();
  Ausgeklinkt = 1;
}

// A broken winch cable: its end falls back to the winch on its parachute
// like a released one, so that the winch is free again once it is down.
void WindenSeilriss() {
  Seilriss = 1;
  Windenzug = 0;
  if (AktFlugplatz >= 0 && AktFlugplatz < AnzahlFlugplaetze)
    SeilendeFallenLassen(AktFlugplatz, SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ + 20.0f,
                         Seilwinkel - 1.5706806f, SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ);
  Widerstand *= 1.2f;
  Auftrieb -= 300.0f;
  SeilrissMeldung();
  KupplungLoesen();
}

}  // namespace

float BerechneLuftdichte(float h) {
  const double hd = h;
  return static_cast<float>(1.225 - 0.0001170917 * hd + 3.9e-9 * hd * hd);
}

float AuftriebsBeiwert(std::int32_t k, float alpha) {
  const auto& kurve = PolarTabellen[static_cast<std::size_t>(Klappe(k))].AuftriebsKurve;
  return Interpoliere(
      kurve.Punkte, static_cast<int>(kurve.Punkte.size()), alpha, [](const auto& r) { return r.Alpha; },
      [](const auto& r) { return r.CA; });
}

float WiderstandsBeiwert(std::int32_t k, float CL) {
  const auto& polar = PolarTabellen[static_cast<std::size_t>(Klappe(k))].WiderstandsPolare;
  return Interpoliere(
      polar, static_cast<int>(polar.size()), CL, [](const auto& r) { return r.CA; },
      [](const auto& r) { return r.CW; });
}

void Flugphysik() {
  if (Ruhepause()) return;

  // 1. Step rate.  Several sub-steps per frame measure nonsense; the frame
  // rate stands in whenever the measurement is more than 3 off.
  {
    const std::int64_t jetzt = HPCounter2.ReadMicroseconds();
    const std::int64_t dauer = jetzt - LetzteZeit;
    GemesseneFPS = dauer > 0 ? static_cast<float>(1000000.0 / static_cast<double>(dauer)) : Framerate;
    if (std::fabs(GemesseneFPS - Framerate) > 3.0f) GemesseneFPS = Framerate;
    LetzteZeit = HPCounter2.ReadMicroseconds();
  }

  // 2. Wind per step.
  WindSchrittX = WindX / GemesseneFPS;
  WindSchrittY = WindY / GemesseneFPS;

  // 3. Aero-tow.
  if (StartartSchlepp == 1 && Ausgeklinkt == 0 && FlugGestartet == 1 && FrameZaehler > StartFrame) {
    if (Seilriss == 1) {
      KupplungLoesen();
    } else if (SeilrissMoeglich == 1 && HoeheUeberGrund <= Seilrisshoehe) {
      SchleppSeilriss();
    } else {
      Flugzeugschlepp();
    }
  }

  // 4.
  BahnwinkelAlt = Bahnwinkel;
  StartKurs = Kurs;

  // 5. Density and dynamic pressure times area.
  Luftdichte = BerechneLuftdichte(-SegelflugzeugZ);
  const float qS = Flaeche * Fahrt * Fahrt * Luftdichte / 2.0f;

  // 6. Lift coefficient; a flap change of one notch takes one second.
  if (WoelbklappeVon == WoelbklappeZiel) {
    CA = AuftriebsBeiwert(Woelbklappe, Anstellwinkel);
  } else {
    const float von = AuftriebsBeiwert(WoelbklappeVon, Anstellwinkel);
    const float zu = AuftriebsBeiwert(WoelbklappeZiel, Anstellwinkel);
    const float diff = static_cast<float>(WoelbklappeZiel - WoelbklappeVon);
    if (WoelbklappeVon < WoelbklappeZiel) {
      KlappenUebergang += 1.0f / Framerate;
      CA = von + (zu - von) * KlappenUebergang / diff;
      if (KlappenUebergang >= diff) {
        WoelbklappeVon = WoelbklappeZiel;
        KlappenUebergang = 0;
      }
    } else {
      KlappenUebergang -= 1.0f / Framerate;
      CA = von + (zu - von) * KlappenUebergang / diff;
      if (KlappenUebergang <= diff) {
        WoelbklappeVon = WoelbklappeZiel;
        KlappenUebergang = 0;
      }
    }
  }

  // 7.
  if (std::fabs(CA) < 0.01f) CA = 0.01f;

  // 8.
  CQ = Seitenkraftfaktor * Schiebewinkel * 5.0f;

  // 9. Drag coefficient.
  CW = WiderstandsBeiwert(Woelbklappe, CA);
  if (Ueberzogen == 1) CW *= 8.0f;
  if (Trudeln == 1) {
    CW *= 12.0f;
    CA *= 0.5f;
  }
  if (Fahrt <= 0) Fahrt = 0.1f;
  // Bremsklappen / (Fahrt / stall speed), written so that a flap without a
  // stall speed in the data adds no airbrake drag instead of dividing by 0.
  CW +=
      std::fabs((Schiebewinkel - SchiebewinkelBasis) / 2.0f) + Bremsklappen * Stallfahrt(Woelbklappe) / Fahrt;
  if (Trudeln == 1) {
    const float d = Schiebewinkel - SchiebewinkelBasis;
    CW += 10.0f * d * d;
  } else {
    CW += Schiebewiderstand * Schiebewinkel * Schiebewinkel;
  }
  if (ACRecord.Einziehfahrwerk == 1 && FahrwerkAus == 1) CW += 0.007f;

  // 10. Forces.
  Auftrieb = qS * CA * (1.0f - Bremsklappen);
  Seitenkraft = qS * CQ;
  Widerstand = qS * CW;

  // 11. Weight and mass.
  Gewicht = (Leermasse + Wasserballast + Zusatzmasse) * g;
  Masse = Gewicht / g;

  // 12. Ground effect below 5 m.
  if (HoeheUeberGrund > -5.0f) {
    const float e = (5.0f + HoeheUeberGrund) / 5.0f;
    Auftrieb += 0.15f * e * Auftrieb;
    Widerstand -= 0.2f * e * Widerstand;
  }

  // 13. Winch.
  if (StartartWinde == 1 && Ausgeklinkt == 0 && FrameZaehler >= StartFrame + 14) {
    if (Seilriss == 1) {
      Ausgeklinkt = 1;
      Widerstand *= 1.2f;
      Auftrieb -= 300.0f;
      KupplungLoesen();
    } else if (SeilrissMoeglich == 1 && HoeheUeberGrund <= Seilrisshoehe) {
      WindenSeilriss();
    } else {
      Windenstart();
    }
  }

  // 14. Engine.
  Schub = 0;
  if (Motorleistung > 0) {
    if (MotorLaeuft == 1 && Kraftstoff > 0 && Drehzahl > 10.0f) {
      Motorschub();
    } else {
      Schub = 0;
    }
    if (MotorStartet == 1 || MotorAn == 1) CW += 0.07f;
  }

  // 15. Minimum lift.
  if (Strukturbruch == 1 || std::fabs(Auftrieb) < MinAuftrieb) Auftrieb = MinAuftrieb;

  // 16. Force balance across the path.
  const float m = std::max(Masse, MinMasse);
  const float V = Fahrt;
  const float T = Schub, Y = Seitenkraft, L = Auftrieb;
  {
    const float a11 = m * CosQuerlage * V * CosBahnwinkel;
    const float a12 = -m * V * SinQuerlage;
    const float b1 = m * SinQuerlage * g * CosBahnwinkel + Y - T * CosSchubwinkel * SinSchiebe;
    const float a21 = -m * SinQuerlage * V * CosBahnwinkel;
    const float a22 = -m * V * CosQuerlage;
    const float b2 = m * CosQuerlage * g * CosBahnwinkel - L;
    float N = a11 * a22 - a21 * a12;
    if (std::fabs(N) < 0.0001f) N = N < 0 ? -0.0001f : 0.0001f;
    Wenderate = (b1 * a22 - b2 * a12) / N;
    Bahnwinkelrate = (a11 * b2 - a21 * b1) / N;
  }

  // 17. Acceleration along the path.
  float a = (T * CosSchiebe * CosSchubwinkel - Widerstand - g * m * SinBahnwinkel) / m;
  if (Motorsegler == 1 && Abgehoben == 0 && Drehzahl <= 10.0f) a = 0;
  if (StartartWinde == 1 && Abgehoben == 0 && FrameZaehler < StartFrame + 20 && a < 0) a = 0;

  // 18. Speed.
  if (Landezustand == 0 || Landezustand == 7) Fahrt += a / Framerate;
  const bool inDerLuft = Abgehoben == 1 && Gelandet == 0;
  if (inDerLuft) Fahrt = std::max(Fahrt, 3.0f);

  // 19. Turn.
  {
    const double grenze = 0.04 * std::fabs(static_cast<double>(CosBahnwinkel));
    Wenderate =
        static_cast<float>(std::min(std::max(static_cast<double>(Wenderate / Framerate), -grenze), grenze));
    if (Gelandet == 1 || Abgehoben == 0) Wenderate *= 10.0f;
    if (std::fabs(Wenderate) < 0.000034904014f) Wenderate = 0;
    if ((Abgehoben == 1) != (Gelandet == 1) || Grundgeschwindigkeit > 5.0f) Kurs += Wenderate + Gierrate;
  }

  // 20. Path-angle rate.  The force balance gives it per second; airborne
  // and in the ground run of every launch (the winch's too, or the glider
  // would leave the runway with a whole second's rotation in one step, more
  // of it the fewer steps a second the machine makes) it is turned into a
  // step's share.
  {
    const bool amSchlepp = StartartSchlepp == 1 && Ausgeklinkt == 0;
    const bool startlauf = StartartSchlepp == 1 || Motorsegler == 1 || StartartWinde == 1;
    if (Abgehoben == 1 || startlauf) {
      const double grenze = MaxNickrate / GemesseneFPS;
      double r = (Bahnwinkelrate - std::fabs(Schiebewinkel / 5.0f)) / GemesseneFPS;
      r = std::min(std::max(r, -grenze), grenze);
      if (amSchlepp) r /= 2.0;
      if (Abgehoben == 0 && Fahrt <= VRefKlappe / 2.0f) r = 0;
      Bahnwinkelrate = static_cast<float>(r);
    }
    Bahnwinkel += Bahnwinkelrate;
  }

  // 21. Lift-off after a landing or a release on the ground.
  if (Ausgeklinkt == 1 && Abgehoben == 0 && Gelandet == 1 && Bahnwinkel > Hangneigung + 0.01f) {
    StopSoundSlot(RollSoundSlot);
    PlaySoundSlot(SoundRumps, 6, 1, 70, 70, -1);
    BodenRumpeln = 0;
    Abgehoben = 1;
  }

  // 22. Stick-free path damping.
  if (Landezustand == 0 && Abgehoben == 1 && Gelandet == 0 && Strukturbruch == 0) {
    BahnwinkelGefaltet = std::asin(std::sin(Bahnwinkel));
    // A type without roll damping in its data damps within one step.
    float k = GemesseneFPS * Rolltraegheit;
    if (!(k > 0)) k = 1.0f;
    const float s = static_cast<float>(Vorzeichen(std::cos(Querlage)));
    const float cg = std::cos(BahnwinkelGefaltet);
    // Stick-free glide angle -tan(CD / CL); CA is at least 0.005 here, but a
    // lift curve without lift at this angle gives no glide angle.
    auto gleitwinkel = [](float cd, float cl) {
      return cl != 0 ? static_cast<float>(-std::tan(cd / cl)) : 0.0f;
    };
    auto frei = [&](float g0) {
      const double r0 = static_cast<double>(cg) * (BahnwinkelGefaltet - g0);
      return static_cast<float>(std::min(std::max(r0, -0.2), 0.2) / k);
    };
    const bool amSchlepp = StartartSchlepp == 1 && Ausgeklinkt == 0;
    if (JoystickAktiv == 1) {
      if (amSchlepp) {
        if (std::fabs(cg) > 0.5f) {
          const float r = (BahnwinkelGefaltet - SchleppBahnwinkel / 2.0f) / k;
          Bahnwinkel -= s * r * KnueppelFrei;
          Bahnwinkelrate = r;
        }
      } else if (Motorsegler == 1 && Ausgeklinkt == 0) {
        Bahnwinkelrate = 0;
      } else if (StartartWinde == 1 && Ausgeklinkt == 0) {
        const float r = (BahnwinkelGefaltet - std::cos(Seilwinkel) * (Seilwinkel - 0.34904014f)) / k;
        Bahnwinkel -= s * r * KnueppelFrei;
        Bahnwinkelrate = r;
      } else {
        const float r = frei(gleitwinkel(CW, CA));
        Bahnwinkel -= s * r;
        Bahnwinkelrate = r;
      }
    } else if (HoehenruderAktiv == 0) {
      if (amSchlepp) {
        if (std::fabs(cg) > 0.5f) {
          // Half the tow plane's path angle, as with the joystick: on tow
          // the glider climbs at twice its own (the position step doubles
          // it), and toward the whole angle a glider left alone flew 18 m
          // above the tow plane, near the height that ends the tow.
          const float r = (BahnwinkelGefaltet - SchleppBahnwinkel / 2.0f) / k;
          Bahnwinkel -= s * r;
          Bahnwinkelrate = r;
        }
      } else if (StartartWinde == 1 && Ausgeklinkt == 0) {
        // On the cable the stick-free glider settles on the path the cable's
        // pull holds (the pull has taken its share off the drag and the lift
        // of this step), or on the path the cable's geometry gives, as with
        // a centred joystick, where that is the higher (once the cable is
        // steep).  A winch that holds back a glider faster than its pull
        // speed slows the glider down but does not pull its nose down: its
        // hold does not enter the path aimed at.  Counted, it turned that
        // path downward, and a heavy or nose-down-trimmed glider left alone
        // flew into the ground on the cable.
        const float halten = std::min(Windenzug, 0.0f);
        const float W = Widerstand + halten * std::cos(Seilwinkel);
        const float A = Auftrieb + halten * std::sin(Seilwinkel);
        const float zug = static_cast<float>(-std::atan(W / std::max(A, MinAuftrieb)));
        const float seil = std::cos(Seilwinkel) * (Seilwinkel - 0.34904014f);
        const float r = frei(std::max(zug, seil));
        Bahnwinkel -= s * r;
        Bahnwinkelrate = r;
      } else {
        const float cl = AuftriebsBeiwert(Woelbklappe, Anstellwinkel);
        const float cd = WiderstandsBeiwert(Woelbklappe, cl);
        const float r = frei(gleitwinkel(cd, cl));
        Bahnwinkel -= s * r;
        Bahnwinkelrate = r;
      }
    }
  }

  // 23. Steering behind the tow plane.
  if (StartartSchlepp == 1 && Ausgeklinkt == 0 && SchleppFlugplatz >= 0 &&
      SchleppFlugplatz < AnzahlFlugplaetze && SchleppFlugplatz < PlatzVerkehrPlaetze) {
    const auto& P = Schleppflugzeug();
    if (std::fabs(Seitenruder) < 0.01f) {
      const float b = Richtung(SegelflugzeugX, SegelflugzeugY, P.x, P.y) / 57.3f;
      const float d = WinkelDiff(Kompasskurs / 57.3f, b);
      const float c = std::cos(Querlage);
      Kurs += c * c * d / 50.0f / Framerate;
    }
    if (inDerLuft) {
      const double q = std::clamp((SegelflugzeugZ - P.z) / 50.0, -1.0, 1.0);
      Bahnwinkel += static_cast<float>(std::cos(Querlage) * std::asin(q) / 6.0 / Framerate);
    }
  }

  // 24. On the ground the path never points into the slope.
  if (Abgehoben == 0 || Gelandet == 1) Bahnwinkel = std::max(Bahnwinkel, Hangneigung);

  // 25.
  ThermikRollmoment();
}

}  // namespace gw
