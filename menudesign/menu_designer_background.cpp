// The menu designer's background: the pictures in Res/uimages to choose
// from, and pictures taken in from elsewhere.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>

#include "core/files.h"
#include "core/model.h"
#include "menudesign/menu_designer.h"
#include "menudesign/menu_designer_parts.h"
#include "platform/picture_files.h"
#include "platform/resource_files.h"
#include "platform/screen.h"
#include "platform/textcodec.h"

namespace zel {

namespace {

// Uses QFile::encodeName so that IsPictureFile sees the name as the local file-name bytes rather
// than as Qt's UTF-16 text.
Text PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

// PictureOf returns a null pixmap for an empty title or a file it cannot find, so the same call
// also clears both the preview and the canvas.
void MenuDesignerWindow::ShowBackground() {
  QPixmap pm = PictureOf(Project().MenuBackground);
  backgroundPreview->setPixmap(pm);
  canvasBackground->setPixmap(pm);
}

// The list is cleared first, so calling this again after a file is added lists each picture once;
// only plain files pass, sorted by name without regard to case, then filtered by IsPictureFile.
void MenuDesignerWindow::RefreshBackgrounds() {
  backgroundList->clear();
  QDir folder(ToQtPath(JoinPath(ResPath(), "uimages")));
  const QStringList names = folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : names)
    if (IsPictureFile(PathBytes(name))) backgroundList->addItem(name);
}

void MenuDesignerWindow::ChooseBackground(const QString& name) {
  // The name is trimmed before it is stored, and ShowBackground then reads it back from the
  // project.
  Project().MenuBackground = Trim(FromQt(name));
  ShowBackground();
  DoEvents();
}

// Returns the title the file got under uimages, or an empty Text on any failure; the report flag
// only governs the message for a refused file or title.
Text MenuDesignerWindow::TakePicture(const QString& picked, bool report) {
  TakenFile taken = TakeResourceFile(picked, "uimages", IsPictureFile,
                                     [](const QString& path) { return PictureReadsWhole(path); });
  switch (taken.Status) {
    case TakeStatus::Taken: return taken.Title;
    case TakeStatus::NotAccepted:
    case TakeStatus::BadTitle:
      if (report)
        boxes_->Inform(QString::fromLatin1(kBadImageFile), QStringLiteral("New Image"), MsgIcon::Information,
                       this);
      return {};
    // Failed falls through to the error box after the switch, which is shown whatever report says.
    case TakeStatus::Failed: break;
  }
  boxes_->Inform(QString::fromLatin1(kTryAnotherFile), QStringLiteral("Error"), MsgIcon::Critical, this);
  return {};
}

void MenuDesignerWindow::AddBackgroundFile() {
  std::optional<QString> picked = openFile_(PictureFileFilter(), this);
  if (!picked) return;
  // With report false a refused file returns silently; the list refresh and the confirmation come
  // only after a successful take.
  if (TakePicture(*picked, false).empty()) return;
  RefreshBackgrounds();
  boxes_->Inform(QString::fromLatin1(kImageAdded), QStringLiteral("Cool..."), MsgIcon::Information, this);
  DoEvents();
  DoEvents();
}

}  // namespace zel
