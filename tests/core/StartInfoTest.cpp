/*
 * Writes small start files into a temporary base folder, lets gw::ReadStartInfo read them and
 * compares the gw globals, the captured warnings or the thrown StartupError with what the lines
 * should give. StartFile supplies 78 usable lines, so a test overrides just those it is about and
 * calls Read. The globals outlive a test, so tables whose cases must not influence each other fork
 * a child per case and get the verdict back as its exit code. Warnings have to be captured before
 * Read, since they arise during it.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>

#include "core/StartInfo.h"
#include "platform/Dateien.h"
#include "platform/Report.h"
#include "support/TestSupport.h"
#include "world/AktuellerFlugplatz.h"

namespace {

// A start file: the 78 fixed lines (1-based) with overrides, and the
// competitor lines that follow line 33.
struct StartFile {
  // Keyed by the fixed line number, which is also the physical one as long as there are no
  // competitors.
  std::map<int, std::string> lines;
  std::vector<std::string> competitors;
  gwtest::BaseFolder base{"start"};

  StartFile() {
    for (int i = 1; i <= 78; ++i) lines[i] = "0";
    lines[1] = "Pilot";
    lines[2] = "Club";
    lines[3] = "D-1234";
    lines[4] = "3";
    lines[5] = "Demo";
    lines[6] = "Demo";
    lines[7] = "4";
    lines[8] = "3.0";
    lines[9] = "90";
    lines[10] = "1.0";
    lines[11] = "43200";
    lines[19] = "2";
    lines[20] = "5";
    lines[41] = "60";
    lines[43] = "2";
    lines[44] = "1";
    lines[68] = "";
    lines[70] = "7.0";
    lines[74] = "32";
  }

  void Read() {
    std::string s;
    for (int i = 1; i <= 78; ++i) {
      s += lines[i] + "\r\n";
      if (i == 33)
        for (const auto& c : competitors) s += c + "\r\n";
    }
    base.Write("Daten/startinfo.txt", s);
    base.EnterExe();
    gw::ReadStartInfo();
  }
};

TEST(StartInfo, ReadsTheFixedLinesFromTheBaseFolder) {
  StartFile f;
  f.lines[1] = "   Pilot with blanks   ";
  f.lines[2] = "A text of more than thirty-five characters is cut";
  f.lines[3] = "  kept  ";
  f.Read();
  EXPECT_EQ(gw::BasisPfad, f.base.root());
  EXPECT_EQ(gw::CurrentFolder(), f.base.root());  // the base folder becomes the current folder
  EXPECT_EQ(gw::ErgebnisText1, "Pilot with blanks");
  EXPECT_EQ(gw::ErgebnisText2, "A text of more than thirty-five cha");
  EXPECT_EQ(gw::ErgebnisText3, "  kept  ");
  EXPECT_EQ(gw::BildBreite, 1024);
  EXPECT_EQ(gw::BildHoehe, 768);
  EXPECT_EQ(gw::LandschaftName, "Demo");
  // Degrees become radians with the divisor 57.3 instead of 180/pi, so 90 gives about 1.5707.
  EXPECT_FLOAT_EQ(gw::Windrichtung, 90.0f / 57.3f);
  EXPECT_EQ(gw::StartZeit, 43200);
  EXPECT_EQ(gw::Sprache, 2);
  EXPECT_EQ(gw::Farbtiefe, 32);
  EXPECT_EQ(gw::AktFlugplatz, 2);
  EXPECT_FLOAT_EQ(gw::VorigerFlugplatz, 2.0f);
  EXPECT_EQ(gw::KonkurrentZielFlugplatz, 5);
  EXPECT_EQ(gw::LinearFilter, 0);
  EXPECT_EQ(gw::TerrainMipmaps, 1);
}

// One line's value and what it gives.
struct Korrektur {
  int line;
  const char* value;
  // Evaluated in the child after Read, where the globals hold the result of this one case.
  std::function<bool()> holds;
  const char* what;
};

TEST(StartInfo, CorrectionsAndDerivedValues) {
  // Lines not named in a case keep the StartFile values. The exact == on floats works because the
  // results are representable (25 / 10 = 2.5, 3 halved = 1.5) or compared with a float literal
  // such as 0.1f, not a double. Volume shows the rounding: 100 / 6 = 16.67 gives 17, while 15 / 6
  // = 2.5 lies midway and goes to the even 2.
  const Korrektur cases[] = {
      {4, "-3", [] { return gw::BildBreite == 1024 && gw::BildHoehe == 768; }, "-3 like 3"},
      {4, "6", [] { return gw::BildBreite == 1600 && gw::BildHoehe == 1200; }, "6"},
      {4, "0", [] { return gw::BildBreite == 1024 && gw::BildHoehe == 768; }, "0 falls back to 1024x768"},
      {4, "9", [] { return gw::BildBreite == 1024 && gw::BildHoehe == 768; }, "9 falls back to 1024x768"},
      {7, "0", [] { return gw::WetterStufe == 1; }, "weather 0 becomes 1"},
      {8, "0", [] { return gw::Windstaerke == 0.1f && gw::WindVorhanden == 1; }, "wind 0 becomes 0.1"},
      {8, "-2", [] { return gw::Windstaerke == -2.0f && gw::WindVorhanden == 0; }, "negative wind kept"},
      {10, "0", [] { return gw::Turbulenzstaerke == 0.5f; }, "turbulence 0 -> 1 -> halved"},
      {10, "3", [] { return gw::Turbulenzstaerke == 1.5f; }, "turbulence halved"},
      {13, "2", [] { return gw::SoundAvailable == 0; }, "sound only with 1"},
      {41, "100", [] { return gw::Lautstaerke == 17; }, "volume 100 / 6 rounded"},
      {41, "15", [] { return gw::Lautstaerke == 2; }, "volume 2.5 rounds to even"},
      {44, "0", [] { return gw::ImperialUnits == 1 && gw::Umrechnungsfaktoren[0] == 3.281f; },
       "units 0 imperial"},
      {44, "2", [] { return gw::ImperialUnits == 1 && gw::Umrechnungsfaktoren[4] == 0.75024f; },
       "units 2 imperial"},
      {44, "1", [] { return gw::ImperialUnits == 0 && gw::Umrechnungsfaktoren[2] == 1.0f; },
       "units 1 metric"},
      {55, "1", [] { return gw::ZAchseBremsklappen == 0; }, "Z axis 1 -> 0"},
      {55, "-1", [] { return gw::ZAchseBremsklappen == 1; }, "Z axis -1 -> 1"},
      {58, "25", [] { return gw::RuderFaktor == 2.5f; }, "rudder factor / 10"},
      {69, "5", [] { return gw::ReduzierteObjektdetails == 1; }, "reduced details 5 -> 1"},
      {70, "-1", [] { return gw::KopfBewegungsfaktor == 7.0f; }, "negative head factor -> 7"},
      {71, "5", [] { return gw::Haubeneffekt == 0; }, "canopy only with 1"},
      {74, "0", [] { return gw::Farbtiefe == 16; }, "colour depth 0 -> 16"},
      {77, "1", [] { return gw::ZweitesFenster == 0; }, "layout without the wish"},
      {65, "9000000000000000000", [] { return gw::VideoBudget < 0; },
       "an absurd disk reserve leaves no budget"},
  };
  for (const auto& c : cases) {
    pid_t pid = fork();  // each case from a zeroed state
    if (pid == 0) {
      StartFile f;
      f.lines[c.line] = c.value;
      f.Read();
      // _exit ends the child at once: it must not return into gtest and run the remaining tests a
      // second time, nor flush output buffers copied from the parent.
      _exit(c.holds() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // WEXITSTATUS has a meaning just after a normal exit, so WIFEXITED is asked first; a child
    // killed by a signal counts as a failed case.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "line " << c.line << " = " << c.value << ": " << c.what;
  }
}

TEST(StartInfo, SecondWindowTurnsTheTurnpointRuleToTwo) {
  StartFile f;
  f.lines[17] = "1";
  f.lines[40] = "1";
  f.lines[77] = "1";
  f.Read();
  EXPECT_EQ(gw::ZweitesFenster, 1);
  EXPECT_EQ(gw::WendepunktModus, 2);
}

TEST(StartInfo, TaskStartsAndTheFinishAirfield) {
  struct Case {
    const char* start_art;
    const char* weather;
    int competitors;
    int ziel;
    int wetter;
  } cases[] = {
      {"4", "4", 0, 2, 4},  // out-and-return: the finish is the start airfield
      {"2", "4", 0, 5, 4},  // goal flight keeps line 20
      {"3", "4", 5, 2, 6},  // task with competitors: at least weather 6
      {"9", "4", 5, 5, 4},  // free flight with competitors keeps the weather
  };
  for (const auto& c : cases) {
    pid_t pid = fork();
    if (pid == 0) {
      StartFile f;
      f.lines[18] = c.start_art;
      f.lines[7] = c.weather;
      f.lines[33] = std::to_string(c.competitors);
      // "Pilot0" and ten blanks make 16 characters: 15 fill the name field, the last one stands
      // before the type 1 and the skill 5.
      for (int i = 0; i < c.competitors; ++i)
        f.competitors.push_back("Pilot" + std::to_string(i) + "          1 5");
      f.Read();
      _exit(gw::ZielFlugplatz == c.ziel && gw::WetterStufe == c.wetter ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "StartArt " << c.start_art;
  }
}

// The name is a fixed field of 15 characters, blanks included, and the numbers start right behind
// it. The second entry has no blank there, so "A_Fifteen_Char_2 9" must split into the name, type
// 2 and skill 9. Text after the skill is ignored.
TEST(StartInfo, CompetitorLinesShiftTheFixedLines) {
  StartFile f;
  f.lines[33] = "2";
  f.competitors = {"Meier          3 7 rest of line", "A_Fifteen_Char_2 9"};
  f.lines[34] = "1";  // physical line 36
  f.lines[36] = "1";
  f.Read();
  EXPECT_EQ(gw::AnzahlKonkurrenten, 2);
  EXPECT_EQ(gw::KonkurrentErgebnisse[0].Name, "Meier          ");
  EXPECT_EQ(gw::KonkurrentErgebnisse[0].Typ, 3);
  EXPECT_EQ(gw::KonkurrentErgebnisse[0].Koennen, 7);
  EXPECT_EQ(gw::KonkurrentErgebnisse[1].Name, "A_Fifteen_Char_");
  EXPECT_EQ(gw::KonkurrentErgebnisse[1].Typ, 2);
  EXPECT_EQ(gw::KonkurrentErgebnisse[1].Koennen, 9);
  EXPECT_EQ(gw::SichtwechselErlaubt, 1);
  EXPECT_EQ(gw::ThermikAnzeigeErlaubt, 1);
  EXPECT_EQ(gw::Sprache, 2);
}

TEST(StartInfo, MoreThanTwentyOneCompetitorsAreCutAndTheLinesStillSkipped) {
  StartFile f;
  f.lines[33] = "25";
  for (int i = 0; i < 25; ++i)
    f.competitors.push_back("P" + std::to_string(i) + std::string(14 - std::to_string(i).size(), ' ') +
                            "1 2");
  f.lines[43] = "1";
  gw::CaptureWarnings(true);
  f.Read();
  EXPECT_EQ(gw::AnzahlKonkurrenten, 21);
  EXPECT_EQ(gw::KonkurrentErgebnisse[20].Name, "P20            ");
  EXPECT_EQ(gw::Sprache, 1);  // the fixed lines after the list are found
  EXPECT_NE(gw::CapturedWarnings().find("line 33"), std::string::npos);
}

TEST(StartInfo, AHugeCompetitorCountEndsWithTheFile) {
  // Two billion competitor lines announced, none there: the fixed lines
  // after line 33 become the first 21 competitors and the rest of the file
  // is skipped.  The reading ends with the file, or at once with the first
  // checked line when a real number among them left a read error pending.
  for (const char* zeile70 : {"7", "7.0"}) {
    SCOPED_TRACE(zeile70);
    StartFile f;
    f.lines[33] = "2000000000";
    f.lines[70] = zeile70;
    // With "7" the reading runs to the end of the file, where the missing colour depth counts as 0
    // and becomes 16; with "7.0" a StartupError is the expected end.
    const bool fehler = std::string(zeile70) == "7.0";
    EXPECT_TRUE(gwtest::EndsWithin(20, [&] {
      gw::CaptureWarnings(true);
      try {
        f.Read();
      } catch (const gw::StartupError&) {
        return fehler;
      }
      return !fehler && gw::AnzahlKonkurrenten == 21 && gw::Farbtiefe == 16 &&
             gw::CapturedWarnings().find("line 33") != std::string::npos;
    }));
  }
}

TEST(StartInfo, IndicesOutsideTheirTablesAreReportedAndReplacedByZero) {
  StartFile f;
  f.lines[19] = "150";
  f.lines[33] = "3";
  // Skills outside 0 .. 10 are cut to it (a very low one would turn the
  // competitors' thermal factor negative).
  f.competitors = {"Meier          4711 3", "Lang           2 -30", "Kurz           2 12"};
  gw::CaptureWarnings(true);
  f.Read();
  EXPECT_EQ(gw::StartFlugplatz, 0);
  EXPECT_EQ(gw::AktFlugplatz, 0);
  EXPECT_EQ(gw::KonkurrentErgebnisse[0].Typ, 0);
  EXPECT_EQ(gw::KonkurrentErgebnisse[1].Koennen, 0);
  EXPECT_EQ(gw::KonkurrentErgebnisse[2].Koennen, 10);
  const std::string w = gw::CapturedWarnings();
  EXPECT_NE(w.find("line 19"), std::string::npos);
  EXPECT_NE(w.find("line 34"), std::string::npos);
  EXPECT_NE(w.find("line 35: skill -30 of competitor Lang is outside 0 .. 10; 0 is used"), std::string::npos)
      << w;
  EXPECT_NE(w.find("line 36: skill 12 of competitor Kurz is outside 0 .. 10; 10 is used"), std::string::npos)
      << w;
}

// A cloud picture other than the two sprites draws no clouds: the start-up
// says so once, naming the line (which the competitor lines shift).
TEST(StartInfo, ACloudPictureOtherThanTheTwoSpritesIsReportedWithItsLine) {
  struct Fall {
    const char* wert;
    int konkurrenten;
    const char* meldung;  // empty: none
  } faelle[] = {
      {"2", 0,
       "startinfo.txt, line 50: cloud picture 2 is neither the soft (0) nor the round sprite (1); no "
       "clouds and no cloud shadows are drawn"},
      {"-1", 2, "startinfo.txt, line 52: cloud picture -1 is neither"},
      {"0", 0, ""},
      {"1", 2, ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.wert);
    StartFile f;
    f.lines[33] = std::to_string(fall.konkurrenten);
    for (int k = 0; k < fall.konkurrenten; ++k) f.competitors.push_back("Meier          1 3");
    f.lines[50] = fall.wert;
    // Capturing has to begin empty for each case, or "0" and "1" would find the message of an
    // earlier case.
    gw::CaptureWarnings(true);
    f.Read();
    const std::string w = gw::CapturedWarnings();
    gw::CaptureWarnings(false);
    EXPECT_EQ(gw::WolkenBild, std::stoi(fall.wert));
    EXPECT_EQ(gw::Animationen, 0) << "the next line is read as before";
    if (*fall.meldung) {
      EXPECT_NE(w.find(fall.meldung), std::string::npos) << w;
      // One line break means one message, so nothing else in this start file may warn.
      EXPECT_EQ(std::count(w.begin(), w.end(), '\n'), 1) << w;
    } else {
      EXPECT_EQ(w.find("cloud picture"), std::string::npos) << w;
    }
  }
}

TEST(StartInfo, VideoPathFallsBackAndNeverTruncatesAnExistingFile) {
  StartFile f;
  f.base.Write("Videos/mine.avi", "precious video data");
  // The outer blanks must go, but the spelling stays as given, although the file on disk differs
  // in case.
  f.lines[68] = "  " + f.base.Path("videos/MINE.avi") + "  ";
  f.lines[65] = "0";
  f.Read();
  EXPECT_EQ(gw::VideoDatei, f.base.Path("videos/MINE.avi"));
  EXPECT_EQ(gwtest::ReadFile(f.base.Path("Videos/mine.avi")), "precious video data");
  // The budget counts the old file's size.
  EXPECT_GT(gw::VideoBudget, 0);
}

// An empty path, a bare "x" and a path in a missing folder give the same default below the base
// folder, compared in the stored form with backslashes.
TEST(StartInfo, VideoPathDefaults) {
  const char* cases[] = {"", "x", "/no/such/folder/video.avi"};
  for (const char* c : cases) {
    pid_t pid = fork();
    if (pid == 0) {
      StartFile f;
      f.lines[68] = c;
      f.Read();
      _exit(gw::VideoDatei == gw::BasisPfad + "daten\\Videos\\Gleitwerk.avi" ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "line 68 = \"" << c << "\"";
  }
}

// Missing texts read as empty and missing numbers as 0, without an error. The corrections then
// treat them like a written 0: colour depth 16, weather 1, wind 0.1.
TEST(StartInfo, AFileThatEndsEarlyReadsZerosAndTheCorrections) {
  gwtest::BaseFolder base("short");
  base.Write("Daten/startinfo.txt", "a\r\nb\r\nc\r\n2\r\nDemo\r\n");
  base.EnterExe();
  gw::ReadStartInfo();
  EXPECT_EQ(gw::BildBreite, 800);
  EXPECT_EQ(gw::LandschaftName, "Demo");
  EXPECT_EQ(gw::FlugzeugTyp, "");
  EXPECT_EQ(gw::Farbtiefe, 16);
  EXPECT_EQ(gw::WetterStufe, 1);
  EXPECT_FLOAT_EQ(gw::Windstaerke, 0.1f);
}

TEST(StartInfo, MissingFileOrBadLateLinesEndStartUpNamingFileAndLine) {
  {
    // A block of its own, so this base folder is gone before StartFile sets up the next.
    gwtest::BaseFolder base("missing");
    base.EnterExe();
    try {
      gw::ReadStartInfo();
      FAIL() << "no error";
    } catch (const gw::StartupError& e) {
      EXPECT_NE(std::string(e.what()).find("startinfo.txt"), std::string::npos);
    }
  }
  StartFile f;
  f.lines[72] = "yes";
  try {
    f.Read();
    FAIL() << "no error";
  } catch (const gw::StartupError& e) {
    EXPECT_NE(std::string(e.what()).find("line 72"), std::string::npos) << e.what();
  }
}

// Covers climbing with "..", an absolute path, a drive letter, and a name that goes down one
// folder and up two. The message must quote the name as written.
TEST(StartInfo, LandscapeAndGliderNamesThatLeaveTheBaseFolderEndStartUp) {
  struct Fall {
    int zeile;
    const char* name;
  } faelle[] = {{5, "..\\..\\Elsewhere"}, {6, "/etc"}, {6, "C:\\Gleitwerk"}, {5, "Alpen\\..\\..\\x"}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    StartFile f;
    f.lines[fall.zeile] = fall.name;
    try {
      f.Read();
      ADD_FAILURE() << "no error";
    } catch (const gw::StartupError& e) {
      EXPECT_NE(std::string(e.what()).find("line " + std::to_string(fall.zeile)), std::string::npos)
          << e.what();
      EXPECT_NE(std::string(e.what()).find(fall.name), std::string::npos) << e.what();
    }
  }
}

TEST(StartInfo, AMalformedEarlyLineIsReportedAtTheFirstCheckedLine) {
  StartFile f;
  f.lines[12] = "viel";
  try {
    f.Read();
    FAIL() << "no error";
  } catch (const gw::StartupError& e) {
    EXPECT_NE(std::string(e.what()).find("line 12"), std::string::npos) << e.what();
  }
}

}  // namespace
