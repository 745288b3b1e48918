#pragma once
// frmSet, "The Main Screen Settings": the play screen's background picture
// and its dynamics, placed as boxes on a mock-up of the screen. The hub's
// "Game Screen" opens it modeless; every edit reaches the tables at once.
#include <QWidget>
#include <functional>
#include <memory>

#include "core/dialogs.h"
#include "core/menu_store.h"
#include "core/model.h"
#include "dynamicsdesign/dynamic_placement.h"
#include "platform/messageboxes.h"
#include "platform/shared_dialogs.h"
#include "popup/popup_menus.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace zel {

inline constexpr char kBackgroundCopyFailed[] = "The picture could not be copied into the image folder.";

struct MainScreenSettingsSetup {
  ProjectModel* Project = nullptr;
  DialogExchange* Exchange = nullptr;
  MessageBoxes* Boxes = nullptr;
  PopupMenuHost* Popups = nullptr;                               // none: no popup on the boxes
  const ScreenMetrics* Screen = nullptr;                         // none: the primary screen
  QWidget* MainWindow = nullptr;                                 // centred over it when shown
  OpenFileChooser OpenFile;                                      // none: the open-file dialog
  std::function<Text(QWidget*)> DynamicsDialog, PositionDialog;  // none: the real ones
};

class MainScreenSettings : public QWidget, public MainDynamicsPopupTarget {
 public:
  explicit MainScreenSettings(MainScreenSettingsSetup setup, QWidget* parent = nullptr);
  ~MainScreenSettings() override;

  QLabel* backgroundCaption = nullptr;
  QFrame* mockup = nullptr;
  QLabel* backgroundPicture = nullptr;
  QPushButton *newDynamicButton = nullptr, *selectBackgroundButton = nullptr, *okButton = nullptr,
              *configureButton = nullptr;
  QCheckBox* intermediateScreenCheck = nullptr;

  DynamicPlacement& Placement() { return *placement_; }

  // The public operations of the page.
  void LoadDynamic(int16_t slot) { placement_->LoadDynamic(slot); }
  void QuantumLockMain(int16_t box) override;
  void DeleteMainDynamic(int16_t box) override;

  // "Select background...".
  void SelectBackground();
  // "Ok".
  void Ok();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Shows a picture of Res/uimages; false when it cannot be loaded.
  bool ShowBackground(std::string_view title);

  MainScreenSettingsSetup setup_;
  std::unique_ptr<ScreenMetrics> ownScreen_;
  std::unique_ptr<DynamicPlacement> placement_;
  bool shown_ = false;
};

}  // namespace zel
