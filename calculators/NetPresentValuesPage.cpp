/*
 * Lays out thirty yearly cash-flow entries in three columns of ten, with five discount-rate
 * entries and their five present-value results beside them. The constructor registers the page as
 * event filter on all 35 entries and chains the tab order through the flows first, then the rates.
 * eventFilter passes any leave to CalcDCF, which reads every flow once and then, rate by rate,
 * calls PresentValue and writes the result. WriteValues loads zeros or the stored sample figures
 * without computing anything. ResetNetPresentValues follows WriteValues with ClosingSteps, which
 * focuses year 1 only while the DCF page is on show.
 */
#include "calculators/NetPresentValuesPage.h"

#include <QScopeGuard>

#include "calculators/PageHost.h"
#include "calculators/RowPageParts.h"
#include "widgets/Guarded.h"

namespace zeb {
namespace {

using namespace rowpage;

// Three columns of ten years: the year's number, then its cash flow.
constexpr int kColumnX[3] = {2, 128, 254};
// Each year's number label is 24 wide, and its flow field starts 4 pixels to the right of it: in
// column 0 the flow fields start at x = 30. Row i sits at 82 + 25 * i, so the tenth row is at 307.
constexpr int kYearW = 24, kFlowW = 98;
constexpr int kRateX = 384, kRateW = 100, kResultX = 488, kResultW = 106;
constexpr int kHeadingY = 62, kFirstRowY = 82, kRowStep = 25;

// The samples cover only years 1 to 9; WriteValues(true) writes zero for every later year.
constexpr double kSampleFlows[9] = {9000, 0, -3000, 8000, 8200, 9000, 9350, 12500, 137580};
constexpr double kSampleRates[NetPresentValuesPage::kRates] = {5, 6, 7, 8, 9};
// These are written straight into the result fields as stored figures, not computed by
// PresentValue.
constexpr double kSampleValues[NetPresentValuesPage::kRates] = {129493.05, 120274.95, 111841.28, 104117.63,
                                                                97037.33};

}  // namespace

NetPresentValuesPage::NetPresentValuesPage(PageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
  setFont(ArialFont(11));
  SetNavyText(this);
  PageSentence(this, "lblDCFHeading",
               "Use this calculator to determine the net present value of an investment property's cash flow and "
               "sale proceeds.  Enter each year's cash flow.  For the last year of the holding period, enter the "
               "sum of the cash flow and sale proceeds.",
               48);

  for (int column = 0; column < 3; ++column) {
    const int x = kColumnX[column];
    // The YEAR heading is 6 pixels wider than the year numbers below it and uses a bold 9-point
    // font.
    Heading(this, "YEAR", x, kHeadingY, kYearW + 6, 16, Qt::AlignLeft | Qt::AlignBottom)->setFont(ArialFont(9, true));
    Heading(this, "Cash Flows", x + kYearW + 4, kHeadingY, kFlowW, 16);
    for (int i = 0; i < 10; ++i) {
      // Years run down each column and then across: column 1, row 0 is year 11, stored at
      // cashFlows_[10].
      const int year = column * 10 + i + 1;
      const QString n = QString::number(year);
      const int y = kFirstRowY + i * kRowStep;
      Heading(this, n, x, y, kYearW, 22, Qt::AlignRight | Qt::AlignVCenter);
      TMoneyEdit* flow = MoneyEntry(this, "edtDCFYear" + n, "Cash Flows Year " + n, 2, x + kYearW + 4, y, kFlowW);
      SetHint(flow, "Cash Flow|Enter the cash flow of year " + n + " (with the sale proceeds in the last year)");
      flow->SetAllowNegative(true);  // a year with a net outlay
      cashFlows_[static_cast<size_t>(year - 1)] = flow;
    }
  }
  Heading(this, "Discount Rate %", kRateX, kHeadingY - 16, kRateW, 32);
  Heading(this, "Present Value", kResultX, kHeadingY - 16, kResultW, 32);
  // Rate j shares its y position with row j of the year columns, so the five rate and result pairs
  // line up with years 1 to 5.
  for (int j = 0; j < kRates; ++j) {
    const QString n = QString::number(j + 1);
    const int y = kFirstRowY + j * kRowStep;
    rates_[static_cast<size_t>(j)] = MoneyEntry(this, "edtDiscountRate" + n, "Discount Rate % " + n, 5, kRateX, y,
                                                kRateW);
    SetHint(rates_[static_cast<size_t>(j)], "Discount Rate|Enter the yearly return you require, in percent");
    results_[static_cast<size_t>(j)] = PictureResult(this, "edtNPV" + n, "Present Value " + n,
                                                     "$#,###,###,###.##", 17, kResultX, y, kResultW);
    SetHint(results_[static_cast<size_t>(j)], "Present Value|The cash flows discounted at the rate beside it");
  }

  // The chain runs year 1 to year 30, then rate 1 to rate 5. The second loop needs no null check
  // because previous already holds the last flow field.
  QWidget* previous = nullptr;
  for (QWidget* f : cashFlows_) {
    f->installEventFilter(this);
    if (previous) setTabOrder(previous, f);
    previous = f;
  }
  for (QWidget* f : rates_) {
    f->installEventFilter(this);
    setTabOrder(previous, f);
    previous = f;
  }
}

// The filters are removed before ~QWidget destroys the child fields, so their teardown events stop
// reaching this class.
NetPresentValuesPage::~NetPresentValuesPage() {
  for (QWidget* f : cashFlows_) f->removeEventFilter(this);
  for (QWidget* f : rates_) f->removeEventFilter(this);
}

bool NetPresentValuesPage::eventFilter(QObject* watched, QEvent* event) {
  // Leaving any of the 35 watched fields recomputes all five present values.
  if (FieldLeft(event)) Guarded([this, watched] { CalcDCF(watched); });
  return QWidget::eventFilter(watched, event);
}

void NetPresentValuesPage::WriteValues(bool sample) {
  // The k < 9 test keeps kSampleFlows from being read past its nine entries.
  for (int k = 0; k < kCashFlowYears; ++k) cashFlows_[static_cast<size_t>(k)]->SetTextAsFloat(sample && k < 9 ? kSampleFlows[k] : 0);
  for (int j = 0; j < kRates; ++j) rates_[static_cast<size_t>(j)]->SetTextAsFloat(sample ? kSampleRates[j] : 0);
  for (int j = 0; j < kRates; ++j) results_[static_cast<size_t>(j)]->SetAsFloat(sample ? kSampleValues[j] : 0);
  emit Recalculated();
}

void NetPresentValuesPage::ClosingSteps() {
  if (host_.CurrentPageKey() == "DCF") cashFlows_[0]->setFocus();
}

void NetPresentValuesPage::ResetNetPresentValues() {
  WriteValues(host_.DefaultValueSet() != 0);
  ClosingSteps();
}

void NetPresentValuesPage::CalcDCF(QObject*) {
  // The guard emits Recalculated even when PresentValue throws for a rate, so the results already
  // written get redrawn.
  const auto notify = qScopeGuard([this] { emit Recalculated(); });
  // The host is told to allow printing at every recalculation, including one that then throws.
  host_.AllowPrinting();
  // All the flows are read once, before the rate loop, so every rate is applied to the same
  // zero-initialised set of thirty values.
  std::array<double, kCashFlowYears> flows{};
  for (size_t k = 0; k < flows.size(); ++k) flows[k] = static_cast<double>(cashFlows_[k]->TextAsFloat());
  for (int j = 0; j < kRates; ++j) {
    const double rate = static_cast<double>(rates_[static_cast<size_t>(j)]->TextAsFloat());
    results_[static_cast<size_t>(j)]->SetAsFloat(PresentValue(flows, rate));
  }
}

}  // namespace zeb
