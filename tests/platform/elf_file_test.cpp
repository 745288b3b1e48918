// The run path editor on small libraries linked for the purpose: what it
// reads, what it rewrites in place, and what it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/elf_file.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

class ElfRunPathTest : public ::testing::Test {
 protected:
  // The folder name includes the process id so runs at the same time do not share files; TearDown
  // removes it.
  fs::path dir = fs::temp_directory_path() / ("zel_elf_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  // A copy to edit, the built fixture left alone.
  std::string Copy(const char* kind) {
    const fs::path to = dir / (std::string("lib") + kind + ".so");
    // A kind such as "runpath" copies libelf_runpath.so to librunpath.so; overwriting lets one
    // test copy the same kind twice.
    fs::copy_file(fs::path(ZEL_ELF_FIXTURES) / ("libelf_" + std::string(kind) + ".so"), to,
                  fs::copy_options::overwrite_existing);
    return to.string();
  }
};

TEST_F(ElfRunPathTest, ReadsAndRewritesInPlaceAsRpath) {
  struct Case {
    const char* kind;
    const char* before;
    bool runPath;
    const char* after;
  } cases[] = {{"runpath", "/usr/lib/zelvorn-test/audio", true, "$ORIGIN"},
               {"rpath", "/opt/zel:/usr/lib/zelvorn-test", false, "$ORIGIN/../../lib"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::string file = Copy(c.kind);
    const auto size = fs::file_size(file);
    auto before = ReadElfRunPath(file);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->Path, c.before);
    EXPECT_EQ(before->RunPath, c.runPath);

    ASSERT_TRUE(SetElfRunPath(file, c.after));
    auto after = ReadElfRunPath(file);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->Path, c.after);
    EXPECT_FALSE(after->RunPath);  // searched with the loaders' run paths too
    // The file size does not change, which shows the string was rewritten where it lay.
    EXPECT_EQ(fs::file_size(file), size);
  }
}

TEST_F(ElfRunPathTest, RefusesWhatCannotBeWrittenInPlace) {
  // A library with no run path entry reads as an empty path, and setting one is refused.
  const std::string none = Copy("none");
  auto r = ReadElfRunPath(none);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Path, "");
  EXPECT_FALSE(SetElfRunPath(none, "$ORIGIN"));

  const std::string longer = Copy("runpath");
  // A path longer than the stored one is refused, and the old path stays readable.
  EXPECT_FALSE(SetElfRunPath(longer, "/usr/lib/zelvorn-test/audio/and/more"));
  EXPECT_EQ(ReadElfRunPath(longer)->Path, "/usr/lib/zelvorn-test/audio");

  const fs::path text = dir / "notes.so";
  // A file that is not ELF can be neither read nor set, and a missing file cannot be read.
  std::ofstream(text) << "not a library";
  EXPECT_FALSE(ReadElfRunPath(text.string()));
  EXPECT_FALSE(SetElfRunPath(text.string(), "$ORIGIN"));
  EXPECT_FALSE(ReadElfRunPath((dir / "missing.so").string()));
}

}  // namespace
}  // namespace zel
