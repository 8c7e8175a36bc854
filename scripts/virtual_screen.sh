# Sourced by the scripts that drive the real programs: an X server and a data folder of their own,
# both gone when the script ends.

scratch=$(mktemp -d)
# The program that the commands below act on, and its window; `start` and `use` set them. Every program
# still running has its window and its log.
program_id=
window=
declare -A windows=() logs=()
Xvfb -displayfd 3 -screen 0 1700x2500x24 -noreset 3>"$scratch/display" 2>/dev/null &
server_id=$!
trap 'kill ${!windows[*]} $server_id 2>/dev/null; wait; rm -rf "$scratch"' EXIT
until [[ -s $scratch/display ]]; do kill -0 $server_id && sleep 0.05 || exit 1; done

export DISPLAY=:$(<"$scratch/display") SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null XDG_DATA_HOME=$scratch
saves=$scratch/OvridGame/Mixora
mkdir -p "$saves"

# start <program>: runs it from build/release and waits for its window, which goes to the right of those
# of the programs still running.
start() {
    local log place=${#windows[@]}
    log=$(mktemp "$scratch/log.XXXXXX")
    "build/release/$1" 2>"$log" &
    program_id=$!
    windows[$program_id]=
    logs[$program_id]=$log
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$program_id" | tail -n 1) || {
        echo "$1 opened no window" >&2
        cat "$log" >&2
        return 1
    }
    windows[$program_id]=$window
    xdotool windowmove "$window" $((place * 560)) 0
    sleep 2
}

# use <program id>: acts on that program, started before and still running.
use() {
    program_id=$1
    window=${windows[$1]}
}

# stop [error]: asks it to quit. Fails unless it does so cleanly, with no error in its log but one that
# holds the text given, if any.
stop() {
    local status=0 log=${logs[$program_id]}
    kill "$program_id" && wait "$program_id" || status=1
    unset "windows[$program_id]" "logs[$program_id]"
    program_id=
    if [[ -n ${1:-} ]]; then
        (($(grep -c '^error' "$log") == 1)) && grep '^error' "$log" | grep -qF "$1" || status=1
    elif grep -q '^error' "$log"; then
        status=1
    fi
    if ((status != 0)); then
        echo "It did not quit cleanly${1:+ with one error, on \"$1\"}, or it logged another. Its log:" >&2
        cat "$log" >&2
        return 1
    fi
}

# Positions are in pixels from the window's top left.
press() { xdotool mousemove --window "$window" "$1" "$2" mousedown 1; }
move() { xdotool mousemove --window "$window" "$1" "$2"; }
release() { xdotool mouseup 1; sleep 0.2; }
tap() { press "$1" "$2"; sleep 0.1; release; }

# capture <file>
capture() { import -window "$window" "$1"; }
