#pragma once
// zLabelEditor ("Label Editor"): one free label of the menu screen, its text,
// tag, font, styles, transparency and colours, changed or deleted. It edits
// the store's label and its MenuLabelTable record together.
#include <QDialog>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zel {

class MenuDesignerWindow;

inline constexpr char kLabelTextNeeded[] = "You must enter some text for this label.";
inline constexpr char kDeleteLabel[] = "Are you sure you want to delete this label?";

class LabelEditorDialog : public QDialog {
  Q_OBJECT
 public:
  // `index` is the slot of the label it edits.
  LabelEditorDialog(MenuDesignerWindow& designer, int16_t index, QWidget* parent = nullptr);

  QLineEdit *captionEdit = nullptr, *tagEdit = nullptr;
  QListWidget *fontList = nullptr, *sizeList = nullptr;
  QCheckBox *boldCheck = nullptr, *italicCheck = nullptr, *underlineCheck = nullptr,
            *transparentCheck = nullptr;
  QPushButton *backColorSwatch = nullptr, *foreColorSwatch = nullptr;  // back and text colour swatches
  QLabel* sampleLabel = nullptr;                                       // the sample
  QPushButton *saveButton = nullptr, *cancelButton = nullptr,
              *deleteButton = nullptr;  // Save, Cancel, Delete

  void LoadLabel();
  void ShowSample();
  void Save();
  void Delete();
  int32_t BackColor() const { return back_; }
  int32_t ForeColor() const { return fore_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ChooseColor(QPushButton* swatch, int32_t& color);
  MenuDesignerWindow& designer_;
  int16_t index_;
  int32_t back_ = 0, fore_ = 0;
};

}  // namespace zel
