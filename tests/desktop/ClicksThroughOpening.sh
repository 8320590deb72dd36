#!/usr/bin/env bash
# The desktop game in a real X display: started under Xvfb, it is clicked through the logo, the
# loading scene and the opening story with a real pointer until the opening stores its finished
# step and the floor takes over. Skips (77) where Xvfb or xdotool can't run; bounded by DEADLINE.
# Usage: ClicksThroughOpening.sh POMELDY WORKFOLDER
set -uo pipefail
game=$1
work=$2
deadline=${DEADLINE:-60}

skip() {
    echo "skipped: $*"
    exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is not installed"
command -v xdotool >/dev/null || skip "xdotool is not installed"

rm -rf "$work"
mkdir -p "$work/data"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to the descriptor.
Xvfb -displayfd 3 -screen 0 720x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    kill -0 "${pids[0]}" 2>/dev/null || break
    sleep 0.1
done
[ -s "$work/display" ] || skip "Xvfb could not start: $(tail -n 3 "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"

SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" --size 540x960 --lang en \
    >"$work/game.log" 2>&1 &
pids+=($!)
game_pid=$!

# Seconds, not tries: on a machine busy with other tests the window can be slow to map.
window=
shown_by=$((SECONDS + 30))
while [ "$SECONDS" -lt "$shown_by" ]; do
    window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "the game showed no window in 30 s:"
    cat "$work/game.log"
    exit 1
fi

# The opening stores its finished step (0) when its last line is clicked away.
opening_done() {
    grep -Eq '"key_score_tutorial": *0' "$work/data/settings.json" 2>/dev/null
}
end=$((SECONDS + deadline))
clicks=0
while ! opening_done; do
    if ! kill -0 "$game_pid" 2>/dev/null; then
        echo "the game stopped after $clicks clicks:"
        cat "$work/game.log"
        exit 1
    fi
    if [ "$SECONDS" -ge "$end" ]; then
        echo "the opening was not through after $clicks clicks in ${deadline}s:"
        cat "$work/game.log"
        exit 1
    fi
    # Low on the screen, clear of the floor's buttons: a story goes on by a touch anywhere.
    xdotool mousemove --window "$window" 270 760 click 1
    clicks=$((clicks + 1))
    sleep 0.4
done
sleep 1
kill -0 "$game_pid" 2>/dev/null || { echo "the game stopped on the floor:"; cat "$work/game.log"; exit 1; }
[ -f "$work/data/d.dat" ] || { echo "the game made no save"; exit 1; }
echo "through the opening after $clicks clicks"
