// The core's part of a chart redraw on the longest schedule: the balance chart of a
// 32,767-payment loan (its rows, the same loan rebuilt without prepayments for the
// savings) and the thinning of its lines to a plot 600 pixels wide.
#include <benchmark/benchmark.h>

#include "calculators/MortLib.h"
#include "charts/AmortizationChart.h"
#include "charts/Chart.h"

namespace zeb {
namespace {

TMortgage longest() {
  TMortgage m;
  m.Create(32767, 100000, 0.06, 12, 1, 2000);
  m.SetPrepayment(1, 5000);
  return m;
}

void BalanceChart32767(benchmark::State& state) {
  const TMortgage m = longest();
  for (auto _ : state) benchmark::DoNotOptimize(AmortizationBalanceChart(m));
}
BENCHMARK(BalanceChart32767)->Unit(benchmark::kMillisecond);

void ThinTo600Columns(benchmark::State& state) {
  const TChart chart = AmortizationBalanceChart(longest());
  for (auto _ : state)
    for (const TChartSeries& s : chart.series) benchmark::DoNotOptimize(ThinSeries(s, 600));
}
BENCHMARK(ThinTo600Columns)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeb
