#include "game/main_menu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>

#include "core/files.h"
#include "core/quantum_locks.h"
#include "core/scaling.h"
#include "core/scrambler.h"
#include "core/settings.h"
#include "game/credits.h"
#include "game/game_host.h"
#include "game/music.h"
#include "platform/caption_layout.h"
#include "platform/guarded.h"
#include "platform/messageboxes.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "script/session.h"

namespace zel {

namespace {

using sv = std::string_view;

// The design-time look of the window's controls; the settings change it.
constexpr int32_t kDesignBoxColour = 0x303030;
constexpr int32_t kDesignBarColour = 0x804000;
constexpr double kDesignBoxLeft = 600, kDesignBoxTop = 600;
constexpr double kNoPictureWidth = 255, kNoPictureHeight = 375;
constexpr double kLabelLeft = 1080, kLabelTop = 360;

std::optional<int16_t> IntegerOf(sv text) {
  auto v = NumericInt32(text);
  return v ? FitInt16(*v) : std::nullopt;
}

std::optional<bool> BooleanOf(sv text) {
  Text t = LowerTrim(text);
  if (t == "true") return true;
  if (t == "false") return false;
  if (IsNumeric(t)) return NumberAtStart(t) != 0;
  return std::nullopt;
}

// A menu string the project leaves blank shows its standard caption, so a
// project that names no entries still has a menu to start and leave by.
constexpr const char* kNewGame = "New Game";
constexpr const char* kLoadGame = "Load Game";
constexpr const char* kOptions = "Options";
constexpr const char* kExitGame = "Exit Game";
Text ShownCaption(const Text& setting, const char* standard) {
  return Trim(setting).empty() ? Text(standard) : setting;
}

double Whole(double v) { return std::isfinite(v) ? static_cast<double>(RoundHalfEven(v)) : 0; }

// The box's place is a 16-bit number: one that does not fit is read as the
// project reader read it, so the game and the editor's Run Simulation (which
// plays the project as the editor saved it) put the box in the same place.
double BoxPlace(std::string_view field, int16_t asRead) {
  double v = Whole(NumberAtStart(Trim(field)));
  return v >= INT16_MIN && v <= INT16_MAX ? v : asRead;
}

// Moves a box back inside the window, so that every entry can be reached.
void KeepInside(QWidget* box, double width, double height) {
  TwipRect b = Twips(box);
  double left = std::clamp(b.Left, 0.0, std::max(0.0, width - b.Width));
  double top = std::clamp(b.Top, 0.0, std::max(0.0, height - b.Height));
  if (left != b.Left || top != b.Top) MoveTwips(box, left, top);
}

// Point sizes from a file can be anything; Qt refuses zero and below, and a
// giant size would make every paint crawl.
void SetPointSize(QFont& font, double size) {
  if (!(size >= 1)) return;
  font.setPointSizeF(std::min(size, 1000.0));
}

// A self-sizing label's size: its caption in its font, one line high.
void FitCaption(QLabel* l) { FitTwipsToPixels(l, CaptionSize(l->text(), l->font())); }

QPixmap LogoPicture() {
  QPixmap pm(48, 48);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 220, 120), 3));
  p.setBrush(QColor(0, 0, 0, 160));
  p.drawEllipse(QRectF(2, 2, 44, 44));
  QFont f;
  f.setBold(true);
  f.setPixelSize(26);
  p.setFont(f);
  p.drawText(QRectF(0, 0, 48, 48), Qt::AlignCenter, "Z");
  return pm;
}

// The rectangle drawn around the text-menu box; it takes no clicks.
class BorderShape : public QWidget {
 public:
  explicit BorderShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  int PenWidth = 1;
  QColor Colour = Qt::black;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    int w = std::max(1, PenWidth);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour);
    QRect r = rect();
    p.drawRect(QRect(0, 0, r.width(), std::min(w, r.height())));
    p.drawRect(QRect(0, r.height() - w, r.width(), w));
    p.drawRect(QRect(0, 0, std::min(w, r.width()), r.height()));
    p.drawRect(QRect(r.width() - w, 0, w, r.height()));
  }
};

struct ImageItemSettings {
  Text ProjectSettings::*Normal;
  Text ProjectSettings::*Hover;
};
constexpr ImageItemSettings kImageSettings[MainMenuScreen::kImageItems] = {
    {&ProjectSettings::ImageMenuNewGame, &ProjectSettings::ImageMenuNewGameSel},
    {&ProjectSettings::ImageMenuLoadGame, &ProjectSettings::ImageMenuLoadGameSel},
    {&ProjectSettings::ImageMenuOptions, &ProjectSettings::ImageMenuOptionsSel},
    {&ProjectSettings::ImageMenuHighScores, &ProjectSettings::ImageMenuHighScoresSel},
    {&ProjectSettings::ImageMenuOpenWebsite, &ProjectSettings::ImageMenuOpenWebsiteSel},
    {&ProjectSettings::ImageMenuCredits, &ProjectSettings::ImageMenuCreditsSel},
    {&ProjectSettings::ImageMenuHelp, &ProjectSettings::ImageMenuHelpSel},
    {&ProjectSettings::ImageMenuExitGame, &ProjectSettings::ImageMenuExitGameSel},
};

}  // namespace

void MenuItemLabel::mouseMoveEvent(QMouseEvent* e) {
  emit hovered();
  QLabel::mouseMoveEvent(e);
}

void MenuItemLabel::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(e);
}

MainMenuScreen::MainMenuScreen(MenuEnvironment env, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), env_(std::move(env)) {
  if (!env_.Dialogs) env_.Dialogs = &noDialogs_;
  if (!env_.Dynamics) env_.Dynamics = &noDynamics_;
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  SetBackColour(this, 0);

  bgim_ = new QLabel(this);
  bgim_->setScaledContents(true);

  menuborder_ = new BorderShape(this);
  menuborder_->hide();

  mbox_ = new QWidget(this);
  mbox_->setAutoFillBackground(true);
  SetBackColour(mbox_, kDesignBoxColour);
  SetTwips(mbox_, {kDesignBoxLeft, kDesignBoxTop, 3000, 2000});
  mbox_->hide();
  lsel_ = new QLabel(mbox_);
  lsel_->setAutoFillBackground(true);
  SetBackColour(lsel_, kDesignBarColour);
  SetTwips(lsel_, {0, 0, 0, 0});

  m2box_ = new QWidget(this);
  m2box_->setAutoFillBackground(true);
  m2box_->hide();
  for (int k = 1; k <= kImageItems; ++k) {
    auto* item = new MenuItemLabel(m2box_);
    SetTwips(item, {0, 0, kNoPictureWidth, kNoPictureHeight});
    item->hide();
    connect(item, &MenuItemLabel::hovered, this, [this, k] { Guarded([&] { setOSSel(int16_t(k)); }); });
    connect(
        item, &MenuItemLabel::clicked, this,
        [this, k] { Guarded([&] { OpenAMenu(9999, NumberText(k)); }); }, Qt::QueuedConnection);
    imageItems_[static_cast<size_t>(k - 1)] = item;
  }

  picture1_ = new MenuItemLabel(this);
  picture1_->setPixmap(LogoPicture());
  picture1_->setCursor(Qt::PointingHandCursor);
  FitTwipsToPixels(picture1_, picture1_->pixmap().size());
  connect(
      picture1_, &MenuItemLabel::clicked, this, [this] { Guarded([&] { OpenWebsite(); }); },
      Qt::QueuedConnection);

  labelTemplate_ = new QLabel(this);
  labelTemplate_->hide();

  entryFont_ = QFont("Verdana");
  entryFont_.setPointSize(14);
}

MainMenuScreen::~MainMenuScreen() = default;

MenuItemLabel* MainMenuScreen::ImageItem(int key) const {
  if (key < 1 || key > kImageItems) return nullptr;
  return imageItems_[static_cast<size_t>(key - 1)];
}

double MainMenuScreen::WindowWidth() const { return Twips(this).Width; }
double MainMenuScreen::WindowHeight() const { return Twips(this).Height; }

// ---- Load -----------------------------------------------------------------

void MainMenuScreen::CheckFontsInstalled() {
  // Registration is per process and Qt keeps every file added, so a second
  // game in the same process must not add the same files again.
  static std::set<Text> registered;
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path folder = NativePath(FontsPath());
  std::vector<Text> files;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    Text name = it->path().filename().string();
    if (LowerCase(Right(name, 4)) == ".ttf" && it->is_regular_file(ec)) files.push_back(name);
  }
  std::sort(files.begin(), files.end());
  for (const Text& name : files) {
    Text path = JoinPath(FontsPath(), Trim(name));
    if (!registered.insert(path).second) continue;
    InstallFontFile(path);
  }
}

bool MainMenuScreen::CheckScreen() {
  TwipSize s = env_.Screen->ScreenTwips();
  double perX = Whole(TwipsPerPixelX()), perY = Whole(TwipsPerPixelY());
  int64_t width = perX > 0 ? static_cast<int64_t>(Whole(s.Width) / perX) : 0;
  int64_t height = perY > 0 ? static_cast<int64_t>(Whole(s.Height) / perY) : 0;
  if (width >= 1024 || !env_.CanSwitchDisplay || !env_.Boxes) return true;
  Text text = "Your current screen resolution is " + NumberText(width) + "x" + NumberText(height) +
              "\r\n\r\nThis is below the recommended setting of 1024x768\r\n\r\n"
              "Would you like to change to this higher resolution automatically?\r\n"
              "(WARNING: Some old hardware may not support this feature)\r\n\r\n"
              "Click YES to change to the new resolution...\r\n"
              "Click NO to continue anyway, (if you must)...\r\n"
              "Click CANCEL to exit the application...";
  MsgAnswer a = env_.Boxes->Show(ToQt(text), "Quillmere", MsgIcon::Information, MsgButtons::YesNoCancel);
  if (a == MsgAnswer::Cancel) return false;
  if (a == MsgAnswer::Yes) SetDisplayMode(1024, 768);
  return true;
}

bool MainMenuScreen::Load() {
  CheckFontsInstalled();
  if (!CheckScreen()) {
    ending_ = closed_ = true;
    env_.Host->EndProgram();
    return false;
  }
  TwipSize s = env_.Screen->ScreenTwips();
  SetTwips(this, {0, 0, std::max(0.0, Whole(s.Width)), std::max(0.0, Whole(s.Height))});
  SetBackColour(this, 0);
  TwipRect logo = Twips(picture1_);
  MoveTwips(picture1_, 360, WindowHeight() - logo.Height - 360);
  SetTwips(bgim_, {0, 0, WindowWidth(), WindowHeight()});

  Text name;
  if (std::optional<QString> why = LoadProject(name)) {
    // Nothing to play: a menu built from nothing would look like a working
    // game that does nothing.
    if (env_.Boxes)
      env_.Boxes->Show(*why, QCoreApplication::applicationName(), MsgIcon::Critical, MsgButtons::Ok);
    ending_ = closed_ = true;
    env_.Host->CannotStart();
    return false;
  }
  DoEvents();
  LoadFile(name);
  PlayMenuTrack();
  StartMenuDynamics();
  MakeFolder(SavedPath());
  return true;
}

namespace {

// The settings file a project name leads to: an empty name means the
// project whose settings.dat lies directly in Data.
Text SettingsFileOf(std::string_view projectName) {
  if (projectName.empty()) return JoinPath(DataPath(), "settings.dat");
  Text folder = ProjectPath(projectName);
  return folder.empty() ? Text() : JoinPath(folder, "settings.dat");
}

bool Blank(const Text& bytes) { return bytes.find_first_not_of(" \t\r\n") == Text::npos; }

}  // namespace

std::optional<QString> MainMenuScreen::LoadProject(Text& name) {
  FileRead pname = FileRead::Done;
  if (env_.ProjectName) {
    name = Trim(*env_.ProjectName);
  } else {
    Text raw;
    pname = ReadFileBytes(JoinPath(DataPath(), "pname.dat"), raw);
    // A file written on this system may end its line with LF alone.
    name = Trim(ReplaceAll(ReplaceAll(ReplaceAll(raw, "\r\n", ""), "\n", ""), "\r", ""));
  }

  Text settings;
  Text file = SettingsFileOf(name);
  FileRead read = file.empty() ? FileRead::Missing : ReadFileBytes(file, settings);
  if (read == FileRead::Done && !Blank(settings)) {
    GameSession& session = Session();
    if (name.empty()) ReadProjectSettingsText(session.Project, name, settings, *env_.Screen);
    else LoadProjectSettings(session.Project, name, *env_.Screen);
    return std::nullopt;
  }

  const char* problem = read == FileRead::Failed ? "cannot be read" : "is empty";
  if (name.empty()) {
    Text why = pname == FileRead::Missing  ? "is missing"
               : pname == FileRead::Failed ? "cannot be read"
                                           : "is empty";
    Text text = "No game to start: Data/pname.dat " + why + " and Data ";
    text += read == FileRead::Missing ? Text("has no settings.dat.")
                                      : Text("has a settings.dat that ") + problem + ".";
    return ToQt(text);
  }
  // The folder as it was looked for on disk.
  Text where = "Data/" + (file.empty() ? name : FileNameOfPath(ProjectPath(name)));
  Text text = "The game \"" + name + "\" ";
  text += read == FileRead::Missing ? Text("has no settings.dat in ") + where + "."
          : read == FileRead::Failed ? "cannot read its settings.dat in " + where + "."
                                     : "has an empty settings.dat in " + where + ".";
  return ToQt(text);
}

void MainMenuScreen::StartMenuDynamics() {
  ProjectModel& p = Session().Project;
  MenuDynamicCount = 0;
  env_.Dynamics->ClearTFlows(*this);
  const QuantumLockIndex locks(p.QuantumLockTable);
  for (int i = 1; i <= 99; ++i) {
    const Text& record = p.DynamicTable[i];
    if (Trim(record).empty() || ColonField(record, 1) != "menudynamic") continue;
    // One failing dynamic costs only itself; the menu always appears.
    Guarded([&] { env_.Dynamics->LoadDynamics(*this, static_cast<int16_t>(i)); });
    for (const Text& spec : locks.Specs(record))
      Guarded([&] {
        env_.Dynamics->lockPosition(*this, spec, static_cast<int16_t>(i), ColonField(record, 2));
      });
  }
}

void MainMenuScreen::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Guarded([&] { Activate(); });
}

bool MainMenuScreen::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Guarded([&] { Activate(); });
  return QWidget::event(e);
}

void MainMenuScreen::ToFront(QWidget* w) {
  w->raise();
  env_.Dynamics->KeepInFront(*this);
}

void MainMenuScreen::Activate() {
  ToFront(picture1_);
  setWindowTitle(ToQt(Trim(Session().Project.ProjectName) + " - Menu"));
  if (env_.Activated) env_.Activated();
}

// ---- Menu settings --------------------------------------------------------

void MainMenuScreen::LoadFile(std::string_view projectName) {
  MenuClosing = false;
  ProjectModel& p = Session().Project;
  Text file = SettingsFileOf(projectName);
  Text text;
  if (!file.empty()) text = ReadTextFile(file);
  QLabel* current = labelTemplate_;
  for (Text line : SplitLines(text)) {
    if (p.SettingsScrambled) line = UnscrambleLine(line);
    if (LowerTrim(line) == "[revise]") p.SettingsScrambled = true;
    ReadMenuLine(line, current);
  }
  DoEvents();
  GrowMenu();
  if (p.ForceCenterMenu) {
    TwipRect b = Twips(mbox_);
    MoveTwips(mbox_, WindowWidth() / 2 - b.Width / 2, WindowHeight() / 2 - b.Height / 2);
  }
  KeepInside(p.ImageMenuOn ? m2box_ : mbox_, WindowWidth(), WindowHeight());
  SetAMenuBorder();
  SetSel(999);
  SetSel(1);
  if (!p.ImageMenuOn) mbox_->show();
  if (p.MenuTransparent) MakeTransparent();
  DoEvents();
  ToFront(picture1_);
}

void MainMenuScreen::ReadMenuLine(std::string_view line, QLabel*& current) {
  Text key = LowerTrim(ColonField(line, 1));
  if (key.size() < 10 || (key.compare(0, 6, "mymenu") != 0 && key.compare(0, 9, "menulabel") != 0))
    return;
  Text f2 = ColonField(line, 2), f3 = ColonField(line, 3), f4 = ColonField(line, 4);
  const ProjectModel& p = Session().Project;
  TwipSize screen = env_.Screen->ScreenTwips();

  if (key == "mymenufullwidth") {
    MenuFullWidth = ToInt32(NumberAtStart(f2));
  } else if (key == "mymenufullheight") {
    MenuFullHeight = ToInt32(NumberAtStart(f2));
  } else if (key == "mymenubackground") {
    Text path = Trim(f2).empty() ? JoinPath(JoinPath(ResPath(), "uimages"), "bg-default.bmp")
                                 : ResourceFile("uimages", f2);
    QPixmap pm = Picture(path);
    if (!pm.isNull()) bgim_->setPixmap(pm);
  } else if (key == "mymenustringnew") {
    StringNew = f2;
  } else if (key == "mymenustringload") {
    StringLoad = f2;
  } else if (key == "mymenustringexit") {
    StringExit = f2;
  } else if (key == "mymenucenter") {
    if (auto b = BooleanOf(Trim(f2))) CenterItems = *b;
  } else if (key == "mymenubackcolor") {
    if (auto c = NumericInt32(f2)) SetBackColour(mbox_, *c);
  } else if (key == "mymenuselbackcolor") {
    if (auto c = NumericInt32(f2)) SetBackColour(lsel_, *c);
  } else if (key == "mymenuselforecolor") {
    if (auto c = NumericInt32(f2)) SelForeColor = *c;
  } else if (key == "mymenuboxleft") {
    if (auto v = ScaleToWide(BoxPlace(f2, p.MenuBoxLeft), WindowWidth(), MenuFullWidth))
      SetTwipLeft(mbox_, *v);
  } else if (key == "mymenuboxtop") {
    if (auto v = ScaleToWide(BoxPlace(f2, p.MenuBoxTop), WindowHeight(), MenuFullHeight))
      SetTwipTop(mbox_, *v);
  } else if (key == "menulabelcaption") {
    current = sNewLabel();
    current->setText(ToQt(" " + Trim(f3) + " "));
    FitCaption(current);
  } else if (key == "menulabeltag") {
    current->setProperty("tag", ToQt(f3));
  } else if (key == "menulabeldatafield") {
    // Read wide, as the free images are: a wide design screen places
    // labels beyond 32,767 twips.
    double x = Whole(NumberAtStart(f3)), y = Whole(NumberAtStart(f4));
    if (auto v = ScaleToWide(x, Whole(screen.Width), NumberAtStart(p.OriginWidth))) SetTwipLeft(current, *v);
    if (auto v = ScaleToWide(y, Whole(screen.Height), NumberAtStart(p.OriginHeight))) SetTwipTop(current, *v);
    DoEvents();
    if (current != labelTemplate_) current->show();
  } else if (key == "menulabelbackstyle") {
    if (auto v = IntegerOf(f3)) current->setAutoFillBackground(*v == 1);
  } else if (key == "menulabelbackcolor") {
    if (auto c = NumericInt32(f3)) SetBackColour(current, *c);
  } else if (key == "menulabelforecolor") {
    if (auto c = NumericInt32(f3)) SetForeColour(current, *c);
  } else if (key == "menulabelbold" || key == "menulabelitalic" || key == "menulabelunderline") {
    if (auto b = BooleanOf(f3)) {
      QFont f = current->font();
      if (key == "menulabelbold") f.setBold(*b);
      else if (key == "menulabelitalic") f.setItalic(*b);
      else f.setUnderline(*b);
      current->setFont(f);
      FitCaption(current);
    }
  } else if (key == "menulabelfontname") {
    QFont f = current->font();
    f.setFamily(ToQt(f3));
    current->setFont(f);
    FitCaption(current);
  } else if (key == "menulabelfontsize") {
    if (auto size = NumericInt32(f3))
      if (auto v = ScaleToWide(*size, WindowHeight(), MenuFullHeight)) {
        QFont f = current->font();
        SetPointSize(f, *v);
        current->setFont(f);
        FitCaption(current);
      }
  }
}

QLabel* MainMenuScreen::sNewLabel() {
  // A new label takes the design-time look, not what lines before the first
  // caption did to the template.
  auto* l = new QLabel(this);
  l->setTextFormat(Qt::PlainText);
  QFont f("Verdana");
  f.setBold(true);
  f.setPointSize(18);
  l->setFont(f);
  SetForeColour(l, 0xFFFF);
  SetBackColour(l, kSystemButtonFace);
  l->setAutoFillBackground(false);
  SetTwips(l, {kLabelLeft, kLabelTop, 0, 0});
  l->hide();
  ToFront(l);
  labels_.push_back(l);
  return l;
}

bool MainMenuScreen::ImExists(int16_t index) const {
  const MenuImage* img = Session().Project.MenuDesigner.Image(index);
  return img && !Trim(img->Tag).empty();
}

void MainMenuScreen::SetAMenuBorder() {
  ProjectModel& p = Session().Project;
  if (!p.MenuBorder) return;
  menuborder_->show();
  if (p.MenuBorderWidth == 0) p.MenuBorderWidth = 1;
  double bw = p.MenuBorderWidth;
  auto* shape = static_cast<BorderShape*>(menuborder_);
  shape->PenWidth = std::clamp<int>(p.MenuBorderWidth, 1, 100);
  shape->Colour = ToQColor(p.MenuBorderColor);
  TwipRect b = Twips(mbox_);
  SetTwips(menuborder_, {b.Left - bw * 10 - 5, b.Top - bw * 10 - 5, bw * 25 + b.Width + 10,
                         bw * 25 + b.Height + 10});
  menuborder_->update();
}

// ---- Text menu ------------------------------------------------------------

QPixmap MainMenuScreen::Picture(const Text& path) {
  if (path.empty()) return {};
  QString key = ToQtPath(path);
  auto it = pictures_.find(key);
  if (it != pictures_.end()) return *it;
  QPixmap pm;
  Text native = NativePath(path);
  if (FileExists(native)) pm.load(ToQtPath(native));
  pictures_.insert(key, pm);
  return pm;
}

void MainMenuScreen::ungrowM() {
  for (auto* e : entries_) delete e;
  entries_.clear();
  for (auto* i : images_) delete i;
  images_.clear();
}

void MainMenuScreen::PlaceFreeImages() {
  const ProjectModel& p = Session().Project;
  const MenuStore& store = p.MenuDesigner;
  if (!store.HasImages()) return;
  TwipSize screen = env_.Screen->ScreenTwips();
  for (int16_t i = 1; i <= 99; ++i) {
    if (!ImExists(i)) continue;
    const MenuImage& img = store.Images()[static_cast<size_t>(i)];
    auto* copy = new QLabel(this);
    copy->setProperty("index", int(i));
    images_.push_back(copy);
    copy->stackUnder(menuborder_);
    copy->hide();
    // A picture that cannot be loaded is left out; the rest of the menu is
    // still built, so the player can always start or leave the game.
    QPixmap pm = Picture(ResourceFile("uimages", img.Tag));
    if (pm.isNull()) continue;
    copy->setPixmap(pm);
    FitTwipsToPixels(copy, pm.size());
    double x = Whole(NumberAtStart(ColonField(img.DataField, 1)));
    double y = Whole(NumberAtStart(ColonField(img.DataField, 2)));
    if (auto v = ScaleToWide(x, Whole(screen.Width), NumberAtStart(p.OriginWidth))) SetTwipLeft(copy, *v);
    if (auto v = ScaleToWide(y, Whole(screen.Height), NumberAtStart(p.OriginHeight))) SetTwipTop(copy, *v);
    copy->show();
  }
}

void MainMenuScreen::GrowMenu() {
  ungrowM();
  PlaceFreeImages();
  ProjectModel& p = Session().Project;
  if (p.ImageMenuOn) {
    LoadAnImageMenuInstead();
    return;
  }
  if (p.MenuFontSize == 0) p.MenuFontSize = 14;
  if (p.MenuFontName == "0") p.MenuFontName = "Verdana";
  entryForeColor_ = p.MenuForeColor;
  double points = p.MenuFontSize;
  if (auto size = ScaleToWide(p.MenuFontSize, WindowWidth(), MenuFullWidth)) points = *size;
  // The menu designer builds and measures its preview with the same calls.
  entryFont_ = CaptionFont(ToQt(Trim(p.MenuFontName).empty() ? Text("Verdana") : p.MenuFontName), std::min(points, 1000.0), p.MenuBold, p.MenuItalic, false,
                           entryFont_.pointSizeF());

  std::vector<Text> captions = {ShownCaption(p.MenuStringNew, kNewGame),
                                ShownCaption(p.MenuStringLoad, kLoadGame),
                                ShownCaption(p.MenuStringOptions, kOptions)};
  if (p.MenuWebsite) captions.push_back("Open Website");
  if (p.MenuCredits) captions.push_back("Credits");
  if (p.MenuHelp) captions.push_back("Help");
  captions.push_back(ShownCaption(p.MenuStringExit, kExitGame));

  QStringList shown;
  for (const Text& caption : captions) shown << ToQt(caption);
  MenuBoxLayout layout = LayOutMenuEntries(shown, entryFont_, CenterItems);
  // A font too big for the screen is made smaller until the whole box fits.
  for (int tries = 0; tries < 64; ++tries) {
    double fit = std::min(WindowWidth() / layout.Width, WindowHeight() / layout.Height);
    double size = entryFont_.pointSizeF();
    if (!(fit < 1) || size <= 1) break;
    entryFont_.setPointSizeF(std::max(1.0, std::min(size - 1, std::floor(size * fit))));
    layout = LayOutMenuEntries(shown, entryFont_, CenterItems);
  }
  entryHeight_ = PixelsToTwipsY(CaptionLineHeight(entryFont_));
  for (size_t i = 0; i < captions.size(); ++i) {
    auto* e = new MenuItemLabel(mbox_);
    e->setTextFormat(Qt::PlainText);
    e->setFont(entryFont_);
    SetForeColour(e, entryForeColor_);
    e->setText(shown[static_cast<qsizetype>(i)]);
    const MenuEntryPlace& at = layout.Entries[i];
    SetTwips(e, {at.Left, at.Top, at.Width, at.Height});
    auto index = static_cast<int16_t>(i + 1);
    connect(e, &MenuItemLabel::hovered, this, [this, index] { Guarded([&] { SetSel(index); }); });
    connect(
        e, &MenuItemLabel::clicked, this, [this, index] { Guarded([&] { OpenAMenu(index, ""); }); },
        Qt::QueuedConnection);
    entries_.push_back(e);
    e->show();
  }
  ResizeTwips(mbox_, layout.Width, layout.Height);
  if (CenterItems) sCenterMenu();
  else sUnCenterMenu();
}

void MainMenuScreen::sCenterMenu() {
  double w = Twips(mbox_).Width;
  for (auto* e : entries_) SetTwipLeft(e, MenuEntryLeft(w, Twips(e).Width, true));
}

void MainMenuScreen::sUnCenterMenu() {
  for (auto* e : entries_) SetTwipLeft(e, 120);
}

void MainMenuScreen::sToggleMenuCenter() {
  CenterItems = !CenterItems;
  if (CenterItems) sCenterMenu();
  else sUnCenterMenu();
}

void MainMenuScreen::SetSel(int16_t index) {
  if (index == SelectedItem) return;
  SelectedItem = index;
  if (index < 1 || static_cast<size_t>(index) > entries_.size()) return;
  MenuItemLabel* entry = entries_[static_cast<size_t>(index - 1)];
  TwipRect r = Twips(entry);
  SetTwips(lsel_, {0, r.Top, Twips(mbox_).Width, r.Height});
  lsel_->show();
  entry->raise();
  for (size_t i = 0; i < entries_.size(); ++i)
    SetForeColour(entries_[i], i + 1 == static_cast<size_t>(index) ? SelForeColor : entryForeColor_);
}

void MainMenuScreen::MakeTransparent() {
  if (!Session().Project.MenuTransparent) return;
  mbox_->hide();
  TwipRect box = Twips(mbox_);
  for (auto* e : entries_) {
    e->hide();
    TwipRect r = Twips(e);
    e->setParent(this);
    ToFront(e);
    MoveTwips(e, box.Left + r.Left, box.Top + r.Top);
    e->show();
  }
  DoEvents();
}

// ---- Image menu -----------------------------------------------------------

bool MainMenuScreen::LoadItemPicture(QLabel* item, const Text& setting) {
  QPixmap pm = Picture(ResourceFile("uimages", setting));
  if (pm.isNull()) return false;
  item->setPixmap(pm);
  FitTwipsToPixels(item, pm.size());
  return true;
}

void MainMenuScreen::LoadAnImageMenuInstead() {
  const ProjectModel& p = Session().Project;
  mbox_->hide();
  TwipSize screen = env_.Screen->ScreenTwips();
  double left = Whole(NumberAtStart(p.ImageMenuLeft)), top = Whole(NumberAtStart(p.ImageMenuTop));
  TwipRect box = Twips(m2box_);
  // Stored on the designer's canvas; mapped to this screen.
  if (auto v = ScaleToWide(left, Whole(screen.Width), MenuStore::kCanvasWidth)) box.Left = *v;
  if (auto v = ScaleToWide(top, Whole(screen.Height), MenuStore::kCanvasHeight)) box.Top = *v;
  box.Height = p.RealMenuHeight;
  box.Width = p.RealMenuWidth;
  SetTwips(m2box_, box);
  KeepInside(m2box_, WindowWidth(), WindowHeight());
  SetBackColour(m2box_, p.ImageMenuBackColor);
  m2box_->show();

  double running = 0;
  double spacing = Whole(NumberAtStart(p.ImageMenuSpacing));
  for (int k = 0; k < kImageItems; ++k) {
    MenuItemLabel* item = imageItems_[static_cast<size_t>(k)];
    LoadItemPicture(item, p.*kImageSettings[k].Normal);
    MoveTwips(item, 0, running);
    TwipRect r = Twips(item);
    if (r.Width > 480) {
      running = r.Top + r.Height + spacing;
      item->show();
    } else {
      item->hide();
    }
  }
  if (p.ForceCenterMenu) {
    TwipRect b = Twips(m2box_);
    MoveTwips(m2box_, WindowWidth() / 2 - b.Width / 2, WindowHeight() / 2 - b.Height / 2);
  }
}

void MainMenuScreen::setOSSel(int16_t key) {
  if (key == HoveredKey) return;
  HoveredKey = key;
  const ProjectModel& p = Session().Project;
  for (int k = 0; k < kImageItems; ++k)
    LoadItemPicture(imageItems_[static_cast<size_t>(k)], p.*kImageSettings[k].Normal);
  if (key >= 1 && key <= kImageItems)
    LoadItemPicture(imageItems_[static_cast<size_t>(key - 1)], p.*kImageSettings[key - 1].Hover);
}

// ---- Dispatch, keys, music ------------------------------------------------

void MainMenuScreen::OpenAMenu(int16_t index, std::string_view key) {
  // Choices still queued while the game ends (a second click during DoEvents)
  // open nothing.
  if (ending_) return;
  auto caption = [&]() -> Text {
    if (index < 1 || static_cast<size_t>(index) > entries_.size()) return {};
    return LowerTrim(FromQt(entries_[static_cast<size_t>(index - 1)]->text()));
  };
  if (index != 9999 && caption().empty()) return;
  Text k = LowerTrim(key);
  if (!k.empty()) {
    if (k == "1" || k == "2") {
      ProfileDialogLoadMode = k == "2";
      env_.Dialogs->ShowProfileDialog(*this, ProfileDialogLoadMode);
    } else if (k == "3") {
      env_.Dialogs->ShowOptions(*this);
    } else if (k == "4") {
      env_.Dialogs->ShowHighScores(*this);
    } else if (k == "5") {
      OpenWebsite();
    } else if (k == "6") {
      ShowCredits();
    } else if (k == "8") {
      EndGame();
    }
    return;
  }
  if (caption() == LowerTrim(ShownCaption(StringExit, kExitGame))) {
    EndGame();
    return;
  }
  if (caption() == LowerTrim(ShownCaption(StringNew, kNewGame))) {
    ProfileDialogLoadMode = false;
    env_.Dialogs->ShowProfileDialog(*this, false);
  }
  if (ending_) return;
  if (caption() == LowerTrim(ShownCaption(StringLoad, kLoadGame))) {
    ProfileDialogLoadMode = true;
    env_.Dialogs->ShowProfileDialog(*this, true);
  }
  if (ending_) return;
  if (Text c = caption(); c.find("option") != Text::npos || c.find("conf") != Text::npos)
    env_.Dialogs->ShowOptions(*this);
  if (ending_) return;
  if (caption().find("high") != Text::npos) env_.Dialogs->ShowHighScores(*this);
  if (ending_) return;
  if (caption().find("website") != Text::npos) {
    OpenWebsite();
    return;
  }
  if (caption().find("credit") != Text::npos) ShowCredits();
}

void MainMenuScreen::ShowCredits() {
  Session().Channels().StopChannelA();
  CreditsScreen credits(Session(), *env_.Screen, this);
  credits.Closed = [this] { PlayMenuTrack(); };
  credits.exec();
}

void MainMenuScreen::OpenWebsite() {
  // The game ends from here on: a second click let in by DoEvents (or by
  // the message box) must not open the page again.
  ending_ = true;
  bool opened = env_.OpenPage ? env_.OpenPage(kWebsiteAddress) : OpenUrl(kWebsiteAddress);
  if (!opened) {
    // No browser: the player still learns the address, and plays on.
    if (env_.Boxes)
      env_.Boxes->Inform(ToQt(Text("The web page could not be opened here. You can visit it at\r\n\r\n") +
                              kWebsiteAddress),
                         QCoreApplication::applicationName(), MsgIcon::Information, this);
    DoEvents();
    ending_ = false;
    return;
  }
  DoEvents();
  EndGame();
}

void MainMenuScreen::PlayMenuTrack() { PlayMusicTrack(Session(), Session().Project.MenuMusicTrack); }

void MainMenuScreen::keyPressEvent(QKeyEvent* e) {
  Guarded([&] {
    const bool imageMenu = Session().Project.ImageMenuOn;
    switch (e->key()) {
      case Qt::Key_Escape: EndGame(); break;
      case Qt::Key_Down:
        if (imageMenu) setOSSel(9998);
        else if (SelectedItem <= static_cast<int>(entries_.size() + 1) - 2)
          SetSel(static_cast<int16_t>(SelectedItem + 1));
        break;
      case Qt::Key_Up:
        if (!imageMenu && SelectedItem >= 2) SetSel(static_cast<int16_t>(SelectedItem - 1));
        break;
      case Qt::Key_Return:
      case Qt::Key_Enter: OpenAMenu(SelectedItem, ""); break;
      default: break;
    }
  });
}

void MainMenuScreen::EndGame() { close(); }

void MainMenuScreen::closeEvent(QCloseEvent* e) {
  e->accept();
  if (closed_) return;
  closed_ = true;
  ending_ = true;
  Guarded([&] {
    Media& m = Session().Channels();
    m.StopChannelA();
    m.StopChannelB();
    m.StopChannelC();
    MenuClosing = true;
    for (int i = 0; i < 3; ++i) DoEvents();
    env_.Dynamics->ClearTFlows(*this);
    if (env_.UnloadPlayScreen) env_.UnloadPlayScreen();
  });
  Guarded([&] { env_.Host->EndProgram(); });
}

}  // namespace zel
