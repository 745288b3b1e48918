/*
 * Builds the Music and Sounds widget and fills it from the project. Each button, label click, list
 * double-click or Delete key becomes a change to the session's project settings. Picked files pass
 * through TakeTrack, which filters and checks them, copies them into the mp3 resources and yields
 * the stored title. Play and Stop keep playing_ in step with sound channel A, so only one preview
 * runs and later calls know what to stop. RegisterMusicDialog has the hub build a new dialog for
 * each opening, filling in message boxes and a centring target from the main window.
 */
#include "menudesign/music_dialog.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/files.h"
#include "core/model.h"
#include "editor/editor_windows.h"
#include "editor/main_window.h"
#include "editor/session.h"
#include "menudesign/menu_designer.h"
#include "menudesign/music_tracks.h"
#include "platform/guarded.h"
#include "platform/resource_files.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

QLabel* Heading(QWidget* page, const char* name, const char* caption, double top) {
  auto* l = MakeTwips<QLabel>(page, name, caption, {240, top, 4800, 255});
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

OpenFileFilter MusicFileFilter() {
  return {
      QStringLiteral("Audio Files (mid, wav, mp3, wma)"),
      {QStringLiteral("*.mid"), QStringLiteral("*.wav"), QStringLiteral("*.mp3"), QStringLiteral("*.wma")}};
}

MusicDialog::MusicDialog(EditorSession& session, MusicDialogSetup setup, QWidget* parent)
    : QWidget(parent), session_(session), setup_(std::move(setup)) {
  setObjectName(QStringLiteral("zMusic"));
  setWindowTitle(QStringLiteral("Music and Sounds"));
  // ownBoxes_ owns real message boxes only when the setup gives none; boxes_ points at whichever
  // set is in use.
  if (!setup_.Boxes) ownBoxes_ = std::make_unique<QtMessageBoxes>();
  boxes_ = setup_.Boxes ? setup_.Boxes : ownBoxes_.get();
  openFile_ = setup_.OpenFile ? setup_.OpenFile : QtOpenFileChooser();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("SSTab1"));
  layout->addWidget(tabs);
  auto* music = new QWidget;
  tabs->addTab(music, QStringLiteral("Music"));
  // The Sounds tab is an empty page; every control sits on the Music page.
  tabs->addTab(new QWidget, QStringLiteral("Sounds"));

  menuTrackHeading = Heading(music, "Label1", "MENU MUSIC TRACK", 240);
  menuTrackLabel = MakeTwips<QLabel>(music, "Label2", QString(), {240, 540, 3600, 285});
  menuBrowseButton = MakeTwips<QPushButton>(music, "Command1", QStringLiteral("Browse..."),
                                            {3960, 495, 1095, 375});
  menuRemoveButton = MakeTwips<QPushButton>(music, "Command4", QStringLiteral("Remove"),
                                            {5160, 495, 1095, 375});
  auto* line1 = new QFrame(music);
  line1->setObjectName(QStringLiteral("Line1"));
  line1->setFrameShape(QFrame::HLine);
  SetTwips(line1, {240, 1035, 6015, 15});
  creditsTrackHeading = Heading(music, "Label5", "CREDITS SCREEN MUSIC TRACK", 1200);
  creditsTrackLabel = MakeTwips<QLabel>(music, "Label6", QString(), {240, 1500, 3600, 285});
  creditsBrowseButton = MakeTwips<QPushButton>(music, "Command6", QStringLiteral("Browse..."),
                                               {3960, 1455, 1095, 375});
  creditsRemoveButton = MakeTwips<QPushButton>(music, "Command5", QStringLiteral("Remove"),
                                               {5160, 1455, 1095, 375});
  auto* line2 = new QFrame(music);
  line2->setObjectName(QStringLiteral("Line2"));
  line2->setFrameShape(QFrame::HLine);
  SetTwips(line2, {240, 1995, 6015, 15});
  gameTracksHeading = Heading(music, "Label3", "MAIN GAME TRACK LIST", 2160);
  gameTrackList = new QListWidget(music);
  gameTrackList->setObjectName(QStringLiteral("List1"));
  SetTwips(gameTrackList, {240, 2460, 4695, 2535});
  addGameTrackButton = MakeTwips<QPushButton>(music, "Command2", QStringLiteral("Add..."),
                                              {5160, 2460, 1095, 375});
  removeHintLabel = MakeTwips<QLabel>(music, "Label4", QStringLiteral("To remove items, use the delete key."),
                                      {240, 5070, 4695, 255});
  okButton = MakeTwips<QPushButton>(music, "Command3", QStringLiteral("Ok"), {5160, 4620, 1095, 375});
  // Plain text keeps a title shown as stored; the event filter turns a left click on either label
  // into a preview.
  for (QLabel* l : {menuTrackLabel, creditsTrackLabel}) {
    l->setTextFormat(Qt::PlainText);
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
  }
  gameTrackList->installEventFilter(this);
  setMinimumSize(TwipsToPixelsX(6600), TwipsToPixelsY(6000));

  connect(menuBrowseButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { PickTrack(Track::Menu); }); });
  connect(creditsBrowseButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { PickTrack(Track::Credits); }); });
  connect(menuRemoveButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { RemoveTrack(Track::Menu); }); });
  connect(creditsRemoveButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { RemoveTrack(Track::Credits); }); });
  connect(addGameTrackButton, &QPushButton::clicked, this, [this] { Guarded([this] { AddGameTrack(); }); });
  connect(okButton, &QPushButton::clicked, this, [this] { Guarded([this] { Ok(); }); });
  connect(gameTrackList, &QListWidget::itemDoubleClicked, this,
          [this] { Guarded([this] { Listen(Track::Game); }); });
  // Filled last, once every widget it writes to exists.
  Guarded([this] { Fill(); });
}

MusicDialog::~MusicDialog() {
  // A destroyed dialog leaves no preview playing.
  Guarded([this] { Stop(); });
}

void MusicDialog::Fill() {
  const ProjectModel& s = session_.Project;
  ShowTrack(menuTrackLabel, s.MenuMusicTrack);
  ShowTrack(creditsTrackLabel, s.CreditsMusicTrack);
  // Every stored track, however many: a removal rewrites the list from it.
  gameTrackList->clear();
  for (const Text& t : GameTrackList(s.GameMusicTracks)) gameTrackList->addItem(ToQt(t));
}

void MusicDialog::ShowTrack(QLabel* label, const Text& title) {
  // A blank or whitespace-only title shows kNoTrack instead.
  label->setText(Trim(title).empty() ? QString::fromLatin1(kNoTrack) : ToQt(title));
}

void MusicDialog::Play(Track which, const Text& title) {
  Media& sound = session_.Sound();
  // The channel is stopped and playing_ cleared first, so a title with no resource file leaves
  // nothing playing and None recorded.
  sound.StopChannelA();
  playing_ = Track::None;
  Text path = ResourceFile("mp3", title);
  if (path.empty()) return;
  sound.PlayChannelA(path);
  playing_ = which;
}

void MusicDialog::Stop() {
  // A game started since owns the channel: its start stopped the preview.
  if (playing_ != Track::None && !session_.Game()) session_.Sound().StopChannelA();
  playing_ = Track::None;
}

std::optional<Text> MusicDialog::TakeTrack(bool forTheList) {
  std::optional<QString> picked = openFile_(MusicFileFilter(), this);
  if (!picked) return std::nullopt;
  // A cancelled pick, or a file that is not a music path, ends with no message.
  if (!IsMusicPath(FromQt(*picked))) return std::nullopt;
  // A "`" would split the track list into two entries.
  if (forTheList && !IsTrackTitle(FromQt(QFileInfo(picked->trimmed()).fileName()))) {
    boxes_->Inform(QString::fromLatin1(kBadTrackTitle), QStringLiteral("Error"), MsgIcon::Exclamation, this);
    return std::nullopt;
  }
  // Only the game list checks the file name before copying; the menu and credits tracks meet only
  // the BadTitle status below.
  TakenFile taken = TakeResourceFile(*picked, "mp3", IsMusicPath);
  switch (taken.Status) {
    case TakeStatus::Taken: return taken.Title;
    case TakeStatus::NotAccepted: return std::nullopt;
    case TakeStatus::BadTitle:
      boxes_->Inform(QString::fromLatin1(kBadTrackTitle), QStringLiteral("Error"), MsgIcon::Exclamation,
                     this);
      return std::nullopt;
    // Failed leaves the switch and reaches the critical message after it.
    case TakeStatus::Failed: break;
  }
  boxes_->Inform(QString::fromLatin1(kTryAnotherFile), QStringLiteral("Error"), MsgIcon::Critical, this);
  return std::nullopt;
}

void MusicDialog::PickTrack(Track which) {
  std::optional<Text> title = TakeTrack(false);
  if (!title) return;
  ProjectModel& s = session_.Project;
  // A reference into the settings, so the assignment below stores the title at once.
  Text& track = which == Track::Menu ? s.MenuMusicTrack : s.CreditsMusicTrack;
  track = *title;
  ShowTrack(which == Track::Menu ? menuTrackLabel : creditsTrackLabel, track);
  // Picking a track also starts its preview, replacing any other preview.
  Play(which, track);
}

void MusicDialog::RemoveTrack(Track which) {
  ProjectModel& s = session_.Project;
  (which == Track::Menu ? s.MenuMusicTrack : s.CreditsMusicTrack).clear();
  ShowTrack(which == Track::Menu ? menuTrackLabel : creditsTrackLabel, {});
  // A preview of the other track keeps playing.
  if (playing_ == which) Stop();
}

void MusicDialog::AddGameTrack() {
  // The limit is checked on the shown list: with 22 rows, Add... only informs.
  if (!CanAddGameTrack(static_cast<size_t>(gameTrackList->count()))) {
    boxes_->Inform(QString::fromLatin1(kNoMoreTracks), QString::fromLatin1(kNoMoreTracksTitle),
                   MsgIcon::Information, this);
    return;
  }
  std::optional<Text> title = TakeTrack(true);
  if (!title) return;
  gameTrackList->addItem(ToQt(*title));
  ProjectModel& s = session_.Project;
  // Both the widget list and the stored text are updated; the stored text is built from its old
  // value, not from the rows.
  s.GameMusicTracks = TracksAfterAdd(s.GameMusicTracks, *title);
  Play(Track::Game, *title);
}

void MusicDialog::RemoveGameTrack() {
  QListWidgetItem* item = gameTrackList->currentItem();
  // Only a current, selected and non-blank row is removed.
  if (!item || !item->isSelected() || Trim(FromQt(item->text())).empty()) return;
  delete gameTrackList->takeItem(gameTrackList->row(item));
  // Any game preview stops, since playing_ does not record which game row is playing.
  if (playing_ == Track::Game) Stop();
  std::vector<Text> items;
  // The stored text is rebuilt from the rows that remain: rows a and c give "a`c`".
  for (int i = 0; i < gameTrackList->count(); ++i) items.push_back(FromQt(gameTrackList->item(i)->text()));
  session_.Project.GameMusicTracks = TracksAfterRemove(items);
}

void MusicDialog::Listen(Track which) {
  const ProjectModel& s = session_.Project;
  Text title;
  if (which == Track::Menu) title = s.MenuMusicTrack;
  else if (which == Track::Credits) title = s.CreditsMusicTrack;
  else if (QListWidgetItem* item = gameTrackList->currentItem()) title = FromQt(item->text());
  if (Trim(title).empty()) return;
  Play(which, Trim(title));
}

void MusicDialog::Ok() {
  Stop();
  // The preview is stopped first; the parent is the widget closed when there is one.
  QWidget* frame = parentWidget() ? parentWidget() : this;
  frame->close();
}

bool MusicDialog::eventFilter(QObject* watched, QEvent* event) {
  bool handled = false;
  // Only the Delete key in the game list and a left-button release on a track label are consumed;
  // every other event goes to QWidget's filter.
  Guarded([&] {
    if (watched == gameTrackList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
      RemoveGameTrack();
      handled = true;
    } else if ((watched == menuTrackLabel || watched == creditsTrackLabel) &&
               event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      Listen(watched == menuTrackLabel ? Track::Menu : Track::Credits);
      handled = true;
    }
  });
  return handled || QWidget::eventFilter(watched, event);
}

void MusicDialog::closeEvent(QCloseEvent* event) {
  Guarded([this] { Stop(); });
  event->accept();
}

void MusicDialog::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Centres only once, on the first show with a MainWindow target; placed_ keeps later shows from
  // moving it.
  if (placed_ || !setup_.MainWindow) return;
  placed_ = true;
  Guarded([this] {
    QWidget* frame = parentWidget() ? parentWidget() : this;
    CenterInMainWindow(frame, setup_.MainWindow);
  });
}

void RegisterMusicDialog(EditorWindows& windows, MusicDialogSetup given) {
  // The factory copies the given setup for each new dialog and fills in unset boxes and an unset
  // centring target from the main window that opens it.
  windows.Register(EditorWindowId::Audio, false, [given](EditorMainWindow& main) -> QWidget* {
    MusicDialogSetup setup = given;
    if (!setup.Boxes) setup.Boxes = &main.Boxes();
    if (!setup.MainWindow) setup.MainWindow = main.Area->viewport();
    return new MusicDialog(main.Session(), setup);
  });
}

}  // namespace zel
