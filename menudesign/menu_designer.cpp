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

using namespace menu_designer_parts;

namespace {

QPushButton* Button(QWidget* parent, const char* name, const char* caption, TwipRect where) {
  auto* b = MakeTwips<QPushButton>(parent, name, where);
  b->setText(QString::fromLatin1(caption));
  return b;
}

}  // namespace

MenuDesignerWindow::MenuDesignerWindow(EditorSession& session, MenuDesignerSetup setup, QWidget* parent)
    : QWidget(parent), session_(session), setup_(std::move(setup)) {
  setObjectName(QStringLiteral("zMenuDesigner"));
  setWindowTitle(QStringLiteral("Menu Designer"));
  if (!setup_.Boxes) ownBoxes_ = std::make_unique<QtMessageBoxes>();
  boxes_ = setup_.Boxes ? setup_.Boxes : ownBoxes_.get();
  if (!setup_.Screen) ownScreen_ = std::make_unique<QtScreenMetrics>();
  screen_ = setup_.Screen ? setup_.Screen : ownScreen_.get();
  colours_ = setup_.Colours ? setup_.Colours : QtColourChooser();
  openFile_ = setup_.OpenFile ? setup_.OpenFile : QtOpenFileChooser();
  dynamics_ = setup_.Dynamics ? setup_.Dynamics : &noDynamics_;

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  STab = new QTabWidget(this);
  STab->setObjectName(QStringLiteral("STab"));
  layout->addWidget(STab);
  auto* page0 = new QWidget;
  auto* page1 = new QWidget;
  auto* page2 = new QWidget;
  auto* page3 = new QWidget;
  STab->addTab(page0, QStringLiteral("Main Menu"));
  STab->addTab(page1, QStringLiteral("Main Menu Editor"));
  STab->addTab(page2, QStringLiteral("Credits"));
  STab->addTab(page3, QStringLiteral("Additional Options"));
  BuildMainMenuPage(page0);
  BuildEditorPage(page1);
  BuildCreditsPage(page2);
  pfocus = MakeTwips<QWidget>(this, "pfocus", {0, 0, 15, 15});
  pfocus->setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(TwipsToPixelsX(10680), TwipsToPixelsY(10320));

  connect(STab, &QTabWidget::currentChanged, this, [this](int page) {
    Guarded([&] {
      int left = previousPage_;
      previousPage_ = page;
      if (left == 0) ReloadMenu();
    });
  });

  tmrPreview = new QTimer(this);
  tmrPreview->setSingleShot(true);
  tmrPreview->setInterval(100);
  connect(tmrPreview, &QTimer::timeout, this, [this] { Guarded([this] { RefreshBackgrounds(); }); });

  session_.Popups.SetMenuDesigner(this);
  Load();
  tmrPreview->start();
}

MenuDesignerWindow::~MenuDesignerWindow() {
  // A reopened designer has registered itself before this one goes.
  if (session_.Popups.MenuDesigner() == this) session_.Popups.SetMenuDesigner(nullptr);
}

ProjectModel& MenuDesignerWindow::Project() { return session_.Project; }

void MenuDesignerWindow::BuildMainMenuPage(QWidget* page) {
  Label4 = MakeTwips<QLabel>(page, "Label4", {120, 120, 3000, 240});
  Label4->setText(QStringLiteral("Available Backgrounds"));
  bglist = MakeTwips<QListWidget>(page, "bglist", {120, 360, 3000, 2415});
  connect(bglist, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Guarded([&] { ChooseBackground(item->text()); }); });
  Command4 = Button(page, "Command4", "Add Background File", {120, 2880, 3000, 375});
  connect(Command4, &QPushButton::clicked, this, [this] { Guarded([this] { AddBackgroundFile(); }); });
  Image1 = MakeTwips<QLabel>(page, "Image1", {3360, 360, 2775, 1815});
  Image1->setScaledContents(true);
  Image1->setFrameShape(QFrame::Box);

  for (int i = 0; i < 4; ++i) {
    ll[i] = MakeTwips<QLabel>(page, "ll", {6480, 360 + 480.0 * i, 3600, 375});
    ll[i]->setProperty(kIndex, i);
    ll[i]->setFrameShape(QFrame::Panel);
    ll[i]->setTextFormat(Qt::PlainText);
    ll[i]->setCursor(Qt::PointingHandCursor);
    ll[i]->installEventFilter(this);
  }
  const char* options[4] = {"Open Website", "High Scores", "Help", "Credits"};
  for (int i = 0; i < 4; ++i) {
    c[i] = MakeTwips<QCheckBox>(page, "c", {6480, 2400 + 360.0 * i, 3600, 300});
    c[i]->setText(QString::fromLatin1(options[i]));
    connect(c[i], &QCheckBox::toggled, this, [this, i] { Guarded([&] { OptionClicked(i); }); });
  }
  c[1]->setEnabled(false);
  o1 = MakeTwips<QRadioButton>(page, "o1", {120, 3600, 4000, 300});
  o1->setText(QStringLiteral("Use a text main menu"));
  o2 = MakeTwips<QRadioButton>(page, "o2", {120, 3960, 4000, 300});
  o2->setText(QStringLiteral("Assign images to menu items"));
  Picture2 = MakeTwips<QFrame>(page, "Picture2", {120, 4440, 9960, 5160});
  Picture2->hide();
  BuildImageMenuPanel();
}

void MenuDesignerWindow::BuildEditorPage(QWidget* page) {
  imbox = MakeTwips<QWidget>(page, "imbox", {120, 480, MenuStore::kCanvasWidth, MenuStore::kCanvasHeight});
  SetBackColour(imbox, 0);
  imbox->setAutoFillBackground(true);
  im = MakeTwips<QLabel>(imbox, "im", {0, 0, 0, 0});
  im->setScaledContents(true);

  p2box = MakeTwips<QFrame>(imbox, "p2box", {0, 0, 3000, 3000});
  p2box->setFrameShape(QFrame::Box);
  p2box->setAutoFillBackground(true);
  p2box->installEventFilter(imageMenuEvents_);
  p2box->hide();
  Label1 = MakeTwips<QLabel>(p2box, "Label1", {0, 0, 3000, 3000});
  Label1->setText(QStringLiteral("Image menu. (Images not shown in this preview, see other tab)"));
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->installEventFilter(imageMenuEvents_);
  pbox = MakeTwips<QFrame>(imbox, "pbox", {3000, 2000, 2000, 1500});
  pbox->setAutoFillBackground(true);
  pbox->setProperty(kRole, kMenuBox);
  pbox->installEventFilter(this);
  lsel = MakeTwips<QLabel>(pbox, "lsel", {0, 0, 0, 0});
  lsel->setAutoFillBackground(true);
  lsel->setAttribute(Qt::WA_TransparentForMouseEvents);
  lsel->hide();
  m.push_back(MakeTwips<QLabel>(pbox, "m", {kMenuTemplateLeft, kMenuTemplateTop, 0, 0}));
  m[0]->hide();
  menuborder = new Outline(imbox);
  menuborder->setObjectName(QStringLiteral("menuborder"));
  menuborder->hide();

  Command2 = Button(imbox, "Command2", "New Label", {8520, 120, 1455, 375});
  Command5 = Button(imbox, "Command5", "New Image", {8520, 600, 1455, 375});
  Command8 = Button(imbox, "Command8", "New Dynamic", {8520, 1080, 1455, 375});
  connect(Command2, &QPushButton::clicked, this, [this] { Guarded([this] { NewLabel(); }); });
  connect(Command5, &QPushButton::clicked, this, [this] { Guarded([this] { NewImage(); }); });
  connect(Command8, &QPushButton::clicked, this,
          [this] { Guarded([this] {
            dynamics_->NewDynamic(*this);
            Restack();
          }); });

  Check1 = MakeTwips<QCheckBox>(page, "Check1", {120, 7320, 4800, 300});
  Check1->setText(QStringLiteral("Force menu to exact center at run time."));
  connect(Check1, &QCheckBox::toggled, this,
          [this](bool on) { Guarded([&] { Project().ForceCenterMenu = on; }); });
  Command27 = Button(page, "Command27", kReloadCaption, {120, 7680, 8400, 375});
  connect(Command27, &QPushButton::clicked, this, [this] {
    Guarded([this] {
      if (setup_.Reopen) setup_.Reopen();
    });
  });
}

void MenuDesignerWindow::Load() {
  ProjectModel& s = Project();
  Guarded([&] { STab->setCurrentIndex(0); });
  previousPage_ = 0;
  DesignerLoading = true;
  Guarded([&] { SetTwips(im, {0, 0, MenuStore::kCanvasWidth, MenuStore::kCanvasHeight}); });
  Guarded([&] { ShowBackground(); });
  Guarded([&] {
    names_ = ItemNames(s);
    for (int i = 0; i < 4; ++i) ll[i]->setText(ToQt(names_[i]));
  });
  Guarded([&] { Check1->setChecked(s.ForceCenterMenu); });
  Guarded([&] {
    if (s.MenuHighScores) c[1]->setChecked(true);
    if (s.MenuHelp) c[2]->setChecked(true);
    if (s.MenuCredits) c[3]->setChecked(true);
    if (s.MenuWebsite) c[0]->setChecked(true);
  });
  Guarded([&] {
    MoveTwips(pbox, s.MenuBoxLeft, s.MenuBoxTop);
    MoveTwips(p2box, NumberAtStart(s.ImageMenuLeft), NumberAtStart(s.ImageMenuTop));
    SetBackColour(lsel, s.MenuSelBackColor);
  });
  Guarded([&] {
    o2->setChecked(s.ImageMenuOn);
    o1->setChecked(!s.ImageMenuOn);
    Picture2->setVisible(s.ImageMenuOn);
  });
  Guarded([&] { SetImageMenu(); });
  Guarded([&] { LoadCredits(); });
  DesignerLoading = false;

  // The store as the reader left it: images first, as they are read.
  MenuStore& store = s.MenuDesigner;
  for (int32_t n = 1; n <= store.LastImageIndex(); ++n)
    Guarded([&] { ShowImage(static_cast<int16_t>(n)); });
  for (int16_t n = 1; n <= MenuStore::kWrittenItems; ++n)
    if (store.Label(n)) Guarded([&] { ShowLabel(n); });
  Restack();
}

void MenuDesignerWindow::Restack() {
  // The menu screen's order: the free images, the menu box and its border,
  // the dynamics (built after the window's controls), then the free labels
  // (the second reading of the settings puts them in front of everything);
  // the canvas's buttons over all.
  for (auto& image : zim)
    if (image.second) image.second->raise();
  pbox->raise();
  p2box->raise();
  menuborder->raise();
  dynamics_->KeepInFront(*this);
  for (auto& [n, label] : l) {
    if (label) label->raise();
    if (auto h = mbox.find(n); h != mbox.end() && h->second) h->second->raise();
  }
  Command2->raise();
  Command5->raise();
  Command8->raise();
}

void MenuDesignerWindow::SaveCall() { session_.Save("", 0); }

// ---------------------------------------------------------------- window

void MenuDesignerWindow::closeEvent(QCloseEvent* event) {
  if (session_.EditorLoaded) event->ignore();
  else event->accept();
}

void MenuDesignerWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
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
  Guarded([&] { pfocus->setFocus(); });
}

}  // namespace zel
