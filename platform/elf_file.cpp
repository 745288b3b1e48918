/*
 * Parse reads the whole file, checks its ELF header, finds the PT_DYNAMIC segment and walks its
 * entries for the string table and the run path entry. It then maps the table's address to a file
 * offset through the loadable segments. ReadElfRunPath copies the found string out; SetElfRunPath
 * patches it in the loaded bytes and writes back only the changed tag and string.
 */
#include "platform/elf_file.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace zel {

namespace {

// What Parse found: the file's bytes and, when found is set, the file offsets of the run path's
// tag and string.
struct Parsed {
  std::vector<char> bytes;
  size_t tagAt = 0;     // file offset of the run path entry's tag
  size_t stringAt = 0;  // file offset of its string
  bool found = false, runPath = false;
};

bool Load(const std::string& file, std::vector<char>& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

template <typename T>
bool At(const std::vector<char>& b, uint64_t offset, T& out) {
  // Offset is checked before the room left after it, so no sum can overflow and a short read
  // fails.
  if (offset > b.size() || b.size() - offset < sizeof(T)) return false;
  std::memcpy(&out, b.data() + offset, sizeof(T));
  return true;
}

// The file offset of a virtual address, through the loadable segments.
std::optional<uint64_t> FileOffset(const std::vector<char>& b, const Elf64_Ehdr& eh, uint64_t address) {
  for (unsigned i = 0; i < eh.e_phnum; ++i) {
    Elf64_Phdr ph;
    if (!At(b, eh.e_phoff + uint64_t(i) * eh.e_phentsize, ph)) return std::nullopt;
    // An address inside a segment's file bytes maps to the segment's offset plus its distance from
    // p_vaddr; other addresses map to nothing.
    if (ph.p_type == PT_LOAD && address >= ph.p_vaddr && address - ph.p_vaddr < ph.p_filesz)
      return ph.p_offset + (address - ph.p_vaddr);
  }
  return std::nullopt;
}

std::optional<Parsed> Parse(const std::string& file) {
  Parsed p;
  if (!Load(file, p.bytes)) return std::nullopt;
  const std::vector<char>& b = p.bytes;
  Elf64_Ehdr eh;
  if (!At(b, 0, eh) || std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
      eh.e_ident[EI_DATA] != ELFDATA2LSB || eh.e_phentsize != sizeof(Elf64_Phdr))
    return std::nullopt;
  Elf64_Phdr dyn{};
  bool haveDynamic = false;
  for (unsigned i = 0; i < eh.e_phnum && !haveDynamic; ++i) {
    if (!At(b, eh.e_phoff + uint64_t(i) * eh.e_phentsize, dyn)) return std::nullopt;
    haveDynamic = dyn.p_type == PT_DYNAMIC;
  }
  if (!haveDynamic) return std::nullopt;
  uint64_t strtab = 0, strsz = 0, pathIndex = 0;
  // Entries are read until DT_NULL or the segment's file bytes end; a later DT_STRTAB or DT_STRSZ
  // replaces an earlier one.
  for (uint64_t off = dyn.p_offset; off + sizeof(Elf64_Dyn) <= dyn.p_offset + dyn.p_filesz;
       off += sizeof(Elf64_Dyn)) {
    Elf64_Dyn d;
    if (!At(b, off, d) || d.d_tag == DT_NULL) break;
    if (d.d_tag == DT_STRTAB) strtab = d.d_un.d_ptr;
    if (d.d_tag == DT_STRSZ) strsz = d.d_un.d_val;
    if (d.d_tag == DT_RPATH || d.d_tag == DT_RUNPATH) {
      // DT_RUNPATH wins over DT_RPATH for the loader; so it does here.
      if (p.found && !p.runPath && d.d_tag == DT_RPATH) continue;
      p.found = true;
      p.runPath = d.d_tag == DT_RUNPATH;
      p.tagAt = off;
      pathIndex = d.d_un.d_val;
    }
  }
  if (!p.found) return p;
  const auto table = FileOffset(b, eh, strtab);
  // Compared without a sum, which a crafted size could wrap past the end.
  if (!table || pathIndex >= strsz || *table > b.size() || strsz > b.size() - *table) return std::nullopt;
  p.stringAt = *table + pathIndex;
  // The string must end inside the table, so the strlen calls in both callers stay within the
  // bytes.
  if (std::memchr(b.data() + p.stringAt, '\0', strsz - pathIndex) == nullptr) return std::nullopt;
  return p;
}

}  // namespace

std::optional<ElfRunPath> ReadElfRunPath(const std::string& file) {
  const auto p = Parse(file);
  if (!p) return std::nullopt;
  ElfRunPath r;
  if (p->found) {
    r.Path = p->bytes.data() + p->stringAt;
    r.RunPath = p->runPath;
  }
  return r;
}

bool SetElfRunPath(const std::string& file, std::string_view path) {
  auto p = Parse(file);
  if (!p || !p->found) return false;
  // Room is the old string's length: an old run path of 5 characters takes a new one of at most 5.
  const size_t room = std::strlen(p->bytes.data() + p->stringAt);
  if (path.size() > room || path.find('\0') != std::string_view::npos) return false;
  // Only the new text and its NUL are written: the linker may have merged
  // another name into the old string's tail, which stays as it was.
  const size_t written = path.size() + 1;
  std::memcpy(p->bytes.data() + p->stringAt, path.data(), path.size());
  p->bytes[p->stringAt + path.size()] = '\0';
  // The tag becomes DT_RPATH whatever it was, so a DT_RUNPATH entry is turned into DT_RPATH.
  Elf64_Sxword tag = DT_RPATH;
  std::memcpy(p->bytes.data() + p->tagAt, &tag, sizeof tag);
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) return false;
  out.seekp(static_cast<std::streamoff>(p->tagAt));
  out.write(p->bytes.data() + p->tagAt, sizeof tag);
  out.seekp(static_cast<std::streamoff>(p->stringAt));
  out.write(p->bytes.data() + p->stringAt, static_cast<std::streamsize>(written));
  // A failed seek or write leaves the stream failed, which the flush's result reports as false.
  return static_cast<bool>(out.flush());
}

}  // namespace zel
