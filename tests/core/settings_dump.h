/*
 * Renders a ProjectModel as one line for each value, so that a single string comparison checks two
 * models and a failure shows the differing lines. SettingValue formats one scalar key through
 * WithSetting. Dump writes the project name, then every scalar key in table order, then each
 * filled cell of the element, text and pair tables. After those come the label records with their
 * designer controls, and every menu image past the template.
 */
#pragma once
// A full text dump of a project model, for comparing two models whole.
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/model.h"
#include "core/settings_keys.h"

namespace zel::testing {

// Text is written as it is, a bool as T or F, and any other type as its value widened to int64. If
// WithSetting never runs the callback, the result stays "-".
inline std::string SettingValue(const ProjectModel& m, const SettingKey& k) {
  std::string value = "-";
  WithSetting(m, k.Setting, [&value]<typename T>(const T& place) {
    if constexpr (std::is_same_v<T, Text>) value = place;
    else if constexpr (std::is_same_v<T, bool>) value = place ? "T" : "F";
    else value = std::to_string(static_cast<int64_t>(place));
  });
  return value;
}

inline std::string Dump(const ProjectModel& m) {
  std::string d = "name=" + m.ProjectName + "\n";
  // Keys follow SettingKeys() order, so a key missing from one model still leaves a line holding
  // "-" or its default.
  for (const SettingKey& k : SettingKeys()) d += std::string(k.Key) + "=" + SettingValue(m, k) + "\n";
  d += "elements=" + std::to_string(m.ElementCount) + "\n";
  // Cells carry their row and column, so the same text moved to another column makes the dumps
  // differ.
  for (int r = 1; r <= kElementRows; ++r)
    for (int c = 0; c < kElementColumns; ++c)
      if (!m.ElementTable[r][c].empty())
        d += "e" + std::to_string(r) + "." + std::to_string(c) + "=" + m.ElementTable[r][c] + "\n";
  // Walks slots 1 to n and skips empty ones, so the number in each line is the slot index.
  auto texts = [&](const char* name, const auto& t, int n) {
    for (int i = 1; i <= n; ++i)
      if (!t[i].empty()) d += std::string(name) + std::to_string(i) + "=" + t[i] + "\n";
  };
  // A row is written when either of its first two cells holds text, with the two cells joined by
  // "|".
  auto rows = [&](const char* name, const auto& t, int n) {
    for (int i = 1; i <= n; ++i)
      if (!t[i][0].empty() || !t[i][1].empty())
        d += std::string(name) + std::to_string(i) + "=" + t[i][0] + "|" + t[i][1] + "\n";
  };
  texts("tool", m.ToolTable, 99);
  texts("help", m.HelpTable, 99);
  texts("qlob", m.QlobTable, 199);
  texts("service", m.ServiceTable, 99);
  texts("dynamic", m.DynamicTable, 99);
  texts("lock", m.QuantumLockTable, 99);
  texts("server", m.CustomServers, 500);
  texts("field", m.RandomServerProperties, 250);
  rows("var", m.ProjectVariables, 2000);
  rows("sub", m.ToolSubTable, 299);
  for (int i = 1; i <= 99; ++i) {
    const MenuLabel& r = m.MenuLabelTable[i];
    // A record counts when it has a caption or a DataField, since DataField can outlive the label.
    if (r.Caption.empty() && r.DataField.empty()) continue;
    d += "label" + std::to_string(i) + "=" + r.Caption + "|" + r.Tag + "|" + r.DataField + "|" +
         std::to_string(r.Left) + "|" + std::to_string(r.Top) + "|" + std::to_string(r.BackColor) + "|" +
         std::to_string(r.ForeColor) + "|" + std::to_string(r.BackStyle) + "|" + std::to_string(r.Bold) +
         std::to_string(r.Italic) + std::to_string(r.Underline) + "|" + r.FontSize + "|" + r.FontName + "\n";
    // The designer control adds an indented line, so a record with a control and one without it
    // dump differently.
    if (const MenuLabelControl* l = m.MenuDesigner.Label(i))
      d += "  shown " + l->Caption + "|" + std::to_string(l->Left) + "|" + std::to_string(l->Look.Size) +
           "\n";
  }
  const auto& images = m.MenuDesigner.Images();
  // Index 0 is the template and is skipped. Images with an empty tag still print, so image
  // numbering is compared too.
  for (size_t i = 1; i < images.size(); ++i) {
    const MenuImage& g = images[i];
    d += "image" + std::to_string(i) + "=" + g.Tag + "|" + std::to_string(g.Left) + "|" +
         std::to_string(g.Top) + "|" + std::to_string(g.Width) + "x" + std::to_string(g.Height) + "|" +
         g.DataField + "|" + std::to_string(g.HasPicture) + "\n";
  }
  return d;
}

}  // namespace zel::testing
