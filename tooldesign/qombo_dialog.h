#pragma once
// zQombo1, "Qombo!": the tool being designed, drawn without its qonsoles,
// under an orange box the author drags to where a prebuilt group of elements
// should go; seven group types to choose from, with small samples. "Add
// Qombo!" has the tool designer build the chosen group at the box's place.
#include <QDialog>
#include <array>
#include <functional>

#include "platform/held_drag.h"
#include "tooldesign/design_canvas_view.h"
#include "tooldesign/model/designer.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zel {

class QomboDialog : public QDialog {
  Q_OBJECT
 public:
  // `add` builds the group (the designer window shows it at once); none:
  // the designer's AddQombo alone.
  using AddGroup = std::function<void(int16_t type, const QomboWidths& widths)>;
  QomboDialog(ToolDesigner& designer, AddGroup add = {}, QWidget* parent = nullptr);

  QFrame* drawingFrame = nullptr;
  DesignCanvasView* drawing = nullptr;
  QLabel* dragBox = nullptr;
  QLineEdit *leftBox = nullptr, *topBox = nullptr;
  // The text samples of types 1, 2 and 6.
  QLineEdit *typeOneSample = nullptr, *typeTwoSample = nullptr, *typeSixSample = nullptr;
  std::array<QRadioButton*, 7> typeOptions{};
  QPushButton *addButton = nullptr, *cancelButton = nullptr;

  // The box was let go with its corner there (twips of the drawing): it
  // comes to rest on the grid, negative places kept.
  void BoxDropped(float left, float top);
  float BoxLeft() const { return left_; }
  void AddClick();  // "Add Qombo!"
  QomboWidths SampleWidths() const;
  const DesignCanvas& Drawing() const { return canvas_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DrawTool();
  void PlaceBox(float left, float top);
  void ShowBoxPlace();

  ToolDesigner& designer_;
  AddGroup add_;
  DesignCanvas canvas_;
  float left_ = 240, top_ = 120;
  HeldDrag drag_;  // the placement box being dragged
};

}  // namespace zel
