#!/usr/bin/env bash
# A form field as a person edits it, in the window under Xvfb: on "Rocket delta-v from specific
# impulse" (Isp = 300) click the Isp box, Ctrl+A, type 1, Escape (the box keeps 1), click the
# box again and Ctrl+Z, twice, then type. The program must still run and exit 0 when its window
# is closed. ORVENA_SCREENSHOT_DIR keeps the last screenshot for a look.
set -u
source "$(dirname "$0")/window_session.sh" "$1"

"$app" --theme light --open aerospace_engineering/aero_rocket_delta_v 2>"$work/stderr" &
app_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^ORVENA Aerospace Engineering$' | head -n 1)
[ -n "$window" ] || fail "no window appeared"
sleep 3

# The Isp box: the form's first input, in the first of its columns at 1320 x 860.
click_isp_box() { xdotool mousemove --window "$window" 540 465 click 1; sleep 0.4; }
click_isp_box
xdotool key ctrl+a; sleep 0.2
xdotool type 1; sleep 0.3
xdotool key Escape; sleep 0.5
click_isp_box
xdotool key ctrl+z; sleep 0.3
xdotool key ctrl+z; sleep 0.3
xdotool type 7; sleep 1

kill -0 "$app_pid" 2>/dev/null || { wait "$app_pid"; fail "the program ended (status $?): $(tail -c 2000 "$work/stderr")"; }
import -window "$window" "$work/screenshot.png" 2>/dev/null
[ -n "${ORVENA_SCREENSHOT_DIR:-}" ] && cp "$work/screenshot.png" "$ORVENA_SCREENSHOT_DIR/form-escape-undo.png"

python3 "$here/close_window.py" "$window"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && { kill "$app_pid"; fail "the program did not exit when its window was closed"; }
wait "$app_pid"
status=$?
[ "$status" = 0 ] || fail "exit status $status: $(tail -c 2000 "$work/stderr")"
echo "form field Escape-then-undo test passes"
