#pragma once
// The settings pages of frmTools: "Tool Style" (the frame editor with its
// draggable handles), "Menu Config", "Quicklist", "Additional Options",
// "Help" and the icon and styles buttons of "Tool Creator". The window
// builds the pages' first controls; this adds the buttons and handlers and
// keeps the previews in step with ToolSettings, which holds the logic.
#include <QObject>

#include "platform/held_drag.h"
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
  QPushButton *updateTemplateButton = nullptr,
              *updateStretchButton = nullptr;  // "Update": template, stretch picture
  QPushButton *narrowBorderButton = nullptr, *widenBorderButton = nullptr, *borderColorButton = nullptr;
  // "Menu Config"
  QPushButton *sideMenuFontButton = nullptr, *saveTopMenuButton = nullptr;
  QPushButton *topForeButton = nullptr, *topBackButton = nullptr, *topForeSelButton = nullptr,
              *topBackSelButton = nullptr;
  QLabel* sideMenuBack = nullptr;  // the side-menu example's background
  QFrame* menuPreview = nullptr;
  // "Quicklist"
  QPushButton *quickBackButton = nullptr, *quickBorderButton = nullptr, *quickSelButton = nullptr,
              *quickFontButton = nullptr;
  // "Additional Options"
  QPushButton *startupButton = nullptr, *lockedImageButton = nullptr;
  // "Help"
  QPushButton* saveHelpButton = nullptr;
  // "Tool Creator"
  QPushButton *setIconButton = nullptr, *removeIconButton = nullptr, *stylesButton = nullptr;

  // Handlers, as the buttons call them.
  void ApplyStyleChecks();
  void UpdatePicture(PicturePick which);
  void BorderWidthStep(bool more);
  void SetBorderColor();
  void BackColorClick();
  void ApplyMenuChecks();
  void ColorClick(ColorButton which);
  void SideMenuFont();
  void QuickListFont();
  void SaveTopMenu();
  void AssignStartup();
  void RemoveIcon();
  void OpenStyles();
  // Shows the frame preview as the model holds it.
  void ShowFrame();

  // ToolSettingsHost.
  std::optional<int32_t> PickColor(int32_t current) override;
  int16_t PickFont(FontLook& choice) override;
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
  void ShowColors();
  void ShowSideMenuExample();
  void HandleDropped(QLabel* handle);

  ToolDesignerWindow& window_;
  ToolSettings pages_;
  HeldDrag drag_;  // a handle being dragged
};

}  // namespace zel
