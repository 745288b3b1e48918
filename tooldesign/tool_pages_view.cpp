/*
 * Puts ToolPages, the model behind the tool designer's tool list, custom variable and qlob pages,
 * on screen and answers its requests as ToolPagesHost. The constructor adds and wires each page's
 * extra widgets. Button and list handlers run inside Guarded: they copy what the model needs out
 * of the widgets, such as the current row or typed text, call the model, then rebuild the lists
 * from the model's vectors. Rebuilds block the list's signals so that refilling a list does not
 * fire its own click handlers again.
 */
#include "tooldesign/tool_pages_view.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>

#include "platform/clipboard.h"
#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "platform/typed_limit.h"
#include "tooldesign/tool_designer_window.h"

namespace zel {

namespace {

// The model's lines end CR LF; the boxes' lines end LF.
QString ToBox(std::string_view text) { return ToQt(ReplaceAll(text, "\r\n", "\n")); }
// Undoes ToBox for text leaving the code box, so "a\nb" goes back to the model as "a\r\nb".
Text FromBox(const QString& text) { return ReplaceAll(FromQt(text), "\n", "\r\n"); }

// Shown at once: a child added to a page already on screen stays hidden otherwise.
template <typename W>
W* Shown(W* w) {
  w->show();
  return w;
}

// A text button placed in twips on the page and shown straight away.
QPushButton* ShownButton(QWidget* parent, const char* name, const char* text, TwipRect where) {
  return Shown(MakeTwips<QPushButton>(parent, name, text, where));
}

// A button that shows one of the style's standard icons in place of text; the tip is read as
// Latin-1.
QPushButton* PictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const char* tip,
                           TwipRect where) {
  auto* b = Shown(MakeTwips<QPushButton>(parent, name, where));
  b->setIcon(parent->style()->standardIcon(icon));
  b->setToolTip(QString::fromLatin1(tip));
  return b;
}

QLabel* ShownCaption(QWidget* parent, const char* name, const char* text, TwipRect where) {
  return Shown(MakeTwips<QLabel>(parent, name, text, where));
}

}  // namespace

// The window is the QObject parent, so this view is destroyed with it. pages_ gets the window's
// designer, the window's ToolRows vector, which ToolRowsChanged reads back, and this view as its
// host.
ToolPagesView::ToolPagesView(ToolDesignerWindow& window)
    : QObject(&window), window_(window), pages_(window.Designer(), window.ToolRows, *this) {
  BuildCreator();
  BuildVariables();
  BuildQlobs();
}

// ---------------------------------------------------------------- Tool Creator

void ToolPagesView::BuildCreator() {
  // The existing name box is only moved here; the new buttons go beside and above it.
  QWidget* page = window_.pageTabs->widget(kToolCreatorTab);
  SetTwips(window_.newToolName, {120, 3060, 1560, 315});
  addToolButton = ShownButton(page, "Command6", "Add", {1740, 3060, 580, 315});
  moveUpButton = PictureButton(page, "Command8", QStyle::SP_ArrowUp, "Move selected item up",
                               {1380, 30, 285, 255});
  moveDownButton = PictureButton(page, "Command21", QStyle::SP_ArrowDown, "Move selected item down",
                                 {1710, 30, 285, 255});
  moveTopButton = ShownButton(page, "Command20", "", {2040, 30, 285, 255});
  moveTopButton->setText(QStringLiteral("\u2912"));  // an arrow up to a bar
  moveTopButton->setToolTip(QStringLiteral("Move selected item to top"));
  assignButton = ShownButton(page, "Command16", "Assign", {1560, 3420, 760, 285});

  connect(window_.newToolName, &QLineEdit::returnPressed, this, [this] { Guarded([&] { AddTool(); }); });
  connect(addToolButton, &QPushButton::clicked, this, [this] { Guarded([&] { AddTool(); }); });
  // Shared by the three move buttons: ToolIndex is copied from the list's current row before the
  // member operation runs, so the row that moves is the one shown as selected.
  auto move = [this](void (ToolPages::*op)()) {
    Guarded([&] {
      SyncToolSelection();
      (pages_.*op)();
    });
  };
  connect(moveUpButton, &QPushButton::clicked, this, [move] { move(&ToolPages::MoveItemUp); });
  connect(moveDownButton, &QPushButton::clicked, this, [move] { move(&ToolPages::MoveItemDown); });
  connect(moveTopButton, &QPushButton::clicked, this, [move] { move(&ToolPages::MoveToTop); });
  // A trigger's name is passed only when the current item is also selected; otherwise an empty
  // Text goes to the model. A double-click on a trigger takes the same path.
  auto assign = [this] {
    Guarded([&] {
      QListWidgetItem* item = window_.triggerList->currentItem();
      pages_.OpenAnAssignments(item && item->isSelected() ? FromQt(item->text()) : Text());
    });
  };
  connect(assignButton, &QPushButton::clicked, this, assign);
  connect(window_.triggerList, &QListWidget::itemDoubleClicked, this, assign);
}

void ToolPagesView::SyncToolSelection() {
  const int row = window_.toolList->currentRow();
  // Any row outside ToolRows becomes -1, including the -1 of a list with no current row; with 5
  // rows, row 5 also gives -1.
  pages_.ToolIndex = row >= 0 && row < static_cast<int>(window_.ToolRows.size()) ? row : -1;
}

void ToolPagesView::AddTool() {
  SyncToolSelection();
  pages_.AddTool(FromQt(window_.newToolName->text()));
}

// The model reports a name already in use: the box is emptied and focused for a new one.
void ToolPagesView::ToolNameTaken() {
  window_.newToolName->clear();
  window_.newToolName->setFocus();
}

void ToolPagesView::LoadToolList() { pages_.LoadToolList(); }

// The list is rebuilt with its signals blocked, so neither clear nor setCurrentRow reaches the
// list's handlers; the model's ToolIndex, -1 included, sets the selection.
void ToolPagesView::ToolRowsChanged() {
  QSignalBlocker quiet(window_.toolList);
  window_.toolList->clear();
  for (const ToolListRow& row : window_.ToolRows) window_.toolList->addItem(ToQt(row.Name));
  window_.toolList->setCurrentRow(pages_.ToolIndex);
}

// The highlight moves with signals blocked, and ToolListClick is then called directly, so each
// call runs the selection's work exactly once.
void ToolPagesView::ToolRowSelected(int row) {
  {
    QSignalBlocker quiet(window_.toolList);
    window_.toolList->setCurrentRow(row);
  }
  // What a selection does; a move's selections draw nothing.
  window_.ToolListClick();
}

// ---------------------------------------------------------------- variables

void ToolPagesView::BuildVariables() {
  QWidget* page = window_.pageTabs->widget(3);
  window_.variableList->setSortingEnabled(false);  // the model keeps the list sorted
  // The filter lets Delete on the list remove the current variable.
  window_.variableList->installEventFilter(this);
  LimitTyping(window_.variableName, 20);
  LimitTyping(window_.variableValue, 100);
  ShownCaption(page, "Label14", "(max 20 chars)", {9480, 420, 1800, 315});
  addVariableButton = ShownButton(page, "Command13", "Add New Variable", {5760, 1620, 2400, 375});
  removeVariableButton = ShownButton(page, "Command14", "Remove", {5760, 2100, 2400, 375});
  specialVarsButton = ShownButton(page, "Command33", "Show Special Vars", {5760, 2580, 2400, 375});
  ShownCaption(page, "Label15", "Normal Variable:  $variable1", {5760, 3240, 4800, 255});
  ShownCaption(page, "Label22", "Array Variable:  $myarray(5)", {5760, 3540, 4800, 255});
  connect(addVariableButton, &QPushButton::clicked, this, [this] { Guarded([&] { AddVariable(); }); });
  connect(removeVariableButton, &QPushButton::clicked, this, [this] { Guarded([&] { RemoveVariable(); }); });
  connect(specialVarsButton, &QPushButton::clicked, this, [this] {
    Guarded([&] { Message("Special Variables", pages_.SpecialVariables(), Icon::Information); });
  });
}

void ToolPagesView::LoadVariables() {
  pages_.LoadVariables();
  ShowVariables();
}

// All lines are built first and added in one call, with signals blocked and painting off, so a
// long list is not repainted row by row.
void ToolPagesView::ShowVariables() {
  QListWidget* list = window_.variableList;
  QStringList lines;
  lines.reserve(static_cast<int>(pages_.Variables.size()));
  for (const Text& line : pages_.Variables) lines << ToQt(line);
  QSignalBlocker quiet(list);
  list->setUpdatesEnabled(false);
  list->clear();
  list->addItems(lines);
  list->setUpdatesEnabled(true);
}

// After the model call, both boxes are set from name and value, so the user sees whatever those
// hold then. The list is redrawn only when the variable count changed, and the cursor goes back to
// the name box when both come back empty.
void ToolPagesView::AddVariable() {
  Text name = FromQt(window_.variableName->text()), value = FromQt(window_.variableValue->text());
  const size_t before = pages_.Variables.size();
  pages_.AddNewVariable(name, value);
  PutText(window_.variableName, ToQt(name));
  PutText(window_.variableValue, ToQt(value));
  if (pages_.Variables.size() != before) ShowVariables();
  if (name.empty() && value.empty()) window_.variableName->setFocus();
}

// Goes through AddVariable, so a variable from the action script editor gets the same handling and
// leaves the same box text as a typed one.
void ToolPagesView::AddNewVariable(std::string_view name, std::string_view value) {
  PutText(window_.variableName, ToQt(name));
  PutText(window_.variableValue, ToQt(value));
  AddVariable();
}

// Nothing is redrawn when neither the count nor VariableIndex changed. Otherwise, say removing row
// 2 of 5 leaves 4 lines, the list is rebuilt and the model's new index is selected without
// signals.
void ToolPagesView::RemoveVariable() {
  pages_.VariableIndex = window_.variableList->currentRow();
  const int before = static_cast<int>(pages_.Variables.size());
  pages_.RemoveSelectedVariable();
  if (static_cast<int>(pages_.Variables.size()) == before &&
      pages_.VariableIndex == window_.variableList->currentRow())
    return;
  ShowVariables();
  QSignalBlocker quiet(window_.variableList);
  window_.variableList->setCurrentRow(pages_.VariableIndex);
}

// ---------------------------------------------------------------- Qlobs

void ToolPagesView::BuildQlobs() {
  QWidget* page = window_.pageTabs->widget(4);
  qlobHint = ShownCaption(page, "Label16", "Double Click on Qlobs to EDIT Assignments.",
                          {120, 6720, 6000, 255});
  window_.qlobName->setText(ToQt(pages_.QlobName));
  // With the typewriter hint, Qt falls back to another fixed-width face when Courier is missing.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setFamily(QStringLiteral("Courier"));
  fixed.setStyleHint(QFont::TypeWriter);
  window_.qlobCode->setFont(fixed);
  window_.qlobCode->setLineWrapMode(QPlainTextEdit::NoWrap);
  window_.qlobCode->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  window_.qlobCode->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  window_.qlobFunctions->setEditable(true);
  window_.qlobFunctions->setInsertPolicy(QComboBox::NoInsert);
  // Save starts disabled. Any edit of the code box enables it, and a click, double-click or save
  // then sets it from SaveEditsEnabled.
  window_.saveEditsButton->show();
  window_.saveEditsButton->setEnabled(false);

  connect(window_.qlobList, &QListWidget::itemClicked, this, [this] { Guarded([&] { QlobClicked(); }); });
  connect(window_.qlobList, &QListWidget::itemDoubleClicked, this,
          [this] { Guarded([&] { QlobDoubleClicked(); }); });
  // setPlainText in the click handlers fires this too; their later setEnabled call gives the final
  // state.
  connect(window_.qlobCode, &QPlainTextEdit::textChanged, this,
          [this] { window_.saveEditsButton->setEnabled(true); });
  connect(window_.qlobFunctions, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    Guarded([&] { InsertFunctionTemplate(window_.qlobFunctions->itemText(index)); });
  });
  // A typed text that is no entry of the list is inserted as typed.
  connect(window_.qlobFunctions->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    Guarded([&] {
      const QString typed = window_.qlobFunctions->currentText();
      // Text that exactly matches an entry is skipped here; only other text is inserted.
      if (window_.qlobFunctions->findText(typed, Qt::MatchExactly) < 0) InsertFunctionTemplate(typed);
    });
  });
  connect(window_.newQlobButton, &QPushButton::clicked, this, [this] {
    Guarded([&] {
      pages_.NewQlob();
      ShowQlobList();
    });
  });
  connect(window_.removeQlobButton, &QPushButton::clicked, this, [this] {
    Guarded([&] {
      // The current row becomes QlobIndex before removal; ShowQlobList then reselects whatever
      // index the model leaves, if that index is still in range.
      pages_.QlobIndex = window_.qlobList->currentRow();
      pages_.RemoveQlob();
      ShowQlobList();
    });
  });
  connect(window_.saveEditsButton, &QPushButton::clicked, this,
          [this] { Guarded([&] { SaveManualEdits(); }); });
}

void ToolPagesView::LoadQlobs() {
  pages_.LoadQlobs();
  ShowQlobList();
  // The catalogue fills the combo when the window loads; it then reads as
  // its caption.
  window_.qlobFunctions->setCurrentIndex(-1);
  // The current index is cleared first, so the caption text is not taken for an entry.
  window_.qlobFunctions->setEditText(QStringLiteral("FUNCTIONS"));
}

void ToolPagesView::ShowQlobList() {
  QSignalBlocker quiet(window_.qlobList);
  // The index is read before clear(), and it is reselected only if the row still exists: QlobIndex
  // 3 with three entries leaves no selection.
  const int row = pages_.QlobIndex;
  window_.qlobList->clear();
  for (const Text& entry : pages_.Qlobs) window_.qlobList->addItem(ToQt(entry));
  if (row >= 0 && row < window_.qlobList->count()) window_.qlobList->setCurrentRow(row);
}

void ToolPagesView::QlobClicked() {
  pages_.QlobClick(window_.qlobList->currentRow());
  window_.qlobName->setText(ToQt(pages_.QlobName));
  window_.qlobCode->setPlainText(ToBox(pages_.CodeBox));
  window_.saveEditsButton->setEnabled(pages_.SaveEditsEnabled);
}

void ToolPagesView::QlobDoubleClicked() {
  // If the model declines the double-click, the screen is left unchanged; if it accepts, the
  // fields are refreshed and the list is rebuilt from Qlobs.
  if (!pages_.QlobDoubleClick(window_.qlobList->currentRow())) return;
  window_.qlobName->setText(ToQt(pages_.QlobName));
  window_.qlobCode->setPlainText(ToBox(pages_.CodeBox));
  window_.saveEditsButton->setEnabled(pages_.SaveEditsEnabled);
  ShowQlobList();
}

void ToolPagesView::InsertFunctionTemplate(const QString& function) {
  // A name with no template does nothing. Otherwise the template, with LF line ends, is inserted
  // at the code box's cursor and replaces any selected text.
  const std::optional<Text> insert = ToolPages::FunctionTemplate(FromQt(function));
  if (!insert) return;
  const QString text = ToBox(*insert);
  // The clipboard keeps the template; the box takes it even when the
  // clipboard cannot be set.
  SetClipboardText(text);
  window_.qlobCode->setFocus();
  window_.qlobCode->textCursor().insertText(text);
}

void ToolPagesView::SaveManualEdits() {
  // The name is copied to the model before the code is saved. The list is rebuilt only once the
  // model reports nothing left to save.
  pages_.QlobName = FromQt(window_.qlobName->text());
  pages_.SaveManualEdits(FromBox(window_.qlobCode->toPlainText()));
  window_.saveEditsButton->setEnabled(pages_.SaveEditsEnabled);
  if (!pages_.SaveEditsEnabled) ShowQlobList();
}

// ---------------------------------------------------------------- host

void ToolPagesView::DoEvents() { zel::DoEvents(); }

void ToolPagesView::Message(std::string_view title, std::string_view text, Icon icon) {
  // Critical stays Critical, and every other icon shows as Information, with an Ok button only.
  window_.Boxes().Show(ToQt(text), ToQt(title),
                       icon == Icon::Critical ? MsgIcon::Critical : MsgIcon::Information, MsgButtons::Ok,
                       &window_);
}

bool ToolPagesView::AskYesNo(std::string_view title, std::string_view text, Icon icon) {
  return window_.Boxes().AskYesNo(
      ToQt(text), ToQt(title), icon == Icon::Critical ? MsgIcon::Critical : MsgIcon::Information, &window_);
}

std::optional<Text> ToolPagesView::Input(std::string_view prompt) {
  std::optional<QString> answer = window_.Boxes().Input(ToQt(prompt), QString(), QString(), &window_);
  // No answer from the dialog gives nullopt rather than an empty Text.
  if (!answer) return std::nullopt;
  return FromQt(*answer);
}

void ToolPagesView::EditAction(ActionEditorCall& call) { window_.EditAction(call); }

bool ToolPagesView::eventFilter(QObject* watched, QEvent* event) {
  // The type first: the window's own members are read only for a key, never
  // for the events its children get while the window is being destroyed.
  if (event->type() == QEvent::KeyPress && watched == window_.variableList &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    // Delete on the variable list is consumed once the removal runs; every other event goes on to
    // the base filter.
    Guarded([&] { RemoveVariable(); });
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zel
