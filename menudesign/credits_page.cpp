// The menu designer's "Credits" page: the credits text as the game shows
// it, its alignment, font and background.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "core/files.h"
#include "core/model.h"
#include "editor/session.h"
#include "menudesign/menu_designer.h"
#include "platform/guarded.h"
#include "platform/look_font.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

// This is both the box's starting background and the background ShowCreditsOnReadableBox picks for
// dark text.
constexpr int32_t kCreditsBoxColor = 12632256;  // light grey

// Maps the stored alignment code to Qt: 1 is right, 2 is centre, and 0 or any other value is left.
Qt::Alignment QtAlignment(int16_t code) {
  switch (code) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

// Sets the document's default alignment, which applies to every paragraph without its own. It also
// keeps the code on the widget's Alignment property, where ApplyCreditsAlignment reads it back
// into the project.
void SetBoxAlignment(QTextEdit* box, int16_t code) {
  QTextOption option = box->document()->defaultTextOption();
  option.setAlignment(QtAlignment(code));
  box->document()->setDefaultTextOption(option);
  box->setProperty("Alignment", static_cast<int>(code));
}

}  // namespace

// Builds the Credits page's widgets at fixed twip positions and wires each one to its handler
// through Guarded.
void MenuDesignerWindow::BuildCreditsPage(QWidget* page) {
  auto option = [page](const char* name, const char* caption, double left) {
    auto* o = new QRadioButton(QString::fromLatin1(caption), page);
    o->setObjectName(QString::fromLatin1(name));
    SetTwips(o, {left, 120, 2400, 300});
    return o;
  };
  alignLeftOption = option("Option1", "Align Left", 120);
  alignCenterOption = option("Option2", "Align Center", 2640);
  alignRightOption = option("Option3", "Alight Right", 5160);
  // All three options share one handler, which looks at which option is checked, not at which one
  // was clicked.
  for (QRadioButton* o : {alignLeftOption, alignCenterOption, alignRightOption})
    connect(o, &QRadioButton::clicked, this, [this] { Guarded([this] { ApplyCreditsAlignment(); }); });

  creditsEdit = new QTextEdit(page);
  creditsEdit->setObjectName(QStringLiteral("rtc"));
  // Pasted rich text arrives as plain text, so the box holds only text and line breaks for
  // CreditsFromBox.
  creditsEdit->setAcceptRichText(false);
  creditsEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  creditsEdit->setAutoFillBackground(true);
  SetBackColor(creditsEdit, kCreditsBoxColor, QPalette::Base);
  creditsEdit->setProperty("BackColor", kCreditsBoxColor);
  SetTwips(creditsEdit, {120, 480, 10200, 5400});
  // Every change writes the project at once; CreditsTextChanged skips the write while
  // DesignerLoading is set.
  connect(creditsEdit, &QTextEdit::textChanged, this, [this] { Guarded([this] { CreditsTextChanged(); }); });

  auto button = [page](const char* name, const char* caption, TwipRect where) {
    auto* b = new QPushButton(QString::fromLatin1(caption), page);
    b->setObjectName(QString::fromLatin1(name));
    SetTwips(b, where);
    return b;
  };
  creditsFontButton = button("Command3", "Set Credits Font...", {120, 6000, 2400, 375});
  creditsBackgroundButton = button("Command7", "Set Background", {2640, 6000, 2400, 375});
  connect(creditsFontButton, &QPushButton::clicked, this, [this] { Guarded([this] { SetCreditsFont(); }); });
  connect(creditsBackgroundButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { SetCreditsBackground(); }); });
  creditsBackgroundLabel = new QLabel(QStringLiteral("Background"), page);
  creditsBackgroundLabel->setObjectName(QStringLiteral("Label3"));
  SetTwips(creditsBackgroundLabel, {5280, 6000, 1800, 255});
  creditsBackgroundSwatch = new QLabel(page);
  creditsBackgroundSwatch->setObjectName(QStringLiteral("bgc"));
  creditsBackgroundSwatch->setScaledContents(true);
  creditsBackgroundSwatch->setFrameShape(QFrame::Box);
  SetTwips(creditsBackgroundSwatch, {5280, 6300, 1800, 1350});
  creditsNoteLabel = new QLabel(page);
  creditsNoteLabel->setObjectName(QStringLiteral("Label2"));
  creditsNoteLabel->setWordWrap(true);
  creditsNoteLabel->setText(QStringLiteral(
      "For credits to be accessible from the game menu, you must enable the credits option on the "
      "first tab."));
  SetTwips(creditsNoteLabel, {120, 7800, 8280, 495});
  // The page's edits are in the project already; the editor's own saves
  // write them, so the button has nothing left to do.
  saveButton = button("Command6", "Save", {8520, 7800, 1455, 375});
}

// Shows the project's credits look on the box: the font LookFont builds from it and
// kCreditsTemplate, its text colour, and a background that contrasts with that colour.
void MenuDesignerWindow::ApplyCreditsFont() {
  const ProjectModel& s = Project();
  creditsEdit->setFont(LookFont(s.CreditsLook, kCreditsTemplate));
  SetForeColor(creditsEdit, s.CreditsLook.ForeColor, QPalette::Text);
  creditsEdit->setProperty("ForeColor", s.CreditsLook.ForeColor);
  ShowCreditsOnReadableBox(s.CreditsLook.ForeColor);
}

void MenuDesignerWindow::ShowCreditsOnReadableBox(int32_t fore) {
  // Light text goes on the game's own black credits box, dark text on the
  // light grey one, so the text can always be read.
  const int32_t back = ContrastingColor(fore) == 0 ? 0 : kCreditsBoxColor;
  SetBackColor(creditsEdit, back, QPalette::Base);
  creditsEdit->setProperty("BackColor", back);
}

// Fills the page from the project. A blank face name or a zero size is first replaced in the
// project itself from kCreditsTemplate, so the font code that follows gets a complete look. Each
// step is wrapped in its own Guarded call.
void MenuDesignerWindow::LoadCredits() {
  ProjectModel& s = Project();
  if (Trim(s.CreditsLook.Name).empty()) s.CreditsLook.Name = Text(kCreditsTemplate.Face);
  if (s.CreditsLook.Size == 0) s.CreditsLook.Size = kCreditsTemplate.Points;
  // Stored credits use "//" for line breaks, so "a//b" shows as two lines. setPlainText raises
  // textChanged, and CreditsTextChanged writes the text back unless DesignerLoading is set.
  Guarded([&] { creditsEdit->setPlainText(ToQt(CreditsBoxText(s.CreditsText))); });
  Guarded([&] {
    ApplyCreditsFont();
    SetBoxAlignment(creditsEdit, s.CreditsLook.Alignment);
  });
  Guarded([&] {
    // With no background named, the swatch keeps whatever it already showed.
    if (!Trim(s.CreditsBackground).empty())
      creditsBackgroundSwatch->setPixmap(pictures_.Get(ResourceFile("uimages", s.CreditsBackground)));
  });
  Guarded([&] {
    // Code 0 checks Left, 2 checks Center and 1 checks Right. Any other code leaves the options as
    // they were, and the box keeps the left alignment that SetBoxAlignment gave it above.
    QRadioButton* chosen = s.CreditsLook.Alignment == 0   ? alignLeftOption
                           : s.CreditsLook.Alignment == 2 ? alignCenterOption
                           : s.CreditsLook.Alignment == 1 ? alignRightOption
                                                          : nullptr;
    if (!chosen) return;
    chosen->setChecked(true);
    ApplyCreditsAlignment();
  });
}

// Aligns the box to the checked option, then copies the code into the project through the box's
// Alignment property. With no option checked, the property's last code is written back; an unset
// property reads as 0.
void MenuDesignerWindow::ApplyCreditsAlignment() {
  if (alignLeftOption->isChecked()) SetBoxAlignment(creditsEdit, 0);
  else if (alignCenterOption->isChecked()) SetBoxAlignment(creditsEdit, 2);
  else if (alignRightOption->isChecked()) SetBoxAlignment(creditsEdit, 1);
  Project().CreditsLook.Alignment = static_cast<int16_t>(creditsEdit->property("Alignment").toInt());
}

void MenuDesignerWindow::CreditsTextChanged() {
  if (DesignerLoading) return;
  // CreditsFromBox turns each CR LF, CR or LF into "//", so a box holding "a\nb" is stored as
  // "a//b".
  Project().CreditsText = CreditsFromBox(FromQt(creditsEdit->toPlainText()));
}

// Opens the font picker for the credits and stores the result in the project's credits look; a
// cancelled picker changes nothing.
void MenuDesignerWindow::SetCreditsFont() {
  DialogExchange& ex = session_.Exchange;
  if (PickFont(ex, creditsEdit, false, colors_, this) == kFontChoiceCancelled) return;
  const FontLook& c = ex.Font;
  ProjectModel& s = Project();
  // A blank face keeps the credits' face, or the page's own for none.
  FontLook shown = c;
  if (Trim(shown.Name).empty()) shown.Name = s.CreditsLook.Name;
  if (Trim(shown.Name).empty()) shown.Name = Text(kCreditsTemplate.Face);
  creditsEdit->setFont(LookFont(shown, kCreditsTemplate));
  SetForeColor(creditsEdit, c.ForeColor, QPalette::Text);
  creditsEdit->setProperty("ForeColor", c.ForeColor);
  ShowCreditsOnReadableBox(c.ForeColor);
  s.CreditsLook.Name = shown.Name;
  // Size, bold, italic and underline are read back from the font the box now uses, not from the
  // picker, so the project stores what the box shows.
  s.CreditsLook.Size = ToInt16(creditsEdit->font().pointSizeF());
  s.CreditsLook.ForeColor = c.ForeColor;
  s.CreditsLook.Bold = creditsEdit->font().bold();
  s.CreditsLook.Italic = creditsEdit->font().italic();
  s.CreditsLook.Underline = creditsEdit->font().underline();
}

void MenuDesignerWindow::SetCreditsBackground() {
  // Without a chosen file, or with an empty title from TakePicture, the project is left unchanged.
  std::optional<QString> picked = openFile_(PictureFileFilter(), this);
  if (!picked) return;
  Text title = TakePicture(*picked, false);
  if (title.empty()) return;
  // The project keeps only the picture's title; the swatch loads the picture from the uimages
  // resource folder.
  Project().CreditsBackground = title;
  DoEvents();
  creditsBackgroundSwatch->setPixmap(pictures_.Get(ResourceFile("uimages", title)));
  DoEvents();
}

}  // namespace zel
