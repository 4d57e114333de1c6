#pragma once

// The toolkit keeps the edit state (cursor, selection, undo history) of the text box edited last
// and takes it up again when that box is activated anew, trusting that its text is still the one
// it left. When the program itself rewrites a text a box is bound to (clearing the search,
// Reset, another page's form, a question filling a form), that history belongs to a text that no
// longer exists: replayed on the new one, Ctrl+Z edits past its end. Every such rewrite drops it.
namespace desktop {

// Drops the toolkit's kept text-edit state, so that the next box activated starts afresh; a box
// still being edited lets go of the keyboard focus first. Nothing without a GUI context.
void forget_text_edits();

}  // namespace desktop
