#include "core/scaling.h"

#include <cmath>

#include "core/text.h"

namespace zel {

// A zero size would divide by zero; the position is kept as it was rather
// than turned into infinity or NaN.
int16_t ScaleRatio(int32_t a, int32_t b, int32_t c) {
  if (b == 0) return ToInt16(c);
  return ToInt16(static_cast<double>(c) / b * a);
}

int16_t ScaleTo(int16_t v, int32_t a, int32_t b) {
  if (b == 0) return v;
  return ToInt16(v * (static_cast<double>(a) / b));
}

std::optional<int32_t> ScaleToWide(double v, double size, double reference) {
  if (reference == 0) return std::nullopt;
  return FitInt32(v * (size / reference));
}

int16_t ScaleFrom(int16_t v, int32_t a, int32_t b) {
  if (a == 0 || b == 0) return v;
  return ToInt16(v / (static_cast<double>(a) / b));
}

}  // namespace zel
