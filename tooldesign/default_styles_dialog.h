#pragma once
// frmStyles, "Default Styles": one page per element kind with a sample in
// the kind's default style, drawn on the tools' back colour, and
// "Configure..." to change it through the font dialog. The button page adds
// the mouse-over colour swatch. Only the project's DefStyle settings change.
#include <QDialog>
#include <array>

#include "tooldesign/model/default_styles.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace zel {

class ElementButton;

class DefaultStylesDialog : public QDialog {
  Q_OBJECT
 public:
  DefaultStylesDialog(ProjectSettings& settings, ToolSettingsHost& host, QWidget* parent = nullptr);

  QTabWidget* SSTab1 = nullptr;
  std::array<QFrame*, 5> Picture1{};  // the sample panels, in page order
  QListWidget* List1 = nullptr;
  ElementButton* btn = nullptr;
  QLabel* Label9 = nullptr;
  QLineEdit* txt = nullptr;
  QFrame* qbox = nullptr;
  QLabel* vq = nullptr;
  QFrame* Picture2 = nullptr;  // "Forecolor change on mouseover"
  // "Configure..." of the pages: Command2 list, Command5 button,
  // Command3 label, Command4 text, Command6 qonsole.
  QPushButton *Command2 = nullptr, *Command5 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
              *Command6 = nullptr;
  QPushButton* Command1 = nullptr;  // "Close"

  void Configure(StyleKind kind);
  void PickBackColor2();
  const StyleSample& Sample(StyleKind kind) const { return samples_[static_cast<int>(kind)]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowSample(StyleKind kind);

  ProjectSettings& settings_;
  ToolSettingsHost& host_;
  std::array<StyleSample, 5> samples_{};
};

}  // namespace zel
