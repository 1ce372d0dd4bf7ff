#!/usr/bin/env bash
# Installs the Debian packages the project builds with; skips what is already there.
# EGL and Mesa's OpenGL let headless runs draw through the accelerated renderer (software OpenGL where there
# is no GPU); without them they fall back to SDL's software renderer.
# libimgui-dev brings the library the developer overlays draw with, and its SDL backends as sources.
# python3-pil writes the PNG art of scripts/make_meadow_art.py; clang-format checks the code's layout.
# --fuzz adds clang and libFuzzer for the fuzz targets (scripts/fuzz.sh), a large download left out by default.
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config
      libbox2d-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
      nlohmann-json3-dev libfmt-dev libcli11-dev libimgui-dev fonts-dejavu-core fonts-quicksand xvfb xauth
      libboost-stacktrace-dev libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
      libegl1 libegl-mesa0 libgl1 libgl1-mesa-dri python3-pil clang-format)
if [ "${1:-}" = "--fuzz" ]; then
  pkgs+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi
echo "setup: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
