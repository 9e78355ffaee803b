#pragma once
// The charts of the depreciation, future-value, net-present-value and loan-comparison
// pages, each made from the values the page's fields hold, with the page's own
// arithmetic (Depreciation, FutureValues, NetPresentValues, LoanComparison).
//
// Depreciation: book value (cost less the depreciation so far) and accumulated
// depreciation at the end of each year for the chosen method, year 0 being the cost;
// the other two methods' book values drawn faintly.
//
// Future values: each scenario's value after m months for m from 0 to its months,
// FutureValue(compounding, balance, rate, m, payment); at most kFutureValuePoints points
// a scenario, so a scenario of a million months draws as quickly as one of twelve.
//
// Net present values: the present value of the thirty cash flows as a function of the
// discount rate, from -50 % up to twice the largest rate typed, the typed rates marked
// with their values. The internal rates of return are the rates where that function
// crosses zero: searched from -99.9 % to 10,000 % on a fine grid of ln(1 + rate) and
// each crossing narrowed by bisection to well below 0.001 %. Example: -100.00 in year 1
// and 121.00 in year 3 cross at 10.000 %; -1, 5 and -6 in years 1 to 3 cross twice, at
// 100.000 % and 200.000 %.
//
// Loan comparisons: for each of the six loans a bar of its total paid, split into the
// loan's principal, the interest paid and the cost of points (CompareLoan).
//
// Bad input never throws here: a row the page's arithmetic refuses is left out (and
// said so in the key figures); when nothing is left the chart says "Nothing to chart".
#include <array>
#include <string>
#include <vector>

#include "calculators/Depreciation.h"
#include "calculators/LoanComparison.h"
#include "calculators/NetPresentValues.h"
#include "charts/Chart.h"

namespace zeb {

TChart DepreciationChart(double cost, double salvage, double period, DepreciationMethod method);

struct FutureValueScenario {
  std::string compounding;  // "Daily", "Monthly", "Quarterly", "Annually"
  double balance = 0;
  double payment = 0;
  double rate = 0;  // annual percent
  double months = 0;
};
inline constexpr int kFutureValuePoints = 1200;
TChart FutureValuesChart(const std::vector<FutureValueScenario>& scenarios);

// Every rate in (-99.9 %, 10,000 %] where the present value of `flows` crosses zero,
// ascending; empty when it never does.
std::vector<double> InternalRatesOfReturn(const std::array<double, kCashFlowYears>& flows);
TChart NetPresentValueChart(const std::array<double, kCashFlowYears>& flows, const std::vector<double>& rates);

TChart LoanComparisonChart(const std::vector<LoanComparisonInputs>& loans);

}  // namespace zeb
