/*
 * Ties each style kind to its page caption and to its FontLook field in ProjectSettings through a
 * member pointer. Sampling, storing and font picking therefore share one mapping. Buttons also
 * carry a hover back colour, kept apart in DefStyleButtonBackColor2.
 */
#include "tooldesign/model/default_styles.h"

namespace zel {

const char* StylePageCaption(StyleKind kind) {
  switch (kind) {
    case StyleKind::List: return "Option List";
    case StyleKind::Button: return "Button";
    case StyleKind::Label: return "Label";
    case StyleKind::Text: return "Text Input";
    // Qonsole leaves the switch and gets the caption after it, as does any value not listed.
    case StyleKind::Qonsole: break;
  }
  return "Qonsole";
}

bool StyleHasAlignment(StyleKind kind) {
  return kind == StyleKind::Label || kind == StyleKind::Text || kind == StyleKind::Button;
}

namespace {

FontLook ProjectSettings::*StyleOf(StyleKind kind) {
  switch (kind) {
    case StyleKind::List: return &ProjectSettings::DefStyleList;
    case StyleKind::Qonsole: return &ProjectSettings::DefStyleQonsole;
    case StyleKind::Label: return &ProjectSettings::DefStyleLabel;
    case StyleKind::Text: return &ProjectSettings::DefStyleText;
    case StyleKind::Button: break;
  }
  return &ProjectSettings::DefStyleButton;
}

}  // namespace

StyleSample SampleOf(const ProjectSettings& settings, StyleKind kind) {
  // The sample starts as a copy of the stored look. Only buttons also get the hover colour.
  StyleSample s{settings.*StyleOf(kind)};
  if (kind == StyleKind::Button) s.BackColorOnMouse = settings.DefStyleButtonBackColor2;
  return s;
}

void StoreStyle(ProjectSettings& p, StyleKind kind, const StyleSample& s) {
  FontLook& style = p.*StyleOf(kind);
  style = s;
  // The file holds whole points and a 16-bit alignment; a kind without one keeps none.
  style.Size = ToInt16(s.Size);
  style.Alignment = StyleHasAlignment(kind) ? ToInt16(s.Alignment) : 0;
}

bool ConfigureStyle(ProjectSettings& p, StyleKind kind, StyleSample& sample, ToolSettingsHost& host) {
  // Kinds without alignment show the font picker none. Their sample's own alignment is put back
  // after the pick. A cancel leaves both the sample and the settings untouched.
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
  // When no colour is chosen, neither the settings nor the sample change.
  if (!color) return false;
  p.DefStyleButtonBackColor2 = *color;
  button.BackColorOnMouse = *color;
  return true;
}

}  // namespace zel
