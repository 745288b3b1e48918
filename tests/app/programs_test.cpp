// Both programs start without a display and end cleanly when told to close.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

namespace {

class Programs : public ::testing::TestWithParam<const char*> {};

TEST_P(Programs, StartAndExitZeroOnTerminate) {
  int argc = 0;
  QCoreApplication app(argc, nullptr);
  QProcess p;
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("SDL_AUDIODRIVER", "dummy");
  p.setProcessEnvironment(env);
  p.start(QString(ZEL_BIN_DIR) + "/" + GetParam(), {});
  ASSERT_TRUE(p.waitForStarted(10000));
  QThread::msleep(1500);
  ASSERT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().toStdString();
  p.terminate();
  ASSERT_TRUE(p.waitForFinished(10000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Both, Programs, ::testing::Values("trevix", "zelvorn"));

}  // namespace
