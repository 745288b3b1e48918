/*
 * Places dynamics on an editor mock-up widget. Each dynamic in the project's DynamicTable gets a
 * DynamicBox frame, keyed by a box number from 1; number 0 is a hidden template. A left-button
 * press starts drag_, FollowDrag keeps the box inside the mock-up, and Dropped writes the new
 * place into the record's fields 5 and 6. Other buttons open a popup through setup_.Popups.
 * NewDynamic, QuantumLock and DeleteDynamic run dialogs and edit the tables through the
 * placement_model functions, while LoadDynamic and UnloadDynamics only create or remove frames.
 */
#include "dynamicsdesign/dynamic_placement.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "core/text.h"
#include "dynamics/placement_model.h"
#include "dynamicsdesign/dynamics_dialog.h"
#include "dynamicsdesign/quantum_position_dialog.h"
#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

constexpr char kBoxNumber[] = "BoxNumber";
// A box of no size still shows something to take hold of.
constexpr int kGripPixels = 6;

// A dynamic's box, with its small picture painted in the corner.
class DynamicBox : public QFrame {
 public:
  // The picture is not owned; the placement's picture_ is shared by every box.
  DynamicBox(QWidget* parent, const QPixmap* picture) : QFrame(parent), picture_(picture) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    if (!picture_ || picture_->isNull()) return;
    QPainter p(this);
    // The picture is drawn at (1,1), just inside the frame's border.
    p.drawPixmap(1, 1, *picture_);
  }

 private:
  const QPixmap* picture_;
};

}  // namespace

DynamicPlacement::DynamicPlacement(DynamicPlacementSetup setup)
    : setup_(std::move(setup)), mockup_(setup_.Mockup) {
  // When the setup gives no dialog callbacks, the standard dialogs are used.
  if (!setup_.DynamicsDialog) {
    setup_.DynamicsDialog = [this](QWidget* parent) {
      return RunDynamicsDialog(*setup_.Exchange, *setup_.Boxes, setup_.Project->ToolsBackColor, parent);
    };
  }
  if (!setup_.PositionDialog)
    setup_.PositionDialog = [](QWidget* parent) { return RunQuantumPositionDialog(parent); };
  // Without a mock-up there is no template, and Box(0) is null.
  if (!mockup_) return;
  template_ = MakeTwips<QFrame>(mockup_, "d", {0, 0, 495, 375});
  template_->setAutoFillBackground(true);
  SetBackColor(template_, setup_.BoxColor);
  template_->hide();
  if (setup_.BoxPicture)
    picture_ = mockup_->style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(12, 12);
}

DynamicPlacement::~DynamicPlacement() = default;

double DynamicPlacement::MockWidth() const { return mockup_ ? Twips(mockup_).Width : 0; }
double DynamicPlacement::MockHeight() const { return mockup_ ? Twips(mockup_).Height : 0; }
PlacementMockup DynamicPlacement::MockupSize() const {
  return {MockWidth(), MockHeight(), setup_.ScreenWidth, setup_.ScreenHeight};
}

QFrame* DynamicPlacement::Box(int16_t n) const {
  if (n == 0) return template_;
  auto it = boxes_.find(n);
  // The QPointer makes a frame that has already been deleted read as null.
  return it == boxes_.end() ? nullptr : it->second.data();
}

int16_t DynamicPlacement::SlotOf(int16_t box) const {
  QFrame* b = Box(box);
  if (!b || box == 0) return 0;
  int slot = b->property("Tag").toInt();
  // Tag is stored as text. Values outside 1 to 99 read as 0, meaning there is no slot.
  return static_cast<int16_t>(slot >= 1 && slot <= 99 ? slot : 0);
}

void DynamicPlacement::Inform(const char* text, const char* title) {
  setup_.Boxes->Inform(QString::fromLatin1(text), QString::fromLatin1(title), MsgIcon::Information,
                       mockup_ ? mockup_->window() : nullptr);
}

void DynamicPlacement::NewDynamic() {
  Text result = Trim(setup_.DynamicsDialog(mockup_ ? mockup_->window() : nullptr));
  // An empty dialog answer means the dialog was cancelled, and nothing is added.
  if (result.empty()) return;
  Text record = PrefixedDynamic(setup_.Prefix, result);
  std::optional<int> slot = AddDynamic(*setup_.Project, record);
  if (!slot) {
    Inform(kDynamicTableFull, "New Dynamic");
    return;
  }
  LoadDynamic(static_cast<int16_t>(*slot));
}

void DynamicPlacement::LoadDynamic(int16_t slot) {
  if (!mockup_ || slot < 1 || slot > 99) return;
  Text record = Trim(setup_.Project->DynamicTable[slot]);
  if (record.empty()) return;
  int16_t n = 1;
  while (Box(n)) ++n;
  auto* box = new DynamicBox(mockup_, setup_.BoxPicture ? &picture_ : nullptr);
  box->setObjectName(QStringLiteral("d"));
  box->setAutoFillBackground(true);
  box->setFrameShape(QFrame::Box);
  SetBackColor(box, setup_.BoxColor);
  box->setProperty("Tag", QString::number(slot));
  box->setProperty(kBoxNumber, static_cast<int>(n));
  box->setMinimumSize(kGripPixels, kGripPixels);
  box->setCursor(Qt::SizeAllCursor);
  // The box stands where the game shows the dynamic.
  const PlacementBox b = DynamicOnMockup(record, MockupSize(), *setup_.Project);
  // Negative sizes are clamped to 0; the minimum size keeps a grip.
  SetTwips(box, {double(b.Left), double(b.Top), double(std::max(b.Width, 0)), double(std::max(b.Height, 0))});
  box->installEventFilter(this);
  boxes_[n] = box;
  box->show();
  box->raise();
}

void DynamicPlacement::Dropped(int16_t box) {
  QFrame* b = Box(box);
  int16_t slot = SlotOf(box);
  if (!b || slot == 0) return;
  TwipRect at = Twips(b);
  Text& record = setup_.Project->DynamicTable[slot];
  // The record is rewritten in place in the table, with the place converted from mock-up twips by
  // DroppedPlace.
  const PlacementBox place = DroppedPlace(record, at.Left, at.Top, MockupSize(), *setup_.Project);
  record = MovedDynamicRecord(record, place.Left, place.Top);
}

void DynamicPlacement::BoxPressed(int16_t box, Qt::MouseButton button, QPoint global) {
  if (button != Qt::RightButton || !setup_.Popups) return;
  // The "main" prefix uses the play screen's popup, and any other prefix uses the menu screen's.
  // The box number is stored for the popup's handler.
  if (setup_.Prefix == "main") {
    setup_.Popups->PopupMainDynamicSlot = box;
    setup_.Popups->Popup(PopupMenuId::PlayScreenDynamic, global);
  } else {
    setup_.Popups->PopupMenuDynamicSlot = box;
    setup_.Popups->Popup(PopupMenuId::MenuScreenDynamic, global);
  }
}

void DynamicPlacement::QuantumLock(int16_t box) {
  int16_t slot = SlotOf(box);
  if (slot == 0) return;
  Text position = setup_.PositionDialog(mockup_ ? mockup_->window() : nullptr);
  // The old position goes whatever the answer; a cancel is how it is removed.
  const Text record = setup_.Project->DynamicTable[slot];
  // Entries are matched on the lowered, trimmed record.
  RemoveQuantumLocks(*setup_.Project, LowerTrim(record));
  position = Trim(position);
  if (position.empty()) {
    Inform(kPositionCancelled, "Notes para usted.");
    return;
  }
  if (!AddQuantumLock(*setup_.Project, QuantumLockEntryFor(record, position))) {
    Inform(kQuantumLockTableFull, "Quantum Position");
    return;
  }
  Inform(kPositionSaved, "Quantum Position");
  DoEvents();
}

// The template, box 0, is never deleted. A box with no slot only loses its frame.
void DynamicPlacement::DeleteDynamic(int16_t box) {
  if (!setup_.Boxes->AskYesNo(QString::fromLatin1(kRemoveDynamic), QStringLiteral("Delete?"),
                              MsgIcon::Information, mockup_ ? mockup_->window() : nullptr))
    return;
  int16_t slot = SlotOf(box);
  if (QFrame* b = Box(box); b && box != 0) {
    // An ongoing drag of this frame is abandoned so that it does not refer to a frame being
    // deleted.
    if (drag_.Widget() == b) drag_.GiveUp();
    boxes_.erase(box);
    b->hide();
    b->deleteLater();
  }
  if (slot == 0) return;
  RemoveQuantumLocks(*setup_.Project, setup_.Project->DynamicTable[slot]);
  setup_.Project->DynamicTable[slot].clear();
}

void DynamicPlacement::UnloadDynamics() {
  // Only the frames go; the table keeps every record.
  drag_.GiveUp();
  for (auto& [n, b] : boxes_) {
    if (!b) continue;
    b->hide();
    b->deleteLater();
  }
  boxes_.clear();
}

bool DynamicPlacement::eventFilter(QObject* watched, QEvent* event) {
  auto* frame = qobject_cast<QFrame*>(watched);
  // Only frames that carry a box number are handled here; events for any other object are passed
  // on.
  if (!frame || !frame->property(kBoxNumber).isValid()) return QObject::eventFilter(watched, event);
  const auto n = static_cast<int16_t>(frame->property(kBoxNumber).toInt());
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        // The drag gets a move callback and a drop callback; the drop writes the record when the
        // drag ends.
        drag_.Begin(frame, *mouse,
                    {[this, frame](QPoint to) { FollowDrag(frame, to); }, [this, n] { Dropped(n); }, {}});
        frame->raise();
      } else {
        QPoint global = mouse->globalPosition().toPoint();
        Guarded([&] { BoxPressed(n, mouse->button(), global); });
      }
      return true;
    }
    case QEvent::MouseMove:
    // Moves and releases are consumed so that they do not reach the frame or the mock-up.
    case QEvent::MouseButtonRelease: return true;
    default: return QObject::eventFilter(watched, event);
  }
}

void DynamicPlacement::FollowDrag(QFrame* box, QPoint to) {
  if (!mockup_) return;
  // The box stays within the mock-up.
  to.setX(std::clamp(to.x(), 0, std::max(0, mockup_->width() - box->width())));
  to.setY(std::clamp(to.y(), 0, std::max(0, mockup_->height() - box->height())));
  MoveTwips(box, PixelsToTwipsX(to.x()), PixelsToTwipsY(to.y()));
}

}  // namespace zel
