// Start-up and shut-down: the order of the shut-down, the end video chosen
// by the flight's outcome, the sound slots stopped, the warm-up turn and the
// start-up's input and exception set-up.  Operations of other subsystems are
// seen through the call observer and skipped; programs are not really started.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Lebenszyklus.h"
#include "controls/Joysticktools.h"
#include "controls/Tastatur.h"
#include "core/CallTrace.h"
#include "core/StartInfo.h"
#include "core/Timing.h"
#include "core/Variablen.h"
#include "core/strings.h"
#include "platform/Prozess.h"
#include "sound/SoundU.h"
#include "support/TestSupport.h"
#include "world/Flugplaetze.h"

namespace {

using namespace gw;

// Names of the observed operations in the order they were reached, skipped ones included. Counts
// and order checks read this list, so a test that calls the code several times clears it between
// rounds.
std::vector<std::string> g_calls;
// Operations that Record lets run for real. SetUp empties the list, so everything observed is
// skipped until a test names an exception.
std::vector<std::string> g_allowed;

// The return value decides whether the operation runs: true lets it go ahead, false skips it. The
// name is noted first in both cases, so a skipped step still shows up in g_calls.
bool Record(const char* name) {
  g_calls.emplace_back(name);
  return std::find(g_allowed.begin(), g_allowed.end(), name) != g_allowed.end();
}

// Compares whole names, so "FgwErase" is not counted for "FgwVBSelect". A step that was skipped
// counts like one that ran.
int Count(const std::string& name) {
  return static_cast<int>(std::count(g_calls.begin(), g_calls.end(), name));
}

// The arguments of one program start, kept so that a test can compare them without a process being
// launched.
struct Started {
  std::string command, folder;
  std::int32_t priority, wait;
};
std::vector<Started> g_started;

// Stands in for the real program start. It is reached when the observer lets "StarteProgramm"
// through; with an empty g_allowed the name lands in g_calls while g_started stays empty.
void CaptureStart(const std::string& command, const std::string& folder, std::int32_t priority,
                  std::int32_t wait) {
  g_started.push_back({command, folder, priority, wait});
}

class LebenszyklusTest : public ::testing::Test {
 protected:
  // The lists are globals and outlive a fixture, so they are emptied before the hooks are
  // installed. Both hooks are in place before the test body runs, which keeps real files, windows
  // and programs out of it.
  void SetUp() override {
    g_calls.clear();
    g_allowed.clear();
    g_started.clear();
    SetCallObserver(Record);
    SetProgramStarter(CaptureStart);
    // A recognisable prefix: the folders of the started programs are expected to begin with it, as
    // in "/base/EXE\\".
    BasisPfad = "/base/";
  }
  // The hooks are global too. Passing nullptr takes them out, so that code running after this test
  // is no longer recorded or skipped.
  void TearDown() override {
    SetCallObserver(nullptr);
    SetProgramStarter(nullptr);
  }
};

// Compares the complete list of calls, so a step that is added, dropped or moved fails the test.
// The track and result files come before the sound, the graphics and the windows are taken down,
// and the selection program starts before the windows close.
TEST_F(LebenszyklusTest, ShutDownOrder) {
  // With this flag set, the next AppIdle runs the shut-down in place of a frame.
  Beenden = 1;
  ForceFeedback = 1;
  // Sound being available brings in the eleven StopSoundSlot calls, one for each of the slots 1 to
  // 11.
  SoundAvailable = 1;
  // The second window accounts for the second DeleteGLContext and the second CloseWindow in the
  // list; with one window each appears once.
  ZweitesFenster = 1;
  Animationen = 0;
  bool done = false;
  AppIdle(done);
  EXPECT_TRUE(done);
  const std::vector<std::string> expected = {
      "StopForceFeedback", "StopDirectInput", "SchreibeTrackDatei", "SchreibeErgebnisDatei", "StopSoundSlot",
      "StopSoundSlot", "StopSoundSlot", "StopSoundSlot", "StopSoundSlot", "StopSoundSlot", "StopSoundSlot",
      "StopSoundSlot", "StopSoundSlot", "StopSoundSlot", "StopSoundSlot", "AviStop",
      // Animations off: the window turns black instead of fading.
      "FgwVBSelect", "FgwErase", "ZeigeVirtualBuffer", "Sleep", "FgfFreeFont", "Sleep", "ReleaseCurrent",
      "DeleteGLContext", "DeleteGLContext", "UnloadGLLibraries", "FgwVBSelect", "FgwErase",
      "ZeigeVirtualBuffer", "FgwVBFree", "FgwSetDisplayMode", "StarteProgramm", "CloseWindow", "CloseWindow",
      "TerminateApplication"};
  EXPECT_EQ(g_calls, expected);
  // No frame runs in the shut-down call.
  EXPECT_EQ(IdleZaehler, 0);
}

// The counterpart with the optional parts left out: no force feedback, sound or second window is
// switched on here, so their steps drop out and one context and one window remain. Counts suffice
// because the order is checked in ShutDownOrder.
TEST_F(LebenszyklusTest, ShutDownWithoutSecondWindowOrSound) {
  Beenden = 1;
  Animationen = 1;
  bool done = false;
  AppIdle(done);
  EXPECT_EQ(Count("StopForceFeedback"), 0);
  EXPECT_EQ(Count("StopSoundSlot"), 0);
  // With animations on, the picture is faded once where ShutDownOrder has the window erased to
  // black.
  EXPECT_EQ(Count("FadeScreen"), 1);
  EXPECT_EQ(Count("DeleteGLContext"), 1);
  EXPECT_EQ(Count("CloseWindow"), 1);
}

// The table fixes the precedence. A crash decides first, even before lift-off. Otherwise a video
// needs both Abgehoben and Gelandet, and Aussenlandung then picks between the two landing videos:
// 0, 1, 1, 1 gives aussenlandung.avi, while 0, 0, 1, 1 gives none. Animationen 0 suppresses the
// video in every row that has it.
TEST_F(LebenszyklusTest, EndVideoByOutcome) {
  struct Case {
    const char* name;
    std::int32_t animationen;
    Byte absturz, abgehoben, gelandet, aussenlandung;
    const char* video;  // "" = none
  } cases[] = {
      {"crash", 1, 1, 1, 1, 0, "KOSTREL.EXE absturz.avi"},
      {"crash wins over every other flag", 1, 1, 1, 1, 1, "KOSTREL.EXE absturz.avi"},
      {"crash before lift-off", 1, 1, 0, 0, 0, "KOSTREL.EXE absturz.avi"},
      {"out-landing", 1, 0, 1, 1, 1, "KOSTREL.EXE aussenlandung.avi"},
      {"landed on an airfield", 1, 0, 1, 1, 0, "KOSTREL.EXE geschafft.avi"},
      {"quit in the air", 1, 0, 1, 0, 0, ""},
      {"quit before lift-off", 1, 0, 0, 0, 0, ""},
      {"ground-run flags without lift-off", 1, 0, 0, 1, 1, ""},
      {"animations off", 0, 1, 1, 1, 0, ""},
      {"animations off after landing", 0, 0, 1, 1, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_started.clear();
    Beenden = 1;
    Animationen = c.animationen;
    Absturz = c.absturz;
    Abgehoben = c.abgehoben;
    Gelandet = c.gelandet;
    Aussenlandung = c.aussenlandung;
    // The program start has to pass the observer here, since its command, folder, priority and
    // wait are what is compared. The other steps stay skipped.
    g_allowed = {"StarteProgramm"};
    bool done = false;
    AppIdle(done);
    std::vector<Started> expected;
    // An empty video string stands for no video, leaving one expected start instead of two. When
    // there is a video it must come first, ahead of the selection program, and the two differ in
    // their priority and wait values.
    if (*c.video) expected.push_back({c.video, "/base/Daten\\Anim\\", 2, 2});
    expected.push_back({"Kordamo.EXE", "/base/EXE\\", 0, 1});
    // Fatal on purpose: the loop below indexes g_started by the expected size and would read past
    // its end if a start were missing.
    ASSERT_EQ(g_started.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(g_started[i].command, expected[i].command);
      EXPECT_EQ(g_started[i].folder, expected[i].folder);
      EXPECT_EQ(g_started[i].priority, expected[i].priority);
      EXPECT_EQ(g_started[i].wait, expected[i].wait);
    }
  }
}

TEST_F(LebenszyklusTest, FreeSoundBuffersStopsEverySlot) {
  // The slots have to be really loaded and stopped here. With Record in place StopSoundSlot would
  // be skipped and the loaded flags would stay set.
  SetCallObserver(nullptr);
  SoundAvailable = 1;
  SoundOn = 1;
  // Slots count from 1. The slot's remainder by 2 alternates the third argument, so slots started
  // with 1 and with 0 are both among those to be stopped.
  for (int slot = 1; slot <= 11; ++slot) PlaySoundSlot("x.wav", slot, slot % 2, 50, 50, -1);
  for (int slot = 1; slot <= 11; ++slot) EXPECT_TRUE(SoundSlotLoaded[slot]);
  FreeSoundBuffers();
  for (int slot = 1; slot <= 11; ++slot) EXPECT_FALSE(SoundSlotLoaded[slot]) << slot;
  // Without sound hardware nothing is loaded and nothing is stopped.
  SoundAvailable = 0;
  // Slot 3 was emptied by the call above, so a flag that is still false shows that this call
  // loaded nothing.
  PlaySoundSlot("x.wav", 3, 0, 50, 50, -1);
  EXPECT_FALSE(SoundSlotLoaded[3]);
  // Nothing was recorded while the observer was out, so the count below starts from zero and
  // covers just this second call.
  SetCallObserver(Record);
  FreeSoundBuffers();
  EXPECT_EQ(Count("StopSoundSlot"), 0);
}

TEST_F(LebenszyklusTest, WarmUpTurnRestoresTheHeadingBitForBit) {
  // The values include quarter, half and full turns in the code's own measure, 90 / 57.3 =
  // 1.5706806 for instance, along with a negative, a tiny and a non-terminating one. Stepping
  // forward and back again in single precision could leave a rounding error in such headings.
  const float headings[] = {0.0f, 1.5706806f, -3.1413613f, 6.2827225f, 0.1f, 1e-7f, -123.456f, 2.0f / 3.0f};
  for (float heading : headings) {
    SCOPED_TRACE(heading);
    g_calls.clear();
    Kurs = heading;
    FrameZaehler = 7;
    RundumVorladen();
    // Compares the bytes, because a float comparison would accept -0.0 for 0.0.
    EXPECT_EQ(std::memcmp(&Kurs, &heading, sizeof heading), 0);
    EXPECT_EQ(StartKurs, heading);
    // The pictures of the turn do not count as frames: the counter keeps the value it had before.
    EXPECT_EQ(FrameZaehler, 7);
    // 35 headings from the start heading on.
    EXPECT_EQ(Count("RenderScene"), 35);
    EXPECT_EQ(Count("Fluglage"), 35);
    // The scene is rendered, but no picture of the turn is brought to the window.
    EXPECT_EQ(Count("SwapWindow"), 0);
  }
}

// Headings so large that a 10-degree step changes them by a coarse amount or
// not at all in single precision (from a runway heading of about 2.4e8
// degrees on): the turn still ends after 35 pictures.
TEST_F(LebenszyklusTest, WarmUpTurnEndsForAHugeHeading) {
  // The time limit turns an endless turn into a failed test. The lambda reports a wrong count or
  // heading by returning false, which fails the check as well.
  EXPECT_TRUE(gwtest::EndsWithin(20, [] {
    // A step is 10 / 57.3 = 0.1745. Near 2.4e8 / 57.3, about 4.19e6, floats lie 0.25 apart, so a
    // step becomes 0.25; at 5.0e6 they lie 0.5 apart and the step is lost altogether. A loop
    // ending on the heading reached would then go wrong, whereas a count of pictures still works.
    for (float heading : {2.4e8f / 57.3f, 5.0e6f, -5.0e6f, 3.0e38f}) {
      g_calls.clear();
      Kurs = heading;
      RundumVorladen();
      if (Count("RenderScene") != 35 || Kurs != heading) return false;
    }
    return true;
  }));
}

TEST_F(LebenszyklusTest, WarmUpTurnSeesEveryHeading) {
  // The heading the scene is rendered at, recorded at each picture.
  static std::vector<float> seen;
  seen.clear();
  // The lambda captures nothing, so it can serve as a plain function like Record; it reaches the
  // vector because that is static. It reads Kurs at the moment the picture is due, which the
  // restored heading afterwards cannot show.
  SetCallObserver([](const char* name) {
    if (std::string(name) == "RenderScene") seen.push_back(Kurs);
    return false;
  });
  Kurs = 0.5f;
  RundumVorladen();
  // Fatal, since the lines below take the first element and index 34.
  ASSERT_EQ(seen.size(), 35u);
  EXPECT_EQ(seen.front(), 0.5f);
  // 35 pictures make 34 steps, so the last heading is 340 degrees on: 0.5 + 5.934 = 6.434. The
  // tolerance is wider than that of a single step because the rounding of the steps adds up.
  EXPECT_NEAR(seen[34], 0.5f + 340.0f / 57.3f, 1e-4);
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_NEAR(seen[i] - seen[i - 1], 10.0f / 57.3f, 1e-5);
  EXPECT_EQ(Kurs, 0.5f);
}

// Asks for the command directly, without a shut-down around it. Clearing Gelandet alone turns the
// landing into a flight ended in the air, and the answer becomes the empty string.
TEST_F(LebenszyklusTest, EndVideoCommand) {
  Absturz = 0;
  Abgehoben = 1;
  Gelandet = 1;
  Aussenlandung = 0;
  EXPECT_EQ(EndVideoKommando(), "KOSTREL.EXE geschafft.avi");
  Gelandet = 0;
  EXPECT_EQ(EndVideoKommando(), "");
}

TEST_F(LebenszyklusTest, DroppedExceptionsLeaveTheStateAlone) {
  FrameZaehler = 12;
  // make_exception_ptr supplies the exception without a throw. Handing it over must neither count
  // a frame nor ask for the shut-down.
  ErsatzExceptionHandler(std::make_exception_ptr(std::runtime_error("x")));
  EXPECT_EQ(FrameZaehler, 12);
  EXPECT_EQ(Beenden, 0);
}

}  // namespace

// --- Start-up on the demo's start file, every other subsystem skipped -------------

namespace {

// The demo start file with some of its lines replaced (1-based line numbers).
std::string DemoStartinfo(const std::vector<std::pair<int, std::string>>& lines) {
  std::string text = gwtest::ReadFile(std::string(GW_DEMO_DIR) + "/Daten/startinfo.txt");
  std::vector<std::string> out;
  std::stringstream in(text);
  // getline cuts at the line feed and leaves a carriage return at the end of the line.
  for (std::string l; std::getline(in, l);) out.push_back(l);
  // A replacement gets its own carriage return to match the untouched lines. Numbers are 1-based,
  // so {43, "3"} sets element 42 to "3\r"; at() throws if the start file has fewer lines.
  for (const auto& [n, value] : lines) out.at(n - 1) = value + "\r";
  std::string joined;
  for (const auto& l : out) joined += l + "\n";
  return joined;
}

// The value JoystickVorhanden takes on when the start-up reaches InitJoystick: 1 for a joystick
// found, 0 for none.
Byte g_joystick_answers = 0;

// InitJoystick is skipped like everything else, so its result is set here, at the point where the
// start-up would get it. The g_allowed list plays no part in this observer.
bool RecordStartUp(const char* name) {
  g_calls.emplace_back(name);
  if (std::string(name) == "InitJoystick") JoystickVorhanden = g_joystick_answers;
  return false;
}

// Auto-coordination goes off when a rudder joystick (input 2 or 4) is really found and the debug
// value is not 99. If input 2 finds no joystick, the start-up falls back: JoystickAktiv stays 0,
// auto-coordination stays on and one message box appears.
TEST_F(LebenszyklusTest, StartUpInputAndDebugSetUp) {
  struct Case {
    const char* name;
    int eingabe, debug;
    Byte joystick;
    Byte aktiv, auto_koordination;
    int message_boxes;
  } cases[] = {
      {"keyboard", 0, 0, 0, 0, 1, 0},
      {"joystick found", 1, 0, 1, 1, 1, 0},
      {"rudder joystick found", 2, 0, 1, 1, 0, 0},
      {"force-feedback rudder joystick found", 4, 0, 1, 1, 0, 0},
      {"no joystick found", 2, 0, 0, 0, 1, 1},
      {"debug 99 keeps auto-coordination", 4, 99, 1, 1, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gwtest::BaseFolder base("startup");
    base.Write("Daten/startinfo.txt",
               DemoStartinfo({{31, std::to_string(c.eingabe)}, {32, std::to_string(c.debug)}}));
    base.EnterExe();
    g_calls.clear();
    g_joystick_answers = c.joystick;
    // These globals keep their values from the previous row; without the reset an active joystick
    // could carry over into the row where none is found.
    JoystickVorhanden = 0;
    JoystickAktiv = 0;
    SetCallObserver(RecordStartUp);
    FormCreate();
    EXPECT_EQ(JoystickAktiv, c.aktiv);
    EXPECT_EQ(Autokoordination, c.auto_koordination);
    EXPECT_EQ(Count("MessageBoxInfo"), c.message_boxes);
    // Expected once with an active joystick and not at all without one, so the flag doubles as the
    // count.
    EXPECT_EQ(Count("JoystickMittelwerte"), c.aktiv);
    EXPECT_EQ(Count("SetExceptionHandler"), 1);
  }
}

TEST_F(LebenszyklusTest, StartUpOrder) {
  gwtest::BaseFolder base("startup");
  // Language 3 is shown with the second language's texts.
  base.Write("Daten/startinfo.txt", DemoStartinfo({}));
  base.EnterExe();
  SetCallObserver(RecordStartUp);
  FormCreate();
  // The loading phase: each progress value, then the calls of its row.
  const std::vector<std::string> expected = {"InitDisplay",
                                             "InitOpenGL",
                                             "LoadTextFont",
                                             "LadeFonts",
                                             "LoadJpgScaled",
                                             "ShowIntroPicture",
                                             "ShowLoadProgress",
                                             "ReadHeightsHeader",
                                             "ReadLRTileIndex",
                                             "ReadHRTileIndex",
                                             "LoadHeights",
                                             "ReadKumpelinfo",
                                             "LadeACdata",
                                             "PreparePolars",
                                             "ShowLoadProgress",
                                             "LadeCockpitLayout",
                                             "ReadAirportinfo",
                                             "InitStartSituation",
                                             "InitTerrainConstants",
                                             "BuildNearMesh",
                                             "ComputeNearMeshDistances",
                                             "SelectLRBlock",
                                             "ShowLoadProgress",
                                             "BuildFarMesh",
                                             "TerrainInitHook",
                                             "ShowLoadProgress",
                                             "LoadLRBlock",
                                             "ShowLoadProgress",  // 35: the hi-res tiles are off at the start
                                             "ShowLoadProgress",
                                             "LoadSkyTextures",
                                             "ShowLoadProgress",
                                             "LoadCloudTexture",
                                             "ShowLoadProgress",
                                             "LoadFlareTextures",
                                             "ShowLoadProgress",
                                             "LadeThermikKarte",
                                             "InitThermik",
                                             "ErzeugeWolkenformen",
                                             "ShowLoadProgress",
                                             "ErzeugeThermiken",
                                             "InitThermikListe",
                                             "DrawSunAndFlares",
                                             "UpdateThermikSicht",
                                             "BerechneWolkenSchatten",
                                             "ShowLoadProgress",
                                             "InitCockpitPuffer",
                                             "LoadCockpitBitmap",
                                             "LoadCockpitPanel",
                                             "InitAufgabe",
                                             "PrepareICAOMap",
                                             "CentreMap",
                                             "ShowLoadProgress",
                                             "ShowLoadProgress",
                                             "CollectPlacedObjectTypes",
                                             "ShowLoadProgress",
                                             "LoadZusatzVerkehr",
                                             "LoadAlleObjektTypen",
                                             "ShowLoadProgress",
                                             "LoadFlugzeugModelle",
                                             "InitKonkurrenten",
                                             "LoadPlacedObjects",
                                             "PlaceAirportObjects",
                                             "LoadOutlandingFieldModels",
                                             "BucketStaticObjects",
                                             "BuildAutogen",
                                             "GenerateOutlandingFields",
                                             "ShowLoadProgress",
                                             "ReadPatchInfo",
                                             "InitPatchCellMap",
                                             "MakePlatzRouten",
                                             "InitPlatzVerkehr",
                                             "LoadCockpitHebel",
                                             "RegisterGroundObjects",
                                             "InitEndanflug",
                                             "ShowLoadProgress",
                                             "SelectNaechstenFlugplatz",
                                             "InitSound",
                                             "SetMasterVolume",
                                             "SetMasterVolume",
                                             "LoadLoopSounds",
                                             "ShowLoadProgress",
                                             "FgwSet3DViewport",
                                             "ShowLoadProgress",
                                             "FocusWindow",
                                             "ShowMouseCursor",
                                             "FindFluegelspitzen",
                                             "Fluglage",
                                             "Positionsberechnung",
                                             "BerechneRuhelage",
                                             "UpdateWinkelSinCos",
                                             "BuildMatrizen",
                                             "SetIdleHandler",
                                             "SetExceptionHandler"};
  // The recording runs on into the warm-up turn, so just its first part is compared. The min keeps
  // the iterator inside g_calls when fewer calls came in; the comparison then fails in the
  // ordinary way.
  std::vector<std::string> before_warm_up(g_calls.begin(),
                                          g_calls.begin() + std::min(g_calls.size(), expected.size()));
  EXPECT_EQ(before_warm_up, expected);
  // Then the warm-up turn, and nothing after it.
  EXPECT_EQ(g_calls.back(), "RenderScene");
  // The 35 warm-up pictures leave the counter at zero, so the first real frame starts the count.
  EXPECT_EQ(FrameZaehler, 0);
  EXPECT_EQ(GemesseneFPS, 15.0f);
  // Fits the assumed 15 frames a second: 1,000,000 / 15 = 66,666.7, cut to a whole number.
  EXPECT_EQ(FrameDauer, 66666);
  EXPECT_EQ(LetzteFPSMessung, 0.0f);
}

TEST_F(LebenszyklusTest, LanguageThreeShowsTheSecondLanguage) {
  gwtest::BaseFolder base("startup");
  base.Write("Daten/startinfo.txt", DemoStartinfo({{43, "3"}}));
  base.EnterExe();
  SetCallObserver(RecordStartUp);
  FormCreate();
  EXPECT_EQ(Sprache, 2);
  // Checks a text as well as the number, so that the second language's texts must really have been
  // loaded.
  EXPECT_EQ(TextA[2].str(), "Autocoordination enabled");
}

}  // namespace

namespace {

TEST_F(LebenszyklusTest, TheAltimeterIsSetToTheStartAirfield) {
  gwtest::BaseFolder base("altimeter");
  base.Write("Daten/startinfo.txt", DemoStartinfo({{19, "2"}}));
  base.EnterExe();
  SetCallObserver(RecordStartUp);  // the airfield file is not read: its record is set here
  Flugplaetze[2].Bezugspunkt.z = -500.0f;
  FormCreate();
  // 1020 - 0.1142 * 500 = 962.9: the setting falls as the airfield lies higher.
  EXPECT_NEAR(Hoehenmessereinstellung, 1020.0 - 0.1142 * 500.0, 1e-3);
  EXPECT_NEAR(HoehenmesserNullZ, -500.0, 0.01);  // the altimeter reads zero at the airfield
}

}  // namespace

namespace {

// Throws from inside the observed step, as a failed write there would. The name is recorded before
// the throw, so a repeated attempt would be seen too.
bool FailTheTrackFile(const char* name) {
  g_calls.emplace_back(name);
  if (std::string(name) == "SchreibeTrackDatei") throw std::runtime_error("disk full");
  return false;
}

TEST_F(LebenszyklusTest, AFailingShutDownStepDoesNotStopTheOthersNorRepeat) {
  SetCallObserver(FailTheTrackFile);
  Beenden = 1;
  bool done = false;
  // The failing step is the third in ShutDownOrder, so nearly the whole shut-down still lies
  // ahead. The exception must not leave AppIdle, and a count of 1 for the later steps shows that
  // they ran without the sequence starting over.
  AppIdle(done);
  EXPECT_TRUE(done);
  // The result file is still written, the display restored and the
  // selection program started.
  EXPECT_EQ(Count("SchreibeErgebnisDatei"), 1);
  EXPECT_EQ(Count("FgwSetDisplayMode"), 1);
  EXPECT_EQ(Count("StarteProgramm"), 1);
  EXPECT_EQ(Count("TerminateApplication"), 1);
}

}  // namespace
