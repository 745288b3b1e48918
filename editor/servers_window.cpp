/*
 * Edits the open project's server setup on three tabs: field definitions, custom servers built
 * from one input box per field, and the number of random servers. Each change goes straight into
 * session_.Project through the zel:: free functions, and lists are refilled from the project or
 * from their own edited items. The custom-server tab rebuilds its input rows from the field list
 * whenever it is selected, so fields added on the first tab show up there. The window is placed on
 * its first show only.
 */
#include "editor/servers_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

#include "editor/designer_hub.h"
#include "editor/main_window.h"
#include "editor/session.h"
#include "platform/guarded.h"
#include "platform/messageboxes.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

// Row i sits i * 420 twips below the hidden template row; row 3 sits 1260 below it.
constexpr double kRowStep = 420;  // between the input area's rows
constexpr char kRemoveQuestion[] = "Would you like to remove this item?";

QLabel* Caption(const QString& text, QWidget* parent, const TwipRect& at) {
  auto* label = new QLabel(text, parent);
  SetTwips(label, at);
  return label;
}

QPushButton* Button(const QString& text, QWidget* parent, const TwipRect& at) {
  auto* b = new QPushButton(text, parent);
  SetTwips(b, at);
  return b;
}

QLineEdit* Box(QWidget* parent, const TwipRect& at, const QString& text = {}) {
  auto* box = new QLineEdit(text, parent);
  SetTwips(box, at);
  return box;
}

// The question, a blank line, then the current item's text; with no current item nothing follows
// the blank line.
QString RemoveText(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return QString::fromLatin1(kRemoveQuestion) + QStringLiteral("\r\n\r\n") +
         (item ? item->text() : QString());
}

}  // namespace

ServersWindow::ServersWindow(EditorSession& session, MessageBoxes& boxes, EditorMainWindow* main,
                             QWidget* parent)
    : QWidget(parent), session_(session), boxes_(boxes), main_(main) {
  setObjectName(QStringLiteral("frmServers"));
  setWindowTitle(QStringLiteral("Servers"));
  ResizeTwips(this, 9600, 7740);
  setFixedSize(size());

  tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("SSTab1"));
  SetTwips(tabs, {120, 120, 9360, 6855});
  auto* fields = new QWidget;
  auto* custom = new QWidget;
  auto* random = new QWidget;
  tabs->addTab(fields, QStringLiteral("Server Fields"));
  tabs->addTab(custom, QStringLiteral("Create Custom Servers"));
  tabs->addTab(random, QStringLiteral("Random Fill Servers"));
  // The builders must run before the load steps below, which fill the lists they create.
  BuildFieldsTab(fields);
  BuildCustomTab(custom);
  BuildRandomTab(random);
  okCloseButton = Button(QStringLiteral("Ok, close"), this, {7560, 7110, 1920, 495});
  connect(okCloseButton, &QPushButton::clicked, this, [this] { Guarded([this] { OkClose(); }); });
  connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
    // Only tab 1, Create Custom Servers, rebuilds its rows, so the boxes match the field list as
    // it is at that moment.
    if (index == 1) Guarded([this] { ReloadPropertyBoxes(); });
  });

  // Load.
  Guarded([this] { tabs->setCurrentIndex(0); });
  Guarded([this] { Fill(fieldList, ServerFieldList(session_.Project)); });
  Guarded([this] {
    randomCountList->clear();
    for (const char* count : kRandomServerCounts) randomCountList->addItem(QString::fromLatin1(count));
    // A negative index means the stored count is not among those offered; the list is then left
    // with no selection.
    int at = RandomCountIndex(session_.Project.RandomServerCount);
    if (at >= 0) randomCountList->setCurrentRow(at);
  });
  Guarded([this] { ReloadCustomServers(); });
}

void ServersWindow::BuildFieldsTab(QWidget* page) {
  fieldList = new QListWidget(page);
  fieldList->setObjectName(QStringLiteral("List1"));
  SetTwips(fieldList, {120, 120, 4215, 5055});
  removeFieldButton = Button(QStringLiteral("Remove"), page, {120, 5280, 1335, 420});
  auto* note = Caption(QStringLiteral("Note: The IP and hostname variables should not be removed."), page,
                       {120, 5760, 4215, 480});
  note->setWordWrap(true);

  newFieldFrame = new QGroupBox(QStringLiteral("Add New Field"), page);
  SetTwips(newFieldFrame, {4455, 60, 4695, 6255});
  Caption(QStringLiteral("Name"), newFieldFrame, {120, 300, 1500, 255});
  fieldNameBox = Box(newFieldFrame, {120, 540, 4455, 315});
  fieldNameBox->setObjectName(QStringLiteral("txtName"));
  // The array index equals the FieldKind value, which SelectedKind and the default check below
  // rely on; buttons sit 300 twips apart.
  for (size_t i = 0; i < kindOptions.size(); ++i) {
    QRadioButton* option = new QRadioButton(QString::fromLatin1(kFieldKindCaptions[i]), newFieldFrame);
    option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    SetTwips(option, {120, 960 + 300.0 * static_cast<double>(i), 4455, 285});
    connect(option, &QRadioButton::clicked, this, [this] { Guarded([this] { ShowKindInput(); }); });
    kindOptions[i] = option;
  }
  // Specific Text starts checked, matching the value box being the input left visible by default.
  kindOptions[static_cast<size_t>(FieldKind::SpecificText)]->setChecked(true);
  onRandomServersCheck = new QCheckBox(QStringLiteral("Include field on random servers."), newFieldFrame);
  SetTwips(onRandomServersCheck, {120, 2820, 4455, 285});
  onRandomServersCheck->setChecked(true);
  Caption(QStringLiteral("Default Value (Optional)"), newFieldFrame, {120, 3180, 4455, 255});
  valueBox = new QPlainTextEdit(newFieldFrame);
  valueBox->setObjectName(QStringLiteral("txtVal"));
  SetTwips(valueBox, {120, 3420, 4455, 1695});
  // The word list and number range share the value box's place; ShowKindInput leaves at most one
  // of them showing.
  wordList = new QListWidget(newFieldFrame);
  wordList->setObjectName(QStringLiteral("List2"));
  SetTwips(wordList, {120, 3420, 4455, 1095});
  for (const char* entry : kWordEntries) wordList->addItem(QString::fromLatin1(entry));
  wordList->hide();
  numberRange = new QWidget(newFieldFrame);
  numberRange->setObjectName(QStringLiteral("rn"));
  SetTwips(numberRange, {120, 3420, 4455, 1095});
  Caption(QStringLiteral("between..."), numberRange, {0, 60, 1095, 255});
  lowerBox = Box(numberRange, {1140, 0, 1215, 315}, QStringLiteral("1"));
  Caption(QStringLiteral("and"), numberRange, {2415, 60, 495, 255});
  upperBox = Box(numberRange, {2940, 0, 1215, 315}, QStringLiteral("100"));
  Caption(QStringLiteral("smaller"), numberRange, {1140, 360, 1215, 255});
  Caption(QStringLiteral("larger"), numberRange, {2940, 360, 1215, 255});
  numberRange->hide();
  addFieldButton = Button(QStringLiteral("Add"), newFieldFrame, {3120, 5640, 1455, 420});
  connect(addFieldButton, &QPushButton::clicked, this, [this] { Guarded([this] { AddField(); }); });
  connect(removeFieldButton, &QPushButton::clicked, this, [this] { Guarded([this] { RemoveField(); }); });
}

void ServersWindow::BuildCustomTab(QWidget* page) {
  customList = new QListWidget(page);
  customList->setObjectName(QStringLiteral("clist"));
  SetTwips(customList, {120, 120, 9015, 1815});
  addServerButton = Button(QStringLiteral("Add"), page, {120, 2040, 1335, 420});
  removeServerButton = Button(QStringLiteral("Remove"), page, {1560, 2040, 1335, 420});
  InputArea = new QScrollArea(page);
  SetTwips(InputArea, {120, 2580, 9015, 3735});
  auto* inner = new QWidget;
  ResizeTwips(inner, 8655, 600);
  InputArea->setWidget(inner);
  propertyLabels.push_back(Caption(QStringLiteral("Property"), inner, {120, 120, 2535, 285}));
  propertyBoxes.push_back(Box(inner, {2760, 60, 5775, 315}));
  // Row 0 is a hidden template: ReloadPropertyBoxes copies its geometry for the real rows and
  // never deletes it.
  propertyLabels[0]->hide();
  propertyBoxes[0]->hide();
  connect(addServerButton, &QPushButton::clicked, this, [this] { Guarded([this] { AddCustomServer(); }); });
  connect(removeServerButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { RemoveCustomServer(); }); });
  connect(customList, &QListWidget::itemDoubleClicked, this,
          [this] { Guarded([this] { EditCustomServer(); }); });
}

void ServersWindow::BuildRandomTab(QWidget* page) {
  Caption(QStringLiteral("Add Random Servers"), page, {120, 240, 3000, 255});
  randomCountList = new QListWidget(page);
  randomCountList->setObjectName(QStringLiteral("Combo1"));
  SetTwips(randomCountList, {120, 540, 3000, 1815});
  connect(randomCountList, &QListWidget::itemClicked, this, [this] { Guarded([this] { CountClicked(); }); });
}

ListItems ServersWindow::Items(const QListWidget* list) const {
  ListItems items;
  items.reserve(static_cast<size_t>(list->count()));
  for (int i = 0; i < list->count(); ++i) items.push_back(FromQt(list->item(i)->text()));
  return items;
}

// All texts are built first and added in one call after the clear.
void ServersWindow::Fill(QListWidget* list, const ListItems& items) {
  QStringList texts;
  texts.reserve(static_cast<int>(items.size()));
  for (const Text& item : items) texts << ToQt(item);
  list->clear();
  list->addItems(texts);
}

// ---- Server Fields ----

void ServersWindow::SaveServerFields() { zel::SaveServerFields(session_.Project, Items(fieldList)); }

void ServersWindow::ClearServerFields() { zel::ClearServerFields(session_.Project); }

FieldKind ServersWindow::SelectedKind() const {
  // Tested in the order the add names them; Specific Text last.
  static constexpr FieldKind kOrder[] = {FieldKind::RandomWord, FieldKind::RandomNumber,
                                         FieldKind::RandomPersonName, FieldKind::RandomExistingIp,
                                         FieldKind::RandomExistingHostname};
  for (FieldKind kind : kOrder)
    if (kindOptions[static_cast<size_t>(kind)]->isChecked()) return kind;
  // Reached when none of the five is checked, which is the case when Specific Text is the checked
  // one.
  return FieldKind::SpecificText;
}

void ServersWindow::AddField() {
  // The limit is checked before the name is read, so a full list refuses even an empty name with a
  // box.
  if (fieldList->count() >= kMaxServerFields) {
    boxes_.Inform(QString::fromLatin1(kServerFieldsFull), QString::fromLatin1(kErrorTitle),
                  MsgIcon::Information, this);
    return;
  }
  // The box is first rewritten to FieldNameOfBox's form of the name, so the user sees the name as
  // it will be used.
  Guarded([this] { fieldNameBox->setText(ToQt(FieldNameOfBox(FromQt(fieldNameBox->text())))); });
  FieldInput input;
  input.Name = FromQt(fieldNameBox->text());
  // A blank or whitespace-only name adds nothing, silently.
  if (Trim(input.Name).empty()) return;
  input.Kind = SelectedKind();
  // With no word selected currentRow is -1, which is clamped to entry 0.
  input.WordEntry = std::max(0, wordList->currentRow());
  input.Value = FromQt(valueBox->toPlainText());
  input.Lower = FromQt(lowerBox->text());
  input.Upper = FromQt(upperBox->text());
  input.OnRandomServers = onRandomServersCheck->isChecked();
  Text definition = ServerFieldDefinition(input);
  // An empty definition means ServerFieldDefinition refused the input; nothing is added or saved.
  if (definition.empty()) return;
  Guarded([&] {
    ListItems items = Items(fieldList);
    // The position AddSorted reports in the copied items is the row the definition is inserted at,
    // so the widget keeps that order without a refill.
    size_t at = AddSorted(items, definition);
    fieldList->insertItem(static_cast<int>(at), ToQt(definition));
  });
  Guarded([this] {
    fieldNameBox->clear();
    valueBox->clear();
    fieldNameBox->setFocus();
  });
  // The project's fields are rewritten from the whole list after each add.
  Guarded([this] { SaveServerFields(); });
}

void ServersWindow::RemoveField() {
  // The question is asked even with no row selected; a yes then removes nothing but still saves.
  if (!boxes_.AskYesNo(RemoveText(fieldList), QStringLiteral("Remove"), MsgIcon::Critical, this)) return;
  Guarded([this] {
    int row = fieldList->currentRow();
    if (row >= 0) delete fieldList->takeItem(row);
  });
  Guarded([this] { SaveServerFields(); });
}

// All three inputs are hidden first, so at most one is left showing and the other kinds show none.
void ServersWindow::ShowKindInput() {
  valueBox->hide();
  wordList->hide();
  numberRange->hide();
  switch (SelectedKind()) {
    case FieldKind::SpecificText:
      valueBox->show();
      valueBox->setFocus();
      break;
    case FieldKind::RandomWord:
      wordList->show();
      wordList->setCurrentRow(0);
      break;
    case FieldKind::RandomNumber: numberRange->show(); break;
    default: break;
  }
}

// ---- Create Custom Servers ----

void ServersWindow::SaveCustomServersFromList() {
  zel::SaveCustomServersFromList(session_.Project, Items(customList));
  // The refill shows the list in the project's own form after the save.
  ReloadCustomServers();
}

void ServersWindow::ReloadCustomServers() { Fill(customList, CustomServerList(session_.Project)); }

void ServersWindow::ReloadPropertyBoxes() {
  // Deletes every generated row, keeping the template at index 0.
  for (size_t i = 1; i < propertyBoxes.size(); ++i) {
    delete propertyLabels[i];
    delete propertyBoxes[i];
  }
  propertyLabels.resize(1);
  propertyBoxes.resize(1);
  QWidget* inner = InputArea->widget();
  // With no fields only the template remains, and the inner area goes back to its starting height.
  if (fieldList->count() == 0) {
    ResizeTwips(inner, 8655, 600);
    return;
  }
  const TwipRect label0 = Twips(propertyLabels[0]), box0 = Twips(propertyBoxes[0]);
  // Row i holds field i-1; with 3 fields the rows sit 420, 840 and 1260 twips below the template,
  // and the inner height becomes the template box's top + 420 * 4 + 120.
  for (int i = 1; i <= fieldList->count(); ++i) {
    auto* label = Caption(ToQt(FieldCaption(FromQt(fieldList->item(i - 1)->text()))), inner,
                          {label0.Left, label0.Top + kRowStep * i, label0.Width, label0.Height});
    auto* box = Box(inner, {box0.Left, box0.Top + kRowStep * i, box0.Width, box0.Height});
    // The filter makes each box select its text whenever it gains focus.
    box->installEventFilter(this);
    label->show();
    box->show();
    propertyLabels.push_back(label);
    propertyBoxes.push_back(box);
  }
  ResizeTwips(inner, 8655, box0.Top + kRowStep * (fieldList->count() + 1) + 120);
}

bool ServersWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    if (auto* box = qobject_cast<QLineEdit*>(watched))
      // After the click that gave the focus has placed the cursor.
      QTimer::singleShot(0, box, [box] { box->selectAll(); });
  // The event is always passed on, so normal focus handling still happens.
  return QWidget::eventFilter(watched, event);
}

void ServersWindow::AddCustomServer() {
  // Only the template exists when there are no fields, so there is nothing to add.
  if (propertyBoxes.size() <= 1) return;
  std::vector<ServerBox> fields;
  for (size_t i = 1; i < propertyBoxes.size(); ++i)
    fields.push_back({FromQt(propertyLabels[i]->text()), FromQt(propertyBoxes[i]->text())});
  Text line = CustomServerLine(fields);
  // Writing the values back shows in the boxes any change CustomServerLine made to them.
  for (size_t i = 1; i < propertyBoxes.size(); ++i) propertyBoxes[i]->setText(ToQt(fields[i - 1].Value));
  // On refusal the boxes keep their values, so nothing typed is lost.
  if (!zel::AddCustomServer(session_.Project, line)) {
    boxes_.Inform(QString::fromLatin1(kCustomServersFull), QString::fromLatin1(kErrorTitle),
                  MsgIcon::Information, this);
    return;
  }
  Guarded([this] { ReloadCustomServers(); });
}

void ServersWindow::EditCustomServer() {
  int row = customList->currentRow();
  QListWidgetItem* item = customList->currentItem();
  // A double click with no current row, or on a blank entry, is ignored.
  if (row < 0 || !item || Trim(FromQt(item->text())).empty()) return;
  std::optional<QString> answer = boxes_.Input(QString::fromLatin1(kEditServerPrompt), QString(),
                                               item->text(), this);
  // Cancelling the input box leaves everything as it was.
  if (!answer) return;
  ListItems items = Items(customList);
  bool edited = false;
  // If the edit throws, the list is refilled from the project so it shows what was kept, and the
  // exception goes no further.
  try {
    edited = zel::EditCustomServer(session_.Project, items, static_cast<size_t>(row), FromQt(*answer));
  } catch (...) {
    Guarded([this] { ReloadCustomServers(); });
    return;
  }
  // On success the edited items become the displayed list, without reloading from the project.
  if (!edited) return;
  Fill(customList, items);
}

void ServersWindow::RemoveCustomServer() {
  if (!boxes_.AskYesNo(RemoveText(customList), QStringLiteral("Remove"), MsgIcon::Critical, this)) return;
  Guarded([this] {
    ListItems items = Items(customList);
    int row = customList->currentRow();
    // With no row selected nothing is removed, but the project's custom servers are still
    // rewritten from the list as shown.
    if (row >= 0) zel::RemoveCustomServer(session_.Project, items, static_cast<size_t>(row));
    else zel::SaveCustomServersFromList(session_.Project, items);
    Fill(customList, CustomServerList(session_.Project));
  });
}

// ---- Random Fill Servers ----

void ServersWindow::CountClicked() {
  QListWidgetItem* item = randomCountList->currentItem();
  if (!item) return;
  Text count = Trim(FromQt(item->text()));
  if (count.empty()) return;
  // Stores the trimmed text of the clicked count; a blank entry changes nothing.
  session_.Project.RandomServerCount = count;
}

void ServersWindow::OkClose() {
  // Closes the parent frame when the window sits in one, otherwise the window itself.
  QWidget* frame = parentWidget() ? parentWidget() : this;
  frame->close();
}

void ServersWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Placement happens on the first show only, and not at all without a main window.
  if (placed_ || !main_) return;
  placed_ = true;
  Guarded([this] {
    QWidget* frame = parentWidget() ? parentWidget() : this;
    CenterInMainWindow(frame, main_->Area->viewport());
    double hubWidth = 0;
    if (DesignerHub* hub = main_->Hub())
      hubWidth = PixelsToTwipsX((hub->parentWidget() ? hub->parentWidget() : hub)->width());
    // The frame goes 480 twips to the right of the hub's frame, keeping its centred height but
    // never above 0; a hub 3000 twips wide puts it at x = 3480 twips, and with no hub at 480.
    frame->move(TwipsToPixelsX(hubWidth + 480), std::max(0, frame->y()));
  });
}

}  // namespace zel
