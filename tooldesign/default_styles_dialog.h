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

  QTabWidget* styleTabs = nullptr;
  std::array<QFrame*, 5> samplePanels{};  // the sample panels, in page order
  QListWidget* sampleList = nullptr;
  ElementButton* sampleButton = nullptr;
  QLabel* sampleLabel = nullptr;
  QLineEdit* sampleText = nullptr;
  QFrame* sampleQonsole = nullptr;
  QLabel* qonsoleCaption = nullptr;
  QFrame* hoverColorBox = nullptr;  // "Forecolor change on mouseover"
  // "Configure..." of the pages: list, button, label, text and qonsole.
  QPushButton *configureListButton = nullptr, *configureButtonButton = nullptr,
              *configureLabelButton = nullptr, *configureTextButton = nullptr,
              *configureQonsoleButton = nullptr;
  QPushButton* closeButton = nullptr;  // "Close"

  void Configure(StyleKind kind);
  void PickHoverColor();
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
