#include "game/profile_dialog.h"

#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "core/files.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/typed_limit.h"
#include "script/player_files.h"
#include "script/profiles.h"

namespace zel {

namespace {

// A key that changes the text of a line edit (not one that only moves the
// cursor or the selection).
bool EditsText(QKeyEvent* key) {
  if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) ||
      key->matches(QKeySequence::Delete) || key->matches(QKeySequence::Backspace) ||
      key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
    return true;
  const QString text = key->text();
  return !text.isEmpty() && text.at(0).isPrint();
}

// Filled with the back colour (buttons with their own role, which
// SetBackColor colours too).
void SetColors(QWidget* w, QPalette::ColorRole backRole, int32_t back, QPalette::ColorRole textRole,
               int32_t text) {
  SetBackColor(w, back, backRole);
  SetForeColor(w, text, textRole);
  w->setAutoFillBackground(true);
}

}  // namespace

Text ProfileNameFromInput(std::string_view typed) {
  Text name = Trim(typed);
  for (std::string_view ending : kTypedProfileEndings) name = ReplaceAll(name, ending, "");
  return name;
}

std::vector<Text> SavedProfileNames() {
  std::vector<Text> names;
  std::error_code ec;
  Text folder = NativePath(SavedPath());
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    Text file = it->path().filename().string();
    // Only the ending goes, whatever its letter case, so the name leads back
    // to this very file.
    if (Text player = ProfilePlayer(file); !player.empty()) names.push_back(std::move(player));
  }
  std::sort(names.begin(), names.end(), [](const Text& a, const Text& b) {
    Text la = LowerCase(a), lb = LowerCase(b);
    return la != lb ? la < lb : a < b;
  });
  return names;
}

ProfileDialog::ProfileDialog(GameSession& session, bool loadMode, QWidget* parent)
    : GameDialogFrame(session.Project, 5565, 4965, true, parent), session_(session) {
  setObjectName(QStringLiteral("zzNewLoad"));
  setWindowTitle(QStringLiteral("Start"));
  const ProjectModel& p = session.Project;

  newProfileOption = new QRadioButton(QStringLiteral("Start a new player profile"), this);
  newProfileOption->setFont(GameFont(9.75, true));
  PlaceTwips(newProfileOption, 600, 840, 3975, 255);
  loadProfileOption = new QRadioButton(QStringLiteral("Load a profile"), this);
  loadProfileOption->setFont(GameFont(9.75, true));
  PlaceTwips(loadProfileOption, 600, 1200, 4215, 255);

  newProfilePanel = new QFrame(this);
  PlaceTwips(newProfilePanel, 600, 1560, 4455, 2175);
  namePrompt = new QLabel(QStringLiteral("Enter profile name"), newProfilePanel);
  namePrompt->setFont(GameFont(14.25));
  PlaceTwips(namePrompt, 360, 480, 3375, 375);
  nameBackground = new FrameShape(newProfilePanel);
  PlaceTwips(nameBackground, 300, 900, 3855, 495);
  nameEdit = new QLineEdit(newProfilePanel);
  nameEdit->setFont(GameFont(14.25));
  nameEdit->setFrame(false);
  LimitTyping(nameEdit, kProfileNameLimit);
  PlaceTwips(nameEdit, 360, 960, 3735, 375);
  nameEdit->installEventFilter(this);

  loadProfilePanel = new QFrame(this);
  PlaceTwips(loadProfilePanel, 600, 1560, 4455, 2175);
  loadProfilePanel->hide();
  profileList = new QListWidget(loadProfilePanel);
  profileList->setFont(GameFont(9.75));
  profileList->setFrameShape(QFrame::NoFrame);
  PlaceTwips(profileList, 120, 120, 4215, 1950);
  profileListOutline = new FrameShape(loadProfilePanel);

  messageLabel = new QLabel(QStringLiteral("Please wait..."), this);
  messageLabel->setFont(GameFont(9.75, true));
  messageLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
  messageLabel->setWordWrap(true);
  PlaceTwips(messageLabel, 600, 4440, 4335, 495);
  messageLabel->hide();

  okButton = MakeGameButton(QStringLiteral("Ok"), this);
  PlaceTwips(okButton, 3600, 3840, 1335, 495);
  cancelButton = MakeGameButton(QStringLiteral("Cancel"), this);
  PlaceTwips(cancelButton, 2040, 3840, 1335, 495);

  // Loading.
  nameEdit->clear();
  ApplyBackColor();
  for (QFrame* box : {newProfilePanel, loadProfilePanel})
    SetColors(box, QPalette::Window, p.ToolsBackColor, QPalette::WindowText, p.DefStyleLabel.ForeColor);
  for (QRadioButton* o : {newProfileOption, loadProfileOption})
    SetColors(o, QPalette::Window, p.ToolsBackColor, QPalette::WindowText, p.DefStyleLabel.ForeColor);
  SetForeColor(messageLabel, p.DefStyleLabel.ForeColor);
  SetForeColor(namePrompt, p.DefStyleLabel.ForeColor);
  SetColors(nameEdit, QPalette::Base, p.DefStyleLabel.ForeColor, QPalette::Text, p.DefStyleLabel.BackColor);
  nameBackground->SetRoundedFill(ToQColor(p.DefStyleLabel.ForeColor));
  SetColors(profileList, QPalette::Base, p.DefStyleList.BackColor, QPalette::Text, p.DefStyleList.ForeColor);
  profileListOutline->SetBorder(ToQColor(p.DefStyleList.BackColor), 1);
  profileListOutline->setGeometry(profileList->geometry().adjusted(-TwipsToPixelsX(60), -TwipsToPixelsY(60),
                                                                   TwipsToPixelsX(60), TwipsToPixelsY(60)));
  nameBackground->lower();
  LayoutFrame(QStringLiteral("NewLoad"));
  (loadMode ? loadProfileOption : newProfileOption)->setChecked(true);

  connect(newProfileOption, &QRadioButton::clicked, this, [this] { ShowChosenPanel(); });
  connect(loadProfileOption, &QRadioButton::clicked, this, [this] { ShowChosenPanel(); });
  connect(okButton, &QPushButton::clicked, this, [this] { StartChosenGame(); });
  connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });
  connect(profileList, &QListWidget::itemDoubleClicked, this, [this] { StartChosenGame(); });
  SetOkButton(okButton);
  // A message about the name goes once the player does something about it.
  connect(nameEdit, &QLineEdit::textEdited, this, [this] { ClearMessage(); });
}

void ProfileDialog::showEvent(QShowEvent* event) {
  GameDialogFrame::showEvent(event);
  if (!activated_) {
    activated_ = true;
    ShowChosenPanel();
  }
}

bool ProfileDialog::eventFilter(QObject* watched, QEvent* event) {
  // Entering the name box selects its text, so typing replaces it.
  if (watched == nameEdit && event->type() == QEvent::FocusIn)
    QTimer::singleShot(0, nameEdit, [box = nameEdit] { box->selectAll(); });
  // The hint is no text to edit: a key that edits it starts an empty box,
  // wherever the cursor or the selection stood in it.
  if (watched == nameEdit && event->type() == QEvent::KeyPress &&
      nameEdit->text() == QLatin1String(kEnterProfileName) && EditsText(static_cast<QKeyEvent*>(event)))
    nameEdit->clear();
  // A pasted name longer than the room left keeps its beginning, as typing
  // it would, rather than being refused whole.
  if (watched == nameEdit && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
    const QString pasted = QGuiApplication::clipboard()->text();
    if (nameEdit->hasSelectedText()) nameEdit->del();
    const qsizetype room = kProfileNameLimit - nameEdit->text().size();
    if (room > 0 && !pasted.isEmpty()) nameEdit->insert(pasted.left(room));
    return true;
  }
  return GameDialogFrame::eventFilter(watched, event);
}

void ProfileDialog::reject() {
  // Once a game is starting the dialog can no longer be cancelled.
  if (!starting_) GameDialogFrame::reject();
}

void ProfileDialog::ClearMessage() {
  if (!starting_) messageLabel->hide();
}

void ProfileDialog::ShowChosenPanel() {
  ClearMessage();
  if (newProfileOption->isChecked()) {
    newProfilePanel->show();
    loadProfilePanel->hide();
    nameEdit->clear();
    nameEdit->setFocus();
    SetTitle(QStringLiteral("New Profile"));
  } else {
    newProfilePanel->hide();
    loadProfilePanel->show();
    SetTitle(QStringLiteral("Load Profile"));
    LoadGamesList();
  }
}

void ProfileDialog::LoadGamesList() {
  profileList->clear();
  for (const Text& name : SavedProfileNames()) profileList->addItem(ToQt(name));
  if (profileList->count() > 0) profileList->setCurrentRow(0);
}

void ProfileDialog::ShowMessage(const QString& text) {
  messageLabel->setText(text);
  messageLabel->show();
}

void ProfileDialog::SetStarting(bool starting) {
  starting_ = starting;
  okButton->setVisible(!starting);
  cancelButton->setVisible(!starting);
  if (starting) ShowMessage(QStringLiteral("Loading..."));
  else messageLabel->hide();
}

void ProfileDialog::StartChosenGame() {
  if (starting_) return;
  try {
    if (newProfileOption->isChecked()) {
      Text typed = ProfileNameFromInput(FromQt(nameEdit->text()));
      PutText(nameEdit, ToQt(typed));
      if (typed.empty() || typed == kEnterProfileName) {
        PutText(nameEdit, QString::fromLatin1(kEnterProfileName));
        nameEdit->setFocus();
        nameEdit->selectAll();
        return;
      }
      Text name = Trim(typed);
      // Put in the box some other way than typing (the hint edited, a paste
      // that slipped by): never a name the box could not have held.
      if (name.size() > static_cast<size_t>(kProfileNameLimit)) {
        ShowMessage(QString::fromLatin1(kProfileNameTooLong));
        nameEdit->setFocus();
        return;
      }
      // The name becomes a file and a folder name: only safe ones are taken.
      if (!IsSafePlayerName(name)) {
        ShowMessage(QString::fromLatin1(kProfileNameRefused));
        nameEdit->setFocus();
        return;
      }
      if (FileExists(JoinPath(SavedPath(), name)) ||
          FileExists(JoinPath(SavedPath(), ProfileFileName(name)))) {
        ShowMessage(QString::fromLatin1(kProfileNameTaken));
        nameEdit->setFocus();
        return;
      }
      StartNewProfile();
    } else {
      QListWidgetItem* item = profileList->currentItem();
      if (item && !Trim(FromQt(item->text())).empty()) LoadSavedProfile();
    }
  } catch (...) {
    // Nothing may escape into the event loop; the player can try again.
    SetStarting(false);
    ShowMessage(QString::fromLatin1(kProfileNotWritten));
  }
}

void ProfileDialog::StartNewProfile() {
  Text name = Trim(FromQt(nameEdit->text()));
  Text previous = session_.PlayerName;
  session_.PlayerName = name;
  session_.Tables.ClearGameFiles();
  SetStarting(true);
  DoEvents();
  bool written = StartNewGame(ProfileFilePath(name), name, session_.Project, session_.Tables,
                              &session_.Screen);
  session_.VariablesChanged();
  if (!written) {
    // Told here rather than starting a game whose profile does not exist.
    session_.PlayerName = previous;
    SetStarting(false);
    ShowMessage(QString::fromLatin1(kProfileNotWritten));
    return;
  }
  DoEvents();
  started_ = true;
  done(QDialog::Accepted);
  session_.Channels().StopChannelA();
  session_.ProfileFileToLoad.clear();
}

void ProfileDialog::LoadSavedProfile() {
  Text name = Trim(FromQt(profileList->currentItem()->text()));
  if (!IsSafePlayerName(name)) {
    ShowMessage(QString::fromLatin1(kProfileNameRefused));
    return;
  }
  session_.PlayerName = name;
  session_.Tables.ClearGameFiles();
  // Nothing of the player before carries over, even when the file fails to load.
  session_.Tables.ClearRuntimeVariables();
  session_.VariablesChanged();
  SetStarting(true);
  DoEvents();
  session_.Channels().StopChannelA();
  started_ = true;
  done(QDialog::Accepted);
  // Found whatever the letter case of the file on disk.
  session_.ProfileFileToLoad = ProfileFilePath(name);
}

bool RunProfileDialog(GameSession& session, bool loadMode, const std::function<void()>& showPlayScreen,
                      QWidget* parent) {
  session.ProfileDialogLoadMode = loadMode;
  bool started = false;
  {
    ProfileDialog dialog(session, loadMode, parent);
    dialog.exec();
    started = dialog.Started();
  }
  // The modal dialog is gone before the play screen shows.
  if (started && showPlayScreen) showPlayScreen();
  return started;
}

}  // namespace zel
