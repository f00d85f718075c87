// Starting external programs: the search in the base folder's "EXE" folder,
// the working folder, the three waits, the priority and the message when a
// program cannot be started.  The programs are small shell scripts.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/Dateien.h"
#include "platform/Prozess.h"
#include "support/TestSupport.h"

namespace {

using namespace gw;
namespace fs = std::filesystem;

void WriteScript(const std::string& path, const std::string& body) {
  gwtest::WriteFile(path, "#!/bin/sh\n" + body);
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace);
}

bool WaitForFile(const std::string& path, int milliseconds) {
  for (int i = 0; i < milliseconds / 10; ++i) {
    if (fs::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return fs::exists(path);
}

class ProzessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = std::make_unique<gwtest::BaseFolder>("prozess");
    fs::create_directories(base_->Path("Daten/Anim"));
    ChangeFolder(base_->root());  // the base folder is the current folder from start-up on
  }
  std::unique_ptr<gwtest::BaseFolder> base_;
};

TEST_F(ProzessTest, WaitForTheEndRunsInTheWorkingFolder) {
  WriteScript(base_->Path("EXE/Player.sh"), "sleep 0.3\npwd > out.txt\necho \"$1\" >> out.txt\n");
  // Found without regard to case; the folder is given the way the data gives it.
  StarteProgramm("player.SH absturz.avi", base_->root() + "daten\\anim\\", 2, 2);
  std::string out = gwtest::ReadFile(base_->Path("Daten/Anim/out.txt"));
  EXPECT_EQ(out, fs::canonical(base_->Path("Daten/Anim")).string() + "\nabsturz.avi\n");
}

TEST_F(ProzessTest, WaitsByKind) {
  struct Case {
    const char* name;
    int wait;
    bool ended_on_return;
  } cases[] = {{"until started", 1, false}, {"no wait", 0, false}, {"until ended", 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string marker = base_->Path(std::string("EXE/done-") + std::to_string(c.wait));
    WriteScript(base_->Path("EXE/Slow.sh"), "sleep 0.5\ntouch \"$1\"\n");
    StarteProgramm("Slow.sh \"" + marker + "\"", base_->root() + "EXE\\", 1, c.wait);
    EXPECT_EQ(fs::exists(marker), c.ended_on_return);
    EXPECT_TRUE(WaitForFile(marker, 5000));
  }
}

TEST_F(ProzessTest, IdlePriorityIsTheLowest) {
  struct Case {
    int priority, nice;
  } cases[] = {{0, 19}, {1, 0}, {2, 0}, {3, 0}, {7, 0}};
  int own = ::getpriority(PRIO_PROCESS, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.priority);
    // The priority is lowered right after the start; the script looks a moment later.
    WriteScript(base_->Path("EXE/Nice.sh"), "sleep 0.2\nnice > nice.txt\n");
    StarteProgramm("Nice.sh", base_->root() + "EXE\\", c.priority, 2);
    int expected = c.nice == 19 ? 19 : own;
    EXPECT_EQ(gwtest::ReadFile(base_->Path("EXE/nice.txt")), std::to_string(expected) + "\n");
  }
}

// The children of this process that have ended but were never waited for.
int Zombies() {
  int n = 0;
  for (const auto& e : fs::directory_iterator("/proc")) {
    std::ifstream stat(e.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // pid (name) state ppid ...: the name may hold blanks, so read after the last ")".
    std::size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    long ppid = 0;
    if (std::sscanf(line.c_str() + close + 1, " %c %ld", &state, &ppid) == 2 && ppid == ::getpid() &&
        state == 'Z')
      ++n;
  }
  return n;
}

TEST_F(ProzessTest, NoChildIsLeftUnwaitedFor) {
  for (int wait : {0, 1}) {
    SCOPED_TRACE(wait);
    std::string marker = base_->Path("EXE/quick-" + std::to_string(wait));
    WriteScript(base_->Path("EXE/Quick.sh"), "touch \"$1\"\n");
    StarteProgramm("Quick.sh \"" + marker + "\"", base_->root() + "EXE\\", 1, wait);
    ASSERT_TRUE(WaitForFile(marker, 5000));
    int zombies = 1;
    for (int i = 0; i < 200 && zombies > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      zombies = Zombies();
    }
    EXPECT_EQ(zombies, 0);
  }
}

TEST_F(ProzessTest, NoFileOfTheProgramIsHandedOn) {
  // A file the program has open (its data files, the recorder's output) is
  // none of the started program's business.
  std::string own = base_->Path("EXE/open.txt");
  gwtest::WriteFile(own, "x");
  std::FILE* f = OpenFile(own, "rb");
  ASSERT_NE(f, nullptr);
  int fd = ::dup2(::fileno(f), 57);
  ASSERT_EQ(fd, 57);
  WriteScript(base_->Path("EXE/Fds.sh"), "readlink /proc/$$/fd/57 > fds.txt\necho end >> fds.txt\n");
  StarteProgramm("Fds.sh", base_->root() + "EXE\\", 1, 2);
  EXPECT_EQ(gwtest::ReadFile(base_->Path("EXE/fds.txt")), "end\n");
  ::close(fd);
  std::fclose(f);
}

TEST_F(ProzessTest, ProgramOnThePath) {
  // "sh" is not in the EXE folder: the search goes on along PATH.
  StarteProgramm("sh -c \"echo path > from-path.txt\"", base_->root() + "EXE\\", 1, 2);
  EXPECT_EQ(gwtest::ReadFile(base_->Path("EXE/from-path.txt")), "path\n");
}

TEST_F(ProzessTest, FailureIsReportedAndTheCallerGoesOn) {
  WriteScript(base_->Path("EXE/Ok.sh"), "exit 0\n");
  gwtest::WriteFile(base_->Path("EXE/NotExecutable.EXE"), "#!/bin/sh\n");
  struct Case {
    const char* command;
    const char* folder;
  } cases[] = {
      {"KOSTREL.EXE absturz.avi", "Daten\\Anim\\"},  // no such program
      {"NotExecutable.EXE", "EXE\\"},
      {"Ok.sh", "Daten\\Nirgends\\"},  // no such working folder
      {"", "EXE\\"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    testing::internal::CaptureStderr();
    StarteProgramm(c.command, base_->root() + c.folder, 2, 2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(std::string("Fehler beim Aufruf von ") + c.command), std::string::npos) << err;
  }
}

TEST(CommandLine, Words) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  } cases[] = {
      {"Kordamo.EXE", {"Kordamo.EXE"}},
      {"KOSTREL.EXE  absturz.avi", {"KOSTREL.EXE", "absturz.avi"}},
      {"\"Mein Player.exe\" a\" b\"c", {"Mein Player.exe", "a bc"}},
      {"  ", {}},
      {"x \"\"", {"x", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(SplitCommandLine(c.line), c.words);
  }
}

}  // namespace
