// Printing on a real print server of the test's own (tests/ui/PrintServer.h):
// the printer chosen in "Print Setup..." gets the jobs that the preview's Print
// sends, on US Letter whatever the printer's own default, and on any other
// paper or orientation every page arrives whole, footer and disclaimer
// included. The jobs are read back from the files the server keeps.
#include <QAction>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include "PrintServer.h"
#include "UiFixture.h"
#include "app/ChartWindow.h"
#include "app/DialogSeam.h"
#include "calculators/LoanComparisonPage.h"
#include "reports/PrintSetupQt.h"
#include "reports/ReportPreviewQt.h"
#include "widgets/Mneyedit.h"

namespace zeb::test {
namespace {

const char *const kDisclaimerEnd =
    "based upon these results."; // the disclaimer's last line

struct PdfFile {
  int pages = 0;
  double width = 0; // points, as the first page lies
  double height = 0;
  QStringList pageTexts;
};

PdfFile readPdf(const QString &file) {
  PdfFile pdf;
  QProcess info;
  info.start("pdfinfo", {file});
  info.waitForFinished(30000);
  const QString out = QString::fromUtf8(info.readAllStandardOutput());
  pdf.pages =
      QRegularExpression(R"(Pages:\s+(\d+))").match(out).captured(1).toInt();
  const auto size =
      QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(out);
  pdf.width = size.captured(1).toDouble();
  pdf.height = size.captured(2).toDouble();
  QProcess text;
  text.start("pdftotext", {"-layout", file, "-"});
  text.waitForFinished(30000);
  pdf.pageTexts = QString::fromUtf8(text.readAllStandardOutput()).split('\f');
  if (!pdf.pageTexts.isEmpty() && pdf.pageTexts.last().trimmed().isEmpty())
    pdf.pageTexts.removeLast();
  return pdf;
}

// Every page of the job holds its whole footer: the program's title, the
// sponsor's address and the disclaimer to its last words.
void expectEveryFooter(const PdfFile &pdf) {
  ASSERT_EQ(pdf.pageTexts.size(), pdf.pages);
  for (int p = 0; p < pdf.pages; ++p) {
    const QString &page = pdf.pageTexts[p];
    for (const char *expected :
         {"ZEB Devovederi Dunmarrow, 2.1.02", "www.quorvane.example",
          "NOTE:", kDisclaimerEnd})
      EXPECT_TRUE(page.contains(expected))
          << expected << " on page " << p + 1 << "\n"
          << page.toStdString();
  }
}

class PrintServerTest : public MainWindowTest {
protected:
  void samples(const char *key) {
    window->ShowPageByKey(key);
    window->Action("mnuResetSamples")->trigger();
    if (QString(key) == "Amort")
      find<QPushButton>("btnCalculate")->click();
  }
  // File, Print Setup...: `choose` sets the dialog up as a user would, then OK.
  void printSetup(const std::function<void(TPrintSetupDialog &)> &choose) {
    setupChoice = choose;
    window->Action("MnuFilePrintSetup")->trigger();
    setupChoice = nullptr;
  }
  // File, Print, and Print in the preview; `inPreview` runs before Print is
  // pressed.
  void printCurrentPage(
      const std::function<void(TPreviewWindow &)> &inPreview = nullptr) {
    previewStep = inPreview;
    QAction *print = window->Action("MnuFilePrint");
    ASSERT_TRUE(print->isEnabled());
    print->trigger();
    previewStep = nullptr;
  }

  PrintServer server; // before the window: its printers are the program's
  std::function<void(TPrintSetupDialog &)> setupChoice;
  std::function<void(TPreviewWindow &)> previewStep;
  DialogRecorder dialogs;
  void SetUp() override {
    MainWindowTest::SetUp();
    dialogs.inspect = [this](QDialog &d) {
      if (auto *setup = qobject_cast<TPrintSetupDialog *>(&d);
          setup && setupChoice) {
        setupChoice(*setup);
        setup->accept();
      } else if (auto *preview = qobject_cast<TPreviewWindow *>(&d)) {
        if (previewStep)
          previewStep(*preview);
        preview->Action("actPrint")->trigger();
      }
    };
  }
};

TEST_F(PrintServerTest, TheChosenPrinterGetsEachReportWholeOnLetter) {
  ASSERT_TRUE(server.Ready());
  printSetup([](TPrintSetupDialog &setup) {
    // The server's printers, its default first chosen; the reports' paper, not
    // the printer's own A4.
    EXPECT_EQ(setup.ChosenPrinter(), "ZEB_Office");
    EXPECT_EQ(setup.ChosenPaper().id(), QPageSize::Letter);
    EXPECT_EQ(setup.ChosenOrientation(), QPageLayout::Portrait);
    EXPECT_TRUE(setup.ChoosePrinter("ZEB_Plans"));
    EXPECT_EQ(setup.ChosenPaper().id(), QPageSize::Letter)
        << "a new printer keeps the chosen paper";
  });
  EXPECT_EQ(window->Printer().printerName(), "ZEB_Plans");

  samples("Amort");
  printCurrentPage();
  const PdfFile schedule = readPdf(server.WaitForJob("ZEB_Plans", 1));
  EXPECT_EQ(schedule.pages, 9);
  EXPECT_DOUBLE_EQ(schedule.width, 612);
  EXPECT_DOUBLE_EQ(schedule.height, 792);
  expectEveryFooter(schedule);
  ASSERT_FALSE(schedule.pageTexts.isEmpty());
  EXPECT_TRUE(
      schedule.pageTexts[0].contains("Loan Amortization Schedule - Monthly"));
  EXPECT_TRUE(schedule.pageTexts.last().contains("$786.70"));

  // A commercial loan in the loan comparison prints whole.
  samples("LC");
  find<TMoneyEdit>("edtLCLoan1")->SetTextAsFloat(250000000);
  window->LoanComparisons()->CalcLC();
  printCurrentPage();
  const PdfFile comparison = readPdf(server.WaitForJob("ZEB_Plans", 2));
  EXPECT_EQ(comparison.pages, 1);
  EXPECT_DOUBLE_EQ(comparison.width, 612);
  EXPECT_DOUBLE_EQ(comparison.height, 792);
  expectEveryFooter(comparison);
  ASSERT_FALSE(comparison.pageTexts.isEmpty());
  EXPECT_TRUE(comparison.pageTexts[0].contains("$250,000,000.00"))
      << comparison.pageTexts[0].toStdString();
  EXPECT_TRUE(server.JobFiles("ZEB_Office").isEmpty())
      << "nothing went to the default printer";
  EXPECT_TRUE(log.informationTexts().isEmpty())
      << log.informationTexts().join("|").toStdString();
}

TEST_F(PrintServerTest, OnOtherPaperOrInLandscapeEveryPageArrivesWhole) {
  ASSERT_TRUE(server.Ready());
  printSetup([](TPrintSetupDialog &setup) {
    setup.ChooseOrientation(QPageLayout::Landscape);
  });
  samples("Amort");
  printCurrentPage([](TPreviewWindow &preview) {
    const TSheetPlacement &shown = preview.View()->Placement();
    EXPECT_DOUBLE_EQ(shown.sheetWidth, 1056)
        << "the preview shows the landscape sheet";
    EXPECT_LT(shown.scale, 0.75);
  });
  const PdfFile landscape = readPdf(server.WaitForJob("ZEB_Office", 1));
  EXPECT_EQ(landscape.pages, 9);
  EXPECT_DOUBLE_EQ(landscape.width, 792);
  EXPECT_DOUBLE_EQ(landscape.height, 612);
  expectEveryFooter(landscape);

  // The Tabulon preview's own page set-up: A4, and the preview follows at once.
  samples("TB");
  printCurrentPage([this](TPreviewWindow &preview) {
    setupChoice = [](TPrintSetupDialog &setup) {
      EXPECT_TRUE(setup.ChoosePaper(QPageSize::A4));
      setup.ChooseOrientation(QPageLayout::Portrait);
    };
    preview.Action("actPageSetup")->trigger();
    setupChoice = nullptr;
    EXPECT_NEAR(preview.View()->Placement().sheetWidth, 595 * 96 / 72.0, 0.5)
        << "A4, as the printer gives it";
    EXPECT_LT(preview.View()->Placement().scale, 1.0);
  });
  const PdfFile a4 = readPdf(server.WaitForJob("ZEB_Office", 2));
  EXPECT_EQ(a4.pages, 1);
  EXPECT_NEAR(a4.width, 595.3, 0.5);
  EXPECT_NEAR(a4.height, 841.9, 0.5);
  expectEveryFooter(a4);
  ASSERT_FALSE(a4.pageTexts.isEmpty());
  EXPECT_TRUE(a4.pageTexts[0].contains("Chart of Monthly Payments"));
  EXPECT_TRUE(log.informationTexts().isEmpty())
      << log.informationTexts().join("|").toStdString();
}

// The chart window's one-page report, picture and all, on the chosen paper: scaled
// whole onto a landscape sheet and onto A4, its figures and footer on the page.
TEST_F(PrintServerTest, TheChartPrintsWholeInLandscapeAndOnA4) {
  ASSERT_TRUE(server.Ready());
  samples("Amort");
  QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
  QCoreApplication::processEvents();
  ASSERT_NE(window->ChartWindow(), nullptr);
  struct Case {
    const char *name;
    QPageSize::PageSizeId paper;
    QPageLayout::Orientation orientation;
    double width, height; // of the job's page, in points
  } cases[] = {
      {"landscape Letter", QPageSize::Letter, QPageLayout::Landscape, 792, 612},
      {"portrait A4", QPageSize::A4, QPageLayout::Portrait, 595.3, 841.9},
  };
  int jobs = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    printSetup([&c](TPrintSetupDialog &setup) {
      EXPECT_TRUE(setup.ChoosePaper(c.paper));
      setup.ChooseOrientation(c.orientation);
    });
    window->ChartWindow()->findChild<QPushButton *>("btnChartPrint")->click();
    const PdfFile job = readPdf(server.WaitForJob("ZEB_Office", ++jobs));
    EXPECT_EQ(job.pages, 1);
    EXPECT_NEAR(job.width, c.width, 0.5);
    EXPECT_NEAR(job.height, c.height, 0.5);
    expectEveryFooter(job);
    ASSERT_FALSE(job.pageTexts.isEmpty());
    for (const char *text : {"Amortization: balance month by month",
                             "Payment date", "Monthly payment $786.70",
                             "Total interest $183,212.97"})
      EXPECT_TRUE(job.pageTexts[0].contains(text))
          << text << "\n" << job.pageTexts[0].toStdString();
  }
  EXPECT_TRUE(log.informationTexts().isEmpty())
      << log.informationTexts().join("|").toStdString();
}

TEST_F(PrintServerTest, AStoppedRefusingOrVanishedPrinterIsToldPlainly) {
  ASSERT_TRUE(server.Ready());
  struct Case {
    const char *name;
    QString program;
    QStringList arguments;
    const char *message;
  } cases[] = {
      {"stopped",
       "cupsdisable",
       {"ZEB_Office"},
       "The printer \"ZEB_Office\" is stopped"},
      {"refusing jobs",
       "cupsreject",
       {"ZEB_Office"},
       "The printer \"ZEB_Office\" is not accepting jobs"},
      {"removed from the server",
       "lpadmin",
       {"-x", "ZEB_Office"},
       "The printer \"ZEB_Office\" is not available"},
  };
  samples("TB");
  printSetup([](TPrintSetupDialog &setup) {
    EXPECT_EQ(setup.ChosenPrinter(), "ZEB_Office");
  });
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    server.Run("cupsenable", {"ZEB_Office"});
    server.Run("cupsaccept", {"ZEB_Office"});
    server.Run(c.program, c.arguments);
    log.entries.clear();
    printCurrentPage();
    ASSERT_EQ(log.informationTexts().size(), 1);
    EXPECT_TRUE(log.informationTexts()[0].startsWith(c.message))
        << log.informationTexts()[0].toStdString();
  }
  EXPECT_TRUE(server.JobFiles("ZEB_Office").isEmpty());
}

} // namespace
} // namespace zeb::test
