#include "app/FrameLoop.h"

#include "app/Ladebildschirm.h"
#include "app/RenderPass.h"
#include "cockpit/Sollfahrttools.h"
#include "controls/Ansichten.h"
#include "controls/ForceFeedback.h"
#include "controls/Joysticktools.h"
#include "controls/Tastatur.h"
#include "core/CallTrace.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/AC.h"
#include "flight/Aufwind.h"
#include "flight/Fluglage.h"
#include "flight/Flugphysik.h"
#include "flight/Motor.h"
#include "flight/Position.h"
#include "flight/Ruhepause.h"
#include "flight/Turbulenz.h"
#include "flight/Winde.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "platform/Tastatur.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/FarTerrain.h"
#include "render/Kacheln.h"
#include "render/NearMesh.h"
#include "render/Patches.h"
#include "render/StatischeObjekte.h"
#include "render/Transform.h"
#include "sound/SoundModelle.h"
#include "sound/SoundU.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Flugschreiber.h"
#include "tasks/Fotos.h"
#include "tasks/Karte.h"
#include "tasks/Video.h"
#include "traffic/Staub.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Autogen.h"
#include "world/Flugplaetze.h"
#include "world/TexturCache.h"

namespace gw {

namespace {

constexpr int kScanEsc = 1;

void TerrainUpkeep() {
  GW_CALL(ScrollFarMesh);
  GW_CALL(UpdateNearMesh);
  if (HRTexturesOn == 1) GW_CALL(CheckHRBlock);
  GW_CALL(FrameTerrainHook);
}

void Controls() {
  GW_CALL(Joystickabfrage);
  GW_CALL(Tastaturabfrage);
  if (SichtFreieKamera == 1) GW_CALL(FreieKamera);
}

// One sub-step of the flight.
void FlugSchritt() {
  // The second in which the glider settles after its roll-out: frames go on,
  // the world holds still.
  if (Ruhepause()) return;
  GW_CALL(Fluglage);
  GW_CALL(EditorTasten);
  // On the ground before lift-off the dynamics wait for the take-off speed;
  // after a verdict the glider only completes its fall to the ground.
  if (Landezustand == 0 && (Gelandet == 0 || Abgehoben == 1 ||
                            static_cast<double>(Fahrt) > static_cast<double>(VRefKlappe) - 5.0)) {
    GW_CALL(Flugphysik);
    GW_CALL(ComputeSollfahrt);
    GW_CALL(Turbulenz);
  } else if (HoeheUeberGrund < -1.0f) {
    GW_CALL(Flugphysik);
  }
  // The main window looks straight ahead while the second window shows the panel.
  if (ZweitesFenster == 1) {
    KopfGierIst = 0;
    KopfNickIst = 0;
    KopfGierStandard = 0;
    KopfNickStandard = 0;
    KopfGier = 0;
    KopfNick = 0;
    Cockpitsicht = 1;
  }
  GW_CALL(UpdateWinkelSinCos);
  GW_CALL(BuildMatrizen);
  GW_CALL(Positionsberechnung);
  GW_CALL(UpdateThermiken);
  GW_CALL(UpdateThermikSicht);
  GW_CALL(WendepunktNaehe);
  GW_CALL(StartLinie);
  GW_CALL(ZielLinie);
  // From the start of a winch launch or an aero-tow to the release the
  // current airfield stays: the launch works on it.
  if (Ausgeklinkt == 1 || (StartartSchlepp == 0 && StartartWinde == 0)) GW_CALL(NaechsterFlugplatzStep);
  GW_CALL(PatchUnloadStep);
  GW_CALL(StaticObjectReleaseStep);
  for (int i = 0; i < 3; ++i) GW_CALL(AutogenReleaseStep);
  GW_CALL(TexturCacheAufraeumen);
  TerrainUpkeep();
  GW_CALL(UpdateVarioSignals);
  GW_CALL(ResetAnsicht);
  GW_CALL(UpdateEigenStaub);
  GW_CALL(UpdateSchlepperStaub);
}

void Flugzweig() {
  Controls();
  for (std::int32_t i = 0; i < Zeitraffer; ++i) FlugSchritt();
  GW_CALL(UpdateForceFeedback);
  GW_CALL(RenderScene);
  // The engine runs whatever the view shows.
  GW_CALL(AuxEngineStep);
  if (SichtObjekt == 0) {
    if (SoundOn == 1) {
      GW_CALL(ResumeLoopSounds);
      GW_CALL(UpdateFlightSounds);
      GW_CALL(UpdateVarioSound);
      GW_CALL(UpdateTowEngineSound);
    } else {
      GW_CALL(PauseSounds);
    }
  } else {
    GW_CALL(PauseSounds);
  }
  ++FrameZaehler;
  UpdateSimZeit();
  if (KartenModus == 1) GW_CALL(DrawMap);
}

void Vorstartzweig() {
  if (Abgehoben == 0) {
    if (FrameZaehler == 10) {
      if (Motorsegler == 0)
        GW_CALL(PlaySoundSlot, SoundAusein, 6, 1, 70, 70, -1);
      else
        GW_CALL(PlaySoundSlot, SoundVoegel, 6, 1, 40, 40, -1);
    }
    if (FrameZaehler > 3) GW_CALL(UpdateTowEngineSound);
  }
  // The birds sing again whenever slot 6 has fallen silent, except while
  // waiting for an aero-tow.
  if (StartartSchlepp == 0 && FrameZaehler > 10 && (Abgehoben == 0 || Gelandet == 1) &&
      SoundSlotIdle(6) == 1) {
    std::int32_t volume = Cockpitsicht == 1 ? 40 : 60;
    GW_CALL(PlaySoundSlot, SoundVoegel, 6, 1, volume, volume, -1);
  }
  // After a crash the picture freezes.
  if (Absturz != 0) return;
  if (FrameZaehler > 3) Controls();
  for (std::int32_t i = 0; i < Zeitraffer; ++i) RuhenderWeltSchritt();
  GW_CALL(UpdateForceFeedback);
  GW_CALL(RenderScene);
  if (KartenModus == 1) GW_CALL(DrawMap);
  ++FrameZaehler;
  UpdateSimZeit();
  if (FlugGestartet == 1) {
    GW_CALL(StartLoopSounds);
    // The winch waits while the glider stands on its runway.
    if (StartartWinde == 1) GW_CALL(WindeHalten);
  }
}

// The quit dialog drawn by the 2D kit has its bytes in blue-green-red; the
// OpenGL upload takes them as red-green-blue.
void TauscheRotBlau() {
  FgwVBSelect(VBHaupt);
  for (int y = 0; y < BildHoehe; ++y) {
    for (int x = 0; x < BildBreite; ++x) {
      int r = 0, g = 0, b = 0;
      FgwSplitRGB(FgwGetPixel(x, y), r, g, b);
      FgwWritePixel(x, y, FgwMapRGB(b, g, r));
    }
  }
}

void Beendenabfrage() {
  GW_CALL(PauseSounds);
  GW_CALL(ShowQuitDialog);
  if (CallAllowed("TauscheRotBlau")) TauscheRotBlau();
  // Front and back buffer both hold the dialog.
  GW_CALL(ZeigeVirtualBufferGL);
  GW_CALL(SwapWindow, DC1);
  GW_CALL(ZeigeVirtualBufferGL);
  GW_CALL(QuitDialogWait);
  if (BeendenGewaehlt == 1) {
    FlugEnde = 1;
    Beenden = 1;
  } else {
    GW_CALL(ResumeLoopSounds);
  }
}

void Schluss() {
  if (LogoAnzeigen == 1) GW_CALL(ZeigeLogo);
  if (VideoAufnahme == 1) GW_CALL(AviFrame);
  // Photos read the finished frame, before the buffer swap.
  GW_CALL(FotoAmFrameEnde);
  if (FgwKeyDown(kScanEsc) != 0) {
    Beendenabfrage();
  } else if (FrameZaehler == 2 && FlugGestartet == 0) {
    if (ZweitesFenster == 1) GW_CALL(MakeCurrent, DC1, RC1);
    GW_CALL(StartTransition);
    if (ZweitesFenster == 1) GW_CALL(FgwSetDC, DC1);
  }
  if (FrameZaehler == 3) {
    GW_CALL(ShowWindow, DC1);
    GW_CALL(FocusWindow, DC1);
    GW_CALL(StartFlugschreiber);
  } else if (FrameZaehler > 5) {
    GW_CALL(FlugschreiberSample);
  }
  if (MaxFPS > 0) {
    while (HPCounter1.ReadMicroseconds() - FrameStart < MinFrameZeit) {
    }
  }
}

}  // namespace

void RuhenderWeltSchritt() {
  GW_CALL(Fluglage);
  GW_CALL(Positionsberechnung);
  GW_CALL(UpdateWinkelSinCos);
  GW_CALL(BuildMatrizen);
  TerrainUpkeep();
  GW_CALL(UpdateThermiken);
  GW_CALL(UpdateThermikSicht);
  GW_CALL(UpdateEigenStaub);
  GW_CALL(UpdateSchlepperStaub);
}

void DoFrame() {
  if (MaxFPS > 0) FrameStart = HPCounter1.ReadMicroseconds();
  if (FlugGestartet == 1 && Ausgerollt == 0)
    Flugzweig();
  else
    Vorstartzweig();
  Schluss();
}

}  // namespace gw
