#include "platform/option_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "platform/textcodec.h"

namespace zel {

namespace {
// Keys are written as one path segment: "/" would open a sub-group.
QString KeyPath(std::string_view section, std::string_view key) {
  QString k = ToQt(key);
  k.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
  return ToQt(section) + QLatin1Char('/') + k;
}
}  // namespace

QString QtOptionStore::FileFor(std::string_view application) {
  QString name = ToQt(LowerCase(application));
  if (name.trimmed().isEmpty()) return {};
  // The project name becomes a file name: percent-encoding "/", "." and
  // friends keeps it inside the folder, visible, and distinct from others.
  QString file = QString::fromLatin1(QUrl::toPercentEncoding(name, " ", "."));
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
  return base + QStringLiteral("/zelvorn/") + file + QStringLiteral(".conf");
}

std::optional<Text> QtOptionStore::Read(std::string_view application, std::string_view section,
                                        std::string_view key) {
  QString file = FileFor(application);
  if (file.isEmpty()) return std::nullopt;
  QSettings s(file, QSettings::IniFormat);
  QVariant v = s.value(KeyPath(section, key));
  if (!v.isValid()) return std::nullopt;
  return FromQt(v.toString());
}

void QtOptionStore::Write(std::string_view application, std::string_view section, std::string_view key,
                          std::string_view value) {
  QString file = FileFor(application);
  if (file.isEmpty()) return;
  QSettings s(file, QSettings::IniFormat);
  s.setValue(KeyPath(section, key), ToQt(value));
  s.sync();
}

}  // namespace zel
