#include "platform/font_faces.h"

#include <QFontDatabase>
#include <QListWidget>
#include <algorithm>

namespace zel {

QListWidgetItem* ListFaces(QListWidget* list, const QString& face) {
  QStringList faces = QFontDatabase::families();
  const bool installed = faces.contains(face);
  if (!installed && !face.trimmed().isEmpty()) faces << face;
  std::sort(faces.begin(), faces.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  list->clear();
  QListWidgetItem* stored = nullptr;
  for (const QString& name : faces) {
    auto* item = new QListWidgetItem(name);
    if (name == face && !face.trimmed().isEmpty()) {
      stored = item;
      if (!installed) {
        // Set apart, as the preview shows it in a stand-in face.
        QFont slanted = item->font();
        slanted.setItalic(true);
        item->setFont(slanted);
        item->setToolTip(QStringLiteral("Not installed on this computer; shown in a similar face"));
      }
    }
    list->addItem(item);
  }
  if (stored) list->setCurrentItem(stored);
  return stored;
}

}  // namespace zel
