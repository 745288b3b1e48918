#pragma once
// Positions designed for one screen size mapped to another. Results are
// 16-bit whole numbers, rounded half to even; out-of-range results saturate.
#include <cstdint>

namespace zel {

// c / b * a
int16_t ScaleRatio(int32_t a, int32_t b, int32_t c);
// v * (a / b): a position of a design of size b on a screen of size a.
int16_t ScaleTo(int16_t v, int32_t a, int32_t b);
// v / (a / b): the inverse of ScaleTo.
int16_t ScaleFrom(int16_t v, int32_t a, int32_t b);

}  // namespace zel
