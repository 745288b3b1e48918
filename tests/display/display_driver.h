#pragma once
// A real X server for tests that look at what a program shows: Xvfb on a
// free display number, screenshots of its root window (ImageMagick's
// `import`) and pixel counts on them.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>

namespace zel::testing {

// True when every program named is on the PATH.
inline bool HavePrograms(std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (QStandardPaths::findExecutable(QString::fromLatin1(n)).isEmpty()) return false;
  return true;
}

class XServer {
 public:
  // Starts Xvfb with one screen of the size given; Display() is empty when
  // it did not come up.
  explicit XServer(int width = 800, int height = 600) {
    // -displayfd 1: the server picks a free display and prints its number.
    server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                          QStringLiteral("-screen"), QStringLiteral("0"),
                                          QStringLiteral("%1x%2x24").arg(width).arg(height),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server_.waitForStarted(10000)) return;
    QByteArray out;
    while (!out.contains('\n') && server_.waitForReadyRead(20000)) out += server_.readAllStandardOutput();
    bool ok = false;
    const int n = out.trimmed().toInt(&ok);
    if (ok) display_ = QStringLiteral(":%1").arg(n);
  }
  ~XServer() {
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
    server_.waitForFinished(5000);
  }
  const QString& Display() const { return display_; }

  // The root window as a picture; a null image when `import` failed.
  QImage Screenshot() const {
    const QString file = dir_.filePath(QStringLiteral("screen.png"));
    QProcess p;
    p.start(QStringLiteral("import"), {QStringLiteral("-display"), display_, QStringLiteral("-window"),
                                       QStringLiteral("root"), file});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return {};
    return QImage(file);
  }
  // Saves the last look for a person to open when a test fails.
  QString Keep(const QImage& image, const QString& name) const {
    const QString file = QDir::temp().filePath(name);
    image.save(file);
    return file;
  }

 private:
  QProcess server_;
  QString display_;
  QTemporaryDir dir_;
};

// Pixels within `tolerance` of the colour in each channel.
inline int CountNear(const QImage& image, QColor colour, int tolerance = 12) {
  int n = 0;
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if (std::abs(qRed(row[x]) - colour.red()) <= tolerance &&
          std::abs(qGreen(row[x]) - colour.green()) <= tolerance &&
          std::abs(qBlue(row[x]) - colour.blue()) <= tolerance)
        ++n;
  }
  return n;
}

}  // namespace zel::testing
