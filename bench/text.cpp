// Key normalising and field cutting run on every script line and file line.
#include <benchmark/benchmark.h>

#include "core/evaluator.h"
#include "core/text.h"

static void BM_LowerTrimColonField(benchmark::State& state) {
  const std::string cell = "  Caption:Connect to Server  ";
  for (auto _ : state) {
    benchmark::DoNotOptimize(zel::LowerTrim(cell));
    benchmark::DoNotOptimize(zel::ColonField(cell, 2));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LowerTrimColonField);

static void BM_EvalArithmetic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(zel::EvalArithmetic("12+30/6*4-1"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvalArithmetic);
