/*
 * Runs shell commands, handles temporary files and folders, and puts a time limit on work by
 * forking. BaseFolder creates its EXE folder on construction, so EnterExe can later make it the
 * current folder of the whole process.
 */
#include "support/TestSupport.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace gwtest {

std::string Ausgabe(const std::string& befehl) {
  std::string out;
  if (std::FILE* p = ::popen((befehl + " 2>&1").c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

std::string MakeTempFolder(std::string_view tag) {
  // mkdtemp replaces the six trailing X in place, so tmpl itself becomes the unique name.
  std::string tmpl =
      (std::filesystem::temp_directory_path() / ("gleitwerk-" + std::string(tag) + "-XXXXXX")).string();
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  return tmpl + "/";
}

void WriteFile(const std::string& path, std::string_view content) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  // A missing or empty file gives an empty string.
  ss << in.rdbuf();
  return ss.str();
}

// Variables that `work` changes stay changed only in the child; 0 seconds sets no limit.
bool EndsWithin(unsigned seconds, const std::function<bool()>& work) {
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::alarm(seconds);
    // Stays false if `work` throws, giving exit code 1.
    bool ok = false;
    try {
      ok = work();
    } catch (...) {
    }
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child killed by the alarm or a crash has not exited normally, so it counts as false.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

BaseFolder::BaseFolder(std::string_view tag) : root_(MakeTempFolder(tag)) {
  std::filesystem::create_directories(root_ + "EXE");
}

void BaseFolder::EnterExe() const {
  if (::chdir((root_ + "EXE").c_str()) != 0) throw std::runtime_error("chdir failed");
}

}  // namespace gwtest
