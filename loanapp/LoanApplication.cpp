/*
 * Supplies the fixed choice lists for the loan application form and turns a filled
 * TLoanApplicationForm into text. It produces two outputs: a labelled preview, and a mailto link
 * whose body carries a shorter set of lines. Both outputs share ImportanceValue and ShortCurrency
 * for their values and WithCrLf so that every line break is CR LF. The preview joins its lines
 * with CR LF. The mail link percent-encodes each item before joining the items with
 * kMailLineBreak. The list functions return function-local statics that are built on the first
 * call and shared by reference.
 */
#include "loanapp/LoanApplication.h"

#include "finance/TextForms.h"

namespace zeb {

const std::vector<std::string>& PropertyTypes() {
  static const std::vector<std::string> items{
      "Office", "Industrial/Warehouse", "Retail", "Multi-Family", "Hotel", "Manufactured Home Community",
      "Senior Housing/ALF/SNF", "Self-Storage", "Mixed Use", "Residential Development", "Agricultural",
      "Day Care", "Hospital", "Leisure/Travel", "Parking", "Restaurant", "Golf Course", "Marina",
      "Car Dealership", "Auto Service", "Raw Land", "Church", "Other (fill in next box)"};
  return items;
}

const std::vector<std::string>& LoanTypes() {
  static const std::vector<std::string> items{"Permanent", "Bridge/Short Term", "Construction",
                                              "Mezzanine/Second", "Equity", "SBA"};
  return items;
}

const std::vector<std::string>& InterestRateTypes() {
  static const std::vector<std::string> items{"Fixed", "Adjustable", "Fixed or Adjustable"};
  return items;
}

const std::vector<std::string>& AmortizationPeriods() {
  static const std::vector<std::string> items{"15 years", "20", "25", "30", "Other"};
  return items;
}

const std::vector<std::string>& LoanTerms() {
  static const std::vector<std::string> items{"5 years", "7", "10", "15", "20", "25", "30", "Other"};
  return items;
}

std::string ImportanceValue(const TLoanApplicationForm& form, ImportanceRow row) {
  // The importance array is indexed by the row's position in ImportanceRow.
  const int chosen = form.importance[static_cast<std::size_t>(row)];
  // Choices 0 to 3 become the ranks "1" to "4", and any other value, such as -1 for nothing
  // chosen, becomes "5"; a choice of 2 gives "3".
  return chosen >= 0 && chosen <= 3 ? std::to_string(chosen + 1) : "5";
}

std::string ShortCurrency(double value) { return FloatToText(value, FloatStyle::Currency, 10, 2); }

// Each lone CR, lone LF or CR LF pair becomes exactly one CR LF, so "a\rb\nc\r\nd" gives
// "a\r\nb\r\nc\r\nd". The reserve allows one eighth extra for the added characters.
std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out += "\r\n";
      // Skips the LF of a CR LF pair so that the pair is not written twice.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

namespace {

const char* const kOccupied[] = {"No", "Yes"};

// The separator goes only between items, so {"a", "b"} joined with ", " gives "a, b"; the reserve
// counts one separator per item, one more than is used.
std::string joined(const std::vector<std::string>& items, std::string_view separator) {
  std::size_t size = 0;
  for (const auto& item : items) size += item.size() + separator.size();
  std::string out;
  out.reserve(size);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += separator;
    out += items[i];
  }
  return out;
}

}  // namespace

std::string PreviewSubmissionText(const TLoanApplicationForm& f) {
  auto importance = [&f](ImportanceRow row) { return ImportanceValue(f, row); };
  // WithCrLf runs over the whole joined text, so line breaks typed into the additional information
  // are also written as CR LF.
  return WithCrLf(joined(
      {
          "CONTACT INFORMATION",
          "Name: " + f.firstName + " " + f.lastName,
          "Company: " + f.company,
          "Address: " + f.address,
          "City, State, Zip: " + f.city + ", " + f.state + " " + f.zipcode,
          "Work Phone: " + f.workPhone,
          "FAX Phone: " + f.faxPhone,
          "Email Address: " + f.email,
          "PROPERTY INFORMATION",
          "Property Value: " + f.propertyValueText,
          "Property Type: " + f.propertyType,
          "Other Type: " + f.otherPropertyType,
          "Property State: " + f.propertyState,
          std::string("Property Occupied by Owner: ") + kOccupied[f.ownerOccupied],
          "FINANCING INFORMATION",
          "Loan Amount: " + ShortCurrency(f.loanAmount),
          "Loan Type: " + f.loanType,
          "Interest Type: " + f.interestType,
          "Amortization Period: " + f.amortization,
          "Loan Term: " + f.loanTerm,
          "Fee Importance: " + importance(ImportanceRow::Fees),
          "Rate Importance: " + importance(ImportanceRow::Rates),
          "LTV Importance: " + importance(ImportanceRow::LTV),
          "Fast Importance: " + importance(ImportanceRow::Fast),
          "Prepayment Issues Importance: " + importance(ImportanceRow::Prepay),
          "ADDITIONAL INFORMATION",
          f.additionalInformation,
      },
      "\r\n"));
}

std::vector<std::string> MailBodyItems(const TLoanApplicationForm& f) {
  auto importance = [&f](ImportanceRow row) { return ImportanceValue(f, row); };
  // Shorter than the preview: no address line and shorter labels, and the empty item leaves a
  // blank line between the contact lines and the property lines.
  std::vector<std::string> items{
      f.firstName + " " + f.lastName,
      f.company,
      f.city + ", " + f.state + " " + f.zipcode,
      "W: " + f.workPhone,
      "F: " + f.faxPhone,
      f.email,
      "",
      "PROPERTY",
      f.propertyValueText,
      f.propertyType,
      f.propertyState,
      kOccupied[f.ownerOccupied],
      "FINANCING",
      ShortCurrency(f.loanAmount),
      f.loanType,
      f.interestType,
      f.amortization,
      "Term: " + f.loanTerm,
      "Fee: " + importance(ImportanceRow::Fees),
      "Rate: " + importance(ImportanceRow::Rates),
      "LTV: " + importance(ImportanceRow::LTV),
      "Fast: " + importance(ImportanceRow::Fast),
      "Prepayment Issues: " + importance(ImportanceRow::Prepay),
      f.additionalInformation,
  };
  // A line break pasted into a one-line field is written CR LF too, as every line
  // break of the message is.
  for (auto& item : items) item = WithCrLf(item);
  return items;
}

// Keeps the unreserved characters A to Z, a to z, 0 to 9 and "-._~", and writes every other byte,
// each byte of a multi-byte UTF-8 character included, as % followed by two uppercase hex digits.
// For example, "a b" gives "a%20b". The reserve covers the case where every byte is encoded.
std::string PercentEncode(std::string_view utf8) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(utf8.size() * 3);
  for (const char ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string MailtoLink(const TLoanApplicationForm& form, std::string_view recipient) {
  std::vector<std::string> items = MailBodyItems(form);
  for (auto& item : items) item = PercentEncode(item);
  // The recipient goes in as given, while the subject and each body item are encoded;
  // kMailLineBreak is inserted after the encoding, so it reaches the link unchanged.
  return "mailto:" + std::string(recipient) + "?subject=" + PercentEncode("Loan Application") +
         "&body=" + joined(items, kMailLineBreak);
}

}  // namespace zeb
