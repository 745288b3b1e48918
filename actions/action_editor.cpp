#include "actions/action_editor.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "core/files.h"
#include "platform/clipboard.h"
#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/shared_dialogs.h"
#include "platform/textcodec.h"
#include "script/catalogue.h"

namespace zel {

namespace {

constexpr double kClientWidth = 17160, kClientHeight = 10950;
constexpr double kFrameWidth = 10095, kFrameHeight = 7935;

template <typename W>
W* Place(W* w, const QString& name, double left, double top, double width, double height) {
  w->setObjectName(name);
  PlaceTwips(w, left, top, width, height);
  return w;
}

QPushButton* Button(QWidget* parent, const QString& name, const char* caption, double left, double top,
                    double width, double height) {
  auto* b = Place(new QPushButton(QLatin1String(caption), parent), name, left, top, width, height);
  b->setAutoDefault(false);
  return b;
}

// A caption wider than its button wraps onto a second line, as these
// buttons' captions always did.
void WrapCaption(QPushButton* b) {
  const QString caption = b->text();
  if (b->fontMetrics().horizontalAdvance(caption) + 8 <= b->width()) return;
  b->setText(QString());
  b->setAccessibleName(caption);
  auto* label = new QLabel(caption, b);
  label->setObjectName(b->objectName() + QStringLiteral("Caption"));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setGeometry(b->rect().adjusted(2, 1, -2, -1));
}

QPushButton* PictureButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon,
                           const char* tip, double left, double top, double width, double height) {
  auto* b = Place(new QPushButton(parent), name, left, top, width, height);
  b->setIcon(parent->style()->standardIcon(icon));
  if (tip) b->setToolTip(QLatin1String(tip));
  b->setAutoDefault(false);
  return b;
}

QString Indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

Text SelectedText(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() ? FromQt(item->text()) : Text();
}

// Items the author typed ("Custom") or picked are taken whole; the fillers'
// items stand for a name (see ListItemValue).
constexpr int kTakenWhole = Qt::UserRole + 1;

void AddWhole(QListWidget* list, const Text& value) {
  auto* item = new QListWidgetItem(ToQt(value));
  item->setData(kTakenWhole, true);
  list->addItem(item);
}

bool SelectedIsWhole(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() && item->data(kTakenWhole).toBool();
}

ListItems ItemsOf(const QListWidget* list) {
  ListItems out;
  out.reserve(static_cast<size_t>(list->count()));
  for (int i = 0; i < list->count(); ++i) out.push_back(FromQt(list->item(i)->text()));
  return out;
}

void Fill(QListWidget* list, const ListItems& items) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(items.size()));
  for (const Text& t : items) texts << ToQt(t);
  list->addItems(texts);
}

void Select(QListWidget* list, int row) {
  if (row >= 0 && row < list->count()) list->setCurrentRow(row);
}

// Box positions inside Frame1: caption, text and value list, server list,
// swatch, file and colour buttons, picker, "Custom".
struct BoxPlace {
  double lpL, lpT, txtL, txtT, slstL, slstT, pcolL, pcolT, btnL, btnT, cwinL, cwinT, cusL, cusT;
};
constexpr BoxPlace kPlaces[kParameterBoxes] = {
    {3480, 720, 3480, 960, 3480, 1800, 3600, 1680, 4560, 1680, 4320, 3000, 5520, 3000},
    {6840, 720, 6840, 960, 6840, 1800, 6960, 1680, 7920, 1680, 7680, 3000, 8880, 3000},
    {120, 3600, 120, 3840, 120, 4680, 240, 4560, 1200, 4560, 960, 5880, 2160, 5880},
    {3480, 3600, 3480, 3840, 3480, 4680, 3600, 4560, 4560, 4560, 4320, 5880, 5520, 5880},
    {6840, 3600, 6840, 3840, 6840, 4680, 6960, 4560, 7920, 4560, 7680, 5880, 8880, 5880},
};

const char kTag[] = "Tag";

// Holds a flag up for a scope, whatever way the scope is left.
class FlagUp {
 public:
  explicit FlagUp(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~FlagUp() { flag_ = was_; }
  FlagUp(const FlagUp&) = delete;
  FlagUp& operator=(const FlagUp&) = delete;

 private:
  bool& flag_;
  bool was_;
};

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

std::optional<int32_t> ActionEditorHost::ChooseColour(int32_t current, QWidget* parent) {
  return QtColourChooser()(current, parent);
}

std::optional<QString> ActionEditorHost::ChooseFile(const OpenFileFilter& filter, QWidget* parent) {
  return QtOpenFileChooser()(filter, parent);
}

void MessageBoxScriptView::ShowInfo(std::string_view title, std::string_view text) {
  boxes_.Inform(ToQt(text), ToQt(title), MsgIcon::Information, parent_);
}

ActionEditorWindow::ActionEditorWindow(ActionEditorCall& call, ActionEditorHost& host, QWidget* parent)
    : QDialog(parent), call_(call), host_(host) {
  setObjectName(QStringLiteral("frmAction"));
  setWindowTitle(QLatin1String(kActionEditorTitle));
  QFont f(QStringLiteral("Verdana"));
  f.setPointSizeF(8.25);
  setFont(f);
  resize(TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight));
  BuildFunctionBrowser();
  BuildCommandFrame();
  BuildParameterBoxes();
  BuildConditionRow();
  ConnectControls();
  LoadForm();
}

// The left side and the bottom: the function list with its filter, the
// assigned lines and the buttons that edit, save or drop them.
void ActionEditorWindow::BuildFunctionBrowser() {
  Label1 = Place(new QLabel(QStringLiteral("Function List"), this), "Label1", 120, 120, 7455, 495);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Option1 = Place(new QRadioButton(QStringLiteral("All"), this), "Option1", 1920, 120, 975, 255);
  Option2 = Place(new QRadioButton(QStringLiteral("Returns"), this), "Option2", 2760, 120, 1935, 255);
  Option3 = Place(new QRadioButton(QStringLiteral("Non-returns"), this), "Option3", 4080, 120, 2055, 255);
  Option1->setChecked(true);
  List1 = Place(new QListWidget(this), "List1", 120, 360, 6135, 7275);
  Command8 = Button(this, "Command8", "Copy Commands", 1920, 7680, 1335, 495);
  Command10 = Button(this, "Command10", "Paste from Clipboard", 3360, 7680, 1335, 495);
  Command7 = Button(this, "Command7", "View Special Vars", 4800, 7680, 1455, 495);
  for (QPushButton* b : {Command8, Command10, Command7}) WrapCaption(b);
  Label2 = Place(new QLabel(QStringLiteral("Assigned Actions"), this), "Label2", 120, 7920, 1665, 195);
  List2 = Place(new QListWidget(this), "List2", 120, 8160, 9975, 2220);
  List2->installEventFilter(this);
  Command4 = PictureButton(this, "Command4", QStyle::SP_ArrowUp, "Move item up", 10200, 8400, 855, 615);
  Command5 = PictureButton(this, "Command5", QStyle::SP_ArrowDown, "Move item down", 10200, 9120, 855, 615);
  cmdDel = PictureButton(this, "cmdDel", QStyle::SP_DialogDiscardButton, "Remove item", 10200, 9840, 855, 615);
  Command2 = Button(this, "Command2", "Save and close...", 11160, 8400, 4215, 1455);
  Command1 = Button(this, "Command1", "Cancel", 11160, 9960, 4215, 495);
}

// The frame's head: the result list, the function's name and the result's
// helpers.
void ActionEditorWindow::BuildCommandFrame() {
  Frame1 = Place(new QFrame(this), "Frame1", 6960, 120, kFrameWidth, kFrameHeight);
  Frame1->setFrameShape(QFrame::Box);
  lst[6] = Place(new QListWidget(Frame1), "lst(6)", 120, 240, 3015, 2790);
  lst[6]->hide();
  lst[6]->setEnabled(false);
  Label3 = Place(new QLabel(QStringLiteral("="), Frame1), "Label3", 3120, 240, 255, 375);
  lf = Place(new QLabel(QStringLiteral("FUNCTION NAME"), Frame1), "lf", 3480, 240, 6600, 525);
  QFont big = font();
  big.setPointSize(14);
  big.setBold(true);
  lf->setFont(big);
  Command9 = Button(Frame1, "Command9", "New Var", 1680, 2640, 1095, 255);
  Command9->hide();
  Picture1 = Place(new QFrame(Frame1), "Picture1", 120, 3000, 2655, 615);
  Picture1->hide();
  cauto = Button(Picture1, "cauto", "Get Element", 0, 0, 2655, 615);
}

void ActionEditorWindow::BuildParameterBoxes() {
  for (int i = 1; i <= kParameterBoxes; ++i) {
    const BoxPlace& p = kPlaces[i - 1];
    lp[i] = Place(new QLabel(Frame1), Indexed("lp", i), p.lpL, p.lpT, i == 1 ? 3255 : 3135, 255);
    txt[i] = Place(new QLineEdit(Frame1), Indexed("txt", i), p.txtL, p.txtT, 3135, 360);
    lst[i] = Place(new QListWidget(Frame1), Indexed("lst", i), p.txtL, p.txtT, 3135, 2010);
    slst[i] = Place(new QListWidget(Frame1), Indexed("slst", i), p.slstL, p.slstT, 3135, 1230);
    pcol[i] = Place(new QFrame(Frame1), Indexed("pcol", i), p.pcolL, p.pcolT, 615, 375);
    pcol[i]->setFrameShape(QFrame::Box);
    pcol[i]->setAutoFillBackground(true);
    ccol[i] = Button(Frame1, Indexed("ccol", i), "Select Color", p.btnL, p.btnT, 1335, 375);
    cfile[i] = Button(Frame1, Indexed("cfile", i), "Select File", p.btnL, p.btnT, 1335, 375);
    cwin[i] = PictureButton(Frame1, Indexed("cwin", i), QStyle::SP_FileDialogContentsView, nullptr, p.cwinL,
                            p.cwinT, 1095, 360);
    ccustom[i] = Button(Frame1, Indexed("ccustom", i), "Custom", p.cusL, p.cusT, 1095, 375);
    for (QWidget* w : {static_cast<QWidget*>(lp[i]), static_cast<QWidget*>(txt[i]),
                       static_cast<QWidget*>(lst[i]), static_cast<QWidget*>(slst[i]),
                       static_cast<QWidget*>(pcol[i]), static_cast<QWidget*>(ccol[i]),
                       static_cast<QWidget*>(cfile[i]), static_cast<QWidget*>(cwin[i]),
                       static_cast<QWidget*>(ccustom[i])})
      w->hide();
  }
}

void ActionEditorWindow::BuildConditionRow() {
  Label4 = Place(new QLabel(QStringLiteral("Condition"), Frame1), "Label4", 120, 6480, 1455, 240);
  lcon = Place(new QListWidget(Frame1), "lcon", 120, 6720, 5415, 1020);
  Command6 = Button(Frame1, "Command6", "+", 5640, 6840, 615, 615);
  Command3 = Button(Frame1, "Command3", "Assign Command", 6360, 6600, 3615, 1215);
  QFont assign = font();
  assign.setPointSize(12);
  assign.setBold(true);
  Command3->setFont(assign);
}

void ActionEditorWindow::ConnectControls() {
  auto on = [this](auto work) { return [this, work] { Guarded([this, work] { work(this); }); }; };
  for (QRadioButton* o : {Option1, Option2, Option3})
    connect(o, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) Guarded([this] { LoadCommandos(); });
    });
  connect(List1, &QListWidget::currentRowChanged, this, [this] {
    if (!rebuilding_) Guarded([this] { SelectCommand(); });
  });
  connect(Command3, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->AddAccion(); }));
  connect(Command6, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->AddCondition(); }));
  connect(Command7, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->ViewSpecialVars(); }));
  connect(Command8, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->CopyCommands(); }));
  connect(Command10, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->PasteCommands(); }));
  connect(Command4, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->MoveItemUp(); }));
  connect(Command5, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->MoveItemDown(); }));
  connect(cmdDel, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->DelOne(); }));
  connect(Command9, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->NewVar(); }));
  connect(cauto, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->GetElement(); }));
  connect(Command2, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->Save(); }));
  connect(Command1, &QPushButton::clicked, this, [this] { reject(); });
  connect(List2, &QListWidget::itemDoubleClicked, this, on([](ActionEditorWindow* w) { w->EditLine(); }));
  for (int i = 1; i <= kParameterBoxes; ++i) {
    connect(cwin[i], &QPushButton::clicked, this, [this, i] { Guarded([this, i] { PickerButton(i); }); });
    connect(ccol[i], &QPushButton::clicked, this, [this, i] { Guarded([this, i] { SelectColour(i); }); });
    connect(cfile[i], &QPushButton::clicked, this, [this, i] { Guarded([this, i] { SelectFile(i); }); });
    connect(ccustom[i], &QPushButton::clicked, this, [this, i] { Guarded([this, i] { CustomValue(i); }); });
    connect(lst[i], &QListWidget::currentRowChanged, this, [this, i] {
      if (!rebuilding_) Guarded([this, i] { ToolBoxSelection(i); });
    });
    connect(slst[i], &QListWidget::currentRowChanged, this,
            [this, i] { Guarded([this, i] { ServerPropertyClick(i); }); });
  }
}

void ActionEditorWindow::LoadForm() {
  // Every list holds one-line texts; equal rows spare measuring thousands of
  // items. Not the assigned lines: a row's width there is its own, so a long
  // line added later can be scrolled to its end.
  for (QListWidget* l : findChildren<QListWidget*>()) l->setUniformItemSizes(l != List2);

  // Form load, each step on its own.
  Guarded([&] { lcon->addItem(QStringLiteral("None")); });
  Guarded([&] { setWindowTitle(ToQt(ActionEditorCaption(call_, host_.Project()))); });
  Guarded([&] {
    LineList lines;
    lines.Items = zel::LoadActions(call_);
    ShowLines(lines);
  });
  Guarded([&] { LoadCommandos(); });
  Guarded([&] { List1->setCurrentRow(0); });
  Guarded([&] { LoadList6(); });
}

Text ActionEditorWindow::FunctionName() const { return Trim(FromQt(lf->text())); }

void ActionEditorWindow::LoadCommandos() {
  const CommandFilter filter = Option2->isChecked()   ? CommandFilter::Returns
                               : Option3->isChecked() ? CommandFilter::NonReturns
                                                      : CommandFilter::All;
  FlagUp rebuilding(rebuilding_);
  List1->clear();
  Fill(List1, zel::LoadCommandos(filter));
}

void ActionEditorWindow::SelectCommand() {
  const QListWidgetItem* item = List1->currentItem();
  if (!item) return;
  const Text text = FromQt(item->text());
  if (Trim(text).empty()) return;
  lf->setText(ToQt(FunctionNameOf(text)));
  LoadParamBoxes(text);
}

void ActionEditorWindow::LoadParamBoxes(std::string_view signature) {
  if (Trim(signature).empty()) return;
  const CommandPlan plan = PlanCommand(signature, host_.Project(), call_.ActionEditorTool);
  LayOutBoxes(plan);
  // The owner's tool, preselected, fills the element box after it at once.
  for (int i = 1; i <= kParameterBoxes; ++i)
    if (plan.Boxes[i - 1].ToolList && plan.Boxes[i - 1].Selected >= 0) ToolBoxSelection(i);
  for (int i = 1; i <= kParameterBoxes; ++i)
    if (plan.Boxes[i - 1].OpenImagePicker) {
      const Text picked = host_.PickImage(this);
      if (!Trim(picked).empty()) txt[i]->setText(ToQt(Trim(picked)));
    }
  if (!lst[6]->isHidden()) lst[6]->setFocus();
}

void ActionEditorWindow::LayOutBoxes(const CommandPlan& plan) {
  FlagUp rebuilding(rebuilding_);
  lcon->setCurrentRow(0);
  const bool result = Contains(LowerTrim(FromQt(lf->text())), "return");
  lst[6]->setEnabled(result);
  lst[6]->setVisible(result);
  Command9->setVisible(result);
  Picture1->setVisible(result);
  for (Text& k : BoxKind) k.clear();
  PickerLock = 0;
  for (int i = 1; i <= kParameterBoxes; ++i) {
    const ParameterBoxPlan& b = plan.Boxes[i - 1];
    BoxKind[i] = b.Kind;
    txt[i]->clear();
    lst[i]->clear();
    slst[i]->clear();
    lp[i]->setText(ToQt(b.Caption));
    Fill(lst[i], b.Items);
    Select(lst[i], b.Selected);
    Fill(slst[i], b.ServerItems);
    cwin[i]->setProperty(kTag, ToQt(b.PickerTag));
    lp[i]->setVisible(b.Label);
    lst[i]->setVisible(b.List);
    slst[i]->setVisible(b.ServerList);
    txt[i]->setVisible(b.TextBox);
    ccol[i]->setVisible(b.Colour);
    pcol[i]->setVisible(b.Colour);
    cfile[i]->setVisible(b.File);
    cwin[i]->setVisible(b.Picker);
    ccustom[i]->setVisible(b.Custom);
  }
}

void ActionEditorWindow::LoadList6() {
  lst[6]->clear();
  Fill(lst[6], zel::LoadList6(host_.Project()));
}

void ActionEditorWindow::Note(const char* text) {
  host_.Boxes().Inform(QLatin1String(text), QLatin1String(kNoteTitle), MsgIcon::Information, this);
}

void ActionEditorWindow::AddAccion() {
  LineRequest r;
  r.FunctionName = FromQt(lf->text());
  r.ResultEnabled = lst[6]->isEnabled();
  r.Result = SelectedText(lst[6]);
  r.ResultTyped = SelectedIsWhole(lst[6]);
  for (int i = 1; i <= kParameterBoxes; ++i) {
    BoxValue& b = r.Boxes[i - 1];
    b.Kind = BoxKind[i];
    b.ListShown = !lst[i]->isHidden();
    b.ListText = SelectedText(lst[i]);
    b.ListTyped = SelectedIsWhole(lst[i]);
    b.TextShown = !txt[i]->isHidden();
    b.TextValue = FromQt(txt[i]->text());
  }
  r.Condition = SelectedText(lcon);
  const BuiltLines built = zel::AddAccion(r);
  if (!built.Note.empty()) {
    Note(built.Note.c_str());
    return;
  }
  for (const Text& line : built.Lines) List2->addItem(ToQt(line));
  if (built.ClearTextBoxes)
    for (int i = 1; i <= kParameterBoxes; ++i) txt[i]->clear();
}

void ActionEditorWindow::AddCondition() {
  ListItems loops;
  const Text result = Trim(host_.AddCondition(loops, this));
  Fill(lcon, loops);
  if (!result.empty()) lcon->insertItem(1, ToQt(result));
}

void ActionEditorWindow::ViewSpecialVars() {
  MessageBoxScriptView view(host_.Boxes(), this);
  ShowSpecialVariablesHelp(view);
}

LineList ActionEditorWindow::CurrentLines() const {
  LineList lines;
  lines.Items = ItemsOf(List2);
  const QListWidgetItem* item = List2->currentItem();
  lines.Selected = item && item->isSelected() ? List2->row(item) : -1;
  return lines;
}

void ActionEditorWindow::ShowLines(const LineList& lines) {
  // Only the rows that changed are touched, so a long script keeps its place.
  if (List2->count() != static_cast<int>(lines.Items.size())) {
    List2->clear();
    Fill(List2, lines.Items);
  } else {
    for (int i = 0; i < List2->count(); ++i) {
      const QString text = ToQt(lines.Items[i]);
      if (List2->item(i)->text() != text) List2->item(i)->setText(text);
    }
  }
  if (lines.Selected >= 0) {
    List2->setCurrentRow(lines.Selected);
  } else {
    List2->setCurrentRow(-1);
    List2->clearSelection();
  }
}

ListItems ActionEditorWindow::Lines() const { return ItemsOf(List2); }

void ActionEditorWindow::DelOne() {
  if (!host_.Boxes().AskYesNo(QStringLiteral("Would you like to remove this item?"), QStringLiteral("Remove"),
                              MsgIcon::Critical, this))
    return;
  LineList lines = CurrentLines();
  const int removed = lines.Selected;
  zel::DelOne(lines);
  if (removed < 0) return;
  delete List2->takeItem(removed);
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
  if (lines.Selected < 0 || Trim(lines.Items[lines.Selected]).empty()) return;
  const auto answer = host_.Boxes().Input(QStringLiteral("Edit value"), QString(),
                                          ToQt(lines.Items[lines.Selected]), this);
  if (!answer) return;
  const Text refused = zel::EditLine(lines, FromQt(*answer));
  if (!refused.empty()) {
    Note(refused.c_str());
    return;
  }
  ShowLines(lines);
}

void ActionEditorWindow::CopyCommands() {
  const ListItems lines = Lines();
  if (!lines.empty()) SetClipboardText(ToQt(CopyText(lines)));
}

void ActionEditorWindow::PasteCommands() {
  if (!host_.Boxes().AskYesNo(QStringLiteral("Are you sure you want to paste the clipboard as commands"),
                              QStringLiteral("Paste"), MsgIcon::None, this))
    return;
  LineList lines = CurrentLines();
  const size_t before = lines.Items.size();
  PasteLines(lines, FromQt(ClipboardText()));
  ListItems added(lines.Items.begin() + static_cast<std::ptrdiff_t>(before), lines.Items.end());
  Fill(List2, added);
}

// The tool a picker starts on: the tool chosen in the box before an element
// box, else the tool drawn in the designer.
static Text PickerStartTool(ActionEditorWindow& w, ActionEditorHost& host, int i) {
  if (i >= 2 && i <= kParameterBoxes && w.BoxKind[i - 1] == "tool") {
    Text chosen = Trim(SelectedText(w.lst[i - 1]));
    if (!chosen.empty()) return chosen;
  }
  return host.SelectedTool();
}

void ActionEditorWindow::PickerButton(int i) {
  if (PickerLock == 1) return;
  const Text tag = FromQt(cwin[i]->property(kTag).toString());
  if (tag == "image") {
    const Text picked = host_.PickImage(this);
    if (!Trim(picked).empty()) txt[i]->setText(ToQt(Trim(picked)));
    return;
  }
  PickerValue = PickerStartTool(*this, host_, i);
  PickerCaption = FunctionName();
  host_.PickElement(PickerValue, PickerCaption, this);
  if (tag == "general") {
    const Text pick = Trim(PickerValue);
    if (pick.empty()) return;
    const QString now = txt[i]->text();
    txt[i]->setText(now.trimmed().isEmpty() ? now + ToQt(pick) + ' ' : now + ' ' + ToQt(pick) + ' ');
    txt[i]->setFocus();
    txt[i]->setCursorPosition(static_cast<int>(txt[i]->text().size()));
    return;
  }
  CheckForMyAction(lst[i], i);
}

void ActionEditorWindow::GetElement() {
  if (PickerLock == 1) return;
  PickerValue = host_.SelectedTool();
  PickerCaption = FunctionName();
  host_.PickElement(PickerValue, PickerCaption, this);
  CheckForMyAction(lst[6], 999);
}

void ActionEditorWindow::CheckForMyAction(QListWidget* list, int box) {
  if (LowerTrim(PickerValue).empty()) return;
  PickerLock = 1;
  Guarded([&] {
    if (box >= 2 && box <= kParameterBoxes && BoxKind[box - 1] == "tool") {
      const int row = FindItemNoCase(ItemsOf(lst[box - 1]), PickerCaption);
      if (row >= 0) lst[box - 1]->setCurrentRow(row);
    }
    int found = FindPickedItem(ItemsOf(list), PickerValue);
    if (found < 0) {
      AddWhole(list, Trim(PickerValue));
      found = list->count() - 1;
    }
    list->setCurrentRow(found);
  });
  PickerLock = 0;
}

void ActionEditorWindow::ToolBoxSelection(int i) {
  if (i < 1 || i >= kParameterBoxes) return;
  const Text tool = Trim(SelectedText(lst[i]));
  if (tool.empty() || !Contains(BoxKind[i + 1], "element") || BoxKind[i] != "tool") return;
  QListWidget* elements = lst[i + 1];
  {
    FlagUp rebuilding(rebuilding_);
    elements->clear();
    Fill(elements, LoadELEList(host_.Project(), tool));
    Select(elements, 0);
  }
  cwin[i + 1]->setProperty(kTag, ToQt(tool));
  cwin[i + 1]->show();
  if (PickerLock != 1) PickerButton(i + 1);
}

void ActionEditorWindow::SelectColour(int i) {
  const int32_t current = NumericInt32(FromQt(txt[i]->text())).value_or(0);
  const auto colour = host_.ChooseColour(current & 0xFFFFFF, this);
  if (!colour) return;
  const int32_t c = *colour & 0xFFFFFF;
  txt[i]->setText(ToQt(NumberText(c)));
  SetBackColour(pcol[i], c);
}

void ActionEditorWindow::SelectFile(int i) {
  const auto chosen = host_.ChooseFile({QStringLiteral("All Files"), {QStringLiteral("*")}}, this);
  if (!chosen) return;
  const QFileInfo source(*chosen);
  const QString name = source.fileName();
  if (!name.contains('.')) return;
  const Text modelName = FromQt(name);
  if (ToQt(modelName) != name || !UsableScriptFileName(modelName)) {
    host_.Boxes().Inform(QStringLiteral("That file name cannot be used in a script. "
                                        "Rename the file and choose it again."),
                         QStringLiteral("Error"), MsgIcon::Information, this);
    return;
  }
  const Text folder = ResourceFolderFor(FunctionName());
  MakeFolder(JoinPath(ResPath(), folder));
  const QString target = ToQtPath(ResourceFile(folder, modelName));
  const QFileInfo targetInfo(target);
  const bool same = targetInfo.exists() && targetInfo.canonicalFilePath() == source.canonicalFilePath();
  if (!same) {
    const QString temporary = target + QStringLiteral(".copying");
    QFile::remove(temporary);
    const bool copied = QFile::copy(*chosen, temporary) &&
                        (!QFile::exists(target) || QFile::remove(target)) && QFile::rename(temporary, target);
    if (!copied) {
      QFile::remove(temporary);
      host_.Boxes().Inform(QStringLiteral("The file could not be copied into the project's resources."),
                           QStringLiteral("Error"), MsgIcon::Information, this);
      return;
    }
  }
  txt[i]->setText(name);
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
  AddWhole(lst[i], value);
}

void ActionEditorWindow::NewVar() {
  const auto answer = host_.Boxes().Input(QStringLiteral("Enter new variable name"), QString(), QString(), this);
  if (!answer || Trim(FromQt(*answer)).empty()) return;
  host_.AddXVar(FromQt(*answer), "0");
  LoadList6();
}

void ActionEditorWindow::ServerPropertyClick(int i) {
  const Text value = Trim(SelectedText(slst[i]));
  if (!value.empty()) txt[i]->setText(ToQt(value));
}

void ActionEditorWindow::Save() {
  call_.ActionEditorText = SavedActionString(Lines());
  accept();
}

void ActionEditorWindow::reject() {
  call_.ActionEditorText = kActionEditorCancelled;
  QDialog::reject();
}

bool ActionEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == List2 && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    Guarded([this] { DelOne(); });
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ActionEditorWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Guarded([this] {
    // The rules take the window's size in twips; sizes never go below zero.
    const double w = PixelsToTwipsX(width()), h = PixelsToTwipsY(height());
    auto at = [](double v) { return v < 0 ? 0.0 : v; };
    PlaceTwips(Frame1, at(w - kFrameWidth - 360), 120, kFrameWidth, kFrameHeight);
    PlaceTwips(List1, 120, 360, at(w - kFrameWidth - 600), 7275);
    PlaceTwips(List2, 120, 8160, 9975, at(h - 8160 - 360));
    PlaceTwips(Command1, 11160, 9960, at(w - 11160 - 360), 495);
    PlaceTwips(Command2, 11160, 8400, at(w - 11160 - 360), 1455);
  });
}

Text RunActionEditor(ActionEditorCall& call, ActionEditorHost& host, QWidget* parent) {
  bool saved = false;
  Guarded([&] {
    ActionEditorWindow window(call, host, parent);
    RunModal(window);
    saved = window.result() == QDialog::Accepted;
  });
  // However the window went, only Save hands back a new script.
  if (!saved) call.ActionEditorText = kActionEditorCancelled;
  return call.ActionEditorText;
}

}  // namespace zel
