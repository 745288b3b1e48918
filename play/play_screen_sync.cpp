// Brings the play screen's widgets up to date with the session's state: the
// framed tool windows, the side menu, the panels and the debug panel.
#include "play/play_screen.h"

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

using namespace play_screen_parts;

namespace {

constexpr int32_t kSelectionBarColour = 0x2E2E2E;

// Moves and sizes a widget only when its twips differ, so a sync of an
// unchanged state costs no geometry change.
void Place(QWidget* w, double left, double top, double width, double height) {
  const TwipRect r = Twips(w);
  if (r.Left == left && r.Top == top && r.Width == width && r.Height == height) return;
  SetTwips(w, {left, top, width, height});
}

void Show(QWidget* w, bool visible) {
  if (w->isVisibleTo(w->parentWidget()) != visible) w->setVisible(visible);
}

}  // namespace

FramedBox* PlayScreen::MakeFrame(int k) {
  auto* box = new FramedBox(this);
  box->mimleft->setPixmap(titlePicture_);
  box->mimright->setPixmap(titlePicture_);
  box->mimmid->setPixmap(stretcherPicture_);
  for (QLabel* piece : {box->mimleft, box->mimright})
    FitTwipsToPixels(piece, titlePicture_.isNull() ? QSize(0, 0) : titlePicture_.size());
  // Drawing order: the end pieces show only their outer parts beside the
  // middle piece; caption, border and close mark lie on top.
  for (QWidget* piece : std::initializer_list<QWidget*>{box->mimright, box->mimleft, box->mimmid,
                                                        box->mimcaption, box->mimborder, box->mimexiter})
    piece->raise();
  box->TitlePressed = [this, box](QMouseEvent* e) {
    Handle([&] {
      if (ToolWindow* w = ModelOf(box)) StartDrag(box, *w, e);
    });
  };
  box->TitleMoved = [this, box](QMouseEvent* e) {
    if (dragging_) Guarded([&] { DragTo(box, e); });
  };
  box->TitleReleased = [this, box](QMouseEvent*) { Handle([&] { EndDrag(box); }); };
  if (k > 0) {
    box->CloseClicked = [this, k] {
      Handle([&] {
        if (ToolWindow* w = session_.Screen.Window(k)) UnloadBox(session_, w->Slot);
      });
    };
    box->Pressed = [this, k] { Handle([&] { SelectToolWindow(session_, k, false); }); };
    box->Moved = [this] { session_.Screen.ConsoleFocusIndex = 0; };
  }
  return box;
}

void PlayScreen::SyncFrame(FramedBox* box, const ToolWindow& w) {
  Place(box, w.Left, w.Top, w.Width, w.Height);
  if (box->property("zelBack").toInt() != w.BackColor || !box->property("zelBack").isValid()) {
    SetBackColour(box, w.BackColor);
    box->setProperty("zelBack", w.BackColor);
  }
  const bool framed = w.Slot > 0;
  Show(box->mimleft, framed);
  if (framed) MoveTwips(box->mimleft, 0, 0);
  Show(box->mimright, framed && w.RightVisible);
  if (framed) {
    const TwipRect r = Twips(box->mimright);
    if (r.Left != w.RightLeft || r.Top != 0) MoveTwips(box->mimright, w.RightLeft, 0);
  }
  Show(box->mimmid, framed);
  if (framed) Place(box->mimmid, 720, 0, w.MidWidth, TwipsHigh(stretcherPicture_, 0));
  const QString caption = ToQt(w.Caption);
  if (box->mimcaption->text() != caption) {
    box->mimcaption->setText(caption);
    box->mimcaption->adjustSize();
    FitTwipsToPixels(box->mimcaption, box->mimcaption->size());
  }
  Show(box->mimcaption, framed);
  if (framed) {
    const TwipRect r = Twips(box->mimcaption);
    if (r.Left != w.CaptionLeft || r.Top != w.CaptionTop)
      MoveTwips(box->mimcaption, w.CaptionLeft, w.CaptionTop);
  }
  Show(box->mimexiter, framed && w.ExiterVisible);
  if (framed) Place(box->mimexiter, w.ExiterLeft, w.ExiterTop, 375, 375);
  Show(box->mimborder, framed && w.BorderVisible);
  if (framed && w.BorderVisible) {
    box->mimborder->Colour = session_.Project.ToolsBorderColor;
    box->mimborder->LineWidth = w.BorderLine;
    Place(box->mimborder, 0, 0, w.BorderWidth, w.BorderHeight);
  }
  Show(box, w.Visible);
}

void PlayScreen::SyncSideMenu() {
  PlayState& ps = session_.Screen;
  const ToolWindow& panel = ps.SideMenuPanel;
  if (panel.Slot == 0) {
    if (sidemenu) Show(sidemenu, false);
    return;
  }
  const ProjectModel& p = session_.Project;
  if (!sidemenu) {
    sidemenu = MakeFrame(0);
    sidemenu->setObjectName(QStringLiteral("sidemenu"));
    sidemenusel = new QLabel(sidemenu);
    sidemenusel->setAutoFillBackground(true);
    SetBackColour(sidemenusel, kSelectionBarColour);
    sidemenusel->hide();
  }
  const int n = static_cast<int>(ps.SideMenu.size());
  const QFont font = SideMenuFont(p);
  while (static_cast<int>(sidemenul.size()) <= n) {
    const int i = static_cast<int>(sidemenul.size());
    auto* entry = new QLabel(sidemenu);
    entry->setFont(font);
    SetForeColour(entry, p.SideMenuForeColor);
    entry->setMouseTracking(true);
    entry->setProperty("zelEntry", i);
    sidemenul.push_back(entry);
    auto* lock = new QLabel(sidemenu);
    lock->setPixmap(lockPicture_);
    lock->hide();
    imlock.push_back(lock);
    auto* icon = new QLabel(sidemenu);
    icon->setPixmap(iconPicture_);
    icon->hide();
    mico.push_back(icon);
  }
  const SideMenuMeasures& m = ps.SideMenuSizes;
  for (int i = 1; i < static_cast<int>(sidemenul.size()); ++i) {
    QLabel* entry = sidemenul[i];
    if (i > n) {
      Show(entry, false);
      Show(imlock[i], false);
      Show(mico[i], false);
      continue;
    }
    const SideMenuEntry& e = ps.SideMenu[i - 1];
    const QString caption = ToQt(e.Caption);
    if (entry->text() != caption) entry->setText(caption);
    Place(entry, e.Left, e.Top, e.Width, e.Height);
    Show(entry, !e.Hidden);
    Place(imlock[i], e.LockLeft, e.LockTop, m.LockWidth, m.LockHeight);
    Show(imlock[i], e.Locked);
    Place(mico[i], e.IconLeft, e.IconTop, m.IconWidth, m.IconHeight);
    Show(mico[i], ps.SideMenuIcons && e.IconVisible);
  }
  Place(sidemenusel, ps.SideMenuSelLeft, ps.SideMenuSelTop, ps.SideMenuSelWidth, ps.SideMenuSelHeight);
  if (ps.SideMenuSelVisible && !sidemenusel->isVisibleTo(sidemenu)) sidemenusel->show();
  const int sel = ps.LastSideMenuSel;
  if (sel >= 1 && sel <= n && !ps.SideMenu[sel - 1].Locked && sidemenu->property("zelSel").toInt() != sel) {
    // The bar under the entry, its caption readable on it.
    sidemenusel->raise();
    sidemenul[sel]->raise();
    for (int i = 1; i <= n; ++i) imlock[i]->raise();
    sidemenu->setProperty("zelSel", sel);
  }
  SyncFrame(sidemenu, panel);
}

void PlayScreen::Sync() {
  syncPending_ = false;
  if (unloaded_) return;
  PlayState& ps = session_.Screen;
  for (int k = static_cast<int>(toolbox.size()); k < static_cast<int>(ps.toolbox.size()); ++k) {
    FramedBox* box = MakeFrame(k);
    box->setObjectName(QStringLiteral("toolbox"));
    toolbox.push_back(box);
  }
  for (size_t k = 1; k < toolbox.size(); ++k) {
    if (k < ps.toolbox.size()) SyncFrame(toolbox[k], ps.toolbox[k]);
    else Show(toolbox[k], false);
  }
  elements_->Sync(std::vector<QWidget*>(toolbox.begin(), toolbox.end()));
  quicklist->Sync();
  SyncSideMenu();
  for (int k : raiseOrder_)
    if (k >= 1 && k < static_cast<int>(toolbox.size())) toolbox[k]->raise();
  raiseOrder_.clear();
  Show(tooler, ps.ToolerVisible);
  if (ps.ToolerVisible) {
    Place(tooler, ps.ToolerLeft, ps.ToolerTop, ps.ToolerWidth, ps.ToolerHeight);
    if (ps.LastToolerSel >= 1 && ps.LastToolerSel < static_cast<int>(toolbox.size()))
      tooler->stackUnder(toolbox[ps.LastToolerSel]);
  }
  SyncPanels();
  Show(debugPanel, ps.DebugPanelVisible);
  if (ps.DebugPanelVisible) {
    DebugQueue->setText(ToQt(ps.DebugDepthCaption.empty() ? Text("0") : ps.DebugDepthCaption));
    DebugGun->setText(ToQt(ps.DebugQueueCaption.empty() ? Text("0") : ps.DebugQueueCaption));
    DebugQueue->adjustSize();
    DebugGun->adjustSize();
    SetTwips(debugPanel, {PixelsToTwipsX(width()) - 2400, 120, 2280, 1680});
    debugPanel->raise();
  }
}

void PlayScreen::SyncPanels() {
  PlayState& ps = session_.Screen;
  if (Top->Loaded()) {
    Top->SetVisible(ps.TopMenuVisible);
    if (!ps.TopMenuVisible && Top->DropDownOpen()) Top->SelMenu(999);
  }
  if (Clock->Loaded()) {
    Show(Clock->clock, ps.ClockVisible);
    if (ps.ClockVisible && !clockShown_) Clock->clock->raise();
    clockShown_ = ps.ClockVisible;
  }
  if (helpFrame) {
    ps.HelpPanel.Visible = ps.HelpVisible;
    SyncFrame(helpFrame, ps.HelpPanel);
    if (ps.HelpVisible && !helpShown_) helpFrame->raise();
    helpShown_ = ps.HelpVisible;
  }
  mbox->SyncFrom(ps.mbox);
  Timers->Sync();
}

}  // namespace zel
