#pragma once
// zMenuDesigner: the editor's "Menu Designer", where the author lays out the
// game's main-menu screen: background, text menu, free labels and images.
// It is a view of the editor's project: the free images and labels live in
// ProjectModel::MenuDesigner (filled by the project reader, with or without
// this window) and MenuLabelTable; the text menu in the settings. Edits
// change the model in memory; the editor writes the file.
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/files.h"
#include "menudesign/image_menu.h"
#include "menudesign/picture_cache.h"
#include "menudesign/text_menu.h"
#include "platform/held_drag.h"
#include "platform/shared_dialogs.h"
#include "popup/popup_menus.h"

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QTimer;

namespace zel {

class EditorSession;
class EditorWindows;
class EditorMainWindow;
class MenuDesignerWindow;
class ScreenMetrics;
struct MenuLabelControl;
struct ProjectModel;

// The menu-screen dynamics on the designer's canvas; the dynamics editor
// fills these in. By default there are none.
class MenuDesignerDynamics {
 public:
  virtual ~MenuDesignerDynamics() = default;
  // Removes every dynamic preview box from the canvas.
  virtual void UnloadDynamics(MenuDesignerWindow& designer) {}
  // Shows the menu-screen dynamic of a DynamicTable slot on the canvas.
  virtual void ShowDynamic(MenuDesignerWindow& designer, int16_t slot) {}
  // "New Dynamic".
  virtual void NewDynamic(MenuDesignerWindow& designer) {}
  virtual void QuantumLock(MenuDesignerWindow& designer, int16_t slot) {}
  virtual void DeleteDynamic(MenuDesignerWindow& designer, int16_t slot) {}
  // The dynamic boxes on the canvas, in the order of their numbers.
  virtual std::vector<QWidget*> Boxes(MenuDesignerWindow& designer) { return {}; }
};

inline constexpr char kReloadCaption[] =
    "If things don't appear properly or get fracked up, click here to reload.";
inline constexpr char kImageAdded[] = "Your image has been added to the list.";
inline constexpr char kBadImageFile[] = "Image not loaded or bad filename.";
inline constexpr char kNoMoreImages[] = "No more images can be added to the menu screen.";
inline constexpr char kNoMoreLabels[] = "No more labels can be added to the menu screen.";
inline constexpr char kRemoveImage[] = "Would you like to remove this image?";
inline constexpr char kBorderWidthPrompt[] = "Enter Border Width (between about 1 to 10)";

struct MenuDesignerSetup {
  MessageBoxes* Boxes = nullptr;             // none: real message boxes
  const ScreenMetrics* Screen = nullptr;     // none: the primary screen
  ColorChooser Colors;                       // none: the colour dialog
  OpenFileChooser OpenFile;                  // none: the open-file dialog
  MenuDesignerDynamics* Dynamics = nullptr;  // none: no dynamics
  std::function<void()> Reopen;              // the reload button; none: nothing
  // Where the window opens: centred over this widget (the main window's
  // work area), then beside the hub.
  QWidget* MainWindow = nullptr;
  std::function<double()> HubWidth;  // twips; none: 0
};

class MenuDesignerWindow : public QWidget, public MenuDesignerPopupTarget {
  Q_OBJECT
 public:
  MenuDesignerWindow(EditorSession& session, MenuDesignerSetup setup = {}, QWidget* parent = nullptr);
  ~MenuDesignerWindow() override;

  EditorSession& Session() { return session_; }
  ProjectModel& Project();
  MessageBoxes& Boxes() { return *boxes_; }
  const ColorChooser& Colors() const { return colors_; }
  const ScreenMetrics& Screen() const { return *screen_; }

  QTabWidget* tabs = nullptr;
  QWidget* focusHolder = nullptr;
  // "Main Menu"
  QLabel* backgroundsLabel = nullptr;
  QListWidget* backgroundList = nullptr;
  QPushButton* addBackgroundButton = nullptr;
  QLabel* backgroundPreview = nullptr;
  std::array<QLabel*, 4> itemLabels{};       // new, load, options, exit
  std::array<QCheckBox*, 4> optionChecks{};  // website, high scores, help, credits
  QRadioButton *textMenuOption = nullptr, *imageMenuOption = nullptr;
  QFrame* imageMenuPanel = nullptr;
  // The image menu's panel: "<", "Spacing", ">", "Menu BG Color", the
  // pickers of each item (normal, "(sel)") and the eight images.
  QPushButton *spacingLessButton = nullptr, *spacingMoreButton = nullptr, *imageMenuColorButton = nullptr;
  QLabel* spacingLabel = nullptr;
  std::array<QPushButton*, kImageMenuItems> picker{};
  std::array<QPushButton*, kImageMenuItems> hoverPicker{};
  std::array<QLabel*, kImageMenuItems> images{};
  // "Main Menu Editor"
  QWidget* canvas = nullptr;
  QLabel* canvasBackground = nullptr;
  QFrame* menuBox = nullptr;
  QLabel* selectionBar = nullptr;
  QWidget* menuBorder = nullptr;
  QFrame* imageMenuBox = nullptr;
  QLabel* imageMenuBoxLabel = nullptr;
  std::vector<QLabel*> menuItems;           // menuItems[0] the hidden template
  std::map<int16_t, QLabel*> labels;        // free labels by slot
  std::map<int16_t, QFrame*> labelHandles;  // their drag handles
  std::map<int16_t, QLabel*> freeImages;    // free images by index
  QPushButton *newLabelButton = nullptr, *newImageButton = nullptr, *newDynamicButton = nullptr;
  QCheckBox* forceCenterCheck = nullptr;
  QPushButton* reloadButton = nullptr;
  // "Credits"
  QRadioButton *alignLeftOption = nullptr, *alignCenterOption = nullptr, *alignRightOption = nullptr;
  QTextEdit* creditsEdit = nullptr;
  QPushButton *creditsFontButton = nullptr, *creditsBackgroundButton = nullptr;
  QLabel *creditsBackgroundLabel = nullptr, *creditsBackgroundSwatch = nullptr, *creditsNoteLabel = nullptr;
  QPushButton* saveButton = nullptr;
  QTimer* previewTimer = nullptr;
  bool DesignerLoading = false;

  // Text menu.
  void ReloadMenu();
  void SetSel(int16_t index);
  void UnloadMenu();
  void CenterMenu();
  void UnCenterMenu();
  void ApplyMenuForeColor();
  int16_t Highlighted() const { return highlight_.Last(); }
  // MenuDesignerPopupTarget.
  void ToggleMenuCenter() override;
  void ChangeBackColor() override;
  void ChangeForeColor() override;
  void ChangeFont() override;
  void ChangeSelectionBackColor() override;
  void ChangeSelectionForeColor() override;
  void SetMenuBorderColor() override;
  void SetMenuBorderWidth() override;
  void SetMenuBorder() override;
  void ShowMenuBorderOutline(bool visible) override;
  void QuantumLock(int16_t slot) override;
  void DeleteDynamic(int16_t slot) override;

  void RenameItem(int index);
  void OptionClicked(int index);

  // Free labels and images.
  void NewLabel();
  void NewImage();
  void OpenLabelEditor(int16_t n);
  // Shows label n of the store as it stands (creates its widgets).
  void ShowLabel(int16_t n);
  void KillLabel(int16_t n);
  void RemoveImage(int16_t n);
  // The steps after a drag ended with the widget at its new place.
  void LabelMoved(int16_t n);
  void ImageMoved(int16_t n);
  void MenuBoxMoved();

  // Background.
  void RefreshBackgrounds();
  void ChooseBackground(const QString& name);
  void AddBackgroundFile();

  // Image menu.
  void SetImageMenu();
  void HoverImageMenuItem(int16_t item);
  void ApplyMenuKind();
  void LoadAnImageMenu();
  // A picker: item 1 to 8, its normal or its hover picture.
  void PickImageMenuPicture(int item, bool hover);
  void MoveSpacing(int delta);
  void ChangeImageMenuColor();
  void ImageMenuBoxMoved();
  int16_t HoveredItem() const { return hover_.Hovered(); }
  TwipSize ImageMenuPreview() const { return preview_; }

  // Credits page.
  void ApplyCreditsAlignment();
  void SetCreditsFont();
  void SetCreditsBackground();
  void CreditsTextChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildMainMenuPage(QWidget* page);
  void BuildEditorPage(QWidget* page);
  void BuildImageMenuPanel();
  void BuildCreditsPage(QWidget* page);
  void LoadCredits();
  void ApplyCreditsFont();
  void Load();
  void ShowBackground();
  void ShowImage(int16_t n);
  // Puts the canvas's items in the order the menu screen stacks them.
  void Restack();
  QLabel* MakeItem(const QString& caption);
  void ApplyItemFont(QLabel* item);
  void ShowCreditsOnReadableBox(int32_t fore);
  void PopupMenuAt(const QPoint& global);
  // A left press on a label's handle, a free image or the menu box drags
  // `dragged`, and its drop is stored by its role.
  void BeginDrag(QWidget* dragged, int role, int16_t index, const QMouseEvent& press);
  std::optional<int32_t> ChooseColor(int32_t current);
  // The copy in Res/uimages of a picked picture; empty (with a message when
  // `report`) when it cannot be taken.
  Text TakePicture(const QString& picked, bool report);

  EditorSession& session_;
  MenuDesignerSetup setup_;
  std::unique_ptr<MessageBoxes> ownBoxes_;
  std::unique_ptr<ScreenMetrics> ownScreen_;
  MessageBoxes* boxes_ = nullptr;
  const ScreenMetrics* screen_ = nullptr;
  ColorChooser colors_;
  OpenFileChooser openFile_;
  MenuDesignerDynamics noDynamics_;
  MenuDesignerDynamics* dynamics_ = nullptr;
  MenuHighlight highlight_;
  std::array<Text, 4> names_;
  int previousPage_ = 0;
  bool activated_ = false;
  // The drag in progress: a label's handle, a free image or the menu box.
  HeldDrag drag_;
  // The image menu.
  PictureCache pictures_;
  ImageMenuHover hover_;
  TwipSize preview_;
  QObject* imageMenuEvents_ = nullptr;
};

// Closes the designer and shows it again from the current settings on its
// "Main Menu Editor" page; the store stays as it is.
void ReopenMenuDesigner(EditorMainWindow& main);
// Registers the designer with the hub and reopens a standing designer
// whenever the editor loads a project. `setup` gives what tests replace.
void RegisterMenuDesigner(EditorWindows& windows, EditorMainWindow& main, MenuDesignerSetup setup = {});

}  // namespace zel
