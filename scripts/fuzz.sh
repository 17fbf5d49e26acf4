#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each for a bounded time from its seed corpus.
# Fails when a target does not build or finds a crash, a sanitizer report or a leak; the input that
# failed is kept as build/fuzz/artifacts/<target>/crash-*.
#   AURA_FUZZ_SECONDS  seconds per target (default 20)
#   AURA_FUZZ_JOBS     build jobs, and targets fuzzed at once (default 4)
#   AURA_FUZZ_BUILD    build directory (default build/fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${AURA_FUZZ_SECONDS:-20}"
jobs="${AURA_FUZZ_JOBS:-4}"
build="${AURA_FUZZ_BUILD:-build/fuzz}"
targets=(save_record save_file sealed_value data_table character_info input_bindings stage)

cxx="$(command -v clang++ || command -v clang++-14 || true)"
if [ -z "$cxx" ]; then
  echo "fuzz: clang++ is not installed (scripts/deps.sh installs it)" >&2
  exit 1
fi

cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]/%/_fuzz}" >"$build/build.log" 2>&1 || {
  tail -40 "$build/build.log" >&2
  echo "fuzz: the targets did not build (full log: $build/build.log)" >&2
  exit 1
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Reports name files and lines when a symbolizer is there (Debian's llvm-14).
symbolizer="$(command -v llvm-symbolizer || command -v llvm-symbolizer-14 || true)"
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"

# One target's run; its log is $build/<target>.log.
fuzz_one() {
  local target="$1"
  # The seeds stay as committed: new inputs go to a scratch corpus that starts from them.
  local work="$build/corpus/$target" artifacts="$build/artifacts/$target"
  mkdir -p "$work" "$artifacts"
  "$build/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$work" "fuzz/corpus/$target" >"$build/$target.log" 2>&1
}

echo "fuzz: ${#targets[@]} targets, ${seconds}s each, $jobs at a time"
declare -A pids=()
failed=()
collect() {
  local target="$1"
  if wait "${pids[$target]}"; then
    echo "fuzz: $target ok: $(grep -m1 '^stat::number_of_executed_units' "$build/$target.log" | awk '{print $2}') runs"
  else
    echo "fuzz: $target FAILED; the input is in $build/artifacts/$target, the report follows" >&2
    grep -v '^#\|^INFO\|^stat::\|^Done' "$build/$target.log" | head -40 >&2 || true
    grep -m1 '^SUMMARY' "$build/$target.log" >&2 || true
    failed+=("$target")
  fi
}
running=()
for target in "${targets[@]}"; do
  fuzz_one "$target" &
  pids[$target]=$!
  running+=("$target")
  if [ ${#running[@]} -ge "$jobs" ]; then
    collect "${running[0]}"
    running=("${running[@]:1}")
  fi
done
for target in "${running[@]}"; do collect "$target"; done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: failing targets: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: every target ran ${seconds}s without a failure"
