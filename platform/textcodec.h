#pragma once
// The one conversion between model texts (Windows-1252 bytes) and QString.
#include <QString>
#include <string>
#include <string_view>

namespace zel {

QString ToQt(std::string_view cp1252);
// Characters Windows-1252 cannot hold become "?".
std::string FromQt(const QString& text);

}  // namespace zel
