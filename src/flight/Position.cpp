/*
 * Moves the glider on by one sub-step in a fixed order, as the stages pass their results on
 * through shared globals. The flight state decides the velocities: a standstill once the flight is
 * over, the headwind before the start, airspeed and wind in flight. The integrated position is
 * held above the terrain and passed to the ground contact, then clamped to the fly limits before
 * the trail and the view use it.
 */
#include "flight/Position.h"

#include <algorithm>
#include <cmath>

#include "controls/Ansichten.h"
#include "controls/Blickwinkel.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "flight/Aufwind.h"
#include "flight/Augpunkt.h"
#include "flight/Bodenkontakt.h"
#include "flight/Fluglage.h"
#include "flight/Flugphysik.h"
#include "flight/Grenzen.h"
#include "flight/Ruhepause.h"
#include "flight/Steigprofil.h"
#include "flight/Turbulenz.h"
#include "platform/Zufall.h"
#include "render/KachelIndex.h"
#include "render/Transform.h"
#include "sound/SoundU.h"
#include "world/DDD.h"
#include "world/Gelaende.h"

namespace gw {

float LuftGeschwX = 0, LuftGeschwY = 0, GrundGeschwX = 0, GrundGeschwY = 0;
float SteigenLuft = 0, AugeUeberGrund = 0;
float SegelflugzeugBreite = 0, SegelflugzeugLaenge = 0;
std::array<std::array<float, 3>, FlugspurLaenge> Flugspur{};
Byte FlugspurAn = 0, RauchspurAn = 0, PositionEingefroren = 0;

namespace {

constexpr float RechterWinkel = 1.5706806f;  // 90 / 57.3
constexpr float HalbeDrehung = 3.1413613f;   // 180 / 57.3

// The ground velocity on the wheels: the headwind is removed along the
// heading only.
void BodenGeschwindigkeit(float H) {
  // sin(90 degrees + Kurs) equals cos(Kurs) and cos(90 degrees + Kurs) equals -sin(Kurs), so both
  // lines subtract H along the heading. At Kurs 0, LuftGeschwX 20 and H 5 give 15.
  GrundGeschwX = LuftGeschwX - H * std::sin(RechterWinkel + Kurs);
  GrundGeschwY = LuftGeschwY + H * std::cos(RechterWinkel + Kurs);
}

float Klemme(float v, float lo, float hi) {
  return static_cast<float>(std::min(std::max(static_cast<double>(v), double{lo}), double{hi}));
}

}  // namespace

float Gegenwind() {
  // The cosine is 1 when the compass heading is opposite to Windrichtung, so that is where the
  // wind blows to. A wind of 10 m/s from 60 degrees off the nose counts as 5.
  return Windstaerke * std::cos((RechterWinkel + Kurs) - (HalbeDrehung + Windrichtung));
}

void Positionsberechnung() {
  // This call may itself end the rest second: it then sets FlugEnde and returns false, and this
  // same step takes the frozen branch below.
  if (Ruhepause()) return;

  const bool eingefroren = FlugEnde == 1 || Landezustand == 3;
  if (eingefroren) {
    // 1. A flight that is over, or a glider stopped by its impact, stays put.
    Grundgeschwindigkeit = 0;
    Rollgeschwindigkeit = 0;
  } else if (FlugGestartet == 0) {
    // 2. Before the start the wind flows past the standing glider.
    const float H = Gegenwind();
    BodenGeschwindigkeit(H);
    Grundgeschwindigkeit = std::sqrt(GrundGeschwX * GrundGeschwX + GrundGeschwY * GrundGeschwY);
    Fahrt = Abgehoben == 1 ? Abhebefahrt : H;
  } else {
    // 3. Velocities.
    LuftGeschwX = Fahrt * CosKurs * CosBahnwinkel;
    LuftGeschwY = Fahrt * SinKurs * CosBahnwinkel;
    // The doubling changes the global, so later readers see it too until it is computed anew.
    // Fahrt 30 and a sine of 0.05 give 3 m/s instead of 1.5.
    if (StartartSchlepp == 1 && Ausgeklinkt == 0) SinBahnwinkel *= 2.0f;
    SteigenLuft = Fahrt * SinBahnwinkel;
    const bool inDerLuft = Abgehoben == 1 && Gelandet == 0;
    if (inDerLuft) {
      GrundGeschwX = LuftGeschwX + WindX;
      GrundGeschwY = LuftGeschwY + WindY;
    } else {
      BodenGeschwindigkeit(Gegenwind());
    }
    Grundgeschwindigkeit = std::sqrt(GrundGeschwX * GrundGeschwX + GrundGeschwY * GrundGeschwY);

    // 4. Lift of the air.
    if (FrameZaehler > 3) {
      HangSteigen = Hangaufwind();
      ThermikSteigen = Steigwert(AktThermik, SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ);
      UpdateBoeen();
    }
    // Heights are negative upwards, so lift counts only above 10 m. The value is the previous
    // step's, as section 9 renews it.
    if (HoeheUeberGrund < -10.0f) {
      Steigen = SteigenLuft + ThermikSteigen + HangSteigen + BoeenSteigen;
    } else {
      Steigen = SteigenLuft;
    }

    // 5. Integration.
    if (PositionEingefroren == 0) {
      if ((Landezustand == 0 || Landezustand == 5) && inDerLuft) {
        if (TurbulenzAn == 1) ThermikTurbulenz();
        float f = 1.0f;
        if (Trudeln == 1) {
          // Three seconds in frames: at Framerate 25 this is 75, and 30 frames after
          // TrudelStartFrame f is 45 / 75 = 0.6. From 75 frames on, the horizontal movement is 0.
          const float drei = 3.0f * Framerate;
          f = std::max((drei - static_cast<float>(FrameZaehler - TrudelStartFrame)) / drei, 0.0f);
        }
        SegelflugzeugX += f * GrundGeschwX / Framerate;
        SegelflugzeugY += f * GrundGeschwY / Framerate;
        SegelflugzeugZ -= Steigen / Framerate;
      } else if (Landezustand == 0) {
        SegelflugzeugX += GrundGeschwX / Framerate;
        SegelflugzeugY += GrundGeschwY / Framerate;
        // On the ground the height follows the path angle and the ground speed; Steigen is not
        // used here.
        SegelflugzeugZ -= std::sin(Bahnwinkel) * Grundgeschwindigkeit / Framerate;
      } else if (FlugEnde == 0) {
        SegelflugzeugX += GrundGeschwX / Framerate;
        SegelflugzeugY += GrundGeschwY / Framerate;
        if (Landezustand == 7) SegelflugzeugZ += 3.0f / Framerate;
      }
    }
  }

  // 6.
  Gelaendehoehe = GetTerrainHeight(SegelflugzeugX, SegelflugzeugY);

  // 7. Wings level before the start.
  if (FlugGestartet == 0 && Abgehoben == 0) FlaecheAusrichten();

  // 8. Ground floor.
  if (Landezustand == 0) {
    // z points down, so min picks the higher position. With terrain at -400, Bodenabstand -1 and
    // no correction, a z of -400 is lifted to -401.
    SegelflugzeugZ = std::min(SegelflugzeugZ, Gelaendehoehe + Bodenabstand + BodenhoeheKorrektur);
    if (Gelandet == 1) {
      const float B = Rollgeschwindigkeit;
      // Shakes the rolling glider: at B = 10 a Random() of 0 moves it 0.02 m down and 1 moves it
      // 0.01 m up, well short of the 0.2 m in section 11.
      SegelflugzeugZ += 0.002f * B - static_cast<float>(Random()) * B * 0.003f;
    }
  } else {
    SegelflugzeugZ = std::min(SegelflugzeugZ, Gelaendehoehe);
  }

  // 9. Heights above the ground.
  HoeheUeberGrund = std::min(SegelflugzeugZ - Bodenabstand - BodenhoeheKorrektur - Gelaendehoehe, 0.0f);
  AugeUeberGrund = AugeZ - GetTerrainHeight(AugeX, AugeY);

  // 10.
  if (FlugEnde == 0) Bodenkontakt();

  // 11. Airborne again after a touchdown.
  if (Gelandet == 1 && HoeheUeberGrund < -0.2f) {
    Gelandet = 0;
    PlaySoundSlot(SoundRollen, RollSoundSlot, 0, 0, 0, -1);
    BodenRumpeln = 0;
  }

  // 12.
  CameraDistance =
      Cockpitsicht == 0 ? EntfernungVonAuge3D(SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ) : 0.0f;

  // 13. Fly limits.
  SegelflugzeugX = Klemme(SegelflugzeugX, FlyLimitXMin, FlyLimitXMax);
  SegelflugzeugY = Klemme(SegelflugzeugY, FlyLimitYMin, FlyLimitYMax);
  AugeX = Klemme(AugeX, FlyLimitXMin, FlyLimitXMax);
  AugeY = Klemme(AugeY, FlyLimitYMin, FlyLimitYMax);

  // 14.
  SegelflugzeugBreite = YToLatitude(SegelflugzeugY);
  SegelflugzeugLaenge = XToLongitude(SegelflugzeugX);
  Lagefaktor = CosBahnwinkel * CosQuerlage;

  // 15. Trail.
  if (FlugspurAn == 1 || RauchspurAn == 1) {
    // Runs from the oldest entry to the newest; the other way round, entry 0 would be copied over
    // the whole trail.
    for (int i = FlugspurLaenge - 1; i >= 1; --i) {
      Flugspur[static_cast<std::size_t>(i)] = Flugspur[static_cast<std::size_t>(i - 1)];
      if (RauchspurAn == 1) {
        Flugspur[static_cast<std::size_t>(i)][0] += WindSchrittX;
        Flugspur[static_cast<std::size_t>(i)][1] += WindSchrittY;
      }
    }
    Flugspur[0] = {SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ};
  }

  // 16.
  Kompasskurs = FlugRichtung();

  // 17. Eye point and view.
  if (Cockpitsicht == 1) {
    CockpitSichtSchritt();
  } else {
    if (SichtObjekt == 1) {
      if (SichtVerfolger == 1) SichtObjektVerfolgen();
      if (SichtVorbeiflug == 1) SichtObjektVorbeiflug();
    } else {
      if (SichtFesteKamera == 1) FesteKamera();
      if (SichtLandefeld == 1) Landefeldsicht();
      if (SichtVerfolger == 1) Verfolgersicht();
      if (SichtHeck == 1) Hecksicht();
      if (SichtVorbeiflug == 1) Vorbeiflugsicht();
      if (SichtZiel == 1) AussensichtZiel();
    }
    if (SichtFreieKamera == 1) SichtKurs = 57.3f * KameraGier + 90.0f;
  }

  // 18. View heading into 0 .. 360.
  if (std::isfinite(SichtKurs)) {
    // Beyond about 1e10 taking 360 off a float no longer changes it, and the loops below would
    // never end. fmod keeps the sign: -3650 becomes -50, and the first loop makes it 310.
    if (std::fabs(SichtKurs) > 3600.0f) SichtKurs = std::fmod(SichtKurs, 360.0f);
    while (SichtKurs < 0) SichtKurs += 360.0f;
    while (SichtKurs > 360.0f) SichtKurs -= 360.0f;
  }
}

}  // namespace gw
