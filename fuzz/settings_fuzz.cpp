// libFuzzer target: any bytes as a settings file (scrambled after a
// "[revise]" line), then the writer over what was read; and any bytes as a
// scrambled line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/scrambler.h"
#include "core/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static zel::FixedScreen screen = [] {
    zel::FixedScreen s;
    s.AddPicture("a.png", {40000, 20});
    return s;
  }();
  static zel::ProjectModel model;

  zel::Text plain = zel::UnscrambleLine(bytes);
  (void)zel::ScrambleLine(plain);

  zel::ReadProjectSettingsText(model, "Fuzz", bytes, screen);
  (void)zel::BuildSettingsText(model);
  return 0;
}
