/*
 * Fills a PAD template with the project's values for a build: the release date, sizes, file names
 * made from the project name, the keywords and the descriptions, each XML-escaped. ReplacePadVars
 * makes one left-to-right pass over the template. PadDefaults gives empty short, medium and long
 * descriptions the project's description, and empty keywords a default.
 */
#include "editor/distro.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <utility>

#include "core/model.h"

namespace zel {

PadDate Today() {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  // localtime_r is the reentrant POSIX form; tm_mon counts from 0 and tm_year from 1900, so both
  // are shifted to a calendar month and year.
  localtime_r(&now, &t);
  return {t.tm_mday, t.tm_mon + 1, t.tm_year + 1900};
}

Text PadBaseName(std::string_view projectName) {
  return LowerTrim(ReplaceAll(StripPunctuation(projectName), " ", "_"));
}

namespace {

// Escapes the four characters that would break XML text or a double-quoted attribute; an
// apostrophe passes unchanged.
Text XmlEscaped(std::string_view s) {
  Text out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

Text Digits(int64_t v, int width) {
  char buf[32];
  // %0*lld pads with zeros to width but never cuts: Digits(7, 2) is "07" and Digits(123, 2) is
  // "123".
  std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(v));
  return buf;
}

}  // namespace

Text ReplacePadVars(std::string_view templateText, const PadFields& f, const PadDate& date) {
  const Text base = PadBaseName(f.ProjectName);
  char mb[32];
  // Two decimals of megabytes: 1572864 bytes gives "1.50".
  std::snprintf(mb, sizeof mb, "%.2f", static_cast<double>(f.SizeBytes) / 1024.0 / 1024.0);
  // In this order: "$pad-description450" before the "$pad-description45" it begins with.
  const std::pair<std::string_view, Text> vars[] = {
      {"$pad-projectname", Trim(f.ProjectName)},
      {"$pad-releaseday", Digits(date.Day, 2)},
      {"$pad-releasemonth", Digits(date.Month, 2)},
      {"$pad-releaseyear", Digits(date.Year, 4)},
      {"$pad-cost", Trim(ReplaceAll(f.Cost, "$", ""))},
      {"$pad-sizebytes", NumberText(f.SizeBytes)},
      {"$pad-sizekilobytes", Digits(std::llround(static_cast<double>(f.SizeBytes) / 1024.0), 3)},
      {"$pad-sizemegabytes", mb},
      {"$pad-padfilename", base + ".xml"},
      {"$pad-installerexe", base + "_d.msi"},
      {"$pad-keywords", f.Keywords},
      {"$pad-description450", f.MediumDescription},
      {"$pad-description45", f.ShortDescription},
      {"$pad-description80", f.ShortDescription},
      {"$pad-description250", f.MediumDescription},
      {"$pad-description2000", f.LongDescription},
  };
  // Each value is escaped once, ahead of the pass, however often the template names it.
  Text escaped[std::size(vars)];
  for (size_t i = 0; i < std::size(vars); ++i) escaped[i] = XmlEscaped(vars[i].second);

  // One pass: a value goes in once and is never scanned for variables again.
  Text out;
  out.reserve(templateText.size() + templateText.size() / 4);
  size_t pos = 0;
  while (pos < templateText.size()) {
    size_t hit = templateText.find("$pad-", pos);
    if (hit == std::string_view::npos) break;
    out.append(templateText, pos, hit - pos);
    std::string_view rest = templateText.substr(hit);
    size_t matched = 0;
    for (size_t i = 0; i < std::size(vars); ++i)
      if (StartsWith(rest, vars[i].first)) {
        out += escaped[i];
        matched = vars[i].first.size();
        break;
      }
    // An unknown name after "$pad-" keeps the "$pad-" and the scan moves past it, so the rest of
    // the name is copied later as plain text.
    if (matched == 0) {
      out += "$pad-";
      matched = 5;
    }
    pos = hit + matched;
  }
  // Copies what follows the last variable; when the template holds no "$pad-" at all, this is the
  // whole template.
  out.append(templateText.substr(std::min(pos, templateText.size())));
  return out;
}

void PadDefaults(ProjectModel& p) {
  for (Text* d : {&p.ProjectDescriptionShort, &p.ProjectDescriptionMedium, &p.ProjectDescriptionLong})
    if (Trim(*d).empty()) *d = p.ProjectDescription;
  if (Trim(p.ProjectKeywords).empty()) p.ProjectKeywords = "hacking, hackers";
}

}  // namespace zel
