#pragma once
// Positions designed for one screen size mapped to another. Results are
// 16-bit whole numbers, rounded half to even; out-of-range results saturate.
#include <cstdint>
#include <optional>

namespace zel {

// c / b * a
int16_t ScaleRatio(int32_t a, int32_t b, int32_t c);
// v * (a / b): a position of a design of size b on a screen of size a.
int16_t ScaleTo(int16_t v, int32_t a, int32_t b);
// v / (a / b): the inverse of ScaleTo.
int16_t ScaleFrom(int16_t v, int32_t a, int32_t b);
// v * (size / reference) for positions not limited to 16 bits (a screen
// wider than 32,767 twips). None for a zero reference or a result beyond 32
// bits, so the caller keeps what it had.
std::optional<int32_t> ScaleToWide(double v, double size, double reference);

}  // namespace zel
