/*
 * The project wizard shows five choice buttons, with two panels laid over them: one for the
 * settings of a new or open project and one listing the project folders. Every button goes to
 * ChoiceClicked, which does nothing while the settings panel shows. Continue and LoadOne pass the
 * typed fields or the selected entry to session-level checks. On success they show the hub,
 * announce a newly opened project and unload the wizard through the main window. Each connected
 * slot runs inside Guarded. The main window owns the wizard's sub-window and gives it the session,
 * message boxes, opener and screen.
 */
#include "editor/project_wizard.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/files.h"
#include "editor/designer_hub.h"
#include "editor/main_window.h"
#include "platform/desktop_opener.h"
#include "platform/guarded.h"
#include "platform/messageboxes.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "platform/typed_limit.h"

namespace zel {

namespace {

constexpr int32_t kWizardColor = 0x2E2421;
constexpr int32_t kPanelColor = 0x40372B;
constexpr int32_t kTextColor = 0xFFFFFF;
constexpr int32_t kNoteColor = 0xB4AAA0;

// Index is both the slot in choiceButtons and choiceLabels and the number ChoiceClicked switches
// on, so it differs from screen order: VIVARER is index 4 but third on screen.
struct Choice {
  int Index;
  const char* Button;
  const char* Label;
};
// Screen order, top to bottom.
constexpr Choice kChoices[] = {
    {0, "NEW", "Create a new Zelvorn"},
    {1, "LOAD", "Load an existing Zelvorn"},
    {4, "VIVARER", "New project with Vivarer"},
    {2, "SHARE", "Distribute a Zelvorn"},
    {3, "EXIT", "Exit"},
};

QFont Font(double points, bool bold = false) {
  QFont f(QStringLiteral("Verdana"));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QLabel* WizardCaption(const QString& text, QWidget* parent, const TwipRect& at, double points = 9,
                      bool bold = true, int32_t color = kTextColor) {
  auto* label = new QLabel(text, parent);
  label->setFont(Font(points, bold));
  SetForeColor(label, color);
  SetTwips(label, at);
  return label;
}

QPushButton* WizardButton(const QString& text, QWidget* parent, const TwipRect& at) {
  auto* b = new QPushButton(text, parent);
  b->setFont(Font(9, true));
  SetTwips(b, at);
  return b;
}

QFrame* Panel(QWidget* parent, const QString& title) {
  auto* box = new QFrame(parent);
  SetBackColor(box, kPanelColor);
  box->setAutoFillBackground(true);
  // The wizard is 8415 by 6975 twips, so the panel at 120, 120 with size 8175 by 6735 leaves a
  // 120-twip margin on every side. Each panel starts hidden.
  SetTwips(box, {120, 120, 8175, 6735});
  WizardCaption(title, box, {240, 240, 7695, 375}, 12);
  box->hide();
  return box;
}

// Text boxes take LF breaks, so the model's CR LF pairs are reduced first.
QString BoxText(std::string_view model) { return ToQt(ReplaceAll(model, "\r\n", "\n")); }

}  // namespace

ProjectWizard::ProjectWizard(EditorMainWindow& main) : main_(main) {
  setObjectName(QStringLiteral("frmWizard"));
  SetBackColor(this, kWizardColor);
  setAutoFillBackground(true);
  ResizeTwips(this, 8415, 6975);
  // Fixing the size after the twip resize keeps the frame from being resized.
  setFixedSize(size());

  double top = 840;
  // Rows step 960 twips from 840, which puts buttons at 840, 1800, 2760, 3720 and 4680, with each
  // label 180 twips lower.
  for (const Choice& k : kChoices) {
    choiceButtons[k.Index] = WizardButton(QString::fromLatin1(k.Button), this, {840, top, 1815, 735});
    choiceLabels[k.Index] = WizardCaption(QString::fromLatin1(k.Label), this, {2880, top + 180, 5055, 375},
                                          12);
    const int i = k.Index;
    // i is captured by value, so each button passes its own index.
    connect(choiceButtons[i], &QPushButton::clicked, this, [this, i] { Guarded([&] { ChoiceClicked(i); }); });
    top += 960;
  }
  // The VIVARER button is disabled; ChoiceClicked has no case for 4 anyway.
  choiceButtons[4]->setEnabled(false);

  settingsPanel = Panel(this, QStringLiteral("Set Project Settings"));
  openProjectNote = new QLabel(QStringLiteral("Project settings of the open project"), settingsPanel);
  openProjectNote->setFont(Font(8, true));
  openProjectNote->setAlignment(Qt::AlignCenter);
  SetBackColor(openProjectNote, 0x5C5245);
  SetForeColor(openProjectNote, kTextColor);
  openProjectNote->setAutoFillBackground(true);
  SetTwips(openProjectNote, {2400, 720, 3945, 285});
  openProjectNote->hide();
  struct Field {
    const char* Label;
    bool Optional;
    int Limit;
    QLineEdit** Box;
  };
  const Field fields[] = {
      {"Project Name", false, 30, &txtProjectName},
      {"Project Author", false, 50, &txtAuthor},
      {"Related Website", true, 100, &txtWebsite},
      {"Related Email", true, 100, &txtEmail},
  };
  // Field rows step 600 twips from 1080, which puts the description at 3480.
  double y = 1080;
  for (const Field& f : fields) {
    WizardCaption(QString::fromLatin1(f.Label), settingsPanel, {240, y, 2040, 255});
    if (f.Optional)
      WizardCaption(QStringLiteral("Optional"), settingsPanel, {240, y + 240, 2040, 225}, 7, false,
                    kNoteColor);
    *f.Box = new QLineEdit(settingsPanel);
    (*f.Box)->setFont(Font(9));
    SetTwips(*f.Box, {2400, y, 5535, 315});
    LimitTyping(*f.Box, f.Limit);
    y += 600;
  }
  txtWebsite->setText(QStringLiteral("http://"));
  WizardCaption(QStringLiteral("Description"), settingsPanel, {240, y, 2040, 255});
  WizardCaption(QStringLiteral("Optional"), settingsPanel, {240, y + 240, 2040, 225}, 7, false, kNoteColor);
  txtDescription = new QPlainTextEdit(settingsPanel);
  txtDescription->setFont(Font(9));
  SetTwips(txtDescription, {2400, y, 5535, 2415});
  LimitTyping(txtDescription, 1000);
  closeButton = WizardButton(QStringLiteral("Close"), settingsPanel, {4440, 6000, 1575, 495});
  continueButton = WizardButton(QStringLiteral("Continue..."), settingsPanel, {6360, 6000, 1575, 495});
  connect(continueButton, &QPushButton::clicked, this, [this] { Guarded([this] { Continue(); }); });
  connect(closeButton, &QPushButton::clicked, this, [this] { Guarded([this] { CloseClicked(); }); });

  loadPanel = Panel(this, QStringLiteral("Load Existing Project"));
  projectList = new QListWidget(loadPanel);
  projectList->setFont(Font(10));
  SetTwips(projectList, {240, 720, 7695, 4935});
  loadingLabel = WizardCaption(QStringLiteral("Loading..."), loadPanel, {240, 5700, 3000, 255});
  loadingLabel->hide();
  exploreButton = WizardButton(QStringLiteral("EXPLORE"), loadPanel, {240, 6000, 1695, 495});
  backButton = WizardButton(QStringLiteral("BACK"), loadPanel, {2160, 6000, 1695, 495});
  editButton = WizardButton(QStringLiteral("EDIT"), loadPanel, {4080, 6000, 1695, 495});
  loadButton = WizardButton(QStringLiteral("LOAD"), loadPanel, {6240, 6000, 1695, 495});
  connect(exploreButton, &QPushButton::clicked, this, [this] { Guarded([this] { Explore(); }); });
  connect(backButton, &QPushButton::clicked, this, [this] { Guarded([this] { Back(); }); });
  connect(editButton, &QPushButton::clicked, this, [this] { Guarded([this] { Edit(); }); });
  connect(loadButton, &QPushButton::clicked, this, [this] { Guarded([this] { LoadOne(); }); });
  connect(projectList, &QListWidget::itemDoubleClicked, this, [this] { Guarded([this] { LoadOne(); }); });
}

void ProjectWizard::Load() {
  Guarded([this] {
    // Once AddSubWindow has run, parentWidget is the sub-window, so the whole frame is centred and
    // not just the content.
    QWidget* frame = parentWidget() ? parentWidget() : this;
    CenterInMainWindow(frame, main_.Area->viewport());
    // A work area lower than the wizard would put its top out of reach.
    frame->move(std::max(0, frame->x()), std::max(0, frame->y()));
  });
  Guarded([this] { LoadProjectsList(); });
}

void ProjectWizard::ShowLoad() {
  MoveTwips(loadPanel, 120, 120);
  loadPanel->show();
  loadPanel->raise();
  settingsPanel->hide();
}

// Each step runs in its own Guarded call, so one that throws does not stop the rest. When the open
// project's name is blank, the boxes keep what they already hold.
void ProjectWizard::ShowNew() {
  Guarded([this] { MoveTwips(settingsPanel, 120, 120); });
  Guarded([this] {
    settingsPanel->show();
    settingsPanel->raise();
  });
  Guarded([this] { loadPanel->hide(); });
  Guarded([this] { txtProjectName->setFocus(); });
  const ProjectModel& p = main_.Session().Project;
  if (LowerTrim(p.ProjectName).empty()) return;
  Guarded([&] { PutText(txtProjectName, ToQt(p.ProjectName)); });
  Guarded([&] { PutText(txtAuthor, ToQt(p.ProjectAuthor)); });
  Guarded([&] { PutText(txtWebsite, ToQt(p.ProjectWebsite)); });
  Guarded([&] { PutText(txtEmail, ToQt(p.ProjectEmail)); });
  Guarded([&] { PutText(txtDescription, BoxText(DescriptionToBox(p.ProjectDescription))); });
}

void ProjectWizard::ChoiceClicked(int index) {
  // While the settings panel shows, the choice buttons do nothing.
  if (settingsPanel->isVisible()) return;
  switch (index) {
    case 0:
      openProjectNote->hide();
      txtProjectName->setEnabled(true);
      ShowNew();
      break;
    case 1: ShowLoad(); break;
    case 2:
      main_.Boxes().Inform(QString::fromLatin1(kDistributeNote), QStringLiteral("Distribute"),
                           MsgIcon::Information, this);
      break;
    case 3: {
      // main_ is copied to a local before UnloadWizard closes this wizard's sub-window, so the
      // close that follows does not go through the wizard's member.
      EditorMainWindow& main = main_;
      main.UnloadWizard();
      main.close();
      break;
    }
    default: break;
  }
}

ProjectFields ProjectWizard::Fields() const {
  return {FromQt(txtProjectName->text()), FromQt(txtAuthor->text()), FromQt(txtWebsite->text()),
          FromQt(txtEmail->text()), FromQt(txtDescription->toPlainText())};
}

void ProjectWizard::Continue() {
  ProjectFields f = Fields();
  WizardVerdict v = CheckContinue(main_.Session().Project, f);
  if (!v.Accepted) {
    main_.Boxes().Inform(ToQt(v.Message), QString::fromLatin1(kErrorTitle), MsgIcon::Information, this);
    if (v.Focus == WizardFocus::ProjectName) txtProjectName->setFocus();
    if (v.Focus == WizardFocus::Author) txtAuthor->setFocus();
    return;
  }
  EditorMainWindow& main = main_;
  // Read before ApplyContinue changes the project, so created means no project was open when
  // Continue was pressed.
  const bool created = !main.Session().ProjectOpen();
  Guarded([&] { ApplyContinue(main.Session().Project, f, main.Screen()); });
  Guarded([&] { main.ShowHub(); });
  // Designers opened before there was a project show none.
  if (created) Guarded([&] { main.ProjectOpened(); });
  // The wizard is unloaded last, after the hub is shown and ProjectOpened has run.
  main.UnloadWizard();
}

void ProjectWizard::CloseClicked() {
  // With a project open, the wizard goes away; without one, only the panel hides and the choices
  // work again.
  if (main_.Session().ProjectOpen()) main_.UnloadWizard();
  else settingsPanel->hide();
}

Text ProjectWizard::SelectedEntry() const {
  QListWidgetItem* item = projectList->currentItem();
  // An entry counts only when the current item is also selected; the text is trimmed.
  return item && item->isSelected() ? Trim(FromQt(item->text())) : Text();
}

void ProjectWizard::LoadOne() {
  EditorMainWindow& main = main_;
  // Qualified with zel:: to reach the session-level LoadOne rather than this member.
  WizardVerdict v = zel::LoadOne(main.Session(), SelectedEntry(), main.Screen());
  if (!v.Accepted) {
    // A refusal clears any busy state that WizardBusy set during the load.
    SetBusy(false);
    main.Boxes().Inform(ToQt(v.Message), QString::fromLatin1(kErrorTitle), MsgIcon::Critical, this);
    return;
  }
  Guarded([&] { main.ShowHub(); });
  Guarded([&] { main.ProjectOpened(); });
  main.UnloadWizard();
}

void ProjectWizard::LoadProjectsList() {
  projectList->clear();
  // Refilled from ProjectFolderList, in its order, each time Load runs.
  for (const Text& name : ProjectFolderList()) projectList->addItem(ToQt(name));
}

void ProjectWizard::Back() { loadPanel->hide(); }

void ProjectWizard::Explore() { main_.Opener().OpenFolder(NativePath(DataPath())); }

void ProjectWizard::Edit() {
  Text file = EntrySettingsFile(SelectedEntry());
  // An entry with no settings file path returns without a message; a path whose file is missing
  // shows kSettingsNotFound.
  if (file.empty()) return;
  if (!FileExists(file)) {
    main_.Boxes().Inform(QString::fromLatin1(kSettingsNotFound), QString::fromLatin1(kErrorTitle),
                         MsgIcon::Critical, this);
    return;
  }
  main_.Opener().OpenTextFile(NativePath(file));
}

void ProjectWizard::SetBusy(bool busy) {
  // The list and the load, back and edit buttons are locked while busy; explore stays usable.
  projectList->setEnabled(!busy);
  loadButton->setEnabled(!busy);
  backButton->setEnabled(!busy);
  editButton->setEnabled(!busy);
  loadingLabel->setVisible(busy);
}

}  // namespace zel
