// The fuzz targets' main where libFuzzer is not linked (GCC, the test
// command's sanitizer build): every file named on the command line goes once
// through the target, as libFuzzer runs the files it is given, and a folder
// stands for every file below it. A sanitizer report or a target's abort
// ends the run by itself; a file that cannot be read fails it, and so does a
// run with no file at all, which would otherwise pass on nothing.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Defined by a target that sets itself up once (play_fuzz starts Qt there).
extern "C" [[gnu::weak]] int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

// The files an argument names, sorted where it is a folder; false with a
// message when it names nothing that can be walked.
bool CollectInputs(const fs::path& path, std::vector<fs::path>& inputs) {
  std::error_code error;
  if (!fs::is_directory(path, error)) {
    inputs.push_back(path);
    return true;
  }
  std::vector<fs::path> found;
  for (fs::recursive_directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error)) found.push_back(it->path());
  }
  if (error) {
    std::fprintf(stderr, "cannot walk %s: %s\n", path.c_str(), error.message().c_str());
    return false;
  }
  std::sort(found.begin(), found.end());
  inputs.insert(inputs.end(), found.begin(), found.end());
  return true;
}

// The file's bytes, or nothing with a message when it cannot be read whole.
std::optional<std::string> ReadInput(const fs::path& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) {
    std::fprintf(stderr, "cannot read %s: %s\n", path.c_str(), std::strerror(errno));
    return std::nullopt;
  }
  std::string bytes;
  char block[65536];
  for (size_t n; (n = std::fread(block, 1, sizeof block, file.get())) > 0;) bytes.append(block, n);
  if (std::ferror(file.get())) {
    std::fprintf(stderr, "cannot read %s: %s\n", path.c_str(), std::strerror(errno));
    return std::nullopt;
  }
  return bytes;
}

// One input through the target, in a block of exactly its size, so that a
// read past the end meets the sanitizer's guard.
bool RunInput(const fs::path& path) {
  const std::optional<std::string> bytes = ReadInput(path);
  if (!bytes) return false;
  const auto data = std::make_unique<uint8_t[]>(bytes->size());
  std::memcpy(data.get(), bytes->data(), bytes->size());
  std::fprintf(stderr, "Running: %s\n", path.c_str());
  const int result = LLVMFuzzerTestOneInput(data.get(), bytes->size());
  // 0 takes the input, -1 keeps it out of a corpus; libFuzzer stops on any other value.
  if (result != 0 && result != -1) {
    std::fprintf(stderr, "the target returned %d for %s\n", result, path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE|FOLDER...\nRuns each file once through the fuzz target.\n",
                 argc > 0 ? argv[0] : "fuzz target");
    return 2;
  }
  std::vector<fs::path> inputs;
  bool ok = true;
  for (int i = 1; i < argc; ++i) ok = CollectInputs(argv[i], inputs) && ok;
  int ran = 0;
  for (const fs::path& path : inputs) {
    if (RunInput(path)) ++ran;
    else ok = false;
  }
  std::fprintf(stderr, "Executed %d of %zu inputs\n", ran, inputs.size());
  if (ran == 0) std::fprintf(stderr, "no input ran\n");
  return ok && ran > 0 ? 0 : 1;
}
