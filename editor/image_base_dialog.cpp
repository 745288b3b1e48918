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

QPushButton* Button(const QString& text, QWidget* parent, const TwipRect& at) {
  auto* b = new QPushButton(text, parent);
  SetTwips(b, at);
  return b;
}

Text SelectedName(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() ? Trim(FromQt(item->text())) : Text();
}

}  // namespace

ImageBaseDialog::ImageBaseDialog(EditorSession& session, MessageBoxes& boxes, OpenFileChooser chooser,
                                 QWidget* parent, QWidget* centreOver)
    : QDialog(parent), session_(session), boxes_(boxes), chooser_(std::move(chooser)),
      centreOver_(centreOver) {
  setObjectName(QStringLiteral("frmIBase"));
  setWindowTitle(QStringLiteral("Imagebase"));
  ResizeTwips(this, 7215, 5055);
  setFixedSize(size());
  SetTwips(new QLabel(QStringLiteral("Available Images"), this), {120, 120, 3000, 255});
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  SetTwips(List1, {120, 360, 3000, 3975});
  List1->installEventFilter(this);
  SetTwips(new QLabel(QStringLiteral("Preview"), this), {3240, 120, 3855, 255});
  im = new QLabel(this);
  im->setObjectName(QStringLiteral("im"));
  im->setAlignment(Qt::AlignCenter);
  im->setFrameShape(QFrame::StyledPanel);
  SetTwips(im, {3240, 360, 3855, 3975});
  Command1 = Button(QStringLiteral("Add"), this, {120, 4440, 1335, 420});
  Command2 = Button(QStringLiteral("Remove"), this, {1560, 4440, 1335, 420});
  Command3 = Button(QStringLiteral("Ok"), this, {5760, 4440, 1335, 420});
  connect(Command1, &QPushButton::clicked, this, [this] { Guarded([this] { Add(); }); });
  connect(Command2, &QPushButton::clicked, this, [this] { Guarded([this] { TrigDel(); }); });
  connect(Command3, &QPushButton::clicked, this, [this] { Guarded([this] { Ok(); }); });
  connect(List1, &QListWidget::currentRowChanged, this, [this] { Guarded([this] { Preview(); }); });

  // Load.
  Guarded([this] { FillList(); });
  Guarded([this] {
    if (List1->count() > 0) List1->setCurrentRow(0);
  });
}

void ImageBaseDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (centreOver_) Guarded([this] { CenterInMainWindow(this, centreOver_); });
}

void ImageBaseDialog::FillList() {
  QSignalBlocker quiet(List1);
  List1->clear();
  for (const Text& name : ImageBaseItems(session_.Project.ImageBaseList)) List1->addItem(ToQt(name));
}

void ImageBaseDialog::Add() {
  std::optional<QString> chosen = chooser_(
PictureFileFilter(), this);
  if (!chosen || chosen->trimmed().isEmpty()) return;
  const std::string path = QFile::encodeName(*chosen).toStdString();
  const Text name = FromQt(QFileInfo(*chosen).fileName());
  // Listed pictures are what scripts show: one that does not decode whole is refused.
  if (IsPictureFile(Trim(name)) && !PictureReadsWhole(chosen->trimmed())) {
    boxes_.Inform(QString::fromLatin1(kTryAnotherFile), QString::fromLatin1(kErrorTitle), MsgIcon::Critical, this);
    return;
  }
  switch (AddImage(session_.Project, path, name)) {
    case ImageAdd::NotPicture: return;
    case ImageAdd::NameHoldsBacktick:
      boxes_.Inform(QString::fromLatin1(kImageNameBacktick), QString::fromLatin1(kErrorTitle),
                    MsgIcon::Information, this);
      return;
    case ImageAdd::CopyFailed:
      boxes_.Inform(QString::fromLatin1(kImageCopyFailed) + QStringLiteral("\r\n\r\n") +
                        ToQtPath(JoinPath(ImageFolder(), Trim(name))),
                    QString::fromLatin1(kErrorTitle), MsgIcon::Critical, this);
      return;
    case ImageAdd::Added: break;
  }
  Guarded([this] { FillList(); });
  session_.Save("", 0);
}

void ImageBaseDialog::TrigDel() {
  Text name = SelectedName(List1);
  if (name.empty()) return;
  if (!boxes_.AskYesNo(QString::fromLatin1(kRemoveImageQuestion) + ToQt(name), QStringLiteral("Remove"),
                       MsgIcon::Information, this))
    return;
  Guarded([this] {
    delete List1->takeItem(List1->currentRow());
    ListItems items;
    for (int i = 0; i < List1->count(); ++i) items.push_back(FromQt(List1->item(i)->text()));
    session_.Project.ImageBaseList = ImageBaseFromList(items);
    FillList();
  });
  session_.Save("", 0);
}

void ImageBaseDialog::Ok() {
  Guarded([this] {
    ListItems items;
    for (int i = 0; i < List1->count(); ++i) items.push_back(FromQt(List1->item(i)->text()));
    session_.Project.ImageBaseList = ImageBaseFromList(items);
  });
  session_.PickedImageName = SelectedName(List1);
  accept();
}

void ImageBaseDialog::Preview() {
  const QListWidgetItem* item = List1->currentItem();
  Text name = item ? Trim(FromQt(item->text())) : Text();
  if (name.empty()) return;
  Text path = ResourceFile("uimages", name);
  QImage picture;
  if (!path.empty()) picture = QImageReader(ToQtPath(path)).read();
  if (picture.isNull()) {
    Text tried = path.empty() ? JoinPath(ImageFolder(), name) : path;
    boxes_.Inform(QString::fromLatin1(kImageNotFound) + QStringLiteral("\r\n\r\n") + ToQtPath(tried),
                  QString::fromLatin1(kErrorTitle), MsgIcon::Critical, this);
    return;
  }
  QSize room = im->contentsRect().size();
  QPixmap shown = QPixmap::fromImage(picture);
  if (shown.width() > room.width() || shown.height() > room.height())
    shown = shown.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  im->setPixmap(shown);
}

bool ImageBaseDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == List1 && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    Guarded([this] { TrigDel(); });
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

Text PickImage(EditorSession& session, QWidget* parent, MessageBoxes& boxes, OpenFileChooser chooser) {
  session.PickedImageName.clear();
  ImageBaseDialog dialog(session, boxes, std::move(chooser), parent);
  RunModal(dialog);
  return session.PickedImageName;
}

}  // namespace zel
