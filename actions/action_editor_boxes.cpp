// The action editor's parameter boxes: the command chosen, its boxes laid
// out and filled, and what the pickers and choosers put into them.
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "actions/action_editor_parts.h"
#include "core/files.h"
#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/textcodec.h"

namespace zel {

// The chosen command's name, trimmed. It serves as the picker's title and as the key for the
// resource folder.
Text ActionEditorWindow::FunctionName() const { return Trim(FromQt(functionNameLabel->text())); }

void ActionEditorWindow::LoadCommands() {
  // The checked option picks the filter, and the list falls back to All when neither Returns nor
  // Non-returns is checked.
  const CommandFilter filter = returnsOption->isChecked()      ? CommandFilter::Returns
                               : nonReturnsOption->isChecked() ? CommandFilter::NonReturns
                                                               : CommandFilter::All;
  // rebuilding_ stays set through the clear and refill, so SelectCommand does not run for each
  // intermediate row change.
  FlagUp rebuilding(rebuilding_);
  functionList->clear();
  Fill(functionList, zel::LoadCommands(filter));
}

void ActionEditorWindow::SelectCommand() {
  const QListWidgetItem* item = functionList->currentItem();
  if (!item) return;
  const Text text = FromQt(item->text());
  // A blank row chooses nothing, and the previous command's boxes stay as they are.
  if (Trim(text).empty()) return;
  functionNameLabel->setText(ToQt(FunctionNameOf(text)));
  LoadParameterBoxes(text);
}

void ActionEditorWindow::LoadParameterBoxes(std::string_view signature) {
  if (Trim(signature).empty()) return;
  // The plan decides each box's kind, items, selection and visible controls from the signature,
  // the project and the call's tool.
  const CommandPlan plan = PlanCommand(signature, host_.Project(), call_.ActionEditorTool);
  LayOutBoxes(plan);
  // The owner's tool, preselected, fills the element box after it at once.
  for (int i = 1; i <= kParameterBoxes; ++i)
    if (plan.Boxes[i - 1].ToolList && plan.Boxes[i - 1].Selected >= 0) FillElementsOfTool(i);
  // Boxes whose plan asks for an image open the host's image picker immediately. An empty or blank
  // pick leaves the text box as LayOutBoxes cleared it.
  for (int i = 1; i <= kParameterBoxes; ++i)
    if (plan.Boxes[i - 1].OpenImagePicker) {
      const Text picked = host_.PickImage(this);
      if (!Trim(picked).empty()) boxTexts[i]->setText(ToQt(Trim(picked)));
    }
  // Focus goes to the result list only when the command returns a value.
  if (!boxLists[kResultBox]->isHidden()) boxLists[kResultBox]->setFocus();
}

void ActionEditorWindow::LayOutBoxes(const CommandPlan& plan) {
  FlagUp rebuilding(rebuilding_);
  // The condition goes back to row 0, which is the None entry LoadForm added first, because
  // AddCondition inserts at row 1 and appends after it.
  conditionList->setCurrentRow(0);
  // A command counts as returning when its shown name contains "return" in any letter case. That
  // test alone shows the result list, New Var and Get Element.
  const bool result = Contains(LowerTrim(FromQt(functionNameLabel->text())), "return");
  boxLists[kResultBox]->setEnabled(result);
  boxLists[kResultBox]->setVisible(result);
  newVarButton->setVisible(result);
  getElementPanel->setVisible(result);
  // Every kind, including the result slot's, is cleared and the picker lock is released, so
  // nothing from the previous command carries over.
  for (Text& k : BoxKind) k.clear();
  PickerLock = 0;
  for (int i = 1; i <= kParameterBoxes; ++i) {
    const ParameterBoxPlan& b = plan.Boxes[i - 1];
    BoxKind[i] = b.Kind;
    boxTexts[i]->clear();
    boxLists[i]->clear();
    serverLists[i]->clear();
    boxCaptions[i]->setText(ToQt(b.Caption));
    Fill(boxLists[i], b.Items);
    Select(boxLists[i], b.Selected);
    Fill(serverLists[i], b.ServerItems);
    // The tag tells PickForBox what to open: "image", "general", or a tool name that
    // FillElementsOfTool writes later.
    pickerButtons[i]->setProperty(kTag, ToQt(b.PickerTag));
    boxCaptions[i]->setVisible(b.Label);
    boxLists[i]->setVisible(b.List);
    serverLists[i]->setVisible(b.ServerList);
    boxTexts[i]->setVisible(b.TextBox);
    colorButtons[i]->setVisible(b.Color);
    colorSwatches[i]->setVisible(b.Color);
    fileButtons[i]->setVisible(b.File);
    pickerButtons[i]->setVisible(b.Picker);
    customButtons[i]->setVisible(b.Custom);
  }
}

void ActionEditorWindow::LoadResultList() {
  boxLists[kResultBox]->clear();
  Fill(boxLists[kResultBox], zel::LoadResultList(host_.Project()));
}

// The tool a picker starts on: the tool chosen in the box before an element
// box, else the tool drawn in the designer.
static Text PickerStartTool(ActionEditorWindow& w, ActionEditorHost& host, int i) {
  // Box 1 has no box before it, so it always starts on the designer's tool.
  if (i >= 2 && i <= kParameterBoxes && w.BoxKind[i - 1] == "tool") {
    Text chosen = Trim(SelectedEntry(w.boxLists[i - 1]));
    if (!chosen.empty()) return chosen;
  }
  return host.SelectedTool();
}

void ActionEditorWindow::PickForBox(int i) {
  // PickerLock is 1 while SelectPick sets rows. Those row changes can run FillElementsOfTool and,
  // through it, PickForBox. The lock keeps a picker from opening inside another pick.
  if (PickerLock == 1) return;
  const Text tag = FromQt(pickerButtons[i]->property(kTag).toString());
  if (tag == "image") {
    const Text picked = host_.PickImage(this);
    if (!Trim(picked).empty()) boxTexts[i]->setText(ToQt(Trim(picked)));
    return;
  }
  PickerValue = PickerStartTool(*this, host_, i);
  PickerCaption = FunctionName();
  host_.PickElement(PickerValue, PickerCaption, this);
  if (tag == "general") {
    const Text pick = Trim(PickerValue);
    if (pick.empty()) return;
    const QString now = boxTexts[i]->text();
    // A general pick is appended followed by a space, with a separating space when the box already
    // has text. For example, "a" plus pick "b" gives "a b ", and a blank box gives "b ".
    boxTexts[i]->setText(now.trimmed().isEmpty() ? now + ToQt(pick) + ' ' : now + ' ' + ToQt(pick) + ' ');
    boxTexts[i]->setFocus();
    boxTexts[i]->setCursorPosition(static_cast<int>(boxTexts[i]->text().size()));
    return;
  }
  // Any other tag, such as a tool name, puts the pick into the box's value list instead of its
  // text.
  SelectPick(boxLists[i], i);
}

void ActionEditorWindow::GetElement() {
  if (PickerLock == 1) return;
  PickerValue = host_.SelectedTool();
  PickerCaption = FunctionName();
  host_.PickElement(PickerValue, PickerCaption, this);
  // 999 lies outside 2 to kParameterBoxes, so SelectPick skips the tool-box step for the result
  // list.
  SelectPick(boxLists[kResultBox], 999);
}

void ActionEditorWindow::SelectPick(QListWidget* list, int box) {
  if (LowerTrim(PickerValue).empty()) return;
  PickerLock = 1;
  Guarded([&] {
    // When the box before is a tool box, its row moves to the tool the picker last drew
    // (PickerCaption), matched without regard to case.
    if (box >= 2 && box <= kParameterBoxes && BoxKind[box - 1] == "tool") {
      const int row = FindItemNoCase(ItemsOf(boxLists[box - 1]), PickerCaption);
      if (row >= 0) boxLists[box - 1]->setCurrentRow(row);
    }
    int found = FindPickedItem(ItemsOf(list), PickerValue);
    // A pick missing from the list is appended whole and chosen; in a three-row list it lands at
    // row 3.
    if (found < 0) {
      AddWhole(list, Trim(PickerValue));
      found = list->count() - 1;
    }
    list->setCurrentRow(found);
  });
  PickerLock = 0;
}

void ActionEditorWindow::FillElementsOfTool(int i) {
  // Only boxes 1 to kParameterBoxes - 1 have a next box to fill.
  if (i < 1 || i >= kParameterBoxes) return;
  const Text tool = Trim(SelectedEntry(boxLists[i]));
  // Nothing is refilled unless this box is a tool box, the next box's kind mentions "element", and
  // a tool is actually selected.
  if (tool.empty() || !Contains(BoxKind[i + 1], "element") || BoxKind[i] != "tool") return;
  QListWidget* elements = boxLists[i + 1];
  {
    // Rebuilding is held so that clearing the element list and selecting its row 0 do not run that
    // list's own handler.
    FlagUp rebuilding(rebuilding_);
    elements->clear();
    Fill(elements, LoadElementList(host_.Project(), tool));
    Select(elements, 0);
  }
  // The tag becomes the tool name, so PickForBox on the element box falls through to SelectPick.
  pickerButtons[i + 1]->setProperty(kTag, ToQt(tool));
  pickerButtons[i + 1]->show();
  if (PickerLock != 1) PickForBox(i + 1);
}

void ActionEditorWindow::SelectColor(int i) {
  // Empty or non-numeric text starts the dialog at 0. Only the low 24 bits are passed in and kept,
  // so 0x1FF0000 becomes 0xFF0000.
  const int32_t current = NumericInt32(FromQt(boxTexts[i]->text())).value_or(0);
  const auto color = host_.ChooseColor(current & 0xFFFFFF, this);
  if (!color) return;
  const int32_t c = *color & 0xFFFFFF;
  boxTexts[i]->setText(ToQt(NumberText(c)));
  SetBackColor(colorSwatches[i], c);
}

void ActionEditorWindow::SelectFile(int i) {
  const auto chosen = host_.ChooseFile({QStringLiteral("All Files"), {QStringLiteral("*")}}, this);
  if (!chosen) return;
  const QFileInfo source(*chosen);
  const QString name = source.fileName();
  // A name without a dot is dropped with no message.
  if (!name.contains('.')) return;
  const Text modelName = FromQt(name);
  // The name must survive the round trip to the model's text and pass UsableScriptFileName;
  // otherwise the user is told to rename the file.
  if (ToQt(modelName) != name || !UsableScriptFileName(modelName)) {
    host_.Boxes().Inform(QStringLiteral("That file name cannot be used in a script. "
                                        "Rename the file and choose it again."),
                         QStringLiteral("Error"), MsgIcon::Information, this);
    return;
  }
  // The file is copied under the command's resource folder inside ResPath, and the folder is
  // created first.
  const Text folder = ResourceFolderFor(FunctionName());
  MakeFolder(JoinPath(ResPath(), folder));
  // A file already in the folder is copied onto itself, which is done already.
  if (!CopyFileTo(QFile::encodeName(*chosen).toStdString(), ResourceFile(folder, modelName))) {
    host_.Boxes().Inform(QStringLiteral("The file could not be copied into the project's resources."),
                         QStringLiteral("Error"), MsgIcon::Information, this);
    return;
  }
  // The box takes the bare file name, not the full path.
  boxTexts[i]->setText(name);
}

void ActionEditorWindow::CustomValue(int i) {
  const auto answer = host_.Boxes().Input(QStringLiteral("Add custom value"), QString(), QString(), this);
  if (!answer) return;
  const Text value = FromQt(*answer);
  if (Trim(value).empty()) return;
  // Whether the line has a result is known only when it is built.
  const Text refused = ValueRefusal(value, ValueUse::Name, true);
  if (!refused.empty()) {
    Note(refused.c_str());
    return;
  }
  // The value is added whole to the box's list without being matched against the entries already
  // there.
  AddWhole(boxLists[i], value);
}

void ActionEditorWindow::NewVariable() {
  const auto answer = host_.Boxes().Input(QStringLiteral("Enter new variable name"), QString(), QString(),
                                          this);
  if (!answer || Trim(FromQt(*answer)).empty()) return;
  // The new variable starts as "0", and the result list is reloaded from the project afterwards.
  host_.AddNewVariable(FromQt(*answer), "0");
  LoadResultList();
}

void ActionEditorWindow::TakeServerProperty(int i) {
  const Text value = Trim(SelectedEntry(serverLists[i]));
  if (!value.empty()) boxTexts[i]->setText(ToQt(value));
}

}  // namespace zel
