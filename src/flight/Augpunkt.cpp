/*
 * Turns the pilot's head angles and the motion of the glider into view angles and an eye point.
 * KopfGier and KopfNick hold the chosen angles; KopfGierIst and KopfNickIst add the effect of the
 * flight and feed SichtGier, SichtNick and the eye in body axes, which KoerperZuWelt finally
 * converts to AugeX, AugeY and AugeZ. Padlock views return early and leave the eye as it was.
 */
#include "flight/Augpunkt.h"

#include <algorithm>
#include <cmath>

#include "controls/Ansichten.h"
#include "controls/Blickwinkel.h"
#include "core/Geometrie.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "flight/CockpitLayout.h"
#include "flight/Fluglage.h"
#include "flight/Flugphysik.h"
#include "flight/Turbulenz.h"
#include "render/Transform.h"

namespace gw {

namespace {

float Klemme(double v, double lo, double hi) {
  return static_cast<float>(std::min(std::max(v, lo), hi));
}

}  // namespace

void CockpitSichtSchritt() {
  // 1. Padlock views turn the head themselves and keep the eye.
  if (SichtPadlockLandefeld == 1 || SichtPadlockWendepunkt == 1) {
    if (SichtPadlockLandefeld == 1) PadlockLandefeld();
    if (SichtPadlockWendepunkt == 1) PadlockWendepunkt();
    SichtKurs = BlickRichtung();
    return;
  }

  // 2. The cockpit shake moves the head up and down.
  KopfVersatzZ = ZweitesFenster == 1 ? 0.0f : WackelVersatz;
  SichtKurs = BlickRichtung();

  // 3.
  if (SichtNormal == 0) {
    KopfNick = KopfNickStandard;
    KopfGier = KopfGierStandard;
  } else {
    // Step 6 uses these copies as they are when Smartview is off.
    KopfNickIst = KopfNick;
    KopfGierIst = KopfGier;
  }

  // 4.
  if (Gelandet == 1) SichtSmartview = 0;

  const float F = KopfBewegungsfaktor;
  const bool amSchlepp = StartartSchlepp == 1 && Ausgeklinkt == 0;
  const float unten = -3.0f * Blickschritt, oben = 15.0f * Blickschritt;
  if (Cockpitbewegung == 1 && ZweitesFenster == 0) {
    // 5. The head is thrown by the flight.
    float P = 0;
    if (Abgehoben == 1 && Gelandet == 0) {
      if (Trudeln == 0) {
        // Multiplying by the frame rate turns the change per frame into a rate, so the throw does
        // not depend on FPS: 0.01 at 60 FPS with F = 1 gives 0.02.
        P = Klemme(static_cast<double>(Bahnwinkel - BahnwinkelAlt) * GemesseneFPS * F / 30.0, -0.03, 0.2);
      } else {
        P = (Bahnwinkel - BahnwinkelAlt) * F / 40.0f;
      }
    }
    // The sine of twice the bank peaks at 45 degrees and is back to 0 at 90; the cosine fades the
    // effect as the pilot looks sideways.
    const float R = Lagefaktor > 0 ? -std::sin(2.0f * Querlage) * F / 30.0f * std::cos(KopfGier) *
                                         std::fabs(CosBahnwinkel)
                                   : 0.0f;
    const float S = amSchlepp ? 0.0f : -Schiebewinkel * F / 60.0f;
    // Only the thrown part is limited; the pilot's own yaw and the gust term are added outside the
    // clamp.
    KopfGierIst = Klemme(R + S, -0.35, 0.35) + KopfGier - BoeSchiebewinkel / 5.0f;
    if (SichtSmartview == 1) {
      // Holds only during the Smartview call; the final value below uses SmartGier.
      SichtGier = -Schiebewinkel - KopfGierIst;
      Smartview();
      if (Abgehoben == 0 || Gelandet == 1) SmartNick = KopfNick;
      KopfNickIst = KopfNick + P + SmartNick;
      SichtNick = Anstellwinkel + KopfNickIst - WackelNick;
      SichtGier = -Schiebewinkel - SmartGier;
    } else {
      KopfNickIst = Klemme(KopfNick + P, unten, oben);
      SichtNick = Anstellwinkel + KopfNickIst - WackelNick;
      SichtGier = -Schiebewinkel - KopfGierIst;
    }
  } else {
    // 6. The head keeps the pilot's angles.
    if (SichtSmartview == 1) {
      const float S = amSchlepp ? 0.0f : -Schiebewinkel * F / 80.0f;
      KopfGierIst = KopfGier + S;
      // Looking sideways turns bank into pitch: at 90 degrees of yaw the full bank angle is
      // subtracted.
      KopfNickIst = Klemme(KopfNick - std::sin(KopfGierIst) * Querlage, -75.0 / 57.3, 100.0 / 57.3);
      KopfNickIst = Klemme(KopfNickIst, unten, oben);
    }
    SichtNick = Anstellwinkel + KopfNickIst - WackelNick;
    SichtGier = -Schiebewinkel - KopfGierIst;
  }

  // 7. With the second window the head never turns.
  if (ZweitesFenster == 1) {
    // Must come before step 8, so that the eye point is computed for a head looking straight
    // ahead.
    KopfGierIst = 0;
    KopfNickIst = 0;
    KopfGierStandard = 0;
    KopfNickStandard = 0;
    KopfGier = 0;
    KopfNick = 0;
  }

  // 8. The eye turns on a circle of 0.1 m around the head's axis.
  AugeKoerper = {Pilotenauge.x - 0.1f * std::cos(KopfGierIst), Pilotenauge.y - 0.1f * std::sin(KopfGierIst),
                 Pilotenauge.z};
  KoerperZuWelt(AugeKoerper[0], AugeKoerper[1], AugeKoerper[2], AugeX, AugeY, AugeZ);
}

}  // namespace gw
