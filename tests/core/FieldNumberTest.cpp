// The whole-number field and the points field without a display.
#include <gtest/gtest.h>

#include <cmath>

#include "FieldTestNotation.h"
#include "finance/Errors.h"
#include "widgets/model/PointsField.h"
#include "widgets/model/WholeNumberField.h"

namespace zeb {
namespace {

using testing::KeyOf;
using testing::Mark;
using testing::Marked;

// ---- whole-number field ----------------------------------------------------------------

struct WholeCase {
  const char* name;
  int decimals;
  double minValue;
  const char* start;
  const char* keys;
  const char* expected;
};

class WholeNumberKeys : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumberKeys, TextAndCaret) {
  const auto& c = GetParam();
  WholeNumberRules r;
  r.decimals = c.decimals;
  r.minValue = c.minValue;
  r.maxValue = c.minValue < 0 ? 100 : 0;
  // Marked turns the notation into a FieldEdit: '|' is the caret and '[...]' a selection, as the
  // starts in the table show.
  FieldEdit e = Marked(c.start);
  // Keys are applied one at a time, each result's edit feeding the next, so "--" checks that a
  // second minus toggles back; the cases use 'B' and 'D' for backspace and delete.
  for (char k : std::string(c.keys)) e = WholeNumberKey(e, KeyOf(k), r).edit;
  // Mark renders the edit back into the same notation, so text, caret and selection are compared
  // in one string.
  EXPECT_EQ(Mark(e), c.expected);
  // Besides matching, every final text must still parse as a number; the streamed text names the
  // failing one.
  EXPECT_NO_THROW(WholeNumberValue(e.text)) << e.text;
}

// Case names become the test suffixes through the lambda at the end. Zero is special: a typed
// digit replaces a lone "0", and deleting everything leaves "0|", never an empty field. For
// "NineDigitsAtMost", the first "1" replaces the zero, digits up to "9" are taken, and the tenth
// and eleventh keys are dropped. "JoiningDecimalsBeyondNineDigitsRefused": deleting the point
// would join 12345678 and 50 into ten integer digits, so the key is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, WholeNumberKeys,
    ::testing::Values(
        WholeCase{"TypingReplacesTheZero", 0, 0, "0|", "36", "36|"},
        WholeCase{"ZeroAtTheStartReplacedFromBefore", 0, 0, "|0", "5", "5|"},
        WholeCase{"DeletingBothLeavesZero", 0, 0, "36|", "BB", "0|"},
        WholeCase{"DeleteKeyLeavesZero", 0, 0, "|7", "D", "0|"},
        WholeCase{"ZeroAtStartDiscarded", 0, 0, "|12", "0", "|12"},
        WholeCase{"ZeroElsewhereTaken", 0, 0, "12|", "0", "120|"},
        WholeCase{"InsertedMidText", 0, 0, "1|2", "5", "15|2"},
        WholeCase{"MinusIgnoredWithoutNegativeRange", 0, 0, "12|", "-", "12|"},
        WholeCase{"MinusTogglesWithNegativeRange", 0, -100, "12|", "-", "-12|"},
        WholeCase{"MinusTwiceBack", 0, -100, "12|", "--", "12|"},
        WholeCase{"BackspaceOverMinusOnlyLeavesZero", 0, -100, "-5|", "B", "0|"},
        WholeCase{"SeparatorDiscardedWithoutDecimals", 0, 0, "12|", ".", "12|"},
        WholeCase{"SeparatorMovesCaretToDecimals", 2, 0, "|12.50", ".", "12.|50"},
        WholeCase{"DecimalsLimited", 2, 0, "12.50|", "7", "12.50|"},
        WholeCase{"LettersDiscarded", 0, 0, "12|", "ab x+", "12|"},
        WholeCase{"SelectionDeletedByATypedKey", 0, 0, "[123]", "4", "4|"},
        WholeCase{"SelectionDeletedEvenByALetter", 0, 0, "1[23]", "x", "1|"},
        WholeCase{"WholeSelectionBackspaced", 0, 0, "[360]", "B", "0|"},
        WholeCase{"NineDigitsAtMost", 0, 0, "0|", "12345678901", "123456789|"},
        WholeCase{"IntegerPartKeptNonEmpty", 2, 0, "0|.50", "B", "|0.50"},
        WholeCase{"JoiningDecimalsBeyondNineDigitsRefused", 2, 0, "12345678|.50", "D",
                  "12345678|.50"}),
    [](const auto& info) { return std::string(info.param.name); });

// A paste acts like the characters typed one by one. In "3a6\n" over a selected zero, the letter
// and newline are dropped as single keys would be, leaving "36|".
TEST(WholeNumberPaste, TypesTheCharactersOneByOne) {
  WholeNumberRules r;
  r.decimals = 0;
  EXPECT_EQ(Mark(WholeNumberPaste(Marked("[0]"), "3a6\n", r).edit), "36|");
  // Only nine of the thousand sevens fit, and the result is flagged as refused, so a partly taken
  // paste still reports refusal.
  const KeyResult many = WholeNumberPaste(Marked("0|"), std::string(1000, '7'), r);
  EXPECT_EQ(Mark(many.edit), "777777777|");
  EXPECT_TRUE(many.refused);
  // An empty paste still removes the selection, as typing would.
  EXPECT_EQ(Mark(WholeNumberPaste(Marked("1[2]3"), "", r).edit), "1|3");
}

TEST(WholeNumberCut, CopiesAndDeletes) {
  WholeNumberRules r;
  // Cut returns the selected text and leaves "0|", keeping the same never-empty rule that
  // backspace keeps.
  const CutResult c = WholeNumberCut(Marked("[12]"), r);
  EXPECT_EQ(c.cut, "12");
  EXPECT_EQ(Mark(c.edit), "0|");
}

struct WholeTextCase {
  const char* name;
  double value;
  int decimals;
  const char* text;
};

class WholeNumberWrite : public ::testing::TestWithParam<WholeTextCase> {};

TEST_P(WholeNumberWrite, Text) {
  const auto& c = GetParam();
  // WholeNumberText is the display form: it rounds to the given places and pads decimals, so 2.5
  // with two places shows "2.50".
  EXPECT_EQ(WholeNumberText(c.value, c.decimals), c.text);
}

// 359.5 with no decimals shows "360". -0.2 rounds to zero and shows "0" with no sign. Anything
// beyond nine digits, and NaN or an infinity, shows nine stars, matching the nine-digit limit on
// typing.
INSTANTIATE_TEST_SUITE_P(
    Table, WholeNumberWrite,
    ::testing::Values(WholeTextCase{"Zero", 0, 0, "0"}, WholeTextCase{"Twelve", 12, 0, "12"},
                      WholeTextCase{"Rounded", 359.5, 0, "360"},
                      WholeTextCase{"TwoDecimals", 2.5, 2, "2.50"},
                      WholeTextCase{"Negative", -7, 0, "-7"},
                      WholeTextCase{"NoNegativeZero", -0.2, 0, "0"},
                      WholeTextCase{"NineDigits", 999999999, 0, "999999999"},
                      WholeTextCase{"TenDigitsOverflow", 1e10, 0, "*********"},
                      WholeTextCase{"NanOverflow", NAN, 0, "*********"},
                      WholeTextCase{"InfinityOverflow", -INFINITY, 0, "*********"}),
    [](const auto& info) { return std::string(info.param.name); });

// WholeNumberValue accepts only plain digits with an optional minus and point. Grouping commas, a
// leading blank, a lone minus and the star overflow text all throw EConvertError, so stars shown
// by WholeNumberText cannot be read back as a number.
TEST(WholeNumberRead, TextThatIsNotANumberRaisesConversionError) {
  EXPECT_EQ(WholeNumberValue("36"), 36);
  EXPECT_EQ(WholeNumberValue("-2.50"), -2.5);
  for (const char* bad : {"", "abc", "1,000", "*********", "-", "1.2.3", " 5"})
    EXPECT_THROW(WholeNumberValue(bad), EConvertError) << bad;
}

// ---- points field ------------------------------------------------------------------------

PointsRules LoanPoints() {
  // These are the rules shared by the points tests: general type, three places, twelve digits,
  // grouping mask, and cutting rather than rounding.
  PointsRules r;
  r.type = PointsType::General;
  r.decimals = 3;
  // digits bounds how many digit keys typing accepts; see TwelveCharactersAtMost.
  r.digits = 12;
  // In the mask, '#' is an optional digit and '0' a required one. So 1.5 shows "1.5", not "1.500",
  // and zero shows "0".
  r.positiveMask = "#,##0.###";
  r.rounding = false;
  return r;
}

// The program's points rules with another type, rounding and number of places.
PointsRules PointsWith(PointsType type, bool rounding, int decimals) {
  PointsRules r = LoanPoints();
  r.type = type;
  r.rounding = rounding;
  r.decimals = decimals;
  return r;
}

struct PointsTextCase {
  const char* name;
  PointsType type;
  bool rounding;
  int decimals;
  long double value;
  const char* text;
};

class PointsDisplay : public ::testing::TestWithParam<PointsTextCase> {};

TEST_P(PointsDisplay, Text) {
  const auto& c = GetParam();
  // PointsWith swaps only the type, rounding and places, so every case keeps the twelve-digit
  // limit and the grouping mask.
  EXPECT_EQ(PointsText(c.value, PointsWith(c.type, c.rounding, c.decimals)), c.text);
}

// With rounding off, extra places are cut: 1234.5678 at three places shows "1,234.567", while
// rounding on gives "1,234.568". Cutting goes toward zero, so -2.129 at two places is "-2.12", and
// it must not turn 1.15 into 1.14 through the binary error of 1.15. A percentage is a fraction
// times 100: 0.125 shows "12.50%". NaN and infinity show twelve stars.
INSTANTIATE_TEST_SUITE_P(
    Table, PointsDisplay,
    ::testing::Values(
        PointsTextCase{"OneAndAHalf", PointsType::General, false, 3, 1.5L, "1.5"},
        PointsTextCase{"CutNotRounded", PointsType::General, false, 3, 1234.5678L, "1,234.567"},
        PointsTextCase{"RoundedWhenOn", PointsType::General, true, 3, 1234.5678L, "1,234.568"},
        PointsTextCase{"Zero", PointsType::General, false, 3, 0, "0"},
        PointsTextCase{"TypedValueCut", PointsType::General, false, 3, 2.12345L, "2.123"},
        PointsTextCase{"CutIsExactOnDecimals", PointsType::General, false, 2, 1.15L, "1.15"},
        PointsTextCase{"NegativeUsesPositiveMask", PointsType::General, false, 3, -2.5L, "-2.5"},
        PointsTextCase{"CutTowardZero", PointsType::General, false, 2, -2.129L, "-2.12"},
        PointsTextCase{"Currency", PointsType::Currency, true, 2, 1234.567L, "$1,234.57"},
        PointsTextCase{"Percentage", PointsType::Percentage, true, 2, 0.125L, "12.50%"},
        PointsTextCase{"NanOverflows", PointsType::General, true, 3, NAN, "************"},
        PointsTextCase{"InfinityOverflows", PointsType::Currency, true, 2, INFINITY,
                       "************"}),
    [](const auto& info) { return std::string(info.param.name); });

// The value a document writes: the one shown, as a number.
struct PointsShownCase {
  const char* name;
  PointsType type;
  bool rounding;
  int decimals;
  long double value;
  // shown is a double; the long double result is cast to double before comparing, so a literal
  // such as 1.234 matches exactly.
  double shown;
};

class PointsShown : public ::testing::TestWithParam<PointsShownCase> {};

TEST_P(PointsShown, IsTheValueAsDisplayed) {
  const auto& c = GetParam();
  EXPECT_EQ(static_cast<double>(PointsShownValue(c.value, PointsWith(c.type, c.rounding, c.decimals))), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PointsShown,
    ::testing::Values(PointsShownCase{"FiveDecimalsCutToThree", PointsType::General, false, 3, 1.23456L, 1.234},
                      PointsShownCase{"AlreadyShownAsIs", PointsType::General, false, 3, 1.234L, 1.234},
                      PointsShownCase{"NegativeCutTowardZero", PointsType::General, false, 3, -2.12999L, -2.129},
                      PointsShownCase{"RoundedWhenOn", PointsType::General, true, 3, 1234.5678L, 1234.568},
                      PointsShownCase{"NoNegativeZero", PointsType::General, false, 3, -0.0004L, 0.0},
                      PointsShownCase{"PercentageKeepsItsHundredth", PointsType::Percentage, true, 2, 0.123456L,
                                      0.1235}),
    [](const auto& info) { return std::string(info.param.name); });

// A value shown as stars, whether NaN or 1e30 beyond twelve digits, is returned untouched instead
// of being cut.
TEST(PointsShown, AValueShownAsStarsStaysAsItIs) {
  EXPECT_TRUE(std::isnan(PointsShownValue(NAN, LoanPoints())));
  EXPECT_EQ(PointsShownValue(1e30L, LoanPoints()), 1e30L);
}

// The second, third and fourth arguments act as positive, negative and zero sections. -3 uses
// "(0.00)" with no minus, and zero uses the literal "zero". "#.##" drops the leading zero of 0.5.
// Text such as " pts" is copied as it stands.
TEST(PointsMask, SectionsAndPlaceholders) {
  EXPECT_EQ(FormatFloatMask(-3, "0.00", "(0.00)", ""), "(3.00)");
  EXPECT_EQ(FormatFloatMask(0, "0.00", "", "zero"), "zero");
  EXPECT_EQ(FormatFloatMask(0.5, "#.##", "", ""), ".5");
  EXPECT_EQ(FormatFloatMask(1234567, "#,##0", "", ""), "1,234,567");
  EXPECT_EQ(FormatFloatMask(7, "0 pts", "", ""), "7 pts");
}

struct PointsKeyCase {
  const char* name;
  const char* start;
  const char* keys;
  const char* expected;
};

class PointsKeys : public ::testing::TestWithParam<PointsKeyCase> {};

TEST_P(PointsKeys, TextAndCaret) {
  const auto& c = GetParam();
  FieldEdit e = Marked(c.start);
  // Every key uses LoanPoints, so the limit is twelve digits.
  for (char k : std::string(c.keys)) e = PointsKey(e, KeyOf(k), LoanPoints()).edit;
  EXPECT_EQ(Mark(e), c.expected);
}

// Typing does not cut places: "2.12345" is taken whole, and cutting happens only on display. A
// second point or minus is refused, while grouping commas are allowed. At twelve digits a point
// still fits, making thirteen characters, but the "5" after it is refused. "BD" from "1|23"
// removes the 1 and then the 2.
INSTANTIATE_TEST_SUITE_P(
    Table, PointsKeys,
    ::testing::Values(PointsKeyCase{"Digits", "|", "2.12345", "2.12345|"},
                      PointsKeyCase{"SecondPointRefused", "1.5|", ".", "1.5|"},
                      PointsKeyCase{"SecondMinusRefused", "-1|", "-", "-1|"},
                      PointsKeyCase{"ThousandsSeparator", "1|", ",000", "1,000|"},
                      PointsKeyCase{"LettersDiscarded", "1|", "ab +", "1|"},
                      PointsKeyCase{"TwelveCharactersAtMost", "|", "1234567890123", "123456789012|"},
                      PointsKeyCase{"PointAddsOne", "123456789012|", ".5", "123456789012.|"},
                      PointsKeyCase{"SelectionReplaced", "[1.5]", "3", "3|"},
                      PointsKeyCase{"BackspaceAndDelete", "1|23", "BD", "|3"}),
    [](const auto& info) { return std::string(info.param.name); });

// PointsEntryText turns the shown text into editable text. The dollar sign, percent sign and
// grouping parentheses go away, parentheses become a leading minus, and stars give an empty text.
TEST(PointsEnter, KeepsDigitsSeparatorsAndTheSign) {
  EXPECT_EQ(PointsEntryText("$1,234.50", 1234.5L), "1,234.50");
  EXPECT_EQ(PointsEntryText("($1,234.50)", -1234.5L), "-1,234.50");
  EXPECT_EQ(PointsEntryText("12.50%", 0.125L), "12.50");
  EXPECT_EQ(PointsEntryText("************", NAN), "");
  // The value's sign is ignored when the shown text is a plain zero.
  EXPECT_EQ(PointsEntryText("0", -0.0004L), "0") << "a value shown as 0 enters as 0, not -0";
}

struct PointsReadCase {
  const char* name;
  const char* text;
  PointsReading::Outcome outcome;
  long double stored;
};

class PointsLeave : public ::testing::TestWithParam<PointsReadCase> {};

TEST_P(PointsLeave, ReadsTheText) {
  const auto& c = GetParam();
  PointsRules r = LoanPoints();
  // Validation is on with range -5 to 10, so the OutOfRange cases exist only here.
  r.validation = true;
  r.min = -5;
  r.max = 10;
  const PointsReading got = PointsRead(c.text, r);
  EXPECT_EQ(got.outcome, c.outcome);
  // For an out-of-range reading, stored is not checked.
  if (c.outcome != PointsReading::Outcome::OutOfRange) EXPECT_EQ(got.stored, c.stored);
  // Any zero result, for example from "-", "-0.000" or "", must be positive zero.
  if (got.stored == 0) EXPECT_FALSE(std::signbit(got.stored)) << "no negative zero";
}

// A trailing minus counts as the sign, so "1.5-" stores -1.5. Grouping commas are simply removed,
// so "1,0" stores ten, not one. An empty text stores 0, but a lone point is unreadable.
INSTANTIATE_TEST_SUITE_P(
    Table, PointsLeave,
    ::testing::Values(
        PointsReadCase{"Plain", "2.12345", PointsReading::Outcome::Stored, 2.12345L},
        PointsReadCase{"Empty", "", PointsReading::Outcome::Stored, 0},
        PointsReadCase{"LeadingMinus", "-1.5", PointsReading::Outcome::Stored, -1.5L},
        PointsReadCase{"TrailingMinus", "1.5-", PointsReading::Outcome::Stored, -1.5L},
        PointsReadCase{"MinusAlone", "-", PointsReading::Outcome::Stored, 0},
        PointsReadCase{"MinusZero", "-0.000", PointsReading::Outcome::Stored, 0},
        PointsReadCase{"SeparatorsDropped", "1,0", PointsReading::Outcome::Stored, 10},
        PointsReadCase{"LonePoint", ".", PointsReading::Outcome::Unreadable, 0},
        PointsReadCase{"AboveMax", "10.5", PointsReading::Outcome::OutOfRange, 0},
        PointsReadCase{"BelowMin", "-6", PointsReading::Outcome::OutOfRange, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A percentage reading divides by 100, the reverse of the "12.50%" display.
TEST(PointsLeave, PercentageStoresAHundredth) {
  PointsRules r;
  r.type = PointsType::Percentage;
  EXPECT_EQ(PointsRead("12.5", r).stored, 0.125L);
}

// The bounds appear in their shortest form: 2.5, not padded to the three places of LoanPoints.
TEST(PointsLeave, RangeMessageInThePlainForm) {
  PointsRules r;
  r.min = 0;
  r.max = 2.5L;
  EXPECT_EQ(PointsRangeMessage(r), "Value must be between 0 and 2.5");
}

}  // namespace
}  // namespace zeb
