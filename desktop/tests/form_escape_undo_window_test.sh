#!/usr/bin/env bash
# A form field as a person edits it, in the window under Xvfb: on "Rocket delta-v from specific
# impulse" (Isp = 300) click the Isp box, Ctrl+A, type 1, Escape (the box keeps 1), click the
# box again and Ctrl+Z, twice, then type. The program must still run and exit 0 when its window
# is closed. ORVENA_SCREENSHOT_DIR keeps the last screenshot for a look.
set -u
source "$(dirname "$0")/window_session.sh" "$1"
source "$here/text_box_steps.sh"

start_app --theme light --open aerospace_engineering/aero_rocket_delta_v
sleep 1

# The Isp box: the form's first input, in the first of its columns at 1320 x 860.
click_isp_box() { xdotool mousemove --window "$window" 540 465 click 1; sleep 0.4; }
click_isp_box
xdotool key ctrl+a; sleep 0.2
escape_then_undo click_isp_box 1

expect_running
keep_screenshot form-escape-undo
close_app
echo "form field Escape-then-undo test passes"
