// The tool designer's construction: the eight pages laid out by hand, and
// its window in the hub.
#include "tooldesign/tool_designer_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>

#include "editor/editor_windows.h"
#include "editor/main_window.h"
#include "editor/session.h"
#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/twip_geometry.h"
#include "play/frame_widgets.h"
#include "tooldesign/tool_designer_window_parts.h"
#include "tooldesign/tool_pages_view.h"
#include "tooldesign/tool_settings_pages.h"

namespace zel {

namespace {

// Where the play screen's window of the drawn tool ends, when its style
// draws no border: a dotted line in the colour that reads on the tools'.
class WindowEdge : public QWidget {
 public:
  explicit WindowEdge(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Uses the parent's window colour, or black without a parent, as the base for the contrasting
    // pen.
    const QColor back = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                       : QColor(Qt::black);
    p.setPen(QPen(ToQColor(ContrastingColor(FromQColor(back))), 1, Qt::DotLine));
    // Shrinks the rectangle by one pixel right and bottom so the 1-pixel pen draws its whole
    // outline inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

}  // namespace

// Sets the given palette role from a project colour value and turns on autofill so the background
// gets painted.
void tool_designer_window_parts::Fill(QWidget* w, int32_t color, QPalette::ColorRole role) {
  QPalette p = w->palette();
  p.setColor(role, ToQColor(color));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

ToolDesignerWindow::ToolDesignerWindow(EditorSession& session, ToolDesignerSetup setup, QWidget* parent)
    : QWidget(parent), session_(session), setup_(std::move(setup)), designer_(session.Project, *this) {
  setObjectName(QStringLiteral("frmTools"));
  setWindowTitle(QStringLiteral("Tools"));
  // Message boxes come from the setup when given; otherwise the window makes its own and keeps
  // them in ownBoxes_ for its whole life.
  boxes_ = setup_.Boxes;
  if (!boxes_) {
    ownBoxes_ = std::make_unique<QtMessageBoxes>();
    boxes_ = ownBoxes_.get();
  }
  // The colour chooser falls back the same way when the setup has none.
  if (!setup_.Colors) setup_.Colors = QtColorChooser();
  resize(TwipsToPixelsX(13260), TwipsToPixelsY(9000));
  // Its pages are placed by hand: a sub-window fitted to a size hint would
  // shrink it to its title bar.
  setMinimumSize(size());
  // The tab widget covers the whole 13260 by 9000 twip window.
  pageTabs = MakeTwips<QTabWidget>(this, "SSTab1", {0, 0, 13260, 9000});
  const char* captions[] = {"Tool Style",     "Tool Creator", "Menu Config",        " Custom Variables",
                            "Qlob Functions", "Quicklist",    "Additional Options", "Help"};
  std::array<QWidget*, 8> pages{};
  // Tab index i is page i, and the Build calls follow the captions' order, so PageChanged gets 0
  // for Tool Style through 7 for Help.
  for (int i = 0; i < 8; ++i) {
    pages[i] = new QWidget(pageTabs);
    pageTabs->addTab(pages[i], QString::fromLatin1(captions[i]));
  }
  BuildStylePage(pages[0]);
  BuildCreatorPage(pages[1]);
  BuildMenuPage(pages[2]);
  BuildVariablesPage(pages[3]);
  BuildQlobPage(pages[4]);
  BuildQuickListPage(pages[5]);
  BuildOptionsPage(pages[6]);
  BuildHelpPage(pages[7]);
  pages_ = new ToolPagesView(*this);
  // Registers this window with the session's popups; the destructor clears it again.
  session_.Popups.SetToolDesigner(this);
  settingsPages_ = std::make_unique<ToolSettingsPages>(*this);
  // Load runs after both helpers exist and before the tab signal is connected, so a tab change
  // during loading calls no PageChanged.
  Load();
  ConnectElementCreation();
  Guarded([&] { settingsPages_->Loaded(); });
  connect(pageTabs, &QTabWidget::currentChanged, this,
          [this](int page) { Guarded([&] { PageChanged(page); }); });
  // Key preview: every key of the window reaches ToolCreatorKeyDown first.
  qApp->installEventFilter(this);
}

ToolDesignerWindow::~ToolDesignerWindow() {
  // Removes the application-wide filter first, so no event reaches a window being destroyed.
  qApp->removeEventFilter(this);
  session_.Popups.SetToolDesigner(nullptr);
}

// ---------------------------------------------------------------- pages

void ToolDesignerWindow::BuildStylePage(QWidget* page) {
  MakeTwips<QLabel>(page, "Label1", "Tool window template (drag the handles in Actual Position Mode):",
                    {240, 120, 6000, 255});
  templatePicture = MakeTwips<QLabel>(page, "Picture1", {240, 360, 2910, 1725});
  templatePicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  templatePicture->setToolTip(QStringLiteral("This is the template graphic for all tools."));
  templateCaption = MakeTwips<QLabel>(templatePicture, "pcap", "Tool Title", {0, 0, 1455, 255});
  templateDivider = MakeTwips<QLabel>(templatePicture, "pdiv", {0, 0, 135, 1095});
  templateClose = MakeTwips<QLabel>(templatePicture, "px", "X", {0, 0, 375, 375});
  templateClose->setAlignment(Qt::AlignCenter);
  // The three handles share one fill and a box frame so they stand out on the template.
  for (QLabel* h : {templateCaption, templateDivider, templateClose}) {
    Fill(h, 0x00FFFF);
    h->setFrameStyle(QFrame::Box);
  }
  templateBorder = MakeTwips<QFrame>(templatePicture, "Shape1", {0, 0, 2910, 1725});
  // Created after the handles, the border lies over them; being mouse-transparent, it lets presses
  // through to the handles.
  templateBorder->setAttribute(Qt::WA_TransparentForMouseEvents);
  MakeTwips<QLabel>(page, "Label4", "Stretch picture:", {240, 2400, 3000, 255});
  stretchPicture = MakeTwips<QLabel>(page, "Picture2", {240, 2640, 2910, 495});
  stretchPicture->setToolTip(QStringLiteral("The small stretch title bar image."));
  actualPositionCheck = MakeTwips<QCheckBox>(page, "Check1", "Actual Position Mode", {5040, 360, 3600, 285});
  borderCheck = MakeTwips<QCheckBox>(page, "Check2", "Add a border around all tools",
                                     {5040, 3600, 3600, 285});
  MakeTwips<QLabel>(page, "Label6", "Background Color", {5040, 1080, 1800, 285});
  backColorBox = MakeTwips<QFrame>(page, "Picture4", {5040, 1380, 735, 375});
  backColorBox->setFrameStyle(QFrame::Box);
}

void ToolDesignerWindow::BuildCreatorPage(QWidget* page) {
  MakeTwips<QLabel>(page, "Label1", "Tools:", {120, 60, 2200, 255});
  toolList = MakeTwips<QListWidget>(page, "List1", {120, 300, 2200, 2700});
  newToolName = MakeTwips<QLineEdit>(page, "txtn", {120, 3060, 2200, 315});
  newToolName->setPlaceholderText(QStringLiteral("New tool name + Enter"));
  MakeTwips<QLabel>(page, "Label2", "Elements:", {2460, 60, 2000, 255});
  kindList = MakeTwips<QListWidget>(page, "List2", {2460, 300, 2000, 1500});
  addElementButton = MakeTwips<QPushButton>(page, "Command7", {2460, 1860, 2000, 375});
  qomboButton = MakeTwips<QPushButton>(page, "Command22", {2460, 2280, 2000, 375});
  lazyArrayCheck = MakeTwips<QCheckBox>(page, "Check8", "Lazy Array", {2460, 2700, 2000, 285});
  toolIcon = MakeTwips<QLabel>(page, "ico", {2460, 3060, 480, 480});
  MakeTwips<QLabel>(page, "Label5", "Tool triggers:", {120, 3480, 2200, 255});
  triggerList = MakeTwips<QListWidget>(page, "List4", {120, 3720, 2200, 1800});
  showMoversOption = MakeTwips<QRadioButton>(page, "Option1", "Show Movers", {2460, 3720, 2000, 285});
  hideMoversOption = MakeTwips<QRadioButton>(page, "Option2", "Hide Movers", {2460, 4020, 2000, 285});
  hideMoversOption->setChecked(true);
  sizeHintLabel = MakeTwips<QLabel>(page, "hint1", kHintSize, {120, 5640, 4400, 480});
  positionHintLabel = MakeTwips<QLabel>(page, "hint2", kHintPosition, {120, 6120, 4400, 255});
  sizeHintLabel->setWordWrap(true);
  elementName = MakeTwips<QLabel>(page, "ename", {120, 6480, 4400, 285});
  elementActions = MakeTwips<QLabel>(page, "lactions", {120, 6780, 4400, 1600});
  elementActions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  elementActions->setWordWrap(true);

  scroller = MakeTwips<QScrollArea>(page, "scroller", {4620, 60, 8520, 8280});
  // Not resizable: the canvas view keeps its own size and the scroll area scrolls over it.
  scroller->setWidgetResizable(false);
  canvasView = new DesignCanvasView(designer_.Canvas(), this);
  canvasView->setObjectName(QStringLiteral("t"));
  scroller->setWidget(canvasView);
  // The frame band and the title, behind the elements until ShowToolFrame.
  frameLeft = MakeTwips<QLabel>(canvasView, "imleft", {0, 0, 0, 0});
  frameRight = MakeTwips<QLabel>(canvasView, "imright", {0, 0, 0, 0});
  frameStretch = MakeTwips<QLabel>(canvasView, "ims", {720, 0, 0, 0});
  frameStretch->setScaledContents(true);
  titleLabel = MakeTwips<QLabel>(canvasView, "ltitle", {0, 0, 3600, 255});
  toolBorder_ = new BorderShape(canvasView);
  toolBorder_->setObjectName(QStringLiteral("toolBorder"));
  toolBorder_->hide();
  windowEdge_ = new WindowEdge(canvasView);
  windowEdge_->setObjectName(QStringLiteral("windowEdge"));
  windowEdge_->hide();
  for (QWidget* l : std::initializer_list<QWidget*>{windowEdge_, toolBorder_, frameLeft, frameRight,
                                                    frameStretch, titleLabel}) {
    // Each is made mouse-transparent and lowered in turn, so they lie behind the elements and
    // presses reach the elements or the view.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->lower();
  }
  adjustingLabel = MakeTwips<QLabel>(canvasView, "Label17", kAdjustingCaption.data(),
                                     {1800, 2880, 4200, 375});
  // It never blocks the canvas under it, even while shown.
  adjustingLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  adjustingLabel->setFrameStyle(QFrame::Box);
  Fill(adjustingLabel, 0xFFFFFF);
  adjustingLabel->hide();
  // A caption of its own name cannot show in 255 twips: the button says
  // what it does in a sign that fits, and in full as its tip.
  growCanvasButton = MakeTwips<QPushButton>(canvasView, "Command35", "+",
                                            {0, kCanvasDesignHeight - 255, 255, 255});
  // The button's top is kCanvasDesignHeight − 255, so its 255-twip height ends exactly at the
  // design height.
  growCanvasButton->setToolTip(QStringLiteral("Make the canvas taller"));
  growCanvasButton->setFocusPolicy(Qt::NoFocus);
  canvasView->AddOverlay(adjustingLabel);
  canvasView->AddOverlay(growCanvasButton);

  // Selecting a tool runs ToolListClick under Guarded; the canvas and mover changes below go
  // through Edit instead.
  connect(toolList, &QListWidget::currentRowChanged, this, [this] { Guarded([&] { ToolListClick(); }); });
  connect(growCanvasButton, &QPushButton::clicked, this, [this] { Edit([&] { designer_.GrowCanvas(); }); });
  connect(showMoversOption, &QRadioButton::clicked, this, [this] { Edit([&] { designer_.ShowMovers(); }); });
  connect(hideMoversOption, &QRadioButton::clicked, this, [this] { Edit([&] { designer_.HideMovers(); }); });
}

void ToolDesignerWindow::BuildMenuPage(QWidget* page) {
  auto* side = MakeTwips<QFrame>(page, "Frame1", {120, 120, 4200, 2880});
  side->setFrameStyle(QFrame::Box);
  MakeTwips<QLabel>(side, "Label14", "Side Menu", {120, 60, 2000, 255});
  sideMenuCheck = MakeTwips<QCheckBox>(side, "Check4", "Enable", {120, 360, 2000, 285});
  sideMenuCaption = MakeTwips<QLineEdit>(side, "tname", {120, 720, 3900, 315});
  sideMenuExample = MakeTwips<QLabel>(side, "Label7", "Example", {120, 1740, 3660, 495});
  // Autofill so the example shows its palette background.
  sideMenuExample->setAutoFillBackground(true);
  auto* top = MakeTwips<QFrame>(page, "Frame2", {4440, 120, 4560, 5040});
  top->setFrameStyle(QFrame::Box);
  MakeTwips<QLabel>(top, "Label9", "Top Screen Menu", {120, 60, 2400, 255});
  topMenuCheck = MakeTwips<QCheckBox>(top, "Check5", "Enable", {120, 360, 2000, 285});
  MakeTwips<QLabel>(top, "Label15", "It's a good idea to click save when done -->", {120, 720, 4200, 255});
  topMenuText = MakeTwips<QPlainTextEdit>(top, "Text3", {120, 1020, 3000, 2040});
  // Each menu item sample is a box label with its text as a child label, one for the plain look
  // and one for the selected look.
  topItem = MakeTwips<QLabel>(top, "Label19", {120, 3180, 1080, 375});
  topItemText = MakeTwips<QLabel>(topItem, "Label18", "File", {120, 60, 840, 255});
  topItemSel = MakeTwips<QLabel>(top, "Label21", {1320, 3180, 1080, 375});
  topItemSelText = MakeTwips<QLabel>(topItemSel, "Label20", "File", {120, 60, 840, 255});
  clockCheck = MakeTwips<QCheckBox>(top, "Check6", "Include Clock", {120, 4620, 2400, 285});
  auto* start = MakeTwips<QFrame>(page, "Frame3", {120, 3120, 4200, 960});
  start->setFrameStyle(QFrame::Box);
  MakeTwips<QLabel>(start, "Label10", "Start Button Menu", {120, 60, 2400, 255});
  startMenuCheck = MakeTwips<QCheckBox>(start, "Check3", "Enable", {120, 360, 2000, 285});
  startPreview = MakeTwips<QLabel>(page, "i1", "Start", {9240, 240, 960, 300});
  toolsPreview = MakeTwips<QLabel>(page, "i2", "Tools", {9240, 600, 960, 1800});
  topMenuPreview = MakeTwips<QLabel>(page, "i3", "File  Edit", {9240, 2520, 3600, 300});
  // The three previews share one box frame.
  for (QLabel* i : {startPreview, toolsPreview, topMenuPreview}) i->setFrameStyle(QFrame::Box);
}

void ToolDesignerWindow::BuildVariablesPage(QWidget* page) {
  variableList = MakeTwips<QListWidget>(page, "List3", {120, 120, 5400, 6000});
  // Sorted list: items are placed by name, so a row number says nothing about the order of adding.
  variableList->setSortingEnabled(true);
  MakeTwips<QLabel>(page, "Label11", "Name", {5760, 120, 2400, 255});
  variableName = MakeTwips<QLineEdit>(page, "Text1", {5760, 420, 3600, 315});
  MakeTwips<QLabel>(page, "Label12", "Default Value", {5760, 840, 2400, 255});
  variableValue = MakeTwips<QLineEdit>(page, "Text2", {5760, 1140, 3600, 315});
  // itemClicked fires for clicks, not for selections made by code.
  connect(variableList, &QListWidget::itemClicked, this, [this] { Guarded([&] { VariableListClick(); }); });
}

void ToolDesignerWindow::BuildQlobPage(QWidget* page) {
  qlobList = MakeTwips<QListWidget>(page, "qlist", {120, 120, 3600, 6000});
  newQlobButton = MakeTwips<QPushButton>(page, "Command31", "New Qlob", {120, 6240, 1700, 375});
  removeQlobButton = MakeTwips<QPushButton>(page, "Command32", "Remove", {2020, 6240, 1700, 375});
  qlobName = MakeTwips<QLabel>(page, "elq", {3960, 120, 6000, 285});
  qlobFunctions = MakeTwips<QComboBox>(page, "cfunctions", {3960, 480, 6000, 315});
  qlobCode = MakeTwips<QPlainTextEdit>(page, "Text5", {3960, 900, 9000, 5200});
  saveEditsButton = MakeTwips<QPushButton>(page, "Command34", "Save Manual Edits", {3960, 6240, 2400, 375});
  // The button starts hidden.
  saveEditsButton->hide();
}

void ToolDesignerWindow::BuildQuickListPage(QWidget* page) {
  quickListCheck = MakeTwips<QCheckBox>(page, "Check7", "Enable Quicklist (Highly Recommended)",
                                        {120, 120, 4800, 285});
  quickList = MakeTwips<QFrame>(page, "ql", {120, 600, 3000, 3000});
  // The border covers the whole list frame but lets presses through; the caption, created after
  // the selection bar, is drawn over it.
  quickListBorder = MakeTwips<QFrame>(quickList, "qlb", {0, 0, 3000, 3000});
  quickListBorder->setAttribute(Qt::WA_TransparentForMouseEvents);
  quickListSelection = MakeTwips<QFrame>(quickList, "qsel", {60, 360, 2880, 255});
  quickListCaption = MakeTwips<QLabel>(quickList, "qlcap", "example: 11.22.44.77", {120, 360, 2760, 255});
}

void ToolDesignerWindow::BuildOptionsPage(QWidget* page) {
  auto* hint = MakeTwips<QLabel>(
      page, "Label13",
      "Enter the tool names all in this box that you want hidden. and sorround them with :, for "
      "example    :tool1: :tool2: etc.",
      {120, 120, 9000, 480});
  hint->setWordWrap(true);
  MakeTwips<QLabel>(page, "Label16", "(invisible tools should not be at the very top)",
                    {120, 600, 9000, 255});
  hiddenTools = MakeTwips<QPlainTextEdit>(page, "Text4", {120, 900, 9000, 375});
  hiddenTools->setLineWrapMode(QPlainTextEdit::NoWrap);
  // With no wrap and no vertical scroll bar, the 375-twip box reads as one line of :name: entries.
  hiddenTools->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lockedIcon = MakeTwips<QLabel>(page, "lico", {2640, 2640, 480, 480});
}

void ToolDesignerWindow::BuildHelpPage(QWidget* page) {
  helpCheck = MakeTwips<QCheckBox>(page, "chelp", "Enable in game help", {120, 120, 4800, 285});
  MakeTwips<QLabel>(
      page, "Label22",
      "Each line is one help entry. Use the characters // for an extra line break which will only be shown "
      "in the game.",
      {120, 420, 12600, 255});
  helpText = MakeTwips<QPlainTextEdit>(page, "thelp", {120, 720, 12600, 7320});
}

// ---------------------------------------------------------------- hub

void RegisterToolDesigner(EditorWindows& windows, EditorMainWindow& main, ToolDesignerSetup setup) {
  // The factory copies the captured setup for each new window, so filling Boxes from the main
  // window never changes the stored setup.
  windows.Register(EditorWindowId::ToolsAndMenus, false, [setup](EditorMainWindow& main) -> QWidget* {
    ToolDesignerSetup s = setup;
    if (!s.Boxes) s.Boxes = &main.Boxes();
    return new ToolDesignerWindow(main.Session(), s);
  });
  // A canvas of the old project would write its rows into the new one.
  QObject::connect(&main, &EditorMainWindow::ProjectLoaded, &main, [&windows] {
    Guarded([&] {
      // Closes the open designer, if any, when a project loads; `windows` is captured by reference
      // and must outlive main's connection.
      if (QMdiSubWindow* sub = windows.Instance(EditorWindowId::ToolsAndMenus)) sub->close();
    });
  });
}

}  // namespace zel
