#!/usr/bin/env bash
# Installs every Debian package the build, the asset build and the tests need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libpng-dev libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool xauth
  openjdk-17-jdk-headless
  librsvg2-bin fonts-quicksand fonts-lobster fonts-comic-neue fonts-dejavu-core python3 imagemagick
  festival festvox-us-slt-hts sox libsox-fmt-mp3 fluidsynth fluid-soundfont-gm abcmidi lame
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
