/*
 * Builds the charts of four calculator pages: depreciation book values, future-value growth, net
 * present value against discount rate with the internal rates of return found here, and loan
 * totals. Each builder computes its figures through the calculators' functions. Exceptions become
 * a key-figure note, a skipped point or an empty chart, through attempt or try blocks. Each chart
 * fills series, axes, key figures and a description, then sets a readout whose snap and text
 * lambdas apply the same rounding rule to x. The text lambdas capture shared_ptr-owned copies of
 * the data they read, so they do not depend on the inputs.
 */
#include "charts/CalculatorCharts.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "calculators/FutureValues.h"

namespace zeb {
namespace {

const char* const kNothing = "Nothing to chart";

// Whole-number text through the tick formatter, so counts read like the axis labels.
std::string count(double n) { return TickLabel(n, TickForm::Count, 1); }

// A value of the page's arithmetic, or NaN where it refuses the input.
template <class F>
double attempt(F&& f) {
  // Only std::exception is caught; callers test the result with std::isfinite, which also rejects
  // NaN or infinity returned without an exception.
  try {
    return f();
  } catch (const std::exception&) {
    return std::nan("");
  }
}

TChartAxis moneyAxis(const std::string& title, std::span<const TChartSeries> series) {
  double low = 0, high = 0;
  SeriesRange(series, low, high);
  // Widened to include 0 so bars and lines rise from the baseline.
  return MakeAxis(title, std::min(low, 0.0), std::max(high, 0.0), TickForm::Money, 6);
}

const char* methodName(DepreciationMethod m) {
  switch (m) {
    case DepreciationMethod::StraightLine: return "Straight Line";
    case DepreciationMethod::DoubleDecliningBalance: return "Double Declining Balance";
    case DepreciationMethod::SumOfYearsDigits: return "Sum of Years' Digits";
  }
  // Reached only for a value outside the three enumerators.
  return "";
}

}  // namespace

// ---- depreciation -------------------------------------------------------------------------

TChart DepreciationChart(double cost, double salvage, double period, DepreciationMethod method) {
  const char* title = "Depreciation: book value year by year";
  std::array<DepreciationSchedule, 3> schedules;
  try {
    // All three schedules are built up front, indexed by the enum cast to 0 to 2, so schedules[m]
    // is method m's schedule. A throw from any of the three, not only the chosen one, empties the
    // chart.
    for (int m = 0; m < 3; ++m)
      schedules[static_cast<std::size_t>(m)] =
          BuildDepreciationSchedule(cost, salvage, period, static_cast<DepreciationMethod>(m));
  } catch (const std::exception&) {
    return EmptyChart(title, kNothing);
  }
  const auto chosen = static_cast<std::size_t>(method);
  const std::size_t years = schedules[chosen].years.size();
  // A chosen schedule without years gives the empty chart.
  if (years == 0) return EmptyChart(title, kNothing);

  TChart chart;
  chart.title = title;
  // One line for method m: at year 0 the book value is the cost and the accumulated depreciation
  // 0. Year k + 1 reads totalDepreciation of row k, and the book value is the cost minus it. Every
  // line runs over the chosen method's number of years.
  const auto line = [&](std::size_t m, bool book, const std::string& name, TSeriesStyle style, int colour) {
    TChartSeries s{name, TSeriesKind::Line, style, colour, {}, {}, {}};
    s.x.reserve(years + 1);
    s.y.reserve(years + 1);
    s.x.push_back(0);
    s.y.push_back(book ? cost : 0);
    for (std::size_t k = 0; k < years; ++k) {
      const DepreciationYear& y = schedules[m].years[k];
      s.x.push_back(static_cast<double>(k + 1));
      s.y.push_back(book ? cost - y.totalDepreciation : y.totalDepreciation);
    }
    return s;
  };
  // The chosen method's lines; the legend names the others by their method alone.
  chart.series.push_back(line(chosen, true, "Book value", TSeriesStyle::Strong, 0));
  chart.series.push_back(line(chosen, false, "Accumulated depreciation", TSeriesStyle::Strong, 2));
  // The other methods use colours 4, 5 and 6 by method index, so each method keeps its colour
  // whichever one is chosen.
  for (std::size_t m = 0; m < 3; ++m)
    if (m != chosen)
      chart.series.push_back(line(m, true, methodName(static_cast<DepreciationMethod>(m)),
                                  TSeriesStyle::Faint, static_cast<int>(m == 0 ? 4 : m == 1 ? 5 : 6)));
  // The year axis runs from 0 to the chosen method's last year.
  chart.x = MakeAxis("Year", 0, static_cast<double>(years), TickForm::Count, 10);
  chart.y = moneyAxis("Amount", chart.series);

  const DepreciationYear& last = schedules[chosen].years.back();
  chart.keyFigures.push_back(std::string("Method ") + methodName(method));
  chart.keyFigures.push_back("Total depreciated " + ChartMoney(schedules[chosen].depreciable));
  chart.keyFigures.push_back("Book value after year " + count(static_cast<double>(years)) + " " +
                             ChartMoney(cost - last.totalDepreciation));
  chart.description = "Line chart over " + count(static_cast<double>(years)) + " years of an asset costing " +
                      ChartMoney(cost) + ": by " + methodName(method) + " its book value falls to " +
                      ChartMoney(cost - last.totalDepreciation) + " as the accumulated depreciation rises to " +
                      ChartMoney(last.totalDepreciation) + ". The other two methods' book values are drawn faintly.";

  // Moved into shared ownership only after every use above, for the readout.
  auto kept = std::make_shared<std::array<DepreciationSchedule, 3>>(std::move(schedules));
  const double n = static_cast<double>(years);
  chart.readout.first = 1;
  chart.readout.last = n;
  chart.readout.page = 10;
  // Snaps to a whole year in 1 to n, with non-finite x reading year 1; the readout step is not set
  // here.
  chart.readout.snap = [n](double x) { return std::isfinite(x) ? std::clamp(std::round(x), 1.0, n) : 1.0; };
  chart.readout.text = [kept, n, chosen, cost](double x) {
    const double k = std::isfinite(x) ? std::clamp(std::round(x), 1.0, n) : 1.0;
    const auto i = static_cast<std::size_t>(k) - 1;
    const DepreciationYear& y = (*kept)[chosen].years[i];
    std::string text = "Year " + count(k) + ": beginning book value " + ChartMoney(y.beginningBookValue) +
                       ", depreciation " + ChartMoney(y.depreciation) + ", accumulated " +
                       ChartMoney(y.totalDepreciation) + ", book value " + ChartMoney(cost - y.totalDepreciation);
    // A method with fewer years than the chosen one drops out of the text for the later years.
    for (std::size_t m = 0; m < 3; ++m)
      if (m != chosen && i < (*kept)[m].years.size())
        text += "; " + std::string(methodName(static_cast<DepreciationMethod>(m))) + " book value " +
                ChartMoney(cost - (*kept)[m].years[i].totalDepreciation);
    return text;
  };
  return chart;
}

// ---- future values --------------------------------------------------------------------------

TChart FutureValuesChart(const std::vector<FutureValueScenario>& scenarios) {
  const char* title = "Future values: savings month by month";
  TChart chart;
  chart.title = title;
  double lastMonth = 0;
  auto kept = std::make_shared<std::vector<FutureValueScenario>>();
  std::vector<int> numbers;
  // Each scenario's future value marked at its end with the scenario's number, so that
  // scenarios on the same curve (the same money over different months) stay apart.
  TChartSeries ends{"Future values (1 to 5)", TSeriesKind::Marker, TSeriesStyle::Strong, 7, {}, {}, {}};
  for (std::size_t i = 0; i < scenarios.size(); ++i) {
    const FutureValueScenario& sc = scenarios[i];
    const std::string name = "Scenario " + std::to_string(i + 1);
    const double final =
        attempt([&] { return FutureValue(sc.compounding, sc.balance, sc.rate, sc.months, sc.payment); });
    // A scenario whose future value or month count cannot be computed is noted in the key figures
    // and gets no line, marker or readout entry.
    if (!std::isfinite(final) || !std::isfinite(sc.months)) {
      chart.keyFigures.push_back(name + ": no future value for these values");
      continue;
    }
    // Skipped without a key figure.
    if (sc.months == 0 && final == 0) continue;  // a row left at zero
    TChartSeries s{name, TSeriesKind::Line, TSeriesStyle::Strong, static_cast<int>(i), {}, {}, {}};
    const double span = std::fabs(sc.months);
    // One step per month, at least one and at most kFutureValuePoints: 30.5 months gives 31 steps
    // of 30.5 / 31 months each when that limit allows.
    const int steps = static_cast<int>(std::clamp(std::ceil(span), 1.0, static_cast<double>(kFutureValuePoints)));
    for (int k = 0; k <= steps; ++k) {
      // Points run from month 0 to sc.months, so a negative month count draws leftwards from 0.
      const double m = sc.months * k / steps;
      const double v = attempt([&] { return FutureValue(sc.compounding, sc.balance, sc.rate, m, sc.payment); });
      // Points where FutureValue fails are left out, so a line may have gaps.
      if (!std::isfinite(v)) continue;
      s.x.push_back(m);
      s.y.push_back(v);
    }
    chart.keyFigures.push_back(name + ": " + ChartMoney(final) + " after " + count(sc.months) + " months");
    // lastMonth starts at 0, so the axis reaches month 0 even when every scenario runs backwards.
    lastMonth = std::max(lastMonth, sc.months);
    // The marker sits on the last computed point, which is the scenario's end unless that point
    // failed.
    if (!s.x.empty()) {
      ends.x.push_back(s.x.back());
      ends.y.push_back(s.y.back());
      ends.labels.push_back(std::to_string(i + 1));
    }
    chart.series.push_back(std::move(s));
    // kept and numbers stay aligned: entry i is a drawn scenario and its 1-based number on the
    // page, which differ once earlier rows are skipped.
    kept->push_back(sc);
    numbers.push_back(static_cast<int>(i + 1));
  }
  // When no line is left, the notes of failed scenarios go with the discarded chart.
  if (chart.series.empty()) return EmptyChart(title, kNothing);
  // Counts the scenario lines only, before the marker series is added.
  const std::size_t lines = chart.series.size();
  chart.series.push_back(std::move(ends));
  double firstMonth = 0;
  // firstMonth starts at 0, so it is never above 0.
  for (const TChartSeries& s : chart.series)
    if (!s.x.empty()) firstMonth = std::min(firstMonth, *std::min_element(s.x.begin(), s.x.end()));
  chart.x = MakeAxis("Months", firstMonth, lastMonth, TickForm::Count, 8);
  chart.y = moneyAxis("Value", chart.series);
  chart.description = "Line chart of " + std::to_string(lines) +
                      " savings scenarios growing month by month to their future values: ";
  for (std::size_t i = 0; i < chart.keyFigures.size(); ++i)
    chart.description += (i ? "; " : "") + chart.keyFigures[i];
  chart.description += ".";

  // The readout never goes below month 0, even where a line does, and its last position is never
  // before its first.
  chart.readout.first = std::max(0.0, firstMonth);
  chart.readout.last = std::max(lastMonth, chart.readout.first);
  // The step is a nice month count for about kFutureValuePoints positions, at least one month; a
  // page moves 12 steps.
  chart.readout.step = std::max(1.0, NiceStep(chart.readout.last - chart.readout.first, kFutureValuePoints));
  chart.readout.page = 12 * chart.readout.step;
  const double lo = chart.readout.first, hi = chart.readout.last;
  const double step = chart.readout.step;
  // Snaps to lo + j * step: with lo 0 and step 5, x = 12.4 gives round(2.48) = 2, month 10; the
  // result is then clamped to lo to hi.
  chart.readout.snap = [lo, hi, step](double x) {
    return std::isfinite(x) ? std::clamp(lo + std::round((x - lo) / step) * step, lo, hi) : lo;
  };
  chart.readout.text = [kept, numbers, lo, hi, step](double x) {
    const double m = std::isfinite(x) ? std::clamp(lo + std::round((x - lo) / step) * step, lo, hi) : lo;
    std::string text = "Month " + count(m) + ":";
    bool first = true;
    for (std::size_t i = 0; i < kept->size(); ++i) {
      const FutureValueScenario& sc = (*kept)[i];
      // Only scenarios whose span between 0 and their month count holds m are listed; when none
      // does, the text ends after "Month m:".
      if (m > std::max(sc.months, 0.0) || m < std::min(sc.months, 0.0)) continue;
      const double v = attempt([&] { return FutureValue(sc.compounding, sc.balance, sc.rate, m, sc.payment); });
      text += (first ? " scenario " : ", scenario ") + std::to_string(numbers[i]) + " " + ChartMoney(v);
      first = false;
    }
    return text;
  };
  return chart;
}

// ---- net present values ------------------------------------------------------------------------

namespace {

double presentValueAt(const std::array<double, kCashFlowYears>& flows, double rate) {
  // Returns NaN instead of throwing, so every caller filters with isfinite.
  return attempt([&] { return PresentValue(flows, rate); });
}

}  // namespace

std::vector<double> InternalRatesOfReturn(const std::array<double, kCashFlowYears>& flows) {
  std::vector<double> roots;
  // All-zero flows have a present value of 0 at every rate, so no root is reported.
  if (std::all_of(flows.begin(), flows.end(), [](double f) { return f == 0; })) return roots;
  // The grid runs over ln(1 + rate), where the present value changes evenly.
  constexpr int kSteps = 6000;
  // u runs from ln(0.001) to ln(101), so rateAt spans -99.9 % to 10,000 %. Each of the 6000 steps
  // is about 0.00192 in u: about 0.19 points of rate near 0 %, about 19.4 points near 10,000 %.
  const double from = std::log(1 - 0.999), to = std::log(1 + 100.0);
  const auto rateAt = [](double u) { return (std::exp(u) - 1) * 100; };
  double prevU = from, prev = presentValueAt(flows, rateAt(from));
  for (int i = 1; i <= kSteps; ++i) {
    const double u = from + (to - from) * i / kSteps;
    const double v = presentValueAt(flows, rateAt(u));
    if (std::isfinite(prev) && std::isfinite(v)) {
      // A grid point that is exactly zero is a root itself, recorded once even if the same rate
      // comes up again.
      if (prev == 0) {
        if (roots.empty() || roots.back() != rateAt(prevU)) roots.push_back(rateAt(prevU));
      } else if ((prev < 0) != (v < 0) && v != 0) {
        double a = prevU, b = u, fa = prev;
        // fa, the value at a, decides which half keeps the sign change. The loop ends after 200
        // halvings, once the bracket is under 1e-14 wide, or at a non-finite midpoint, and the
        // bracket's middle is taken as the root.
        for (int it = 0; it < 200 && b - a > 1e-14; ++it) {
          const double mid = (a + b) / 2;
          const double fm = presentValueAt(flows, rateAt(mid));
          if (!std::isfinite(fm)) break;
          if ((fm < 0) == (fa < 0)) {
            a = mid;
            fa = fm;
          } else {
            b = mid;
          }
        }
        // Roots come out in ascending rate order because the grid runs upward.
        roots.push_back(rateAt((a + b) / 2));
      }
    }
    prevU = u;
    prev = v;
  }
  // The last grid point is never prev inside the loop, so an exact zero there is caught here.
  if (std::isfinite(prev) && prev == 0) roots.push_back(rateAt(prevU));
  return roots;
}

TChart NetPresentValueChart(const std::array<double, kCashFlowYears>& flows, const std::vector<double>& rates) {
  const char* title = "Net present value by discount rate";
  // Flows that are all zero or non-finite have nothing to chart.
  if (std::all_of(flows.begin(), flows.end(), [](double f) { return f == 0 || !std::isfinite(f); }))
    return EmptyChart(title, kNothing);
  TChart chart;
  chart.title = title;
  const std::vector<double> irr = InternalRatesOfReturn(flows);

  // top ends as the largest finite typed rate; -1e300 means none was found.
  double top = -1e300;
  for (const double r : rates)
    if (std::isfinite(r)) top = std::max(top, r);
  // The rate axis starts at -50 % and reaches twice the highest typed rate, or 10 % when none is
  // typed. If that leaves under 10 points it becomes 10 %: highest rate 8 gives hi 16, while -30
  // gives -60, replaced by 10.
  double lo = -50, hi = top > -1e300 ? 2 * top : 10;
  if (hi < lo + 10) hi = std::max(10.0, lo + 10);
  // Roots outside the range stretch it: a root at 25 with hi 16 sets hi to 28.5, capped at 10,000.
  // A root below lo sets lo 5 points under it, but not below -99. As the roots ascend, the last
  // one above hi decides hi.
  for (const double r : irr) {
    if (r > hi) hi = std::min(r * 1.1 + 1, 10000.0);
    if (r < lo) lo = std::max(r - 5, -99.0);
  }

  TChartSeries curve{"Present value", TSeriesKind::Line, TSeriesStyle::Strong, 0, {}, {}, {}};
  constexpr int kCurvePoints = 600;
  // 601 points evenly spaced in rate from lo to hi; non-finite values are left out.
  for (int i = 0; i <= kCurvePoints; ++i) {
    const double r = lo + (hi - lo) * i / kCurvePoints;
    const double v = presentValueAt(flows, r);
    if (!std::isfinite(v)) continue;
    curve.x.push_back(r);
    curve.y.push_back(v);
  }
  TChartSeries marks{"Discount rates typed (1 to 5)", TSeriesKind::Marker, TSeriesStyle::Strong, 2, {}, {}, {}};
  for (std::size_t j = 0; j < rates.size(); ++j) {
    const double r = rates[j];
    // A non-finite typed rate is not evaluated and gets the "no present value" note.
    const double v = std::isfinite(r) ? presentValueAt(flows, r) : std::nan("");
    const std::string name = "Rate " + std::to_string(j + 1) + " " + ChartRate(r);
    if (!std::isfinite(v)) {
      chart.keyFigures.push_back(name + ": no present value");
      continue;
    }
    chart.keyFigures.push_back(name + ": " + ChartMoney(v));
    // A rate outside the axis keeps its key figure but gets no marker.
    if (r < lo || r > hi) continue;
    marks.x.push_back(r);
    marks.y.push_back(v);
    marks.labels.push_back(std::to_string(j + 1));  // the figures say which rate is which
  }
  if (irr.empty()) {
    chart.keyFigures.push_back("No rate of return: the present value never crosses zero");
  } else {
    std::string line = irr.size() == 1 ? "Internal rate of return " : "Internal rates of return ";
    for (std::size_t i = 0; i < irr.size(); ++i) {
      line += (i ? ", " : "") + ChartRate(irr[i]);
    }
    chart.keyFigures.push_back(line);
  }
  chart.series.push_back(std::move(curve));
  // Added only with at least one point, so the focus search below sees only typed rates that lie
  // on the axis.
  if (!marks.x.empty()) chart.series.push_back(std::move(marks));
  chart.x = MakeAxis("Discount rate", lo, hi, TickForm::Percent, 10);
  // The value axis spans the curve from 10 points below the lowest rate of interest
  // (typed, crossing, or 0 %) up: towards -50 % the present value grows so fast that
  // it would flatten everything that matters, so that end runs off the top.
  double focus = 0;
  // Only Marker series move focus, and only below 0: focus is the lower of 0 and the lowest typed
  // rate drawn, then 10 points lower but not under lo. With typed rates 5 and 8, focus is -10 and
  // the value range takes points at -10 % and above.
  for (const TChartSeries& s : chart.series)
    if (s.kind == TSeriesKind::Marker)
      for (const double x : s.x) focus = std::min(focus, x);
  focus = std::max(lo, focus - 10);
  // low and high start at 0, so the value axis always includes 0.
  double low = 0, high = 0;
  for (const TChartSeries& s : chart.series)
    for (std::size_t i = 0; i < s.x.size(); ++i)
      if (s.x[i] >= focus) {
        low = std::min(low, s.y[i]);
        high = std::max(high, s.y[i]);
      }
  chart.y = MakeAxis("Present value", low, high, TickForm::Money, 6);
  // Each rate of return as a dashed upright line across the chart, named in the legend.
  for (const double r : irr) {
    if (r < lo || r > hi) continue;
    // Added after the value axis is fixed and drawn from its min to its max, so each line crosses
    // the whole plot without changing the range.
    chart.series.push_back({"Rate of return " + ChartRate(r), TSeriesKind::Line, TSeriesStyle::Dashed, 3,
                            {r, r}, {chart.y.min, chart.y.max}, {}});
  }
  chart.description = "Line chart of the present value of the thirty cash flows at discount rates from " +
                      ChartRate(lo) + " to " + ChartRate(hi) + ", with the typed rates marked. ";
  for (std::size_t i = 0; i < chart.keyFigures.size(); ++i) chart.description += (i ? "; " : "") + chart.keyFigures[i];
  chart.description += ".";

  auto kept = std::make_shared<std::array<double, kCashFlowYears>>(flows);
  // About 200 readout positions across the rate range; a page moves 10 steps.
  const double step = NiceStep(hi - lo, 200);
  chart.readout.first = lo;
  chart.readout.last = hi;
  chart.readout.step = step;
  chart.readout.page = step * 10;
  // Snaps to a multiple of step counted from 0 %, not from lo, then clamps to lo to hi: with step
  // 0.5, x = 3.3 reads 3.5 %. Non-finite x reads lo.
  chart.readout.snap = [lo, hi, step](double x) {
    return std::isfinite(x) ? std::clamp(std::round(x / step) * step, lo, hi) : lo;
  };
  chart.readout.text = [kept, lo, hi, step](double x) {
    const double r = std::isfinite(x) ? std::clamp(std::round(x / step) * step, lo, hi) : lo;
    // Recomputed from the copied flows on each call, so any snapped rate gets its own value, not
    // only the 601 curve points.
    const double v = presentValueAt(*kept, r);
    return "Discount rate " + ChartRate(r) + ": present value " + ChartMoney(v);
  };
  return chart;
}

// ---- loan comparisons -------------------------------------------------------------------------

TChart LoanComparisonChart(const std::vector<LoanComparisonInputs>& loans) {
  const char* title = "Loan comparisons: total paid";
  TChart chart;
  chart.title = title;
  TChartSeries principal{"Principal", TSeriesKind::StackedBar, TSeriesStyle::Strong, 1, {}, {}, {}};
  TChartSeries interest{"Interest", TSeriesKind::StackedBar, TSeriesStyle::Strong, 2, {}, {}, {}};
  TChartSeries points{"Cost of points", TSeriesKind::StackedBar, TSeriesStyle::Strong, 5, {}, {}, {}};
  struct Bar {
    LoanComparisonInputs in;
    LoanComparisonRow out;
    bool ok = false;
  };
  auto bars = std::make_shared<std::vector<Bar>>();
  bool any = false;
  for (std::size_t i = 0; i < loans.size(); ++i) {
    // Every loan gets a category and a bar slot even when it fails, so index i on the axis, in
    // bars and in each series is always loan i.
    Bar bar{loans[i], {}, false};
    try {
      bar.out = CompareLoan(loans[i]);
      // Non-finite totals count as a failure, the same as a throw.
      bar.ok = std::isfinite(bar.out.totalPaid) && std::isfinite(bar.out.interestPaid);
    } catch (const std::exception&) {
      bar.ok = false;
    }
    const std::string name = "Loan " + std::to_string(i + 1);
    chart.categories.push_back(name);
    // A failed loan draws as a zero-height bar. The stack is the typed loan amount as principal,
    // then the interest and the cost of points.
    const double p = bar.ok ? loans[i].loan : 0, n = bar.ok ? bar.out.interestPaid : 0,
                 c = bar.ok ? bar.out.pointsCost : 0;
    for (TChartSeries* s : {&principal, &interest, &points}) s->x.push_back(static_cast<double>(i));
    principal.y.push_back(p);
    interest.y.push_back(n);
    points.y.push_back(c);
    if (!bar.ok) chart.keyFigures.push_back(name + ": no result for these values");
    else if (bar.out.totalPaid != 0 || loans[i].loan != 0) {
      any = true;
      chart.keyFigures.push_back(name + " total paid " + ChartMoney(bar.out.totalPaid));
    }
    bars->push_back(bar);
  }
  if (!any) return EmptyChart(title, kNothing);
  chart.series = {std::move(principal), std::move(interest), std::move(points)};
  chart.x = CategoryAxis("Loan", chart.categories, 6);
  chart.y = moneyAxis("Total paid", chart.series);
  chart.description = "Stacked bar chart of the six loans: each bar is the loan's total paid, split into "
                      "principal, interest and cost of points. ";
  for (std::size_t i = 0; i < chart.keyFigures.size(); ++i) chart.description += (i ? "; " : "") + chart.keyFigures[i];
  chart.description += ".";
  // The readout covers every loan, failed or empty ones included; its step is not set here.
  const double n = static_cast<double>(loans.size());
  chart.readout.first = 0;
  chart.readout.last = n - 1;
  chart.readout.page = 3;
  chart.readout.snap = [n](double x) { return std::isfinite(x) ? std::clamp(std::round(x), 0.0, n - 1) : 0.0; };
  // Rounds to the nearest loan index clamped to 0 to n - 1, as snap does; non-finite x reads the
  // first loan.
  chart.readout.text = [bars, n](double x) {
    const double k = std::isfinite(x) ? std::clamp(std::round(x), 0.0, n - 1) : 0.0;
    const Bar& b = (*bars)[static_cast<std::size_t>(k)];
    std::string text = "Loan " + std::to_string(static_cast<int>(k) + 1) + ": " + ChartMoney(b.in.loan) + " at " +
                       ChartRate(b.in.rate) + " over " + std::to_string(b.in.payments) + " payments";
    // A failed loan shows its inputs only.
    if (!b.ok) return text + ", no result for these values";
    return text + ": payment " + ChartMoney(b.out.payment) + ", principal " + ChartMoney(b.in.loan) + ", interest " +
           ChartMoney(b.out.interestPaid) + ", points " + ChartMoney(b.out.pointsCost) + ", total paid " +
           ChartMoney(b.out.totalPaid);
  };
  return chart;
}

}  // namespace zeb
