#include "editor/distro_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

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

constexpr double kDistroHeight = 5430;

QLabel* Caption(QWidget* parent, const char* text, const TwipRect& r, bool wrap = false) {
  auto* l = new QLabel(QString::fromLatin1(text), parent);
  l->setWordWrap(wrap);
  SetTwips(l, r);
  return l;
}

}  // namespace

// ---- FontFilePicker ----

FontFilePicker::FontFilePicker(EditorSession& session, MessageBoxes& boxes, DesktopOpener& opener,
                               const std::vector<Text>& names, QWidget* parent)
    : QDialog(parent), session_(session), boxes_(boxes), opener_(opener) {
  setObjectName(QStringLiteral("zGetFontFile"));
  setWindowTitle(QStringLiteral("Select Font"));
  setModal(true);
  SetTwips(this, {0, 0, 4740, 4950});
  Label1 = Caption(this, "Select the font file for", {120, 120, 4500, 255});
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2 = new QLabel(ToQt(session_.FontFileChoice), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  QFont bold = Label2->font();
  bold.setBold(true);
  Label2->setFont(bold);
  SetTwips(Label2, {120, 400, 4500, 255});
  File1 = new QListWidget(this);
  File1->setObjectName(QStringLiteral("File1"));
  File1->setUniformItemSizes(true);
  SetTwips(File1, {120, 720, 4500, 2640});
  Label4 = Caption(this,
                   "An attempt has been made to auto select the font, however it is possible that this is "
                   "incorrect.",
                   {120, 3440, 4500, 480}, true);
  Label4->setObjectName(QStringLiteral("Label4"));
  Label3 = Caption(this, "Note: Make sure you select the correct file.", {120, 3960, 4500, 255});
  Label3->setObjectName(QStringLiteral("Label3"));
  Command1 = new QPushButton(QStringLiteral("Check Fonts"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  SetTwips(Command1, {120, 4380, 1500, 375});
  Command3 = new QPushButton(QStringLiteral("Ok"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  Command3->setDefault(true);
  SetTwips(Command3, {3120, 4380, 1500, 375});
  connect(Command1, &QPushButton::clicked, this, [this] { Guarded([this] { CheckFonts(); }); });
  connect(Command3, &QPushButton::clicked, this, [this] { Guarded([this] { Ok(); }); });

  for (const Text& n : names) File1->addItem(ToQt(n));
  const int pick = AutoSelectFont(names, session_.FontFileChoice);
  if (pick >= 0) File1->setCurrentRow(pick);
}

void FontFilePicker::CheckFonts() { opener_.OpenFolder(FontsPath()); }

void FontFilePicker::Ok() {
  QListWidgetItem* item = File1->currentItem();
  if (!item || !item->isSelected()) {
    boxes_.Inform(QString::fromLatin1(kSelectAFile), QStringLiteral("!!!"), MsgIcon::Information, this);
    return;
  }
  session_.FontFileChoice = Trim(FromQt(item->text()));
  accept();
}

// ---- DistributionDialog ----

DistributionDialog::DistributionDialog(EditorSession& session, MessageBoxes& boxes, DesktopOpener& opener, QWidget* parent)
    : QDialog(parent), session_(session), boxes_(boxes), opener_(opener) {
  setObjectName(QStringLiteral("zDistro"));
  setWindowTitle(QStringLiteral("Distribute"));
  setModal(true);
  SetTwips(this, {0, 0, kDistroNarrowTwips, kDistroHeight});
  openingWidth_ = kDistroNarrowTwips;

  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setUniformItemSizes(true);
  SetTwips(List1, {120, 120, 6135, 4035});
  cpad = new QCheckBox(QStringLiteral("Also create a PAD file"), this);
  cpad->setObjectName(QStringLiteral("cpad"));
  SetTwips(cpad, {120, 4320, 3000, 300});
  Command1 = new QPushButton(QStringLiteral("Create..."), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  SetTwips(Command1, {3240, 4800, 1455, 375});
  Command2 = new QPushButton(QStringLiteral("Close"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  SetTwips(Command2, {4800, 4800, 1455, 375});

  // The PAD panel lies beyond the narrow width.
  PadPanel = new QFrame(this);
  PadPanel->setObjectName(QStringLiteral("PadPanel"));
  PadPanel->setFrameShape(QFrame::StyledPanel);
  SetTwips(PadPanel, {6480, 120, 6480, 5055});
  Caption(PadPanel, "Cost", {120, 180, 600, 255});
  Caption(PadPanel, "$", {720, 180, 150, 255});
  txtCost = new QLineEdit(QStringLiteral("14.95"), PadPanel);
  txtCost->setObjectName(QStringLiteral("txtCost"));
  SetTwips(txtCost, {870, 120, 1000, 315});
  Caption(PadPanel, "The price should probably stay at $14.95.", {2040, 180, 4300, 255});
  Caption(PadPanel, "Keywords", {120, 570, 1000, 255});
  txtKeywords = new QLineEdit(PadPanel);
  txtKeywords->setObjectName(QStringLiteral("txtKeywords"));
  SetTwips(txtKeywords, {1200, 510, 5160, 315});
  Caption(PadPanel,
          "Descriptions are important and NOT optional. They are used on download websites to show "
          "information about the product, so write them well!",
          {120, 840, 6240, 645}, true);
  Caption(PadPanel, "Short Description (Up to 45 characters)", {120, 1500, 6240, 255});
  txtD45 = new QLineEdit(PadPanel);
  txtD45->setObjectName(QStringLiteral("txtD45"));
  SetTwips(txtD45, {120, 1760, 6240, 315});
  Caption(PadPanel, "Medium Description (Up to 250 characters)", {120, 2140, 6240, 255});
  txtD250 = new QPlainTextEdit(PadPanel);
  txtD250->setObjectName(QStringLiteral("txtD250"));
  SetTwips(txtD250, {120, 2400, 6240, 700});
  Caption(PadPanel, "Long Description (Up to 2000 characters)", {120, 3180, 6240, 255});
  txtD2000 = new QPlainTextEdit(PadPanel);
  txtD2000->setObjectName(QStringLiteral("txtD2000"));
  SetTwips(txtD2000, {120, 3440, 6240, 1120});
  for (QPlainTextEdit* box : {txtD250, txtD2000}) {
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  Caption(PadPanel, "These will auto save so you only have to type them once!", {120, 4660, 6240, 255});

  LimitTyping(txtD45, 45);
  LimitTyping(txtD250, 250);
  LimitTyping(txtD2000, 2000);
  ProjectModel& p = session_.Project;
  PadDefaults(p);
  PutText(txtD45, ToQt(p.ProjectDescriptionShort));
  PutText(txtD250, ToQt(p.ProjectDescriptionMedium));
  PutText(txtD2000, ToQt(p.ProjectDescriptionLong));
  txtKeywords->setText(ToQt(p.ProjectKeywords));
  // Every change goes into the project at once; the next save keeps it.
  connect(txtKeywords, &QLineEdit::textChanged, this,
          [this](const QString& t) { Guarded([&] { session_.Project.ProjectKeywords = FromQt(t); }); });
  connect(txtD45, &QLineEdit::textChanged, this,
          [this](const QString& t) { Guarded([&] { session_.Project.ProjectDescriptionShort = FromQt(t); }); });
  connect(txtD250, &QPlainTextEdit::textChanged, this, [this] {
    Guarded([&] { session_.Project.ProjectDescriptionMedium = FromQt(txtD250->toPlainText()); });
  });
  connect(txtD2000, &QPlainTextEdit::textChanged, this, [this] {
    Guarded([&] { session_.Project.ProjectDescriptionLong = FromQt(txtD2000->toPlainText()); });
  });

  connect(cpad, &QCheckBox::toggled, this, [this] { Guarded([this] { SetPad(); }); });
  connect(Command1, &QPushButton::clicked, this, [this] { Guarded([this] { Create(); }); });
  connect(Command2, &QPushButton::clicked, this, [this] { Guarded([this] { done(QDialog::Accepted); }); });
  if (parent) CenterInMainWindow(this, parent);
}

void DistributionDialog::Create() {
  if (!Command1->isEnabled()) return;
  Buttons(false, false);
  DoEvents();
  DistroOptions options;
  options.Pad = cpad->isChecked();
  options.Cost = FromQt(txtCost->text());
  BuildDistribution(session_, options, *this);
}

void DistributionDialog::SetPad() {
  TwipRect r = Twips(this);
  // Where the dialog stands now: it was centred on the editor after its
  // twips were stored.
  r.Top = PixelsToTwipsY(geometry().y());
  r.Width = cpad->isChecked() ? kDistroWideTwips : openingWidth_;
  // Centred, but never past the screen's left edge: on a screen narrower
  // than the wide dialog the check box and the list stay within reach.
  r.Left = std::max(0.0, ScreenWidthTwips() / 2 - r.Width / 2);
  SetTwips(this, r);
}

void DistributionDialog::Buttons(bool createEnabled, bool closeEnabled) {
  Command1->setEnabled(createEnabled);
  Command2->setEnabled(closeEnabled);
}

void DistributionDialog::lSay(const Text& text) {
  Guarded([&] {
    List1->addItem(ToQt(text));
    List1->setCurrentRow(List1->count() - 1);
    List1->scrollToItem(List1->currentItem());
  });
}

void DistributionDialog::YieldEvents() { DoEvents(); }

void DistributionDialog::FontsMessage(const Text& text) {
  boxes_.Inform(ToQt(text), QString::fromLatin1(kFontsTitle), MsgIcon::Information, this);
}

void DistributionDialog::PickFontFile() {
  if (FontPicker) {
    FontPicker();
    return;
  }
  std::vector<Text> names;
  for (const FontFile& f : FontFileList()) names.push_back(f.Name);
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

void DistributionDialog::closeEvent(QCloseEvent* event) {
  if (!Command2->isEnabled()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void DistributionDialog::done(int result) {
  // No closing while a build runs, by Esc or otherwise.
  if (!Command2->isEnabled()) return;
  QDialog::done(result);
}

void RegisterDistribution(EditorWindows& windows) {
  windows.Register(EditorWindowId::Distribution, true, [](EditorMainWindow& main) -> QWidget* {
    return new DistributionDialog(main.Session(), main.Boxes(), main.Opener(), &main);
  });
}

}  // namespace zel
