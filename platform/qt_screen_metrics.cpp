/*
 * Gives screen and picture sizes in twips by passing Qt pixel sizes through the twip conversions
 * of the screen module.
 */
#include "platform/qt_screen_metrics.h"

#include <QImageReader>

#include "core/files.h"
#include "platform/screen.h"
#include "platform/textcodec.h"

namespace zel {

TwipSize QtScreenMetrics::ScreenTwips() const {
  // A default-built object follows the primary screen's size; a fixed one converts its own pixel
  // size, still at the primary screen's DPI.
  if (!fixed_) return {ScreenWidthTwips(), ScreenHeightTwips()};
  return {PixelsToTwipsX(pixels_.width()), PixelsToTwipsY(pixels_.height())};
}

// Gives nullopt for a missing file, or for a picture that neither reports a size nor decodes.
std::optional<TwipSize> QtScreenMetrics::PictureTwips(std::string_view path) const {
  Text file = NativePath(path);
  if (!FileExists(file)) return std::nullopt;
  QImageReader reader(ToQtPath(file));
  QSize size = reader.size();
  if (!size.isValid()) {
    // Some formats only know their size once decoded.
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    size = image.size();
  }
  return TwipSize{PixelsToTwipsX(size.width()), PixelsToTwipsY(size.height())};
}

}  // namespace zel
