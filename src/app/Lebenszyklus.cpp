/*
 * Takes the program through one run. ProgramMain calls FormCreate, which reads the start file,
 * opens the display, loads the data in Ladephase and installs AppIdle; RunApplication then drives
 * AppIdle until Herunterfahren ends the application, and FormDestroy cleans up. Beenden decides
 * between a frame and the shut-down in each idle call. Most steps go through GW_CALL, and their
 * order matters, since later ones work on globals and buffers that earlier ones have filled.
 */
#include "app/Lebenszyklus.h"

#include <chrono>
#include <clocale>
#include <cstdio>
#include <thread>

#include "app/Cockpitfenster.h"
#include "app/FrameLoop.h"
#include "app/Hauptfenster.h"
#include "app/InitVariablen.h"
#include "app/Ladebildschirm.h"
#include "app/RenderPass.h"
#include "app/Startsituation.h"
#include "cockpit/Panel.h"
#include "cockpit/Sollfahrttools.h"
#include "cockpit/UnitEndanflug.h"
#include "controls/ForceFeedback.h"
#include "controls/Joysticktools.h"
#include "controls/Tastatur.h"
#include "core/CallTrace.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "flight/AC.h"
#include "flight/Aufwind.h"
#include "flight/CockpitLayout.h"
#include "flight/Fluglage.h"
#include "flight/Position.h"
#include "flight/Ruhelage.h"
#include "flight/ThermikKarte.h"
#include "platform/Fenster.h"
#include "platform/Fgw.h"
#include "platform/Prozess.h"
#include "platform/Report.h"
#include "render/Bilder.h"
#include "render/Display.h"
#include "render/FarTerrain.h"
#include "render/Himmel.h"
#include "render/KachelIndex.h"
#include "render/Kacheln.h"
#include "render/NearMesh.h"
#include "render/Patches.h"
#include "render/StatischeObjekte.h"
#include "render/TexturText.h"
#include "render/Transform.h"
#include "render/Wolken.h"
#include "render/Wolkenschatten.h"
#include "sound/SoundModelle.h"
#include "sound/SoundU.h"
#include "tasks/Ergebnis.h"
#include "tasks/Flugaufgaben.h"
#include "tasks/Flugschreiber.h"
#include "tasks/Karte.h"
#include "tasks/Video.h"
#include "traffic/Konkurrenten.h"
#include "traffic/Kumpel.h"
#include "traffic/Verkehr.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Autogen.h"
#include "world/AutogenBuild.h"
#include "world/Flugplaetze.h"
#include "world/Gelaende.h"
#include "world/Landefelder.h"
#include "world/ModellTabellen.h"
#include "world/PlacedObjects.h"

namespace gw {

char SavedDecimalSeparator = '.';

namespace {

// A copy of the name, because a later setlocale call may overwrite the string that the library
// returns. FormDestroy puts this locale back.
std::string g_saved_numeric_locale = "C";

// The toolkit's pause: the thread sleeps, no window events are handled.
void Sleep(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// Separator and locale name must be read before the switch to "C" below. FormCreate runs this
// ahead of the first file: under a locale with a decimal comma the C library would read "3.5" as
// 3.
void Dezimaltrenner() {
  const std::lconv* conv = std::localeconv();
  SavedDecimalSeparator = conv != nullptr && conv->decimal_point[0] != '\0' ? conv->decimal_point[0] : '.';
  const char* name = std::setlocale(LC_NUMERIC, nullptr);
  g_saved_numeric_locale = name != nullptr ? name : "C";
  std::setlocale(LC_NUMERIC, "C");
}

// The loading phase: the progress bar first, then the calls of its row.
void Ladephase() {
  // The percentages are fixed marks, not measurements; each stays on the screen while its group
  // loads. FormCreate carries on with 90, 95 and 98.
  GW_CALL(ShowLoadProgress, 1);
  GW_CALL(ReadHeightsHeader);
  GW_CALL(ReadLRTileIndex);
  GW_CALL(ReadHRTileIndex);
  GW_CALL(LoadHeights);
  GW_CALL(ReadKumpelinfo);
  GW_CALL(LadeACdata);
  GW_CALL(PreparePolars);

  GW_CALL(ShowLoadProgress, 5);
  GW_CALL(LadeCockpitLayout);
  GW_CALL(ReadAirportinfo);
  GW_CALL(InitStartSituation);
  GW_CALL(InitTerrainConstants);
  GW_CALL(BuildNearMesh);
  GW_CALL(ComputeNearMeshDistances);
  GW_CALL(SelectLRBlock);

  GW_CALL(ShowLoadProgress, 16);
  GW_CALL(BuildFarMesh);
  GW_CALL(TerrainInitHook);

  GW_CALL(ShowLoadProgress, 25);
  // Takes the block indices as they are now, so SelectLRBlock has to run earlier.
  GW_CALL(LoadLRBlock, LRBlockI, LRBlockJ);

  GW_CALL(ShowLoadProgress, 35);
  // Selection and load belong together: without the high-resolution textures neither runs.
  if (HRTexturesOn == 1) {
    GW_CALL(SelectHRBlock);
    GW_CALL(LoadHRBlock, HRBlockI, HRBlockJ);
  }

  GW_CALL(ShowLoadProgress, 45);
  GW_CALL(LoadSkyTextures);
  GW_CALL(ShowLoadProgress, 50);
  GW_CALL(LoadCloudTexture);
  GW_CALL(ShowLoadProgress, 51);
  GW_CALL(LoadFlareTextures);

  GW_CALL(ShowLoadProgress, 53);
  GW_CALL(LadeThermikKarte);
  GW_CALL(InitThermik);
  GW_CALL(ErzeugeWolkenformen);

  GW_CALL(ShowLoadProgress, 60);
  GW_CALL(ErzeugeThermiken, 9999);
  GW_CALL(InitThermikListe, 9999);
  GW_CALL(DrawSunAndFlares, static_cast<float>(SimZeit));
  GW_CALL(UpdateThermikSicht);
  GW_CALL(BerechneWolkenSchatten);

  GW_CALL(ShowLoadProgress, 70);
  GW_CALL(InitCockpitPuffer);
  GW_CALL(LoadCockpitBitmap);
  GW_CALL(LoadCockpitPanel);
  GW_CALL(InitAufgabe);
  GW_CALL(PrepareICAOMap);
  GW_CALL(CentreMap);

  GW_CALL(ShowLoadProgress, 75);
  GW_CALL(ShowLoadProgress, 76);
  GW_CALL(CollectPlacedObjectTypes);

  GW_CALL(ShowLoadProgress, 80);
  GW_CALL(LoadZusatzVerkehr);
  GW_CALL(LoadAlleObjektTypen);

  GW_CALL(ShowLoadProgress, 82);
  GW_CALL(LoadFlugzeugModelle);
  GW_CALL(InitKonkurrenten);
  GW_CALL(LoadPlacedObjects);
  GW_CALL(PlaceAirportObjects);
  GW_CALL(LoadOutlandingFieldModels);
  GW_CALL(BucketStaticObjects);
  GW_CALL(BuildAutogen);
  GW_CALL(GenerateOutlandingFields);

  GW_CALL(ShowLoadProgress, 85);
  GW_CALL(ReadPatchInfo);
  GW_CALL(InitPatchCellMap);
  GW_CALL(MakePlatzRouten);
  GW_CALL(InitPlatzVerkehr);
  GW_CALL(LoadCockpitHebel);
  GW_CALL(RegisterGroundObjects);
  GW_CALL(InitEndanflug, ACDatenPfad + FlugzeugTyp + "ACdata.txt");
  if (StartKursSetzen == 1) GW_CALL(SetzeStartKurs);
}

void Eingabe() {
  // The default for flying without a rudder axis; only an active joystick of input kind 2 or 4
  // turns it off below.
  Autokoordination = 1;
  if (EingabeModus > 0) {
    GW_CALL(InitJoystick);
    if (JoystickVorhanden != 0)
      JoystickAktiv = 1;
    else
      GW_CALL(MessageBoxInfo, "no joystick found, switching to keyboard!!");
    if (JoystickAktiv == 1) {
      // The rest positions of these two axes are fetched because the call delivers them, then
      // dropped; only the X and Y centres are kept.
      std::int32_t mitteZ = 0, mitteR = 0;
      GW_CALL(JoystickMittelwerte, JoystickMitteX, JoystickMitteY, mitteZ, mitteR);
      // Input kinds 2 and 4 have a rudder axis.
      Autokoordination = (EingabeModus == 1 || EingabeModus == 3) ? 1 : 0;
    }
  }
}

void Sound() {
  if (SoundAvailable != 1) return;
  GW_CALL(InitSound, DC1);
  GW_CALL(SetMasterVolume, 0, 0);
  GW_CALL(SetMasterVolume, Lautstaerke, Lautstaerke);
  GW_CALL(LoadLoopSounds);
}

// One step of the shut-down.  A step that fails must not keep the others
// from running (the files written, the display restored, the selection
// program started), nor make the next idle call begin the shut-down again:
// its exception is dropped here, and shown with DebugWert 99.
template <typename F>
void Schritt(F&& step) {
  // Both handlers are needed: the first can show the text of a standard exception, the second
  // stops anything else that is thrown.
  try {
    step();
  } catch (const std::exception& e) {
    if (DebugWert == 99) MessageBoxInfo(e.what());
  } catch (...) {
    if (DebugWert == 99) MessageBoxInfo("unknown exception in the shut-down");
  }
}
// The lambda captures by reference, which is enough because Schritt runs it before returning;
// locals such as video are still alive.
#define SCHRITT(...) Schritt([&] { GW_CALL(__VA_ARGS__); })

void Herunterfahren() {
  // The effects are stopped while the input device is still open; the next step closes it.
  if (ForceFeedback == 1) SCHRITT(StopForceFeedback);
  SCHRITT(StopDirectInput);
  // The flight's files are written before fonts, contexts and display are taken down.
  SCHRITT(SchreibeTrackDatei);
  SCHRITT(SchreibeErgebnisDatei);
  // Not through the macro, since FreeSoundBuffers traces each of its stops itself. It still gets
  // the exception guard.
  Schritt([] { FreeSoundBuffers(); });
  SCHRITT(AviStop);
  if (Animationen == 1) {
    SCHRITT(FadeScreen);
  } else {
    SCHRITT(FgwVBSelect, VBHaupt);
    SCHRITT(FgwErase);
    SCHRITT(ZeigeVirtualBuffer, VBHaupt);
  }
  SCHRITT(Sleep, 1000);
  SCHRITT(FgfFreeFont, -1);
  SCHRITT(Sleep, 1000);
  if (Animationen == 1) {
    std::string video = EndVideoKommando();
    if (!video.empty()) SCHRITT(StarteProgramm, video, BasisPfad + "Daten\\Anim\\", 2, 2);
  }
  // A context should not be current when it is deleted, and the libraries can go only after both
  // contexts.
  SCHRITT(ReleaseCurrent);
  SCHRITT(DeleteGLContext, RC1);
  if (ZweitesFenster == 1) SCHRITT(DeleteGLContext, RC2);
  SCHRITT(UnloadGLLibraries);
  SCHRITT(FgwVBSelect, VBHaupt);
  SCHRITT(FgwErase);
  SCHRITT(ZeigeVirtualBuffer, VBHaupt);
  // Releases the virtual buffers, so it has to follow the last drawing into VBHaupt just above.
  SCHRITT(FgwVBFree, -1);
  SCHRITT(FgwSetDisplayMode, 0, 0, 0, 0);
  // Started after the display mode is back, so that the selection program opens on the restored
  // desktop.
  SCHRITT(StarteProgramm, "Kordamo.EXE", BasisPfad + "EXE\\", 0, 1);
  if (ZweitesFenster == 1) SCHRITT(CloseWindow, DC2);
  SCHRITT(CloseWindow, DC1);
  SCHRITT(TerminateApplication);
}

}  // namespace

void FormCreate() {
  Dezimaltrenner();
  ReadStartInfo();
  GW_CALL(InitDisplay);
  SetzeMaushandler();
  // Language 3 shares the texts of language 2; the change must come before SetLanguageTexts picks
  // them.
  if (Sprache == 3) Sprache = 2;
  SetLanguageTexts();
  InitVariablen();
  GW_CALL(InitOpenGL);
  GW_CALL(LoadTextFont);
  GW_CALL(LadeFonts);
  // Has to precede Ladephase, whose first progress call already copies LadeBildVB to the screen.
  GW_CALL(LoadJpgScaled, LadeBildVB, LadeBildDatei);
  GW_CALL(ShowIntroPicture);

  Ladephase();

  GW_CALL(ShowLoadProgress, 90);
  GW_CALL(SelectNaechstenFlugplatz);
  // The altimeter is set to the start airfield: 0.1142 hPa per metre.
  if (AktFlugplatz >= 0 && AktFlugplatz < MaxFlugplaetze) {
    // With z = -500 and a LuftdruckNN of 1013 the setting becomes 1013 - 57.1 = 955.9, and the
    // next line turns it back into -500. If no airfield was selected, both values stay as they
    // were.
    Hoehenmessereinstellung = 0.1142f * Flugplaetze[AktFlugplatz].Bezugspunkt.z + LuftdruckNN;
    HoehenmesserNullZ = (Hoehenmessereinstellung - LuftdruckNN) / 0.1142f;
  }
  Eingabe();
  Sound();

  GW_CALL(ShowLoadProgress, 95);
  GW_CALL(FgwSet3DViewport, 0, ClipMaxX, 0, ClipMaxY, ViewportSkala);
  FrameZaehler = 0;

  GW_CALL(ShowLoadProgress, 98);
  GW_CALL(FocusWindow, DC1);
  GW_CALL(ShowMouseCursor, false);
  HPCounter1.Start();
  HPCounter2.Start();
  LetzteFPSMessung = static_cast<float>(ZeitMs());
  LetzteZeit = HPCounter2.ReadMicroseconds();
  // Assumed values for the first frame, which has no measured predecessor: 66666 microseconds are
  // one fifteenth of a second, matching the 15 frames per second below.
  FrameDauer = 66666;
  GemesseneFPS = 15.0f;
  if (ForceFeedback == 1) GW_CALL(StartForceFeedback);
  GW_CALL(FindFluegelspitzen);
  if (Abgehoben == 0) {
    GW_CALL(Fluglage);
    GW_CALL(Positionsberechnung);
    // The return value is needed, so CallAllowed is asked directly here. The bank angle from
    // Fluglage is replaced by that of the glider at rest, and the sines and matrices below must be
    // computed after it.
    if (CallAllowed("BerechneRuhelage")) Querlage = BerechneRuhelage();
  }
  GW_CALL(UpdateWinkelSinCos);
  GW_CALL(BuildMatrizen);
  GW_CALL(SetIdleHandler, AppIdle);
  // With DebugWert 99 no handler is set that would swallow errors; otherwise
  // ErsatzExceptionHandler keeps the loop going.
  if (DebugWert == 99) {
    Autokoordination = 1;
    GW_CALL(SetExceptionHandler, nullptr);
  } else {
    GW_CALL(SetExceptionHandler, ErsatzExceptionHandler);
  }
  // Renders real scenes, so it needs the matrices and all the loaded data from above.
  RundumVorladen();
}

void RundumVorladen() {
  // Kept so that Kurs can be set back exactly; subtracting the steps again would leave rounding
  // errors.
  StartKurs = Kurs;
  // 35 headings 10 degrees apart (by 57.3 degrees per radian), the last
  // 340 degrees on.  Counted, not compared with the heading: a huge heading
  // would not change by the step in single precision.
  for (int schritt = 0; schritt < 35; ++schritt) {
    RuhenderWeltSchritt();
    GW_CALL(RenderScene);
    // About 0.1745 radians per step. Kurs is not wrapped at a full circle here, which is harmless
    // only because it is restored after the loop.
    Kurs = static_cast<float>(static_cast<double>(Kurs) + 10.0 / 57.3);
  }
  Kurs = StartKurs;
}

void AppIdle(bool& Done) {
  // The window manager's close request ends the flight as a confirmed quit
  // dialog does.
  if (Beenden == 0 && QuitRequested()) {
    // Cleared so that the same request is not answered twice. With Beenden now 1 this very call
    // goes on to the shut-down.
    ClearQuitRequest();
    FlugEnde = 1;
    Beenden = 1;
  }
  if (Beenden == 0) {
    DoFrame();
    ++IdleZaehler;
    // The frames up to a FrameZaehler of 2 are drawn but not swapped to the screen.
    if (FrameZaehler > 2) {
      GW_CALL(SwapWindow, DC1);
      if (ZweitesFenster == 1) GW_CALL(SwapWindow, DC2);
    }
    // False asks the application loop for another idle call at once, which keeps the frames
    // coming.
    Done = false;
    return;
  }
  Herunterfahren();
  Done = true;
}

void FreeSoundBuffers() {
  if (SoundAvailable != 1) return;
  for (std::int32_t n = 1; n <= 11; ++n) GW_CALL(StopSoundSlot, n);
}

// A crash outranks everything else. The landing videos need both a take-off and a landing, so
// quitting in the air or before the start gives an empty string and Herunterfahren starts no
// video.
std::string EndVideoKommando() {
  if (Absturz == 1) return "KOSTREL.EXE absturz.avi";
  if (Abgehoben == 1 && Gelandet == 1)
    return Aussenlandung == 1 ? "KOSTREL.EXE aussenlandung.avi" : "KOSTREL.EXE geschafft.avi";
  return "";
}

// Also runs after a failed start-up. Dezimaltrenner is FormCreate's first step, so the saved
// locale name is already set by then.
void FormDestroy() {
  GW_CALL(FgwFinish);
  GW_CALL(ReleaseSound);
  std::setlocale(LC_NUMERIC, g_saved_numeric_locale.c_str());
}

// Empty on purpose: a frame that throws is abandoned, and the next idle call tries again.
void ErsatzExceptionHandler(std::exception_ptr) {}

int ProgramMain() {
  AppInit("Gleitwerk");
  try {
    FormCreate();
    // The second window follows once the main window and its data are complete; its exceptions end
    // in the same handler.
    if (ZweitesFenster == 1) Form2FormCreate();
  } catch (const std::exception& e) {
    // The display back to the desktop before the message, so that it shows.
    RestoreDisplayMode();
    // After a failed start the idle loop never runs, so Herunterfahren is not reached: no result
    // files, no video, and the exit code is 1.
    HideWindow(DC1);
    MessageBoxInfo(e.what());
    FormDestroy();
    AppShutdown();
    return 1;
  }
  RunApplication();
  FormDestroy();
  AppShutdown();
  return 0;
}

}  // namespace gw
