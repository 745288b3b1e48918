#pragma once
// The default element styles (frmStyles) without widgets: the sample of each
// kind as the styles give it, "Configure..." through the font dialog and the
// button's mouse-over colour. Only the project's DefStyle settings change.
#include "tooldesign/model/tool_settings.h"

namespace zel {

// The dialog's pages, in their order.
enum class StyleKind { List, Button, Label, Text, Qonsole };
inline constexpr StyleKind kStyleKinds[] = {StyleKind::List, StyleKind::Button, StyleKind::Label,
                                            StyleKind::Text, StyleKind::Qonsole};
const char* StylePageCaption(StyleKind kind);
// Label, text and button keep an alignment; list and qonsole none.
bool StyleHasAlignment(StyleKind kind);

// A sample element's look. For the qonsole, BackColor is the console box's.
struct StyleSample : FontLook {
  int32_t BackColorOnMouse = 0;  // the button's second back colour
};

StyleSample SampleOf(const ProjectSettings& p, StyleKind kind);
// Reads a sample back into the kind's settings.
void StoreStyle(ProjectSettings& p, StyleKind kind, const StyleSample& sample);

// "Configure...": the font dialog on the sample (its alignment preset from
// the sample, never left from an earlier dialog); Cancel changes neither
// sample nor style. True when applied.
bool ConfigureStyle(ProjectSettings& p, StyleKind kind, StyleSample& sample, ToolSettingsHost& host);
// The "Additional Option" swatch: the colour dialog on DefStyleButtonBackColor2.
bool PickButtonHoverColor(ProjectSettings& p, StyleSample& button, ToolSettingsHost& host);

}  // namespace zel
