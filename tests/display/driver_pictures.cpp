// The display driver's pictures: screenshots straight from the X server,
// saved by step, and what the tests read in them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/display/driver.h"
#include "tests/display/driver_parts.h"

namespace zel::display {

// ---------------------------------------------------------------- shots

QImage Display::Shot() {
  // Straight from the server: a picture of the root window in one request,
  // so polling the screen stays cheap on a busy machine.
  ServerLink* l = Link();
  // The image is made at the display's size and filled black before any request, so each failure
  // below still returns a picture of the expected size, black, along with the test failure.
  QImage img(width_, height_, QImage::Format_RGB32);
  img.fill(Qt::black);
  if (!l) {
    ADD_FAILURE() << "no connection to the X server for a screenshot";
    return img;
  }
  // One GetImage request for the whole root window in Z-pixmap layout with every plane. The reply
  // is null when the server answers with an error, and it is released with free below.
  xcb_get_image_reply_t* reply = xcb_get_image_reply(
      l->Connection,
      xcb_get_image(l->Connection, XCB_IMAGE_FORMAT_Z_PIXMAP, l->Root, 0, 0, static_cast<uint16_t>(width_),
                    static_cast<uint16_t>(height_), ~0u),
      nullptr);
  if (!reply) {
    ADD_FAILURE() << "the X server gave no screenshot";
    return img;
  }
  const uint8_t* data = xcb_get_image_data(reply);
  const int length = xcb_get_image_data_length(reply);
  // A 24-bit screen keeps each pixel in 32 bits, blue first: QImage's RGB32.
  if (length >= width_ * height_ * 4) {
    // Each row is copied as width times 4 bytes from offset y times width times 4. This follows
    // the length check above, which requires at least four bytes per pixel.
    for (int y = 0; y < height_; ++y)
      std::memcpy(img.scanLine(y), data + static_cast<size_t>(y) * width_ * 4,
                  static_cast<size_t>(width_) * 4);
    // The server's top byte is not alpha. Setting it to 0xFF makes each pixel opaque, as qRgb
    // values are, so shots compare with colours built by qRgb.
    for (int y = 0; y < height_; ++y) {
      auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < width_; ++x) line[x] |= 0xFF000000u;
    }
  } else {
    ADD_FAILURE() << "unexpected screenshot format (" << length << " bytes)";
  }
  std::free(reply);
  return img;
}

QImage Display::SaveShot(const std::string& label) {
  QImage img = Shot();
  char number[16];
  // NextShotNumber increments first, so a test's first shot is 01. The %02d pads the number, so 7
  // becomes "07" and 123 stays "123", and the files sort in the order they were taken.
  std::snprintf(number, sizeof number, "%02d", NextShotNumber());
  img.save(QString::fromStdString(shots_ + "/" + number + "-" + Safe(label) + ".png"));
  return img;
}

std::optional<QImage> Display::WaitFor(const std::string& label, const std::function<bool(const QImage&)>& ok,
                                       double seconds) {
  // With no input, Repeat only waits, so `every` has no effect here.
  return RepeatFor(label, {}, ok, seconds, seconds);
}

std::optional<QImage> Display::RepeatFor(const std::string& label, const std::function<void()>& input,
                                         const std::function<bool(const QImage&)>& ok, double seconds,
                                         double every) {
  QImage img;
  // Each look at the state takes a fresh screenshot into img. On success img is the very shot that
  // satisfied `ok`; on a timeout it is the last shot looked at, which is saved below.
  if (Repeat(
          input,
          [&] {
            img = Shot();
            return ok(img);
          },
          seconds, every))
    return img;
  char number[16];
  std::snprintf(number, sizeof number, "%02d", NextShotNumber());
  img.save(QString::fromStdString(shots_ + "/" + number + "-" + Safe(label) + "-timeout.png"));
  return std::nullopt;
}

// ---------------------------------------------------------------- reading shots

namespace {
// A null region, such as the default QRect(), means the whole image. Any other region is cut to
// the image, so the loops below never read past its edges.
QRect Clip(const QImage& img, QRect region) {
  return region.isNull() ? img.rect() : region.intersected(img.rect());
}
}  // namespace

std::optional<QRect> ColorBox(const QImage& img, QRgb color, QRect region, int tolerance) {
  region = Clip(img, region);
  // The box starts null, and OR-ing a null rectangle with another yields the other. For example,
  // matches at (3,4) and then (10,6) give QRect(3,4,8,3).
  QRect box;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      if (NearColor(img.pixel(x, y), color, tolerance)) box |= QRect(x, y, 1, 1);
  if (box.isNull()) return std::nullopt;
  return box;
}

int CountColor(const QImage& img, QRgb color, QRect region, int tolerance) {
  region = Clip(img, region);
  int n = 0;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      if (NearColor(img.pixel(x, y), color, tolerance)) ++n;
  return n;
}

namespace {

// The bands of ink along one axis of the region: rows (across = x) or
// columns (across = y), a band ending after `gap` bare ones.
std::vector<QRect> InkBands(const QImage& img, QRect region, const std::function<bool(QRgb)>& ink, int gap,
                            bool rows) {
  // The `along` axis steps through rows when `rows` is true and through columns when false. The
  // `across` axis scans each row or column for ink.
  region = Clip(img, region);
  const int first = rows ? region.top() : region.left(), last = rows ? region.bottom() : region.right();
  const int from = rows ? region.left() : region.top(), to = rows ? region.right() : region.bottom();
  std::vector<QRect> bands;
  QRect current;
  int empty = 0;
  for (int along = first; along <= last; ++along) {
    QRect band;
    for (int across = from; across <= to; ++across) {
      const int x = rows ? across : along, y = rows ? along : across;
      if (ink(img.pixel(x, y))) band |= QRect(x, y, 1, 1);
    }
    // Bare rows count only once a band has begun. With gap 2, ink in rows 0–1, a bare row 2 and
    // ink in row 3 make one band covering rows 0 to 3. Ink in rows 0–1 followed by bare rows 2 and
    // 3 closes the band at row 3.
    if (band.isNull()) {
      if (!current.isNull() && ++empty >= gap) {
        bands.push_back(current);
        current = {};
      }
      continue;
    }
    empty = 0;
    current |= band;
  }
  // A band still open at the region's end is kept.
  if (!current.isNull()) bands.push_back(current);
  return bands;
}

}  // namespace

std::vector<QRect> InkLines(const QImage& img, QRect region, const std::function<bool(QRgb)>& ink, int gap) {
  return InkBands(img, region, ink, gap, true);
}

std::vector<QRect> InkRuns(const QImage& img, QRect region, const std::function<bool(QRgb)>& ink, int gap) {
  return InkBands(img, region, ink, gap, false);
}

std::function<bool(QRgb)> Brighter(int luminance) {
  return [luminance](QRgb c) { return Luminance(c) > luminance; };
}

std::vector<QPoint> FindPicture(const QImage& img, const QImage& picture, QRect region) {
  std::vector<QPoint> found;
  if (picture.isNull()) return found;
  const QImage pic = picture.convertToFormat(QImage::Format_RGB32);
  region = Clip(img, region);
  // Only positions where the whole picture fits inside the region are tried. Overlapping matches
  // are all listed. The cost grows with the region's area times the picture's area.
  for (int y = region.top(); y + pic.height() - 1 <= region.bottom(); ++y)
    for (int x = region.left(); x + pic.width() - 1 <= region.right(); ++x) {
      bool same = true;
      for (int py = 0; same && py < pic.height(); ++py)
        for (int px = 0; same && px < pic.width(); ++px)
          same = NearColor(img.pixel(x + px, y + py), pic.pixel(px, py), 6);
      if (same) found.emplace_back(x, y);
    }
  return found;
}

std::vector<QRect> FramedWindows(const QImage& img, const QImage& title) {
  std::vector<QRect> found;
  if (title.isNull() || title.height() < 8 || title.width() < 8) return found;
  const QImage pic = title.convertToFormat(QImage::Format_RGB32);
  const int rows = pic.height() - 2;  // the border may cover the first and last rows
  constexpr int kColumns = 6;         // left of the caption
  for (int y = 0; y + pic.height() <= img.height(); ++y)
    for (int x = 0; x + kColumns + 1 < img.width(); ++x) {
      // The border line: one colour down the title bar's height, other
      // than the picture's.
      const QRgb border = img.pixel(x, y + 1);
      // The candidate border colour is taken one row below the corner. It must differ from the
      // title's own pixel, so a stretch of title colour is never mistaken for a border.
      bool ok = !NearColor(border, pic.pixel(1, 1), 6);
      for (int r = 1; ok && r <= rows; ++r) ok = NearColor(img.pixel(x, y + r), border, 6);
      for (int r = 1; ok && r <= rows; ++r)
        for (int c = 1; ok && c <= kColumns; ++c) ok = NearColor(img.pixel(x + c, y + r), pic.pixel(c, r), 6);
      if (!ok) continue;
      int w = 1, h = 1;
      while (x + w < img.width() && NearColor(img.pixel(x + w, y), border, 6)) ++w;
      while (y + h < img.height() && NearColor(img.pixel(x, y + h), border, 6)) ++h;
      found.emplace_back(x, y, w, h);
    }
  return found;
}

int DifferentPixels(const QImage& a, const QImage& b, QRect region, int tolerance) {
  // The region is clipped to both images, so shots of different sizes are compared only where they
  // overlap.
  region = Clip(a, region).intersected(b.rect());
  int n = 0;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      if (!NearColor(a.pixel(x, y), b.pixel(x, y), tolerance)) ++n;
  return n;
}

}  // namespace zel::display
