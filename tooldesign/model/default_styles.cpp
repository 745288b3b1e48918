#include "tooldesign/model/default_styles.h"

#include <type_traits>

namespace zel {

const char* StylePageCaption(StyleKind kind) {
  switch (kind) {
    case StyleKind::List: return "Option List";
    case StyleKind::Button: return "Button";
    case StyleKind::Label: return "Label";
    case StyleKind::Text: return "Text Input";
    case StyleKind::Qonsole: break;
  }
  return "Qonsole";
}

bool StyleHasAlignment(StyleKind kind) {
  return kind == StyleKind::Label || kind == StyleKind::Text || kind == StyleKind::Button;
}

namespace {

// The settings of one kind, so reading and storing share one map; P is
// ProjectSettings, const or not.
template <typename P>
struct StyleRefs {
  template <typename T>
  using Ptr = std::conditional_t<std::is_const_v<P>, const T*, T*>;
  Ptr<Text> FontName;
  Ptr<int16_t> FontSize;
  Ptr<int32_t> ForeColor;
  Ptr<int32_t> BackColor;
  Ptr<bool> Bold, Italic, Underline;
  Ptr<int16_t> Alignment = nullptr;
  Ptr<int32_t> BackColor2 = nullptr;
};

template <typename P>
StyleRefs<P> RefsOf(P& p, StyleKind kind) {
  switch (kind) {
    case StyleKind::List:
      return {&p.DefStyleListFontName,  &p.DefStyleListFontSize, &p.DefStyleListForeColor,
              &p.DefStyleListBackColor, &p.DefStyleListBold,     &p.DefStyleListItalic,
              &p.DefStyleListUnderline};
    case StyleKind::Qonsole:
      return {&p.DefStyleQonsoleFontName,  &p.DefStyleQonsoleFontSize, &p.DefStyleQonsoleForeColor,
              &p.DefStyleQonsoleBackColor, &p.DefStyleQonsoleBold,     &p.DefStyleQonsoleItalic,
              &p.DefStyleQonsoleUnderline};
    case StyleKind::Label:
      return {&p.DefStyleLabelFontName,  &p.DefStyleLabelFontSize, &p.DefStyleLabelForeColor,
              &p.DefStyleLabelBackColor, &p.DefStyleLabelBold,     &p.DefStyleLabelItalic,
              &p.DefStyleLabelUnderline, &p.DefStyleLabelAlignment};
    case StyleKind::Text:
      return {&p.DefStyleTextFontName,  &p.DefStyleTextFontSize, &p.DefStyleTextForeColor,
              &p.DefStyleTextBackColor, &p.DefStyleTextBold,     &p.DefStyleTextItalic,
              &p.DefStyleTextUnderline, &p.DefStyleTextAlignment};
    case StyleKind::Button: break;
  }
  return {&p.DefStyleButtonFontName,  &p.DefStyleButtonFontSize,  &p.DefStyleButtonForeColor,
          &p.DefStyleButtonBackColor, &p.DefStyleButtonBold,      &p.DefStyleButtonItalic,
          &p.DefStyleButtonUnderline, &p.DefStyleButtonAlignment, &p.DefStyleButtonBackColor2};
}

}  // namespace

StyleSample SampleOf(const ProjectSettings& settings, StyleKind kind) {
  auto r = RefsOf(settings, kind);
  StyleSample s;
  s.Name = *r.FontName;
  s.Size = *r.FontSize;
  s.ForeColor = *r.ForeColor;
  s.BackColor = *r.BackColor;
  s.Bold = *r.Bold;
  s.Italic = *r.Italic;
  s.Underline = *r.Underline;
  if (r.Alignment) s.Alignment = *r.Alignment;
  if (r.BackColor2) s.BackColorOnMouse = *r.BackColor2;
  return s;
}

void StoreStyle(ProjectSettings& p, StyleKind kind, const StyleSample& s) {
  auto r = RefsOf(p, kind);
  *r.FontName = s.Name;
  *r.FontSize = ToInt16(s.Size);
  *r.ForeColor = s.ForeColor;
  *r.BackColor = s.BackColor;
  *r.Bold = s.Bold;
  *r.Italic = s.Italic;
  *r.Underline = s.Underline;
  if (r.Alignment) *r.Alignment = ToInt16(s.Alignment);
}

bool ConfigureStyle(ProjectSettings& p, StyleKind kind, StyleSample& sample, ToolSettingsHost& host) {
  FontLook choice = sample;
  if (!StyleHasAlignment(kind)) choice.Alignment = 0;
  if (host.PickFont(choice) == kFontChoiceCancelled) return false;
  const int32_t keptAlignment = sample.Alignment;
  static_cast<FontLook&>(sample) = choice;
  if (!StyleHasAlignment(kind)) sample.Alignment = keptAlignment;
  StoreStyle(p, kind, sample);
  return true;
}

bool PickButtonHoverColor(ProjectSettings& p, StyleSample& button, ToolSettingsHost& host) {
  auto color = host.PickColor(p.DefStyleButtonBackColor2);
  if (!color) return false;
  p.DefStyleButtonBackColor2 = *color;
  button.BackColorOnMouse = *color;
  return true;
}

}  // namespace zel
