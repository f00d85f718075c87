// Helpers shared by the test binaries: throw-away base folders and files.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gwtest {

// A fresh, empty folder below the system's temporary folder.
std::string MakeTempFolder(std::string_view tag);

// Writes `content` to `path`, creating the folders on the way.
void WriteFile(const std::string& path, std::string_view content);
std::string ReadFile(const std::string& path);

// What a shell command writes to its output and its error output.
std::string Ausgabe(const std::string& befehl);

// Runs `work` in a child process and reports whether it came back within
// `seconds` with true.  A reader that loops on a count from its file is
// stopped by the alarm instead of holding up the whole test run.
bool EndsWithin(unsigned seconds, const std::function<bool()>& work);

// Puts every variable of the state block back to its value at the program's
// start, as before each test: for a test that flies several flights.
void RestoreStartState();

// A base folder for one test: <root>/EXE is made the current folder, so the
// program finds its base folder as the parent, as it does in a real run.
class BaseFolder {
 public:
  explicit BaseFolder(std::string_view tag = "base");
  const std::string& root() const { return root_; }  // ends in "/"
  std::string Path(std::string_view rel) const { return root_ + std::string(rel); }
  void Write(std::string_view rel, std::string_view content) const { WriteFile(Path(rel), content); }
  void EnterExe() const;

 private:
  std::string root_;
};

}  // namespace gwtest
