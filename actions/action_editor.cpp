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

QPushButton* PictureButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon, const char* tip,
                           double left, double top, double width, double height) {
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

// Box positions inside commandFrame: caption, text and value list, server list,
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

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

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
  functionListLabel = Place(new QLabel(QStringLiteral("Function List"), this), "Label1", 120, 120, 7455, 495);
  functionListLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  allOption = Place(new QRadioButton(QStringLiteral("All"), this), "Option1", 1920, 120, 975, 255);
  returnsOption = Place(new QRadioButton(QStringLiteral("Returns"), this), "Option2", 2760, 120, 1935, 255);
  nonReturnsOption = Place(new QRadioButton(QStringLiteral("Non-returns"), this), "Option3", 4080, 120, 2055,
                           255);
  allOption->setChecked(true);
  functionList = Place(new QListWidget(this), "List1", 120, 360, 6135, 7275);
  copyButton = Button(this, "Command8", "Copy Commands", 1920, 7680, 1335, 495);
  pasteButton = Button(this, "Command10", "Paste from Clipboard", 3360, 7680, 1335, 495);
  specialVarsButton = Button(this, "Command7", "View Special Vars", 4800, 7680, 1455, 495);
  for (QPushButton* b : {copyButton, pasteButton, specialVarsButton}) WrapCaption(b);
  assignedLabel = Place(new QLabel(QStringLiteral("Assigned Actions"), this), "Label2", 120, 7920, 1665, 195);
  assignedList = Place(new QListWidget(this), "List2", 120, 8160, 9975, 2220);
  assignedList->installEventFilter(this);
  moveUpButton = PictureButton(this, "Command4", QStyle::SP_ArrowUp, "Move item up", 10200, 8400, 855, 615);
  moveDownButton = PictureButton(this, "Command5", QStyle::SP_ArrowDown, "Move item down", 10200, 9120, 855,
                                 615);
  removeButton = PictureButton(this, "cmdDel", QStyle::SP_DialogDiscardButton, "Remove item", 10200, 9840,
                               855, 615);
  saveButton = Button(this, "Command2", "Save and close...", 11160, 8400, 4215, 1455);
  cancelButton = Button(this, "Command1", "Cancel", 11160, 9960, 4215, 495);
}

// The frame's head: the result list, the function's name and the result's
// helpers.
void ActionEditorWindow::BuildCommandFrame() {
  commandFrame = Place(new QFrame(this), "Frame1", 6960, 120, kFrameWidth, kFrameHeight);
  commandFrame->setFrameShape(QFrame::Box);
  boxLists[kResultBox] = Place(new QListWidget(commandFrame), "lst(6)", 120, 240, 3015, 2790);
  boxLists[kResultBox]->hide();
  boxLists[kResultBox]->setEnabled(false);
  resultEqualsLabel = Place(new QLabel(QStringLiteral("="), commandFrame), "Label3", 3120, 240, 255, 375);
  functionNameLabel = Place(new QLabel(QStringLiteral("FUNCTION NAME"), commandFrame), "lf", 3480, 240, 6600,
                            525);
  QFont big = font();
  big.setPointSize(14);
  big.setBold(true);
  functionNameLabel->setFont(big);
  newVarButton = Button(commandFrame, "Command9", "New Var", 1680, 2640, 1095, 255);
  newVarButton->hide();
  getElementPanel = Place(new QFrame(commandFrame), "Picture1", 120, 3000, 2655, 615);
  getElementPanel->hide();
  getElementButton = Button(getElementPanel, "cauto", "Get Element", 0, 0, 2655, 615);
}

void ActionEditorWindow::BuildParameterBoxes() {
  for (int i = 1; i <= kParameterBoxes; ++i) {
    const BoxPlace& p = kPlaces[i - 1];
    boxCaptions[i] = Place(new QLabel(commandFrame), Indexed("lp", i), p.lpL, p.lpT, i == 1 ? 3255 : 3135,
                           255);
    boxTexts[i] = Place(new QLineEdit(commandFrame), Indexed("txt", i), p.txtL, p.txtT, 3135, 360);
    boxLists[i] = Place(new QListWidget(commandFrame), Indexed("lst", i), p.txtL, p.txtT, 3135, 2010);
    serverLists[i] = Place(new QListWidget(commandFrame), Indexed("slst", i), p.slstL, p.slstT, 3135, 1230);
    colourSwatches[i] = Place(new QFrame(commandFrame), Indexed("pcol", i), p.pcolL, p.pcolT, 615, 375);
    colourSwatches[i]->setFrameShape(QFrame::Box);
    colourSwatches[i]->setAutoFillBackground(true);
    colourButtons[i] = Button(commandFrame, Indexed("ccol", i), "Select Color", p.btnL, p.btnT, 1335, 375);
    fileButtons[i] = Button(commandFrame, Indexed("cfile", i), "Select File", p.btnL, p.btnT, 1335, 375);
    pickerButtons[i] = PictureButton(commandFrame, Indexed("cwin", i), QStyle::SP_FileDialogContentsView,
                                     nullptr, p.cwinL, p.cwinT, 1095, 360);
    customButtons[i] = Button(commandFrame, Indexed("ccustom", i), "Custom", p.cusL, p.cusT, 1095, 375);
    for (QWidget* w : {static_cast<QWidget*>(boxCaptions[i]), static_cast<QWidget*>(boxTexts[i]),
                       static_cast<QWidget*>(boxLists[i]), static_cast<QWidget*>(serverLists[i]),
                       static_cast<QWidget*>(colourSwatches[i]), static_cast<QWidget*>(colourButtons[i]),
                       static_cast<QWidget*>(fileButtons[i]), static_cast<QWidget*>(pickerButtons[i]),
                       static_cast<QWidget*>(customButtons[i])})
      w->hide();
  }
}

void ActionEditorWindow::BuildConditionRow() {
  conditionLabel = Place(new QLabel(QStringLiteral("Condition"), commandFrame), "Label4", 120, 6480, 1455,
                         240);
  conditionList = Place(new QListWidget(commandFrame), "lcon", 120, 6720, 5415, 1020);
  addConditionButton = Button(commandFrame, "Command6", "+", 5640, 6840, 615, 615);
  assignButton = Button(commandFrame, "Command3", "Assign Command", 6360, 6600, 3615, 1215);
  QFont assign = font();
  assign.setPointSize(12);
  assign.setBold(true);
  assignButton->setFont(assign);
}

void ActionEditorWindow::ConnectControls() {
  auto on = [this](auto work) { return [this, work] { Guarded([this, work] { work(this); }); }; };
  for (QRadioButton* o : {allOption, returnsOption, nonReturnsOption})
    connect(o, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) Guarded([this] { LoadCommands(); });
    });
  connect(functionList, &QListWidget::currentRowChanged, this, [this] {
    if (!rebuilding_) Guarded([this] { SelectCommand(); });
  });
  connect(assignButton, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->AddAction(); }));
  connect(addConditionButton, &QPushButton::clicked, this,
          on([](ActionEditorWindow* w) { w->AddCondition(); }));
  connect(specialVarsButton, &QPushButton::clicked, this,
          on([](ActionEditorWindow* w) { w->ViewSpecialVars(); }));
  connect(copyButton, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->CopyCommands(); }));
  connect(pasteButton, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->PasteCommands(); }));
  connect(moveUpButton, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->MoveItemUp(); }));
  connect(moveDownButton, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->MoveItemDown(); }));
  connect(removeButton, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->RemoveLine(); }));
  connect(newVarButton, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->NewVariable(); }));
  connect(getElementButton, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->GetElement(); }));
  connect(saveButton, &QPushButton::clicked, this, on([](ActionEditorWindow* w) { w->Save(); }));
  connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });
  connect(assignedList, &QListWidget::itemDoubleClicked, this,
          on([](ActionEditorWindow* w) { w->EditLine(); }));
  for (int i = 1; i <= kParameterBoxes; ++i) {
    connect(pickerButtons[i], &QPushButton::clicked, this,
            [this, i] { Guarded([this, i] { PickForBox(i); }); });
    connect(colourButtons[i], &QPushButton::clicked, this,
            [this, i] { Guarded([this, i] { SelectColour(i); }); });
    connect(fileButtons[i], &QPushButton::clicked, this,
            [this, i] { Guarded([this, i] { SelectFile(i); }); });
    connect(customButtons[i], &QPushButton::clicked, this,
            [this, i] { Guarded([this, i] { CustomValue(i); }); });
    connect(boxLists[i], &QListWidget::currentRowChanged, this, [this, i] {
      if (!rebuilding_) Guarded([this, i] { FillElementsOfTool(i); });
    });
    connect(serverLists[i], &QListWidget::currentRowChanged, this,
            [this, i] { Guarded([this, i] { TakeServerProperty(i); }); });
  }
}

void ActionEditorWindow::LoadForm() {
  // Every list holds one-line texts; equal rows spare measuring thousands of
  // items. Not the assigned lines: a row's width there is its own, so a long
  // line added later can be scrolled to its end.
  for (QListWidget* l : findChildren<QListWidget*>()) l->setUniformItemSizes(l != assignedList);

  // Form load, each step on its own.
  Guarded([&] { conditionList->addItem(QStringLiteral("None")); });
  Guarded([&] { setWindowTitle(ToQt(ActionEditorCaption(call_, host_.Project()))); });
  Guarded([&] {
    LineList lines;
    lines.Items = zel::LoadActions(call_);
    ShowLines(lines);
  });
  Guarded([&] { LoadCommands(); });
  Guarded([&] { functionList->setCurrentRow(0); });
  Guarded([&] { LoadResultList(); });
}

Text ActionEditorWindow::FunctionName() const { return Trim(FromQt(functionNameLabel->text())); }

void ActionEditorWindow::LoadCommands() {
  const CommandFilter filter = returnsOption->isChecked()      ? CommandFilter::Returns
                               : nonReturnsOption->isChecked() ? CommandFilter::NonReturns
                                                               : CommandFilter::All;
  FlagUp rebuilding(rebuilding_);
  functionList->clear();
  Fill(functionList, zel::LoadCommands(filter));
}

void ActionEditorWindow::SelectCommand() {
  const QListWidgetItem* item = functionList->currentItem();
  if (!item) return;
  const Text text = FromQt(item->text());
  if (Trim(text).empty()) return;
  functionNameLabel->setText(ToQt(FunctionNameOf(text)));
  LoadParameterBoxes(text);
}

void ActionEditorWindow::LoadParameterBoxes(std::string_view signature) {
  if (Trim(signature).empty()) return;
  const CommandPlan plan = PlanCommand(signature, host_.Project(), call_.ActionEditorTool);
  LayOutBoxes(plan);
  // The owner's tool, preselected, fills the element box after it at once.
  for (int i = 1; i <= kParameterBoxes; ++i)
    if (plan.Boxes[i - 1].ToolList && plan.Boxes[i - 1].Selected >= 0) FillElementsOfTool(i);
  for (int i = 1; i <= kParameterBoxes; ++i)
    if (plan.Boxes[i - 1].OpenImagePicker) {
      const Text picked = host_.PickImage(this);
      if (!Trim(picked).empty()) boxTexts[i]->setText(ToQt(Trim(picked)));
    }
  if (!boxLists[kResultBox]->isHidden()) boxLists[kResultBox]->setFocus();
}

void ActionEditorWindow::LayOutBoxes(const CommandPlan& plan) {
  FlagUp rebuilding(rebuilding_);
  conditionList->setCurrentRow(0);
  const bool result = Contains(LowerTrim(FromQt(functionNameLabel->text())), "return");
  boxLists[kResultBox]->setEnabled(result);
  boxLists[kResultBox]->setVisible(result);
  newVarButton->setVisible(result);
  getElementPanel->setVisible(result);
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
    pickerButtons[i]->setProperty(kTag, ToQt(b.PickerTag));
    boxCaptions[i]->setVisible(b.Label);
    boxLists[i]->setVisible(b.List);
    serverLists[i]->setVisible(b.ServerList);
    boxTexts[i]->setVisible(b.TextBox);
    colourButtons[i]->setVisible(b.Colour);
    colourSwatches[i]->setVisible(b.Colour);
    fileButtons[i]->setVisible(b.File);
    pickerButtons[i]->setVisible(b.Picker);
    customButtons[i]->setVisible(b.Custom);
  }
}

void ActionEditorWindow::LoadResultList() {
  boxLists[kResultBox]->clear();
  Fill(boxLists[kResultBox], zel::LoadResultList(host_.Project()));
}

void ActionEditorWindow::Note(const char* text) {
  host_.Boxes().Inform(QLatin1String(text), QLatin1String(kNoteTitle), MsgIcon::Information, this);
}

void ActionEditorWindow::AddAction() {
  LineRequest r;
  r.FunctionName = FromQt(functionNameLabel->text());
  r.ResultEnabled = boxLists[kResultBox]->isEnabled();
  r.Result = SelectedText(boxLists[kResultBox]);
  r.ResultTyped = SelectedIsWhole(boxLists[kResultBox]);
  for (int i = 1; i <= kParameterBoxes; ++i) {
    BoxValue& b = r.Boxes[i - 1];
    b.Kind = BoxKind[i];
    b.ListShown = !boxLists[i]->isHidden();
    b.ListText = SelectedText(boxLists[i]);
    b.ListTyped = SelectedIsWhole(boxLists[i]);
    b.TextShown = !boxTexts[i]->isHidden();
    b.TextValue = FromQt(boxTexts[i]->text());
  }
  r.Condition = SelectedText(conditionList);
  const BuiltLines built = zel::BuildActionLines(r);
  if (!built.Note.empty()) {
    Note(built.Note.c_str());
    return;
  }
  for (const Text& line : built.Lines) assignedList->addItem(ToQt(line));
  if (built.ClearTextBoxes)
    for (int i = 1; i <= kParameterBoxes; ++i) boxTexts[i]->clear();
}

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
  if (lines.Selected >= 0) {
    assignedList->setCurrentRow(lines.Selected);
  } else {
    assignedList->setCurrentRow(-1);
    assignedList->clearSelection();
  }
}

ListItems ActionEditorWindow::Lines() const { return ItemsOf(assignedList); }

void ActionEditorWindow::RemoveLine() {
  if (!host_.Boxes().AskYesNo(QStringLiteral("Would you like to remove this item?"), QStringLiteral("Remove"),
                              MsgIcon::Critical, this))
    return;
  LineList lines = CurrentLines();
  const int removed = lines.Selected;
  zel::RemoveSelectedLine(lines);
  if (removed < 0) return;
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
  Fill(assignedList, added);
}

// The tool a picker starts on: the tool chosen in the box before an element
// box, else the tool drawn in the designer.
static Text PickerStartTool(ActionEditorWindow& w, ActionEditorHost& host, int i) {
  if (i >= 2 && i <= kParameterBoxes && w.BoxKind[i - 1] == "tool") {
    Text chosen = Trim(SelectedText(w.boxLists[i - 1]));
    if (!chosen.empty()) return chosen;
  }
  return host.SelectedTool();
}

void ActionEditorWindow::PickForBox(int i) {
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
    boxTexts[i]->setText(now.trimmed().isEmpty() ? now + ToQt(pick) + ' ' : now + ' ' + ToQt(pick) + ' ');
    boxTexts[i]->setFocus();
    boxTexts[i]->setCursorPosition(static_cast<int>(boxTexts[i]->text().size()));
    return;
  }
  SelectPick(boxLists[i], i);
}

void ActionEditorWindow::GetElement() {
  if (PickerLock == 1) return;
  PickerValue = host_.SelectedTool();
  PickerCaption = FunctionName();
  host_.PickElement(PickerValue, PickerCaption, this);
  SelectPick(boxLists[kResultBox], 999);
}

void ActionEditorWindow::SelectPick(QListWidget* list, int box) {
  if (LowerTrim(PickerValue).empty()) return;
  PickerLock = 1;
  Guarded([&] {
    if (box >= 2 && box <= kParameterBoxes && BoxKind[box - 1] == "tool") {
      const int row = FindItemNoCase(ItemsOf(boxLists[box - 1]), PickerCaption);
      if (row >= 0) boxLists[box - 1]->setCurrentRow(row);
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

void ActionEditorWindow::FillElementsOfTool(int i) {
  if (i < 1 || i >= kParameterBoxes) return;
  const Text tool = Trim(SelectedText(boxLists[i]));
  if (tool.empty() || !Contains(BoxKind[i + 1], "element") || BoxKind[i] != "tool") return;
  QListWidget* elements = boxLists[i + 1];
  {
    FlagUp rebuilding(rebuilding_);
    elements->clear();
    Fill(elements, LoadElementList(host_.Project(), tool));
    Select(elements, 0);
  }
  pickerButtons[i + 1]->setProperty(kTag, ToQt(tool));
  pickerButtons[i + 1]->show();
  if (PickerLock != 1) PickForBox(i + 1);
}

void ActionEditorWindow::SelectColour(int i) {
  const int32_t current = NumericInt32(FromQt(boxTexts[i]->text())).value_or(0);
  const auto colour = host_.ChooseColour(current & 0xFFFFFF, this);
  if (!colour) return;
  const int32_t c = *colour & 0xFFFFFF;
  boxTexts[i]->setText(ToQt(NumberText(c)));
  SetBackColour(colourSwatches[i], c);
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
  AddWhole(boxLists[i], value);
}

void ActionEditorWindow::NewVariable() {
  const auto answer = host_.Boxes().Input(QStringLiteral("Enter new variable name"), QString(), QString(),
                                          this);
  if (!answer || Trim(FromQt(*answer)).empty()) return;
  host_.AddNewVariable(FromQt(*answer), "0");
  LoadResultList();
}

void ActionEditorWindow::TakeServerProperty(int i) {
  const Text value = Trim(SelectedText(serverLists[i]));
  if (!value.empty()) boxTexts[i]->setText(ToQt(value));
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
  if (watched == assignedList && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    Guarded([this] { RemoveLine(); });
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
    PlaceTwips(commandFrame, at(w - kFrameWidth - 360), 120, kFrameWidth, kFrameHeight);
    PlaceTwips(functionList, 120, 360, at(w - kFrameWidth - 600), 7275);
    PlaceTwips(assignedList, 120, 8160, 9975, at(h - 8160 - 360));
    PlaceTwips(cancelButton, 11160, 9960, at(w - 11160 - 360), 495);
    PlaceTwips(saveButton, 11160, 8400, at(w - 11160 - 360), 1455);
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
