/*
 * Keeps each hub window's factory and kind by id, and the sub-window of each modeless one that has
 * been shown. Show builds a modal window anew for every use and runs it to its end. A modeless one
 * is built again only when Standing rejects its kept sub-window.
 */
#include "editor/editor_windows.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "editor/main_window.h"

namespace zel {

void EditorWindows::Register(EditorWindowId id, bool modal, Factory make) {
  entries_[id] = Entry{modal, std::move(make)};
}

bool EditorWindows::Modal(EditorWindowId id) const {
  auto it = entries_.find(id);
  return it != entries_.end() && it->second.Modal;
}

bool EditorWindows::Show(EditorWindowId id, EditorMainWindow& main) {
  auto it = entries_.find(id);
  if (it == entries_.end() || !it->second.Make) return false;
  if (it->second.Modal) {
    // unique_ptr deletes the modal window when Show returns; content that is not a QDialog is
    // deleted without being shown.
    std::unique_ptr<QWidget> w(it->second.Make(main));
    if (auto* d = qobject_cast<QDialog*>(w.get())) d->exec();
    return true;
  }
  QPointer<QMdiSubWindow>& sub = instances_[id];
  if (!main.Standing(sub)) {
    QWidget* content = it->second.Make(main);
    if (!content) return false;
    sub = main.AddSubWindow(content);
  }
  sub->show();
  sub->raise();
  main.Area->setActiveSubWindow(sub);
  return true;
}

QMdiSubWindow* EditorWindows::Instance(EditorWindowId id) const {
  auto it = instances_.find(id);
  if (it == instances_.end() || !it->second) return nullptr;
  QMdiArea* area = it->second->mdiArea();
  // A QPointer clears itself when its window is deleted; the list check also drops a sub-window
  // its area no longer lists.
  return area && area->subWindowList().contains(it->second.data()) ? it->second.data() : nullptr;
}

}  // namespace zel
