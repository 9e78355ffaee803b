// Documents the program refuses, and values it keeps so that every save succeeds: names
// that are no regular file, refused files that must change nothing at all (not a hidden
// choice, not a points value), the reasons the messages give, the points written as
// shown, and results too wide for their fields that stay behind their stars.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocalServer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/AppInfo.h"
#include "app/FileDialogs.h"
#include "app/Main.h"
#include "app/ShellDocument.h"
#include "calculators/TabulonPage.h"
#include "document/CalculatorDocument.h"
#include "tests/ui/DocumentFixture.h"
#include "widgets/Mneyedit.h"
#include "widgets/NumCtrl.h"
#include "widgets/PictureField.h"
#include "widgets/RadioGroup.h"

namespace zeb {
namespace {

// Returns a file's bytes unchanged, so saved files can be compared byte for byte, "\r" endings
// included.
QByteArray readAll(const QString& path) { return test::ReadFileBytes(path); }

QByteArray lineOf(const QString& path, int line) { return readAll(path).split('\n').value(line - 1).trimmed(); }

// Fixture for refused documents. The shared window test records every message the window shows in
// log, so each check reads the headline and reason of what was reported.
class DocumentRefusal : public test::DocumentWindowTest {
protected:
  // The messages' first lines, and the reason beneath the last one.
  QStringList headlines() const {
    // Keeps only the text before the first newline of each information message. An expected list
    // of one element therefore also proves that exactly one message appeared.
    QStringList out;
    for (const QString& text : log.informationTexts()) out << MessageDisplayText(text).section('\n', 0, 0);
    return out;
  }
  std::string reason() const {
    const QStringList texts = log.informationTexts();
    // Everything after the first line of the last message, trimmed. With no message it returns an
    // empty string, so a test expecting a reason fails instead of indexing an empty list.
    return texts.isEmpty() ? std::string() : MessageDisplayText(texts.last()).section('\n', 1).trimmed().toStdString();
  }
  // A sample document with one value line replaced.
  void writeWith(const QString& file, int line, const QByteArray& text) {
    // Starts from the window's own values, so every other line stays valid and only the replaced
    // line can cause a refusal.
    TCalculatorDocument document = window->GatherDocument();
    QList<QByteArray> lines = QByteArray::fromStdString(WriteDocument(document)).split('\n');
    lines[line - 1] = text + "\r";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lines.join('\n'));
  }
};

// ---- names that are no regular file ------------------------------------------------------------

struct NotAFileCase {
  // Used in SCOPED_TRACE, so a failure names the case.
  const char* name;
  // Creates the object inside the test folder. It returns an empty string when the system would
  // not create it, which the loop stops on.
  std::function<QString(const QString& folder)> make;  // returns the path
  // The phrase the reason must use, e.g. "a pipe".
  const char* kind;
};

TEST_F(DocumentRefusal, APipeADeviceAFolderOrASocketIsRefusedAtOnceWhereverItIsNamed) {
  // Declared outside the cases because the socket file exists only while this server listens, and
  // the socket lambda captures it by reference.
  QLocalServer socketServer;
  const NotAFileCase cases[] = {
      {"pipe",
       [](const QString& folder) {
         const QString p = folder + "/pipe.dmw";
         // mkfifo returns 0 on success. Permission 0600 lets the owner read it, so a refusal
         // cannot come from a failed read.
         return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0 ? p : QString();
       },
       "a pipe"},
      {"folder",
       [](const QString& folder) {
         // The folder carries the document extension, so the extension alone does not reject it.
         QDir(folder).mkdir("folder.dmw");
         return folder + "/folder.dmw";
       },
       "a folder"},
      {"device",
       [](const QString& folder) {
         const QString p = folder + "/device.dmw";
         // A symbolic link to /dev/null. The refusal has to look through the link and report the
         // device behind it.
         return QFile::link("/dev/null", p) ? p : QString();
       },
       "a device"},
      {"socket",
       [&socketServer](const QString& folder) {
         const QString p = folder + "/socket.dmw";
         // On Unix, listening on a path creates a socket file at that path.
         return socketServer.listen(p) ? p : QString();
       },
       "a socket"},
  };
  // Samples with a schedule give a full state whose every value a refusal must leave in place.
  window->ShowPageByKey("Amort");
  window->ResetAllToSamples();
  const TCalculatorDocument before = window->GatherDocument();
  for (const NotAFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString p = c.make(dir.path());
    ASSERT_FALSE(p.isEmpty());
    // For the pipe case this reads "<folder>/pipe.dmw is a pipe, not a document."
    const std::string expected = p.toStdString() + " is " + c.kind + ", not a document.";
    // Through the Open dialog...
    log.entries.clear();
    open(p);
    EXPECT_EQ(headlines(), QStringList{kUnidentifiedErrorMessage});
    EXPECT_EQ(reason(), expected);
    EXPECT_EQ(window->GatherDocument(), before);
    // Nothing was saved in this test, so the name must stay empty: the refused path never becomes
    // current.
    EXPECT_TRUE(window->CurrentFileName().isEmpty());
    // ... and on the command line, which names it for the message instead of opening it.
    QString refused;
    // For these paths the command line yields no document to open. The refused path comes back
    // through the out parameter, cleaned by QDir::cleanPath.
    EXPECT_TRUE(DocumentArgument({"zebcalc", p}, &refused).isEmpty());
    EXPECT_EQ(refused, QDir::cleanPath(p));
    log.entries.clear();
    // Passing the refused name to the window must produce the same single message and reason as
    // the Open dialog.
    window->OpenDocumentFromShell(refused);
    EXPECT_EQ(headlines(), QStringList{kUnidentifiedErrorMessage});
    EXPECT_EQ(reason(), expected);
    EXPECT_EQ(window->GatherDocument(), before);
  }
}

TEST_F(DocumentRefusal, AFileThatCannotBeReadSaysWhy) {
  // Permission bits do not stop the superuser, so the open would succeed and EACCES would never be
  // reported.
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
  saveAs(path("locked.dmw"));
  // Leaves only the owner's write bit, so reading fails with EACCES.
  QFile::setPermissions(path("locked.dmw"), QFileDevice::WriteOwner);
  log.entries.clear();
  open(path("locked.dmw"));
  EXPECT_EQ(headlines(), QStringList{kUnidentifiedErrorMessage});
  // The reason is the path, " cannot be opened: ", the system text for EACCES from strerror, and a
  // period.
  EXPECT_EQ(reason(), path("locked.dmw").toStdString() + " cannot be opened: " + std::strerror(EACCES) + ".");
}

// ---- a refused document changes nothing ------------------------------------------------------------

TEST_F(DocumentRefusal, ARefusedFileLeavesHiddenChoicesPointsAndResultsAsTheyWere) {
  // The smallest case that used to change: the loan step chosen, then hidden by
  // calculating loan amounts; a points value typed with five decimals.
  window->ResetAllToSamples();
  writeWith(path("refused.dmw"), 10, "1E300");  // the file's own steps are the start ones
  window->ShowPageByKey("TB");
  TabulonPage* tb = window->Tabulon();
  // Chooses the ninth loan step, index 8, so a reset to the start choice would show.
  QTest::mouseClick(tb->rgLoan()->Button(8), Qt::LeftButton);
  QTest::mouseClick(tb->rgCalculate()->Button(1), Qt::LeftButton);
  // The choice must be hidden before the open; the test is about a choice the user cannot see.
  ASSERT_FALSE(tb->rgLoan()->isVisible());
  auto* points = find<TNumEdit>("edtLCPoints1");
  // Five decimals, more than the field shows. A refused open must not cut the held value down to
  // what is displayed.
  points->SetValue(1.23456L);
  // edtLoan is computed; if its text stays the same, no calculation ran during the refused open.
  const QString loanBefore = find<TMoneyEdit>("edtLoan")->text();
  const TCalculatorDocument before = window->GatherDocument();
  log.entries.clear();

  open(path("refused.dmw"));
  EXPECT_EQ(headlines(), QStringList{kUnidentifiedErrorMessage});
  EXPECT_EQ(reason(), path("refused.dmw").toStdString() +
                          " is not a calculator document: line 10 (edtLA) 1E300 is too large for its field.");
  EXPECT_EQ(window->GatherDocument(), before);
  EXPECT_EQ(points->Value(), 1.23456L) << "not cut to what it shows";
  EXPECT_EQ(find<TMoneyEdit>("edtLoan")->text(), loanBefore) << "no recalculation";
  // Choosing the first calculate option shows the loan step group again, so its held index can be
  // read back.
  QTest::mouseClick(tb->rgCalculate()->Button(0), Qt::LeftButton);
  EXPECT_EQ(tb->rgLoan()->ItemIndex(), 8) << "the hidden step kept its choice";
}

// ---- what a document writes --------------------------------------------------------------------

TEST_F(DocumentRefusal, PointsAreWrittenAsShownAndOpenToTheSameFile) {
  window->ShowPageByKey("LC");
  auto* points = find<TNumEdit>("edtLCPoints1");
  // Focus and select-all make the typed digits replace the field's text, as a user's typing would.
  points->setFocus(Qt::TabFocusReason);
  points->selectAll();
  QTest::keyClicks(points, "1.23456");
  // Leaving the field with Tab commits the typing. The field then shows three decimals: "1.23456"
  // becomes "1.234".
  QTest::keyClick(points, Qt::Key_Tab);
  ASSERT_EQ(points->text(), "1.234");
  saveAs(path("points.dmw"));
  EXPECT_EQ(lineOf(path("points.dmw"), 84), "1.234");

  // Zeroing first means the shown value can only come from the file.
  window->ResetAllToZero();
  open(path("points.dmw"));
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(points->text(), "1.234");
  saveAs(path("again.dmw"));
  // Saving the reopened document must reproduce the first file exactly, so reading and writing
  // agree on these points.
  EXPECT_EQ(readAll(path("again.dmw")), readAll(path("points.dmw")));
}

// ---- results too wide for their fields --------------------------------------------------------------

TEST_F(DocumentRefusal, ASolvedTermTooWideStaysBehindItsStarsWhenItBecomesAnEntry) {
  window->ShowPageByKey("TB");
  TabulonPage* tb = window->Tabulon();
  // The fourth calculate option makes edtTerm a solved result.
  QTest::mouseClick(tb->rgCalculate()->Button(3), Qt::LeftButton);
  // At 834 per payment, repaying 1e9 takes at least 1e9 / 834 ≈ 1,199,041 payments even before
  // interest, which is more than 999999.
  find<TMoneyEdit>("edtLoan")->SetTextAsFloat(1e9);
  find<TMoneyEdit>("edtInterest")->SetTextAsFloat(0.001);
  find<TMoneyEdit>("edtPayment")->SetTextAsFloat(834);
  tb->ChooseTabulonCalculator();
  auto* term = find<TOvcPictureField>("edtTerm");
  // Six stars mean the value does not fit the field. AsInteger still returns the held term.
  ASSERT_EQ(term->text(), "******");
  const std::int32_t solved = term->AsInteger();
  EXPECT_GT(solved, 999999);

  QTest::mouseClick(tb->rgCalculate()->Button(2), Qt::LeftButton);  // rates: the term is an entry now
  // Turning the too-wide result into an entry must not raise a message or drop the value.
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(term->AsInteger(), solved);
  saveAs(path("term.dmw"));
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(lineOf(path("term.dmw"), 69), QByteArray::number(solved));
  open(path("term.dmw"));
  EXPECT_TRUE(log.entries.empty());
  saveAs(path("term2.dmw"));
  // Open and save again must give identical bytes, so the wide term is stable across a round trip.
  EXPECT_EQ(readAll(path("term2.dmw")), readAll(path("term.dmw")));
}

TEST_F(DocumentRefusal, ResultsTooWideForTheirFieldsOpenAndSaveToTheSameFile) {
  // Results (and the Tabulon's solved fields) hold what their stars stand for.
  struct Wide {
    const char* name;
    int line;
    const char* value;
  };
  // Each value sits on its field's line in an otherwise zeroed document. The saved line must match
  // the written text exactly, so "1E20" comes back as "1E20".
  const Wide wides[] = {
      {"payments_remaining", 41, "9999999"},
      {"quick_payment", 20, "1E20"},
      {"tabulon_loan", 67, "1E20"},
      {"tabulon_term", 69, "1234567"},
      {"total_depreciated", 162, "1E20"},
  };
  for (const Wide& w : wides) {
    SCOPED_TRACE(w.name);
    // Zeroing before each case keeps the previous case's wide value out of the document writeWith
    // gathers.
    window->ResetAllToZero();
    writeWith(path("wide.dmw"), w.line, w.value);
    log.entries.clear();
    open(path("wide.dmw"));
    // On failure, printing reason() shows what the open refused.
    EXPECT_TRUE(headlines().isEmpty()) << reason();
    saveAs(path("saved.dmw"));
    EXPECT_TRUE(headlines().isEmpty()) << reason();
    EXPECT_EQ(lineOf(path("saved.dmw"), w.line), QByteArray(w.value));
  }
}

TEST_F(DocumentRefusal, ABoxTextNoBoxWouldTakeIsRefused) {
  struct Text {
    const char* name;
    int line;
    QByteArray text;
    const char* fault;
  };
  const Text texts[] = {
      {"control_character", 130, "Dai\x01ly", "is no text its box takes"},
      {"longer_than_the_box", 136, QByteArray(300, 'M'), "is longer than its box takes"},
  };
  for (const Text& t : texts) {
    SCOPED_TRACE(t.name);
    writeWith(path("text.dmw"), t.line, t.text);
    log.entries.clear();
    open(path("text.dmw"));
    EXPECT_EQ(headlines(), QStringList{kUnidentifiedErrorMessage});
    // find returns npos when the phrase is absent, so this passes only if the reason contains it.
    EXPECT_NE(reason().find(t.fault), std::string::npos) << reason();
  }
}

// ---- what the compounding boxes take -------------------------------------------------------------

TEST_F(DocumentRefusal, ACompoundingBoxRefusesAPasteNoDocumentCouldHold) {
  window->ShowPageByKey("FV");
  auto* box = find<QComboBox>("cbCompounding2");
  // Pasting goes through the box's line edit, where its input rules apply.
  QLineEdit* edit = box->lineEdit();
  struct Paste {
    const char* name;
    QString clip;
    bool taken;
  };
  // taken is true only for the last clip. Its characters belong to the document's code page, so it
  // is taken whole; the others must leave "Monthly".
  const Paste pastes[] = {
      {"line_feed", QStringLiteral("Daily\nMonthly"), false},
      {"outside_the_code_page", QString::fromUtf8("\xC5\x8A"), false},
      {"tab", QStringLiteral("Dai\tly"), false},
      {"a_word_of_the_code_page", QString::fromUtf8("Bi\xC3\xA9nnal \xE2\x82\xAC"), true},
  };
  for (const Paste& p : pastes) {
    SCOPED_TRACE(p.name);
    // Starting from "Monthly" with everything selected means a taken paste replaces the whole
    // text, and a refused one leaves exactly "Monthly".
    box->setEditText("Monthly");
    edit->setFocus();
    edit->selectAll();
    QGuiApplication::clipboard()->setText(p.clip);
    // Ctrl+V pastes through the edit's own key handling, the same way a user's paste does.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->currentText(), p.taken ? p.clip : QStringLiteral("Monthly"));
    log.entries.clear();
    saveAs(path("fv.dmw"));
    // Whatever the box kept, saving must log nothing, so the box never holds text a document
    // cannot write.
    EXPECT_TRUE(log.entries.empty()) << "the save did not fail";
  }
}

// ---- failed saves say why ------------------------------------------------------------------------

TEST_F(DocumentRefusal, AFailedSaveNamesTheFileAndTheReason) {
  // An empty regular file, so a path through it as if it were a folder fails with ENOTDIR.
  QFile plain(path("plain.dmw"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  struct Case {
    const char* name;
    QString target;
    int error;  // the system's reason, in the words of the desktop's language
  };
  // ENOENT when the parent folder is missing; ENOTDIR when a path part is a file.
  const Case cases[] = {
      {"folder_missing", path("missing/x.dmw"), ENOENT},
      {"a_file_where_a_folder_should_be", path("plain.dmw/x.dmw"), ENOTDIR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.entries.clear();
    saveAs(c.target);
    EXPECT_EQ(headlines(), QStringList{kUnidentifiedErrorMessage});
    // Only substrings are checked. The reason must hold the target path with " cannot be written:
    // " and the system's text for the error.
    EXPECT_NE(reason().find(c.target.toStdString() + " cannot be written: "), std::string::npos) << reason();
    EXPECT_NE(reason().find(std::strerror(c.error)), std::string::npos) << reason();
    // A failed save must leave no override cursor on the application's stack.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy cursor is gone";
  }
}

}  // namespace
}  // namespace zeb
