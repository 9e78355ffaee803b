/*
 * Builds the Future Values page as five identical rows of inputs, each ending in a result field,
 * and recomputes every row whenever any input is left or a compounding box reports a change. The
 * constructor installs this page as event filter on the five inputs of each row and chains their
 * tab order row by row. CalcFV reads each row's fields, computes with FutureValue and writes the
 * result before moving to the next row. WriteValues fills zeros or a fixed sample without
 * computing, and ResetFutureValues runs it and then ClosingSteps.
 */
#include "calculators/FutureValuesPage.h"

#include <QScopeGuard>

#include "calculators/FutureValues.h"
#include "calculators/PageHost.h"
#include "calculators/RowPageParts.h"
#include "widgets/ComboBox.h"
#include "widgets/FnpNumericEdit.h"
#include "widgets/Guarded.h"

namespace zeb {
namespace {

using namespace rowpage;

// Columns: left edge and width.
constexpr int kBalanceX = 6, kBalanceW = 106;
constexpr int kCompoundingX = 116, kCompoundingW = 90;
constexpr int kPaymentX = 210, kPaymentW = 106;
constexpr int kRateX = 320, kRateW = 100;
constexpr int kMonthsX = 424, kMonthsW = 66;
constexpr int kResultX = 494, kResultW = 98;
// Row i (from 0) sits at y = 96 + 36 * i, so the fifth row is at 240.
constexpr int kFirstRowY = 96, kRowStep = 36;

// One sample row's months and the result the sample reset shows for it; every sample row shares
// the same balance, payment, rate and "Monthly", so only these two differ.
struct Sample {
  double months, result;
};
constexpr Sample kSamples[FutureValuesPage::kRows] = {
    {12, 12160.27}, {24, 14517.34}, {36, 17089.12}, {48, 19895.18}, {60, 22956.86}};

// The box lists Daily, Monthly, Quarterly, Annually in the order of kCompoundingNames, and each
// entry is exactly a text that CompoundingPeriodsPerYear recognises.
QStringList CompoundingList() {
  QStringList list;
  for (std::string_view name : kCompoundingNames) list << QString::fromLatin1(name.data(), name.size());
  return list;
}

}  // namespace

FutureValuesPage::FutureValuesPage(PageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
  setFont(ArialFont(11));
  SetNavyText(this);
  PageSentence(this, "lblFVHeading", "Quickly determine the Future Value of different investment scenarios.", 20);

  const int hy = 50, hh = 40;
  Heading(this, "Beginning Balance", kBalanceX, hy, kBalanceW, hh);
  Heading(this, "Compounding Frequency", kCompoundingX, hy, kCompoundingW, hh);
  Heading(this, "Monthly Investment", kPaymentX, hy, kPaymentW, hh);
  Heading(this, "Interest Rate", kRateX, hy, kRateW, hh);
  Heading(this, "Months", kMonthsX, hy, kMonthsW, hh);
  Heading(this, "Future Value", kResultX, hy, kResultW, hh);

  // Carried across rows, so Tab runs through row 1's five inputs, then row 2's, and so on; the
  // result fields are neither in this chain nor filtered.
  QWidget* previous = nullptr;
  for (int i = 0; i < kRows; ++i) {
    const QString n = QString::number(i + 1);
    const int y = kFirstRowY + i * kRowStep;
    Row& row = rows_[static_cast<size_t>(i)];
    row.balance = MoneyEntry(this, "edtFVp" + n, "Beginning Balance " + n, 2, kBalanceX, y, kBalanceW);
    SetHint(row.balance, "Beginning Balance|Enter the balance the savings start with");
    row.compounding = new TComboBox(CompoundingList(), this);
    row.compounding->setObjectName("cbCompounding" + n);
    row.compounding->setAccessibleName("Compounding Frequency " + n);
    row.compounding->setGeometry(kCompoundingX, y, kCompoundingW, 22);
    row.compounding->SetText("Monthly");
    SetHint(row.compounding, "Compounding Frequency|Choose how often the interest is compounded");
    row.payment = MoneyEntry(this, "edtFVpmt" + n, "Monthly Investment " + n, 2, kPaymentX, y, kPaymentW);
    SetHint(row.payment, "Monthly Investment|Enter the amount added every month");
    row.payment->SetAllowNegative(true);  // withdrawals
    row.rate = MoneyEntry(this, "edtFVir" + n, "Interest Rate " + n, 5, kRateX, y, kRateW);
    SetHint(row.rate, "Interest Rate|Enter the annual interest rate in percent");
    row.months = new TFnpNumericEdit(this);
    row.months->setObjectName("edtFVn" + n);
    row.months->setAccessibleName("Months " + n);
    row.months->SetDecimals(0);
    row.months->setAlignment(Qt::AlignCenter);
    row.months->setGeometry(kMonthsX, y, kMonthsW, 22);
    row.months->SetValue(12);
    SetHint(row.months, "Months|Enter the number of months the savings grow");
    row.result = PictureResult(this, "edtFV" + n, "Future Value " + n, "$###,###,###.##", 10, kResultX, y,
                               kResultW);
    SetHint(row.result, "Future Value|What the savings grow to");

    for (QWidget* f : {static_cast<QWidget*>(row.balance), static_cast<QWidget*>(row.compounding),
                       static_cast<QWidget*>(row.payment), static_cast<QWidget*>(row.rate),
                       static_cast<QWidget*>(row.months)}) {
      f->installEventFilter(this);
      if (previous) setTabOrder(previous, f);
      previous = f;
    }
    TComboBox* box = row.compounding;
    // Only the first box answers text changes, so CalcFV can restore its text; boxes 2 to 5
    // recompute on a list choice, and a typed text in them is taken only when the field is left.
    if (i == 0) connect(box, &TComboBox::Change, this, [this, box] { Guarded([this, box] { CalcFV(box); }); });
    else connect(box, &TComboBox::Click, this, [this, box] { Guarded([this, box] { CalcFV(box); }); });
  }
}

// Undoes exactly the filters the constructor installed, row by row.
FutureValuesPage::~FutureValuesPage() {
  for (const Row& row : rows_)
    for (QWidget* f : {static_cast<QWidget*>(row.balance), static_cast<QWidget*>(row.compounding),
                       static_cast<QWidget*>(row.payment), static_cast<QWidget*>(row.rate),
                       static_cast<QWidget*>(row.months)})
      f->removeEventFilter(this);
}

bool FutureValuesPage::eventFilter(QObject* watched, QEvent* event) {
  // Any filtered field being left recomputes all five rows, with that field as the sender; the
  // event still goes on to the field.
  if (FieldLeft(event)) Guarded([this, watched] { CalcFV(watched); });
  return QWidget::eventFilter(watched, event);
}

// ---- values ---------------------------------------------------------------------------------

void FutureValuesPage::WriteValues(bool sample) {
  for (int i = 0; i < kRows; ++i) {
    const Row& row = rows_[static_cast<size_t>(i)];
    row.balance->SetTextAsFloat(sample ? 10000 : 0);
    row.compounding->SetText("Monthly");
    row.payment->SetTextAsFloat(sample ? 100 : 0);
    row.rate->SetTextAsFloat(sample ? 8.75L : 0);
    row.months->SetValue(sample ? kSamples[i].months : 0);
    // Written as stored figures, not computed, so they must equal FutureValue of the sample
    // inputs: 12 months gives 12,160.27.
    row.result->SetAsFloat(sample ? kSamples[i].result : 0);
  }
  emit Recalculated();
}

void FutureValuesPage::ClosingSteps() {
  // The focus moves only while this page is the one on show.
  if (host_.CurrentPageKey() == "FV") rows_[0].balance->setFocus();
}

void FutureValuesPage::ResetFutureValues() {
  WriteValues(host_.DefaultValueSet() != 0);
  ClosingSteps();
}

// ---- calculation ----------------------------------------------------------------------------

void FutureValuesPage::CalcFV(QObject* sender) {
  // Emitted even when a row throws part-way, so views redraw the rows already updated.
  const auto notify = qScopeGuard([this] { emit Recalculated(); });
  host_.AllowPrinting();
  host_.EnableReset();
  // Only the first box is put right, and only when it reports the change itself.
  TComboBox* first = rows_[0].compounding;
  // A first-box text that is none of the four names (0 periods) becomes "Monthly" before any row
  // is read, so row 1 cannot fail on it; an unknown text in boxes 2 to 5 stays and fails its row
  // when the rate is not 0.
  if (sender == first && CompoundingPeriodsPerYear(first->Text().toStdString()) == 0) first->SetText("Monthly");
  for (const Row& row : rows_) {
    const double balance = static_cast<double>(row.balance->TextAsFloat());
    const double payment = static_cast<double>(row.payment->TextAsFloat());
    const double rate = static_cast<double>(row.rate->TextAsFloat());
    const double months = row.months->Value();
    // Example: "Monthly", 10,000.00, 8.75, 12 months, 100.00 gives 12,160.27; a throw here leaves
    // this row and those below as they were.
    row.result->SetAsFloat(FutureValue(row.compounding->Text().toStdString(), balance, rate, months, payment));
  }
}

}  // namespace zeb
