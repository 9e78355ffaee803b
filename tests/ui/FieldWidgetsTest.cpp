// The four field kinds as widgets, driven by real key events on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <random>

#include "finance/Errors.h"
#include "widgets/FieldStyle.h"
#include "widgets/FnpNumericEdit.h"
#include "widgets/Messages.h"
#include "widgets/Mneyedit.h"
#include "widgets/NumCtrl.h"
#include "widgets/PictureField.h"
#include "widgets/model/MoneyField.h"

namespace zeb::test {
namespace {

// A window with the field under test between two plain edits, active and shown.
template <class Field>
class FieldFixture : public ::testing::Test {
protected:
  // Builds a plain edit, the field and a second plain edit in one vertical layout. Tab from
  // `before` therefore lands on the field, and Tab from the field moves on to `after`. The window
  // is made active and waited on because the key clicks and focus changes below go through an
  // active window. A fatal failure here ends the test before its body runs.
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    before = new QLineEdit(&window);
    field = new Field(&window);
    after = new QLineEdit(&window);
    layout->addWidget(before);
    layout->addWidget(field);
    layout->addWidget(after);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // Reaches the field by Tab from `before`, so the field gets its focus the way a keyboard user
  // gives it. The assert records a fatal failure if the focus went elsewhere, because later key
  // clicks would then miss the field.
  void Enter() {
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(field->hasFocus());
  }
  // Tabbing away runs the field's focus-out handling, which is what the leaving checks below look
  // at.
  void Leave() { QTest::keyClick(field, Qt::Key_Tab); }
  // The text with "|" at the caret.
  QString Marked() const {
    QString t = field->text();
    return t.insert(field->cursorPosition(), '|');
  }

  // Declared before the widgets, so it is destroyed after them and stays alive for anything
  // reported while the window is torn down.
  MessageLog log;
  // Built from `log`, which is declared first and is therefore already constructed. Tests read
  // what was recorded through `log.entries` and `log.informationTexts()`.
  MessageRecorder recorder{log};
  // Owns the three child widgets, so the raw pointers below stay valid for the whole life of the
  // fixture.
  QWidget window;
  QLineEdit* before = nullptr;
  Field* field = nullptr;
  QLineEdit* after = nullptr;
};

// ---- money field -------------------------------------------------------------------------

using MoneyEditTest = FieldFixture<TMoneyEdit>;

// `lone` stands outside the fixture's layout, so its own default size is checked; the layout
// resizes `field`.
TEST_F(MoneyEditTest, ShapeAndDefaults) {
  TMoneyEdit lone;
  EXPECT_EQ(lone.size(), QSize(120, 24));
  EXPECT_EQ(field->alignment(), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(field->text(), "0.00");
  EXPECT_EQ(field->Decimals(), 2);
  EXPECT_EQ(field->MaxLength(), 16);
  EXPECT_EQ(field->DisplayMask(), "#,##0.00");
  EXPECT_FALSE(field->acceptDrops());
  EXPECT_FALSE(field->dragEnabled());
  EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::white));
}

// Digits typed before the separator grow the integer part, and grouping commas appear as it passes
// three digits. The "." moves the caret into the decimals, where "75" fills both places.
TEST_F(MoneyEditTest, TypingAnAmountAndItsDecimals) {
  Enter();
  EXPECT_EQ(Marked(), "0|.00");
  QTest::keyClicks(field, "125000");
  EXPECT_EQ(Marked(), "125,000|.00");
  QTest::keyClicks(field, ".75");
  EXPECT_EQ(field->text(), "125,000.75");
  EXPECT_EQ(field->TextAsFloat(), 125000.75L);
}

// Where the click lands, the caret of a field entered by it stands before the decimal
// separator, so typed digits make the amount (a click at the right end would leave it
// after the decimals, where digits are ignored; one left of the text would put them
// before the "0"). The same for the first click into a field the page gave the focus.
// A later click inside the focused field places the caret freely.
TEST_F(MoneyEditTest, EnteringByAClickTypesTheAmount) {
  // Each pass clicks a fresh field holding 0: at the right end, at the left edge and in the
  // middle, always starting with the focus on `before`.
  const int middle = field->height() / 2;
  for (const int x : {field->width() - 3, 3, field->width() / 2}) {
    SCOPED_TRACE(x);
    before->setFocus(Qt::OtherFocusReason);
    field->SetTextAsFloat(0);
    field->repaint();  // lays the text out where the click lands
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(x, middle));
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(Marked(), "0|.00");
    QTest::keyClicks(field, "125000");
    EXPECT_EQ(field->text(), "125,000.00");
  }
  // Second case: the program gives the field the focus, then end(false) moves the caret past the
  // decimals without selecting. The first click must still bring the caret back before the
  // separator.
  field->SetTextAsFloat(0);
  before->setFocus(Qt::OtherFocusReason);
  field->setFocus(Qt::OtherFocusReason);  // as a page does after choosing a target
  field->end(false);
  field->repaint();
  QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 3, middle));
  EXPECT_EQ(Marked(), "0|.00");
  QTest::keyClicks(field, "8.75");
  EXPECT_EQ(field->text(), "8.75");
  // The field now already has the focus, so this click leaves the caret where it lands, at the end
  // of "8.75".
  field->repaint();
  QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 3, middle));
  EXPECT_EQ(Marked(), "8.75|");
}

// Letters, the minus sign (negatives are off by default), space, plus, Ctrl+Z and Ctrl+Backspace
// all leave both the text and the caret as Enter left them.
TEST_F(MoneyEditTest, OtherKeysNeverReachTheText) {
  field->SetTextAsFloat(1234.56L);
  Enter();
  QTest::keyClicks(field, "abc- +xyz");
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);  // no undo behind the rules
  QTest::keyClick(field, Qt::Key_Backspace, Qt::ControlModifier);
  EXPECT_EQ(Marked(), "1,234|.56");
}

// A field for amounts that may be negative: the minus typed first waits on the zero
// while the field has the focus; left without digits, it is gone.
TEST_F(MoneyEditTest, MinusTypedFirstMakesTheAmountNegative) {
  // Negatives have to be switched on; with them off, the minus is dropped as shown in the previous
  // test.
  field->SetAllowNegative(true);
  Enter();
  QTest::keyClicks(field, "-");
  EXPECT_EQ(Marked(), "-0|.00");
  // While "-0.00" is shown the value is still a positive zero; the sign counts only once digits
  // follow.
  EXPECT_FALSE(std::signbit(field->TextAsFloat()));
  QTest::keyClicks(field, "3000");
  EXPECT_EQ(Marked(), "-3,000|.00");
  EXPECT_EQ(field->TextAsFloat(), -3000.0L);
  Leave();
  EXPECT_EQ(field->text(), "-3,000.00");

  // Second half: a minus alone, then leaving the field, returns "0.00" with a positive zero.
  field->SetTextAsFloat(0);
  Enter();
  QTest::keyClicks(field, "-");
  Leave();
  EXPECT_EQ(field->text(), "0.00");
  EXPECT_FALSE(std::signbit(field->TextAsFloat()));
}

// Home plus two Rights put the caret just after the comma. Backspace there removes the "1" before
// the comma, and the comma goes as well because "234" needs no grouping. Delete then removes the
// digit after the caret.
TEST_F(MoneyEditTest, BackspaceAfterASeparatorDeletesTheDigitBeforeIt) {
  field->SetTextAsFloat(1234.56L);
  Enter();
  QTest::keyClick(field, Qt::Key_Home);
  QTest::keyClick(field, Qt::Key_Right);
  QTest::keyClick(field, Qt::Key_Right);
  EXPECT_EQ(Marked(), "1,|234.56");
  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_EQ(Marked(), "|234.56");
  QTest::keyClick(field, Qt::Key_Delete);
  EXPECT_EQ(Marked(), "|34.56");
}

// Of the nine integer digits typed, only eight fit. The sixth decimal typed is dropped too.
TEST_F(MoneyEditTest, FiveDecimalsHoldEightIntegerDigits) {
  field->SetDecimals(5);
  Enter();
  QTest::keyClicks(field, "123456789.123456");
  EXPECT_EQ(field->text(), "12,345,678.12345");
}

// Zero decimals are refused and the old count stays. Three decimals keep the value, reformat it
// and lower MaxLength from 16 to 15. A MaxLength of 25 is then refused.
TEST_F(MoneyEditTest, DecimalsAndMaxLengthRules) {
  field->SetTextAsFloat(1234.5L);
  field->SetDecimals(0);  // refused
  EXPECT_EQ(field->Decimals(), 2);
  field->SetDecimals(3);
  EXPECT_EQ(field->text(), "1,234.500");  // the value kept, shown with three decimals
  EXPECT_EQ(field->MaxLength(), 15);
  field->SetMaxLength(25);  // refused
  EXPECT_EQ(field->MaxLength(), 15);
}

// A pasted "$" is dropped, leaving the number. Text with swapped separators is refused with a
// beep, and the field keeps its text.
TEST_F(MoneyEditTest, ClipboardThroughTheRules) {
  Enter();
  QApplication::clipboard()->setText("$98,765.43");
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->text(), "98,765.43");
  QApplication::clipboard()->setText("1.234,56");  // another locale's separators
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->text(), "98,765.43");
  EXPECT_EQ(log.entries.back().kind, MessageLog::Kind::Beep);

  // Copy takes the three selected digits. Cut removes them, and the comma goes too, since "98"
  // needs no grouping.
  field->setSelection(3, 3);  // "765"
  QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "765");
  QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(field->text(), "98.43");
}

// The menu is owned here through unique_ptr. actions()[2] is triggered as Paste. "hello" holds no
// digits and leaves "0.00"; "42" becomes the integer part.
TEST_F(MoneyEditTest, ContextMenuPastesThroughTheRules) {
  Enter();
  QApplication::clipboard()->setText("hello");
  std::unique_ptr<QMenu> menu(field->CreateFieldMenu());
  QStringList captions;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) captions << a->text();
  EXPECT_EQ(captions, QStringList({"Cu&t", "&Copy", "&Paste", "Select &All"}));
  menu->actions()[2]->trigger();
  EXPECT_EQ(field->text(), "0.00");
  QApplication::clipboard()->setText("42");
  menu->actions()[2]->trigger();
  EXPECT_EQ(field->text(), "42.00");
}

// Focus-out and focus-in events with PopupFocusReason are sent directly, as a context menu opening
// and closing would cause. The selection must survive both.
TEST_F(MoneyEditTest, BackFromAPopupKeepsTheSelection) {
  field->SetTextAsFloat(98765.43L);
  Enter();
  field->setSelection(3, 3);  // "765", as for the context menu's Copy
  QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(field, &out);
  QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
  QApplication::sendEvent(field, &in);
  EXPECT_EQ(field->selectedText(), "765");
}

// A committed input-method string goes through the same key rules: the "x" and the newline are
// dropped, and "7" and "5" are typed.
TEST_F(MoneyEditTest, InputMethodTextIsTypedThroughTheRules) {
  Enter();
  QInputMethodEvent im;
  im.setCommitString("7x5\n");
  QApplication::sendEvent(field, &im);
  EXPECT_EQ(field->text(), "75.00");
}

// Return is sent as an event object so its accepted flag can be read afterwards. Left unaccepted,
// the event travels on to the window, and the text stays unchanged.
TEST_F(MoneyEditTest, EnterGoesOnToTheWindow) {
  Enter();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(field, &enter);
  EXPECT_FALSE(enter.isAccepted());
  EXPECT_EQ(field->text(), "0.00");
}

// NaN, infinity and a value too wide for the field all show sixteen stars and read back as NaN.
// Typing a digit afterwards replaces the stars with a normal amount.
TEST_F(MoneyEditTest, UnshowableValuesAreStarsAndReadNaN) {
  for (long double v : {static_cast<long double>(NAN), static_cast<long double>(INFINITY), 1e30L}) {
    field->SetTextAsFloat(v);
    EXPECT_EQ(field->text(), "****************");
    EXPECT_TRUE(std::isnan(field->TextAsFloat()));
  }
  Enter();
  QTest::keyClicks(field, "5");
  EXPECT_EQ(field->text(), "5.00");
}

// ---- whole-number field -----------------------------------------------------------------

using WholeNumberEditTest = FieldFixture<TFnpNumericEdit>;

// With no decimals the field shows "0". end(false) puts the caret after it, and the first digit
// typed replaces the lone zero. Two Backspaces bring "0" back.
TEST_F(WholeNumberEditTest, TypingAndDeletingDigits) {
  field->SetDecimals(0);
  EXPECT_EQ(field->text(), "0");
  Enter();
  field->end(false);
  QTest::keyClicks(field, "36");
  EXPECT_EQ(field->text(), "36");
  EXPECT_EQ(field->AsInteger(), 36);
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_EQ(field->text(), "0");
  QTest::keyClicks(field, "-a.5");  // no range below 0, no decimals: only the 5
  EXPECT_EQ(field->text(), "5");
}

// setText goes around the key rules, so Value() and AsInteger() both meet non-numeric text and
// throw EConvertError. SetValue(NaN) shows nine stars and throws on reading as well.
TEST_F(WholeNumberEditTest, TextThatIsNotANumberRaisesConversionError) {
  field->setText("abc");
  EXPECT_THROW(field->Value(), EConvertError);
  EXPECT_THROW(field->AsInteger(), EConvertError);
  field->SetValue(NAN);
  EXPECT_EQ(field->text(), "*********");
  EXPECT_THROW(field->Value(), EConvertError);
}

// With the range 1 to 12, "40" typed and then left emits InvalidEntry exactly once.
TEST_F(WholeNumberEditTest, LeavingOutsideTheRangeNotifies) {
  field->SetDecimals(0);
  field->SetMinValue(1);
  field->SetMaxValue(12);
  int invalid = 0;
  QObject::connect(field, &TFnpNumericEdit::InvalidEntry, [&] { ++invalid; });
  Enter();
  field->end(false);
  QTest::keyClicks(field, "40");
  Leave();
  EXPECT_EQ(invalid, 1);
}

// ---- points field ------------------------------------------------------------------------

class PointsEditTest : public FieldFixture<TNumEdit> {
protected:
  // The base SetUp must run first, because it creates `field`. The field is then set to the
  // general type with three decimals, twelve digits and a grouped mask, with rounding off.
  void SetUp() override {
    FieldFixture::SetUp();
    field->SetNumericType(TNumEdit::NumericType::General);
    field->SetDecimals(3);
    field->SetDigits(12);
    field->SetMasks("#,##0.###", "", "");
    field->SetRounding(false);
  }
};

// On leaving, the display keeps three decimals while Value() keeps all five typed. Entering and
// leaving again without typing stores the shown 2.123.
TEST_F(PointsEditTest, TypedValueIsCutOnLeaving) {
  EXPECT_EQ(field->text(), "0");
  Enter();
  field->selectAll();
  QTest::keyClicks(field, "2.12345");
  Leave();
  EXPECT_EQ(field->text(), "2.123");
  EXPECT_EQ(field->Value(), 2.12345L);
  Enter();
  Leave();
  EXPECT_EQ(field->Value(), 2.123L);  // passing through stores what is shown
}

// -1234.5678 is shown as "-1,234.567", and entering keeps that text. After switching to Currency
// with two decimals, 1234.5 shows "$1,234.50", and entering drops the "$".
TEST_F(PointsEditTest, EnteringReducesTheText) {
  field->SetValue(-1234.5678L);
  EXPECT_EQ(field->text(), "-1,234.567");
  Enter();
  EXPECT_EQ(field->text(), "-1,234.567");
  field->SetNumericType(TNumEdit::NumericType::Currency);
  field->SetDecimals(2);
  Leave();
  field->SetValue(1234.5L);
  EXPECT_EQ(field->text(), "$1,234.50");
  Enter();
  EXPECT_EQ(field->text(), "1,234.50");
}

// "12" is outside 0 to 10. Leaving raises the information message, keeps the focus, selects all
// and leaves Value() at 0. Because all is selected, the next "5" replaces the 12 and then passes
// on leaving.
TEST_F(PointsEditTest, ValidationKeepsTheFocusAndSelectsAll) {
  field->SetValidation(true, 0, 10);
  Enter();
  field->selectAll();
  QTest::keyClicks(field, "12");
  Leave();
  EXPECT_EQ(log.informationTexts(), QStringList({"Value must be between 0 and 10"}));
  EXPECT_TRUE(field->hasFocus());
  EXPECT_EQ(field->selectedText(), "12");
  EXPECT_EQ(field->Value(), 0);
  QTest::keyClicks(field, "5");
  Leave();
  EXPECT_EQ(field->text(), "5");
  EXPECT_EQ(field->Value(), 5);
}

// Pasted text is typed key by key through the filter, so the "a" and the tab are dropped.
TEST_F(PointsEditTest, PasteIsTypedThroughTheKeyFilter) {
  Enter();
  field->selectAll();
  QApplication::clipboard()->setText("1a.5\t");
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->text(), "1.5");
}

// ---- picture field -------------------------------------------------------------------------

using PictureFieldTest = FieldFixture<TOvcPictureField>;

// The six-character integer mask right-aligns 0 as "     0", and digits typed at the end shift in
// from the right. After selectAll, "40000" keeps "4000" with a beep. A minus typed after the
// digits makes the value negative.
TEST_F(PictureFieldTest, TermFieldTyping) {
  field->SetPictureMask("iiiiii", TOvcPictureField::DataType::Integer, 6);
  EXPECT_EQ(field->alignment(), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(field->text(), "     0");
  Enter();
  field->end(false);
  QTest::keyClicks(field, "360");
  EXPECT_EQ(field->text(), "   360");
  EXPECT_EQ(field->AsInteger(), 360);
  field->selectAll();
  QTest::keyClicks(field, "40000");  // the last 0 would pass 32767
  EXPECT_EQ(field->text(), "  4000");
  EXPECT_EQ(log.entries.back().kind, MessageLog::Kind::Beep);
  QTest::keyClicks(field, "-");
  EXPECT_EQ(field->AsInteger(), -4000);
}

// A minus typed on 0 and left without digits: the field shows 0, never "-0".
TEST_F(PictureFieldTest, MinusLeftWithoutDigitsIsNoNegativeZero) {
  // Each case gives the mask, the data type, the maximum length, the text while the minus waits
  // and the text after leaving.
  const struct {
    const char* mask;
    TOvcPictureField::DataType type;
    int maxLength;
    const char* waiting;
    const char* left;
  } cases[] = {
      {"iiiiii", TOvcPictureField::DataType::Integer, 6, "    -0", "     0"},
      {"$#,###,###,###.##", TOvcPictureField::DataType::Double, 17, "           -$0.00", "            $0.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    field->SetPictureMask(c.mask, c.type, c.maxLength);
    // Resets the value before each case, so every minus is typed onto a 0.
    field->SetAsFloat(0);
    Enter();
    QTest::keyClicks(field, "-");
    EXPECT_EQ(field->text(), c.waiting);
    // The minus shown is not yet part of the value, so the value is not a negative zero.
    EXPECT_FALSE(std::signbit(field->AsFloat()));
    Leave();
    EXPECT_EQ(field->text(), c.left);
  }
}

// A typed amount field (the loan application's): the first click, even after the last
// decimal, puts the caret at the end of the integer part.
TEST_F(PictureFieldTest, EnteringByAClickTypesTheAmount) {
  // For clicks at both the right end and the left edge, typing "250000" must fill the integer part
  // and give the seventeen-character "      $250,000.00".
  field->SetPictureMask("$#,###,###,###.##", TOvcPictureField::DataType::Double, 17);
  const int middle = field->height() / 2;
  for (const int x : {field->width() - 3, 3}) {
    SCOPED_TRACE(x);
    before->setFocus(Qt::OtherFocusReason);
    field->SetAsFloat(0);
    field->repaint();  // lays the text out where the click lands
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(x, middle));
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClicks(field, "250000");
    EXPECT_EQ(field->text(), "      $250,000.00");
  }
}

// The Result role colours the field yellow and makes Tab skip it from `before` straight to
// `after`. Even when the focus is forced in with a mouse reason, typed digits, a minus and
// Backspace leave both the text and AsFloat() unchanged.
TEST_F(PictureFieldTest, ResultFieldIsYellowReadOnlyAndSkippedByTab) {
  field->SetPictureMask("$#,###,###,###.##", TOvcPictureField::DataType::Double, 17);
  ApplyFieldRole(field, FieldRole::Result);
  field->SetAsFloat(283212.71);
  EXPECT_EQ(field->text(), "      $283,212.71");
  EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::yellow));
  before->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(before, Qt::Key_Tab);
  EXPECT_TRUE(after->hasFocus());
  field->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(field, "12-");
  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_EQ(field->text(), "      $283,212.71");
  EXPECT_EQ(field->AsFloat(), 283212.71);
}

// The text takes the mask's fifteen characters even though the maximum length is 10. 1e9 needs
// more digits than the mask holds, so it shows as stars while AsFloat() still returns it. On the
// integer mask an overflow shows six stars and AsInteger() throws. Infinity fills the percent mask
// with stars.
TEST_F(PictureFieldTest, TooWideValuesAreStars) {
  field->SetPictureMask("$###,###,###.##", TOvcPictureField::DataType::Double, 10);
  field->SetAsFloat(786.7);
  EXPECT_EQ(field->text(), "        $786.70");  // the mask's width, not cut to 10
  field->SetAsFloat(1e9);
  EXPECT_EQ(field->text(), "***************");
  EXPECT_EQ(field->AsFloat(), 1e9);  // it still holds the value it was given
  field->SetPictureMask("iiiiii", TOvcPictureField::DataType::Integer, 6);
  field->SetAsInteger(1234567);
  EXPECT_EQ(field->text(), "******");
  EXPECT_THROW(field->AsInteger(), EConvertError);
  field->SetPictureMask("###.####%", TOvcPictureField::DataType::Double, 9);
  field->SetAsFloat(INFINITY);
  EXPECT_EQ(field->text(), "*********");
}

// 500 lies outside 1 to 480, so the field shows red with black text. 360 brings it back to white.
// Text with letters set directly turns it red again, and AsInteger() throws.
TEST_F(PictureFieldTest, EntryErrorShowsRedWithBlackText) {
  field->SetPictureMask("iiiiii", TOvcPictureField::DataType::Integer, 6);
  field->SetRange(1, 480);
  field->SetAsInteger(500);
  EXPECT_TRUE(field->HasEntryError());
  EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::red));
  EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::black));
  field->SetAsInteger(360);
  EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::white));
  field->setText("  12ab");
  EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::red));
  EXPECT_THROW(field->AsInteger(), EConvertError);
}

// The error colours sit over the role: red while the error shows, with read-only kept, and yellow
// again when it clears. The Entry role then gives a writable, strongly focused, white field.
TEST(FieldRoles, ErrorColoursComeAndGoOverTheRole) {
  TMoneyEdit edit;
  ApplyFieldRole(&edit, FieldRole::Result);
  EXPECT_TRUE(edit.isReadOnly());
  EXPECT_EQ(edit.focusPolicy(), Qt::ClickFocus);
  ShowFieldError(&edit, true);
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::red));
  EXPECT_TRUE(edit.isReadOnly());
  ShowFieldError(&edit, false);
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::yellow));
  ApplyFieldRole(&edit, FieldRole::Entry);
  EXPECT_FALSE(edit.isReadOnly());
  EXPECT_EQ(edit.focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::white));
}

// ---- random key events on the widgets themselves ---------------------------------------------

const Qt::Key kRandomKeys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_5, Qt::Key_9, Qt::Key_Period,
                               Qt::Key_Comma, Qt::Key_Minus, Qt::Key_Space, Qt::Key_A,
                               Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right,
                               Qt::Key_Home, Qt::Key_End};

// A fixed seed makes every run replay the same 600 keys, about one in eight with Shift held. A
// failed ASSERT inside `check` returns only from the lambda, so HasFatalFailure() stops the loop
// at the first broken step.
template <class Check>
void RandomKeys(QLineEdit* field, unsigned seed, Check check) {
  std::mt19937 rng(seed);
  for (int i = 0; i < 600; ++i) {
    const Qt::Key key = kRandomKeys[rng() % std::size(kRandomKeys)];
    const bool shift = rng() % 8 == 0;
    QTest::keyClick(field, key, shift ? Qt::ShiftModifier : Qt::NoModifier);
    check(i);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// After every key, the text must be well-formed money text with two decimals and must equal the
// formatting of its own value under the default MoneyRules.
TEST_F(MoneyEditTest, RandomKeysKeepTheDisplayForm) {
  Enter();
  RandomKeys(field, 77, [&](int i) {
    ASSERT_TRUE(IsMoneyText(field->text().toStdString(), 2)) << i << ": " << field->text().toStdString();
    ASSERT_EQ(field->text().toStdString(), MoneyText(field->TextAsFloat(), MoneyRules{}));
  });
}

// After every key, the text must keep the mask's seventeen characters, read as a number and carry
// no entry error.
TEST_F(PictureFieldTest, RandomKeysKeepTheMaskLength) {
  field->SetPictureMask("$#,###,###,###.##", TOvcPictureField::DataType::Double, 17);
  Enter();
  RandomKeys(field, 78, [&](int i) {
    ASSERT_EQ(field->text().size(), 17) << i;
    ASSERT_NO_THROW(field->AsFloat()) << field->text().toStdString();
    ASSERT_FALSE(field->HasEntryError());
  });
}

}  // namespace
}  // namespace zeb::test
