#!/usr/bin/env bash
# The search box as a person uses it, in the window under Xvfb: type "wing" and Enter (the first
# result opens, the box keeps its text), type "x" and Escape (the search is cleared), then
# Ctrl+Z in the empty box. The program must still run, with the box empty, and exit 0 when
# its window is closed. ORVENA_SCREENSHOT_DIR keeps the last screenshot for a look.
set -u
source "$(dirname "$0")/window_session.sh" "$1"

"$app" --theme light 2>"$work/stderr" &
app_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^ORVENA Aerospace Engineering$' | head -n 1)
[ -n "$window" ] || fail "no window appeared"
sleep 2

# The search box spans the top of the side panel, below the top bar.
click_search_box() { xdotool mousemove --window "$window" 150 68 click 1; sleep 0.4; }
click_search_box
xdotool type --delay 20 wing; sleep 0.5
xdotool key Return; sleep 2
click_search_box
xdotool type x; sleep 0.3
xdotool key Escape; sleep 0.5
click_search_box
xdotool key ctrl+z; sleep 0.3
xdotool key ctrl+z; sleep 0.3
xdotool type 7; sleep 1

kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$work/stderr")"
import -window "$window" "$work/screenshot.png" 2>/dev/null
[ -n "${ORVENA_SCREENSHOT_DIR:-}" ] && cp "$work/screenshot.png" "$ORVENA_SCREENSHOT_DIR/search-undo.png"

python3 "$here/close_window.py" "$window"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && { kill "$app_pid"; fail "the program did not exit when its window was closed"; }
wait "$app_pid"
status=$?
[ "$status" = 0 ] || fail "exit status $status: $(cat "$work/stderr")"
echo "search box undo test passes"
