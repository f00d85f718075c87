// The frame loop by the flight's phase: which operations a frame calls, seen
// through the call observer (every observed operation is skipped, so only the
// frame loop's own work runs), and what it does to the frame counter, the
// clock and the quit flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/FrameLoop.h"
#include "app/Lebenszyklus.h"
#include "controls/Ansichten.h"
#include "core/CallTrace.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "flight/Ruhepause.h"
#include "platform/Fgw.h"
#include "platform/Tastatur.h"
#include "render/Display.h"
#include "render/Kacheln.h"
#include "sound/SoundU.h"
#include "tasks/Karte.h"
#include "world/AktuellerFlugplatz.h"
#include "world/Flugplaetze.h"

namespace {

using namespace gw;

// SDL's scancode for the Esc key. KeyEvent takes this physical key number, not a character.
constexpr int kSdlScancodeEscape = 41;

// Names of the observed operations in call order. A test clears it before each frame whose calls
// it counts, since the list otherwise keeps growing.
std::vector<std::string> g_calls;
bool g_quit_answer = false;          // what the quit dialog answers
std::vector<std::string> g_allowed;  // operations that run for real

// The observer the fixture installs. It notes the name, and its return value decides whether the
// operation really runs: true only for names in g_allowed. With QuitDialogWait skipped, nobody
// would answer the quit dialog, so Record sets BeendenGewaehlt in its place when g_quit_answer is
// set.
bool Record(const char* name) {
  g_calls.emplace_back(name);
  if (std::string(name) == "QuitDialogWait" && g_quit_answer) BeendenGewaehlt = 1;
  return std::find(g_allowed.begin(), g_allowed.end(), name) != g_allowed.end();
}

int Count(const std::string& name) {
  return static_cast<int>(std::count(g_calls.begin(), g_calls.end(), name));
}

// Position of the first call with this name, or -1 if it was not called. Since -1 is less than any
// real position, a test that expects one call before another must first make sure that the earlier
// one happened.
int IndexOf(const std::string& name) {
  auto it = std::find(g_calls.begin(), g_calls.end(), name);
  return it == g_calls.end() ? -1 : static_cast<int>(it - g_calls.begin());
}

class FrameLoopTest : public ::testing::Test {
 protected:
  // Gives each test an empty call list, an empty g_allowed and fixed basic options. The phase
  // flags and FrameZaehler are not among them, so a test that relies on one has to set it itself.
  void SetUp() override {
    g_calls.clear();
    g_allowed.clear();
    g_quit_answer = false;
    SetCallObserver(Record);
    Framerate = 15.0f;
    Zeitraffer = 1;
    SimZeit = 36000.0;
    MaxFPS = 0;
    Cockpitsicht = 1;
    SoundOn = 1;
  }
  // The key state lives outside the fixture. An Esc still held from one test would open the quit
  // dialog in the next test's frame, so it is released here even if it was never pressed.
  void TearDown() override {
    SetCallObserver(nullptr);
    KeyEvent(kSdlScancodeEscape, false);
  }
};

// One row of the phase table: first the globals that select the branch, then the number of calls
// one frame must make. frame_advance is 0 or 1 and also says whether SimZeit must move.
struct PhaseCase {
  const char* phase;
  Byte gestartet, ausgerollt, absturz, gelandet, abgehoben;
  std::int32_t landezustand;
  float hoehe_ueber_grund, fahrt, vref;
  // Expected calls per frame and the frame counter's advance.
  int tastatur, editor, fluglage, flugphysik, sollfahrt, render, start_loop, frame_advance;
};

// The rows come in pairs around the limits. On the ground run with VRefKlappe 20, Fahrt 14 leaves
// Flugphysik out and 16 brings it in. With Landezustand 3, Flugphysik still runs at
// HoeheUeberGrund -5 but no longer at -1, and ComputeSollfahrt is left out at both. Heights above
// the ground are negative here, as -300 in the flight row shows.
TEST_F(FrameLoopTest, BranchesByPhase) {
  const PhaseCase cases[] = {
      // phase            gest ausg abst geln abgh LZ  HUG    Fahrt VRef  Tast Edit Lage Phys Soll Rend Loop
      // Adv
      {"pre-start", 0, 0, 0, 0, 0, 0, 0.0f, 0.0f, 20.f, 1, 0, 1, 0, 0, 1, 0, 1},
      {"flight", 1, 0, 0, 0, 1, 0, -300.f, 30.f, 20.f, 1, 1, 1, 1, 1, 1, 0, 1},
      {"ground run slow", 1, 0, 0, 1, 0, 0, 0.0f, 14.f, 20.f, 1, 1, 1, 0, 0, 1, 0, 1},
      {"ground run fast", 1, 0, 0, 1, 0, 0, 0.0f, 16.f, 20.f, 1, 1, 1, 1, 1, 1, 0, 1},
      {"verdict falling", 1, 0, 0, 0, 1, 3, -5.0f, 20.f, 20.f, 1, 1, 1, 1, 0, 1, 0, 1},
      {"verdict at 1 m", 1, 0, 0, 1, 1, 3, -1.0f, 20.f, 20.f, 1, 1, 1, 0, 0, 1, 0, 1},
      {"rolled out", 1, 1, 0, 1, 1, 1, 0.0f, 0.0f, 20.f, 1, 0, 1, 0, 0, 1, 1, 1},
      {"crashed at rest", 1, 1, 1, 1, 1, 7, 0.0f, 0.0f, 20.f, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phase);
    g_calls.clear();
    FlugGestartet = c.gestartet;
    Ausgerollt = c.ausgerollt;
    Absturz = c.absturz;
    Gelandet = c.gelandet;
    Abgehoben = c.abgehoben;
    Landezustand = c.landezustand;
    HoeheUeberGrund = c.hoehe_ueber_grund;
    Fahrt = c.fahrt;
    VRefKlappe = c.vref;
    // Frame 20 lies past the numbered start-up events at frames 2, 3, 5, 6 and 10, so the counts
    // depend on the phase alone.
    FrameZaehler = 20;
    // SimZeit runs on from row to row, so the check compares it with its value just before the
    // frame instead of a fixed number.
    double sim_before = SimZeit;
    DoFrame();
    EXPECT_EQ(Count("Tastaturabfrage"), c.tastatur);
    EXPECT_EQ(Count("Joystickabfrage"), c.tastatur);
    EXPECT_EQ(Count("EditorTasten"), c.editor);
    EXPECT_EQ(Count("Fluglage"), c.fluglage);
    EXPECT_EQ(Count("Flugphysik"), c.flugphysik);
    EXPECT_EQ(Count("ComputeSollfahrt"), c.sollfahrt);
    EXPECT_EQ(Count("Turbulenz"), c.sollfahrt);
    EXPECT_EQ(Count("RenderScene"), c.render);
    EXPECT_EQ(Count("StartLoopSounds"), c.start_loop);
    EXPECT_EQ(FrameZaehler, 20 + c.frame_advance);
    // Clock and frame counter must move together or not at all. In the crashed row both stand
    // still.
    EXPECT_EQ(SimZeit > sim_before, c.frame_advance == 1);
    // Every phase keeps the tail: the recorder samples from frame 6 on.
    EXPECT_EQ(Count("FlugschreiberSample"), 1);
    // Vario signals and the task checks belong to the flight's sub-step only.
    EXPECT_EQ(Count("UpdateVarioSignals"), c.editor);
    EXPECT_EQ(Count("WendepunktNaehe"), c.editor);
    // Sounds of the flight frame only; the resting frame has its ground sounds.
    EXPECT_EQ(Count("UpdateFlightSounds"), c.editor);
  }
}

// Zeitraffer 4 runs the sub-step four times in one frame. AutogenReleaseStep is called three times
// per flight sub-step, so 4 * 3 = 12, and not at all before the start. Input, rendering and force
// feedback stay at one call per frame.
TEST_F(FrameLoopTest, TimeAccelerationRepeatsTheSubStepOnly) {
  struct Case {
    const char* phase;
    Byte gestartet;
    int autogen, fluglage;
  } cases[] = {{"flight", 1, 12, 4}, {"pre-start", 0, 0, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phase);
    g_calls.clear();
    FlugGestartet = c.gestartet;
    Abgehoben = 1;
    Zeitraffer = 4;
    FrameZaehler = 20;
    DoFrame();
    EXPECT_EQ(Count("AutogenReleaseStep"), c.autogen);
    EXPECT_EQ(Count("Fluglage"), c.fluglage);
    EXPECT_EQ(Count("Positionsberechnung"), 4);
    EXPECT_EQ(Count("UpdateThermiken"), 4);
    EXPECT_EQ(Count("Tastaturabfrage"), 1);
    EXPECT_EQ(Count("RenderScene"), 1);
    EXPECT_EQ(Count("UpdateForceFeedback"), 1);
  }
  // Zeitraffer 0 means no sub-step at all: the world stands still, yet the frame is still drawn
  // once.
  Zeitraffer = 0;
  g_calls.clear();
  FlugGestartet = 1;
  DoFrame();
  EXPECT_EQ(Count("Fluglage"), 0);
  EXPECT_EQ(Count("RenderScene"), 1);
}

// Compares the complete call list, so an observed call that is added, dropped or moved fails the
// test. A deliberate change to the frame's order has to be made in this list too.
TEST_F(FrameLoopTest, FlightSubStepOrder) {
  FlugGestartet = 1;
  Abgehoben = 1;
  FrameZaehler = 20;
  // The head is turned and the view is outside the cockpit, so that the checks at the end can tell
  // a reset from values that were right all along.
  ZweitesFenster = 1;
  KopfGier = 0.5f;
  KopfNickStandard = 0.2f;
  Cockpitsicht = 0;
  DoFrame();
  const std::vector<std::string> order = {"Joystickabfrage",
                                          "Tastaturabfrage",
                                          "Fluglage",
                                          "EditorTasten",
                                          "Flugphysik",
                                          "ComputeSollfahrt",
                                          "Turbulenz",
                                          "UpdateWinkelSinCos",
                                          "BuildMatrizen",
                                          "Positionsberechnung",
                                          "UpdateThermiken",
                                          "UpdateThermikSicht",
                                          "WendepunktNaehe",
                                          "StartLinie",
                                          "ZielLinie",
                                          "NaechsterFlugplatzStep",
                                          "PatchUnloadStep",
                                          "StaticObjectReleaseStep",
                                          "AutogenReleaseStep",
                                          "AutogenReleaseStep",
                                          "AutogenReleaseStep",
                                          "TexturCacheAufraeumen",
                                          "ScrollFarMesh",
                                          "UpdateNearMesh",
                                          "FrameTerrainHook",
                                          "UpdateVarioSignals",
                                          "ResetAnsicht",
                                          "UpdateEigenStaub",
                                          "UpdateSchlepperStaub",
                                          "UpdateForceFeedback",
                                          "RenderScene",
                                          "AuxEngineStep",
                                          "ResumeLoopSounds",
                                          "UpdateFlightSounds",
                                          "UpdateVarioSound",
                                          "UpdateTowEngineSound",
                                          "FotoAmFrameEnde",
                                          "FlugschreiberSample"};
  EXPECT_EQ(g_calls, order);
  // The second window holds the main window's view straight ahead from the cockpit.
  EXPECT_EQ(KopfGier, 0.0f);
  // g_allowed is empty here, so ResetAnsicht was recorded but did not run. The three view values
  // must therefore be set outside the observed calls.
  EXPECT_EQ(KopfNickStandard, 0.0f);
  EXPECT_EQ(Cockpitsicht, 1);
}

// Each row switches one option or a small group against the plain flight frame.
// NaechsterFlugplatzStep drops out only while the glider hangs on the rope or cable, that is with
// StartartSchlepp or StartartWinde set and Ausgeklinkt still 0. Viewing a traffic object pauses
// the sounds although SoundOn is 1, while AuxEngineStep goes on.
TEST_F(FrameLoopTest, OptionsOfTheFlightFrame) {
  struct Case {
    const char* name;
    Byte hr, schlepp, winde, ausgeklinkt, sicht_objekt, sound_on, karte, freie_kamera;
    int check_hr, naechster, aux, resume, pause, map, kamera;
  } cases[] = {
      {"plain", 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0},
      {"hi-res tiles", 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 0, 0, 0},
      {"aero-tow on the rope", 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0},
      {"aero-tow released", 0, 1, 0, 1, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0},
      {"on the winch cable", 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0},
      {"winch released", 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0},
      {"sound off", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0},
      {"traffic object viewed: the engine runs on", 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0, 0},
      {"map and free camera", 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_calls.clear();
    FlugGestartet = 1;
    Abgehoben = 1;
    FrameZaehler = 20;
    // All eight options are written in every row, so none carries over from the row before.
    HRTexturesOn = c.hr;
    StartartSchlepp = c.schlepp;
    StartartWinde = c.winde;
    Ausgeklinkt = c.ausgeklinkt;
    SichtObjekt = c.sicht_objekt;
    SoundOn = c.sound_on;
    KartenModus = c.karte;
    SichtFreieKamera = c.freie_kamera;
    DoFrame();
    EXPECT_EQ(Count("CheckHRBlock"), c.check_hr);
    EXPECT_EQ(Count("NaechsterFlugplatzStep"), c.naechster);
    EXPECT_EQ(Count("AuxEngineStep"), c.aux);
    EXPECT_EQ(Count("ResumeLoopSounds"), c.resume);
    EXPECT_EQ(Count("PauseSounds"), c.pause);
    EXPECT_EQ(Count("DrawMap"), c.map);
    EXPECT_EQ(Count("FreieKamera"), c.kamera);
  }
}

// The frame-numbered events from the first frame after start-up on.
TEST_F(FrameLoopTest, FirstFramesBeforeTheStart) {
  FrameZaehler = 0;  // as start-up leaves it
  // The row index is the frame number minus one: per_idle[2] describes frame 3.
  struct Expect {
    int transition, swap, show, recorder_start, sample, keys;
  } per_idle[] = {
      {0, 0, 0, 0, 0, 0},  // frame 1
      {1, 0, 0, 0, 0, 0},  // frame 2: the transition from the loading picture
      {0, 1, 1, 1, 0, 0},  // frame 3: first presented, window shown, recorder started
      {0, 1, 0, 0, 0, 0},  // frame 4
      {0, 1, 0, 0, 0, 1},  // frame 5: keys are read from here on
      {0, 1, 0, 0, 1, 1},  // frame 6: the recorder samples
  };
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE("idle call " + std::to_string(i + 1));
    g_calls.clear();
    // Starts as true so that the check below proves AppIdle itself set it to false.
    bool done = true;
    AppIdle(done);
    EXPECT_FALSE(done);
    // Neither this test nor the fixture sets IdleZaehler; the expected 1 to 6 need it to be 0 on
    // entry.
    EXPECT_EQ(IdleZaehler, i + 1);
    EXPECT_EQ(FrameZaehler, i + 1);
    EXPECT_EQ(Count("StartTransition"), per_idle[i].transition);
    // Swapping belongs to AppIdle: a plain DoFrame in flight makes no SwapWindow call, as the list
    // in FlightSubStepOrder shows.
    EXPECT_EQ(Count("SwapWindow"), per_idle[i].swap);
    EXPECT_EQ(Count("ShowWindow"), per_idle[i].show);
    EXPECT_EQ(Count("FocusWindow"), per_idle[i].show);
    EXPECT_EQ(Count("StartFlugschreiber"), per_idle[i].recorder_start);
    EXPECT_EQ(Count("FlugschreiberSample"), per_idle[i].sample);
    EXPECT_EQ(Count("Tastaturabfrage"), per_idle[i].keys);
    EXPECT_EQ(Count("RenderScene"), 1);
  }
}

// With the counter at 1, the two idle calls run as frames 2 and 3, which brings the start
// transition first and the first swap after it.
TEST_F(FrameLoopTest, SecondWindowPresentsBothAndTakesBackTheKit) {
  ZweitesFenster = 1;
  FrameZaehler = 1;
  bool done = false;
  AppIdle(done);  // frame 2: the transition with the main context made current first
  // Without this check a missing MakeCurrent would give -1 and pass the comparison that follows.
  ASSERT_GE(IndexOf("MakeCurrent"), 0);
  EXPECT_LT(IndexOf("MakeCurrent"), IndexOf("StartTransition"));
  // IndexOf finds the first FgwSetDC, so this also demands that none came before the transition.
  EXPECT_GT(IndexOf("FgwSetDC"), IndexOf("StartTransition"));
  g_calls.clear();
  AppIdle(done);  // frame 3: both windows swapped
  EXPECT_EQ(Count("SwapWindow"), 2);
}

// The frame field is one less than the frame number in the row's name; the loop adds the one back.
// Thus 9 sets FrameZaehler to 10 and meets the event of frame 10.
struct SoundCase {
  const char* name;
  std::int32_t frame;
  Byte abgehoben, gelandet, schlepp, motorsegler;
  int plays;
  int tow_engine;
};

TEST_F(FrameLoopTest, GroundSoundsBeforeTheStart) {
  const SoundCase cases[] = {
      {"frame 10 glider", 9, 0, 0, 0, 0, 1, 1},        // "ausein.wav"
      {"frame 10 motor glider", 9, 0, 0, 0, 1, 1, 1},  // "voegel.wav"
      {"frame 3", 2, 0, 0, 0, 0, 0, 0},
      {"birds after frame 10", 11, 0, 0, 0, 0, 1, 1},
      {"no birds waiting for a tow", 11, 0, 0, 1, 0, 0, 1},
      {"birds after a landing", 11, 1, 1, 0, 0, 1, 0},
      {"no birds airborne", 11, 1, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_calls.clear();
    FrameZaehler = c.frame + 1;  // the check comes before the frame counts itself
    Abgehoben = c.abgehoben;
    Gelandet = c.gelandet;
    StartartSchlepp = c.schlepp;
    Motorsegler = c.motorsegler;
    DoFrame();
    // Record receives only the operation's name, so the row fixes how many sounds are played, not
    // which one.
    EXPECT_EQ(Count("PlaySoundSlot"), c.plays);
    EXPECT_EQ(Count("UpdateTowEngineSound"), c.tow_engine);
  }
}

// After a crash at rest the world step, input and rendering all drop out, and the frame does not
// count itself, so the counter stays at 30. The recorder still samples because 30 is past frame 6.
TEST_F(FrameLoopTest, CrashedGliderKeepsOnlyTheTail) {
  FlugGestartet = 1;
  Ausgerollt = 1;
  Absturz = 1;
  Abgehoben = 1;
  Gelandet = 1;
  FrameZaehler = 30;
  DoFrame();
  const std::vector<std::string> expected = {"PlaySoundSlot", "FotoAmFrameEnde", "FlugschreiberSample"};
  EXPECT_EQ(g_calls, expected);
  EXPECT_EQ(FrameZaehler, 30);
}

// Sets both answers in turn through g_quit_answer. Only "go on" resumes the loop sounds, making
// eight calls instead of seven; only "quit" sets Beenden and FlugEnde.
TEST_F(FrameLoopTest, EscOpensTheQuitDialog) {
  struct Case {
    const char* name;
    bool answer_quit;
    Byte beenden;
  } cases[] = {{"quit", true, 1}, {"go on", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_calls.clear();
    g_quit_answer = c.answer_quit;
    BeendenGewaehlt = 0;
    Beenden = 0;
    FlugEnde = 0;
    FrameZaehler = 1;  // Esc held at frame 2 skips the start transition
    // Esc stays held through both rows; TearDown releases it.
    KeyEvent(kSdlScancodeEscape, true);
    DoFrame();
    std::vector<std::string> dialog = {"PauseSounds",          "ShowQuitDialog", "TauscheRotBlau",
                                       "ZeigeVirtualBufferGL", "SwapWindow",     "ZeigeVirtualBufferGL",
                                       "QuitDialogWait"};
    if (!c.answer_quit) dialog.push_back("ResumeLoopSounds");
    int first = IndexOf("PauseSounds");
    ASSERT_GE(first, 0);
    // Cuts out just the dialog's stretch, starting at PauseSounds, because the same frame makes
    // other calls around it.
    std::vector<std::string> seen(g_calls.begin() + first, g_calls.begin() + first + dialog.size());
    EXPECT_EQ(seen, dialog);
    EXPECT_EQ(Count("StartTransition"), 0);
    EXPECT_EQ(Beenden, c.beenden);
    EXPECT_EQ(FlugEnde, c.beenden);
  }
}

// Lets the real TauscheRotBlau work on a small 3 by 2 buffer while the rest of the dialog stays
// skipped. Pixel (2, 1) is written as 21, 101, 203 and must come back as 203, 101, 21.
TEST_F(FrameLoopTest, QuitDialogBufferIsConvertedToRedGreenBlue) {
  FgwInit();
  BildBreite = 3;
  BildHoehe = 2;
  VBHaupt = FgwVBAlloc(BildBreite, BildHoehe);
  ASSERT_GT(VBHaupt, 0);
  FgwVBSelect(VBHaupt);
  // Red runs from 1 to 21, green from 100 to 101 and blue from 200 to 203. The ranges do not
  // overlap, so a mixed-up channel shows at once.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) FgwWritePixel(x, y, FgwMapRGB(10 * x + 1, 100 + y, 200 + x + y));
  g_allowed = {"TauscheRotBlau"};
  KeyEvent(kSdlScancodeEscape, true);
  FrameZaehler = 20;
  DoFrame();
  // The pixel calls name no buffer and work on the selected one, so it is selected again in case
  // the frame chose another.
  FgwVBSelect(VBHaupt);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      int r = 0, g = 0, b = 0;
      FgwSplitRGB(FgwGetPixel(x, y), r, g, b);
      EXPECT_EQ(r, 200 + x + y);
      EXPECT_EQ(g, 100 + y);
      EXPECT_EQ(b, 10 * x + 1);
    }
  }
}

// 50 frames per second give MinFrameZeit = 1000000 / 50 = 20000 microseconds. The frame's own work
// is nearly all skipped, so the time measured is mainly the limiter's wait. This test needs the
// real counter, not a fake one.
TEST_F(FrameLoopTest, FrameLimiterWaitsOutTheFrame) {
  HPCounter1.Start();
  MaxFPS = 50;
  MinFrameZeit = 1000000 / MaxFPS;
  auto t0 = std::chrono::steady_clock::now();
  DoFrame();
  auto us =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_GE(us, 19990);  // the counter rounds to whole microseconds
  // Measured again on the limiter's own counter from FrameStart, without the rounding allowance
  // that the comparison with steady_clock needs.
  EXPECT_GE(HPCounter1.ReadMicroseconds() - FrameStart, MinFrameZeit);
}

TEST_F(FrameLoopTest, SpaceRestartsTheFrameEvents) {
  // The key handler set the counter back to 1 in the frame of the start.
  FlugGestartet = 1;
  Abgehoben = 0;
  FrameZaehler = 1;
  DoFrame();  // ends as frame 2: no transition once the flight has started
  EXPECT_EQ(Count("StartTransition"), 0);
  g_calls.clear();
  // The counter stands at 2 now, so this frame is number 3. Unlike the transition, the recorder's
  // start at frame 3 does not depend on FlugGestartet being 0.
  DoFrame();  // frame 3 of the flight: the recorder starts again
  EXPECT_EQ(Count("StartFlugschreiber"), 1);
}

// Calls the resting step directly, without the frame around it. Here the position is computed
// before the sine values and matrices, whereas the flight sub-step computes it after them.
// HRTexturesOn is set so that CheckHRBlock has its place in the list.
TEST_F(FrameLoopTest, RestingStepOrder) {
  HRTexturesOn = 1;
  RuhenderWeltSchritt();
  const std::vector<std::string> order = {
      "Fluglage",        "Positionsberechnung", "UpdateWinkelSinCos", "BuildMatrizen",
      "ScrollFarMesh",   "UpdateNearMesh",      "CheckHRBlock",       "FrameTerrainHook",
      "UpdateThermiken", "UpdateThermikSicht",  "UpdateEigenStaub",   "UpdateSchlepperStaub"};
  EXPECT_EQ(g_calls, order);
}

}  // namespace

namespace {

// In the frame of the start, and in every frame after the roll-out, the
// winch waits while the glider stands on its runway.
TEST_F(FrameLoopTest, AWinchLaunchHoldsTheWinchWhileTheGliderIsOnItsRunway) {
  // WindeHalten has to run for real, because the test checks what it leaves in WindeBelegt.
  g_allowed = {"WindeHalten"};
  // Two airfields, with the second one current, so that the entry at index 0 can show that only
  // the current field's winch is held.
  AnzahlFlugplaetze = 2;
  AktFlugplatz = 1;
  auto& A = Flugplaetze[1];
  A.Bezugspunkt = {1000, 2000, 0};
  A.Pistenrichtung = 0;
  A.Pistenlaenge = 800;
  A.Pistenbreite = 30;
  StartartWinde = 1;
  SegelflugzeugX = 1000;
  SegelflugzeugY = 1900;
  // On the runway but not yet started: the position alone must not hold the winch.
  FlugGestartet = 0;
  DoFrame();
  EXPECT_EQ(A.WindeBelegt, 0);
  FlugGestartet = 1;  // SPACE in this frame's key handling
  Ausgerollt = 1;     // keeps the frame on the resting branch
  DoFrame();
  EXPECT_EQ(A.WindeBelegt, 1);
  EXPECT_EQ(Flugplaetze[0].WindeBelegt, 0);
  // Rolled out beside the runway: the winch is not held.
  A.WindeBelegt = 0;
  // With Pistenrichtung 0 the runway's width lies along X. The glider is now 300 from the
  // reference point on a runway 30 wide, so well beside it.
  SegelflugzeugX = 1300;
  DoFrame();
  EXPECT_EQ(A.WindeBelegt, 0);
}

}  // namespace

namespace {

// The fake clock in nanoseconds. It moves only when the test writes to it, so the second of rest
// can be crossed without waiting.
std::int64_t g_now_ns = 0;
std::int64_t FakeCounter() {
  return g_now_ns;
}

TEST_F(FrameLoopTest, TheSecondOfRestHoldsTheWorldWhileTheFramesGoOn) {
  // Must come before HPCounter1.Start(), so that the start value and later readings come from the
  // same clock.
  SetCounterSource(FakeCounter);
  g_now_ns = 0;
  HPCounter1.Start();
  FlugGestartet = 1;
  Abgehoben = 1;
  Gelandet = 1;
  BeginneRuhepause();
  g_now_ns = 500'000'000;  // half a second later
  DoFrame();
  EXPECT_EQ(Count("Fluglage"), 0);
  EXPECT_EQ(Count("Positionsberechnung"), 0);
  EXPECT_EQ(Count("UpdateThermiken"), 0);
  EXPECT_EQ(Count("RenderScene"), 1);  // the picture goes on
  // Half a second is too early: the landing has not yet been turned into a roll-out.
  EXPECT_EQ(Ausgerollt, 0);
  // 1.1 seconds after the rest began, just past the full second; this frame must end the rest and
  // set FlugEnde and Ausgerollt together.
  g_now_ns = 1'100'000'000;
  g_calls.clear();
  DoFrame();
  EXPECT_EQ(FlugEnde, 1);
  EXPECT_EQ(Ausgerollt, 1);
  // The fixture does not restore the counter source. Left in place, the standing clock would reach
  // later tests that need time to pass, such as the frame limiter's.
  SetCounterSource(nullptr);
}

}  // namespace
