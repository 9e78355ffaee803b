/*
 * Shows a number with a fixed count of decimals for the whole-number field, reads it back by a
 * strict grammar, and applies keys, paste and cut to a FieldEdit. Every removal, whether by
 * Backspace, Delete, a cleared selection or a cut, goes through Removed. Removed refuses a result
 * with more than kWholeNumberDigits integer digits and otherwise lets Settled put back a missing
 * "0".
 */
#include "widgets/model/WholeNumberField.h"

#include <algorithm>
#include <cmath>

#include "finance/Errors.h"
#include "finance/Regional.h"
#include "finance/TextForms.h"

namespace zeb {

namespace {

char Point() { return Regional().decimalSeparator; }
int Len(const std::string& s) { return static_cast<int>(s.size()); }

// A text left without any digit becomes "0" with the caret after it; an integer part
// left empty before the separator gets its "0" back.
FieldEdit Settled(std::string text, int caret) {
  if (text.find_first_of("0123456789") == std::string::npos) return FieldEdit::At("0", 1);
  const int intStart = text[0] == '-' ? 1 : 0;
  // Removing the 5 of "-5.25" leaves "-.25", which is settled to "-0.25" with the caret still
  // before the new 0; the caret moves only when it stood after the insertion point.
  if (intStart >= Len(text) || text[intStart] == Point()) {
    text.insert(text.begin() + intStart, '0');
    if (caret > intStart) ++caret;
  }
  return FieldEdit::At(std::move(text), caret);
}

int IntegerDigits(const std::string& text) {
  const auto sep = text.find(Point());
  const std::string ip = text.substr(0, sep);
  return static_cast<int>(std::count_if(ip.begin(), ip.end(), IsDigit));
}

// Removing characters must not join the decimals to the integer part beyond its limit
// (deleting the separator of 1234567.50, say): such a removal is refused.
KeyResult Removed(const FieldEdit& e, int from, int count) {
  std::string t = e.text;
  t.erase(from, count);
  if (IntegerDigits(t) > kWholeNumberDigits) return {e, true};
  return {Settled(t, from)};
}

}  // namespace

// Rounding is fixed on: 3.456 with 2 decimals shows "3.46". An integer part longer than
// kWholeNumberDigits shows as stars, and a negative value that rounds to all zeros gets no minus.
std::string WholeNumberText(double value, int decimals) {
  decimals = std::clamp(decimals, 0, 9);
  const std::string plain = PlainDecimalText(value, decimals);
  if (plain.empty()) return OverflowText(kWholeNumberDigits);
  std::string r = RoundDecimalText(plain, decimals, true);
  const auto dot = r.find('.');
  if (static_cast<int>(dot == std::string::npos ? r.size() : dot) > kWholeNumberDigits)
    return OverflowText(kWholeNumberDigits);
  if (dot != std::string::npos) r[dot] = Point();
  const bool zero = r.find_first_not_of(std::string("0") + Point()) == std::string::npos;
  if (value < 0 && !zero) r.insert(r.begin(), '-');
  return r;
}

// Empty text, a lone "-", a leading separator or any other character throws EConvertError; "12."
// is accepted and read as 12.
double WholeNumberValue(const std::string& text) {
  // Optional minus, digits, optionally a separator and more digits.
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  const std::size_t intStart = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  bool ok = i > intStart;
  if (ok && i < text.size() && text[i] == Point()) {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
  }
  ok = ok && i == text.size();
  if (!ok) throw EConvertError("'" + text + "' is not a valid floating point value");
  std::string number = text;
  if (number.back() == Point()) number += '0';
  return StrToFloat(number);
}

std::string WholeNumberLeftText(const std::string& text) {
  // Only a minus before a zero is dropped: "-0.00" leaves as "0.00", while "-3" and unreadable
  // text stay as they are.
  if (text.empty() || text[0] != '-') return text;
  try {
    if (WholeNumberValue(text) == 0) return text.substr(1);
  } catch (const EConvertError&) {
  }
  return text;
}

KeyResult WholeNumberKey(const FieldEdit& edit, FieldKey key, const WholeNumberRules& rules) {
  FieldEdit e = edit.Clamped();
  // For Backspace and Delete, removing the selection is the whole effect, and a refused removal
  // refuses the key.
  if (e.HasSelection()) {
    const KeyResult cleared = Removed(e, e.selStart, e.selLength);
    if (cleared.refused || key.kind != EditKey::Char) return cleared;
    e = cleared.edit;
  }
  std::string t = e.text;
  const int len = Len(t);
  int caret = e.caret;
  const int decimals = std::clamp(rules.decimals, 0, 9);

  if (key.kind == EditKey::Backspace) {
    if (caret == 0) return {e};
    return Removed(e, caret - 1, 1);
  }
  if (key.kind == EditKey::Delete) {
    if (caret >= len) return {e};
    return Removed(e, caret, 1);
  }

  const char ch = key.ch;
  const int intStart = (len > 0 && t[0] == '-') ? 1 : 0;
  const auto sepPos = t.find(Point());
  const int intEnd = sepPos == std::string::npos ? len : static_cast<int>(sepPos);

  if (IsDigit(ch)) {
    // A "0" typed ahead of every digit is ignored. A lone "0" integer part is replaced by a digit
    // typed beside it: 7 typed on either side of the 0 of "0.50" gives "7.50".
    if (ch == '0' && caret <= intStart) return {e};
    if (intEnd - intStart == 1 && t[intStart] == '0' &&
        (caret == intStart || caret == intStart + 1)) {
      t[intStart] = ch;
      return {FieldEdit::At(t, intStart + 1)};
    }
    // A caret before the minus moves after it. A digit at or before the separator joins the
    // integer part, up to kWholeNumberDigits; one after it joins the decimals, up to the clamped
    // count.
    caret = std::max(caret, intStart);
    if (caret <= intEnd) {
      if (intEnd - intStart >= kWholeNumberDigits) return {e, true};
    } else if (len - intEnd - 1 >= decimals) {
      return {e, true};
    }
    t.insert(t.begin() + caret, ch);
    return {FieldEdit::At(t, caret + 1)};
  }
  if (ch == '-') {
    if (!(rules.minValue < 0)) return {e};
    if (intStart == 1) {
      t.erase(0, 1);
      return {FieldEdit::At(t, caret - 1)};
    }
    t.insert(t.begin(), '-');
    return {FieldEdit::At(t, caret + 1)};
  }
  // A second separator only moves the caret after the existing one. A first one is appended with
  // that many zeros, so "12" with 2 decimals becomes "12.00" with the caret after the separator.
  if (ch == Point() && decimals > 0) {
    if (sepPos != std::string::npos) return {FieldEdit::At(t, intEnd + 1)};
    t += Point();
    t.append(decimals, '0');
    return {FieldEdit::At(t, len + 1)};
  }
  return {e};
}

KeyResult WholeNumberPaste(const FieldEdit& edit, const std::string& clip,
                           const WholeNumberRules& rules) {
  FieldEdit e = edit.Clamped();
  // A selection that cannot be removed refuses the whole paste. After that, one refused character
  // flags the paste while the rest are still typed.
  if (e.HasSelection()) {
    const KeyResult cleared = Removed(e, e.selStart, e.selLength);
    if (cleared.refused) return cleared;
    e = cleared.edit;
  }
  bool refused = false;
  for (char c : clip) {
    const KeyResult r = WholeNumberKey(e, FieldKey::Char(c), rules);
    refused = refused || r.refused;
    e = r.edit;
  }
  return {e, refused};
}

CutResult WholeNumberCut(const FieldEdit& edit, const WholeNumberRules& rules) {
  const FieldEdit e = edit.Clamped();
  if (!e.HasSelection()) return {e, {}};
  const KeyResult cleared = Removed(e, e.selStart, e.selLength);
  // When the removal would be refused, nothing is cut and the edit stays as it was.
  if (cleared.refused) return {e, {}};
  return {cleared.edit, e.text.substr(e.selStart, e.selLength)};
}

}  // namespace zeb
