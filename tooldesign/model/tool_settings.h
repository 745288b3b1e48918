#pragma once
// The settings pages of the tool designer without widgets: the tool window
// style with its frame preview, the menu configuration, the quick list, the
// additional options, the help topics and the tool icon. Every handler
// changes the open project in memory and the preview values the page shows;
// nothing here writes a file except the copy of a chosen picture into Res.
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/dialogs.h"
#include "core/model.h"

namespace zel {

// The dialogs the pages open, modal. The window implements it; tests script it.
class ToolSettingsHost {
 public:
  virtual ~ToolSettingsHost() = default;
  // The colour dialog opened on `current`; nothing when cancelled.
  virtual std::optional<int32_t> PickColor(int32_t current) { return std::nullopt; }
  // The font dialog on `choice`: kFontChoiceOk or kFontChoiceCancelled.
  virtual int16_t PickFont(FontLook& choice) { return kFontChoiceCancelled; }
  // The open-file dialog for pictures: the chosen path, empty when cancelled.
  virtual Text PickPictureFile() { return {}; }
  // Whether the file decodes as a picture, whatever its name says.
  virtual bool DecodesAsPicture(std::string_view path) { return true; }
  // A picture's size in twips; nothing when it cannot be read.
  virtual std::optional<std::pair<int32_t, int32_t>> PictureSize(std::string_view path) {
    return std::nullopt;
  }
  // An OK box with the information icon.
  virtual void Inform(std::string_view title, std::string_view text) {}
  // The action script editor; the result is left in ActionEditorText.
  virtual void EditAction(ActionEditorCall& call) { call.ActionEditorText = kActionEditorCancelled; }
  virtual void DoEvents() {}
};

// The template picture with its three handles and the border (twips,
// relative to the template).
struct FramePreview {
  float Width = 2910, Height = 1725;  // the template picture
  float CapLeft = 0, CapTop = 0;      // the caption handle, 1,455 x 255
  float DivLeft = 0;                  // the divider handle, 135 x 1,095, always at top 0
  float XLeft = 0, XTop = 0;          // the close handle
  float XWidth = 375, XHeight = 375;
  bool HandlesVisible = false;  // the caption and close handles
  bool BorderVisible = false;   // the template border
  int16_t BorderWidth = 1;
  int32_t BorderColor = 0;
  float BorderW = 2910, BorderH = 1725;  // the template border's size, at 0, 0
};

// Where the tool frame lies on the Tool Creator canvas (twips).
struct CanvasFrameLayout {
  float LeftX = 0, RightX = 0;          // the frame's end pieces, both at top 0
  float BandLeft = 720, BandWidth = 0;  // the stretched band between them
  float TitleLeft = 0, TitleTop = 0;    // the drawn tool's title
};

enum class PicturePick { Template, Stretcher, Icon, Lock };
enum class ColorButton {
  TopFore,      // "Forecolor": the top item's text
  TopBack,      // "Backcolor": the top item
  TopForeSel,   // "Forecolor Sel": the selected item's text
  TopBackSel,   // "Backcolor Sel": the selected item
  QuickBack,    // "Change Back Color": the quick list
  QuickBorder,  // "Change Border Color": its border
  QuickSel,     // "Change Sel Back Color": its selection
};

inline constexpr char kPictureCopyFailed[] =
    "The picture could not be copied into the Res folder. Nothing was changed.";
inline constexpr char kPictureNameUnusable[] =
    "That picture's file name cannot be used. Nothing was changed.";
inline constexpr char kMainLoadTool[] = "main-load";
// "Width >" stops here: the setting is a 16-bit number.
inline constexpr int16_t kMaxBorderWidth = 32767;
inline constexpr int kHelpEntries = 99;

class ToolSettings {
 public:
  ToolSettings(ProjectModel& project, ToolSettingsHost& host) : project_(project), host_(host) {}

  // The preview as the window's load leaves it: handles from the settings.
  void LoadFrame(float templateWidth, float templateHeight);

  // ---- Tool Style ----
  void ApplyStyleChecks(bool actualPosition, bool border);
  void LessWidth();
  void MoreWidth();
  void SetBorderColor();
  // The four picture buttons. True when a picture was taken (its title is
  // stored and the preview shows it); false when cancelled, not a picture,
  // or refused with a message.
  bool PickPictureFile(PicturePick which);
  // Keeps the close handle within its limits and stores the three handles.
  void SaveHandlePositions();
  // The back-colour swatch: opens on ToolsBackColor; Cancel keeps it.
  void BackColorClick();
  CanvasFrameLayout FrameLayout(float canvasWidth, float templateWidth) const;

  // ---- Menu Config ----
  // Stores all three flags (start, side and top menu); nothing while loading.
  void ApplyMenuChecks(bool buttonMenu, bool sideMenu, bool topMenu, bool loading);
  void SetCaption(std::string_view text);  // the side menu's caption box
  void SetClock(bool on) { project_.ClockOn = on; }
  void SaveTopMenu(std::string_view box);  // "Save" of the menu structure
  // "Set Font..." of the side menu on SideMenuExample's look. True when applied.
  bool SideMenuFont();
  // Colour buttons of the top menu and the quick list: open on the
  // setting's own colour; Cancel changes nothing. True when changed.
  bool PickDialogColor(ColorButton which);
  int32_t& ColorOf(ColorButton which);

  // ---- Quicklist ----
  void SetQuickList(bool on) { project_.QuickListOn = on; }
  // Only the fore colour is taken; a cancelled dialog changes nothing.
  bool QuickListFont();

  // ---- Additional Options ----
  void SetHiddenTools(std::string_view text, bool loading);
  // The start-up script in the action script editor; it cannot be emptied.
  void AssignStartup();

  // ---- Help ----
  void SetHelpOn(bool on) { project_.HelpOn = on; }
  void SaveNewHelp(std::string_view box, bool loading);
  void ClearHelp();

  // ---- Tool Creator ----
  void RemoveIcon();

  FramePreview Frame;
  FontLook SideMenuExample;  // the side-menu example
  FontLook QuickListSample;  // the quick-list sample entry

 private:
  ProjectModel& project_;
  ToolSettingsHost& host_;
};

}  // namespace zel
