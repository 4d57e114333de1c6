# Sourced by the window tests with the application's path: sets $app, $here (this folder) and a
# scratch folder $work removed on exit, defines fail() and the steps every window test takes
# (start_app, expect_running, keep_screenshot, close_app), and starts a private Xvfb display,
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
