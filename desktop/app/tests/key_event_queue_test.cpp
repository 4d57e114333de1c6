// Keys pressed and released between two frames: every press reaches exactly one frame, with the
// modifiers it was pressed with, and characters keep their place among the keys.
#include <gtest/gtest.h>

#include <vector>

#include "app/window/key_event_queue.h"

namespace desktop {
namespace {

constexpr int CTRL = 341;  // the window system's codes of left Control, K and Escape
constexpr int K = 75;
constexpr int ESCAPE = 256;

KeyEvent key_event(int key, KeyEvent::Action action) {
    return {KeyEvent::Kind::Key, key, 0, action, 0, 0, key == CTRL};
}
KeyEvent down(int key) { return key_event(key, KeyEvent::Action::Press); }
KeyEvent up(int key) { return key_event(key, KeyEvent::Action::Release); }
KeyEvent repeat(int key) { return key_event(key, KeyEvent::Action::Repeat); }
KeyEvent character(unsigned codepoint) {
    return {KeyEvent::Kind::Character, 0, 0, KeyEvent::Action::Press, 0, codepoint};
}

std::vector<std::vector<KeyEvent>> frames_of(const std::vector<KeyEvent>& events) {
    KeyEventQueue queue;
    for (const KeyEvent& event : events) queue.push(event);
    std::vector<std::vector<KeyEvent>> frames;
    while (!queue.empty()) frames.push_back(queue.take_frame_batch());
    return frames;
}

TEST(KeyEventQueue, TapsWithinOneFrameSpreadOverFrames) {
    using Frames = std::vector<std::vector<KeyEvent>>;
    struct Case {
        const char* name;
        std::vector<KeyEvent> events;
        Frames frames;
    };
    const Case cases[] = {
        {"a tap of Escape", {down(ESCAPE), up(ESCAPE)}, {{down(ESCAPE)}, {up(ESCAPE)}}},
        {"Ctrl+K: K is down while Ctrl is",
         {down(CTRL), down(K), up(K), up(CTRL)},
         {{down(CTRL), down(K)}, {up(K), up(CTRL)}}},
        {"Ctrl+K with Control let go first: K is still seen with Control",
         {down(CTRL), down(K), up(CTRL), up(K)},
         {{down(CTRL), down(K)}, {up(CTRL), up(K)}}},
        {"Control let go in the frame K goes down waits", {down(K), up(CTRL)}, {{down(K)}, {up(CTRL)}}},
        {"Ctrl+K twice: two frames with both down",
         {down(CTRL), down(K), up(K), up(CTRL), down(CTRL), down(K), up(K), up(CTRL)},
         {{down(CTRL), down(K)}, {up(K), up(CTRL)}, {down(CTRL), down(K)}, {up(K), up(CTRL)}}},
        {"repeats change nothing", {down(K), repeat(K), repeat(K), up(K)}, {{down(K), repeat(K), repeat(K)}, {up(K)}}},
        {"characters after a held-back key wait with it",
         {character('a'), down(ESCAPE), up(ESCAPE), character('b')},
         {{character('a'), down(ESCAPE)}, {up(ESCAPE), character('b')}}},
        {"different keys share a frame", {down(K), down(ESCAPE)}, {{down(K), down(ESCAPE)}}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(frames_of(c.events), c.frames) << c.name;
}

TEST(KeyEventQueue, TwentyQuickTapsAreTwentyPresses) {
    std::vector<KeyEvent> events;
    for (int i = 0; i < 20; ++i) {
        // The window system may report Control's release before K's.
        const std::vector<KeyEvent> tap = i % 2 == 0 ? std::vector<KeyEvent>{down(CTRL), down(K), up(K), up(CTRL)}
                                                     : std::vector<KeyEvent>{down(CTRL), down(K), up(CTRL), up(K)};
        events.insert(events.end(), tap.begin(), tap.end());
    }
    int frames_with_ctrl_k = 0;
    bool ctrl = false;
    bool k = false;
    for (const std::vector<KeyEvent>& frame : frames_of(events)) {
        bool k_pressed = false;
        for (const KeyEvent& event : frame) {
            const bool is_down = event.action == KeyEvent::Action::Press;
            if (event.key == CTRL) ctrl = is_down;
            if (event.key == K) {
                k_pressed = is_down && !k;
                k = is_down;
            }
        }
        if (k_pressed && ctrl) ++frames_with_ctrl_k;
    }
    EXPECT_EQ(frames_with_ctrl_k, 20);
}

}  // namespace
}  // namespace desktop
