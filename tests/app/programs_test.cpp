// Both programs start without a display and end cleanly when told to close.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <fstream>
#include <string>

namespace {

// True once the process catches SIGTERM: before that, on a loaded machine, a
// terminate would only find the default action and say nothing of the program.
bool CatchesTerminate(qint64 pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (15 - 1)) & 1;
  return false;
}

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
  for (int i = 0; i < 200 && p.state() == QProcess::Running && !CatchesTerminate(p.processId()); ++i)
    QThread::msleep(100);
  ASSERT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().toStdString();
  ASSERT_TRUE(CatchesTerminate(p.processId()));
  p.terminate();
  ASSERT_TRUE(p.waitForFinished(30000));  // a loaded machine is slow to tear down
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Both, Programs, ::testing::Values("trevix", "zelvorn"));

// The game runtime beside a Data folder with no game in it: it shows why
// and, however that message goes, never ends as a success.
TEST(Trevix, WithoutAGameEndsWithAFailureStatus) {
  int argc = 0;
  QCoreApplication app(argc, nullptr);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkpath("Data"));
  const QString program = dir.filePath("trevix");
  ASSERT_TRUE(QFile::copy(QString(ZEL_BIN_DIR) + "/trevix", program));
  QProcess p;
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("SDL_AUDIODRIVER", "dummy");
  p.setProcessEnvironment(env);
  p.start(program, {});
  ASSERT_TRUE(p.waitForStarted(10000));
  // Told only once it has found there is no game: a terminate during the
  // splash is an ordinary request to leave.
  QByteArray said;
  for (int i = 0; i < 600 && p.state() == QProcess::Running && !said.contains("No game to start"); ++i) {
    p.waitForReadyRead(100);
    said += p.readAllStandardError();
  }
  ASSERT_TRUE(said.contains("No game to start: Data/pname.dat is missing")) << said.toStdString();
  ASSERT_TRUE(CatchesTerminate(p.processId()));
  ASSERT_EQ(p.state(), QProcess::Running) << "waits for the player to read the message";
  p.terminate();
  ASSERT_TRUE(p.waitForFinished(30000));  // a loaded machine is slow to tear down
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 1) << p.readAllStandardError().toStdString();
  EXPECT_FALSE(QDir(dir.path()).exists("Saved")) << "nothing was set up for a game";
}

}  // namespace
