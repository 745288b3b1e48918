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
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

constexpr int32_t kCreditsBoxColour = 12632256;  // light grey

Qt::Alignment QtAlignment(int16_t code) {
  switch (code) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

void SetBoxAlignment(QTextEdit* box, int16_t code) {
  QTextOption option = box->document()->defaultTextOption();
  option.setAlignment(QtAlignment(code));
  box->document()->setDefaultTextOption(option);
  box->setProperty("Alignment", static_cast<int>(code));
}

}  // namespace

void MenuDesignerWindow::BuildCreditsPage(QWidget* page) {
  auto option = [page](const char* name, const char* caption, double left) {
    auto* o = new QRadioButton(QString::fromLatin1(caption), page);
    o->setObjectName(QString::fromLatin1(name));
    SetTwips(o, {left, 120, 2400, 300});
    return o;
  };
  Option1 = option("Option1", "Align Left", 120);
  Option2 = option("Option2", "Align Center", 2640);
  Option3 = option("Option3", "Alight Right", 5160);
  for (QRadioButton* o : {Option1, Option2, Option3})
    connect(o, &QRadioButton::clicked, this, [this] { Guarded([this] { SetOptio(); }); });

  rtc = new QTextEdit(page);
  rtc->setObjectName(QStringLiteral("rtc"));
  rtc->setAcceptRichText(false);
  rtc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  rtc->setAutoFillBackground(true);
  SetBackColour(rtc, kCreditsBoxColour, QPalette::Base);
  rtc->setProperty("BackColor", kCreditsBoxColour);
  SetTwips(rtc, {120, 480, 10200, 5400});
  connect(rtc, &QTextEdit::textChanged, this, [this] { Guarded([this] { CreditsTextChanged(); }); });

  auto button = [page](const char* name, const char* caption, TwipRect where) {
    auto* b = new QPushButton(QString::fromLatin1(caption), page);
    b->setObjectName(QString::fromLatin1(name));
    SetTwips(b, where);
    return b;
  };
  Command3 = button("Command3", "Set Credits Font...", {120, 6000, 2400, 375});
  Command7 = button("Command7", "Set Background", {2640, 6000, 2400, 375});
  connect(Command3, &QPushButton::clicked, this, [this] { Guarded([this] { SetCreditsFont(); }); });
  connect(Command7, &QPushButton::clicked, this, [this] { Guarded([this] { SetCreditsBackground(); }); });
  Label3 = new QLabel(QStringLiteral("Background"), page);
  Label3->setObjectName(QStringLiteral("Label3"));
  SetTwips(Label3, {5280, 6000, 1800, 255});
  bgc = new QLabel(page);
  bgc->setObjectName(QStringLiteral("bgc"));
  bgc->setScaledContents(true);
  bgc->setFrameShape(QFrame::Box);
  SetTwips(bgc, {5280, 6300, 1800, 1350});
  Label2 = new QLabel(page);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  Label2->setText(QStringLiteral(
      "For credits to be accessible from the game menu, you must enable the credits option on the "
      "first tab."));
  SetTwips(Label2, {120, 7800, 8280, 495});
  Command6 = button("Command6", "Save", {8520, 7800, 1455, 375});
  connect(Command6, &QPushButton::clicked, this, [this] { Guarded([this] { SaveCall(); }); });
}

void MenuDesignerWindow::ApplyCreditsFont() {
  const ProjectModel& s = Project();
  QFont f(ToQt(s.CreditsFontName));
  f.setPointSizeF(s.CreditsFontSize < 1 ? 1 : std::min<double>(s.CreditsFontSize, 1000));
  f.setBold(s.CreditsBold);
  f.setItalic(s.CreditsItalic);
  f.setUnderline(s.CreditsUnderline);
  rtc->setFont(f);
  SetForeColour(rtc, s.CreditsForeColor, QPalette::Text);
  rtc->setProperty("ForeColor", s.CreditsForeColor);
  ShowCreditsOnReadableBox(s.CreditsForeColor);
}

void MenuDesignerWindow::ShowCreditsOnReadableBox(int32_t fore) {
  // Light text goes on the game's own black credits box, dark text on the
  // light grey one, so the text can always be read.
  const int32_t back = ContrastingColour(fore) == 0 ? 0 : kCreditsBoxColour;
  SetBackColour(rtc, back, QPalette::Base);
  rtc->setProperty("BackColor", back);
}

void MenuDesignerWindow::LoadCredits() {
  ProjectModel& s = Project();
  if (Trim(s.CreditsFontName).empty()) s.CreditsFontName = "Verdana";
  if (s.CreditsFontSize == 0) s.CreditsFontSize = 28;
  Guarded([&] { rtc->setPlainText(ToQt(CreditsBoxText(s.CreditsText))); });
  Guarded([&] {
    ApplyCreditsFont();
    SetBoxAlignment(rtc, s.CreditsAlignment);
  });
  Guarded([&] {
    if (!Trim(s.CreditsBackground).empty())
      bgc->setPixmap(pictures_.Get(ResourceFile("uimages", s.CreditsBackground)));
  });
  Guarded([&] {
    QRadioButton* chosen = s.CreditsAlignment == 0   ? Option1
                           : s.CreditsAlignment == 2 ? Option2
                           : s.CreditsAlignment == 1 ? Option3
                                                     : nullptr;
    if (!chosen) return;
    chosen->setChecked(true);
    SetOptio();
  });
}

void MenuDesignerWindow::SetOptio() {
  if (Option1->isChecked()) SetBoxAlignment(rtc, 0);
  else if (Option2->isChecked()) SetBoxAlignment(rtc, 2);
  else if (Option3->isChecked()) SetBoxAlignment(rtc, 1);
  Project().CreditsAlignment = static_cast<int16_t>(rtc->property("Alignment").toInt());
  SaveCall();
}

void MenuDesignerWindow::CreditsTextChanged() {
  if (DesignerLoading) return;
  Project().CreditsText = CreditsFromBox(FromQt(rtc->toPlainText()));
}

void MenuDesignerWindow::SetCreditsFont() {
  DialogExchange& ex = session_.Exchange;
  if (PickFont(ex, rtc, false, colours_, this) == kFontChoiceCancelled) return;
  const FontChoice& c = ex.Font;
  ProjectModel& s = Project();
  QFont f(ToQt(c.FontChoiceName));
  f.setPointSizeF(std::clamp<double>(c.FontChoiceSize, 1, 1000));
  f.setBold(c.FontChoiceBold);
  f.setItalic(c.FontChoiceItalic);
  f.setUnderline(c.FontChoiceUnderline);
  rtc->setFont(f);
  SetForeColour(rtc, c.FontChoiceForeColor, QPalette::Text);
  rtc->setProperty("ForeColor", c.FontChoiceForeColor);
  ShowCreditsOnReadableBox(c.FontChoiceForeColor);
  s.CreditsFontName = FromQt(rtc->font().family());
  s.CreditsFontSize = ToInt16(rtc->font().pointSizeF());
  s.CreditsForeColor = c.FontChoiceForeColor;
  s.CreditsBold = rtc->font().bold();
  s.CreditsItalic = rtc->font().italic();
  s.CreditsUnderline = rtc->font().underline();
  SaveCall();
}

void MenuDesignerWindow::SetCreditsBackground() {
  std::optional<QString> picked = openFile_(PictureFileFilter(), this);
  if (!picked) return;
  Text title = TakePicture(*picked, false);
  if (title.empty()) return;
  Project().CreditsBackground = title;
  DoEvents();
  bgc->setPixmap(pictures_.Get(ResourceFile("uimages", title)));
  DoEvents();
  SaveCall();
}

}  // namespace zel
