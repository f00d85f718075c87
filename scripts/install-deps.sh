#!/bin/sh
# Installs the Debian packages Gleitwerk needs to build, test and fly, but only
# those that are missing.  apt-get runs as root, through sudo otherwise.
set -eu

PACKAGES="
build-essential cmake pkg-config
libsdl2-dev libsdl2-image-dev
libgl-dev libgl1-mesa-dri libglu1-mesa-dev
libopenal-dev
libopenal1 libopenal-data
libgtest-dev libgmock-dev libbenchmark-dev
xvfb xauth xdotool imagemagick
libeigen3-dev libfreetype-dev fonts-dejavu-core
ffmpeg
"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
else
  SUDO="sudo"
fi
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
