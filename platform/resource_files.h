#pragma once
// Taking a picked file into the application's resource folders (Res/uimages,
// Res/mp3) under its own title: what every picker of the designers does
// before it stores the title.
#include <QPixmap>
#include <QString>
#include <functional>
#include <string_view>

#include "core/text.h"

namespace zel {

enum class TakeStatus {
  Taken,        // the file stands in the folder under Title
  NotAccepted,  // the path fails the picker's test: nothing happens
  BadTitle,     // a title the project cannot store
  Failed,       // unreadable, or the copy failed
};

struct TakenFile {
  TakeStatus Status = TakeStatus::NotAccepted;
  Text Title;  // the model text of the file's title when taken
};

// Copies `picked` to Res/<folder>/<its title>, replacing a file of that
// name; a file picked from that folder itself is used as it stands.
// `accept` tests the path's bytes; `usable` (when given) the file itself.
TakenFile TakeResourceFile(const QString& picked, std::string_view folder,
                           const std::function<bool(std::string_view path)>& accept,
                           const std::function<bool(const QString& path)>& usable = {});

// The picture of Res/<folder> that a project names; empty when the name
// leaves no file there or the file is no picture.
QPixmap ResourcePicture(std::string_view folder, std::string_view name);

}  // namespace zel
