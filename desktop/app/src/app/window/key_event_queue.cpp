#include "app/window/key_event_queue.h"

#include <algorithm>

namespace desktop {

std::vector<KeyEvent> KeyEventQueue::take_frame_batch() {
    std::vector<KeyEvent> batch;
    std::vector<int> changed_keys;
    bool other_key_pressed = false;
    while (!events_.empty()) {
        const KeyEvent& event = events_.front();
        if (event.kind == KeyEvent::Kind::Key && event.action != KeyEvent::Action::Repeat) {
            if (std::find(changed_keys.begin(), changed_keys.end(), event.key) != changed_keys.end()) break;
            if (event.modifier && other_key_pressed) break;
            changed_keys.push_back(event.key);
            other_key_pressed = other_key_pressed || (!event.modifier && event.action == KeyEvent::Action::Press);
        }
        batch.push_back(event);
        events_.pop_front();
    }
    return batch;
}

}  // namespace desktop
