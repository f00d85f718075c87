/*
 * Reads stick, pedals, lever and hat and turns them into control deflections or view changes.
 * InitJoystick has to run first, because its capability flags decide which axes the later calls
 * read. Joystickabfrage refills the shared joystick variables and passes them on: with a button
 * held the stick moves the view, without one it steers, while hat, pedals and brake lever follow
 * conditions of their own. The steering code shifts the polled values in place and moves aileron
 * and rudder toward their targets over several frames, scaled by Framerate.
 */
#include "controls/Joysticktools.h"

#include <algorithm>
#include <cmath>

#include "controls/Ansichten.h"
#include "controls/Blickwinkel.h"
#include "controls/ForceFeedback.h"
#include "controls/Knueppel.h"
#include "controls/Tastatur.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "flight/AC.h"
#include "flight/Bodenkontakt.h"
#include "flight/Fluglage.h"
#include "flight/Flugphysik.h"
#include "flight/Grenzen.h"
#include "platform/Dateien.h"
#include "platform/Haptik.h"
#include "platform/Joystick.h"
#include "platform/Report.h"
#include "platform/Zufall.h"

namespace gw {

Byte JoystickVorhanden = 0, JoystickZAchse = 0, FFBVerfuegbar = 0, JoystickCoolieHat = 0;
Byte Ruder1 = 0, Ruder2 = 0, Ruder3 = 0, RuderVorhanden = 0, JoystickAktiv = 0;
std::int32_t JoystickX = 0, JoystickY = 0, JoystickZ = 0, JoystickRuder = 0;
// -1 means that the hat is centred; otherwise the direction in hundredths of a degree, 9000 being
// a quarter turn.
std::int32_t JoystickPOV = -1;
std::int32_t JoystickKnopf1 = 0, JoystickKnopf2 = 0;
std::int32_t JoystickMitteX = 0, JoystickMitteY = 0;
// The speed of the rudder movement, -1 .. 1, kept between polls so that the rudder can speed up
// and slow down.
float RuderachsenGeschw = 0;

namespace {

constexpr int kGeraet1 = 0, kGeraet2 = 1;

// An axis value 0 .. 65535 in units of -1000 .. 1000.
std::int32_t Achse(std::int32_t v) {
  // The ends and the middle: 0 gives -1000, 32768 gives 0 and 65535 gives 1000 after rounding.
  return static_cast<std::int32_t>(Round((v - 32768) / 32.768));
}

Byte Bit(std::uint32_t caps, std::uint32_t bit) {
  // Reduces the masked bit to 0 or 1, because the flags are compared with 1 later.
  return (caps & bit) != 0 ? 1 : 0;
}

bool RuderModus() {
  // The two modes in which the pedals count. InitJoystick pairs 1 with 2 and 3 with 4 for the
  // choice between centring and effects.
  return EingabeModus == 2 || EingabeModus == 4;
}

float Abrisswinkel() {
  if (Woelbklappe < 1 || Woelbklappe > MaxWoelbklappen) return 0;
  return PolarTabellen[static_cast<std::size_t>(Woelbklappe)].AuftriebsKurve.Abrisswinkel;
}

double Clamp(double v, double lo, double hi) {
  return std::min(std::max(v, lo), hi);
}

double Vorz(double v) {
  return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

// Moves v toward 0 by `um`.
std::int32_t ZurMitte(std::int32_t v, std::int32_t um) {
  // v must lie outside the dead zone `um`, otherwise it would cross 0. Taking the zone off lets
  // the deflection begin at 0 at its edge instead of with a jump.
  return v > 0 ? v - um : v + um;
}

const char* Wahr(Byte b) {
  return b != 0 ? "TRUE" : "FALSE";
}

// A device name as the report writes it: without control characters, at
// most 32 characters.
std::string Geraetename(const std::string& name) {
  std::string out;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    // Dropped characters do not count toward the 32.
    if (u < 0x20 || u == 0x7F) continue;
    out.push_back(c);
    if (out.size() == 32) break;
  }
  return out;
}

}  // namespace

std::string JoystickBericht() {
  std::string t;
  auto zeile = [&t](const std::string& s) { t += s + "\r\n"; };
  zeile(std::string("Joystick  :") + Wahr(JoystickVorhanden));
  zeile(std::string("Z-Achse   :") + Wahr(JoystickZAchse));
  zeile(std::string("FFB       :") + Wahr(FFBVerfuegbar));
  zeile(std::string("Coolie Hat:") + Wahr(JoystickCoolieHat));
  zeile(std::string("Ruder 1   :") + Wahr(Ruder1));
  zeile(std::string("Ruder 2   :") + Wahr(Ruder2));
  zeile(std::string("Ruder 3   :") + Wahr(Ruder3));
  for (int n = 0; n < kJoyMaxDevices; ++n) {
    JoyCaps caps;
    // Device numbers that report nothing get no line.
    if (!JoyGetDevCaps(n, caps)) continue;
    zeile("Ger\xE4t " + std::to_string(n) + ":" + Geraetename(caps.Name) + " " +
          std::to_string(caps.NumAxes) + " " + std::to_string(caps.Caps));
  }
  return t;
}

void InitJoystick() {
  JoyCaps caps;
  if (JoyGetDevCaps(kGeraet1, caps)) {
    JoystickVorhanden = 1;
    JoystickZAchse = Bit(caps.Caps, kJoyCapsHasZ);
    // Force feedback only where the device reports it.
    FFBVerfuegbar = Haptics().HasHaptics(kGeraet1) ? 1 : 0;
    JoystickCoolieHat = Bit(caps.Caps, kJoyCapsHasPov);
    Ruder1 = Bit(caps.Caps, kJoyCapsHasR);
  } else {
    JoystickVorhanden = JoystickZAchse = FFBVerfuegbar = JoystickCoolieHat = Ruder1 = 0;
  }
  if (JoyGetDevCaps(kGeraet2, caps)) {
    Ruder2 = Bit(caps.Caps, kJoyCapsHasZ);
    Ruder3 = Bit(caps.Caps, kJoyCapsHasR);
  } else {
    Ruder2 = Ruder3 = 0;
  }
  // Pedals on either device are enough.
  RuderVorhanden = (Ruder1 | Ruder2 | Ruder3) != 0 ? 1 : 0;

  // Written after the flags are set, since the report prints them. A failed write gives a warning
  // and the set-up goes on.
  const std::string fehler = WriteFileReplacing("JOYSTICK.TXT", JoystickBericht());
  if (!fehler.empty()) ReportWarning("the joystick report JOYSTICK.TXT could not be written: " + fehler);

  if (JoystickVorhanden != 1) return;
  if (EingabeModus == 1 || EingabeModus == 2) {
    // The stick centres itself.
    if (FFBVerfuegbar == 1 && Haptics().Open(kGeraet1)) Haptics().SetAutocenter(true);
  } else if (EingabeModus == 3 || EingabeModus == 4) {
    LadeForceEffekte();
  }
}

void JoystickMittelwerte(std::int32_t& MitteX, std::int32_t& MitteY, std::int32_t& MitteZ,
                         std::int32_t& MitteR) {
  MitteX = MitteY = MitteZ = MitteR = 0;
  JoyCaps caps;
  if (JoystickVorhanden != 1 || !JoyGetDevCaps(kGeraet1, caps)) return;
  auto mitte = [](std::int32_t lo, std::int32_t hi) {
    // The middle of the axis range in the units of Achse: a range of 0 .. 65535 gives -0.015,
    // rounded to 0.
    return static_cast<std::int32_t>(Round(((hi - lo) / 2.0 - 32768.0) / 32.768));
  };
  MitteX = mitte(caps.XMin, caps.XMax);
  MitteY = mitte(caps.YMin, caps.YMax);
  MitteZ = mitte(caps.ZMin, caps.ZMax);
  MitteR = mitte(caps.RMin, caps.RMax);
}

void ReadJoystick(std::int32_t& x, std::int32_t& y, std::int32_t& z, std::int32_t& knopf1,
                  std::int32_t& knopf2, std::int32_t& pov, std::int32_t& ruder) {
  // Set first, so a return after a failed read leaves neutral values and not those of the last
  // poll.
  x = y = z = ruder = 0;
  knopf1 = knopf2 = 0;
  pov = -1;
  if (JoystickVorhanden == 1) {
    JoyPos p;
    // If the stick cannot be read, the second device is not asked either and the rudder stays 0.
    if (!JoyGetPosEx(kGeraet1, p)) return;
    x = Achse(p.X);
    y = Achse(p.Y);
    z = JoystickZAchse == 1 ? Achse(p.Z) : 0;
    // The stick's own rudder axis counts only when the second device offers neither of its two
    // axes.
    ruder = Ruder1 == 1 && Ruder2 == 0 && Ruder3 == 0 ? Achse(p.R) : 0;
    pov = JoystickCoolieHat == 1 ? p.Pov : -1;
    // A direction above a full circle is how the joystick interface reports a centred hat.
    if (pov > 36000) pov = -1;
    knopf1 = (p.Buttons & 1u) != 0 ? 1 : 0;
    knopf2 = (p.Buttons & 2u) != 0 ? 1 : 0;
  }
  if (Ruder2 == 1 || Ruder3 == 1) {
    JoyPos q;
    if (Ruder2 == 1) {
      if (!JoyGetPosEx(kGeraet2, q)) {
        ruder = 0;
        return;
      }
      ruder = Achse(q.Z);
    }
    // With both axes on the second device this one is read last and replaces the value of the
    // other.
    if (Ruder3 == 1) {
      if (!JoyGetPosEx(kGeraet2, q)) {
        ruder = 0;
        return;
      }
      ruder = Achse(q.R);
    }
  }
  if (!RuderModus()) ruder = 0;
}

void Joystickabfrage() {
  if (JoystickAktiv != 1) return;
  ReadJoystick(JoystickX, JoystickY, JoystickZ, JoystickKnopf1, JoystickKnopf2, JoystickPOV, JoystickRuder);
  // Either button takes the stick away from the glider, at any speed, and gives it to the view.
  const bool knopf = JoystickKnopf1 == 1 || JoystickKnopf2 == 1;
  // Slower than 4 m/s the stick does nothing: the glider stands still on the ground.
  if (!knopf && Fahrt > 4.0f)
    JoystickSteuerung();
  else if (knopf)
    JoystickSicht(JoystickX, JoystickY, JoystickKnopf1, JoystickKnopf2);
  if (JoystickCoolieHat == 1 && JoystickPOV != -1) JoystickHat();
  if (FlugGestartet == 1 && Fahrt > 5.0f && RuderVorhanden == 1 && RuderModus()) JoystickSeitenruder();
  if (JoystickZAchse == 1 && ZAchseBremsklappen == 1) JoystickBremsklappen();
}

void JoystickSteuerung() {
  // Changes the polled value itself, so it may run once per poll; the next ReadJoystick supplies a
  // fresh one.
  JoystickX -= JoystickMitteX;
  JoystickY -= JoystickMitteY;
  SeitenruderAktiv = QuerruderAktiv = HoehenruderAktiv = RuderrollenAktiv = NegWendemomentAktiv = 0;
  KnueppelQuer = 0;
  KnueppelLaengs = 0;

  // Aileron.
  double s = 0;
  if (std::abs(JoystickX) > JoyTotzoneX && Ueberzogen == 0 && TrudelVorstufe == 0) {
    JoystickX = ZurMitte(JoystickX, JoyTotzoneX);
    s = Clamp(static_cast<double>(JoystickX) / JoyBereichX, -1, 1);
    // Squared with the sign kept, which makes the stick fine around the middle: half deflection
    // gives a quarter of the full aileron.
    const double ziel = Vorz(s) * s * s * QuerruderMax;
    const double d = ziel - Querruder;
    // Within two steps of the target the aileron covers a share of the rest, a tenth at 30 frames
    // per second, and so settles softly. Farther away it moves half a step per call.
    if (std::abs(d) < 2.0 * QuerruderSchritt)
      Querruder = static_cast<float>(Querruder + 3.0 * d / Framerate);
    else
      Querruder = static_cast<float>(Querruder + Vorz(d) * 0.5 * QuerruderSchritt);
    QuerruderAktiv = 1;
    KnueppelQuer = static_cast<float>(Vorz(s) * s * s * ACRecord.KnueppelWeg1);
  }

  // Adverse yaw (without an empty mass there is nothing to scale it by).
  if (Autopilot == 0 && Autokoordination == 0 && Leermasse > 0) {
    // The target follows the aileron stick and falls with the mass: 600 gives half the value of
    // 300. A small CA still counts as 0.6.
    const double u = std::max<double>(std::abs(CA), 0.6) * 0.7 * SeitenruderMax * s * ACNegWendemoment /
                     100.0 * 300.0 / Leermasse;
    // Approaches the target gradually: at mass 300 and 30 frames per second by a thirtieth of the
    // difference per call. With the stick centred s is 0 and the yaw dies away.
    NegWendemoment =
        static_cast<float>(NegWendemoment + (u - NegWendemoment) * 300.0 / Leermasse / Framerate);
    // Below a hundredth of a degree the rest is dropped, so the flag does go off.
    if (std::abs(NegWendemoment) > 0.01 / 57.3)
      NegWendemomentAktiv = 1;
    else
      NegWendemoment = 0;
  }

  // Elevator.
  KnueppelFrei = 1;
  // Unlike the aileron, the elevator is set anew from the stick without any lag; inside the dead
  // zone it is 0.
  Hoehenruder = 0;
  if (std::abs(JoystickY) > JoyTotzoneY) {
    JoystickY = ZurMitte(JoystickY, JoyTotzoneY);
    double e = Clamp(static_cast<double>(JoystickY) / JoyBereichY, -1, 1);
    e = Vorz(e) * e * e;
    // The two sides have different ranges. On the positive side a full stick aims 4 degrees beyond
    // the stall angle with the trim taken off; on the other it gives half the trim plus 12
    // degrees. The gain below scales both.
    double h = e > 0 ? (Abrisswinkel() - Trimmung + 4.0 / 57.3) * e : (Trimmung / 2.0 + 12.0 / 57.3) * e;
    // The gain is looked up by the squared deflection in tenths: a stick at 0.6 has e = 0.36 and
    // takes entry 4.
    h *= Joystickverstaerkung[static_cast<std::size_t>(
        std::clamp<std::int64_t>(Round(10.0 * std::abs(e)), 0, 10))];
    Hoehenruder = static_cast<float>(h);
    HoehenruderAktiv = 1;
    KnueppelFrei = static_cast<float>(1.0 - std::abs(e));
    KnueppelLaengs = static_cast<float>(-e * ACRecord.KnueppelWeg2);
  }
}

void JoystickSeitenruder() {
  // The autopilot sets the target to 0, so the rudder returns to the middle whatever the pedals
  // do.
  const double r = Autopilot == 1
                       ? 0.0
                       : -Clamp(static_cast<double>(JoystickRuder) / JoyBereichRuder, -1, 1) * RuderFaktor;
  const double ziel = r * SeitenruderMax;
  const double d = ziel - Seitenruder;
  double v = RuderachsenGeschw;
  const double fps = Framerate;
  double a = 0, k = 0;
  if (std::abs(r) > 0.01) {
    // Above 15 frames per second the speed-up depends on time: 0.067 per call at 30, so full speed
    // takes about half a second. Below that a fixed value limits it.
    a = fps > 15 ? 2.0 / fps : 0.1;
    k = 2;
  } else if (fps > 15) {
    a = 2.0 / fps;
    k = 2;
  } else {
    a = 0.2;
    k = 1;
  }
  // The braking distance: at speed 0.5 the slowing down begins five steps before the target.
  if (std::abs(d) > std::abs(SeitenruderSchritt * v * 10.0)) {
    // Far from the target the pedals speed up.
    v = d > 0 ? std::min(v + a, 1.0) : std::max(v - a, -1.0);
    Seitenruder = static_cast<float>(Seitenruder + SeitenruderSchritt * v);
  } else if (std::abs(d) > 0.2 / 57.3) {
    // Near it they slow down.
    if (d > 0 && v > 0) {
      while (k / fps > v) k /= 4;
      // k has been quartered until one braking step is no larger than v, so the rudder does not
      // stop short: with v = 0.05 at 30 frames per second, k falls from 2 to 0.5 and v to 0.033.
      v = std::max(v - k / fps, 0.0);
    } else if (d < 0 && v < 0) {
      while (k / fps > -v) k /= 4;
      v = std::min(v + k / fps, 0.0);
    }
    Seitenruder = static_cast<float>(Seitenruder + SeitenruderSchritt * v);
  } else {
    // Within 0.2 degrees the rudder takes the target exactly and its speed is cleared, which
    // prevents hunting around it.
    Seitenruder = static_cast<float>(ziel);
    v = 0;
  }
  RuderachsenGeschw = static_cast<float>(v);

  // Roll from the rudder.
  if (Autokoordination == 0 && std::abs(r) > 0.02) {
    const double c = std::abs(std::sin(Schiebewinkel)) * r * ACRuderrollen / fps / 2000.0 * std::abs(CA);
    if (std::abs(Ruderrollrate) < std::abs(ACRuderrollen / fps / 600.0))
      Ruderrollrate = static_cast<float>(Ruderrollrate - c);
    RuderrollenAktiv = 1;
  }
  SeitenruderAktiv = 1;
}

void JoystickBremsklappen() {
  // The middle of the axis holds the last setting.
  if (std::abs(JoystickZ) <= JoyTotzoneZ) return;
  // Maps -1000 .. 1000 to 0 .. 1, so -500 is a quarter of the full airbrake.
  const double f = Clamp((JoystickZ / 1000.0 + 1.0) / 2.0, 0, 1);
  float b = static_cast<float>(f * BremsklappenMax);
  if (b < 0.05f * BremsklappenMax) b = 0;
  // The snap at the upper end makes the value exactly equal to the maximum, which the wheel brake
  // test below relies on: an axis at 920 gives 0.96 and so full brakes.
  if (b > 0.95f * BremsklappenMax) b = BremsklappenMax;
  Bremsklappen = b;
  Radbremse = BremsklappenMax > 0 && Bremsklappen == BremsklappenMax ? 1 : 0;
}

void JoystickSicht(std::int32_t x, std::int32_t y, std::int32_t knopf1, std::int32_t knopf2) {
  const float s = Blickschritt;
  if (knopf1 == 1) {
    const std::int32_t dx = x - JoystickMitteX, dy = y - JoystickMitteY;
    const bool cockpit = Cockpitsicht == 1;
    // Looking around needs eight times the dead zone of steering, so a slight push does not move
    // the view.
    if (std::abs(dx) > 8 * JoyTotzoneX) {
      if (dx < 0) {
        if (cockpit) {
          // Head yaw and camera yaw count in opposite directions, hence the different signs for
          // the same push.
          if (30 * s > KopfGier) KopfGier += s;
        } else {
          KameraGier -= s;
        }
      } else {
        if (cockpit) {
          if (-30 * s < KopfGier) KopfGier -= s;
        } else {
          KameraGier += s;
        }
      }
    }
    if (std::abs(dy) > 8 * JoyTotzoneY) {
      if (dy > 0) {
        if (cockpit) {
          if (15 * s > KopfNick) KopfNick += s;
        } else {
          KameraNick -= s;
        }
      } else {
        if (cockpit) {
          if (KopfNick >= -2 * s) KopfNick -= s;
        } else {
          KameraNick += s;
        }
      }
    }
    WindSoundFahrt = 9999;
  } else if (knopf2 == 1) {
    WindSoundFahrt = 9999;
    CockpitsichtZuruecksetzen();
  }
}

void JoystickHat() {
  const float s = Blickschritt;
  const std::int32_t pov = JoystickPOV;
  if (Cockpitsicht == 1) {
    if (SichtPadlockLandefeld == 1 || SichtPadlockWendepunkt == 1) {
      // Turning the head ends the padlock. The reset comes first, and the cockpit is then chosen
      // again so that the hat goes on moving the head.
      Ansichtsruecksetzung();
      Cockpitsicht = 1;
      SichtVerfolger = 1;
    }
    auto hoch = [s] {
      if (15 * s > KopfNick) KopfNick += s;
    };
    // The lower limit is a parameter because straight down measures it from the standard pitch,
    // the diagonals from 0.
    auto runter = [s](float grenze) {
      if (grenze < KopfNick) KopfNick -= s;
    };
    auto rechts = [s] {
      if (-30 * s < KopfGier) KopfGier -= s;
    };
    auto links = [s] {
      if (30 * s > KopfGier) KopfGier += s;
    };
    // Only the eight exact directions act; any value between them does nothing.
    switch (pov) {
      case 0:
        hoch();
        break;
      case 4500:
        hoch();
        rechts();
        break;
      case 9000:
        rechts();
        break;
      case 13500:
        rechts();
        runter(-2 * s);
        break;
      case 18000:
        runter(KopfNickStandard - 2 * s);
        break;
      case 22500:
        runter(-2 * s);
        links();
        break;
      case 27000:
        links();
        break;
      case 31500:
        links();
        hoch();
        break;
      default:
        break;
    }
    return;
  }
  // Outside views: nick, gier as the hat points; the free camera the other way round.
  float nick = 0, gier = 0;
  switch (pov) {
    case 0:
      nick = -s;
      break;
    case 4500:
      nick = -s;
      gier = -s;
      break;
    case 9000:
      gier = -s;
      break;
    case 13500:
      nick = s;
      gier = -s;
      break;
    case 18000:
      nick = s;
      break;
    case 22500:
      nick = s;
      gier = s;
      break;
    case 27000:
      gier = s;
      break;
    case 31500:
      gier = s;
      nick = -s;
      break;
    default:
      // Returns before the view switch below, so an unknown direction does not change the view.
      return;
  }
  // Leaves early as well, so the hat turns the free camera without ending the view it belongs to.
  if (SichtFreieKamera == 1) {
    KameraNick -= nick;
    KameraGier -= gier;
    return;
  }
  if (SichtObjekt == 0 && SichtwechselErlaubt == 1 &&
      (SichtLandefeld == 1 || SichtFesteKamera == 1 || SichtVorbeiflug == 1 || SichtHeck == 1 ||
       SichtZiel == 1)) {
    // The view changes first and the angles move afterwards, so one push of the hat does both.
    Ansichtsruecksetzung();
    SichtVerfolger = 1;
    Cockpitsicht = 0;
  }
  KameraNick += nick;
  KameraGier += gier;
}

void JoystickAutoCenter(bool an) {
  if (JoystickVorhanden == 1 && FFBVerfuegbar == 1) Haptics().SetAutocenter(an);
}

void StopDirectInput() {
  Haptics().Close();
}

}  // namespace gw
