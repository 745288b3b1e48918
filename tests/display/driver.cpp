#include "tests/display/driver.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "core/element_row.h"
#include "core/settings.h"
#include "core/text.h"
#include "script/profiles.h"

extern char** environ;

namespace zel::display {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The moment between two looks at a scenario's state.
constexpr auto kLookAgain = std::chrono::milliseconds(100);

Clock::duration Seconds(double s) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

// Looks at `state` every `look` until it holds (true) or `end` comes.
bool LookUntil(const std::function<bool()>& state, Clock::time_point end, Clock::duration look) {
  while (!state()) {
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(look);
  }
  return true;
}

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

std::string Safe(std::string s) {
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '-';
  return s;
}

}  // namespace

// The driver's connection to its X server. Screenshots and looks at the
// windows go over it, a few requests each, so a look costs no program
// started, and a window gone between two requests is left out of the answer
// (a search program would end on the server's error).
struct ServerLink {
  xcb_connection_t* Connection = nullptr;
  xcb_window_t Root = 0;
  xcb_atom_t NetName = 0, Utf8 = 0, Protocols = 0, Ping = 0;
  uint32_t LastPing = 0;
  ~ServerLink() { xcb_disconnect(Connection); }
};

namespace {

template <typename T>
using XReply = std::unique_ptr<T, decltype(&std::free)>;

// A reply, or null for an error (a window that went meanwhile).
template <typename T, typename Cookie>
XReply<T> Answer(xcb_connection_t* c, T* (*reply)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                 Cookie cookie) {
  xcb_generic_error_t* error = nullptr;
  T* r = reply(c, cookie, &error);
  std::free(error);
  return XReply<T>(r, &std::free);
}

std::string PropertyText(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
  auto r = Answer(c, xcb_get_property_reply, cookie);
  if (!r) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                     static_cast<size_t>(xcb_get_property_value_length(r.get())));
}

// A window's name as the program set it: the UTF-8 one, else WM_NAME.
struct NameAsked {
  xcb_get_property_cookie_t Net, Plain;
};
NameAsked AskName(const ServerLink& l, xcb_window_t w) {
  return {xcb_get_property(l.Connection, 0, w, l.NetName, l.Utf8, 0, 1024),
          xcb_get_property(l.Connection, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024)};
}
std::string NameOf(const ServerLink& l, NameAsked asked) {
  std::string net = PropertyText(l.Connection, asked.Net);
  std::string plain = PropertyText(l.Connection, asked.Plain);
  return net.empty() ? plain : net;
}

// Events the link selected (the root's own changes, ping answers) that no
// look waits for.
void DropEvents(xcb_connection_t* c) {
  while (xcb_generic_event_t* e = xcb_poll_for_event(c)) std::free(e);
}

}  // namespace

bool Until(const std::function<bool()>& state, double seconds) {
  return LookUntil(state, Clock::now() + Seconds(seconds), kLookAgain);
}

QRgb ModelColor(int32_t color) {
  const uint32_t c = static_cast<uint32_t>(color);
  return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

bool NearColor(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

int Luminance(QRgb c) { return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000; }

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
  shots_ = std::string(ZEL_BUILD_DIR) + "/display-shots/" + Safe(test_);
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

// ---------------------------------------------------------------- windows

ServerLink* Display::Link() {
  if (link_) return link_.get();
  const std::string name = ":" + std::to_string(displayNumber_);
  xcb_connection_t* c = xcb_connect(name.c_str(), nullptr);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return nullptr;
  }
  auto link = std::make_unique<ServerLink>();
  link->Connection = c;
  link->Root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  // Answers to pings come to the root window.
  const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, link->Root, XCB_CW_EVENT_MASK, &mask);
  const char* names[] = {"_NET_WM_NAME", "UTF8_STRING", "WM_PROTOCOLS", "_NET_WM_PING"};
  xcb_atom_t* atoms[] = {&link->NetName, &link->Utf8, &link->Protocols, &link->Ping};
  xcb_intern_atom_cookie_t cookies[4];
  for (int i = 0; i < 4; ++i)
    cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
  for (int i = 0; i < 4; ++i)
    if (auto r = Answer(c, xcb_intern_atom_reply, cookies[i])) *atoms[i] = r->atom;
  link_ = std::move(link);
  return link_.get();
}

std::vector<Display::TopWindow> Display::ShownWindows() {
  std::vector<TopWindow> shown;
  ServerLink* l = Link();
  if (!l) return shown;
  xcb_connection_t* c = l->Connection;
  DropEvents(c);
  auto tree = Answer(c, xcb_query_tree_reply, xcb_query_tree(c, l->Root));
  if (!tree) return shown;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  const int count = xcb_query_tree_children_length(tree.get());
  // Every question at once, then the answers: one round trip for all.
  std::vector<xcb_get_window_attributes_cookie_t> mapped;
  std::vector<NameAsked> names;
  for (int i = 0; i < count; ++i) {
    mapped.push_back(xcb_get_window_attributes(c, children[i]));
    names.push_back(AskName(*l, children[i]));
  }
  for (int i = 0; i < count; ++i) {
    auto attributes = Answer(c, xcb_get_window_attributes_reply, mapped[static_cast<size_t>(i)]);
    std::string name = NameOf(*l, names[static_cast<size_t>(i)]);
    if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
      shown.push_back({children[i], std::move(name)});
  }
  return shown;
}

std::vector<std::string> Display::ShownWindowNames() {
  std::vector<std::string> names;
  for (const TopWindow& w : ShownWindows())
    if (!w.Name.empty()) names.push_back(w.Name);
  return names;
}

bool Display::WindowShown(const std::string& name) {
  const auto shown = ShownWindows();
  return std::any_of(shown.begin(), shown.end(), [&](const TopWindow& w) { return w.Name == name; });
}

bool Display::Told(bool held) {
  // A wait on windows that fails says what the screen has: a window may be
  // there under another name (one made from a name typed amiss).
  if (!held) {
    std::cout << "windows shown:";
    for (const std::string& name : ShownWindowNames()) std::cout << " [" << name << "]";
    std::cout << "; keyboard: [" << FocusName() << "]" << std::endl;
  }
  return held;
}

bool Display::WaitWindow(const std::string& name, double seconds) {
  return Told(Until([&] { return WindowShown(name); }, seconds));
}

bool Display::WaitWindowGone(const std::string& name, double seconds) {
  return Told(Until([&] { return !WindowShown(name); }, seconds));
}

std::string Display::FocusName() {
  ServerLink* l = Link();
  if (!l) return {};
  xcb_connection_t* c = l->Connection;
  auto focus = Answer(c, xcb_get_input_focus_reply, xcb_get_input_focus(c));
  // None before any window has taken it, or the pointer's root.
  if (!focus || focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT ||
      focus->focus == l->Root)
    return {};
  // The top-level window that holds it, which may have given it to one inside.
  xcb_window_t w = focus->focus;
  for (;;) {
    auto tree = Answer(c, xcb_query_tree_reply, xcb_query_tree(c, w));
    if (!tree) return {};
    if (tree->parent == l->Root || tree->parent == XCB_NONE) break;
    w = tree->parent;
  }
  return NameOf(*l, AskName(*l, w));
}

bool Display::WaitFocus(const std::string& name, double seconds) {
  return Told(Until([&] { return FocusName() == name; }, seconds));
}

QRect Display::WindowRect(const std::string& name) {
  ServerLink* l = Link();
  const auto shown = ShownWindows();
  // The topmost of that name: the one the screen shows.
  const auto it = std::find_if(shown.rbegin(), shown.rend(),
                               [&](const TopWindow& w) { return w.Name == name; });
  if (!l || it == shown.rend()) return {};
  xcb_connection_t* c = l->Connection;
  auto size = Answer(c, xcb_get_geometry_reply, xcb_get_geometry(c, it->Id));
  auto place = Answer(c, xcb_translate_coordinates_reply,
                      xcb_translate_coordinates(c, it->Id, l->Root, 0, 0));
  if (!size || !place) return {};
  return QRect(place->dst_x, place->dst_y, size->width, size->height);
}

// Pings the program (the window manager's _NET_WM_PING, which its event loop
// answers at once) until it answers, from any shown window that takes pings.
// True also when no window takes them: then nothing of it takes input.
static bool Pinged(ServerLink& l, const std::vector<uint32_t>& windows, Clock::time_point end) {
  xcb_connection_t* c = l.Connection;
  std::vector<xcb_get_property_cookie_t> asked;
  for (uint32_t w : windows) asked.push_back(xcb_get_property(c, 0, w, l.Protocols, XCB_ATOM_ATOM, 0, 32));
  xcb_window_t target = XCB_NONE;
  for (size_t i = 0; i < windows.size(); ++i) {
    const std::string protocols = PropertyText(c, asked[i]);
    for (size_t at = 0; at + sizeof(xcb_atom_t) <= protocols.size(); at += sizeof(xcb_atom_t)) {
      xcb_atom_t atom;
      std::memcpy(&atom, protocols.data() + at, sizeof atom);
      if (atom == l.Ping && target == XCB_NONE) target = windows[i];
    }
  }
  if (target == XCB_NONE) return true;
  xcb_client_message_event_t ping{};
  ping.response_type = XCB_CLIENT_MESSAGE;
  ping.format = 32;
  ping.window = target;
  ping.type = l.Protocols;
  ping.data.data32[0] = l.Ping;
  ping.data.data32[1] = ++l.LastPing;
  ping.data.data32[2] = target;
  xcb_send_event(c, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ping));
  xcb_flush(c);
  // The window may go before its program reads the ping: after a while
  // without an answer the caller pings again, through the windows shown then.
  const auto again = std::min(end, Clock::now() + std::chrono::seconds(1));
  while (Clock::now() < again) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(e);
      const bool ours = (e->response_type & 0x7F) == XCB_CLIENT_MESSAGE && answer->type == l.Protocols &&
                        answer->data.data32[0] == l.Ping && answer->data.data32[1] == l.LastPing;
      std::free(e);
      if (ours) return true;
    }
    if (xcb_connection_has_error(c)) return false;
    pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
    poll(&p, 1, 20);
  }
  return false;
}

bool Display::GiveAtOnce(const std::function<void()>& input) {
  if (programPid_ <= 0 || !HandledInput(Clock::now() + Seconds(kPatience))) return false;
  kill(programPid_, SIGSTOP);
  input();
  kill(programPid_, SIGCONT);
  return true;
}

bool Display::HandledInput(Clock::time_point end) {
  // The program answers a ping in order with the input before it, but hands
  // that input to its widgets only once the batch of events the ping came in
  // is read: the second answer comes after the widgets have had the input
  // (and after any window they opened is shown).
  for (int answers = 0; answers < 2;) {
    ServerLink* l = Link();
    if (!l || Clock::now() >= end) return false;
    std::vector<uint32_t> windows;
    for (const TopWindow& w : ShownWindows()) windows.push_back(w.Id);
    if (Pinged(*l, windows, end)) ++answers;
  }
  return true;
}

bool Display::Repeat(const std::function<void()>& input, const std::function<bool()>& state, double seconds,
                     double every) {
  if (!input) return Until(state, seconds);
  const auto stopRepeating = Clock::now() + Seconds(seconds);
  for (int tries = 0;; ++tries) {
    if (tries > 0) std::cout << "input given again (" << tries << ")" << std::endl;
    const std::vector<TopWindow> met = ShownWindows();
    input();
    const auto end = Clock::now() + Seconds(seconds);
    if (LookUntil(state, std::min(end, Clock::now() + Seconds(every)), kLookAgain)) return true;
    if (Clock::now() >= stopRepeating) return Told(LookUntil(state, end, kLookAgain));
    // Missed, or still on its way: given again only once the program has
    // handled it without the effect, and while the windows say it did not land.
    if (!HandledInput(end)) return Told(state());
    if (state()) return true;
    if (ShownWindows() != met) {
      std::cout << "the input opened, closed or renamed a window: not given again" << std::endl;
      return Told(LookUntil(state, end, kLookAgain));
    }
  }
}

// ---------------------------------------------------------------- input

void Display::Move(QPoint p) {
  Xdotool({"mousemove", "--sync", std::to_string(p.x()), std::to_string(p.y())});
}

// The server queues input in order: what a click or a key does is waited
// for by the step that needs it, never by a pause here.
void Display::Click(QPoint p, int button) {
  Move(p);
  Xdotool({"click", std::to_string(button)});
}

void Display::Drag(QPoint from, QPoint to) {
  Move(from);
  Xdotool({"mousedown", "1"});
  // A few steps between, so the program sees the mouse travel with the button down.
  for (int i = 1; i <= 4; ++i)
    Move(QPoint(from.x() + (to.x() - from.x()) * i / 4, from.y() + (to.y() - from.y()) * i / 4));
  Xdotool({"mouseup", "1"});
}

void Display::DoubleClick(QPoint p) {
  Move(p);
  Xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
}

void Display::Key(const std::string& keys) { Xdotool({"key", "--delay", "40", keys}); }

void Display::Type(const std::string& text) { Xdotool({"type", "--delay", "40", text}); }

// ---------------------------------------------------------------- twips

int Display::PixelsX(double twips) const { return static_cast<int>(std::lround(twips / twipsPerPixelX_)); }
int Display::PixelsY(double twips) const { return static_cast<int>(std::lround(twips / twipsPerPixelY_)); }
QPoint Display::At(QPoint origin, double left, double top) const {
  return origin + QPoint(PixelsX(left), PixelsY(top));
}
QRect Display::RectAt(QPoint origin, double left, double top, double width, double height) const {
  return QRect(At(origin, left, top), QSize(PixelsX(width), PixelsY(height)));
}

// ---------------------------------------------------------------- shots

QImage Display::Shot() {
  // Straight from the server: a picture of the root window in one request,
  // so polling the screen stays cheap on a busy machine.
  ServerLink* l = Link();
  QImage img(width_, height_, QImage::Format_RGB32);
  img.fill(Qt::black);
  if (!l) {
    ADD_FAILURE() << "no connection to the X server for a screenshot";
    return img;
  }
  xcb_get_image_reply_t* reply = xcb_get_image_reply(
      l->Connection,
      xcb_get_image(l->Connection, XCB_IMAGE_FORMAT_Z_PIXMAP, l->Root, 0, 0, static_cast<uint16_t>(width_),
                    static_cast<uint16_t>(height_), ~0u),
      nullptr);
  if (!reply) {
    ADD_FAILURE() << "the X server gave no screenshot";
    return img;
  }
  const uint8_t* data = xcb_get_image_data(reply);
  const int length = xcb_get_image_data_length(reply);
  // A 24-bit screen keeps each pixel in 32 bits, blue first: QImage's RGB32.
  if (length >= width_ * height_ * 4) {
    for (int y = 0; y < height_; ++y)
      std::memcpy(img.scanLine(y), data + static_cast<size_t>(y) * width_ * 4,
                  static_cast<size_t>(width_) * 4);
    for (int y = 0; y < height_; ++y) {
      auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < width_; ++x) line[x] |= 0xFF000000u;
    }
  } else {
    ADD_FAILURE() << "unexpected screenshot format (" << length << " bytes)";
  }
  std::free(reply);
  return img;
}

QImage Display::SaveShot(const std::string& label) {
  QImage img = Shot();
  char number[16];
  std::snprintf(number, sizeof number, "%02d", NextShotNumber());
  img.save(QString::fromStdString(shots_ + "/" + number + "-" + Safe(label) + ".png"));
  return img;
}

std::optional<QImage> Display::WaitFor(const std::string& label, const std::function<bool(const QImage&)>& ok,
                                       double seconds) {
  return RepeatFor(label, {}, ok, seconds, seconds);
}

std::optional<QImage> Display::RepeatFor(const std::string& label, const std::function<void()>& input,
                                         const std::function<bool(const QImage&)>& ok, double seconds,
                                         double every) {
  QImage img;
  if (Repeat(
          input,
          [&] {
            img = Shot();
            return ok(img);
          },
          seconds, every))
    return img;
  char number[16];
  std::snprintf(number, sizeof number, "%02d", NextShotNumber());
  img.save(QString::fromStdString(shots_ + "/" + number + "-" + Safe(label) + "-timeout.png"));
  return std::nullopt;
}

// ---------------------------------------------------------------- files

bool Display::FileExists(const std::string& relative) const {
  return fs::exists(fs::path(folder_) / relative);
}

std::string Display::ReadFile(const std::string& relative) const {
  std::ifstream in(fs::path(folder_) / relative, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Display::Lines(const std::string& relative) const {
  std::vector<std::string> lines;
  std::istringstream in(ReadFile(relative));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Display::ProfileLines(const std::string& relative) const {
  std::vector<std::string> lines = Lines(relative);
  for (auto& l : lines) l = UnscrambleProfileLine(l);
  return lines;
}

long long Display::ModifiedNs(const std::string& relative) const {
  struct stat st {};
  if (stat((fs::path(folder_) / relative).c_str(), &st) != 0) return 0;
  return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

// ---------------------------------------------------------------- steps

Step::Step(Display& d, std::string name) : d_(d), name_(std::move(name)) {
  std::cout << "step: " << name_ << std::endl;
}

Step::~Step() { d_.SaveShot(name_); }

// ---------------------------------------------------------------- reading shots

namespace {
QRect Clip(const QImage& img, QRect region) {
  return region.isNull() ? img.rect() : region.intersected(img.rect());
}
}  // namespace

std::optional<QRect> ColorBox(const QImage& img, QRgb color, QRect region, int tolerance) {
  region = Clip(img, region);
  QRect box;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      if (NearColor(img.pixel(x, y), color, tolerance)) box |= QRect(x, y, 1, 1);
  if (box.isNull()) return std::nullopt;
  return box;
}

int CountColor(const QImage& img, QRgb color, QRect region, int tolerance) {
  region = Clip(img, region);
  int n = 0;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      if (NearColor(img.pixel(x, y), color, tolerance)) ++n;
  return n;
}

std::vector<QRect> InkLines(const QImage& img, QRect region, const std::function<bool(QRgb)>& ink, int gap) {
  region = Clip(img, region);
  std::vector<QRect> lines;
  QRect current;
  int empty = 0;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    QRect row;
    for (int x = region.left(); x <= region.right(); ++x)
      if (ink(img.pixel(x, y))) row |= QRect(x, y, 1, 1);
    if (row.isNull()) {
      if (!current.isNull() && ++empty >= gap) {
        lines.push_back(current);
        current = {};
      }
      continue;
    }
    empty = 0;
    current |= row;
  }
  if (!current.isNull()) lines.push_back(current);
  return lines;
}

std::vector<QRect> InkRuns(const QImage& img, QRect region, const std::function<bool(QRgb)>& ink, int gap) {
  region = Clip(img, region);
  std::vector<QRect> runs;
  QRect current;
  int empty = 0;
  for (int x = region.left(); x <= region.right(); ++x) {
    QRect column;
    for (int y = region.top(); y <= region.bottom(); ++y)
      if (ink(img.pixel(x, y))) column |= QRect(x, y, 1, 1);
    if (column.isNull()) {
      if (!current.isNull() && ++empty >= gap) {
        runs.push_back(current);
        current = {};
      }
      continue;
    }
    empty = 0;
    current |= column;
  }
  if (!current.isNull()) runs.push_back(current);
  return runs;
}

std::function<bool(QRgb)> Brighter(int luminance) {
  return [luminance](QRgb c) { return Luminance(c) > luminance; };
}

std::vector<QPoint> FindPicture(const QImage& img, const QImage& picture, QRect region) {
  std::vector<QPoint> found;
  if (picture.isNull()) return found;
  const QImage pic = picture.convertToFormat(QImage::Format_RGB32);
  region = Clip(img, region);
  for (int y = region.top(); y + pic.height() - 1 <= region.bottom(); ++y)
    for (int x = region.left(); x + pic.width() - 1 <= region.right(); ++x) {
      bool same = true;
      for (int py = 0; same && py < pic.height(); ++py)
        for (int px = 0; same && px < pic.width(); ++px)
          same = NearColor(img.pixel(x + px, y + py), pic.pixel(px, py), 6);
      if (same) found.emplace_back(x, y);
    }
  return found;
}

std::vector<QRect> FramedWindows(const QImage& img, const QImage& title) {
  std::vector<QRect> found;
  if (title.isNull() || title.height() < 8 || title.width() < 8) return found;
  const QImage pic = title.convertToFormat(QImage::Format_RGB32);
  const int rows = pic.height() - 2;  // the border may cover the first and last rows
  constexpr int kColumns = 6;         // left of the caption
  for (int y = 0; y + pic.height() <= img.height(); ++y)
    for (int x = 0; x + kColumns + 1 < img.width(); ++x) {
      // The border line: one colour down the title bar's height, other
      // than the picture's.
      const QRgb border = img.pixel(x, y + 1);
      bool ok = !NearColor(border, pic.pixel(1, 1), 6);
      for (int r = 1; ok && r <= rows; ++r) ok = NearColor(img.pixel(x, y + r), border, 6);
      for (int r = 1; ok && r <= rows; ++r)
        for (int c = 1; ok && c <= kColumns; ++c) ok = NearColor(img.pixel(x + c, y + r), pic.pixel(c, r), 6);
      if (!ok) continue;
      int w = 1, h = 1;
      while (x + w < img.width() && NearColor(img.pixel(x + w, y), border, 6)) ++w;
      while (y + h < img.height() && NearColor(img.pixel(x, y + h), border, 6)) ++h;
      found.emplace_back(x, y, w, h);
    }
  return found;
}

int DifferentPixels(const QImage& a, const QImage& b, QRect region, int tolerance) {
  region = Clip(a, region).intersected(b.rect());
  int n = 0;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      if (!NearColor(a.pixel(x, y), b.pixel(x, y), tolerance)) ++n;
  return n;
}

// ---------------------------------------------------------------- project

ProjectModel ReadProject(const std::string& settingsFile, const std::string& name) {
  std::ifstream in(settingsFile, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  ProjectModel p;
  FixedScreen screen;
  ReadProjectSettingsText(p, name, s.str(), screen);
  return p;
}

ElementPlace Element(const ProjectModel& p, const std::string& name) {
  ElementPlace e;
  for (int r = 1; r <= kElementRows; ++r) {
    const ElementRow& row = p.ElementTable[r];
    if (LowerTrim(row[kElementNameColumn]) != LowerTrim(name)) continue;
    e.Tool = Trim(ElementCellValue(row[kElementOwnerColumn]));
    const ElementRecord record = ElementRecord::Read(row);
    e.Kind = Text(KindWord(record.Kind));
    e.Left = record.Left.value_or(0);
    e.Top = record.Top.value_or(0);
    e.Width = record.Width.value_or(0);
    e.Height = record.Height.value_or(0);
    e.BackColor = record.BackColor.value_or(0);
    return e;
  }
  ADD_FAILURE() << "the project has no element " << name;
  return e;
}

std::optional<QPoint> WizardOrigin(const Display& d, const QImage& s) {
  const QRgb area = s.pixel(5, s.height() - 5);
  auto isArea = [&](int x, int y) {
    for (int i = 0; i < 3; ++i)
      if (!NearColor(s.pixel(x, y), area, 2)) return false;
    return true;
  };
  QPoint p(s.width() / 2, s.height() / 2 - d.PixelsY(1200));
  int left = p.x(), top = p.y();
  while (left > 3 && !(isArea(left - 1, p.y()) && isArea(left - 2, p.y()) && isArea(left - 3, p.y()))) --left;
  while (top > 3 && !(isArea(left + 3, top - 1) && isArea(left + 3, top - 2) && isArea(left + 3, top - 3)))
    --top;
  if (left >= s.width() / 2 - d.PixelsX(3000)) return std::nullopt;
  return QPoint(left, top);
}

std::optional<QRect> HubArea(const Display& d, const QImage& s) {
  int top = 0;
  while (top < s.height() && !NearColor(s.pixel(5, top), s.pixel(5, s.height() - 5), 2)) ++top;
  const auto box = ColorBox(s, ModelColor(0x2E2421), QRect(0, top, s.width(), s.height() - top), 2);
  if (!box || std::abs(box->width() - d.PixelsX(3015)) > 2 || std::abs(box->height() - d.PixelsY(6615)) > 2)
    return std::nullopt;
  return box;
}

bool WaitEditorFocus(Display& d) {
  return Until([&] { return d.FocusName().rfind("Zelvorn [", 0) == 0; });
}

namespace {
// The wizard's list of projects, shown with a first entry: the list's own
// white with dark letters in its first row.
bool ProjectListFilled(const Display& d, const QImage& s, QPoint wizard) {
  const QRect list = d.RectAt(wizard, 120 + 240, 120 + 720, 7695, 4935).adjusted(3, 3, -3, -3);
  if (CountColor(s, qRgb(255, 255, 255), list, 8) < list.width() * list.height() * 8 / 10) return false;
  const QRect firstRow(list.left(), list.top(), list.width(), d.PixelsY(240));
  return !InkLines(s, firstRow, [](QRgb c) { return Luminance(c) < 100; }).empty();
}
}  // namespace

std::optional<QRect> LoadDemoInEditor(Display& d) {
  if (!d.WaitWindow("Zelvorn []")) {
    ADD_FAILURE() << "no editor window";
    return std::nullopt;
  }
  auto shot = d.WaitFor("wizard", [&](const QImage& s) { return WizardOrigin(d, s).has_value(); });
  if (!shot) {
    ADD_FAILURE() << "no wizard on screen";
    return std::nullopt;
  }
  const QPoint wizard = *WizardOrigin(d, *shot);
  if (!d.RepeatFor(
          "project list", [&] { d.Click(d.At(wizard, 840 + 907, 1800 + 367)); },  // LOAD
          [&](const QImage& s) { return ProjectListFilled(d, s, wizard); })) {
    ADD_FAILURE() << "LOAD showed no list of projects";
    return std::nullopt;
  }
  // A double click the list did not take as one loads nothing; once the
  // project loads the wizard goes and the hub shows.
  shot = d.RepeatFor(
      "hub", [&] { d.DoubleClick(d.At(wizard, 120 + 240 + 2000, 120 + 720 + 120)); },
      [&](const QImage& s) { return HubArea(d, s).has_value(); });
  if (!shot) {
    ADD_FAILURE() << "no hub after loading the project";
    return std::nullopt;
  }
  return HubArea(d, *shot);
}

}  // namespace zel::display
