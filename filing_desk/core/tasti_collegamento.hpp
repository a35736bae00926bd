#pragma once
// The save and delete keys of a window opened by link: the declaration editor forwards here the
// key-down events it does not handle itself.

#include <cstdint>

namespace kal::shell {
class IMainForm;
}

namespace kal::desk {

// The settings application under which the shell utilities keep the applications' settings.
inline constexpr const char* APPLICAZIONE_IMPOSTAZIONI_SHELL = "Kal";

// Key codes and shift state as the editor passes them: F2 113, F12 123, Shift 1.
// Shift+F12 saves ("Save") and F2 with any shift state deletes ("Delete"), but only in a window
// opened by link or under the debug switch: then "DOSCROLL" is stored as "LastQuadroExitState"
// in the section "<active application>\Settings", the window's Execute runs the action and the
// key and the shift state become 0, so that the window does not handle the key again. Any other
// case leaves everything unchanged.
void sbGestioneTastiCollegamento(int16_t& tasto, int16_t& maiuscole, shell::IMainForm& finestra);

}  // namespace kal::desk
