// The action editor's script lines: a line built from the boxes, and the
// list of lines edited, copied, pasted, saved or dropped.
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "actions/action_editor_parts.h"
#include "platform/clipboard.h"
#include "platform/guarded.h"
#include "platform/textcodec.h"
#include "script/catalogue.h"

namespace zel {

// Every refusal and build note is shown the same way, as an information box under kNoteTitle.
void ActionEditorWindow::Note(const char* text) {
  host_.Boxes().Inform(QLatin1String(text), QLatin1String(kNoteTitle), MsgIcon::Information, this);
}

// Gathers what each box shows and holds into a LineRequest. BuildActionLines turns it into lines,
// or into a note explaining why none were made, and the note is shown instead.
void ActionEditorWindow::AddAction() {
  LineRequest r;
  r.FunctionName = FromQt(functionNameLabel->text());
  r.ResultEnabled = boxLists[kResultBox]->isEnabled();
  r.Result = SelectedEntry(boxLists[kResultBox]);
  r.ResultTyped = SelectedIsWhole(boxLists[kResultBox]);
  for (int i = 1; i <= kParameterBoxes; ++i) {
    BoxValue& b = r.Boxes[i - 1];
    b.Kind = BoxKind[i];
    // Visibility is sent along with each value, so the builder knows which boxes the command
    // actually uses.
    b.ListShown = !boxLists[i]->isHidden();
    b.ListText = SelectedEntry(boxLists[i]);
    b.ListTyped = SelectedIsWhole(boxLists[i]);
    b.TextShown = !boxTexts[i]->isHidden();
    b.TextValue = FromQt(boxTexts[i]->text());
  }
  r.Condition = SelectedEntry(conditionList);
  const BuiltLines built = zel::BuildActionLines(r);
  if (!built.Note.empty()) {
    Note(built.Note.c_str());
    return;
  }
  for (const Text& line : built.Lines) assignedList->addItem(ToQt(line));
  if (built.ClearTextBoxes)
    for (int i = 1; i <= kParameterBoxes; ++i) boxTexts[i]->clear();
}

// Loop conditions the dialog made are appended to the list, and the chosen condition goes at row
// 1, just under None.
void ActionEditorWindow::AddCondition() {
  ListItems loops;
  const Text result = Trim(host_.AddCondition(loops, this));
  Fill(conditionList, loops);
  if (!result.empty()) conditionList->insertItem(1, ToQt(result));
}

void ActionEditorWindow::ViewSpecialVars() {
  MessageBoxScriptView view(host_.Boxes(), this);
  ShowSpecialVariablesHelp(view);
}

LineList ActionEditorWindow::CurrentLines() const {
  LineList lines;
  lines.Items = ItemsOf(assignedList);
  const QListWidgetItem* item = assignedList->currentItem();
  // Selected is -1 unless the current item is also selected, so a current but unselected row
  // counts as no selection.
  lines.Selected = item && item->isSelected() ? assignedList->row(item) : -1;
  return lines;
}

void ActionEditorWindow::ShowLines(const LineList& lines) {
  // Only the rows that changed are touched, so a long script keeps its place.
  if (assignedList->count() != static_cast<int>(lines.Items.size())) {
    assignedList->clear();
    Fill(assignedList, lines.Items);
  } else {
    for (int i = 0; i < assignedList->count(); ++i) {
      const QString text = ToQt(lines.Items[i]);
      if (assignedList->item(i)->text() != text) assignedList->item(i)->setText(text);
    }
  }
  // A negative selection also clears the current row, so no stale row stays highlighted.
  if (lines.Selected >= 0) {
    assignedList->setCurrentRow(lines.Selected);
  } else {
    assignedList->setCurrentRow(-1);
    assignedList->clearSelection();
  }
}

ListItems ActionEditorWindow::Lines() const { return ItemsOf(assignedList); }

void ActionEditorWindow::RemoveLine() {
  // Nothing changes unless the user answers Yes.
  if (!host_.Boxes().AskYesNo(QStringLiteral("Would you like to remove this item?"), QStringLiteral("Remove"),
                              MsgIcon::Critical, this))
    return;
  LineList lines = CurrentLines();
  const int removed = lines.Selected;
  zel::RemoveSelectedLine(lines);
  if (removed < 0) return;
  // Taking the row out first makes the counts equal, so ShowLines updates texts in place instead
  // of refilling the list. With no selection, the function returns before anything is removed.
  delete assignedList->takeItem(removed);
  ShowLines(lines);
}

void ActionEditorWindow::MoveItemUp() {
  LineList lines = CurrentLines();
  zel::MoveItemUp(lines);
  ShowLines(lines);
}

void ActionEditorWindow::MoveItemDown() {
  LineList lines = CurrentLines();
  zel::MoveItemDown(lines);
  ShowLines(lines);
}

void ActionEditorWindow::EditLine() {
  LineList lines = CurrentLines();
  // Nothing is edited unless a line is selected and that line is not blank.
  if (lines.Selected < 0 || Trim(lines.Items[lines.Selected]).empty()) return;
  const auto answer = host_.Boxes().Input(QStringLiteral("Edit value"), QString(),
                                          ToQt(lines.Items[lines.Selected]), this);
  if (!answer) return;
  // A refusal is shown as a note and the list is left as it was.
  const Text refused = zel::EditLine(lines, FromQt(*answer));
  if (!refused.empty()) {
    Note(refused.c_str());
    return;
  }
  ShowLines(lines);
}

void ActionEditorWindow::CopyCommands() {
  const ListItems lines = Lines();
  // An empty script leaves the clipboard untouched.
  if (!lines.empty()) SetClipboardText(ToQt(CopyText(lines)));
}

void ActionEditorWindow::PasteCommands() {
  if (!host_.Boxes().AskYesNo(QStringLiteral("Are you sure you want to paste the clipboard as commands"),
                              QStringLiteral("Paste"), MsgIcon::None, this))
    return;
  LineList lines = CurrentLines();
  const size_t before = lines.Items.size();
  PasteLines(lines, FromQt(ClipboardText()));
  // The rows from the old count onward are the pasted ones, and only those are appended to the
  // widget.
  ListItems added(lines.Items.begin() + static_cast<std::ptrdiff_t>(before), lines.Items.end());
  Fill(assignedList, added);
}

void ActionEditorWindow::Save() {
  // The script is stored on the call before accept, which is what RunActionEditor takes as saved.
  call_.ActionEditorText = SavedActionString(Lines());
  accept();
}

void ActionEditorWindow::reject() {
  call_.ActionEditorText = kActionEditorCancelled;
  QDialog::reject();
}

bool ActionEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  // Delete on the assigned list asks the same question as the Remove button and is consumed; every
  // other event is passed on.
  if (watched == assignedList && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    Guarded([this] { RemoveLine(); });
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zel
