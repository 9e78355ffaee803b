// The "Chart" window on a 32,767-payment schedule (100,000.00 at 6 %, every row shown).
//
//   ChartRedraw        one redraw after a recalculation: the page's values read, the
//                      core's chart built (balance, totals, the loan without
//                      prepayments), the lines thinned to the plot's pixels and drawn
//                      on the view. Target: under 50 ms.
//   AmortRecalc/0|1    the page's own recalculation ("Create or Refresh Schedule")
//                      with the chart window closed (0) or open (1): the open window
//                      only schedules its redraw, so the two should be within 10 %.
//   AmortRecalcAndRedraw  the recalculation followed by the chart's redraw, as a user
//                      with the window open waits for it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "app/ChartWindow.h"
#include "app/Main.h"
#include "bench/BenchSchedule.h"
#include "bench/UiBenchApp.h"
#include "charts/ChartViewQt.h"
#include "widgets/Messages.h"

namespace zeb {
namespace {

constexpr int kLongest = 32767;

struct ChartBench {
  MessageLog log;
  MessageRecorder recorder{log};
  std::unique_ptr<TfrmMain> window;

  explicit ChartBench(bool open) {
    BenchApplication();
    window = std::make_unique<TfrmMain>();
    window->show();
    BuildBenchSchedule(*window, 6, kLongest);
    if (open) {
      window->ShowChartWindow();
      QApplication::processEvents();
    }
  }
  TfrmChart& chart() { return *window->ChartWindow(); }
};

void ChartRedraw(benchmark::State& state) {
  ChartBench b(true);
  for (auto _ : state) {
    b.chart().RedrawNow();
    b.chart().View()->viewport()->repaint();
  }
  state.counters["points_drawn"] = b.chart().View()->PointsDrawn();
  state.counters["payments"] = kLongest;
}
BENCHMARK(ChartRedraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void AmortRecalc(benchmark::State& state) {
  ChartBench b(state.range(0) != 0);
  for (auto _ : state) b.window->Amortization()->CalcAmortization();
  QApplication::processEvents();
}
BENCHMARK(AmortRecalc)->Arg(0)->Arg(1)->ArgName("chart_open")->Unit(benchmark::kMillisecond)->MinTime(3.0);

void AmortRecalcAndRedraw(benchmark::State& state) {
  ChartBench b(true);
  for (auto _ : state) {
    b.window->Amortization()->CalcAmortization();
    QApplication::processEvents();
  }
}
BENCHMARK(AmortRecalcAndRedraw)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
}  // namespace zeb
