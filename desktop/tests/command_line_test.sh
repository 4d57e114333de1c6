#!/usr/bin/env bash
# The program's command line: --version and --help print their exact lines and exit 0, also
# combined with other options; without a display the window cannot open: the error line, exit 1.
set -u
app="$1"
failures=0

expect() {  # expect <description> <expected stdout> <expected status> -- <arguments...>
    local description="$1" expected="$2" status="$3"
    shift 4
    local output actual
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$app" "$@" 2>/dev/null)
    actual=$?
    if [ "$output" != "$expected" ] || [ "$actual" != "$status" ]; then
        echo "FAIL: $description: got status $actual and: $output"
        failures=$((failures + 1))
    fi
}

version='ORVENA Aerospace Engineering 1.2.0 (model aerospace_engineering)'
usage='usage: orvena-aerospace-engineering [--open <model>/<capability>] [--theme dark|light] [--ask "question"] | --selftest | --version'

expect "--version" "$version" 0 -- --version
expect "-V" "$version" 0 -- -V
expect "--version wins over --help and --selftest" "$version" 0 -- --selftest --help --version
expect "--help" "$usage" 0 -- --help
expect "-h" "$usage" 0 -- -h
expect "--help wins over --selftest" "$usage" 0 -- --selftest -h
expect "--ask followed by --help" "$usage" 0 -- --ask --help

error=$(env -u DISPLAY -u WAYLAND_DISPLAY "$app" 2>&1 >/dev/null)
status=$?
case "$error" in
    "ORVENA could not open its window: "*) ;;
    *) echo "FAIL: no display: $error"; failures=$((failures + 1)) ;;
esac
[ "$status" = 1 ] || { echo "FAIL: no display: status $status"; failures=$((failures + 1)); }

# A display name is echoed with its control bytes escaped, never raw onto the terminal.
error=$(env -u WAYLAND_DISPLAY DISPLAY=$'bad\x1b[2J\x07' "$app" 2>&1 >/dev/null)
case "$error" in
    *$'\x1b'* | *$'\x07'*) echo "FAIL: control bytes of DISPLAY echoed raw"; failures=$((failures + 1)) ;;
    "ORVENA could not open its window: "*'bad\u{1b}[2J\u{7}'*) ;;
    *) echo "FAIL: DISPLAY not shown escaped: $error"; failures=$((failures + 1)) ;;
esac
# So is a mark that would turn the line's writing direction (U+202E, right-to-left override).
error=$(env -u WAYLAND_DISPLAY DISPLAY=$'bad\xe2\x80\xae:0' "$app" 2>&1 >/dev/null)
case "$error" in
    *$'\xe2\x80\xae'*) echo "FAIL: a direction override of DISPLAY echoed raw"; failures=$((failures + 1)) ;;
    "ORVENA could not open its window: "*'bad\u{202e}:0'*) ;;
    *) echo "FAIL: DISPLAY not shown escaped: $error"; failures=$((failures + 1)) ;;
esac

# Output that cannot be written is a failure: exit 1 with one line on standard error.
for option in --version --help --selftest; do
    error=$(env -u DISPLAY -u WAYLAND_DISPLAY -u ORVENA_SELFTEST_VERBOSE "$app" "$option" 2>&1 >/dev/full)
    status=$?
    if [ "$status" != 1 ] || [ "$error" != "ORVENA could not write its output" ]; then
        echo "FAIL: $option > /dev/full: status $status and: $error"
        failures=$((failures + 1))
    fi
done

[ "$failures" = 0 ] && echo "command line: all cases pass"
exit "$failures"
