// The "Tool Creator" page's element creation: the kind list, the add button
// with "Lazy Array", the Qombo dialog, and the prompts they need.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/files.h"
#include "platform/guarded.h"
#include "platform/picture_files.h"
#include "platform/resource_files.h"
#include "platform/textcodec.h"
#include "tooldesign/qombo_dialog.h"
#include "tooldesign/tool_designer_window.h"

namespace zel {

namespace {

// The picture buttons: a plus for one element, three blocks for a group.
QIcon ButtonPicture(bool group) {
  // Draws a 24 by 24 picture on a transparent pixmap. For a group it draws three staggered orange
  // bars; otherwise it draws a green plus made of two overlapping rectangles.
  QPixmap pix(24, 24);
  pix.fill(Qt::transparent);
  QPainter painter(&pix);
  painter.setPen(QPen(QColor(30, 30, 30), 1));
  if (group) {
    painter.setBrush(QColor(255, 128, 0));
    painter.drawRect(2, 3, 9, 5);
    painter.drawRect(2, 10, 19, 5);
    painter.drawRect(13, 17, 8, 5);
  } else {
    painter.setBrush(QColor(40, 140, 40));
    painter.drawRect(9, 2, 6, 20);
    painter.drawRect(2, 9, 20, 6);
  }
  return QIcon(pix);
}

// Critical and Question map across, and every other host icon shows as Information.
MsgIcon BoxIcon(DesignerHost::Icon icon) {
  switch (icon) {
    case DesignerHost::Icon::Critical: return MsgIcon::Critical;
    case DesignerHost::Icon::Question: return MsgIcon::Question;
    default: return MsgIcon::Information;
  }
}

}  // namespace

void ToolDesignerWindow::ConnectElementCreation() {
  // The icon size below matches the 24 by 24 pixmap, so the picture is shown unscaled.
  addElementButton->setIcon(ButtonPicture(false));
  qomboButton->setIcon(ButtonPicture(true));
  for (QPushButton* b : {addElementButton, qomboButton}) b->setIconSize(QSize(24, 24));
  // With no current item, as in an empty list or row -1, the designer's entry becomes an empty
  // Text rather than keeping the old one.
  auto toolEntry = [this] {
    QListWidgetItem* item = toolList->currentItem();
    designer_.ToolListEntry = item ? FromQt(item->text()) : Text();
  };
  auto kindEntry = [this] {
    QListWidgetItem* item = kindList->currentItem();
    designer_.KindListEntry = item ? FromQt(item->text()) : Text();
  };
  // Both entries and the lazy-array flag are read once here, so the designer matches the widgets
  // before any change signal fires.
  toolEntry();
  kindEntry();
  designer_.LazyArray = lazyArrayCheck->isChecked();
  connect(toolList, &QListWidget::currentRowChanged, this, [toolEntry] { Guarded(toolEntry); });
  connect(kindList, &QListWidget::currentRowChanged, this, [kindEntry] { Guarded(kindEntry); });
  connect(lazyArrayCheck, &QCheckBox::toggled, this, [this](bool on) { designer_.LazyArray = on; });
  connect(addElementButton, &QPushButton::clicked, this, [this] { AddElementClick(); });
  connect(qomboButton, &QPushButton::clicked, this, [this] { QomboClick(); });
}

void ToolDesignerWindow::AddElementClick() {
  Guarded([&] { designer_.AddElementClick(); });
  // The canvas is synced after the add so that new elements and movers get their widgets.
  SyncCanvas();
  // The add can change LazyArray. The blocker stops setChecked from firing toggled, which would
  // write the value straight back into the designer.
  QSignalBlocker quiet(lazyArrayCheck);
  lazyArrayCheck->setChecked(designer_.LazyArray);
}

void ToolDesignerWindow::QomboClick() {
  Guarded([&] {
    QomboDialog dialog(
        designer_,
        [this](int16_t type, const QomboWidths& widths) {
          Guarded([&] { designer_.AddQombo(type, widths); });
          SyncCanvas();
        },
        this);
    // The owner's RunQombo, when set, runs the dialog in place of RunModal.
    if (setup_.RunQombo) setup_.RunQombo(dialog);
    else RunModal(dialog);
  });
}

void ToolDesignerWindow::Message(std::string_view title, std::string_view text, Icon icon) {
  // An empty title falls back to the application name as the caption.
  const QString caption = title.empty() ? QCoreApplication::applicationName() : ToQt(title);
  boxes_->Show(ToQt(text), caption, BoxIcon(icon), MsgButtons::Ok, this);
}

Text ToolDesignerWindow::InputBox(std::string_view prompt, std::string_view title,
                                  std::string_view defaultText) {
  // A cancelled prompt and an empty answer both come back as an empty Text.
  std::optional<QString> answer = boxes_->Input(ToQt(prompt), ToQt(title), ToQt(defaultText), this);
  return answer ? FromQt(*answer) : Text();
}

PictureTake ToolDesignerWindow::TakeElementPicture() {
  // The owner's OpenFile, when set, replaces the Qt file chooser.
  const OpenFileChooser choose = setup_.OpenFile ? setup_.OpenFile : QtOpenFileChooser();
  std::optional<QString> picked = choose(PictureFileFilter(), this);
  if (!picked) return {};
  // A cell cannot hold these; the picture would never be found again.
  const QString title = QFileInfo(picked->trimmed()).fileName();
  const bool namedPicture = IsPictureFile(QFile::encodeName(picked->trimmed()).toStdString());
  if (namedPicture && (title.contains(QLatin1Char(':')) || title.contains(QLatin1Char('`'))))
    return {PictureTake::Status::BadName, {}};
  // Decoded before it is copied: a file merely named like a picture, or cut
  // short, is refused.
  if (namedPicture && !PictureReadsWhole(picked->trimmed())) return {PictureTake::Status::NotAPicture, {}};
  // The file is copied into "uimages", accepting only picture files. Any status beyond the three
  // handled ones reports Failed.
  TakenFile taken = TakeResourceFile(*picked, "uimages",
                                     [](std::string_view path) { return IsPictureFile(path); });
  using S = PictureTake::Status;
  switch (taken.Status) {
    case TakeStatus::Taken: return {S::Taken, taken.Title};
    case TakeStatus::NotAccepted: return {S::NotAccepted, {}};
    case TakeStatus::BadTitle: return {S::BadName, {}};
    default: return {S::Failed, {}};
  }
}

}  // namespace zel
