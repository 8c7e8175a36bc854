#!/usr/bin/env bash
# Plays the real programs for a moment and writes the README's pictures into docs/images.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --ci
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release --target mixora example_idle example_runner example_fsm
source scripts/virtual_screen.sh

mkdir -p docs/images
picture() {
    capture "$scratch/window.png"
    convert "$scratch/window.png" -strip -quality 90 -sampling-factor 1x1 "docs/images/$1.jpg"
}

# A game a few minutes in.
echo '{"Money":1200,"StartPrice":1,"litter_key":90}' >"$saves/preferences.json"
echo '{"colorIndex":[0,1,2,0,1,2]}' >"$saves/purchasedPigment.json"
echo '{"colorProps":[{"colorType":0,"colorIndex":0},{"colorType":0,"colorIndex":1},{"colorType":0,"colorIndex":2},
    {"colorType":1,"colorIndex":0},{"colorType":1,"colorIndex":1}]}' >"$saves/discoveredColors.json"

start mixora
for _ in {1..40}; do tap 270 480; done
picture works

tap 52 290
sleep 1
for card in 3 0 4; do
    tap $((46 + 56 * card)) 868
    sleep 0.5
    press 270 765
    sleep 1.7
    picture table
    release
    press 270 450
    for step in 1 2 3; do sleep 0.05; move $((270 + 20 * step)) $((450 + 8 * step)); done
    release
done
tap 488 200
sleep 0.5
picture shop
stop

for example in idle runner fsm; do
    start "example_$example"
    tap 270 600
    sleep 1.5
    picture "$example"
    stop
done
