/*
 * Checks the popup menus that PopupMenuHost builds from the shared PopupMenuTable: nine menus
 * whose rows, captions and separators must match a fixed list in table order. Forwarding entries
 * are triggered against one object registered as all four target interfaces, which logs each call
 * with any slot it received. The four entries the host handles itself are tested on real widgets:
 * copy and paste through the system clipboard in a focused window, and the border and transparency
 * toggles against a project whose folder listing must not change. Further tests cover missing
 * targets, throwing targets and the reuse of a shown menu.
 */
#include "popup/popup_menus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/model.h"
#include "platform/clipboard.h"
#include "platform/textcodec.h"
#include "tests/focus_window.h"

namespace zel {
namespace {

using testing::FocusWindow;

// ---- the menus

struct Row {
  // For a separator the table itself holds an empty entryName and the caption '-', as the first
  // test checks.
  const char* name;  // "-" for a separator
  const char* caption;
};

// The menus as the designers and the play screen show them.
const std::vector<std::pair<PopupMenuId, std::vector<Row>>>& ExpectedMenus() {
  // Listed in PopupMenuId order and in the order of PopupMenuTable, since the first test walks
  // both with one running row index; names keep the table's exact spelling because actions are
  // found by objectName.
  static const std::vector<std::pair<PopupMenuId, std::vector<Row>>> menus = {
      {PopupMenuId::MenuScreenDynamic,
       {{"mnuquantumlock", "Quantum Lock Assignments..."},
        {"-", ""},
        {"mnudeletedyanmic", "&Delete Dynamic"}}},
      {PopupMenuId::PlayScreenDynamic,
       {{"mnuquantumlockassnmain", "Quantum Lock Assignments..."},
        {"-", ""},
        {"mnudeletemaindynamic", "&Delete Dynamic"}}},
      {PopupMenuId::TextMenu,
       {{"mnucenter", "Toggle Center Alignment"},
        {"-", ""},
        {"mnuchangebackcolor", "Change BackColor"},
        {"mnuchangeforecolor", "Change ForeColor"},
        {"mnufont", "&Change Font and Size"},
        {"-", ""},
        {"mnuselback", "Change SEL BackColor"},
        {"mnuselfore", "Change SEL ForeColor"},
        {"-", ""},
        {"mnutransparency", "Toggle Transparency"},
        {"-", ""},
        {"mnutborder", "Toggle Border"},
        {"mnusetbcolor", "Border Color"},
        {"mnusetbwidth", "Border Width"}}},
      {PopupMenuId::LabelElement,
       {{"mnusettext1", "&Edit Text"},
        {"-", ""},
        {"mnusetfont1", "&Set Font..."},
        {"mnutogglelbltrans", "&Toggle Transparency"},
        {"-", ""},
        {"mnucopyprops11", "&Copy Properties"},
        {"mnupasteprops21", "&Paste Properties"}}},
      {PopupMenuId::QonsoleElement,
       {{"mnueditqonsolecommands", "Edit Command List"}, {"-", ""}, {"mnusetqonfont", "&Set Font..."}}},
      {PopupMenuId::ListElement,
       {{"mnusetitems", "&Change List Items"}, {"-", ""}, {"mnusetfont2", "&Set Font..."}}},
      {PopupMenuId::TextElement,
       {{"mnusettext2", "&Edit Text"},
        {"-", ""},
        {"mnusetfont3", "&Set Font..."},
        {"-", ""},
        {"mnucopyprops89", "&Copy Properties"},
        {"mnupasteprops112", "&Paste Properties"}}},
      {PopupMenuId::ButtonElement,
       {{"mnusettext3", "&Edit Text"},
        {"-", ""},
        {"mnusetfont4", "&Set Font..."},
        {"-", ""},
        {"mnucopypropertiesbtn", "&Copy Properties"},
        {"mnupasteprop23420", "&Paste Properties"}}},
      {PopupMenuId::QuickList,
       {{"mnuaddtoquicklist", "&--> Add to Quicklist [TARGET SERVER]"},
        {"mnuaddtexttoquicklist", "&--> Add to Quicklist [TEXT]"},
        {"-", ""},
        {"mnucopy", "&Copy"},
        {"mnupaste", "&Paste"}}},
  };
  return menus;
}

// Menu object names, parallel by index to ExpectedMenus.
const char* const kMenuNames[] = {"mnudynamics",  "mnudynamicsmain", "mnumenu",
                                  "mnueditlabel", "mnueditqonsole",  "mnueditlist",
                                  "mnuedittext",  "mnueditbutton",   "mnuquicklist"};

TEST(PopupMenus, EachMenuHasThePartsEntriesCaptionsAndSeparatorsInOrder) {
  // Equal sizes keep kMenuNames[m] in range for every m.
  ASSERT_EQ(ExpectedMenus().size(), size_t{kPopupMenuCount});
  PopupMenuHost host;
  // Counts rows across all menus, so the final check shows the table holds no row outside the nine
  // menus.
  size_t tableRow = 0;
  for (int m = 0; m < kPopupMenuCount; ++m) {
    const auto& [id, rows] = ExpectedMenus()[m];
    SCOPED_TRACE(kMenuNames[m]);
    EXPECT_STREQ(PopupMenuName(id), kMenuNames[m]);

    // The table, menu after menu in this order.
    auto table = PopupMenuRows(id);
    ASSERT_EQ(table.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i, ++tableRow) {
      // Address equality shows that PopupMenuRows returns a view into PopupMenuTable rather than
      // copies, and that each menu's rows lie together there.
      EXPECT_EQ(&table[i], &PopupMenuTable()[tableRow]);
      const bool separator = std::string(rows[i].name) == "-";
      EXPECT_EQ(table[i].entry == PopupEntry::Separator, separator) << i;
      EXPECT_STREQ(table[i].entryName, separator ? "" : rows[i].name);
      EXPECT_STREQ(table[i].caption, separator ? "-" : rows[i].caption);
    }

    // The menu built from it: real separators, nothing checkable, no default.
    QMenu* menu = host.Menu(id);
    EXPECT_EQ(menu->objectName(), QLatin1String(kMenuNames[m]));
    EXPECT_EQ(menu->defaultAction(), nullptr);
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), qsizetype(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
      const bool separator = std::string(rows[i].name) == "-";
      EXPECT_EQ(actions[i]->isSeparator(), separator) << i;
      EXPECT_FALSE(actions[i]->isCheckable()) << i;
      if (separator) continue;
      EXPECT_EQ(actions[i]->objectName(), QLatin1String(rows[i].name));
      EXPECT_EQ(actions[i]->text(), QLatin1String(rows[i].caption));
    }
  }
  EXPECT_EQ(tableRow, PopupMenuTable().size());
}

// ---- forwarding

// Every target at once, logging each call with its slot.
class Targets : public MenuDesignerPopupTarget,
                public MainDynamicsPopupTarget,
                public ToolDesignerPopupTarget,
                public QuickListPopupTarget {
 public:
  // Every call in order, so a test can demand exactly one call per trigger.
  std::vector<std::string> calls;
  void Log(std::string call) { calls.push_back(std::move(call)); }

  void ToggleMenuCenter() override { Log("ToggleMenuCenter"); }
  void ChangeBackColor() override { Log("ChangeBackColor"); }
  void ChangeForeColor() override { Log("ChangeForeColor"); }
  void ChangeFont() override { Log("ChangeFont"); }
  void ChangeSelectionBackColor() override { Log("ChangeSelectionBackColor"); }
  void ChangeSelectionForeColor() override { Log("ChangeSelectionForeColor"); }
  void SetMenuBorderColor() override { Log("SetMenuBorderColor"); }
  void SetMenuBorderWidth() override { Log("SetMenuBorderWidth"); }
  void SetMenuBorder() override { Log("SetMenuBorder"); }
  // The log records the requested visibility, which the border toggle test relies on.
  void ShowMenuBorderOutline(bool visible) override { Log(visible ? "Outline(shown)" : "Outline(hidden)"); }
  // Slots go into the log as numbers, so a test can see they arrive unchanged.
  void QuantumLock(int16_t slot) override { Log("QuantumLock(" + std::to_string(slot) + ")"); }
  void DeleteDynamic(int16_t slot) override { Log("DeleteDynamic(" + std::to_string(slot) + ")"); }
  void QuantumLockMain(int16_t slot) override { Log("QuantumLockMain(" + std::to_string(slot) + ")"); }
  void DeleteMainDynamic(int16_t slot) override { Log("DeleteMainDynamic(" + std::to_string(slot) + ")"); }
  void SetTextLabel() override { Log("SetTextLabel"); }
  void SetFontLabel() override { Log("SetFontLabel"); }
  void SetFontLabelTransparency() override { Log("SetFontLabelTransparency"); }
  void CopyProperties() override { Log("CopyProperties"); }
  void PasteProperties() override { Log("PasteProperties"); }
  void SetQonsoleCommands() override { Log("SetQonsoleCommands"); }
  void SetFontQonsole() override { Log("SetFontQonsole"); }
  void SetListItems() override { Log("SetListItems"); }
  void SetFontList() override { Log("SetFontList"); }
  void SetTextText() override { Log("SetTextText"); }
  void SetFontText() override { Log("SetFontText"); }
  void SetTextButton() override { Log("SetTextButton"); }
  void SetFontButton() override { Log("SetFontButton"); }
  void AddQuickListServer() override { Log("AddQuickListServer"); }
  void AddQuickListText() override { Log("AddQuickListText"); }
};

// One object under all four registrations, so an entry routed through the wrong interface still
// logs, and shows up as a wrong name rather than as silence.
void RegisterAll(PopupMenuHost& host, Targets& t) {
  host.SetMenuDesigner(&t);
  host.SetMainDynamics(&t);
  host.SetToolDesigner(&t);
  host.SetQuickList(&t);
}

// Finds the entry's action among the menu's children by object name; nullptr when no child has
// that name.
QAction* EntryAction(PopupMenuHost& host, PopupMenuId menu, const char* entry) {
  return host.Menu(menu)->findChild<QAction*>(QLatin1String(entry));
}

// The entries whose owner does the work; the four own ones are tested below.
const std::map<std::string, std::string> kForwards = {
    {"mnuquantumlock", "QuantumLock(%menu)"},
    {"mnudeletedyanmic", "DeleteDynamic(%menu)"},
    {"mnuquantumlockassnmain", "QuantumLockMain(%main)"},
    {"mnudeletemaindynamic", "DeleteMainDynamic(%main)"},
    {"mnucenter", "ToggleMenuCenter"},
    {"mnuchangebackcolor", "ChangeBackColor"},
    {"mnuchangeforecolor", "ChangeForeColor"},
    {"mnufont", "ChangeFont"},
    {"mnuselback", "ChangeSelectionBackColor"},
    {"mnuselfore", "ChangeSelectionForeColor"},
    {"mnusetbcolor", "SetMenuBorderColor"},
    {"mnusetbwidth", "SetMenuBorderWidth"},
    {"mnusettext1", "SetTextLabel"},
    {"mnusetfont1", "SetFontLabel"},
    {"mnutogglelbltrans", "SetFontLabelTransparency"},
    {"mnucopyprops11", "CopyProperties"},
    {"mnupasteprops21", "PasteProperties"},
    {"mnueditqonsolecommands", "SetQonsoleCommands"},
    {"mnusetqonfont", "SetFontQonsole"},
    {"mnusetitems", "SetListItems"},
    {"mnusetfont2", "SetFontList"},
    {"mnusettext2", "SetTextText"},
    {"mnusetfont3", "SetFontText"},
    {"mnucopyprops89", "CopyProperties"},
    {"mnupasteprops112", "PasteProperties"},
    {"mnusettext3", "SetTextButton"},
    {"mnusetfont4", "SetFontButton"},
    {"mnucopypropertiesbtn", "CopyProperties"},
    {"mnupasteprop23420", "PasteProperties"},
    {"mnuaddtoquicklist", "AddQuickListServer"},
    {"mnuaddtexttoquicklist", "AddQuickListText"},
};

// Replaces the first '%menu' and '%main' with the numbers: 'QuantumLock(%menu)' with menuSlot 7
// gives 'QuantumLock(7)', and a call with no mark comes back unchanged.
std::string WithSlots(std::string call, int16_t menuSlot, int16_t mainSlot) {
  for (auto [mark, value] : {std::pair<std::string, int16_t>{"%menu", menuSlot}, {"%main", mainSlot}})
    if (auto at = call.find(mark); at != std::string::npos)
      call.replace(at, mark.size(), std::to_string(value));
  return call;
}

TEST(PopupMenus, EachForwardingEntryCallsItsOneOperationWithTheStoredSlotUntouched) {
  // Of the 35 non-separator rows, 31 forward, which leaves 4 that the host handles itself.
  size_t own = 0;
  for (const PopupMenuRow& row : PopupMenuTable())
    if (row.entry != PopupEntry::Separator && !kForwards.count(row.entryName)) ++own;
  EXPECT_EQ(own, 4u);  // copy, paste and the two toggles
  EXPECT_EQ(kForwards.size(), 31u);

  // Slots are the caller's business: out-of-range ones pass as they are.
  const std::pair<int16_t, int16_t> slotPairs[] = {{7, 12}, {0, -1}, {100, 32767}, {-32768, 99}};
  // The pairs reach zero, -1 and both int16_t limits.
  for (auto [menuSlot, mainSlot] : slotPairs) {
    // A fresh host and log for each pair, so no slot or call carries over.
    PopupMenuHost host;
    Targets t;
    RegisterAll(host, t);
    host.PopupMenuDynamicSlot = menuSlot;
    host.PopupMainDynamicSlot = mainSlot;
    for (const PopupMenuRow& row : PopupMenuTable()) {
      auto it = kForwards.find(row.entryName);
      if (it == kForwards.end()) continue;
      // Cleared before each trigger so the log holds only that entry's calls.
      t.calls.clear();
      QAction* action = EntryAction(host, row.menu, row.entryName);
      ASSERT_NE(action, nullptr) << row.entryName;
      // QAction::trigger emits triggered at once, so the call is logged when it returns.
      action->trigger();
      EXPECT_EQ(t.calls, std::vector<std::string>{WithSlots(it->second, menuSlot, mainSlot)})
          << row.entryName;
    }
  }
}

TEST(PopupMenus, DeleteDynamicActsOnTheLatestStoredSlot) {
  PopupMenuHost host;
  Targets t;
  RegisterAll(host, t);
  host.PopupMenuDynamicSlot = 4;
  host.PopupMenuDynamicSlot = 9;
  // Of two stored slots, the later one is passed.
  host.Dispatch(PopupEntry::DeleteDynamic);
  EXPECT_EQ(t.calls, std::vector<std::string>{"DeleteDynamic(9)"});
}

TEST(PopupMenus, WithoutTargetsOrProjectEveryEntryDoesNothing) {
  ScriptedMessageBoxes boxes;
  // The host gets only a message-box source: no targets and no project.
  PopupMenuHost host(boxes);
  SetClipboardText(QStringLiteral("kept"));
  for (const PopupMenuRow& row : PopupMenuTable())
    if (row.entry != PopupEntry::Separator && row.entry != PopupEntry::CopyPopupText)
      EntryAction(host, row.menu, row.entryName)->trigger();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(ClipboardText(), QStringLiteral("kept"));
}

TEST(PopupMenus, ATargetsFailureStaysInsideTheEntry) {
  // One method throws a standard exception and the other an int, so both kinds are covered.
  struct Throwing : QuickListPopupTarget {
    void AddQuickListServer() override { throw std::runtime_error("lookup failed"); }
    void AddQuickListText() override { throw 1; }
  } target;
  PopupMenuHost host;
  host.SetQuickList(&target);
  // Triggering the action and calling Dispatch directly must each keep the exception from
  // escaping.
  EXPECT_NO_THROW(EntryAction(host, PopupMenuId::QuickList, "mnuaddtoquicklist")->trigger());
  EXPECT_NO_THROW(host.Dispatch(PopupEntry::AddQuickListText));
}

TEST(PopupMenus, PopupShowsTheMenuAtThePointAndKeepsItForTheNextTime) {
  FocusWindow win;
  win.resize(400, 300);
  win.Activate();
  PopupMenuHost host;  // no target registered yet
  for (PopupMenuId id : {PopupMenuId::TextMenu, PopupMenuId::QuickList}) {
    // Menu builds the QMenu before Popup is called, and the second Popup must show that same
    // object again.
    QMenu* built = host.Menu(id);
    const QPoint at = win.mapToGlobal(QPoint(40, 30));
    host.Popup(id, at);
    EXPECT_TRUE(built->isVisible());
    // The menu's top-left lands on the requested global point.
    EXPECT_EQ(built->pos(), at);
    built->close();
    host.Popup(id, at);
    EXPECT_EQ(host.Menu(id), built);
    EXPECT_TRUE(built->isVisible());
    built->close();
  }
}

// ---- copy and paste

class ClipboardEntries : public ::testing::Test {
 protected:
  // A line edit, an editable combo, a sorted list and a label that can take focus: one control of
  // each kind the paste entry treats differently.
  void SetUp() override {
    line_ = win_.Add<QLineEdit>();
    line_->setText(QStringLiteral("hello abc world"));
    combo_ = win_.Add<QComboBox>();
    combo_->setEditable(true);
    combo_->setEditText(QStringLiteral("old"));
    sorted_ = win_.Add<QListWidget>();
    sorted_->setSortingEnabled(true);
    sorted_->addItems({QStringLiteral("delta"), QStringLiteral("bravo")});
    label_ = win_.Add<QLabel>();
    label_->setText(QStringLiteral("caption"));
    // A QLabel takes no focus by default; StrongFocus lets the test focus it and see that paste
    // leaves it alone.
    label_->setFocusPolicy(Qt::StrongFocus);
    win_.Activate();
  }
  void Paste(QWidget* into) {
    win_.Focus(into);
    // Selects 'abc', positions 6 to 8 of 'hello abc world', so pasting replaces that word.
    if (into == line_) line_->setSelection(6, 3);
    host_.Dispatch(PopupEntry::PasteIntoFocused);
  }
  // Items in display order, which sorting makes alphabetical.
  QStringList Items() const {
    QStringList out;
    for (int i = 0; i < sorted_->count(); ++i) out << sorted_->item(i)->text();
    return out;
  }

  FocusWindow win_;
  PopupMenuHost host_;
  QLineEdit* line_ = nullptr;
  QComboBox* combo_ = nullptr;
  QListWidget* sorted_ = nullptr;
  QLabel* label_ = nullptr;
};

TEST_F(ClipboardEntries, CopyPutsExactlyPopupTextOnTheClipboard) {
  // One MiB of 'x' with CRLF written over positions 100-101, 1100-1101 and so on; the bound keeps
  // each two-character replace inside the text and the size unchanged.
  Text big(1 << 20, 'x');
  for (size_t i = 100; i + 1 < big.size(); i += 1000) big.replace(i, 2, "\r\n");
  // The cases cover empty text, which must give a null QString, blanks and CRLF kept as they are,
  // bytes 0x80 and 0xE9 that must arrive as U+20AC and U+00E9, and the large text.
  const std::pair<Text, QString> cases[] = {
      {"abc", QStringLiteral("abc")},
      {"", QString()},
      {"  line one\r\nline two ", QStringLiteral("  line one\r\nline two ")},
      {"\x80 caf\xe9", QStringLiteral("\u20ac caf\u00e9")},
      {big, ToQt(big)},
  };
  for (const auto& [popupText, expected] : cases) {
    // The clipboard is overwritten first so that an unchanged clipboard cannot pass.
    SetClipboardText(QStringLiteral("whatever was there"));
    host_.PopupText = popupText;
    host_.Dispatch(PopupEntry::CopyPopupText);
    // substr keeps the failure message short for the large case.
    EXPECT_EQ(ClipboardText(), expected) << popupText.substr(0, 20);
    // Converting back must give the original bytes, so the round trip loses nothing in any case.
    EXPECT_EQ(FromQt(ClipboardText()), popupText);
  }
}

TEST_F(ClipboardEntries, PasteGoesIntoTheFocusedControlByItsKind) {
  SetClipboardText(QStringLiteral("charlie"));
  // The selected 'abc' gives way to 'charlie'.
  Paste(line_);
  EXPECT_EQ(line_->text(), QStringLiteral("hello charlie world"));
  // The combo's whole edit text is replaced.
  Paste(combo_);
  EXPECT_EQ(combo_->currentText(), QStringLiteral("charlie"));
  Paste(sorted_);
  // The sorted list gains a new item in its sorted place.
  EXPECT_EQ(Items(), QStringList({"bravo", "charlie", "delta"}));
  Paste(label_);
  EXPECT_EQ(label_->text(), QStringLiteral("caption"));

  // A text box without selection takes it at the caret.
  win_.Focus(line_);
  // Caret after 'hello' with nothing selected: 'hello' + 'charlie' + ' charlie world'.
  line_->setCursorPosition(5);
  host_.Dispatch(PopupEntry::PasteIntoFocused);
  EXPECT_EQ(line_->text(), QStringLiteral("hellocharlie charlie world"));
}

TEST_F(ClipboardEntries, AnEmptyClipboardChangesNothing) {
  // The clipboard is emptied in two ways: cleared, and set to an empty string.
  for (bool cleared : {true, false}) {
    if (cleared) QGuiApplication::clipboard()->clear();
    else SetClipboardText(QString());
    // line_ comes last so the selection that Paste sets is still there to check.
    for (QWidget* w : std::initializer_list<QWidget*>{combo_, sorted_, label_, line_}) Paste(w);
    EXPECT_EQ(line_->text(), QStringLiteral("hello abc world"));
    // The selection still holding 'abc' shows that nothing was inserted over it.
    EXPECT_EQ(line_->selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(combo_->currentText(), QStringLiteral("old"));
    EXPECT_EQ(Items(), QStringList({"bravo", "delta"}));
  }
}

TEST_F(ClipboardEntries, PasteWithNoFocusedControlDoesNothing) {
  win_.Focus(line_);
  // Hiding the window and clearing the active window leaves no focused control for the paste.
  win_.hide();
  QApplication::setActiveWindow(nullptr);
  SetClipboardText(QStringLiteral("xyz"));
  host_.Dispatch(PopupEntry::PasteIntoFocused);
  EXPECT_EQ(line_->text(), QStringLiteral("hello abc world"));
}

TEST_F(ClipboardEntries, TextsWindows1252CannotHoldReachTheModelAsQuestionMarks) {
  SetClipboardText(QStringLiteral("\u2713 \u20ac \u4e16"));
  Paste(line_);
  // Only the euro sign has a Windows-1252 byte, 0x80; the check mark and the CJK character become
  // '?', all three replacing the selected 'abc'.
  EXPECT_EQ(FromQt(line_->text()), "hello ? \x80 ? world");
}

// ---- the toggles

class Toggles : public ::testing::Test {
 protected:
  // Points the app folder at a temporary directory, writes one settings file for the project and
  // records the folder listing before registering the project and designer, so the tests can show
  // the toggles write nothing to disk.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    SetAppFolder(dir_.path().toStdString());
    project_.ProjectName = "Night Run";
    MakeProjectFolder(project_.ProjectName);
    ASSERT_TRUE(
        WriteTextFile(JoinPath(ProjectPath(project_.ProjectName), "settings.dat"), "mymenuborder:False"));
    before_ = Listing();
    host_.SetProject(&project_);
    host_.SetMenuDesigner(&designer_);
  }
  // Maps every path under the temporary folder to its file contents, or to an empty string for a
  // directory; comparing two listings catches added, removed and changed files.
  std::map<std::string, std::string> Listing() const {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir_.path().toStdString()))
      out[e.path().string()] = e.is_regular_file() ? ReadTextFile(e.path().string()) : "";
    return out;
  }

  QTemporaryDir dir_;
  ProjectModel project_;
  Targets designer_;
  ScriptedMessageBoxes boxes_;
  // Declared after boxes_, so boxes_ is already constructed when host_ receives it.
  PopupMenuHost host_{boxes_};
  std::map<std::string, std::string> before_;
};

TEST_F(Toggles, ToggleBorderTwiceRestoresTheSettingAndTheOutline) {
  project_.MenuBorder = false;
  // Each toggle flips MenuBorder, then has the designer show or hide the outline for the new state
  // before SetMenuBorder.
  host_.Dispatch(PopupEntry::ToggleBorder);
  EXPECT_TRUE(project_.MenuBorder);
  EXPECT_EQ(designer_.calls, (std::vector<std::string>{"Outline(shown)", "SetMenuBorder"}));
  host_.Dispatch(PopupEntry::ToggleBorder);
  EXPECT_FALSE(project_.MenuBorder);
  EXPECT_EQ(designer_.calls, (std::vector<std::string>{"Outline(shown)", "SetMenuBorder", "Outline(hidden)",
                                                       "SetMenuBorder"}));
  EXPECT_TRUE(boxes_.shown.empty());
  // Toggling writes nothing: settings.dat and the rest of the folder stay as recorded.
  EXPECT_EQ(Listing(), before_);
}

TEST_F(Toggles, ToggleTransparencyTellsTheNewStateAndLeavesThePreview) {
  project_.MenuTransparent = false;
  // Each toggle flips MenuTransparent and reports the new state in a Note box; the designer is
  // never called.
  host_.Dispatch(PopupEntry::ToggleTransparency);
  EXPECT_TRUE(project_.MenuTransparent);
  host_.Dispatch(PopupEntry::ToggleTransparency);
  EXPECT_FALSE(project_.MenuTransparent);

  ASSERT_EQ(boxes_.shown.size(), 2u);
  EXPECT_EQ(boxes_.shown[0].text,
            QStringLiteral("The menu has been set to transparent. This is not visible in the "
                           "preview."));
  EXPECT_EQ(boxes_.shown[1].text, QStringLiteral("The menu has been set to NOT transparent."));
  for (const auto& box : boxes_.shown) {
    EXPECT_EQ(box.title, QStringLiteral("Note"));
    EXPECT_EQ(box.icon, MsgIcon::Information);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
  }
  EXPECT_TRUE(designer_.calls.empty());
  EXPECT_EQ(Listing(), before_);
}

}  // namespace
}  // namespace zel
