// The document commands on a real main window: saving and opening every calculator,
// the current document and the caption, damaged files and failed saves.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/AppInfo.h"
#include "app/FileDialogs.h"
#include "app/Main.h"
#include "calculators/AmortizationPage.h"
#include "calculators/TabulonPage.h"
#include "document/CalculatorDocument.h"
#include "tests/ui/DocumentFixture.h"
#include "widgets/Mneyedit.h"
#include "widgets/PictureField.h"
#include "widgets/RadioGroup.h"
#include "widgets/TextGrid.h"

namespace zeb {
namespace {

// The headline every failure message starts with; headlines are compared against it exactly.
const QString kUnidentified = "An unidentified error has occurred.";

QByteArray readAll(const QString& path) { return test::ReadFileBytes(path); }

// The file ends with a newline, so the split's last element is empty and is dropped. "a\r\nb\r\n"
// gives two lines, each still ending in "\r".
QList<QByteArray> fileLines(const QString& path) {
  QList<QByteArray> lines = readAll(path).split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// Opening WriteOnly truncates the file, so each test document replaces any earlier one completely.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class Document : public test::DocumentWindowTest {
protected:

  // Sample values everywhere, with the schedule built on the Amortization page.
  void samplesWithSchedule() {
    // The schedule is built only while Amortization is shown. Clearing the log afterwards leaves
    // only the messages from the test's own steps.
    window->ShowPageByKey("Amort");
    window->ResetAllToSamples();
    log.entries.clear();
  }
  // The caption uses the bare file name, e.g. "<title> - samples.dmw", while CurrentFileName keeps
  // the absolute path.
  QString caption(const QString& fileName) const { return kAppTitle + " - " + fileName; }
  // The first line of each message: the system's fixed text.
  QStringList headlines() const {
    QStringList out;
    for (const QString& text : log.informationTexts()) out << MessageDisplayText(text).section('\n', 0, 0);
    return out;
  }
  // The reason beneath it (empty when there is none).
  QString reason() const {
    const QStringList texts = log.informationTexts();
    // Returns an empty QString when there was no message, so comparisons fail instead of indexing
    // an empty list.
    return texts.isEmpty() ? QString() : MessageDisplayText(texts.last()).section('\n', 1).trimmed();
  }
};

// ---- round trip -------------------------------------------------------------------------------------

TEST_F(Document, SampleValuesComeBackAfterAResetToZero) {
  samplesWithSchedule();
  const TCalculatorDocument shown = window->GatherDocument();
  // The sample term is 360 payments, one schedule row each.
  ASSERT_EQ(shown.schedule.size(), 360u);
  const int annualRows = window->Amortization()->grdAnnualAmortization()->RowCount();
  saveAs(path("samples.dmw"));
  ASSERT_TRUE(log.entries.empty());
  // 223 value lines plus one line per schedule row: 223 + 360 = 583.
  EXPECT_EQ(fileLines(path("samples.dmw")).size(), 223u + 360u);

  window->ResetAllToZero();
  // The reset must change something; otherwise equality after the open would prove nothing.
  EXPECT_NE(window->GatherDocument(), shown);
  open(path("samples.dmw"));
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(window->GatherDocument(), shown);
  // The yearly grid is built from the schedule that was read, so its row count must match.
  EXPECT_EQ(window->Amortization()->grdAnnualAmortization()->RowCount(), annualRows);
  EXPECT_EQ(window->CurrentFileName(), QFileInfo(path("samples.dmw")).absoluteFilePath());
  EXPECT_EQ(window->windowTitle(), caption("samples.dmw"));
}

TEST_F(Document, PrepaymentsOfTheScheduleSurviveSaveAndOpen) {
  samplesWithSchedule();
  // Adds a one-time prepayment of 5,000 at payment 3 and recalculates the schedule.
  find<QAbstractButton>("btnAddExtra")->click();
  find<QAbstractButton>("rbOnePmt")->click();
  find<TOvcPictureField>("edtFromPmt")->SetAsInteger(3);
  find<TMoneyEdit>("edtExtraAmount")->SetTextAsFloat(5000);
  find<QAbstractButton>("btnRecalcExtra")->click();
  const TTextGrid& grid = *window->Amortization()->grdAmortization();
  ASSERT_EQ(grid.Cell(6, 3), "$5,000.00");
  // The last balance depends on every prepayment, so comparing it after reopening checks the whole
  // schedule.
  const QString lastBalance = grid.Cell(7, grid.RowCount() - 1);
  saveAs(path("prepaid.dmw"));

  window->ShowPageByKey("Menu");
  window->ResetAllToZero();  // drops every prepayment
  open(path("prepaid.dmw"));
  window->ShowPageByKey("Amort");  // the schedule is built again from the opened inputs
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(grid.Cell(6, 3), "$5,000.00");
  EXPECT_EQ(grid.Cell(7, grid.RowCount() - 1), lastBalance);
}

TEST_F(Document, PaymentShownAs786_70IsWrittenAs786_7AndReadBackAs786_70) {
  samplesWithSchedule();
  saveAs(path("p.dmw"));
  const QList<QByteArray> lines = fileLines(path("p.dmw"));
  EXPECT_EQ(lines[77], "786.7\r");
  EXPECT_EQ(lines[74], "100000\r");
  EXPECT_EQ(lines[75], "8.75\r");
  EXPECT_EQ(lines[223], "1 " + window->TodayMonthShort().toLatin1() + " " + QByteArray::number(window->TodayYear()) +
                            " $57.53 $729.17 $57.53 $729.17 $0.00 $99,942.47\r");
  window->ResetAllToZero();
  open(path("p.dmw"));
  // Reading 786.7 back, the field shows two decimals again.
  EXPECT_EQ(find<TOvcPictureField>("edtAmortPayment")->text().trimmed(), "$786.70");
}

TEST_F(Document, AResultTooWideForItsFieldIsSavedWithTheValueItHolds) {
  // A future value beyond the result mask shows as stars; the field still holds it.
  auto* result = find<TOvcPictureField>("edtFV1");
  result->SetAsFloat(5e12);
  // 5e12 goes beyond the field's mask, so the text starts with stars while the field holds the
  // value.
  ASSERT_TRUE(result->text().trimmed().startsWith('*'));
  saveAs(path("wide.dmw"));
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(fileLines(path("wide.dmw"))[133], "5000000000000\r");

  window->ResetAllToZero();
  open(path("wide.dmw"));
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(result->AsFloat(), 5e12);
  EXPECT_EQ(window->CurrentFileName(), QFileInfo(path("wide.dmw")).absoluteFilePath());
}

TEST_F(Document, NoScheduleMakes223LinesAndOpensToTheHeadingRowOnly) {
  saveAs(path("zero.dmw"));  // on the welcome page: no schedule was built

  // Only the 223 value lines; no schedule rows follow.
  EXPECT_EQ(fileLines(path("zero.dmw")).size(), 223u);
  open(path("zero.dmw"));
  // The grid keeps just its heading row, whose first cell is "PMT".
  EXPECT_EQ(window->Amortization()->grdAmortization()->RowCount(), 1);
  EXPECT_EQ(window->Amortization()->grdAmortization()->Cell(0, 0), "PMT");
}

TEST_F(Document, OpeningOnTheSchedulePageRecomputesTheSchedule) {
  samplesWithSchedule();
  TCalculatorDocument document = window->GatherDocument();
  document.SetInteger("edtNumPmts", 12);  // the rows of the file are those of 360 payments
  writeFile(path("twelve.dmw"), QByteArray::fromStdString(WriteDocument(document)));
  open(path("twelve.dmw"));
  // The Amortization page is shown when the file opens, so the file's 360 rows give way to a new
  // schedule of 12 rows plus the heading: 13.
  EXPECT_EQ(window->Amortization()->grdAmortization()->RowCount(), 13);
}

TEST_F(Document, SeventyPaymentsMake293LinesAndA71RowGrid) {
  samplesWithSchedule();
  // CalcAmortization rebuilds the schedule for 70 payments before saving.
  find<TOvcPictureField>("edtNumPmts")->SetAsInteger(70);
  window->Amortization()->CalcAmortization();
  saveAs(path("seventy.dmw"));
  // 223 + 70 = 293 lines. After reopening, 70 rows plus the heading make 71.
  EXPECT_EQ(fileLines(path("seventy.dmw")).size(), 293u);
  window->ShowPageByKey("Menu");
  window->ResetAllToZero();
  open(path("seventy.dmw"));
  EXPECT_EQ(window->Amortization()->grdAmortization()->RowCount(), 71);
}

TEST_F(Document, ChoicesAreSetAsAUsersChoiceAndHiddenGroupsKeepTheirs) {
  window->ShowPageByKey("TB");
  TabulonPage* tb = window->Tabulon();
  // The window holds loan step 1 before gathering, so a loaded 3 could be told apart from the kept
  // 1.
  tb->rgLoan()->SetItemIndex(1);
  TCalculatorDocument document = window->GatherDocument();
  document.SetReal("edtLoan", 100000);
  document.SetReal("edtInterest", 8.75);
  document.SetInteger("edtTerm", 360);
  document.SetReal("edtPayment", 786.7);
  document.SetInteger("rgCalculate", 1);  // loan amounts: the loan step group hides
  document.SetInteger("rgLoan", 3);
  document.SetInteger("rgPayments", 2);
  writeFile(path("tb.dmw"), QByteArray::fromStdString(WriteDocument(document)));
  open(path("tb.dmw"));
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(tb->TabulonMode(), 1);
  EXPECT_EQ(tb->rgCalculate()->ItemIndex(), 1);
  // The file's calculate choice hides rgLoan. It keeps the 1 it held rather than the file's 3,
  // while the visible rgPayments takes the file's 2.
  EXPECT_EQ(tb->rgLoan()->ItemIndex(), 1) << "hidden group keeps its choice";
  EXPECT_EQ(tb->rgPayments()->ItemIndex(), 2);
  EXPECT_FALSE(tb->grdTB()->Cell(1, 1).isEmpty()) << "the grid was recomputed";
}

TEST_F(Document, OpeningOnTheCapitalizationPageSolvesAsTheFileChose) {
  window->ShowPageByKey("pgCapRate");
  TCalculatorDocument document = window->GatherDocument();
  document.SetReal("edtCRValue1", 2000000);
  document.SetReal("edtCRCapitalizationRate1", 8.5);
  // On opening, the income is solved again: 2,000,000 × 8.5% = 170,000 replaces the stale 1.
  document.SetReal("edtCRNetOperatingIncome1", 1);  // a stale result: recomputed on opening
  document.SetInteger("rgCapRateSolveFor", 0);      // solve for the income
  writeFile(path("cap.dmw"), QByteArray::fromStdString(WriteDocument(document)));
  open(path("cap.dmw"));
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(window->GatherDocument().Integer("rgCapRateSolveFor"), 0);
  EXPECT_EQ(window->GatherDocument().Real("edtCRNetOperatingIncome1"), 170000);
}

// ---- the current document and the caption -------------------------------------------------------

TEST_F(Document, SaveWithoutADocumentAsksForANameThenWritesThereWithoutAsking) {
  dialogs.answers.push_back(path("first"));  // no extension: ".dmw" is added
  save();
  // Exactly one dialog: a save request that starts from "untitled.dmw".
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_TRUE(dialogs.requests[0].save);
  EXPECT_EQ(dialogs.requests[0].startName, "untitled.dmw");
  EXPECT_EQ(dialogs.requests[0].filter, "Devovederi Dunmarrow File (*.dmw)");
  EXPECT_TRUE(QFile::exists(path("first.dmw")));
  EXPECT_EQ(window->CurrentFileName(), QFileInfo(path("first.dmw")).absoluteFilePath());
  EXPECT_EQ(window->windowTitle(), caption("first.dmw"));

  // Deleting the file shows that the second Save writes to the remembered name without a dialog.
  QFile::remove(path("first.dmw"));
  save();
  EXPECT_EQ(dialogs.requests.size(), 1u) << "no second question";
  EXPECT_TRUE(QFile::exists(path("first.dmw")));
}

TEST_F(Document, OpenASaveAsBSaveWritesBAndClosingNamesB) {
  saveAs(path("a.dmw"));
  open(path("a.dmw"));
  // The Open dialog starts from the "*.dmw" pattern, not from the current name.
  ASSERT_EQ(dialogs.requests.back().startName, "*.dmw");
  const QByteArray a = readAll(path("a.dmw"));
  saveAs(path("b.dmw"));
  samplesWithSchedule();
  save();
  // After Save As b.dmw, Save writes b.dmw; a.dmw keeps the bytes it had.
  EXPECT_EQ(readAll(path("a.dmw")), a);
  EXPECT_EQ(fileLines(path("b.dmw")).size(), 223u + 360u);
  EXPECT_EQ(window->windowTitle(), caption("b.dmw"));

  // confirmAnswer false answers the close question with no. The question names the current
  // document's absolute path.
  log.confirmAnswer = false;
  window->close();
  ASSERT_FALSE(log.entries.empty());
  EXPECT_EQ(log.entries[0].text, "Save changes to " + QFileInfo(path("b.dmw")).absoluteFilePath());
}

TEST_F(Document, CloseResetsOnlyTheCaption) {
  samplesWithSchedule();
  saveAs(path("c.dmw"));
  // Close resets only the caption. The name and values stay, so a later Save still targets c.dmw.
  window->mnuFileCloseClick();
  EXPECT_EQ(window->windowTitle(), kAppTitle);
  EXPECT_EQ(window->CurrentFileName(), QFileInfo(path("c.dmw")).absoluteFilePath());
  EXPECT_EQ(window->GatherDocument().Real("edtMortAmt"), 100000);
  window->ShowPageByKey("Menu");
  window->ResetAllToZero();
  save();
  // 223 lines: the zeroed values without a schedule replaced the 583-line sample file.
  EXPECT_EQ(fileLines(path("c.dmw")).size(), 223u) << "Save still writes the closed document";
  EXPECT_EQ(window->windowTitle(), kAppTitle) << "Save leaves the caption";
}

TEST_F(Document, ANameThatDoesNotExistChangesOnlyTheCaption) {
  samplesWithSchedule();
  const TCalculatorDocument before = window->GatherDocument();
  // For a missing name the Open path shows no message; it only puts the name in the caption.
  open(path("missing.dmw"));
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(window->windowTitle(), caption("missing.dmw"));
  // Nothing was saved in this test, so the name stays empty: the missing file never becomes
  // current.
  EXPECT_TRUE(window->CurrentFileName().isEmpty());
  EXPECT_EQ(window->GatherDocument(), before);
}

TEST_F(Document, OpeningANamedFileTellsWhetherItIsNowCurrent) {
  saveAs(path("named.dmw"));
  // Clears the current name so each call below shows whether it sets one.
  window->SetCurrentFileName(QString());
  // A single line, far short of the 223 every document needs.
  writeFile(path("broken.dmw"), "1\r\n");
  // A missing file returns false, yet its name still reaches the caption.
  EXPECT_FALSE(window->OpenDocumentFile(path("absent.dmw")));
  EXPECT_EQ(window->windowTitle(), caption("absent.dmw"));
  EXPECT_FALSE(window->OpenDocumentFile(path("broken.dmw")));
  EXPECT_EQ(headlines(), QStringList{kUnidentified});
  EXPECT_EQ(reason(), path("broken.dmw") + " is not a calculator document: it has only 1 line of the 223 every "
                                           "document has.");
  EXPECT_TRUE(window->CurrentFileName().isEmpty());
  // Only the readable document returns true and becomes current, by absolute path.
  EXPECT_TRUE(window->OpenDocumentFile(path("named.dmw")));
  EXPECT_EQ(window->CurrentFileName(), QFileInfo(path("named.dmw")).absoluteFilePath());
  EXPECT_EQ(window->windowTitle(), caption("named.dmw"));
}

TEST_F(Document, ADocumentFromTheCommandLineOpensOrSaysItCannot) {
  samplesWithSchedule();
  saveAs(path("shell.dmw"));
  window->ShowPageByKey("Menu");
  window->ResetAllToZero();
  const TCalculatorDocument zero = window->GatherDocument();
  // Unlike the Open dialog, a missing file named on the command line gets a message: "<path> does
  // not exist."
  window->OpenDocumentFromShell(path("nowhere.dmw"));
  EXPECT_EQ(headlines(), QStringList{kUnidentified});
  EXPECT_EQ(reason(), path("nowhere.dmw") + " does not exist.");
  EXPECT_EQ(window->GatherDocument(), zero);
  log.entries.clear();
  window->OpenDocumentFromShell(path("shell.dmw"));
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(window->GatherDocument().Real("edtMortAmt"), 100000);
  EXPECT_EQ(window->windowTitle(), caption("shell.dmw"));
}

TEST_F(Document, CancelledOpenStillResetsTheCaption) {
  saveAs(path("d.dmw"));
  window->Action("MnuFileOpen")->trigger();  // no answer: cancelled
  // Even a cancelled Open resets the caption to the bare title, while the current name stays
  // d.dmw.
  EXPECT_EQ(window->windowTitle(), kAppTitle);
  EXPECT_EQ(window->CurrentFileName(), QFileInfo(path("d.dmw")).absoluteFilePath());
}

TEST_F(Document, ClosingWithYesSavesTheCurrentDocument) {
  saveAs(path("e.dmw"));
  samplesWithSchedule();
  // confirmAnswer true answers yes, so closing saves the samples to e.dmw: 583 lines.
  log.confirmAnswer = true;
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(fileLines(path("e.dmw")).size(), 223u + 360u);
}

// ---- failures ---------------------------------------------------------------------------------------

struct DamagedCase {
  const char* name;
  std::function<QByteArray(QByteArray)> damage;
  // The expected reason leaves out the path prefix and the period; the loop adds both.
  const char* reason;  // what the message says beneath its first line, between the file's name and the period
};

// Lines count from 1. Each replaced line gets its "\r" back so the "\r\n" endings stay intact.
QByteArray replaceLine(QByteArray bytes, int line, const QByteArray& text) {
  QList<QByteArray> lines = bytes.split('\n');
  lines[line - 1] = text + "\r";
  return lines.join('\n');
}

TEST_F(Document, ADamagedFileShowsTheMessageAndChangesNothing) {
  samplesWithSchedule();
  saveAs(path("good.dmw"));
  // The same good bytes feed every case, so the damage is the only difference from a valid file.
  const QByteArray good = readAll(path("good.dmw"));
  const DamagedCase cases[] = {
      {"word_on_line_2", [](QByteArray b) { return replaceLine(b, 2, "hundred"); },
       " is not a calculator document: line 2 (Loan) \"hundred\" is not a number"},
      {"word_on_the_last_value_line", [](QByteArray b) { return replaceLine(b, 223, "many"); },
       " is not a calculator document: line 223 (edtNPV5) \"many\" is not a number"},
      {"222_lines", [](QByteArray b) { return b.split('\n').mid(0, 222).join('\n') + '\n'; },
       " is not a calculator document: it has only 222 lines of the 223 every document has"},
      {"integer_beyond_32_bits", [](QByteArray b) { return replaceLine(b, 80, "99999999999"); },
       " is not a calculator document: line 80 (edtYear) \"99999999999\" is not a whole number of at most ten "
       "digits"},
      {"term_too_wide_for_its_field", [](QByteArray b) { return replaceLine(b, 77, "2147483647"); },
       " is not a calculator document: line 77 (edtNumPmts) 2147483647 is too large for its field"},
      {"tabulon_term_too_wide_for_its_field", [](QByteArray b) { return replaceLine(b, 69, "-2147483647"); },
       " is not a calculator document: line 69 (edtTerm) -2147483647 is too large for its field"},
      {"loan_step_that_is_no_choice", [](QByteArray b) { return replaceLine(b, 72, "-1"); },
       " is not a calculator document: line 72 (rgLoan) \"-1\" is none of the 9 choices of its group"},
      {"schedule_amount_unreadable",
       [](QByteArray b) { return replaceLine(b, 230, "7 Jul 2000 $x $y $z $w $0.00 $1"); },
       " is not a calculator document: its schedule has a month or an amount that is not one, so its yearly "
       "totals cannot be built"},
      {"binary", [](QByteArray) { return QByteArray("\x7F" "ELF\x00\x01\x02", 7); },
       " is not a calculator document: it has only 1 line of the 223 every document has"},
      {"empty", [](QByteArray) { return QByteArray(); },
       " is not a calculator document: it has only 0 lines of the 223 every document has"},
      // Values that read as numbers but that no field or page could take.
      {"money_too_wide_for_its_field", [](QByteArray b) { return replaceLine(b, 10, "1E300"); },
       " is not a calculator document: line 10 (edtLA) 1E300 is too large for its field"},
      {"points_too_wide_for_their_field", [](QByteArray b) { return replaceLine(b, 84, "1e308"); },
       " is not a calculator document: line 84 (edtLCPoints1) 1E308 is too large for its field"},
      {"months_too_wide_for_their_field", [](QByteArray b) { return replaceLine(b, 151, "1e12"); },
       " is not a calculator document: line 151 (edtFVn4) 1000000000000 is too large for its field"},
      {"months_text_that_is_no_number", [](QByteArray b) { return replaceLine(b, 133, "nan"); },
       " is not a calculator document: line 133 (edtFVn1) \"nan\" is not a number"},
      {"term_outside_its_range", [](QByteArray b) { return replaceLine(b, 77, "50000"); },
       " is not a calculator document: line 77 (edtNumPmts) 50000 is outside the field's range, -32768 to "
       "32767"},
      {"depreciation_period_its_page_refuses", [](QByteArray b) { return replaceLine(b, 161, "32768"); },
       " is not a calculator document: line 161 (edtDepreciationPeriod) \"32768\" is more than the largest "
       "value its page takes, 32767"},
      {"payment_number_that_is_no_number",
       [](QByteArray b) { return replaceLine(b, 230, "nan Jul 2000 $1.00 $1.00 $1.00 $1.00 $0.00 $1.00"); },
       " is not a calculator document: schedule line 230 has the payment number \"nan\", which is not a number"},
      {"payment_number_run_into_its_month",
       [](QByteArray b) { return replaceLine(b, 230, "13Nov 2000 $1.00 $1.00 $1.00 $1.00 $0.00 $1.00"); },
       " is not a calculator document: schedule line 230 has the payment number \"13Nov\", which is not a "
       "number"},
      {"prepayment_that_is_no_amount",
       [](QByteArray b) { return replaceLine(b, 230, "7 Jul 2000 $1.00 $1.00 $1.00 $1.00 lots $1.00"); },
       " is not a calculator document: schedule line 230 has the prepayment \"lots\", which is not an amount"},
  };
  // good.dmw became current on the Save As. Every refused open must leave it current.
  const QString current = window->CurrentFileName();
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Zeroing before each case means before holds zeroes, so any partly applied file would show.
    window->ResetAllToZero();
    const TCalculatorDocument before = window->GatherDocument();
    writeFile(path("bad.dmw"), c.damage(good));
    log.entries.clear();
    open(path("bad.dmw"));
    EXPECT_EQ(headlines(), QStringList{kUnidentified});
    // Compared as std::string so a mismatch prints both texts.
    EXPECT_EQ(reason().toStdString(), (path("bad.dmw") + c.reason + ".").toStdString());
    EXPECT_EQ(window->GatherDocument(), before);
    EXPECT_EQ(window->CurrentFileName(), current);
    // After a refused open, the caption is the bare title, not good.dmw and not bad.dmw.
    EXPECT_EQ(window->windowTitle(), kAppTitle);
  }
}

TEST_F(Document, AFailedSaveKeepsThePreviousFileTheCaptionAndTheDocument) {
  samplesWithSchedule();
  saveAs(path("keep.dmw"));
  const QByteArray kept = readAll(path("keep.dmw"));
  const QString title = window->windowTitle();

  // A month text the document's code page cannot hold: nothing is written.
  window->findChild<QComboBox*>("cbMonth")->setEditText(QString::fromUtf8("\xC5\x8A" "an"));
  save();
  EXPECT_EQ(headlines(), QStringList{kUnidentified});
  // The reason names the current file with " cannot be saved: ", and keep.dmw keeps its bytes:
  // nothing was written.
  EXPECT_TRUE(reason().startsWith(path("keep.dmw") + " cannot be saved: ")) << reason().toStdString();
  EXPECT_EQ(readAll(path("keep.dmw")), kept);

  // A folder that does not exist: Save As fails and keeps the current document.
  window->findChild<QComboBox*>("cbMonth")->setEditText("Jan");
  log.entries.clear();
  saveAs(path("no/such/folder/x.dmw"));
  EXPECT_EQ(headlines(), QStringList{kUnidentified});
  EXPECT_TRUE(reason().startsWith(path("no/such/folder/x.dmw") + " cannot be written: ")) << reason().toStdString();
  // The failed Save As keeps both the caption and keep.dmw as the current document.
  EXPECT_EQ(window->windowTitle(), title);
  EXPECT_EQ(window->CurrentFileName(), QFileInfo(path("keep.dmw")).absoluteFilePath());
}

TEST_F(Document, ClosingWhenTheSaveFailsKeepsTheWindowOpen) {
  // The current name points into a missing folder, so a yes answer leads to a failing save.
  window->SetCurrentFileName(path("no/such/folder/f.dmw"));
  log.confirmAnswer = true;
  window->close();
  // The save fails, so the window stays open and the failure message is shown.
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(headlines(), QStringList{kUnidentified});
  // Answering no closes without saving, so the window goes away.
  log.confirmAnswer = false;
  window->close();
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace zeb
