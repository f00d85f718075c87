// Starting external programs (the video player, the selection program).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

// Starts the program named by the first word of CommandLine (a word in double
// quotes may hold blanks) with the other words as its arguments, in WorkDir.
// The program is looked up in the "EXE" folder of the current folder (the
// base folder, from the start-up on) first, without regard to case, then on
// PATH.  Priority 0 runs it at the lowest priority
// (nice 19); every other value at normal priority.  Wait 1 returns once the
// process has started, Wait 2 once it has ended, any other value at once.
// The new process gets standard input, output and error and no other open
// file of ours.
// A program that cannot be started is reported in a message box
// "Fehler beim Aufruf von " + CommandLine and the caller goes on.
void StarteProgramm(const std::string& CommandLine, const std::string& WorkDir, std::int32_t Priority,
                    std::int32_t Wait);

// The words of a command line.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// Test support: a starter that replaces the real process start (nullptr
// restores it).  It receives the arguments of StarteProgramm unchanged.
using ProgramStarter = void (*)(const std::string& commandLine, const std::string& workDir,
                                std::int32_t priority, std::int32_t wait);
void SetProgramStarter(ProgramStarter starter);

}  // namespace gw
