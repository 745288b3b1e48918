// The build's staging of the shipped application tree (assets/) beside the
// programs, as package managers keep configuration files: a shipped file goes
// where the application folder holds none, or holds exactly what the last
// staging put there (kept in a record folder of the build's own); a file
// changed there (an author's saved project, a picture or tune replaced under
// its name) stays, even when the shipped one changed too.
//
//   zelvorn_stage <shipped folder> <application folder> <record folder>
#include <sys/stat.h>

#include <iostream>

#include "core/files.h"
#include "core/folder_walk.h"

namespace {

using zel::Text;

enum class Standing { None, File, Other };

Standing StandingAt(const Text& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return Standing::None;
  return S_ISREG(st.st_mode) ? Standing::File : Standing::Other;
}

bool SameBytes(const Text& a, const Text& b) {
  Text x, y;
  return zel::ReadFileBytes(a, x) == zel::FileRead::Done && zel::ReadFileBytes(b, y) == zel::FileRead::Done &&
         x == y;
}

// A file staged, or its record; a record that stands as the copy would
// leave it is not written again, so a build that stages nothing new writes
// nothing.
bool PutCopy(const Text& from, const Text& to, zel::EqualCopy equal = zel::EqualCopy::Rewrite) {
  return zel::MakeFolder(to.substr(0, to.rfind('/'))) && zel::CopyFileTo(from, to, zel::Flush::ToDisk, equal);
}

struct Stager {
  Text shipped, app, record;
  bool failed = false;

  void Fail(const Text& what) {
    std::cerr << "zelvorn_stage: could not stage " << what << "\n";
    failed = true;
  }

  void Stage(const Text& path) {
    const Text from = zel::JoinPath(shipped, path);
    // The place as the programs find it, whatever its case.
    const Text to = zel::NativePath(zel::JoinPath(app, path));
    const Text last = zel::JoinPath(record, path);
    const Standing standing = StandingAt(to);
    if (standing == Standing::Other) {
      std::cout << "Kept, not a file the build put there: " << to << "\n";
      return;
    }
    if (standing == Standing::File && !SameBytes(to, from)) {
      if (StandingAt(last) != Standing::File || !SameBytes(to, last)) {
        std::cout << "Kept as changed there (the shipped file differs): " << to << "\n";
        return;
      }
      if (zel::IsReadOnlyFile(to)) {
        std::cout << "Kept, read-only (the shipped file differs): " << to << "\n";
        return;
      }
      if (!PutCopy(from, to)) return Fail(to);
    } else if (standing == Standing::None && !PutCopy(from, to)) {
      return Fail(to);
    }
    if (!PutCopy(from, last, zel::EqualCopy::Keep)) Fail(last);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: zelvorn_stage <shipped folder> <application folder> <record folder>\n";
    return 2;
  }
  Stager stager{argv[1], argv[2], argv[3]};
  zel::PassedOver passedOver;
  const bool whole = zel::WalkFolder(
      stager.shipped,
      [&](const zel::FolderEntry& e) {
        if (e.kind == zel::EntryKind::File) stager.Stage(e.path);
        return zel::WalkStep::Into;
      },
      &passedOver);
  if (!whole)
    stager.Fail(zel::JoinPath(stager.shipped, passedOver.path) +
                (passedOver.tooDeep ? " (too deep to walk)" : " (could not be read)"));
  return stager.failed ? 1 : 0;
}
