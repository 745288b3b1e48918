/*
 * Scans settings lines for font names under three kinds of key (fontname:, a text-flow dynamic,
 * mymenufont:) and appends each to a CR LF list. A line that mentions any standard font anywhere
 * is skipped whole.
 */
#include "core/fonts.h"

#include "core/dynamic_record.h"
#include "core/files.h"

namespace zel {

namespace {
bool NamesStandardFont(std::string_view line) {
  // Only the line is lowered; kStandardFonts is already lower case.
  Text lower = LowerCase(line);
  for (std::string_view f : kStandardFonts)
    if (lower.find(f) != Text::npos) return true;
  return false;
}
}  // namespace

Text RequiredFontsFromSettings(std::string_view settingsText) {
  Text out;
  auto add = [&](std::string_view name) {
    out += name;
    out += "\r\n";
  };
  // The three checks are independent, so one line can add more than one name.
  for (const Text& line : SplitLines(settingsText)) {
    if (NamesStandardFont(line)) continue;
    static constexpr std::string_view kFontName = "fontname:";
    if (size_t p = line.find(kFontName); p != Text::npos) {
      Text rest = line.substr(p + kFontName.size());
      // An indexed key (a menu label's font) carries its index first.
      if (IsNumeric(ColonField(rest, 1))) add(ColonField(rest, 2));
      else add(rest);
    }
    if (line.find("menudynamic:textflow:") != Text::npos) {
      const DynamicRecord flow = DynamicRecord::Parse(line);
      if (flow.Kind() == DynamicKind::TextFlow && !IsNumeric(flow.Caption)) add(Trim(flow.FontName));
    }
    Text trimmed = Trim(line);
    // A number stands for the default font.
    if (trimmed.find("mymenufont:") != Text::npos && !IsNumeric(ColonField(trimmed, 2)))
      add(Trim(ColonField(trimmed, 2)));
  }
  return out;
}

Text RequiredFontsList(std::string_view projectName) {
  Text folder = ProjectPath(projectName);
  if (folder.empty()) return {};
  return RequiredFontsFromSettings(ReadTextFile(JoinPath(folder, "settings.dat")));
}

}  // namespace zel
