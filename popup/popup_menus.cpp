/*
 * Builds the nine context menus from one static row table and routes each entry's click to
 * whichever owner registered for it. PopupMenuRows cuts one menu's slice out of kRows, and Menu
 * turns that slice into a QMenu on first use, wiring each action to Dispatch. Run then hands the
 * entry to the registered target, together with the slot or text the caller stored on the host
 * before popping up. The two project toggles it handles itself.
 */
#include "popup/popup_menus.h"

#include <QAction>
#include <QMenu>

#include "core/model.h"
#include "platform/clipboard.h"
#include "platform/guarded.h"
#include "platform/textcodec.h"

namespace zel {

namespace {

using M = PopupMenuId;
using E = PopupEntry;

// The menus' object names, in PopupMenuId order.
constexpr const char* kMenuNames[kPopupMenuCount] = {"mnudynamics",  "mnudynamicsmain", "mnumenu",
                                                     "mnueditlabel", "mnueditqonsole",  "mnueditlist",
                                                     "mnuedittext",  "mnueditbutton",   "mnuquicklist"};

// An entry's object name is the one tests and the old forms know it by.
constexpr PopupMenuRow Row(M menu, E entry, const char* name, const char* caption) {
  // kMenuNames is indexed by the enum's value, so its order must follow PopupMenuId.
  return {menu, kMenuNames[static_cast<int>(menu)], entry, name, caption};
}
constexpr PopupMenuRow Separator(M menu) {
  // A separator has no object name and the caption "-". Menu adds a Qt separator for it, and Run
  // ignores it.
  return {menu, kMenuNames[static_cast<int>(menu)], E::Separator, "", "-"};
}

// Each menu's rows must stay adjacent and in display order. PopupMenuRows returns a span that
// starts at a menu's first row and covers its row count, so a menu split in two would take in rows
// of the menus between. A "&" in a caption marks Qt's keyboard mnemonic letter.
constexpr PopupMenuRow kRows[] = {
    Row(M::MenuScreenDynamic, E::QuantumLock, "mnuquantumlock", "Quantum Lock Assignments..."),
    Separator(M::MenuScreenDynamic),
    Row(M::MenuScreenDynamic, E::DeleteDynamic, "mnudeletedyanmic", "&Delete Dynamic"),

    Row(M::PlayScreenDynamic, E::QuantumLockMain, "mnuquantumlockassnmain", "Quantum Lock Assignments..."),
    Separator(M::PlayScreenDynamic),
    Row(M::PlayScreenDynamic, E::DeleteMainDynamic, "mnudeletemaindynamic", "&Delete Dynamic"),

    Row(M::TextMenu, E::ToggleMenuCenter, "mnucenter", "Toggle Center Alignment"),
    Separator(M::TextMenu),
    Row(M::TextMenu, E::ChangeBackColor, "mnuchangebackcolor", "Change BackColor"),
    Row(M::TextMenu, E::ChangeForeColor, "mnuchangeforecolor", "Change ForeColor"),
    Row(M::TextMenu, E::ChangeFont, "mnufont", "&Change Font and Size"),
    Separator(M::TextMenu),
    Row(M::TextMenu, E::ChangeSelectionBackColor, "mnuselback", "Change SEL BackColor"),
    Row(M::TextMenu, E::ChangeSelectionForeColor, "mnuselfore", "Change SEL ForeColor"),
    Separator(M::TextMenu),
    Row(M::TextMenu, E::ToggleTransparency, "mnutransparency", "Toggle Transparency"),
    Separator(M::TextMenu),
    Row(M::TextMenu, E::ToggleBorder, "mnutborder", "Toggle Border"),
    Row(M::TextMenu, E::SetMenuBorderColor, "mnusetbcolor", "Border Color"),
    Row(M::TextMenu, E::SetMenuBorderWidth, "mnusetbwidth", "Border Width"),

    Row(M::LabelElement, E::SetLabelText, "mnusettext1", "&Edit Text"),
    Separator(M::LabelElement),
    Row(M::LabelElement, E::SetLabelFont, "mnusetfont1", "&Set Font..."),
    Row(M::LabelElement, E::ToggleLabelTransparency, "mnutogglelbltrans", "&Toggle Transparency"),
    Separator(M::LabelElement),
    Row(M::LabelElement, E::CopyLabelProperties, "mnucopyprops11", "&Copy Properties"),
    Row(M::LabelElement, E::PasteLabelProperties, "mnupasteprops21", "&Paste Properties"),

    Row(M::QonsoleElement, E::EditQonsoleCommands, "mnueditqonsolecommands", "Edit Command List"),
    Separator(M::QonsoleElement),
    Row(M::QonsoleElement, E::SetQonsoleFont, "mnusetqonfont", "&Set Font..."),

    Row(M::ListElement, E::SetListItems, "mnusetitems", "&Change List Items"),
    Separator(M::ListElement),
    Row(M::ListElement, E::SetListFont, "mnusetfont2", "&Set Font..."),

    Row(M::TextElement, E::SetTextElementText, "mnusettext2", "&Edit Text"),
    Separator(M::TextElement),
    Row(M::TextElement, E::SetTextElementFont, "mnusetfont3", "&Set Font..."),
    Separator(M::TextElement),
    Row(M::TextElement, E::CopyTextElementProperties, "mnucopyprops89", "&Copy Properties"),
    Row(M::TextElement, E::PasteTextElementProperties, "mnupasteprops112", "&Paste Properties"),

    Row(M::ButtonElement, E::SetButtonText, "mnusettext3", "&Edit Text"),
    Separator(M::ButtonElement),
    Row(M::ButtonElement, E::SetButtonFont, "mnusetfont4", "&Set Font..."),
    Separator(M::ButtonElement),
    Row(M::ButtonElement, E::CopyButtonProperties, "mnucopypropertiesbtn", "&Copy Properties"),
    Row(M::ButtonElement, E::PasteButtonProperties, "mnupasteprop23420", "&Paste Properties"),

    Row(M::QuickList, E::AddQuickListServer, "mnuaddtoquicklist", "&--> Add to Quicklist [TARGET SERVER]"),
    Row(M::QuickList, E::AddQuickListText, "mnuaddtexttoquicklist", "&--> Add to Quicklist [TEXT]"),
    Separator(M::QuickList),
    Row(M::QuickList, E::CopyPopupText, "mnucopy", "&Copy"),
    Row(M::QuickList, E::PasteIntoFocused, "mnupaste", "&Paste"),
};

}  // namespace

// The table is static, so the span stays valid for the program's life.
std::span<const PopupMenuRow> PopupMenuTable() { return kRows; }

std::span<const PopupMenuRow> PopupMenuRows(PopupMenuId menu) {
  const PopupMenuRow* first = nullptr;
  size_t count = 0;
  for (const PopupMenuRow& row : kRows) {
    if (row.menu != menu) continue;
    if (!first) first = &row;
    ++count;
  }
  // A menu with no rows gives a null, empty span.
  return {first, count};
}

const char* PopupMenuName(PopupMenuId menu) {
  auto rows = PopupMenuRows(menu);
  // A menu's name comes from its first row, so a menu without rows gets the empty name.
  return rows.empty() ? "" : rows.front().menuName;
}

// boxes_ is a reference, so the MessageBoxes passed in must outlive the host.
PopupMenuHost::PopupMenuHost(MessageBoxes& boxes) : boxes_(boxes) {}

// The destructor is defined here, where QMenu is a complete type, because destroying the array of
// unique_ptr<QMenu> needs the full type. The header only declares QMenu.
PopupMenuHost::~PopupMenuHost() = default;

QMenu* PopupMenuHost::Menu(PopupMenuId id) {
  // menus_ is indexed by the id's value. An id that was already built returns the same QMenu.
  auto& menu = menus_[static_cast<size_t>(id)];
  if (menu) return menu.get();
  menu = std::make_unique<QMenu>();
  menu->setObjectName(QLatin1String(PopupMenuName(id)));
  for (const PopupMenuRow& row : PopupMenuRows(id)) {
    if (row.entry == PopupEntry::Separator) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(QString::fromLatin1(row.caption));
    action->setObjectName(QLatin1String(row.entryName));
    const PopupEntry entry = row.entry;
    // The entry is captured by value, and the menu is the connection's context. The connection
    // therefore ends when the host destroys its menus, so the captured this is never used after
    // the host is gone.
    QObject::connect(action, &QAction::triggered, menu.get(), [this, entry] { Dispatch(entry); });
  }
  return menu.get();
}

void PopupMenuHost::Popup(PopupMenuId id, QPoint globalPos) {
  // QMenu::popup does not block, so this returns at once. The first call for an id also builds its
  // menu.
  Guarded([&] { Menu(id)->popup(globalPos); });
}

void PopupMenuHost::Dispatch(PopupEntry entry) noexcept {
  Guarded([&] { Run(entry); });
}

void PopupMenuHost::Run(PopupEntry entry) {
  // The four targets are read once, at the start. A null target means its owner is not registered,
  // and the entry then does nothing.
  MenuDesignerPopupTarget* md = menuDesigner_;
  MainDynamicsPopupTarget* dm = mainDynamics_;
  ToolDesignerPopupTarget* td = toolDesigner_;
  QuickListPopupTarget* ql = quickList_;
  switch (entry) {
    case E::Separator: return;
    case E::QuantumLock:
      // The slot is passed on exactly as the caller last stored it in PopupMenuDynamicSlot.
      if (md) md->QuantumLock(PopupMenuDynamicSlot);
      return;
    case E::DeleteDynamic:
      if (md) md->DeleteDynamic(PopupMenuDynamicSlot);
      return;
    case E::QuantumLockMain:
      // The same rule applies to PopupMainDynamicSlot, the play screen's own exchange value.
      if (dm) dm->QuantumLockMain(PopupMainDynamicSlot);
      return;
    case E::DeleteMainDynamic:
      if (dm) dm->DeleteMainDynamic(PopupMainDynamicSlot);
      return;
    case E::ToggleMenuCenter:
      if (md) md->ToggleMenuCenter();
      return;
    case E::ChangeBackColor:
      if (md) md->ChangeBackColor();
      return;
    case E::ChangeForeColor:
      if (md) md->ChangeForeColor();
      return;
    case E::ChangeFont:
      if (md) md->ChangeFont();
      return;
    case E::ChangeSelectionBackColor:
      if (md) md->ChangeSelectionBackColor();
      return;
    case E::ChangeSelectionForeColor:
      if (md) md->ChangeSelectionForeColor();
      return;
    // Both toggles change the project, so the host handles them itself. The rest of the text menu
    // goes to the menu designer.
    case E::ToggleTransparency: ToggleTransparency(); return;
    case E::ToggleBorder: ToggleBorder(); return;
    case E::SetMenuBorderColor:
      if (md) md->SetMenuBorderColor();
      return;
    case E::SetMenuBorderWidth:
      if (md) md->SetMenuBorderWidth();
      return;
    case E::SetLabelText:
      if (td) td->SetTextLabel();
      return;
    case E::SetLabelFont:
      if (td) td->SetFontLabel();
      return;
    case E::ToggleLabelTransparency:
      if (td) td->SetFontLabelTransparency();
      return;
    case E::CopyLabelProperties:
    case E::CopyTextElementProperties:
    case E::CopyButtonProperties:
      // The Copy entries of the label, text and button menus share one target call, and so do the
      // Paste entries. The tool designer knows which element the popup was opened on.
      if (td) td->CopyProperties();
      return;
    case E::PasteLabelProperties:
    case E::PasteTextElementProperties:
    case E::PasteButtonProperties:
      if (td) td->PasteProperties();
      return;
    case E::EditQonsoleCommands:
      if (td) td->SetQonsoleCommands();
      return;
    case E::SetQonsoleFont:
      if (td) td->SetFontQonsole();
      return;
    case E::SetListItems:
      if (td) td->SetListItems();
      return;
    case E::SetListFont:
      if (td) td->SetFontList();
      return;
    case E::SetTextElementText:
      if (td) td->SetTextText();
      return;
    case E::SetTextElementFont:
      if (td) td->SetFontText();
      return;
    case E::SetButtonText:
      if (td) td->SetTextButton();
      return;
    case E::SetButtonFont:
      if (td) td->SetFontButton();
      return;
    case E::AddQuickListServer:
      if (ql) ql->AddQuickListServer();
      return;
    case E::AddQuickListText:
      if (ql) ql->AddQuickListText();
      return;
    // Puts the host's PopupText, as the caller stored it, on the clipboard after conversion with
    // ToQt.
    case E::CopyPopupText: SetClipboardText(ToQt(PopupText)); return;
    case E::PasteIntoFocused: PasteFocused(); return;
  }
}

void PopupMenuHost::ToggleBorder() {
  // Without a project, as in the game, neither flag changes.
  if (!project_) return;
  project_->MenuBorder = !project_->MenuBorder;
  // The flag is inverted even when no menu designer is registered; only the on-screen outline is
  // then skipped.
  if (!menuDesigner_) return;
  // The outline is shown or hidden first, then SetMenuBorder lays it out, which lays nothing when
  // the border is now off.
  menuDesigner_->ShowMenuBorderOutline(project_->MenuBorder);
  menuDesigner_->SetMenuBorder();
}

void PopupMenuHost::ToggleTransparency() {
  if (!project_) return;
  // Only the flag changes here. The user is told the new state in a box titled Note.
  project_->MenuTransparent = !project_->MenuTransparent;
  boxes_.Inform(project_->MenuTransparent
                    ? QStringLiteral("The menu has been set to transparent. This is not visible in "
                                     "the preview.")
                    : QStringLiteral("The menu has been set to NOT transparent."),
                QStringLiteral("Note"));
}

}  // namespace zel
