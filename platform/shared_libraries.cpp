/*
 * Runs the external tools ldd and strip through Run, and only a normal exit with code 0 counts as
 * success. ProgramLibraries turns ldd's standard output into name and path pairs, line by line.
 */
#include "platform/shared_libraries.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>

namespace zel {

namespace {

// Runs a program with its arguments, each passed as one: no shell sees them.
bool Run(const QString& program, const QStringList& args, QByteArray* out = nullptr) {
  QProcess p;
  p.start(program, args);
  // A program that cannot start fails here too, since waitForFinished then returns false; a run
  // longer than 60000 ms is given up the same way.
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return false;
  if (out) *out = p.readAllStandardOutput();
  return true;
}

}  // namespace

std::vector<SharedLibrary> ProgramLibraries(const std::string& file) {
  std::vector<SharedLibrary> out;
  QByteArray text;
  if (!Run(QStringLiteral("ldd"), {QString::fromStdString(file)}, &text)) return out;
  // Only lines with "=>" match. Group 1 is the name and group 2 the path, which may be empty; a
  // trailing load address is optional. Any other line is skipped.
  static const QRegularExpression line(QStringLiteral(R"(^\s*(\S+)\s*=>\s*(\S*)\s*(\(0x[0-9a-f]+\))?)"));
  const QStringList lines = QString::fromLocal8Bit(text).split(QLatin1Char('\n'));
  for (const QString& l : lines) {
    QRegularExpressionMatch m = line.match(l);
    if (!m.hasMatch()) continue;
    QString path = m.captured(2);
    if (path == QStringLiteral("not")) path.clear();  // "=> not found"
    out.push_back({m.captured(1).toStdString(), path.toStdString()});
  }
  return out;
}

std::string QtPluginsFolder() { return QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString(); }

bool StripProgram(const std::string& from, const std::string& to) {
  return Run(QStringLiteral("strip"), {QStringLiteral("--strip-all"), QStringLiteral("-o"),
                                       QString::fromStdString(to), QString::fromStdString(from)});
}

}  // namespace zel
