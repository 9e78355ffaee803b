// The report engine's core: templates, object lookup, page layout, text fitting, the
// value text forms and the CSV of a report's table.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "reports/Report.h"
#include "reports/ReportForms.h"
#include "reports/SheetFit.h"
#include "reports/TextMetrics.h"

namespace zeb {
namespace {

// A small schedule-like template: a title, a page header, two data cells, a footer.
const std::map<std::string, std::string> kParts = {
    {"title", "text lblReportTitle 4 40 696 30 14 bold left \"lblReportTitle\"\n"},
    {"footer",
     "band PageFooter1 footer 74\n"
     "rule Line3 0 32 712 2\n"
     "text lblDisclaimer 28 32 712 46 8 regular left wrap \"NOTE:  Though effort was made to ensure the "
     "accuracy of these calculations, there is  NO WARRANTY,  expressed or implied, for the accuracy or "
     "applicability of this information to your particular financial question.  Please consult your own "
     "financial advisor before making any financial decision based upon these results.\"\n"}};

// The template is read line by line: "report" names the report, "top" sets the top margin, "band"
// gives a name, kind and height, and "include" splices in a named part. A "text" line takes name,
// top, left, width, height, points, weight, alignment and a quoted text, with positions relative
// to its band. A backslash-quote inside the quotes is a literal quote.
const char* const kSchedule =
    "# a comment line\n"
    "report frSmall\n"
    "top 48\n"
    "band ReportTitle1 title 78\n"
    "include title\n"
    "band PageHeader1 header 78\n"
    "text lblLoanAmount 20 126 96 18 9 bold left \"$0.00\"\n"
    "text lblyear19 40 126 96 18 9 bold left \"\\\"quoted\\\"\"\n"
    "band MasterData1 data 18\n"
    "cell Cell1 46 50 18 8\n"
    "cell Cell2 96 90 18 8\n"
    "include footer\n";

// Supplies a named part to the parser. map::at throws std::out_of_range on a name the map lacks.
std::string part(const std::string& name) { return kParts.at(name); }

// A schedule over `rows` records and the dataset that counts them.
struct Schedule {
  // The schedule owns its dataset, and the report keeps only a raw pointer to it. Records is
  // declared first and created first, and the Schedule must outlive every build.
  std::unique_ptr<TUserDataset> records = std::make_unique<TUserDataset>();
  std::unique_ptr<TReport> report;
  TReport* operator->() const { return report.get(); }
  TReport& operator*() const { return *report; }
};

// Returning the Schedule moves its unique_ptrs while the heap dataset stays where it is, so the
// pointer captured below stays valid.
Schedule schedule(int rows) {
  Schedule s;
  s.report = ParseReportTemplate(kSchedule, part);
  TUserDataset* r = s.records.get();
  // The data ends once RecNo reaches rows, so rows 0 builds no data row at all.
  r->OnCheckEOF = [r, rows] { return r->RecNo >= rows; };
  s.report->Dataset = r;
  // Only the two cell names are answered: Cell1 with the current record number and Cell2 with a
  // fixed negative amount. Any other name is left unassigned.
  s.report->OnGetValue = [r](const std::string& name, std::string& value, bool& assigned) {
    if (name == "Cell1") value = std::to_string(r->RecNo), assigned = true;
    if (name == "Cell2") value = "($1,234.50)", assigned = true;
  };
  return s;
}

// Counts the items of one object name placed on one page; a band repeated on every page
// contributes one item per page.
int countItems(const TPageDescription& d, std::size_t page, std::string_view object) {
  return static_cast<int>(d.Find(page, object).size());
}

// Lookup ignores letter case and finds only text objects, so a rule's name finds nothing.
TEST(ReportTemplate, LocateObjectIgnoresLetterCase) {
  auto report = ParseReportTemplate(kSchedule, part);
  struct Case {
    const char* asked;
    const char* found;  // nullptr: none
  } cases[] = {
      {"lblYear19", "lblyear19"},
      {"LBLREPORTTITLE", "lblReportTitle"},
      {"lbldisclaimer", "lblDisclaimer"},
      {"Line3", nullptr},  // a rule is no text object
      {"lblMissing", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    TReportObject* o = report->LocateObject(c.asked);
    if (!c.found) {
      EXPECT_EQ(o, nullptr);
      // SetObjectText is given the null that a failed lookup returns, and the test expects that to
      // do nothing.
      SetObjectText(o, "skipped without harm");
    } else {
      ASSERT_NE(o, nullptr);
      EXPECT_EQ(o->name, c.found);
    }
  }
  EXPECT_EQ(report->LocateObject("lblyear19")->text, "\"quoted\"");
  // The two cell lines make the report's two columns.
  EXPECT_EQ(report->ColumnCount(), 2);
}

// Every parse error is a std::runtime_error that names its template line. An error inside an
// included part gives both the including line and the line within the part.
TEST(ReportTemplate, MalformedLinesNameTheirPlace) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  } cases[] = {
      {"unknown line", "report r\nband B title 10\nlabel x\n", "template line 3: unknown line: label"},
      {"object before a band", "report r\nrule L 0 0 10 1\n", "template line 2: an object before the first band"},
      {"bad number", "report r\nband B title 1O\n", "template line 2: not a whole number: 1O"},
      {"text without quotes", "report r\nband B title 10\ntext t 0 0 9 9 8 bold left\n",
       "template line 3: 'text' takes 8 values and a quoted text"},
      {"unknown alignment", "report r\nband B title 10\ntext t 0 0 9 9 8 bold middle \"x\"\n",
       "template line 3: unknown alignment: middle"},
      {"error inside a part", "report r\nband B title 10\ninclude bad\n", "template line 3: bad line 1: unknown line: oops"},
      {"no report line", "band B title 10\n", "template: no 'report' line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ParseReportTemplate(c.text, [](const std::string&) { return std::string("oops\n"); });
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(ReportLayout, RowsFlowOverPagesEachWithHeaderAndFooter) {
  struct Case {
    const char* name;
    int rows;
    std::vector<int> rowsPerPage;
  } cases[] = {
      // Page 1: title 48..126, header to 204, footer from 942: 41 rows; then 45 a page.
      {"empty grid", 0, {0}},
      {"two rows", 2, {2}},
      {"one page full", 41, {41}},
      {"one row more", 42, {41, 1}},
      {"361 rows", 361, {41, 45, 45, 45, 45, 45, 45, 45, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto report = schedule(c.rows);
    const TPageDescription d = BuildReport(*report);
    ASSERT_EQ(d.pages.size(), c.rowsPerPage.size());
    ASSERT_EQ(d.rows.size(), static_cast<std::size_t>(c.rows));
    int record = 0;
    for (std::size_t p = 0; p < d.pages.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      // Only page 1 carries the title. The page header and the footer rule appear on every page.
      EXPECT_EQ(countItems(d, p, "lblReportTitle"), p == 0 ? 1 : 0);
      EXPECT_EQ(countItems(d, p, "lblLoanAmount"), 1);
      EXPECT_EQ(countItems(d, p, "Line3"), 1);
      const auto firsts = d.Find(p, "Cell1");
      ASSERT_EQ(static_cast<int>(firsts.size()), c.rowsPerPage[p]);
      // Page 1's header sits below the 78-pixel title, starting at 48 + 78 = 126; later pages
      // start their header at the top margin, 48.
      const int headerTop = p == 0 ? 48 + 78 : 48;
      EXPECT_EQ(d.Find(p, "lblLoanAmount")[0]->y, headerTop + 20);
      EXPECT_EQ(d.Find(p, "Line3")[0]->y, 942);
      for (std::size_t i = 0; i < firsts.size(); ++i, ++record) {
        EXPECT_EQ(firsts[i]->text, std::to_string(record));
        // On page 1, rows start at 126 + 78 = 204. The 41st row (i = 40) is at 204 + 720 = 924 and
        // ends exactly at 942, where the footer starts.
        EXPECT_EQ(firsts[i]->y, headerTop + 78 + static_cast<int>(i) * 18);
        EXPECT_LE(firsts[i]->y + 18, 942);
        EXPECT_TRUE(firsts[i]->boxed);
      }
    }
    // After a build the dataset has been read to its end, so RecNo equals the row count.
    EXPECT_EQ(report.records->RecNo, c.rows);
  }
}

// Each build restarts the record number, whatever it was left at, so repeated builds give the same
// rows.
TEST(ReportLayout, RecordNumberRestartsOnEveryBuildAndUnknownVariablesPrintEmpty) {
  auto report = schedule(3);
  report.records->RecNo = 99;
  EXPECT_EQ(BuildReport(*report).rows.size(), 3u);
  EXPECT_EQ(BuildReport(*report).rows.size(), 3u);
  // A handler that never sets assigned leaves the cell text empty, both on the page and in the
  // table rows.
  report->OnGetValue = [](const std::string&, std::string&, bool&) {};  // knows no name
  const TPageDescription d = BuildReport(*report);
  EXPECT_EQ(d.Find(0, "Cell1")[0]->text, "");
  EXPECT_EQ(d.rows[0], (std::vector<std::string>{"", ""}));
}

// With OnManualBuild, only the bands the handler emits are placed. The title goes at the top
// margin plus its text top (48 + 4), and the footer still lands at the page foot, 942, not
// directly after the title.
TEST(ReportLayout, ManualBuildEmitsTitleThenFooterAtTheFoot) {
  auto report = ParseReportTemplate(kSchedule, part);
  SetObjectText(report->LocateObject("lblReportTitle"), "Net Present Values");
  report->OnManualBuild = [](TPageBuilder& page) {
    page.EmitBand(TBandKind::ReportTitle);
    page.EmitBand(TBandKind::PageFooter);
  };
  const TPageDescription d = BuildReport(*report);
  ASSERT_EQ(d.pages.size(), 1u);
  // The description's title is taken from the title object's current text.
  EXPECT_EQ(d.title, "Net Present Values");
  EXPECT_EQ(d.Find(0, "lblReportTitle")[0]->y, 48 + 4);
  EXPECT_EQ(d.Find(0, "Line3")[0]->y, 942);
  EXPECT_EQ(countItems(d, 0, "Cell1"), 0);
  EXPECT_EQ(countItems(d, 0, "lblLoanAmount"), 0);
}

// The footer text has wrap set and is broken into lines that fit the object's width less an inset
// on each side. Joining the lines with single blanks restores the double blanks, which shows the
// breaks fall at a blank and the other blanks are kept.
TEST(ReportLayout, DisclaimerWrapsOverThreeLinesKeepingItsDoubleBlanks) {
  auto report = schedule(0);
  const TPageDescription d = BuildReport(*report);
  const auto lines = d.Find(0, "lblDisclaimer");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->text.rfind("NOTE:  Though effort", 0), 0u) << lines[0]->text;
  std::string joined;
  for (const TPageItem* line : lines) {
    EXPECT_LE(TextWidthPx(line->text, 8, false), 712 - 2 * kTextInset);
    // Every wrapped line must end inside the object: footer top 942, plus text top 28, plus height
    // 46.
    EXPECT_LE(line->y + line->height, 942 + 28 + 46);
    joined += (joined.empty() ? "" : " ") + line->text;
  }
  EXPECT_NE(joined.find("there is  NO WARRANTY,  expressed"), std::string::npos) << joined;
  EXPECT_NE(joined.find("question.  Please"), std::string::npos) << joined;
  EXPECT_EQ(joined.substr(joined.size() - 14), "these results.");
}

// A text wider than its width is cut and ends in an ellipsis. When even the ellipsis does not fit,
// the result is empty, and é is measured with a letter's width.
TEST(TextFitting, TextsWiderThanTheirObjectAreCutWithAnEllipsis) {
  struct Case {
    const char* name;
    std::string text;
    double width;
    double pt;
    bool bold;
    std::string expected;
  } cases[] = {
      {"fits", "$786.70", 94, 9, true, "$786.70"},
      {"empty", "", 10, 8, false, ""},
      {"loan of ten billions in the payment object", "$9,999,999,999.99", 94, 9, true, "$9,999,999,99\xE2\x80\xA6"},
      {"term of -32768 in the term object", "-32768", 35, 9, true, "-32\xE2\x80\xA6"},
      {"no room even for the ellipsis", "123", 5, 8, false, ""},
      {"characters beyond the table count as letters", "\xC3\xA9\xC3\xA9\xC3\xA9", 12, 8, false, "\xE2\x80\xA6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string fitted = FitText(c.text, c.width, c.pt, c.bold);
    EXPECT_EQ(fitted, c.expected);
    // Whatever FitText returns must measure within the width it was given.
    EXPECT_LE(TextWidthPx(fitted, c.pt, c.bold), c.width);
  }
  // "$0.00" in 8 pt: (1139 * 4 + 569) / 2048 em of 10.667 pixels.
  EXPECT_NEAR(TextWidthPx("$0.00", 8, false), 26.69, 0.01);
}

// An amount wider than its object takes a smaller face, half a point at a time, down to
// the readable floor; only beyond the floor is it cut.
TEST(TextFitting, WideAmountsTakeASmallerFaceDownToTheFloor) {
  struct Case {
    const char* name;
    std::string text;
    double width;
    double pt;
    bool bold;
    double expectedPt;
  } cases[] = {
      {"fits in its own face", "$786.70", 78, 9, false, 9},
      {"hundreds of millions in a loan-comparison object", "$999,999,999.99", 78, 9, false, 7.5},
      {"negative hundreds of millions", "($999,999,999.99)", 78, 9, false, 7},
      {"bold in a narrower object", "$999,999,999.99", 74, 8, true, 7},
      {"beyond the floor stays on the floor", "$9,999,999,999,999.99", 78, 9, false, kSmallestReadablePt},
      {"already below the floor", "12345678901234567890", 20, 5, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tries the given size and then smaller ones, half a point at a time, down to
    // kSmallestReadablePt. A size already below the floor is returned unchanged.
    const double pt = FittingPt(c.text, c.width, c.pt, c.bold);
    EXPECT_DOUBLE_EQ(pt, c.expectedPt);
    // Only above the floor is the text guaranteed to fit; at the floor it may still be too wide
    // and is cut when placed.
    if (pt > kSmallestReadablePt) EXPECT_LE(TextWidthPx(c.text, pt, c.bold), c.width);
    if (pt < c.pt && pt > kSmallestReadablePt)
      EXPECT_GT(TextWidthPx(c.text, pt + 0.5, c.bold), c.width) << "the largest face that fits";
  }
}

// A one-band manual report: the loan amount shrinks until it fits whole, while the term is too
// wide even at the floor.
TEST(ReportLayout, AnAmountTooWideForItsObjectPrintsWholeInASmallerFace) {
  const char* const kComparison =
      "report frRow\n"
      "top 60\n"
      "band ReportTitle1 title 200\n"
      "text lblLoanAmount1 136 36 80 18 9 regular centre \"$0.00\"\n"
      "text lblTerm1 136 224 53 18 9 regular centre \"0\"\n";
  std::unique_ptr<TReport> report = ParseReportTemplate(kComparison, part);
  report->OnManualBuild = [](TPageBuilder& page) { page.EmitBand(TBandKind::ReportTitle); };
  SetObjectText(report->LocateObject("lblLoanAmount1"), "$999,999,999.99");
  SetObjectText(report->LocateObject("lblTerm1"), "-32768-32768-32768");
  const TPageDescription d = BuildReport(*report);
  const TPageItem* amount = d.Find(0, "lblLoanAmount1").at(0);
  EXPECT_EQ(amount->text, "$999,999,999.99");
  EXPECT_DOUBLE_EQ(amount->fontPt, 7.5);
  // On the baseline of the 9-point face: two pixels lower, no lower than its object.
  EXPECT_EQ(amount->y, 60 + 136 + 2);
  // The item's bottom stays at its object's bottom, 60 + 136 + 18.
  EXPECT_EQ(amount->y + amount->height, 60 + 136 + 18);
  const TPageItem* term = d.Find(0, "lblTerm1").at(0);
  EXPECT_DOUBLE_EQ(term->fontPt, kSmallestReadablePt);
  EXPECT_EQ(term->text.substr(term->text.size() - 3), "\xE2\x80\xA6") << "cut only beyond the floor";
  // The cut term fits the object's 53 pixels less an inset on each side.
  EXPECT_LE(TextWidthPx(term->text, term->fontPt, false), 53 - 2 * kTextInset);
}

TEST(ReportForms, ValuesInEachTextForm) {
  struct Case {
    const char* name;
    std::string actual;
    std::string expected;
  } cases[] = {
      {"currency", ReportCurrency(1234.5), "$1,234.50"},
      {"negative currency in parentheses", ReportCurrency(-1234.5), "($1,234.50)"},
      {"currency keeps 15 digits", ReportCurrency(1234567890123.45), "$1,234,567,890,123.45"},
      {"short currency", ReportShortCurrency(250000), "$250,000.00"},
      {"short currency rounds to 10 digits", ReportShortCurrency(123456789.123), "$123,456,789.10"},
      {"rate with three decimals", ReportRate3(7.25), "7.250%"},
      {"rate with separators", ReportRate3(1234.5), "1,234.500%"},
      {"plain number", ReportPlainNumber(7.25), "7.25"},
      {"plain whole number", ReportPlainNumber(360), "360"},
      {"plain rate", ReportPlainRate(7.25), "7.25%"},
      {"plain rate of points", ReportPlainRate(1.5), "1.5%"},
      {"plain zero rate", ReportPlainRate(0), "0%"},
      {"whole number", ReportWholeNumber(-32768), "-32768"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// PlainAmount trims leading blanks, drops '$' and thousands separators, and turns parentheses into
// a minus sign. Text that is not such an amount, such as "1,23", "(note)", a bare "$" or a
// percentage, comes back unchanged.
TEST(ReportCsv, AmountsBecomePlainNumbersAndFieldsAreQuotedWhenTheyMustBe) {
  struct Case {
    const char* text;
    const char* plain;
  } amounts[] = {
      {"$1,234.50", "1234.50"}, {"($1,234.50)", "-1234.50"}, {"$0.00", "0.00"},     {"$786", "786"},
      {"1,234.560", "1234.560"}, {"Jan 2000", "Jan 2000"},   {"360", "360"},       {"7.250%", "7.250%"},
      {"1,23", "1,23"},          {"(note)", "(note)"},       {"$", "$"},           {"", ""},
      {" $75,000", "75000"},     {" Loan / Rate", "Loan / Rate"},
  };
  for (const Case& c : amounts) EXPECT_EQ(PlainAmount(c.text), c.plain) << c.text;

  // With no headings given, the first row serves as the heading line. Every line ends in CR LF. A
  // field containing a quote, a comma or a line break is quoted with its quotes doubled, and its
  // LF is kept raw inside the quotes.
  const std::string csv = TableToCsv({}, {{"PMT", "Month", "Balance"},
                                          {"1", "Jan 2000", "$99,942.47"},
                                          {"2", "say \"hi\", then\nbye", "($5.00)"}});
  EXPECT_EQ(csv,
            "PMT,Month,Balance\r\n"
            "1,Jan 2000,99942.47\r\n"
            "2,\"say \"\"hi\"\", then\nbye\",-5.00\r\n");
  // Given headings are written first; amount fields are still converted to plain numbers.
  EXPECT_EQ(TableToCsv({"Year", "Total Depreciation"}, {{"1", "$1,000.00"}}),
            "Year,Total Depreciation\r\n1,1000.00\r\n");
}

// A page keeps its size on US Letter, portrait; on other paper or in landscape it is
// scaled by one factor to the printable area, never enlarged, and centred there.
TEST(SheetFit, PagesFitThePrintableAreaOfAnyPaperWhole) {
  // At 96 pixels an inch a quarter inch is 24 pixels, and the 816 × 1056 page is 8.5 × 11 inches.
  constexpr double quarterInch = 24;
  struct Case {
    const char* name;
    // The expected values come from one scale factor, the smaller of the two fit ratios and at
    // most 1, with the page centred in the printable area. In Letter landscape that area is 1008 ×
    // 768, so the scale is 768/1056 ≈ 0.727, and the page is centred horizontally.
    TSheet sheet;
    double scale;
    double x;
    double y;
  } cases[] = {
      {"Letter portrait prints as laid out", {816, 1056, quarterInch, quarterInch, quarterInch, quarterInch, true},
       1, 0, 0},
      {"Letter landscape", {1056, 816, quarterInch, quarterInch, quarterInch, quarterInch, false}, 768.0 / 1056,
       24 + (1008 - 816 * 768.0 / 1056) / 2, 24},
      {"A4 portrait, narrower than Letter", {793.7, 1122.5, quarterInch, quarterInch, quarterInch, quarterInch, false},
       745.7 / 816, 24, 24 + (1074.5 - 1056 * 745.7 / 816) / 2},
      {"Legal portrait is not enlarged", {816, 1344, 0, 0, 0, 0, false}, 1, 0, (1344 - 1056) / 2.0},
      {"A4 landscape without margins", {1122.5, 793.7, 0, 0, 0, 0, false}, 793.7 / 1056,
       (1122.5 - 816 * 793.7 / 1056) / 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TSheetPlacement placed = PlacePageOnSheet(c.sheet);
    EXPECT_DOUBLE_EQ(placed.sheetWidth, c.sheet.width);
    EXPECT_DOUBLE_EQ(placed.sheetHeight, c.sheet.height);
    EXPECT_NEAR(placed.scale, c.scale, 1e-9);
    EXPECT_NEAR(placed.x, c.x, 1e-9);
    EXPECT_NEAR(placed.y, c.y, 1e-9);
    // The whole page, footer included, lies within the printable area.
    if (!c.sheet.letterPortrait) {
      EXPECT_GE(placed.x, c.sheet.marginLeft - 1e-9);
      EXPECT_GE(placed.y, c.sheet.marginTop - 1e-9);
      EXPECT_LE(placed.x + 816 * placed.scale, c.sheet.width - c.sheet.marginRight + 1e-9);
      EXPECT_LE(placed.y + 1056 * placed.scale, c.sheet.height - c.sheet.marginBottom + 1e-9);
    }
  }
}

// ---- a page as read aloud ---------------------------------------------------------------------

TEST(ReportReading, APageReadsLineByLineFromTheTopAndEachLineFromTheLeft) {
  // Builds a text item at a position; its kind is left at the default, which is read as text.
  const auto text = [](int x, int y, std::string s) {
    TPageItem item;
    item.x = x;
    item.y = y;
    item.text = std::move(s);
    return item;
  };
  // A rule item has no text and must not show up in the reading.
  TPageItem rule;
  rule.kind = TPageItem::Kind::Rule;
  rule.y = 5;
  struct Case {
    const char* name;
    std::vector<TPageItem> items;
    const char* read;
  };
  // Items are grouped into lines by top, each line is ordered by x and joined with tabs, and each
  // line ends in a newline. A top within kReadingLineSlack of a line's first item joins that line.
  // 101 + 2 × slack is more than slack past 100 + slack, so "2" starts a new line.
  const Case cases[] = {
      {"drawn out of order", {text(300, 40, "$786.70"), text(10, 10, "Title"), text(10, 40, "Payment")},
       "Title\nPayment\t$786.70\n"},
      {"tops a little apart share a line",
       {text(10, 100, "1"), text(60, 100 + TPageDescription::kReadingLineSlack, "Jan 2000"),
        text(10, 101 + 2 * TPageDescription::kReadingLineSlack, "2")},
       "1\tJan 2000\n2\n"},
      {"blank texts and rules left out, padding trimmed", {rule, text(10, 10, "   "), text(20, 10, "  $1.00  ")},
       "$1.00\n"},
      {"an empty page", {}, ""},
  };
  for (const Case& c : cases) {
    TPageDescription d;
    d.pages.push_back(TPage{c.items});
    EXPECT_EQ(d.ReadingText(0), c.read) << c.name;
  }
  // Asking for a page index the description lacks gives an empty reading, not an error.
  EXPECT_EQ(TPageDescription{}.ReadingText(3), "") << "a page the report does not have";
}

}  // namespace
}  // namespace zeb
