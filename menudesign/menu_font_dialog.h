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

  QListWidget *List1 = nullptr, *List2 = nullptr;  // faces, sizes
  QCheckBox *Check1 = nullptr, *Check2 = nullptr;  // Bold, Italic
  QLabel *l = nullptr, *Label2 = nullptr;          // sample, note
  QPushButton *Command1 = nullptr, *Command2 = nullptr;  // Save, Cancel

  void SetStuff();
  void Save();

 private:
  MenuDesignerWindow& designer_;
};

}  // namespace zel
