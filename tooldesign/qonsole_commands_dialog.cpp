/*
 * Edits a qonsole's command list: the qonsole's commands sit in the left list, and the tab pages
 * offer either a built-in command or a custom one linked to a catalogue action command, with up to
 * four parameters and a help string. The constructor strips the key from the stored cell and fills
 * the lists, ReLoadList listing the commands of that stripped text. Add checks room or validity
 * through the model functions, then appends an entry or shows the returned message. Remove and the
 * Delete key take out an entry once confirmed. The result text is rewritten only by Save and
 * cleared by Cancel.
 */
#include "tooldesign/qonsole_commands_dialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <vector>

#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/shared_dialogs.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "script/catalogue.h"
#include "tooldesign/model/qonsole_commands.h"

namespace zel {

namespace {

// Unlike MakeTwips, builds a caption with no object name, placed by a pixel rectangle from twips
// and word-wrapped; the default 240-twip height fits one line.
QLabel* WrappedCaption(QWidget* parent, const char* text, double left, double top, double width,
                       double height = 240) {
  auto* c = new QLabel(QLatin1String(text), parent);
  c->setGeometry(TwipsToPixelRect(left, top, width, height));
  c->setWordWrap(true);
  return c;
}

// Returns the first selected item, or null when nothing is selected.
QListWidgetItem* Selected(const QListWidget* list) {
  const auto sel = list->selectedItems();
  return sel.isEmpty() ? nullptr : sel.first();
}

// Returns empty text when nothing is selected, which Add's built-in branch treats as nothing to
// add.
Text SelectedText(const QListWidget* list) {
  const QListWidgetItem* item = Selected(list);
  return item ? FromQt(item->text()) : Text();
}

}  // namespace

QonsoleCommandsDialog::QonsoleCommandsDialog(std::string_view qonsoleCommandsText, MessageBoxes& boxes,
                                             QWidget* parent)
    : QDialog(parent), boxes_(boxes) {
  setObjectName(QStringLiteral("zQonsoleCommands"));
  setWindowTitle(QStringLiteral("Set Qonsole Commands"));
  setFixedSize(TwipsToPixelsX(12480), TwipsToPixelsY(6375));

  WrappedCaption(this, "Available commands in this console", 120, 120, 4200);
  commandList = MakeTwips<QListWidget>(this, "List1", {120, 360, 4200, 5280});
  // Lets eventFilter catch Delete on this list.
  commandList->installEventFilter(this);

  commandTabs = MakeTwips<QTabWidget>(this, "stab", {4440, 120, 7920, 5520});
  auto* page0 = new QWidget;
  auto* page1 = new QWidget;
  commandTabs->addTab(page0, QStringLiteral("Default Commands"));
  commandTabs->addTab(page1, QStringLiteral("Custom Commands"));

  // The built-ins sit on page 0, and Add tells the two pages apart by the current tab index.
  builtInList = MakeTwips<QListWidget>(page0, "List2", {120, 120, 7560, 2160});

  WrappedCaption(page1, "Command Name (Use only a-z characters, no spaces)", 120, 120, 3240, 480);
  commandName = MakeTwips<QLineEdit>(page1, "Text1", {120, 600, 3240, 315});
  const char* boxNames[] = {"p1", "p2", "p3", "p4"};
  const char* labelNames[] = {"l1", "l2", "l3", "l4"};
  const char* captionNames[] = {"ll(1)", "ll(2)", "ll(3)", "ll(4)"};
  for (int i = 0; i < 4; ++i) {
    // Each parameter takes 720 twips, with caption and link label on one line and the box 240
    // below: the fourth (i = 3) starts at 3240 and its box ends at 3795, above the help caption at
    // 3960.
    const double top = 1080 + 720.0 * i;
    parameterCaptions[i] = MakeTwips<QLabel>(
        page1, captionNames[i], QStringLiteral("Parameter %1 Name").arg(i + 1), {120, top, 1800, 240});
    parameterLinks[i] = MakeTwips<QLabel>(page1, labelNames[i], {1980, top, 1380, 240});
    parameterBoxes[i] = MakeTwips<QLineEdit>(page1, boxNames[i], {120, top + 240, 3240, 315});
  }
  WrappedCaption(page1, "Help String", 120, 3960, 3240);
  helpString = MakeTwips<QLineEdit>(page1, "Text2", {120, 4200, 3240, 315});
  actionCommandList = MakeTwips<QListWidget>(page1, "clist", {3480, 120, 4200, 4395});

  auto button = [&](const char* name, const char* caption, double left) {
    auto* b = MakeTwips<QPushButton>(this, name, caption, {left, 5760, 1455, 495});
    // No auto-default, so Enter in a line edit presses none of these buttons.
    b->setAutoDefault(false);
    return b;
  };
  removeButton = button("Command2", "Remove", 120);
  addButton = button("Command1", "Add", 4440);
  saveButton = button("Command3", "Save, close...", 9330);
  cancelButton = button("Command4", "Cancel", 10905);
  CentreOnScreen(this);

  // Loading.
  Guarded([&] { qonsoleCommandsText_ = StripCommandListKey(qonsoleCommandsText); });
  Guarded([&] {
    for (const Text& entry : BuiltInQonsoleCommands()) builtInList->addItem(ToQt(entry));
  });
  Guarded([&] {
    std::vector<Text> catalogue;
    // The catalogue's signatures become the action commands a custom command can link to.
    FillCommandList(catalogue, true);
    for (const Text& signature : catalogue) actionCommandList->addItem(ToQt(signature));
  });
  // Must follow the strip, since it reads qonsoleCommandsText_.
  Guarded([&] { ReLoadList(); });
  commandTabs->setCurrentIndex(0);
  // No action command is selected yet, so no parameter row shows.
  HideParameters();
  helpString->setText(QStringLiteral("This command does..."));

  // Selecting another action command redraws the parameter rows.
  connect(actionCommandList, &QListWidget::itemSelectionChanged, this,
          [this] { Guarded([this] { ClistClick(); }); });
  connect(addButton, &QPushButton::clicked, this, [this] { Guarded([this] { Add(); }); });
  connect(removeButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { RemoveSelectedCommand(); }); });
  connect(saveButton, &QPushButton::clicked, this, [this] { Guarded([this] { SaveAndClose(); }); });
  connect(cancelButton, &QPushButton::clicked, this, [this] { Guarded([this] { CancelAndClose(); }); });
}

// No range check: i must be 0 to 3, the size of the arrays.
QLineEdit* QonsoleCommandsDialog::ParameterBox(int i) const { return parameterBoxes[i]; }

QLabel* QonsoleCommandsDialog::ParameterLabel(int i) const { return parameterLinks[i]; }

void QonsoleCommandsDialog::HideParameters() {
  // Runs to kQonsoleParameterBoxes over four-entry arrays, so that count must not exceed four.
  for (int i = 0; i < kQonsoleParameterBoxes; ++i) {
    ParameterBox(i)->hide();
    parameterCaptions[i]->hide();
    ParameterLabel(i)->hide();
  }
}

void QonsoleCommandsDialog::ReLoadList() {
  // Appends without clearing, so a second call would list every command twice.
  for (const Text& command : ReadCommandList(qonsoleCommandsText_)) commandList->addItem(ToQt(command));
}

ListItems QonsoleCommandsDialog::Commands() const {
  ListItems out;
  // Collects the texts in list order, which SaveAndClose writes back.
  for (int i = 0; i < commandList->count(); ++i) out.push_back(FromQt(commandList->item(i)->text()));
  return out;
}

void QonsoleCommandsDialog::ClistClick() {
  // Hides every row first, then shows only the rows whose parameter text isn't empty: a signature
  // with two parameters shows rows 0 and 1, their texts in the link labels.
  HideParameters();
  const auto parameters = SignatureParameters(SelectedText(actionCommandList));
  for (int i = 0; i < kQonsoleParameterBoxes; ++i) {
    if (parameters[i].empty()) continue;
    ParameterBox(i)->show();
    parameterCaptions[i]->show();
    ParameterLabel(i)->setText(ToQt(parameters[i]));
    ParameterLabel(i)->show();
  }
}

void QonsoleCommandsDialog::Add() {
  Text message;
  // Tab 0 adds the selected built-in; tab 1 builds a custom command from the form.
  if (commandTabs->currentIndex() == 0) {
    const Text entry = Trim(SelectedText(builtInList));
    // Nothing selected, or only blanks: nothing is added and no message shows.
    if (entry.empty()) return;
    // An empty message means the list has room for one more beyond its current count.
    message = CheckRoomForCommand(commandList->count());
    if (message.empty()) {
      commandList->addItem(ToQt(entry));
      return;
    }
  } else {
    CustomQonsoleCommand c;
    c.Signature = SelectedText(actionCommandList);
    c.Name = FromQt(commandName->text());
    for (int i = 0; i < kQonsoleParameterBoxes; ++i) c.Parameters[i] = FromQt(ParameterBox(i)->text());
    c.Help = FromQt(helpString->text());
    Text entry;
    // Success gives an empty message with entry filled in; c may come back changed.
    message = AddCustomQonsoleCommand(c, commandList->count(), entry);
    if (!Trim(c.Signature).empty()) {
      // The boxes show their names without blanks, whether or not Add goes on.
      commandName->setText(ToQt(c.Name));
      for (int i = 0; i < kQonsoleParameterBoxes; ++i) ParameterBox(i)->setText(ToQt(c.Parameters[i]));
    }
    if (message.empty()) {
      commandList->addItem(ToQt(entry));
      return;
    }
  }
  // Reached only when either branch got a non-empty message.
  boxes_.Show(ToQt(message), QStringLiteral("Error"), MsgIcon::Information, MsgButtons::Ok, this);
}

void QonsoleCommandsDialog::RemoveSelectedCommand() {
  // The question shows even with nothing selected; a yes then removes nothing.
  QListWidgetItem* item = Selected(commandList);
  QString text = QStringLiteral("Would you like to remove this item?\n\n");
  if (item) text += item->text();
  if (!boxes_.AskYesNo(text, QStringLiteral("Remove"), MsgIcon::Critical, this)) return;
  // takeItem hands the item back to the caller, so it is deleted here.
  if (item) delete commandList->takeItem(commandList->row(item));
}

void QonsoleCommandsDialog::SaveAndClose() {
  // The only path that rebuilds the text from the list.
  qonsoleCommandsText_ = WriteCommandList(Commands());
  accept();
}

void QonsoleCommandsDialog::CancelAndClose() {
  // The empty text tells the caller to keep the qonsole's list.
  qonsoleCommandsText_.clear();
  reject();
}

bool QonsoleCommandsDialog::eventFilter(QObject* watched, QEvent* event) {
  // Delete on the qonsole list removes the selection (after confirmation) and is consumed; other
  // keys and objects go on to the dialog.
  if (watched == commandList && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    Guarded([this] { RemoveSelectedCommand(); });
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

Text EditQonsoleCommands(std::string_view qonsoleCommandsText, MessageBoxes& boxes, QWidget* parent) {
  QonsoleCommandsDialog dialog(qonsoleCommandsText, boxes, parent);
  // The text is read after the modal run and copied out before the dialog is destroyed.
  RunModal(dialog);
  return dialog.QonsoleCommandsText();
}

}  // namespace zel
