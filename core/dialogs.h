#pragma once
// What the shared text, list and font dialogs exchange with their callers:
// the caller fills these, shows the dialog modally and reads them back.
// One object per program; the font alignment carries over between uses.
#include <cstdint>

#include "core/font_look.h"
#include "core/text.h"

namespace zel {

inline constexpr int16_t kFontChoiceOk = 1;
inline constexpr int16_t kFontChoiceCancelled = 14;

struct DialogExchange {
  Text TextEditorText;
  Text ListEditorText;  // items as JoinBacktick writes them
  FontLook Font;
  int16_t FontChoiceResult = kFontChoiceCancelled;
};

// What the action script editor exchanges with the place that owns a
// script. The caller fills all four, runs the editor and reads
// ActionEditorText back: "cancel" for no change, otherwise the new script
// ("action:" and its lines, each followed by "`").
inline constexpr char kActionEditorCancelled[] = "cancel";
inline constexpr char kActionEditorTriggerMode[] = "2000";  // a tool trigger or a Qlob
inline constexpr char kActionEditorStartupMode[] = "3000";  // the start-up script

struct ActionEditorCall {
  Text ActionEditorText;     // the script, with or without "action:"; may be empty
  Text ActionEditorTool;     // the owner's tool, "Qlob" or "main-load"
  Text ActionEditorMode;     // "2000", "3000" or the element's row number
  Text ActionEditorSubName;  // with "2000": the trigger (upper case) or the Qlob's name
};

// The list dialog refuses to add beyond this many items.
inline constexpr int kListEditorMaxItems = 200;

}  // namespace zel
