#!/usr/bin/env bash
# Remakes the pictures in docs/screenshots/ with the game itself: headless runs at 960x540 played by the
# scripted inputs in docs/screenshots/input/, each picture taken at a frame of its run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# WREN_PRESET picks the build (dev by default; ci reuses a CI build).
preset="${WREN_PRESET:-dev}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j4 --target game
game=./build/$preset/app/game
out=docs/screenshots
in=$out/input
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# run NAME DATA SAVE SCREEN FRAME:PICTURE...: plays $in/NAME.json from a copy of the SAVE folder (empty: a
# fresh player), writes each PICTURE.png at its frame, and fails unless the run reached SCREEN.
run() {
  local name=$1 data=$2 save=$3 screen=$4
  shift 4
  local args=() shot
  for shot in "$@"; do args+=(--screenshot-at "${shot%%:*}:$out/${shot#*:}.png"); done
  rm -rf "$tmp/save"
  mkdir -p "$tmp/save"
  [ -z "$save" ] || cp -r "$save/." "$tmp/save/"
  echo "make_screenshots: $name"
  "$game" --headless --size 960x540 --frames 3000 --data "$data" --save-dir "$tmp/save" --input "$in/$name.json" \
    --events "$tmp/$name.jsonl" "${args[@]}" > "$tmp/$name.log" 2>&1 || { cat "$tmp/$name.log"; exit 1; }
  if grep -q "game: input:" "$tmp/$name.log"; then
    grep "game: input:" "$tmp/$name.log"
    exit 1
  fi
  if ! grep -q "\"kind\":\"screen\",\"name\":\"$screen\"" "$tmp/$name.jsonl"; then
    echo "make_screenshots: $name never showed \"$screen\"; the screens it showed:"
    grep -o '"kind":"screen","name":"[^"]*"' "$tmp/$name.jsonl" || true
    exit 1
  fi
}

run main-road Assets "$in/returning" "Level Finished" 200:start 280:world-select 360:car-select 453:level-select 545:run 700:result
run settings Assets "$in/returning" Settings 290:settings

# A level of each world. Worlds the edition does not list yet are played from a copy of the data that lists
# them (with the Meadow cars), so that their levels can be shown before their menus are there.
worlds=$tmp/data
cp -r Assets "$worlds"
python3 - "$worlds" <<'PY'
import json, pathlib, shutil, sys
root = pathlib.Path(sys.argv[1]) / "Resources"
edition = root / "Editions" / "Demo.json"
data = json.loads(edition.read_text())
listed = {w["asset"] for w in data["worlds"]}
for world in ("Meadow", "Beach", "Snow"):
    asset = f"Resources/Worlds/{world}.json"
    if asset not in listed:
        data["worlds"].append({"asset": asset})
    cars = root / "World Cars" / f"{world}.json"
    if not cars.exists():
        shutil.copy(root / "World Cars" / "Meadow.json", cars)
edition.write_text(json.dumps(data))
PY
for world in Meadow Beach Snow; do
  run "level-${world,,}" "$worlds" "$in/save" "Play $world Level 2" "300:level-${world,,}"
done
# A level of each brand edition, played from its menus by the input checked in beside the level (at the
# window's own size, which the input's clicks are placed for).
brand() {
  local name=$1 edition=$2 level=$3 shot=$4
  rm -rf "$tmp/save"
  mkdir -p "$tmp/save"
  cp -r "$in/returning/." "$tmp/save/"
  echo "make_screenshots: $name"
  "$game" --headless --frames 1500 --edition "$edition" --save-dir "$tmp/save" --input "Assets/Levels/$level.input" \
    --events "$tmp/$name.jsonl" --screenshot-at "${shot%%:*}:$out/${shot#*:}.png" > "$tmp/$name.log" 2>&1 ||
    { cat "$tmp/$name.log"; exit 1; }
  if ! grep -q "\"kind\":\"screen\",\"name\":\"Play $level\"" "$tmp/$name.jsonl"; then
    echo "make_screenshots: $name never played $level"
    exit 1
  fi
}
brand level-range Orbit "Range Level 1" 320:level-range
brand level-runner Sunnyside "Run Level 1" 370:level-runner
ls -l "$out"/*.png
