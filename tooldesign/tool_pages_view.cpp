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
Text FromBox(const QString& text) { return ReplaceAll(FromQt(text), "\n", "\r\n"); }

template <typename W>
W* Make(QWidget* parent, const char* name, TwipRect where) {
  auto* w = new W(parent);
  w->setObjectName(QString::fromLatin1(name));
  SetTwips(w, where);
  w->show();
  return w;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text, TwipRect where) {
  auto* b = Make<QPushButton>(parent, name, where);
  b->setText(QString::fromLatin1(text));
  return b;
}

QPushButton* PictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const char* tip,
                           TwipRect where) {
  auto* b = Make<QPushButton>(parent, name, where);
  b->setIcon(parent->style()->standardIcon(icon));
  b->setToolTip(QString::fromLatin1(tip));
  return b;
}

QLabel* Caption(QWidget* parent, const char* name, const char* text, TwipRect where) {
  auto* l = Make<QLabel>(parent, name, where);
  l->setText(QString::fromLatin1(text));
  return l;
}

}  // namespace

ToolPagesView::ToolPagesView(ToolDesignerWindow& window)
    : QObject(&window), w_(window), pages_(window.Designer(), window.ToolRows, *this) {
  BuildCreator();
  BuildVariables();
  BuildQlobs();
}

// ---------------------------------------------------------------- Tool Creator

void ToolPagesView::BuildCreator() {
  QWidget* page = w_.SSTab1->widget(kToolCreatorTab);
  SetTwips(w_.txtn, {120, 3060, 1560, 315});
  Command6 = Button(page, "Command6", "Add", {1740, 3060, 580, 315});
  Command8 = PictureButton(page, "Command8", QStyle::SP_ArrowUp, "Move selected item up", {1380, 30, 285, 255});
  Command21 =
      PictureButton(page, "Command21", QStyle::SP_ArrowDown, "Move selected item down", {1710, 30, 285, 255});
  Command20 = Button(page, "Command20", "", {2040, 30, 285, 255});
  Command20->setText(QStringLiteral("\u2912"));  // an arrow up to a bar
  Command20->setToolTip(QStringLiteral("Move selected item to top"));
  Command16 = Button(page, "Command16", "Assign", {1560, 3420, 760, 285});

  connect(w_.txtn, &QLineEdit::returnPressed, this, [this] { Guarded([&] { AddTool(); }); });
  connect(Command6, &QPushButton::clicked, this, [this] { Guarded([&] { AddTool(); }); });
  auto move = [this](void (ToolPages::*op)()) {
    Guarded([&] {
      SyncToolSelection();
      (pages_.*op)();
    });
  };
  connect(Command8, &QPushButton::clicked, this, [move] { move(&ToolPages::MoveItemUp); });
  connect(Command21, &QPushButton::clicked, this, [move] { move(&ToolPages::MoveItemDown); });
  connect(Command20, &QPushButton::clicked, this, [move] { move(&ToolPages::MoveToTop); });
  auto assign = [this] {
    Guarded([&] {
      QListWidgetItem* item = w_.List4->currentItem();
      pages_.OpenAnAssignments(item && item->isSelected() ? FromQt(item->text()) : Text());
    });
  };
  connect(Command16, &QPushButton::clicked, this, assign);
  connect(w_.List4, &QListWidget::itemDoubleClicked, this, assign);
}

void ToolPagesView::SyncToolSelection() {
  const int row = w_.List1->currentRow();
  pages_.List1Index = row >= 0 && row < static_cast<int>(w_.ToolRows.size()) ? row : -1;
}

void ToolPagesView::AddTool() {
  SyncToolSelection();
  if (!pages_.AddTool(FromQt(w_.txtn->text()))) return;
  w_.txtn->clear();
  w_.txtn->setFocus();
}

void ToolPagesView::ReLoadTools() { pages_.ReLoadTools(); }

void ToolPagesView::ToolRowsChanged() {
  QSignalBlocker quiet(w_.List1);
  w_.List1->clear();
  for (const ToolListRow& row : w_.ToolRows) w_.List1->addItem(ToQt(row.Name));
  w_.List1->setCurrentRow(pages_.List1Index);
}

void ToolPagesView::ToolRowSelected(int row) {
  {
    QSignalBlocker quiet(w_.List1);
    w_.List1->setCurrentRow(row);
  }
  // What a selection does; a move's selections draw nothing.
  w_.ToolListClick();
}

// ---------------------------------------------------------------- variables

void ToolPagesView::BuildVariables() {
  QWidget* page = w_.SSTab1->widget(3);
  w_.List3->setSortingEnabled(false);  // the model keeps the list sorted
  w_.List3->installEventFilter(this);
  LimitTyping(w_.Text1, 20);
  LimitTyping(w_.Text2, 100);
  Caption(page, "Label14", "(max 20 chars)", {9480, 420, 1800, 315});
  Command13 = Button(page, "Command13", "Add New Variable", {5760, 1620, 2400, 375});
  Command14 = Button(page, "Command14", "Remove", {5760, 2100, 2400, 375});
  Command33 = Button(page, "Command33", "Show Special Vars", {5760, 2580, 2400, 375});
  Caption(page, "Label15", "Normal Variable:  $variable1", {5760, 3240, 4800, 255});
  Caption(page, "Label22", "Array Variable:  $myarray(5)", {5760, 3540, 4800, 255});
  connect(Command13, &QPushButton::clicked, this, [this] { Guarded([&] { AddVariable(); }); });
  connect(Command14, &QPushButton::clicked, this, [this] { Guarded([&] { RemoveVariable(); }); });
  connect(Command33, &QPushButton::clicked, this, [this] {
    Guarded([&] { Message("Special Variables", pages_.SpecialVariables(), Icon::Information); });
  });
}

void ToolPagesView::ReLoadVars() {
  pages_.ReLoadVars();
  ShowVariables();
}

void ToolPagesView::ShowVariables() {
  QListWidget* list = w_.List3;
  QStringList lines;
  lines.reserve(static_cast<int>(pages_.List3.size()));
  for (const Text& line : pages_.List3) lines << ToQt(line);
  QSignalBlocker quiet(list);
  list->setUpdatesEnabled(false);
  list->clear();
  list->addItems(lines);
  list->setUpdatesEnabled(true);
}

void ToolPagesView::AddVariable() {
  Text name = FromQt(w_.Text1->text()), value = FromQt(w_.Text2->text());
  const size_t before = pages_.List3.size();
  pages_.AddXVar(name, value);
  PutText(w_.Text1, ToQt(name));
  PutText(w_.Text2, ToQt(value));
  if (pages_.List3.size() != before) ShowVariables();
  if (name.empty() && value.empty()) w_.Text1->setFocus();
}

void ToolPagesView::AddXVar(std::string_view name, std::string_view value) {
  PutText(w_.Text1, ToQt(name));
  PutText(w_.Text2, ToQt(value));
  AddVariable();
}

void ToolPagesView::RemoveVariable() {
  pages_.List3Index = w_.List3->currentRow();
  const int before = static_cast<int>(pages_.List3.size());
  pages_.DelOne1();
  if (static_cast<int>(pages_.List3.size()) == before && pages_.List3Index == w_.List3->currentRow()) return;
  ShowVariables();
  QSignalBlocker quiet(w_.List3);
  w_.List3->setCurrentRow(pages_.List3Index);
}

// ---------------------------------------------------------------- Qlobs

void ToolPagesView::BuildQlobs() {
  QWidget* page = w_.SSTab1->widget(4);
  Label16 = Caption(page, "Label16", "Double Click on Qlobs to EDIT Assignments.", {120, 6720, 6000, 255});
  w_.elq->setText(ToQt(pages_.elq));
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setFamily(QStringLiteral("Courier"));
  fixed.setStyleHint(QFont::TypeWriter);
  w_.Text5->setFont(fixed);
  w_.Text5->setLineWrapMode(QPlainTextEdit::NoWrap);
  w_.Text5->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  w_.Text5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  w_.cfunctions->setEditable(true);
  w_.cfunctions->setInsertPolicy(QComboBox::NoInsert);
  w_.Command34->show();
  w_.Command34->setEnabled(false);

  connect(w_.qlist, &QListWidget::itemClicked, this, [this] { Guarded([&] { QlobClicked(); }); });
  connect(w_.qlist, &QListWidget::itemDoubleClicked, this, [this] { Guarded([&] { QlobDoubleClicked(); }); });
  connect(w_.Text5, &QPlainTextEdit::textChanged, this, [this] { w_.Command34->setEnabled(true); });
  connect(w_.cfunctions, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { Guarded([&] { GetTheFunc(w_.cfunctions->itemText(index)); }); });
  // A typed text that is no entry of the list is inserted as typed.
  connect(w_.cfunctions->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    Guarded([&] {
      const QString typed = w_.cfunctions->currentText();
      if (w_.cfunctions->findText(typed, Qt::MatchExactly) < 0) GetTheFunc(typed);
    });
  });
  connect(w_.Command31, &QPushButton::clicked, this, [this] {
    Guarded([&] {
      pages_.NewQlob();
      ShowQlobList();
    });
  });
  connect(w_.Command32, &QPushButton::clicked, this, [this] {
    Guarded([&] {
      pages_.qlistIndex = w_.qlist->currentRow();
      pages_.RemoveQlob();
      ShowQlobList();
    });
  });
  connect(w_.Command34, &QPushButton::clicked, this, [this] { Guarded([&] { SaveManualEdits(); }); });
}

void ToolPagesView::LoadQlobz() {
  pages_.LoadQlobz();
  ShowQlobList();
  // The catalogue fills the combo when the window loads; it then reads as
  // its caption.
  w_.cfunctions->setCurrentIndex(-1);
  w_.cfunctions->setEditText(QStringLiteral("FUNCTIONS"));
}

void ToolPagesView::ShowQlobList() {
  QSignalBlocker quiet(w_.qlist);
  const int row = pages_.qlistIndex;
  w_.qlist->clear();
  for (const Text& entry : pages_.qlist) w_.qlist->addItem(ToQt(entry));
  if (row >= 0 && row < w_.qlist->count()) w_.qlist->setCurrentRow(row);
}

void ToolPagesView::QlobClicked() {
  pages_.QlobClick(w_.qlist->currentRow());
  w_.elq->setText(ToQt(pages_.elq));
  w_.Text5->setPlainText(ToBox(pages_.Text5));
  w_.Command34->setEnabled(pages_.Command34Enabled);
}

void ToolPagesView::QlobDoubleClicked() {
  if (!pages_.QlobDoubleClick(w_.qlist->currentRow())) return;
  w_.elq->setText(ToQt(pages_.elq));
  w_.Text5->setPlainText(ToBox(pages_.Text5));
  w_.Command34->setEnabled(pages_.Command34Enabled);
  ShowQlobList();
}

void ToolPagesView::GetTheFunc(const QString& function) {
  const std::optional<Text> insert = ToolPages::GetTheFunc(FromQt(function));
  if (!insert) return;
  const QString text = ToBox(*insert);
  // The clipboard keeps the template; the box takes it even when the
  // clipboard cannot be set.
  SetClipboardText(text);
  w_.Text5->setFocus();
  w_.Text5->textCursor().insertText(text);
}

void ToolPagesView::SaveManualEdits() {
  pages_.elq = FromQt(w_.elq->text());
  pages_.SaveManualEdits(FromBox(w_.Text5->toPlainText()));
  w_.Command34->setEnabled(pages_.Command34Enabled);
  if (!pages_.Command34Enabled) ShowQlobList();
}

// ---------------------------------------------------------------- host

void ToolPagesView::DoEvents() { zel::DoEvents(); }

void ToolPagesView::Message(std::string_view title, std::string_view text, Icon icon) {
  w_.Boxes().Show(ToQt(text), ToQt(title), icon == Icon::Critical ? MsgIcon::Critical : MsgIcon::Information,
                  MsgButtons::Ok, &w_);
}

bool ToolPagesView::AskYesNo(std::string_view title, std::string_view text, Icon icon) {
  return w_.Boxes().AskYesNo(ToQt(text), ToQt(title),
                             icon == Icon::Critical ? MsgIcon::Critical : MsgIcon::Information, &w_);
}

std::optional<Text> ToolPagesView::Input(std::string_view prompt) {
  std::optional<QString> answer = w_.Boxes().Input(ToQt(prompt), QString(), QString(), &w_);
  if (!answer) return std::nullopt;
  return FromQt(*answer);
}

void ToolPagesView::EditAction(ActionEditorCall& call) { w_.EditAction(call); }

bool ToolPagesView::eventFilter(QObject* watched, QEvent* event) {
  // The type first: the window's own members are read only for a key, never
  // for the events its children get while the window is being destroyed.
  if (event->type() == QEvent::KeyPress && watched == w_.List3 &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    Guarded([&] { RemoveVariable(); });
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zel
