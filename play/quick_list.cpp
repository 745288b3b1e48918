/*
 * Builds the quick-list panel in twips: a bordered panel whose list area holds kQuickListRows
 * caption labels, each with a red "X" label at its right, plus a highlight bar behind the last
 * hovered row. One event filter watches the list area and every label. Hovering a row moves the
 * bar. A release inside a row or an "X" runs the paste or delete through run_. Presses on the list
 * area or the panel surface drag the panel. Sync copies captions, position and visibility from the
 * play state, and DragTo writes the position back to it.
 */
#include "play/quick_list.h"

#include <QMouseEvent>

#include "platform/clipboard.h"
#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "play/element_model.h"
#include "play/frame_widgets.h"

namespace zel {

namespace {
constexpr int32_t kWidth = 4935, kHeight = 1695;
constexpr int32_t kRowHeight = 240, kRowWidth = 4470, kRowLeft = 60;
// The "X" is vertically centred on its row: its top is row top + 120 - 97.5 = row top + 22.5. It
// starts at 4440, before the row's right end at 60 + 4470 = 4530. It is created after its row, so
// it stacks above that 90-twip overlap and takes clicks there.
constexpr int32_t kDeleteWidth = 360, kDeleteHeight = 195, kDeleteLeft = 4440;
constexpr int32_t kRed = 0x0000FF;
}  // namespace

QuickListPanel::QuickListPanel(GameSession& session, QWidget* parent,
                               std::function<void(const QString&)> paste,
                               std::function<void(std::function<void()>)> run)
    : QWidget(parent), session_(session), paste_(std::move(paste)), run_(std::move(run)) {
  setObjectName(QStringLiteral("quicklist"));
  const ProjectModel& p = session.Project;
  setAutoFillBackground(true);
  SetBackColor(this, p.QuickListLook.BackColor);
  // The panel starts at left 240, top 0, until Sync moves it to the state's position.
  SetTwips(this, {240, 0, kWidth, kHeight});
  listArea = new QWidget(this);
  listArea->setObjectName(QStringLiteral("Picture1"));
  listArea->setAutoFillBackground(true);
  SetBackColor(listArea, p.QuickListLook.BackColor);
  SetTwips(listArea, {120, 120, 4755, 1455});
  listArea->installEventFilter(this);
  quicklistborder = new BorderShape(this);
  quicklistborder->Color = p.QuickListBorderColor;
  quicklistborder->LineWidth = 15;
  // The border is 15 twips narrower and shorter than the panel so its line stays inside it.
  SetTwips(quicklistborder, {0, 0, kWidth - 15, kHeight - 15});
  highlightBar = new QLabel(listArea);
  highlightBar->setAutoFillBackground(true);
  SetBackColor(highlightBar, p.QuickListSelColor);
  highlightBar->hide();
  QFont rowFont(QStringLiteral("Verdana"));
  rowFont.setPointSizeF(8);
  rowFont.setBold(true);
  // Slot 0 of each vector is a null placeholder so that row i sits at index i.
  rowLabels.assign(1, nullptr);
  deleteMarks.assign(1, nullptr);
  for (int i = 1; i <= kQuickListRows; ++i) {
    auto* row = new QLabel(listArea);
    row->setFont(rowFont);
    row->setTextFormat(Qt::PlainText);
    SetForeColor(row, p.QuickListLook.ForeColor);
    row->setMouseTracking(true);
    row->setProperty("zelRow", i);
    // Row i's top is (i - 1) * 240; for example, row 3 starts at 480.
    const int32_t top = (i - 1) * kRowHeight;
    SetTwips(row, {kRowLeft, static_cast<double>(top), kRowWidth, kRowHeight});
    row->installEventFilter(this);
    rowLabels.push_back(row);
    auto* del = new QLabel(QStringLiteral("X"), listArea);
    del->setAlignment(Qt::AlignCenter);
    del->setFont(rowFont);
    SetForeColor(del, kRed);
    del->setProperty("zelDelete", i);
    SetTwips(del, {kDeleteLeft, top + kRowHeight / 2.0 - kDeleteHeight / 2.0, kDeleteWidth, kDeleteHeight});
    del->installEventFilter(this);
    deleteMarks.push_back(del);
  }
  // The panel stays hidden until Sync finds both the state and the project showing it.
  hide();
}

void QuickListPanel::Sync() {
  const PlayState& ps = session_.Screen;
  for (int i = 1; i <= kQuickListRows; ++i) {
    const QString caption = ToQt(ps.QuickListCaption(i));
    // setText is called only on a change, so unchanged rows are not re-laid out on every sync.
    if (rowLabels[i]->text() != caption) rowLabels[i]->setText(caption);
  }
  const TwipRect r = Twips(this);
  // The panel moves only when its twip position differs from the state's. After a drag, DragTo has
  // already made them equal.
  if (r.Left != ps.QuickListLeft || r.Top != ps.QuickListTop)
    MoveTwips(this, ps.QuickListLeft, ps.QuickListTop);
  // Shown only where the project has a quick list.
  const bool visible = ps.QuickListVisible && session_.Project.QuickListOn;
  if (visible && !isVisible()) {
    show();
    // Raised when shown so it sits above sibling widgets already on the form.
    raise();
  } else if (!visible && isVisible()) {
    hide();
  }
}

void QuickListPanel::SetQSel(int index) {
  // lastSel_ starts at 0, so the first valid hover always places the bar.
  if (index == lastSel_ || index < 1 || index > kQuickListRows) return;
  lastSel_ = index;
  const TwipRect row = Twips(rowLabels[index]);
  // The bar reaches 20 twips above and below the row. lower() puts it beneath the row and "X"
  // labels in listArea, so their text shows over it.
  SetTwips(highlightBar, {0, row.Top - 20, row.Width, row.Height + 40});
  if (!highlightBar->isVisible()) highlightBar->show();
  highlightBar->lower();
}

void QuickListPanel::RowClicked(int index) {
  if (index < 1 || index > kQuickListRows) return;
  // The caption goes through the clipboard: it is set, then read back and turned into paste text
  // by QuickListPasteText. The clipboard keeps the caption after the click.
  SetClipboardText(ToQt(session_.Screen.QuickListCaption(index)));
  const Text text = QuickListPasteText(session_, FromQt(ClipboardText()));
  if (paste_) paste_(ToQt(text));
}

bool QuickListPanel::Drag(QMouseEvent* e) {
  // Moves are not taken here. Every press or release returns true, and a press that HeldDrag
  // accepts starts a drag whose moves go to DragTo.
  if (e->type() == QEvent::MouseMove) return false;
  if (e->type() == QEvent::MouseButtonPress &&
      drag_.Begin(this, *e, {[this](QPoint to) { DragTo(to); }, {}, {}}))
    raise();
  return true;
}

void QuickListPanel::DragTo(QPoint to) {
  PlayState& ps = session_.Screen;
  // The position is stored in the state first, so the next Sync sees it as current and does not
  // move the panel again.
  ps.QuickListLeft = static_cast<int32_t>(PixelsToTwipsX(to.x()));
  ps.QuickListTop = static_cast<int32_t>(PixelsToTwipsY(to.y()));
  MoveTwips(this, ps.QuickListLeft, ps.QuickListTop);
}

bool QuickListPanel::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
    return false;
  auto* e = static_cast<QMouseEvent*>(event);
  if (watched == listArea) return Drag(e);
  const QVariant row = watched->property("zelRow");
  if (row.isValid()) {
    // Hover selection runs under Guarded only, not through run_, so moving the mouse does not
    // trigger run_'s screen update.
    if (type == QEvent::MouseMove) Guarded([&] { SetQSel(row.toInt()); });
    // A click counts only when the release lands inside the label, so pressing and then leaving
    // the row cancels it.
    if (type == QEvent::MouseButtonRelease &&
        static_cast<QWidget*>(watched)->rect().contains(e->position().toPoint()))
      run_([&] { RowClicked(row.toInt()); });
    // Press and release are taken so they do not propagate to the list area and start a drag;
    // moves pass on to the label.
    return type != QEvent::MouseMove;
  }
  const QVariant del = watched->property("zelDelete");
  if (del.isValid()) {
    if (type == QEvent::MouseButtonRelease &&
        static_cast<QWidget*>(watched)->rect().contains(e->position().toPoint()))
      run_([&] { DeleteQuickListRow(session_.Screen, del.toInt()); });
    return true;
  }
  return false;
}

// The panel's own surface, outside the list area, drags the panel just as the list area does.
void QuickListPanel::mousePressEvent(QMouseEvent* event) { Drag(event); }
void QuickListPanel::mouseMoveEvent(QMouseEvent* event) { Drag(event); }
void QuickListPanel::mouseReleaseEvent(QMouseEvent* event) { Drag(event); }

}  // namespace zel
