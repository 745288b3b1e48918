#pragma once
// ImageBaseDialog (form frmIBase): "Imagebase", the project's list of pictures in Res/uimages with
// a preview. The hub opens it to manage the list; the action editor to pick
// a picture, which comes back in the session's PickedImageName.
#include <QDialog>

#include "core/text.h"
#include "platform/shared_dialogs.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace zel {

class EditorSession;
class MessageBoxes;

class ImageBaseDialog : public QDialog {
  Q_OBJECT
 public:
  // centreOver, when given, is the main window's work area to centre over.
  ImageBaseDialog(EditorSession& session, MessageBoxes& boxes, OpenFileChooser chooser,
                  QWidget* parent = nullptr, QWidget* centreOver = nullptr);

  QListWidget* imageList = nullptr;
  QLabel* previewLabel = nullptr;
  QPushButton *addButton = nullptr, *removeButton = nullptr, *okButton = nullptr;

  void Add();
  void RemoveSelected();
  void Ok();
  void Preview();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FillList();
  EditorSession& session_;
  MessageBoxes& boxes_;
  OpenFileChooser chooser_;
  QWidget* centreOver_ = nullptr;
};

// The image picker of an image parameter: the chosen name, empty when none.
Text PickImage(EditorSession& session, QWidget* parent, MessageBoxes& boxes = DefaultMessageBoxes(),
               OpenFileChooser chooser = QtOpenFileChooser());

}  // namespace zel
