#include "tooldesign/default_styles_dialog.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include "platform/element_button.h"
#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

Qt::Alignment AlignmentOf(int32_t code) {
  switch (code) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

void Paint(QWidget* w, QPalette::ColorRole role, int32_t colour) {
  QPalette p = w->palette();
  p.setColor(role, ToQColor(colour));
  w->setPalette(p);
}

// Font and text colour; an empty or unknown font name keeps the widget's.
void ApplyFont(QWidget* w, const FontLook& look) {
  QFont f = w->font();
  if (!Trim(look.FontName).empty()) f.setFamily(ToQt(look.FontName));
  if (look.FontSize > 0 && look.FontSize < 500) f.setPointSize(look.FontSize);
  f.setBold(look.Bold);
  f.setItalic(look.Italic);
  f.setUnderline(look.Underline);
  w->setFont(f);
}

}  // namespace

DefaultStylesDialog::DefaultStylesDialog(ProjectSettings& settings, ToolSettingsHost& host, QWidget* parent)
    : QDialog(parent), settings_(settings), host_(host) {
  setObjectName(QStringLiteral("frmStyles"));
  setWindowTitle(QStringLiteral("Default Styles"));
  setModal(true);
  setFixedSize(TwipsToPixelsX(9405), TwipsToPixelsY(4725));
  SSTab1 = MakeTwips<QTabWidget>(this, "SSTab1", {120, 120, 9165, 3960});
  const char* configure[] = {"Command2", "Command5", "Command3", "Command4", "Command6"};
  QPushButton** buttons[] = {&Command2, &Command5, &Command3, &Command4, &Command6};
  for (StyleKind kind : kStyleKinds) {
    const int i = static_cast<int>(kind);
    auto* page = new QWidget(SSTab1);
    SSTab1->addTab(page, QString::fromLatin1(StylePageCaption(kind)));
    MakeTwips<QLabel>(page, "Label1", {240, 120, 2400, 255})->setText(QStringLiteral("Example"));
    Picture1[i] = MakeTwips<QFrame>(page, "Picture1", {240, 420, 4800, 2640});
    Picture1[i]->setFrameStyle(QFrame::Box);
    Picture1[i]->setAutoFillBackground(true);
    Paint(Picture1[i], QPalette::Window, settings_.ToolsBackColor);
    auto* b = MakeTwips<QPushButton>(page, configure[i], {5400, 420, 1800, 375});
    b->setText(QStringLiteral("Configure..."));
    *buttons[i] = b;
    connect(b, &QPushButton::clicked, this, [this, kind] { Guarded([&] { Configure(kind); }); });
  }
  List1 = MakeTwips<QListWidget>(Picture1[0], "List1", {360, 360, 3000, 1500});
  for (const char* item : {"List option 1", "This is the second option", "Third one here", "Last one"})
    List1->addItem(QString::fromLatin1(item));
  btn = MakeTwips<ElementButton>(Picture1[1], "btn", {360, 360, 1455, 495});
  btn->SetCaption(QStringLiteral("Button"));
  auto* extra = MakeTwips<QFrame>(SSTab1->widget(1), "Frame1", {5400, 1080, 3360, 1440});
  extra->setFrameStyle(QFrame::Box);
  MakeTwips<QLabel>(extra, "Label2", {120, 60, 3000, 255})->setText(QStringLiteral("Additional Option"));
  Picture2 = MakeTwips<QFrame>(extra, "Picture2", {120, 420, 495, 375});
  Picture2->setFrameStyle(QFrame::Box);
  Picture2->setAutoFillBackground(true);
  Picture2->installEventFilter(this);
  auto* hint = MakeTwips<QLabel>(extra, "Label3", {735, 360, 2500, 495});
  hint->setText(QStringLiteral("Forecolor change on mouseover"));
  hint->setWordWrap(true);
  Label9 = MakeTwips<QLabel>(Picture1[2], "Label9", {360, 360, 3000, 495});
  Label9->setText(QStringLiteral("Label example"));
  Label9->setAutoFillBackground(true);
  txt = MakeTwips<QLineEdit>(Picture1[3], "txt", {360, 360, 3000, 375});
  txt->setText(QStringLiteral("example text"));
  // The console box stands in for the panel of the qonsole page.
  qbox = MakeTwips<QFrame>(Picture1[4], "qbox", {0, 0, 4800, 2640});
  qbox->setAutoFillBackground(true);
  vq = MakeTwips<QLabel>(qbox, "vq", {120, 120, 4500, 375});
  vq->setText(QStringLiteral("Welcome to the Console"));
  Command1 = MakeTwips<QPushButton>(this, "Command1", {7800, 4200, 1485, 375});
  Command1->setText(QStringLiteral("Close"));
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

  for (StyleKind kind : kStyleKinds) {
    Guarded([&] {
      samples_[static_cast<int>(kind)] = SampleOf(settings_, kind);
      ShowSample(kind);
    });
  }
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

void DefaultStylesDialog::ShowSample(StyleKind kind) {
  const StyleSample& s = samples_[static_cast<int>(kind)];
  switch (kind) {
    case StyleKind::List:
      ApplyFont(List1, s);
      Paint(List1, QPalette::Text, s.ForeColor);
      Paint(List1, QPalette::Base, s.BackColor);
      break;
    case StyleKind::Qonsole:
      ApplyFont(vq, s);
      Paint(vq, QPalette::WindowText, s.ForeColor);
      Paint(qbox, QPalette::Window, s.BackColor);
      break;
    case StyleKind::Label:
      ApplyFont(Label9, s);
      Paint(Label9, QPalette::WindowText, s.ForeColor);
      Paint(Label9, QPalette::Window, s.BackColor);
      Label9->setAlignment(AlignmentOf(s.Alignment));
      break;
    case StyleKind::Text:
      ApplyFont(txt, s);
      Paint(txt, QPalette::Text, s.ForeColor);
      Paint(txt, QPalette::Base, s.BackColor);
      txt->setAlignment(AlignmentOf(s.Alignment));
      break;
    case StyleKind::Button:
      ApplyFont(btn, s);
      btn->SetForeColor(s.ForeColor);
      btn->SetForeColorOnFocus(s.ForeColor);
      btn->SetForeColorOnMouse(s.ForeColor);
      btn->SetBackColor(s.BackColor);
      btn->SetAlignment(s.Alignment);
      btn->SetBackColorOnMouse(s.BackColorOnMouse);
      Paint(Picture2, QPalette::Window, s.BackColorOnMouse);
      btn->update();
      break;
  }
}

void DefaultStylesDialog::Configure(StyleKind kind) {
  if (ConfigureStyle(settings_, kind, samples_[static_cast<int>(kind)], host_)) ShowSample(kind);
}

void DefaultStylesDialog::PickBackColor2() {
  if (PickButtonBackColor2(settings_, samples_[static_cast<int>(StyleKind::Button)], host_))
    ShowSample(StyleKind::Button);
}

bool DefaultStylesDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Picture2 && event->type() == QEvent::MouseButtonRelease) {
    Guarded([&] { PickBackColor2(); });
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zel
