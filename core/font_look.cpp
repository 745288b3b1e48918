/*
 * Builds the FontLook of the side menu, the quick list and the credits by copying project settings
 * field by field. Only the side menu's alignment and the credits' blank face and zero size are
 * corrected; the quick list keeps the default alignment.
 */
#include "core/font_look.h"

#include "core/settings_keys.h"

namespace zel {

FontLook SideMenuLook(const ProjectSettings& p) {
  FontLook look;
  look.Name = p.SideMenuFontName;
  look.Size = p.SideMenuFontSize;
  look.Bold = p.SideMenuBold;
  look.Italic = p.SideMenuItalic;
  look.Underline = p.SideMenuUnderline;
  look.ForeColor = p.SideMenuForeColor;
  // The designer's example stands on the tools' back colour until the next opening.
  look.BackColor = p.ToolsBackColor;
  // An alignment outside 0..2, such as 3, becomes 0 (left).
  int64_t align = WholeOf(p.SideMenuAlign);
  look.Alignment = align >= 0 && align <= 2 ? static_cast<int32_t>(align) : 0;
  return look;
}

FontLook QuickListLook(const ProjectSettings& p) {
  FontLook look;
  look.Name = p.QuickListFontName;
  look.Size = p.QuickListFontSize;
  look.Bold = p.QuickListBold;
  look.Italic = p.QuickListItalic;
  look.Underline = p.QuickListUnderline;
  look.ForeColor = p.QuickListForeColor;
  look.BackColor = p.QuickListBackColor;
  return look;
}

FontLook CreditsLook(const ProjectSettings& p) {
  FontLook look;
  // A face of only spaces also counts as blank; a size of 0 becomes the credits template's 28
  // points.
  look.Name = Trim(p.CreditsFontName).empty() ? Text(kCreditsTemplate.Face) : p.CreditsFontName;
  look.Size = p.CreditsFontSize == 0 ? static_cast<float>(kCreditsTemplate.Points) : p.CreditsFontSize;
  look.Bold = p.CreditsBold;
  look.Italic = p.CreditsItalic;
  look.Underline = p.CreditsUnderline;
  look.ForeColor = p.CreditsForeColor;
  look.Alignment = p.CreditsAlignment;
  return look;
}

}  // namespace zel
