#pragma once
// DistributionDialog ("Distribute", form zDistro): the distribution builder's
// dialog, one build per opening, with the PAD panel beside its progress list
// while "Also create a PAD file" is ticked. FontFilePicker ("Select Font", form
// zGetFontFile): the font-file picker the build opens once per font the project needs.
#include <QDialog>
#include <functional>
#include <vector>

#include "editor/distro.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace zel {

class DesktopOpener;
class EditorSession;
class EditorWindows;
class MessageBoxes;

inline constexpr int kDistroNarrowTwips = 6465;
inline constexpr int kDistroWideTwips = 13185;
inline constexpr char kSelectAFile[] = "Please select a file";

class FontFilePicker : public QDialog {
  Q_OBJECT
 public:
  // `names`: the font files to list, in their order.
  FontFilePicker(EditorSession& session, MessageBoxes& boxes, DesktopOpener& opener,
                 const std::vector<Text>& names, QWidget* parent = nullptr);

  QLabel *promptLabel = nullptr, *fontNameLabel = nullptr, *noteLabel = nullptr,
         *autoSelectNoteLabel = nullptr;
  QListWidget* fileList = nullptr;
  QPushButton *checkFontsButton = nullptr, *okButton = nullptr;

  void CheckFonts();
  void Ok();

 private:
  EditorSession& session_;
  MessageBoxes& boxes_;
  DesktopOpener& opener_;
};

class DistributionDialog : public QDialog, public DistroUi {
  Q_OBJECT
 public:
  DistributionDialog(EditorSession& session, MessageBoxes& boxes, DesktopOpener& opener,
                     QWidget* parent = nullptr);

  QListWidget* progressList = nullptr;
  QPushButton *createButton = nullptr, *closeButton = nullptr;
  QCheckBox* padCheck = nullptr;
  QFrame* PadPanel = nullptr;
  QLineEdit *txtCost = nullptr, *txtKeywords = nullptr, *txtShortDescription = nullptr;
  QPlainTextEdit *txtMediumDescription = nullptr, *txtLongDescription = nullptr;

  // Replaces the picker (tests); none: FontFilePicker on the listed fonts.
  std::function<void()> FontPicker;

  void Create();
  void SetPad();

  // DistroUi.
  void Buttons(bool createEnabled, bool closeEnabled) override;
  void ShowProgress(const Text& text) override;
  void YieldEvents() override;
  void FontsMessage(const Text& text) override;
  void PickFontFile() override;
  void ErrorBox(const Text& text) override;
  void OpenFolder(const Text& path) override;
  void DoneMessage(const Text& text) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

 private:
  EditorSession& session_;
  MessageBoxes& boxes_;
  DesktopOpener& opener_;
  double openingWidth_ = kDistroNarrowTwips;
};

// Registers the dialog as the main window's "&Create Distribution Files...".
void RegisterDistribution(EditorWindows& windows);

}  // namespace zel
