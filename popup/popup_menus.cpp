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

#define ZEL_ROW(menu, entry, caption) \
  { M::menu, #menu, E::entry, #entry, caption }
#define ZEL_SEP(menu) \
  { M::menu, #menu, E::Separator, "", "-" }

constexpr PopupMenuRow kRows[] = {
    ZEL_ROW(mnudynamics, mnuquantumlock, "Quantum Lock Assignments..."),
    ZEL_SEP(mnudynamics),
    ZEL_ROW(mnudynamics, mnudeletedyanmic, "&Delete Dynamic"),

    ZEL_ROW(mnudynamicsmain, mnuquantumlockassnmain, "Quantum Lock Assignments..."),
    ZEL_SEP(mnudynamicsmain),
    ZEL_ROW(mnudynamicsmain, mnudeletemaindynamic, "&Delete Dynamic"),

    ZEL_ROW(mnumenu, mnucenter, "Toggle Center Alignment"),
    ZEL_SEP(mnumenu),
    ZEL_ROW(mnumenu, mnuchangebackcolor, "Change BackColor"),
    ZEL_ROW(mnumenu, mnuchangeforecolor, "Change ForeColor"),
    ZEL_ROW(mnumenu, mnufont, "&Change Font and Size"),
    ZEL_SEP(mnumenu),
    ZEL_ROW(mnumenu, mnuselback, "Change SEL BackColor"),
    ZEL_ROW(mnumenu, mnuselfore, "Change SEL ForeColor"),
    ZEL_SEP(mnumenu),
    ZEL_ROW(mnumenu, mnutransparency, "Toggle Transparency"),
    ZEL_SEP(mnumenu),
    ZEL_ROW(mnumenu, mnutborder, "Toggle Border"),
    ZEL_ROW(mnumenu, mnusetbcolor, "Border Color"),
    ZEL_ROW(mnumenu, mnusetbwidth, "Border Width"),

    ZEL_ROW(mnueditlabel, mnusettext1, "&Edit Text"),
    ZEL_SEP(mnueditlabel),
    ZEL_ROW(mnueditlabel, mnusetfont1, "&Set Font..."),
    ZEL_ROW(mnueditlabel, mnutogglelbltrans, "&Toggle Transparency"),
    ZEL_SEP(mnueditlabel),
    ZEL_ROW(mnueditlabel, mnucopyprops11, "&Copy Properties"),
    ZEL_ROW(mnueditlabel, mnupasteprops21, "&Paste Properties"),

    ZEL_ROW(mnueditqonsole, mnueditqonsolecommands, "Edit Command List"),
    ZEL_SEP(mnueditqonsole),
    ZEL_ROW(mnueditqonsole, mnusetqonfont, "&Set Font..."),

    ZEL_ROW(mnueditlist, mnusetitems, "&Change List Items"),
    ZEL_SEP(mnueditlist),
    ZEL_ROW(mnueditlist, mnusetfont2, "&Set Font..."),

    ZEL_ROW(mnuedittext, mnusettext2, "&Edit Text"),
    ZEL_SEP(mnuedittext),
    ZEL_ROW(mnuedittext, mnusetfont3, "&Set Font..."),
    ZEL_SEP(mnuedittext),
    ZEL_ROW(mnuedittext, mnucopyprops89, "&Copy Properties"),
    ZEL_ROW(mnuedittext, mnupasteprops112, "&Paste Properties"),

    ZEL_ROW(mnueditbutton, mnusettext3, "&Edit Text"),
    ZEL_SEP(mnueditbutton),
    ZEL_ROW(mnueditbutton, mnusetfont4, "&Set Font..."),
    ZEL_SEP(mnueditbutton),
    ZEL_ROW(mnueditbutton, mnucopypropertiesbtn, "&Copy Properties"),
    ZEL_ROW(mnueditbutton, mnupasteprop23420, "&Paste Properties"),

    ZEL_ROW(mnuquicklist, mnuaddtoquicklist, "&--> Add to Quicklist [TARGET SERVER]"),
    ZEL_ROW(mnuquicklist, mnuaddtexttoquicklist, "&--> Add to Quicklist [TEXT]"),
    ZEL_SEP(mnuquicklist),
    ZEL_ROW(mnuquicklist, mnucopy, "&Copy"),
    ZEL_ROW(mnuquicklist, mnupaste, "&Paste"),
};

#undef ZEL_ROW
#undef ZEL_SEP

}  // namespace

std::span<const PopupMenuRow> PopupMenuTable() { return kRows; }

std::span<const PopupMenuRow> PopupMenuRows(PopupMenuId menu) {
  const PopupMenuRow* first = nullptr;
  size_t count = 0;
  for (const PopupMenuRow& row : kRows) {
    if (row.menu != menu) continue;
    if (!first) first = &row;
    ++count;
  }
  return {first, count};
}

const char* PopupMenuName(PopupMenuId menu) {
  auto rows = PopupMenuRows(menu);
  return rows.empty() ? "" : rows.front().menuName;
}

PopupMenuHost::PopupMenuHost(MessageBoxes& boxes) : boxes_(boxes) {}

PopupMenuHost::~PopupMenuHost() = default;

QMenu* PopupMenuHost::Menu(PopupMenuId id) {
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
    QObject::connect(action, &QAction::triggered, menu.get(), [this, entry] { Dispatch(entry); });
  }
  return menu.get();
}

void PopupMenuHost::Popup(PopupMenuId id, QPoint globalPos) {
  Guarded([&] { Menu(id)->popup(globalPos); });
}

void PopupMenuHost::Dispatch(PopupEntry entry) noexcept {
  Guarded([&] { Run(entry); });
}

void PopupMenuHost::Run(PopupEntry entry) {
  MenuDesignerPopupTarget* md = menuDesigner_;
  MainDynamicsPopupTarget* dm = mainDynamics_;
  ToolDesignerPopupTarget* td = toolDesigner_;
  QuickListPopupTarget* ql = quickList_;
  switch (entry) {
    case E::Separator: return;
    case E::mnuquantumlock:
      if (md) md->QuantumLock(PopupMenuDynamicSlot);
      return;
    case E::mnudeletedyanmic:
      if (md) md->DelDynamic(PopupMenuDynamicSlot);
      return;
    case E::mnuquantumlockassnmain:
      if (dm) dm->QuantumLockMain(PopupMainDynamicSlot);
      return;
    case E::mnudeletemaindynamic:
      if (dm) dm->DelMainDynamic(PopupMainDynamicSlot);
      return;
    case E::mnucenter:
      if (md) md->ToggleMenuCenter();
      return;
    case E::mnuchangebackcolor:
      if (md) md->ChangeBackColor();
      return;
    case E::mnuchangeforecolor:
      if (md) md->ChangeForeColor();
      return;
    case E::mnufont:
      if (md) md->ChangeFont();
      return;
    case E::mnuselback:
      if (md) md->ChangeSELBackColor();
      return;
    case E::mnuselfore:
      if (md) md->ChangeSELForeColor();
      return;
    case E::mnutransparency: ToggleTransparency(); return;
    case E::mnutborder: ToggleBorder(); return;
    case E::mnusetbcolor:
      if (md) md->SetMenuBorderColor();
      return;
    case E::mnusetbwidth:
      if (md) md->SetMenuBorderWidth();
      return;
    case E::mnusettext1:
      if (td) td->SetTextLabel();
      return;
    case E::mnusetfont1:
      if (td) td->SetFontLabel();
      return;
    case E::mnutogglelbltrans:
      if (td) td->SetFontLabelTransparency();
      return;
    case E::mnucopyprops11:
    case E::mnucopyprops89:
    case E::mnucopypropertiesbtn:
      if (td) td->CopyProperties();
      return;
    case E::mnupasteprops21:
    case E::mnupasteprops112:
    case E::mnupasteprop23420:
      if (td) td->PasteProperties();
      return;
    case E::mnueditqonsolecommands:
      if (td) td->SetQonsoleCommands();
      return;
    case E::mnusetqonfont:
      if (td) td->SetFontQonsole();
      return;
    case E::mnusetitems:
      if (td) td->SetListItems();
      return;
    case E::mnusetfont2:
      if (td) td->SetFontList();
      return;
    case E::mnusettext2:
      if (td) td->SetTextText();
      return;
    case E::mnusetfont3:
      if (td) td->SetFontText();
      return;
    case E::mnusettext3:
      if (td) td->SetTextButton();
      return;
    case E::mnusetfont4:
      if (td) td->SetFontButton();
      return;
    case E::mnuaddtoquicklist:
      if (ql) ql->AddQuickListServer();
      return;
    case E::mnuaddtexttoquicklist:
      if (ql) ql->AddQuickListText();
      return;
    case E::mnucopy: SetClipboardText(ToQt(PopupText)); return;
    case E::mnupaste: PasteFocused(); return;
  }
}

void PopupMenuHost::ToggleBorder() {
  if (!project_) return;
  project_->MenuBorder = !project_->MenuBorder;
  if (!menuDesigner_) return;
  menuDesigner_->ShowMenuBorderOutline(project_->MenuBorder);
  menuDesigner_->SetMenuBorder();
}

void PopupMenuHost::ToggleTransparency() {
  if (!project_) return;
  project_->MenuTransparent = !project_->MenuTransparent;
  boxes_.Inform(project_->MenuTransparent
                    ? QStringLiteral("The menu has been set to transparent. This is not visible in "
                                     "the preview.")
                    : QStringLiteral("The menu has been set to NOT transparent."),
                QStringLiteral("Note"));
}

}  // namespace zel
