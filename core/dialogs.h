#pragma once
// What the shared text, list and font dialogs exchange with their callers:
// the caller fills these, shows the dialog modally and reads them back.
// One object per program; the font alignment carries over between uses.
#include <cstdint>

#include "core/text.h"

namespace zel {

inline constexpr int16_t kFontChoiceOk = 1;
inline constexpr int16_t kFontChoiceCancelled = 14;

struct FontChoice {
  Text FontChoiceName;
  int32_t FontChoiceSize = 0;
  bool FontChoiceBold = false;
  bool FontChoiceItalic = false;
  bool FontChoiceUnderline = false;
  int32_t FontChoiceForeColor = 0;  // red in the low byte; negative = system colour
  int32_t FontChoiceBackColor = 0;
  int32_t FontChoiceAlignment = 0;  // 0 left, 1 right, 2 centre
};

struct DialogExchange {
  Text TextEditorText;
  Text ListEditorText;  // items as JoinBacktick writes them
  FontChoice Font;
  int16_t FontChoiceResult = kFontChoiceCancelled;
};

// The list dialog refuses to add beyond this many items.
inline constexpr int kListEditorMaxItems = 200;

}  // namespace zel
