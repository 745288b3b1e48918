#pragma once
// zFont ("Set Font"): the face, size, bold and italic of the game's text main
// menu. It reads the text-menu settings, writes them back on "Save" and has
// the designer rebuild its preview.
#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zel {

class MenuDesignerWindow;

class MenuFontDialog : public QDialog {
  Q_OBJECT
 public:
  explicit MenuFontDialog(MenuDesignerWindow& designer, QWidget* parent = nullptr);

  QListWidget *faceList = nullptr, *sizeList = nullptr;        // faces, sizes
  QCheckBox *boldCheck = nullptr, *italicCheck = nullptr;      // Bold, Italic
  QLabel *sampleLabel = nullptr, *noteLabel = nullptr;         // sample, note
  QPushButton *saveButton = nullptr, *cancelButton = nullptr;  // Save, Cancel

  void SetStuff();
  void Save();

 private:
  MenuDesignerWindow& designer_;
};

}  // namespace zel
