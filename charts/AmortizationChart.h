#pragma once
// The charts of the Amortization Schedules page.
//
// Balance view: month by month, the balance after each payment, the principal paid so
// far and the interest paid so far, all straight from the engine's rows (the cent rule
// of the engine). The line starts at payment 0 with the whole loan outstanding. With
// prepayments in the schedule the same loan is built again without them, and its
// balance is drawn beside as a dashed line; the savings are
//
//     interest saved = total interest without prepayments - total interest with them
//     months saved   = payments until paid off without - payments until paid off with
//
// where "paid off" is the last row the monthly grid shows (its principal or balance
// reads other than 0 in cents).
//
// Worked example: 100,000.00 at 8.75 % over 360 payments from January 2000 pays
// 183,212.97 of interest with its last payment in December 2029 (balance 0.97 left).
// With 5,000.00 prepaid on each of payments 1 to 12 the loan is paid off with payment
// 70 (October 2005), after 14,636.59 of interest: 290 months and 168,576.38 are saved.
//
// Annual view: each year's principal and interest of the annual grid as stacked bars,
// read from the grid's texts. More than kMaxAnnualBars years are gathered into bars of
// several years each, so a 32,767-payment schedule still draws one bar per pixel band.
#include <cstdint>
#include <vector>

#include "calculators/Amortization.h"
#include "calculators/MortLib.h"
#include "charts/Chart.h"

namespace zeb {

inline constexpr int kMaxAnnualBars = 60;

// How many rows of the schedule the monthly grid shows: up to the payoff row.
std::int32_t PaymentsShown(const TMortgage& mortgage);

// "Jan 2000": the date text of a row as the monthly grid shows it.
std::string PaymentDateText(const TPayment& payment);

struct TPrepaymentSavings {
  bool hasPrepayments = false;  // some row of the schedule carries a prepayment
  double prepaid = 0;           // the sum of the prepayments that were paid
  std::int32_t paymentsWith = 0;
  std::int32_t paymentsWithout = 0;
  double interestWith = 0;
  double interestWithout = 0;
  double interestSaved = 0;  // in cents, by the engine's cent rule
  std::int32_t monthsSaved = 0;
};

// The schedule's savings against the same loan without prepayments (built here from
// the schedule's own amount, rate, term and start). A schedule whose rebuild fails
// reports no savings.
TPrepaymentSavings PrepaymentSavings(const TMortgage& mortgage);

// Balance view of the engine's schedule; "Nothing to chart" for a schedule without rows.
TChart AmortizationBalanceChart(const TMortgage& mortgage);

// Annual view of the annual grid's rows (year, period, principal, interest, total).
TChart AmortizationAnnualChart(const std::vector<AnnualRowTexts>& rows);

}  // namespace zeb
