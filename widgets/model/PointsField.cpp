/*
 * Formats a points value for display, turns the shown text into plain editable text on entry,
 * filters keys while typing and reads the text back on leaving. PointsText and PointsShownValue
 * share one path: scale percentages by 100, cut or round to the places, convert back with
 * ToNumber, and send non-finite results or magnitudes of 1e18 and up to the overflow text. The
 * general type is then laid out by FormatFloatMask, which picks a section and hands it to
 * FormatSection.
 */
#include "widgets/model/PointsField.h"

#include <algorithm>
#include <cmath>

#include "finance/Errors.h"
#include "finance/Regional.h"
#include "finance/TextForms.h"

namespace zeb {

namespace {

char Thousands() { return Regional().thousandsSeparator; }
char Point() { return Regional().decimalSeparator; }
int Len(const std::string& s) { return static_cast<int>(s.size()); }

bool IsCore(char c) { return c == '#' || c == '0' || c == ',' || c == '.'; }

// |value| in one mask section; `allZero` tells whether every shown digit is 0.
std::string FormatSection(long double value, const std::string& section, bool* allZero) {
  // A section with no number characters, such as "nil", is returned as it is and counts as all
  // zeros.
  const auto first = std::find_if(section.begin(), section.end(), IsCore);
  if (first == section.end()) {
    *allZero = true;
    return section;
  }
  const auto last = std::find_if(section.rbegin(), section.rend(), IsCore).base();
  const std::string prefix(section.begin(), first), suffix(last, section.end());
  const std::string core(first, last);
  const auto dot = core.find('.');
  const std::string intMask = core.substr(0, dot);
  const std::string fracMask = dot == std::string::npos ? std::string() : core.substr(dot + 1);
  // A "0" before "." is an integer digit always shown, a "0" after it a decimal always shown, and
  // a "#" after it a decimal shown only when not 0: "#,##0.0#" gives minInt 1, minDec 1, maxDec 2.
  const int minInt = static_cast<int>(std::count(intMask.begin(), intMask.end(), '0'));
  const bool grouping = intMask.find(',') != std::string::npos;
  const int minDec = static_cast<int>(std::count(fracMask.begin(), fracMask.end(), '0'));
  const int maxDec = static_cast<int>(std::count_if(
      fracMask.begin(), fracMask.end(), [](char c) { return c == '0' || c == '#'; }));

  const std::string r = RoundDecimalText(PlainDecimalText(value, maxDec), maxDec, true);
  const auto rdot = r.find('.');
  std::string ip = r.substr(0, rdot);
  std::string fp = rdot == std::string::npos ? std::string() : r.substr(rdot + 1);
  *allZero = r.find_first_not_of("0.") == std::string::npos;
  while (Len(fp) > minDec && fp.back() == '0') fp.pop_back();
  // 0.5 under "#.##" shows ".5": the trailing zero is trimmed above, and the lone integer "0" is
  // dropped because no integer digit is required.
  if (ip == "0" && minInt == 0) ip.clear();
  if (Len(ip) < minInt) ip.insert(0, minInt - Len(ip), '0');
  std::string grouped;
  // A separator goes before each digit that starts a group of three counted from the right, so
  // "1234567" becomes "1,234,567".
  for (int i = 0; i < Len(ip); ++i) {
    if (grouping && i > 0 && (Len(ip) - i) % 3 == 0) grouped += Thousands();
    grouped += ip[i];
  }
  std::string out = prefix + grouped;
  if (!fp.empty()) {
    out += Point();
    out += fp;
  }
  return out + suffix;
}

long double ToNumber(const std::string& plain, bool negative) {
  std::string s = plain;
  for (char& c : s)
    if (c == '.') c = Point();
  const long double v = StrToExtended(s);
  return negative ? -v : v;
}

FieldEdit WithoutSelection(const FieldEdit& e) {
  if (!e.HasSelection()) return e;
  std::string t = e.text;
  t.erase(e.selStart, e.selLength);
  return FieldEdit::At(t, e.selStart);
}

}  // namespace

// A negative value takes the negative section with no minus added, since that section's literals
// carry the sign; without a negative section it takes the positive one with "-" in front, unless
// every digit shown is 0.
std::string FormatFloatMask(long double value, const std::string& positive,
                            const std::string& negative, const std::string& zero) {
  bool allZero = false;
  std::string out;
  if (value < 0 && !negative.empty()) {
    out = FormatSection(-value, negative, &allZero);
  } else {
    out = FormatSection(std::fabs(value), positive, &allZero);
    if (value < 0 && !allZero) out.insert(out.begin(), '-');
  }
  if (allZero && !zero.empty()) {
    bool ignored = false;
    return FormatSection(0, zero, &ignored);
  }
  // A negative value that shows as zero, with no zero section, is laid out again by the positive
  // section: -0.0004 under "0.00;(0.00)" shows "0.00", not "(0.00)".
  if (allZero && value < 0 && !negative.empty()) return FormatSection(0, positive, &allZero);
  return out;
}

std::string PointsText(long double value, const PointsRules& rules) {
  const std::string overflow = OverflowText(rules.digits);
  if (!std::isfinite(value)) return overflow;
  const long double shown = rules.type == PointsType::Percentage ? value * 100 : value;
  const int places = std::clamp(rules.decimals, 0, 18);
  const std::string plain = PlainDecimalText(shown, places);
  if (plain.empty()) return overflow;
  const std::string kept = RoundDecimalText(plain, places, rules.rounding);
  long double v = 0;
  try {
    // The kept text is read back so the formatter gets exactly the cut or rounded figure, negated
    // when shown is negative.
    v = ToNumber(kept, shown < 0);
  } catch (const EConvertError&) {
    return overflow;
  }
  if (!std::isfinite(v) || std::fabs(v) >= 1e18L) return overflow;
  if (v == 0) v = 0;  // no negative zero
  std::string text;
  switch (rules.type) {
    case PointsType::General:
      text = FormatFloatMask(v, rules.positiveMask, rules.negativeMask, rules.zeroMask);
      break;
    case PointsType::Currency:
      // Currency and percentage use FloatToText with Digits precision on a double; only the
      // general type uses the masks.
      text = FloatToText(static_cast<double>(v), FloatStyle::Currency, rules.digits, places);
      break;
    case PointsType::Percentage:
      text = FloatToText(static_cast<double>(v), FloatStyle::Fixed, rules.digits, places) + "%";
      break;
  }
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos) return overflow;
  return text;
}

// Follows the same steps as PointsText but returns the number, with percentages divided back:
// 0.12346 with 2 decimals and rounding on shows 12.35% and gives 0.1235. Any failure returns the
// input unchanged.
long double PointsShownValue(long double value, const PointsRules& rules) {
  if (!std::isfinite(value)) return value;
  const long double shown = rules.type == PointsType::Percentage ? value * 100 : value;
  const int places = std::clamp(rules.decimals, 0, 18);
  const std::string plain = PlainDecimalText(shown, places);
  if (plain.empty()) return value;
  long double v = 0;
  try {
    v = ToNumber(RoundDecimalText(plain, places, rules.rounding), shown < 0);
  } catch (const EConvertError&) {
    return value;
  }
  if (!std::isfinite(v) || std::fabs(v) >= 1e18L) return value;
  if (v == 0) v = 0;  // no negative zero
  return rules.type == PointsType::Percentage ? v / 100 : v;
}

std::string PointsEntryText(const std::string& shown, long double value) {
  // Stars give nothing to edit, so an overflowing field is entered empty; currency symbols, "%"
  // and other literals are dropped.
  if (IsOverflowText(shown)) return {};
  std::string out;
  for (char c : shown)
    if (IsDigit(c) || c == Point() || c == Thousands()) out += c;
  // A value too small for the places shown is shown as 0, and entered as 0: no "-0".
  if (value < 0 && out.find_first_of("123456789") != std::string::npos) out.insert(out.begin(), '-');
  return out;
}

// Thousands separators count against Digits, while the minus and the decimal separator do not:
// with Digits 12, "-1234567890.12" may have 14 characters.
int PointsMaxLength(const std::string& text, int digits) {
  return digits + (text.find(Point()) != std::string::npos ? 1 : 0) +
         (text.find('-') != std::string::npos ? 1 : 0);
}

KeyResult PointsKey(const FieldEdit& edit, FieldKey key, const PointsRules& rules) {
  const FieldEdit e = edit.Clamped();
  if (key.kind == EditKey::Backspace || key.kind == EditKey::Delete) {
    if (e.HasSelection()) return {WithoutSelection(e)};
    std::string t = e.text;
    if (key.kind == EditKey::Backspace) {
      if (e.caret == 0) return {e};
      t.erase(e.caret - 1, 1);
      return {FieldEdit::At(t, e.caret - 1)};
    }
    if (e.caret >= Len(t)) return {e};
    t.erase(e.caret, 1);
    return {FieldEdit::At(t, e.caret)};
  }
  const char ch = key.ch;
  const FieldEdit base = WithoutSelection(e);
  // Thousands separators are taken any number of times and the minus at any position, though
  // PointsRead honours a minus only at either end. The checks look at the text with the selection
  // already gone, so a selected "." can be retyped.
  const bool accepted = IsDigit(ch) || ch == Thousands() ||
                        (ch == Point() && base.text.find(Point()) == std::string::npos) ||
                        (ch == '-' && base.text.find('-') == std::string::npos);
  // An unaccepted key leaves the edit, selection included, as it was and is not flagged as a
  // refusal; only an over-long result is refused.
  if (!accepted) return {e};
  std::string t = base.text;
  t.insert(t.begin() + base.caret, ch);
  if (Len(t) > PointsMaxLength(t, rules.digits)) return {e, true};
  return {FieldEdit::At(t, base.caret + 1)};
}

KeyResult PointsPaste(const FieldEdit& edit, const std::string& clip, const PointsRules& rules) {
  FieldEdit e = WithoutSelection(edit.Clamped());
  bool refused = false;
  // Each character is typed through PointsKey; skipped and refused ones do not stop the later
  // ones, and any refusal flags the whole paste.
  for (char c : clip) {
    const KeyResult r = PointsKey(e, FieldKey::Char(c), rules);
    refused = refused || r.refused;
    e = r.edit;
  }
  return {e, refused};
}

CutResult PointsCut(const FieldEdit& edit) {
  const FieldEdit e = edit.Clamped();
  if (!e.HasSelection()) return {e, {}};
  return {WithoutSelection(e), e.text.substr(e.selStart, e.selLength)};
}

PointsReading PointsRead(const std::string& text, const PointsRules& rules) {
  PointsReading r;
  std::string plain;
  // Only digits and the decimal separator are read, the separator mapped to "." for ToNumber; a
  // minus counts only as the first or last character.
  for (char c : text)
    if (IsDigit(c) || c == Point()) plain += (c == Point() ? '.' : c);
  const bool negative = !text.empty() && (text.front() == '-' || text.back() == '-');
  // A bare separator is unreadable, while an empty text reads as 0 because typed keeps its
  // default.
  if (plain == ".") {
    r.outcome = PointsReading::Outcome::Unreadable;
    return r;
  }
  if (!plain.empty()) {
    // A separator at either end is completed: ".5" reads 0.5 and "12." reads 12.
    if (plain.front() == '.') plain.insert(plain.begin(), '0');
    if (plain.back() == '.') plain += '0';
    try {
      r.typed = ToNumber(plain, negative);
      if (r.typed == 0) r.typed = 0;  // "-0" is 0, never a negative zero to store or save
    } catch (const EConvertError&) {
      r.outcome = PointsReading::Outcome::Unreadable;
      return r;
    }
  }
  // The range check applies to the typed figure, which is the percent figure for percentages; an
  // out-of-range or unreadable text leaves stored at 0.
  if (rules.validation && (r.typed < rules.min || r.typed > rules.max)) {
    r.outcome = PointsReading::Outcome::OutOfRange;
    return r;
  }
  r.stored = rules.type == PointsType::Percentage ? r.typed / 100 : r.typed;
  return r;
}

std::string PointsRangeMessage(const PointsRules& rules) {
  return "Value must be between " + FloatToStrGeneral(static_cast<double>(rules.min)) + " and " +
         FloatToStrGeneral(static_cast<double>(rules.max));
}

}  // namespace zeb
