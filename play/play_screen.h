#pragma once
// PlayScreen (form zzMain): the full-screen, frameless, black window of
// one game session. Its widgets are a view of the session's PlayState; every
// handler changes the state through the model and then brings the widgets
// up to date in one incremental pass.
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "game/menu_hooks.h"
#include "platform/held_drag.h"
#include "play/frame_widgets.h"
#include "play/play_model.h"
#include "popup/popup_menus.h"
#include "script/session.h"
#include "script/view.h"

namespace zel {

class MessageBoxes;
class TopMenu;
class HelpPanel;
class PlayClock;
class PlayMessageBox;
class PlayTimers;
class ElementViews;
class QuickListPanel;
class ScreenDynamics;

class PlayScreen : public QWidget, public ScriptView, public QuickListPopupTarget {
  Q_OBJECT
 public:
  // backToMenu shows the main menu again and starts its music.
  PlayScreen(GameSession& session, std::function<void()> backToMenu, PlayScreenBuilders* builders = nullptr,
             MessageBoxes* boxes = nullptr, QWidget* parent = nullptr);
  ~PlayScreen() override;

  // Leaves the game: saves the profile, unloads and hands back to the menu.
  void ExitGame();
  // Removes the play screen from outside: nothing saved, the menu not called.
  void Unload();
  bool IsUnloaded() const { return unloaded_; }
  GameSession& Session() { return session_; }

  // ---- ScriptView ----
  void DoEvents() override;
  void SetFocus(Family family, int index) override;
  void BringToolToFront(int windowIndex) override;
  void ResetPic() override;
  void Repaint() override;
  Text AskQuestion(std::string_view question, std::string_view button1, std::string_view button2) override;
  void ShowInfo(std::string_view title, std::string_view text) override;
  int32_t TextWidth(const FontLook& look, const FontTemplate& design, std::string_view caption) override;
  void Sleep(int64_t milliseconds) override;
  void ShowDebugPanel(bool visible) override;
  void UnloadPlayScreen() override;
  void RedrawQonsole(int qonsoleIndex, int slot) override;

  // ---- QuickListPopupTarget: the entries of mnuquicklist ----
  void AddQuickListServer() override;
  void AddQuickListText() override;
  // The play screen's own popup-menu host.
  PopupMenuHost& Popups() { return *popups_; }
  ElementViews& Elements() { return *elements_; }

  // Brings the widgets up to date with the state now.
  void Sync();

  // ---- Panels and services the load builds ----
  void LoadTopMenu();
  void LoadClock();
  void LoadHelpPanel();
  // The next game track (musicRestartTimer and the load).
  void PlayNextGameTrack();
  // What a top-menu item's command does.
  void ActivateTopMenuCommand(const Text& command);
  // The quick-list panel shown and brought to the front.
  void ShowQuickList();
  void LoadDynamics(int slot);
  void ApplyQuantumLocks(int slot);

  // ---- Parts with many members or no widget of their own; a single
  // control is found by its objectName ----
  // The widget of element row `index`; nullptr when it has none.
  QWidget* ElementWidget(int index) const;
  // The frame of tool window k (from 1); nullptr when none was made.
  FramedBox* ToolFrame(int k) const;
  int ToolFrameCount() const { return static_cast<int>(toolFrames_.size()) - 1; }
  // Side-menu entry i (from 1) and its lock icon; nullptr when there is none.
  QLabel* SideMenuEntryLabel(int i) const;
  QLabel* SideMenuLockIcon(int i) const;
  TopMenu& Menu() { return *topMenu_; }
  PlayClock& Clock() { return *clock_; }
  PlayTimers& Timers() { return *timers_; }
  // Both nullptr until the load builds them.
  HelpPanel* Help() { return helpPanel_; }
  ScreenDynamics* Dynamics() { return dynamics_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // Runs a handler's work kept from the event loop, then syncs the widgets.
  template <typename F>
  void Handle(F&& work);
  void LoadScreen();
  void Activate();
  // A key that reached the screen: true when it goes no further (Esc, or
  // the message box hidden).
  bool PlayScreenKey(int keyCode, int shift);
  bool SideMenuEvent(QLabel* entry, QMouseEvent* event);
  bool KeyFilter(QObject* watched, QKeyEvent* key);
  void Autosave();
  void LoadPictures();
  FramedBox* MakeFrame(int k);
  void SyncFrame(FramedBox* box, const ToolWindow& w);
  void SyncSideMenu();
  // Dragging a framed window by its title: a press takes it (unless it is
  // held in place), moves carry it and the release of the button that took
  // it frames it where it lands.
  void StartDrag(FramedBox* box, const ToolWindow& w, const QMouseEvent& press);
  void DragTo(FramedBox* box, QPoint to);
  void FrameDropped(FramedBox* box);
  ToolWindow* ModelOf(FramedBox* box);
  void ScheduleSync();
  void SyncPanels();
  // Unloads: the state goes, the window hides and is deleted later.
  void Leave(bool toMenu);

  GameSession& session_;
  std::function<void()> backToMenu_;
  class OwnBuilders;
  std::unique_ptr<OwnBuilders> ownBuilders_;
  PlayScreenBuilders* builders_;
  MessageBoxes* boxes_;
  QPixmap titlePicture_, stretcherPicture_, lockPicture_, iconPicture_;
  bool backgroundLoaded_ = false;  // the project's background picture read
  bool unloaded_ = false;
  // Handlers of this window on the stack: a question box or message box they
  // opened is its child, so the window goes only once the last has returned.
  int handling_ = 0;
  bool deleteScheduled_ = false;
  void DeleteWhenIdle();
  // False until the chosen profile has been read, and when it could not be:
  // the saved one is never overwritten by a session that lacks it.
  bool profileLoaded_ = false;
  bool syncPending_ = false;
  std::vector<int> raiseOrder_;                 // tool windows to bring to the front, in order
  HeldDrag drag_{LostDrag::EndsWhereItStands};  // the framed window being dragged
  std::unique_ptr<PopupMenuHost> popups_;
  std::unique_ptr<ElementViews> elements_;
  int32_t gameTrackIndex_ = 0;
  bool helpShown_ = false, clockShown_ = false;

  // ---- Controls; a single one has an objectName tests find it by ----
  BackgroundBox* background_ = nullptr;  // the stretched background picture
  QWidget* selectionFrame_ = nullptr;    // around the tool window selected last
  FramedBox* sideMenuFrame_ = nullptr;
  QLabel* highlightBar_ = nullptr;  // under the selected side-menu entry
  // Member i is side-menu entry i; 0 unused.
  std::vector<QLabel*> sideMenuEntries_, lockIcons_, toolIcons_;
  std::vector<FramedBox*> toolFrames_;  // member k is tool window k; 0 unused
  QWidget* debugPanel_ = nullptr;
  QLabel *debugQueueLabel_ = nullptr, *debugGunLabel_ = nullptr, *debugBonusLabel_ = nullptr;
  QPushButton* debugBonusButton_ = nullptr;
  QTimer* autosaveTimer_ = nullptr;
  FramedBox* helpFrame_ = nullptr;
  PlayMessageBox* messageBox_ = nullptr;
  QuickListPanel* quickListPanel_ = nullptr;
  // Widgets of elements, by element index, as the element drawing makes them.
  std::vector<QWidget*> elementWidgets_;
  // Parts without a widget of their own.
  TopMenu* topMenu_ = nullptr;
  HelpPanel* helpPanel_ = nullptr;
  PlayClock* clock_ = nullptr;
  PlayTimers* timers_ = nullptr;
  ScreenDynamics* dynamics_ = nullptr;  // made at the first load
};

// Keeps the one play screen of a game runtime.
class PlayScreens : public PlayScreenHost {
 public:
  explicit PlayScreens(MessageBoxes* boxes = nullptr) : boxes_(boxes) {}
  ~PlayScreens() override;
  bool ShowPlayScreen(GameSession& session, std::function<void()> backToMenu) override;
  void UnloadPlayScreen() override;
  PlayScreen* Current() const { return current_; }

 private:
  MessageBoxes* boxes_;
  QPointer<PlayScreen> current_;
};

}  // namespace zel
