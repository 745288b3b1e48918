#pragma once
// What the action editor's source files share: the lists' item helpers and
// the flag that marks a rebuild of a list.
#include <QListWidget>
#include <string_view>

#include "actions/action_editor.h"
#include "platform/list_selection.h"
#include "platform/textcodec.h"

namespace zel {
// Inline, so the files that share these need no using-directive of their own
// (one would reach every file after it in a unity batch).
inline namespace action_editor_parts {

// The selected entry as model text; empty when none is selected.
inline Text SelectedEntry(const QListWidget* list) { return FromQt(SelectedText(list)); }

// Items the author typed ("Custom") or picked are taken whole; the fillers'
// items stand for a name (see ListItemValue).
constexpr int kTakenWhole = Qt::UserRole + 1;

inline void AddWhole(QListWidget* list, const Text& value) {
  auto* item = new QListWidgetItem(ToQt(value));
  item->setData(kTakenWhole, true);
  list->addItem(item);
}

inline bool SelectedIsWhole(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() && item->data(kTakenWhole).toBool();
}

inline ListItems ItemsOf(const QListWidget* list) {
  ListItems out;
  out.reserve(static_cast<size_t>(list->count()));
  for (int i = 0; i < list->count(); ++i) out.push_back(FromQt(list->item(i)->text()));
  return out;
}

inline void Fill(QListWidget* list, const ListItems& items) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(items.size()));
  for (const Text& t : items) texts << ToQt(t);
  list->addItems(texts);
}

inline void Select(QListWidget* list, int row) {
  if (row >= 0 && row < list->count()) list->setCurrentRow(row);
}

// A picker button's property: what it picks ("image", "general" or a tool).
constexpr char kTag[] = "Tag";

// Holds a flag up for a scope, whatever way the scope is left.
class FlagUp {
 public:
  explicit FlagUp(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~FlagUp() { flag_ = was_; }
  FlagUp(const FlagUp&) = delete;
  FlagUp& operator=(const FlagUp&) = delete;

 private:
  bool& flag_;
  bool was_;
};

}  // namespace action_editor_parts
}  // namespace zel
