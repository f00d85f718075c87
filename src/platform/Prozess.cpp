#include "platform/Prozess.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/Dateien.h"
#include "platform/Fenster.h"

extern char** environ;

namespace gw {

namespace {

ProgramStarter g_starter = nullptr;

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The program file: a name with a folder is taken as it stands (through the
// file layer); a bare name is looked for in the base folder's "EXE" folder,
// then on PATH.
std::optional<std::string> FindProgram(const std::string& name) {
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) {
    auto p = ResolvePath(name);
    if (p && IsExecutableFile(*p)) return p;
    return std::nullopt;
  }
  // From the start-up on the current folder is the base folder.
  if (auto p = ResolvePath(CurrentFolder() + "EXE/" + name); p && IsExecutableFile(*p)) return p;
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::string_view dirs = path;
  while (true) {
    std::size_t end = dirs.find(':');
    std::string candidate(dirs.substr(0, end));
    if (candidate.empty()) candidate.assign(1, '.');
    candidate.push_back('/');
    candidate.append(name);
    if (IsExecutableFile(candidate)) return candidate;
    if (end == std::string_view::npos) return std::nullopt;
    dirs.remove_prefix(end + 1);
  }
}

// Starts the process; its id, or -1 when it could not be started.
pid_t Spawn(const std::string& program, const std::vector<std::string>& words, const std::string& workDir) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  pid_t pid = -1;
  // No handle of ours goes to the new process: only standard input, output
  // and error stay open in it.
  if (posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str()) == 0 &&
      posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0) {
    std::vector<char*> argv;
    for (const auto& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

void WaitForEnd(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

bool Start(const std::string& commandLine, const std::string& workDir, std::int32_t priority, std::int32_t wait) {
  std::vector<std::string> words = SplitCommandLine(commandLine);
  if (words.empty()) return false;
  std::optional<std::string> program = FindProgram(words[0]);
  if (!program) return false;
  std::optional<std::string> dir = ResolvePath(workDir);
  if (!dir) return false;
  pid_t pid = Spawn(*program, words, *dir);
  if (pid < 0) return false;
  // Lowering the priority is open to every user; the higher classes are not.
  if (priority == 0) ::setpriority(PRIO_PROCESS, static_cast<id_t>(pid), 19);
  if (wait == 2) {
    WaitForEnd(pid);
  } else {
    // Nobody waits for it here; its end is collected on the side, so that it
    // does not linger as a dead child of ours.  The program has started
    // either way, also when no thread can be had for that.
    try {
      std::thread(WaitForEnd, pid).detach();
    } catch (const std::system_error&) {
    }
  }
  return true;
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (char c : commandLine) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word.push_back(c);
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

void StarteProgramm(const std::string& CommandLine, const std::string& WorkDir, std::int32_t Priority,
                    std::int32_t Wait) {
  if (g_starter != nullptr) {
    g_starter(CommandLine, WorkDir, Priority, Wait);
    return;
  }
  if (!Start(CommandLine, WorkDir, Priority, Wait)) MessageBoxPlain("Fehler beim Aufruf von " + CommandLine);
}

void SetProgramStarter(ProgramStarter starter) { g_starter = starter; }

}  // namespace gw
