#!/usr/bin/env bash
# The application as a person starts it: under Xvfb it opens its 1320 x 860 window with its
# title, class and minimum size, draws something, closes when asked, exits 0 and leaves no
# file behind. ORVENA_SCREENSHOT_DIR keeps the screenshot for a look.
set -u
source "$(dirname "$0")/window_session.sh" "$1"

mkdir "$work/run" "$work/home"
(cd "$work/run" && HOME="$work/home" exec "$app" --theme light) &
app_pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^ORVENA Aerospace Engineering$' | head -n 1)
[ -n "$window" ] || fail "no window appeared"
xprop -id "$window" WM_CLASS | grep -q '"orvena-aerospace-engineering"' || fail "window class: $(xprop -id "$window" WM_CLASS)"
xprop -id "$window" WM_NORMAL_HINTS | grep -q 'minimum size: 760 by 520' || fail "minimum size: $(xprop -id "$window" WM_NORMAL_HINTS)"
xdotool getwindowgeometry "$window" | grep -q 'Geometry: 1320x860' || fail "size: $(xdotool getwindowgeometry "$window")"
xprop -id "$window" -f _NET_WM_ICON 32c _NET_WM_ICON | grep -q "= 256, 256," || fail "no 256 x 256 icon"

# The first frames may take a while on a loaded machine: look until something is drawn.
drawn=""
for _ in $(seq 40); do
    sleep 0.5
    import -window "$window" "$work/screenshot.png" 2>/dev/null || continue
    spread=$(convert "$work/screenshot.png" -format '%[fx:standard_deviation]' info:)
    if python3 -c "import sys; sys.exit(0 if float('$spread') > 0.01 else 1)"; then drawn=yes; break; fi
done
[ -n "$drawn" ] || fail "the window stays blank"
[ -n "${ORVENA_SCREENSHOT_DIR:-}" ] && cp "$work/screenshot.png" "$ORVENA_SCREENSHOT_DIR/home-light.png"

python3 "$here/close_window.py" "$window"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && { kill "$app_pid"; fail "the program did not exit when its window was closed"; }
wait "$app_pid"
status=$?
[ "$status" = 0 ] || fail "exit status $status"
left=$(find "$work/run" "$work/home" -mindepth 1)
[ -z "$left" ] || fail "files left behind: $left"
echo "window smoke test passes"
