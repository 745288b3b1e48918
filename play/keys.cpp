/*
 * Turns Qt key values and modifier flags into the key codes and shift state the qonsole
 * interpreter uses. KeyCodeOf maps letters, digits and F1 to F12 by their offset from the first
 * key of each range. It then maps keypad operators when keypad is set, then named keys and
 * punctuation, and anything else yields 0. ShiftStateOf adds up the qkey constants of the held
 * modifiers.
 */
#include "play/keys.h"

#include "script/qonsole_keys.h"

namespace zel {

int KeyCodeOf(int k, bool keypad) {
  using namespace qkey;
  // The ranges are contiguous, so the offset carries over; e.g. Key_C is Key_A + 2 and gives
  // kLetterA + 2.
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return kLetterA + (k - Qt::Key_A);
  // The keypad flag chooses the digit row: 5 from the keypad gives kNumpad0 + 5, and 5 from the
  // main row gives kDigit0 + 5.
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return (keypad ? kNumpad0 : kDigit0) + (k - Qt::Key_0);
  // F13 and above fall through to the switch and get 0.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return kF1 + (k - Qt::Key_F1);
  // Keypad operators are checked before the general switch, where the same Qt keys map to main-row
  // codes; e.g. Asterisk would give kDigit0 + 8.
  if (keypad) {
    switch (k) {
      case Qt::Key_Asterisk: return kNumpadMultiply;
      case Qt::Key_Plus: return kNumpadAdd;
      case Qt::Key_Minus: return kNumpadSubtract;
      case Qt::Key_Period:
      // A keypad key that types a comma still counts as the decimal key.
      case Qt::Key_Comma: return kNumpadDecimal;
      case Qt::Key_Slash: return kNumpadDivide;
      default: break;
    }
  }
  switch (k) {
    case Qt::Key_Backspace: return kBackspace;
    case Qt::Key_Tab:
    // Backtab is Shift+Tab reported as its own key, and the shift itself shows in ShiftStateOf.
    case Qt::Key_Backtab: return kTab;
    case Qt::Key_Return:
    // Return and Enter both give kEnter.
    case Qt::Key_Enter: return kEnter;
    case Qt::Key_Shift: return kShiftKey;
    case Qt::Key_Control: return kControlKey;
    case Qt::Key_Alt: return kAltKey;
    case Qt::Key_Escape: return kEscape;
    case Qt::Key_Space: return kSpace;
    case Qt::Key_PageUp: return kPageUp;
    case Qt::Key_PageDown: return kPageDown;
    case Qt::Key_End: return kEnd;
    case Qt::Key_Home: return kHome;
    case Qt::Key_Left: return kLeft;
    case Qt::Key_Up: return kUp;
    case Qt::Key_Right: return kRight;
    case Qt::Key_Down: return kDown;
    case Qt::Key_Insert: return kInsert;
    case Qt::Key_Delete: return kDelete;
    // Shifted digits arrive as their symbols; the code is the digit's key.
    case Qt::Key_ParenRight: return kDigit0;
    case Qt::Key_Exclam: return kDigit0 + 1;
    case Qt::Key_At: return kDigit0 + 2;
    case Qt::Key_NumberSign: return kDigit0 + 3;
    case Qt::Key_Dollar: return kDigit0 + 4;
    case Qt::Key_Percent: return kDigit0 + 5;
    case Qt::Key_AsciiCircum: return kDigit0 + 6;
    case Qt::Key_Ampersand: return kDigit0 + 7;
    case Qt::Key_Asterisk: return kDigit0 + 8;
    case Qt::Key_ParenLeft: return kDigit0 + 9;
    case Qt::Key_Semicolon:
    // A key's plain and shifted symbols share one code, the shift being reported separately.
    case Qt::Key_Colon: return kSemicolon;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return kEquals;
    case Qt::Key_Comma:
    case Qt::Key_Less: return kComma;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return kMinus;
    case Qt::Key_Period:
    case Qt::Key_Greater: return kPeriod;
    case Qt::Key_Slash:
    case Qt::Key_Question: return kSlash;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return kTilde;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return kOpenBracket;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return kBackslash;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return kCloseBracket;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return kQuote;
    default: return 0;
  }
}

int ShiftStateOf(Qt::KeyboardModifiers m) {
  int s = 0;
  // Each modifier adds its own constant, so a combination is a sum; e.g. Ctrl+Alt gives kCtrl +
  // kAlt.
  if (m & Qt::ShiftModifier) s += qkey::kShift;
  if (m & Qt::ControlModifier) s += qkey::kCtrl;
  if (m & Qt::AltModifier) s += qkey::kAlt;
  return s;
}

}  // namespace zel
