// The "Chart" window: its command on the button bar and key, following the page on
// show, redrawing once per recalculation, the savings of prepayments, the readout by
// keys, what assistive technology reads, bad input, and the printed and saved chart.
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QToolButton>

#include "UiFixture.h"
#include "app/ChartWindow.h"
#include "calculators/AmortizationPage.h"
#include "calculators/DepreciationPage.h"
#include "calculators/FutureValuesPage.h"
#include "calculators/LoanComparisonPage.h"
#include "calculators/NetPresentValuesPage.h"
#include "widgets/ComboBox.h"
#include "widgets/FnpNumericEdit.h"
#include "widgets/Guarded.h"
#include "charts/ChartViewQt.h"
#include "reports/ReportsQt.h"
#include "widgets/Mneyedit.h"
#include "widgets/PictureField.h"

namespace zeb::test {
namespace {

// The axis labels of a chart as one text.
QString view_text(const TChart& chart) {
  QString all;
  // Both axes are walked, x first, and each label gets a trailing space, so two neighbouring
  // labels cannot run together into a word that the later "nan" or "inf" search would wrongly
  // match.
  for (const TChartAxis* axis : {&chart.x, &chart.y})
    for (const TAxisTick& t : axis->ticks) all += QString::fromStdString(t.label) + " ";
  return all;
}

// Fixture for the chart tests. It builds on the main-window fixture and keeps the chart tool
// button, which is looked up once per test, for the tests that read its tips and enabled state.
class ChartWindow : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Runs after the base SetUp, so the lookup by object name sees the window that SetUp built.
    chartButton = find<QToolButton>("btnChart");
  }
  // The page with its sample values, on show.
  void samplePage(const char* key) {
    // The page is shown before the sample reset is triggered, so the reset acts on it.
    // processEvents then lets queued work run before results are read, such as the chart's
    // deferred redraw.
    window->ShowPageByKey(key);
    window->Action("mnuResetSamples")->trigger();
    QCoreApplication::processEvents();
  }
  TfrmChart* openChart() {
    // Opens the chart with Ctrl+G, as a user would. EXPECT rather than ASSERT is used because
    // gtest's ASSERT macros only work in functions returning void, so callers that dereference the
    // result check it themselves.
    QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
    QCoreApplication::processEvents();
    TfrmChart* chart = window->ChartWindow();
    EXPECT_NE(chart, nullptr);
    return chart;
  }
  // The sample loan of the page from January 2000 (its reset starts it this month).
  void sampleLoanFrom2000() {
    samplePage("Amort");
    // Fixing the start at January 2000 fixes the dates in the readouts: payment 1 is Jan 2000,
    // payment 12 is Dec 2000 and payment 360 is Dec 2029.
    find<QComboBox>("cbMonth")->setEditText("Jan");
    find<TOvcPictureField>("edtYear")->SetAsInteger(2000);
    find<QPushButton>("btnCalculate")->click();
    QCoreApplication::processEvents();
  }
  // ChartWindow() stays null until a chart has been opened, so this is only valid after openChart.
  QString figures() const { return window->ChartWindow()->Figures()->text(); }
  void applyRange(int from, int to, double amount) {
    // Range mode is chosen before the range fields are filled. Recalculation comes last, and the
    // processEvents after it lets the chart's deferred redraw happen. For example, applyRange(1,
    // 12, 5000) puts 5,000 as the extra amount for payments 1 through 12.
    find<QAbstractButton>("btnAddExtra")->click();
    find<QAbstractButton>("rbRangePmts")->click();
    find<TOvcPictureField>("edtFromPmt")->SetAsInteger(from);
    find<TOvcPictureField>("edtToPmt")->SetAsInteger(to);
    find<TMoneyEdit>("edtExtraAmount")->SetTextAsFloat(amount);
    find<QAbstractButton>("btnRecalcExtra")->click();
    QCoreApplication::processEvents();
  }
  QToolButton* chartButton = nullptr;
};

TEST_F(ChartWindow, CommandIsEnabledOnlyOnPagesWithAChart) {
  // The tool tip is the status tip with the shortcut added in parentheses.
  EXPECT_EQ(chartButton->statusTip(), "Display Chart ...");
  EXPECT_EQ(chartButton->toolTip(), "Display Chart ... (Ctrl+G)");
  EXPECT_FALSE(chartButton->isEnabled()) << "at start, on the welcome page";
  const struct {
    const char* key;
    bool chart;
  } pages[] = {{"Menu", false}, {"QC", false},  {"RC", false},           {"TB", false},
               {"Amort", true}, {"LC", true},   {"FV", true},            {"Depreciation", true},
               {"ROR", false},  {"DCF", true},  {"pgCapRate", false},    {"Welcome", false}};
  // Each page is shown in turn, so every check reads the button state that belongs to that page
  // rather than to the previous one.
  for (const auto& p : pages) {
    window->ShowPageByKey(p.key);
    EXPECT_EQ(chartButton->isEnabled(), p.chart) << p.key;
  }
}

TEST_F(ChartWindow, KeyIsUsedByNoMenuItemOrOtherShortcut) {
  const QKeySequence key(Qt::CTRL | Qt::Key_G);
  // No QAction may carry Ctrl+G, or it would compete with the single QShortcut counted below. The
  // bool comparison adds 1 per match.
  for (const QAction* a : window->findChildren<QAction*>()) EXPECT_NE(a->shortcut(), key) << a->objectName().toStdString();
  int uses = 0;
  for (const QShortcut* s : window->findChildren<QShortcut*>()) uses += s->key() == key;
  EXPECT_EQ(uses, 1);
  // No caption offers Ctrl+G either: the menus' accelerators are Alt+letter only.
  window->ShowPageByKey("QC");
  QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(window->ChartWindow(), nullptr) << "no chart on a page without one";
}

TEST_F(ChartWindow, OpensBesideTheWindowAndFollowsThePage) {
  samplePage("Amort");
  TfrmChart* chart = openChart();
  ASSERT_NE(chart, nullptr);
  // The chart is visible while no modal widget exists, so the main window keeps taking input
  // beside it.
  EXPECT_TRUE(chart->isVisible());
  EXPECT_FALSE(chart->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(chart->windowTitle(), "Chart - Amortization Schedules");
  EXPECT_TRUE(figures().contains("Monthly payment $786.70")) << figures().toStdString();

  const struct {
    const char* key;
    const char* title;
    const char* figure;
  } follow[] = {
      {"DCF", "Chart - Net Present Values", "Rate 1 5.000%: $129,493.05"},
      {"FV", "Chart - Future Values", "Scenario 5: $22,956.86 after 60 months"},
      {"LC", "Chart - Loan Comparisons", "Loan 2 total paid $213,090.57"},
      {"Depreciation", "Chart - Depreciation Calculator", "Total depreciated $7,500.00"},
  };
  // The same window, never reopened, retitles itself and refills its figures as each page with a
  // chart is shown.
  for (const auto& f : follow) {
    samplePage(f.key);
    EXPECT_EQ(chart->windowTitle(), f.title);
    EXPECT_TRUE(figures().contains(f.figure)) << f.key << ": " << figures().toStdString();
  }
  // On a page without a chart the window stays open but shows an empty-chart text, and printing is
  // disabled.
  window->ShowPageByKey("QC");
  EXPECT_EQ(chart->View()->Shown().emptyText, "This page has no chart");
  EXPECT_FALSE(chart->findChild<QPushButton*>("btnChartPrint")->isEnabled());
}

TEST_F(ChartWindow, ClosingAndOpeningAgainKeepsTheWindow) {
  samplePage("LC");
  TfrmChart* chart = openChart();
  // Ctrl+G pressed inside the chart hands activation back to the main window without hiding the
  // chart.
  QTest::keyClick(chart, Qt::Key_G, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitForWindowActive(window.get())) << "Ctrl+G goes back to the main window";
  EXPECT_TRUE(chart->isVisible());
  chart->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(chart));
  chart->close();
  EXPECT_FALSE(chart->isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(window.get())) << "the keyboard is back in the main window";
  // Reopening after close returns the same pointer, so closing hides the window rather than
  // destroying it.
  EXPECT_EQ(openChart(), chart);
  EXPECT_TRUE(chart->isVisible());
}

TEST_F(ChartWindow, RedrawsOncePerRecalculation) {
  samplePage("LC");
  TfrmChart* chart = openChart();
  const int before = chart->Redraws();
  LoanComparisonPage* page = window->LoanComparisons();
  page->RowFields(1).loan->SetTextAsFloat(200000);
  // Two calculations leave the count unchanged until the event loop runs, and then it rises by
  // exactly one. Redraws are therefore queued and merged.
  page->CalcLC();
  page->CalcLC();  // two calculations in one turn of the event loop draw once
  EXPECT_EQ(chart->Redraws(), before);
  QCoreApplication::processEvents();
  EXPECT_EQ(chart->Redraws(), before + 1);
  // The expected total is exactly twice the sample's $213,090.57 checked in the follow-the-page
  // test.
  EXPECT_TRUE(figures().contains("Loan 2 total paid $426,181.14")) << figures().toStdString();
  chart->close();
  // Recalculating after close must not draw, so the count stays at before + 1.
  page->CalcLC();
  QCoreApplication::processEvents();
  EXPECT_EQ(chart->Redraws(), before + 1) << "a closed window draws nothing";
}

TEST_F(ChartWindow, PrepaymentsShowTheirSaving) {
  samplePage("Amort");
  TfrmChart* chart = openChart();
  EXPECT_FALSE(figures().contains("Interest saved"));
  applyRange(1, 12, 5000);
  const TChart& shown = chart->View()->Shown();
  // Prepayments add a fourth series, the balance without them, for comparison, and savings lines
  // appear in the figures.
  ASSERT_EQ(shown.series.size(), 4u);
  EXPECT_EQ(shown.series[3].name, "Balance without prepayments");
  EXPECT_TRUE(figures().contains("Interest saved $")) << figures().toStdString();
  EXPECT_TRUE(figures().contains("Months saved ")) << figures().toStdString();
  // Removing the prepayments and letting events run takes the savings lines away again, so the
  // figures track the current prepayments.
  find<QAbstractButton>("btnRemove")->click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(figures().contains("Interest saved"));
}

TEST_F(ChartWindow, AnnualViewDrawsTheYearsAsBars) {
  sampleLoanFrom2000();
  TfrmChart* chart = openChart();
  QPushButton* view = chart->findChild<QPushButton*>("btnChartView");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  view->click();
  // 360 monthly payments make 360 / 12 = 30 yearly categories, one bar per year.
  EXPECT_EQ(chart->View()->Shown().categories.size(), 30u);
  samplePage("FV");
  // The view toggle exists only for the amortization chart and hides when another page is shown.
  EXPECT_FALSE(view->isVisible());
}

TEST_F(ChartWindow, ArrowKeysReadOutExactValues) {
  sampleLoanFrom2000();
  TfrmChart* chart = openChart();
  TChartView* view = chart->View();
  QTest::keyClick(view, Qt::Key_Home);
  // The figures are consistent: principal $57.53 plus interest $729.17 is the $786.70 payment, and
  // 100,000 − 57.53 = 99,942.47.
  EXPECT_EQ(chart->Readout()->text(),
            "Payment 1, Jan 2000: balance $99,942.47, principal so far $57.53, interest so far $729.17");
  QTest::keyClick(view, Qt::Key_PageDown);
  QTest::keyClick(view, Qt::Key_Left);
  EXPECT_TRUE(chart->Readout()->text().startsWith("Payment 12, Dec 2000: balance $99,281.23"))
      << chart->Readout()->text().toStdString();
  QTest::keyClick(view, Qt::Key_End);
  // The last balance, $0.97, is the rounding remainder that an exact readout shows rather than
  // hiding it.
  EXPECT_TRUE(chart->Readout()->text().startsWith("Payment 360, Dec 2029: balance $0.97"));
  QTest::keyClick(view, Qt::Key_Right);  // stays on the last payment
  EXPECT_TRUE(chart->Readout()->text().startsWith("Payment 360,"));
}

TEST_F(ChartWindow, PointerReadsOutThePaymentUnderIt) {
  sampleLoanFrom2000();
  TfrmChart* chart = openChart();
  TChartView* view = chart->View();
  // A fixed size gives the plot area a definite middle. The centre is mapped from chart
  // coordinates to the scene and then to the view.
  view->resize(640, 420);
  QCoreApplication::processEvents();
  const QRectF plot = view->chart()->plotArea();
  const QPoint middle = view->mapFromScene(view->chart()->mapToScene(plot.center()));
  QMouseEvent move(QEvent::MouseMove, QPointF(middle), QPointF(view->viewport()->mapToGlobal(middle)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  // The move is sent to the viewport, because a graphics view receives mouse events there.
  QCoreApplication::sendEvent(view->viewport(), &move);
  const QString text = chart->Readout()->text();
  ASSERT_TRUE(text.startsWith("Payment ")) << text.toStdString();
  // The 8 is the length of "Payment ". For "Payment 180, Jun 2014" the comma is at 11, so mid(8,
  // 3) yields "180". The tolerance of 3 absorbs pixel rounding.
  const int payment = text.mid(8, text.indexOf(',') - 8).toInt();
  EXPECT_NEAR(payment, 180, 3) << text.toStdString();  // the middle of 0 to 360
  EXPECT_TRUE(text.contains("interest so far $"));
}

TEST_F(ChartWindow, AssistiveTechnologyReadsTitleDescriptionAndFigures) {
  samplePage("DCF");
  TfrmChart* chart = openChart();
  // Object names and accessible names are checked together, because assistive tools and these
  // tests find widgets by them.
  EXPECT_EQ(chart->objectName(), "frmChart");
  EXPECT_EQ(chart->accessibleName(), "Chart");
  TChartView* view = chart->View();
  EXPECT_EQ(view->objectName(), "chvChart");
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(view);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), "Net present value by discount rate");
  EXPECT_TRUE(a->text(QAccessible::Description).contains("present value of the thirty cash flows"));
  QAccessibleInterface* f = QAccessible::queryAccessibleInterface(chart->Figures());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(chart->Figures()->objectName(), "lblChartFigures");
  EXPECT_EQ(chart->Figures()->accessibleName(), "Key figures");
  EXPECT_TRUE(chart->Figures()->text().contains("No rate of return"));
  EXPECT_EQ(chart->Readout()->accessibleName(), "Values at the pointer");
}

TEST_F(ChartWindow, BadInputDrawsOrSaysNothingToChart) {
  samplePage("Amort");
  TfrmChart* chart = openChart();
  // With 32767 payments the chart still draws. Its drawn points are bounded by a multiple of the
  // view's pixel width, not by the payment count.
  find<TOvcPictureField>("edtNumPmts")->SetAsInteger(32767);
  find<QPushButton>("btnCalculate")->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(chart->View()->Shown().emptyText.empty());
  EXPECT_LE(chart->View()->PointsDrawn(), 4 * 4 * chart->View()->width()) << "lines thinned to the pixels";
  // A zero amount gives the readout "Nothing to chart" and disables printing. The empty log shows
  // that neither case raised a message.
  find<TMoneyEdit>("edtMortAmt")->SetTextAsFloat(0);
  find<QPushButton>("btnCalculate")->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(chart->Readout()->text(), "Nothing to chart");
  EXPECT_FALSE(chart->findChild<QPushButton*>("btnChartPrint")->isEnabled());
  EXPECT_TRUE(log.entries.empty());
}

// Each chart page given what breaks arithmetic: the page may refuse it with its message,
// the chart still draws (or says there is nothing to chart), with no "nan" anywhere.
TEST_F(ChartWindow, EveryChartPageTakesBadInput) {
  // Each case pairs a page key with a function that spoils its inputs and then calls that page's
  // calculation directly, inside Guarded, instead of clicking a button.
  const struct {
    const char* key;
    std::function<void(TfrmMain&)> spoil;
  } cases[] = {
      {"Amort",
       [](TfrmMain& w) {
         w.findChild<TMoneyEdit*>("edtIRate")->SetTextAsFloat(-99);
         w.findChild<TOvcPictureField*>("edtNumPmts")->SetAsInteger(32767);
         Guarded([&w] { w.Amortization()->CalcAmortization(); });
       }},
      {"Amort",
       [](TfrmMain& w) {
         w.findChild<TMoneyEdit*>("edtIRate")->SetTextAsFloat(-99);
         Guarded([&w] { w.Amortization()->CalcAmortization(); });
       }},
      {"Depreciation",
       [](TfrmMain& w) {
         w.Depreciation()->edtDepreciationPeriod()->SetValue(32767);
         w.Depreciation()->edtSalvageValue()->SetTextAsFloat(500000);  // above the cost
         Guarded([&w] { w.Depreciation()->CalcDepreciation(); });
       }},
      {"FV",
       [](TfrmMain& w) {
         w.FutureValues()->RowFields(0).rate->SetTextAsFloat(-99);
         // A billion months and a compounding text the field may not list test sizes and choices
         // beyond the usual ones.
         w.FutureValues()->RowFields(1).months->SetValue(1e9);
         w.FutureValues()->RowFields(2).compounding->SetText("Weekly");
         Guarded([&w] { w.FutureValues()->CalcFV(nullptr); });
       }},
      {"DCF",
       [](TfrmMain& w) {
         w.NetPresentValues()->DiscountRate(0)->SetTextAsFloat(-99);
         w.NetPresentValues()->DiscountRate(1)->SetTextAsFloat(-150);
         w.NetPresentValues()->CashFlow(1)->SetTextAsFloat(-500000);
         Guarded([&w] { w.NetPresentValues()->CalcDCF(nullptr); });
       }},
      {"LC",
       [](TfrmMain& w) {
         w.LoanComparisons()->RowFields(0).interest->SetTextAsFloat(-1300);
         w.LoanComparisons()->RowFields(1).loan->SetTextAsFloat(0);
         Guarded([&w] { w.LoanComparisons()->CalcLC(); });
       }},
  };
  samplePage("Amort");
  // One chart window is opened and kept across all cases, so every case also tests that window
  // following the page.
  TfrmChart* chart = openChart();
  for (const auto& c : cases) {
    // The sample reset before each spoil keeps one case's bad values from carrying into the next.
    samplePage(c.key);
    c.spoil(*window);
    QCoreApplication::processEvents();
    const TChart& shown = chart->View()->Shown();
    EXPECT_TRUE(shown.emptyText.empty() || shown.emptyText == "Nothing to chart") << c.key << ": " << shown.emptyText;
    for (const QString& text : {figures(), chart->Readout()->text(), view_text(shown)}) {
      EXPECT_FALSE(text.contains("nan", Qt::CaseInsensitive)) << c.key << ": " << text.toStdString();
      // Checked case-sensitively, unlike "nan", so text containing "Inf" with a capital letter is
      // not counted.
      EXPECT_FALSE(text.contains("inf", Qt::CaseSensitive)) << c.key << ": " << text.toStdString();
    }
    // The y limits must be finite as well, since they set the scale even where no label prints
    // them.
    EXPECT_TRUE(std::isfinite(shown.y.min) && std::isfinite(shown.y.max)) << c.key;
  }
}

// ---- print and save --------------------------------------------------------------------------

QString pdfText(const QString& file) {
  QProcess p;
  // Runs the external pdftotext with layout kept, writing to standard output. If the tool is
  // absent or fails, the result is empty and every contains check on it fails.
  p.start("pdftotext", {"-layout", file, "-"});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(ChartWindow, PrintsAOnePageReportWithTheCommonHeaderAndFooter) {
  samplePage("Amort");
  TfrmChart* chart = openChart();
  // Records every report preview produced while it exists; exactly one is expected from the click.
  ReportPreviewRecorder previews;
  chart->findChild<QPushButton*>("btnChartPrint")->click();
  ASSERT_EQ(previews.previews.size(), 1u);
  const TPageDescription& d = previews.previews[0].pages;
  ASSERT_EQ(d.pages.size(), 1u);
  const std::string page = d.PageText(0);
  for (const char* text : {"Amortization: balance month by month", "Quorvane", "ZEB Devovederi Dunmarrow, 2.1.02",
                           "Monthly payment $786.70", "NO WARRANTY"})
    EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
  int pictures = 0;
  // Only picture items holding a picture are counted, and exactly one is expected: the chart
  // image.
  for (const TPageItem& item : d.pages[0].items) pictures += item.kind == TPageItem::Kind::Picture && item.picture;
  EXPECT_EQ(pictures, 1);
}

TEST_F(ChartWindow, SavesAsPdfPngAndSvg) {
  samplePage("Depreciation");
  TfrmChart* chart = openChart();
  // QTemporaryDir replaces the XXXXXX with a unique name and deletes the directory when it goes
  // out of scope.
  QTemporaryDir dir(QDir::tempPath() + "/chart-XXXXXX");
  ASSERT_TRUE(dir.isValid());
  // The format follows the file extension. Each save is checked by reading the file back with an
  // independent reader: pdftotext, QImage, or the raw SVG text.
  ASSERT_TRUE(chart->SaveAs(dir.filePath("chart.pdf")));
  const QString pdf = pdfText(dir.filePath("chart.pdf"));
  EXPECT_TRUE(pdf.contains("Depreciation: book value year by year")) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains("Total depreciated $7,500.00"));
  EXPECT_TRUE(pdf.contains("Quorvane"));

  ASSERT_TRUE(chart->SaveAs(dir.filePath("chart.png")));
  const QImage png(dir.filePath("chart.png"));
  EXPECT_GE(png.width(), 1800);
  EXPECT_FALSE(png.isNull());

  ASSERT_TRUE(chart->SaveAs(dir.filePath("chart.svg")));
  QFile svg(dir.filePath("chart.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QByteArray content = svg.readAll();
  EXPECT_TRUE(content.contains("<svg"));
  EXPECT_TRUE(content.contains("Book value"));

  // An unsupported extension makes SaveAs return false. The single log entry shows that only this
  // failed save was logged, not the three successful ones.
  EXPECT_FALSE(chart->SaveAs(dir.filePath("chart.bmp")));
  ASSERT_EQ(log.entries.size(), 1u);
}

}  // namespace
}  // namespace zeb::test
