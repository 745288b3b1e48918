#pragma once
// The top menu's own rules that need no widgets: the definition's grammar,
// the items a drop-down shows, its layout from the measured item sizes and
// the command an item's click performs.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/text.h"

namespace zel {

// A top caption (tc member) and its item list: each item field with its
// leading "-", each followed by ":".
struct TopMenuCaption {
  Text Caption;
  Text Tag;
};

// One row of an open drop-down (tcl member).
struct TopMenuItem {
  Text Caption;
  Text Command;  // the item's Tag; empty for an item without command
  bool Separator = false;
};

constexpr int kTopMenuFields = 100;
constexpr int kTopMenuItems = 50;

// The captions of a definition: fields split at "//" and ":", the first 100
// read, each trimmed; an empty field ends the item list before it.
std::vector<TopMenuCaption> ParseTopMenu(std::string_view definition);

// The help panel's item and separator in front of caption 1's items.
void AddShowHelpItem(std::vector<TopMenuCaption>& captions);

// The rows a caption's item list shows: every "-" dropped, cut at the first
// "=" into caption and command, at most 50.
std::vector<TopMenuItem> DropDownItems(std::string_view tag);

// Caption lefts: the first at 480, each next 120 after the one before.
std::vector<int32_t> CaptionLefts(const std::vector<int32_t>& widths);

struct DropDownLayout {
  std::vector<int32_t> Tops;  // per item
  int32_t Width = 480, Height = 240;
};
struct ItemSize {
  int32_t Width = 0, Height = 0;
};
// Items at 120, then 60 apart, a separator 120 higher; the drop-down widens
// to an item's width + 420 when the item and 240 do not fit.
DropDownLayout LayDropDown(const std::vector<TopMenuItem>& items,
                           const std::function<ItemSize(const TopMenuItem&)>& measure);

enum class TopMenuAction { Help, Exit, QuickList, Cut, Copy, Paste, Script };
// The built-ins in any case and with blanks; anything else is a script line.
TopMenuAction ActionOf(std::string_view command);

}  // namespace zel
