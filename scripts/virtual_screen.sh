# Sourced by the scripts that drive the real programs: an X server and a data folder of their own,
# both gone when the script ends.

scratch=$(mktemp -d)
program_id=
Xvfb -displayfd 3 -screen 0 1700x2500x24 -noreset 3>"$scratch/display" 2>/dev/null &
server_id=$!
trap 'kill $program_id $server_id 2>/dev/null; wait; rm -rf "$scratch"' EXIT
until [[ -s $scratch/display ]]; do kill -0 $server_id && sleep 0.05 || exit 1; done

export DISPLAY=:$(<"$scratch/display") SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null XDG_DATA_HOME=$scratch
saves=$scratch/OvridGame/Mixora
mkdir -p "$saves"

# start <program>: runs it from build/release and waits for its window.
start() {
    "build/release/$1" 2>"$scratch/log" &
    program_id=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name . | tail -n 1) || {
        echo "$1 opened no window" >&2
        cat "$scratch/log" >&2
        return 1
    }
    sleep 2
}

# stop [error]: asks it to quit. Fails unless it does so cleanly, with no error in its log but the one
# given, which must be there.
stop() {
    local status=0
    kill "$program_id" && wait "$program_id" || status=1
    program_id=
    if [[ -n ${1:-} ]]; then
        grep -qF "$1" "$scratch/log" || status=1
        grep '^error' "$scratch/log" | grep -qvF "$1" && status=1
    elif grep -q '^error' "$scratch/log"; then
        status=1
    fi
    if ((status != 0)); then
        cat "$scratch/log" >&2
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
