# Sourced by the window tests that edit a text box as a person does.

# escape_then_undo CLICK TEXT: click the box (CLICK is a command that does), type TEXT and leave
# with Escape, click it again, Ctrl+Z twice, then type 7.
escape_then_undo() {
    local click="$1" text="$2"
    "$click"
    xdotool type "$text"; sleep 0.3
    xdotool key Escape; sleep 0.5
    "$click"
    xdotool key ctrl+z; sleep 0.3
    xdotool key ctrl+z; sleep 0.3
    xdotool type 7; sleep 1
}
