/*
 * Builds and runs the modal action editor. The constructor places every control at fixed twip
 * positions, hides the parameter-box controls until a command is chosen, and wires each signal to
 * a member that runs inside Guarded. It then loads the form's lists. Parameter boxes are indexed 1
 * to kParameterBoxes, with the result list in the kResultBox slot, so kPlaces row i - 1 belongs to
 * box i. The rebuilding_ flag is shared with the editing code so that clearing or refilling a list
 * does not fire its row-change handlers. RunActionEditor runs the window and reports either the
 * saved script or the cancelled marker through the call.
 */
#include "actions/action_editor.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "actions/action_editor_parts.h"
#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/shared_dialogs.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

// The dialog's starting client size in twips; the constructor converts it to pixels for resize().
constexpr double kClientWidth = 17160, kClientHeight = 10950;
// The command frame's size in twips. resizeEvent keeps the frame this size and only moves it, so
// the function list and the Save and Cancel buttons absorb any change in window width.
constexpr double kFrameWidth = 10095, kFrameHeight = 7935;

// Makes a named, captioned push button placed in twips. Auto-default is off so that no button
// becomes the dialog's default for the Enter key while a text box or list has focus.
QPushButton* Button(QWidget* parent, const QString& name, const char* caption, double left, double top,
                    double width, double height) {
  auto* b = PlaceNamed(new QPushButton(QLatin1String(caption), parent), name, {left, top, width, height});
  b->setAutoDefault(false);
  return b;
}

// A caption wider than its button wraps onto a second line, as these
// buttons' captions always did.
void WrapCaption(QPushButton* b) {
  const QString caption = b->text();
  // The caption must fit with 8 pixels to spare. On a 100-pixel button, a caption 92 pixels wide
  // stays as it is and one 93 pixels wide wraps.
  if (b->fontMetrics().horizontalAdvance(caption) + 8 <= b->width()) return;
  // The button's own text is emptied so it is not drawn under the label. The accessible name still
  // carries the caption.
  b->setText(QString());
  b->setAccessibleName(caption);
  auto* label = new QLabel(caption, b);
  label->setObjectName(b->objectName() + QStringLiteral("Caption"));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  // Clicks pass through the label to the button underneath, so the whole face still presses it.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The label covers the button inset by 2 pixels at each side and 1 at top and bottom. It is
  // sized only once, here, so the button must already have its final size when this runs.
  label->setGeometry(b->rect().adjusted(2, 1, -2, -1));
}

// Icon-only button using a standard style icon. A null tip, as the picker buttons pass, leaves the
// tooltip unset.
QPushButton* PictureButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon, const char* tip,
                           double left, double top, double width, double height) {
  auto* b = PlaceNamed(new QPushButton(parent), name, {left, top, width, height});
  b->setIcon(parent->style()->standardIcon(icon));
  if (tip) b->setToolTip(QLatin1String(tip));
  b->setAutoDefault(false);
  return b;
}

// Builds an indexed object name; for example, "lst" with i = 3 gives "lst(3)".
QString Indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

// Where a parameter box's controls stand inside commandFrame, in twips: its
// caption, its text box and value list (one place), server list, colour
// swatch, "Select Color" and "Select File" buttons (one place), picker
// button and "Custom" button.
struct Spot {
  double Left, Top;
};
struct BoxPlace {
  Spot Caption, Value, ServerList, Swatch, SelectButton, Picker, Custom;
};
// BuildParameterBoxes reads row i - 1 for box i, so the row order here fixes which box sits where
// in the frame.
constexpr BoxPlace kPlaces[kParameterBoxes] = {
    {{3480, 720}, {3480, 960}, {3480, 1800}, {3600, 1680}, {4560, 1680}, {4320, 3000}, {5520, 3000}},
    {{6840, 720}, {6840, 960}, {6840, 1800}, {6960, 1680}, {7920, 1680}, {7680, 3000}, {8880, 3000}},
    {{120, 3600}, {120, 3840}, {120, 4680}, {240, 4560}, {1200, 4560}, {960, 5880}, {2160, 5880}},
    {{3480, 3600}, {3480, 3840}, {3480, 4680}, {3600, 4560}, {4560, 4560}, {4320, 5880}, {5520, 5880}},
    {{6840, 3600}, {6840, 3840}, {6840, 4680}, {6960, 4560}, {7920, 4560}, {7680, 5880}, {8880, 5880}},
};

}  // namespace

// An empty optional means no colour was chosen, and SelectColor then leaves its box unchanged.
std::optional<int32_t> ActionEditorHost::ChooseColor(int32_t current, QWidget* parent) {
  return QtColorChooser()(current, parent);
}

std::optional<QString> ActionEditorHost::ChooseFile(const OpenFileFilter& filter, QWidget* parent) {
  return QtOpenFileChooser()(filter, parent);
}

// Inform takes the text before the title, the reverse of ShowInfo's order.
void MessageBoxScriptView::ShowInfo(std::string_view title, std::string_view text) {
  boxes_.Inform(ToQt(text), ToQt(title), MsgIcon::Information, parent_);
}

// The build steps run in this order because the later ones put children inside commandFrame, which
// BuildCommandFrame makes, and ConnectControls needs every control to exist. LoadForm comes last
// so that the signals it triggers, such as setting the function list's row, reach their handlers.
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
  functionListLabel = PlaceNamed(new QLabel(QStringLiteral("Function List"), this), "Label1",
                                 {120, 120, 7455, 495});
  functionListLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  allOption = PlaceNamed(new QRadioButton(QStringLiteral("All"), this), "Option1", {1920, 120, 975, 255});
  returnsOption = PlaceNamed(new QRadioButton(QStringLiteral("Returns"), this), "Option2",
                             {2760, 120, 1935, 255});
  nonReturnsOption = PlaceNamed(new QRadioButton(QStringLiteral("Non-returns"), this), "Option3",
                                {4080, 120, 2055, 255});
  // All starts checked, so the first LoadCommands uses CommandFilter::All.
  allOption->setChecked(true);
  functionList = PlaceNamed(new QListWidget(this), "List1", {120, 360, 6135, 7275});
  copyButton = Button(this, "Command8", "Copy Commands", 1920, 7680, 1335, 495);
  pasteButton = Button(this, "Command10", "Paste from Clipboard", 3360, 7680, 1335, 495);
  specialVarsButton = Button(this, "Command7", "View Special Vars", 4800, 7680, 1455, 495);
  // Captions are wrapped after placement because WrapCaption measures against the button's final
  // width.
  for (QPushButton* b : {copyButton, pasteButton, specialVarsButton}) WrapCaption(b);
  assignedLabel = PlaceNamed(new QLabel(QStringLiteral("Assigned Actions"), this), "Label2",
                             {120, 7920, 1665, 195});
  assignedList = PlaceNamed(new QListWidget(this), "List2", {120, 8160, 9975, 2220});
  // The window filters key presses on the assigned list so that Delete removes a line (see
  // eventFilter).
  assignedList->installEventFilter(this);
  moveUpButton = PictureButton(this, "Command4", QStyle::SP_ArrowUp, "Move item up", 10200, 8400, 855, 615);
  moveDownButton = PictureButton(this, "Command5", QStyle::SP_ArrowDown, "Move item down", 10200, 9120, 855,
                                 615);
  removeButton = PictureButton(this, "cmdDel", QStyle::SP_DialogDiscardButton, "Remove item", 10200, 9840,
                               855, 615);
  // Save and Cancel keep this left edge, but resizeEvent stretches their widths to the window.
  saveButton = Button(this, "Command2", "Save and close...", 11160, 8400, 4215, 1455);
  cancelButton = Button(this, "Command1", "Cancel", 11160, 9960, 4215, 495);
}

// The frame's head: the result list, the function's name and the result's
// helpers.
void ActionEditorWindow::BuildCommandFrame() {
  commandFrame = PlaceNamed(new QFrame(this), "Frame1", {6960, 120, kFrameWidth, kFrameHeight});
  commandFrame->setFrameShape(QFrame::Box);
  // The result list starts hidden and disabled. LayOutBoxes enables and shows it only for a
  // returning command, and AddAction reads isEnabled to decide whether the line has a result.
  boxLists[kResultBox] = PlaceNamed(new QListWidget(commandFrame), "lst(6)", {120, 240, 3015, 2790});
  boxLists[kResultBox]->hide();
  boxLists[kResultBox]->setEnabled(false);
  resultEqualsLabel = PlaceNamed(new QLabel(QStringLiteral("="), commandFrame), "Label3",
                                 {3120, 240, 255, 375});
  functionNameLabel = PlaceNamed(new QLabel(QStringLiteral("FUNCTION NAME"), commandFrame), "lf",
                                 {3480, 240, 6600, 525});
  QFont big = font();
  big.setPointSize(14);
  big.setBold(true);
  functionNameLabel->setFont(big);
  newVarButton = Button(commandFrame, "Command9", "New Var", 1680, 2640, 1095, 255);
  newVarButton->hide();
  // Get Element fills this panel completely, so showing or hiding the panel in LayOutBoxes shows
  // or hides the button with it.
  getElementPanel = PlaceNamed(new QFrame(commandFrame), "Picture1", {120, 3000, 2655, 615});
  getElementPanel->hide();
  getElementButton = Button(getElementPanel, "cauto", "Get Element", 0, 0, 2655, 615);
}

// Creates every control for each box 1 to kParameterBoxes at its kPlaces row, all hidden until
// LayOutBoxes shows the ones the chosen command needs. Box 1's caption is 3255 twips wide and the
// others are 3135.
void ActionEditorWindow::BuildParameterBoxes() {
  for (int i = 1; i <= kParameterBoxes; ++i) {
    const BoxPlace& p = kPlaces[i - 1];
    boxCaptions[i] = PlaceNamed(new QLabel(commandFrame), Indexed("lp", i),
                                {p.Caption.Left, p.Caption.Top, i == 1 ? 3255.0 : 3135.0, 255});
    boxTexts[i] = PlaceNamed(new QLineEdit(commandFrame), Indexed("txt", i),
                             {p.Value.Left, p.Value.Top, 3135, 360});
    boxLists[i] = PlaceNamed(new QListWidget(commandFrame), Indexed("lst", i),
                             {p.Value.Left, p.Value.Top, 3135, 2010});
    serverLists[i] = PlaceNamed(new QListWidget(commandFrame), Indexed("slst", i),
                                {p.ServerList.Left, p.ServerList.Top, 3135, 1230});
    colorSwatches[i] = PlaceNamed(new QFrame(commandFrame), Indexed("pcol", i),
                                  {p.Swatch.Left, p.Swatch.Top, 615, 375});
    colorSwatches[i]->setFrameShape(QFrame::Box);
    // Auto-fill makes the swatch paint the background colour SelectColor gives it.
    colorSwatches[i]->setAutoFillBackground(true);
    colorButtons[i] = Button(commandFrame, Indexed("ccol", i), "Select Color", p.SelectButton.Left,
                             p.SelectButton.Top, 1335, 375);
    fileButtons[i] = Button(commandFrame, Indexed("cfile", i), "Select File", p.SelectButton.Left,
                            p.SelectButton.Top, 1335, 375);
    pickerButtons[i] = PictureButton(commandFrame, Indexed("cwin", i), QStyle::SP_FileDialogContentsView,
                                     nullptr, p.Picker.Left, p.Picker.Top, 1095, 360);
    customButtons[i] = Button(commandFrame, Indexed("ccustom", i), "Custom", p.Custom.Left, p.Custom.Top,
                              1095, 375);
    // The kResultBox slot gets only its list, made in BuildCommandFrame, and slot 0 gets nothing.
    for (QWidget* w : {static_cast<QWidget*>(boxCaptions[i]), static_cast<QWidget*>(boxTexts[i]),
                       static_cast<QWidget*>(boxLists[i]), static_cast<QWidget*>(serverLists[i]),
                       static_cast<QWidget*>(colorSwatches[i]), static_cast<QWidget*>(colorButtons[i]),
                       static_cast<QWidget*>(fileButtons[i]), static_cast<QWidget*>(pickerButtons[i]),
                       static_cast<QWidget*>(customButtons[i])})
      w->hide();
  }
}

void ActionEditorWindow::BuildConditionRow() {
  conditionLabel = PlaceNamed(new QLabel(QStringLiteral("Condition"), commandFrame), "Label4",
                              {120, 6480, 1455, 240});
  conditionList = PlaceNamed(new QListWidget(commandFrame), "lcon", {120, 6720, 5415, 1020});
  addConditionButton = Button(commandFrame, "Command6", "+", 5640, 6840, 615, 615);
  // Assign Command is the only step that turns the boxes into script lines, through AddAction.
  assignButton = Button(commandFrame, "Command3", "Assign Command", 6360, 6600, 3615, 1215);
  QFont assign = font();
  assign.setPointSize(12);
  assign.setBold(true);
  assignButton->setFont(assign);
}

void ActionEditorWindow::ConnectControls() {
  // on wraps a member call so that each click runs inside Guarded with the window passed in.
  // Per-box handlers below capture i by value, so each keeps its own box number after the loop
  // moves on.
  auto on = [this](auto work) { return [this, work] { Guarded([this, work] { work(this); }); }; };
  for (QRadioButton* o : {allOption, returnsOption, nonReturnsOption})
    connect(o, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) Guarded([this] { LoadCommands(); });
    });
  // Row changes while rebuilding_ is set come from clearing and refilling the list, and are
  // ignored so that no command is chosen from a half-built list.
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
  // Cancel goes through reject, which marks the call cancelled.
  connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });
  connect(assignedList, &QListWidget::itemDoubleClicked, this,
          on([](ActionEditorWindow* w) { w->EditLine(); }));
  for (int i = 1; i <= kParameterBoxes; ++i) {
    connect(pickerButtons[i], &QPushButton::clicked, this,
            [this, i] { Guarded([this, i] { PickForBox(i); }); });
    connect(colorButtons[i], &QPushButton::clicked, this,
            [this, i] { Guarded([this, i] { SelectColor(i); }); });
    connect(fileButtons[i], &QPushButton::clicked, this,
            [this, i] { Guarded([this, i] { SelectFile(i); }); });
    connect(customButtons[i], &QPushButton::clicked, this,
            [this, i] { Guarded([this, i] { CustomValue(i); }); });
    // Choosing a row in a tool box refills the next box with that tool's elements. This is skipped
    // while boxes are being rebuilt.
    connect(boxLists[i], &QListWidget::currentRowChanged, this, [this, i] {
      if (!rebuilding_) Guarded([this, i] { FillElementsOfTool(i); });
    });
    // Unlike the value lists, server-list row changes are not skipped while rebuilding.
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
  // The window title is replaced with the caption built from the call and the host's project.
  Guarded([&] { setWindowTitle(ToQt(ActionEditorCaption(call_, host_.Project()))); });
  Guarded([&] {
    LineList lines;
    lines.Items = zel::LoadActions(call_);
    ShowLines(lines);
  });
  // Setting row 0 after LoadCommands fires SelectCommand, so the first command's boxes are laid
  // out as the window opens. rebuilding_ is already released by then.
  Guarded([&] { LoadCommands(); });
  Guarded([&] { functionList->setCurrentRow(0); });
  Guarded([&] { LoadResultList(); });
}

// Only the frame, the two lists and Save and Cancel follow the window size. With the starting
// 17160-twip width, the frame sits at 17160 - 10095 - 360 = 6705 and the function list is 17160 -
// 10095 - 600 = 6465 wide. With the 10950-twip height, the assigned list is 10950 - 8520 = 2430
// tall.
void ActionEditorWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Guarded([this] {
    // The rules take the window's size in twips; sizes never go below zero.
    const double w = PixelsToTwipsX(width()), h = PixelsToTwipsY(height());
    // Clamps a negative size to zero, so a very small window gives zero-width controls rather than
    // negative ones.
    auto at = [](double v) { return v < 0 ? 0.0 : v; };
    PlaceTwips(commandFrame, at(w - kFrameWidth - 360), 120, kFrameWidth, kFrameHeight);
    PlaceTwips(functionList, 120, 360, at(w - kFrameWidth - 600), 7275);
    PlaceTwips(assignedList, 120, 8160, 9975, at(h - 8160 - 360));
    PlaceTwips(cancelButton, 11160, 9960, at(w - 11160 - 360), 495);
    PlaceTwips(saveButton, 11160, 8400, at(w - 11160 - 360), 1455);
  });
}

Text RunActionEditor(ActionEditorCall& call, ActionEditorHost& host, QWidget* parent) {
  // saved starts false, so if the window never reaches an accepted result, the call is marked
  // cancelled.
  bool saved = false;
  Guarded([&] {
    // The window is local to this block and is destroyed before the text is returned.
    ActionEditorWindow window(call, host, parent);
    RunModal(window);
    // Only Save calls accept; Cancel, Esc and the close box all end in reject.
    saved = window.result() == QDialog::Accepted;
  });
  // However the window went, only Save hands back a new script.
  if (!saved) call.ActionEditorText = kActionEditorCancelled;
  // After Save, this holds the string that Save wrote.
  return call.ActionEditorText;
}

}  // namespace zel
