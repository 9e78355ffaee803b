// The Loan Comparisons page in a real main window: loans typed by keyboard, the
// recomputation of all six rows on leaving any entry field, the stop at a failing row,
// the resets, the tab order and the accessible names.
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <array>

#include "app/AppInfo.h"
#include "calculators/LoanComparisonPage.h"
#include "tests/ui/UiFixture.h"
#include "widgets/Mneyedit.h"
#include "widgets/NumCtrl.h"
#include "widgets/PictureField.h"

namespace zeb::test {
namespace {

// Drives the Loan Comparisons page of a live main window through its fields and checks what the
// six rows show. The fixture opens the page under the key "LC" and reaches each row's four entry
// fields and four result fields through `row`. Values set in code with `setRow` are only
// recomputed once a field is left by Tab, so most tests fill rows and then press Tab once.
// `results` and `allTexts` read back the trimmed texts the page displays. `log` records messages
// and beeps, which lets a test tell a clean run from one that raised the math-error message.
class LoanComparisonPageTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    window->ShowPageByKey("LC");
    ASSERT_EQ(window->CurrentPageKey(), "LC");
    page = window->LoanComparisons();
  }
  // Tests number rows 1 to 6, but `RowFields` counts from 0, so row(1) is `RowFields(0)`.
  const LoanComparisonPage::Row& row(int n) const { return page->RowFields(n - 1); }
  // The four results of row n as shown, blanks trimmed.
  std::array<QString, 4> results(int n) const {
    const auto& r = row(n);
    return {r.payment->text().trimmed(), r.totalPaid->text().trimmed(), r.loanCost->text().trimmed(),
            r.pointsCost->text().trimmed()};
  }
  // Writes the four inputs straight into the fields without moving focus, so nothing is
  // recalculated until a later `tab()` leaves a field. Points go through `SetValue`, the other
  // fields through their own setters.
  void setRow(int n, double loan, double rate, int payments, double points) const {
    row(n).loan->SetTextAsFloat(loan);
    row(n).interest->SetTextAsFloat(rate);
    row(n).term->SetAsInteger(payments);
    row(n).points->SetValue(points);
  }
  // Leaves the focused field with the Tab key.
  static void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
  // Returns an empty name when no widget has focus, so a comparison fails instead of crashing.
  static QString focusName() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
  }
  // Every text the page shows in its fields, in row order.
  QStringList allTexts() const {
    QStringList texts;
    for (int n = 1; n <= 6; ++n) {
      const auto& r = row(n);
      texts << r.loan->text() << r.interest->text() << r.term->text() << r.points->text();
      // Appends the four trimmed results after the row's untrimmed inputs, giving eight texts per
      // row and 48 in all.
      for (const QString& t : results(n)) texts << t;
    }
    return texts;
  }
  LoanComparisonPage* page = nullptr;
};

using Results = std::array<QString, 4>;

// Focus starts on the first loan field. Each of the eight texts is typed and then left by Tab,
// which fills rows 1 and 2 in tab order and leaves focus on row 3's loan.
TEST_F(LoanComparisonPageTest, WorkedExamplesTypedByKeyboard) {
  EXPECT_EQ(focusName(), "edtLCLoan1");
  // Row 1: 100,000.00 at 8.75 over 360, no points; row 2: over 240 with 1 point.
  for (const char* text : {"100000", "8.75", "360", "0", "100000", "8.75", "240", "1"}) {
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  // The typed inputs come back formatted: grouped thousands with two decimals, five decimals for
  // the rate, and the term right-aligned to six characters.
  EXPECT_EQ(row(2).loan->text(), "100,000.00");
  EXPECT_EQ(row(2).interest->text(), "8.75000");
  EXPECT_EQ(row(2).term->text(), "   240");
  EXPECT_EQ(row(2).points->text(), "1");
  // Payment $786.70 × 360 is about $283,212, and the total uses the unrounded payment, giving
  // $283,212.15. The loan cost is total − loan − points cost = 283,212.15 − 100,000 − 0.
  EXPECT_EQ(results(1), (Results{"$786.70", "$283,212.15", "$183,212.15", "$0.00"}));
  // The points cost is 1 % of 100,000, which is $1,000, and it is part of the total. The loan cost
  // is therefore 213,090.57 − 100,000 − 1,000 = 112,090.57.
  EXPECT_EQ(results(2), (Results{"$883.71", "$213,090.57", "$112,090.57", "$1,000.00"}));
  EXPECT_EQ(focusName(), "edtLCLoan3");
  EXPECT_TRUE(log.entries.empty());
}

struct RowCase {
  const char* name;
  double loan, rate;
  int payments;
  double points;
  Results shown;
};

TEST_F(LoanComparisonPageTest, EdgeCaseRows) {
  // Each case uses the same rule: total = payments + points cost, and loan cost = total − loan −
  // points cost. With 0 payments the total is the $2,000 of points, so the cost is 2,000 − 100,000
  // − 2,000 = −100,000. At a 0 % rate the payment is 120,000 / 240 = 500. With 1.5 points the cost
  // is 1.5 % of 200,000, which is 3,000.
  const RowCase cases[] = {
      {"zero_payments_total_is_the_points", 100000, 8.75, 0, 2, {"$0.00", "$2,000.00", "-$100,000.00", "$2,000.00"}},
      {"rate_zero_pays_loan_over_payments", 120000, 0, 240, 0, {"$500.00", "$120,000.00", "$0.00", "$0.00"}},
      {"all_zero", 0, 0, 0, 0, {"$0.00", "$0.00", "$0.00", "$0.00"}},
      {"one_and_a_half_points", 200000, 8.75, 360, 1.5, {"$1,573.40", "$569,424.29", "$366,424.29", "$3,000.00"}},
  };
  // Row 4's last entry field takes focus, so that the Tab below leaves it and triggers the
  // recomputation.
  row(4).points->setFocus(Qt::TabFocusReason);
  for (const RowCase& c : cases) {
    setRow(4, c.loan, c.rate, c.payments, c.points);
    tab();
    // Focus returns to the points field so the next case's Tab leaves a field again. Without this,
    // the second case would Tab out of whatever field received focus.
    row(4).points->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(results(4), c.shown) << c.name;
  }
  EXPECT_TRUE(log.entries.empty());
}

TEST_F(LoanComparisonPageTest, PointsShowCutButCountAsTyped) {
  setRow(1, 200000, 0, 100, 0);
  row(1).points->setFocus(Qt::TabFocusReason);
  row(1).points->selectAll();
  // Replaces the selected text so the field holds exactly 1.5009 when it is left.
  QTest::keyClicks(row(1).points, "1.5009");
  QTest::keyClick(row(1).points, Qt::Key_Tab);
  EXPECT_EQ(row(1).points->text(), "1.5");
  // The cost is 1.5009 % of 200,000, which is 3,001.80, while the field shows only 1.5.
  EXPECT_EQ(results(1)[3], "$3,001.80");  // the value typed, read as the field is left
}

TEST_F(LoanComparisonPageTest, LeavingRowSixRecomputesEveryRow) {
  row(6).term->setFocus(Qt::TabFocusReason);
  // Focus sits in row 6 while all six rows are filled in code. The single Tab out of row 6 must
  // therefore recompute rows 1 to 5 as well.
  for (int n = 1; n <= 5; ++n) setRow(n, 100000, 8.75, 360, 0);
  setRow(6, 95000, 8.75, 240, 2);
  tab();
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(results(n)[0], "$786.70") << n;
  // The cost is 2 % of 95,000, which is 1,900, and the loan cost is 203,386.04 − 95,000 − 1,900 =
  // 106,486.04.
  EXPECT_EQ(results(6), (Results{"$839.53", "$203,386.04", "$106,486.04", "$1,900.00"}));
}

TEST_F(LoanComparisonPageTest, MathErrorStopsAtItsRow) {
  row(6).loan->setFocus(Qt::TabFocusReason);
  for (int n = 1; n <= 6; ++n) {
    setRow(n, 100000, 8.75, 360, 0);
    // A result the page would never compute itself, so any row still showing $1.23 was not
    // recalculated.
    row(n).payment->SetAsFloat(1.23);
  }
  // Only row 3 gets the failing rate. Rows 1–2 must be recomputed before the message, and rows 3–6
  // must stay untouched after it.
  row(3).interest->SetTextAsFloat(-1200);
  tab();
  EXPECT_EQ(log.informationTexts(), QStringList{kMathErrorMessage});
  EXPECT_EQ(results(1)[0], "$786.70");
  EXPECT_EQ(results(2)[0], "$786.70");
  for (int n = 3; n <= 6; ++n) EXPECT_EQ(results(n)[0], "$1.23") << n;
}

TEST_F(LoanComparisonPageTest, ExtremeInputsShowNumbersOrTheMessage) {
  struct Extreme {
    const char* name;
    double loan, rate;
    int payments;
    double points;
    bool message;
  };
  const Extreme cases[] = {
      {"term_32767", 100000, 8.75, 32767, 0, false},
      {"term_minus_32768", 100000, 8.75, -32768, 0, false},
      {"rate_far_below_minus_1200", 100000, -99999999.99999, 360, 0, true},
      {"loan_and_rate_at_the_maximum", 9999999999.99, 99999999.99999, 32767, 999999999, false},
      {"maximum_rate_negative_term_overflows", 100000, 99999999.99999, -32768, 0, true},
  };
  // Accepts an amount such as "-$1,234.56", or a run of stars where a field's mask cannot hold the
  // value.
  const QRegularExpression shownNumber(R"(^-?\$[0-9,]+\.[0-9]{2}$|^\*+$)");
  for (const Extreme& c : cases) {
    row(1).loan->setFocus(Qt::TabFocusReason);
    // Cleared for each case, so the message count below belongs to that case alone.
    log.entries.clear();
    // Every row is zeroed first, so that only row 1's extreme values can raise a message.
    for (int n = 1; n <= 6; ++n) setRow(n, 0, 0, 0, 0);
    setRow(1, c.loan, c.rate, c.payments, c.points);
    tab();
    // The message is shown once or not at all. Either way, row 1 must still show well-formed
    // results.
    EXPECT_EQ(log.informationTexts().size(), c.message ? 1 : 0) << c.name;
    for (const QString& t : results(1)) {
      // A number, or the field's stars where the mask cannot hold it.
      EXPECT_TRUE(shownNumber.match(t).hasMatch()) << c.name << " " << t.toStdString();
    }
  }
}

TEST_F(LoanComparisonPageTest, ResetsAndRecalculatingTheSample) {
  // The sample values fill every row and compute them. Row 3's loan cost is 298,163.15 − 100,000 −
  // 2,000 = 196,163.15.
  window->mnuResetSamplesClick();
  EXPECT_EQ(results(3), (Results{"$822.68", "$298,163.15", "$196,163.15", "$2,000.00"}));
  EXPECT_EQ(row(6).loan->text(), "95,000.00");
  EXPECT_EQ(focusName(), "edtLCLoan1");
  const QStringList sample = allTexts();
  // Leaving row 1's loan recomputes all rows. The texts must not change, so the sample's stored
  // results match a fresh calculation.
  tab();
  EXPECT_EQ(allTexts(), sample);

  // The zero reset clears inputs and results alike and puts focus back on the first loan field.
  window->mnuResetThisZeroClick();
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(results(n), (Results{"$0.00", "$0.00", "$0.00", "$0.00"})) << n;
    EXPECT_EQ(row(n).loan->text(), "0.00");
    EXPECT_EQ(row(n).interest->text(), "0.00000");
    EXPECT_EQ(row(n).term->text(), "     0");
    EXPECT_EQ(row(n).points->text(), "0");
  }
  EXPECT_EQ(focusName(), "edtLCLoan1");
  EXPECT_TRUE(log.entries.empty());
}

TEST_F(LoanComparisonPageTest, TabOrderSkipsResultsAndNamesCarryTheRow) {
  const char* columns[] = {"edtLCLoan", "edtLCInterest", "edtLCTerm", "edtLCPoints"};
  const char* captions[] = {"Loan Amount", "Interest Rate", "# of Pmts", "# of Points"};
  row(1).loan->setFocus(Qt::TabFocusReason);
  // The 24 entry fields are visited by Tab in row order, loan to points. Each object name and
  // accessible name ends with its row number, e.g. "edtLCTerm3" and "# of Pmts 3".
  for (int n = 1; n <= 6; ++n) {
    for (int c = 0; c < 4; ++c) {
      QWidget* f = QApplication::focusWidget();
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->objectName(), QString("%1%2").arg(columns[c]).arg(n));
      EXPECT_EQ(f->accessibleName(), QString("%1 %2").arg(captions[c]).arg(n));
      QTest::keyClick(f, Qt::Key_Tab);
    }
  }
  const char* resultCaptions[] = {"Payment", "Total Paid", "Interest Paid", "Cost of Points"};
  const auto& r = row(5);
  const QWidget* resultFields[] = {r.payment, r.totalPaid, r.loanCost, r.pointsCost};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(resultFields[c]->accessibleName(), QString("%1 5").arg(resultCaptions[c]));
    // Result fields lack Tab focus, which is why the loop above passes from one row's points
    // straight to the next row's loan.
    EXPECT_FALSE(resultFields[c]->focusPolicy() & Qt::TabFocus);
  }
}

TEST_F(LoanComparisonPageTest, FieldsShowCommercialAmountsWholeAndElideOnlyBelowTheFloor) {
  const auto& r = row(1);
  // All eight fields of row 1 are checked together: the four inputs and the four results.
  const std::initializer_list<TFieldEdit*> fields = {r.loan,    r.interest,  r.term,     r.points,
                                                     r.payment, r.totalPaid, r.loanCost, r.pointsCost};
  // Loans and totals in the tens of millions, payments near a million, rates up to 99 %,
  // any term, points up to 99.999.
  r.loan->SetTextAsFloat(99999999.99L);
  r.interest->SetTextAsFloat(99.99999L);
  r.term->SetAsInteger(-32768);
  r.points->SetValue(-99.999L);
  r.payment->SetAsFloat(-999999.99);
  r.totalPaid->SetAsFloat(-99999999.99);
  r.loanCost->SetAsFloat(-99999999.99);
  r.pointsCost->SetAsFloat(9999999.99);
  for (TFieldEdit* f : fields) {
    EXPECT_TRUE(f->ShowsWholeText()) << f->objectName().toStdString() << " " << f->text().toStdString();
    // Each field must also lie within the page's width and not spill past its right edge.
    EXPECT_LE(f->geometry().right(), page->width());
  }
  // Commercial loans: every amount up to $999,999,999.99 shows whole, in a smaller face
  // where the column is narrow.
  r.loan->SetTextAsFloat(999999999.99L);
  r.payment->SetAsFloat(999999999.99);
  r.totalPaid->SetAsFloat(999999999.99);
  r.loanCost->SetAsFloat(999999999.99);
  r.pointsCost->SetAsFloat(999999999.99);
  for (TFieldEdit* f : fields) {
    EXPECT_TRUE(f->ShowsWholeText()) << f->objectName().toStdString() << " " << f->text().toStdString();
    EXPECT_FALSE(f->grab().isNull());
  }
  // Below the readable floor a value is drawn elided, not scrolled into a shorter number.
  r.totalPaid->setFixedWidth(50);
  EXPECT_FALSE(r.totalPaid->ShowsWholeText());
  EXPECT_FALSE(r.totalPaid->grab().isNull());
}

}  // namespace
}  // namespace zeb::test
