#!/usr/bin/env bash
# The search box as a person uses it, in the window under Xvfb: type "wing" and Enter (the first
# result opens, the box keeps its text), type "x" and Escape (the search is cleared), then
# Ctrl+Z in the empty box. The program must still run, with the box empty, and exit 0 when
# its window is closed. ORVENA_SCREENSHOT_DIR keeps the last screenshot for a look.
set -u
source "$(dirname "$0")/window_session.sh" "$1"
source "$here/text_box_steps.sh"

start_app --theme light

# The search box spans the top of the side panel, below the top bar.
click_search_box() { xdotool mousemove --window "$window" 150 68 click 1; sleep 0.4; }
click_search_box
xdotool type --delay 20 wing; sleep 0.5
xdotool key Return; sleep 2
escape_then_undo click_search_box x

expect_running
keep_screenshot search-undo
close_app
echo "search box undo test passes"
