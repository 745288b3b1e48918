#include "menudesign/menu_designer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/files.h"
#include "core/model.h"
#include "editor/designer_hub.h"
#include "editor/editor_windows.h"
#include "editor/main_window.h"
#include "editor/session.h"
#include "menudesign/label_editor.h"
#include "menudesign/menu_font_dialog.h"
#include "platform/caption_layout.h"
#include "platform/guarded.h"
#include "platform/messageboxes.h"
#include "platform/qt_screen_metrics.h"
#include "platform/resource_files.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

constexpr double kHandleSize = 135;
constexpr double kMissingPictureBox = 480;
const char* const kRole = "zelRole";
const char* const kIndex = "zelIndex";
enum Role { kNoRole, kMenuBox, kHandle, kImage, kLabel };

// The outline shape `menuborder`: a rectangle drawn with a pen of whole pixels.
class Outline : public QWidget {
 public:
  explicit Outline(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  int Width = 1;
  int32_t Colour = 0xFFFFFF;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPen pen(ToQColor(Colour));
    pen.setWidth(Width);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    double half = Width / 2.0;
    p.drawRect(QRectF(half, half, width() - Width, height() - Width));
  }
};

// Font sizes from hand-edited files stay drawable.
double DrawableSize(double points) {
  if (!std::isfinite(points) || points < 1) return 1;
  return std::min(points, 1000.0);
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, TwipRect where) {
  auto* b = MakeTwips<QPushButton>(parent, name, where);
  b->setText(QString::fromLatin1(caption));
  return b;
}

QPixmap PictureOf(const Text& title) {
  Text path = ResourceFile("uimages", title);
  if (path.empty()) return {};
  return QPixmap(ToQtPath(path));
}

Text PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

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
          [this] { Guarded([this] { dynamics_->NewDynamic(*this); }); });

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
  pbox->raise();
  menuborder->raise();
  DynamicsToFront();
}

void MenuDesignerWindow::DynamicsToFront() {
  dynamics_->KeepInFront(*this);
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

// ---------------------------------------------------------------- background

void MenuDesignerWindow::ShowBackground() {
  QPixmap pm = PictureOf(Project().MenuBackground);
  Image1->setPixmap(pm);
  im->setPixmap(pm);
}

void MenuDesignerWindow::RefreshBackgrounds() {
  bglist->clear();
  QDir folder(ToQtPath(JoinPath(ResPath(), "uimages")));
  const QStringList names = folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : names)
    if (IsPictureFile(PathBytes(name))) bglist->addItem(name);
}

void MenuDesignerWindow::ChooseBackground(const QString& name) {
  Project().MenuBackground = Trim(FromQt(name));
  ShowBackground();
  DoEvents();
  SaveCall();
}

Text MenuDesignerWindow::TakePicture(const QString& picked, bool report) {
  TakenFile taken = TakeResourceFile(picked, "uimages", IsPictureFile,
                                     [](const QString& path) { return QImageReader(path).canRead(); });
  switch (taken.Status) {
    case TakeStatus::Taken:
      return taken.Title;
    case TakeStatus::NotAccepted:
    case TakeStatus::BadTitle:
      if (report)
        boxes_->Inform(QString::fromLatin1(kBadImageFile), QStringLiteral("New Image"),
                       MsgIcon::Information, this);
      return {};
    case TakeStatus::Failed:
      break;
  }
  boxes_->Inform(QString::fromLatin1(kTryAnotherFile), QStringLiteral("Error"), MsgIcon::Critical, this);
  return {};
}

void MenuDesignerWindow::AddBackgroundFile() {
  std::optional<QString> picked = openFile_(PictureFileFilter(), this);
  if (!picked) return;
  if (TakePicture(*picked, false).empty()) return;
  RefreshBackgrounds();
  boxes_->Inform(QString::fromLatin1(kImageAdded), QStringLiteral("Cool..."), MsgIcon::Information, this);
  DoEvents();
  DoEvents();
}

// ---------------------------------------------------------------- text menu

void MenuDesignerWindow::ApplyItemFont(QLabel* item) {
  const ProjectModel& s = Project();
  // The game's main menu builds its entries' font with the same call.
  item->setFont(CaptionFont(ToQt(MenuFace(s)), DrawableSize(s.MenuFontSize), s.MenuBold, s.MenuItalic, false, 14));
  SetForeColour(item, s.MenuForeColor);
}

QLabel* MenuDesignerWindow::MakeItem(const QString& caption) {
  auto* item = new QLabel(caption, pbox);
  item->setObjectName(QStringLiteral("m"));
  item->setTextFormat(Qt::PlainText);
  item->setFont(m[0]->font());
  item->setPalette(m[0]->palette());
  item->setProperty(kRole, kMenuBox);
  item->setProperty(kIndex, static_cast<int>(m.size()));
  item->setMouseTracking(true);
  item->installEventFilter(this);
  item->show();
  m.push_back(item);
  return item;
}

void MenuDesignerWindow::ReloadMenu() {
  ProjectModel& s = Project();
  Guarded([&] {
    dynamics_->UnloadDynamics(*this);
    for (int16_t slot = 1; slot <= 99; ++slot) {
      const Text& d = s.DynamicTable[slot];
      if (!Trim(d).empty() && LowerTrim(ColonField(d, 1)) == "menudynamic")
        dynamics_->LoadVDynamic(*this, slot);
    }
  });
  if (s.ImageMenuOn) {
    // The image menu stands in its own box.
    LoadAnImageMenu();
    return;
  }
  p2box->hide();
  pbox->show();
  CorrectMenuFont(s);
  SetBackColour(pbox, s.MenuBackColor);
  ApplyItemFont(m[0]);
  unloadM();
  // Laid out as the game's main menu lays out its box, so every caption
  // shows whole here exactly when it does there.
  QStringList captions;
  for (const Text& caption : TextMenuCaptions(s)) captions << ToQt(caption);
  const MenuBoxLayout box = LayOutMenuEntries(captions, m[0]->font(), s.MenuCenter);
  for (size_t i = 0; i < box.Entries.size(); ++i) {
    const MenuEntryPlace& at = box.Entries[i];
    SetTwips(MakeItem(captions[static_cast<qsizetype>(i)]), {at.Left, at.Top, at.Width, at.Height});
  }
  MoveTwips(pbox, s.MenuBoxLeft, s.MenuBoxTop);
  ResizeTwips(pbox, box.Width, box.Height);
  SetSel(99);
  SetSel(1);
  SetMenuBorder();
}

void MenuDesignerWindow::SetSel(int16_t index) {
  if (!highlight_.Select(index)) return;
  TwipRect box = Twips(pbox);
  TwipRect bar = Twips(lsel);
  QLabel* item = index >= 1 && index < static_cast<int>(m.size()) ? m[index] : nullptr;
  if (item) {
    TwipRect r = Twips(item);
    bar.Top = r.Top;
    bar.Height = r.Height;
  }
  bar.Left = 0;
  bar.Width = box.Width;
  SetTwips(lsel, bar);
  lsel->lower();
  lsel->show();
  if (index == 99) return;
  const ProjectModel& s = Project();
  for (size_t i = 1; i < m.size(); ++i)
    SetForeColour(m[i], static_cast<int>(i) == index ? s.MenuSelForeColor : s.MenuForeColor);
}

void MenuDesignerWindow::unloadM() {
  for (size_t i = 1; i < m.size(); ++i) delete m[i];
  m.resize(1);
}

void MenuDesignerWindow::CenterMenu() {
  double w = Twips(pbox).Width;
  for (size_t i = 1; i < m.size(); ++i) SetTwipLeft(m[i], MenuEntryLeft(w, Twips(m[i]).Width, true));
}

void MenuDesignerWindow::UnCenterMenu() {
  for (size_t i = 1; i < m.size(); ++i) SetTwipLeft(m[i], kMenuTemplateLeft);
}

void MenuDesignerWindow::MoveAllLeftSlightly() {
  for (size_t i = 1; i < m.size(); ++i) SetTwipLeft(m[i], Twips(m[i]).Left + 120);
}

void MenuDesignerWindow::SetForeColor() {
  for (size_t i = 1; i < m.size(); ++i) SetForeColour(m[i], Project().MenuForeColor);
}

void MenuDesignerWindow::ToggleMenuCenter() {
  ProjectModel& s = Project();
  s.MenuCenter = !s.MenuCenter;
  if (s.MenuCenter) CenterMenu();
  else UnCenterMenu();
}

std::optional<int32_t> MenuDesignerWindow::ChooseColour(int32_t current) {
  return colours_(current, this);
}

void MenuDesignerWindow::ChangeForeColor() {
  ProjectModel& s = Project();
  s.MenuForeColor = ChooseColour(s.MenuForeColor).value_or(s.MenuForeColor);
  SetForeColor();
}

void MenuDesignerWindow::ChangeBackColor() {
  ProjectModel& s = Project();
  s.MenuBackColor = ChooseColour(s.MenuBackColor).value_or(s.MenuBackColor);
  SetBackColour(pbox, s.MenuBackColor);
}

void MenuDesignerWindow::ChangeSELBackColor() {
  ProjectModel& s = Project();
  s.MenuSelBackColor = ChooseColour(s.MenuSelBackColor).value_or(s.MenuSelBackColor);
  SetBackColour(lsel, s.MenuSelBackColor);
}

void MenuDesignerWindow::ChangeSELForeColor() {
  ProjectModel& s = Project();
  s.MenuSelForeColor = ChooseColour(s.MenuSelForeColor).value_or(s.MenuSelForeColor);
  SetSel(99);
  SetSel(1);
}

void MenuDesignerWindow::ChangeFont() {
  MenuFontDialog dialog(*this, this);
  RunModal(dialog);
}

void MenuDesignerWindow::SetMenuBorder() {
  ProjectModel& s = Project();
  if (!s.MenuBorder) return;
  menuborder->show();
  auto* outline = static_cast<Outline*>(menuborder);
  outline->Width = BorderWidthForOutline(s);
  outline->Colour = s.MenuBorderColor;
  TwipRect box = Twips(pbox);
  MenuOutline o = OutlineAround(box.Left, box.Top, box.Width, box.Height, outline->Width);
  SetTwips(menuborder, {o.Left, o.Top, o.Width, o.Height});
  menuborder->raise();
  DynamicsToFront();
  menuborder->update();
}

void MenuDesignerWindow::SetMenuBorderWidth() {
  ProjectModel& s = Project();
  std::optional<QString> answer = boxes_->Input(QString::fromLatin1(kBorderWidthPrompt), QString(),
                                                QString::number(s.MenuBorderWidth), this);
  if (!answer) return;
  if (auto w = BorderWidthAnswer(FromQt(*answer))) {
    s.MenuBorderWidth = *w;
    SetMenuBorder();
  }
}

void MenuDesignerWindow::SetMenuBorderColor() {
  ProjectModel& s = Project();
  s.MenuBorderColor = ChooseColour(s.MenuBorderColor).value_or(s.MenuBorderColor);
  SetMenuBorder();
}

void MenuDesignerWindow::ShowMenuBorderOutline(bool visible) { menuborder->setVisible(visible); }

void MenuDesignerWindow::QuantumLock(int16_t slot) { dynamics_->QuantumLock(*this, slot); }
void MenuDesignerWindow::DelDynamic(int16_t slot) { dynamics_->DelDynamic(*this, slot); }

void MenuDesignerWindow::RenameItem(int index) {
  std::optional<QString> answer = boxes_->Input(QStringLiteral("Change specific name"),
                                                QStringLiteral("Edit"), ll[index]->text(), this);
  if (!answer) return;
  if (zel::RenameItem(Project(), names_, index, FromQt(*answer))) ll[index]->setText(ToQt(names_[index]));
}

void MenuDesignerWindow::OptionClicked(int index) {
  if (DesignerLoading) return;
  ProjectModel& s = Project();
  s.MenuWebsite = c[0]->isChecked();
  s.MenuHighScores = c[1]->isChecked();
  s.MenuHelp = c[2]->isChecked();
  s.MenuCredits = c[3]->isChecked();
}

void MenuDesignerWindow::PopupMenuAt(const QPoint& global) {
  session_.Popups.Popup(PopupMenuId::mnumenu, global);
}

// ---------------------------------------------------------------- labels and images

void MenuDesignerWindow::ShowLabel(int16_t n) {
  const MenuLabelControl* src = Project().MenuDesigner.Label(n);
  if (!src) return;
  QLabel*& label = l[n];
  QFrame*& handle = mbox[n];
  if (!label) {
    label = new QLabel(imbox);
    label->setObjectName(QStringLiteral("l"));
    label->setTextFormat(Qt::PlainText);
    label->setProperty(kRole, kLabel);
    label->setProperty(kIndex, static_cast<int>(n));
    label->installEventFilter(this);
    handle = new QFrame(imbox);
    handle->setObjectName(QStringLiteral("mbox"));
    handle->setFrameShape(QFrame::Box);
    SetBackColour(handle, kSystemButtonFace);
    handle->setAutoFillBackground(true);
    handle->setProperty(kRole, kHandle);
    handle->setProperty(kIndex, static_cast<int>(n));
    handle->installEventFilter(this);
  }
  label->setText(ToQt(src->Caption));
  QFont f(ToQt(src->FontName));
  f.setPointSizeF(DrawableSize(src->FontSize));
  f.setBold(src->FontBold);
  f.setItalic(src->FontItalic);
  f.setUnderline(src->FontUnderline);
  label->setFont(f);
  SetForeColour(label, src->ForeColor);
  SetBackColour(label, src->BackColor);
  label->setAutoFillBackground(src->BackStyle != 0);
  SetTwips(label, {src->Left, src->Top, 0, 0});
  FitTwipsToPixels(label, label->sizeHint());
  SetTwips(handle, {src->HandleLeft, src->HandleTop, kHandleSize, kHandleSize});
  label->setVisible(src->Visible);
  handle->setVisible(src->Visible);
  label->raise();
  handle->raise();
  DynamicsToFront();
}

void MenuDesignerWindow::ShowImage(int16_t n) {
  const MenuImage* img = Project().MenuDesigner.Image(n);
  if (!img) return;
  QLabel*& box = zim[n];
  if (!box) {
    box = new QLabel(imbox);
    box->setObjectName(QStringLiteral("zim"));
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setProperty(kRole, kImage);
    box->setProperty(kIndex, static_cast<int>(n));
    box->installEventFilter(this);
  }
  QPixmap pm = img->HasPicture ? PictureOf(img->Tag) : QPixmap();
  box->setPixmap(pm);
  // A picture that could not be loaded shows as an empty box.
  box->setFrameShape(pm.isNull() ? QFrame::Box : QFrame::NoFrame);
  double w = pm.isNull() ? std::max<double>(img->Width, kMissingPictureBox) : img->Width;
  double h = pm.isNull() ? std::max<double>(img->Height, kMissingPictureBox) : img->Height;
  SetTwips(box, {img->Left, img->Top, w, h});
  box->setVisible(img->Visible);
  box->raise();
}

void MenuDesignerWindow::NewLabel() {
  ProjectModel& p = Project();
  std::optional<int16_t> n = p.MenuDesigner.NewLabel(p.MenuLabelTable);
  if (!n) {
    boxes_->Inform(QString::fromLatin1(kNoMoreLabels), QStringLiteral("New Label"),
                   MsgIcon::Information, this);
    return;
  }
  ShowLabel(*n);
}

void MenuDesignerWindow::KillLabel(int16_t n) {
  ProjectModel& p = Project();
  p.MenuDesigner.KillLabel(p.MenuLabelTable, n);
  // The label's own click may be what opened the editor that deletes it.
  for (QWidget* w : {static_cast<QWidget*>(l[n]), static_cast<QWidget*>(mbox[n])})
    if (w) {
      w->hide();
      w->deleteLater();
    }
  l.erase(n);
  mbox.erase(n);
}

void MenuDesignerWindow::OpenLabelEditor(int16_t n) {
  LabelEditorDialog dialog(*this, n, this);
  RunModal(dialog);
}

void MenuDesignerWindow::NewImage() {
  MenuStore& store = Project().MenuDesigner;
  // Only images 1 to 99 are saved: a later one would be lost.
  if (store.LastImageIndex() >= MenuStore::kWrittenItems) {
    boxes_->Inform(QString::fromLatin1(kNoMoreImages), QStringLiteral("New Image"),
                   MsgIcon::Information, this);
    return;
  }
  std::optional<QString> picked = openFile_(PictureFileFilter(), this);
  if (!picked) return;
  Text title = TakePicture(*picked, true);
  if (title.empty()) return;
  std::optional<int16_t> n = store.NewImage();
  if (!n) return;
  store.Image(*n)->Tag = title;
  store.LoadPicture(*n, JoinPath(JoinPath(ResPath(), "uimages"), title), *screen_);
  store.TemplateLeft += 120;
  store.TemplateTop += 120;
  ShowImage(*n);
  pbox->raise();
  menuborder->raise();
  DynamicsToFront();
  // The new picture can be chosen as the background at once.
  RefreshBackgrounds();
  SaveCall();
}

void MenuDesignerWindow::RemoveImage(int16_t n) {
  MenuImage* img = Project().MenuDesigner.Image(n);
  if (!img) return;
  if (!boxes_->AskYesNo(QString::fromLatin1(kRemoveImage), QStringLiteral("Remove?"),
                        MsgIcon::Information, this))
    return;
  img->Tag.clear();
  img->Visible = false;
  if (QLabel* box = zim[n]) box->hide();
  SaveCall();
}

namespace {
// The design position of a canvas place, or the old one when the project's
// design screen size gives none.
void SetDesignPosition(Text& dataField, const ProjectModel& p, double left, double top) {
  Text d = MenuStore::DesignDataField(static_cast<float>(RoundHalfEven(left)),
                                      static_cast<float>(RoundHalfEven(top)), p.OriginWidth,
                                      p.OriginHeight);
  if (!d.empty()) dataField = d;
}
}  // namespace

void MenuDesignerWindow::LabelMoved(int16_t n) {
  ProjectModel& p = Project();
  MenuLabelControl* label = p.MenuDesigner.Label(n);
  QFrame* handle = mbox[n];
  if (!label || !handle) return;
  DoEvents();
  TwipRect h = Twips(handle);
  label->HandleLeft = label->Left = static_cast<float>(h.Left);
  label->HandleTop = label->Top = static_cast<float>(h.Top);
  MoveTwips(l[n], h.Left, h.Top);
  MenuLabel& record = p.MenuLabelTable[n];
  record.Left = ToInt32(h.Left);
  record.Top = ToInt32(h.Top);
  SetDesignPosition(record.DataField, p, h.Left, h.Top);
  label->DataField = record.DataField;
  SaveCall();
}

void MenuDesignerWindow::ImageMoved(int16_t n) {
  ProjectModel& p = Project();
  MenuImage* img = p.MenuDesigner.Image(n);
  QLabel* box = zim[n];
  if (!img || !box) return;
  TwipRect r = Twips(box);
  img->Left = static_cast<float>(r.Left);
  img->Top = static_cast<float>(r.Top);
  pbox->raise();
  menuborder->raise();
  DynamicsToFront();
  SetDesignPosition(img->DataField, p, r.Left, r.Top);
  DoEvents();
  SaveCall();
}

void MenuDesignerWindow::MenuBoxMoved() {
  ProjectModel& p = Project();
  TwipRect r = Twips(pbox);
  p.MenuBoxLeft = ToInt16(r.Left);
  p.MenuBoxTop = ToInt16(r.Top);
  SetMenuBorder();
}

bool MenuDesignerWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  QEvent::Type type = event->type();
  if (!w || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
             type != QEvent::MouseMove))
    return QWidget::eventFilter(watched, event);
  auto* me = static_cast<QMouseEvent*>(event);
  QPoint global = me->globalPosition().toPoint();
  int role = w->property(kRole).toInt();
  auto index = static_cast<int16_t>(w->property(kIndex).toInt());
  bool handled = false;
  Guarded([&] {
    // The names on the first page.
    if (role == kNoRole) {
      if (type == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton) RenameItem(index);
      handled = true;
      return;
    }
    if (type == QEvent::MouseButtonPress) {
      handled = true;
      QWidget* drag = role == kMenuBox ? pbox : w;
      bool left = me->button() == Qt::LeftButton;
      if (role == kMenuBox && !left) PopupMenuAt(global);
      else if (role == kImage && me->button() == Qt::RightButton) RemoveImage(index);
      else if (left && role != kLabel) {
        dragging_ = drag;
        grab_ = drag->mapFromGlobal(global);
        moved_ = false;
      }
      return;
    }
    if (type == QEvent::MouseMove) {
      if (dragging_) {
        dragging_->move(imbox->mapFromGlobal(global) - grab_);
        moved_ = true;
        handled = true;
      } else if (role == kMenuBox && w != pbox) {
        SetSel(index);
      }
      return;
    }
    // Release.
    if (me->button() != Qt::LeftButton) return;
    handled = true;
    if (dragging_) {
      QWidget* dragged = dragging_;
      dragging_ = nullptr;
      MoveTwips(dragged, PixelsToTwipsX(dragged->x()), PixelsToTwipsY(dragged->y()));
      if (dragged == pbox) MenuBoxMoved();
      else if (role == kHandle) LabelMoved(index);
      else if (role == kImage) ImageMoved(index);
    } else if (role == kLabel) {
      OpenLabelEditor(index);
    }
  });
  return handled || QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- hub

void ReopenMenuDesigner(EditorMainWindow& main) {
  EditorSession& session = main.Session();
  bool loaded = session.EditorLoaded;
  session.EditorLoaded = false;
  if (QMdiSubWindow* sub = main.Windows().Instance(EditorWindowId::MenuDesigner)) sub->close();
  DoEvents();
  session.EditorLoaded = loaded;
  main.ShowWindow(EditorWindowId::MenuDesigner);
  DoEvents();
  if (QMdiSubWindow* sub = main.Windows().Instance(EditorWindowId::MenuDesigner))
    if (auto* designer = qobject_cast<MenuDesignerWindow*>(sub->widget()))
      designer->STab->setCurrentIndex(1);
}

void RegisterMenuDesigner(EditorWindows& windows, EditorMainWindow& main, MenuDesignerSetup setup) {
  windows.Register(EditorWindowId::MenuDesigner, false, [setup](EditorMainWindow& main) -> QWidget* {
    MenuDesignerSetup s = setup;
    if (!s.Boxes) s.Boxes = &main.Boxes();
    if (!s.Screen) s.Screen = &main.Screen();
    if (!s.MainWindow) s.MainWindow = main.Area->viewport();
    if (!s.HubWidth)
      s.HubWidth = [&main] {
        DesignerHub* hub = main.Hub();
        QWidget* frame = hub ? hub->parentWidget() : nullptr;
        return frame ? PixelsToTwipsX(frame->width()) : 0.0;
      };
    if (!s.Reopen) s.Reopen = [&main] { ReopenMenuDesigner(main); };
    return new MenuDesignerWindow(main.Session(), s);
  });
  // A designer left standing would show the old project and write its
  // captions into the new one.
  QObject::connect(&main, &EditorMainWindow::ProjectLoaded, &main, [&windows, &main] {
    Guarded([&] {
      if (windows.Instance(EditorWindowId::MenuDesigner)) ReopenMenuDesigner(main);
    });
  });
}

}  // namespace zel
