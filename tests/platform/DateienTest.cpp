/*
 * Path lookup, writing, replacing and removal run here against real files in fresh temporary
 * folders. The tests plant files under one spelling, address them with other case and with
 * backslashes, and compare the answer as text with the spelling on disk, so a file system that
 * ignores case cannot hide a wrong result. Names read from data files are checked as plain
 * strings, with no folder behind them.
 */
#include "platform/Dateien.h"
#include "platform/Report.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace {

TEST(Dateien, ResolvesBackslashesAndAnyCase) {
  std::string root = gwtest::MakeTempFolder("files");
  gwtest::WriteFile(root + "Daten/Landschaften/Demo/heights.txh", "x");
  gwtest::WriteFile(root + "Daten/AC-Daten/Demo/DemoACdata.txt", "y");
  struct Case {
    const char* rel;
    const char* found;
  } cases[] = {
      {"daten\\Landschaften\\Demo\\heights.txh", "Daten/Landschaften/Demo/heights.txh"},
      {"DATEN\\landschaften\\DEMO\\HEIGHTS.TXH", "Daten/Landschaften/Demo/heights.txh"},
      {"Daten/AC-Daten/Demo/demoacdata.txt", "Daten/AC-Daten/Demo/DemoACdata.txt"},
      {"Daten\\\\AC-Daten\\.\\Demo\\DemoACdata.txt", "Daten/AC-Daten/Demo/DemoACdata.txt"},
  };
  // The last case also has a doubled separator and a "." part; both drop out, so only
  // Daten/AC-Daten/Demo is left in front of the file name.
  for (const auto& c : cases) {
    auto r = gw::ResolvePath(root + c.rel);
    ASSERT_TRUE(r) << c.rel;
    EXPECT_EQ(*r, root + c.found) << c.rel;
    EXPECT_TRUE(gw::FileExists(root + c.rel));
  }
  EXPECT_FALSE(gw::ResolvePath(root + "Daten\\Missing\\heights.txh"));
  EXPECT_FALSE(gw::FileExists(root + "Daten\\Landschaften"));  // a folder, not a file
  EXPECT_EQ(gw::FileSize(root + "daten\\landschaften\\demo\\HEIGHTS.txh"), 1);
  // -1 keeps a missing file apart from an empty one, whose size is 0.
  EXPECT_EQ(gw::FileSize(root + "nothing"), -1);
}

TEST(Dateien, WritesIntoExistingFoldersKeepingTheirSpelling) {
  std::string root = gwtest::MakeTempFolder("write");
  gwtest::WriteFile(root + "Daten/Allgemeines/results.txt", "old");
  auto existing = gw::ResolveForWrite(root + "daten\\allgemeines\\RESULTS.TXT");
  ASSERT_TRUE(existing);
  EXPECT_EQ(*existing, root + "Daten/Allgemeines/results.txt");
  // The file itself need not exist yet: its name keeps the caller's spelling, while the folders
  // before it take theirs from the disk.
  auto fresh = gw::ResolveForWrite(root + "DATEN\\Allgemeines\\flightpath.trs");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(*fresh, root + "Daten/Allgemeines/flightpath.trs");
  EXPECT_FALSE(gw::ResolveForWrite(root + "Daten\\Nirgends\\x.txt"));

  std::FILE* f = gw::OpenFile(root + "daten\\allgemeines\\flightpath.trs", "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("new", f);
  std::fclose(f);
  EXPECT_EQ(gwtest::ReadFile(root + "Daten/Allgemeines/flightpath.trs"), "new");
}

TEST(Dateien, NamesFromDataFilesStayInsideTheirFolder) {
  struct Case {
    const char* name;
    bool ok;
  } cases[] = {
      {"Demo", true},          {"Modelle\\haus.DDD", true}, {"haus..alt.DDD", true},
      {"..\\..\\etc\\passwd", false}, {"Demo/../../x", false},  {"/etc/passwd", false},
      {"\\windows\\x", false}, {"C:\\Daten\\x", false},    {"..", false},
  };
  // An empty reason means the name is accepted. Two dots count only as a whole path part, so
  // haus..alt.DDD passes while Demo/../../x fails; a leading separator of either kind or a drive
  // letter fails too.
  for (const auto& c : cases) EXPECT_EQ(gw::UnsafeNameReason(c.name).empty(), c.ok) << c.name;

  gw::CaptureWarnings(true);
  EXPECT_EQ(gw::DataFilePath("/base/Objekte/", "haus.DDD", "model", "x.txt"), "/base/Objekte/haus.DDD");
  // A refused name gives no path, and the warning has to quote the fourth argument, which tells
  // where the name was read.
  EXPECT_FALSE(gw::DataFilePath("/base/Objekte/", "..\\..\\secret", "model", "placedobjects.txt, line 4"));
  EXPECT_NE(gw::CapturedWarnings().find("placedobjects.txt, line 4"), std::string::npos);
  gw::CaptureWarnings(false);
}

TEST(Dateien, MakeFoldersReusesExistingSpelling) {
  std::string root = gwtest::MakeTempFolder("mk");
  gwtest::WriteFile(root + "Daten/x", "");
  ASSERT_TRUE(gw::MakeFolders(root + "daten\\Videos"));
  EXPECT_TRUE(gw::ResolvePath(root + "Daten/Videos"));
  // The last two parts do not exist, so the free space has to come from a folder above them.
  EXPECT_GT(gw::FreeDiskBytes(root + "Daten\\Videos\\nothing-yet\\x.avi"), 0);
}

}  // namespace

namespace {

// The whole-file writer either puts the new content under the name or leaves
// the name as it was, and never leaves its temporary file behind.
TEST(Dateien, WriteFileReplacingIsAllOrNothing) {
  std::string root = gwtest::MakeTempFolder("replace");
  gwtest::WriteFile(root + "Daten/Allgemeines/results.txt", "old flight");
  // An empty string reports success, any other text a failure. The carriage returns must arrive
  // unchanged.
  EXPECT_EQ(gw::WriteFileReplacing(root + "daten\\allgemeines\\RESULTS.TXT", "new\r\nflight\r\n"), "");
  EXPECT_EQ(gwtest::ReadFile(root + "Daten/Allgemeines/results.txt"), "new\r\nflight\r\n");
  EXPECT_FALSE(gw::FileExists(root + "Daten/Allgemeines/results.txt.tmp"));

  // A folder in the file's place, and a missing folder: refused, nothing written.
  gw::MakeFolders(root + "Daten/Allgemeines/flightpath.trs");
  EXPECT_NE(gw::WriteFileReplacing(root + "Daten\\Allgemeines\\flightpath.trs", "x"), "");
  EXPECT_NE(gw::WriteFileReplacing(root + "Daten\\Fehlt\\results.txt", "x"), "");
  EXPECT_FALSE(gw::FileExists(root + "Daten/Allgemeines/flightpath.trs.tmp"));

  EXPECT_TRUE(gw::RemoveFile(root + "daten\\allgemeines\\results.txt"));
  EXPECT_FALSE(gw::FileExists(root + "Daten/Allgemeines/results.txt"));
  EXPECT_TRUE(gw::RemoveFile(root + "Daten\\Allgemeines\\results.txt"));  // already gone
}

}  // namespace
