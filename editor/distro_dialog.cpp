/*
 * The Distribute dialog and its font-file picker: Qt windows laid out in twips that gather the PAD
 * options, hand the build to BuildDistribution with the dialog itself as its DistroUi, and show
 * the build's progress lines wrapped to the list's width. Create reads the check box and the cost,
 * disables both buttons and runs the whole build inside the click. While Close is disabled,
 * closeEvent and done refuse to close the window, so it stays until Buttons enables Close again.
 * The PAD boxes write into the session's project on every change. The font picker lists file
 * names, preselects one with AutoSelectFont, and on Ok stores the chosen name in the session's
 * FontFileChoice.
 */
#include "editor/distro_dialog.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include "core/files.h"
#include "editor/editor_windows.h"
#include "editor/main_window.h"
#include "editor/session.h"
#include "platform/desktop_opener.h"
#include "platform/guarded.h"
#include "platform/messageboxes.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "platform/typed_limit.h"

namespace zel {

namespace {

// The dialog's height in twips, narrow or wide; SetPad changes only its width, left and top.
constexpr double kDistroHeight = 5430;

// The label belongs to its parent, so callers that need no handle to it can drop the returned
// pointer.
QLabel* PlacedLabel(QWidget* parent, const char* text, const TwipRect& r, bool wrap = false) {
  auto* l = new QLabel(QString::fromLatin1(text), parent);
  l->setWordWrap(wrap);
  SetTwips(l, r);
  return l;
}

// The progress list's lines wrapped to its width, at a blank where one
// comes and anywhere in a word longer than a line: every line reads whole,
// and no horizontal scroll bar comes. A build tells hundreds of lines and
// the list lays them all out again at each, so each text's height is kept.
class WrappedLines : public QStyledItemDelegate {
 public:
  explicit WrappedLines(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}

  // Rows span the viewport's full width; only their height depends on the text.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int width = TextWidth();
    // A cached height holds only for the width it was laid out at, so a resize empties the cache
    // and every row is measured again at the new width.
    if (width != heightsWidth_) {
      heights_.clear();
      heightsWidth_ = width;
    }
    const QString text = index.data().toString();
    // Keyed by text, so equal lines share one entry and cost a single layout.
    auto it = heights_.constFind(text);
    if (it == heights_.constEnd()) {
      // The one line's height and margins as the style gives them, with
      // the lines the text takes in place of the one.
      QTextLayout layout(text, option.font);
      const int textHeight = static_cast<int>(std::ceil(LayOut(layout, width)));
      const int oneLine = QStyledItemDelegate::sizeHint(option, index).height();
      // For example, a one-line hint of 20 pixels with a 15-pixel font and text that wraps to
      // three 15-pixel lines gives 20 - 15 + 45 = 50.
      it = heights_.insert(text, oneLine - QFontMetrics(option.font).height() + textHeight);
    }
    return {list_->viewport()->width(), *it};
  }

  // Draws the style's row with no text, then draws the wrapped layout over it, centred vertically
  // in the row.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    // Cleared so the style draws no unwrapped copy of the text under the wrapped one.
    item.text.clear();
    // The row's background, selection and focus as the style draws them.
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    QTextLayout layout(text, item.font);
    const qreal height = LayOut(layout, TextWidth());
    // Disabled wins over active, and an enabled but inactive window gets the inactive colours, as
    // the style's own text would.
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    painter->save();
    painter->setPen(item.palette.color(
        group, item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    // The text starts one margin in, matching the two margins TextWidth takes off, so paint wraps
    // at the same width sizeHint measured.
    layout.draw(painter, QPointF(item.rect.left() + TextMargin(),
                                 item.rect.top() + (item.rect.height() - height) / 2));
    painter->restore();
  }

 private:
  // The focus frame's horizontal margin plus one pixel: the inset on each side of the text.
  int TextMargin() const {
    return list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
  }
  // Never below 1, so a viewport narrower than both margins still lays the text out, one character
  // or so per line.
  int TextWidth() const { return std::max(1, list_->viewport()->width() - 2 * TextMargin()); }
  // Lays the text out in lines no wider than `width`; the height they take.
  static qreal LayOut(QTextLayout& layout, int width) {
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrap);
    layout.beginLayout();
    qreal height = 0;
    // Each line goes directly under the one before, and the running height ends as the total that
    // sizeHint and paint use.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      line.setPosition(QPointF(0, height));
      height += line.height();
    }
    layout.endLayout();
    return height;
  }

  QListWidget* list_;
  // Mutable because Qt calls sizeHint as a const method, yet it fills the cache.
  mutable QHash<QString, int> heights_;
  // -1 matches no real width, so the first sizeHint always starts a fresh cache.
  mutable int heightsWidth_ = -1;
};

}  // namespace

// ---- FontFilePicker ----

FontFilePicker::FontFilePicker(EditorSession& session, MessageBoxes& boxes, DesktopOpener& opener,
                               const std::vector<Text>& names, QWidget* parent)
    : QDialog(parent), session_(session), boxes_(boxes), opener_(opener) {
  setObjectName(QStringLiteral("zGetFontFile"));
  setWindowTitle(QStringLiteral("Select Font"));
  setModal(true);
  SetTwips(this, {0, 0, 4740, 4950});
  promptLabel = PlacedLabel(this, "Select the font file for", {120, 120, 4500, 255});
  promptLabel->setObjectName(QStringLiteral("Label1"));
  // Shows the name the session asks about at the moment the picker opens; Ok later overwrites that
  // same field with the chosen file.
  fontNameLabel = new QLabel(ToQt(session_.FontFileChoice), this);
  fontNameLabel->setObjectName(QStringLiteral("Label2"));
  QFont bold = fontNameLabel->font();
  bold.setBold(true);
  fontNameLabel->setFont(bold);
  SetTwips(fontNameLabel, {120, 400, 4500, 255});
  fileList = new QListWidget(this);
  fileList->setObjectName(QStringLiteral("File1"));
  fileList->setUniformItemSizes(true);
  SetTwips(fileList, {120, 720, 4500, 2640});
  autoSelectNoteLabel = PlacedLabel(
      this,
      "An attempt has been made to auto select the font, however it is possible that this is "
      "incorrect.",
      {120, 3440, 4500, 480}, true);
  autoSelectNoteLabel->setObjectName(QStringLiteral("Label4"));
  noteLabel = PlacedLabel(this, "Note: Make sure you select the correct file.", {120, 3960, 4500, 255});
  noteLabel->setObjectName(QStringLiteral("Label3"));
  checkFontsButton = new QPushButton(QStringLiteral("Check Fonts"), this);
  checkFontsButton->setObjectName(QStringLiteral("Command1"));
  SetTwips(checkFontsButton, {120, 4380, 1500, 375});
  okButton = new QPushButton(QStringLiteral("Ok"), this);
  okButton->setObjectName(QStringLiteral("Command3"));
  okButton->setDefault(true);
  SetTwips(okButton, {3120, 4380, 1500, 375});
  connect(checkFontsButton, &QPushButton::clicked, this, [this] { Guarded([this] { CheckFonts(); }); });
  connect(okButton, &QPushButton::clicked, this, [this] { Guarded([this] { Ok(); }); });

  for (const Text& n : names) fileList->addItem(ToQt(n));
  // An empty list gives -1 and leaves no current row; a name that matches nothing gives 0, so the
  // first file is preselected.
  const int pick = AutoSelectFont(names, session_.FontFileChoice);
  if (pick >= 0) fileList->setCurrentRow(pick);
}

void FontFilePicker::CheckFonts() { opener_.OpenFolder(FontsPath()); }

void FontFilePicker::Ok() {
  QListWidgetItem* item = fileList->currentItem();
  // A current row can exist without a selection, so both are checked; either way the user is told
  // to pick a file and the picker stays open.
  if (!item || !item->isSelected()) {
    boxes_.Inform(QString::fromLatin1(kSelectAFile), QStringLiteral("!!!"), MsgIcon::Information, this);
    return;
  }
  // Stored trimmed; accept ends the modal exec in PickFontFile.
  session_.FontFileChoice = Trim(FromQt(item->text()));
  accept();
}

// ---- DistributionDialog ----

DistributionDialog::DistributionDialog(EditorSession& session, MessageBoxes& boxes, DesktopOpener& opener,
                                       QWidget* parent)
    : QDialog(parent), session_(session), boxes_(boxes), opener_(opener) {
  setObjectName(QStringLiteral("zDistro"));
  setWindowTitle(QStringLiteral("Distribute"));
  setModal(true);
  SetTwips(this, {0, 0, kDistroNarrowTwips, kDistroHeight});
  // Kept so that unchecking the PAD box returns the dialog to the width it opened at.
  openingWidth_ = kDistroNarrowTwips;

  progressList = new QListWidget(this);
  progressList->setObjectName(QStringLiteral("List1"));
  // Adjust lays the items out again on every resize, so WrappedLines sees the new viewport width.
  progressList->setResizeMode(QListView::Adjust);
  progressList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  progressList->setItemDelegate(new WrappedLines(progressList));
  SetTwips(progressList, {120, 120, 6135, 4035});
  padCheck = new QCheckBox(QStringLiteral("Also create a PAD file"), this);
  padCheck->setObjectName(QStringLiteral("cpad"));
  SetTwips(padCheck, {120, 4320, 3000, 300});
  createButton = new QPushButton(QStringLiteral("Create..."), this);
  createButton->setObjectName(QStringLiteral("Command1"));
  SetTwips(createButton, {3240, 4800, 1455, 375});
  closeButton = new QPushButton(QStringLiteral("Close"), this);
  closeButton->setObjectName(QStringLiteral("Command2"));
  SetTwips(closeButton, {4800, 4800, 1455, 375});

  // The PAD panel lies beyond the narrow width.
  PadPanel = new QFrame(this);
  PadPanel->setObjectName(QStringLiteral("PadPanel"));
  PadPanel->setFrameShape(QFrame::StyledPanel);
  SetTwips(PadPanel, {6480, 120, 6480, 5055});
  PlacedLabel(PadPanel, "Cost", {120, 180, 600, 255});
  PlacedLabel(PadPanel, "$", {720, 180, 150, 255});
  // Starts at the same price as DistroOptions; unlike the other boxes it is never written into the
  // project and is read only by Create.
  txtCost = new QLineEdit(QStringLiteral("14.95"), PadPanel);
  txtCost->setObjectName(QStringLiteral("txtCost"));
  SetTwips(txtCost, {870, 120, 1000, 315});
  PlacedLabel(PadPanel, "The price should probably stay at $14.95.", {2040, 180, 4300, 255});
  PlacedLabel(PadPanel, "Keywords", {120, 570, 1000, 255});
  txtKeywords = new QLineEdit(PadPanel);
  txtKeywords->setObjectName(QStringLiteral("txtKeywords"));
  SetTwips(txtKeywords, {1200, 510, 5160, 315});
  PlacedLabel(PadPanel,
              "Descriptions are important and NOT optional. They are used on download websites to show "
              "information about the product, so write them well!",
              {120, 840, 6240, 645}, true);
  PlacedLabel(PadPanel, "Short Description (Up to 45 characters)", {120, 1500, 6240, 255});
  txtShortDescription = new QLineEdit(PadPanel);
  txtShortDescription->setObjectName(QStringLiteral("txtD45"));
  SetTwips(txtShortDescription, {120, 1760, 6240, 315});
  PlacedLabel(PadPanel, "Medium Description (Up to 250 characters)", {120, 2140, 6240, 255});
  txtMediumDescription = new QPlainTextEdit(PadPanel);
  txtMediumDescription->setObjectName(QStringLiteral("txtD250"));
  SetTwips(txtMediumDescription, {120, 2400, 6240, 700});
  PlacedLabel(PadPanel, "Long Description (Up to 2000 characters)", {120, 3180, 6240, 255});
  txtLongDescription = new QPlainTextEdit(PadPanel);
  txtLongDescription->setObjectName(QStringLiteral("txtD2000"));
  SetTwips(txtLongDescription, {120, 3440, 6240, 1120});
  for (QPlainTextEdit* box : {txtMediumDescription, txtLongDescription}) {
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  PlacedLabel(PadPanel, "These will auto save so you only have to type them once!", {120, 4660, 6240, 255});

  // The limits match the character counts the labels promise.
  LimitTyping(txtShortDescription, 45);
  LimitTyping(txtMediumDescription, 250);
  LimitTyping(txtLongDescription, 2000);
  ProjectModel& p = session_.Project;
  // Run before the boxes are filled, so empty descriptions and keywords show their defaults; the
  // write-back connections come after filling, so loading the boxes does not trigger them.
  PadDefaults(p);
  PutText(txtShortDescription, ToQt(p.ProjectDescriptionShort));
  PutText(txtMediumDescription, ToQt(p.ProjectDescriptionMedium));
  PutText(txtLongDescription, ToQt(p.ProjectDescriptionLong));
  txtKeywords->setText(ToQt(p.ProjectKeywords));
  // Every change goes into the project at once; the next save keeps it.
  connect(txtKeywords, &QLineEdit::textChanged, this,
          [this](const QString& t) { Guarded([&] { session_.Project.ProjectKeywords = FromQt(t); }); });
  connect(txtShortDescription, &QLineEdit::textChanged, this, [this](const QString& t) {
    Guarded([&] { session_.Project.ProjectDescriptionShort = FromQt(t); });
  });
  connect(txtMediumDescription, &QPlainTextEdit::textChanged, this, [this] {
    Guarded([&] { session_.Project.ProjectDescriptionMedium = FromQt(txtMediumDescription->toPlainText()); });
  });
  connect(txtLongDescription, &QPlainTextEdit::textChanged, this, [this] {
    Guarded([&] { session_.Project.ProjectDescriptionLong = FromQt(txtLongDescription->toPlainText()); });
  });

  connect(padCheck, &QCheckBox::toggled, this, [this] { Guarded([this] { SetPad(); }); });
  connect(createButton, &QPushButton::clicked, this, [this] { Guarded([this] { Create(); }); });
  connect(closeButton, &QPushButton::clicked, this, [this] { Guarded([this] { done(QDialog::Accepted); }); });
  // Without a parent the dialog keeps the position it was given in twips.
  if (parent) CenterInMainWindow(this, parent);
}

void DistributionDialog::Create() {
  // A build disables Create before it starts, so a click that arrives here while one runs does
  // nothing.
  if (!createButton->isEnabled()) return;
  // Taken before events run: keys typed after Enter would otherwise run on
  // in the cost first.
  DistroOptions options;
  options.Pad = padCheck->isChecked();
  options.Cost = FromQt(txtCost->text());
  // Both buttons go off and pending events run so the window repaints before the build takes over;
  // the result is not used here, since the build reports through the dialog's own DistroUi methods
  // and calls Buttons to enable them again.
  Buttons(false, false);
  DoEvents();
  BuildDistribution(session_, options, *this);
}

void DistributionDialog::SetPad() {
  TwipRect r = Twips(this);
  // Where the dialog stands now: it was centred on the editor after its
  // twips were stored.
  r.Top = PixelsToTwipsY(geometry().y());
  r.Width = padCheck->isChecked() ? kDistroWideTwips : openingWidth_;
  // Centred, but never past the screen's left edge: on a screen narrower
  // than the wide dialog the check box and the list stay within reach.
  r.Left = std::max(0.0, ScreenWidthTwips() / 2 - r.Width / 2);
  SetTwips(this, r);
}

void DistributionDialog::Buttons(bool createEnabled, bool closeEnabled) {
  createButton->setEnabled(createEnabled);
  closeButton->setEnabled(closeEnabled);
}

// Each line becomes the current, last row and is scrolled into view, so the newest step stays
// visible during a long build.
void DistributionDialog::ShowProgress(const Text& text) {
  Guarded([&] {
    progressList->addItem(ToQt(text));
    progressList->setCurrentRow(progressList->count() - 1);
    progressList->scrollToItem(progressList->currentItem());
  });
}

// Lets the window repaint and take events in the middle of the build, while its buttons stay
// disabled.
void DistributionDialog::YieldEvents() { DoEvents(); }

void DistributionDialog::FontsMessage(const Text& text) {
  boxes_.Inform(ToQt(text), QString::fromLatin1(kFontsTitle), MsgIcon::Information, this);
}

void DistributionDialog::PickFontFile() {
  // A FontPicker that is set takes the real picker's place entirely; the font list is then never
  // read.
  if (FontPicker) {
    FontPicker();
    return;
  }
  std::vector<Text> names;
  for (const FontFile& f : FontFileList()) names.push_back(f.Name);
  // Built on the stack and run with exec, so PickFontFile returns only after the picker closes,
  // with FontFileChoice already set by Ok.
  FontFilePicker picker(session_, boxes_, opener_, names, this);
  picker.exec();
}

void DistributionDialog::ErrorBox(const Text& text) {
  boxes_.Inform(ToQt(text), QStringLiteral("Error"), MsgIcon::Critical, this);
}

void DistributionDialog::OpenFolder(const Text& path) { opener_.OpenFolder(path); }

void DistributionDialog::DoneMessage(const Text& text) {
  boxes_.Inform(ToQt(text), QStringLiteral("Distribute"), MsgIcon::Information, this);
}

// The window's own close button is refused while Close is disabled, just as done refuses Esc and
// the Close slot.
void DistributionDialog::closeEvent(QCloseEvent* event) {
  if (!closeButton->isEnabled()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void DistributionDialog::done(int result) {
  // No closing while a build runs, by Esc or otherwise.
  if (!closeButton->isEnabled()) return;
  QDialog::done(result);
}

void RegisterDistribution(EditorWindows& windows) {
  windows.Register(EditorWindowId::Distribution, true, [](EditorMainWindow& main) -> QWidget* {
    // Parented to the main window, so the constructor centres the dialog on it, and each dialog
    // works on that window's session, boxes and opener.
    return new DistributionDialog(main.Session(), main.Boxes(), main.Opener(), &main);
  });
}

}  // namespace zel
