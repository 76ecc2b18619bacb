#!/bin/sh
# Start-up of the game in its real SDL window, from launch to the Welcome
# dialog: the CPU seconds the process used and its peak resident memory at
# the moment it first waits for the player. The program runs with SDL's
# default settings on the display it finds, or on a virtual one (xvfb-run)
# when there is none, in a copy of the game folder of its own.
#
# Usage: bench/window_start_up.sh BUILD_FOLDER [RUNS (5)] [GAME_FOLDER (BUILD_FOLDER/game)]
set -eu
BUILD=$(cd "$1" && pwd)
RUNS=${2:-5}
GAME=$(cd "${3:-$BUILD/game}" && pwd)
PROGRAM="$BUILD/zurbo"
[ -x "$PROGRAM" ] || { echo "no program at $PROGRAM" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$@"
fi

TICKS=$(getconf CLK_TCK)
FOLDER=$(mktemp -d "${TMPDIR:-/tmp}/zurbo-window-start-up-XXXXXX")
trap 'rm -rf "$FOLDER"' EXIT

# The process's user and system time in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo -1; }

run=1
while [ "$run" -le "$RUNS" ]; do
    rm -rf "$FOLDER/game"
    cp -r "$GAME" "$FOLDER/game"
    (cd "$FOLDER/game" && exec "$PROGRAM") >/dev/null 2>&1 &
    pid=$!
    # The Welcome dialog waits for the player: the first half second in
    # which the process used no CPU time marks it.
    last=-2
    idle=0
    while [ "$idle" -lt 5 ]; do
        sleep 0.1
        now=$(cpu_ticks "$pid")
        [ "$now" -ge 0 ] || { echo "the program ended before the Welcome dialog" >&2; exit 1; }
        if [ "$now" -eq "$last" ]; then idle=$((idle + 1)); else idle=0; fi
        last=$now
    done
    peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v t="$last" -v hz="$TICKS" -v kb="$peak" -v n="$run" \
        'BEGIN { printf "run %d: start-up to the Welcome dialog %.2f s CPU, peak resident %.1f MB\n", n, t / hz, kb / 1024 }'
    run=$((run + 1))
done
