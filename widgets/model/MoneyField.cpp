/*
 * Applies key, paste and cut edits to a money text that is kept in the grouped display picture.
 * Each entry point first brings the incoming edit into that picture (Normalized). It then changes
 * the text, and Reformat reads the text back to a value with MoneyValue and writes it again with
 * MoneyText, which regroups the separators and drops leading zeros. The caret is put back by its
 * distance from the end of the text (Place), because reformatting only changes characters to its
 * left. Separators come from Regional on every call, and MoneyRules supplies the decimals, sign
 * rule and length limit.
 */
#include "widgets/model/MoneyField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "finance/Regional.h"
#include "finance/TextForms.h"

namespace zeb {

namespace {

char Thousands() { return Regional().thousandsSeparator; }
char Point() { return Regional().decimalSeparator; }

int Len(const std::string& s) { return static_cast<int>(s.size()); }

// The text with the caret T characters from its end.
FieldEdit Place(const std::string& text, int t) { return FieldEdit::At(text, Len(text) - t); }

// The picture built here from the exact decimal text; used when the shared form is
// not in the expected shape.
std::string BuildMoneyText(long double value, int decimals) {
  // An empty plain text gives an empty result, which the caller's IsMoneyText check turns into the
  // overflow text.
  const std::string plain = PlainDecimalText(value, decimals);
  if (plain.empty()) return {};
  const std::string r = RoundDecimalText(plain, decimals, true);
  const auto dot = r.find('.');
  const std::string ip = r.substr(0, dot);
  std::string grouped;
  for (int i = 0; i < Len(ip); ++i) {
    // A separator goes before each digit that has a multiple of three digits after it, so
    // "1234567" gives 1,234,567: one before i=1 (six digits left) and one before i=4 (three left).
    if (i > 0 && (Len(ip) - i) % 3 == 0) grouped += Thousands();
    grouped += ip[i];
  }
  // A value that rounds to zero, such as -0.001 with two decimals, gets no minus.
  const bool zero = r.find_first_not_of("0.") == std::string::npos;
  std::string out;
  if (value < 0 && !zero) out += '-';
  out += grouped;
  out += Point();
  out.append(r, dot + 1);
  return out;
}

std::string Reformat(const std::string& text, const MoneyRules& rules) {
  long double v = MoneyValue(text, rules.decimals);
  // The overflow text reads NaN and is treated as zero.
  if (std::isnan(v)) v = 0;
  const std::string t = MoneyText(v, rules);
  // A minus typed before any digit stays in front of the zero until the digits come.
  if (rules.allowNegative && !text.empty() && text[0] == '-' && v == 0 && !IsOverflowText(t)) return '-' + t;
  return t;
}

// Whether the text is in the display form, a minus waiting for its digits included.
bool IsEditForm(const std::string& text, const MoneyRules& rules) {
  return IsMoneyText(text, rules.decimals) || (rules.allowNegative && IsPendingMinus(text, rules.decimals));
}

// A text that is not in the display form (set from outside, or the overflow text) is
// brought into it; the caret then stands before the decimal separator.
FieldEdit Normalized(const FieldEdit& edit, const MoneyRules& rules) {
  // A text already in the picture keeps its caret and selection, only clamped to the text.
  if (IsEditForm(edit.text, rules)) return edit.Clamped();
  std::string t = IsOverflowText(edit.text) ? MoneyText(0, rules) : Reformat(edit.text, rules);
  // When reformatting gives the overflow text, because the value is too big, the field falls back
  // to zero.
  if (!IsMoneyText(t, rules.decimals)) t = MoneyText(0, rules);
  return MoneyEnter(t, rules);
}

// Clears the selection: integer digits and the sign go, decimals become 0, separators
// stay.
FieldEdit ClearSelection(const FieldEdit& e, const MoneyRules& rules) {
  const int len = Len(e.text);
  // The last decimal separator splits integer digits (at or before it) from decimals (after it).
  const int dec = static_cast<int>(e.text.rfind(Point()));
  std::string out;
  for (int i = 0; i < len; ++i) {
    const char c = e.text[i];
    if (i < e.selStart || i >= e.SelEnd()) {
      out += c;
    } else if (IsDigit(c)) {
      if (i > dec) out += '0';
    } else if (c != '-') {
      out += c;
    }
  }
  // Reformatting regroups the remaining digits, so "12,345.67" with "2,3" selected becomes
  // "1,45.67" and then "145.67".
  const std::string t = Reformat(out, rules);
  if (e.selStart <= dec && e.SelEnd() > dec) return Place(t, rules.decimals + 1);
  // For a selection that lies wholly in the integer part, the characters after it are unchanged,
  // so the caret keeps their count from the end. In the example above, 9 - 4 = 5 from the end of
  // "145.67" puts the caret between 1 and 4.
  if (e.SelEnd() <= dec) return Place(t, len - e.SelEnd());
  return Place(t, len - e.selStart);
}

}  // namespace

// The requested length is applied again because the lowering rule depends on decimals. A decimals
// value accepted here is below maxLength - 1, so the requested length, which is at least
// maxLength, always passes again.
bool SetMoneyDecimals(MoneyRules& rules, int decimals) {
  if (!(decimals > 0 && decimals < rules.maxLength - 1)) return false;
  rules.decimals = decimals;
  SetMoneyMaxLength(rules, rules.requestedMaxLength);
  return true;
}

bool SetMoneyMaxLength(MoneyRules& rules, int length) {
  if (!(length < 20 && length > rules.decimals + 1)) return false;
  rules.requestedMaxLength = length;
  rules.maxLength = length;
  // A grouped integer part is 1–3, 5–7, 9–11… characters long and never a multiple of 4. Length 15
  // with 2 decimals leaves 12 integer characters, so maxLength becomes 14.
  if ((length - rules.decimals - 1) % 4 == 0) --rules.maxLength;
  return true;
}

bool IsMoneyText(const std::string& text, int decimals) {
  const int len = Len(text);
  int i = 0;
  const bool negative = i < len && text[i] == '-';
  if (negative) ++i;
  // Integer part: 1..3 digits, then groups of a separator and three digits.
  const int intStart = i;
  int run = 0;
  bool firstGroup = true;
  for (; i < len && text[i] != Point(); ++i) {
    if (IsDigit(text[i])) {
      ++run;
      if (run > 3) return false;
    } else if (text[i] == Thousands()) {
      // A separator needs digits before it, and every group after the first must hold exactly
      // three digits.
      if (run == 0 || (!firstGroup && run != 3)) return false;
      firstGroup = false;
      run = 0;
    } else {
      return false;
    }
  }
  if (run == 0 || (!firstGroup && run != 3)) return false;
  // A lone "0" is allowed, but "01" or "0,123" is not.
  if (text[intStart] == '0' && i - intStart > 1) return false;  // leading zero
  if (i >= len) return false;
  ++i;  // the decimal separator
  // Exactly `decimals` digits must follow the separator.
  if (len - i != decimals) return false;
  for (int k = i; k < len; ++k)
    if (!IsDigit(text[k])) return false;
  // "-0.00" is not the display form; IsPendingMinus recognises it instead.
  if (negative && text.find_first_of("123456789") == std::string::npos) return false;
  return true;
}

bool IsPendingMinus(const std::string& text, int decimals) {
  return text.size() > 1 && text[0] == '-' && text.find_first_of("123456789") == std::string::npos &&
         IsMoneyText(text.substr(1), decimals);
}

std::string MoneyLeftText(const std::string& text, const MoneyRules& rules) {
  return IsPendingMinus(text, rules.decimals) ? text.substr(1) : text;
}

std::string MoneyText(long double value, const MoneyRules& rules) {
  // The overflow text is maxLength stars.
  if (!std::isfinite(value) || std::fabs(value) >= kMoneyOverflow) return OverflowText(rules.maxLength);
  std::string s = FormatMoneyPicture(value, rules.decimals);
  // A minus in front of a result that is all zeros is removed.
  if (!s.empty() && s[0] == '-' && s.find_first_of("123456789") == std::string::npos) s.erase(0, 1);
  // No length is checked here; callers compare the result with maxLength themselves.
  if (!IsMoneyText(s, rules.decimals)) s = BuildMoneyText(value, rules.decimals);
  if (!IsMoneyText(s, rules.decimals)) return OverflowText(rules.maxLength);
  return s;
}

long double MoneyValue(const std::string& text, int decimals) {
  if (IsOverflowText(text)) return std::numeric_limits<long double>::quiet_NaN();
  std::string s;
  for (char c : text)
    if (c != Thousands() && c != Point()) s += c;
  const bool negative = !s.empty() && s[0] == '-';
  std::string digits = negative ? s.substr(1) : s;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  // A short digit run is padded in front: "5" with two decimals becomes "005", which reads 0.05.
  if (Len(digits) <= decimals) digits.insert(0, decimals + 1 - Len(digits), '0');
  const int cut = Len(digits) - decimals;
  std::string number;
  if (negative) number += '-';
  number.append(digits, 0, cut);
  number += Point();
  number.append(digits, cut);
  try {
    const long double v = StrToExtended(number);
    return v == 0 ? 0 : v;  // "-0.00", a minus still waiting for its digits, is 0
  } catch (const EConvertError&) {
    return 0;
  }
}

FieldEdit MoneyEnter(const std::string& text, const MoneyRules& rules) {
  std::string t = text;
  if (!IsMoneyText(t, rules.decimals)) {
    t = IsOverflowText(t) ? t : Reformat(t, rules);
    // The overflow text is kept as it is, with the caret at its start.
    if (IsOverflowText(t)) return FieldEdit::At(t, 0);
  }
  return Place(t, rules.decimals + 1);
}

KeyResult MoneyKey(const FieldEdit& edit, FieldKey key, const MoneyRules& rules) {
  const int d = rules.decimals;
  // Every position below refers to the display picture produced here.
  FieldEdit e = Normalized(edit, rules);
  if (key.kind == EditKey::Char) {
    // Both characters move the caret to just after the decimal separator, whatever the regional
    // separator is.
    if (key.ch == '.' || key.ch == ',') return {Place(e.text, d)};
    if (key.ch == '-' && rules.allowNegative && !IsOverflowText(e.text)) {
      // The minus leaves the selection as it is, and its T is measured from the selection's end.
      const int T = Len(e.text) - (e.HasSelection() ? e.SelEnd() : e.caret);
      const long double v = MoneyValue(e.text, d);
      // On a zero the minus waits in front of it for the digits: "-", "3", "0" is -30.
      std::string nt = MoneyText(-v, rules);
      if (v == 0 && e.text[0] != '-') nt.insert(nt.begin(), '-');
      // Turning a full-length amount negative would be too long, so the key is refused with the
      // flag set.
      if (Len(nt) > rules.maxLength) return {e, true};
      // The caret keeps T characters after it, capped at the new text's length.
      return {Place(nt, std::min(T, Len(nt)))};
    }
    if (!IsDigit(key.ch)) return {e};
  }
  if (e.HasSelection()) {
    e = ClearSelection(e, rules);
    // Backspace and Delete only clear the selection; a digit goes on to be typed.
    if (key.kind != EditKey::Char) return {e};
  }
  std::string t = e.text;
  const int len = Len(t);
  const int caret = e.caret;
  const int T = len - caret;

  switch (key.kind) {
    case EditKey::Char: {
      if (T > d) {
        // A full field takes no more integer digits, and the key is dropped without the flag.
        if (len >= rules.maxLength) return {e};
        // A caret at the very start of a negative text inserts after the minus.
        const int pos = (caret == 0 && t[0] == '-') ? 1 : caret;
        t.insert(t.begin() + pos, key.ch);
        // For example, typing 1 on "0.00" with the caret before the separator gives "01.00", which
        // is reformatted to "1.00". The caret is again 3 from the end, before the separator.
        const std::string nt = Reformat(t, rules);
        // A new group separator can push the text past maxLength, and then the digit is dropped.
        if (Len(nt) > rules.maxLength || IsOverflowText(nt)) return {e};
        return {Place(nt, len - pos)};
      }
      if (T >= 1) {
        t[caret] = key.ch;
        return {Place(Reformat(t, rules), T - 1)};
      }
      return {e};
    }
    case EditKey::Backspace: {
      if (T > d) {
        if (caret == 0) return {e};
        int del = caret - 1;
        // Backspace just after a separator deletes the digit before it. For example, "1,234.56"
        // with the caret after the comma becomes "234.56", with the caret at its start.
        if (t[del] == Thousands()) {
          if (del == 0) return {e};
          --del;
        }
        t.erase(del, 1);
        return {Place(Reformat(t, rules), T)};
      }
      if (T == d) {
        // With the caret right after the decimal separator, the digit two places left is the last
        // integer digit. Deleting the 5 of "5.00" leaves ".00", which reads 0.00.
        const int del = caret - 2;
        if (del < 0 || !IsDigit(t[del])) return {e};
        t.erase(del, 1);
        return {Place(Reformat(t, rules), d + 1)};
      }
      // Only 0 < T < d gets here, so caret - 1 is a decimal digit.
      t[caret - 1] = '0';
      return {Place(Reformat(t, rules), T + 1)};
    }
    case EditKey::Delete: {
      if (T > d + 1) {
        // A separator after the caret makes Delete remove the digit after it. "1,234.56" with the
        // caret after the 1 becomes "134.56", with the caret still after the 1.
        if (t[caret] == Thousands()) {
          t.erase(caret + 1, 1);
          return {Place(Reformat(t, rules), T - 2)};
        }
        t.erase(caret, 1);
        return {Place(Reformat(t, rules), T - 1)};
      }
      if (T == d + 1) {
        // caret + 1 skips the decimal separator to reach the first decimal.
        t[caret + 1] = '0';
        return {Place(Reformat(t, rules), d - 1)};
      }
      if (T >= 1) {
        t[caret] = '0';
        return {Place(Reformat(t, rules), T - 1)};
      }
      return {e};
    }
  }
  return {e};
}

KeyResult MoneyPaste(const FieldEdit& edit, const std::string& clip, const MoneyRules& rules) {
  const FieldEdit e = Normalized(edit, rules);
  const auto amount = ParsePastedAmount(clip);
  // Eighteen integer digits is the most that stays below kMoneyOverflow.
  if (!amount || amount->intDigits.size() > 18) return {e, true};
  std::string decimal = amount->intDigits;
  decimal += '.';
  decimal += amount->decDigits;
  const std::string rounded = RoundDecimalText(decimal, rules.decimals, true);
  // A pasted minus or parentheses go the way of a typed minus, so the clipboard never
  // gives an amount the keyboard could not.
  std::string number;
  // The sign is kept only where the field allows negatives, as for a typed minus.
  if (amount->negative && rules.allowNegative) number += '-';
  number += rounded;
  // The rounded text uses '.', which is changed to the regional point before conversion.
  for (char& c : number)
    if (c == '.') c = Point();
  long double v = 0;
  try {
    v = StrToExtended(number);
  } catch (const EConvertError&) {
    return {e, true};
  }
  const std::string t = MoneyText(v, rules);
  if (IsOverflowText(t) || Len(t) > rules.maxLength) return {e, true};
  // The pasted amount replaces the whole value, with the caret before the decimal separator.
  return {MoneyEnter(t, rules)};
}

CutResult MoneyCut(const FieldEdit& edit, const MoneyRules& rules) {
  const FieldEdit e = Normalized(edit, rules);
  if (!e.HasSelection()) return {e, {}};
  // The cut text is taken from the normalized text, so it is what the field showed.
  return {ClearSelection(e, rules), e.text.substr(e.selStart, e.selLength)};
}

}  // namespace zeb
