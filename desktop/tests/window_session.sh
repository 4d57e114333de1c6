# Sourced by the window tests with the application's path: sets $app, $here (this folder) and a
# scratch folder $work removed on exit, defines fail(), and starts a private Xvfb display,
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

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display-number" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display-number" ] && break; sleep 0.1; done
[ -s "$work/display-number" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display-number")"
rm "$work/display-number"
