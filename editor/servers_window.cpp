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

QString RemoveText(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return QString::fromLatin1(kRemoveQuestion) + QStringLiteral("\r\n\r\n") +
         (item ? item->text() : QString());
}

}  // namespace

ServersWindow::ServersWindow(EditorSession& session, MessageBoxes& boxes, EditorMainWindow* main, QWidget* parent)
    : QWidget(parent), session_(session), boxes_(boxes), main_(main) {
  setObjectName(QStringLiteral("frmServers"));
  setWindowTitle(QStringLiteral("Servers"));
  ResizeTwips(this, 9600, 7740);
  setFixedSize(size());

  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  SetTwips(SSTab1, {120, 120, 9360, 6855});
  auto* fields = new QWidget;
  auto* custom = new QWidget;
  auto* random = new QWidget;
  SSTab1->addTab(fields, QStringLiteral("Server Fields"));
  SSTab1->addTab(custom, QStringLiteral("Create Custom Servers"));
  SSTab1->addTab(random, QStringLiteral("Random Fill Servers"));
  BuildFieldsTab(fields);
  BuildCustomTab(custom);
  BuildRandomTab(random);
  Command3 = Button(QStringLiteral("Ok, close"), this, {7560, 7110, 1920, 495});
  connect(Command3, &QPushButton::clicked, this, [this] { Guarded([this] { OkClose(); }); });
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == 1) Guarded([this] { ReLoadProps(); });
  });

  // Load.
  Guarded([this] { SSTab1->setCurrentIndex(0); });
  Guarded([this] { Fill(List1, ServerFieldList(session_.Project)); });
  Guarded([this] {
    Combo1->clear();
    for (const char* count : kRandomServerCounts) Combo1->addItem(QString::fromLatin1(count));
    int at = RandomCountIndex(session_.Project.RandomServerCount);
    if (at >= 0) Combo1->setCurrentRow(at);
  });
  Guarded([this] { ReloadCustomServers(); });
}

void ServersWindow::BuildFieldsTab(QWidget* page) {
  List1 = new QListWidget(page);
  List1->setObjectName(QStringLiteral("List1"));
  SetTwips(List1, {120, 120, 4215, 5055});
  Command2 = Button(QStringLiteral("Remove"), page, {120, 5280, 1335, 420});
  auto* note = Caption(QStringLiteral("Note: The IP and hostname variables should not be removed."), page,
                       {120, 5760, 4215, 480});
  note->setWordWrap(true);

  Frame1 = new QGroupBox(QStringLiteral("Add New Field"), page);
  SetTwips(Frame1, {4455, 60, 4695, 6255});
  Caption(QStringLiteral("Name"), Frame1, {120, 300, 1500, 255});
  txtName = Box(Frame1, {120, 540, 4455, 315});
  txtName->setObjectName(QStringLiteral("txtName"));
  for (int i = 1; i <= 6; ++i) {
    Option[i] = new QRadioButton(QString::fromLatin1(kFieldKindCaptions[i - 1]), Frame1);
    Option[i]->setObjectName(QStringLiteral("Option%1").arg(i));
    SetTwips(Option[i], {120, 960 + 300.0 * (i - 1), 4455, 285});
    connect(Option[i], &QRadioButton::clicked, this, [this] { Guarded([this] { CheckVis(); }); });
  }
  Option[1]->setChecked(true);
  Check1 = new QCheckBox(QStringLiteral("Include field on random servers."), Frame1);
  SetTwips(Check1, {120, 2820, 4455, 285});
  Check1->setChecked(true);
  Caption(QStringLiteral("Default Value (Optional)"), Frame1, {120, 3180, 4455, 255});
  txtVal = new QPlainTextEdit(Frame1);
  txtVal->setObjectName(QStringLiteral("txtVal"));
  SetTwips(txtVal, {120, 3420, 4455, 1695});
  List2 = new QListWidget(Frame1);
  List2->setObjectName(QStringLiteral("List2"));
  SetTwips(List2, {120, 3420, 4455, 1095});
  for (const char* entry : kWordEntries) List2->addItem(QString::fromLatin1(entry));
  List2->hide();
  rn = new QWidget(Frame1);
  rn->setObjectName(QStringLiteral("rn"));
  SetTwips(rn, {120, 3420, 4455, 1095});
  Caption(QStringLiteral("between..."), rn, {0, 60, 1095, 255});
  txtLower = Box(rn, {1140, 0, 1215, 315}, QStringLiteral("1"));
  Caption(QStringLiteral("and"), rn, {2415, 60, 495, 255});
  txtUpper = Box(rn, {2940, 0, 1215, 315}, QStringLiteral("100"));
  Caption(QStringLiteral("smaller"), rn, {1140, 360, 1215, 255});
  Caption(QStringLiteral("larger"), rn, {2940, 360, 1215, 255});
  rn->hide();
  Command1 = Button(QStringLiteral("Add"), Frame1, {3120, 5640, 1455, 420});
  connect(Command1, &QPushButton::clicked, this, [this] { Guarded([this] { AddField(); }); });
  connect(Command2, &QPushButton::clicked, this, [this] { Guarded([this] { DelOne(); }); });
}

void ServersWindow::BuildCustomTab(QWidget* page) {
  clist = new QListWidget(page);
  clist->setObjectName(QStringLiteral("clist"));
  SetTwips(clist, {120, 120, 9015, 1815});
  Command4 = Button(QStringLiteral("Add"), page, {120, 2040, 1335, 420});
  Command5 = Button(QStringLiteral("Remove"), page, {1560, 2040, 1335, 420});
  InputArea = new QScrollArea(page);
  SetTwips(InputArea, {120, 2580, 9015, 3735});
  auto* inner = new QWidget;
  ResizeTwips(inner, 8655, 600);
  InputArea->setWidget(inner);
  tl.push_back(Caption(QStringLiteral("Property"), inner, {120, 120, 2535, 285}));
  t.push_back(Box(inner, {2760, 60, 5775, 315}));
  tl[0]->hide();
  t[0]->hide();
  connect(Command4, &QPushButton::clicked, this, [this] { Guarded([this] { AddCustomServer(); }); });
  connect(Command5, &QPushButton::clicked, this, [this] { Guarded([this] { DelCOne(); }); });
  connect(clist, &QListWidget::itemDoubleClicked, this, [this] { Guarded([this] { EditCustomServer(); }); });
}

void ServersWindow::BuildRandomTab(QWidget* page) {
  Caption(QStringLiteral("Add Random Servers"), page, {120, 240, 3000, 255});
  Combo1 = new QListWidget(page);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  SetTwips(Combo1, {120, 540, 3000, 1815});
  connect(Combo1, &QListWidget::itemClicked, this, [this] { Guarded([this] { CountClicked(); }); });
}

ListItems ServersWindow::Items(const QListWidget* list) const {
  ListItems items;
  items.reserve(static_cast<size_t>(list->count()));
  for (int i = 0; i < list->count(); ++i) items.push_back(FromQt(list->item(i)->text()));
  return items;
}

void ServersWindow::Fill(QListWidget* list, const ListItems& items) {
  QStringList texts;
  texts.reserve(static_cast<int>(items.size()));
  for (const Text& item : items) texts << ToQt(item);
  list->clear();
  list->addItems(texts);
}

// ---- Server Fields ----

void ServersWindow::SaveServerFields() { zel::SaveServerFields(session_.Project, Items(List1)); }

void ServersWindow::ClearServerFields() { zel::ClearServerFields(session_.Project); }

FieldKind ServersWindow::SelectedKind() const {
  // Tested in the order the add names them; Specific Text last.
  static constexpr std::pair<int, FieldKind> kOrder[] = {
      {2, FieldKind::RandomWord},       {3, FieldKind::RandomNumber},
      {4, FieldKind::RandomPersonName}, {5, FieldKind::RandomExistingIp},
      {6, FieldKind::RandomExistingHostname}};
  for (auto [index, kind] : kOrder)
    if (Option[index]->isChecked()) return kind;
  return FieldKind::SpecificText;
}

void ServersWindow::AddField() {
  if (List1->count() >= kMaxServerFields) {
    boxes_.Inform(QString::fromLatin1(kServerFieldsFull), QString::fromLatin1(kErrorTitle),
                  MsgIcon::Information, this);
    return;
  }
  Guarded([this] { txtName->setText(ToQt(FieldNameOfBox(FromQt(txtName->text())))); });
  FieldInput input;
  input.Name = FromQt(txtName->text());
  if (Trim(input.Name).empty()) return;
  input.Kind = SelectedKind();
  input.WordEntry = std::max(0, List2->currentRow());
  input.Value = FromQt(txtVal->toPlainText());
  input.Lower = FromQt(txtLower->text());
  input.Upper = FromQt(txtUpper->text());
  input.OnRandomServers = Check1->isChecked();
  Text definition = ServerFieldDefinition(input);
  if (definition.empty()) return;
  Guarded([&] {
    ListItems items = Items(List1);
    size_t at = AddSorted(items, definition);
    List1->insertItem(static_cast<int>(at), ToQt(definition));
  });
  Guarded([this] {
    txtName->clear();
    txtVal->clear();
    txtName->setFocus();
  });
  Guarded([this] { SaveServerFields(); });
  session_.Save("", 0);
}

void ServersWindow::DelOne() {
  if (!boxes_.AskYesNo(RemoveText(List1), QStringLiteral("Remove"), MsgIcon::Critical, this)) return;
  Guarded([this] {
    int row = List1->currentRow();
    if (row >= 0) delete List1->takeItem(row);
  });
  Guarded([this] { SaveServerFields(); });
  session_.Save("", 0);
}

void ServersWindow::CheckVis() {
  txtVal->hide();
  List2->hide();
  rn->hide();
  switch (SelectedKind()) {
    case FieldKind::SpecificText:
      txtVal->show();
      txtVal->setFocus();
      break;
    case FieldKind::RandomWord:
      List2->show();
      List2->setCurrentRow(0);
      break;
    case FieldKind::RandomNumber: rn->show(); break;
    default: break;
  }
}

// ---- Create Custom Servers ----

void ServersWindow::SaveCustomServersFromList() {
  zel::SaveCustomServersFromList(session_.Project, Items(clist));
  ReloadCustomServers();
}

void ServersWindow::ReloadCustomServers() { Fill(clist, CustomServerList(session_.Project)); }

void ServersWindow::ReLoadProps() {
  for (size_t i = 1; i < t.size(); ++i) {
    delete tl[i];
    delete t[i];
  }
  tl.resize(1);
  t.resize(1);
  QWidget* inner = InputArea->widget();
  if (List1->count() == 0) {
    ResizeTwips(inner, 8655, 600);
    return;
  }
  const TwipRect label0 = Twips(tl[0]), box0 = Twips(t[0]);
  for (int i = 1; i <= List1->count(); ++i) {
    auto* label = Caption(ToQt(FieldCaption(FromQt(List1->item(i - 1)->text()))), inner,
                          {label0.Left, label0.Top + kRowStep * i, label0.Width, label0.Height});
    auto* box = Box(inner, {box0.Left, box0.Top + kRowStep * i, box0.Width, box0.Height});
    box->installEventFilter(this);
    label->show();
    box->show();
    tl.push_back(label);
    t.push_back(box);
  }
  ResizeTwips(inner, 8655, box0.Top + kRowStep * (List1->count() + 1) + 120);
}

bool ServersWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    if (auto* box = qobject_cast<QLineEdit*>(watched))
      // After the click that gave the focus has placed the cursor.
      QTimer::singleShot(0, box, [box] { box->selectAll(); });
  return QWidget::eventFilter(watched, event);
}

void ServersWindow::AddCustomServer() {
  if (t.size() <= 1) return;
  std::vector<ServerBox> fields;
  for (size_t i = 1; i < t.size(); ++i) fields.push_back({FromQt(tl[i]->text()), FromQt(t[i]->text())});
  Text line = CustomServerLine(fields);
  for (size_t i = 1; i < t.size(); ++i) t[i]->setText(ToQt(fields[i - 1].Value));
  if (!zel::AddCustomServer(session_.Project, line)) {
    boxes_.Inform(QString::fromLatin1(kCustomServersFull), QString::fromLatin1(kErrorTitle),
                  MsgIcon::Information, this);
    return;
  }
  Guarded([this] { ReloadCustomServers(); });
  session_.Save("", 0);
}

void ServersWindow::EditCustomServer() {
  int row = clist->currentRow();
  QListWidgetItem* item = clist->currentItem();
  if (row < 0 || !item || Trim(FromQt(item->text())).empty()) return;
  std::optional<QString> answer =
      boxes_.Input(QString::fromLatin1(kEditServerPrompt), QString(), item->text(), this);
  if (!answer) return;
  ListItems items = Items(clist);
  bool edited = false;
  try {
    edited = zel::EditCustomServer(session_.Project, items, static_cast<size_t>(row), FromQt(*answer));
  } catch (...) {
    Guarded([this] { ReloadCustomServers(); });
    return;
  }
  if (!edited) return;
  Fill(clist, items);
  session_.Save("", 0);
}

void ServersWindow::DelCOne() {
  if (!boxes_.AskYesNo(RemoveText(clist), QStringLiteral("Remove"), MsgIcon::Critical, this)) return;
  Guarded([this] {
    ListItems items = Items(clist);
    int row = clist->currentRow();
    if (row >= 0)
      RemoveCustomServer(session_.Project, items, static_cast<size_t>(row));
    else
      zel::SaveCustomServersFromList(session_.Project, items);
    Fill(clist, CustomServerList(session_.Project));
  });
  session_.Save("", 0);
}

// ---- Random Fill Servers ----

void ServersWindow::CountClicked() {
  QListWidgetItem* item = Combo1->currentItem();
  if (!item) return;
  Text count = Trim(FromQt(item->text()));
  if (count.empty()) return;
  session_.Project.RandomServerCount = count;
  session_.Save("", 0);
}

void ServersWindow::OkClose() {
  session_.Save("", 0);
  QWidget* frame = parentWidget() ? parentWidget() : this;
  frame->close();
}

void ServersWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (placed_ || !main_) return;
  placed_ = true;
  Guarded([this] {
    QWidget* frame = parentWidget() ? parentWidget() : this;
    CenterInMainWindow(frame, main_->Area->viewport());
    double hubWidth = 0;
    if (DesignerHub* hub = main_->Hub())
      hubWidth = PixelsToTwipsX((hub->parentWidget() ? hub->parentWidget() : hub)->width());
    frame->move(TwipsToPixelsX(hubWidth + 480), std::max(0, frame->y()));
  });
}

}  // namespace zel
