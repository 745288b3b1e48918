#pragma once
// A play screen shown on its own session for a test: the application folder
// with a Saved/ folder, the window activated and past its first activation,
// unloaded and deleted when the test ends.
#include <gtest/gtest.h>

#include <QPointer>
#include <filesystem>
#include <memory>

#include "play/play_screen.h"
#include "tests/game/harness.h"
#include "tests/person_input.h"

namespace zel::test {

// A control of a play screen by its objectName; nullptr when it has none.
template <typename W = QWidget>
W* Named(const PlayScreen& screen, const char* name) {
  return screen.findChild<W*>(QString::fromLatin1(name));
}

class ShownPlayScreen : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(app_.Root() / "Saved"); }
  void TearDown() override {
    if (main_) {
      main_->Unload();
      delete main_.data();
    }
  }
  // Shows the play screen on `session`; going back to the menu counts in
  // backAtMenu_.
  PlayScreen& Show(std::unique_ptr<GameSession> session) {
    session_ = std::move(session);
    main_ = new PlayScreen(
        *session_, [this] { ++backAtMenu_; }, nullptr, &boxes_);
    testing::ShowActive(main_);
    EXPECT_TRUE(testing::WaitFor([this] { return session_->Screen.FirstActivationDone; }));
    return *main_;
  }

  testing::TempApp app_;
  ScriptedMessageBoxes boxes_;
  std::unique_ptr<GameSession> session_;
  QPointer<PlayScreen> main_;
  int backAtMenu_ = 0;
};

}  // namespace zel::test
