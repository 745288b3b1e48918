#pragma once
// frmTools, "Tools": the editor's workbench for the play screen's tools. An
// eight-page tab control around the design canvas, where the tool picked in
// the tool list is drawn with its elements; they are moved, resized and
// edited there. The window is a view of ToolDesigner, which keeps the
// canvas as data and writes the element rows; every edit stays in memory
// until the editor saves the project.
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/shared_dialogs.h"
#include "popup/popup_menus.h"
#include "tooldesign/design_canvas_view.h"
#include "tooldesign/model/designer.h"

class QCheckBox;
class QDialog;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSignalBlocker;
class QTabWidget;

namespace zel {

class EditorSession;
class EditorWindows;
class EditorMainWindow;
class ToolDesignerWindow;
class ToolPagesView;
class ToolSettingsPages;

inline constexpr char kHintSize[] =
    "To change element width and height use the arrow keys while mouse is over.";
inline constexpr char kHintPosition[] = "(also hold SHIFT + Arrow to change pos)";

struct ToolDesignerSetup {
  MessageBoxes* Boxes = nullptr;  // none: real message boxes
  ColorChooser Colors{};          // none: the colour dialog
  OpenFileChooser OpenFile{};     // none: the open-file dialog (pictures of pages and new images)
  // The action script editor on a call; the program connects it. None: every
  // edit is cancelled.
  std::function<void(ActionEditorCall& call, ToolDesignerWindow& designer)> EditAction{};
  // The qonsole command list editor; none: its dialog.
  std::function<Text(std::string_view cell, QWidget* parent)> EditQonsoleCommands{};
  // Runs the Qombo dialog; none: modally.
  std::function<void(QDialog& dialog)> RunQombo{};
};

class ToolDesignerWindow : public QWidget,
                           public DesignerHost,
                           public DesignCanvasEvents,
                           public ToolDesignerPopupTarget {
  Q_OBJECT
 public:
  ToolDesignerWindow(EditorSession& session, ToolDesignerSetup setup = {}, QWidget* parent = nullptr);
  ~ToolDesignerWindow() override;

  ToolDesigner& Designer() { return designer_; }
  EditorSession& Session() { return session_; }
  MessageBoxes& Boxes() { return *boxes_; }
  DesignCanvasView* Canvas() const { return canvasView; }
  // The tool list, variables and Qlob pages.
  ToolPagesView& Pages() { return *pages_; }
  const ToolDesignerSetup& Setup() const { return setup_; }
  // The handlers of the settings pages and the buttons they add.
  ToolSettingsPages& SettingsPages() { return *settingsPages_; }

  QTabWidget* pageTabs = nullptr;
  // 0 "Tool Style"
  QLabel *templatePicture = nullptr, *stretchPicture = nullptr;
  QLabel *templateCaption = nullptr, *templateDivider = nullptr, *templateClose = nullptr;
  QFrame* templateBorder = nullptr;
  QCheckBox *actualPositionCheck = nullptr, *borderCheck = nullptr;
  QFrame* backColorBox = nullptr;
  // 1 "Tool Creator"
  QListWidget *toolList = nullptr, *kindList = nullptr, *triggerList = nullptr;
  QLineEdit* newToolName = nullptr;
  QLabel *elementName = nullptr, *elementActions = nullptr, *toolIcon = nullptr;
  QRadioButton *showMoversOption = nullptr, *hideMoversOption = nullptr;
  QCheckBox* lazyArrayCheck = nullptr;
  QPushButton *addElementButton = nullptr, *qomboButton = nullptr, *growCanvasButton = nullptr;
  QScrollArea* scroller = nullptr;
  DesignCanvasView* canvasView = nullptr;
  QLabel *adjustingLabel = nullptr, *titleLabel = nullptr, *frameLeft = nullptr, *frameRight = nullptr,
         *frameStretch = nullptr;
  QLabel *sizeHintLabel = nullptr, *positionHintLabel = nullptr;
  // 2 "Menu Config"
  QCheckBox *startMenuCheck = nullptr, *sideMenuCheck = nullptr, *topMenuCheck = nullptr,
            *clockCheck = nullptr;
  QLineEdit* sideMenuCaption = nullptr;
  QLabel* sideMenuExample = nullptr;
  QPlainTextEdit* topMenuText = nullptr;
  QLabel *topItemText = nullptr, *topItem = nullptr, *topItemSelText = nullptr, *topItemSel = nullptr;
  QLabel *startPreview = nullptr, *toolsPreview = nullptr, *topMenuPreview = nullptr;
  // 3 " Custom Variables"
  QListWidget* variableList = nullptr;
  QLineEdit *variableName = nullptr, *variableValue = nullptr;
  // 4 "Qlob Functions"
  QListWidget* qlobList = nullptr;
  QPlainTextEdit* qlobCode = nullptr;
  QComboBox* qlobFunctions = nullptr;
  QPushButton *saveEditsButton = nullptr, *newQlobButton = nullptr, *removeQlobButton = nullptr;
  QLabel* qlobName = nullptr;
  // 5 "Quicklist"
  QCheckBox* quickListCheck = nullptr;
  QFrame *quickList = nullptr, *quickListBorder = nullptr, *quickListSelection = nullptr;
  QLabel* quickListCaption = nullptr;
  // 6 "Additional Options"
  QPlainTextEdit* hiddenTools = nullptr;
  QLabel* lockedIcon = nullptr;
  // 7 "Help"
  QCheckBox* helpCheck = nullptr;
  QPlainTextEdit* helpText = nullptr;

  bool FormLoading = false;
  // The tool list's rows and the ToolTable slot each shows.
  std::vector<ToolListRow> ToolRows;

  // Tab loading.
  void LoadHelp();
  void LoadQlobs();
  void LoadVariables();
  void LoadToolList();
  void ShowToolFrame();
  void ApplyStyleChecks();
  void ApplyMenuChecks();
  // The tool list: a click draws the tool; Delete removes the selected one.
  void ToolListClick();
  void DeleteSelectedTool();
  void VariableListClick();
  void PageChanged(int page);
  // The canvas mirrors the designer; call after every model operation.
  void SyncCanvas();
  // Shows the popup menu of the kind at the screen position.
  void ShowElementPopup(Family kind, const QPoint& globalPos);

  // DesignerHost.
  void DoEvents() override;
  bool AskYesNo(std::string_view title, std::string_view text, Icon icon) override;
  void FocusCanvas() override;
  void Inform(std::string_view title, std::string_view text) override;
  int16_t PickFont(FontLook& choice) override;
  Text EditText(std::string_view text) override;
  ListItems EditList(const ListItems& items) override;
  Text EditQonsoleCommands(std::string_view cell) override;
  void EditAction(ActionEditorCall& call) override;
  void Message(std::string_view title, std::string_view text, Icon icon) override;
  Text InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) override;
  PictureTake TakeElementPicture() override;

  // Element creation: the add button and the Qombo dialog.
  void AddElementClick();
  void QomboClick();

  // DesignCanvasEvents.
  void ElementMouseMove(int index) override;
  void ElementRightPress(int index, const QPoint& globalPos) override;
  void ElementClick(int index) override;
  void MoverMouseMove(int index) override;
  void MoverDropped(int index, float left, float top) override;
  void CanvasDoubleClick() override;
  void CanvasMouseDown(float x, float y) override;
  void CanvasMouseMove(float x, float y) override;
  void DeleteButtonClicked() override;

  // ToolDesignerPopupTarget: the edits of the five element menus.
  void SetTextLabel() override;
  void SetFontLabel() override;
  void SetFontLabelTransparency() override;
  void CopyProperties() override;
  void PasteProperties() override;
  void SetQonsoleCommands() override;
  void SetFontQonsole() override;
  void SetListItems() override;
  void SetFontList() override;
  void SetTextText() override;
  void SetFontText() override;
  void SetTextButton() override;
  void SetFontButton() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildStylePage(QWidget* page);
  void BuildCreatorPage(QWidget* page);
  void BuildMenuPage(QWidget* page);
  void BuildVariablesPage(QWidget* page);
  void BuildQlobPage(QWidget* page);
  void BuildQuickListPage(QWidget* page);
  void BuildOptionsPage(QWidget* page);
  void BuildHelpPage(QWidget* page);
  void ConnectElementCreation();
  void Load();
  // The steps of the load: the lists and samples of the pages, the tool
  // style's pictures and handles, and what follows the tool list's fill.
  void LoadPageLists();
  void LoadToolStyle();
  void LoadAfterTools();
  // Blocks the signals of the boxes the load fills, until quiet_ is cleared.
  void BlockLoadSignals();
  // The size the play screen gives the drawn tool's window, in twips.
  ToolWindowSize GameWindowSize() const;
  // Puts the frame (title bar, caption, border, edge) at that size and
  // makes the canvas tall enough to hold it.
  void PlaceToolFrame();
  // Runs a model operation and shows its result on the canvas.
  template <typename F>
  void Edit(F&& operation);
  void ShowCurrentElement();
  // Gives the key to the control it was typed in (and on up, as Qt does)
  // now rather than after the designer's handling.
  void PassToControl(QWidget* control, QKeyEvent* key);

  EditorSession& session_;
  ToolDesignerSetup setup_;
  std::unique_ptr<MessageBoxes> ownBoxes_;
  MessageBoxes* boxes_ = nullptr;
  ToolDesigner designer_;
  ToolPagesView* pages_ = nullptr;  // a child of the window
  std::unique_ptr<ToolSettingsPages> settingsPages_;
  // The tool window's border as the play screen draws it, and an outline of
  // its edge where the tool style has no border.
  QWidget* toolBorder_ = nullptr;
  QWidget* windowEdge_ = nullptr;
  ToolWindowSize framedSize_{-1, -1};
  std::vector<std::unique_ptr<QSignalBlocker>> quiet_;
  // A key is with the designer; until it has reached the control it was
  // typed in (keyAtControl_), the keys typed after it wait their turn.
  bool keyHeld_ = false, keyAtControl_ = false;
  // The key handed to its control ahead of the designer's handling.
  QKeyEvent* passing_ = nullptr;
  // The key last taken and where it landed: on its way up from there it is
  // the same key, even once a question has taken the focus away meanwhile.
  struct TakenKey {
    const QKeyEvent* Key = nullptr;
    int Code = 0;
    quint64 Stamp = 0;
    QPointer<QWidget> Target;
  };
  TakenKey taken_;
};

// "Tools and Menus" of the hub: one window, reused while it stands; closing
// it discards it, and the next opening loads again.
// A project loaded while it stands closes it.
void RegisterToolDesigner(EditorWindows& windows, EditorMainWindow& main, ToolDesignerSetup setup = {});

}  // namespace zel
