/*
 * Shows the project's credits text on a frameless modal dialog that covers the whole screen, over
 * an optional background picture, with the credits music playing. The constructor sizes every
 * piece to the screen in twips. It then places the text label below the bottom of the background
 * and starts a timer. Each tick of that timer calls Tick, which moves the label up and wraps it
 * back below the screen. Esc closes the dialog; done stops the timer and calls Closed once.
 */
#include "game/credits.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>

#include "core/files.h"
#include "game/music.h"
#include "platform/guarded.h"
#include "platform/look_font.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "script/session.h"

namespace zel {

CreditsScreen::CreditsScreen(GameSession& session, const ScreenMetrics& screen, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), session_(session) {
  setModal(true);
  box_ = new QWidget(this);
  box_->setAutoFillBackground(true);
  SetBackColor(box_, 0);
  backgroundPicture_ = new QLabel(this);
  backgroundPicture_->setScaledContents(true);
  creditsLabel_ = new QLabel(this);
  creditsLabel_->setTextFormat(Qt::PlainText);
  creditsLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);

  TwipSize s = screen.ScreenTwips();
  // Screen sizes are rounded half-to-even and clamped at zero, so a negative size gives an empty
  // window instead of a negative rectangle.
  double width = std::max(0.0, static_cast<double>(RoundHalfEven(s.Width)));
  double height = std::max(0.0, static_cast<double>(RoundHalfEven(s.Height)));
  SetTwips(this, {0, 0, width, height});
  SetTwips(box_, {0, 0, width, height});
  SetTwips(backgroundPicture_, {0, 0, width, height});

  const ProjectModel& p = session_.Project;
  Qt::Alignment align = Qt::AlignLeft;
  if (p.CreditsLook.Alignment == 1) align = Qt::AlignRight;
  else if (p.CreditsLook.Alignment == 2) align = Qt::AlignHCenter;
  creditsLabel_->setAlignment(align | Qt::AlignTop);
  const QFont f = LookFont(p.CreditsLook, kCreditsTemplate);
  creditsLabel_->setFont(f);
  SetForeColor(creditsLabel_, p.CreditsLook.ForeColor);

  // Each "//" in the stored text is a line break, so "A//B" becomes two lines.
  QString text = ToQt(ReplaceAll(p.CreditsText, "//", "\r\n")).replace("\r\n", "\n");
  creditsLabel_->setText(text);
  // Sized to the whole text once, then kept.
  QFontMetrics fm(f);
  // The label height comes from one font line per line of text: "A\nB" counts one '\n', so 2 lines
  // and twice the font height, converted to twips.
  int lines = static_cast<int>(text.count('\n')) + 1;
  double textHeight = PixelsToTwipsY(fm.height() * lines);
  // The text starts 2400 twips below the bottom of the background, which is screen-high, so it
  // enters from below.
  SetTwips(creditsLabel_, {600, Twips(backgroundPicture_).Height + 2400, width - 1200, textHeight});
  DoEvents();

  // A blank name loads no picture, and an unreadable file leaves the background label empty.
  if (!Trim(p.CreditsBackground).empty()) {
    QPixmap pm(ToQtPath(ResourceFile("uimages", p.CreditsBackground)));
    if (!pm.isNull()) backgroundPicture_->setPixmap(pm);
  }
  PlayMenuTrack();

  scrollTimer_.setInterval(kTickMs);
  connect(&scrollTimer_, &QTimer::timeout, this, [this] { Guarded([&] { Tick(); }); });
  scrollTimer_.start();
}

void CreditsScreen::PlayMenuTrack() { PlayMusicTrack(session_, session_.Project.CreditsMusicTrack); }

void CreditsScreen::Tick() {
  TwipRect r = Twips(creditsLabel_);
  double top = r.Top - 240;
  // With a 3000-twip text, the wrap happens once top drops below -3600; the label then jumps to
  // 3600 twips below the background's top.
  if (top < -r.Height - 600) top = Twips(backgroundPicture_).Height + 3600;
  SetTwipTop(creditsLabel_, top);
}

void CreditsScreen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) close();
}

void CreditsScreen::done(int result) {
  scrollTimer_.stop();
  // The flag keeps Closed to one call if done runs again.
  if (!closed_) {
    closed_ = true;
    Guarded([&] {
      if (Closed) Closed();
    });
  }
  QDialog::done(result);
}

}  // namespace zel
