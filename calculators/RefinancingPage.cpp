/*
 * Builds a refinancing page in three columns (current loan, new loan, savings), plus a hidden
 * itemized closing-cost panel that overlays them. The fields are split into two exit sets. Leaving
 * a field in refiExits_ runs CalcRefi, which feeds every input to ComputeRefi, writes only the
 * results the computation reached and then rethrows any error it stored. Leaving a field in
 * closingCostExits_ runs CalcClosingCosts, which totals the fees into the panel's total and the
 * page's Closing Costs field. The fees button shows the panel, OK hides it and recomputes the
 * savings, and the clear button zeroes the fees. WriteValues and ResetRefinancing load zeros or
 * stored sample figures.
 */
#include "calculators/RefinancingPage.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "calculators/PageHost.h"
#include "calculators/RowPageParts.h"
#include "widgets/FieldStyle.h"
#include "widgets/Guarded.h"
#include "widgets/Mneyedit.h"
#include "widgets/PictureField.h"
#include "widgets/UiText.h"

namespace zeb {
namespace {

constexpr const char* kResultMask = "$#,###,###,###.##";
// All column fields share the 130 by 22 size, and btnCalcFees_ is placed from this width.
constexpr int kFieldWidth = 130;
constexpr int kFieldHeight = 22;

// The three columns' left edges and the first item's top; an item is a caption with
// its field under it.
constexpr int kColumnX[] = {12, 207, 402};
constexpr const char* kColumnHeadings[] = {"Current Loan", "New Loan", "Savings"};
// Item r's caption sits at 58 + 40 * r and its field 15 pixels below that: row 5's caption is at
// 258 and its field at 273.
constexpr int kFirstItemY = 58;
constexpr int kItemStep = 40;

// The small pictures of the panel's two buttons.
QIcon FeesIcon() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QPen(kNavy, 1));
  p.setBrush(Qt::white);
  p.drawRect(2, 1, 11, 14);
  for (int y = 4; y <= 12; y += 3) p.drawLine(4, y, 11, y);
  return QIcon(pm);
}

QIcon ClearIcon() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(160, 0, 0), 2));
  p.drawEllipse(4, 2, 8, 12);
  p.drawLine(3, 14, 13, 2);
  return QIcon(pm);
}

QLabel* Caption(QWidget* parent, const QString& text, int x, int y, int width) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(x, y, width, 15);
  return l;
}

// An integer field with six digit slots, limited to -32768..32767; it is used for the terms, the
// payments made and the months until sale.
TOvcPictureField* TermField(QWidget* parent) {
  auto* f = new TOvcPictureField(parent);
  f->SetPictureMask("iiiiii", TOvcPictureField::DataType::Integer, 6);
  f->SetRange(-32768, 32767);
  return f;
}

// Only Double results get the very wide range; the integer caller sets its own range right after.
TOvcPictureField* ResultField(QWidget* parent, const char* mask, int maxLength,
                              TOvcPictureField::DataType type = TOvcPictureField::DataType::Double) {
  auto* f = new TOvcPictureField(parent);
  f->SetPictureMask(mask, type, maxLength);
  if (type == TOvcPictureField::DataType::Double) f->SetRange(-1.7e308, 1.7e308);
  ApplyFieldRole(f, FieldRole::Result);
  return f;
}

TMoneyEdit* MoneyField(QWidget* parent, int decimals) {
  auto* f = new TMoneyEdit(parent);
  f->SetMaxLength(16);
  f->SetDecimals(decimals);
  return f;
}

// The fees of the panel, in their order.
constexpr struct {
  const char* name;
  const char* caption;
} kFees[kClosingCostItems] = {
    {"edtDiscountPoints", "Discount Fee"},
    {"edtOriginationPoints", "Origination Fee"},
    {"edtCreditCheck", "Credit Check"},
    {"edtAttyFeeY", "Attorney Fee (yours)"},
    {"edtAttyFeeL", "Attorney Fee (lender's)"},
    {"edtTitleSearchFee", "Title Search Fee"},
    {"edtTitleInsuranceFee", "Title Insurance Fee"},
    {"edtAppraisalFee", "Appraisal Fee"},
    {"edtInspections", "Inspections (Insects, etc.)"},
    {"edtLocalFees", "Local Fees (Taxes, etc.)"},
    {"edtOtherFees", "Other Fees"},
    {"edtPrepaymentPenalty", "Prepayment Penalty"},
};

}  // namespace

RefinancingPage::RefinancingPage(PageHost& host, QWidget* parent) : QWidget(parent), host_(host) {
  setFont(ArialFont());
  SetNavyText(this);
  // The panel is built after the page, so as the later sibling it stacks above the page's fields
  // where they overlap.
  buildPage();
  buildClosingCostPanel();

  // Tab order runs down the current-loan entries, then the new-loan entries, then into the fees
  // button and through the panel's fees, OK and clear, and on to closing costs and months until
  // sale.
  setTabOrder(edtOldLoan_, edtOldTerm_);
  setTabOrder(edtOldTerm_, edtOldInterestRate_);
  setTabOrder(edtOldInterestRate_, edtOldPaymentsMade_);
  setTabOrder(edtOldPaymentsMade_, edtNewLoan_);
  setTabOrder(edtNewLoan_, edtNewTerm_);
  setTabOrder(edtNewTerm_, edtNewInterestRate_);
  setTabOrder(edtNewInterestRate_, btnCalcFees_);
  QWidget* previous = btnCalcFees_;
  for (TMoneyEdit* fee : fees_) {
    setTabOrder(previous, fee);
    previous = fee;
  }
  setTabOrder(previous, btnCloseClosingCosts_);
  setTabOrder(btnCloseClosingCosts_, btnClearClosingCosts_);
  setTabOrder(btnClearClosingCosts_, edtRefiClosingCosts_);
  setTabOrder(edtRefiClosingCosts_, edtMonthsUntilSell_);

  // Leaving any of these, result fields included, recomputes the savings.
  refiExits_ = {edtOldTerm_,      edtOldInterestRate_, edtOldPaymentsMade_,      edtNewTerm_,
                edtNewInterestRate_, edtMonthsUntilSell_, edtOldPaymentsRemaining_, edtOldPayment_,
                edtNewPayment_,   edtPaymentSaved_,    edtTotalPaymentSaved_,    edtOldEquity_,
                edtNewEquity_,    edtEquitySavings_,   edtTotalSaved_,           edtClosingFees_};
  // Leaving either loan balance, the page's Closing Costs field or any fee totals the closing
  // costs instead of recomputing the savings.
  closingCostExits_ = {edtOldLoan_, edtNewLoan_, edtRefiClosingCosts_};
  closingCostExits_.insert(closingCostExits_.end(), fees_.begin(), fees_.end());
  for (QWidget* f : refiExits_) f->installEventFilter(this);
  for (QWidget* f : closingCostExits_) f->installEventFilter(this);

  connect(btnCalcFees_, &QPushButton::clicked, this, [this] { Guarded([this] { btnCalcFeesClick(); }); });
  connect(btnCloseClosingCosts_, &QPushButton::clicked, this,
          [this] { Guarded([this] { btnCloseClosingCostsClick(btnCloseClosingCosts_); }); });
  connect(btnClearClosingCosts_, &QPushButton::clicked, this,
          [this] { Guarded([this] { btnClearClosingCostsClick(); }); });
}

RefinancingPage::~RefinancingPage() {
  for (QWidget* f : refiExits_) f->removeEventFilter(this);
  for (QWidget* f : closingCostExits_) f->removeEventFilter(this);
}

void RefinancingPage::buildPage() {
  // CalcRefi replaces this text with the sell sentence the core returns.
  lblSell_ = new QLabel("If you sell in 240 months,", this);
  lblSell_->setObjectName("LblSell");
  lblSellRest_ = new QLabel("your new loan will have saved you money as indicated below.", this);
  lblSellRest_->setObjectName("lblSellRest");
  for (QLabel* l : {lblSell_, lblSellRest_}) l->setFont(ArialFont(12, true));
  placeSentence();

  for (int c = 0; c < 3; ++c) {
    auto* h = new QLabel(kColumnHeadings[c], this);
    h->setObjectName(QString("lblRefiHeading%1").arg(c + 1));
    QFont f = ArialFont(12, true);
    f.setUnderline(true);
    h->setFont(f);
    // Each heading is 50 pixels wider than the fields beneath it.
    h->setGeometry(kColumnX[c], 34, kFieldWidth + 50, 18);
  }

  // An item of a column: its caption with the field under it.
  const auto item = [this](QWidget* field, const char* name, const QString& caption, int column, int row) {
    const int y = kFirstItemY + row * kItemStep;
    Caption(this, caption, kColumnX[column], y, 185);
    field->setObjectName(name);
    field->setAccessibleName(caption);
    // Both loans have a term and a rate: the column tells a screen reader which is meant.
    field->setAccessibleDescription(kColumnHeadings[column]);
    field->setGeometry(kColumnX[column], y + 15, kFieldWidth, kFieldHeight);
    return field;
  };
  const auto money = [&](const char* name, const QString& caption, int decimals, int column, int row) {
    // item returns a QWidget*; the cast restores the type MoneyField created.
    return static_cast<TMoneyEdit*>(item(MoneyField(this, decimals), name, caption, column, row));
  };
  const auto term = [&](const char* name, const QString& caption, int column, int row) {
    return static_cast<TOvcPictureField*>(item(TermField(this), name, caption, column, row));
  };
  const auto result = [&](const char* name, const QString& caption, int column, int row) {
    return static_cast<TOvcPictureField*>(item(ResultField(this, kResultMask, 17), name, caption, column, row));
  };

  edtOldLoan_ = money("edtOldLoan", "Current Balance", 2, 0, 0);
  edtOldTerm_ = term("edtOldTerm", "Term in Months", 0, 1);
  edtOldInterestRate_ = money("edtOldInterestRate", "Interest Rate", 5, 0, 2);
  edtOldPaymentsMade_ = term("edtOldPaymentsMade", "Payments Made", 0, 3);
  // Any difference of two term fields is a count this result shows as computed, without
  // the error colours of an entry outside the terms' range.
  edtOldPaymentsRemaining_ = ResultField(this, "iiiiii", 6, TOvcPictureField::DataType::Integer);
  // Allows the full difference of two terms, from -65535 to 65535, so the count shows as computed.
  edtOldPaymentsRemaining_->SetRange(-65535, 65535);
  item(edtOldPaymentsRemaining_, "edtOldPaymentsRemaining", "Payments Remaining", 0, 4);
  edtOldPayment_ = result("edtOldPayment", "Payment", 0, 5);

  edtNewLoan_ = money("edtNewLoan", "New Balance", 2, 1, 0);
  edtNewTerm_ = term("edtNewTerm", "Term in Months", 1, 1);
  edtNewInterestRate_ = money("edtNewInterestRate", "Interest Rate", 5, 1, 2);
  edtNewPayment_ = result("edtNewPayment", "Payment", 1, 3);
  edtRefiClosingCosts_ = money("edtRefiClosingCosts", "Closing Costs", 2, 1, 4);
  btnCalcFees_ = new QPushButton(this);
  btnCalcFees_->setObjectName("btnCalcFees");
  btnCalcFees_->setIcon(FeesIcon());
  btnCalcFees_->setAccessibleName("Itemized Closing Costs");
  SetHint(btnCalcFees_, "Click to itemize Closing Costs");
  btnCalcFees_->setAutoDefault(true);
  // The fees button sits just right of the Closing Costs field, at the same height.
  btnCalcFees_->setGeometry(kColumnX[1] + kFieldWidth + 4, edtRefiClosingCosts_->y(), 26, kFieldHeight);
  edtMonthsUntilSell_ = term("edtMonthsUntilSell", "Months Until You Will Sell", 1, 5);

  edtPaymentSaved_ = result("edtPaymentSaved", "Monthly Payment Savings", 2, 0);
  edtTotalPaymentSaved_ = result("edtTotalPaymentSaved", "Total Monthly Payment Savings", 2, 1);
  edtOldEquity_ = result("edtOldEquity", "Equity in Old Loan", 2, 2);
  edtNewEquity_ = result("edtNewEquity", "Equity in New Loan", 2, 3);
  edtEquitySavings_ = result("edtEquitySavings", "Total Equity Savings", 2, 4);
  edtTotalSaved_ = result("edtTotalSaved", "Total Saved", 2, 5);
}

void RefinancingPage::buildClosingCostPanel() {
  pnlClosingCosts_ = new QFrame(this);
  pnlClosingCosts_->setObjectName("pnlClosingCosts");
  pnlClosingCosts_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  pnlClosingCosts_->setLineWidth(2);
  pnlClosingCosts_->setAutoFillBackground(true);
  // The panel covers most of the page's three columns while it is shown.
  pnlClosingCosts_->setGeometry(125, 27, 347, 351);

  auto* title = new QLabel("Itemized Closing Costs", pnlClosingCosts_);
  title->setObjectName("lblClosingCostsTitle");
  title->setFont(ArialFont(12, true));
  title->setAlignment(Qt::AlignCenter);
  title->setAutoFillBackground(true);
  QPalette pal = title->palette();
  pal.setColor(QPalette::Window, kNavy);
  pal.setColor(QPalette::WindowText, Qt::white);
  title->setPalette(pal);
  title->setGeometry(2, 2, 343, 20);

  // Fee rows are 22 apart from y 27; the total sits 4 pixels below the last of them, at 27 + 22 *
  // kClosingCostItems + 4.
  constexpr int captionX = 14, fieldX = 196, fieldWidth = 130, firstY = 27, step = 22;
  for (int i = 0; i < kClosingCostItems; ++i) {
    const int y = firstY + i * step;
    Caption(pnlClosingCosts_, kFees[i].caption, captionX, y + 3, fieldX - captionX - 4);
    TMoneyEdit* fee = MoneyField(pnlClosingCosts_, 2);
    fee->setObjectName(kFees[i].name);
    fee->setAccessibleName(kFees[i].caption);
    fee->setGeometry(fieldX, y, fieldWidth, 20);
    fees_[i] = fee;
  }
  const int totalY = firstY + kClosingCostItems * step + 4;
  auto* totalCaption = Caption(pnlClosingCosts_, "Closing Costs", captionX, totalY + 3, 150);
  totalCaption->setFont(ArialFont(11, true));
  // The total uses a narrower mask than the page's results, at most 10 characters.
  edtClosingFees_ = ResultField(pnlClosingCosts_, "$##,###.##", 10);
  edtClosingFees_->setObjectName("edtClosingFees");
  edtClosingFees_->setAccessibleName("Closing Costs");
  edtClosingFees_->setGeometry(fieldX, totalY, fieldWidth, 20);

  btnCloseClosingCosts_ = new QPushButton("OK", pnlClosingCosts_);
  btnCloseClosingCosts_->setObjectName("btnCloseClosingCosts");
  SetHint(btnCloseClosingCosts_, "Click to close Itemized Closing Costs");
  btnCloseClosingCosts_->setAutoDefault(true);
  btnCloseClosingCosts_->setGeometry(fieldX, totalY + 26, 80, 26);
  btnClearClosingCosts_ = new QPushButton(pnlClosingCosts_);
  btnClearClosingCosts_->setObjectName("btnClearClosingCosts");
  btnClearClosingCosts_->setIcon(ClearIcon());
  btnClearClosingCosts_->setAccessibleName("Zero all Closing Costs");
  SetHint(btnClearClosingCosts_, "Zero all Closing Costs");
  btnClearClosingCosts_->setAutoDefault(true);
  btnClearClosingCosts_->setGeometry(fieldX + fieldWidth - 28, totalY + 26, 28, 26);

  // Stays hidden until the fees button shows it.
  pnlClosingCosts_->hide();
}

// lblSellRest_ starts where lblSell_'s text plus one space ends, so the two labels read as one
// sentence; it must run again whenever lblSell_'s text changes.
void RefinancingPage::placeSentence() {
  lblSell_->adjustSize();
  lblSell_->move(12, 10);
  lblSellRest_->adjustSize();
  // One blank after the comma.
  const QFontMetrics metrics(lblSell_->font());
  lblSellRest_->move(lblSell_->x() + metrics.horizontalAdvance(lblSell_->text() + ' '), 10);
}

bool RefinancingPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // focused_ records the last watched field to receive the focus, so a later FocusOut counts
    // only for that field.
    focused_ = watched;
  } else if (event->type() == QEvent::FocusOut && watched == focused_) {
    // A field that loses a focus it never received (the last fee's exit sends the
    // focus on to "OK" while it is on its way elsewhere) has not been left.
    focused_ = nullptr;
    if (rowpage::FieldLeft(event)) {
      // Membership in refiExits_ decides the calculation; every other watched field belongs to the
      // closing-cost set.
      const bool refi = std::find(refiExits_.begin(), refiExits_.end(), watched) != refiExits_.end();
      Guarded([this, watched, refi] { refi ? CalcRefi(watched) : CalcClosingCosts(watched); });
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---- the savings ----------------------------------------------------------------------

void RefinancingPage::CalcRefi(QObject*) {
  // Printing is allowed on the host at every savings recalculation, including one that ends by
  // rethrowing.
  host_.AllowPrinting();
  RefiInputs in;
  in.oldTerm = edtOldTerm_->AsInteger();
  in.paymentsMade = edtOldPaymentsMade_->AsInteger();
  in.currentBalance = static_cast<double>(edtOldLoan_->TextAsFloat());
  in.oldRate = static_cast<double>(edtOldInterestRate_->TextAsFloat());
  in.newTerm = edtNewTerm_->AsInteger();
  in.newBalance = static_cast<double>(edtNewLoan_->TextAsFloat());
  in.monthsUntilSale = edtMonthsUntilSell_->AsInteger();
  in.newRate = static_cast<double>(edtNewInterestRate_->TextAsFloat());
  in.closingCosts = static_cast<double>(edtRefiClosingCosts_->TextAsFloat());

  // ComputeRefi returns its results together with how far it got; a field whose step was not
  // reached keeps its old value.
  const RefiResults r = ComputeRefi(in);
  if (r.Reached(RefiStep::PaymentsRemaining)) edtOldPaymentsRemaining_->SetAsInteger(r.paymentsRemaining);
  if (r.Reached(RefiStep::OldPayment)) edtOldPayment_->SetAsFloat(r.oldPayment);
  if (r.Reached(RefiStep::OldEquity)) edtOldEquity_->SetAsFloat(r.oldEquity);
  if (r.Reached(RefiStep::NewPayment)) edtNewPayment_->SetAsFloat(r.newPayment);
  if (r.Reached(RefiStep::NewEquity)) edtNewEquity_->SetAsFloat(r.newEquity);
  if (r.Reached(RefiStep::PaymentSaved)) edtPaymentSaved_->SetAsFloat(r.paymentSaved);
  if (r.Reached(RefiStep::TotalPaymentSaved)) edtTotalPaymentSaved_->SetAsFloat(r.totalPaymentSaved);
  if (r.Reached(RefiStep::EquitySavings)) edtEquitySavings_->SetAsFloat(r.equitySavings);
  if (r.Reached(RefiStep::TotalSaved)) edtTotalSaved_->SetAsFloat(r.totalSaved);
  // The sentence is laid out again for its new width and repainted at once.
  if (r.Reached(RefiStep::SellText)) {
    lblSell_->setText(QString::fromStdString(r.sellText));
    placeSentence();
    lblSell_->repaint();
  }
  // The stored error is rethrown only after every result that was reached has been written, so
  // those results stay on screen while the error goes on.
  if (r.error) std::rethrow_exception(r.error);
}

// ---- the closing costs ------------------------------------------------------------------

void RefinancingPage::CalcClosingCosts(QObject* sender) {
  // The fees are totalled in long double, and only the panel's picture field gets the value
  // narrowed to double.
  std::array<long double, kClosingCostItems> amounts{};
  for (int i = 0; i < kClosingCostItems; ++i) amounts[i] = fees_[i]->TextAsFloat();
  const long double total = ClosingCostsTotal(amounts);
  edtClosingFees_->SetAsFloat(static_cast<double>(total));
  edtRefiClosingCosts_->SetTextAsFloat(total);
  // Leaving the last fee moves the focus to OK as if by Tab.
  if (sender == fees_.back()) btnCloseClosingCosts_->setFocus(Qt::TabFocusReason);
}

void RefinancingPage::btnCalcFeesClick() {
  pnlClosingCosts_->show();
  pnlClosingCosts_->raise();
  // The first fee takes the focus as soon as the panel opens.
  fees_.front()->setFocus(Qt::OtherFocusReason);
}

void RefinancingPage::btnCloseClosingCostsClick(QObject* sender) {
  // The focus leaves the panel before it hides, so that hiding it hands the focus to
  // no field whose exit would run on the way; it arrives as by Tab, the months selected.
  edtMonthsUntilSell_->setFocus(Qt::TabFocusReason);
  pnlClosingCosts_->hide();
  // The savings are recomputed with the closing costs the panel has just written.
  CalcRefi(sender);
}

void RefinancingPage::btnClearClosingCostsClick() {
  // Only the fees and the panel total are zeroed here; the page's Closing Costs field gets the new
  // total when a fee is next left, starting from the first fee, which takes the focus.
  for (TMoneyEdit* fee : fees_) fee->SetTextAsFloat(0);
  edtClosingFees_->SetAsFloat(0);
  fees_.front()->setFocus(Qt::OtherFocusReason);
}

// ---- resets ---------------------------------------------------------------------------------

void RefinancingPage::WriteValues(bool sample) {
  // The sample results are stored figures, written without computing; payments made and closing
  // costs are zero in both sets.
  edtOldLoan_->SetTextAsFloat(sample ? 100000 : 0);
  edtOldTerm_->SetAsInteger(sample ? 360 : 0);
  edtOldInterestRate_->SetTextAsFloat(sample ? 8.75L : 0);
  edtOldPaymentsMade_->SetAsInteger(0);
  edtOldPaymentsRemaining_->SetAsInteger(sample ? 360 : 0);
  edtOldPayment_->SetAsFloat(sample ? 786.7 : 0);
  edtNewLoan_->SetTextAsFloat(sample ? 100000 : 0);
  edtNewTerm_->SetAsInteger(sample ? 240 : 0);
  edtNewInterestRate_->SetTextAsFloat(sample ? 7.25L : 0);
  edtRefiClosingCosts_->SetTextAsFloat(0);
  edtMonthsUntilSell_->SetAsInteger(sample ? 240 : 0);
  edtNewPayment_->SetAsFloat(sample ? 790.38 : 0);
  edtPaymentSaved_->SetAsFloat(sample ? -3.68 : 0);
  edtTotalPaymentSaved_->SetAsFloat(sample ? -882.14 : 0);
  edtOldEquity_->SetAsFloat(sample ? 37228.05 : 0);
  edtNewEquity_->SetAsFloat(sample ? 100000 : 0);
  edtEquitySavings_->SetAsFloat(sample ? 62771.95 : 0);
  edtTotalSaved_->SetAsFloat(sample ? 61889.81 : 0);
}

void RefinancingPage::ClosingSteps() {
  // The focus moves only when RC is the page on show.
  if (host_.CurrentPageKey() == "RC") edtOldLoan_->setFocus();
}

void RefinancingPage::ResetRefinancing() {
  // Any non-zero default value set selects the sample figures.
  WriteValues(host_.DefaultValueSet() != 0);
  ClosingSteps();
}

}  // namespace zeb
