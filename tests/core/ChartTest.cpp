// The figures of the charts: axes and their tick texts, thinning, and each page's chart
// from its worked example, with the savings of prepayments and the rates of return
// checked against computations of their own, and bad input that must still draw.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calculators/Amortization.h"
#include "calculators/MortLib.h"
#include "charts/AmortizationChart.h"
#include "charts/CalculatorCharts.h"
#include "charts/Chart.h"

namespace zeb {
namespace {

// Quiet NaN and infinity, fed in as bad input throughout; readable() rejects any text that spells
// either of them.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A text counts as readable when it is non-empty and contains none of "nan", "inf" or "not a
// number" anywhere. The last is what ChartMoney gives for NaN, so a NaN that reaches a label fails
// here. The match is case-sensitive.
bool readable(const std::string& text) {
  return !text.empty() && text.find("nan") == std::string::npos && text.find("inf") == std::string::npos &&
         text.find("not a number") == std::string::npos;
}

// What every chart with something on it must hold: finite axes in order, ticks inside
// them with readable labels, finite points, key figures without "nan", a description
// and a readout at both ends.
void ExpectDrawable(const TChart& chart) {
  // Tags every failure below with the chart's title, since one test may check several charts.
  SCOPED_TRACE(chart.title);
  // An empty chart carries its emptyText instead of axes and series. A non-empty text therefore
  // stops the checks at once and shows the text.
  ASSERT_TRUE(chart.emptyText.empty()) << chart.emptyText;
  for (const TChartAxis* axis : {&chart.x, &chart.y}) {
    EXPECT_TRUE(std::isfinite(axis->min) && std::isfinite(axis->max)) << axis->title;
    EXPECT_LT(axis->min, axis->max) << axis->title;
    EXPECT_FALSE(axis->title.empty());
    for (const TAxisTick& t : axis->ticks) {
      EXPECT_TRUE(readable(t.label)) << axis->title << " tick " << t.value << " '" << t.label << "'";
      // A tick may lie outside the axis by one part in a billion of the bound, which absorbs
      // rounding in computed tick values. For min -3000 the lowest allowed tick is -3000.000003;
      // at a bound of 0 there is no slack.
      EXPECT_GE(t.value, axis->min - 1e-9 * std::fabs(axis->min));
      EXPECT_LE(t.value, axis->max + 1e-9 * std::fabs(axis->max));
    }
  }
  EXPECT_FALSE(chart.series.empty());
  // Every y value of every series must be finite. ASSERT stops at the first bad point, so one
  // broken series does not flood the output.
  for (const TChartSeries& s : chart.series)
    for (std::size_t i = 0; i < s.y.size(); ++i) ASSERT_TRUE(std::isfinite(s.y[i])) << s.name << " point " << i;
  // Key figures are only held to containing no "nan", which is less than readable() demands.
  for (const std::string& line : chart.keyFigures) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
  EXPECT_FALSE(chart.description.empty());
  // The readout is a callable that turns an x position into text. It must be set, and it must give
  // readable text at both ends of its range and even for NaN.
  ASSERT_TRUE(chart.readout.text);
  EXPECT_TRUE(readable(chart.readout.text(chart.readout.first)));
  EXPECT_TRUE(readable(chart.readout.text(chart.readout.last)));
  EXPECT_TRUE(readable(chart.readout.text(kNaN)));
}

// Matches whole key-figure lines exactly, so an expected line must carry the chart's exact
// formatting.
bool hasFigure(const TChart& chart, const std::string& line) {
  for (const std::string& f : chart.keyFigures)
    if (f == line) return true;
  return false;
}

// ---- axes ------------------------------------------------------------------------------------

struct AxisCase {
  const char* name;
  // The data range handed to MakeAxis; the cases pass it reversed, of zero width, infinite or NaN.
  double low, high;
  TickForm form;
  // The tick budget; the test allows maxTicks + 1 ticks.
  int maxTicks;
  // The expected axis bounds after widening to round values.
  double min, max;
  const char* firstLabel;
  const char* lastLabel;
};

// Lets gtest print a case by its name in failure messages instead of as raw bytes.
void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

class ChartAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(ChartAxisTest, WidensToNiceBoundsWithLabelledTicks) {
  const AxisCase& c = GetParam();
  // The axis is built from the raw range. For example, a top balance of 99942.47 with 5 ticks
  // becomes 0 to 100000, labelled "$0" and "$100,000".
  const TChartAxis axis = MakeAxis("Axis", c.low, c.high, c.form, c.maxTicks);
  EXPECT_DOUBLE_EQ(axis.min, c.min);
  EXPECT_DOUBLE_EQ(axis.max, c.max);
  ASSERT_FALSE(axis.ticks.empty());
  EXPECT_EQ(axis.ticks.front().label, c.firstLabel);
  EXPECT_EQ(axis.ticks.back().label, c.lastLabel);
  // n intervals between ticks need n + 1 ticks, so maxTicks bounds the intervals, not the labels.
  EXPECT_LE(axis.ticks.size(), static_cast<std::size_t>(c.maxTicks) + 1);
}

// Degenerate ranges are widened: the single value 5000 becomes 4500 to 5500, and zero becomes -1
// to 1. Non-finite ranges fall back to 0 to 1, and reversed ones are swapped. The lambda turns
// case names into test names, so each must be a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ChartAxisTest,
    ::testing::Values(
        AxisCase{"balance_of_the_sample_loan", 0, 99942.47, TickForm::Money, 5, 0, 100000, "$0", "$100,000"},
        AxisCase{"negative_money_in_parentheses", -2500, 1000, TickForm::Money, 6, -3000, 1000, "($3,000)", "$1,000"},
        AxisCase{"cents_when_the_step_is_below_a_unit", 0, 0.8, TickForm::Money, 4, 0, 0.8, "$0.00", "$0.80"},
        AxisCase{"rates_from_minus_50_to_18", -50, 18, TickForm::Percent, 10, -50, 20, "-50%", "20%"},
        AxisCase{"fractional_rates_keep_one_decimal", 0, 1.5, TickForm::Percent, 3, 0, 1.5, "0.0%", "1.5%"},
        AxisCase{"years_of_a_long_schedule", 0, 32767, TickForm::Count, 10, 0, 35000, "0", "35,000"},
        AxisCase{"one_value_is_widened", 5000, 5000, TickForm::Money, 5, 4500, 5500, "$4,500", "$5,500"},
        AxisCase{"zero_range_is_widened_around_0", 0, 0, TickForm::Money, 4, -1, 1, "($1.00)", "$1.00"},
        AxisCase{"reversed_bounds_are_put_in_order", 10, 0, TickForm::Count, 5, 0, 10, "0", "10"},
        AxisCase{"infinite_range_falls_back_to_0_1", -kInf, kInf, TickForm::Money, 5, 0, 1, "$0.00", "$1.00"},
        AxisCase{"nan_range_falls_back_to_0_1", kNaN, 3, TickForm::Count, 5, 0, 1, "0", "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Rounding 1.7e308 up to a round figure such as 2e308 would exceed the largest double. The test
// demands only finite bounds and readable labels, not particular values.
TEST(ChartAxis, HugeRangesStayFiniteAndReadable) {
  const TChartAxis axis = MakeAxis("Present value", -1e306, 1.7e308, TickForm::Money, 6);
  EXPECT_TRUE(std::isfinite(axis.min));
  EXPECT_TRUE(std::isfinite(axis.max));
  for (const TAxisTick& t : axis.ticks) EXPECT_TRUE(readable(t.label)) << t.value;
}

TEST(ChartTexts, MoneyBeyondFifteenDigitsKeepsItsSign) {
  // Money uses grouped digits with cents and puts negatives in parentheses. Beyond fifteen digits
  // it switches to exponent form but keeps the parentheses, and NaN becomes the words that
  // readable() rejects.
  EXPECT_EQ(ChartMoney(1234.5), "$1,234.50");
  EXPECT_EQ(ChartMoney(-1234.5), "($1,234.50)");
  EXPECT_EQ(ChartMoney(1e24), "$1E24");
  EXPECT_EQ(ChartMoney(-1e24), "($1E24)");
  EXPECT_EQ(ChartMoney(kNaN), "not a number");
  // Rates get three decimals: 6.4634 rounds to 6.463.
  EXPECT_EQ(ChartRate(6.4634), "6.463%");
}

// ---- thinning -----------------------------------------------------------------------------------

TEST(ChartThinning, KeepsEveryPointWhenFewPerColumn) {
  const std::vector<double> y(40, 1.0);
  // All forty points are kept with a budget of 10 columns.
  EXPECT_EQ(ThinIndices(y, 10).size(), 40u);
}

TEST(ChartThinning, KeepsEndsAndExtremesOfEachColumn) {
  // A descending ramp from 32768 down to 1, so the value at every index is known.
  std::vector<double> y(32768);
  for (std::size_t i = 0; i < y.size(); ++i) y[i] = 32768.0 - static_cast<double>(i);
  y[20000] = 1e6;  // a spike the thinned line must still reach
  y[20001] = -1e6;
  // 2000 is four times the 500 columns asked for. The kept indices must strictly ascend, include
  // both ends, and include the spike and the dip, which taking every n-th point could skip.
  const std::vector<std::size_t> keep = ThinIndices(y, 500);
  EXPECT_LE(keep.size(), 2000u);
  EXPECT_EQ(keep.front(), 0u);
  EXPECT_EQ(keep.back(), y.size() - 1);
  for (std::size_t i = 1; i < keep.size(); ++i) EXPECT_LT(keep[i - 1], keep[i]);
  EXPECT_NE(std::find(keep.begin(), keep.end(), 20000u), keep.end());
  EXPECT_NE(std::find(keep.begin(), keep.end(), 20001u), keep.end());
}

// ---- amortization --------------------------------------------------------------------------------

// The schedule computed here on its own, with the engine's cent rule written out, for
// the savings of prepayments: total interest and the number of the last payment.
struct PlainSchedule {
  // Summed in long double, like the extended-precision cent rule.
  long double interest = 0;
  // The number of the payment that brought the balance under half a cent, or n if none did.
  int lastPayment = 0;
};

PlainSchedule Independent(double amount, double annualRate, int n, const std::vector<double>& prepayments) {
  // Stored values are doubles, as the engine stores them; the cent rule works in
  // extended precision.
  const double r = annualRate / 12;
  // Rounds half up to cents: 729.1666 becomes 729.17.
  const auto cents = [](long double x) { return static_cast<double>(std::trunc(x * 100 + 0.5L) / 100); };
  // The level payment amount * r / (1 - (1 + r)^-n), in cents. For 100000 at 8.75 % over 360
  // months, r is 0.00729166..., which gives $786.70, the payment the sample chart shows.
  const double pay = cents(amount * r / (1 - std::pow(1 + static_cast<long double>(r), -static_cast<long double>(n))));
  double balance = amount;
  PlainSchedule s;
  // Stops once the balance is under half a cent, so an early payoff ends the count there;
  // otherwise all n payments run.
  for (int i = 1; i <= n && balance > 0.004; ++i) {
    // Interest on the balance before this payment, in cents. The first sample month is 100000 *
    // 0.0875 / 12 = 729.1666, so 729.17, which leaves 786.70 - 729.17 = 57.53 of principal.
    const double interest = cents(static_cast<long double>(balance) * r);
    // Prepayment i is added to the principal of payment i; payments past the end of the vector get
    // none.
    double principal = pay - interest + (i <= static_cast<int>(prepayments.size()) ? prepayments[i - 1] : 0);
    // The last payment takes only what is owed, so the balance ends at exactly 0. A prepayment
    // larger than the loan pays it off at once.
    if (principal > balance) principal = balance;
    balance -= principal;
    s.interest += interest;
    s.lastPayment = i;
  }
  return s;
}

TMortgage SampleLoan(std::int32_t payments = 360, double amount = 100000, double rate = 0.0875) {
  TMortgage m;
  m.Create(payments, amount, rate, 12, 1, 2000);
  return m;
}

TEST(AmortizationChart, SampleLoanWithoutPrepaymentsDrawsThreeLines) {
  const TMortgage m = SampleLoan();
  // With no prepayments the chart has three series, the first starting at the full balance and
  // ending at payment 360.
  const TChart chart = AmortizationBalanceChart(m);
  ExpectDrawable(chart);
  ASSERT_EQ(chart.series.size(), 3u);
  EXPECT_EQ(chart.series[0].y.front(), 100000);
  EXPECT_EQ(chart.series[0].x.back(), 360);
  EXPECT_TRUE(hasFigure(chart, "Monthly payment $786.70"));
  EXPECT_TRUE(hasFigure(chart, "Last payment 360 in Dec 2029"));
  EXPECT_EQ(chart.x.ticks.front().label, "Jan 2000");
  // Twelve payments of 786.70 make 9440.40, split as 718.77 principal and 8721.63 interest. 100000
  // - 718.77 gives the balance 99281.23.
  EXPECT_EQ(chart.readout.text(12),
            "Payment 12, Dec 2000: balance $99,281.23, principal so far $718.77, interest so far $8,721.63");
  // With no prepayment set, the savings report none, and only three series are drawn.
  EXPECT_FALSE(PrepaymentSavings(m).hasPrepayments);
}

struct SavingsCase {
  const char* name;
  double amount;
  double rate;
  int payments;
  std::vector<double> prepayments;  // on payments 1, 2, ...
};

void PrintTo(const SavingsCase& c, std::ostream* os) { *os << c.name; }

class AmortizationSavingsTest : public ::testing::TestWithParam<SavingsCase> {};

TEST_P(AmortizationSavingsTest, MatchesAnIndependentSchedule) {
  const SavingsCase& c = GetParam();
  TMortgage m = SampleLoan(c.payments, c.amount, c.rate);
  // Entry i of the case's vector goes on payment i + 1, the same numbering Independent reads as
  // prepayments[i - 1].
  for (std::size_t i = 0; i < c.prepayments.size(); ++i) m.SetPrepayment(static_cast<std::int32_t>(i + 1), c.prepayments[i]);
  // Two independent runs, with and without the prepayments, give the reference for months and
  // interest saved.
  const PlainSchedule with = Independent(c.amount, c.rate, c.payments, c.prepayments);
  const PlainSchedule without = Independent(c.amount, c.rate, c.payments, {});
  const TPrepaymentSavings s = PrepaymentSavings(m);
  EXPECT_TRUE(s.hasPrepayments);
  EXPECT_EQ(s.paymentsWith, with.lastPayment);
  EXPECT_EQ(s.paymentsWithout, without.lastPayment);
  EXPECT_EQ(s.monthsSaved, without.lastPayment - with.lastPayment);
  // Interest saved is compared in whole cents: both sides are scaled by 100 and rounded to
  // integers.
  EXPECT_EQ(std::llround(s.interestSaved * 100), std::llround((without.interest - with.interest) * 100));
  const TChart chart = AmortizationBalanceChart(m);
  ExpectDrawable(chart);
  // With prepayments, a fourth series shows the balance the loan would have had without them.
  ASSERT_EQ(chart.series.size(), 4u);
  EXPECT_EQ(chart.series[3].name, "Balance without prepayments");
  EXPECT_TRUE(hasFigure(chart, "Interest saved " + ChartMoney(s.interestSaved)));
  EXPECT_TRUE(hasFigure(chart, "Months saved " + std::to_string(s.monthsSaved)));
}

// The third case prepays 60000 on a 50000 loan, so the first payment pays it off and 120 - 1 = 119
// months are saved.
INSTANTIATE_TEST_SUITE_P(
    Prepayments, AmortizationSavingsTest,
    ::testing::Values(
        SavingsCase{"five_thousand_on_payments_1_to_12", 100000, 0.0875, 360, std::vector<double>(12, 5000)},
        SavingsCase{"one_payment_of_ten_thousand", 100000, 0.0875, 360, {10000}},
        SavingsCase{"paid_off_by_the_first_payment", 50000, 0.06, 120, {60000}},
        SavingsCase{"small_prepayments_on_a_short_loan", 12000, 0.12, 24, std::vector<double>(6, 100)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AmortizationChart, WorkedExampleSavings) {
  TMortgage m = SampleLoan();
  // Payments 1 to 12 each get 5000, 60000 in all, which the test expects as the amount prepaid.
  m.SetPrepaymentRange(1, 12, 5000);
  const TPrepaymentSavings s = PrepaymentSavings(m);
  EXPECT_EQ(s.paymentsWith, 70);
  EXPECT_EQ(s.paymentsWithout, 360);
  // 360 - 70 = 290 months saved. Payment 70 comes 69 months after Jan 2000, which is Oct 2005.
  EXPECT_EQ(s.monthsSaved, 290);
  EXPECT_EQ(ChartMoney(s.interestSaved), "$168,576.38");
  EXPECT_EQ(ChartMoney(s.prepaid), "$60,000.00");
  EXPECT_TRUE(hasFigure(AmortizationBalanceChart(m), "Last payment 70 in Oct 2005"));
}

TEST(AmortizationChart, SavingsCountPrepaymentsTheDropPassCleared) {
  TMortgage m = SampleLoan();
  m.SetPrepaymentsFrom(1, 5000);  // pays off early; late rows show a prepayment of 0
  // Rows after the payoff read a prepayment of 0, yet the earlier prepayments must still count, so
  // hasPrepayments stays true.
  const TPrepaymentSavings s = PrepaymentSavings(m);
  EXPECT_TRUE(s.hasPrepayments);
  EXPECT_GT(s.monthsSaved, 300);
  EXPECT_GT(s.interestSaved, 150000);
}

TEST(AmortizationChart, SchedulesWithNothingToDrawSaySo) {
  // A default-constructed mortgage, a zero amount and zero payments all give the empty text
  // instead of a chart, and so does an empty list of annual rows.
  TMortgage empty;
  EXPECT_EQ(AmortizationBalanceChart(empty).emptyText, "Nothing to chart");
  EXPECT_EQ(AmortizationBalanceChart(SampleLoan(360, 0)).emptyText, "Nothing to chart");
  EXPECT_EQ(AmortizationBalanceChart(SampleLoan(0)).emptyText, "Nothing to chart");
  EXPECT_EQ(AmortizationAnnualChart({}).emptyText, "Nothing to chart");
}

TEST(AmortizationChart, BadButComputableLoansStillDraw) {
  // Unusual but computable loans must still pass the full drawable check: a very long schedule, a
  // negative amount, a zero rate and a rate of -99 %.
  ExpectDrawable(AmortizationBalanceChart(SampleLoan(32767)));
  ExpectDrawable(AmortizationBalanceChart(SampleLoan(360, -100000)));
  ExpectDrawable(AmortizationBalanceChart(SampleLoan(360, 100000, 0)));
  ExpectDrawable(AmortizationBalanceChart(SampleLoan(12, 100000, -0.99)));
}

// Builds annual rows the way a monthly grid would. Each payment is formatted to texts until
// FormatMonthlyRow fails, and BuildAnnualRows reads the grid through a callback.
std::vector<AnnualRowTexts> AnnualRowsOf(const TMortgage& m) {
  std::vector<MonthlyRowTexts> grid;
  MonthlyRowTexts row;
  for (const TPayment& p : m.Payments) {
    if (!FormatMonthlyRow(p, row)) break;
    grid.push_back(row);
  }
  // The callback gets a column and a 1-based row number, hence r - 1 when indexing the grid.
  return BuildAnnualRows(static_cast<int>(grid.size()), [&grid](int col, int r) {
    return grid[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(col)];
  });
}

TEST(AmortizationChart, AnnualBarsAreTheGridsYears) {
  const TChart chart = AmortizationAnnualChart(AnnualRowsOf(SampleLoan()));
  ExpectDrawable(chart);
  // 360 payments from Jan 2000 give one bar per calendar year, 2000 to 2029.
  ASSERT_EQ(chart.categories.size(), 30u);
  EXPECT_EQ(chart.categories.front(), "2000");
  EXPECT_EQ(chart.categories.back(), "2029");
  // The first year's bar matches the twelve-month sums in the balance readout: 718.77 + 8721.63 =
  // 9440.40.
  EXPECT_EQ(chart.readout.text(0), "Jan - Dec 2000: principal $718.77, interest $8,721.63, total $9,440.40");
}

TEST(AmortizationChart, LongSchedulesGatherYearsIntoBars) {
  const TMortgage m = SampleLoan(32767);
  const std::vector<AnnualRowTexts> rows = AnnualRowsOf(m);
  const TChart chart = AmortizationAnnualChart(rows);
  ExpectDrawable(chart);
  // Long schedules are gathered so the bars never exceed kMaxAnnualBars, and tick labels are
  // limited to ten.
  EXPECT_LE(chart.categories.size(), static_cast<std::size_t>(kMaxAnnualBars));
  EXPECT_LE(chart.x.ticks.size(), 10u) << "labelled at every k-th bar";
  double interest = 0;
  for (const double v : chart.series[1].y) interest += v;
  // The summed interest bars must match the schedule's final total interest, allowing one cent per
  // annual row.
  EXPECT_NEAR(interest, m.Payments.back().TotalInterest, 0.01 * static_cast<double>(rows.size()));
}

// ---- depreciation -----------------------------------------------------------------------------

TEST(DepreciationChart, WorkedExampleWithTheOtherMethodsFaint) {
  // Double declining at 2/5 = 40 % a year gives 10000, 6000, 3600, 2160 and 1296. The last year is
  // then held at the 1000 salvage value instead of falling to 777.60.
  const TChart chart = DepreciationChart(10000, 1000, 5, DepreciationMethod::DoubleDecliningBalance);
  ExpectDrawable(chart);
  ASSERT_EQ(chart.series.size(), 4u);
  EXPECT_EQ(chart.series[0].y, (std::vector<double>{10000, 6000, 3600, 2160, 1296, 1000}));
  // Accumulated depreciation is cost minus book value each year, ending at 9000.
  EXPECT_EQ(chart.series[1].y, (std::vector<double>{0, 4000, 6400, 7840, 8704, 9000}));
  // The other methods are drawn faint. Straight line takes (10000 - 1000) / 5 = 1800 a year.
  EXPECT_EQ(chart.series[2].style, TSeriesStyle::Faint);
  EXPECT_EQ(chart.series[2].y, (std::vector<double>{10000, 8200, 6400, 4600, 2800, 1000}));
  EXPECT_TRUE(hasFigure(chart, "Total depreciated $9,000.00"));
  // Under sum of years' digits (15), year 1 takes 9000 * 5/15 = 3000 and year 2 takes 9000 * 4/15
  // = 2400, which leaves 4600.
  EXPECT_EQ(chart.readout.text(2),
            "Year 2: beginning book value $6,000.00, depreciation $2,400.00, accumulated $6,400.00, book value "
            "$3,600.00; Straight Line book value $6,400.00; Sum of Years' Digits book value $4,600.00");
}

TEST(DepreciationChart, BadPeriodsAndAmounts) {
  // Zero, negative, NaN and very large periods all give the empty text.
  EXPECT_EQ(DepreciationChart(10000, 1000, 0, DepreciationMethod::StraightLine).emptyText, "Nothing to chart");
  EXPECT_EQ(DepreciationChart(10000, 1000, -5, DepreciationMethod::StraightLine).emptyText, "Nothing to chart");
  EXPECT_EQ(DepreciationChart(10000, 1000, kNaN, DepreciationMethod::StraightLine).emptyText, "Nothing to chart");
  EXPECT_EQ(DepreciationChart(10000, 1000, 40000, DepreciationMethod::StraightLine).emptyText, "Nothing to chart");
  const TChart longest = DepreciationChart(100000, 0, 32767, DepreciationMethod::SumOfYearsDigits);
  ExpectDrawable(longest);
  // A drawn schedule has a point for year 0 plus one per year, so 32767 years give 32768 points,
  // just as 5 years give 6.
  EXPECT_EQ(longest.series[0].y.size(), 32768u);
  ExpectDrawable(DepreciationChart(1000, 5000, 3, DepreciationMethod::StraightLine));  // salvage above cost
  ExpectDrawable(DepreciationChart(0, 0, 10, DepreciationMethod::DoubleDecliningBalance));
}

// ---- future values ------------------------------------------------------------------------------

std::vector<FutureValueScenario> SampleScenarios() {
  std::vector<FutureValueScenario> s;
  // Five scenarios that differ only in months, one to five years.
  for (const double months : {12, 24, 36, 48, 60}) s.push_back({"Monthly", 10000, 100, 8.75, months});
  return s;
}

TEST(FutureValuesChart, EachScenarioGrowsToItsFutureValue) {
  const TChart chart = FutureValuesChart(SampleScenarios());
  ExpectDrawable(chart);
  ASSERT_EQ(chart.series.size(), 6u);  // five lines and the marks at their ends
  // The end marks are labelled by scenario number.
  EXPECT_EQ(chart.series[5].labels, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(chart.series[4].x.back(), 60);
  // Scenario 5 ends at month 60 with $22,956.86.
  EXPECT_EQ(ChartMoney(chart.series[4].y.back()), "$22,956.86");
  EXPECT_EQ(chart.series[0].y.front(), 10000);
  EXPECT_TRUE(hasFigure(chart, "Scenario 1: $12,160.27 after 12 months"));
  // At month 12 the readout lists scenario 1 first and then the others still running. By month 60
  // only scenario 5 remains, so its text has no comma.
  EXPECT_EQ(chart.readout.text(12).substr(0, 32), "Month 12: scenario 1 $12,160.27,");
  EXPECT_EQ(chart.readout.text(60), "Month 60: scenario 5 $22,956.86");
}

TEST(FutureValuesChart, BadScenariosAreLeftOutOrThinned) {
  std::vector<FutureValueScenario> s = SampleScenarios();
  s[1].compounding = "Weekly";  // no compounding period with a rate
  s[2].rate = -1300;            // 1 + r / m below zero
  s[3].months = 1e9;            // drawn with at most kFutureValuePoints + 1 points
  s[3].rate = 0;
  s[4].months = -24;
  const TChart chart = FutureValuesChart(s);
  ExpectDrawable(chart);
  // A scenario with no computable value shows a figure saying so instead of a line.
  EXPECT_TRUE(hasFigure(chart, "Scenario 2: no future value for these values"));
  EXPECT_TRUE(hasFigure(chart, "Scenario 3: no future value for these values"));
  // Every series, including the one with a billion months, keeps at most kFutureValuePoints + 1
  // points.
  for (const TChartSeries& series : chart.series) EXPECT_LE(series.x.size(), kFutureValuePoints + 1u);
  // Five all-zero scenarios give the empty text.
  EXPECT_EQ(FutureValuesChart(std::vector<FutureValueScenario>(5, {"Monthly", 0, 0, 0, 0})).emptyText,
            "Nothing to chart");
}

// ---- net present values --------------------------------------------------------------------------

std::array<double, kCashFlowYears> Flows(std::initializer_list<double> first) {
  // Value-initialized, so the years after the given flows are 0.
  std::array<double, kCashFlowYears> flows{};
  std::copy(first.begin(), first.end(), flows.begin());
  return flows;
}

// The present value as a polynomial in v = 1 / (1 + rate), by Horner's rule, and its
// roots by plain bisection between given brackets: a computation of its own.
long double IndependentRoot(const std::array<double, kCashFlowYears>& flows, long double lo, long double hi) {
  // The present value at a rate given in percent. Horner's rule from the last year back gives
  // flows[0] * v + flows[1] * v^2 + ..., so the first flow is discounted one period.
  const auto pv = [&flows](long double rate) {
    const long double v = 1 / (1 + rate / 100);
    long double sum = 0;
    for (int k = kCashFlowYears; k >= 1; --k) sum = (sum + flows[static_cast<std::size_t>(k - 1)]) * v;
    return sum;
  };
  // 200 halvings shrink any bracket far below long double resolution. The half kept is the one
  // whose ends differ in sign, found by comparing the sign at lo with the sign at mid.
  for (int i = 0; i < 200; ++i) {
    const long double mid = (lo + hi) / 2;
    ((pv(lo) < 0) == (pv(mid) < 0) ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

struct IrrCase {
  const char* name;
  std::array<double, kCashFlowYears> flows;
  std::vector<std::pair<double, double>> brackets;  // one per crossing
};

void PrintTo(const IrrCase& c, std::ostream* os) { *os << c.name; }

class NetPresentValueIrrTest : public ::testing::TestWithParam<IrrCase> {};

TEST_P(NetPresentValueIrrTest, CrossingsMatchAnIndependentRoot) {
  const IrrCase& c = GetParam();
  // The number of crossings found must equal the number of brackets. Each must lie within 1e-6 of
  // the bisection root and print with the same three-decimal label.
  const std::vector<double> irr = InternalRatesOfReturn(c.flows);
  ASSERT_EQ(irr.size(), c.brackets.size());
  for (std::size_t i = 0; i < irr.size(); ++i) {
    const long double root = IndependentRoot(c.flows, c.brackets[i].first, c.brackets[i].second);
    EXPECT_NEAR(irr[i], static_cast<double>(root), 1e-6) << "crossing " << i;
    EXPECT_EQ(ChartRate(irr[i]), ChartRate(static_cast<double>(root)));
  }
}

// -100v + 121v^3 = 0 gives v = 10/11, a rate of 10 %. -v + 5v^2 - 6v^3 = 0 gives v = 1/2 or 1/3,
// rates of 100 % and 200 %. Flows summing to -100 cross below zero. The sample flows and the
// all-zero flows never cross.
INSTANTIATE_TEST_SUITE_P(
    Flows, NetPresentValueIrrTest,
    ::testing::Values(
        IrrCase{"outlay_then_121_in_year_3_is_10_percent", Flows({-100, 0, 121}), {{5, 15}}},
        IrrCase{"two_sign_changes_cross_at_100_and_200", Flows({-1, 5, -6}), {{50, 150}, {150, 250}}},
        IrrCase{"ten_year_investment", Flows({-100000, 15000, 15000, 15000, 15000, 15000, 15000, 15000, 15000,
                                              15000}),
                {{0, 20}}},
        IrrCase{"loss_making_below_zero", Flows({-1000, 300, 300, 300}), {{-20, 0}}},
        IrrCase{"sample_flows_never_cross", Flows({9000, 0, -3000, 8000, 8200, 9000, 9350, 12500, 137580}), {}},
        IrrCase{"all_zero_never_cross", Flows({}), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NetPresentValueChart, SampleCurveWithItsRatesMarked) {
  const auto flows = Flows({9000, 0, -3000, 8000, 8200, 9000, 9350, 12500, 137580});
  const TChart chart = NetPresentValueChart(flows, {5, 6, 7, 8, 9});
  ExpectDrawable(chart);
  // The x axis runs from -50 % up to twice the highest typed rate, widened to a tick.
  EXPECT_EQ(chart.x.min, -50);
  EXPECT_EQ(chart.x.max, 20);  // twice 9 %, widened to a tick
  ASSERT_GE(chart.series.size(), 2u);
  // The second series marks the typed rates, labelled from 1.
  EXPECT_EQ(chart.series[1].labels.front(), "1");
  EXPECT_LE(chart.y.max, 500000) << "the value axis shows the typed rates, not the millions at -50 %";
  EXPECT_LE(NetPresentValueChart(flows, {5, 6, 7, 8, 9999}).y.max, 500000) << "nor with one huge rate";
  EXPECT_TRUE(hasFigure(chart, "Rate 5 9.000%: $97,037.33"));
  EXPECT_TRUE(hasFigure(chart, "No rate of return: the present value never crosses zero"));
}

TEST(NetPresentValueChart, StatesEveryCrossing) {
  // Only the first typed rate is set, yet the axis must still reach the 200 % crossing.
  const TChart chart = NetPresentValueChart(Flows({-1, 5, -6}), {10, 0, 0, 0, 0});
  ExpectDrawable(chart);
  EXPECT_TRUE(hasFigure(chart, "Internal rates of return 100.000%, 200.000%"));
  EXPECT_GE(chart.x.max, 200);
}

TEST(NetPresentValueChart, BadRatesAndFlows) {
  const auto flows = Flows({9000, 0, -3000, 8000, 8200, 9000, 9350, 12500, 137580});
  // -99 % makes v = 100, so the values are huge. -120 % makes 1 + rate / 100 negative, which the
  // chart reports as no present value. NaN and zeros must not break the chart.
  const TChart low = NetPresentValueChart(flows, {-99, -120, kNaN, 0, 0});
  ExpectDrawable(low);
  EXPECT_TRUE(hasFigure(low, "Rate 2 -120.000%: no present value"));
  ExpectDrawable(NetPresentValueChart(flows, {0, 0, 0, 0, 0}));
  ExpectDrawable(NetPresentValueChart(flows, {-60, -70, -80, -90, -99}));
  // Flows of 1e15 in size push huge values onto the value axis.
  ExpectDrawable(NetPresentValueChart(Flows({-1e15, 1e15, 1e15}), {5, 6, 7, 8, 9}));
  // All-zero flows give the empty text.
  EXPECT_EQ(NetPresentValueChart(Flows({}), {5, 6, 7, 8, 9}).emptyText, "Nothing to chart");
}

// ---- loan comparisons -----------------------------------------------------------------------------

TEST(LoanComparisonChart, BarsAddUpToTheTotalPaid) {
  // Each loan's bar is split into three series whose sum must equal CompareLoan's total paid to
  // within 1e-6.
  const std::vector<LoanComparisonInputs> loans = {{100000, 8.75, 360, 0}, {100000, 8.75, 240, 1},
                                                   {100000, 9.25, 360, 2}, {100000, 9.25, 240, 2},
                                                   {100000, 8.75, 360, 1}, {95000, 8.75, 240, 2}};
  const TChart chart = LoanComparisonChart(loans);
  ExpectDrawable(chart);
  ASSERT_EQ(chart.categories.size(), 6u);
  ASSERT_EQ(chart.series.size(), 3u);
  for (std::size_t i = 0; i < loans.size(); ++i) {
    const double total = chart.series[0].y[i] + chart.series[1].y[i] + chart.series[2].y[i];
    EXPECT_NEAR(total, CompareLoan(loans[i]).totalPaid, 1e-6) << "loan " << i + 1;
  }
  EXPECT_TRUE(hasFigure(chart, "Loan 2 total paid $213,090.57"));
}

TEST(LoanComparisonChart, BadLoansAreSaidSo) {
  // Six default inputs give nothing to chart. Three of them stay default after the bad loans are
  // set, and the chart must still draw.
  std::vector<LoanComparisonInputs> loans(6);
  EXPECT_EQ(LoanComparisonChart(loans).emptyText, "Nothing to chart");
  loans[0] = {100000, -1300, 360, 0};  // no logarithm
  loans[1] = {100000, 8.75, 0, 2};     // no payments: the points only
  loans[2] = {-50000, 8.75, 120, 0};
  const TChart chart = LoanComparisonChart(loans);
  ExpectDrawable(chart);
  // A loan whose result cannot be computed is named in a key figure.
  EXPECT_TRUE(hasFigure(chart, "Loan 1: no result for these values"));
}

}  // namespace
}  // namespace zeb
