/*
 * Runs the Imagebase dialog over the project's ImageBaseList. The list is filled from it, and Add
 * copies a chosen picture in through AddImage. Remove or the Delete key drops the selected entry
 * and writes the remaining rows back. Ok writes the list back and leaves the selected name in the
 * session's PickedImageName. Moving the current row previews the picture found by ResourceFile
 * under uimages, shrunk to fit.
 */
#include "editor/image_base_dialog.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/files.h"
#include "editor/project_lists.h"
#include "editor/session.h"
#include "platform/guarded.h"
#include "platform/messageboxes.h"
#include "platform/picture_files.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

constexpr char kRemoveImageQuestion[] =
    "Would you like to remove this image?\r\n\r\n"
    "(Make sure the image is not being used by the current project)\r\n\r\n";

// Creates a button owned by parent and places it in twips.
QPushButton* PlacedButton(const QString& text, QWidget* parent, const TwipRect& at) {
  auto* b = new QPushButton(text, parent);
  SetTwips(b, at);
  return b;
}

// A current item that is not selected counts as none, so Remove and Ok act only on a highlighted
// row.
Text SelectedName(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() ? Trim(FromQt(item->text())) : Text();
}

}  // namespace

ImageBaseDialog::ImageBaseDialog(EditorSession& session, MessageBoxes& boxes, OpenFileChooser chooser,
                                 QWidget* parent, QWidget* centreOver)
    : QDialog(parent),
      session_(session),
      boxes_(boxes),
      chooser_(std::move(chooser)),
      centreOver_(centreOver) {
  setObjectName(QStringLiteral("frmIBase"));
  setWindowTitle(QStringLiteral("Imagebase"));
  ResizeTwips(this, 7215, 5055);
  setFixedSize(size());
  SetTwips(new QLabel(QStringLiteral("Available Images"), this), {120, 120, 3000, 255});
  imageList = new QListWidget(this);
  imageList->setObjectName(QStringLiteral("List1"));
  SetTwips(imageList, {120, 360, 3000, 3975});
  // The dialog filters the list's key presses so the Delete key can remove the selected image.
  imageList->installEventFilter(this);
  SetTwips(new QLabel(QStringLiteral("Preview"), this), {3240, 120, 3855, 255});
  previewLabel = new QLabel(this);
  previewLabel->setObjectName(QStringLiteral("im"));
  previewLabel->setAlignment(Qt::AlignCenter);
  previewLabel->setFrameShape(QFrame::StyledPanel);
  SetTwips(previewLabel, {3240, 360, 3855, 3975});
  addButton = PlacedButton(QStringLiteral("Add"), this, {120, 4440, 1335, 420});
  removeButton = PlacedButton(QStringLiteral("Remove"), this, {1560, 4440, 1335, 420});
  okButton = PlacedButton(QStringLiteral("Ok"), this, {5760, 4440, 1335, 420});
  connect(addButton, &QPushButton::clicked, this, [this] { Guarded([this] { Add(); }); });
  connect(removeButton, &QPushButton::clicked, this, [this] { Guarded([this] { RemoveSelected(); }); });
  connect(okButton, &QPushButton::clicked, this, [this] { Guarded([this] { Ok(); }); });
  connect(imageList, &QListWidget::currentRowChanged, this, [this] { Guarded([this] { Preview(); }); });

  // Load.
  Guarded([this] { FillList(); });
  // Row 0 is set after FillList, outside its signal blocker, so the first picture is previewed as
  // soon as the dialog is built.
  Guarded([this] {
    if (imageList->count() > 0) imageList->setCurrentRow(0);
  });
}

void ImageBaseDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (centreOver_) Guarded([this] { CenterInMainWindow(this, centreOver_); });
}

void ImageBaseDialog::FillList() {
  // QSignalBlocker holds back currentRowChanged while the list is cleared and refilled, so no
  // preview, and no not-found box, runs for a row in between.
  QSignalBlocker quiet(imageList);
  imageList->clear();
  for (const Text& name : ImageBaseItems(session_.Project.ImageBaseList)) imageList->addItem(ToQt(name));
}

void ImageBaseDialog::Add() {
  std::optional<QString> chosen = chooser_(PictureFileFilter(), this);
  // A cancelled chooser or a blank path adds nothing.
  if (!chosen || chosen->trimmed().isEmpty()) return;
  // encodeName gives the path in the file system's byte encoding for AddImage.
  const std::string path = QFile::encodeName(*chosen).toStdString();
  const Text name = FromQt(QFileInfo(*chosen).fileName());
  // Listed pictures are what scripts show: one that does not decode whole is refused.
  if (IsPictureFile(Trim(name)) && !PictureReadsWhole(chosen->trimmed())) {
    boxes_.Inform(QString::fromLatin1(kTryAnotherFile), QString::fromLatin1(kErrorTitle), MsgIcon::Critical,
                  this);
    return;
  }
  switch (AddImage(session_.Project, path, name)) {
    case ImageAdd::NotPicture: return;
    case ImageAdd::NameHoldsBacktick:
      boxes_.Inform(QString::fromLatin1(kImageNameBacktick), QString::fromLatin1(kErrorTitle),
                    MsgIcon::Information, this);
      return;
    case ImageAdd::CopyFailed:
      // The box names the path in the image folder that the copy was written to.
      boxes_.Inform(QString::fromLatin1(kImageCopyFailed) + QStringLiteral("\r\n\r\n") +
                        ToQtPath(JoinPath(ImageFolder(), Trim(name))),
                    QString::fromLatin1(kErrorTitle), MsgIcon::Critical, this);
      return;
    case ImageAdd::Added: break;
  }
  Guarded([this] { FillList(); });
}

void ImageBaseDialog::RemoveSelected() {
  Text name = SelectedName(imageList);
  if (name.empty()) return;
  if (!boxes_.AskYesNo(QString::fromLatin1(kRemoveImageQuestion) + ToQt(name), QStringLiteral("Remove"),
                       MsgIcon::Information, this))
    return;
  Guarded([this] {
    // takeItem detaches the row and hands the item back to be deleted; the rows left then become
    // the project's list before the list is refilled from it.
    delete imageList->takeItem(imageList->currentRow());
    ListItems items;
    for (int i = 0; i < imageList->count(); ++i) items.push_back(FromQt(imageList->item(i)->text()));
    session_.Project.ImageBaseList = ImageBaseFromList(items);
    FillList();
  });
}

void ImageBaseDialog::Ok() {
  Guarded([this] {
    ListItems items;
    for (int i = 0; i < imageList->count(); ++i) items.push_back(FromQt(imageList->item(i)->text()));
    session_.Project.ImageBaseList = ImageBaseFromList(items);
  });
  // An unselected current row leaves PickedImageName empty even on Ok.
  session_.PickedImageName = SelectedName(imageList);
  accept();
}

void ImageBaseDialog::Preview() {
  const QListWidgetItem* item = imageList->currentItem();
  Text name = item ? Trim(FromQt(item->text())) : Text();
  if (name.empty()) return;
  // An empty path from ResourceFile is reported with the path the name would have in the image
  // folder.
  Text path = ResourceFile("uimages", name);
  QImage picture;
  if (!path.empty()) picture = QImageReader(ToQtPath(path)).read();
  if (picture.isNull()) {
    Text tried = path.empty() ? JoinPath(ImageFolder(), name) : path;
    boxes_.Inform(QString::fromLatin1(kImageNotFound) + QStringLiteral("\r\n\r\n") + ToQtPath(tried),
                  QString::fromLatin1(kErrorTitle), MsgIcon::Critical, this);
    return;
  }
  // Only a picture larger than the label's content area is scaled down, keeping its aspect:
  // 800x400 in a 200x200 area shows at 200x100. A smaller one shows at its own size.
  QSize room = previewLabel->contentsRect().size();
  QPixmap shown = QPixmap::fromImage(picture);
  if (shown.width() > room.width() || shown.height() > room.height())
    shown = shown.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  previewLabel->setPixmap(shown);
}

bool ImageBaseDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == imageList && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    Guarded([this] { RemoveSelected(); });
    // Returning true consumes the Delete key, so the list never sees it.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// The name is cleared first, so a dialog closed any way but Ok returns an empty name.
Text PickImage(EditorSession& session, QWidget* parent, MessageBoxes& boxes, OpenFileChooser chooser) {
  session.PickedImageName.clear();
  ImageBaseDialog dialog(session, boxes, std::move(chooser), parent);
  RunModal(dialog);
  return session.PickedImageName;
}

}  // namespace zel
