#!/usr/bin/env bash
# Builds the game in Release and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DAURA_BUILD_TESTS=OFF -DAURA_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target aura-clash -j "$(nproc)"

# Without a display the game says so and plays a headless demo fight instead (aura-clash --help: --demo).
exec build/release/aura-clash "$@"
