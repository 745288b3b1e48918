/*
 * Handlers for the tool designer's settings pages, which copy dialog and box results into the open
 * ProjectModel and into the preview values Frame, SideMenuExample and QuickListSample. LoadFrame
 * fills the preview from the project first. After that, handlers such as LessWidth,
 * SaveHandlePositions and PickPictureFile keep Frame and the project settings in step. Every
 * dialog goes through ToolSettingsHost, and a cancelled dialog returns before anything is stored.
 * Handlers that take a loading flag do nothing while the window loads.
 */
#include "tooldesign/model/tool_settings.h"

#include <algorithm>

#include "core/files.h"

namespace zel {

void ToolSettings::LoadFrame(float templateWidth, float templateHeight) {
  const ProjectModel& p = project_;
  Frame.Width = templateWidth;
  Frame.Height = templateHeight;
  Frame.CapLeft = p.ToolsTitleLeft;
  Frame.CapTop = p.ToolsTitleTop;
  Frame.DivLeft = p.ToolsDividerLeft;
  // The close handle's setting is a distance back from the right edge: width 2910 and
  // ToolsExitReverseLeft 375 put XLeft at 2535. SaveHandlePositions turns it back the same way.
  Frame.XLeft = templateWidth - p.ToolsExitReverseLeft;
  Frame.XTop = p.ToolsExitTop;
  Frame.BorderVisible = p.ToolsBorder;
  // A stored width of 0 or less shows as 1, so LessWidth's floor of 1 holds from the start.
  Frame.BorderWidth = p.ToolsBorderWidth > 0 ? p.ToolsBorderWidth : 1;
  Frame.BorderColor = p.ToolsBorderColor;
  // The border rectangle sits at 0, 0, so it is the template less one border width: 2910 wide with
  // border 3 gives 2907.
  Frame.BorderW = templateWidth - Frame.BorderWidth;
  Frame.BorderH = templateHeight - Frame.BorderWidth;
  SideMenuExample = p.SideMenuLook;
  // The example stands on the tools' back colour until the next opening.
  SideMenuExample.BackColor = p.ToolsBackColor;
  const int64_t align = WholeOf(p.SideMenuAlign);
  // SideMenuAlign is text, and any whole value outside 0 to 2 falls back to 0, so "5" gives left
  // alignment.
  SideMenuExample.Alignment = align >= 0 && align <= 2 ? static_cast<int32_t>(align) : 0;
  QuickListSample = p.QuickListLook;
}

// ---------------------------------------------------------------- Tool Style

void ToolSettings::ApplyStyleChecks(bool actualPosition, bool border) {
  Frame.HandlesVisible = actualPosition;
  Frame.BorderVisible = border;
  project_.ToolsBorder = border;
  host_.DoEvents();
}

void ToolSettings::LessWidth() {
  // The width stays within 1 to kMaxBorderWidth, and each step writes the project setting at once.
  if (Frame.BorderWidth <= 1) return;
  --Frame.BorderWidth;
  project_.ToolsBorderWidth = Frame.BorderWidth;
}

void ToolSettings::MoreWidth() {
  if (Frame.BorderWidth >= kMaxBorderWidth) return;
  ++Frame.BorderWidth;
  project_.ToolsBorderWidth = Frame.BorderWidth;
}

void ToolSettings::SetBorderColor() {
  // On Cancel the preview's colour is written back, so the project always ends with the colour the
  // preview shows.
  if (auto color = host_.PickColor(Frame.BorderColor)) Frame.BorderColor = *color;
  project_.ToolsBorderColor = Frame.BorderColor;
}

bool ToolSettings::PickPictureFile(PicturePick which) {
  const Text chosen = host_.PickPictureFile();
  if (Trim(chosen).empty()) return false;
  const Text title = FileNameOfPath(chosen);
  if (!IsPictureFile(title)) return false;
  if (!host_.DecodesAsPicture(chosen)) {
    host_.Inform("Error", kTryAnotherFile);
    return false;
  }
  // Template and stretcher pictures go to toolstyle; the icon and lock go to uimages.
  const bool frame = which == PicturePick::Template || which == PicturePick::Stretcher;
  const char* folder = frame ? "toolstyle" : "uimages";
  // The title goes into a settings line and names a file of the folder.
  Text target = ResourceFile(folder, title);
  // Refuses a title that is not one plain file-name component, has surrounding blanks, or would be
  // stored under some other file name.
  if (!IsSafeFileComponent(title) || title != Trim(title) || target.empty() ||
      FileNameOfPath(target) != title) {
    host_.Inform("Error", kPictureNameUnusable);
    return false;
  }
  MakeFolder(NativePath(JoinPath(ResPath(), folder)));
  // The target is resolved again now that the folder exists.
  target = ResourceFile(folder, title);
  // Stored only once the file stands in the folder: a name the game never
  // finds is worse than the old picture. (A file picked from the folder
  // itself stands there already.)
  if (!CopyFileTo(chosen, target)) {
    host_.Inform("Error", kPictureCopyFailed);
    return false;
  }
  switch (which) {
    case PicturePick::Template: {
      project_.ToolsImageBg = title;
      // The preview takes the picture's size only when it can be read; the border is resized from
      // whichever size stands.
      if (auto size = host_.PictureSize(target)) {
        Frame.Width = static_cast<float>(size->first);
        Frame.Height = static_cast<float>(size->second);
      }
      Frame.BorderW = Frame.Width - Frame.BorderWidth;
      Frame.BorderH = Frame.Height - Frame.BorderWidth;
      break;
    }
    case PicturePick::Stretcher: project_.ToolsImageStretcher = title; break;
    case PicturePick::Icon:
      project_.ToolsIconOn = true;
      project_.ToolsIconFile = title;
      break;
    case PicturePick::Lock: project_.ToolsLockFile = title; break;
  }
  return true;
}

void ToolSettings::SaveHandlePositions() {
  // The close handle may not pass the right edge or rise above half its height: with Width 2910
  // and XWidth 375, XLeft is capped at 2535, and XTop is kept at -187.5 or below that, no higher.
  if (Frame.Width - Frame.XWidth < Frame.XLeft) Frame.XLeft = Frame.Width - Frame.XWidth;
  if (-(Frame.XHeight / 2) > Frame.XTop) Frame.XTop = -(Frame.XHeight / 2);
  host_.DoEvents();
  project_.ToolsTitleLeft = ToInt16(Frame.CapLeft);
  project_.ToolsTitleTop = ToInt16(Frame.CapTop);
  project_.ToolsDividerLeft = ToInt16(Frame.DivLeft);
  // Stored reversed, as LoadFrame reads it.
  project_.ToolsExitReverseLeft = ToInt16(Frame.Width - Frame.XLeft);
  project_.ToolsExitTop = ToInt16(Frame.XTop);
}

void ToolSettings::BackColorClick() {
  if (auto color = host_.PickColor(project_.ToolsBackColor)) project_.ToolsBackColor = *color;
}

CanvasFrameLayout ToolSettings::FrameLayout(float canvasWidth, float templateWidth) const {
  CanvasFrameLayout s;
  s.LeftX = 0;
  s.RightX = canvasWidth - templateWidth;
  s.BandLeft = 720;
  // The band leaves 720 twips at each end and never goes negative: a canvas of 5000 gives a band
  // 3560 wide.
  s.BandWidth = std::max(0.0f, canvasWidth - 1440);
  s.TitleLeft = project_.ToolsTitleLeft;
  s.TitleTop = project_.ToolsTitleTop;
  return s;
}

// ---------------------------------------------------------------- Menu Config

void ToolSettings::ApplyMenuChecks(bool buttonMenu, bool sideMenu, bool topMenu, bool loading) {
  if (loading) return;
  project_.TopMenuOn = topMenu;
  project_.SideMenuOn = sideMenu;
  project_.ButtonMenuOn = buttonMenu;
  host_.DoEvents();
}

void ToolSettings::SetCaption(std::string_view text) { project_.SideMenuCaption = Trim(text); }

void ToolSettings::SaveTopMenu(std::string_view box) {
  // CR LF and lone LF both become "//", so "File\r\nEdit" is stored as "File//Edit" on one line.
  project_.TopMenuDefinition = ReplaceAll(ReplaceAll(box, "\r\n", "//"), "\n", "//");
}

bool ToolSettings::SideMenuFont() {
  FontLook choice = SideMenuExample;
  if (host_.PickFont(choice) == kFontChoiceCancelled) return false;
  SideMenuExample = choice;
  FontLook& stored = project_.SideMenuLook;
  stored = choice;
  stored.Size = ToInt16(choice.Size);
  // The look's own alignment is zeroed because the chosen value lives only in the text setting
  // written below.
  stored.Alignment = 0;  // kept as the text SideMenuAlign
  project_.SideMenuAlign = NumberText(static_cast<int64_t>(choice.Alignment));
  return true;
}

int32_t& ToolSettings::ColorOf(ColorButton which) {
  ProjectModel& p = project_;
  switch (which) {
    case ColorButton::TopFore: return p.TopMenuForeColor;
    case ColorButton::TopBack: return p.TopMenuBackColor;
    case ColorButton::TopForeSel: return p.TopMenuForeColorSel;
    case ColorButton::TopBackSel: return p.TopMenuBackColorSel;
    case ColorButton::QuickBack: return p.QuickListLook.BackColor;
    case ColorButton::QuickBorder: return p.QuickListBorderColor;
    case ColorButton::QuickSel: break;
  }
  // QuickSel, and any value not listed above, reaches QuickListSelColor.
  return p.QuickListSelColor;
}

bool ToolSettings::PickDialogColor(ColorButton which) {
  // The reference lets the chosen colour go straight into the project setting.
  int32_t& setting = ColorOf(which);
  auto color = host_.PickColor(setting);
  if (!color) return false;
  setting = *color;
  return true;
}

// ---------------------------------------------------------------- Quicklist

bool ToolSettings::QuickListFont() {
  FontLook choice = QuickListSample;
  if (host_.PickFont(choice) == kFontChoiceCancelled) return false;
  // Only the fore colour is taken from the dialog; the sample's other fields stay as they were.
  QuickListSample.ForeColor = choice.ForeColor;
  project_.QuickListLook.ForeColor = QuickListSample.ForeColor;
  return true;
}

// ---------------------------------------------------------------- Additional Options

void ToolSettings::SetHiddenTools(std::string_view text, bool loading) {
  if (loading) return;
  project_.HiddenTools = Text(text);
}

void ToolSettings::AssignStartup() {
  ActionEditorCall call;
  call.ActionEditorText = project_.MainLoadScript;
  call.ActionEditorTool = kMainLoadTool;
  call.ActionEditorMode = kActionEditorStartupMode;
  host_.EditAction(call);
  // "action:" markers are stripped first. A cancel result, compared lowercased and trimmed,
  // returns early, and a blank result keeps the old script.
  const Text result = ReplaceAll(call.ActionEditorText, "action:", "");
  if (LowerTrim(result) == kActionEditorCancelled) return;
  if (!Trim(result).empty()) project_.MainLoadScript = Trim(result);
}

// ---------------------------------------------------------------- Help

void ToolSettings::ClearHelp() {
  // HelpTable is indexed from 1 to Size.
  for (int i = 1; i <= project_.HelpTable.Size; ++i) project_.HelpTable[i].clear();
}

void ToolSettings::SaveNewHelp(std::string_view box, bool loading) {
  if (loading) return;
  ClearHelp();
  // One pass over the first 99 fields: the box is rebuilt on every
  // keystroke. A "`" ends an entry as a line break does.
  size_t pos = 0;
  int slot = 1;
  // The loop reads at most kHelpEntries pieces, and blank pieces take no slot. For example,
  // "a\r\n\r\nb`c" fills slot 1 with a, slot 2 with b and slot 3 with c.
  for (int n = 1; n <= kHelpEntries && pos <= box.size(); ++n) {
    size_t end = box.find_first_of("\r\n`", pos);
    std::string_view line = box.substr(pos,
                                       end == std::string_view::npos ? std::string_view::npos : end - pos);
    Text entry = Trim(line);
    if (!entry.empty() && slot <= project_.HelpTable.Size) project_.HelpTable[slot++] = std::move(entry);
    if (end == std::string_view::npos) break;
    // CR LF is skipped as one break, so it does not yield an empty piece between CR and LF.
    pos = end + (box.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

// ---------------------------------------------------------------- Tool Creator

void ToolSettings::RemoveIcon() {
  // Clearing the flag and the file name together leaves no icon setting behind.
  project_.ToolsIconOn = false;
  project_.ToolsIconFile.clear();
}

}  // namespace zel
