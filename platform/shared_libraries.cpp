#include "platform/shared_libraries.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>

namespace zel {

std::vector<SharedLibrary> ProgramLibraries(const std::string& file) {
  std::vector<SharedLibrary> out;
  QProcess ldd;
  // The path goes as one argument: no shell ever sees it.
  ldd.start(QStringLiteral("ldd"), {QString::fromStdString(file)});
  if (!ldd.waitForFinished(30000) || ldd.exitStatus() != QProcess::NormalExit || ldd.exitCode() != 0)
    return out;
  static const QRegularExpression line(QStringLiteral(R"(^\s*(\S+)\s*=>\s*(\S*)\s*(\(0x[0-9a-f]+\))?)"));
  const QStringList lines = QString::fromLocal8Bit(ldd.readAllStandardOutput()).split(QLatin1Char('\n'));
  for (const QString& l : lines) {
    QRegularExpressionMatch m = line.match(l);
    if (!m.hasMatch()) continue;
    QString path = m.captured(2);
    if (path == QStringLiteral("not")) path.clear();  // "=> not found"
    out.push_back({m.captured(1).toStdString(), path.toStdString()});
  }
  return out;
}

std::string XcbPlatformPlugin() {
  const QString path = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqxcb.so");
  return QFileInfo::exists(path) ? path.toStdString() : std::string();
}

}  // namespace zel
