#pragma once
// The settings pages of frmTools: "Tool Style" (the frame editor with its
// draggable handles), "Menu Config", "Quicklist", "Additional Options",
// "Help" and the icon and styles buttons of "Tool Creator". The window
// builds the pages' first controls; this adds the buttons and handlers and
// keeps the previews in step with ToolSettings, which holds the logic.
#include <QObject>
#include <QPoint>

#include "tooldesign/model/tool_settings.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace zel {

class ToolDesignerWindow;

class ToolSettingsPages : public QObject, public ToolSettingsHost {
  Q_OBJECT
 public:
  explicit ToolSettingsPages(ToolDesignerWindow& window);

  // After the window's load: the previews from the stored settings.
  void Loaded();
  ToolSettings& Pages() { return pages_; }

  // "Tool Style"
  QPushButton *Command1 = nullptr, *Command5 = nullptr;  // "Update": template, stretch picture
  QPushButton *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
  // "Menu Config"
  QPushButton *Command11 = nullptr, *Command9 = nullptr;
  QPushButton *Command23 = nullptr, *Command24 = nullptr, *Command25 = nullptr, *Command12 = nullptr;
  QLabel* Label8 = nullptr;  // the side-menu example's background
  QFrame* Picture5 = nullptr;
  // "Quicklist"
  QPushButton *Command26 = nullptr, *Command27 = nullptr, *Command29 = nullptr, *Command28 = nullptr;
  // "Additional Options"
  QPushButton *Command19 = nullptr, *Command18 = nullptr;
  // "Help"
  QPushButton* Command30 = nullptr;
  // "Tool Creator"
  QPushButton *Command15 = nullptr, *Command17 = nullptr, *Command10 = nullptr;

  // Handlers, as the buttons call them.
  void SetVis();
  void UpdatePicture(PicturePick which);
  void BorderWidthStep(bool more);
  void SetBorderColor();
  void BackColourClick();
  void SetOpt();
  void ColourClick(ColourButton which);
  void SideMenuFont();
  void QuickListFont();
  void SaveTopMenu();
  void AssignStartup();
  void RemoveIcon();
  void OpenStyles();
  // Shows the frame preview as the model holds it.
  void ShowFrame();

  // ToolSettingsHost.
  std::optional<int32_t> PickColour(int32_t current) override;
  int16_t PickFont(FontChoice& choice) override;
  Text PickPictureFile() override;
  bool DecodesAsPicture(std::string_view path) override;
  std::optional<std::pair<int32_t, int32_t>> PictureSize(std::string_view path) override;
  void Inform(std::string_view title, std::string_view text) override;
  void EditAction(ActionEditorCall& call) override;
  void DoEvents() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildButtons();
  void Connect();
  void ShowColours();
  void ShowLabel7();
  void HandleDropped(QLabel* handle);

  ToolDesignerWindow& w_;
  ToolSettings pages_;
  QLabel* dragging_ = nullptr;
  QPoint grab_;
};

}  // namespace zel
