// The selection program of the demo base folder.  Gleitwerk starts
// "Kordamo.EXE" from the "EXE" folder when a flight ends; the demo's stand-in
// is a small shell script that says the flight selection is not part of the
// demo and ends at once, so that a demo flight ends cleanly.
#include <filesystem>

#include "Demo.h"

namespace demo {
namespace {

void WriteProgramme(const Out& out) {
  const char* rel = "EXE/Kordamo.EXE";
  out.Write(rel,
            "#!/bin/sh\n"
            "# Stand-in for the flight selection program of the Gleitwerk demo.\n"
            "echo \"Kordamo: the flight selection is not part of the Gleitwerk demo.\"\n"
            "exit 0\n");
  namespace fs = std::filesystem;
  fs::permissions(out.Path(rel),
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::replace);
}

Family reg(90, "selection program stand-in", WriteProgramme);

}  // namespace
}  // namespace demo
