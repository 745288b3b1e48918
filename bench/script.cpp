// Script lines per second: a 100,000-pass _goto loop with a condition and
// two arithmetic assignments, 2,000 variables defined, the yield a no-op;
// and the time of one line that substitutes a long chain of variables.
#include <benchmark/benchmark.h>

#include <memory>

#include "script/engine.h"
#include "script/session.h"
#include "script/variables.h"

static void BM_GotoLoop(benchmark::State& state) {
  auto s = std::make_unique<zel::GameSession>();
  auto& vars = s->Tables.RuntimeVariables;
  for (int r = 1; r <= 1998; ++r) {
    vars[r][0] = "$var" + zel::NumberText(r);
    vars[r][1] = zel::NumberText(r);
  }
  vars[1999][0] = "$i";
  vars[2000][0] = "$j";
  const zel::Text script =
      "action:~top`$i = RETURN_COMPLEX [$i + 1]`$j = RETURN_COMPLEX [$j + 2]`"
      "_goto [top] {$i<100000}`";
  const int64_t linesPerRun = 4 * 100000;
  for (auto _ : state) {
    vars[1999][1] = "0";
    vars[2000][1] = "0";
    zel::RunActionScript(*s, script, 0, 0);
    if (vars[1999][1] != "100000") state.SkipWithError("loop did not count to 100000");
  }
  state.SetItemsProcessed(state.iterations() * linesPerRun);
}
BENCHMARK(BM_GotoLoop)->Unit(benchmark::kMillisecond);

// One RETURN_COMPLEX line over 1 MB of text naming the first of a chain of
// 1,998 variables, each of whose values names the next: every link is one
// more pass over the whole text, so only the per-line work bound keeps the
// line short.
static void BM_ChainedSubstitutionLine(benchmark::State& state) {
  auto s = std::make_unique<zel::GameSession>();
  auto& vars = s->Tables.RuntimeVariables;
  auto link = [](int n) {
    zel::Text id = zel::NumberText(n);
    return "$c" + zel::Text(5 - id.size(), '0') + id;
  };
  for (int r = 1; r <= 1998; ++r) {
    vars[r][0] = link(r);
    vars[r][1] = link(r + 1);
  }
  // A longer name goes first, so its value's links are still to come.
  vars[1999][0] = "$bigchaintextvalue";
  zel::Text big;
  while (big.size() + 7 <= (size_t{1} << 20)) big += link(1);
  vars[1999][1] = big;
  vars[2000][0] = "$out";
  for (auto _ : state) {
    vars[2000][1].clear();
    zel::ExecuteActionLine(*s, "$out = RETURN_COMPLEX [$bigchaintextvalue]");
    benchmark::DoNotOptimize(vars[2000][1].size());
  }
}
BENCHMARK(BM_ChainedSubstitutionLine)->Unit(benchmark::kMillisecond);
