#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz: clang, libFuzzer, ASan+UBSan) and runs each for a bounded time over
# its checked-in seeds in fuzz/corpus/<name>/. Any finding fails the run; its input is kept under
# build/fuzz/findings/. Skipped, with a notice, when clang or libFuzzer is not installed
# (`bash scripts/setup.sh --fuzz` installs them).
#
#   scripts/fuzz.sh [SECONDS]   (default 30 per target; the targets run side by side)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"

probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/p.cpp"
if ! command -v clang++ >/dev/null || ! clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  echo "fuzz: clang with libFuzzer is not installed; fuzz targets skipped (bash scripts/setup.sh --fuzz)"
  exit 0
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

findings=build/fuzz/findings
mkdir -p "$findings"
pids=()
names=()
for seeds in fuzz/corpus/*/; do
  name="$(basename "$seeds")"
  work="$probe/$name"
  mkdir -p "$work"
  # A target's own options (fuzz/<name>.options, one line) come after the shared ones and win.
  extra=()
  if [ -f "fuzz/$name.options" ]; then read -r -a extra <"fuzz/$name.options"; fi
  # Leaks inside a system library a target drives (fuzz/<name>.lsan) are suppressed by function name, which
  # needs the full stack of each allocation.
  asan=detect_leaks=1
  lsan=
  if [ -f "fuzz/$name.lsan" ]; then asan=detect_leaks=1:fast_unwind_on_malloc=0; lsan="suppressions=fuzz/$name.lsan"; fi
  # New inputs go to a scratch corpus; the checked-in seeds are only read.
  ASAN_OPTIONS=$asan LSAN_OPTIONS=$lsan "build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 "${extra[@]}" -print_final_stats=1 -artifact_prefix="$findings/$name-" "$work" "$seeds" \
    >"$findings/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz: ${names[$i]}: $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$findings/${names[$i]}.log" || true), no finding"
  else
    echo "fuzz: ${names[$i]}: FINDING (see $findings/${names[$i]}.log)"
    tail -n 40 "$findings/${names[$i]}.log"
    status=1
  fi
done
exit $status
