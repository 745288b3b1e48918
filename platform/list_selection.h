#pragma once
// The text of a list box's selected entry, as the dialogs read it back.
#include <QListWidget>

namespace zel {

// Empty when no entry is selected (a current entry alone does not count).
inline QString SelectedText(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() ? item->text() : QString();
}

}  // namespace zel
