#pragma once

#include <string>

// A text shown in a text box that the application itself may also rewrite (the search, the
// question). The toolkit edits it through `text_box`; the application only through `write`,
// which also forgets the toolkit's undo history of the box: that history belongs to a text that
// no longer exists, and Ctrl+Z replayed on the new one edits past its end.
namespace desktop {

class BoxText {
public:
    BoxText() = default;

    const std::string& text() const { return text_; }

    // The application replaces the text (and the box's undo history goes with the old one).
    void write(std::string text);

    // The box bound to this text, edited by the toolkit; true when an edit changed it.
    friend bool text_box(const char* id, const char* hint, BoxText& text);

private:
    std::string text_;
};

bool text_box(const char* id, const char* hint, BoxText& text);

}  // namespace desktop
