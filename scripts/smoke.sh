#!/usr/bin/env bash
# Starts the built game and the three examples in real windows. Each must draw a picture, take a tap and
# quit cleanly, and the game must have saved what the taps bought.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual_screen.sh

expect_a_picture() {
    capture "$scratch/window.png"
    (($(identify -format %k "$scratch/window.png") > 100)) || { echo "$1 shows a blank window" >&2; return 1; }
}

start mixora
timeout 60 bash -c "until [[ -e '$saves/analytics.jsonl' ]]; do sleep 0.1; done"
tap 270 880
sleep 1
expect_a_picture mixora
stop
grep -qF '[0,0]' "$saves/purchasedPigment.json" || { echo "The tap on Paint bought nothing" >&2; exit 1; }
echo "mixora runs"

# With one save it cannot read (a folder in its place), the game plays and takes taps on Paint, but replaces
# no file.
saved() { find "$saves" -type f ! -name analytics.jsonl -printf '%i %p ' -exec md5sum {} \; | sort; }
for unreadable in purchasedPigment.json savegame.json preferences.json; do
    rm -rf "${saves:?}"/*
    echo '{"Money":1000,"StartPrice":1}' >"$saves/preferences.json"
    echo '{"colorIndex":[0]}' >"$saves/purchasedPigment.json"
    echo '{"ActiveColorType":0}' >"$saves/savegame.json"
    rm "$saves/$unreadable"
    mkdir "$saves/$unreadable"
    before=$(saved)
    start mixora
    for _ in 1 2 3; do tap 270 880 && sleep 0.3; done
    stop "nothing more is saved in this run"
    [[ $(saved) == "$before" ]] || { echo "A run that could not read $unreadable replaced a save" >&2; exit 1; }
done
echo "mixora saves nothing after a save it cannot read"

# A folder copied from elsewhere, with a journal that names files outside it, or a folder where the game
# writes its ring before it takes its place: nothing outside changes, and a purchase reaches the disk.
for odd in journal folder; do
    rm -rf "${saves:?}"/*
    echo kept >"$scratch/OvridGame/victim.txt"
    if [[ $odd == journal ]]; then
        echo '{"replace":[],"delete":["../victim.txt","../../OvridGame/victim.txt"]}' >"$saves/commit.journal"
    else
        mkdir -p "$saves/purchasedPigment.json.tmp/inside"
    fi
    start mixora
    timeout 60 bash -c "until [[ -e '$saves/analytics.jsonl' ]]; do sleep 0.1; done"
    tap 270 880
    sleep 1
    stop
    [[ -f $scratch/OvridGame/victim.txt && $(<"$scratch/OvridGame/victim.txt") == kept ]] || { echo "A $odd in the saves reached outside" >&2; exit 1; }
    grep -qF '[0,0]' "$saves/purchasedPigment.json" || { echo "With a $odd in the saves, Paint saved nothing" >&2; exit 1; }
done
echo "mixora saves beside what a folder from elsewhere holds"

# Empties the saves but for 1000 coins, starts mixora as `first` and taps Paint once in it.
start_first_with_a_purchase() {
    rm -rf "${saves:?}"/*
    echo '{"Money":1000,"StartPrice":1}' >"$saves/preferences.json"
    start mixora
    first=$program_id
    timeout 60 bash -c "until [[ -e '$saves/analytics.jsonl' ]]; do sleep 0.1; done"
    tap 270 880
    sleep 1
}

# expect_a_ring_of_two <what went wrong>: the saves hold a ring of two pigments and the Paint step that
# bought the second, and nothing of another story.
expect_a_ring_of_two() {
    grep -qF '"colorIndex":[0,0]}' "$saves/purchasedPigment.json" &&
        grep -qE '"PaintupgradeStep":\{[^}]*"updateIndex":1[,}]' "$saves/savegame.json" || {
        echo "$1:" >&2
        grep -H . "$saves/purchasedPigment.json" "$saves/savegame.json" >&2
        return 1
    }
}

# Two copies on one folder, as a player may open the game twice: the first keeps the folder for its whole
# run, and the second plays and takes taps on Paint but saves none of them. The folder then holds the first
# copy's story alone: its ring of two pigments, and the Paint step that bought the second.
start_first_with_a_purchase
start mixora
# Its level has started once the analytics log reports a second start.
timeout 60 bash -c "until ((\$(grep -c level_started '$saves/analytics.jsonl') >= 2)); do sleep 0.1; done"
for _ in 1 2 3; do tap 270 880 && sleep 0.3; done
sleep 1
expect_a_picture "The second mixora"
stop "Another copy of the game is using"
use "$first"
expect_a_picture "The first mixora"
stop
expect_a_ring_of_two "Two copies on one folder left parts of two stories"
echo "mixora saves one story when two copies play on one folder"

# A player deletes the data folder while the game is open and opens it again: the second copy makes a new
# folder and holds it, and the first, whose folder is gone, saves nothing more, there or anywhere. The new
# folder then holds the second copy's story alone: a fresh game's ring of two pigments, as the first of two
# taps on Paint bought one and the game then had too little for another, and the Paint step of that one.
start_first_with_a_purchase
rm -rf "$saves"
start mixora
second=$program_id
# The analytics log went with the folder: the new one has it once the second copy's level has started.
timeout 60 bash -c "until grep -qs level_started '$saves/analytics.jsonl'; do sleep 0.1; done"
for _ in 1 2; do tap 270 880 && sleep 0.3; done
sleep 1
expect_a_picture "The second mixora"
use "$first"
for _ in 1 2 3; do tap 270 880 && sleep 0.3; done
sleep 1
expect_a_picture "The first mixora"
use "$second"
stop
use "$first"
stop "was removed or replaced while the game ran"
expect_a_ring_of_two "The copy whose folder was deleted saved into the new one"
echo "mixora saves nothing more once its folder is deleted and a new copy holds a new one"

for example in example_idle example_runner example_fsm; do
    start $example
    tap 270 600
    sleep 0.5
    expect_a_picture $example
    stop
    echo "$example runs"
done
