/*
 * Builds the Default Styles dialog. It has one tab per style kind, each with an "Example" panel
 * painted in the tools' back colour, a sample control inside the panel and a "Configure..."
 * button. The constructor copies each kind's style from the settings with SampleOf and paints it
 * with ShowSample. Configure and PickHoverColor pass the sample, the settings and the host to
 * ConfigureStyle or PickButtonHoverColor, and repaint only when those return true, so a cancelled
 * font dialog leaves the sample untouched. Every click handler runs inside Guarded, and a mouse
 * release on the button page's swatch is caught by the event filter to pick the hover colour.
 */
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
#include "platform/look_font.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

// Changes a single palette role and keeps every other colour the widget already has.
void SetRoleColor(QWidget* w, QPalette::ColorRole role, int32_t color) {
  QPalette p = w->palette();
  p.setColor(role, ToQColor(color));
  w->setPalette(p);
}

void ApplyFont(QWidget* w, const FontLook& look) { w->setFont(LookFont(look)); }

}  // namespace

DefaultStylesDialog::DefaultStylesDialog(ProjectSettings& settings, ToolSettingsHost& host, QWidget* parent)
    : QDialog(parent), settings_(settings), host_(host) {
  setObjectName(QStringLiteral("frmStyles"));
  setWindowTitle(QStringLiteral("Default Styles"));
  setModal(true);
  // The dialog's size is given in twips and converted to pixels once.
  setFixedSize(TwipsToPixelsX(9405), TwipsToPixelsY(4725));
  styleTabs = MakeTwips<QTabWidget>(this, "SSTab1", {120, 120, 9165, 3960});
  // Object names and button slots are indexed by the kind's number, the same index used for
  // samplePanels and samples_. Entry i must therefore belong to the kind numbered i.
  const char* configure[] = {"Command2", "Command5", "Command3", "Command4", "Command6"};
  QPushButton** buttons[] = {&configureListButton, &configureButtonButton, &configureLabelButton,
                             &configureTextButton, &configureQonsoleButton};
  for (StyleKind kind : kStyleKinds) {
    const int i = static_cast<int>(kind);
    auto* page = new QWidget(styleTabs);
    styleTabs->addTab(page, QString::fromLatin1(StylePageCaption(kind)));
    MakeTwips<QLabel>(page, "Label1", {240, 120, 2400, 255})->setText(QStringLiteral("Example"));
    samplePanels[i] = MakeTwips<QFrame>(page, "Picture1", {240, 420, 4800, 2640});
    samplePanels[i]->setFrameStyle(QFrame::Box);
    samplePanels[i]->setAutoFillBackground(true);
    SetRoleColor(samplePanels[i], QPalette::Window, settings_.ToolsBackColor);
    auto* b = MakeTwips<QPushButton>(page, configure[i], {5400, 420, 1800, 375});
    b->setText(QStringLiteral("Configure..."));
    *buttons[i] = b;
    // The kind is captured by value, so each button configures its own page.
    connect(b, &QPushButton::clicked, this, [this, kind] { Guarded([&] { Configure(kind); }); });
  }
  // The sample controls go into panels by index: 0 list, 1 button, 2 label, 3 text and 4 qonsole.
  // ShowSample's cases rely on this placement.
  sampleList = MakeTwips<QListWidget>(samplePanels[0], "List1", {360, 360, 3000, 1500});
  for (const char* item : {"List option 1", "This is the second option", "Third one here", "Last one"})
    sampleList->addItem(QString::fromLatin1(item));
  sampleButton = MakeTwips<ElementButton>(samplePanels[1], "btn", {360, 360, 1455, 495});
  sampleButton->SetCaption(QStringLiteral("Button"));
  // The extra frame with the hover swatch is placed on page 1, the button page.
  auto* extra = MakeTwips<QFrame>(styleTabs->widget(1), "Frame1", {5400, 1080, 3360, 1440});
  extra->setFrameStyle(QFrame::Box);
  MakeTwips<QLabel>(extra, "Label2", {120, 60, 3000, 255})->setText(QStringLiteral("Additional Option"));
  hoverColorBox = MakeTwips<QFrame>(extra, "Picture2", {120, 420, 495, 375});
  hoverColorBox->setFrameStyle(QFrame::Box);
  hoverColorBox->setAutoFillBackground(true);
  // A release on the swatch reaches eventFilter, which calls PickHoverColor.
  hoverColorBox->installEventFilter(this);
  auto* hint = MakeTwips<QLabel>(extra, "Label3", {735, 360, 2500, 495});
  hint->setText(QStringLiteral("Forecolor change on mouseover"));
  hint->setWordWrap(true);
  sampleLabel = MakeTwips<QLabel>(samplePanels[2], "Label9", {360, 360, 3000, 495});
  sampleLabel->setText(QStringLiteral("Label example"));
  sampleLabel->setAutoFillBackground(true);
  sampleText = MakeTwips<QLineEdit>(samplePanels[3], "txt", {360, 360, 3000, 375});
  sampleText->setText(QStringLiteral("example text"));
  // The console box stands in for the panel of the qonsole page.
  sampleQonsole = MakeTwips<QFrame>(samplePanels[4], "qbox", {0, 0, 4800, 2640});
  sampleQonsole->setAutoFillBackground(true);
  qonsoleCaption = MakeTwips<QLabel>(sampleQonsole, "vq", {120, 120, 4500, 375});
  qonsoleCaption->setText(QStringLiteral("Welcome to the Console"));
  closeButton = MakeTwips<QPushButton>(this, "Command1", {7800, 4200, 1485, 375});
  closeButton->setText(QStringLiteral("Close"));
  connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

  // Samples are read and painted only after every widget exists, because ShowSample touches them.
  // Each kind is guarded on its own, so one failure does not stop the other kinds.
  for (StyleKind kind : kStyleKinds) {
    Guarded([&] {
      samples_[static_cast<int>(kind)] = SampleOf(settings_, kind);
      ShowSample(kind);
    });
  }
  // The dialog is centred on the primary screen. With no screen it stays where Qt placed it.
  if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
}

// Repaints one kind's sample control from samples_[kind]. Nothing is written to the settings here.
void DefaultStylesDialog::ShowSample(StyleKind kind) {
  const StyleSample& s = samples_[static_cast<int>(kind)];
  switch (kind) {
    case StyleKind::List:
      ApplyFont(sampleList, s);
      SetRoleColor(sampleList, QPalette::Text, s.ForeColor);
      SetRoleColor(sampleList, QPalette::Base, s.BackColor);
      break;
    case StyleKind::Qonsole:
      ApplyFont(qonsoleCaption, s);
      SetRoleColor(qonsoleCaption, QPalette::WindowText, s.ForeColor);
      SetRoleColor(sampleQonsole, QPalette::Window, s.BackColor);
      break;
    case StyleKind::Label:
      ApplyFont(sampleLabel, s);
      SetRoleColor(sampleLabel, QPalette::WindowText, s.ForeColor);
      SetRoleColor(sampleLabel, QPalette::Window, s.BackColor);
      // The stored alignment is mapped through HorizontalAlignment and centred vertically.
      sampleLabel->setAlignment(HorizontalAlignment(s.Alignment) | Qt::AlignVCenter);
      break;
    case StyleKind::Text:
      ApplyFont(sampleText, s);
      SetRoleColor(sampleText, QPalette::Text, s.ForeColor);
      SetRoleColor(sampleText, QPalette::Base, s.BackColor);
      sampleText->setAlignment(HorizontalAlignment(s.Alignment) | Qt::AlignVCenter);
      break;
    case StyleKind::Button:
      ApplyFont(sampleButton, s);
      // All three text colours, plain, focused and hovered, take the same ForeColor. The swatch
      // shows BackColorOnMouse.
      sampleButton->SetForeColor(s.ForeColor);
      sampleButton->SetForeColorOnFocus(s.ForeColor);
      sampleButton->SetForeColorOnMouse(s.ForeColor);
      sampleButton->SetBackColor(s.BackColor);
      sampleButton->SetAlignment(s.Alignment);
      sampleButton->SetBackColorOnMouse(s.BackColorOnMouse);
      SetRoleColor(hoverColorBox, QPalette::Window, s.BackColorOnMouse);
      sampleButton->update();
      break;
  }
}

// Repaints only when ConfigureStyle returns true, so a cancel leaves the sample's pixels as they
// were.
void DefaultStylesDialog::Configure(StyleKind kind) {
  if (ConfigureStyle(settings_, kind, samples_[static_cast<int>(kind)], host_)) ShowSample(kind);
}

void DefaultStylesDialog::PickHoverColor() {
  if (PickButtonHoverColor(settings_, samples_[static_cast<int>(StyleKind::Button)], host_))
    ShowSample(StyleKind::Button);
}

// Consumes the swatch's mouse release after picking the colour. All other events go on to QDialog.
bool DefaultStylesDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == hoverColorBox && event->type() == QEvent::MouseButtonRelease) {
    Guarded([&] { PickHoverColor(); });
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zel
