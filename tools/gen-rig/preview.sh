#!/usr/bin/env bash
# Builds rig_preview against a configured build tree and draws a rig into a PNG.
#
#   tools/gen-rig/preview.sh BUILD_DIR OUT.png [RIG.json] [skin:NAME] [ANIMATION@SECONDS ...]
#
# BUILD_DIR is any tree configured from this repository (Debug with sanitizers is fine); the
# engine libraries are built there first. RIG.json defaults to assets/Rigs/fighter.json.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
build="$(cd "${1:?build directory}" && pwd)"
out="${2:?output png}"
shift 2
rig="$repo/assets/Rigs/fighter.json"
if [ $# -gt 0 ] && [[ "$1" == *.json ]]; then
  rig="$1"
  shift
fi

cmake --build "$build" --target platform platform_sdl platform_headless -j "$(nproc)" >/dev/null
flags=()
if grep -q '^AURA_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  flags=(-fsanitize=address,undefined -fno-omit-frame-pointer)
fi
bin="$build/rig_preview"
g++ -std=c++20 -O1 -g "${flags[@]}" -I"$repo/src" "$here/rig_preview.cpp" -o "$bin" \
  "$build/src/platform/headless/libplatform_headless.a" "$build/src/platform/sdl/libplatform_sdl.a" \
  "$build/src/platform/libplatform.a" \
  $(pkg-config --libs sdl2 SDL2_ttf SDL2_image SDL2_mixer sqlite3 spdlog)
ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" "$out" "$rig" "$@"
echo "wrote $out"
