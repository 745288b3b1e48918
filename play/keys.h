#pragma once
// Qt's keys as the Windows key codes and shift state the play screen and the
// qonsole interpreter work with (script/qonsole_keys.h).
#include <Qt>

namespace zel {

// The key code of a Qt key; 0 for a key without one. keypad: the key came
// from the numeric keypad.
int KeyCodeOf(int qtKey, bool keypad);
// Shift 1, Ctrl 2, Alt 4, added together.
int ShiftStateOf(Qt::KeyboardModifiers modifiers);

}  // namespace zel
