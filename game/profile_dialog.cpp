#include "game/profile_dialog.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <filesystem>

#include "core/files.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "script/profiles.h"

namespace zel {

namespace {

// Limits what the player types, not what the dialog itself puts in the box
// (PutText): the 19-character hint must show whole. No edit of the player's
// ever leaves more than the limit, so the hint cannot be edited into a name.
class TypedLengthLimit : public QValidator {
 public:
  TypedLengthLimit(int limit, QLineEdit* box) : QValidator(box), limit_(limit) {}
  State validate(QString& input, int&) const override {
    if (putting_ || input.size() <= limit_) return Acceptable;
    return Invalid;
  }
  // An over-long text the box refused would leave it unchecked from then on.
  static void PutText(QLineEdit* box, const QString& text) {
    auto* limit = dynamic_cast<TypedLengthLimit*>(const_cast<QValidator*>(box->validator()));
    if (limit) limit->putting_ = true;
    box->setText(text);
    if (limit) limit->putting_ = false;
  }

 private:
  int limit_;
  bool putting_ = false;
};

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
// SetBackColour colours too).
void SetColours(QWidget* w, QPalette::ColorRole backRole, int32_t back,
                QPalette::ColorRole textRole, int32_t text) {
  SetBackColour(w, back, backRole);
  SetForeColour(w, text, textRole);
  w->setAutoFillBackground(true);
}

bool EndsWithVqx(const Text& name) {
  return name.size() > 4 && LowerCase(name.substr(name.size() - 4)) == ".vqx";
}

}  // namespace

Text ProfileNameFromInput(std::string_view typed) {
  Text name = Trim(typed);
  for (const char* ending : {".vqx", ".Vqx", ".VQX"}) name = ReplaceAll(name, ending, "");
  return name;
}

std::vector<Text> SavedProfileNames() {
  std::vector<Text> names;
  std::error_code ec;
  Text folder = NativePath(SavedPath());
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    Text file = it->path().filename().string();
    // Only the ending goes, whatever its letter case, so the name leads back
    // to this very file.
    if (EndsWithVqx(file)) names.push_back(file.substr(0, file.size() - 4));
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

  Option1 = new QRadioButton(QStringLiteral("Start a new player profile"), this);
  Option1->setFont(GameFont(9.75, true));
  PlaceTwips(Option1, 600, 840, 3975, 255);
  Option2 = new QRadioButton(QStringLiteral("Load a profile"), this);
  Option2->setFont(GameFont(9.75, true));
  PlaceTwips(Option2, 600, 1200, 4215, 255);

  boxnew = new QFrame(this);
  PlaceTwips(boxnew, 600, 1560, 4455, 2175);
  Label2 = new QLabel(QStringLiteral("Enter profile name"), boxnew);
  Label2->setFont(GameFont(14.25));
  PlaceTwips(Label2, 360, 480, 3375, 375);
  Shape2 = new FrameShape(boxnew);
  PlaceTwips(Shape2, 300, 900, 3855, 495);
  Text1 = new QLineEdit(boxnew);
  Text1->setFont(GameFont(14.25));
  Text1->setFrame(false);
  Text1->setValidator(new TypedLengthLimit(kProfileNameLimit, Text1));
  PlaceTwips(Text1, 360, 960, 3735, 375);
  Text1->installEventFilter(this);

  boxload = new QFrame(this);
  PlaceTwips(boxload, 600, 1560, 4455, 2175);
  boxload->hide();
  List1 = new QListWidget(boxload);
  List1->setFont(GameFont(9.75));
  List1->setFrameShape(QFrame::NoFrame);
  PlaceTwips(List1, 120, 120, 4215, 1950);
  listshape = new FrameShape(boxload);

  Label1 = new QLabel(QStringLiteral("Please wait..."), this);
  Label1->setFont(GameFont(9.75, true));
  Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Label1->setWordWrap(true);
  PlaceTwips(Label1, 600, 4440, 4335, 495);
  Label1->hide();

  ARButton1 = MakeGameButton(QStringLiteral("Ok"), this);
  PlaceTwips(ARButton1, 3600, 3840, 1335, 495);
  ARButton2 = MakeGameButton(QStringLiteral("Cancel"), this);
  PlaceTwips(ARButton2, 2040, 3840, 1335, 495);

  // Loading.
  Text1->clear();
  ApplyBackColor();
  for (QFrame* box : {boxnew, boxload})
    SetColours(box, QPalette::Window, p.ToolsBackColor, QPalette::WindowText,
               p.DefStyleLabelForeColor);
  for (QRadioButton* o : {Option1, Option2})
    SetColours(o, QPalette::Window, p.ToolsBackColor, QPalette::WindowText,
               p.DefStyleLabelForeColor);
  SetForeColour(Label1, p.DefStyleLabelForeColor);
  SetForeColour(Label2, p.DefStyleLabelForeColor);
  SetColours(Text1, QPalette::Base, p.DefStyleLabelForeColor, QPalette::Text,
             p.DefStyleLabelBackColor);
  Shape2->SetRoundedFill(ToQColor(p.DefStyleLabelForeColor));
  SetColours(List1, QPalette::Base, p.DefStyleListBackColor, QPalette::Text,
             p.DefStyleListForeColor);
  listshape->SetBorder(ToQColor(p.DefStyleListBackColor), 1);
  listshape->setGeometry(List1->geometry().adjusted(-TwipsToPixelsX(60), -TwipsToPixelsY(60),
                                                    TwipsToPixelsX(60), TwipsToPixelsY(60)));
  Shape2->lower();
  LayoutFrame(QStringLiteral("NewLoad"));
  (loadMode ? Option2 : Option1)->setChecked(true);

  connect(Option1, &QRadioButton::clicked, this, [this] { SetBox(); });
  connect(Option2, &QRadioButton::clicked, this, [this] { SetBox(); });
  connect(ARButton1, &QPushButton::clicked, this, [this] { ClickIt(); });
  connect(ARButton2, &QPushButton::clicked, this, [this] { reject(); });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { ClickIt(); });
  SetOkButton(ARButton1);
  // A message about the name goes once the player does something about it.
  connect(Text1, &QLineEdit::textEdited, this, [this] { ClearMessage(); });
}

void ProfileDialog::showEvent(QShowEvent* event) {
  GameDialogFrame::showEvent(event);
  if (!activated_) {
    activated_ = true;
    SetBox();
  }
}

bool ProfileDialog::eventFilter(QObject* watched, QEvent* event) {
  // Entering the name box selects its text, so typing replaces it.
  if (watched == Text1 && event->type() == QEvent::FocusIn)
    QTimer::singleShot(0, Text1, [box = Text1] { box->selectAll(); });
  // The hint is no text to edit: a key that edits it starts an empty box,
  // wherever the cursor or the selection stood in it.
  if (watched == Text1 && event->type() == QEvent::KeyPress &&
      Text1->text() == QLatin1String(kEnterProfileName) && EditsText(static_cast<QKeyEvent*>(event)))
    Text1->clear();
  // A pasted name longer than the room left keeps its beginning, as typing
  // it would, rather than being refused whole.
  if (watched == Text1 && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
    const QString pasted = QGuiApplication::clipboard()->text();
    if (Text1->hasSelectedText()) Text1->del();
    const qsizetype room = kProfileNameLimit - Text1->text().size();
    if (room > 0 && !pasted.isEmpty()) Text1->insert(pasted.left(room));
    return true;
  }
  return GameDialogFrame::eventFilter(watched, event);
}

void ProfileDialog::reject() {
  // Once a game is starting the dialog can no longer be cancelled.
  if (!starting_) GameDialogFrame::reject();
}

void ProfileDialog::ClearMessage() {
  if (!starting_) Label1->hide();
}

void ProfileDialog::SetBox() {
  ClearMessage();
  if (Option1->isChecked()) {
    boxnew->show();
    boxload->hide();
    Text1->clear();
    Text1->setFocus();
    SetTitle(QStringLiteral("New Profile"));
  } else {
    boxnew->hide();
    boxload->show();
    SetTitle(QStringLiteral("Load Profile"));
    LoadGamesList();
  }
}

void ProfileDialog::LoadGamesList() {
  List1->clear();
  for (const Text& name : SavedProfileNames()) List1->addItem(ToQt(name));
  if (List1->count() > 0) List1->setCurrentRow(0);
}

void ProfileDialog::ShowMessage(const QString& text) {
  Label1->setText(text);
  Label1->show();
}

void ProfileDialog::SetStarting(bool starting) {
  starting_ = starting;
  ARButton1->setVisible(!starting);
  ARButton2->setVisible(!starting);
  if (starting)
    ShowMessage(QStringLiteral("Loading..."));
  else
    Label1->hide();
}

void ProfileDialog::ClickIt() {
  if (starting_) return;
  try {
    if (Option1->isChecked()) {
      Text typed = ProfileNameFromInput(FromQt(Text1->text()));
      TypedLengthLimit::PutText(Text1, ToQt(typed));
      if (typed.empty() || typed == kEnterProfileName) {
        TypedLengthLimit::PutText(Text1, QString::fromLatin1(kEnterProfileName));
        Text1->setFocus();
        Text1->selectAll();
        return;
      }
      Text name = Trim(typed);
      // Put in the box some other way than typing (the hint edited, a paste
      // that slipped by): never a name the box could not have held.
      if (name.size() > static_cast<size_t>(kProfileNameLimit)) {
        ShowMessage(QString::fromLatin1(kProfileNameTooLong));
        Text1->setFocus();
        return;
      }
      // The name becomes a file and a folder name: only safe ones are taken.
      if (!IsSafePlayerName(name)) {
        ShowMessage(QString::fromLatin1(kProfileNameRefused));
        Text1->setFocus();
        return;
      }
      if (FileExists(JoinPath(SavedPath(), name)) ||
          FileExists(JoinPath(SavedPath(), name + ".vqx"))) {
        ShowMessage(QString::fromLatin1(kProfileNameTaken));
        Text1->setFocus();
        return;
      }
      GameNew();
    } else {
      QListWidgetItem* item = List1->currentItem();
      if (item && !Trim(FromQt(item->text())).empty()) GameLoad();
    }
  } catch (...) {
    // Nothing may escape into the event loop; the player can try again.
    SetStarting(false);
    ShowMessage(QString::fromLatin1(kProfileNotWritten));
  }
}

void ProfileDialog::GameNew() {
  Text name = Trim(FromQt(Text1->text()));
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

void ProfileDialog::GameLoad() {
  Text name = Trim(FromQt(List1->currentItem()->text()));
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

bool RunProfileDialog(GameSession& session, bool loadMode,
                      const std::function<void()>& showPlayScreen, QWidget* parent) {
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
