#pragma once
// Event handlers of every window run their work through Guarded, so
// no exception ever reaches Qt's event loop; a failing step is dropped, as a
// failing statement was skipped before.
#include <exception>

namespace zel {

template <typename F>
void Guarded(F&& work) noexcept {
  try {
    work();
  } catch (...) {
  }
}

}  // namespace zel
