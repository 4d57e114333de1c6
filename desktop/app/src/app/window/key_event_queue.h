#pragma once

#include <deque>
#include <vector>

namespace desktop {

// One keyboard event of the window system: a key going down, repeating or up, or a typed
// character.
struct KeyEvent {
    enum class Kind { Key, Character };
    enum class Action { Release, Press, Repeat };  // the window system's order: 0, 1, 2
    Kind kind = Kind::Key;
    int key = 0;
    int scancode = 0;
    Action action = Action::Press;
    int mods = 0;
    unsigned codepoint = 0;  // a character's code point
    bool modifier = false;   // Shift, Control, Alt or Super

    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// Keyboard events kept from their arrival until the frames that hand them to the toolkit. The
// toolkit reads key state once per frame, so a key pressed and released between two frames
// would never be seen down: here each frame takes the events up to the first one that would
// change a key a second time, or change a modifier after another key went down, and that event
// and the rest wait for the next frame. Every press is then seen in exactly one frame, with the
// modifiers held at that moment (Ctrl+K stays Ctrl+K when Control is let go first), and typed
// characters stay in order with the keys around them.
class KeyEventQueue {
public:
    void push(const KeyEvent& event) { events_.push_back(event); }
    bool empty() const { return events_.empty(); }

    // The events of the next frame, in arrival order.
    std::vector<KeyEvent> take_frame_batch();

private:
    std::deque<KeyEvent> events_;
};

}  // namespace desktop
