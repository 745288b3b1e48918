#include "platform/picture_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/textcodec.h"

namespace zel {
namespace {

// No picture the decoder accepts (its own limit is 256 MB of decoded
// pixels) needs a bigger file.
constexpr int64_t kMaxPictureFileBytes = int64_t{256} << 20;

// Bounds-checked little- and big-endian reads; out of range reads as 0.
class Bytes {
 public:
  explicit Bytes(const QByteArray& data) : data_(data) {}
  int64_t Size() const { return data_.size(); }
  uint32_t At(int64_t pos) const {
    return pos >= 0 && pos < Size() ? static_cast<uint8_t>(data_[static_cast<qsizetype>(pos)]) : 0;
  }
  uint32_t Le16(int64_t pos) const { return At(pos) | At(pos + 1) << 8; }
  uint32_t Le32(int64_t pos) const { return Le16(pos) | Le16(pos + 2) << 16; }
  uint32_t Be16(int64_t pos) const { return At(pos) << 8 | At(pos + 1); }
  uint32_t Be32(int64_t pos) const { return Be16(pos) << 16 | Be16(pos + 2); }
  // The bytes from pos on; pos within the data.
  const char* From(int64_t pos) const { return data_.constData() + pos; }

 private:
  const QByteArray& data_;
};

// What the decoders read besides the pixels: the texts they convert (a PNG's
// text chunks, a JPEG's comments), the profiles and EXIF they gather, other
// chunks they keep. A real file carries an ICC profile and XMP of a few MB at
// most, which 8 MB holds with room to spare; the decoder's copies of that
// much text (some six times its bytes) take under half a second and 50 MB.
// GIF comments and application blocks and a BMP's embedded profile are
// skipped unread, so they cost nothing here.
constexpr int64_t kMetadataBudgetBytes = int64_t{8} << 20;

// Each chunk or marker a decoder keeps costs it bookkeeping, and libjpeg
// walks the markers kept so far to add one; a charge for each keeps
// thousands of empty ones from passing as a few bytes.
constexpr int64_t kMetadataItemBytes = 1024;

class MetadataBudget {
 public:
  // False once the items and bytes spent so far exceed the budget.
  bool Spend(int64_t bytes) {
    left_ -= bytes;
    return left_ >= 0;
  }
  bool SpendItem(int64_t bytes) { return Spend(kMetadataItemBytes + bytes); }
  int64_t Left() const { return left_; }

 private:
  int64_t left_ = kMetadataBudgetBytes;
};

// The bytes a zlib stream inflates to, counted no further than most + 1, so
// the work stays within the budget whatever the stream claims. A stream cut
// short or broken counts what it gave before it stopped.
int64_t InflatedBytes(const char* data, int64_t size, int64_t most) {
  z_stream stream{};
  if (size <= 0 || most < 0 || inflateInit(&stream) != Z_OK) return 0;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
  stream.avail_in = static_cast<uInt>(size);  // a chunk's length is under 2^31
  std::array<Bytef, 16384> out;
  int64_t total = 0;
  int status = Z_OK;
  while (status == Z_OK && total <= most) {
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    status = inflate(&stream, Z_NO_FLUSH);
    total += static_cast<int64_t>(out.size() - stream.avail_out);
  }
  inflateEnd(&stream);
  return std::min(total, most + 1);
}

// RLE8 and RLE4 streams end with the end-of-bitmap escape (0, 1); the
// position after it, or -1 when the file ends first.
int64_t RleEnd(const Bytes& b, int64_t pos, bool fourBit) {
  while (pos + 1 < b.Size()) {
    const uint32_t count = b.At(pos), value = b.At(pos + 1);
    pos += 2;
    if (count > 0 || value == 0) continue;  // a run, or end of line
    if (value == 1) return pos;
    if (value == 2) {
      pos += 2;  // delta
      continue;
    }
    const int64_t literal = fourBit ? (value + 1) / 2 : value;
    pos += literal + (literal % 2);  // absolute run, padded to a word
  }
  return -1;
}

// A run of at most 255 pixels takes two bytes; ends of line and jumps paint
// nothing, so a picture needs runs enough for its area.
constexpr int64_t kRlePixelsPerByte = 128;

bool BmpComplete(const Bytes& b) {
  const int64_t pixelsAt = b.Le32(10);
  const uint32_t headerSize = b.Le32(14);
  int64_t width = 0, height = 0;
  uint32_t depth = 0, compression = 0;
  if (headerSize == 12) {  // the old OS/2 header
    width = b.Le16(18);
    height = b.Le16(20);
    depth = b.Le16(24);
  } else {
    width = static_cast<int32_t>(b.Le32(18));
    height = static_cast<int32_t>(b.Le32(22));
    depth = b.Le16(28);
    compression = b.Le32(30);
  }
  if (pixelsAt > b.Size()) return false;
  const int64_t rows = height < 0 ? -height : height;
  if (compression == 1 || compression == 2) {
    const int64_t end = RleEnd(b, pixelsAt, compression == 2);
    // 32-bit sizes multiply within 64 bits.
    return end >= 0 && (width <= 0 || width * rows <= kRlePixelsPerByte * (end - pixelsAt));
  }
  if (compression != 0 && compression != 3 && compression != 6) return true;
  // Any bytes may stand in the header: 32-bit sizes times a 16-bit depth fit
  // in 64 bits, and the rows are counted against the bytes there are rather
  // than multiplied out.
  const int64_t rowBytes = (width * depth + 31) / 32 * 4;
  if (rowBytes <= 0 || rows == 0) return true;  // no pixels: the decoder judges it
  return rows <= (b.Size() - pixelsAt) / rowBytes;
}

// Deflate codes at most 258 bytes in two bits.
constexpr int64_t kDeflateMostBytesPerByte = 1032;

int64_t PngBitsPerPixel(uint32_t depth, uint32_t colorType) {
  const int64_t channels = colorType == 2 ? 3 : colorType == 4 ? 2 : colorType == 6 ? 4 : 1;
  return std::max<int64_t>(1, channels * depth);
}

// PNG chunk types, their four letters read as a big-endian number.
constexpr uint32_t kPngHeader = 0x49484452;    // IHDR
constexpr uint32_t kPngData = 0x49444154;      // IDAT
constexpr uint32_t kPngEnd = 0x49454E44;       // IEND
constexpr uint32_t kPngText = 0x74455874;      // tEXt
constexpr uint32_t kPngZText = 0x7A545874;     // zTXt
constexpr uint32_t kPngIText = 0x69545874;     // iTXt
constexpr uint32_t kPngProfile = 0x69434350;   // iCCP
constexpr uint32_t kPngExif = 0x65584966;      // eXIf
constexpr uint32_t kPngPalettes = 0x73504C54;  // sPLT

// The position after the zero that ends a field starting at pos; -1 when
// none comes before end.
int64_t PngFieldEnd(const Bytes& b, int64_t pos, int64_t end) {
  if (pos >= end) return -1;
  const void* zero = std::memchr(b.From(pos), 0, static_cast<size_t>(end - pos));
  return zero ? static_cast<const char*>(zero) - b.From(0) + 1 : -1;
}

// Where a chunk's compressed text or profile starts; -1 when it holds none.
int64_t PngCompressedAt(const Bytes& b, uint32_t type, int64_t dataAt, int64_t end) {
  const int64_t keyEnd = PngFieldEnd(b, dataAt, end);
  if (keyEnd < 0) return -1;
  if (type == kPngZText || type == kPngProfile) return keyEnd + 1;  // past the method byte
  if (type != kPngIText || b.At(keyEnd) != 1) return -1;            // an uncompressed iTXt
  const int64_t languageEnd = PngFieldEnd(b, keyEnd + 2, end);
  return languageEnd < 0 ? -1 : PngFieldEnd(b, languageEnd, end);  // past the translated key
}

// A chunk against the metadata budget: every chunk but the picture data is
// one item, and a text, profile, EXIF or palette chunk its bytes besides,
// with what its compressed part inflates to.
bool SpendPngChunk(const Bytes& b, uint32_t type, int64_t dataAt, int64_t end, MetadataBudget& budget) {
  if (type == kPngData) return true;
  const bool kept = type == kPngText || type == kPngZText || type == kPngIText || type == kPngProfile ||
                    type == kPngExif || type == kPngPalettes;
  if (!kept) return budget.SpendItem(0);
  if (!budget.SpendItem(end - dataAt)) return false;
  const int64_t compressedAt = PngCompressedAt(b, type, dataAt, end);
  if (compressedAt < 0 || compressedAt >= end) return true;
  return budget.Spend(InflatedBytes(b.From(compressedAt), end - compressedAt, budget.Left()));
}

// Chunks from the signature on, up to the closing IEND chunk; the picture
// data they hold must inflate to at least the pixels the header claims, and
// the rest stay within the metadata budget.
bool PngComplete(const Bytes& b) {
  if (b.Be32(12) != kPngHeader || b.Be32(8) != 13) return false;  // IHDR first
  const int64_t width = b.Be32(16), height = b.Be32(20);
  if (width > INT32_MAX || height > INT32_MAX) return false;
  const int64_t bitsPerPixel = PngBitsPerPixel(b.At(24), b.At(25));
  MetadataBudget budget;
  int64_t pixelData = 0;
  int64_t pos = 8;
  while (pos + 12 <= b.Size()) {
    const int64_t length = b.Be32(pos);
    const int64_t end = pos + 12 + length;
    if (end > b.Size()) return false;
    const uint32_t type = b.Be32(pos + 4);
    if (type == kPngData) pixelData += length;
    if (type == kPngEnd) {
      // Sizes under 2^31 multiply within 64 bits.
      const int64_t most = (pixelData + 1) * kDeflateMostBytesPerByte;
      return width * height <= most * 8 / bitsPerPixel;
    }
    if (!SpendPngChunk(b, type, pos + 8, end - 4, budget)) return false;
    pos = end;
  }
  return false;
}

// Past one scan's entropy-coded data: to the first marker that is neither a
// stuffed 0xFF nor a restart; the end of the file when none comes.
int64_t SkipScan(const Bytes& b, int64_t pos) {
  while (pos + 1 < b.Size()) {
    if (b.At(pos) != 0xFF) {
      ++pos;
      continue;
    }
    const uint32_t next = b.At(pos + 1);
    if (next == 0xFF) ++pos;
    else if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) pos += 2;
    else return pos;
  }
  return b.Size();
}

// A JPEG frame's picture: its size and its components' sampling factors.
struct JpegFrame {
  struct Component {
    uint32_t id, across, down;
  };
  int64_t width = 0, height = 0;
  bool progressive = false;
  std::vector<Component> components;
  uint32_t mostAcross = 1, mostDown = 1;

  int64_t McusAcross() const { return (width + 8 * mostAcross - 1) / (8 * mostAcross); }
  int64_t McusDown() const { return (height + 8 * mostDown - 1) / (8 * mostDown); }
  // The 8x8 blocks the decoder keeps for the whole picture: whole MCUs.
  int64_t StoredBlocks() const {
    int64_t blocks = 0;
    for (const Component& c : components) blocks += McusAcross() * c.across * McusDown() * c.down;
    return blocks;
  }
};

// What a JPEG's scans ask of the decoder, gathered as they are walked.
struct JpegWork {
  int64_t blockVisits = 0;
  std::vector<bool> filled;  // a component whose every block a scan has coded
  bool dataShort = false;    // a scan whose data cannot code its blocks
};

// A decoder passes over the picture a few times for each progressive
// refinement; real encoders make five to ten passes.
constexpr int64_t kMaxJpegPasses = 32;

// Huffman-coded frames of the kinds the decoder shows. Arithmetic coding
// may pack a block into a fraction of a bit, so its bytes bound nothing.
bool ReadJpegFrame(const Bytes& b, int64_t pos, uint32_t marker, JpegFrame& frame, JpegWork& work) {
  if (marker != 0xC0 && marker != 0xC1 && marker != 0xC2) return false;
  if (!frame.components.empty()) return false;  // one frame a picture
  frame.progressive = marker == 0xC2;
  frame.height = b.Be16(pos + 5);
  frame.width = b.Be16(pos + 7);
  const uint32_t count = b.At(pos + 9);
  // A height of 0 waits for a later marker the decoder does not read.
  if (frame.width == 0 || frame.height == 0 || count < 1 || count > 4 || b.Be16(pos + 2) != 8 + 3 * count)
    return false;
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t sampling = b.At(pos + 11 + 3 * i);
    const JpegFrame::Component c{b.At(pos + 10 + 3 * i), sampling >> 4, sampling & 15};
    if (c.across < 1 || c.across > 4 || c.down < 1 || c.down > 4) return false;
    frame.mostAcross = std::max(frame.mostAcross, c.across);
    frame.mostDown = std::max(frame.mostDown, c.down);
    frame.components.push_back(c);
  }
  work.filled.assign(count, false);
  return true;
}

// The blocks one scan codes: a lone component's own, or whole MCUs.
int64_t ScanBlocks(const JpegFrame& frame, const std::vector<size_t>& inScan) {
  if (inScan.size() == 1) {
    const JpegFrame::Component& c = frame.components[inScan[0]];
    const int64_t width = (frame.width * c.across + frame.mostAcross - 1) / frame.mostAcross;
    const int64_t height = (frame.height * c.down + frame.mostDown - 1) / frame.mostDown;
    return (width + 7) / 8 * ((height + 7) / 8);
  }
  int64_t perMcu = 0;
  for (size_t index : inScan) perMcu += frame.components[index].across * frame.components[index].down;
  return frame.McusAcross() * frame.McusDown() * perMcu;
}

// A scan's header at pos, its entropy-coded data from dataAt on. A Huffman
// code is at least a bit: a sequential block takes two (its DC and the end
// of its AC), a progressive DC scan one a block, and a progressive AC scan
// fifteen bits for a run of at most 32767 empty blocks.
bool ReadJpegScan(const Bytes& b, int64_t pos, int64_t dataAt, int64_t dataEnd, const JpegFrame& frame,
                  JpegWork& work) {
  const uint32_t count = b.At(pos + 4);
  if (frame.components.empty() || count < 1 || count > frame.components.size() ||
      b.Be16(pos + 2) != 6 + 2 * count)
    return false;
  std::vector<size_t> inScan;
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t id = b.At(pos + 5 + 2 * i);
    auto named = std::find_if(frame.components.begin(), frame.components.end(),
                              [id](const JpegFrame::Component& c) { return c.id == id; });
    if (named == frame.components.end()) return false;
    inScan.push_back(static_cast<size_t>(named - frame.components.begin()));
  }
  const uint32_t bandStart = b.At(pos + 5 + 2 * count), approximationHigh = b.At(pos + 7 + 2 * count) >> 4;
  const int64_t blocks = ScanBlocks(frame, inScan), bits = (dataEnd - dataAt) * 8;
  work.blockVisits += blocks;
  if (!frame.progressive) work.dataShort |= bits < 2 * blocks;
  else if (bandStart == 0) work.dataShort |= bits < blocks;
  else work.dataShort |= bits * 32767 < blocks * 15;
  const bool fills = !frame.progressive || (bandStart == 0 && approximationHigh == 0);
  for (size_t index : inScan) work.filled[index] = work.filled[index] || fills;
  return true;
}

// Whether the scans coded every block of the picture, with data enough, in
// a bounded number of passes. What the decoder keeps for them (every
// coefficient, when progressive) is at most about twice the decoded
// picture (four full-size components), which the decoder's own limit
// bounds before it starts.
bool JpegWorkBounded(const JpegFrame& frame, const JpegWork& work) {
  if (frame.components.empty() || work.dataShort) return false;
  if (std::find(work.filled.begin(), work.filled.end(), false) != work.filled.end()) return false;
  return work.blockVisits <= kMaxJpegPasses * frame.StoredBlocks();
}

// The markers the decoder keeps wherever they stand: comments, which become
// texts, and the APP1 and APP2 segments that hold EXIF and ICC profiles.
bool JpegMarkerKept(uint32_t marker) { return marker == 0xFE || marker == 0xE1 || marker == 0xE2; }

// Segments and scans from the start-of-image on, up to the end-of-image
// marker, with what the frame and scans ask of the decoder and the markers
// it keeps within the metadata budget.
bool JpegComplete(const Bytes& b) {
  JpegFrame frame;
  JpegWork work;
  MetadataBudget budget;
  int64_t pos = 2;
  while (pos + 1 < b.Size()) {
    if (b.At(pos) != 0xFF || b.At(pos + 1) == 0xFF) {
      ++pos;  // stray bytes and fill before a marker, skipped as decoders do
      continue;
    }
    const uint32_t marker = b.At(pos + 1);
    if (marker == 0xD9) return JpegWorkBounded(frame, work);
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      pos += 2;
      continue;
    }
    const int64_t end = pos + 2 + b.Be16(pos + 2);
    if (end > b.Size()) return false;
    if (JpegMarkerKept(marker) && !budget.SpendItem(end - pos)) return false;
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                              marker != 0xCC;
    if (startOfFrame && !ReadJpegFrame(b, pos, marker, frame, work)) return false;
    if (marker == 0xDA) {
      const int64_t dataEnd = SkipScan(b, end);
      if (!ReadJpegScan(b, pos, end, dataEnd, frame, work)) return false;
      pos = dataEnd;
    } else {
      pos = end;
    }
  }
  return false;
}

// Past a chain of data sub-blocks, adding their bytes to dataBytes; -1 when
// the file ends inside it.
int64_t SkipSubBlocks(const Bytes& b, int64_t pos, int64_t& dataBytes) {
  while (pos < b.Size()) {
    const uint32_t length = b.At(pos);
    pos += 1 + length;
    dataBytes += length;
    if (length == 0) return pos;
  }
  return -1;
}

int64_t ColorTableBytes(uint32_t flags) { return flags & 0x80 ? 3 * (int64_t{2} << (flags & 7)) : 0; }

// An LZW code of w bits names a string of at most 2^w pixels, w at most 12,
// so a bit of image data holds at most 4096 / 12 of them.
bool LzwCanFill(int64_t pixels, int64_t dataBytes) { return pixels * 12 <= dataBytes * 8 * 4096; }

// Blocks after the screen descriptor: the trailer, or a clean end after at
// least one whole image, which is all a decoder shows of the file. Each
// image's data must fill it, and the first image's the screen it is shown on.
bool GifComplete(const Bytes& b) {
  const int64_t screenWidth = b.Le16(6), screenHeight = b.Le16(8);
  int64_t pos = 13 + ColorTableBytes(b.At(10));
  int images = 0;
  while (pos < b.Size()) {
    const uint32_t block = b.At(pos);
    if (block == 0x3B) return images > 0;
    int64_t dataBytes = 0;
    if (block == 0x21) {
      pos = SkipSubBlocks(b, pos + 2, dataBytes);
    } else if (block == 0x2C) {
      if (pos + 10 > b.Size()) return false;
      const int64_t left = b.Le16(pos + 1), top = b.Le16(pos + 3);
      const int64_t width = b.Le16(pos + 5), height = b.Le16(pos + 7);
      pos = SkipSubBlocks(b, pos + 10 + ColorTableBytes(b.At(pos + 9)) + 1, dataBytes);
      if (pos < 0 || !LzwCanFill(width * height, dataBytes)) return false;
      const int64_t shown = std::max(screenWidth, left + width) * std::max(screenHeight, top + height);
      if (images == 0 && !LzwCanFill(shown, dataBytes)) return false;
      ++images;
    } else {
      break;
    }
    if (pos < 0) return false;
  }
  return images > 0;
}

// A regular file's bytes, no more than it held when opened. Anything else
// (a folder, a device, a FIFO, a socket) is refused before it is opened,
// and opened without waiting should it have changed in between.
std::optional<QByteArray> ReadRegularFile(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat info {};
  if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<QByteArray> bytes;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxPictureFileBytes) {
    bytes.emplace(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes->size()) {
      const ssize_t n = ::read(fd, bytes->data() + got, static_cast<size_t>(bytes->size() - got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += n;
    }
    bytes->truncate(got);
  }
  ::close(fd);
  return bytes;
}

}  // namespace

bool PictureBytesComplete(const QByteArray& format, const QByteArray& bytes) {
  const Bytes b(bytes);
  if (format == "bmp") return BmpComplete(b);
  if (format == "png") return PngComplete(b);
  if (format == "jpeg" || format == "jpg") return JpegComplete(b);
  if (format == "gif") return GifComplete(b);
  return false;
}

bool PictureBytesReadWhole(const QByteArray& bytes) {
  QByteArray data = bytes;  // the buffer wants a byte array it may point at
  QBuffer buffer(&data);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  // The content names the format, whatever the file's name says.
  QImageReader reader(&buffer);
  const QByteArray format = reader.format();  // from the first bytes only
  // The structure is walked first: a decoder handed a header that claims
  // more than the file holds may allocate and work for it before it fails.
  if (!PictureBytesComplete(format, bytes)) return false;
  return !reader.read().isNull();
}

bool PictureReadsWhole(const QString& path) {
  const std::optional<QByteArray> bytes = ReadRegularFile(path);
  return bytes && PictureBytesReadWhole(*bytes);
}

bool PictureReadsWhole(std::string_view path) { return PictureReadsWhole(ToQtPath(path)); }

}  // namespace zel
