// libFuzzer target: any bytes as a player profile; when the first byte is
// even, the rest are plain lines that are scrambled as the writer does, so
// the fuzzer reaches the records themselves. What loads must survive
// being saved and loaded again unchanged: a value or a name the reader
// accepted never turns into other records on the next load.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/files.h"
#include "core/model.h"
#include "core/text.h"
#include "script/profiles.h"

namespace {

namespace fs = std::filesystem;

class Screen : public zel::ProfileScreen {
 public:
  std::vector<zel::Text> captions = std::vector<zel::Text>(6);
  std::vector<bool> locks = std::vector<bool>(6);
  int QuickListCount() const override { return static_cast<int>(captions.size()); }
  zel::Text QuickListCaption(int i) const override { return captions.at(i - 1); }
  void SetQuickListCaption(int i, const zel::Text& c) override { captions.at(i - 1) = c; }
  int LockIconCount() const override { return static_cast<int>(locks.size()); }
  bool LockIconShown(int i) const override { return locks.at(i - 1); }
  void SetLockIconShown(int i, bool shown) override { locks.at(i - 1) = shown; }
};

void Put(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The application folder the profiles are written in, removed when the run
// ends (before the path itself, which was made first).
const fs::path& Folder() {
  static const fs::path root = fs::temp_directory_path() / ("zel_profile_fuzz_" + std::to_string(getpid()));
  static const bool made = [] {
    fs::create_directories(root / "Saved");
    zel::SetAppFolder(root.string());
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(Folder(), ignored);
    });
    return true;
  }();
  (void)made;
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path path = Folder() / "Saved" / "Fuzz.vqx";
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!bytes.empty() && bytes[0] % 2 == 0) {
    zel::Text file;
    for (const zel::Text& line : zel::SplitLines(bytes.substr(1)))
      file += zel::ScrambleProfileLine(line) + "\r\n";
    Put(path, file);
  } else {
    Put(path, bytes);
  }
  static zel::GameTables first, second;
  first.ClearRuntimeVariables();
  first.UnreadProfilePath.clear();
  Screen screen;
  if (!zel::LoadProfile(path.string(), first, &screen)) return 0;

  zel::Text saved = zel::ProfileText("Fuzz", first, &screen);
  Put(path, saved);
  second.ClearRuntimeVariables();
  second.UnreadProfilePath.clear();
  Screen again;
  if (!zel::LoadProfile(path.string(), second, &again)) std::abort();
  for (int i = 1; i <= first.RuntimeVariables.Size; ++i) {
    // The writer trims names and values, as the reader does.
    const zel::Row2& a = first.RuntimeVariables[i];
    if (zel::Trim(a[0]).empty()) continue;
    bool found = false;
    for (int j = 1; j <= second.RuntimeVariables.Size && !found; ++j) found = second.RuntimeVariables[j] == a;
    if (!found) std::abort();
  }
  if (again.locks != screen.locks) std::abort();
  return 0;
}
