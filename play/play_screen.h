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
  void ExitMe();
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
  int32_t TextWidth(std::string_view fontName, std::string_view fontSize, bool bold, bool italic,
                    std::string_view caption) override;
  void Sleep(int64_t milliseconds) override;
  void ShowDebugPanel(bool visible) override;
  void UnloadPlayScreen() override;
  void ConsolePrint(int qonsoleIndex, int slot) override;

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
  void LoadHelper();
  // PlayMenuTrack: the next game track (musicRestartTimer and the load).
  void PlayMenuTrack();
  // What a top-menu item's command does.
  void ActivateTopMenuCommand(const Text& command);
  // The quick-list panel shown and brought to the front.
  void ShowQuickList();

  // ---- Controls, named as the form names them ----
  BackgroundBox* bgim = nullptr;
  QWidget* tooler = nullptr;
  FramedBox* sidemenu = nullptr;
  QLabel* sidemenusel = nullptr;
  std::vector<QLabel*> sidemenul, imlock, mico;  // member i is entry i; 0 unused
  std::vector<FramedBox*> toolbox;               // member k is tool window k; 0 unused
  QWidget* debugPanel = nullptr;                 // the debug panel
  QLabel *DebugQueue = nullptr, *DebugGun = nullptr, *debugBonusLabel = nullptr;
  QPushButton* debugBonusButton = nullptr;
  QTimer* tmrAutosave = nullptr;
  TopMenu* Top = nullptr;
  FramedBox* helpFrame = nullptr;
  HelpPanel* helpPanel = nullptr;
  PlayClock* Clock = nullptr;
  PlayMessageBox* mbox = nullptr;
  PlayTimers* Timers = nullptr;
  // Widgets of elements, by element index, as the element drawing makes them.
  std::vector<QWidget*> ElementWidgets;
  QuickListPanel* quicklist = nullptr;
  // The play screen's dynamics, made at the first load.
  ScreenDynamics* Dynamics = nullptr;
  void LoadDynamics(int slot);
  void ApplyQuantumLocks(int slot);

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
  // True when the key goes no further (Esc, or the message box hidden).
  bool KeyDown(int keyCode, int shift);
  bool SideMenuEvent(QLabel* entry, QMouseEvent* event);
  bool KeyFilter(QObject* watched, QKeyEvent* key);
  void Autosave();
  void LoadPictures();
  FramedBox* MakeFrame(int k);
  void SyncFrame(FramedBox* box, const ToolWindow& w);
  void SyncSideMenu();
  void StartDrag(FramedBox* box, const ToolWindow& w, QMouseEvent* e);
  void DragTo(FramedBox* box, QMouseEvent* e);
  void EndDrag(FramedBox* box);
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
  bool backgroundLoaded_ = false;  // picHidden.Tag "loaded"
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
  std::vector<int> raiseOrder_;  // tool windows to bring to the front, in order
  QPoint dragOffset_;
  bool dragging_ = false;
  std::unique_ptr<PopupMenuHost> popups_;
  std::unique_ptr<ElementViews> elements_;
  int32_t GameTrackIndex = 0;
  bool helpShown_ = false, clockShown_ = false;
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
