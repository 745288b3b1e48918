// The main menu window built and loaded: its controls, the project, the fonts,
// the screen check and the menu dynamics; the rest stands in main_menu_*.cpp.
#include "game/main_menu.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>

#include "core/dynamic_record.h"
#include "core/files.h"
#include "core/menu_stacking.h"
#include "core/quantum_locks.h"
#include "core/settings.h"
#include "game/game_host.h"
#include "game/main_menu_parts.h"
#include "platform/guarded.h"
#include "platform/messageboxes.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "script/session.h"

namespace zel {

namespace {

// The design-time look of the window's controls; the settings change it.
constexpr int32_t kDesignBoxColor = 0x303030;
constexpr int32_t kDesignBarColor = 0x804000;
// Twips from the window's top left; the menu box starts hidden at this place.
constexpr double kDesignBoxLeft = 600, kDesignBoxTop = 600;
// The twip size an image item keeps until a picture is loaded into it; at 480 twips wide or less,
// such an item stays hidden in the image menu.
constexpr double kNoPictureWidth = 255, kNoPictureHeight = 375;

// Draws the corner logo in code: a 48 by 48 pixel transparent pixmap with a translucent dark disc
// in a green ring and a bold letter centred on it.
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

// True for text made only of spaces, tabs, CR and LF, and also for empty text, since
// find_first_not_of then finds nothing: two spaces and a line break are blank, a space and a
// letter are not.
bool Blank(const Text& bytes) { return bytes.find_first_not_of(" \t\r\n") == Text::npos; }

}  // namespace

// Builds the controls hidden or at their design places; Load later sizes the window to the screen
// and LoadFile builds the menu.
MainMenuScreen::MainMenuScreen(MenuEnvironment env, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), env_(std::move(env)) {
  // Missing hooks fall back to the screen's own default members, so later calls through
  // env_.Dialogs and env_.Dynamics need no null checks.
  if (!env_.Dialogs) env_.Dialogs = &noDialogs_;
  if (!env_.Dynamics) env_.Dynamics = &noDynamics_;
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  SetBackColor(this, 0);

  background_ = new QLabel(this);
  background_->setScaledContents(true);

  border_ = new BorderShape(this);
  border_->hide();

  menuBox_ = new QWidget(this);
  menuBox_->setAutoFillBackground(true);
  SetBackColor(menuBox_, kDesignBoxColor);
  SetTwips(menuBox_, {kDesignBoxLeft, kDesignBoxTop, 3000, 2000});
  menuBox_->hide();
  selectionBar_ = new QLabel(menuBox_);
  selectionBar_->setAutoFillBackground(true);
  SetBackColor(selectionBar_, kDesignBarColor);
  SetTwips(selectionBar_, {0, 0, 0, 0});

  imageBox_ = new QWidget(this);
  imageBox_->setAutoFillBackground(true);
  imageBox_->hide();
  // Image items are keys 1..8 kept at index key-1. Hover runs at once; a click is queued, so the
  // choice, which may open a modal dialog or close the window, runs from the event loop after the
  // label's release handling has returned.
  for (int k = 1; k <= kImageItems; ++k) {
    auto* item = new MenuItemLabel(imageBox_);
    SetTwips(item, {0, 0, kNoPictureWidth, kNoPictureHeight});
    item->hide();
    connect(item, &MenuItemLabel::hovered, this, [this, k] { Guarded([&] { HoverImageItem(int16_t(k)); }); });
    connect(
        item, &MenuItemLabel::clicked, this, [this, k] { Guarded([&] { OpenAMenu(9999, NumberText(k)); }); },
        Qt::QueuedConnection);
    imageItems_[static_cast<size_t>(k - 1)] = item;
  }

  logo_ = new MenuItemLabel(this);
  logo_->setPixmap(LogoPicture());
  logo_->setCursor(Qt::PointingHandCursor);
  // Sizes the logo in twips to the pixmap's 48 by 48 pixels, before Load moves it to the corner.
  FitTwipsToPixels(logo_, logo_->pixmap().size());
  connect(
      logo_, &MenuItemLabel::clicked, this, [this] { Guarded([&] { OpenWebsite(); }); },
      Qt::QueuedConnection);

  labelTemplate_ = new QLabel(this);
  labelTemplate_->hide();

  entryFont_ = QFont("Verdana");
  entryFont_.setPointSize(14);
}

MainMenuScreen::~MainMenuScreen() = default;

// Keys outside 1..8, such as 0 or 9998, give null.
MenuItemLabel* MainMenuScreen::ImageItem(int key) const {
  if (key < 1 || key > kImageItems) return nullptr;
  return imageItems_[static_cast<size_t>(key - 1)];
}

double MainMenuScreen::WindowWidth() const { return Twips(this).Width; }
double MainMenuScreen::WindowHeight() const { return Twips(this).Height; }

// Caches by the path as given, misses included: a file that is not there is stored as a null
// pixmap and not looked for again, while an empty path returns a null pixmap without touching the
// cache.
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

// ---- Load -----------------------------------------------------------------

void MainMenuScreen::CheckFontsInstalled() {
  // Registration is per process and Qt keeps every file added, so a second
  // game in the same process must not add the same files again.
  static std::set<Text> registered;
  namespace fs = std::filesystem;
  // Any error ends the scan quietly: a missing fonts folder installs nothing, and increment(ec)
  // stops on a failed step instead of throwing.
  std::error_code ec;
  fs::path folder = NativePath(FontsPath());
  std::vector<Text> files;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    Text name = it->path().filename().string();
    // The suffix is matched case-insensitively, so Title.TTF counts, and only regular files are
    // taken.
    if (LowerCase(Right(name, 4)) == ".ttf" && it->is_regular_file(ec)) files.push_back(name);
  }
  // Sorted so fonts are installed in name order, whatever order the directory lists them in.
  std::sort(files.begin(), files.end());
  for (const Text& name : files) {
    Text path = JoinPath(FontsPath(), Trim(name));
    // The set lives for the whole process, so a path already installed by an earlier game is
    // skipped.
    if (!registered.insert(path).second) continue;
    InstallFontFile(path);
  }
}

// Converts the screen's twips to pixels per axis, each value made whole first: 15360 twips at 15
// twips per pixel is 1024 pixels, enough to skip the prompt. Only the width is compared; the
// height appears only in the message.
bool MainMenuScreen::CheckScreen() {
  TwipSize s = env_.Screen->ScreenTwips();
  double perX = Whole(TwipsPerPixelX()), perY = Whole(TwipsPerPixelY());
  int64_t width = perX > 0 ? static_cast<int64_t>(Whole(s.Width) / perX) : 0;
  int64_t height = perY > 0 ? static_cast<int64_t>(Whole(s.Height) / perY) : 0;
  // Wide enough, no way to switch the display, or no message boxes: the game goes on without
  // asking.
  if (width >= 1024 || !env_.CanSwitchDisplay || !env_.Boxes) return true;
  Text text = "Your current screen resolution is " + NumberText(width) + "x" + NumberText(height) +
              "\r\n\r\nThis is below the recommended setting of 1024x768\r\n\r\n"
              "Would you like to change to this higher resolution automatically?\r\n"
              "(WARNING: Some old hardware may not support this feature)\r\n\r\n"
              "Click YES to change to the new resolution...\r\n"
              "Click NO to continue anyway, (if you must)...\r\n"
              "Click CANCEL to exit the application...";
  MsgAnswer a = env_.Boxes->Show(ToQt(text), "Quillmere", MsgIcon::Information, MsgButtons::YesNoCancel);
  // Only Cancel stops the game; Yes switches to 1024x768 and No carries on at the current size.
  if (a == MsgAnswer::Cancel) return false;
  if (a == MsgAnswer::Yes) SetDisplayMode(1024, 768);
  return true;
}

bool MainMenuScreen::Load() {
  CheckFontsInstalled();
  // Fonts are installed before the prompt. If the player cancels there, both flags are set so
  // closeEvent skips its closing steps and no choice opens, and the host is told to end.
  if (!CheckScreen()) {
    ending_ = closed_ = true;
    env_.Host->EndProgram();
    return false;
  }
  // The window covers the whole screen in twips, with a negative size clamped to zero, and the
  // logo sits 360 twips from the left and bottom edges.
  TwipSize s = env_.Screen->ScreenTwips();
  SetTwips(this, {0, 0, std::max(0.0, Whole(s.Width)), std::max(0.0, Whole(s.Height))});
  SetBackColor(this, 0);
  TwipRect logo = Twips(logo_);
  MoveTwips(logo_, 360, WindowHeight() - logo.Height - 360);
  SetTwips(background_, {0, 0, WindowWidth(), WindowHeight()});

  Text name;
  // LoadProject fills name; a returned reason means there is nothing to play, and the host's
  // CannotStart is called instead of EndProgram.
  if (std::optional<QString> why = LoadProject(name)) {
    // Nothing to play: a menu built from nothing would look like a working
    // game that does nothing. Said on the terminal too, for a game started
    // from one or where no window can be seen.
    qWarning("%s", qUtf8Printable(*why));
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

std::optional<QString> MainMenuScreen::LoadProject(Text& name) {
  // Stays Done when a name was given, so a given name that trims to empty makes the message say
  // pname.dat is empty.
  FileRead pname = FileRead::Done;
  if (env_.ProjectName) {
    name = Trim(*env_.ProjectName);
  } else {
    Text raw;
    // Every CR and LF is removed, not only a trailing line break, so a name split over lines is
    // joined before trimming.
    pname = ReadFileBytes(JoinPath(DataPath(), "pname.dat"), raw);
    // A file written on this system may end its line with LF alone.
    name = Trim(ReplaceAll(ReplaceAll(ReplaceAll(raw, "\r\n", ""), "\n", ""), "\r", ""));
  }

  Text settings;
  Text file = SettingsFileOf(name);
  // When this name gives no settings path, the result counts as Missing without any read.
  FileRead read = file.empty() ? FileRead::Missing : ReadFileBytes(file, settings);
  // A file holding only whitespace counts as empty.
  if (read == FileRead::Done && !Blank(settings)) {
    GameSession& session = Session();
    // With no name, the text already read is parsed as the project's settings; with a name,
    // LoadProjectSettings is left to read them.
    if (name.empty()) ReadProjectSettingsText(session.Project, name, settings, *env_.Screen);
    else LoadProjectSettings(session.Project, name, *env_.Screen);
    return std::nullopt;
  }

  const char* problem = read == FileRead::Failed ? "cannot be read" : "is empty";
  // Example: pname.dat missing and no settings.dat give "No game to start: Data/pname.dat is
  // missing and Data has no settings.dat."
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
  text += read == FileRead::Missing  ? Text("has no settings.dat in ") + where + "."
          : read == FileRead::Failed ? "cannot read its settings.dat in " + where + "."
                                     : "has an empty settings.dat in " + where + ".";
  return ToQt(text);
}

void MainMenuScreen::StartMenuDynamics() {
  ProjectModel& p = Session().Project;
  // Children are noted before the hook runs, so only widgets added afterwards are taken as
  // dynamics.
  const QObjectList before = children();
  // The count is reset and earlier text flows are cleared before the menu-screen records are
  // loaded again.
  MenuDynamicCount = 0;
  env_.Dynamics->ClearTextFlows(*this);
  const QuantumLockIndex locks(p.QuantumLockTable);
  // Each record tagged for the menu screen is loaded by its slot index, then each lock spec the
  // lock table gives for it is applied with the record's colon field 2.
  for (int i : DynamicSlotsOfScreen(p.DynamicTable, kMenuScreenTag)) {
    const Text& record = p.DynamicTable[i];
    // One failing dynamic costs only itself; the menu always appears.
    Guarded([&] { env_.Dynamics->LoadDynamics(*this, static_cast<int16_t>(i)); });
    for (const Text& spec : locks.Specs(record))
      Guarded(
          [&] { env_.Dynamics->LockPosition(*this, spec, static_cast<int16_t>(i), ColonField(record, 2)); });
  }
  // Whatever the hook put on the screen (its layer) stacks as the dynamics.
  for (QObject* child : children()) {
    auto* w = qobject_cast<QWidget*>(child);
    // Only new non-window widgets count; a dynamic that opened its own top-level window is not
    // stacked.
    if (w && !w->isWindow() && !before.contains(child)) dynamicsWidgets_.emplace_back(w);
  }
  labelsBehindDynamics_ = labels_.size();
  Restack();
}

// Lists the controls by layer from back to front and raises each in turn, so the last one raised,
// the logo, ends up frontmost.
void MainMenuScreen::Restack() {
  MenuStack<QWidget> stack;
  stack.Put(MenuLayer::Background, background_);
  stack.PutAll(MenuLayer::FreeImages, images_);
  stack.Put(MenuLayer::Border, border_);
  stack.Put(MenuLayer::TextMenuBox, menuBox_);
  stack.Put(MenuLayer::SelectionBar, selectionBar_);
  stack.Put(MenuLayer::ImageMenuBox, imageBox_);
  // Clamped so a label list that is shorter after a reload cannot count labels that are gone.
  const size_t behind = std::min(labelsBehindDynamics_, labels_.size());
  for (size_t i = 0; i < labels_.size(); ++i)
    stack.Put(i < behind ? MenuLayer::LabelsBeforeDynamics : MenuLayer::Labels, labels_[i]);
  stack.PutAll(MenuLayer::Dynamics, dynamicsWidgets_);
  // SelectedItem is 1-based: 2 picks entries_[1]; 0 or a value past the entries gives no
  // highlighted entry.
  QWidget* highlighted = SelectedItem >= 1 && static_cast<size_t>(SelectedItem) <= entries_.size()
                             ? entries_[static_cast<size_t>(SelectedItem - 1)]
                             : nullptr;
  for (QWidget* e : entries_)
    if (e != highlighted) stack.Put(MenuLayer::Entries, e);
  // Once the logo is brought up again it covers the highlighted entry too.
  stack.Put(logoOverHighlight_ ? MenuLayer::Entries : MenuLayer::HighlightedEntry, highlighted);
  stack.Put(MenuLayer::Logo, logo_);
  for (QWidget* w : stack.BackToFront()) w->raise();
}

}  // namespace zel
