#!/bin/sh
# Pictures of the main window under a virtual X server, with and without a
# window manager: where the window comes back after a restart, and that a
# single key reaches the chart after a modal dialog closed.
#
#   tools/window_placement_screens.sh [build/orbelune] [docs/screenshots]
#
# Needs Xvfb, openbox, xdotool, xwininfo and scrot. The program runs with a
# home folder of its own in a temporary folder, so the user's settings and maps
# are not touched. What the window manager and the X server report is written
# to window-placement.txt beside the pictures.
set -eu

program=$(realpath "${1:-build/orbelune}")
out=$(realpath "${2:-docs/screenshots}")
display=:${ORBELUNE_SCREENS_DISPLAY:-57}
work=$(mktemp -d)
log="$out/window-placement.txt"
mkdir -p "$out"
: > "$log"

export DISPLAY="$display" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" LC_ALL=C.UTF-8
mkdir -p "$HOME"

xvfb=
wm=
app=
cleanup() {
    for pid in $app $wm $xvfb; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
sleep 2

start_program() {
    "$program" > "$work/program.log" 2>&1 &
    app=$!
    # The window is up once it has its title.
    for _ in $(seq 60); do
        if xdotool search --name "Map - Orbelune 5" > /dev/null 2>&1; then
            break
        fi
        sleep 0.5
    done
    sleep 3
}

window() {
    xdotool search --name "Map - Orbelune 5" | head -n 1
}

report() {
    id=$(window)
    echo "$1: client $(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x "," y " " w "x" h}')" >> "$log"
}

# Closes through File > Exit, as the user would, so the placement is saved.
quit_program() {
    xdotool key --clearmodifiers alt+f
    sleep 1
    xdotool key x
    wait "$app" || true
    app=
}

# run NAME X Y: the user puts the window's top left corner at X,Y.
run() {
    name=$1
    rm -rf "$HOME/.config"
    echo "== $name" >> "$log"
    start_program
    report "first start"
    # A placement of the user's own, smaller than the screen (and above the
    # window's smallest size, which a start would enforce).
    id=$(window)
    xdotool windowsize --sync "$id" 1100 720 || true
    xdotool windowmove --sync "$id" "$2" "$3" || true
    sleep 1
    report "placed by the user"
    quit_program
    start_program
    report "after the restart"
    scrot -o "$out/placement-after-restart-$name.png"

    # A modal dialog opened and closed from the keyboard, then E: the chart
    # turns to the east horizon when the keys came back to it.
    xdotool key ctrl+g
    sleep 2
    echo "focus with the dialog open: $(xdotool getwindowfocus getwindowname 2>/dev/null || echo none)" >> "$log"
    xdotool key Escape
    sleep 1
    echo "focus after the dialog: $(xdotool getwindowfocus getwindowname 2>/dev/null || echo none)" >> "$log"
    xdotool key e
    sleep 2
    scrot -o "$out/keys-after-dialog-$name.png"
    quit_program
}

# Without a window manager: at the very top of the screen, where no title bar
# is above the window.
run no-window-manager 0 0

openbox > "$work/openbox.log" 2>&1 &
wm=$!
sleep 2
run openbox 60 40
cat "$log"
