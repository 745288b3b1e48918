// The display driver's waits, colours, twips, files, steps and the
// project's reading; the rest stands in driver_<concern>.cpp beside it.
#include "tests/display/driver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/element_row.h"
#include "core/settings.h"
#include "core/text.h"
#include "script/profiles.h"
#include "tests/display/driver_parts.h"

namespace zel::display {

// Hands LookUntil a deadline of now plus the given seconds and kLookAgain as its pause between
// looks; the result is whether the state held by then.
bool Until(const std::function<bool()>& state, double seconds) {
  return LookUntil(state, Clock::now() + Seconds(seconds), kLookAgain);
}

// Model colours keep red in the low byte, green in the next and blue in the third, and the top
// byte is dropped: 0x0000FF gives pure red, and 0 gives black.
QRgb ModelColor(int32_t color) {
  const uint32_t c = static_cast<uint32_t>(color);
  return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Each channel is checked on its own, inclusively: with tolerance 2, (10,10,10) is near (12,8,10)
// but not (13,10,10).
bool NearColor(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Integer weights per thousand, so white gives exactly 255 and black 0.
int Luminance(QRgb c) { return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000; }

// ---------------------------------------------------------------- twips

int Display::PixelsX(double twips) const { return static_cast<int>(std::lround(twips / twipsPerPixelX_)); }
// Twips are divided by the per-axis ratio and rounded to the nearest pixel.
int Display::PixelsY(double twips) const { return static_cast<int>(std::lround(twips / twipsPerPixelY_)); }
QPoint Display::At(QPoint origin, double left, double top) const {
  return origin + QPoint(PixelsX(left), PixelsY(top));
}
// Position and size are rounded separately, so the right edge can land a pixel off from rounding
// left plus width together.
QRect Display::RectAt(QPoint origin, double left, double top, double width, double height) const {
  return QRect(At(origin, left, top), QSize(PixelsX(width), PixelsY(height)));
}

// ---------------------------------------------------------------- files

bool Display::FileExists(const std::string& relative) const {
  return fs::exists(fs::path(folder_) / relative);
}

// A missing file leaves the stream failed, and the result is an empty string.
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
    // A trailing carriage return is dropped so CRLF files match plain lines.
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
  // A missing file gives 0 rather than an error.
  if (stat((fs::path(folder_) / relative).c_str(), &st) != 0) return 0;
  return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

// ---------------------------------------------------------------- steps

Step::Step(Display& d, std::string name) : d_(d), name_(std::move(name)) {
  // endl flushes, so the step's name shows even if the step then hangs.
  std::cout << "step: " << name_ << std::endl;
}

// Runs when the step's scope ends, including an early return from a failed ASSERT, so each step
// leaves a screenshot.
Step::~Step() { d_.SaveShot(name_); }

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
  // Rows run from 1 through kElementRows; row 0 is not searched.
  for (int r = 1; r <= kElementRows; ++r) {
    const ElementRow& row = p.ElementTable[r];
    // Names match case-insensitively after trimming, and the first matching row wins.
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
  // A non-fatal failure, then a default place with zeros.
  ADD_FAILURE() << "the project has no element " << name;
  return e;
}

}  // namespace zel::display
