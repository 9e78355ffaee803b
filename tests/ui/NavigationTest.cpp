// Page navigation through the real controls: the twelve pages, every page-choosing
// control, the menu states after each move, the button-bar popups, printing by page,
// the Internet links and the pointer and status-bar effects.
#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <functional>

#include "app/AppInfo.h"
#include "app/DesktopShell.h"
#include "app/DialogSeam.h"
#include "app/MenuPage.h"
#include "app/Sponsor.h"
#include "app/WelcomePage.h"
#include "help/HelpViewer.h"
#include "calculators/AmortizationPage.h"
#include "reports/PrintSetupQt.h"
#include "reports/ReportsQt.h"
#include "tests/ui/UiFixture.h"
#include "widgets/RotatedLabel.h"
#include "widgets/TextGrid.h"

namespace zeb::test {
namespace {

// Steers the main window between its pages by menu items, popups, page buttons and direct calls,
// and checks what every move leaves behind. `kPageKeys` gives the stack's page order, and
// `kChoosableKeys` adds the loan application, which has menu items but no page. The `Navigation`
// fixture provides lookups by object name, checks of the three menu items per key and of the print
// controls, and dialog and desktop recorders that catch dialogs and opened links instead of
// showing them. `EveryControl` crosses each page with each of the four kinds of control. Later
// tests compare menu layouts entry by entry and cover printing, print setup, links, the status bar
// and the menu page's buttons.
const QStringList kPageKeys = {"Welcome", "Menu", "QC", "RC", "TB", "Amort",
                               "LC", "FV", "Depreciation", "ROR", "DCF", "pgCapRate"};
// "MQ" is appended after the twelve page keys, so loops over choosable keys also check the loan
// application's items.
const QStringList kChoosableKeys = kPageKeys + QStringList{"MQ"};

class Navigation : public MainWindowTest {
protected:
  QAction* item(const char* name) const { return find<QAction>(name); }
  QToolButton* tool(const char* name) const { return find<QToolButton>(name); }
  TRotatedLabel* strip() const { return find<TRotatedLabel>("lblCalculatorName"); }

  // The three menu items of every page but `current` are enabled, its own disabled.
  void expectMenuStatesFor(const QString& current) const {
    // Each key has one item in the main menu, one in the window popup and one in the calculators
    // popup. That is 13 keys × 3 items per check.
    for (const QString& key : kChoosableKeys)
      for (QAction* a : {window->MainMenuItem(key), window->PopupItem(key), window->PopCalcsItem(key)}) {
        ASSERT_NE(a, nullptr) << key.toStdString();
        EXPECT_EQ(a->isEnabled(), key != current) << a->objectName().toStdString() << " on " << current.toStdString();
      }
  }
  // The print button and the File > Print item must always agree.
  void expectPrinting(bool on) const {
    EXPECT_EQ(tool("btnPrint")->isEnabled(), on);
    EXPECT_EQ(item("MnuFilePrint")->isEnabled(), on);
  }
  // Right-clicks `target` at its centre, as the desktop delivers it.
  static void rightClick(QWidget* target) {
    // Sends the event directly to the widget, the way a desktop right-click reaches it, without
    // needing a real mouse.
    const QPoint local = target->rect().center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &e);
  }

  // The dialog recorder captures each dialog the window opens, which lets tests count them and
  // read their names and titles. The desktop recorder captures URLs handed to the desktop.
  DialogRecorder dialogs;
  DesktopRecorder desktop;
};

TEST_F(Navigation, TwelvePagesByKeyInTheirOrder) {
  auto* nbk = find<QStackedWidget>("nbkMain");
  // The stack must hold exactly one page per key, in the same order as `PageTable`.
  ASSERT_EQ(nbk->count(), kPageKeys.size());
  for (int i = 0; i < nbk->count(); ++i) EXPECT_EQ(nbk->widget(i)->property("pageKey").toString(), kPageKeys[i]);
  ASSERT_EQ(static_cast<int>(TfrmMain::PageTable().size()), kPageKeys.size());
  for (int i = 0; i < kPageKeys.size(); ++i) EXPECT_EQ(QString(TfrmMain::PageTable()[i].key), kPageKeys[i]);
  // Keys are exact texts.
  EXPECT_EQ(TfrmMain::FindPage("qc"), nullptr);
  EXPECT_EQ(TfrmMain::FindPage("QC "), nullptr);
}

TEST_F(Navigation, StartsOnTheWelcomePageWithWelcomeItemsDisabled) {
  EXPECT_EQ(window->CurrentPageKey(), "Welcome");
  expectMenuStatesFor("Welcome");
  expectPrinting(false);
  EXPECT_FALSE(tool("btnReset")->isEnabled());
  EXPECT_EQ(strip()->Text(), "Welcome");
  EXPECT_EQ(strip()->Origin(), 95);
}

// ---- every control of every page ---------------------------------------------------------

enum class Control { MainMenu, Popup, PopCalcs, PageButton };

struct MoveCase {
  const char* name;
  QString key;
  Control control;
};

// Parameterised over `MoveCase`, so each page-and-control pair runs as its own named test.
class EveryControl : public Navigation, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(EveryControl, MovesToItsPageWithStripMenusPrintAndReset) {
  const MoveCase& c = GetParam();
  const TPageInfo* page = TfrmMain::FindPage(c.key);
  ASSERT_NE(page, nullptr);
  // Start from a page other than the target, so the target's items are enabled.
  window->ShowPageByKey(c.key == "Menu" ? "Welcome" : "Menu");
  switch (c.control) {
    case Control::MainMenu: window->MainMenuItem(c.key)->trigger(); break;
    case Control::Popup: window->PopupItem(c.key)->trigger(); break;
    case Control::PopCalcs: window->PopCalcsItem(c.key)->trigger(); break;
    case Control::PageButton: {
      QWidget* b = window->PageButton(c.key);
      ASSERT_NE(b, nullptr);
      // Page buttons sit on the menu page, which is on show here, so a hidden button means it is
      // missing from that page.
      ASSERT_TRUE(b->isVisible()) << "the button is on the page on show";
      QTest::mouseClick(b, Qt::LeftButton);
      break;
    }
  }
  EXPECT_EQ(window->CurrentPageKey(), c.key);
  EXPECT_EQ(strip()->Text(), page->name);
  EXPECT_EQ(strip()->Origin(), page->stripOrigin);
  expectMenuStatesFor(c.key);
  // The amortization page enables printing only when it has a schedule, so its table flag is not
  // compared.
  if (c.key != "Amort") expectPrinting(page->print);  // the schedule decides there
  EXPECT_EQ(tool("btnReset")->isEnabled(), page->reset);
  EXPECT_TRUE(dialogs.entries.empty());
}

// Builds 48 cases, 12 keys × 4 controls, with names such as "LC_by_MnuPopup".
std::vector<MoveCase> moveCases() {
  std::vector<MoveCase> out;
  const std::pair<Control, const char*> controls[] = {{Control::MainMenu, "MainMenu"},
                                                      {Control::Popup, "MnuPopup"},
                                                      {Control::PopCalcs, "mnuPopCalcs"},
                                                      {Control::PageButton, "Button"}};
  // Static so that the `c_str()` pointers stored in the cases outlive this function. Reserving the
  // full size up front stops `push_back` from reallocating and moving the strings those pointers
  // refer to.
  static std::vector<std::string> names;
  names.reserve(kPageKeys.size() * 4);
  for (const QString& key : kPageKeys)
    for (const auto& [control, label] : controls) {
      names.push_back(key.toStdString() + "_by_" + label);
      out.push_back({names.back().c_str(), key, control});
    }
  return out;
}

// Uses each case's name as the test's suffix.
INSTANTIATE_TEST_SUITE_P(Pages, EveryControl, ::testing::ValuesIn(moveCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Navigation, MenuPageDisablesItsItemsAndPrintAndReset) {
  window->ShowPageByKey("LC");
  expectPrinting(true);
  window->MainMenuItem("Menu")->trigger();
  EXPECT_EQ(window->CurrentPageKey(), "Menu");
  expectMenuStatesFor("Menu");
  expectPrinting(false);
  EXPECT_FALSE(tool("btnReset")->isEnabled());
}

TEST_F(Navigation, ControlsOfNoPageChangeNothing) {
  window->ShowPageByKey("FV");
  // Neither a control tied to no page nor a null sender may change the page, the strip or the
  // menus.
  window->gotoChosenCalculator(tool("btnOpen"));
  window->gotoChosenCalculator(nullptr);
  EXPECT_EQ(window->CurrentPageKey(), "FV");
  EXPECT_EQ(strip()->Text(), "Future Values");
  expectMenuStatesFor("FV");
}

TEST_F(Navigation, LoanApplicationLeavesThePageAsItWas) {
  window->ShowPageByKey("Amort");
  const bool printing = tool("btnPrint")->isEnabled();
  // All three loan-application items open the application dialog once each and leave the page,
  // strip, menus and print state as they were.
  for (QAction* a : {window->MainMenuItem("MQ"), window->PopupItem("MQ"), window->PopCalcsItem("MQ")}) {
    dialogs.entries.clear();
    a->trigger();
    ASSERT_EQ(dialogs.entries.size(), 1u) << a->objectName().toStdString();
    EXPECT_EQ(dialogs.entries[0].objectName, "frmLoanApplication");
    EXPECT_EQ(window->CurrentPageKey(), "Amort");
    EXPECT_EQ(strip()->Text(), "Amortization Schedules");
    expectMenuStatesFor("Amort");
    EXPECT_EQ(tool("btnPrint")->isEnabled(), printing);
  }
  // The menu page's button opens it directly.
  window->ShowPageByKey("Menu");
  dialogs.entries.clear();
  QTest::mouseClick(window->PageButton("MQ"), Qt::LeftButton);
  ASSERT_EQ(dialogs.entries.size(), 1u);
  EXPECT_EQ(window->CurrentPageKey(), "Menu");
}

TEST_F(Navigation, AnOpenExtraPaymentPanelIsCancelledByEveryChoice) {
  window->ShowPageByKey("Amort");
  item("mnuResetSamples")->trigger();  // a schedule to add prepayments to
  // The extra-payment panel, and the loan field it disables while open.
  auto* panel = find<QWidget>("pnlAddExtra");
  auto* addExtra = find<QPushButton>("btnAddExtra");

  // The loan application: the panel closes as Cancel closes it, the page stays.
  QTest::mouseClick(addExtra, Qt::LeftButton);
  ASSERT_TRUE(panel->isVisible());
  EXPECT_FALSE(find<QWidget>("edtMortAmt")->isEnabled());
  window->MainMenuItem("MQ")->trigger();
  // Choosing the loan application closes the panel the way Cancel would, which re-enables the loan
  // field.
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(find<QWidget>("edtMortAmt")->isEnabled());
  ASSERT_EQ(dialogs.entries.size(), 1u);
  EXPECT_EQ(dialogs.entries[0].objectName, "frmLoanApplication");
  EXPECT_EQ(window->CurrentPageKey(), "Amort");
  expectMenuStatesFor("Amort");

  // A move to another page.
  QTest::mouseClick(addExtra, Qt::LeftButton);
  ASSERT_TRUE(panel->isVisible());
  window->PopupItem("LC")->trigger();
  // Moving away must close the panel too, so returning to the page never finds the loan field
  // disabled.
  EXPECT_FALSE(window->Amortization()->ExtraPanelVisible());
  EXPECT_TRUE(find<QWidget>("edtMortAmt")->isEnabled());
  EXPECT_EQ(window->CurrentPageKey(), "LC");
}

TEST_F(Navigation, AmortizationPrintsTheGridOnShow) {
  // Fills the schedule with samples, then leaves and re-enters the page, so the print check below
  // depends on what entering does.
  window->ShowPageByKey("Amort");
  item("mnuResetSamples")->trigger();
  window->ShowPageByKey("Menu");
  window->ShowPageByKey("Amort");
  expectPrinting(true);  // entering built the schedule
  ReportPreviewRecorder previews;
  QTest::mouseClick(tool("btnPrint"), Qt::LeftButton);
  // Switches the schedule between monthly and annual. The next print must then use the annual
  // report.
  QTest::mouseClick(find<QPushButton>("btnAnnualMonthly"), Qt::LeftButton);
  QTest::mouseClick(tool("btnPrint"), Qt::LeftButton);
  ASSERT_EQ(previews.previews.size(), 2u);
  EXPECT_EQ(previews.previews[0].pages.report, "frAmortMonthly");
  EXPECT_EQ(previews.previews[1].pages.report, "frAmortAnnual");
}

TEST_F(Navigation, EnteringTabulonRefillsItsGridAndFocusesByWhatItSolves) {
  window->ShowPageByKey("TB");
  item("mnuResetSamples")->trigger();
  auto* grid = find<TTextGrid>("grdTB");
  // Each radio button selects what Tabulon solves for, paired with the field that should take
  // focus on entry.
  struct {
    const char* mode;
    const char* focus;
  } cases[] = {{"rgCalculate1", "edtPayment"}, {"rgCalculate0", "edtLoan"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    QTest::mouseClick(find<QRadioButton>(c.mode), Qt::LeftButton);
    const QString filled = grid->Cell(3, 6);
    ASSERT_FALSE(filled.trimmed().isEmpty());
    window->ShowPageByKey("Menu");
    // The grid is spoiled while the page is hidden. Re-entering through the menu must rebuild it
    // to the same content.
    grid->SetCell(3, 6, "stale");
    window->MainMenuItem("TB")->trigger();
    EXPECT_EQ(grid->Cell(3, 6), filled);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
  }
}

struct FocusCase {
  const char* name;
  QString key;
  QString focus;
};

// (The welcome and menu pages set no focus of their own.)

TEST_F(Navigation, FocusAfterEntryFollowsThePage) {
  // The quick calculators focus their page area rather than an input, and the other pages focus
  // their first input.
  const FocusCase cases[] = {
      {"quick_calculators_the_page_area", "QC", "nbkMain"},
      {"tabulon_solving_payments_the_loan", "TB", "edtLoan"},
      {"amortization_the_loan_amount", "Amort", "edtMortAmt"},
      {"future_values_the_first_balance", "FV", "edtFVp1"},
      {"rates_of_return_the_first_beginning_balance", "ROR", "edtRORBV1"},
      {"net_present_values_the_first_year", "DCF", "edtDCFYear1"},
  };
  for (const FocusCase& c : cases) {
    SCOPED_TRACE(c.name);
    window->ShowPageByKey("Menu");
    window->ShowPageByKey(c.key);
    ASSERT_EQ(window->CurrentPageKey(), c.key);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
  }
}

// ---- the menus ------------------------------------------------------------------------------

// "name=caption" per item, "-" per separator, "name>" for a submenu.
QStringList describe(const QMenu* menu) {
  // A flat description lets whole menus be compared in one assertion, with submenus named but not
  // opened.
  QStringList out;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) out << "-";
    else if (a->menu()) out << a->menu()->objectName() + ">" + a->text();
    else out << a->objectName() + "=" + a->text();
  }
  return out;
}

const QStringList kPageItemsMain = {
    "mnuCalculatorsWelcome=&Welcome ...", "-", "mnuCalculatorsMain=&Calculator Menu", "-",
    "MnuCalculatorsQC=&Quick Calculators", "MnuCalculatorsAmort=&Amortization Schedules",
    "mnuCalculatorsTBL=&Tabulon Calculator", "MnuCalculatorsLC=&Loan Comparisons",
    "mnuCalculatorsFV=Future &Values", "MnuCalculatorsRC=&Refinancing Calculator",
    "mnuCalculatorsDepreciation=&Depreciation Calculator", "MnuCalculatorsROR=Ra&tes of Return",
    "mnuCalculatorsDCF=Net &Present Values", "mnuCalculatorsCapRate=Capitali&zation Rate Calculator", "-",
    "MnuCalculatorsMQ=Su&bmit Loan Application"};

// Builds a popup's page items from the main menu's entries. "mnuCalculatorsQC=&Quick Calculators"
// with prefix "mnuPop" becomes "mnuPopQC=&Quick Calculators". `names` runs parallel to
// `kPageItemsMain`, with empty names at its three separators, and only the cap-rate caption
// differs between popups.
QStringList popupItems(const QString& prefix, const QString& capRateCaption) {
  QStringList out;
  const QString names[] = {"Welcome", "", "Main", "", "QC", "Amort", "TBL", "LC", "FV",
                           "RC", "Depreciation", "ROR", "DCF", "CapRate", "", "MQ"};
  int i = 0;
  for (const QString& line : kPageItemsMain) {
    const QString& n = names[i++];
    if (line == "-") out << "-";
    else out << prefix + n + "=" + (n == "CapRate" ? capRateCaption : line.section('=', 1));
  }
  return out;
}

TEST_F(Navigation, MenusInTheirOrderWithCaptions) {
  const QMenuBar* bar = window->menuBar();
  QStringList top;
  for (QAction* a : bar->actions()) top << a->text();
  EXPECT_EQ(top, (QStringList{"&File", "&Calculators", "&Internet", "&Help"}));

  EXPECT_EQ(describe(find<QMenu>("mnuFile")),
            (QStringList{"MnuFileOpen=&Open", "mnuFileClose=&Close", "-", "MnuFileSave=&Save",
                         "mnuFileSaveAs=Save &As...", "-", "MnuFilePrintSetup=Print Setup...", "MnuFilePrint=&Print",
                         "-", "MnuFileExit=E&xit"}));
  EXPECT_EQ(item("MnuFileOpen")->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(item("MnuFileSave")->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(describe(find<QMenu>("mnuCalculators")), kPageItemsMain);
  EXPECT_EQ(describe(find<QMenu>("mnuInternet")),
            (QStringList{"mnuInternetWeb>&ZEB on the Web", "mnuInternetEmail>Contact ZEB by &Email"}));
  EXPECT_EQ(describe(find<QMenu>("mnuInternetWeb")), QStringList{"mnuInternetWebHome=" + kSponsorWebAddress});
  EXPECT_EQ(describe(find<QMenu>("mnuInternetEmail")), QStringList{"mnuInternetEmailSuggest=" + kSponsorEmail});
  EXPECT_EQ(describe(find<QMenu>("mnuHelp")),
            (QStringList{"MnuHelpContents=&Contents", "MnuHelpSearch=&Search for Help On...",
                         "MnuHelpHow=&How to Use Help", "-", "MnuHelpGlossary=Real Estate &Glossary", "-",
                         "MnuHelpDisclaimer=&Disclaimer...", "MnuHelpAbout=&About..."}));

  // The window popup adds glossary, disclaimer, help and exit after the page items.
  const QStringList popup = popupItems("mnuPop", "Capitali&zation Calculator") +
                            QStringList{"-", "mnuPopGlossary=Real Estate &Glossary", "mnuPopDisclaimer=Disclaimer...",
                                        "-", "mnuPopHelp=Help", "-", "MnuPopExit=E&xit"};
  EXPECT_EQ(describe(window->MnuPopup()), popup);
  // The calculators popup keeps the main menu's cap-rate caption and ends with the glossary and
  // disclaimer.
  const QStringList popCalcs = popupItems("mnuPopCalcs", "Capitali&zation Rate Calculator") +
                               QStringList{"-", "mnuPopCalcsGlossary=Real Estate &Glossary",
                                           "mnuPopCalcsDisclaimer=Disclaimer ..."};
  EXPECT_EQ(describe(window->MnuPopCalcs()), popCalcs);
  EXPECT_EQ(describe(window->MnuPopReset()),
            (QStringList{"mnuResetThisZero=&Reset THIS Calculator to Zero Values",
                         "mnuResetAllZero=Reset ALL Calculators to &Zero Values", "-",
                         "mnuResetSamples=Use &Sample Values for THIS Calculator",
                         "mnuResetAllSamples=Use Sample Values for &ALL Calculators"}));
}

// ---- the button-bar popups -----------------------------------------------------------------

TEST_F(Navigation, CalculatorMenuButtonOpensItsMenuOnlyOnAClick) {
  auto* btn = find<QPushButton>("btnCalculators");
  // A right-click on the calculators button falls through to the window popup, not the button's
  // own menu.
  rightClick(btn);
  EXPECT_FALSE(window->MnuPopCalcs()->isVisible()) << "a right-click does not open mnuPopCalcs";
  EXPECT_TRUE(window->MnuPopup()->isVisible()) << "it opens the window's popup";
  window->MnuPopup()->hide();

  QTest::mouseClick(btn, Qt::LeftButton);
  ASSERT_TRUE(window->MnuPopCalcs()->isVisible());
  // A left click drops the calculators menu directly below the button's bottom-left corner.
  EXPECT_EQ(window->MnuPopCalcs()->pos(), btn->mapToGlobal(QPoint(0, btn->height())));
  EXPECT_FALSE(window->MnuPopup()->isVisible());
  window->MnuPopCalcs()->hide();
}

TEST_F(Navigation, RightClickAnywhereOpensTheWindowPopup) {
  // Each page passes the right-click on to the window's popup.
  for (const QString& key : {QString("Welcome"), QString("Menu"), QString("LC")}) {
    window->ShowPageByKey(key);
    rightClick(window->Page(key));
    EXPECT_TRUE(window->MnuPopup()->isVisible()) << key.toStdString();
    EXPECT_FALSE(window->MnuPopCalcs()->isVisible());
    window->MnuPopup()->hide();
  }
}

TEST_F(Navigation, ResetButtonDropsDownTheResetCommands) {
  window->ShowPageByKey("QC");
  QTest::mouseClick(tool("btnReset"), Qt::LeftButton);
  EXPECT_TRUE(window->MnuPopReset()->isVisible());
  window->MnuPopReset()->hide();

  // The flag tracks whether the current calculator holds samples. The all-samples reset leaves it
  // at whatever the preceding reset set.
  item("mnuResetSamples")->trigger();
  EXPECT_EQ(window->DefaultValueSet(), 1);
  item("mnuResetThisZero")->trigger();
  EXPECT_EQ(window->DefaultValueSet(), 0);
  item("mnuResetSamples")->trigger();
  item("mnuResetAllSamples")->trigger();
  EXPECT_EQ(window->DefaultValueSet(), 1) << "the all-samples reset leaves the flag";
  item("mnuResetAllZero")->trigger();
  EXPECT_EQ(window->DefaultValueSet(), 0);
}

// ---- printing --------------------------------------------------------------------------------

struct PrintCase {
  const char* name;
  QString key;
  QString report;
};

TEST_F(Navigation, PrintGoesToThePagesReport) {
  const PrintCase cases[] = {
      {"loan_comparisons", "LC", "frLoanComparison"},
      {"rates_of_return", "ROR", "frRatesOfReturn"},
      {"refinancing", "RC", "frRefinancingCalc"},
      {"future_values", "FV", "frFutureValues"},
      {"tabulon", "TB", "frTBL"},
      {"net_present_values", "DCF", "frNPV"},
      {"capitalization_rate", "pgCapRate", "frCapRate"},
      {"depreciation", "Depreciation", "frDepreciation"},
  };
  ReportPreviewRecorder previews;
  for (const PrintCase& c : cases) {
    SCOPED_TRACE(c.name);
    window->ShowPageByKey(c.key);
    // Each page prints twice, by the button and by the menu item, and each way must open one
    // preview of the page's report and no dialog.
    for (int by = 0; by < 2; ++by) {
      dialogs.entries.clear();
      previews.previews.clear();
      if (by == 0) QTest::mouseClick(tool("btnPrint"), Qt::LeftButton);
      else item("MnuFilePrint")->trigger();
      ASSERT_EQ(previews.previews.size(), 1u);
      EXPECT_EQ(QString::fromStdString(previews.previews[0].pages.report), c.report);
      EXPECT_TRUE(dialogs.entries.empty());
    }
  }
}

TEST_F(Navigation, PagesWithoutAReportPrintNothing) {
  for (const QString& key : {QString("Welcome"), QString("Menu"), QString("QC")}) {
    window->ShowPageByKey(key);
    expectPrinting(false);
    // A direct `Print()` call on these pages opens no dialog either.
    window->Print();
    EXPECT_TRUE(dialogs.entries.empty()) << key.toStdString();
  }
}

TEST_F(Navigation, PrintingPermissionDrivesButtonAndMenuItem) {
  window->ShowPageByKey("TB");
  // On a page with a report, the permission calls switch the button and the item together.
  window->AllowPrinting();
  expectPrinting(true);
  window->DisallowPrinting();
  expectPrinting(false);
}

TEST_F(Navigation, PrintIsNeverAllowedOnAPageWithoutAReport) {
  for (const char* key : {"Welcome", "Menu", "QC"}) {
    window->ShowPageByKey(key);
    // Permission is refused on pages without a report, and a reset that recalculates other pages
    // must not switch printing on here.
    window->AllowPrinting();
    expectPrinting(false);
    // The all-calculator sample reset calculates the other pages from here.
    window->Action("mnuResetAllSamples")->trigger();
    expectPrinting(false);
  }
}

TEST_F(Navigation, PrintSetupUsesThePrinterOfTheRun) {
  QPrinter* seen = nullptr;
  bool accept = false;
  // Runs while the setup dialog is open. It records which printer the dialog edits and, when
  // `accept` is set, chooses Legal landscape and presses OK.
  dialogs.inspect = [&](QDialog& d) {
    auto* setup = qobject_cast<TPrintSetupDialog*>(&d);
    ASSERT_NE(setup, nullptr);
    seen = &setup->Printer();
    // No print server in the tests: the dialog says so and still sets up the paper.
    EXPECT_FALSE(setup->findChild<QComboBox*>("cbPrinter")->isEnabled());
    EXPECT_TRUE(setup->findChild<QLabel*>("lblPrinterState")->text().startsWith("No printer is set up"));
    if (accept) {
      EXPECT_EQ(setup->ChosenPaper().id(), QPageSize::Letter) << "the reports' paper until another is chosen";
      EXPECT_TRUE(setup->ChoosePaper(QPageSize::Legal));
      setup->ChooseOrientation(QPageLayout::Landscape);
      setup->accept();
    }
  };
  item("MnuFilePrintSetup")->trigger();
  ASSERT_EQ(dialogs.entries.size(), 1u);
  EXPECT_EQ(dialogs.entries[0].objectName, "dlgPrintSetup");
  EXPECT_EQ(dialogs.entries[0].windowTitle, "Print Setup");
  EXPECT_EQ(seen, &window->Printer());
  // Cancel changes nothing; OK hands the choice to the run's printer, and the next
  // opening starts from it.
  EXPECT_EQ(window->Printer().pageLayout().pageSize().id(), QPageSize::Letter);
  accept = true;
  item("MnuFilePrintSetup")->trigger();
  EXPECT_EQ(seen, &window->Printer());
  EXPECT_EQ(window->Printer().pageLayout().pageSize().id(), QPageSize::Legal);
  EXPECT_EQ(window->Printer().pageLayout().orientation(), QPageLayout::Landscape);
  accept = false;
  // The third opening must start from the Legal landscape choice that was accepted on the second.
  dialogs.inspect = [&](QDialog& d) {
    auto* setup = qobject_cast<TPrintSetupDialog*>(&d);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->ChosenPaper().id(), QPageSize::Legal);
    EXPECT_EQ(setup->ChosenOrientation(), QPageLayout::Landscape);
  };
  item("MnuFilePrintSetup")->trigger();
}

// ---- Internet links ---------------------------------------------------------------------------

TEST_F(Navigation, InternetLinksGoToTheDesktop) {
  // Two menu items and two welcome-page labels, each link reached once through the menu and once
  // through a label, in order.
  item("mnuInternetWebHome")->trigger();
  item("mnuInternetEmailSuggest")->trigger();
  QTest::mouseClick(window->Welcome()->lblWeb(), Qt::LeftButton);
  QTest::mouseClick(window->Welcome()->lblEmail(), Qt::LeftButton);
  ASSERT_EQ(desktop.opened.size(), 4u);
  EXPECT_EQ(desktop.opened[0], QUrl(kSponsorWebUrl));
  EXPECT_EQ(desktop.opened[1], QUrl("mailto:" + kSponsorEmail));
  EXPECT_EQ(desktop.opened[2], QUrl(kSponsorWebUrl));
  EXPECT_EQ(desktop.opened[3], QUrl("mailto:" + kSponsorEmail));
  EXPECT_TRUE(log.entries.empty());
}

TEST_F(Navigation, ALinkTheDesktopCannotOpenOnlyBeeps) {
  // When the desktop fails to open a link, the window logs one beep per link and stays on its
  // page.
  desktop.succeed = false;
  item("mnuInternetWebHome")->trigger();
  QTest::mouseClick(window->Welcome()->lblEmail(), Qt::LeftButton);
  ASSERT_EQ(log.entries.size(), 2u);
  for (const auto& e : log.entries) EXPECT_EQ(e.kind, MessageLog::Kind::Beep);
  EXPECT_EQ(window->CurrentPageKey(), "Welcome");
}

// ---- pointer, status bar and the menu page ------------------------------------------------------

TEST_F(Navigation, StatusBarShowsTitleAndWebAddressUnderTheMouse) {
  auto* text = find<QLabel>("StatusBar1Text");
  // A mouse move over the status bar's text label makes the bar show the program's title followed
  // by the web address.
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), text->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(text, &move);
  EXPECT_EQ(window->StatusText(), " ZEB Devovederi Dunmarrow, 2.1.02      " + kSponsorWebAddress);
}

TEST_F(Navigation, SponsorNameAndMenuPictureOpenTheAboutBox) {
  auto* company = find<QLabel>("lblCompany");
  EXPECT_EQ(company->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(window->Menu()->Image1()->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(window->Menu()->Image1()->size(), QSize(300, 330));
  // The caption is set when the box is shown: show it without waiting on it.
  QStringList captions;
  // Called once per opened box. The dialog is shown and hidden at once, so its caption can be read
  // without waiting for a close.
  dialogs.inspect = [&captions](QDialog& d) {
    d.show();
    captions << d.windowTitle();
    d.hide();
  };
  QTest::mouseClick(company, Qt::LeftButton);
  window->ShowPageByKey("Menu");
  // The click lands inside the 300 × 330 picture.
  QTest::mouseClick(window->Menu()->Image1(), Qt::LeftButton, {}, QPoint(150, 150));
  item("MnuHelpAbout")->trigger();
  ASSERT_EQ(dialogs.entries.size(), 3u);
  for (const auto& d : dialogs.entries) EXPECT_EQ(d.objectName, "AboutBox");
  EXPECT_EQ(captions, QStringList(3, " About ZEB Devovederi Dunmarrow, 2.1.02"));
}

TEST_F(Navigation, DisclaimerFromItsThreeItems) {
  // One dialog per item, each titled "Disclaimer".
  for (const char* name : {"MnuHelpDisclaimer", "mnuPopDisclaimer", "mnuPopCalcsDisclaimer"}) item(name)->trigger();
  ASSERT_EQ(dialogs.entries.size(), 3u);
  for (const auto& d : dialogs.entries) EXPECT_EQ(d.windowTitle, "Disclaimer");
}

TEST_F(Navigation, MenuPageButtonsTurnRedUnderTheMouse) {
  window->ShowPageByKey("Menu");
  const QStringList order = {"btnWelcome", "btnQC", "btnAmort", "btnTBL", "btnLC", "btnFV",
                             "btnRC", "btnDepreciation", "btnROR", "btnDCF", "btnCapRate", "btnMQ"};
  const auto& buttons = window->Menu()->Buttons();
  ASSERT_EQ(buttons.size(), order.size());
  // Buttons are stacked in this order, each lower than the one before. Each one turns red while
  // the pointer is over it and returns to navy when it leaves.
  for (int i = 0; i < order.size(); ++i) {
    TMenuButton* b = buttons[i];
    EXPECT_EQ(b->objectName(), order[i]);
    if (i > 0) EXPECT_GT(b->y(), buttons[i - 1]->y()) << "one under the other";
    EXPECT_TRUE(b->text().startsWith("  "));
    EXPECT_EQ(b->TextColour(), QColor(0, 0, 128));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(b, &enter);
    EXPECT_EQ(b->TextColour(), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(b, &leave);
    EXPECT_EQ(b->TextColour(), QColor(0, 0, 128));
  }
  // The menu page also shows the sponsor's name and slogan.
  EXPECT_EQ(find<QLabel>("lblMenuCompany")->text(), "Quorvane");
  EXPECT_EQ(find<QLabel>("lblSlogan")->text(), kSponsorSlogan);
}

TEST_F(Navigation, WelcomePageContinueLeadsToTheMenu) {
  auto* next = find<QPushButton>("btnNext");
  // Continue moves from the welcome page to the calculator menu and updates the strip's caption.
  EXPECT_EQ(next->text(), "  Continue");
  EXPECT_EQ(window->Welcome()->lblEmail()->text(), kSponsorEmail);
  EXPECT_EQ(window->Welcome()->lblWeb()->text(), kSponsorWebAddress);
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(window->CurrentPageKey(), "Menu");
  EXPECT_EQ(strip()->Text(), "Calculator Menu");
}

}  // namespace
}  // namespace zeb::test

namespace zeb::test {
namespace {

// Pictures of the welcome and menu pages for a person to look at; run on demand with
// --gtest_also_run_disabled_tests (writes /tmp/nav-*.png).
TEST_F(Navigation, DISABLED_WritesPicturesOfThePages) {
  // Saves pictures of three pages, then of every dialog that opens, for a person to review.
  for (const QString& key : {QString("Welcome"), QString("Menu"), QString("LC")}) {
    window->ShowPageByKey(key);
    EXPECT_TRUE(window->grab().save("/tmp/nav-" + key + ".png"));
  }
  // Each dialog is enlarged, shown and given time to paint before its picture is taken.
  dialogs.inspect = [](QDialog& d) {
    d.resize(600, 500);
    d.show();
    QTest::qWait(300);
    EXPECT_TRUE(d.grab().save("/tmp/nav-" + d.objectName() + ".png"));
    d.hide();
  };
  window->ShowPageByKey("LC");
  window->Print();
  window->MnuHelpAboutClick();
  window->ShowHelpContext(50);
  EXPECT_TRUE(window->Help()->grab().save("/tmp/nav-help.png"));
  window->Help()->close();
}

}  // namespace
}  // namespace zeb::test
