#pragma once
// The main menu window (form zzMenu): full screen, borderless, over the project's menu
// background, with the text menu or the image menu, the free images and
// labels of the menu screen and the corner logo. One per game session.
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/menu_store.h"
#include "core/text.h"
#include "game/menu_hooks.h"

namespace zel {

class GameHost;
class GameSession;
class MessageBoxes;

// What the menu needs from the session that runs it.
struct MenuEnvironment {
  GameSession* Session = nullptr;
  const ScreenMetrics* Screen = nullptr;
  GameHost* Host = nullptr;
  MessageBoxes* Boxes = nullptr;
  MenuDialogs* Dialogs = nullptr;    // none: the entries open nothing
  MenuDynamics* Dynamics = nullptr;  // none: no menu-screen dynamics
  // Only where the display can really be switched is the player offered it.
  bool CanSwitchDisplay = false;
  // Opens the game's web page, false when it could not; OpenUrl when empty.
  std::function<bool(std::string_view)> OpenPage;
  // The project to load; none: the one Data/pname.dat names.
  std::optional<Text> ProjectName;
  // Unloads the play screen when it is loaded; nothing when empty.
  std::function<void()> UnloadPlayScreen;
  // Called at each activation (the runtime unloads the splash there).
  std::function<void()> Activated;
};

// A text-menu entry or an image-menu item: reports hover and click.
class MenuItemLabel : public QLabel {
  Q_OBJECT
 public:
  explicit MenuItemLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }
 signals:
  void hovered();
  void clicked();

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
};

class MainMenuScreen : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kImageItems = 8;

  explicit MainMenuScreen(MenuEnvironment env, QWidget* parent = nullptr);
  ~MainMenuScreen() override;

  // The window's load: fonts, screen check, placing, project, menu settings,
  // menu music, menu-screen dynamics, the Saved folder. False when the
  // player chose to leave at the screen prompt (the host has been told).
  bool Load();
  // Re-reads the menu keys of the project's settings.dat and builds the menu.
  void LoadFile(std::string_view projectName);
  // Starts the menu track on the music channel when there is one and music is on.
  void PlayMenuTrack();
  // Every menu choice ends here: index 9999 with an image key "1".."8", or a
  // text entry's index with an empty key.
  void OpenAMenu(int16_t index, std::string_view key);
  // Highlights text entry `index`.
  void SetSel(int16_t index);
  // Shows the hover picture of image item `key`, the normal one elsewhere.
  void HoverImageItem(int16_t key);
  // Picks the menu dynamics and their lock entries, hands them on and puts
  // what they built in its place in the stacking.
  void StartMenuDynamics();
  void ToggleMenuCenter();

  // State shared with the dynamics and the dialogs.
  bool MenuClosing = false;
  int32_t MenuDynamicCount = 0;
  bool ProfileDialogLoadMode = false;

  // Values read by LoadFile.
  int32_t MenuFullWidth = 0, MenuFullHeight = 0;
  Text StringNew, StringLoad, StringExit;
  bool CenterItems = false;
  int32_t SelForeColor = 0;
  int16_t SelectedItem = 0;
  int16_t HoveredKey = 0;

  // The controls, for tests.
  MenuItemLabel* Logo() const { return logo_; }
  QLabel* Background() const { return background_; }
  QWidget* MenuBox() const { return menuBox_; }
  QLabel* SelectionBar() const { return selectionBar_; }
  QWidget* Border() const { return border_; }
  QWidget* ImageBox() const { return imageBox_; }
  // Text entries 1..N (index 0 of the vector is entry 1).
  const std::vector<MenuItemLabel*>& Entries() const { return entries_; }
  MenuItemLabel* ImageItem(int key) const;  // key 1..8
  const std::vector<QLabel*>& FreeLabels() const { return labels_; }
  const std::vector<QLabel*>& FreeImages() const { return images_; }
  GameSession& Session() const { return *env_.Session; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void CheckFontsInstalled();
  bool CheckScreen();
  // Reads the project given, or else the one Data/pname.dat names, into the
  // session; the reason, for the player, when there is none to play.
  std::optional<QString> LoadProject(Text& name);
  void Activate();
  // Puts the screen's controls in the menu screen's order (MenuLayer).
  void Restack();
  void ReadMenuLine(std::string_view line, QLabel*& current);
  void ReadLabelFontLine(std::string_view key, std::string_view value, QLabel* current);
  QLabel* NewFreeLabel();
  bool FreeImageExists(int16_t index) const;
  void SetAMenuBorder();
  void BuildMenu();
  void RemoveEntriesAndImages();
  void PlaceFreeImages();
  void CenterMenu();
  void UnCenterMenu();
  void MakeTransparent();
  void LoadAnImageMenuInstead();
  bool LoadItemPicture(QLabel* item, const Text& setting);
  QPixmap Picture(const Text& path);
  void ShowCredits();
  void OpenWebsite();
  void EndGame();
  double WindowWidth() const;
  double WindowHeight() const;

  MenuEnvironment env_;
  MenuDialogs noDialogs_;
  MenuDynamics noDynamics_;
  bool ending_ = false;  // the game is on its way out: no more choices
  bool closed_ = false;  // the closing steps have run (the host is told once)

  QLabel* background_ = nullptr;
  MenuItemLabel* logo_ = nullptr;
  QWidget* menuBox_ = nullptr;
  QLabel* selectionBar_ = nullptr;
  QWidget* border_ = nullptr;
  QWidget* imageBox_ = nullptr;
  std::array<MenuItemLabel*, kImageItems> imageItems_{};
  std::vector<MenuItemLabel*> entries_;
  std::vector<QLabel*> images_;
  std::vector<QLabel*> labels_;
  QLabel* labelTemplate_ = nullptr;  // takes lines before the first label
  FontLook labelLook_;               // the font of the label being read
  QFont entryFont_;
  int32_t entryForeColor_ = 0xFFFFFF;
  double entryHeight_ = 0;
  int borderWidthPixels_ = 1;
  int32_t borderColor_ = 0;
  QHash<QString, QPixmap> pictures_;
  // What the dynamics hook put on the screen, and how many labels had been
  // read by then: those lie behind the dynamics, later ones in front.
  std::vector<QPointer<QWidget>> dynamicsWidgets_;
  size_t labelsBehindDynamics_ = 0;
  // The logo has been brought up since the highlight last moved, so it lies
  // over the highlighted entry; a newly highlighted entry rises over it.
  bool logoOverHighlight_ = true;
};

}  // namespace zel
