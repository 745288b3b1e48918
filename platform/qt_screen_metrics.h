#pragma once
// Screen and picture sizes in twips as the Qt screen and image readers see them.
#include <QSize>

#include "core/menu_store.h"

namespace zel {

class QtScreenMetrics : public ScreenMetrics {
 public:
  // The primary screen's size.
  QtScreenMetrics() = default;
  // A screen of this many pixels (tests, and windows smaller than the screen).
  explicit QtScreenMetrics(QSize pixels) : pixels_(pixels), fixed_(true) {}

  TwipSize ScreenTwips() const override;
  // Reads only the file's header; nullopt when it is not a readable picture.
  std::optional<TwipSize> PictureTwips(std::string_view path) const override;

 private:
  QSize pixels_;
  bool fixed_ = false;
};

}  // namespace zel
