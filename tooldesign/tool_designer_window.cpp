#include "tooldesign/tool_designer_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>

#include "core/files.h"
#include "editor/editor_windows.h"
#include "editor/main_window.h"
#include "editor/session.h"
#include "platform/guarded.h"
#include "platform/resource_files.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "script/catalogue.h"
#include "tooldesign/qonsole_commands_dialog.h"
#include "tooldesign/tool_pages_view.h"
#include "tooldesign/tool_settings_pages.h"

namespace zel {

namespace {

template <typename W>
W* Make(QWidget* parent, const char* name, TwipRect where) {
  auto* w = new W(parent);
  w->setObjectName(QString::fromLatin1(name));
  SetTwips(w, where);
  return w;
}

QLabel* Caption(QWidget* parent, const char* name, const char* text, TwipRect where) {
  auto* l = Make<QLabel>(parent, name, where);
  l->setText(QString::fromLatin1(text));
  return l;
}

template <typename W>
W* Boxed(QWidget* parent, const char* name, const char* text, TwipRect where) {
  auto* w = Make<W>(parent, name, where);
  w->setText(QString::fromLatin1(text));
  return w;
}

void Fill(QWidget* w, int32_t colour, QPalette::ColorRole role = QPalette::Window) {
  QPalette p = w->palette();
  p.setColor(role, ToQColor(colour));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void Ink(QWidget* w, int32_t colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, ToQColor(colour));
  w->setPalette(p);
}

// A picture of a Res folder by its stored name; a missing or unsafe name
// gives no picture.
void ShowPicture(QLabel* l, const QPixmap& pic, bool fitWidget) {
  l->setPixmap(pic);
  if (fitWidget && !pic.isNull()) l->resize(pic.size());
}

int KeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Delete: return kKeyDelete;
    default: return qtKey;
  }
}

int ShiftMask(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? kShiftMask : 0) | (m & Qt::ControlModifier ? kCtrlMask : 0) |
         (m & Qt::AltModifier ? kAltMask : 0);
}

}  // namespace

template <typename F>
void ToolDesignerWindow::Edit(F&& operation) {
  Guarded(operation);
  SyncCanvas();
}

ToolDesignerWindow::ToolDesignerWindow(EditorSession& session, ToolDesignerSetup setup, QWidget* parent)
    : QWidget(parent), session_(session), setup_(std::move(setup)), designer_(session.Project, *this) {
  setObjectName(QStringLiteral("frmTools"));
  setWindowTitle(QStringLiteral("Tools"));
  boxes_ = setup_.Boxes;
  if (!boxes_) {
    ownBoxes_ = std::make_unique<QtMessageBoxes>();
    boxes_ = ownBoxes_.get();
  }
  if (!setup_.Colours) setup_.Colours = QtColourChooser();
  resize(TwipsToPixelsX(13260), TwipsToPixelsY(9000));
  // Its pages are placed by hand: a sub-window fitted to a size hint would
  // shrink it to its title bar.
  setMinimumSize(size());
  SSTab1 = Make<QTabWidget>(this, "SSTab1", {0, 0, 13260, 9000});
  const char* captions[] = {"Tool Style", "Tool Creator", "Menu Config", " Custom Variables",
                            "Qlob Functions", "Quicklist", "Additional Options", "Help"};
  std::array<QWidget*, 8> pages{};
  for (int i = 0; i < 8; ++i) {
    pages[i] = new QWidget(SSTab1);
    SSTab1->addTab(pages[i], QString::fromLatin1(captions[i]));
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
  session_.Popups.SetToolDesigner(this);
  settingsPages_ = std::make_unique<ToolSettingsPages>(*this);
  Load();
  ConnectElementCreation();
  Guarded([&] { settingsPages_->Loaded(); });
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int page) { Guarded([&] { PageChanged(page); }); });
  // Key preview: every key of the window reaches KeyDown first.
  qApp->installEventFilter(this);
}

ToolDesignerWindow::~ToolDesignerWindow() {
  qApp->removeEventFilter(this);
  session_.Popups.SetToolDesigner(nullptr);
}

// ---------------------------------------------------------------- pages

void ToolDesignerWindow::BuildStylePage(QWidget* page) {
  Caption(page, "Label1", "Tool window template (drag the handles in Actual Position Mode):", {240, 120, 6000, 255});
  Picture1 = Make<QLabel>(page, "Picture1", {240, 360, 2910, 1725});
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Picture1->setToolTip(QStringLiteral("This is the template graphic for all tools."));
  pcap = Boxed<QLabel>(Picture1, "pcap", "Tool Title", {0, 0, 1455, 255});
  pdiv = Make<QLabel>(Picture1, "pdiv", {0, 0, 135, 1095});
  px = Boxed<QLabel>(Picture1, "px", "X", {0, 0, 375, 375});
  px->setAlignment(Qt::AlignCenter);
  for (QLabel* h : {pcap, pdiv, px}) {
    Fill(h, 0x00FFFF);
    h->setFrameStyle(QFrame::Box);
  }
  Shape1 = Make<QFrame>(Picture1, "Shape1", {0, 0, 2910, 1725});
  Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Caption(page, "Label4", "Stretch picture:", {240, 2400, 3000, 255});
  Picture2 = Make<QLabel>(page, "Picture2", {240, 2640, 2910, 495});
  Picture2->setToolTip(QStringLiteral("The small stretch title bar image."));
  Check1 = Boxed<QCheckBox>(page, "Check1", "Actual Position Mode", {5040, 360, 3600, 285});
  Check2 = Boxed<QCheckBox>(page, "Check2", "Add a border around all tools", {5040, 3600, 3600, 285});
  Caption(page, "Label6", "Background Color", {5040, 1080, 1800, 285});
  Picture4 = Make<QFrame>(page, "Picture4", {5040, 1380, 735, 375});
  Picture4->setFrameStyle(QFrame::Box);
}

void ToolDesignerWindow::BuildCreatorPage(QWidget* page) {
  Caption(page, "Label1", "Tools:", {120, 60, 2200, 255});
  List1 = Make<QListWidget>(page, "List1", {120, 300, 2200, 2700});
  txtn = Make<QLineEdit>(page, "txtn", {120, 3060, 2200, 315});
  txtn->setPlaceholderText(QStringLiteral("New tool name + Enter"));
  Caption(page, "Label2", "Elements:", {2460, 60, 2000, 255});
  List2 = Make<QListWidget>(page, "List2", {2460, 300, 2000, 1500});
  Command7 = Make<QPushButton>(page, "Command7", {2460, 1860, 2000, 375});
  Command22 = Make<QPushButton>(page, "Command22", {2460, 2280, 2000, 375});
  Check8 = Boxed<QCheckBox>(page, "Check8", "Lazy Array", {2460, 2700, 2000, 285});
  ico = Make<QLabel>(page, "ico", {2460, 3060, 480, 480});
  Caption(page, "Label5", "Tool triggers:", {120, 3480, 2200, 255});
  List4 = Make<QListWidget>(page, "List4", {120, 3720, 2200, 1800});
  Option1 = Boxed<QRadioButton>(page, "Option1", "Show Movers", {2460, 3720, 2000, 285});
  Option2 = Boxed<QRadioButton>(page, "Option2", "Hide Movers", {2460, 4020, 2000, 285});
  Option2->setChecked(true);
  hint1 = Boxed<QLabel>(page, "hint1", kHintSize, {120, 5640, 4400, 480});
  hint2 = Boxed<QLabel>(page, "hint2", kHintPosition, {120, 6120, 4400, 255});
  hint1->setWordWrap(true);
  ename = Make<QLabel>(page, "ename", {120, 6480, 4400, 285});
  lactions = Make<QLabel>(page, "lactions", {120, 6780, 4400, 1600});
  lactions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lactions->setWordWrap(true);

  scroller = Make<QScrollArea>(page, "scroller", {4620, 60, 8520, 8280});
  scroller->setWidgetResizable(false);
  t = new DesignCanvasView(designer_.Canvas(), this);
  t->setObjectName(QStringLiteral("t"));
  scroller->setWidget(t);
  // The frame band and the title, behind the elements until SetScheme.
  imleft = Make<QLabel>(t, "imleft", {0, 0, 0, 0});
  imright = Make<QLabel>(t, "imright", {0, 0, 0, 0});
  ims = Make<QLabel>(t, "ims", {720, 0, 0, 0});
  ims->setScaledContents(true);
  ltitle = Make<QLabel>(t, "ltitle", {0, 0, 3600, 255});
  for (QLabel* l : {imleft, imright, ims, ltitle}) {
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->lower();
  }
  Label17 = Boxed<QLabel>(t, "Label17", kLabel17Caption.data(), {1800, 2880, 4200, 375});
  Label17->setAttribute(Qt::WA_TransparentForMouseEvents);
  Label17->setFrameStyle(QFrame::Box);
  Fill(Label17, 0xFFFFFF);
  Label17->hide();
  // A caption of its own name cannot show in 255 twips: the button says
  // what it does in a sign that fits, and in full as its tip.
  Command35 = Boxed<QPushButton>(t, "Command35", "+", {0, kCanvasDesignHeight - 255, 255, 255});
  Command35->setToolTip(QStringLiteral("Make the canvas taller"));
  Command35->setFocusPolicy(Qt::NoFocus);
  t->AddOverlay(Label17);
  t->AddOverlay(Command35);

  connect(List1, &QListWidget::currentRowChanged, this, [this] { Guarded([&] { ToolListClick(); }); });
  connect(Command35, &QPushButton::clicked, this, [this] { Edit([&] { designer_.Command35(); }); });
  connect(Option1, &QRadioButton::clicked, this, [this] { Edit([&] { designer_.ShowMovers(); }); });
  connect(Option2, &QRadioButton::clicked, this, [this] { Edit([&] { designer_.HideMovers(); }); });
}

void ToolDesignerWindow::BuildMenuPage(QWidget* page) {
  auto* side = Make<QFrame>(page, "Frame1", {120, 120, 4200, 2880});
  side->setFrameStyle(QFrame::Box);
  Caption(side, "Label14", "Side Menu", {120, 60, 2000, 255});
  Check4 = Boxed<QCheckBox>(side, "Check4", "Enable", {120, 360, 2000, 285});
  tname = Make<QLineEdit>(side, "tname", {120, 720, 3900, 315});
  Label7 = Boxed<QLabel>(side, "Label7", "Example", {120, 1740, 3660, 495});
  Label7->setAutoFillBackground(true);
  auto* top = Make<QFrame>(page, "Frame2", {4440, 120, 4560, 5040});
  top->setFrameStyle(QFrame::Box);
  Caption(top, "Label9", "Top Screen Menu", {120, 60, 2400, 255});
  Check5 = Boxed<QCheckBox>(top, "Check5", "Enable", {120, 360, 2000, 285});
  Caption(top, "Label15", "It's a good idea to click save when done -->", {120, 720, 4200, 255});
  Text3 = Make<QPlainTextEdit>(top, "Text3", {120, 1020, 3000, 2040});
  Label19 = Make<QLabel>(top, "Label19", {120, 3180, 1080, 375});
  Label18 = Boxed<QLabel>(Label19, "Label18", "File", {120, 60, 840, 255});
  Label21 = Make<QLabel>(top, "Label21", {1320, 3180, 1080, 375});
  Label20 = Boxed<QLabel>(Label21, "Label20", "File", {120, 60, 840, 255});
  Check6 = Boxed<QCheckBox>(top, "Check6", "Include Clock", {120, 4620, 2400, 285});
  auto* start = Make<QFrame>(page, "Frame3", {120, 3120, 4200, 960});
  start->setFrameStyle(QFrame::Box);
  Caption(start, "Label10", "Start Button Menu", {120, 60, 2400, 255});
  Check3 = Boxed<QCheckBox>(start, "Check3", "Enable", {120, 360, 2000, 285});
  i1 = Boxed<QLabel>(page, "i1", "Start", {9240, 240, 960, 300});
  i2 = Boxed<QLabel>(page, "i2", "Tools", {9240, 600, 960, 1800});
  i3 = Boxed<QLabel>(page, "i3", "File  Edit", {9240, 2520, 3600, 300});
  for (QLabel* i : {i1, i2, i3}) i->setFrameStyle(QFrame::Box);
}

void ToolDesignerWindow::BuildVariablesPage(QWidget* page) {
  List3 = Make<QListWidget>(page, "List3", {120, 120, 5400, 6000});
  List3->setSortingEnabled(true);
  Caption(page, "Label11", "Name", {5760, 120, 2400, 255});
  Text1 = Make<QLineEdit>(page, "Text1", {5760, 420, 3600, 315});
  Caption(page, "Label12", "Default Value", {5760, 840, 2400, 255});
  Text2 = Make<QLineEdit>(page, "Text2", {5760, 1140, 3600, 315});
  connect(List3, &QListWidget::itemClicked, this, [this] { Guarded([&] { VariableListClick(); }); });
}

void ToolDesignerWindow::BuildQlobPage(QWidget* page) {
  qlist = Make<QListWidget>(page, "qlist", {120, 120, 3600, 6000});
  Command31 = Boxed<QPushButton>(page, "Command31", "New Qlob", {120, 6240, 1700, 375});
  Command32 = Boxed<QPushButton>(page, "Command32", "Remove", {2020, 6240, 1700, 375});
  elq = Make<QLabel>(page, "elq", {3960, 120, 6000, 285});
  cfunctions = Make<QComboBox>(page, "cfunctions", {3960, 480, 6000, 315});
  Text5 = Make<QPlainTextEdit>(page, "Text5", {3960, 900, 9000, 5200});
  Command34 = Boxed<QPushButton>(page, "Command34", "Save Manual Edits", {3960, 6240, 2400, 375});
  Command34->hide();
}

void ToolDesignerWindow::BuildQuickListPage(QWidget* page) {
  Check7 = Boxed<QCheckBox>(page, "Check7", "Enable Quicklist (Highly Recommended)", {120, 120, 4800, 285});
  ql = Make<QFrame>(page, "ql", {120, 600, 3000, 3000});
  qlb = Make<QFrame>(ql, "qlb", {0, 0, 3000, 3000});
  qlb->setAttribute(Qt::WA_TransparentForMouseEvents);
  qsel = Make<QFrame>(ql, "qsel", {60, 360, 2880, 255});
  qlcap = Boxed<QLabel>(ql, "qlcap", "example: 11.22.44.77", {120, 360, 2760, 255});
}

void ToolDesignerWindow::BuildOptionsPage(QWidget* page) {
  auto* hint = Caption(page, "Label13",
                       "Enter the tool names all in this box that you want hidden. and sorround them with :, for "
                       "example    :tool1: :tool2: etc.",
                       {120, 120, 9000, 480});
  hint->setWordWrap(true);
  Caption(page, "Label16", "(invisible tools should not be at the very top)", {120, 600, 9000, 255});
  Text4 = Make<QPlainTextEdit>(page, "Text4", {120, 900, 9000, 375});
  Text4->setLineWrapMode(QPlainTextEdit::NoWrap);
  Text4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lico = Make<QLabel>(page, "lico", {2640, 2640, 480, 480});
}

void ToolDesignerWindow::BuildHelpPage(QWidget* page) {
  chelp = Boxed<QCheckBox>(page, "chelp", "Enable in game help", {120, 120, 4800, 285});
  Caption(page, "Label22",
          "Each line is one help entry. Use the characters // for an extra line break which will only be shown "
          "in the game.",
          {120, 420, 12600, 255});
  thelp = Make<QPlainTextEdit>(page, "thelp", {120, 720, 12600, 7320});
}

// ---------------------------------------------------------------- load

void ToolDesignerWindow::Load() {
  ProjectModel& p = session_.Project;
  // The values are set with the boxes' signals blocked; what their events
  // did inside the load is called here in its place.
  Guarded([&] { SSTab1->setCurrentIndex(kToolCreatorTab); });
  std::vector<std::unique_ptr<QSignalBlocker>> quiet;
  auto hush = [&] {
    QObject* boxes[] = {Check1, Check2, Check3, Check4, Check5, Check6, Check7, Check8, chelp, Option1,
                        Option2, txtn, tname, Text1, Text2, Text3, Text4, Text5, thelp, List2, List3,
                        List4, qlist, cfunctions};
    for (QObject* o : boxes) quiet.push_back(std::make_unique<QSignalBlocker>(o));
  };
  hush();
  Guarded([&] {
    std::vector<Text> commands;
    FillCommandList(commands, false);
    for (const Text& c : commands) cfunctions->addItem(ToQt(c));
  });
  Guarded([&] {
    for (const char* kind : {"Label", "Text Input", "Option List", "Button", "Image", "Qonsole"})
      List2->addItem(QString::fromLatin1(kind));
    List2->setCurrentRow(0);
  });
  Guarded([&] { chelp->setChecked(p.HelpOn); });
  Guarded([&] { Text4->setPlainText(ToQt(p.HiddenTools)); });
  Guarded([&] {
    for (const char* trigger : {"open", "activate", "close", "every1second", "every2seconds", "every10seconds",
                                "every60seconds"})
      List4->addItem(QString::fromLatin1(trigger));
  });
  Guarded([&] {
    Fill(Label19, p.TopMenuBackColor);
    Ink(Label18, p.TopMenuForeColor);
    Fill(Label21, p.TopMenuBackColorSel);
    Ink(Label20, p.TopMenuForeColorSel);
  });
  Guarded([&] { Check7->setChecked(p.QuickListOn); });
  Guarded([&] {
    Fill(ql, p.QuickListBackColor);
    qlb->setStyleSheet(QStringLiteral("QFrame#qlb { border: 1px solid %1; }")
                           .arg(ToQColor(p.QuickListBorderColor).name()));
    const int border = 1;
    qlb->setGeometry(0, 0, ql->width() - border, qlb->height());
    ql->resize(ql->width(), qlb->height() - border);
    Fill(qsel, p.QuickListSelColor);
    QFont f = qlcap->font();
    if (!Trim(p.QuickListFontName).empty()) f.setFamily(ToQt(p.QuickListFontName));
    f.setBold(p.QuickListBold);
    f.setItalic(p.QuickListItalic);
    f.setUnderline(p.QuickListUnderline);
    if (p.QuickListFontSize > 0 && p.QuickListFontSize < 500) f.setPointSize(p.QuickListFontSize);
    qlcap->setFont(f);
    Ink(qlcap, p.QuickListForeColor);
  });
  FormLoading = true;
  designer_.ToolListMoving = false;
  Guarded([&] { LoadQlobz(); });
  Guarded([&] { Text3->setPlainText(ToQt(ReplaceAll(p.TopMenuDefinition, "//", "\n"))); });
  Guarded([&] {
    Fill(Picture4, p.ToolsBackColor);
    Fill(t, p.ToolsBackColor);
    Fill(Label7, p.ToolsBackColor);
  });
  Guarded([&] { Check6->setChecked(p.ClockOn); });
  Guarded([&] {
    ShowPicture(Picture1, ResourcePicture("toolstyle", p.ToolsImageBg), true);
    ShowPicture(Picture2, ResourcePicture("toolstyle", p.ToolsImageStretcher), false);
  });
  Guarded([&] {
    MoveTwips(pcap, p.ToolsTitleLeft, p.ToolsTitleTop);
    MoveTwips(pdiv, p.ToolsDividerLeft, 0);
    MoveTwips(px, PixelsToTwipsX(Picture1->width()) - p.ToolsExitReverseLeft, p.ToolsExitTop);
  });
  Guarded([&] {
    if (p.ToolsBorder) Check2->setChecked(true);
    SetVis();
  });
  Guarded([&] {
    const int border = p.ToolsBorderWidth > 0 ? std::min<int>(p.ToolsBorderWidth, 50) : 1;
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: %1px solid %2; }")
                              .arg(border)
                              .arg(ToQColor(p.ToolsBorderColor).name()));
    Shape1->setGeometry(0, 0, Picture1->width() - border, Picture1->height() - border);
  });
  quiet.clear();  // the tool list's click draws the first tool
  Guarded([&] { ReLoadTools(); });
  hush();
  Guarded([&] {
    Check4->setChecked(p.SideMenuOn);
    Check5->setChecked(p.TopMenuOn);
    Check3->setChecked(p.ButtonMenuOn);
    SetOpt();  // nothing while loading
  });
  Guarded([&] { LoadHelp(); });
  FormLoading = false;
  Guarded([&] { SetOpt(); });
  Guarded([&] {
    tname->setText(ToQt(p.SideMenuCaption));
    // The caption box stores back what it shows, trimmed; the hidden-tools
    // box did the same with its text.
    p.SideMenuCaption = Trim(FromQt(tname->text()));
    p.HiddenTools = FromQt(Text4->toPlainText());
  });
  Guarded([&] {
    if (p.ToolsIconOn && !Trim(p.ToolsIconFile).empty())
      ShowPicture(ico, ResourcePicture("uimages", LowerTrim(p.ToolsIconFile)), false);
  });
  Guarded([&] {
    if (!Trim(p.ToolsLockFile).empty()) ShowPicture(lico, ResourcePicture("uimages", LowerTrim(p.ToolsLockFile)), false);
  });
  Guarded([&] {
    QFont f = Label7->font();
    if (!Trim(p.SideMenuFontName).empty()) f.setFamily(ToQt(p.SideMenuFontName));
    if (p.SideMenuFontSize > 0 && p.SideMenuFontSize < 500) f.setPointSize(p.SideMenuFontSize);
    f.setBold(p.SideMenuBold);
    f.setItalic(p.SideMenuItalic);
    f.setUnderline(p.SideMenuUnderline);
    Label7->setFont(f);
    Ink(Label7, p.SideMenuForeColor);
  });
  Guarded([&] { SetScheme(); });
  Guarded([&] { ReLoadVars(); });
}

void ToolDesignerWindow::LoadHelp() {
  QString text = thelp->toPlainText();
  for (int i = 1; i <= session_.Project.HelpTable.Size; ++i) {
    Text entry = Trim(session_.Project.HelpTable[i]);
    if (!entry.empty()) text += ToQt(entry) + QLatin1Char('\n');
  }
  QSignalBlocker quiet(thelp);
  thelp->setPlainText(text);
}

void ToolDesignerWindow::LoadQlobz() { pages_->LoadQlobz(); }

void ToolDesignerWindow::ReLoadVars() { pages_->ReLoadVars(); }

void ToolDesignerWindow::ReLoadTools() { pages_->ReLoadTools(); }

void ToolDesignerWindow::SetScheme() {
  ims->hide();
  const QPixmap left = Picture1->pixmap();
  imleft->setPixmap(left);
  imright->setPixmap(left);
  ims->setPixmap(Picture2->pixmap());
  const double width = left.isNull() ? 0 : PixelsToTwipsX(left.width());
  const double height = left.isNull() ? 0 : PixelsToTwipsY(left.height());
  const SchemeLayout s =
      settingsPages_->Pages().SetScheme(static_cast<float>(PixelsToTwipsX(t->width())), static_cast<float>(width));
  SetTwips(imleft, {s.LeftX, 0, width, height});
  SetTwips(imright, {s.RightX, 0, width, height});
  // The band keeps the stretch picture's own height, stretched only across.
  const QPixmap band = Picture2->pixmap();
  SetTwips(ims, {s.BandLeft, 0, s.BandWidth, band.isNull() ? 0 : PixelsToTwipsY(band.height())});
  ims->show();
  MoveTwips(ltitle, s.TitleLeft, s.TitleTop);
  ims->raise();
  ltitle->raise();
}

void ToolDesignerWindow::SetVis() {
  const bool actual = Check1->isChecked();
  pcap->setVisible(actual);
  px->setVisible(actual);
  const bool border = Check2->isChecked();
  Shape1->setVisible(border);
  session_.Project.ToolsBorder = border;
}

void ToolDesignerWindow::SetOpt() {
  if (FormLoading) return;
  i3->setVisible(Check5->isChecked());
  i2->setVisible(Check4->isChecked());
  i1->setVisible(Check3->isChecked());
  settingsPages_->Pages().SetOpt(Check3->isChecked(), Check4->isChecked(), Check5->isChecked(), FormLoading);
}

// ---------------------------------------------------------------- lists

void ToolDesignerWindow::ToolListClick() {
  if (designer_.ToolListMoving) return;
  const int row = List1->currentRow();
  if (row < 0 || row >= static_cast<int>(ToolRows.size())) return;
  Edit([&] { designer_.LoadControl(ToolRows[row].Name); });
  List1->setFocus();
}

void ToolDesignerWindow::DeleteSelectedTool() {
  const int row = List1->currentRow();
  const bool listed = row >= 0 && row < static_cast<int>(ToolRows.size());
  ToolListRow chosen = listed ? ToolRows[row] : ToolListRow{};
  if (!designer_.DeleteTool(chosen) || !listed) return;
  ToolRows.erase(ToolRows.begin() + row);
  QSignalBlocker quiet(List1);
  delete List1->takeItem(row);
}

void ToolDesignerWindow::VariableListClick() {
  QListWidgetItem* item = List3->currentItem();
  if (!item) return;
  if (auto parts = ToolDesigner::SplitVariableLine(FromQt(item->text()))) {
    Text1->setText(ToQt(parts->first));
    Text2->setText(ToQt(parts->second));
  }
}

void ToolDesignerWindow::PageChanged(int page) {
  if (page == kToolCreatorTab) SetScheme();
  if (page == 3) ReLoadVars();
}

// ---------------------------------------------------------------- canvas

void ToolDesignerWindow::SyncCanvas() {
  Guarded([&] {
    t->Sync();
    ltitle->setText(ToQt(designer_.Title));
    ltitle->adjustSize();
    Command7->setEnabled(designer_.Command7Enabled);
    List1->setEnabled(designer_.List1Enabled);
    Label17->setVisible(designer_.Label17Visible);
    ShowStat();
  });
}

void ToolDesignerWindow::ShowStat() {
  ename->setText(ToQt(designer_.ename));
  lactions->setText(ToQt(ReplaceAll(designer_.lactions, "\r\n", "\n")));
}

void ToolDesignerWindow::ShowElementPopup(Family kind, const QPoint& globalPos) {
  PopupMenuId menu;
  switch (kind) {
    case Family::Label: menu = PopupMenuId::mnueditlabel; break;
    case Family::Text: menu = PopupMenuId::mnuedittext; break;
    case Family::List: menu = PopupMenuId::mnueditlist; break;
    case Family::Qonsole: menu = PopupMenuId::mnueditqonsole; break;
    case Family::Button: menu = PopupMenuId::mnueditbutton; break;
    default: return;
  }
  session_.Popups.SetToolDesigner(this);
  session_.Popups.Popup(menu, globalPos);
}

void ToolDesignerWindow::ElementMouseMove(int index) {
  Edit([&] { designer_.SetStat(index); });
}

void ToolDesignerWindow::MoverMouseMove(int index) {
  Edit([&] { designer_.SetStat(index); });
}

void ToolDesignerWindow::ElementRightPress(int index, const QPoint& globalPos) {
  Family kind = Family::None;
  Guarded([&] { kind = designer_.ElementRightPress(index); });
  ShowElementPopup(kind, globalPos);
}

void ToolDesignerWindow::ElementClick(int index) {
  Edit([&] { designer_.ElementClick(index); });
}

void ToolDesignerWindow::MoverDropped(int index, float left, float top) {
  Edit([&] { designer_.MoverDropped(index, left, top); });
}

void ToolDesignerWindow::CanvasDoubleClick() {
  Edit([&] { designer_.CanvasDoubleClick(); });
}

void ToolDesignerWindow::CanvasMouseDown(float x, float y) {
  Edit([&] { designer_.CanvasMouseDown(x, y); });
}

void ToolDesignerWindow::CanvasMouseMove(float x, float y) {
  if (!designer_.Canvas().Dragon.Visible || designer_.Canvas().Dragon.Tag == "lock") return;
  Edit([&] { designer_.CanvasMouseMove(x, y); });
}

void ToolDesignerWindow::DeleteButtonClicked() {
  Edit([&] { designer_.DeleClick(); });
}

// ---------------------------------------------------------------- popup edits

void ToolDesignerWindow::SetTextLabel() { Edit([&] { designer_.SetTextLabel(); }); }
void ToolDesignerWindow::SetFontLabel() { Edit([&] { designer_.SetFontLabel(); }); }
void ToolDesignerWindow::SetFontLabelTransparency() { Edit([&] { designer_.SetFontLabelTransparency(); }); }
void ToolDesignerWindow::CopyProperties() { Edit([&] { designer_.CopyProperties(); }); }
void ToolDesignerWindow::PasteProperties() { Edit([&] { designer_.PasteProperties(); }); }
void ToolDesignerWindow::SetQonsoleCommands() { Edit([&] { designer_.SetQonsoleCommands(); }); }
void ToolDesignerWindow::SetFontqonsole() { Edit([&] { designer_.SetFontqonsole(); }); }
void ToolDesignerWindow::SetListItems() { Edit([&] { designer_.SetListItems(); }); }
void ToolDesignerWindow::SetFontList() { Edit([&] { designer_.SetFontList(); }); }
void ToolDesignerWindow::SetTextText() { Edit([&] { designer_.SetTextText(); }); }
void ToolDesignerWindow::SetFontText() { Edit([&] { designer_.SetFontText(); }); }
void ToolDesignerWindow::SetTextButton() { Edit([&] { designer_.SetTextButton(); }); }
void ToolDesignerWindow::SetFontButton() { Edit([&] { designer_.SetFontButton(); }); }

// ---------------------------------------------------------------- host

void ToolDesignerWindow::DoEvents() {
  Label17->setVisible(designer_.Label17Visible);
  List1->setEnabled(designer_.List1Enabled);
  zel::DoEvents();
}

bool ToolDesignerWindow::AskYesNo(std::string_view title, std::string_view text, Icon icon) {
  return boxes_->AskYesNo(ToQt(text), ToQt(title), icon == Icon::Critical ? MsgIcon::Critical : MsgIcon::Information,
                          this);
}

void ToolDesignerWindow::FocusCanvas() { t->setFocus(Qt::MouseFocusReason); }

void ToolDesignerWindow::Inform(std::string_view title, std::string_view text) {
  boxes_->Show(ToQt(text), ToQt(title), MsgIcon::Information, MsgButtons::Ok, this);
}

int16_t ToolDesignerWindow::PickFont(FontChoice& choice) {
  DialogExchange& exchange = session_.Exchange;
  exchange.Font = choice;
  {
    FontDialog dialog(exchange, setup_.Colours, this);
    RunModal(dialog);
  }
  choice = exchange.Font;
  return exchange.FontChoiceResult;
}

Text ToolDesignerWindow::EditText(std::string_view text) { return EditTextDialog(session_.Exchange, text, this); }

ListItems ToolDesignerWindow::EditList(const ListItems& items) {
  DialogExchange& exchange = session_.Exchange;
  exchange.ListEditorText = JoinBacktick(items);
  {
    ListEditorDialog dialog(exchange, *boxes_, this);
    RunModal(dialog);
  }
  ListItems back;
  SplitBacktick(exchange.ListEditorText, back);
  return back;
}

Text ToolDesignerWindow::EditQonsoleCommands(std::string_view cell) {
  if (setup_.EditQonsoleCommands) return setup_.EditQonsoleCommands(cell, this);
  return zel::EditQonsoleCommands(cell, *boxes_, this);
}

void ToolDesignerWindow::EditAction(ActionEditorCall& call) {
  if (!setup_.EditAction) {
    call.ActionEditorText = kActionEditorCancelled;
    return;
  }
  setup_.EditAction(call, *this);
}

// ---------------------------------------------------------------- keys

bool ToolDesignerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || (w != this && !isAncestorOf(w))) return false;
  // A key travels up from the focused widget: take it once, where it landed.
  QWidget* focus = QApplication::focusWidget();
  if (focus ? w != focus : w != this) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  Edit([&] { designer_.KeyDown(KeyCode(key->key()), ShiftMask(key->modifiers()), SSTab1->currentIndex()); });
  if (w == List1 && key->key() == Qt::Key_Delete) Guarded([&] { DeleteSelectedTool(); });
  return false;
}

// ---------------------------------------------------------------- hub

void RegisterToolDesigner(EditorWindows& windows, EditorMainWindow& main, ToolDesignerSetup setup) {
  windows.Register(EditorWindowId::ToolsAndMenus, false, [setup](EditorMainWindow& main) -> QWidget* {
    ToolDesignerSetup s = setup;
    if (!s.Boxes) s.Boxes = &main.Boxes();
    return new ToolDesignerWindow(main.Session(), s);
  });
  // A canvas of the old project would write its rows into the new one.
  QObject::connect(&main, &EditorMainWindow::ProjectLoaded, &main, [&windows] {
    Guarded([&] {
      if (QMdiSubWindow* sub = windows.Instance(EditorWindowId::ToolsAndMenus)) sub->close();
    });
  });
}

}  // namespace zel
