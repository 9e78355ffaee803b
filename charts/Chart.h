#pragma once
// What a chart shows, without any drawing: its series, axes with their tick values and
// labels, the key figures written on it, its description for assistive technology, and
// the readout of exact values at a point. The chart window only draws a TChart; every
// figure on it is made here, in the core.
//
// Axis rule: a range is widened to "nice" bounds that are whole multiples of a step of
// 1, 2 or 5 times a power of ten, with at most `maxTicks` + 1 ticks. A range that is
// empty (low == high) is widened around its value, and a range that is not finite is
// replaced by 0 to 1, so no axis ever runs from -inf to inf or shows "nan".
//
// Worked example: MakeAxis("Balance", 0, 99942.47, TickForm::Money, 5) gives the range
// 0 to 100,000 with ticks $0, $20,000, $40,000, $60,000, $80,000 and $100,000.
//
// Thinning: a series of thousands of points drawn into a few hundred pixel columns keeps,
// per column, its first, lowest, highest and last point (ThinIndices), so the drawn line
// has the same extremes as the full one at a fraction of the points.
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zeb {

enum class TSeriesKind { Line, StackedBar, Marker };
// Strong: the chart's own figures; Faint: drawn lightly for comparison; Dashed: a
// reference line (the loan without its prepayments).
enum class TSeriesStyle { Strong, Faint, Dashed };

struct TChartSeries {
  std::string name;  // the legend text
  TSeriesKind kind = TSeriesKind::Line;
  TSeriesStyle style = TSeriesStyle::Strong;
  int colour = 0;  // index into the window's palette, in series order
  // Line and Marker: points (x[i], y[i]). StackedBar: y[i] is the part of category i.
  std::vector<double> x;
  std::vector<double> y;
  // Marker: the text written beside each point.
  std::vector<std::string> labels;
};

struct TAxisTick {
  double value = 0;
  std::string label;
};

struct TChartAxis {
  std::string title;
  double min = 0;
  double max = 1;
  std::vector<TAxisTick> ticks;
};

// Exact values under a position of the chart, and where the arrow keys step to.
struct TChartReadout {
  double first = 0;  // the first and last x the readout reaches
  double last = 0;
  double step = 1;   // one arrow-key press
  double page = 1;   // one Page Up / Page Down press
  // The text at x (already moved to the nearest point that has values).
  std::function<std::string(double x)> text;
  // The x of the nearest point with values (payment, year, month, loan, rate).
  std::function<double(double x)> snap;
};

struct TChart {
  std::string title;
  // Not empty: there is nothing to draw and the window shows this text instead.
  std::string emptyText;
  TChartAxis x;
  TChartAxis y;
  // Bar charts: the label of each category, left to right (the x axis is then unused).
  std::vector<std::string> categories;
  std::vector<TChartSeries> series;
  // Lines written on the chart: payment, totals, savings, rates of return ...
  std::vector<std::string> keyFigures;
  // One paragraph saying what the chart shows, for screen readers.
  std::string description;
  TChartReadout readout;
};

// A chart with nothing to draw: only its title and the text shown instead.
TChart EmptyChart(std::string title, std::string text);

// ---- axes ------------------------------------------------------------------------------

enum class TickForm {
  Money,    // $100,000 (two decimals when the step is below one unit)
  Percent,  // 10%, 2.5%
  Count,    // 1,200 (whole steps only)
};

// The text of one tick value in its form.
std::string TickLabel(double value, TickForm form, double step);

// A step of 1, 2 or 5 times a power of ten that cuts `span` into at most `maxTicks` parts.
double NiceStep(double span, int maxTicks);

TChartAxis MakeAxis(std::string title, double low, double high, TickForm form, int maxTicks);

// The axis of a bar chart: category i at x = i, from -0.5 to n - 0.5, labelled with at
// most `maxLabels` of the categories (every k-th, from the first).
TChartAxis CategoryAxis(std::string title, const std::vector<std::string>& categories, int maxLabels);

// The lowest and highest finite y of the given series (their stacked totals for bars);
// 0 and 0 when there is none.
void SeriesRange(std::span<const TChartSeries> series, double& low, double& high);

// ---- thinning ----------------------------------------------------------------------------

// The indices of the points to draw of a line of `count` points spread evenly over
// `columns` pixel columns: all of them when there are at most four per column; otherwise,
// per column, the first, lowest, highest and last point, in order, without repeats.
std::vector<std::size_t> ThinIndices(std::span<const double> y, int columns);

// A copy of `series` with only its thinned points (bars and markers are kept whole).
TChartSeries ThinSeries(const TChartSeries& series, int columns);

// ---- texts -----------------------------------------------------------------------------

// The system's money form with two decimals ("$1,234.50", "($1,234.50)"); a value that
// is no finite number reads "not a number" rather than failing.
std::string ChartMoney(double value);
// A rate with three decimals ("7.250%").
std::string ChartRate(double value);

}  // namespace zeb
