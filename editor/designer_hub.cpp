/*
 * Builds the designer hub from the kButtons table. Each row makes a word-wrapping button, gives it
 * an object name and twip rectangle, and stores it in its DesignerHub member through a member
 * pointer. Rows that carry an EditorWindowId open that window through the main window's
 * ShowWindow; the two rows without one are wired by hand to ProjectSettings and Exit.
 * EnableButtons runs at construction and on every show, and enables a window button only while its
 * window is registered.
 */
#include "editor/designer_hub.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <optional>

#include "editor/main_window.h"
#include "editor/project_wizard.h"
#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

struct HubButton {
  // Member pointer through which the created button is stored in the hub.
  QPushButton* DesignerHub::*Button;
  const char* ObjectName;  // what tests look the button up by
  const char* Caption;
  TwipRect At;
  std::optional<EditorWindowId> Opens;  // none: the hub's own handler
};

constexpr int32_t kHubColor = 0x2E2421;

// Captions wider than their button break into lines, as on the narrow
// buttons of the hub.
class WrappedButton : public QPushButton {
 public:
  // Sets the wordWrap property; the wrapping that appears on screen comes from paintEvent.
  WrappedButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setProperty("wordWrap", true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the button's frame and state with the text removed, and the caption is then
    // drawn over it, centred and wrapped inside a rectangle inset 4 pixels at the sides and 2 at
    // the top and bottom.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    // When the button is disabled, the caption uses the disabled palette group, so it looks
    // disabled too.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
  }
};

const HubButton kButtons[] = {
    {&DesignerHub::projectSettingsButton,
     "Command1",
     "Project Settings",
     {120, 120, 1335, 1095},
     std::nullopt},
    {&DesignerHub::gameScreenButton,
     "Command7",
     "Game Screen",
     {1560, 120, 1335, 1095},
     EditorWindowId::GameScreen},
    {&DesignerHub::menuDesignerButton,
     "Command4",
     "Menu Designer",
     {120, 1320, 1335, 1095},
     EditorWindowId::MenuDesigner},
    {&DesignerHub::serversButton,
     "Command3",
     "Target Servers",
     {1560, 1320, 1335, 1095},
     EditorWindowId::TargetServers},
    {&DesignerHub::toolsButton,
     "Command6",
     "Tools and Menus",
     {120, 2520, 2775, 975},
     EditorWindowId::ToolsAndMenus},
    {&DesignerHub::keywordsButton,
     "Command9",
     "Set Randomness Keywords",
     {120, 3600, 2775, 855},
     EditorWindowId::Keywords},
    {&DesignerHub::audioButton, "Command5", "Audio", {120, 4560, 1095, 975}, EditorWindowId::Audio},
    {&DesignerHub::imageBaseButton,
     "Command8",
     "Imagebase",
     {1320, 4560, 1575, 975},
     EditorWindowId::ImageBase},
    {&DesignerHub::exitButton, "Command2", "Exit", {120, 5640, 2775, 855}, std::nullopt},
};

}  // namespace

DesignerHub::DesignerHub(EditorMainWindow& main) : main_(main) {
  setObjectName(QStringLiteral("frmWizard2"));
  setWindowTitle(QStringLiteral("Zelvorn Menu"));
  SetBackColor(this, kHubColor);
  setAutoFillBackground(true);
  ResizeTwips(this, 3015, 6615);
  // Fixes the hub at the size just set from twips, so the buttons' absolute positions keep
  // fitting.
  setFixedSize(size());
  QFont font(QStringLiteral("Verdana"));
  font.setPointSizeF(9);
  font.setBold(true);
  for (const HubButton& b : kButtons) {
    auto* button = new WrappedButton(QString::fromLatin1(b.Caption), this);
    button->setObjectName(QString::fromLatin1(b.ObjectName));
    button->setFont(font);
    SetTwips(button, b.At);
    // Through this, the named members point at the buttons, and EnableButtons reaches them by the
    // same member pointer.
    this->*b.Button = button;
    if (b.Opens) {
      EditorWindowId id = *b.Opens;
      connect(button, &QPushButton::clicked, this,
              [this, id] { Guarded([this, id] { main_.ShowWindow(id); }); });
    }
  }
  // Project Settings and Exit have no window to open, so they get their handlers here.
  connect(projectSettingsButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { ProjectSettings(); }); });
  connect(exitButton, &QPushButton::clicked, this, [this] { Guarded([this] { Exit(); }); });
  EnableButtons();
}

void DesignerHub::EnableButtons() {
  for (const HubButton& b : kButtons)
    if (b.Opens) (this->*b.Button)->setEnabled(main_.Windows().Registered(*b.Opens));
}

void DesignerHub::showEvent(QShowEvent* event) {
  // Repeated on every show, so a window registered after construction enables its button the next
  // time the hub appears.
  EnableButtons();
  QWidget::showEvent(event);
}

void DesignerHub::ProjectSettings() {
  ProjectWizard* wizard = main_.ShowWizard();
  // When the main window gives no wizard, nothing happens.
  if (!wizard) return;
  // ShowNew runs first, and the note and the locked project name are set on top of the state it
  // leaves.
  Guarded([&] { wizard->ShowNew(); });
  Guarded([&] { wizard->openProjectNote->show(); });
  Guarded([&] { wizard->txtProjectName->setEnabled(false); });
}

void DesignerHub::Exit() {
  // Takes a local reference first, so the calls after UnloadHub do not go through this hub's
  // member.
  EditorMainWindow& main = main_;
  Guarded([&] { main.SaveProjectAndBackup(); });
  Guarded([] { DoEvents(); });
  main.UnloadHub();
  main.close();
}

}  // namespace zel
