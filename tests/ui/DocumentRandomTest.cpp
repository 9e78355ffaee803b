// Randomized runs on a real main window, with fixed seeds and a fixed number of steps:
//   - damaged documents opened through Open: each is refused with its reason and changes
//     nothing at all, or is accepted, and then saves, reopens and saves to the same bytes;
//   - random user actions on every calculator page (typing, pasting, choosing, moving
//     between pages): every save succeeds, and reopening it saves to the same bytes.
// Both print their counts. The seed is fixed; ZEB_RANDOM_SEED runs another one (to search
// further by hand), and the seed is printed with the counts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cstdio>
#include <random>
#include <vector>

#include "app/AppInfo.h"
#include "app/FileDialogs.h"
#include "app/Main.h"
#include "calculators/AmortizationPage.h"
#include "calculators/TabulonPage.h"
#include "document/CalculatorDocument.h"
#include "tests/ui/DocumentFixture.h"
#include "widgets/FieldStyle.h"
#include "widgets/Guarded.h"
#include "widgets/NumCtrl.h"
#include "widgets/RadioGroup.h"

namespace zeb {
namespace {

constexpr int kDamagedDocuments = 1000;
constexpr int kUserActions = 1500;
constexpr int kActionsBetweenSaves = 25;

const char* const kPages[] = {"QC", "RC", "TB", "Amort", "LC", "FV", "Depreciation", "ROR", "DCF", "pgCapRate"};

QByteArray readAll(const QString& path) { return test::ReadFileBytes(path); }

// The first line where two files differ, for the failure's text.
std::string firstDifference(const QByteArray& a, const QByteArray& b) {
  const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
  for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i)
    if (la.value(i) != lb.value(i))
      return "line " + std::to_string(i + 1) + ": \"" + la.value(i).trimmed().toStdString() + "\" then \"" +
             lb.value(i).trimmed().toStdString() + "\"";
  return "no line differs";
}

// What a window shows beyond its document: the points as held (a document holds them as
// shown) and the choice of every step group, hidden or not.
struct Snapshot {
  TCalculatorDocument document;
  std::vector<long double> points;
  std::vector<int> choices;
  QString current;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class DocumentRandom : public test::DocumentWindowTest {
protected:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

  // The messages of a document that could not be opened or saved: the system's
  // "An unidentified error has occurred." with the reason beneath it. (A calculation
  // error of a page, which has no reason beneath, is the page's answer to its values.)
  QStringList unidentified() const {
    QStringList out;
    for (const QString& text : log.informationTexts())
      if (text.startsWith(kUnidentifiedErrorMessage) && text.size() > kUnidentifiedErrorMessage.size())
        out << MessageDisplayText(text);
    return out;
  }
  Snapshot snapshot() const {
    Snapshot s{window->GatherDocument(), {}, {}, window->CurrentFileName()};
    for (int k = 1; k <= 6; ++k)
      s.points.push_back(window->findChild<TNumEdit*>(QString("edtLCPoints%1").arg(k))->Value());
    for (const TRadioGroup* g : window->findChildren<TRadioGroup*>()) s.choices.push_back(g->ItemIndex());
    return s;
  }
  // Saves, reopens and saves again: the two files must be equal, and nothing may fail.
  // The file is reopened with the menu page on show, where opening recomputes nothing:
  // on the schedule page it would rebuild a schedule whose inputs were changed since.
  void expectSavesAndReopens(const QString& what) {
    log.entries.clear();
    saveAs(path("first.dmw"));
    ASSERT_TRUE(unidentified().isEmpty()) << what.toStdString() << ": " << unidentified().join('|').toStdString();
    const QString page = window->CurrentPageKey();
    Guarded([&] { window->ShowPageByKey("Menu"); });
    open(path("first.dmw"));
    ASSERT_TRUE(unidentified().isEmpty()) << what.toStdString() << ": " << unidentified().join('|').toStdString();
    saveAs(path("second.dmw"));
    ASSERT_TRUE(unidentified().isEmpty()) << what.toStdString();
    const QByteArray first = readAll(path("first.dmw")), second = readAll(path("second.dmw"));
    ASSERT_TRUE(first == second) << what.toStdString() << ", " << firstDifference(first, second);
    Guarded([&] { window->ShowPageByKey(page); });
  }

  const unsigned seed = qEnvironmentVariableIsSet("ZEB_RANDOM_SEED")
                            ? static_cast<unsigned>(qEnvironmentVariableIntValue("ZEB_RANDOM_SEED"))
                            : 20261213u;
  std::mt19937 random{seed};
};

// ---- damaged documents ------------------------------------------------------------------------------

// Value-level damage: a line replaced by a text of another kind or size, a schedule cell
// changed, lines lost, doubled or swapped.
QByteArray damage(QByteArray bytes, std::mt19937& random) {
  static const char* const texts[] = {
      "1E300", "1e308",  "-1e308", "nan",     "inf",        "-1",      "32768",     "2147483647", "-2147483648",
      "99999", "1e17",   "1e18",   "1.23456", "0.000001",   "-0",      "  7  ",     "",           "x",
      "Daily", "Weekly", "Jan",    "13Nov",   "9999999999", "\x80\x81", "123456789", "1e-320",    "4",
      "9999999", "1234567", "\t12",  "Dai\x01ly", "99999999999999999", "-32769", "0.5",   "1e20",       "12.5"};
  static const char* const cells[] = {"nan", "13Nov", "$x", "", "0", "-3", "99999", "$1e300", "Jan", "2000x"};
  const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  QList<QByteArray> lines = bytes.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (int steps = pick(1, 3); steps > 0 && !lines.isEmpty(); --steps) {
    const int last = static_cast<int>(lines.size()) - 1;
    const int at = pick(0, last);
    switch (pick(0, 5)) {
      case 0:
      case 1:  // a value line replaced
        lines[at] = QByteArray(texts[pick(0, std::size(texts) - 1)]) + "\r";
        break;
      case 2: {  // a schedule cell replaced
        if (last < kDocumentValueLines) break;
        const int row = pick(kDocumentValueLines, last);
        QList<QByteArray> tokens = lines[row].trimmed().split(' ');
        tokens[pick(0, static_cast<int>(tokens.size()) - 1)] = cells[pick(0, std::size(cells) - 1)];
        lines[row] = tokens.join(' ') + "\r";
        break;
      }
      case 3:  // a line lost
        lines.removeAt(at);
        break;
      case 4:  // a line doubled
        lines.insert(at, lines[at]);
        break;
      default:  // two lines swapped
        lines.swapItemsAt(at, pick(0, last));
        break;
    }
  }
  return lines.join('\n') + '\n';
}

TEST_F(DocumentRandom, DamagedDocumentsAreRefusedWithoutAChangeOrSaveAndReopenToTheSameBytes) {
  // Two sources: sample values with a two-year schedule, and zero values.
  window->ShowPageByKey("Amort");
  window->ResetAllToSamples();
  window->findChild<QLineEdit*>("edtNumPmts")->setText("24");
  window->Amortization()->CalcAmortization();
  const QByteArray samples = QByteArray::fromStdString(WriteDocument(window->GatherDocument()));
  const QByteArray zeros = QByteArray::fromStdString(WriteDocument(TCalculatorDocument()));

  int refused = 0, accepted = 0;
  for (int i = 0; i < kDamagedDocuments; ++i) {
    // Opening recomputes the page on show.
    Guarded([&] { window->ShowPageByKey(kPages[i % std::size(kPages)]); });
    const QByteArray bytes = damage(i % 3 == 2 ? zeros : samples, random);
    QFile f(path("damaged.dmw"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    const Snapshot before = snapshot();
    log.entries.clear();
    open(path("damaged.dmw"));
    const QStringList errors = unidentified();
    if (!errors.isEmpty()) {
      ++refused;
      ASSERT_EQ(errors.size(), 1) << "document " << i;
      ASSERT_TRUE(errors[0].contains(path("damaged.dmw"))) << "the reason names the file: " << errors[0].toStdString();
      ASSERT_TRUE(snapshot() == before) << "a refused document changed the window: document " << i << ", "
                                        << errors[0].toStdString();
      continue;
    }
    ++accepted;
    ASSERT_EQ(window->CurrentFileName(), QFileInfo(path("damaged.dmw")).absoluteFilePath()) << "document " << i;
    expectSavesAndReopens(QString("document %1").arg(i));
    window->SetCurrentFileName(QString());
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(accepted, 0);
  std::printf("[ random  ] seed %u, %d damaged documents opened: %d refused, changing nothing; %d accepted, "
              "each saved and reopened to the same bytes\n",
              seed, kDamagedDocuments, refused, accepted);
}

// ---- random user actions ----------------------------------------------------------------------------

TEST_F(DocumentRandom, NoUserActionMakesASaveFailOrAReopenedSaveDiffer) {
  static const char* const clips[] = {"12345",  "1e300", "99999999999999999999", "-5",        "12.34567",
                                      "Daily",  "x",     "Weekly\r\nDaily",      "\xC5\x8A", "0.001",
                                      "3,000.5", "",     "  42 ",                "Jan",      "-0"};
  static const Qt::Key keys[] = {Qt::Key_0,      Qt::Key_1,      Qt::Key_2,     Qt::Key_5,     Qt::Key_9,
                                 Qt::Key_Period, Qt::Key_Comma,  Qt::Key_Minus, Qt::Key_Backspace,
                                 Qt::Key_Delete, Qt::Key_Home,   Qt::Key_End,   Qt::Key_Left,  Qt::Key_A,
                                 Qt::Key_Space};
  int typed = 0, pasted = 0, chosen = 0, moved = 0, saves = 0;
  window->ShowPageByKey("QC");
  for (int i = 0; i < kUserActions; ++i) {
    QWidget* page = window->PageArea()->currentWidget();
    switch (pick(0, 9)) {
      case 0: {  // another page
        // As the page buttons do it: a failure reaches the application-wide handler.
        const char* key = kPages[pick(0, std::size(kPages) - 1)];
        Guarded([&] { window->ShowPageByKey(key); });
        ++moved;
        break;
      }
      case 1:
      case 2:
      case 3:
      case 4: {  // keys in an entry field, then leave it
        QList<TFieldEdit*> fields;
        for (TFieldEdit* f : page->findChildren<TFieldEdit*>())
          if (f->isVisible() && f->isEnabled() && !f->isReadOnly()) fields << f;
        if (fields.isEmpty()) break;
        TFieldEdit* f = fields[pick(0, static_cast<int>(fields.size()) - 1)];
        f->setFocus(Qt::TabFocusReason);
        for (int k = pick(1, 5); k > 0; --k) QTest::keyClick(f, keys[pick(0, std::size(keys) - 1)]);
        QTest::keyClick(f, Qt::Key_Tab);
        ++typed;
        break;
      }
      case 5:
      case 6: {  // a paste into a field or a box
        QList<QLineEdit*> edits;
        for (QLineEdit* e : page->findChildren<QLineEdit*>())
          if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) edits << e;
        if (edits.isEmpty()) break;
        QLineEdit* e = edits[pick(0, static_cast<int>(edits.size()) - 1)];
        e->setFocus(Qt::TabFocusReason);
        if (pick(0, 1)) e->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(clips[pick(0, std::size(clips) - 1)]));
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Tab);
        ++pasted;
        break;
      }
      case 7:
      case 8: {  // a choice: a radio item or a list entry
        QList<QAbstractButton*> items;
        for (QRadioButton* b : page->findChildren<QRadioButton*>())
          if (b->isVisible() && b->isEnabled()) items << b;
        QList<QComboBox*> boxes;
        for (QComboBox* b : page->findChildren<QComboBox*>())
          if (b->isVisible() && b->isEnabled()) boxes << b;
        if (!boxes.isEmpty() && (items.isEmpty() || pick(0, 2) == 0)) {
          QComboBox* box = boxes[pick(0, static_cast<int>(boxes.size()) - 1)];
          box->setFocus(Qt::TabFocusReason);
          QTest::keyClick(box, pick(0, 1) ? Qt::Key_Down : Qt::Key_Up);
          QTest::keyClick(box, Qt::Key_Tab);
        } else if (!items.isEmpty()) {
          QTest::mouseClick(items[pick(0, static_cast<int>(items.size()) - 1)], Qt::LeftButton);
        }
        ++chosen;
        break;
      }
      default: {  // the calculators reset to zero or to the samples now and then
        if (pick(0, 3) == 0) {
          const bool samples = pick(0, 1) == 1;
          Guarded([&] { samples ? window->ResetAllToSamples() : window->ResetAllToZero(); });
        }
        break;
      }
    }
    QCoreApplication::processEvents();
    if (i % kActionsBetweenSaves == kActionsBetweenSaves - 1) {
      expectSavesAndReopens(QString("after action %1").arg(i));
      ++saves;
      window->SetCurrentFileName(QString());
    }
  }
  std::printf("[ random  ] seed %u, %d user actions (%d typed, %d pasted, %d choices, %d page moves): %d saves, "
              "each reopened to the same bytes\n",
              seed, kUserActions, typed, pasted, chosen, moved, saves);
}

}  // namespace
}  // namespace zeb
