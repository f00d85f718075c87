#!/bin/sh
# Flies the demo base folder of a build folder, as the selection program
# would: the program starts in the folder's EXE folder.
#   fly.sh BUILD fresh [START]   the demo writer writes the folder anew first
#                                (make demo)
#   fly.sh BUILD keep [START]    the folder is flown as it stands, edits and
#                                all; it is written only when there is none
#                                yet (make fly)
set -eu
BUILD=${1:-build}
MODE=${2:-keep}
START=${3:-}
DEMO="$BUILD/demo"
case "$MODE" in
  fresh|keep) ;;
  *) echo "fly.sh: the mode is fresh or keep, not \"$MODE\"" >&2; exit 2 ;;
esac
if [ "$MODE" = fresh ] || [ ! -f "$DEMO/Daten/startinfo.txt" ]; then
  # shellcheck disable=SC2086
  "$BUILD/gw_demodata" "$DEMO" $START
fi
PROGRAM=$(cd "$BUILD" && pwd)/gleitwerk
cd "$DEMO/EXE"
exec "$PROGRAM"
