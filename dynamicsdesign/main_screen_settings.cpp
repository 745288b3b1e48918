/*
 * Builds the play screen's settings form: a white mock-up frame with the background picture scaled
 * over it, the New Dynamic, Select background and Ok buttons, and a DynamicPlacement with prefix
 * "main" that keeps the dynamic boxes on the mock-up. On construction it registers with the popup
 * host, shows the project's game background or a default file, and gives each DynamicTable slot
 * tagged for the play screen a box. Selecting a background copies the picked picture into
 * Res/uimages, stores its title in the project and shows it. Ok closes the enclosing MDI subwindow
 * if there is one, and the first show centres it.
 */
#include "dynamicsdesign/main_screen_settings.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include "core/dynamic_record.h"
#include "core/files.h"
#include "platform/guarded.h"
#include "platform/picture_files.h"
#include "platform/qt_screen_metrics.h"
#include "platform/resource_files.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

constexpr char kDefaultBackground[] = "vqx-def.bmp";

}  // namespace

MainScreenSettings::MainScreenSettings(MainScreenSettingsSetup setup, QWidget* parent)
    : QWidget(parent), setup_(std::move(setup)) {
  setObjectName(QStringLiteral("frmSet"));
  setWindowTitle(QStringLiteral("The Main Screen Settings"));
  QFont font(QStringLiteral("Verdana"));
  font.setPointSizeF(8.25);
  setFont(font);
  setFixedSize(TwipsToPixelsX(8475), TwipsToPixelsY(5535));
  // Metrics of its own are made only when none are given; the reference is used just during
  // construction.
  if (!setup_.Screen) ownScreen_ = std::make_unique<QtScreenMetrics>();
  const ScreenMetrics& screen = setup_.Screen ? *setup_.Screen : *ownScreen_;
  if (!setup_.OpenFile) setup_.OpenFile = QtOpenFileChooser();

  backgroundCaption = MakeTwips<QLabel>(this, "Label1", {120, 120, 3135, 255});
  backgroundCaption->setText(QStringLiteral("Main Game Background"));
  mockup = MakeTwips<QFrame>(this, "Picture1", {120, 360, 6135, 4455});
  mockup->setAutoFillBackground(true);
  SetBackColor(mockup, 0xFFFFFF);
  backgroundPicture = MakeTwips<QLabel>(mockup, "im", {0, 0, 6015, 4335});
  backgroundPicture->setScaledContents(true);
  // Mouse events pass through the picture to the mock-up and the boxes on it.
  backgroundPicture->setAttribute(Qt::WA_TransparentForMouseEvents);

  newDynamicButton = MakeTwips<QPushButton>(this, "Command8", "New Dynamic", {120, 4920, 1815, 495});
  SetBackColor(newDynamicButton, 0x80C0FF, QPalette::Button);
  newDynamicButton->setStyleSheet(QStringLiteral("background-color: %1;").arg(ToQColor(0x80C0FF).name()));
  selectBackgroundButton = MakeTwips<QPushButton>(this, "Command4", "Select background...",
                                                  {2040, 4920, 2895, 495});
  okButton = MakeTwips<QPushButton>(this, "Command3", "Ok", {6840, 4320, 1455, 1095});
  okButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  configureButton = MakeTwips<QPushButton>(this, "Command2", "Configure...", {6480, 1080, 1815, 495});
  configureButton->setEnabled(false);
  // As wide as the form allows: the caption takes one line, not two.
  intermediateScreenCheck = MakeTwips<QCheckBox>(this, "Check1", {6480, 360, 1995, 615});
  intermediateScreenCheck->setText(QStringLiteral("Intermediate Screen"));
  intermediateScreenCheck->setEnabled(false);

  DynamicPlacementSetup p;
  p.Mockup = mockup;
  p.Prefix = "main";
  // The screen's real size in twips replaces the setup's default of 15360 by 11520.
  TwipSize size = screen.ScreenTwips();
  p.ScreenWidth = size.Width;
  p.ScreenHeight = size.Height;
  p.Project = setup_.Project;
  p.Exchange = setup_.Exchange;
  p.Boxes = setup_.Boxes;
  p.Popups = setup_.Popups;
  p.BoxColor = 0xFFFF00;
  p.BoxPicture = true;
  p.DynamicsDialog = setup_.DynamicsDialog;
  p.PositionDialog = setup_.PositionDialog;
  placement_ = std::make_unique<DynamicPlacement>(std::move(p));

  connect(newDynamicButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { placement_->NewDynamic(); }); });
  connect(selectBackgroundButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { SelectBackground(); }); });
  connect(okButton, &QPushButton::clicked, this, [this] { Guarded([this] { Ok(); }); });
  // Registration lets the popup host reach this form; the destructor clears it, so the host is not
  // left holding a destroyed form.
  if (setup_.Popups) setup_.Popups->SetMainDynamics(this);

  // The form's load.
  Guarded([this] {
    Text title = Trim(setup_.Project->GameBackground);
    // A blank title falls back to the default file; if that picture fails to load, the mock-up
    // stays plain white.
    ShowBackground(title.empty() ? Text(kDefaultBackground) : title);
  });
  Guarded([this] {
    // Only slots tagged for the play screen get a box.
    for (int slot : DynamicSlotsOfScreen(setup_.Project->DynamicTable, kPlayScreenTag))
      LoadDynamic(static_cast<int16_t>(slot));
  });
}

MainScreenSettings::~MainScreenSettings() {
  if (setup_.Popups) setup_.Popups->SetMainDynamics(nullptr);
}

void MainScreenSettings::QuantumLockMain(int16_t box) { placement_->QuantumLock(box); }
void MainScreenSettings::DeleteMainDynamic(int16_t box) { placement_->DeleteDynamic(box); }

bool MainScreenSettings::ShowBackground(std::string_view title) {
  // The picture is read from Res/uimages; a missing or unreadable file gives a null pixmap, and
  // the old picture stays.
  QPixmap picture(ToQtPath(JoinPath(JoinPath(ResPath(), "uimages"), title)));
  if (picture.isNull()) return false;
  backgroundPicture->setPixmap(picture);
  return true;
}

void MainScreenSettings::SelectBackground() {
  std::optional<QString> picked = setup_.OpenFile(PictureFileFilter(), this);
  if (!picked) return;
  // The check lambda writes 'whole' by reference; it stays true if the copy never asks for the
  // check.
  bool whole = true;
  TakenFile taken = TakeResourceFile(
      *picked, "uimages", [](std::string_view path) { return IsPictureFile(path); },
      [&whole](const QString& path) { return whole = PictureReadsWhole(path); });
  // A rejected or cancelled pick returns silently; an incomplete picture is reported before a
  // failed copy.
  if (taken.Status == TakeStatus::NotAccepted) return;
  if (!whole) {
    setup_.Boxes->Inform(QString::fromLatin1(kTryAnotherFile), QStringLiteral("Error"), MsgIcon::Critical,
                         this);
    return;
  }
  if (taken.Status != TakeStatus::Taken) {
    setup_.Boxes->Inform(QString::fromLatin1(kBackgroundCopyFailed), QStringLiteral("Error"),
                         MsgIcon::Critical, this);
    return;
  }
  // The project's background changes only after a successful copy.
  setup_.Project->GameBackground = taken.Title;
  DoEvents();
  ShowBackground(taken.Title);
  DoEvents();
}

void MainScreenSettings::Ok() {
  // Inside an MDI area the subwindow is closed, so its frame goes too.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
  else close();
}

void MainScreenSettings::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Centring happens on the first show only.
  if (shown_) return;
  shown_ = true;
  Guarded([this] {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub || !setup_.MainWindow) return;
    CenterInMainWindow(sub, setup_.MainWindow);
    // Its title bar stays inside the work area.
    sub->move(std::max(0, sub->x()), std::max(0, sub->y()));
  });
}

}  // namespace zel
