#include "platform/font_faces.h"

#include <QFontDatabase>
#include <QListWidget>
#include <algorithm>

namespace zel {

namespace {

// Where ListFaces keeps the stored spelling on the stored face's entry.
constexpr int kStoredFaceRole = Qt::UserRole;

// The installed family `face` names: the same spelling, or else the first one
// equal without regard to case. Empty for none.
QString InstalledFamily(const QStringList& families, const QString& face) {
  if (families.contains(face)) return face;
  for (const QString& family : families)
    if (QString::compare(family, face, Qt::CaseInsensitive) == 0) return family;
  return {};
}

}  // namespace

QListWidgetItem* ListFaces(QListWidget* list, const QString& face) {
  QStringList faces = QFontDatabase::families();
  const bool blank = face.trimmed().isEmpty();
  const QString family = blank ? QString() : InstalledFamily(faces, face);
  const bool installed = !family.isEmpty();
  if (!installed && !blank) faces << face;
  const QString entry = installed ? family : face;
  std::sort(faces.begin(), faces.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  list->clear();
  QListWidgetItem* stored = nullptr;
  for (const QString& name : faces) {
    auto* item = new QListWidgetItem(name);
    if (!blank && !stored && name == entry) {
      stored = item;
      item->setData(kStoredFaceRole, face);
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

QString SelectedFace(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  if (!item || !item->isSelected()) return {};
  const QVariant stored = item->data(kStoredFaceRole);
  return stored.isValid() ? stored.toString() : item->text();
}

}  // namespace zel
