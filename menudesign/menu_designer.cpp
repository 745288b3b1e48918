// The menu designer's window: its pages and canvas built, loaded from the
// project, and where it opens.
#include "menudesign/menu_designer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/menu_stacking.h"
#include "core/model.h"
#include "editor/session.h"
#include "menudesign/menu_designer_parts.h"
#include "platform/guarded.h"
#include "platform/messageboxes.h"
#include "platform/qt_screen_metrics.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

// Makes a twip-placed push button with a Latin-1 caption for the designer's pages.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, TwipRect where) {
  auto* b = MakeTwips<QPushButton>(parent, name, where);
  b->setText(QString::fromLatin1(caption));
  return b;
}

}  // namespace

// Each service in setup is used when given and replaced by a default otherwise. The defaults the
// window makes live in ownBoxes_ and ownScreen_, so boxes_ and screen_ point to valid objects for
// as long as the window lives.
MenuDesignerWindow::MenuDesignerWindow(EditorSession& session, MenuDesignerSetup setup, QWidget* parent)
    : QWidget(parent), session_(session), setup_(std::move(setup)) {
  setObjectName(QStringLiteral("zMenuDesigner"));
  setWindowTitle(QStringLiteral("Menu Designer"));
  if (!setup_.Boxes) ownBoxes_ = std::make_unique<QtMessageBoxes>();
  boxes_ = setup_.Boxes ? setup_.Boxes : ownBoxes_.get();
  if (!setup_.Screen) ownScreen_ = std::make_unique<QtScreenMetrics>();
  screen_ = setup_.Screen ? setup_.Screen : ownScreen_.get();
  colors_ = setup_.Colors ? setup_.Colors : QtColorChooser();
  openFile_ = setup_.OpenFile ? setup_.OpenFile : QtOpenFileChooser();
  // noDynamics_ is a plain MenuDesignerDynamics whose methods do nothing or return empty, so
  // dynamics_ is never null.
  dynamics_ = setup_.Dynamics ? setup_.Dynamics : &noDynamics_;

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("STab"));
  layout->addWidget(tabs);
  auto* page0 = new QWidget;
  auto* page1 = new QWidget;
  auto* page2 = new QWidget;
  auto* page3 = new QWidget;
  tabs->addTab(page0, QStringLiteral("Main Menu"));
  tabs->addTab(page1, QStringLiteral("Main Menu Editor"));
  tabs->addTab(page2, QStringLiteral("Credits"));
  tabs->addTab(page3, QStringLiteral("Additional Options"));
  // The main page must be built first: BuildImageMenuPanel creates imageMenuEvents_, which
  // BuildEditorPage installs on the canvas box.
  BuildMainMenuPage(page0);
  BuildEditorPage(page1);
  BuildCreditsPage(page2);
  // A 15-twip widget that can take focus; showEvent focuses it so that no input field starts with
  // focus.
  focusHolder = MakeTwips<QWidget>(this, "pfocus", {0, 0, 15, 15});
  focusHolder->setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(TwipsToPixelsX(10680), TwipsToPixelsY(10320));

  // previousPage_ holds the page being left. ReloadMenu runs only when the user leaves page 0,
  // "Main Menu", for another page.
  connect(tabs, &QTabWidget::currentChanged, this, [this](int page) {
    Guarded([&] {
      int left = previousPage_;
      previousPage_ = page;
      if (left == 0) ReloadMenu();
    });
  });

  // A single-shot 100 ms timer, started at the end of the constructor, so RefreshBackgrounds runs
  // once from the event loop and not inside construction.
  previewTimer = new QTimer(this);
  previewTimer->setSingleShot(true);
  previewTimer->setInterval(100);
  connect(previewTimer, &QTimer::timeout, this, [this] { Guarded([this] { RefreshBackgrounds(); }); });

  // Registers with the session's popups before loading; the destructor unregisters only while this
  // window is still the one registered.
  session_.Popups.SetMenuDesigner(this);
  Load();
  previewTimer->start();
}

MenuDesignerWindow::~MenuDesignerWindow() {
  // A reopened designer has registered itself before this one goes.
  if (session_.Popups.MenuDesigner() == this) session_.Popups.SetMenuDesigner(nullptr);
}

// The project belongs to the session; the designer works on it directly and keeps no copy.
ProjectModel& MenuDesignerWindow::Project() { return session_.Project; }

void MenuDesignerWindow::BuildMainMenuPage(QWidget* page) {
  backgroundsLabel = MakeTwips<QLabel>(page, "Label4", {120, 120, 3000, 240});
  backgroundsLabel->setText(QStringLiteral("Available Backgrounds"));
  backgroundList = MakeTwips<QListWidget>(page, "bglist", {120, 360, 3000, 2415});
  connect(backgroundList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Guarded([&] { ChooseBackground(item->text()); }); });
  addBackgroundButton = Button(page, "Command4", "Add Background File", {120, 2880, 3000, 375});
  connect(addBackgroundButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { AddBackgroundFile(); }); });
  backgroundPreview = MakeTwips<QLabel>(page, "Image1", {3360, 360, 2775, 1815});
  backgroundPreview->setScaledContents(true);
  backgroundPreview->setFrameShape(QFrame::Box);

  for (int i = 0; i < 4; ++i) {
    // Four item labels 480 twips apart: tops 360, 840, 1320 and 1800. kIndex holds 0 to 3 for the
    // window's own event filter.
    itemLabels[i] = MakeTwips<QLabel>(page, "ll", {6480, 360 + 480.0 * i, 3600, 375});
    itemLabels[i]->setProperty(kIndex, i);
    itemLabels[i]->setFrameShape(QFrame::Panel);
    itemLabels[i]->setTextFormat(Qt::PlainText);
    itemLabels[i]->setCursor(Qt::PointingHandCursor);
    itemLabels[i]->installEventFilter(this);
  }
  // Indices match Load: 0 website, 1 high scores, 2 help, 3 credits.
  const char* options[4] = {"Open Website", "High Scores", "Help", "Credits"};
  for (int i = 0; i < 4; ++i) {
    optionChecks[i] = MakeTwips<QCheckBox>(page, "c", {6480, 2400 + 360.0 * i, 3600, 300});
    optionChecks[i]->setText(QString::fromLatin1(options[i]));
    connect(optionChecks[i], &QCheckBox::toggled, this, [this, i] { Guarded([&] { OptionClicked(i); }); });
  }
  // The high scores box cannot be clicked, but Load can still check it from the project.
  optionChecks[1]->setEnabled(false);
  textMenuOption = MakeTwips<QRadioButton>(page, "o1", {120, 3600, 4000, 300});
  textMenuOption->setText(QStringLiteral("Use a text main menu"));
  imageMenuOption = MakeTwips<QRadioButton>(page, "o2", {120, 3960, 4000, 300});
  imageMenuOption->setText(QStringLiteral("Assign images to menu items"));
  // Hidden until Load or ApplyMenuKind shows it; BuildImageMenuPanel fills it next.
  imageMenuPanel = MakeTwips<QFrame>(page, "Picture2", {120, 4440, 9960, 5160});
  imageMenuPanel->hide();
  BuildImageMenuPanel();
}

void MenuDesignerWindow::BuildEditorPage(QWidget* page) {
  canvas = MakeTwips<QWidget>(page, "imbox", {120, 480, MenuStore::kCanvasWidth, MenuStore::kCanvasHeight});
  SetBackColor(canvas, 0);
  canvas->setAutoFillBackground(true);
  // Zero size until Load stretches it over the whole canvas.
  canvasBackground = MakeTwips<QLabel>(canvas, "im", {0, 0, 0, 0});
  canvasBackground->setScaledContents(true);

  imageMenuBox = MakeTwips<QFrame>(canvas, "p2box", {0, 0, 3000, 3000});
  imageMenuBox->setFrameShape(QFrame::Box);
  imageMenuBox->setAutoFillBackground(true);
  // The box and its caption share the image-menu filter, so a press on either one drags the box.
  imageMenuBox->installEventFilter(imageMenuEvents_);
  imageMenuBox->hide();
  imageMenuBoxLabel = MakeTwips<QLabel>(imageMenuBox, "Label1", {0, 0, 3000, 3000});
  imageMenuBoxLabel->setText(QStringLiteral("Image menu. (Images not shown in this preview, see other tab)"));
  imageMenuBoxLabel->setWordWrap(true);
  imageMenuBoxLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  imageMenuBoxLabel->installEventFilter(imageMenuEvents_);
  menuBox = MakeTwips<QFrame>(canvas, "pbox", {3000, 2000, 2000, 1500});
  menuBox->setAutoFillBackground(true);
  // kRole lets the window's event filter tell the menu box apart from other widgets it watches.
  menuBox->setProperty(kRole, kMenuBox);
  menuBox->installEventFilter(this);
  selectionBar = MakeTwips<QLabel>(menuBox, "lsel", {0, 0, 0, 0});
  selectionBar->setAutoFillBackground(true);
  // The bar lets mouse events through, so presses land on menuBox underneath it.
  selectionBar->setAttribute(Qt::WA_TransparentForMouseEvents);
  selectionBar->hide();
  // menuItems[0] is a hidden template; Restack places entries from index 1 on.
  menuItems.push_back(MakeTwips<QLabel>(menuBox, "m", {kMenuTemplateLeft, kMenuTemplateTop, 0, 0}));
  menuItems[0]->hide();
  menuBorder = new Outline(canvas);
  menuBorder->setObjectName(QStringLiteral("menuborder"));
  menuBorder->hide();

  newLabelButton = Button(canvas, "Command2", "New Label", {8520, 120, 1455, 375});
  newImageButton = Button(canvas, "Command5", "New Image", {8520, 600, 1455, 375});
  newDynamicButton = Button(canvas, "Command8", "New Dynamic", {8520, 1080, 1455, 375});
  connect(newLabelButton, &QPushButton::clicked, this, [this] { Guarded([this] { NewLabel(); }); });
  connect(newImageButton, &QPushButton::clicked, this, [this] { Guarded([this] { NewImage(); }); });
  connect(newDynamicButton, &QPushButton::clicked, this, [this] {
    Guarded([this] {
      dynamics_->NewDynamic(*this);
      Restack();
    });
  });

  forceCenterCheck = MakeTwips<QCheckBox>(page, "Check1", {120, 7320, 4800, 300});
  forceCenterCheck->setText(QStringLiteral("Force menu to exact center at run time."));
  connect(forceCenterCheck, &QCheckBox::toggled, this,
          [this](bool on) { Guarded([&] { Project().ForceCenterMenu = on; }); });
  reloadButton = Button(page, "Command27", kReloadCaption, {120, 7680, 8400, 375});
  connect(reloadButton, &QPushButton::clicked, this, [this] {
    Guarded([this] {
      // Without a Reopen callback, the button does nothing.
      if (setup_.Reopen) setup_.Reopen();
    });
  });
}

void MenuDesignerWindow::Load() {
  ProjectModel& s = Project();
  // Starts on "Main Menu" with previousPage_ at 0, so the next tab change counts as leaving that
  // page.
  Guarded([&] { tabs->setCurrentIndex(0); });
  previousPage_ = 0;
  // DesignerLoading stays true while controls are set from the project. Toggling a check here
  // fires OptionClicked. Free images and labels are shown after the flag is cleared.
  DesignerLoading = true;
  Guarded([&] { SetTwips(canvasBackground, {0, 0, MenuStore::kCanvasWidth, MenuStore::kCanvasHeight}); });
  Guarded([&] { ShowBackground(); });
  Guarded([&] {
    names_ = ItemNames(s);
    for (int i = 0; i < 4; ++i) itemLabels[i]->setText(ToQt(names_[i]));
  });
  Guarded([&] { forceCenterCheck->setChecked(s.ForceCenterMenu); });
  Guarded([&] {
    // These checks are only ever set here, never cleared.
    if (s.MenuHighScores) optionChecks[1]->setChecked(true);
    if (s.MenuHelp) optionChecks[2]->setChecked(true);
    if (s.MenuCredits) optionChecks[3]->setChecked(true);
    if (s.MenuWebsite) optionChecks[0]->setChecked(true);
  });
  Guarded([&] {
    MoveTwips(menuBox, s.MenuBoxLeft, s.MenuBoxTop);
    // The image menu position is stored as text and read with NumberAtStart; ImageMenuBoxMoved
    // writes it back.
    MoveTwips(imageMenuBox, NumberAtStart(s.ImageMenuLeft), NumberAtStart(s.ImageMenuTop));
    SetBackColor(selectionBar, s.MenuSelBackColor);
  });
  Guarded([&] {
    imageMenuOption->setChecked(s.ImageMenuOn);
    textMenuOption->setChecked(!s.ImageMenuOn);
    imageMenuPanel->setVisible(s.ImageMenuOn);
  });
  // Runs after the menu kind is applied, and computes preview_ for LoadAnImageMenu.
  Guarded([&] { SetImageMenu(); });
  Guarded([&] { LoadCredits(); });
  DesignerLoading = false;

  // The store as the reader left it: images first, as they are read.
  MenuStore& store = s.MenuDesigner;
  // Every index from 1 to LastImageIndex is passed to ShowImage, but only slots that hold a label
  // are shown.
  for (int32_t n = 1; n <= store.LastImageIndex(); ++n) Guarded([&] { ShowImage(static_cast<int16_t>(n)); });
  for (int16_t n = 1; n <= MenuStore::kWrittenItems; ++n)
    if (store.Label(n)) Guarded([&] { ShowLabel(n); });
  // Restacks once after all items exist, rather than after each one.
  Restack();
}

// Raising widgets in turn leaves the last one raised on top, so the order BackToFront returns
// decides what covers what on the canvas.
void MenuDesignerWindow::Restack() {
  MenuStack<QWidget> stack;
  stack.Put(MenuLayer::Background, canvasBackground);
  for (const auto& [n, image] : freeImages) stack.Put(MenuLayer::FreeImages, image);
  stack.Put(MenuLayer::Border, menuBorder);
  stack.Put(MenuLayer::TextMenuBox, menuBox);
  stack.Put(MenuLayer::SelectionBar, selectionBar);
  stack.Put(MenuLayer::ImageMenuBox, imageMenuBox);
  stack.PutAll(MenuLayer::Dynamics, dynamics_->Boxes(*this));
  for (const auto& [n, label] : labels) stack.Put(MenuLayer::Labels, label);
  // The entry that matches highlight_.Last() goes into the HighlightedEntry layer; all the others
  // go into Entries.
  const int16_t highlighted = highlight_.Last();
  for (size_t i = 1; i < menuItems.size(); ++i)
    stack.Put(static_cast<int>(i) == highlighted ? MenuLayer::HighlightedEntry : MenuLayer::Entries,
              menuItems[i]);
  for (const auto& [n, handle] : labelHandles) stack.Put(MenuLayer::LabelHandles, handle);
  stack.PutAll(MenuLayer::CanvasButtons,
               std::array<QWidget*, 3>{newLabelButton, newImageButton, newDynamicButton});
  for (QWidget* w : stack.BackToFront()) w->raise();
}

// ---------------------------------------------------------------- window

void MenuDesignerWindow::closeEvent(QCloseEvent* event) {
  // The window refuses to close while session_.EditorLoaded is set.
  if (session_.EditorLoaded) event->ignore();
  else event->accept();
}

void MenuDesignerWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Placement runs on the first show only; each later show just gives focus to focusHolder.
  if (activated_) return;
  activated_ = true;
  Guarded([&] {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (sub && setup_.MainWindow) {
      CenterInMainWindow(sub, setup_.MainWindow);
      double hub = setup_.HubWidth ? setup_.HubWidth() : 0;
      // Its title bar stays inside the work area.
      sub->move(TwipsToPixelsX(hub + 480), std::max(0, sub->y() + TwipsToPixelsY(360)));
    }
  });
  Guarded([&] { focusHolder->setFocus(); });
}

}  // namespace zel
