/*
 * Carries a launch from the start key to the release: StartBeginnen schedules it, RollGeraeusch
 * and StehtZuLange serve the ground run, Abheben puts the glider in the air, and only after that
 * does Ausklinken act. Abgehoben and Ausgeklinkt hold this order. As z points down, heights above
 * ground are negative.
 */
#include "flight/Startvorgang.h"

#include <algorithm>
#include <cmath>

#include "cockpit/Meldungen.h"
#include "controls/Ansichten.h"
#include "core/Timing.h"
#include "core/strings.h"
#include "flight/Bodenkontakt.h"
#include "flight/Schlepp.h"
#include "flight/Winde.h"
#include "platform/Zufall.h"
#include "sound/SoundU.h"
#include "traffic/PlatzVerkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/DDD.h"
#include "world/Flugplaetze.h"

namespace gw {

float Stillstandzeit = 0;

void StartBeginnen() {
  if (StartartWinde == 1 || StartartSchlepp == 1 || Motorsegler == 1) {
    // A motor glider without a rope goes through WindeHalten; a rope launch sets the busy flag
    // here, and only for an airfield with traffic, whose entry holds it.
    if (StartartWinde == 0 && StartartSchlepp == 0)
      WindeHalten();
    else if (PlatzMitVerkehr(AktFlugplatz))
      Flugplaetze[static_cast<std::size_t>(AktFlugplatz)].WindeBelegt = 1;
    StartFrame = FrameZaehler + 15;
  }
  if (StartartWinde == 1) WindeAktiv = 1;
  Stillstandzeit = 0;
}

void Ausklinken() {
  if (Abgehoben != 1 || Ausgeklinkt != 0) return;
  // The reference speed kept by the launch, where it kept one.
  if (VRefNachSchlepp > 0) VRefKlappe = VRefNachSchlepp;
  Ausgeklinkt = 1;
  Ausklinkpunkt = {SegelflugzeugZ, SegelflugzeugX, SegelflugzeugY};
  ShowCockpitMessage(1, 0, 0, TextA[38].view(), 1);
  PlaySoundSlot(SoundAusklin, 6, 1, 70, 70, -1);
  if (StartartSchlepp == 0) {
    // The release itself is complete by now; what follows needs the airfield's traffic entry.
    if (!PlatzMitVerkehr(AktFlugplatz)) return;
    // After a rope break the cable end is on its way down already.
    if (Seilriss == 0)
      SeilendeFallenLassen(AktFlugplatz, SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ + 8.0f,
                           Seilwinkel - 1.5706806f, SegelflugzeugX, SegelflugzeugY, SegelflugzeugZ);
    Flugplaetze[static_cast<std::size_t>(AktFlugplatz)].WindeBelegt = 1;
  } else {
    SchleppEnde();
  }
}

void Abheben() {
  Abgehoben = 1;
  HoeheUeberGrund = -0.1f;
  SegelflugzeugZ = Gelaendehoehe + Bodenabstand - 0.1f;
  StopSoundSlot(RollSoundSlot);
  PlaySoundSlot(SoundRumps, 6, 1, 70, 70, -1);
  BodenRumpeln = 0;
}

void RollGeraeusch() {
  const double c = Cockpitsicht == 1 ? 0.0 : CameraDistance / 4.0;
  // In the cockpit, standing still gives 50 and Fahrt 15 gives sqrt(900) + 50 = 80; an outside
  // camera at distance 40 takes 10 off.
  const double v = std::min(std::sqrt(std::fabs(static_cast<double>(Fahrt)) * 60.0) + 50.0 - c, 100.0);
  // A far camera silences it rather than giving a negative (full) volume.
  SetSoundFreqVol(RollSoundSlot, 17000, static_cast<std::int32_t>(Round(std::max(v, 0.0))));
}

bool StehtZuLange() {
  // Each call adds one frame's time, so call it once per frame; a single faster frame restarts the
  // count.
  if (Abgehoben == 0 && Grundgeschwindigkeit < 0.5f)
    Stillstandzeit += 1.0f / Framerate;
  else
    Stillstandzeit = 0;
  return Stillstandzeit >= MaxStillstand;
}

}  // namespace gw
