#pragma once
// Commit of the focused input before an action: a save, a validation or a move to another record
// first has the input that holds the focus store its text in its field, as it would on losing the
// focus, so that the action sees what the user typed.

#include <cstdint>

namespace kal::desk {

// -1 when the focused input refuses its text (the caller's action must stop); 0 otherwise, also
// when no input holds the focus or the focus lies in the edit box of a combo.
int32_t sbConfermaControlloAttivo();

}  // namespace kal::desk
