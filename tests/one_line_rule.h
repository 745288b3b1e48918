#pragma once
// The editor program's rule that keeps every line edit on one line, put in
// place for one test and taken away when the guard goes, however the test
// ends, so it never reaches the tests that run after.
#include <QApplication>
#include <memory>

#include "platform/one_line_edits.h"

namespace zel::testing {

class OneLineRuleInPlace {
 public:
  OneLineRuleInPlace() : rule_(KeepLineEditsOnOneLine(qApp)) {}

 private:
  std::unique_ptr<QObject> rule_;
};

}  // namespace zel::testing
