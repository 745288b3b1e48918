#pragma once
// The editor's shared modal dialogs and the wrappers that open them:
// a text editor, a list editor and a font and colour chooser. They talk to
// their callers through a DialogExchange.
#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/dialogs.h"
#include "platform/messageboxes.h"

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zel {

// "Get Text Data": one text of several lines. "Ok", Enter and Esc keep the
// edit; only the close box discards it. Shift+Enter starts a new line.
class TextEditorDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TextEditorDialog(DialogExchange& exchange, QWidget* parent = nullptr);
  QPlainTextEdit* textEdit = nullptr;
  QLabel* hintLabel = nullptr;
  QPushButton* okButton = nullptr;
  void Accept();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void SelectAll();
  DialogExchange& exchange_;
};

// "Get List Data": an ordered list of items, at most 200 added by hand.
class ListEditorDialog : public QDialog {
  Q_OBJECT
 public:
  ListEditorDialog(DialogExchange& exchange, MessageBoxes& boxes, QWidget* parent = nullptr);
  QListWidget* itemList = nullptr;
  QPushButton *okButton = nullptr, *addButton = nullptr, *removeButton = nullptr, *clearAllButton = nullptr,
              *moveUpButton = nullptr, *moveDownButton = nullptr;

  void AddItem();
  void RemoveItem();
  void ClearAll();
  void MoveItemUp();
  void MoveItemDown();
  void Accept();
  ListItems Items() const;

 private:
  DialogExchange& exchange_;
  MessageBoxes& boxes_;
};

// Chooses a colour starting from the given model colour; nothing when cancelled.
using ColorChooser = std::function<std::optional<int32_t>(int32_t current, QWidget* parent)>;
ColorChooser QtColorChooser();

// Chooses a file to open: its path, nothing when cancelled. The filter shows
// its caption and offers the files whose names match one of the patterns,
// in any case.
struct OpenFileFilter {
  QString Caption;       // "Image Files (bmp, gif, jpg, png)"
  QStringList Patterns;  // "*.bmp", "*.jp*", ...
};
using OpenFileChooser = std::function<std::optional<QString>(const OpenFileFilter& filter, QWidget* parent)>;
OpenFileChooser QtOpenFileChooser();
// What every picture picker offers: .bmp, .gif, .jp* and .png files.
OpenFileFilter PictureFileFilter();

// "Select Font": face, size, bold, italic, underline, colours and alignment
// with a live preview; the exchange's Font follows the preview from the moment the
// dialog stands, FontChoiceResult is 1 only after "Save". The face is the
// preview's as Qt reports it once the author picks one; until then it is the
// face the dialog opened with, installed or not.
class FontDialog : public QDialog {
  Q_OBJECT
 public:
  FontDialog(DialogExchange& exchange, ColorChooser chooser = QtColorChooser(), QWidget* parent = nullptr);
  QListWidget *faceList = nullptr, *sizeList = nullptr;
  QCheckBox *boldCheck = nullptr, *italicCheck = nullptr, *underlineCheck = nullptr;
  QRadioButton *alignLeftOption = nullptr, *alignCenterOption = nullptr, *alignRightOption = nullptr;
  QPushButton *foreColorSwatch = nullptr, *backColorSwatch = nullptr;
  QFrame* previewPanel = nullptr;
  QLabel* previewLabel = nullptr;
  QPushButton *saveButton = nullptr, *cancelButton = nullptr;

  void LoadFromLabel();
  void SetLabel();

 private:
  void ChooseColor(QPushButton* swatch, int32_t& color);
  DialogExchange& exchange_;
  ColorChooser chooser_;
  bool loading_ = false;
  int32_t foreColor_ = 0, backColor_ = 0;
  Text storedFace_;  // the face opened with, Verdana for none
};

// A colour swatch button filled with the colour and framed, so it stands
// out from the dialog whatever the colour.
void PaintColorSwatch(QPushButton* swatch, int32_t color);

// Runs a dialog modally; tests replace nothing here and drive the dialog
// through the event loop while it runs.
int RunModal(QDialog& dialog);

// The edited text: the text passed in unless the dialog stored another.
Text EditTextDialog(DialogExchange& exchange, std::string_view text, QWidget* parent = nullptr);
// Edits the list box's items in place; the items come back trimmed and
// without empty ones even when the dialog is closed without "Ok".
void EditListDialog(DialogExchange& exchange, QListWidget* list, MessageBoxes& boxes = DefaultMessageBoxes(),
                    QWidget* parent = nullptr);
// Copies the control's font and colours into the exchange's Font, shows the font
// dialog and returns FontChoiceResult (1 OK, 14 cancelled). The caller
// applies the Font itself. Colours come from the control's "ForeColor" and
// "BackColor" properties when it has them, else from its palette.
int16_t PickFont(DialogExchange& exchange, QWidget* control, bool useFontObject = false,
                 ColorChooser chooser = QtColorChooser(), QWidget* parent = nullptr);
// The same on a stored look: shows the font dialog from `look` and puts the
// dialog's last values back into it, also when cancelled; returns
// FontChoiceResult.
int16_t PickFontLook(DialogExchange& exchange, FontLook& look, ColorChooser chooser = QtColorChooser(),
                     QWidget* parent = nullptr);

}  // namespace zel
