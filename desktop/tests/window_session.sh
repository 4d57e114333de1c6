# Sourced by the window tests with the application's path: sets $app, $here (this folder) and a
# scratch folder $work removed on exit, defines fail() and the steps every window test takes
# (start_app, expect_running, keep_screenshot, wait_still, close_app), and starts a private Xvfb display,
# exported as DISPLAY and stopped on exit.
app=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }

# start_app ARGUMENTS...: the program started with them, its standard error kept; sets $app_pid
# and $window once the window shows, then gives it a moment to draw.
start_app() {
    "$app" "$@" 2>"$work/stderr" &
    app_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^ORVENA Aerospace Engineering$' | head -n 1)
    [ -n "$window" ] || fail "no window appeared"
    sleep 2
}

expect_running() {
    kill -0 "$app_pid" 2>/dev/null || { wait "$app_pid"; fail "the program ended (status $?): $(tail -c 2000 "$work/stderr")"; }
}

# keep_screenshot NAME: the window now, in $work/NAME.png, and in ORVENA_SCREENSHOT_DIR when set.
keep_screenshot() {
    import -window "$window" "$work/$1.png" 2>/dev/null
    [ -n "${ORVENA_SCREENSHOT_DIR:-}" ] && cp "$work/$1.png" "$ORVENA_SCREENSHOT_DIR/$1.png"
    return 0
}

# wait_still: until the program is idle (under 3 CPU ticks in half a second), so that what a key
# asked for is computed and drawn before the next key: a slow build may take seconds; at most 60 s.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$app_pid/stat" 2>/dev/null || echo 0; }
wait_still() {
    local before after
    for _ in $(seq 120); do
        before=$(cpu_ticks); sleep 0.5; after=$(cpu_ticks)
        [ $((after - before)) -lt 3 ] && return 0
    done
}

# The window closed as a window manager asks: the program must exit, with status 0.
close_app() {
    python3 "$here/close_window.py" "$window"
    for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app_pid" 2>/dev/null && { kill "$app_pid"; fail "the program did not exit when its window was closed"; }
    wait "$app_pid"
    local status=$?
    [ "$status" = 0 ] || fail "exit status $status: $(tail -c 2000 "$work/stderr")"
}

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display-number" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display-number" ] && break; sleep 0.1; done
[ -s "$work/display-number" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display-number")"
rm "$work/display-number"
