#!/bin/sh
# `make demo` writes the demo folder afresh before the flight, `make fly`
# flies it as the pilot edited it.  fly.sh is run on a build folder whose
# demo writer and program are stand-ins: the writer writes a start file
# with the glider type "Demo" on line 6, the program prints line 6 of the
# start file it finds from the folder it starts in.
set -eu
FLY=$1
B=$2
rm -rf "$B"
mkdir -p "$B"
cat > "$B/gw_demodata" <<'W'
#!/bin/sh
mkdir -p "$1/Daten" "$1/EXE"
printf 'l1\nl2\nl3\nl4\nDemo\nDemo\n' > "$1/Daten/startinfo.txt"
echo "written $2" >> "$1/../writes"
W
cat > "$B/gleitwerk" <<'P'
#!/bin/sh
[ "$(basename "$(pwd)")" = EXE ] || { echo "not started in EXE: $(pwd)"; exit 1; }
sed -n 6p ../Daten/startinfo.txt
P
chmod +x "$B/gw_demodata" "$B/gleitwerk"

fail() { echo "FAILED: $*"; exit 1; }
flown() { got=$(sh "$FLY" "$B" "$@") || fail "fly.sh $*: $got"; echo "$got"; }

# No folder yet: keep writes it once.
[ "$(flown keep)" = Demo ] || fail "keep without a folder does not fly the written one"
[ "$(wc -l < "$B/writes")" -eq 1 ] || fail "keep without a folder did not write it once"
# The pilot edits line 6: keep flies the edit and writes nothing.
sed -i '6s/.*/Dmeo/' "$B/demo/Daten/startinfo.txt"
[ "$(flown keep)" = Dmeo ] || fail "keep did not fly the edited start file"
[ "$(wc -l < "$B/writes")" -eq 1 ] || fail "keep wrote the folder again"
# fresh writes it anew, with the start kind handed on.
[ "$(flown fresh aerotow)" = Demo ] || fail "fresh did not write the folder anew"
grep -q "written aerotow" "$B/writes" || fail "fresh did not hand on the start kind"
# A mode that is neither is refused.
if sh "$FLY" "$B" other >/dev/null 2>&1; then fail "an unknown mode was taken"; fi
echo "fly.sh: fresh writes, keep flies the edited folder"
