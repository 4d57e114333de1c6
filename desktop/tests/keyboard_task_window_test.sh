#!/usr/bin/env bash
# A whole task with the keyboard alone, in a 760 x 520 window under Xvfb: Ctrl+K, "true
# airspeed", Enter; 250 kt at FL350 typed with Tab between the boxes; Tab on to Compute (where
# typing edits nothing), Enter; Shift+Tab back into the form, which now shows the altitude the
# answer was computed from (35000 ft); Page Up, Page Down, Home and End move the page, but not
# while a box is edited; Ctrl+T switches to the light theme. A box's text is read by copying it
# (Ctrl+A, Ctrl+C); the page's moves by whether the window's picture changes. ORVENA_SCREENSHOT_DIR
# keeps the screenshots for a look.
set -u
source "$(dirname "$0")/window_session.sh" "$1"

start_app --theme dark
xdotool windowsize "$window" 760 520; sleep 1

key() { xdotool key "$@"; sleep 0.4; }
# The text of the box that has the keyboard, through the clipboard.
box_text() {
    key ctrl+a
    key ctrl+c
    timeout 5 xclip -o -selection clipboard 2>/dev/null
}
expect_box() {  # expect_box <where> <text>
    local got
    got=$(box_text)
    [ "$got" = "$2" ] || fail "$1: the box with the keyboard holds '$got', not '$2'"
}
# How many pixels of the window differ between two of the screenshots taken.
differing() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
expect_moved() { [ "$(differing "$1" "$2")" != 0 ] || fail "$3: the page did not move"; }
expect_still() { [ "$(differing "$1" "$2")" = 0 ] || fail "$3: the page moved"; }
brightness() { convert "$work/$1.png" -colorspace Gray -format '%[fx:mean]' info:; }

key ctrl+k
xdotool type --delay 30 "true airspeed"; sleep 0.5
key Return; wait_still
keep_screenshot keyboard-1-form-opened
xdotool type --delay 30 250; key Tab   # CAS, then its unit box
xdotool type --delay 30 kt; key Tab    # then hp
xdotool type --delay 30 FL350; key Tab # then hp's unit box
key Tab                                # T, optional: left empty
key Tab                                # T's unit box
key Tab                                # Compute
keep_screenshot keyboard-2-on-compute
xdotool type 9; sleep 0.3              # Compute takes no text
key Return; sleep 1; wait_still
expect_running

key shift+Tab; key shift+Tab; key shift+Tab
expect_box "Shift+Tab thrice from Compute, after computing" ft
key Tab; key Tab; key Tab; key Tab
expect_box "Tab from Compute" 250
key Escape

key Home; keep_screenshot top
key Next; keep_screenshot keyboard-3-page-down
expect_moved top keyboard-3-page-down "Page Down"
key Prior; keep_screenshot page-up
expect_still top page-up "Page Up back to the top"
key End; keep_screenshot end
expect_moved top end "End"
key Home; keep_screenshot home
expect_still top home "Home"

key Tab                                # back in the form's first box
keep_screenshot in-box
key Next; key Next; keep_screenshot in-box-keys
expect_still in-box in-box-keys "Page Down in a box"
key Escape

key Next; sleep 0.5
key ctrl+t; sleep 1
keep_screenshot keyboard-4-light
python3 -c "import sys; sys.exit(0 if float('$(brightness home)') < 0.35 < float('$(brightness keyboard-4-light)') else 1)" ||
    fail "Ctrl+T did not switch from the dark theme to the light one"

expect_running
close_app
echo "keyboard task test passes"
