/*
 * Lets the author pick the element a command acts on by clicking it on a drawn tool, or pick a
 * project variable instead, writing the pick back through the caller's PickerExchange. The
 * constructor lays out widgets in twips and connects signals, then Open asks OpenPicker which tool
 * to start on and draws it with ShowTool. ShowTool has the host draw onto drawingSurface, maps
 * each drawn widget to its entry and filters mouse events on the widgets holding them. eventFilter
 * turns those events into hover text or a pick. done_ lets only the first pick or cancel decide
 * PickerValue.
 */
#include "actions/element_picker.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "actions/action_script.h"
#include "actions/picker_rules.h"
#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

// Client area size in twips, turned into a fixed pixel size by TwipsToPixelsX and TwipsToPixelsY.
constexpr double kPickerClientWidth = 11175, kPickerClientHeight = 7695;

QStringList ToQtList(const ListItems& items) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(items.size()));
  for (const Text& t : items) out << ToQt(t);
  return out;
}

}  // namespace

// PickerExchange holds references, so the picker writes straight into the caller's two texts.
void ActionEditorHost::PickElement(Text& pickerValue, Text& pickerCaption, QWidget* parent) {
  RunElementPicker({pickerValue, pickerCaption}, *this, parent);
}

ElementPicker::ElementPicker(PickerExchange exchange, ActionEditorHost& host, QWidget* parent)
    : QDialog(parent), exchange_(exchange), host_(host) {
  setModal(true);
  setFixedSize(TwipsToPixelsX(kPickerClientWidth), TwipsToPixelsY(kPickerClientHeight));
  instructionLabel = PlaceNamed(
      new QLabel(QStringLiteral("Click on the element to be used in the function"), this), "Label1",
      {120, 120, 7935, 255});
  functionLabel = PlaceNamed(new QLabel(QStringLiteral("FUNCTION_NAME"), this), "Label2",
                             {120, 390, 7935, 300});
  QFont bold = functionLabel->font();
  bold.setBold(true);
  functionLabel->setFont(bold);
  drawingSurface = PlaceNamed(new QFrame(this), "Picture1", {120, 720, 7935, 6375});
  drawingSurface->setAutoFillBackground(true);
  toolList = PlaceNamed(new QListWidget(this), "c1", {8280, 720, 2775, 2895});
  variableHintLabel = PlaceNamed(new QLabel(QStringLiteral("Double click to use a variable instead."), this),
                                 "Label3", {8280, 3690, 2775, 495});
  variableHintLabel->setWordWrap(true);
  variableList = PlaceNamed(new QListWidget(this), "tvar", {8280, 4260, 2775, 2835});
  for (QListWidget* l : {toolList, variableList}) l->setUniformItemSizes(true);
  hoverLabel = PlaceNamed(new QLabel(QStringLiteral("hi"), this), "ll", {120, 7245, 5295, 255});
  cancelButton = PlaceNamed(new QPushButton(QStringLiteral("Cancel"), this), "Command2",
                            {9840, 7200, 1215, 375});
  // Keeps Cancel from becoming the default button, so Enter does not cancel.
  cancelButton->setAutoDefault(false);

  connect(cancelButton, &QPushButton::clicked, this, [this] { Guarded([&] { reject(); }); });
  // Row is -1 when the list loses its selection. Selections made while Open fills the list are
  // skipped, so the tool is drawn only once.
  connect(toolList, &QListWidget::currentRowChanged, this, [this](int row) {
    Guarded([&] {
      if (opening_ || row < 0) return;
      ShowTool(FromQt(toolList->item(row)->text()));
    });
  });
  connect(variableList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem*) { Guarded([&] { PickVariable(); }); });
  // Runs after every widget and connection exists, because it fills the lists and selects a row.
  Guarded([&] { Open(); });
}

// Example: value " Tool 1 " gives the tool "tool 1", the title "Function on tool 1", and the row
// of "Tool 1" in the list, matched in any case.
void ElementPicker::Open() {
  const ListItems tools = LoadToolList(host_.Project());
  const PickerOpening o = OpenPicker(tools, exchange_.PickerValue, exchange_.PickerCaption);
  functionLabel->setText(ToQt(o.FunctionLabel));
  {
    // The first drawing is made once, below, not by the selection too.
    opening_ = true;
    toolList->addItems(ToQtList(tools));
    if (o.ToolRow >= 0) toolList->setCurrentRow(o.ToolRow);
    opening_ = false;
  }
  setWindowTitle(ToQt(o.Title));
  SetBackColor(drawingSurface, host_.Project().ToolsBackColor);
  ShowTool(o.Tool);
  exchange_.PickerCaption = o.Tool;
  LoadVariables();
}

// Resetting pressed_ stops a press on the old drawing from completing on the new one. The index
// map is rebuilt because drawn_ is replaced.
void ElementPicker::ShowTool(std::string_view tool) {
  const Text name = Trim(tool);
  exchange_.PickerCaption = name;
  pressed_ = 0;
  drawn_.clear();
  byControl_.clear();
  drawn_ = host_.DrawTool(drawingSurface, name, RenderRules::Picker());
  for (size_t i = 0; i < drawn_.size(); ++i) {
    QWidget* w = drawn_[i].Control;
    if (!w) continue;
    byControl_[w] = i;
    // Drawn controls take no mouse: the widget that holds them does.
    QObject* holder = w->parentWidget();
    // watched_ stops a holder shared by several controls, or kept across redraws, from getting the
    // filter more than once.
    if (holder && std::find(watched_.begin(), watched_.end(), holder) == watched_.end()) {
      holder->installEventFilter(this);
      watched_.push_back(holder);
    }
  }
}

void ElementPicker::LoadVariables() {
  variableList->clear();
  variableList->addItems(ToQtList(zel::PickerVariables(host_.Project())));
}

// Linear search; the first control drawn for that row, or nullptr when none was.
QWidget* ElementPicker::DrawnControl(int row) const {
  for (const SurfaceControl& d : drawn_)
    if (d.Row == row) return d.Control;
  return nullptr;
}

void ElementPicker::PickElement(int row) {
  // Rows outside 1..kElementRows are ignored. done_ ignores any pick after the first, for example
  // a release arriving after accept.
  if (done_ || row < 1 || row > kElementRows) return;
  done_ = true;
  exchange_.PickerValue = PickedName(host_.Project().ElementTable[row][kElementNameColumn]);
  accept();
}

void ElementPicker::PickVariable() {
  const QListWidgetItem* item = variableList->currentItem();
  // Does nothing when no variable is selected or a pick is already made.
  if (done_ || !item) return;
  done_ = true;
  exchange_.PickerValue = PickedName(FromQt(item->text()));
  accept();
}

void ElementPicker::Hover(int row) {
  if (row < 1 || row > kElementRows) return;
  hoverLabel->setText(ToQt(host_.Project().ElementTable[row][kElementNameColumn]));
}

void ElementPicker::reject() {
  // PickerValue is cleared only when nothing was picked, so closing after a pick keeps the pick.
  if (!done_) exchange_.PickerValue.clear();
  done_ = true;
  QDialog::reject();
}

const SurfaceControl* ElementPicker::ElementAt(QWidget* holder, const QPoint& pos) const {
  // Children stand in stacking order, the front one last.
  const QObjectList& children = holder->children();
  // Checks only direct children of the holder, with pos in the holder's coordinates. The first
  // visible child containing the point that belongs to the drawing wins.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* w = qobject_cast<QWidget*>(*it);
    if (!w || !w->isVisibleTo(holder) || !w->geometry().contains(pos)) continue;
    auto found = byControl_.find(w);
    if (found != byControl_.end()) return &drawn_[found->second];
  }
  return nullptr;
}

bool ElementPicker::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Events other than mouse presses, releases, double-clicks and moves go to the base class.
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
      type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
    return QDialog::eventFilter(watched, event);
  auto* holder = qobject_cast<QWidget*>(watched);
  if (!holder) return false;
  bool taken = false;
  Guarded([&] {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const SurfaceControl* hit = ElementAt(holder, mouse->position().toPoint());
    // A move only updates the hover text and is not consumed, so the holder still receives it.
    if (type == QEvent::MouseMove) {
      if (hit && hit->Kind != Family::Qonsole) Hover(hit->Row);
      return;
    }
    taken = true;
    // A click completes only when the left button is released over the same row it went down on.
    // Example: press on row 30 and release on row 30 picks 30; release on row 59 picks nothing.
    if (type == QEvent::MouseButtonRelease) {
      const int pressed = pressed_;
      pressed_ = 0;
      if (hit && mouse->button() == Qt::LeftButton && hit->Row == pressed) PickElement(pressed);
      return;
    }
    // A press or double-click always clears any earlier pending press first.
    pressed_ = 0;
    if (!hit) return;
    // A list is picked by any button going down; the others by a click.
    if (hit->Kind == Family::List) PickElement(hit->Row);
    else if (mouse->button() == Qt::LeftButton) pressed_ = hit->Row;
  });
  return taken;
}

void RunElementPicker(PickerExchange exchange, ActionEditorHost& host, QWidget* parent) {
  bool shown = false;
  // shown is set only when the dialog body runs to its end inside Guarded.
  Guarded([&] {
    ElementPicker picker(exchange, host, parent);
    picker.exec();
    shown = true;
  });
  // A picker that failed picked nothing: the tool name it was given is no pick.
  if (!shown) exchange.PickerValue.clear();
}

}  // namespace zel
