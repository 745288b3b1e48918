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
  // `index` is the label's slot (LabelEditorIndex).
  LabelEditorDialog(MenuDesignerWindow& designer, int16_t index, QWidget* parent = nullptr);

  QLineEdit *Text2 = nullptr, *Text1 = nullptr;
  QListWidget *List1 = nullptr, *List2 = nullptr;
  QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check4 = nullptr, *Check3 = nullptr;
  QPushButton *Picture1 = nullptr, *Picture2 = nullptr;  // back and text colour swatches
  QLabel* Label5 = nullptr;                              // the sample
  QPushButton *Command2 = nullptr, *Command1 = nullptr, *Command3 = nullptr;  // Save, Cancel, Delete

  void LoadLabel();
  void SetPrev();
  void Save();
  void Delete();
  int32_t BackColour() const { return back_; }
  int32_t ForeColour() const { return fore_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ChooseColour(QPushButton* swatch, int32_t& colour);
  MenuDesignerWindow& designer_;
  int16_t index_;
  int32_t back_ = 0, fore_ = 0;
};

}  // namespace zel
