// Brings the play screen's widgets up to date with the session's state: the
// framed tool windows, the side menu, the panels and the debug panel.
#include "play/play_screen.h"

#include <QMouseEvent>

#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "play/element_widgets.h"
#include "play/help_panel.h"
#include "play/message_box.h"
#include "play/play_screen_parts.h"
#include "play/play_timers.h"
#include "play/quick_list.h"
#include "play/top_menu.h"
#include "script/commands.h"

namespace zel {

namespace {

// Background of the highlight bar under the selected side-menu entry.
constexpr int32_t kSelectionBarColor = 0x2E2E2E;

// Moves and sizes a widget only when its twips differ, so a sync of an
// unchanged state costs no geometry change.
void PlaceIfMoved(QWidget* w, double left, double top, double width, double height) {
  const TwipRect r = Twips(w);
  // The twips are compared exactly, so syncing an unchanged state makes no SetTwips call.
  if (r.Left == left && r.Top == top && r.Width == width && r.Height == height) return;
  SetTwips(w, {left, top, width, height});
}

void Show(QWidget* w, bool visible) {
  // isVisibleTo(parent) reads the widget's own flag even while its parent is hidden, so setVisible
  // runs only on a real change.
  if (w->isVisibleTo(w->parentWidget()) != visible) w->setVisible(visible);
}

}  // namespace

// k is the tool window index. The side menu and help panel pass 0 and get no close, press or move
// handlers here.
FramedBox* PlayScreen::MakeFrame(int k) {
  auto* box = new FramedBox(this);
  box->leftPiece->setPixmap(titlePicture_);
  box->rightPiece->setPixmap(titlePicture_);
  box->middlePiece->setPixmap(stretcherPicture_);
  for (QLabel* piece : {box->leftPiece, box->rightPiece})
    FitTwipsToPixels(piece, titlePicture_.isNull() ? QSize(0, 0) : titlePicture_.size());
  // Drawing order: the end pieces show only their outer parts beside the
  // middle piece; caption, border and close mark lie on top.
  for (QWidget* piece : std::initializer_list<QWidget*>{box->rightPiece, box->leftPiece, box->middlePiece,
                                                        box->captionLabel, box->borderShape, box->exitMark})
    piece->raise();
  box->TitlePressed = [this, box](QMouseEvent* e) {
    Handle([&] {
      // A frame that no model matches is not dragged; StartDrag also refuses windows whose
      // position is locked.
      if (ToolWindow* w = ModelOf(box)) StartDrag(box, *w, *e);
    });
  };
  if (k > 0) {
    box->CloseClicked = [this, k] {
      Handle([&] {
        // Window(k) is looked up at click time, so a window removed since the frame was made is
        // skipped.
        if (ToolWindow* w = session_.Screen.Window(k)) UnloadBox(session_, w->Slot);
      });
    };
    box->Pressed = [this, k] { Handle([&] { SelectToolWindow(session_, k, false); }); };
    box->Moved = [this] { session_.Screen.QonsoleFocusIndex = 0; };
  }
  return box;
}

void PlayScreen::SyncFrame(FramedBox* box, const ToolWindow& w) {
  PlaceIfMoved(box, w.Left, w.Top, w.Width, w.Height);
  // The colour is cached in zelBack. The validity check makes the first sync set it even for
  // colour 0, which an unset property also reads as.
  if (box->property("zelBack").toInt() != w.BackColor || !box->property("zelBack").isValid()) {
    SetBackColor(box, w.BackColor);
    box->setProperty("zelBack", w.BackColor);
  }
  // A window with Slot 0 is shown bare, without title pieces, caption, close mark or border.
  const bool framed = w.Slot > 0;
  Show(box->leftPiece, framed);
  if (framed) MoveTwips(box->leftPiece, 0, 0);
  Show(box->rightPiece, framed && w.RightVisible);
  if (framed) {
    const TwipRect r = Twips(box->rightPiece);
    if (r.Left != w.RightLeft || r.Top != 0) MoveTwips(box->rightPiece, w.RightLeft, 0);
  }
  Show(box->middlePiece, framed);
  // The middle piece starts 720 twips in and is as high as the stretcher picture, or 0 when there
  // is none.
  if (framed) PlaceIfMoved(box->middlePiece, 720, 0, w.MidWidth, TwipsHigh(stretcherPicture_, 0));
  const QString caption = ToQt(w.Caption);
  if (box->captionLabel->text() != caption) {
    box->captionLabel->setText(caption);
    // The caption label is resized only when its text changes.
    box->captionLabel->adjustSize();
    FitTwipsToPixels(box->captionLabel, box->captionLabel->size());
  }
  Show(box->captionLabel, framed);
  if (framed) {
    const TwipRect r = Twips(box->captionLabel);
    if (r.Left != w.CaptionLeft || r.Top != w.CaptionTop)
      MoveTwips(box->captionLabel, w.CaptionLeft, w.CaptionTop);
  }
  Show(box->exitMark, framed && w.ExiterVisible);
  // The close mark is always 375 by 375 twips.
  if (framed) PlaceIfMoved(box->exitMark, w.ExiterLeft, w.ExiterTop, 375, 375);
  Show(box->borderShape, framed && w.BorderVisible);
  if (framed && w.BorderVisible) {
    box->borderShape->Color = session_.Project.ToolsBorderColor;
    box->borderShape->LineWidth = w.BorderLine;
    PlaceIfMoved(box->borderShape, 0, 0, w.BorderWidth, w.BorderHeight);
  }
  // The frame's own visibility is set last, after all its pieces.
  Show(box, w.Visible);
}

void PlayScreen::SyncSideMenu() {
  PlayState& ps = session_.Screen;
  const ToolWindow& panel = ps.SideMenuPanel;
  // Without a slot the side menu frame is only hidden, not destroyed.
  if (panel.Slot == 0) {
    if (sideMenuFrame_) Show(sideMenuFrame_, false);
    return;
  }
  const ProjectModel& p = session_.Project;
  // The frame and highlight bar are made at the first sync that has a side menu.
  if (!sideMenuFrame_) {
    sideMenuFrame_ = MakeFrame(0);
    sideMenuFrame_->setObjectName(QStringLiteral("sidemenu"));
    highlightBar_ = new QLabel(sideMenuFrame_);
    highlightBar_->setObjectName(QStringLiteral("sidemenusel"));
    highlightBar_->setAutoFillBackground(true);
    SetBackColor(highlightBar_, kSelectionBarColor);
    highlightBar_->hide();
  }
  const int n = static_cast<int>(ps.SideMenu.size());
  const QFont font = SideMenuFont(p);
  // Grows the families to n + 1 members because index 0 is unused; with n = 3 and size 1 it makes
  // entries 1 to 3. Font and colour are set only when an entry is made.
  while (static_cast<int>(sideMenuEntries_.size()) <= n) {
    const int i = static_cast<int>(sideMenuEntries_.size());
    auto* entry = new QLabel(sideMenuFrame_);
    entry->setFont(font);
    SetForeColor(entry, p.SideMenuLook.ForeColor);
    entry->setMouseTracking(true);
    entry->setProperty("zelEntry", i);
    sideMenuEntries_.push_back(entry);
    auto* lock = new QLabel(sideMenuFrame_);
    lock->setPixmap(lockPicture_);
    lock->hide();
    lockIcons_.push_back(lock);
    auto* icon = new QLabel(sideMenuFrame_);
    icon->setPixmap(iconPicture_);
    icon->hide();
    toolIcons_.push_back(icon);
  }
  const SideMenuMeasures& m = ps.SideMenuSizes;
  for (int i = 1; i < static_cast<int>(sideMenuEntries_.size()); ++i) {
    QLabel* entry = sideMenuEntries_[i];
    // Entries beyond the current menu are hidden, never deleted.
    if (i > n) {
      Show(entry, false);
      Show(lockIcons_[i], false);
      Show(toolIcons_[i], false);
      continue;
    }
    // Widget i shows menu item i - 1.
    const SideMenuEntry& e = ps.SideMenu[i - 1];
    const QString caption = ToQt(e.Caption);
    if (entry->text() != caption) entry->setText(caption);
    PlaceIfMoved(entry, e.Left, e.Top, e.Width, e.Height);
    Show(entry, !e.Hidden);
    PlaceIfMoved(lockIcons_[i], e.LockLeft, e.LockTop, m.LockWidth, m.LockHeight);
    Show(lockIcons_[i], e.Locked);
    PlaceIfMoved(toolIcons_[i], e.IconLeft, e.IconTop, m.IconWidth, m.IconHeight);
    Show(toolIcons_[i], ps.SideMenuIcons && e.IconVisible);
  }
  PlaceIfMoved(highlightBar_, ps.SideMenuSelLeft, ps.SideMenuSelTop, ps.SideMenuSelWidth,
               ps.SideMenuSelHeight);
  if (ps.SideMenuSelVisible && !highlightBar_->isVisibleTo(sideMenuFrame_)) highlightBar_->show();
  const int sel = ps.LastSideMenuSel;
  // Restacks only when the selection changes, as remembered in zelSel; a locked selection is not
  // restacked. The bar goes up, then the entry above it, then every lock icon above both.
  if (sel >= 1 && sel <= n && !ps.SideMenu[sel - 1].Locked &&
      sideMenuFrame_->property("zelSel").toInt() != sel) {
    // The bar under the entry, its caption readable on it.
    highlightBar_->raise();
    sideMenuEntries_[sel]->raise();
    for (int i = 1; i <= n; ++i) lockIcons_[i]->raise();
    sideMenuFrame_->setProperty("zelSel", sel);
  }
  SyncFrame(sideMenuFrame_, panel);
}

void PlayScreen::Sync() {
  // Cleared even when unloaded, so a later ScheduleSync can ask for a sync again.
  syncPending_ = false;
  if (unloaded_) return;
  PlayState& ps = session_.Screen;
  // Makes frames for tool windows that have none yet: a toolFrames_ of size 1 and 3 tool windows
  // gives frames 1 and 2.
  for (int k = static_cast<int>(toolFrames_.size()); k < static_cast<int>(ps.ToolWindows.size()); ++k) {
    FramedBox* box = MakeFrame(k);
    box->setObjectName(QStringLiteral("toolbox"));
    toolFrames_.push_back(box);
  }
  for (size_t k = 1; k < toolFrames_.size(); ++k) {
    if (k < ps.ToolWindows.size()) SyncFrame(toolFrames_[k], ps.ToolWindows[k]);
    else Show(toolFrames_[k], false);
  }
  // The elements get a copy of the frames, null member 0 included.
  elements_->Sync(std::vector<QWidget*>(toolFrames_.begin(), toolFrames_.end()));
  quickListPanel_->Sync();
  SyncSideMenu();
  // The queued windows are raised in order after syncing, so the last one ends on top; indexes out
  // of range are skipped.
  for (int k : raiseOrder_)
    if (k >= 1 && k < static_cast<int>(toolFrames_.size())) toolFrames_[k]->raise();
  raiseOrder_.clear();
  Show(selectionFrame_, ps.SelectionFrameVisible);
  if (ps.SelectionFrameVisible) {
    PlaceIfMoved(selectionFrame_, ps.ToolerLeft, ps.ToolerTop, ps.ToolerWidth, ps.ToolerHeight);
    if (ps.LastFramedTool >= 1 && ps.LastFramedTool < static_cast<int>(toolFrames_.size()))
      selectionFrame_->stackUnder(toolFrames_[ps.LastFramedTool]);
  }
  SyncPanels();
  Show(debugPanel_, ps.DebugPanelVisible);
  if (ps.DebugPanelVisible) {
    // An empty caption shows as "0".
    debugQueueLabel_->setText(ToQt(ps.DebugDepthCaption.empty() ? Text("0") : ps.DebugDepthCaption));
    debugGunLabel_->setText(ToQt(ps.DebugQueueCaption.empty() ? Text("0") : ps.DebugQueueCaption));
    debugQueueLabel_->adjustSize();
    debugGunLabel_->adjustSize();
    // 2400 twips in from the right edge and 120 from the top, 2280 by 1680 twips, raised at every
    // sync.
    SetTwips(debugPanel_, {PixelsToTwipsX(width()) - 2400, 120, 2280, 1680});
    debugPanel_->raise();
  }
}

void PlayScreen::SyncPanels() {
  PlayState& ps = session_.Screen;
  if (topMenu_->Loaded()) {
    topMenu_->SetVisible(ps.TopMenuVisible);
    // Hiding the top menu also leaves any drop-down that is open.
    if (!ps.TopMenuVisible && topMenu_->DropDownOpen()) topMenu_->SelMenu(999);
  }
  if (clock_->Loaded()) {
    Show(clock_->clock, ps.ClockVisible);
    // Raised only when it goes from hidden to shown, so it does not jump above later windows at
    // every sync.
    if (ps.ClockVisible && !clockShown_) clock_->clock->raise();
    clockShown_ = ps.ClockVisible;
  }
  if (helpFrame_) {
    // SyncFrame reads Visible, so HelpVisible is copied into the panel's model first.
    ps.HelpPanel.Visible = ps.HelpVisible;
    SyncFrame(helpFrame_, ps.HelpPanel);
    if (ps.HelpVisible && !helpShown_) helpFrame_->raise();
    helpShown_ = ps.HelpVisible;
  }
  messageBox_->SyncFrom(ps.Message);
  timers_->Sync();
}

}  // namespace zel
