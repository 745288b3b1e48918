// The display driver's looks at the windows shown, over its own
// connection to the X server, and whether the program has handled the
// input given so far.
#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include "tests/display/driver.h"
#include "tests/display/driver_parts.h"

namespace zel::display {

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
      shown.push_back({children[i], std::move(name), attributes->override_redirect != 0});
  }
  return shown;
}

std::vector<std::string> Display::ShownWindowNames() {
  std::vector<std::string> names;
  for (const TopWindow& w : ShownWindows())
    if (!w.Name.empty()) names.push_back(w.Name);
  return names;
}

bool Display::PopupShown() {
  const auto shown = ShownWindows();
  return std::any_of(shown.begin(), shown.end(), [](const TopWindow& w) { return w.Popup; });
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

}  // namespace zel::display
