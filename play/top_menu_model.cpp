/*
 * Turns a top-menu definition into captions that carry their raw item text, then into drop-down
 * rows, pixel positions and a built-in action per command. A caption's Tag is the text
 * DropDownItems splits again, and LayDropDown gets item sizes from the caller's measure callback.
 */
#include "play/top_menu_model.h"

#include <algorithm>

namespace zel {

std::vector<TopMenuCaption> ParseTopMenu(std::string_view definition) {
  // A "//" breaks fields just as ":" does. Fields past the 100th are never read, and missing ones
  // read as empty.
  const std::vector<Text> fields = SplitAll(ReplaceAll(definition, "//", ":"), ":");
  std::vector<TopMenuCaption> captions;
  Text collected;
  for (int f = 1; f <= kTopMenuFields; ++f) {
    const Text field = f <= static_cast<int>(fields.size()) ? Trim(fields[f - 1]) : Text();
    if (!field.empty() && field[0] == '-') {
      collected += field + ":";
      continue;
    }
    // Items before the first caption belong to the hidden template.
    if (!Trim(collected).empty() && !captions.empty()) captions.back().Tag = collected;
    // Example: "File:-Open=open:-Quit" gives caption File with Tag "-Open=open:-Quit:".
    if (!field.empty()) captions.push_back({field, Text()});
    collected.clear();
  }
  return captions;
}

void AddShowHelpItem(std::vector<TopMenuCaption>& captions) {
  if (captions.empty()) return;
  // The lone "-" becomes a separator row, and "help" maps to TopMenuAction::Help.
  captions[0].Tag = "-Show Help=help:-:" + captions[0].Tag;
}

std::vector<TopMenuItem> DropDownItems(std::string_view tag) {
  std::vector<TopMenuItem> items;
  const std::vector<Text> fields = SplitAll(tag, ":");
  const int n = std::min<int>(kTopMenuItems, static_cast<int>(fields.size()));
  for (int f = 0; f < n; ++f) {
    if (Trim(fields[f]).empty()) continue;
    // Every "-" is removed, not only the leading one, so "-Re-do" shows as "Redo".
    Text field = Trim(ReplaceAll(fields[f], "-", ""));
    TopMenuItem item;
    const size_t eq = field.find('=');
    if (eq != Text::npos) {
      item.Command = Trim(std::string_view(field).substr(eq + 1));
      field = Trim(std::string_view(field).substr(0, eq));
    }
    item.Caption = field;
    item.Separator = field.empty();
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<int32_t> CaptionLefts(const std::vector<int32_t>& widths) {
  std::vector<int32_t> lefts;
  for (size_t i = 0; i < widths.size(); ++i)
    lefts.push_back(i == 0 ? 480 : lefts[i - 1] + widths[i - 1] + 120);
  return lefts;
}

DropDownLayout LayDropDown(const std::vector<TopMenuItem>& items,
                           const std::function<ItemSize(const TopMenuItem&)>& measure) {
  DropDownLayout l;
  int32_t top = 0, height = 0;
  for (size_t k = 0; k < items.size(); ++k) {
    const ItemSize size = measure(items[k]);
    // Example: heights 200, a separator of 30, then 200 give tops 120, 260 and 350 and a Height of
    // 670. With no items, Height stays at 240.
    top = k == 0 ? 120 : top + height + 60;
    if (items[k].Separator) top -= 120;
    height = size.Height;
    // The test is against the width reached so far: widths 300 then 350 give 720, which 590 does
    // not pass.
    if (size.Width + 240 > l.Width) l.Width = size.Width + 420;
    l.Tops.push_back(top);
    l.Height = top + height + 120;
  }
  return l;
}

TopMenuAction ActionOf(std::string_view command) {
  const Text key = LowerTrim(command);
  if (key == "help") return TopMenuAction::Help;
  if (key == "exit") return TopMenuAction::Exit;
  if (key == "quicklist") return TopMenuAction::QuickList;
  if (key == "cut") return TopMenuAction::Cut;
  if (key == "copy") return TopMenuAction::Copy;
  if (key == "paste") return TopMenuAction::Paste;
  return TopMenuAction::Script;
}

}  // namespace zel
