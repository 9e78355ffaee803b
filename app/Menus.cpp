// The main window's menus and the wiring of its button bar, status bar and the
// page-choosing buttons of the welcome and menu pages.
#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>

#include "app/Main.h"
#include "app/MenuPage.h"
#include "app/Sponsor.h"
#include "app/WelcomePage.h"
#include "widgets/Guarded.h"

namespace zeb {
namespace {

// The page items of the three menus, in the order of the Calculators menu; an empty
// key is a separator.
struct PageItemSpec {
  // The page key, also used as the key into controls_; an empty string marks a separator row, and
  // its other fields are then never read.
  const char* key;
  // Object names of the item in the main menu, MnuPopup and mnuPopCalcs; addPageItems picks one of
  // the three through its which argument.
  const char* mainName;
  const char* popupName;
  const char* popCalcsName;
  const char* caption;
  const char* popupCaption;  // when MnuPopup's differs
};

// Sixteen rows: thirteen page items and three separators. The same table builds all three menus,
// so each page key ends up with one item per menu in controls_. Only the cap-rate row sets
// popupCaption, so MnuPopup shows the shorter caption there.
const PageItemSpec kPageItems[] = {
    {"Welcome", "mnuCalculatorsWelcome", "mnuPopWelcome", "mnuPopCalcsWelcome", "&Welcome ...", nullptr},
    {"", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Menu", "mnuCalculatorsMain", "mnuPopMain", "mnuPopCalcsMain", "&Calculator Menu", nullptr},
    {"", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"QC", "MnuCalculatorsQC", "mnuPopQC", "mnuPopCalcsQC", "&Quick Calculators", nullptr},
    {"Amort", "MnuCalculatorsAmort", "mnuPopAmort", "mnuPopCalcsAmort", "&Amortization Schedules", nullptr},
    {"TB", "mnuCalculatorsTBL", "mnuPopTBL", "mnuPopCalcsTBL", "&Tabulon Calculator", nullptr},
    {"LC", "MnuCalculatorsLC", "mnuPopLC", "mnuPopCalcsLC", "&Loan Comparisons", nullptr},
    {"FV", "mnuCalculatorsFV", "mnuPopFV", "mnuPopCalcsFV", "Future &Values", nullptr},
    {"RC", "MnuCalculatorsRC", "mnuPopRC", "mnuPopCalcsRC", "&Refinancing Calculator", nullptr},
    {"Depreciation", "mnuCalculatorsDepreciation", "mnuPopDepreciation", "mnuPopCalcsDepreciation",
     "&Depreciation Calculator", nullptr},
    {"ROR", "MnuCalculatorsROR", "mnuPopROR", "mnuPopCalcsROR", "Ra&tes of Return", nullptr},
    {"DCF", "mnuCalculatorsDCF", "mnuPopDCF", "mnuPopCalcsDCF", "Net &Present Values", nullptr},
    {"pgCapRate", "mnuCalculatorsCapRate", "mnuPopCapRate", "mnuPopCalcsCapRate",
     "Capitali&zation Rate Calculator", "Capitali&zation Calculator"},
    {"", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"MQ", "MnuCalculatorsMQ", "mnuPopMQ", "mnuPopCalcsMQ", "Su&bmit Loan Application", nullptr},
};

// The menu-page buttons by page key.
const struct {
  // Page key, matching the keys of kPageItems; "Menu" has no row because its button is the welcome
  // page's Next button, which wirePageButtons wires separately.
  const char* key;
  // Object name handed to menu_->Button to find the button on the menu page.
  const char* button;
} kPageButtons[] = {
    {"Welcome", "btnWelcome"}, {"QC", "btnQC"},   {"Amort", "btnAmort"},
    {"TB", "btnTBL"},          {"LC", "btnLC"},   {"FV", "btnFV"},
    {"RC", "btnRC"},           {"Depreciation", "btnDepreciation"},
    {"ROR", "btnROR"},         {"DCF", "btnDCF"}, {"pgCapRate", "btnCapRate"},
    {"MQ", "btnMQ"},
};

}  // namespace

// Every item gets its object name. A null handler leaves the item unconnected, and addPageItems
// relies on that to attach its own page-choosing connection instead.
QAction* TfrmMain::addItem(QMenu* menu, const char* name, const QString& caption, void (TfrmMain::*handler)()) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  // The handler runs inside Guarded, as every connection in this file does, so what it throws goes
  // there rather than out through the signal.
  if (handler) connect(a, &QAction::triggered, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
  return a;
}

// which: 0 main menu, 1 MnuPopup, 2 mnuPopCalcs.
void TfrmMain::addPageItems(QMenu* menu, int which) {
  for (const PageItemSpec& spec : kPageItems) {
    // The test dereferences key, so a separator row must keep an empty string in key, never
    // nullptr.
    if (!*spec.key) {
      menu->addSeparator();
      continue;
    }
    // Example: which 1 on the QC row gives the object name mnuPopQC, and which 2 gives
    // mnuPopCalcsQC.
    const char* name = which == 0 ? spec.mainName : which == 1 ? spec.popupName : spec.popCalcsName;
    // Only the MnuPopup pass uses popupCaption, and only when the row has one. The cap-rate row
    // gets "Capitali&zation Calculator" there and the full caption in the other two menus.
    const QString caption = which == 1 && spec.popupCaption ? spec.popupCaption : spec.caption;
    QAction* a = addItem(menu, name, caption, nullptr);
    // The action itself is passed as sender, so gotoChosenCalculator can tell which control chose
    // the page.
    connect(a, &QAction::triggered, this, [this, a] { Guarded([this, a] { gotoChosenCalculator(a); }); });
    // operator[] creates the entry on the first pass for a key; the later passes fill the other
    // slots of that same entry. This includes "MQ", the loan application.
    PageControls& c = controls_[spec.key];
    (which == 0 ? c.mainItem : which == 1 ? c.popupItem : c.popCalcsItem) = a;
  }
}

// Order matters: the three addPageItems passes must fill controls_ before EnableMnuCalcItems and
// the Welcome lookups at the end read it.
void TfrmMain::buildMenus() {
  mainMenu_ = new QMenuBar(this);
  mainMenu_->setObjectName("MainMenu1");
  setMenuBar(mainMenu_);

  QMenu* file = mainMenu_->addMenu("&File");
  file->setObjectName("mnuFile");
  addItem(file, "MnuFileOpen", "&Open", &TfrmMain::btnOpenClick)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  addItem(file, "mnuFileClose", "&Close", &TfrmMain::mnuFileCloseClick);
  file->addSeparator();
  addItem(file, "MnuFileSave", "&Save", &TfrmMain::btnSaveClick)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  addItem(file, "mnuFileSaveAs", "Save &As...", &TfrmMain::mnuFileSaveAsClick);
  file->addSeparator();
  addItem(file, "MnuFilePrintSetup", "Print Setup...", &TfrmMain::MnuFilePrintSetupClick);
  // The pointer is kept so printing can be switched on later; Print starts disabled because the
  // welcome page is current at start.
  mnuFilePrint_ = addItem(file, "MnuFilePrint", "&Print", &TfrmMain::Print);
  mnuFilePrint_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  mnuFilePrint_->setEnabled(false);
  file->addSeparator();
  addItem(file, "MnuFileExit", "E&xit", &TfrmMain::MnuFileExitClick);

  QMenu* calculators = mainMenu_->addMenu("&Calculators");
  calculators->setObjectName("mnuCalculators");
  addPageItems(calculators, 0);

  QMenu* internet = mainMenu_->addMenu("&Internet");
  internet->setObjectName("mnuInternet");
  QMenu* web = internet->addMenu("&ZEB on the Web");
  web->setObjectName("mnuInternetWeb");
  // The sponsor's web address and email address serve directly as the item captions.
  addItem(web, "mnuInternetWebHome", kSponsorWebAddress, &TfrmMain::mnuInternetWebHomeClick);
  QMenu* email = internet->addMenu("Contact ZEB by &Email");
  email->setObjectName("mnuInternetEmail");
  addItem(email, "mnuInternetEmailSuggest", kSponsorEmail, &TfrmMain::mnuInternetEmailSuggestClick);

  QMenu* help = mainMenu_->addMenu("&Help");
  help->setObjectName("mnuHelp");
  addItem(help, "MnuHelpContents", "&Contents", &TfrmMain::MnuHelpContentsClick);
  addItem(help, "MnuHelpSearch", "&Search for Help On...", &TfrmMain::MnuHelpSearchClick);
  addItem(help, "MnuHelpHow", "&How to Use Help", &TfrmMain::MnuHelpHowClick);
  help->addSeparator();
  addItem(help, "MnuHelpGlossary", "Real Estate &Glossary", &TfrmMain::MnuHelpGlossaryClick);
  help->addSeparator();
  addItem(help, "MnuHelpDisclaimer", "&Disclaimer...", &TfrmMain::MnuHelpDisclaimerClick);
  addItem(help, "MnuHelpAbout", "&About...", &TfrmMain::MnuHelpAboutClick);

  // MnuPopup is the window's right-click menu: the page items, then the glossary, the disclaimer,
  // help and exit.
  mnuPopup_ = new QMenu(this);
  mnuPopup_->setObjectName("MnuPopup");
  addPageItems(mnuPopup_, 1);
  mnuPopup_->addSeparator();
  addItem(mnuPopup_, "mnuPopGlossary", "Real Estate &Glossary", &TfrmMain::MnuHelpGlossaryClick);
  addItem(mnuPopup_, "mnuPopDisclaimer", "Disclaimer...", &TfrmMain::MnuHelpDisclaimerClick);
  mnuPopup_->addSeparator();
  addItem(mnuPopup_, "mnuPopHelp", "Help", &TfrmMain::btnHelpClick);
  mnuPopup_->addSeparator();
  addItem(mnuPopup_, "MnuPopExit", "E&xit", &TfrmMain::MnuFileExitClick);

  // The same page items with the glossary and disclaimer only; it opens from the Calculator Menu
  // button, not from a right-click.
  mnuPopCalcs_ = new QMenu(this);
  mnuPopCalcs_->setObjectName("mnuPopCalcs");
  addPageItems(mnuPopCalcs_, 2);
  mnuPopCalcs_->addSeparator();
  addItem(mnuPopCalcs_, "mnuPopCalcsGlossary", "Real Estate &Glossary", &TfrmMain::MnuHelpGlossaryClick);
  addItem(mnuPopCalcs_, "mnuPopCalcsDisclaimer", "Disclaimer ...", &TfrmMain::MnuHelpDisclaimerClick);

  // The reset menu holds no page items; each of its four entries is a plain handler item.
  mnuPopReset_ = new QMenu(this);
  mnuPopReset_->setObjectName("mnuPopReset");
  addItem(mnuPopReset_, "mnuResetThisZero", "&Reset THIS Calculator to Zero Values", &TfrmMain::mnuResetThisZeroClick);
  addItem(mnuPopReset_, "mnuResetAllZero", "Reset ALL Calculators to &Zero Values", &TfrmMain::mnuResetAllZeroClick);
  mnuPopReset_->addSeparator();
  addItem(mnuPopReset_, "mnuResetSamples", "Use &Sample Values for THIS Calculator", &TfrmMain::mnuResetSamplesClick);
  addItem(mnuPopReset_, "mnuResetAllSamples", "Use Sample Values for &ALL Calculators",
          &TfrmMain::mnuResetAllSamplesClick);

  // At start the welcome page is current: its three items cannot be chosen.
  EnableMnuCalcItems();
  // These lookups find the items recorded by addPageItems, which the Welcome row guarantees exist.
  // Running after EnableMnuCalcItems makes the three Welcome items end disabled whatever that call
  // set.
  for (QAction* a : {MainMenuItem("Welcome"), PopupItem("Welcome"), PopCalcsItem("Welcome")}) a->setEnabled(false);
}

void TfrmMain::wireFrame() {
  // Connects a button's click to a member handler through Guarded, the same way addItem does for
  // menu items.
  const auto on = [this](QAbstractButton* b, void (TfrmMain::*handler)()) {
    connect(b, &QAbstractButton::clicked, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
  };
  on(btnOpen_, &TfrmMain::btnOpenClick);
  on(btnSave_, &TfrmMain::btnSaveClick);
  on(btnPrint_, &TfrmMain::Print);
  on(btnReset_, &TfrmMain::btnResetClick);
  on(btnPopupCalculator_, &TfrmMain::ShowPopupCalculator);
  on(btnHelp_, &TfrmMain::btnHelpClick);
  on(btnChart_, &TfrmMain::ShowChartWindow);
  on(btnCalculators_, &TfrmMain::btnCalculatorsClick);

  // Filtering these three widgets lets eventFilter see the company label's hover and click and the
  // pointer moving over the status bar. Mouse tracking makes MouseMove arrive without a button
  // held.
  lblCompany_->installEventFilter(this);
  lblCompany_->setMouseTracking(true);
  statusBar1_->setMouseTracking(true);
  statusText_->setMouseTracking(true);
  statusBar1_->installEventFilter(this);
  statusText_->installEventFilter(this);

  // A window-wide shortcut, so F1 works whichever field has the focus.
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  f1->setObjectName("scF1");
  f1->setContext(Qt::WindowShortcut);
  connect(f1, &QShortcut::activated, this, [this] { Guarded([this] { PageHelp(); }); });

  // The other button-bar buttons from the keyboard (Print is the File menu's Ctrl+P):
  // Ctrl+R drops the reset menu at its button, Ctrl+K opens the popup calculator.
  const auto shortcut = [this](const char* name, QKeySequence keys, QToolButton* button) {
    auto* sc = new QShortcut(keys, this);
    sc->setObjectName(name);
    sc->setContext(Qt::WindowShortcut);
    // Clicking the button instead of calling a handler makes a disabled button disable its key
    // too. The click then takes the Guarded path wired above.
    connect(sc, &QShortcut::activated, this, [button] {
      if (button->isEnabled()) button->click();
    });
  };
  shortcut("scReset", QKeySequence(Qt::CTRL | Qt::Key_R), btnReset_);
  shortcut("scPopupCalculator", QKeySequence(Qt::CTRL | Qt::Key_K), btnPopupCalculator_);
  // Ctrl+G shows the chart of the page (no caption or menu uses the letter with Ctrl).
  shortcut("scChart", QKeySequence(Qt::CTRL | Qt::Key_G), btnChart_);
}

// Needs menu_ and welcome_ to exist already. Each button is recorded in controls_ beside the menu
// items of the same key.
void TfrmMain::wirePageButtons() {
  for (const auto& pb : kPageButtons) {
    TMenuButton* b = menu_->Button(pb.button);
    controls_[pb.key].button = b;
    // The MQ button calls ShowLoanApplication directly; every other button passes itself as sender
    // to gotoChosenCalculator.
    if (QString(pb.key) == "MQ")
      connect(b, &QAbstractButton::clicked, this, [this] { Guarded([this] { ShowLoanApplication(); }); });
    else
      connect(b, &QAbstractButton::clicked, this, [this, b] { Guarded([this, b] { gotoChosenCalculator(b); }); });
  }
  // The welcome page's Next button is recorded as the "Menu" page's button, so it counts as the
  // control that chooses the menu page.
  QPushButton* next = welcome_->btnNext();
  controls_["Menu"].button = next;
  connect(next, &QPushButton::clicked, this, [this, next] { Guarded([this, next] { gotoChosenCalculator(next); }); });

  connect(welcome_->lblEmail(), &TLinkLabel::clicked, this, [this] { Guarded([this] { mnuInternetEmailSuggestClick(); }); });
  connect(welcome_->lblWeb(), &TLinkLabel::clicked, this, [this] { Guarded([this] { mnuInternetWebHomeClick(); }); });
  connect(menu_->Image1(), &TMenuPicture::clicked, this, [this] { Guarded([this] { MnuHelpAboutClick(); }); });
}

// ---- events -------------------------------------------------------------------------------

void TfrmMain::contextMenuEvent(QContextMenuEvent* event) {
  // A right-click anywhere on the window (the Calculator Menu button included) opens
  // the window's own popup; mnuPopCalcs opens only from a click on that button.
  Guarded([this, event] { mnuPopup_->popup(event->globalPos()); });
  // Accepting the event stops it from propagating further once the popup has been shown.
  event->accept();
}

// The company label and the two status-bar widgets are the only objects filtered here (see
// wireFrame); any other event goes straight to the base class.
bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblCompany_) {
    if (event->type() == QEvent::MouseMove) {
      lblCompany_->setCursor(Qt::PointingHandCursor);  // lblCompanyMouseMove
    } else if (event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      Guarded([this] { MnuHelpAboutClick(); });
      // Returning true consumes the left press, so the label does nothing further with it.
      return true;
    }
  } else if ((watched == statusBar1_ || watched == statusText_) && event->type() == QEvent::MouseMove) {
    // Status-bar movement is not consumed: control falls through to the base call below.
    Guarded([this] { StatusBar1MouseMove(); });
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace zeb
