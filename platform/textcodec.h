#pragma once
// The one conversion between model texts (Windows-1252 bytes) and QString.
#include <QString>
#include <string>
#include <string_view>

namespace zel {

QString ToQt(std::string_view cp1252);
// Characters Windows-1252 cannot hold become "?".
std::string FromQt(const QString& text);
// A model text whose CR LF pairs a widget shows as line breaks.
QString ToQtLines(std::string_view cp1252);

// A file-system path as Qt takes it. Paths are bytes in the system's own
// encoding (UTF-8 here), not model texts: "/home/josé" must stay itself.
QString ToQtPath(std::string_view path);

}  // namespace zel
