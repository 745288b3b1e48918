/*
 * Tests QtOptionStore, which keeps each project's options in its own file under
 * XDG_CONFIG_HOME/zelvorn. Persistence is checked by running this same test binary as a child
 * process. A gtest filter makes the child run only the writer test, and both processes point at
 * one temporary config folder.
 */
#include "platform/option_store.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace zel {
namespace {

// Run by the test below in a second process: stores an option and ends.
TEST(OptionStore, ChildProcessWrites) {
  // Only the child process has ZEL_OPTION_CHILD set, so normal runs skip this helper.
  if (qEnvironmentVariableIsEmpty("ZEL_OPTION_CHILD")) GTEST_SKIP() << "helper for a second process";
  QtOptionStore store;
  SetOption(store, "Night Run", kMusicOption, kOptionOff);
}

TEST(OptionStore, PersistsAcrossProcessesAndDefaultsToOn) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  // The store's files are directed into the temporary folder before the store is made.
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QtOptionStore store;
  // With nothing stored, the default kOptionOn is read back as "1".
  EXPECT_EQ(GetOption(store, "Night Run", kMusicOption, kOptionOn), "1");

  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("ZEL_OPTION_CHILD"), QStringLiteral("1"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=OptionStore.ChildProcessWrites")});
  // Waits up to 60 seconds; the child's output is shown if it fails.
  ASSERT_TRUE(child.waitForFinished(60000));
  ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();

  // The store made before the child ran now reads the child's "0".
  EXPECT_EQ(GetOption(store, "Night Run", kMusicOption, kOptionOn), "0");
  EXPECT_EQ(GetOption(store, "night run", "Music", "1"), "0");  // names ignore case
  EXPECT_EQ(GetOption(store, "Night Run", kSoundOption, kOptionOn), "1");
  EXPECT_EQ(GetOption(store, "Day Run", kMusicOption, kOptionOn), "1");
  // The file is named after the project in lower case.
  EXPECT_TRUE(QFile::exists(config.path() + "/zelvorn/night run.conf"));
}

TEST(OptionStore, ProjectNamesNeverLeaveTheFolder) {
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QtOptionStore store;
  // The name "../../escape" still produces exactly one file, with no slash in its name, inside the
  // zelvorn folder.
  SetOption(store, "../../escape", "Sound", "0");
  EXPECT_EQ(GetOption(store, "../../escape", "Sound", "1"), "0");
  QStringList files = QDir(config.path() + "/zelvorn").entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1);
  EXPECT_FALSE(files[0].contains('/'));
  EXPECT_FALSE(QFile::exists(config.path() + "/../escape.conf"));
  // An empty project name stores nothing and reads the default.
  SetOption(store, "", "Sound", "0");
  EXPECT_EQ(GetOption(store, "", "Sound", "1"), "1");
}

}  // namespace
}  // namespace zel
