// The main window's commands beside navigation: printing by page, the printer set-up,
// help, the small windows, Internet links and the status-bar text.
#include <QDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QUrl>

#include "app/About.h"
#include "app/AppInfo.h"
#include "app/DesktopShell.h"
#include "app/DialogSeam.h"
#include "app/Disclaim.h"
#include "app/Main.h"
#include "app/ModalWindow.h"
#include "app/Sponsor.h"
#include "app/uFrmCalculator.h"
#include "calculators/AmortizationPage.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "reports/PrintSetupQt.h"
#include "widgets/Guarded.h"
#include "widgets/Messages.h"

namespace zeb {

// ---- printing -------------------------------------------------------------------------------

QPrinter& TfrmMain::Printer() {
  // The printer is made on first use and kept, so changes from the printer set-up dialog last for
  // later prints.
  if (!printer_) {
    // The desktop's default printer, but on the paper of the reports, not the printer's.
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageSize(QPageSize(QPageSize::Letter));
    printer_->setPageOrientation(QPageLayout::Portrait);
    // Full-page mode puts the origin at the corner of the paper rather than of the printable area.
    printer_->setFullPage(true);
  }
  return *printer_;
}

void TfrmMain::Print() {
  // Nothing is printed while the page notebook is hidden.
  if (!nbkMain_->isVisible()) return;
  const QString key = CurrentPageKey();
  if (key == "LC") PrintLoanComparison();
  else if (key == "ROR") PrintRatesOfReturn();
  else if (key == "RC") PrintRefinancingCalc();
  else if (key == "FV") PrintFutureValues();
  else if (key == "TB") PrintTBL();
  else if (key == "Amort") {
    // The amortization page prints whichever grid is shown, and nothing when neither is. A key not
    // listed here prints nothing.
    if (amortization_->MonthlyGridShown()) PrintAmortizationMonthly();
    else if (amortization_->AnnualGridShown()) PrintAnnualAmortization();
  } else if (key == "DCF") PrintNPV();
  else if (key == "pgCapRate") PrintCapRate();
  else if (key == "Depreciation") PrintDepreciation();
}

void TfrmMain::MnuFilePrintSetupClick() {
  TPrintSetupDialog dialog(Printer(), this);
  dialog.SetOnHelp([this] { ShowHelpContext(kHelpPrintSetupContext); });
  // The printer takes the dialog's settings only when the dialog is accepted.
  if (ExecDialog(dialog) == QDialog::Accepted) dialog.ApplyTo(Printer());
}

// ---- help ---------------------------------------------------------------------------------------

HelpViewer& TfrmMain::ensureHelp() {
  // The help viewer is made once, as a child of the main window, and reused by every help command.
  if (!helpViewer_) helpViewer_ = new HelpViewer(this);
  return *helpViewer_;
}

void TfrmMain::ShowHelpContext(int context) { ensureHelp().ShowTopic(context); }

void TfrmMain::PageHelp() {
  // F1 opens the page's own F1 context. The Help button uses the page's button context instead, or
  // the contents when no page matches.
  if (const TPageInfo* page = FindPage(CurrentPageKey())) ShowHelpContext(page->f1Context);
  else ShowHelpContext(kHelpMainWindowContext);  // the window's own context
}

void TfrmMain::btnHelpClick() {
  if (const TPageInfo* page = FindPage(CurrentPageKey())) ShowHelpContext(page->helpButtonContext);
  else MnuHelpContentsClick();
}

void TfrmMain::MnuHelpContentsClick() { ensureHelp().ShowContents(); }
void TfrmMain::MnuHelpSearchClick() { ensureHelp().ShowSearch(); }
void TfrmMain::MnuHelpHowClick() { ensureHelp().ShowHelpOnHelp(); }
void TfrmMain::MnuHelpGlossaryClick() { ShowHelpContext(kHelpGlossaryContext); }

// ---- small windows ----------------------------------------------------------------------------

void TfrmMain::MnuHelpAboutClick() {
  // Each small window lives on the stack for this call alone, so a fresh one is built each time
  // the command runs.
  TAboutBox aboutBox(this);
  OpenModalWindow(*this, aboutBox);
}

void TfrmMain::MnuHelpDisclaimerClick() {
  TfrmDisclaim frmDisclaim(this);
  OpenModalWindow(*this, frmDisclaim);
}

void TfrmMain::ShowPopupCalculator() {
  TfrmCalculator frmCalculator(this);
  OpenModalWindow(*this, frmCalculator);
}

// ---- Internet links and the status bar ---------------------------------------------------------

void TfrmMain::mnuInternetWebHomeClick() { OpenLinkOrBeep(QUrl(kSponsorWebUrl)); }

void TfrmMain::mnuInternetEmailSuggestClick() { OpenLinkOrBeep(QUrl("mailto:" + kSponsorEmail)); }

// The status bar shows the title, six spaces, then the sponsor's web address.
void TfrmMain::StatusBar1MouseMove() { SetStatusText(" " + kAppTitle + QString(6, ' ') + kSponsorWebAddress); }

}  // namespace zeb
