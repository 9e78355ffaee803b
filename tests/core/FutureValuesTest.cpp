// The Future Values arithmetic: the worked examples, rate 0, and what fails.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calculators/FutureValues.h"
#include "finance/Errors.h"

namespace zeb {
namespace {

// Rounds to whole cents by scaling by 100, rounding half away from zero and dividing back. For
// example, 12160.2749 becomes 1216027.49, then 1216027, then 12160.27. Tests therefore compare the
// amount the result field shows rather than the raw double, and EXPECT_DOUBLE_EQ only has to
// absorb the error of that final division.
double Cents(double v) { return std::round(v * 100) / 100; }

// One row of the table: the compounding text, the starting balance, the yearly rate in percent,
// the number of months, the monthly payment (negative for a withdrawal) and the expected result in
// cents.
struct FvCase {
  const char* name;
  const char* compounding;
  double balance, rate, months, payment;
  double expected;  // in cents, as the result field shows it
};

// Makes gtest print a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const FvCase& c, std::ostream* os) { *os << c.name; }

class FutureValueTest : public ::testing::TestWithParam<FvCase> {};

TEST_P(FutureValueTest, GivesTheValueShown) {
  const FvCase& c = GetParam();
  EXPECT_DOUBLE_EQ(Cents(FutureValue(c.compounding, c.balance, c.rate, c.months, c.payment)), c.expected);
}

// The generator takes each test's name from the row's name, so names must be unique and use only
// letters, digits and underscores. In annually_12, 10000 grows by 8.75% to 10875, and the twelve
// payments of 100 add a flat 1200, giving 12075.00. In the fractional case a whole exponent is not
// required: 10000 × 1.1^0.5 = 10488.09. In the rate −100 monthly case, the factor 1 − 100/1200 =
// 11/12 is still positive, and 1000 × (11/12)^12 ≈ 352.00.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, FutureValueTest,
    ::testing::Values(FvCase{"monthly_12", "Monthly", 10000, 8.75, 12, 100, 12160.27},
                      FvCase{"monthly_24", "Monthly", 10000, 8.75, 24, 100, 14517.34},
                      FvCase{"monthly_36", "Monthly", 10000, 8.75, 36, 100, 17089.12},
                      FvCase{"monthly_48", "Monthly", 10000, 8.75, 48, 100, 19895.18},
                      FvCase{"monthly_60", "Monthly", 10000, 8.75, 60, 100, 22956.86},
                      FvCase{"daily_12", "Daily", 10000, 8.75, 12, 100, 12168.22},
                      FvCase{"quarterly_12", "Quarterly", 10000, 8.75, 12, 100, 12144.08},
                      FvCase{"annually_12", "Annually", 10000, 8.75, 12, 100, 12075.00},
                      FvCase{"months_0_keeps_the_balance", "Monthly", 10000, 8.75, 0, 100, 10000},
                      FvCase{"withdrawals_lower_the_result", "Monthly", 10000, 8.75, 12, -100, 9661.64},
                      FvCase{"a_fraction_of_a_year_annually", "Annually", 10000, 10, 6, 0, 10488.09},
                      FvCase{"rate_minus_100_monthly_still_has_a_logarithm", "Monthly", 1000, -100, 12, 0, 352.00}),
    [](const auto& info) { return std::string(info.param.name); });

// Tiny rates over many months with large investments: in plain double G - 1 keeps too
// few digits and the cents (or more) go wrong; the exact values are those of exact
// decimal arithmetic.
INSTANTIATE_TEST_SUITE_P(
    CentsOfTinyRates, FutureValueTest,
    ::testing::Values(FvCase{"daily_181_months", "Daily", 3700, 0.00001, 181, 86100, 15587811.76},
                      FvCase{"daily_359_months", "Daily", 1730193, 0.00003, 359, 45499.62, 18064645.40},
                      FvCase{"monthly_439_months", "Monthly", 1657208, 0.00003, 439, 99024.02, 45129008.98},
                      FvCase{"quarterly_587_months", "Quarterly", 289527, 0.00001, 587, 90647.66, 53499834.31},
                      FvCase{"annually_320_months", "Annually", 4600602, 0.00002, 320, 83949.62, 31464573.89}),
    [](const auto& info) { return std::string(info.param.name); });

// Rate 0 compounds nothing, whatever the text says, even a text that is no entry.
INSTANTIATE_TEST_SUITE_P(
    RateZero, FutureValueTest,
    ::testing::Values(FvCase{"daily", "Daily", 10000, 0, 12, 100, 11200},
                      FvCase{"monthly", "Monthly", 10000, 0, 12, 100, 11200},
                      FvCase{"quarterly", "Quarterly", 10000, 0, 12, 100, 11200},
                      FvCase{"annually", "Annually", 10000, 0, 12, 100, 11200},
                      FvCase{"other_letter_case", "monthly", 10000, 0, 12, 100, 11200},
                      FvCase{"empty_text", "", 10000, 0, 12, 100, 11200},
                      FvCase{"fields_at_their_maxima", "Weekly", 9999999999.99, 0, 999999999, 9999999999.99,
                             9999999999.99 * 999999999 + 9999999999.99}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the four exact spellings map to a period count. Any other text, including other letter
// cases, surrounding blanks or an empty string, yields 0.
TEST(CompoundingPeriods, ComparesTheTextExactly) {
  const struct {
    const char* text;
    int periods;
  } rows[] = {{"Daily", 365}, {"Monthly", 12}, {"Quarterly", 4}, {"Annually", 1},   {"monthly", 0},
              {"MONTHLY", 0}, {" Monthly", 0}, {"Monthly ", 0},  {"Weekly", 0},     {"", 0}};
  // The text is streamed in quotes so that leading or trailing blanks are visible in a failure
  // message.
  for (const auto& r : rows) EXPECT_EQ(CompoundingPeriodsPerYear(r.text), r.periods) << '"' << r.text << '"';
}

struct FailureCase {
  const char* name;
  const char* compounding;
  double balance, rate, months, payment;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class FutureValueFailure : public ::testing::TestWithParam<FailureCase> {};

// Every row must throw EMathError; returning any value, even NaN, fails the test.
TEST_P(FutureValueFailure, RaisesMathError) {
  const FailureCase& c = GetParam();
  EXPECT_THROW(FutureValue(c.compounding, c.balance, c.rate, c.months, c.payment), EMathError);
}

// A NaN balance must fail even at rate 0. So the rate-0 path, which accepts any compounding text,
// still checks its inputs.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// An unknown text fails once the rate is nonzero, or with months 0 as well, although the same
// texts pass at rate 0. The three negative-rate rows each drive the period factor 1 + rate/(100 ×
// periods) to 0: −100/100, −1200/1200 and −400/400 are all −1. The annual −250 row drives it below
// 0.
INSTANTIATE_TEST_SUITE_P(
    NoValidResult, FutureValueFailure,
    ::testing::Values(FailureCase{"unknown_text_with_a_rate", "Weekly", 10000, 8.75, 12, 100},
                      FailureCase{"other_letter_case_with_a_rate", "monthly", 10000, 8.75, 12, 100},
                      FailureCase{"unknown_text_months_0", "Biweekly", 10000, 8.75, 0, 100},
                      FailureCase{"annual_rate_minus_100", "Annually", 10000, -100, 12, 100},
                      FailureCase{"annual_rate_below_minus_100", "Annually", 10000, -250, 12, 100},
                      FailureCase{"monthly_rate_minus_1200", "Monthly", 10000, -1200, 12, 100},
                      FailureCase{"quarterly_rate_minus_400", "Quarterly", 10000, -400, 12, 100},
                      FailureCase{"huge_month_count", "Monthly", 10000, 8.75, 999999999, 100},
                      FailureCase{"maximal_rate_and_months", "Daily", 9999999999.99, 99999999.99999, 999999999,
                                  9999999999.99},
                      FailureCase{"balance_not_a_number", "Monthly", kNaN, 8.75, 12, 100},
                      FailureCase{"balance_not_a_number_rate_0", "Monthly", kNaN, 0, 12, 100}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zeb
