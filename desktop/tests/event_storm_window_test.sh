#!/usr/bin/env bash
# A seeded storm of random events on the window under Xvfb (see event_storm.py). Fails when the
# program ends during the storm, when it does not exit 0 once its window is closed, or on any
# sanitizer report or failed assertion in its standard error. The seed is printed; run again
# with it to replay the same events.
# Usage: event_storm_window_test.sh APP [SECONDS]   (default 60)
#   ORVENA_STORM_SEED     the seed: a fixed one when unset, so a commit's test run repeats;
#                         "random" for a new one each run
#   ORVENA_STORM_SECONDS  how long the storm lasts, over SECONDS
#   ORVENA_STORM_LOG      a file to keep the events sent in
set -u
source "$(dirname "$0")/window_session.sh" "$1"

seed=${ORVENA_STORM_SEED:-20261214}
[ "$seed" = random ] && seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
seconds=${ORVENA_STORM_SECONDS:-${2:-60}}
echo "event storm: seed $seed, $seconds s (replay: ORVENA_STORM_SEED=$seed ORVENA_STORM_SECONDS=$seconds)"

"$app" --theme dark --open aerospace_engineering/aero_rocket_delta_v 2>"$work/stderr" &
app_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^ORVENA Aerospace Engineering$' | head -n 1)
[ -n "$window" ] || fail "no window appeared (seed $seed)"
sleep 2

report() {
    echo "seed $seed; the last events sent:"
    tail -n 15 "$work/events"
    echo "standard error:"
    head -c 4000 "$work/stderr"
}

sent=$(python3 "$here/event_storm.py" "$window" "$app_pid" "$seconds" "$seed" "$work/events")
storm_status=$?
[ -n "${ORVENA_STORM_LOG:-}" ] && cp "$work/events" "$ORVENA_STORM_LOG"
echo "events sent: $sent"
if [ "$storm_status" != 0 ]; then
    wait "$app_pid"
    echo "the program ended during the storm with status $?"
    report
    fail "the program ended during the storm (seed $seed)"
fi

python3 "$here/close_window.py" "$window"
for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && { kill "$app_pid"; report; fail "the program did not exit when its window was closed"; }
wait "$app_pid"
status=$?
[ "$status" = 0 ] || { report; fail "exit status $status (seed $seed)"; }
if grep -qE 'ERROR: AddressSanitizer|runtime error:|Sanitizer|Assertion .* failed' "$work/stderr"; then
    report
    fail "a sanitizer report or a failed assertion (seed $seed)"
fi
echo "event storm passes: seed $seed, $sent events, no crash, no report"
