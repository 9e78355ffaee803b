/*
 * Turns a TCalculatorDocument into the bytes of its text file and back. buildLines builds the line
 * table once and DocumentLines caches it. The table's order is the file's line order, and the
 * by-name accessors, the constructor, the writer and the reader all index the values array by
 * those same positions. WriteDocument writes each value in its kind's text form, then the schedule
 * rows, each ended by CR LF. ReadDocument splits the bytes, converts the value lines by table kind
 * with range checks, then cuts the remaining lines into rows with CutScheduleLine and validates
 * them with CheckScheduleRows, so a fault throws EDocumentError before any document is returned.
 */
#include "document/CalculatorDocument.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "calculators/Amortization.h"
#include "calculators/Depreciation.h"
#include "calculators/Tbl.h"
#include "finance/Errors.h"
#include "finance/TextForms.h"

namespace zeb {
namespace {

using K = DocumentValueKind;

// Builds the table in a vector, because the number of entries is only known once the calls below
// have run, then moves it into the fixed array after checking the count.
std::array<DocumentLine, kDocumentValueLines> buildLines() {
  std::vector<DocumentLine> v;
  // Each call appends at the next index, so the order of the calls below is the order of lines in
  // every file. Inserting or moving a call shifts the position of every later line and makes
  // existing files read into the wrong fields.
  v.reserve(kDocumentValueLines);
  const auto add = [&v](std::string name, K kind) { v.push_back({std::move(name), kind}); };
  // Appends the row number to the stem: numbered("edtCRValue", 3, ...) adds the line
  // "edtCRValue3".
  const auto numbered = [&add](const char* stem, int k, K kind) { add(stem + std::to_string(k), kind); };
  // A choice line is an Integer line that also records its item count, which ReadDocument uses to
  // refuse indexes outside 0 to items - 1.
  const auto choice = [&v](const char* name, int items) { v.push_back({name, K::Integer, items}); };
  // settings values of the main window
  add("DefaultValueSet", K::Integer);
  for (const char* name : {"Loan", "Interest"}) add(name, K::Real);
  add("Term", K::Integer);
  for (const char* name : {"Payment", "Federal", "State", "Downpayment"}) add(name, K::Real);
  add("DefaultCalc", K::Integer);
  // Quick Calculators
  for (const char* name : {"edtLA", "edtIR", "edtPMT"}) add(name, K::Real);
  add("edtN", K::Integer);
  for (const char* name : {"edtMPISalesPrice", "edtMPIDownPaymentSum", "edtMPIDownPaymentPercent", "edtMPILoanAmount",
                           "edtMPIInterestRate"})
    add(name, K::Real);
  add("edtMPITermInMonths", K::Integer);
  add("edtMPIPayment", K::Real);
  // Capitalization Rate
  for (const char* stem : {"edtCRNetOperatingIncome", "edtCRValue", "edtCRCapitalizationRate"})
    for (int k = 1; k <= 5; ++k) numbered(stem, k, K::Real);
  // The loop above groups lines by stem, so the file holds all five incomes, then all five values,
  // then all five rates; Loan Comparisons below nests the other way round.
  choice("rgCapRateSolveFor", 3);
  // Refinancing
  add("edtOldLoan", K::Real);
  add("edtOldTerm", K::Integer);
  add("edtOldInterestRate", K::Real);
  add("edtOldPaymentsMade", K::Integer);
  add("edtOldPaymentsRemaining", K::Integer);
  add("edtOldPayment", K::Real);
  add("edtNewLoan", K::Real);
  add("edtNewTerm", K::Integer);
  add("edtNewInterestRate", K::Real);
  add("edtRefiClosingCosts", K::Real);
  add("edtMonthsUntilSell", K::Integer);
  for (const char* name : {"edtNewPayment", "edtPaymentSaved", "edtTotalPaymentSaved", "edtOldEquity", "edtNewEquity",
                           "edtEquitySavings", "edtTotalSaved", "edtDiscountPoints", "edtOriginationPoints",
                           "edtCreditCheck", "edtAttyFeeY", "edtAttyFeeL", "edtTitleSearchFee", "edtTitleInsuranceFee",
                           "edtAppraisalFee", "edtInspections", "edtLocalFees", "edtOtherFees", "edtPrepaymentPenalty"})
    add(name, K::Real);
  // Tabulon
  add("edtLoan", K::Real);
  add("edtInterest", K::Real);
  add("edtTerm", K::Integer);
  add("edtPayment", K::Real);
  choice("rgCalculate", 4);
  // The item counts of these groups come from constants of the calculator headers, so changing one
  // of those counts changes which stored indexes a file may hold.
  choice("rgLoan", kLoanStepCount);
  choice("rgPayments", kPaymentStepCount);
  choice("rgInterest", kRateStepCount);
  // Amortization
  add("edtMortAmt", K::Real);
  add("edtIRate", K::Real);
  add("edtNumPmts", K::Integer);
  add("edtAmortPayment", K::Real);
  add("cbMonth", K::Text);
  add("edtYear", K::Integer);
  // Loan Comparisons
  for (int k = 1; k <= 6; ++k) {
    numbered("edtLCLoan", k, K::Real);
    numbered("edtLCInterest", k, K::Real);
    numbered("edtLCTerm", k, K::Integer);
    for (const char* stem : {"edtLCPoints", "edtLCPayment", "edtLCTotalPaid", "edtLCLoanCost", "edtLCPointsCost"})
      numbered(stem, k, K::Real);
  }
  // Future Values
  for (int k = 1; k <= 5; ++k) {
    numbered("edtFVp", k, K::Real);
    numbered("cbCompounding", k, K::Text);
    numbered("edtFVpmt", k, K::Real);
    numbered("edtFVir", k, K::Real);
    // Only edtFVn1 is a Text line; edtFVn2 to edtFVn5 are Real, so the first row's months are
    // stored and read back as text without number conversion.
    numbered("edtFVn", k, k == 1 ? K::Text : K::Real);
    numbered("edtFV", k, K::Real);
  }
  // Depreciation
  add("edtOriginalCost", K::Real);
  add("edtSalvageValue", K::Real);
  // Pushed directly rather than through add so the line gets a largest value; ReadDocument refuses
  // a stored period above kMaxDepreciationYears. Its choices stay 0.
  v.push_back({"edtDepreciationPeriod", K::Integer, 0, kMaxDepreciationYears});
  add("edtTotalDepreciated", K::Real);
  choice("rgDepreciationMethod", 3);
  // Rates of Return
  for (int k = 1; k <= 5; ++k)
    for (const char* stem : {"edtRORBV", "edtROREV", "edtRORDV", "edtROR"}) numbered(stem, k, K::Real);
  // Net Present Values
  for (int k = 1; k <= 30; ++k) numbered("edtDCFYear", k, K::Real);
  for (int k = 1; k <= 5; ++k) numbered("edtDiscountRate", k, K::Real);
  for (int k = 1; k <= 5; ++k) numbered("edtNPV", k, K::Real);

  // Runs on the first call of DocumentLines, so a miscount of the calls above throws there instead
  // of letting later lines shift.
  if (v.size() != kDocumentValueLines) throw std::logic_error("the document table does not have 223 lines");
  std::array<DocumentLine, kDocumentValueLines> out;
  // The array's elements are default-constructed, then each is overwritten by the vector element
  // of the same position.
  std::move(v.begin(), v.end(), out.begin());
  return out;
}

// Name lookup plus kind check. A name that is in the table under another kind is refused like a
// missing one, so Real("edtN") throws std::out_of_range before any std::get runs.
int indexOrThrow(std::string_view name, K kind) {
  const std::optional<int> index = DocumentLineIndex(name);
  if (!index || DocumentLines()[static_cast<std::size_t>(*index)].kind != kind)
    throw std::out_of_range("no document value line " + std::string(name) + " of that kind");
  return *index;
}

// Every file fault goes through here, so each message starts with the same prefix.
[[noreturn]] void damaged(const std::string& why) { throw EDocumentError("not a calculator document: " + why); }

// A line's text as a message quotes it: decoded, control characters as "?", at most 40
// characters.
std::string quoted(std::string_view line) {
  // The cut is made on the raw bytes before decoding, so it counts code-page characters: a 50-byte
  // line shows its first 40 characters followed by the ellipsis. The control-character test only
  // changes bytes below 0x20.
  std::string text = Decode1252(line.substr(0, 40));
  for (char& c : text)
    if (static_cast<unsigned char>(c) < ' ') c = '?';
  return "\"" + text + (line.size() > 40 ? "...\"" : "\"");
}

std::string lineName(std::size_t index, const DocumentLine& line) {
  return "line " + std::to_string(index + 1) + " (" + line.name + ")";
}

// The lines of `bytes`, ended by CR LF, a lone CR or a lone LF; a last line without an
// end counts too, an end at the very end adds no empty line.
std::vector<std::string_view> splitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  // Reserves one view per LF plus the value lines; a file ended by lone CRs may still grow the
  // vector.
  lines.reserve(kDocumentValueLines + static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')));
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    // Checked while splitting, so a huge input is refused as soon as it passes 223 + 32,767 =
    // 32,990 lines, without first collecting a view for every line.
    if (lines.size() > kDocumentValueLines + kDocumentMaxScheduleRows)
      damaged("it has more schedule rows than the longest schedule, 32,767 payments");
    // A CR directly followed by LF is one line end; without this skip the LF would end an empty
    // line after every CR LF line.
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Adds a last line that has no end. When the bytes end with a line end, start equals the size
  // and no empty line is added.
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  // Repeats the limit for that last unterminated line.
  if (lines.size() > kDocumentValueLines + kDocumentMaxScheduleRows)
    damaged("it has more schedule rows than the longest schedule, 32,767 payments");
  return lines;
}

// Every line, the last included, is ended by CR LF.
void appendLineEnd(std::string& out) { out.append("\r\n", 2); }

void appendText(std::string_view text, std::string& out) {
  // A CR or LF inside a text would end the line early on reading and shift every later line, so it
  // is refused before encoding.
  if (text.find_first_of("\r\n") != std::string_view::npos) throw EDocumentError("a text holds a line end");
  AppendEncoded1252(text, out);
}

}  // namespace

const std::array<DocumentLine, kDocumentValueLines>& DocumentLines() {
  // Built on the first call. C++ runs this initialisation once even when several threads make that
  // first call, and the array then lives to the end of the program.
  static const std::array<DocumentLine, kDocumentValueLines> lines = buildLines();
  return lines;
}

// Linear search over the table; returns the first matching index.
std::optional<int> DocumentLineIndex(std::string_view name) {
  const auto& lines = DocumentLines();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].name == name) return static_cast<int>(i);
  return std::nullopt;
}

// Puts into each slot the variant alternative of its table kind, so a fresh document holds what
// each accessor's std::get expects.
TCalculatorDocument::TCalculatorDocument() {
  const auto& lines = DocumentLines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    switch (lines[i].kind) {
      case K::Real: values[i] = 0.0; break;
      case K::Integer: values[i] = std::int32_t{0}; break;
      case K::Text: values[i] = std::string(); break;
    }
  }
}

// Each accessor resolves the name through indexOrThrow, so the kind the method names must be the
// line's kind.
double TCalculatorDocument::Real(std::string_view name) const {
  return std::get<double>(values[static_cast<std::size_t>(indexOrThrow(name, K::Real))]);
}
std::int32_t TCalculatorDocument::Integer(std::string_view name) const {
  return std::get<std::int32_t>(values[static_cast<std::size_t>(indexOrThrow(name, K::Integer))]);
}
const std::string& TCalculatorDocument::Text(std::string_view name) const {
  return std::get<std::string>(values[static_cast<std::size_t>(indexOrThrow(name, K::Text))]);
}
void TCalculatorDocument::SetReal(std::string_view name, double value) {
  values[static_cast<std::size_t>(indexOrThrow(name, K::Real))] = value;
}
void TCalculatorDocument::SetInteger(std::string_view name, std::int32_t value) {
  values[static_cast<std::size_t>(indexOrThrow(name, K::Integer))] = value;
}
// The text is not checked here; a CR or LF in it is refused only when the document is written.
void TCalculatorDocument::SetText(std::string_view name, std::string text) {
  values[static_cast<std::size_t>(indexOrThrow(name, K::Text))] = std::move(text);
}

// Writes the 223 value lines in table order, then the schedule rows. The reserve is an estimate of
// about 80 bytes per row.
std::string WriteDocument(const TCalculatorDocument& document) {
  std::string out;
  out.reserve(4096 + document.schedule.size() * 80);
  const auto& lines = DocumentLines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const DocumentValue& value = document.values[i];
    // The output form follows the variant's current alternative, not the table's kind.
    if (const auto* real = std::get_if<double>(&value)) {
      try {
        out += FloatToStrGeneral(*real);
      } catch (const EMathError&) {
        throw EDocumentError(lines[i].name + " holds no number");
      }
    } else if (const auto* integer = std::get_if<std::int32_t>(&value)) {
      out += std::to_string(*integer);
    } else {
      appendText(std::get<std::string>(value), out);
    }
    appendLineEnd(out);
  }
  // Checked before any row is written, so a schedule that is too long fails as a whole instead of
  // giving a file that ReadDocument would refuse.
  if (document.schedule.size() > static_cast<std::size_t>(kDocumentMaxScheduleRows))
    throw EDocumentError("more schedule rows than a schedule can have");
  for (const ScheduleRow& row : document.schedule) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      // Cells are joined by one blank. Cell 1, such as "Jan 2000", holds a blank of its own, which
      // CutScheduleLine undoes by joining tokens 1 and 2.
      if (c > 0) out.push_back(' ');
      appendText(row[c], out);
    }
    appendLineEnd(out);
  }
  return out;
}

ScheduleRow CutScheduleLine(std::string_view line) {
  // The row the page shows for a loan of 0, eight cells of a single blank, is written as
  // 15 blanks: such a line reads back as that row. (Shorter runs of blanks cut as any
  // line does, into empty cells, and are written back as they read.)
  if (line.size() >= 15 && line.find_first_not_of(' ') == std::string_view::npos) {
    // All eight cells become a single blank.
    ScheduleRow blank;
    blank.fill(" ");
    return blank;
  }
  // Each token runs to the next blank; when no blank is left the token is empty and the
  // rest stays for the balance.
  std::array<std::string_view, 8> tokens;  // payment, month name, year, five amounts
  // Trace of "1 Jan 2000 $5,057.53 $729.17 $5,057.53 $729.17 $5,000.00 $94,942.47": the eight
  // tokens run from "1" to "$5,000.00" and line keeps "$94,942.47". A line with fewer blanks
  // leaves its last tokens empty and keeps the uncut rest as the balance.
  for (std::string_view& token : tokens) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) continue;
    token = line.substr(0, blank);
    line.remove_prefix(blank + 1);
  }
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  ScheduleRow row;
  row[0] = Decode1252(tokens[0]);
  // Month name and year are joined again with the blank the writer put between them; two empty
  // tokens give " ".
  row[1] = Decode1252(tokens[1]) + ' ' + Decode1252(tokens[2]);
  // Cells 2 to 6 take tokens 3 to 7, one place back, because cell 1 took two tokens.
  for (std::size_t c = 2; c < 7; ++c) row[c] = Decode1252(tokens[c + 1]);
  row[7] = Decode1252(line);
  return row;
}

// Checks each row alone, then the rows together through BuildAnnualRows; the first problem found
// throws.
void CheckScheduleRows(const std::vector<ScheduleRow>& rows, int firstLine) {
  // The prepayment list the page builds from the grid: each row's payment number and
  // prepayment, read as the page reads them on every visit.
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::string where = "schedule line " + std::to_string(firstLine + static_cast<int>(r));
    const std::string& number = rows[r][0];
    std::optional<TPrepaymentEntry> entry;
    // The number is parsed first with an empty prepayment so that a failure is blamed on the
    // number; the second parse, with cell 6, then can only fail on the prepayment.
    try {
      entry = ParsePrepaymentLine(PrepaymentLine(number, ""));
    } catch (const std::exception&) {
      damaged(where + " has the payment number " + quoted(number) + ", which is not a number");
    }
    try {
      (void)ParsePrepaymentLine(PrepaymentLine(number, rows[r][6]));
    } catch (const std::exception&) {
      damaged(where + " has the prepayment " + quoted(rows[r][6]) + ", which is not an amount");
    }
    // A parsed number must lie from 1 to 32,767; when entry holds nothing, no range is checked.
    if (entry && (entry->PmtNo < 1 || entry->PmtNo > kDocumentMaxScheduleRows))
      damaged(where + " has the payment number " + quoted(number) + ", which no schedule has");
  }
  // The annual grid is built from the months and amounts of the rows.
  try {
    // Called only for its exceptions: the rows it builds are discarded. The callback gets 1-based
    // rows and 0-based columns, so row r reads rows[r - 1].
    BuildAnnualRows(static_cast<int>(rows.size()), [&rows](int col, int row) {
      // Cells of rows the grid will not have read as empty, as the grid's do.
      if (row < 1 || row > static_cast<int>(rows.size()) || col < 0 || col > 7) return std::string();
      return rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col)];
    });
  } catch (const std::exception&) {
    damaged("its schedule has a month or an amount that is not one, so its yearly totals cannot be built");
  }
}

// Checks run in a fixed order: line count and line length over all lines, then each value line in
// table order, then the schedule. The first fault in that order is the one reported.
TCalculatorDocument ReadDocument(std::string_view bytes) {
  const std::vector<std::string_view> lines = splitLines(bytes);
  // The message uses the singular for a single line: a 1-line input reports "it has only 1 line of
  // the 223 every document has".
  if (lines.size() < static_cast<std::size_t>(kDocumentValueLines))
    damaged("it has only " + std::to_string(lines.size()) + (lines.size() == 1 ? " line" : " lines") +
            " of the 223 every document has");
  // The length is checked on every line, schedule lines included, before any conversion.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].size() > kDocumentMaxLineLength)
      damaged("line " + std::to_string(i + 1) + " is longer than any line a document holds");

  TCalculatorDocument document;
  const auto& table = DocumentLines();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::string_view line = lines[i];
    try {
      switch (table[i].kind) {
        case K::Real: document.values[i] = StrToFloat(std::string(line)); break;
        case K::Integer: document.values[i] = StrToInt(std::string(line)); break;
        case K::Text: document.values[i] = Decode1252(line); break;
      }
    } catch (const EConvertError&) {
      // Integer lines get the ten-digit wording, Real lines the plain one.
      damaged(lineName(i, table[i]) + " " + quoted(line) +
              (table[i].kind == K::Integer ? " is not a whole number of at most ten digits" : " is not a number"));
    }
    // A conversion that succeeds but gives infinity or NaN is refused with the same message as
    // text that does not convert.
    if (const double* real = std::get_if<double>(&document.values[i]); real && !std::isfinite(*real))
      damaged(lineName(i, table[i]) + " " + quoted(line) + " is not a number");
    // No installation writes a choice its group does not have; applied, one would leave
    // the page failing on every calculation until the user chose again.
    if (table[i].choices > 0) {
      // Only choice() sets choices above 0, and it always makes the line Integer, so this std::get
      // finds its alternative.
      const std::int32_t index = std::get<std::int32_t>(document.values[i]);
      if (index < 0 || index >= table[i].choices)
        damaged(lineName(i, table[i]) + " " + quoted(line) + " is none of the " + std::to_string(table[i].choices) +
                " choices of its group");
    }
    // A value its page refuses would be refused again on every calculation of the page.
    if (table[i].largest > 0 && std::get<std::int32_t>(document.values[i]) > table[i].largest)
      damaged(lineName(i, table[i]) + " " + quoted(line) + " is more than the largest value its page takes, " +
              std::to_string(table[i].largest));
  }
  // Every line after the 223rd is one schedule row; the count check above keeps this unsigned
  // subtraction from wrapping.
  document.schedule.reserve(lines.size() - table.size());
  for (std::size_t i = table.size(); i < lines.size(); ++i) document.schedule.push_back(CutScheduleLine(lines[i]));
  // Uses the default first line, 224, so row messages give file line numbers.
  CheckScheduleRows(document.schedule);
  return document;
}

}  // namespace zeb
