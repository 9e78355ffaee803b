/*
 * Builds the two amortization charts: one from an engine schedule, one from the annual grid's
 * texts. The balance chart counts the rows up to payoff with PaymentsShown. It then rebuilds the
 * loan without prepayments through rebuildWithout and compares the two in savingsAgainst, whose
 * result feeds both the key figures and the dashed comparison line. Each chart copies what its
 * readout needs into shared_ptr-owned data captured by the readout lambdas, so the readout no
 * longer refers to the schedule or rows passed in. The annual chart parses money texts back into
 * numbers and groups years so that the bar count never exceeds kMaxAnnualBars.
 */
#include "charts/AmortizationChart.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "finance/TextForms.h"
#include "reports/ReportForms.h"

namespace zeb {
namespace {

// The view titles also head the empty charts, so an empty chart keeps the heading of the view it
// replaces.
const char* const kBalanceTitle = "Amortization: balance month by month";
const char* const kAnnualTitle = "Amortization: principal and interest year by year";
const char* const kNothing = "Nothing to chart";

// True only when the amount converts to whole cents and those cents are 0; a value that fails the
// conversion counts as not zero, so its row stays shown.
bool readsZero(double value) {
  std::uint64_t cents = 0;
  return PaymentAmountCents(value, cents) && cents == 0;
}

// An amount of the annual grid ("$1,234.56", "($5.00)"); 0 for a text without one.
double gridAmount(const std::string& text) {
  // Any exception from stripping or converting the text is swallowed, so a cell that is not an
  // amount adds 0 to its bar instead of failing the whole chart.
  try {
    const std::string plain = PlainAmount(text);
    return plain.empty() ? 0 : StrToFloat(plain);
  } catch (const std::exception&) {
    return 0;
  }
}

std::string count(std::int64_t n) { return std::to_string(n); }

// Ticks at the anniversaries of the first payment, every `years` years, labelled with
// their dates; the axis runs from payment 0 to `last`.
TChartAxis dateAxis(const TMortgage& m, std::int32_t last) {
  TChartAxis axis;
  axis.title = "Payment date";
  axis.min = 0;
  // The range is never empty: a schedule of 0 or 1 rows still gets an axis from 0 to 1.
  axis.max = std::max<std::int32_t>(last, 1);
  // The step is a nice number of years for about 8 ticks, rounded to whole years and at least one,
  // then counted as twelve payments to a year: if NiceStep gives 5, ticks fall at payments 1, 61,
  // 121 and so on.
  const double years = NiceStep(std::max(1.0, last / 12.0), 8);
  const auto step = static_cast<std::int64_t>(std::max(1.0, std::round(years))) * 12;
  for (std::int64_t k = 1; k <= last; k += step) {
    // Requires m to hold at least `last` rows. Tick k takes the date of payment k, so the first
    // tick is payment 1, not the payment-0 start of the axis.
    const TPayment& p = m.Payments[static_cast<std::size_t>(k - 1)];
    axis.ticks.push_back({static_cast<double>(k), PaymentDateText(p)});
  }
  return axis;
}

}  // namespace

std::string PaymentDateText(const TPayment& p) {
  // A month outside 1 to 12 gives an empty name, leaving only a leading blank and the year.
  std::string date = p.Month >= 1 && p.Month <= 12 ? kAmortMonthNames[static_cast<std::size_t>(p.Month - 1)] : "";
  date.push_back(' ');
  date.append(std::to_string(p.Year));
  // Cut to 8 characters, the width of "Jan 2000", so longer month names or years are truncated.
  if (date.size() > 8) date.resize(8);
  return date;
}

std::int32_t PaymentsShown(const TMortgage& mortgage) {
  // Counts rows from the first until the first row whose principal and balance both read 0 cents;
  // that row and every row after it are left out. A schedule with no such row counts every row,
  // and an empty one gives 0.
  std::int32_t shown = 0;
  for (const TPayment& p : mortgage.Payments) {
    if (readsZero(p.Principal) && readsZero(p.Balance)) break;
    ++shown;
  }
  return shown;
}

namespace {

// The same loan without prepayments; false when it cannot be built.
bool rebuildWithout(const TMortgage& m, TMortgage& plain) {
  // A schedule without a positive term has nothing to rebuild. Otherwise Create gets the same
  // amount, rate, frequency and start but no prepayments, and any exception it throws reports
  // failure.
  if (m.NumPayments <= 0) return false;
  try {
    plain.Create(m.NumPayments, m.Amount, m.Rate, m.PeriodsPerYear, m.StartMonth, m.StartYear);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

TPrepaymentSavings savingsAgainst(const TMortgage& mortgage, const TMortgage* plain) {
  // Both "without" figures start as copies of the "with" ones, so when plain is null every saving
  // stays 0 and hasPrepayments stays false.
  TPrepaymentSavings s;
  s.paymentsWith = PaymentsShown(mortgage);
  // TotalInterest is cumulative, so the last shown row holds the loan's whole interest; prepaid
  // sums only the shown rows.
  if (s.paymentsWith > 0) s.interestWith = mortgage.Payments[static_cast<std::size_t>(s.paymentsWith - 1)].TotalInterest;
  for (std::int32_t i = 0; i < s.paymentsWith; ++i) s.prepaid += mortgage.Payments[static_cast<std::size_t>(i)].Prepayment;
  s.paymentsWithout = s.paymentsWith;
  s.interestWithout = s.interestWith;
  if (!plain) return s;
  s.paymentsWithout = PaymentsShown(*plain);
  s.interestWithout =
      s.paymentsWithout > 0 ? plain->Payments[static_cast<std::size_t>(s.paymentsWithout - 1)].TotalInterest : 0;
  // Prepayments that the drop pass cleared from the column were still paid: the
  // schedule differs from the plain one.
  bool differs = s.paymentsWith != s.paymentsWithout;
  // Balances are compared exactly, row by row, over the rows both schedules hold, and the first
  // mismatch stops the loop.
  for (std::size_t i = 0; !differs && i < mortgage.Payments.size() && i < plain->Payments.size(); ++i)
    differs = mortgage.Payments[i].Balance != plain->Payments[i].Balance;
  s.hasPrepayments = differs;
  if (!differs) {
    s.paymentsWithout = s.paymentsWith;
    s.interestWithout = s.interestWith;
    return s;
  }
  // Taken in long double so the difference of two large totals is rounded to cents once. Months
  // are a plain count difference: 120 payments without against 100 with gives monthsSaved 20.
  s.interestSaved = CentRound(static_cast<long double>(s.interestWithout) - s.interestWith);
  s.monthsSaved = s.paymentsWithout - s.paymentsWith;
  return s;
}

}  // namespace

TPrepaymentSavings PrepaymentSavings(const TMortgage& mortgage) {
  // plain lives on this stack only for the comparison; its address is passed only when the rebuild
  // succeeded.
  TMortgage plain;
  return savingsAgainst(mortgage, rebuildWithout(mortgage, plain) ? &plain : nullptr);
}

TChart AmortizationBalanceChart(const TMortgage& mortgage) {
  const std::int32_t shown = PaymentsShown(mortgage);
  if (shown == 0) return EmptyChart(kBalanceTitle, kNothing);
  TChart chart;
  chart.title = kBalanceTitle;
  // The same loan without prepayments, kept alive for the readout.
  auto plain = std::make_shared<TMortgage>();
  const bool built = rebuildWithout(mortgage, *plain);
  const TPrepaymentSavings savings = savingsAgainst(mortgage, built ? plain.get() : nullptr);
  // The dashed line is drawn only when the schedules differ; plainShown 0 switches off every
  // comparison below.
  const std::int32_t plainShown = savings.hasPrepayments ? savings.paymentsWithout : 0;

  const auto rows = static_cast<std::size_t>(shown);
  // Colour indexes 0 to 2 go to the three solid lines, 3 to the dashed one.
  TChartSeries balance{"Balance", TSeriesKind::Line, TSeriesStyle::Strong, 0, {}, {}, {}};
  TChartSeries principal{"Principal paid so far", TSeriesKind::Line, TSeriesStyle::Strong, 1, {}, {}, {}};
  TChartSeries interest{"Interest paid so far", TSeriesKind::Line, TSeriesStyle::Strong, 2, {}, {}, {}};
  for (TChartSeries* s : {&balance, &principal, &interest}) {
    s->x.reserve(rows + 1);
    s->y.reserve(rows + 1);
    // Each line starts at x = 0, before the first payment, with the balance at the loan amount and
    // both running totals at 0; payment i + 1 then sits at x = i + 1.
    s->x.push_back(0);
  }
  balance.y.push_back(mortgage.Amount);
  principal.y.push_back(0);
  interest.y.push_back(0);
  for (std::size_t i = 0; i < rows; ++i) {
    const TPayment& p = mortgage.Payments[i];
    const double x = static_cast<double>(i + 1);
    balance.x.push_back(x);
    balance.y.push_back(p.Balance);
    principal.x.push_back(x);
    principal.y.push_back(p.TotalPrincipal);
    interest.x.push_back(x);
    interest.y.push_back(p.TotalInterest);
  }
  chart.series = {std::move(balance), std::move(principal), std::move(interest)};
  if (plainShown > 0) {
    TChartSeries without{"Balance without prepayments", TSeriesKind::Line, TSeriesStyle::Dashed, 3, {}, {}, {}};
    without.x.reserve(static_cast<std::size_t>(plainShown) + 1);
    without.y.reserve(static_cast<std::size_t>(plainShown) + 1);
    without.x.push_back(0);
    without.y.push_back(plain->Amount);
    for (std::int32_t i = 0; i < plainShown; ++i) {
      without.x.push_back(i + 1);
      without.y.push_back(plain->Payments[static_cast<std::size_t>(i)].Balance);
    }
    chart.series.push_back(std::move(without));
  }

  const std::int32_t last = std::max(shown, plainShown);
  // The dates come from the longer schedule because dateAxis reads rows up to `last`, which may
  // exceed the shown rows of the schedule with prepayments.
  chart.x = dateAxis(plainShown > shown ? *plain : mortgage, last);
  double low = 0, high = 0;
  SeriesRange(chart.series, low, high);
  // Widened to include 0 even when every value is positive.
  chart.y = MakeAxis("Amount", std::min(low, 0.0), std::max(high, 0.0), TickForm::Money, 6);

  // shown is at least 1 here, so rows - 1 is a valid index.
  const TPayment& final = mortgage.Payments[rows - 1];
  chart.keyFigures.push_back("Monthly payment " + ChartMoney(mortgage.Payment));
  chart.keyFigures.push_back("Total interest " + ChartMoney(final.TotalInterest));
  chart.keyFigures.push_back("Last payment " + count(shown) + " in " + PaymentDateText(final));
  if (savings.hasPrepayments) {
    chart.keyFigures.push_back("Prepayments " + ChartMoney(savings.prepaid));
    chart.keyFigures.push_back("Interest saved " + ChartMoney(savings.interestSaved));
    chart.keyFigures.push_back("Months saved " + count(savings.monthsSaved));
  }

  chart.description = "Line chart of the loan of " + ChartMoney(mortgage.Amount) + " over " + count(shown) +
                      " payments: the balance falls from " + ChartMoney(mortgage.Amount) + " to " +
                      ChartMoney(final.Balance) + " while the principal and interest paid so far rise to " +
                      ChartMoney(final.TotalPrincipal) + " and " + ChartMoney(final.TotalInterest) + ".";
  if (savings.hasPrepayments)
    chart.description += " A dashed line shows the balance without prepayments; the prepayments save " +
                         ChartMoney(savings.interestSaved) + " of interest and " + count(savings.monthsSaved) +
                         " months.";

  // The readout: the payment nearest to x, with the loan without prepayments beside it.
  auto rowsCopy = std::make_shared<std::vector<TPayment>>(mortgage.Payments.begin(),
                                                          mortgage.Payments.begin() + static_cast<long>(rows));
  const bool compare = plainShown > 0;
  chart.readout.first = 1;
  chart.readout.last = static_cast<double>(shown);
  chart.readout.step = 1;
  chart.readout.page = 12;
  // Rounds x to the nearest payment number and clamps it to 1 to shown, so 3.6 becomes 4; NaN or
  // infinity goes to payment 1.
  chart.readout.snap = [shown](double x) {
    if (!std::isfinite(x)) return 1.0;
    return std::clamp(std::round(x), 1.0, static_cast<double>(shown));
  };
  // Captures the copied rows and a shared owner of the rebuilt loan, so the readout never touches
  // the mortgage passed in. It repeats the snap rule and reads row k - 1: x = 3.6 reads the fourth
  // row.
  chart.readout.text = [rowsCopy, plain, plainShown, compare, shown](double x) {
    const double k = std::isfinite(x) ? std::clamp(std::round(x), 1.0, static_cast<double>(shown)) : 1.0;
    const auto i = static_cast<std::size_t>(k) - 1;
    const TPayment& p = (*rowsCopy)[i];
    std::string text = "Payment " + count(p.PmtNum) + ", " + PaymentDateText(p) + ": balance " +
                       ChartMoney(p.Balance) + ", principal so far " + ChartMoney(p.TotalPrincipal) +
                       ", interest so far " + ChartMoney(p.TotalInterest);
    if (p.Prepayment != 0) text += ", prepayment " + ChartMoney(p.Prepayment);
    // i < plainShown keeps plain->Payments[i] within the rebuilt loan's shown rows; later payments
    // get no comparison.
    if (compare && static_cast<std::int32_t>(i) < plainShown)
      text += "; without prepayments balance " + ChartMoney(plain->Payments[i].Balance);
    return text;
  };
  return chart;
}

TChart AmortizationAnnualChart(const std::vector<AnnualRowTexts>& rows) {
  // No rows give the empty chart.
  if (rows.empty()) return EmptyChart(kAnnualTitle, kNothing);
  TChart chart;
  chart.title = kAnnualTitle;
  // Years gathered into bars of `group` years each.
  const std::size_t group = (rows.size() + kMaxAnnualBars - 1) / kMaxAnnualBars;
  struct Bar {
    std::string label, period;
    double principal = 0, interest = 0;
  };
  // Shared because the readout lambda keeps the bars after this function returns.
  auto bars = std::make_shared<std::vector<Bar>>();
  for (std::size_t from = 0; from < rows.size(); from += group) {
    const std::size_t to = std::min(rows.size(), from + group);
    Bar bar;
    for (std::size_t r = from; r < to; ++r) {
      // Columns 2 and 3 are the principal and interest texts; column 1 is the period.
      bar.principal += gridAmount(rows[r][2]);
      bar.interest += gridAmount(rows[r][3]);
    }
    const std::string& first = rows[from][1];
    const std::string& lastPeriod = rows[to - 1][1];
    // The year is the last word of a period text ("Mar - Dec 2000").
    const auto yearOf = [](const std::string& period) {
      const std::size_t blank = period.find_last_of(' ');
      return blank == std::string::npos ? period : period.substr(blank + 1);
    };
    bar.label = yearOf(first);  // the axis title says how many years a bar holds
    // A grouped bar's readout names the whole span, such as "Mar - Dec 2000 to Jan - Dec 2001".
    bar.period = group == 1 ? first : first + " to " + lastPeriod;
    bars->push_back(std::move(bar));
  }
  TChartSeries principal{"Principal", TSeriesKind::StackedBar, TSeriesStyle::Strong, 1, {}, {}, {}};
  TChartSeries interest{"Interest", TSeriesKind::StackedBar, TSeriesStyle::Strong, 2, {}, {}, {}};
  double totalPrincipal = 0, totalInterest = 0;
  for (std::size_t i = 0; i < bars->size(); ++i) {
    const Bar& b = (*bars)[i];
    chart.categories.push_back(b.label);
    // Bars sit at category positions 0 to n - 1, matching chart.categories entry for entry.
    principal.x.push_back(static_cast<double>(i));
    principal.y.push_back(b.principal);
    interest.x.push_back(static_cast<double>(i));
    interest.y.push_back(b.interest);
    totalPrincipal += b.principal;
    totalInterest += b.interest;
  }
  chart.series = {std::move(principal), std::move(interest)};
  chart.x = CategoryAxis(group == 1 ? "Year" : "Years (" + count(static_cast<std::int64_t>(group)) + " to a bar)",
                         chart.categories, 10);
  double low = 0, high = 0;
  SeriesRange(chart.series, low, high);
  chart.y = MakeAxis("Paid in the year", std::min(low, 0.0), std::max(high, 0.0), TickForm::Money, 6);
  if (group > 1) chart.y.title = "Paid in the years of the bar";
  // Totals are rounded to cents only for display; the bars keep the unrounded sums.
  chart.keyFigures.push_back("Principal " + ChartMoney(CentRound(totalPrincipal)));
  chart.keyFigures.push_back("Interest " + ChartMoney(CentRound(totalInterest)));
  chart.keyFigures.push_back("Total paid " + ChartMoney(CentRound(totalPrincipal + totalInterest)));
  chart.description = "Stacked bar chart of " + count(static_cast<std::int64_t>(rows.size())) +
                      " years of the schedule, " + rows.front()[1] + " to " + rows.back()[1] +
                      ": each bar is the principal and the interest paid in the year; in all " +
                      ChartMoney(CentRound(totalPrincipal)) + " of principal and " +
                      ChartMoney(CentRound(totalInterest)) + " of interest.";
  const double n = static_cast<double>(bars->size());
  chart.readout.first = 0;
  chart.readout.last = n - 1;
  chart.readout.step = 1;
  chart.readout.page = 5;
  // Snap and text both round to the nearest bar and clamp to 0 to n - 1; non-finite x reads bar 0.
  chart.readout.snap = [n](double x) { return std::isfinite(x) ? std::clamp(std::round(x), 0.0, n - 1) : 0.0; };
  chart.readout.text = [bars, n](double x) {
    const double k = std::isfinite(x) ? std::clamp(std::round(x), 0.0, n - 1) : 0.0;
    const Bar& b = (*bars)[static_cast<std::size_t>(k)];
    return b.period + ": principal " + ChartMoney(b.principal) + ", interest " + ChartMoney(b.interest) +
           ", total " + ChartMoney(b.principal + b.interest);
  };
  return chart;
}

}  // namespace zeb
