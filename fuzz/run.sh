#!/bin/sh
# Builds the fuzz targets of the parsers of outside input as libFuzzer programs (clang, with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs each for a bounded time, a few
# at once. Not part of CI: CI replays the same targets' seeds and regression inputs through
# the normal build (the fuzz_replay_* tests).
#
#   fuzz/run.sh [seconds-per-target] [target ...]     (default 60 s, every target)
#
# Needs clang with libFuzzer (Debian: clang-14 libclang-rt-14-dev). The seeds are made by the
# normal build in build/; the libFuzzer build goes to build-fuzz/, and with it each target's
# growing corpus (build-fuzz/fuzz/corpus-<target>/), any input that made a target fail
# (build-fuzz/fuzz/<target>-crash-...) and a summary of the runs (build-fuzz/fuzz/summary.txt).
# FUZZ_JOBS sets how many targets run at once (default 3), BUILD_JOBS the build's -j (4).
set -eu
SECONDS_PER_TARGET=${1:-60}
[ $# -gt 0 ] && shift
ROOT=$(cd "$(dirname "$0")/.." && pwd)
FUZZ_JOBS=${FUZZ_JOBS:-3}
BUILD_JOBS=${BUILD_JOBS:-4}
if command -v clang++-14 >/dev/null 2>&1; then CXX=${CXX:-clang++-14}; else CXX=${CXX:-clang++}; fi
LAUNCHER=
command -v ccache >/dev/null 2>&1 && LAUNCHER=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache

TARGETS=${*:-$(sed -n 's/^vosk_fuzz_target(\([a-z_]*\) .*/\1/p' "$ROOT/fuzz/CMakeLists.txt")}

echo "== seeds (normal build in build/)"
cmake -S "$ROOT" -B "$ROOT/build" $LAUNCHER >/dev/null
cmake --build "$ROOT/build" -j"$BUILD_JOBS" --target fuzz_seeds >/dev/null
SEEDS="$ROOT/build/fuzz/seeds"

echo "== libFuzzer build (build-fuzz/)"
OUT="$ROOT/build-fuzz/fuzz"
cmake -S "$ROOT" -B "$ROOT/build-fuzz" -DCMAKE_CXX_COMPILER="$CXX" $LAUNCHER -DVOSK_FUZZ=ON -DVOSK_BUILD_TESTS=OFF \
  -DVOSK_BUILD_BENCH=OFF >/dev/null
# shellcheck disable=SC2086
cmake --build "$ROOT/build-fuzz" -j"$BUILD_JOBS" --target $TARGETS >/dev/null
mkdir -p "$OUT/home"
cat "$ROOT/scripts/lsan.supp" "$ROOT/fuzz/lsan.supp" >"$OUT/lsan.supp"

run_one() {
  target=$1
  mkdir -p "$OUT/corpus-$target"
  inputs="$OUT/corpus-$target $SEEDS/$target"
  [ -d "$ROOT/fuzz/regressions/$target" ] && inputs="$inputs $ROOT/fuzz/regressions/$target"
  # stdout carries the parsers' console diagnostics; it is closed to keep the run fast.
  status=0
  # shellcheck disable=SC2086
  QT_QPA_PLATFORM=offscreen VOSK_EXTRA_PORTS= XDG_CONFIG_HOME="$OUT/home" QT_LOGGING_RULES='*.debug=false' \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS="suppressions=$OUT/lsan.supp:print_suppressions=0" \
    "$OUT/$target" -max_total_time="$SECONDS_PER_TARGET" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$OUT/$target-" $inputs >"$OUT/$target.log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$OUT/$target.log" | tail -n 1)
  secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$OUT/$target.log" | tail -n 1)
  if [ "$status" -eq 0 ]; then result="no finding"; else result="FINDING (exit $status, see $OUT/$target.log)"; fi
  printf '%-28s %12s runs %6s s  %s\n' "$target" "${runs:-?}" "${secs:-?}" "$result" | tee -a "$OUT/summary.txt"
}

: >"$OUT/summary.txt"
running=0
for target in $TARGETS; do
  run_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$FUZZ_JOBS" ]; then
    wait
    running=0
  fi
done
wait
! grep -q FINDING "$OUT/summary.txt"
