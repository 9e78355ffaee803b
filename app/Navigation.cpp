// Page navigation of the main window: the page table, gotoChosenCalculator and the
// menu states it keeps, the reset menu, and the loan-application choice.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include "app/DialogSeam.h"
#include "app/Main.h"
#include "calculators/AmortizationPage.h"
#include "calculators/QuickCalcPage.h"
#include "calculators/TabulonPage.h"
#include "loanapp/LoanApplicationWindow.h"
#include "widgets/Guarded.h"
#include "widgets/RotatedLabel.h"

namespace zeb {

// The table is built once, on the first call, and lives for the whole run, so the pointers
// FindPage returns stay valid. "MQ" has controls but no row here, which is why
// gotoChosenCalculator handles it before the lookup.
const std::vector<TPageInfo>& TfrmMain::PageTable() {
  static const std::vector<TPageInfo> pages = {
      {"Welcome", "Welcome", 95, 10, 5, "", false, false},
      {"Menu", "Calculator Menu", 160, 5, 5, "", false, false},
      {"QC", "Quick Calculators", 175, 20, 20, "", false, true},
      {"RC", "Refinancing Calculator", 220, 80, 80, "edtOldLoan", true, true},
      {"TB", "Tabulon Calculator", 227, 40, 40, "", true, true},
      {"Amort", "Amortization Schedules", 230, 50, 50, "", false, true},
      {"LC", "Loan Comparisons", 185, 110, 110, "edtLCLoan1", true, true},
      {"FV", "Future Values", 137, 140, 140, "edtFVp1", true, true},
      {"Depreciation", "Depreciation Calculator", 226, 150, 150, "edtOriginalCost", true, true},
      {"ROR", "Rates of Return", 152, 160, 160, "edtRORBV1", true, true},
      {"DCF", "Net Present Values", 184, 170, 170, "edtDCFYear1", true, true},
      {"pgCapRate", "Capitalization Rate Calculator", 281, 190, 180, "edtCRNetOperatingIncome1", true, true},
  };
  return pages;
}

// This is a linear search by key. An unknown or empty key gives nullptr, and gotoChosenCalculator
// then stops.
const TPageInfo* TfrmMain::FindPage(const QString& key) {
  for (const TPageInfo& p : PageTable())
    if (key == QLatin1String(p.key)) return &p;
  return nullptr;
}

// For a key with no entry, value() returns a default-constructed PageControls instead of inserting
// one, so these lookups never change controls_.
QAction* TfrmMain::MainMenuItem(const QString& key) const { return controls_.value(key).mainItem; }
QAction* TfrmMain::PopupItem(const QString& key) const { return controls_.value(key).popupItem; }
QAction* TfrmMain::PopCalcsItem(const QString& key) const { return controls_.value(key).popCalcsItem; }
QWidget* TfrmMain::PageButton(const QString& key) const { return controls_.value(key).button; }
QAction* TfrmMain::Action(const QString& objectName) const { return findChild<QAction*>(objectName); }

void TfrmMain::ShowPageByKey(const QString& key) {
  // The call goes through the main-menu action because gotoChosenCalculator identifies the page by
  // its sender. A key without a main-menu item changes nothing.
  if (QAction* item = MainMenuItem(key)) gotoChosenCalculator(item);
}

void TfrmMain::gotoChosenCalculator(QObject* sender) {
  // 1. An open extra-payment panel is cancelled, whatever was chosen.
  if (amortization_->ExtraPanelVisible()) {
    if (auto* panel = amortization_->findChild<QWidget*>("pnlAddExtra")) panel->hide();
    amortization_->btnCancelClick();
  }

  // 2. The page of the sender.
  QString key;
  // The first entry that holds the sender in any of its four slots gives the key. A null sender
  // matches none, so the key stays empty and FindPage below ends the call.
  for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
    const PageControls& c = it.value();
    if (sender && (sender == c.mainItem || sender == c.popupItem || sender == c.popCalcsItem || sender == c.button)) {
      key = it.key();
      break;
    }
  }
  // The loan application opens its own window instead of a page, so the caption, menus and
  // printing keep their state.
  if (key == "MQ") {
    ShowLoanApplication();
    return;
  }
  const TPageInfo* page = FindPage(key);
  if (!page) return;

  // 3. The caption strip.
  lblCalculatorName_->SetText(QString());
  lblCalculatorName_->SetOrigin(page->stripOrigin);
  lblCalculatorName_->SetText(page->name);
  // The page area, which may hold the focus itself (the quick calculators' entry), reads
  // as the page it shows.
  nbkMain_->setAccessibleName(page->name);

  // 4. Menus: everything may be chosen but the page itself.
  EnableMnuCalcItems();
  // The key was taken from controls_ in the loop above, so operator[] finds the existing entry
  // rather than inserting one.
  const PageControls& own = controls_[key];
  for (QAction* a : {own.mainItem, own.popupItem, own.popCalcsItem}) a->setEnabled(false);

  // 5. The page, printing and Reset.
  nbkMain_->setCurrentWidget(pages_.value(key));
  // For "Amort", enterPageExtras turns printing off again after this choice.
  if (page->print) AllowPrinting();
  else DisallowPrinting();
  btnReset_->setEnabled(page->reset);
  followChartPage(key);

  // 6. Page extras, then the focus.
  enterPageExtras(*page);
}

void TfrmMain::enterPageExtras(const TPageInfo& page) {
  const QString key = page.key;
  // Menu, QC, TB and Amort run their own entry code and never use the focus field. Every other
  // page focuses the child named by its focus field; for example, "LC" focuses edtLCLoan1, while
  // Welcome's empty name does nothing.
  if (key == "Menu") {
    CloseCalculators();
  } else if (key == "QC") {
    quickCalc_->EnterPage(nbkMain_);
  } else if (key == "TB") {
    tabulon_->EnterPage();
  } else if (key == "Amort") {
    DisallowPrinting();
    amortization_->EnterPage();
  } else if (*page.focusField) {
    focusField(key, page.focusField);
  }
}

// This does nothing if the page or the named child is missing. findChild also searches nested
// children.
void TfrmMain::focusField(const QString& key, const char* name) {
  if (QWidget* page = pages_.value(key))
    if (auto* field = page->findChild<QWidget*>(name)) field->setFocus();
}

// Null items are skipped, so a page may lack any of its three menu entries.
void TfrmMain::EnableMnuCalcItems() {
  for (const PageControls& c : controls_)
    for (QAction* a : {c.mainItem, c.popupItem, c.popCalcsItem})
      if (a) a->setEnabled(true);
}

// For "Menu", this is reached from enterPageExtras and repeats the page switch and menu states
// that gotoChosenCalculator has just set. It leaves the caption strip and the Reset button
// unchanged.
void TfrmMain::CloseCalculators() {
  nbkMain_->setCurrentWidget(pages_.value("Menu"));
  // Every other page may be chosen; the menu page's own items stay disabled.
  EnableMnuCalcItems();
  const PageControls& own = controls_["Menu"];
  for (QAction* a : {own.mainItem, own.popupItem, own.popCalcsItem}) a->setEnabled(false);
  DisallowPrinting();
  followChartPage("Menu");
}

// Printing counts as allowed exactly when the print button is enabled.
bool TfrmMain::PrintingAllowed() const { return btnPrint_->isEnabled(); }

// ---- button-bar popups -----------------------------------------------------------------

void TfrmMain::btnCalculatorsClick() {
  // The point (0, height) is the button's bottom-left corner, so the menu opens just below the
  // button. For example, a button at screen (100, 50) that is 30 high places the menu at (100,
  // 80).
  mnuPopCalcs_->popup(btnCalculators_->mapToGlobal(QPoint(0, btnCalculators_->height())));
}

void TfrmMain::btnResetClick() { mnuPopReset_->popup(btnReset_->mapToGlobal(QPoint(0, btnReset_->height()))); }

void TfrmMain::mnuResetThisZeroClick() {
  // defaultValueSet_ selects the values ResetCurrentPage uses: 0 here for zeros, and 1 in
  // mnuResetSamplesClick for samples. It must be set before the call.
  defaultValueSet_ = 0;
  ResetCurrentPage();
}

void TfrmMain::mnuResetAllZeroClick() { ResetAllToZero(); }

void TfrmMain::mnuResetSamplesClick() {
  defaultValueSet_ = 1;
  ResetCurrentPage();
}

void TfrmMain::mnuResetAllSamplesClick() { ResetAllToSamples(); }

// ---- loan application -------------------------------------------------------------------------

void TfrmMain::ShowLoanApplication() {
  // Let the main window finish repainting before the modal window covers it.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // The form is a local variable, so it is destroyed as soon as ExecDialog returns.
  TfrmLoanApplication form(loanApplicationFirstName_, this);
  ExecDialog(form);
}

}  // namespace zeb
