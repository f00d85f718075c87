// Opening the sound device keeps the libraries' probe quiet for that moment
// only: the environment the programs started later inherit is the pilot's
// afterwards, a log level of OpenAL Soft's set by the pilot included.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/SoundDevice.h"

namespace {

TEST(SoundDevice, OpeningLeavesThePilotsLogLevelAsItWas) {
  // No back end to probe: the open fails at once, on any machine.
  ::setenv("ALSOFT_DRIVERS", "none", 1);
  for (const char* vorher : {static_cast<const char*>(nullptr), "3"}) {
    SCOPED_TRACE(vorher ? vorher : "not set");
    if (vorher)
      ::setenv("ALSOFT_LOGLEVEL", vorher, 1);
    else
      ::unsetenv("ALSOFT_LOGLEVEL");
    std::string error;
    EXPECT_FALSE(gw::OpenSoundDevice("", error));
    const char* nachher = std::getenv("ALSOFT_LOGLEVEL");
    EXPECT_EQ(nachher ? std::string(nachher) : "not set", vorher ? vorher : "not set");
  }
  ::unsetenv("ALSOFT_LOGLEVEL");
  ::unsetenv("ALSOFT_DRIVERS");
}

}  // namespace
