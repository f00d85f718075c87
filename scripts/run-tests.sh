#!/bin/sh
# Runs the whole test suite of a build folder.  Drawing tests need an X
# display: without one, the run goes under a virtual one (Xvfb with Mesa's
# software renderer) that does not reset when its last client leaves: a test
# connecting in that moment would be refused.
set -eu
BUILD=${1:-build}
JOBS=${2:-4}
cd "$BUILD"
if [ -n "${DISPLAY:-}" ] && [ -z "${CI:-}" ]; then
  exec ctest --output-on-failure -j "$JOBS"
fi
exec xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" ctest --output-on-failure -j "$JOBS"
