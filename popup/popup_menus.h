#pragma once
// The popup-menu host (the form zMenus): the nine context menus of the
// designers and of the play screen. The windows own no context menus; they
// store the value a menu acts on here, pop the menu up and get the entry's
// operation called back through the target they registered. One host per
// front end: the editor owns one, each game's play screen another.
#include <QPoint>
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "core/text.h"
#include "platform/messageboxes.h"

class QMenu;

namespace zel {

struct ProjectModel;

// The menus, each keeping its form's name as its object name.
enum class PopupMenuId {
  MenuScreenDynamic,  // mnudynamics: a dynamic on the menu designer's canvas
  PlayScreenDynamic,  // mnudynamicsmain: one on the play screen's page
  TextMenu,           // mnumenu: the menu designer's text menu
  LabelElement,       // mnueditlabel: the tool designer's elements, by kind
  QonsoleElement,     // mnueditqonsole
  ListElement,        // mnueditlist
  TextElement,        // mnuedittext
  ButtonElement,      // mnueditbutton
  QuickList,          // mnuquicklist: the play screen's quick list
};
inline constexpr int kPopupMenuCount = 9;

// The entries, by menu; each keeps its form's name as its object name (in
// the table beside the host).
enum class PopupEntry {
  Separator,
  // MenuScreenDynamic
  QuantumLock,
  DeleteDynamic,
  // PlayScreenDynamic
  QuantumLockMain,
  DeleteMainDynamic,
  // TextMenu
  ToggleMenuCenter,
  ChangeBackColor,
  ChangeForeColor,
  ChangeFont,
  ChangeSelectionBackColor,
  ChangeSelectionForeColor,
  ToggleTransparency,
  ToggleBorder,
  SetMenuBorderColor,
  SetMenuBorderWidth,
  // LabelElement
  SetLabelText,
  SetLabelFont,
  ToggleLabelTransparency,
  CopyLabelProperties,
  PasteLabelProperties,
  // QonsoleElement
  EditQonsoleCommands,
  SetQonsoleFont,
  // ListElement
  SetListItems,
  SetListFont,
  // TextElement
  SetTextElementText,
  SetTextElementFont,
  CopyTextElementProperties,
  PasteTextElementProperties,
  // ButtonElement
  SetButtonText,
  SetButtonFont,
  CopyButtonProperties,
  PasteButtonProperties,
  // QuickList
  AddQuickListServer,
  AddQuickListText,
  CopyPopupText,
  PasteIntoFocused,
};

// One row of a menu: an entry, or a separator (entry Separator, caption "-").
struct PopupMenuRow {
  PopupMenuId menu;
  const char* menuName;
  PopupEntry entry;
  const char* entryName;  // empty for a separator
  const char* caption;
};

// Every menu's rows in display order, the menus one after another.
std::span<const PopupMenuRow> PopupMenuTable();
// The rows of one menu.
std::span<const PopupMenuRow> PopupMenuRows(PopupMenuId menu);
const char* PopupMenuName(PopupMenuId menu);

// What the owners of the edited things offer the entries. Slots are handed
// on exactly as the caller stored them; the owner decides what they mean.
class MenuDesignerPopupTarget {
 public:
  virtual ~MenuDesignerPopupTarget() = default;
  virtual void ToggleMenuCenter() = 0;
  virtual void ChangeBackColor() = 0;
  virtual void ChangeForeColor() = 0;
  virtual void ChangeFont() = 0;
  virtual void ChangeSelectionBackColor() = 0;
  virtual void ChangeSelectionForeColor() = 0;
  virtual void SetMenuBorderColor() = 0;
  virtual void SetMenuBorderWidth() = 0;
  // Lays the outline around the text-menu box (nothing when the border is off).
  virtual void SetMenuBorder() = 0;
  // Shows or hides the outline `menuborder`.
  virtual void ShowMenuBorderOutline(bool visible) = 0;
  virtual void QuantumLock(int16_t slot) = 0;
  virtual void DeleteDynamic(int16_t slot) = 0;
};

// The play-screen dynamics page (Main Screen Settings, the form frmSet).
class MainDynamicsPopupTarget {
 public:
  virtual ~MainDynamicsPopupTarget() = default;
  virtual void QuantumLockMain(int16_t slot) = 0;
  virtual void DeleteMainDynamic(int16_t slot) = 0;
};

// The tool designer: each acts on the element the popup was opened on.
class ToolDesignerPopupTarget {
 public:
  virtual ~ToolDesignerPopupTarget() = default;
  virtual void SetTextLabel() = 0;
  virtual void SetFontLabel() = 0;
  virtual void SetFontLabelTransparency() = 0;
  virtual void CopyProperties() = 0;
  virtual void PasteProperties() = 0;
  virtual void SetQonsoleCommands() = 0;
  virtual void SetFontQonsole() = 0;
  virtual void SetListItems() = 0;
  virtual void SetFontList() = 0;
  virtual void SetTextText() = 0;
  virtual void SetFontText() = 0;
  virtual void SetTextButton() = 0;
  virtual void SetFontButton() = 0;
};

// The play screen's quick list; both read the host's PopupText.
class QuickListPopupTarget {
 public:
  virtual ~QuickListPopupTarget() = default;
  virtual void AddQuickListServer() = 0;
  virtual void AddQuickListText() = 0;
};

class PopupMenuHost {
 public:
  explicit PopupMenuHost(MessageBoxes& boxes = DefaultMessageBoxes());
  ~PopupMenuHost();
  PopupMenuHost(const PopupMenuHost&) = delete;
  PopupMenuHost& operator=(const PopupMenuHost&) = delete;

  // The exchange values: the caller sets the one its menu reads, then pops
  // the menu up.
  Text PopupText;
  int16_t PopupMenuDynamicSlot = 0;
  int16_t PopupMainDynamicSlot = 0;

  // The project whose MenuBorder and MenuTransparent the toggles invert;
  // none in the game, where the toggles are never offered.
  void SetProject(ProjectModel* project) { project_ = project; }

  // Owners register themselves and clear their registration (nullptr)
  // before they go. An entry whose owner is not registered does nothing.
  void SetMenuDesigner(MenuDesignerPopupTarget* target) { menuDesigner_ = target; }
  MenuDesignerPopupTarget* MenuDesigner() const { return menuDesigner_; }
  void SetMainDynamics(MainDynamicsPopupTarget* target) { mainDynamics_ = target; }
  void SetToolDesigner(ToolDesignerPopupTarget* target) { toolDesigner_ = target; }
  void SetQuickList(QuickListPopupTarget* target) { quickList_ = target; }

  // Pops the menu up at the given screen position and returns; a click on
  // an entry reaches Dispatch from the event loop.
  void Popup(PopupMenuId menu, QPoint globalPos);
  // The menu as built on first use and kept for the host's life.
  QMenu* Menu(PopupMenuId menu);
  // What a click on the entry does. Never throws.
  void Dispatch(PopupEntry entry) noexcept;

 private:
  void Run(PopupEntry entry);
  void ToggleBorder();
  void ToggleTransparency();

  MessageBoxes& boxes_;
  ProjectModel* project_ = nullptr;
  MenuDesignerPopupTarget* menuDesigner_ = nullptr;
  MainDynamicsPopupTarget* mainDynamics_ = nullptr;
  ToolDesignerPopupTarget* toolDesigner_ = nullptr;
  QuickListPopupTarget* quickList_ = nullptr;
  std::array<std::unique_ptr<QMenu>, kPopupMenuCount> menus_;
};

}  // namespace zel
