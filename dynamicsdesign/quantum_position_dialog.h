#pragma once
// "Quantum Lock - Position Override" (zQuantumLock): the editor's modal
// dialog in which the author picks where a dynamic stands at run time, one
// of nine places on a mock screen plus two optional offsets. It knows
// nothing of the dynamic; Save answers the position text, Cancel and the
// close box "". A fresh dialog per opening.
#include <QDialog>
#include <array>

#include "core/text.h"

class QLineEdit;
class QPushButton;
class QFrame;

namespace zel {

inline constexpr int32_t kChosenPositionColor = 49152;
inline constexpr int32_t kOtherPositionColor = 15919841;

class QuantumPositionDialog : public QDialog {
 public:
  explicit QuantumPositionDialog(QWidget* parent = nullptr);

  const Text& Result() const { return result_; }
  int16_t SelectedPosition = 1;

  void PositionClicked(int index);
  void Save();
  void Cancel();

  QFrame* mockScreen = nullptr;
  std::array<QPushButton*, 9> positionButtons{};
  QLineEdit *leftOffsetEdit = nullptr, *topOffsetEdit = nullptr;
  QPushButton *saveButton = nullptr, *cancelButton = nullptr;  // Save, Cancel

  void reject() override;

 private:
  Text result_;
};

// Opens a fresh dialog modally; the position text, "" when cancelled.
Text RunQuantumPositionDialog(QWidget* parent = nullptr);

}  // namespace zel
