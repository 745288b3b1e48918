// The editor's windows offscreen: the main window's timers, saves and
// closing, the wizard's panels, the hub's buttons and the help.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtTest/QTest>

#include "editor/designer_hub.h"
#include "editor/distro_dialog.h"
#include "editor/help_window.h"
#include "editor/image_base_dialog.h"
#include "editor/keywords_dialog.h"
#include "editor/main_window.h"
#include "editor/project_wizard.h"
#include "editor/run_simulation_dialog.h"
#include "editor/servers_window.h"
#include "platform/clipboard.h"
#include "platform/messageboxes.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "platform/typed_limit.h"
#include "tests/caption_fit.h"
#include "tests/editor/editor_fixture.h"
#include "tests/one_line_rule.h"
#include "tests/person_input.h"
#include "tests/platform/modal_driver.h"

namespace zel::testing {
namespace {

// EditorTest with a main window shown; each test starts with the wizard open, and every save the
// session reports goes through saves on its way to the window.
class EditorWindowTest : public EditorTest {
 protected:
  void SetUp() override {
    // The window takes the fixture's message boxes, opener and screen; the callback counts how
    // often the editor ends.
    main = std::make_unique<EditorMainWindow>(session, windows,
                                              EditorSetup{&boxes, &opener, &screen, [this] { ++ended; }});
    // A fixed size, so positions checked in twips come out the same on every run.
    main->resize(1024, 740);
    main->show();
    // The wizard may appear only once events run, so SetUp waits for it; if it never appears the
    // test fails here.
    ASSERT_TRUE(WaitFor([this] { return main->Wizard() != nullptr; }));
    // saves is chained to the window through inner, and becomes the session's observer only once
    // the window exists.
    saves.inner = main.get();
    session.SetObserver(&saves);
  }
  void TearDown() override {
    // The observer is cleared before the window is destroyed, so the session never reports to a
    // deleted window.
    session.SetObserver(nullptr);
    main.reset();
  }
  // Valid only while the wizard is open; once Continue or Load closes it, Wizard() is nullptr.
  ProjectWizard& Wizard() { return *main->Wizard(); }
  // A new project through the wizard's NEW panel.
  void CreateProject(const QString& name, const QString& author = QStringLiteral("Ann")) {
    // Button 0 is NEW, which shows the settings panel.
    Wizard().choiceButtons[0]->click();
    Wizard().txtProjectName->setText(name);
    Wizard().txtAuthor->setText(author);
    // Continue may be refused; the caller checks what followed.
    Wizard().continueButton->click();
  }
  void OpenProject(std::string_view folder) {
    // Button 1 is LOAD, which lists the project folders.
    Wizard().choiceButtons[1]->click();
    auto items = Wizard().projectList->findItems(ToQt(folder), Qt::MatchExactly);
    // The folder name must match exactly one list entry.
    ASSERT_EQ(items.size(), 1);
    Wizard().projectList->setCurrentItem(items[0]);
    Wizard().loadButton->click();
  }
  // A new main window, whose wizard lists the folders made since.
  void Restart(QSize size = QSize(1024, 740)) {
    // The observer is detached first, so the old window's closing save is not counted.
    session.SetObserver(nullptr);
    // Closing the old window ends the editor once, which is why EditorLoaded is set again and
    // ended reset below.
    main->close();
    main = std::make_unique<EditorMainWindow>(session, windows,
                                              EditorSetup{&boxes, &opener, &screen, [this] { ++ended; }});
    main->resize(size);
    main->show();
    ASSERT_TRUE(WaitFor([this] { return main->Wizard() != nullptr; }));
    saves.inner = main.get();
    session.SetObserver(&saves);
    session.EditorLoaded = true;
    ended = 0;
  }
  // Sub-windows now in the main window's MDI area.
  int SubWindows() { return static_cast<int>(main->Area->subWindowList().size()); }

  // The designer windows the main window can open; tests register their own builders here.
  EditorWindows windows;
  // Records each message box shown and answers from its answers list.
  ScriptedMessageBoxes boxes;
  // Records the folders and files the editor asks to open.
  RecordingOpener opener;
  int ended = 0;
  SaveCounter saves;
  std::unique_ptr<EditorMainWindow> main;
};

TEST_F(EditorWindowTest, StartsWithBannerMenusAndTheWizardOnce) {
  EXPECT_EQ(main->windowTitle(), "Zelvorn []");
  EXPECT_TRUE(session.EditorLoaded);
  EXPECT_EQ(main->statusLabel->text(), "Welcome to Zelvorn");
  // 375 twips, converted to pixels with the screen's scale.
  EXPECT_EQ(main->banner->height(), TwipsToPixelsY(375));
  // The autosave timer fires every 45000 ms and runs from the start.
  EXPECT_EQ(main->saveTimer->interval(), 45000);
  EXPECT_TRUE(main->saveTimer->isActive());
  std::vector<QString> file;
  // Separators are recorded as "-".
  for (QAction* a : main->fileMenu->actions()) file.push_back(a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(file, (std::vector<QString>{"&Show Menu", "-", "Run Simulation...", "-",
                                        "&Create Distribution Files...", "-", "&Exit Zelvorn"}));
  EXPECT_EQ(main->runSimulationAction->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_EQ(main->contentsAction->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(main->helpMenu->title(), "&Help");

  // The wait always times out after 100 ms, giving events time to make a second wizard if one were
  // going to appear.
  WaitFor([] { return false; }, 100);
  EXPECT_EQ(main->findChildren<ProjectWizard*>().size(), 1);
  // Choices top to bottom: NEW, LOAD, VIVARER (disabled), SHARE, EXIT.
  ProjectWizard& w = Wizard();
  // Indexes in screen order: NEW 0, LOAD 1, VIVARER 4, SHARE 2, EXIT 3; each button's top is 960
  // twips below the one before.
  std::vector<int> order = {0, 1, 4, 2, 3};
  for (size_t k = 1; k < order.size(); ++k)
    EXPECT_DOUBLE_EQ(Twips(w.choiceButtons[order[k]]).Top - Twips(w.choiceButtons[order[k - 1]]).Top, 960);
  EXPECT_EQ(w.choiceButtons[4]->text(), "VIVARER");
  EXPECT_FALSE(w.choiceButtons[4]->isEnabled());
  EXPECT_EQ(w.choiceLabels[2]->text(), "Distribute a Zelvorn");
  EXPECT_FALSE(w.settingsPanel->isVisible());
  EXPECT_FALSE(w.loadPanel->isVisible());
  // The wizard's frame must not start above the main window's area.
  EXPECT_GE(w.parentWidget()->y(), 0);
}

TEST_F(EditorWindowTest, ContinueOpensTheHubAndTheTickWrites) {
  // The padded name must reach the model trimmed.
  CreateProject(QStringLiteral("  Night Run "));
  EXPECT_EQ(main->Wizard(), nullptr);
  ASSERT_NE(main->Hub(), nullptr);
  EXPECT_EQ(main->Hub()->windowTitle(), "Zelvorn Menu");
  TwipRect hub = Twips(main->Hub()->parentWidget());
  // The hub's frame stands at 240, 840 twips, within one pixel.
  EXPECT_NEAR(hub.Left, 240, TwipsPerPixelX());
  EXPECT_NEAR(hub.Top, 840, TwipsPerPixelY());
  EXPECT_EQ(session.Project.ProjectName, "Night Run");
  EXPECT_FALSE(fs::exists(Settings("Night Run")));  // Continue writes nothing
  // The title changes only after a save.
  EXPECT_EQ(main->windowTitle(), "Zelvorn []");

  // One tick does what the timer would do once: write, and report one caption.
  main->SaveTick();
  EXPECT_EQ(saves.captions.size(), 1u);
  EXPECT_TRUE(fs::exists(Settings("Night Run")));
  // The title shows the lower-cased name once the project is written.
  EXPECT_EQ(main->windowTitle(), "Zelvorn [night run]");

  // A scrambled project is skipped by the tick, so no caption is added.
  session.Project.SettingsScrambled = true;
  main->SaveTick();
  EXPECT_EQ(saves.captions.size(), 1u);
}

TEST_F(EditorWindowTest, ExitWritesTwiceWithOneBackupAndEnds) {
  CreateProject(QStringLiteral("Night Run"));
  // music is marked playing so that Exit's stop can be checked.
  device.mode["foo"] = "playing";
  main->exitAction->trigger();
  // Exit writes twice, but only one of those writes leaves a backup.
  EXPECT_EQ(saves.captions.size(), 2u);
  EXPECT_EQ(FilesIn(app.Root() / "_autobackup"), 1);
  EXPECT_FALSE(device.Playing(kChannelA));
  // Exit also stops the music, clears EditorLoaded, calls the end callback once and leaves the
  // window unloaded.
  EXPECT_FALSE(session.EditorLoaded);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(main->Unloaded());
  main->FinishWithoutClosing();  // the loop then ends: no third save
  EXPECT_EQ(saves.captions.size(), 2u);
}

TEST_F(EditorWindowTest, HubExitWritesTwiceWithOneBackupAndEnds) {
  CreateProject(QStringLiteral("Night Run"));
  // The hub's Exit must behave like the File menu's Exit.
  main->Hub()->exitButton->click();
  EXPECT_EQ(saves.captions.size(), 2u);
  EXPECT_EQ(FilesIn(app.Root() / "_autobackup"), 1);
  EXPECT_EQ(ended, 1);
}

TEST_F(EditorWindowTest, CloseBoxSavesOnceAndNothingWithoutAProject) {
  // The whole Data folder must stay without files.
  main->close();  // the wizard still open, no project
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(saves.captions.empty());
  EXPECT_FALSE(fs::exists(app.Root() / "Data" / "settings.dat"));
  EXPECT_EQ(FilesIn(app.Root() / "Data"), 0);
}

TEST_F(EditorWindowTest, CloseBoxSavesAProjectOnce) {
  CreateProject(QStringLiteral("Night Run"));
  // The close box writes once and makes no backup, unlike Exit.
  main->close();
  EXPECT_EQ(saves.captions.size(), 1u);
  EXPECT_FALSE(fs::exists(app.Root() / "_autobackup"));
  EXPECT_EQ(ended, 1);
}

TEST_F(EditorWindowTest, SignalEndSavesOnce) {
  CreateProject(QStringLiteral("Night Run"));
  // Called twice, it saves only the first time; it closes no window, so the end callback is not
  // called.
  main->FinishWithoutClosing();
  main->FinishWithoutClosing();
  EXPECT_EQ(saves.captions.size(), 1u);
  EXPECT_FALSE(session.EditorLoaded);
  EXPECT_EQ(ended, 0);
}

TEST_F(EditorWindowTest, AFailedSaveIsShownAndClosingAsks) {
  CreateProject(QStringLiteral("Night Run"));
  // A file where the folder must go makes the tick's save fail.
  app.Write("Data/Night Run", "a file where the folder goes");
  main->SaveTick();
  // The failure shows in the status label, and the title keeps its unsaved form.
  EXPECT_TRUE(main->statusLabel->text().startsWith("Could not save settings.dat"));
  EXPECT_EQ(main->windowTitle(), "Zelvorn []");

  // Answering No to the Exit-anyway box keeps the window open and the editor loaded.
  boxes.answers = {MsgAnswer::No};
  main->close();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "The project could not be saved. Exit anyway?");
  EXPECT_EQ(boxes.shown[0].title, "Error");
  EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(session.EditorLoaded);

  // Once the folder can be made the next save writes and clears the banner.
  fs::remove(app.Root() / "Data" / "Night Run");
  main->SaveTick();
  EXPECT_EQ(main->statusLabel->text(), "Welcome to Zelvorn");
  fs::remove(Settings("Night Run"));
  // With settings.dat made a folder the save fails again, and this time Yes lets the close end the
  // editor.
  fs::create_directories(Settings("Night Run"));  // settings.dat is now a folder
  boxes.answers = {MsgAnswer::Yes};
  main->close();
  EXPECT_EQ(ended, 1);
}

TEST_F(EditorWindowTest, ChoiceButtonsAndTheNewPanel) {
  ProjectWizard& w = Wizard();
  // SHARE, with no panel showing, gives the distribute note.
  w.choiceButtons[2]->click();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, kDistributeNote);
  EXPECT_EQ(boxes.shown[0].title, "Distribute");

  w.choiceButtons[0]->click();
  EXPECT_TRUE(w.settingsPanel->isVisible());
  EXPECT_EQ(w.txtWebsite->text(), "http://");
  w.choiceButtons[2]->click();  // ignored while the panel shows
  // LOAD is ignored too: no new box, and the load panel stays hidden.
  w.choiceButtons[1]->click();
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_FALSE(w.loadPanel->isVisible());

  // Blank author: the box says so and the focus goes to the author.
  w.txtProjectName->setText(QStringLiteral("Night Run"));
  // The window must be active for the hasFocus checks below to hold.
  main->activateWindow();
  ASSERT_TRUE(WaitFor([this] { return main->isActiveWindow(); }));
  w.continueButton->click();
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text, kNameAndAuthorNeeded);
  EXPECT_EQ(boxes.shown[1].icon, MsgIcon::Information);
  EXPECT_TRUE(w.txtAuthor->hasFocus());
  // "!!!" counts as a blank name, so the focus moves to the name box.
  w.txtProjectName->setText(QStringLiteral("!!!"));
  w.txtAuthor->setText(QStringLiteral("Ann"));
  w.continueButton->click();
  EXPECT_EQ(boxes.shown.back().text, kNameAndAuthorNeeded);
  EXPECT_TRUE(w.txtProjectName->hasFocus());
  // A refused Continue keeps the same wizard.
  EXPECT_EQ(main->Wizard(), &w);

  // Close with no project open goes back to the choices.
  w.closeButton->click();
  EXPECT_FALSE(w.settingsPanel->isVisible());
  EXPECT_EQ(main->Wizard(), &w);
  w.choiceButtons[3]->click();  // EXIT
  EXPECT_EQ(ended, 1);
}

TEST_F(EditorWindowTest, TypingStopsAtTheLimitButAStoredTextStaysWhole) {
  ProjectWizard& w = Wizard();
  w.choiceButtons[0]->click();
  // The window is shown active so typed keys reach the focused box.
  ShowActive(main.get());
  Click(w.txtProjectName);
  ASSERT_EQ(Focused(), w.txtProjectName);
  Type(QString(40, QChar('a')));
  // Typing stops at 30 characters in the name box.
  EXPECT_EQ(w.txtProjectName->text().size(), 30);
  PutText(w.txtAuthor, QString(60, QChar('b')));  // as a stored value comes in
  EXPECT_EQ(w.txtAuthor->text().size(), 60);
  Click(w.txtAuthor);
  ASSERT_EQ(Focused(), w.txtAuthor);
  // At 60 characters the text is already over the typing limit: a typed key adds nothing, while
  // Backspace still deletes.
  Key(Qt::Key_End);
  Type(QStringLiteral("c"));
  EXPECT_EQ(w.txtAuthor->text().size(), 60);
  Key(Qt::Key_Backspace);
  EXPECT_EQ(w.txtAuthor->text().size(), 59);
  Click(w.txtDescription);
  ASSERT_EQ(Focused(), w.txtDescription);
  Type(QString(1005, QChar('d')));
  // The description takes at most 1000 typed characters.
  EXPECT_EQ(w.txtDescription->toPlainText().size(), 1000);
}

TEST_F(EditorWindowTest, LoadPanelExploreEditAndLoad) {
  SavedProject("Night Run");
  fs::create_directories(app.Root() / "Data" / "S");  // the server world: no project
  // Empty is a folder with no settings file.
  fs::create_directories(app.Root() / "Data" / "Empty");
  MakeUnreadable(Settings("Locked"));
  // A new window, so the wizard lists the folders made above; S is left out of the list.
  Restart();

  ProjectWizard& w = Wizard();
  w.choiceButtons[1]->click();
  EXPECT_TRUE(w.loadPanel->isVisible());
  std::vector<QString> listed;
  for (int i = 0; i < w.projectList->count(); ++i) listed.push_back(w.projectList->item(i)->text());
  EXPECT_EQ(listed, (std::vector<QString>{"Empty", "Locked", "Night Run"}));

  w.exploreButton->click();
  // Explore hands the Data folder, in native form, to the opener.
  EXPECT_EQ(opener.folders, std::vector<Text>{NativePath(DataPath())});
  w.editButton->click();  // nothing selected: nothing
  EXPECT_TRUE(opener.files.empty());
  EXPECT_TRUE(boxes.shown.empty());

  w.projectList->setCurrentRow(0);  // Empty
  w.editButton->click();
  ASSERT_EQ(boxes.shown.size(), 1u);
  // Edit on a project without settings.dat shows a critical box and opens nothing.
  EXPECT_EQ(boxes.shown[0].text, kSettingsNotFound);
  EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Critical);
  w.loadButton->click();
  ASSERT_EQ(boxes.shown.size(), 2u);
  // Load on the same folder is refused as invalid.
  EXPECT_EQ(boxes.shown[1].text, kInvalidProjectSelected);

  w.projectList->setCurrentRow(2);
  w.editButton->click();
  // Edit on Night Run hands its settings.dat path to the opener.
  EXPECT_EQ(opener.files,
            std::vector<Text>{NativePath((app.Root() / "Data/Night Run/settings.dat").string())});

  // An unreadable project: the box, and the panel usable again.
  w.projectList->setCurrentRow(1);
  w.loadButton->click();
  ASSERT_EQ(boxes.shown.size(), 3u);
  EXPECT_EQ(boxes.shown[2].text, kProjectUnreadable);
  EXPECT_EQ(boxes.shown[2].title, "Error");
  EXPECT_EQ(main->Wizard(), &w);
  EXPECT_TRUE(w.loadPanel->isVisible());
  EXPECT_TRUE(w.projectList->isEnabled());
  EXPECT_TRUE(w.loadButton->isEnabled());
  EXPECT_FALSE(w.loadingLabel->isVisible());
  // No project was taken into the session: its name is blank once lowered and trimmed.
  EXPECT_TRUE(LowerTrim(session.Project.ProjectName).empty());

  w.backButton->click();  // BACK
  EXPECT_FALSE(w.loadPanel->isVisible());
  // Once it has been left, the load panel can be used again to open Night Run.
  OpenProject("Night Run");
  EXPECT_EQ(main->Wizard(), nullptr);
  ASSERT_NE(main->Hub(), nullptr);
  EXPECT_EQ(session.Project.TextMenuLook.Name, "Georgia");
}

// The editor's one-line boxes, as the editor program sets them up.
class OneLineBoxTest : public EditorWindowTest {
 protected:
  // In place before the windows are made, gone after they are.
  OneLineRuleInPlace rule_;
};

// Text with line breaks pasted into one-line boxes (Ctrl+V, and the Edit
// menu's paste) reaches the project on one line: none of it can become a
// settings line of its own.
TEST_F(OneLineBoxTest, PastedLineBreaksBecomeBlanks) {
  ProjectWizard& w = Wizard();
  w.choiceButtons[0]->click();
  main->activateWindow();
  ASSERT_TRUE(WaitFor([this] { return main->isActiveWindow(); }));
  // CRLF between the words; the name box must get one blank in its place.
  SetClipboardText(QStringLiteral("Night\r\nRun"));
  w.txtProjectName->setFocus();
  // Ctrl+V goes to whatever widget has the focus.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  // Each LF and CR becomes one blank, so "Ann\nmyprojectwebsite:evil\rqlob:forged" reads "Ann
  // myprojectwebsite:evil qlob:forged".
  SetClipboardText(QStringLiteral("Ann\nmyprojectwebsite:evil\rqlob:forged"));
  w.txtAuthor->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  w.txtEmail->setFocus();
  // The Edit menu's paste, reached through PasteInto.
  ASSERT_TRUE(PasteInto(QApplication::focusWidget(), QStringLiteral("a@b.org\nmyprojectwebsite:evil")));
  EXPECT_EQ(w.txtProjectName->text(), "Night Run");
  EXPECT_EQ(w.txtAuthor->text(), "Ann myprojectwebsite:evil qlob:forged");
  w.continueButton->click();

  EXPECT_EQ(session.Project.ProjectName, "Night Run");
  EXPECT_EQ(session.Project.ProjectAuthor, "Ann myprojectwebsite:evil qlob:forged");
  EXPECT_EQ(session.Project.ProjectEmail, "a@b.org myprojectwebsite:evil");
  ASSERT_TRUE(SaveProjectSettings(session.Project, ""));
  ProjectModel r;
  LoadProjectSettings(r, "Night Run", screen);
  EXPECT_EQ(r.ProjectAuthor, session.Project.ProjectAuthor);
  EXPECT_EQ(r.ProjectWebsite, "http://");
}

TEST_F(EditorWindowTest, ProjectSettingsFromTheHubEditTheOpenProject) {
  SavedProject("Night Run");
  ProjectModel m;
  LoadProjectSettings(m, "Night Run", screen);
  // Two /crlf/ breaks, which the box must show as three lines.
  m.ProjectDescription = "one/crlf/two/crlf/three";
  m.ProjectAuthor = Text(70, 'x');  // longer than the box takes by typing
  // Written before the restart, so the new wizard and the load both see it.
  ASSERT_TRUE(SaveProjectSettings(m, ""));
  Restart();
  OpenProject("Night Run");
  ASSERT_NE(main->Hub(), nullptr);

  main->Hub()->projectSettingsButton->click();
  ProjectWizard* w = main->Wizard();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->settingsPanel->isVisible());
  EXPECT_TRUE(w->openProjectNote->isVisible());
  // The name box is disabled while a project is open.
  EXPECT_FALSE(w->txtProjectName->isEnabled());
  EXPECT_EQ(w->txtProjectName->text(), "Night Run");
  // All 70 characters are shown, though typing would stop sooner.
  EXPECT_EQ(w->txtAuthor->text().size(), 70);
  EXPECT_EQ(w->txtDescription->toPlainText(), "one\ntwo\nthree");
  w->txtEmail->setText(QStringLiteral("ann@example.org"));
  w->continueButton->click();
  EXPECT_EQ(main->Wizard(), nullptr);
  EXPECT_EQ(session.Project.ProjectName, "Night Run");
  // The untouched author stays 70 long; only the email changes.
  EXPECT_EQ(session.Project.ProjectAuthor, Text(70, 'x'));
  EXPECT_EQ(session.Project.ProjectEmail, "ann@example.org");
  EXPECT_EQ(session.Project.ProjectDescription, "one/crlf/two/crlf/three");
  EXPECT_EQ(session.Project.ToolTable[1], "Mail");

  // "Close" with a project open closes the wizard.
  main->Hub()->projectSettingsButton->click();
  main->Wizard()->closeButton->click();
  EXPECT_EQ(main->Wizard(), nullptr);
}

TEST_F(EditorWindowTest, AScrambledProjectIsReadOnly) {
  SavedProject("Night Run");
  fs::create_directories(app.Root() / "Data" / "Shipped");
  // Shipped is an encrypted copy of Night Run's settings, which the editor opens as scrambled.
  ASSERT_TRUE(EncryptCopy(Settings("Night Run").string(), Settings("Shipped").string()));
  std::string before = Raw(Settings("Shipped"));
  Restart();
  OpenProject("Shipped");
  EXPECT_TRUE(session.Project.SettingsScrambled);
  EXPECT_EQ(main->statusLabel->text(), kScrambledReadOnly);
  // Neither the tick nor Exit may write the file or make a backup.
  main->SaveTick();
  main->exitAction->trigger();
  EXPECT_EQ(Raw(Settings("Shipped")), before);
  EXPECT_FALSE(fs::exists(app.Root() / "_autobackup"));
}

TEST_F(EditorWindowTest, OneWindowPerButtonAndModalOnesRunToTheirEnd) {
  int built = 0, dialogs = 0;
  // Not modal: shown in the MDI area, with at most one instance.
  windows.Register(EditorWindowId::TargetServers, false, [&](EditorMainWindow&) {
    ++built;
    auto* w = new QLabel(QStringLiteral("servers"));
    w->setWindowTitle(QStringLiteral("Target Servers"));
    return w;
  });
  // Modal: run until it is closed, with the click waiting for it.
  windows.Register(EditorWindowId::ImageBase, true, [&](EditorMainWindow& m) {
    ++dialogs;
    return new QDialog(&m);
  });
  windows.Register(EditorWindowId::RunSimulation, true, [&](EditorMainWindow& m) {
    ++dialogs;
    return new QDialog(&m);
  });
  main->showMenuAction->trigger();  // also with no project open
  DesignerHub* hub = main->Hub();
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(hub->serversButton->isEnabled());
  EXPECT_TRUE(hub->imageBaseButton->isEnabled());
  // Buttons with no registered window are disabled.
  for (QPushButton* unregistered : {hub->menuDesignerButton, hub->audioButton, hub->toolsButton,
                                    hub->gameScreenButton, hub->keywordsButton})
    EXPECT_FALSE(unregistered->isEnabled()) << unregistered->objectName().toStdString();
  EXPECT_TRUE(hub->projectSettingsButton->isEnabled());
  EXPECT_TRUE(hub->exitButton->isEnabled());

  int before = SubWindows();
  // A second press brings the existing window forward and builds nothing.
  hub->serversButton->click();
  hub->serversButton->click();
  EXPECT_EQ(built, 1);
  EXPECT_EQ(SubWindows(), before + 1);
  EXPECT_EQ(main->Area->activeSubWindow(), windows.Instance(EditorWindowId::TargetServers));

  bool modalRan = false;
  // The handler accepts the dialog once it runs modally, so the click can return.
  WhenModal<QDialog>([&](QDialog* d) {
    modalRan = true;
    d->accept();
  });
  hub->imageBaseButton->click();
  EXPECT_TRUE(modalRan);
  EXPECT_EQ(dialogs, 1);

  // The menu is popped up and hidden before its actions are checked.
  main->fileMenu->popup(QPoint(0, 0));
  main->fileMenu->hide();
  EXPECT_TRUE(main->runSimulationAction->isEnabled());
  // Create Distribution is disabled here.
  EXPECT_FALSE(main->createDistributionAction->isEnabled());
  WhenModal<QDialog>([](QDialog* d) { d->reject(); });
  main->runSimulationAction->trigger();
  EXPECT_EQ(dialogs, 2);

  // A closed designer is built afresh on the next press.
  windows.Instance(EditorWindowId::TargetServers)->close();
  EXPECT_EQ(windows.Instance(EditorWindowId::TargetServers), nullptr);
  hub->serversButton->click();
  EXPECT_EQ(built, 2);
}

TEST_F(EditorWindowTest, HelpShowsItsOneTopic) {
  main->contentsAction->trigger();
  EditorHelpWindow* help = main->Help();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle(), "Help");
  // Two topics are listed.
  ASSERT_EQ(help->topicList->count(), 2);
  EXPECT_EQ(help->topicList->item(1)->text(), "Menu - Optional Buttons");
  EXPECT_TRUE(help->topicText->isReadOnly());
  help->topicList->setCurrentRow(0);
  help->TopicClicked();
  QString text = help->topicText->toPlainText();
  EXPECT_TRUE(text.startsWith("Project names can be changed"));
  EXPECT_TRUE(text.contains("installation.\n\nThen you need"));
  help->topicList->setCurrentRow(1);
  help->TopicClicked();
  // Both topics show the same text.
  EXPECT_EQ(help->topicText->toPlainText(), text);
  // Asking again returns the same window, not a second one.
  EXPECT_EQ(main->ShowHelp(), help);  // one window
  help->closeButton->click();
  // Closing clears the help window pointer.
  EXPECT_EQ(main->Help(), nullptr);
}

TEST_F(EditorWindowTest, WindowsOpenAtTheirOwnSizeAndMaximizeAlone) {
  windows.Register(EditorWindowId::TargetServers, false, [&](EditorMainWindow&) {
    auto* w = new QLabel(QStringLiteral("servers"));
    w->setWindowTitle(QStringLiteral("Target Servers"));
    return w;
  });
  main->showMenuAction->trigger();
  main->Hub()->serversButton->click();
  QMdiSubWindow* servers = windows.Instance(EditorWindowId::TargetServers);
  ASSERT_NE(servers, nullptr);
  // The author maximizes the servers window (its title bar's button).
  servers->showMaximized();
  ASSERT_TRUE(servers->isMaximized());

  // F1 opens help while the servers window is maximized.
  QTest::keyClick(main.get(), Qt::Key_F1);
  EditorHelpWindow* help = main->Help();
  ASSERT_NE(help, nullptr);
  QMdiSubWindow* helpSub = qobject_cast<QMdiSubWindow*>(help->parentWidget());
  ASSERT_NE(helpSub, nullptr);
  EXPECT_FALSE(helpSub->isMaximized());
  // Help opens at its minimum size, not maximized along with servers.
  EXPECT_EQ(help->size(), help->minimumSize()) << "the help window at its own size";
  // Only the servers window may be maximized.
  for (QMdiSubWindow* sub : main->Area->subWindowList()) {
    if (sub != servers) {
      EXPECT_FALSE(sub->isMaximized()) << sub->windowTitle().toStdString();
    }
  }
  // A window of fixed size cannot be maximized at all.
  EXPECT_FALSE(helpSub->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(EditorWindowTest, NoCaptionIsCutInTheEditorsShellWindows) {
  Wizard().choiceButtons[0]->click();
  ExpectCaptionsFit(main.get(), "wizard, new project");
  Wizard().choiceButtons[1]->click();
  ExpectCaptionsFit(main.get(), "wizard, load");
  CreateProject(QStringLiteral("Captions"));
  main->showMenuAction->trigger();
  main->contentsAction->trigger();
  ExpectCaptionsFit(main.get(), "hub and help");
  // Each dialog is built on its own and destroyed at the end of its statement.
  ExpectCaptionsFit(std::make_unique<KeywordsDialog>(session).get(), "keywords");
  ExpectCaptionsFit(std::make_unique<ServersWindow>(session, boxes).get(), "servers");
  ExpectCaptionsFit(std::make_unique<DistributionDialog>(session, boxes, opener).get(), "distribution");
  ExpectCaptionsFit(
      std::make_unique<FontFilePicker>(session, boxes, opener, std::vector<Text>{"a.ttf"}).get(),
      "font file");
  ExpectCaptionsFit(std::make_unique<ImageBaseDialog>(session, boxes, OpenFileChooser()).get(), "image base");
  ExpectCaptionsFit(std::make_unique<RunSimulationDialog>(*main, GameRuntimeSetup{}).get(), "run simulation");
}

TEST_F(EditorWindowTest, WizardStaysInsideALowWorkArea) {
  // A window only 300 pixels high: the wizard's top is held at 0.
  Restart(QSize(700, 300));
  EXPECT_EQ(main->Wizard()->parentWidget()->y(), 0);
}

// Continue names bg-default.gif for an open project without a background.
TEST(EditorAssets, BothDefaultBackgroundsShipAndLoad) {
  QImage bmp(QString(ZEL_BIN_DIR) + "/Res/uimages/bg-default.bmp");
  QImage gif(QString(ZEL_BIN_DIR) + "/Res/uimages/bg-default.gif");
  // The gif default must load and have the same size as the bmp one.
  ASSERT_FALSE(gif.isNull());
  EXPECT_EQ(gif.size(), bmp.size());
}

TEST_F(EditorWindowTest, ServersWindowStandsRightOfTheHubAndOkClosesIt) {
  windows.Register(EditorWindowId::TargetServers, false, [&](EditorMainWindow& m) -> QWidget* {
    return new ServersWindow(session, m.Boxes(), &m);
  });
  CreateProject(QStringLiteral("Night Run"));
  DesignerHub* hub = main->Hub();
  ASSERT_NE(hub, nullptr);
  hub->serversButton->click();
  QMdiSubWindow* sub = windows.Instance(EditorWindowId::TargetServers);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->widget()->windowTitle(), "Servers");
  // The left edge lies 480 twips past the hub's width, within two pixels.
  EXPECT_NEAR(Twips(sub).Left, Twips(hub->parentWidget()).Width + 480, 2 * TwipsPerPixelX());
  auto* servers = qobject_cast<ServersWindow*>(sub->widget());
  ASSERT_NE(servers, nullptr);
  servers->fieldNameBox->setText(QStringLiteral("os"));
  servers->addFieldButton->click();
  // OK closes the window but writes nothing; the added field reaches the file only with the next
  // tick, upper-cased as OS.
  servers->okCloseButton->click();
  EXPECT_EQ(windows.Instance(EditorWindowId::TargetServers), nullptr);
  EXPECT_FALSE(fs::exists(Settings("Night Run")));
  main->SaveTick();
  EXPECT_NE(Raw(Settings("Night Run")).find("serverfield:OS ()*"), std::string::npos);
}

// A window built before a project stood lists nothing; left open, its next
// edit would write that list over the project loaded or created since.
TEST_F(EditorWindowTest, ServersWindowFromBeforeAProjectClosesWhenOneOpens) {
  windows.Register(EditorWindowId::TargetServers, false, [&](EditorMainWindow& m) -> QWidget* {
    return new ServersWindow(session, m.Boxes(), &m);
  });
  SavedProject("Night Run");
  // Once loading a project and once creating one.
  for (bool load : {true, false}) {
    SCOPED_TRACE(load ? "loaded" : "created");
    Restart();
    // The project is cleared, so the servers window is built with no project.
    session.Project = ProjectModel{};
    main->ShowHub()->serversButton->click();
    ASSERT_NE(windows.Instance(EditorWindowId::TargetServers), nullptr);
    if (load) OpenProject("Night Run");
    else CreateProject(QStringLiteral("Day Run"));
    ASSERT_NE(main->Hub(), nullptr);
    // Opening a project closed the old window.
    EXPECT_EQ(windows.Instance(EditorWindowId::TargetServers), nullptr);
    main->Hub()->serversButton->click();
    auto* servers = qobject_cast<ServersWindow*>(windows.Instance(EditorWindowId::TargetServers)->widget());
    ASSERT_NE(servers, nullptr);
    // The rebuilt window lists the project's three fields.
    EXPECT_EQ(servers->fieldList->count(), 3);
    servers->fieldNameBox->setText(QStringLiteral("os"));
    servers->addFieldButton->click();
    // The edit lands in the project: four fields.
    EXPECT_EQ(ServerFieldList(session.Project).size(), 4u);
  }
}

}  // namespace
}  // namespace zel::testing
