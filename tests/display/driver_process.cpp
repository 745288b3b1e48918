// The display driver's processes: the X server, the program under test
// and the tools it runs (xdotool, the screen probe), each in its own
// process group, and the copied application folder they run in.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "tests/display/driver.h"
#include "tests/display/driver_parts.h"

extern char** environ;

namespace zel::display {

namespace {

std::vector<char*> CStrings(std::vector<std::string>& v) {
  std::vector<char*> out;
  for (auto& s : v) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Spawns argv in its own process group; stdout goes to `outFd` when >= 0,
// stderr nowhere when `quiet`.
int Spawn(std::vector<std::string> argv, std::vector<std::string> env, const std::string& dir, int outFd = -1,
          bool quiet = false) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  if (quiet) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  auto a = CStrings(argv);
  auto e = CStrings(env);
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, a[0], &actions, &attr, a.data(), e.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  return rc == 0 ? pid : -1;
}

// Ends a process group: TERM, then KILL if it lingers; always reaped.
void EndGroup(int pid) {
  if (pid <= 0) return;
  kill(-pid, SIGTERM);
  if (!Until([pid] { return waitpid(pid, nullptr, WNOHANG) == pid; }, 2)) {
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  kill(-pid, SIGKILL);  // anything it started
}

// Runs argv to its end (at most `seconds`), returning its stdout.
std::string Capture(std::vector<std::string> argv, std::vector<std::string> env, int* status,
                    double seconds = 20, bool quiet = false) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return {};
  int pid = Spawn(std::move(argv), std::move(env), {}, fds[1], quiet);
  close(fds[1]);
  std::string out;
  const auto end = Clock::now() + Seconds(seconds);
  char buf[65536];
  while (pid > 0) {
    pollfd p{fds[0], POLLIN, 0};
    int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
    if (left <= 0) break;
    if (poll(&p, 1, left) <= 0) break;
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  int st = -1;
  // Still running after its time, or after closing its output: a moment's
  // grace to end, looked at often, as every input goes through here.
  if (pid > 0 && !LookUntil([&] { return waitpid(pid, &st, WNOHANG) == pid; }, Clock::now() + Seconds(2),
                            std::chrono::milliseconds(5))) {
    EndGroup(pid);
    st = -1;
  }
  if (status) *status = (st != -1 && WIFEXITED(st)) ? WEXITSTATUS(st) : -1;
  return out;
}

// Other tests may run the programs in the build's bin/ meanwhile and add or remove
// files there: a file gone between listing and copying is left out.
void CopyTree(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::create_directories(to, ec);
  for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code e;
    if (it->is_directory(e)) CopyTree(it->path(), to / it->path().filename());
    else fs::copy_file(it->path(), to / it->path().filename(), fs::copy_options::overwrite_existing, e);
  }
}

}  // namespace

// ---------------------------------------------------------------- display

Display::Display(std::string test, int width, int height)
    : test_(std::move(test)), width_(width), height_(height) {
  char tmpl[] = "/tmp/zel-display-XXXXXX";
  if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
  folder_ = tmpl;
  // The programs and the staged application folder; the test programs and
  // benchmarks beside them stay behind.
  const fs::path bin = ZEL_BIN_DIR;
  for (const auto& entry : fs::directory_iterator(bin)) {
    const std::string name = entry.path().filename().string();
    const bool program = name == "trevix" || name == "zelvorn";
    if (entry.is_directory()) CopyTree(entry.path(), fs::path(folder_) / name);
    else if (program || (fs::status(entry.path()).permissions() & fs::perms::owner_exec) == fs::perms::none)
      fs::copy(entry.path(), fs::path(folder_) / name);
  }
  // ctest runs the tests of one fixture side by side: each keeps its own
  // shots, which it empties first.
  shots_ = std::string(ZEL_BUILD_DIR) + "/display-shots/" + Safe(test_);
  if (const auto* running = ::testing::UnitTest::GetInstance()->current_test_info())
    shots_ += "/" + Safe(running->name());
  fs::remove_all(shots_);
  fs::create_directories(shots_);

  // The server tells its display number through a pipe: no fixed number,
  // so runs side by side never meet.
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  std::vector<std::string> argv = {
      "Xvfb",      "-displayfd", std::to_string(fds[1]),
      "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
      "-nolisten", "tcp",        "-noreset"};
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  xvfbPid_ = Spawn(argv, env, {});
  close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  const auto end = Clock::now() + std::chrono::seconds(15);
  while (Clock::now() < end && number.find('\n') == std::string::npos) {
    if (poll(&p, 1, 500) <= 0) continue;
    char buf[32];
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    number.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  if (xvfbPid_ <= 0 || number.empty()) {
    Stop();
    throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
  }
  displayNumber_ = std::stoi(number);
  std::cout << "display :" << displayNumber_ << " " << width << "x" << height << ", folder " << folder_
            << ", screenshots " << shots_ << std::endl;
  Probe();
}

Display::~Display() { Stop(); }

std::vector<std::string> Display::Env() const {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string s = *e;
    // The test runner's settings for widget tests (offscreen platform) and
    // any desktop this runs from stay out of the programs under test.
    for (const char* drop : {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY=", "XAUTHORITY=",
                             "SDL_AUDIODRIVER=", "QT_SCALE_FACTOR=", "QT_SCREEN_SCALE_FACTORS=",
                             "QT_FONT_DPI=", "QT_AUTO_SCREEN_SCALE_FACTOR=", "QT_ENABLE_HIGHDPI_SCALING="})
      if (s.rfind(drop, 0) == 0) s.clear();
    if (!s.empty()) env.push_back(s);
  }
  env.push_back("DISPLAY=:" + std::to_string(displayNumber_));
  env.push_back("QT_QPA_PLATFORM=xcb");
  env.push_back("SDL_AUDIODRIVER=dummy");
  return env;
}

void Display::Probe() {
  // The programs' own twips-to-pixels rule, asked on this screen.
  int status = -1;
  const std::string out = Capture({ZEL_PROBE}, Env(), &status);
  std::istringstream in(out);
  double x = 0, y = 0;
  if (!(in >> x >> y) || x <= 0 || y <= 0) {
    ADD_FAILURE() << "the screen probe answered \"" << out << "\" (status " << status << ")";
    return;
  }
  twipsPerPixelX_ = x;
  twipsPerPixelY_ = y;
}

void Display::Start(const std::string& program, const std::string& workDir) {
  EndProgram();
  const std::string path = program.rfind('/', 0) == 0 ? program : folder_ + "/" + program;
  const std::string dir = workDir.empty() ? folder_ : workDir;
  const std::string log = shots_ + "/" + Safe(fs::path(program).filename().string()) + ".log";
  int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  programPid_ = Spawn({path}, Env(), dir, out);
  if (out >= 0) close(out);
  ASSERT_GT(programPid_, 0) << "could not start " << path;
}

bool Display::Running() {
  if (programPid_ <= 0) return false;
  int status;
  if (waitpid(programPid_, &status, WNOHANG) == programPid_) {
    programPid_ = -1;
    return false;
  }
  return true;
}

void Display::EndProgram() {
  EndGroup(programPid_);
  programPid_ = -1;
}

void Display::Stop() {
  EndProgram();
  link_.reset();
  EndGroup(xvfbPid_);
  xvfbPid_ = -1;
  if (!folder_.empty() && !std::getenv("ZEL_DISPLAY_KEEP")) {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  folder_.clear();
}

std::string Display::Xdotool(const std::vector<std::string>& args, int* status, bool quiet) {
  std::vector<std::string> argv = {"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  return Capture(argv, Env(), status, 20, quiet);
}

}  // namespace zel::display
