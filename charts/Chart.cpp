/*
 * Builds the parts of a chart that need no drawing: axis bounds with labelled ticks, the value
 * range of a set of series, reduced point sets for long lines, and the money and rate texts.
 * MakeAxis picks a step with NiceStep and widens the range to whole multiples of it. It then
 * labels each tick through TickLabel, whose decimals come from decimalsFor(step). SeriesRange
 * yields the low and high a caller hands to MakeAxis, and ThinSeries keeps the indices ThinIndices
 * picks. Exceptions from FloatToText are caught, so a value that cannot be formatted gives an
 * empty label or "not a number" instead of an error.
 */
#include "charts/Chart.h"

#include <algorithm>
#include <cmath>

#include "finance/Regional.h"
#include "finance/TextForms.h"

namespace zeb {

TChart EmptyChart(std::string title, std::string text) {
  TChart chart;
  chart.title = std::move(title);
  chart.emptyText = std::move(text);
  // The description repeats the shown text, so a screen reader hears the same message the window
  // displays.
  chart.description = chart.title + ": " + chart.emptyText;
  return chart;
}

// ---- axes ----------------------------------------------------------------------------------

namespace {

// Decimals needed to show multiples of `step` exactly (0 for whole steps, at most 6).
int decimalsFor(double step) {
  int decimals = 0;
  double scaled = step;
  // Multiplies by ten until the step is whole. For 0.25 that is 0.25, 2.5, 25, giving 2 decimals.
  // The tolerance is relative to the size, so 0.1 * 10 landing just off 1 still counts as whole.
  while (decimals < 6 && std::fabs(scaled - std::round(scaled)) > 1e-9 * std::max(1.0, std::fabs(scaled))) {
    scaled *= 10;
    ++decimals;
  }
  return decimals;
}

}  // namespace

std::string TickLabel(double value, TickForm form, double step) {
  if (!std::isfinite(value)) return std::string();
  // A tick that lands a rounding error away from 0 is 0.
  if (std::fabs(value) < std::fabs(step) * 1e-9) value = 0;
  const int decimals = decimalsFor(step);
  try {
    switch (form) {
      case TickForm::Money:
        // Money labels show either no decimals or two, so a step of 0.5 reads as $0.50 rather than
        // $0.5.
        return FloatToText(value, FloatStyle::Currency, 15, decimals > 0 ? 2 : 0);
      case TickForm::Percent:
        return FloatToText(value, FloatStyle::Number, 15, decimals) + "%";
      case TickForm::Count:
        return FloatToText(value, FloatStyle::Number, 15, decimals);
    }
  } catch (const std::exception&) {
  }
  return std::string();
}

double NiceStep(double span, int maxTicks) {
  maxTicks = std::max(1, maxTicks);
  if (!std::isfinite(span) || span <= 0) return 1;
  const double raw = span / maxTicks;
  // With span 99942.47 and 5 ticks, raw is 19988.494 and power is 10000. The candidate 1 * power
  // falls short and 2 * power = 20000 is taken. The 1 - 1e-12 factor lets a raw of exactly 2 *
  // power keep the 2 despite rounding.
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= raw * (1 - 1e-12)) return m * power;
  return 10 * power;
}

TChartAxis MakeAxis(std::string title, double low, double high, TickForm form, int maxTicks) {
  TChartAxis axis;
  axis.title = std::move(title);
  if (!std::isfinite(low) || !std::isfinite(high)) {
    low = 0;
    high = 1;
  }
  if (low > high) std::swap(low, high);
  if (low == high) {
    // A zero value is padded to -1 .. 1. Any other value is padded by a tenth of its size on each
    // side, for example 50 becomes 45 .. 55.
    const double pad = low == 0 ? 1 : std::fabs(low) * 0.1;
    low -= pad;
    high += pad;
    if (form != TickForm::Percent && low < 0 && high - pad * 2 >= 0) low = 0;
  }
  // Ranges beyond what a double can step through are cut to a drawable size.
  constexpr double kLargest = 1e300;
  low = std::clamp(low, -kLargest, kLargest);
  high = std::clamp(high, -kLargest, kLargest);
  double step = NiceStep(high - low, maxTicks);
  if (form == TickForm::Count) step = std::max(step, 1.0);  // years, months, payments: whole
  // Widening to whole steps may add a tick at either end: then a coarser step.
  for (int guard = 0; guard < 8 && std::ceil(high / step) - std::floor(low / step) > maxTicks; ++guard)
    step = NiceStep(step * maxTicks * 1.0000001, maxTicks);
  // With low 3, high 17 and 5 ticks, the step is 5, the range becomes 0 .. 20, and the ticks are
  // 0, 5, 10, 15 and 20.
  axis.min = std::floor(low / step) * step;
  axis.max = std::ceil(high / step) * step;
  // Keeps at least one step between the bounds, so the tick count below is never zero.
  if (axis.max <= axis.min) axis.max = axis.min + step;
  const int count = static_cast<int>(std::llround((axis.max - axis.min) / step));
  // The maxTicks + 2 limit caps the labels even if the refining loop above gave up after its eight
  // rounds.
  for (int i = 0; i <= count && i <= maxTicks + 2; ++i) {
    const double v = axis.min + i * step;
    axis.ticks.push_back({v, TickLabel(v, form, step)});
  }
  return axis;
}

TChartAxis CategoryAxis(std::string title, const std::vector<std::string>& categories, int maxLabels) {
  TChartAxis axis;
  axis.title = std::move(title);
  const auto n = static_cast<int>(categories.size());
  axis.min = -0.5;
  // Category i sits at x = i, centred in a slot one unit wide. The max(n, 1) term keeps the axis
  // one slot wide when there are no categories.
  axis.max = std::max(n, 1) - 0.5;
  // Every is the ceiling of n / maxLabels. For 30 categories and 8 labels it is 4, which labels
  // categories 0, 4, ..., 28: eight labels.
  const int every = std::max(1, (n + std::max(1, maxLabels) - 1) / std::max(1, maxLabels));
  for (int i = 0; i < n; i += every) axis.ticks.push_back({static_cast<double>(i), categories[static_cast<std::size_t>(i)]});
  return axis;
}

void SeriesRange(std::span<const TChartSeries> series, double& low, double& high) {
  bool any = false;
  low = high = 0;
  const auto take = [&](double v) {
    if (!std::isfinite(v)) return;
    if (!any) low = high = v;
    low = std::min(low, v);
    high = std::max(high, v);
    any = true;
  };
  std::vector<double> up, down;  // stacked bars: positive parts rise, negative fall
  for (const TChartSeries& s : series) {
    if (s.kind == TSeriesKind::StackedBar) {
      if (up.size() < s.y.size()) {
        up.resize(s.y.size(), 0);
        down.resize(s.y.size(), 0);
      }
      // Parts of 100, 20 and -5 in one category give up = 120 and down = -5, so the range covers
      // both the top and the bottom of the stack.
      for (std::size_t i = 0; i < s.y.size(); ++i) {
        if (!std::isfinite(s.y[i])) continue;
        (s.y[i] >= 0 ? up[i] : down[i]) += s.y[i];
      }
      continue;
    }
    for (const double v : s.y) take(v);
  }
  for (std::size_t i = 0; i < up.size(); ++i) {
    take(up[i]);
    take(down[i]);
  }
  // Bars grow from zero, so zero is always inside the range when any bar is present.
  if (!up.empty()) take(0);
}

// ---- thinning ------------------------------------------------------------------------------

std::vector<std::size_t> ThinIndices(std::span<const double> y, int columns) {
  const std::size_t n = y.size();
  std::vector<std::size_t> keep;
  columns = std::max(1, columns);
  // Up to four points per column are drawn as they are, and the indices are returned unchanged.
  if (n <= static_cast<std::size_t>(columns) * 4) {
    keep.resize(n);
    for (std::size_t i = 0; i < n; ++i) keep[i] = i;
    return keep;
  }
  keep.reserve(static_cast<std::size_t>(columns) * 4);
  const auto c = static_cast<std::size_t>(columns);
  for (std::size_t col = 0; col < c; ++col) {
    // For n = 1000 and 3 columns, the slices are [0, 333), [333, 666) and [666, 1000). Every point
    // falls in exactly one slice.
    const std::size_t from = col * n / c, to = (col + 1) * n / c;  // [from, to)
    if (from >= to) continue;
    std::size_t lo = from, hi = from;
    for (std::size_t i = from + 1; i < to; ++i) {
      if (y[i] < y[lo]) lo = i;
      if (y[i] > y[hi]) hi = i;
    }
    // The lowest and highest are ordered by index, so the kept indices rise. The back() check
    // drops a pick already kept, such as a first point that is also the column's lowest.
    std::size_t picks[4] = {from, std::min(lo, hi), std::max(lo, hi), to - 1};
    for (const std::size_t p : picks)
      if (keep.empty() || keep.back() < p) keep.push_back(p);
  }
  return keep;
}

TChartSeries ThinSeries(const TChartSeries& series, int columns) {
  if (series.kind != TSeriesKind::Line) return series;
  TChartSeries out;
  out.name = series.name;
  out.kind = series.kind;
  out.style = series.style;
  out.colour = series.colour;
  const std::vector<std::size_t> keep = ThinIndices(series.y, columns);
  out.x.reserve(keep.size());
  out.y.reserve(keep.size());
  for (const std::size_t i : keep) {
    // When x is shorter than y, the point's index stands in as its x.
    out.x.push_back(i < series.x.size() ? series.x[i] : static_cast<double>(i));
    out.y.push_back(series.y[i]);
  }
  return out;
}

// ---- texts ---------------------------------------------------------------------------------

std::string ChartMoney(double value) {
  if (!std::isfinite(value)) return "not a number";
  try {
    std::string text = FloatToText(value, FloatStyle::Currency, 15, 2);
    // Beyond fifteen digits the form is scientific, without the currency sign: give it
    // the sign and the negative pattern of money ("$1.5E24", "($1.5E24)").
    const std::string& sign = Regional().currencySymbol;
    if (text.find(sign) == std::string::npos)
      text = text[0] == '-' ? "(" + sign + text.substr(1) + ")" : sign + text;
    return text;
  } catch (const std::exception&) {
    return "not a number";
  }
}

std::string ChartRate(double value) {
  if (!std::isfinite(value)) return "not a number";
  try {
    // Up to ten significant digits with three decimals, for example "7.250%".
    return FloatToText(value, FloatStyle::Number, 10, 3) + "%";
  } catch (const std::exception&) {
    return "not a number";
  }
}

}  // namespace zeb
