#include "app/RenderPass.h"

#include <GL/gl.h>

#include "cockpit/Bordcomputer.h"
#include "cockpit/Extras.h"
#include "cockpit/Hud.h"
#include "cockpit/Meldungen.h"
#include "cockpit/Panel.h"
#include "controls/Ansichten.h"
#include "core/CallTrace.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "platform/Fenster.h"
#include "render/Display.h"
#include "render/FarTerrain.h"
#include "render/FlugplatzMarken.h"
#include "render/Himmel.h"
#include "render/NearTerrain.h"
#include "render/Segelflugzeug.h"
#include "render/ThermikSaeulen.h"
#include "render/Wolken.h"
#include "tasks/AufgabenLinien.h"
#include "tasks/Karte.h"
#include "traffic/VerkehrZeichnen.h"

namespace gw {

namespace {

void Overlays() {
  GW_CALL(DrawHud);
  GW_CALL(DrawCockpitMessages);
}

void Cockpitpass() {
  const bool zweites = ZweitesFenster == 1;
  // A special cockpit view that looks at a target shows no cockpit.
  if (SichtNormal == 0 && !zweites) {
    glDisable(GL_DEPTH_TEST);
    Overlays();
    return;
  }
  if (!zweites) {
    GW_CALL(DrawFlugspur);
    GW_CALL(DrawRauchspur);
    glClear(GL_DEPTH_BUFFER_BIT);
    GW_CALL(SetPerspektive, 0.05f, 30.0f);
    glEnable(GL_DEPTH_TEST);
    glDepthRange(0.005, 1.0);
    GW_CALL(DrawCockpitModell);
  } else {
    GW_CALL(MakeCurrent, DC2, RC2);
    GW_CALL(SetCockpitPerspektive);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  glDisable(GL_DEPTH_TEST);
  GW_CALL(DrawCockpitPanel);
  GW_CALL(DrawCockpitInstruments);
  if (!zweites) GW_CALL(DrawAircraftSurfaceOverlay);
  GW_CALL(DrawCockpitExtras);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  if (!zweites)
    GW_CALL(DrawCockpitHebel);
  else
    GW_CALL(MakeCurrent, DC1, RC1);
  Overlays();
}

void Aussenpass() {
  GW_CALL(DrawEigenStaub);
  GW_CALL(DrawSegelflugzeug);
  GW_CALL(DrawRauchspur);
  GW_CALL(DrawFlugspur);
  Overlays();
}

}  // namespace

void RenderScene() {
  // 1. The whole picture: the back buffer holds nothing defined after a
  //    swap, so it starts as haze.
  glViewport(0, 0, BildBreite, BildHoehe);
  glClearColor(DunstFarbe[0], DunstFarbe[1], DunstFarbe[2], 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // 2. The moving map replaces the scene; the traffic keeps moving.
  if (KartenModus != 0) {
    GW_CALL(DrawWindenseil);
    GW_CALL(MoveVerkehr);
    return;
  }

  // 3. With the second window the main window shows 60 degrees.
  if (ZweitesFenster == 1) {
    GW_CALL(MakeCurrent, DC1, RC1);
    glViewport(0, 0, BildBreite, BildHoehe);
    glClear(GL_DEPTH_BUFFER_BIT);
    Sichtwinkel = 60.0f;
  }

  // 4. Far pass: its own state, whatever the passes before left.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_FOG);
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  GW_CALL(SetPerspektive, 5000.0f, 2000000.0f);
  GW_CALL(DrawSkyBox);
  GW_CALL(DrawSunAndFlares, static_cast<float>(SimZeit));
  GW_CALL(DrawFarTerrain);

  // 5. Near pass; the clouds once, before the terrain when the eye is below
  //    their base, after it otherwise.
  GW_CALL(SetPerspektive, 0.5f, 15000.0f);
  glDepthRange(0.0, 1.0);
  glEnable(GL_DEPTH_TEST);
  const bool unterWolken = -AugeZ < Wolkenbasis;
  if (unterWolken) GW_CALL(ZeichneWolken);
  GW_CALL(DrawNearScene);
  GW_CALL(DrawFlugplatzMarken);
  if (!unterWolken) GW_CALL(ZeichneWolken);
  GW_CALL(DrawStartlinie);
  GW_CALL(DrawZiellinie);
  GW_CALL(ZeigeThermikSaeulen);
  GW_CALL(DrawWindenseil);
  GW_CALL(DrawSchlepperStaub);
  GW_CALL(MoveVerkehr);

  // 6. - 8. The cockpit, or the glider seen from outside.
  if ((SichtObjekt == 0 && Cockpitsicht == 1) || ZweitesFenster == 1)
    Cockpitpass();
  else
    Aussenpass();

  // 9.
  GW_CALL(DrawFlightComputer);
}

}  // namespace gw
