// Libraries and test programs compile in unity batches, so no two files of
// one folder define a file-local function of the same name, and no source
// file gives a using-directive for the files after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/architecture/house.h"

namespace zel::architecture {
namespace {

// What a brace opened: an anonymous namespace, a named one, or anything else
// (a class, a function, an initialiser).
enum class Scope { kAnonymous, kNamed, kOther };

bool AtNamespaceScope(const std::vector<Scope>& open) {
  return std::all_of(open.begin(), open.end(), [](Scope s) { return s != Scope::kOther; });
}

// Calls look(line, open) for each line of a file, with the braces open before
// it. The tree is laid out by clang-format, so a namespace opens at the line's
// start, and braces are counted past strings, characters and line comments.
template <typename Look>
void WalkScopes(const std::string& text, Look look) {
  static const std::regex opens(R"(^(?:inline\s+)?namespace\b\s*([\w:]*)[^{;=]*\{)");
  std::vector<Scope> open;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    look(line, open);
    std::smatch ns;
    const bool isNamespace = std::regex_search(line, ns, opens);
    const Scope opened = !isNamespace ? Scope::kOther : ns[1].length() ? Scope::kNamed : Scope::kAnonymous;
    char quote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (quote) {
        if (c == '\\') ++i;
        else if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
        break;
      } else if (c == '{') {
        open.push_back(opened);
      } else if (c == '}' && !open.empty()) {
        open.pop_back();
      }
    }
  }
}

// The functions a file defines in its anonymous namespaces, and the `static`
// ones it defines at namespace scope: no other file sees them, but a batch
// does.
std::set<std::string> FileLocalFunctions(const std::string& text) {
  static const std::regex definition(R"(^(?:template\s*<[^>]*>\s*)?[A-Za-z_][\w:<>,*&\s]*?\b(\w+)\s*\()");
  static const std::regex isStatic(R"(^static\s)");
  std::set<std::string> names;
  WalkScopes(text, [&](const std::string& line, const std::vector<Scope>& open) {
    const bool local = (!open.empty() && open.back() == Scope::kAnonymous) ||
                       (AtNamespaceScope(open) && std::regex_search(line, isStatic));
    std::smatch m;
    if (local && std::regex_search(line, m, definition) && m[1] != "namespace") names.insert(m[1]);
  });
  return names;
}

// "path:line" for each using-directive a .cpp file gives at namespace scope:
// in a batch it would hold for the files after it too, so a name of theirs
// could find another overload there than it does alone. A header's reaches
// every file that includes it, in either build.
std::vector<std::string> FileScopeUsingDirectives(const std::vector<SourceFile>& files) {
  static const std::regex directive(R"(^\s*using\s+namespace\b)");
  std::vector<std::string> found;
  for (const auto& f : files) {
    if (fs::path(f.path).extension() != ".cpp") continue;
    int lineNo = 0;
    WalkScopes(f.text, [&](const std::string& line, const std::vector<Scope>& open) {
      ++lineNo;
      if (AtNamespaceScope(open) && std::regex_search(line, directive))
        found.push_back(f.path + ":" + std::to_string(lineNo) + ": " + line);
    });
  }
  return found;
}

// "name: a.cpp b.cpp" for each file-local function that two files of one
// folder define.
std::vector<std::string> SharedLocalNames(const std::vector<SourceFile>& files) {
  std::map<std::string, std::map<std::string, std::vector<std::string>>> byFolder;
  for (const auto& f : files) {
    const std::string folder = f.path.substr(0, f.path.rfind('/') + 1);
    for (const auto& name : FileLocalFunctions(f.text)) byFolder[folder][name].push_back(f.path);
  }
  std::vector<std::string> found;
  for (const auto& [folder, names] : byFolder) {
    for (const auto& [name, paths] : names) {
      if (paths.size() < 2) continue;
      std::string line = name + ":";
      for (const auto& p : paths) line += " " + p;
      found.push_back(line);
    }
  }
  return found;
}

// ---- the rules themselves, on small trees ----

struct LocalNameCase {
  const char* name;
  const char* otherPath;
  const char* otherText;
  bool shared;
};

class LocalNameRule : public ::testing::TestWithParam<LocalNameCase> {};

TEST_P(LocalNameRule, AFileLocalNameTwoFilesOfAFolderDefineIsFound) {
  const LocalNameCase& c = GetParam();
  const std::vector<SourceFile> files = {
      {"core/a.cpp",
       "namespace zel {\n\nnamespace {\n\nbool Blank(std::string_view s) {\n  return s.empty();\n}\n\n"
       "}  // namespace\n}  // namespace zel\n"},
      {c.otherPath, c.otherText}};
  const auto found = SharedLocalNames(files);
  EXPECT_EQ(!found.empty(), c.shared) << Lines(found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalNameRule,
    ::testing::Values(
        LocalNameCase{"OtherOverload", "core/b.cpp",
                      "namespace {\nbool Blank(const Text& s) { return s.empty(); }\n}\n", true},
        LocalNameCase{
            "AfterBracesInTextAndComments", "core/b.cpp",
            "namespace {\nchar Open() { return '{'; }  // }\nconst char* Close() { return \"}\"; }\n"
            "template <typename T>\nbool Blank(T t) {\n  return t;\n}\n}\n",
            true},
        LocalNameCase{"OtherFolder", "script/b.cpp", "namespace {\nbool Blank(int) { return true; }\n}\n",
                      false},
        LocalNameCase{"NamedNamespace", "core/b.cpp",
                      "namespace zel {\nbool Blank(int) { return true; }\n}\n", false},
        LocalNameCase{"AfterTheNamespace", "core/b.cpp",
                      "namespace {\nint One() { return 1; }\n}\nbool Blank() {}\n", false},
        LocalNameCase{"MemberOfALocalClass", "core/b.cpp",
                      "namespace {\nclass Row {\n public:\n  bool Blank() const { return true; }\n};\n}\n",
                      false},
        LocalNameCase{"CallInsideALocalFunction", "core/b.cpp",
                      "namespace {\nbool Empty(int x) {\n  return Blank(x);\n}\n}\n", false},
        LocalNameCase{"StaticInANamedNamespace", "core/b.cpp",
                      "namespace zel {\n\nstatic bool Blank(const char* s) { return !*s; }\n\n}\n", true},
        LocalNameCase{"StaticAtTheTop", "core/b.cpp", "static bool Blank(int) { return true; }\n", true},
        LocalNameCase{"StaticMemberOfAClass", "core/b.cpp",
                      "namespace zel {\nstruct Row {\n  static bool Blank(int) { return true; }\n};\n}\n",
                      false},
        LocalNameCase{"StaticVariableInAFunction", "core/b.cpp",
                      "namespace zel {\nvoid F() {\nstatic Text Blank(\"\");\n}\n}\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct UsingCase {
  const char* name;
  const char* path;
  const char* text;
  bool found;
};

class UsingRule : public ::testing::TestWithParam<UsingCase> {};

TEST_P(UsingRule, AUsingDirectiveForTheRestOfTheFileIsFound) {
  const UsingCase& c = GetParam();
  const auto found = FileScopeUsingDirectives({{c.path, c.text}});
  EXPECT_EQ(!found.empty(), c.found) << Lines(found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsingRule,
    ::testing::Values(
        UsingCase{"InANamedNamespace", "core/a.cpp", "namespace zel {\n\nusing namespace parts;\n}\n", true},
        UsingCase{"InAnAnonymousNamespace", "core/a.cpp",
                  "namespace zel {\nnamespace {\nusing namespace parts;\n}\n}\n", true},
        UsingCase{"AfterAFunction", "core/a.cpp", "void F() {\n  G('{');\n}\nusing namespace parts;\n", true},
        UsingCase{"InsideAFunction", "core/a.cpp", "void F() {\n  using namespace parts;\n}\n", false},
        UsingCase{"InsideALambda", "core/a.cpp",
                  "namespace zel {\nauto f = [] {\n  using namespace parts;\n};\n}\n", false},
        UsingCase{"InAHeader", "core/a.h", "namespace zel {\nusing namespace parts;\n}\n", false},
        UsingCase{"UsingOneName", "core/a.cpp", "namespace zel {\nusing parts::Fill;\n}\n", false},
        UsingCase{"Alias", "core/a.cpp", "namespace fs = std::filesystem;\n", false},
        UsingCase{"CommentedOut", "core/a.cpp", "// using namespace parts;\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the house as it stands ----

TEST_F(TheHouse, NoTwoFilesOfAFolderDefineOneFileLocalFunction) {
  const auto files = BatchedSources();
  ASSERT_GT(files.size(), 200u);
  const auto found = SharedLocalNames(files);
  EXPECT_TRUE(found.empty()) << Lines(found);
}

TEST_F(TheHouse, NoSourceFileUsesANamespaceForTheRestOfItsBatch) {
  const auto files = BatchedSources();
  const auto found = FileScopeUsingDirectives(files);
  EXPECT_TRUE(found.empty()) << Lines(found);
}

}  // namespace
}  // namespace zel::architecture
