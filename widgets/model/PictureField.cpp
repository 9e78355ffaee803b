/*
 * Edits a number laid out by a character mask. ParsePictureMask finds the integer and decimal
 * slots ('#' or 'i'), the first '.', the trailing literals and a '$' currency flag. RenderPicture
 * writes a PictureNumber (sign, integer digits, decimal digits) into that layout right-aligned,
 * and ReadPicture takes it back out. Keys, paste and cut work on the number rather than the text:
 * Prepare reads the edit into a Working state holding the canonical number and the caret as a Spot
 * counted among digits. The key changes the digits, and the number is rendered again with the
 * caret put back from the Spot. Separators and the currency symbol come from Regional on each
 * call.
 */
#include "widgets/model/PictureField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "finance/Errors.h"
#include "finance/Regional.h"
#include "finance/TextForms.h"

namespace zeb {

namespace {

char Thousands() { return Regional().thousandsSeparator; }
char Point() { return Regional().decimalSeparator; }
int Len(const std::string& s) { return static_cast<int>(s.size()); }
bool IsSlot(char m) { return m == '#' || m == 'i'; }

std::string StripLeadingZeros(const std::string& digits) {
  const auto nz = digits.find_first_not_of('0');
  // An empty or all-zero run becomes "0", so an integer part always has at least one digit.
  return nz == std::string::npos ? std::string(1, '0') : digits.substr(nz);
}

PictureNumber Canonical(PictureNumber n, const PictureLayout& layout) {
  n.intDigits = StripLeadingZeros(n.intDigits);
  // Decimals are padded with trailing zeros or cut to the slot count; "7" with two slots becomes
  // "70", that is .70.
  n.decDigits.resize(layout.decSlots, '0');
  return n;
}

// Where the caret stands among the digits: in the integer part with `pos` digits to
// its right, or among the decimals with `pos` decimals to its left.
struct Spot {
  // True when the caret stands after the decimal point.
  bool decimals = false;
  int pos = 0;
};

Spot Locate(const std::string& text, int caret, const PictureLayout& layout, int intCount) {
  if (layout.decPos >= 0 && caret > layout.decPos)
    return {true, std::clamp(std::min(caret, layout.numEnd) - layout.decPos - 1, 0, layout.decSlots)};
  const int end = layout.IntEnd();
  int right = 0;
  // Counting digits rather than positions makes the spot ignore separators and the sign.
  for (int p = std::max(caret, 0); p < end && p < Len(text); ++p)
    if (IsDigit(text[p])) ++right;
  return {false, std::min(right, intCount)};
}

int CaretOf(const std::string& text, Spot spot, const PictureLayout& layout) {
  if (spot.decimals) return layout.decPos + 1 + spot.pos;
  // The walk goes left from the end of the integer part past spot.pos digits, skipping separators.
  // In "1,234", pos 3 puts the caret before the 2, and pos 0 puts it right after the 4.
  int p = layout.IntEnd();
  for (int seen = 0; seen < spot.pos && p > 0;) {
    --p;
    if (IsDigit(text[p])) ++seen;
  }
  return p;
}

// The state the keys work on: the number and the caret's spot.
struct Working {
  PictureNumber number;
  Spot spot;
  bool selection = false;
  int selStart = 0, selEnd = 0;
  std::string text;
  int caret = 0;
};

Working Prepare(const FieldEdit& edit, const PictureRules& rules) {
  const PictureLayout& layout = rules.layout;
  Working w;
  const PictureReading reading = ReadPicture(edit.text, layout);
  if (reading.status == PictureStatus::Number) {
    const PictureNumber n = Canonical(reading.number, layout);
    const auto shown = RenderPicture(n, layout);
    // The text is used as it stands only when the canonical number renders back to exactly that
    // text; otherwise the caret and selection could refer to a different layout.
    if (shown && *shown == edit.text) {
      w.number = n;
      w.text = edit.text;
      const int len = Len(w.text);
      w.caret = std::clamp(edit.caret, 0, len);
      w.selStart = std::clamp(edit.selStart, 0, len);
      w.selEnd = std::clamp(edit.SelEnd(), w.selStart, len);
      w.selection = w.selEnd > w.selStart;
      w.spot = Locate(w.text, w.caret, layout, Len(n.intDigits));
      return w;
    }
    // A readable text in another shape, set from outside, is replaced by its rendering. The caret
    // goes to the end of the integer part and the selection is dropped.
    if (shown) {
      w.number = n;
      w.text = *shown;
    }
  }
  // A blank, malformed or overflow text, or one whose number does not fit, starts again from zero.
  // If zero itself cannot be rendered, the overflow text of the field's width is used.
  if (w.text.empty()) {
    w.number = Canonical(PictureNumber{}, layout);
    w.text = RenderPicture(w.number, layout).value_or(OverflowText(layout.Width()));
  }
  w.spot = Spot{false, 0};
  w.caret = CaretOf(w.text, w.spot, layout);
  return w;
}

FieldEdit Finish(const PictureNumber& n, Spot spot, const PictureLayout& layout) {
  const std::string text = RenderPicture(n, layout).value_or(OverflowText(layout.Width()));
  return FieldEdit::At(text, CaretOf(text, spot, layout));
}

// Clears the selection: its integer digits and sign go, its decimals become 0.
void ClearSelection(Working& w, const PictureLayout& layout) {
  const int intEnd = layout.IntEnd();
  std::string kept;
  int digitIndex = 0;
  int rightOfSel = 0;
  // Only integer digits outside the selection survive. Those after the selection's end give the
  // caret its new spot.
  for (int p = 0; p < intEnd && p < Len(w.text); ++p) {
    if (!IsDigit(w.text[p])) continue;
    const bool inSel = p >= w.selStart && p < w.selEnd;
    if (!inSel) kept += w.text[p];
    if (!inSel && p >= w.selEnd) ++rightOfSel;
    ++digitIndex;
  }
  // A selected minus removes the sign.
  for (int p = std::max(w.selStart, 0); p < w.selEnd && p < Len(w.text); ++p)
    if (w.text[p] == '-') w.number.negative = false;
  if (layout.decPos >= 0) {
    for (int k = 0; k < layout.decSlots; ++k) {
      const int p = layout.decPos + 1 + k;
      if (p >= w.selStart && p < w.selEnd) w.number.decDigits[k] = '0';
    }
  }
  // A selection of every integer digit leaves 0.
  w.number.intDigits = StripLeadingZeros(kept.empty() ? std::string("0") : kept);
  const int n = Len(w.number.intDigits);
  // A selection across the point puts the caret at the end of the integer part.
  if (layout.decPos >= 0 && w.selStart <= layout.decPos && w.selEnd > layout.decPos)
    w.spot = {false, 0};
  else if (layout.decPos < 0 || w.selEnd <= layout.decPos)
    w.spot = {false, std::min(rightOfSel, n)};
  else
    w.spot = {true, std::clamp(w.selStart - layout.decPos - 1, 0, layout.decSlots)};
  w.selection = false;
}

}  // namespace

PictureLayout ParsePictureMask(const std::string& mask) {
  PictureLayout l;
  l.mask = mask;
  for (int p = 0; p < Len(mask); ++p) {
    const char m = mask[p];
    // Only the first '.' is the decimal point; a later one is a literal.
    if (m == '.' && l.decPos < 0) {
      l.decPos = p;
    } else if (IsSlot(m)) {
      (l.decPos >= 0 ? l.decSlots : l.intSlots)++;
      // numEnd ends up one past the last slot. Everything from it onwards is trailing literals.
      l.numEnd = p + 1;
    } else if (m == '$') {
      l.currency = true;
    }
  }
  // With a point but no decimal slots, the point still belongs to the number part.
  if (l.decPos >= 0) l.numEnd = std::max(l.numEnd, l.decPos + 1);
  return l;
}

std::optional<std::string> RenderPicture(const PictureNumber& number, const PictureLayout& layout) {
  const std::string& mask = layout.mask;
  const int width = layout.Width();
  std::string out(width, ' ');
  // Trailing literals are copied, with a '.' among them shown as the regional point.
  for (int p = layout.numEnd; p < width; ++p) out[p] = mask[p] == '.' ? Point() : mask[p];
  if (layout.decPos >= 0) {
    out[layout.decPos] = Point();
    int k = 0;
    for (int p = layout.decPos + 1; p < layout.numEnd; ++p) {
      if (IsSlot(mask[p]))
        out[p] = k < Len(number.decDigits) ? number.decDigits[k++] : '0';
      else
        out[p] = mask[p] == ',' ? Thousands() : mask[p];
    }
  }
  std::string digits = StripLeadingZeros(number.intDigits);
  // A mask with no integer slots draws no digit for a zero integer part.
  if (layout.intSlots == 0 && digits == "0") digits.clear();
  const int n = Len(digits);
  // Digits fill the slots from right to left.
  int p = layout.IntEnd() - 1;
  int k = 0;
  while (p >= 0) {
    const char m = mask[p];
    if (IsSlot(m) && k < n) {
      out[p--] = digits[n - 1 - k++];
    } else if (m == ',' && k > 0 && k < n) {
      out[p--] = Thousands();
    } else {
      break;
    }
  }
  // Integer digits that do not fit the slots give no text.
  if (k < n) return std::nullopt;
  std::string prefix;
  if (number.negative) prefix += '-';
  if (layout.currency) prefix += Regional().currencySymbol;
  if (Len(prefix) > p + 1) return std::nullopt;
  // The minus and currency symbol stand just left of the digits, and any positions further left
  // stay spaces. For example, mask "######" with -42 renders "   -42".
  std::copy(prefix.begin(), prefix.end(), out.begin() + (p + 1 - Len(prefix)));
  return out;
}

std::string PictureText(long double value, const PictureLayout& layout) {
  const std::string overflow = OverflowText(layout.Width());
  const std::string plain = PlainDecimalText(value, layout.decSlots);
  if (plain.empty()) return overflow;
  const std::string r = RoundDecimalText(plain, layout.decSlots, true);
  const auto dot = r.find('.');
  PictureNumber n;
  n.intDigits = r.substr(0, dot);
  n.decDigits = dot == std::string::npos ? std::string() : r.substr(dot + 1);
  // A value that rounds to zero gets no minus.
  n.negative = value < 0 && r.find_first_not_of("0.") != std::string::npos;
  return RenderPicture(n, layout).value_or(overflow);
}

PictureReading ReadPicture(const std::string& text, const PictureLayout& layout) {
  PictureReading r;
  if (IsOverflowText(text)) {
    r.status = PictureStatus::Overflow;
    return r;
  }
  std::string s;
  for (char c : text)
    if (c != ' ' && c != Thousands()) s += c;
  const std::string& symbol = Regional().currencySymbol;
  if (layout.currency && !symbol.empty()) {
    const auto at = s.find(symbol);
    // Only the first occurrence of the currency symbol is removed.
    if (at != std::string::npos) s.erase(at, symbol.size());
  }
  for (int p = layout.numEnd; p < layout.Width(); ++p) {
    const char m = layout.mask[p];
    if (m == '.' || IsSlot(m)) continue;
    // The last occurrence of each trailing literal character is removed. The point and slot
    // characters are skipped, because they belong to the number.
    const auto at = s.rfind(m);
    if (at != std::string::npos) s.erase(at, 1);
  }
  if (s.empty()) {
    r.status = PictureStatus::Blank;
    return r;
  }
  std::size_t i = 0;
  if (s[i] == '-') {
    r.number.negative = true;
    ++i;
  }
  std::string ip, dp;
  while (i < s.size() && IsDigit(s[i])) ip += s[i++];
  if (i < s.size() && s[i] == Point()) {
    for (++i; i < s.size() && IsDigit(s[i]);) dp += s[i++];
  }
  // Anything left over, or no digit at all, makes the text malformed. "-.5" still reads as -0.5
  // with integer digits "0".
  if (i != s.size() || (ip.empty() && dp.empty())) {
    r.status = PictureStatus::Malformed;
    return r;
  }
  r.status = PictureStatus::Number;
  r.number.intDigits = StripLeadingZeros(ip);
  r.number.decDigits = dp;
  return r;
}

long double PictureNumberValue(const PictureNumber& number) {
  std::string s;
  if (number.negative) s += '-';
  s += number.intDigits.empty() ? std::string("0") : number.intDigits;
  if (!number.decDigits.empty()) {
    s += Point();
    s += number.decDigits;
  }
  const long double v = StrToExtended(s);
  // A negative zero is returned as plain zero.
  return v == 0 ? 0 : v;
}

std::string PictureLeftText(const std::string& text, const PictureLayout& layout) {
  const PictureReading r = ReadPicture(text, layout);
  if (r.status != PictureStatus::Number || !r.number.negative) return text;
  const PictureNumber& n = r.number;
  // Only a negative zero is changed, and it is rendered unsigned; every other text is returned as
  // it is.
  if ((n.intDigits + n.decDigits).find_first_not_of('0') != std::string::npos) return text;
  PictureNumber zero = Canonical(n, layout);
  zero.negative = false;
  return RenderPicture(zero, layout).value_or(text);
}

bool PictureRules::Refuses(long double value) const {
  // The limits are enforced only when the range contains zero. With low 1 and high 100, nothing is
  // refused.
  return low <= 0 && high >= 0 && (value < low || value > high);
}

FieldEdit PictureEnter(const std::string& text, const PictureRules& rules) {
  // The overflow text is kept, with the caret at its end.
  if (IsOverflowText(text)) return FieldEdit::At(text, Len(text));
  const Working w = Prepare(FieldEdit::At(text, 0), rules);
  // The caret goes to the end of the integer part.
  return FieldEdit::At(w.text, CaretOf(w.text, Spot{false, 0}, rules.layout));
}

KeyResult PictureKey(const FieldEdit& edit, FieldKey key, const PictureRules& rules) {
  const PictureLayout& layout = rules.layout;
  Working w = Prepare(edit, rules);
  // This is the edit as read, selection included, and it is returned whenever a key is ignored or
  // refused.
  const FieldEdit before = [&] {
    FieldEdit e = FieldEdit::At(w.text, w.caret);
    if (w.selection) {
      e.selStart = w.selStart;
      e.selLength = w.selEnd - w.selStart;
      e.caret = w.caret;
    }
    return e;
  }();
  const char ch = key.ch;
  if (key.kind == EditKey::Char) {
    const bool point = ch == '.' && layout.decPos >= 0;
    // Only digits, space, minus and a point the mask has do anything. Any other character returns
    // the edit unchanged.
    if (!(IsDigit(ch) || ch == ' ' || ch == '-' || point)) return {before};
    // The point moves the caret to the first decimal without clearing a selection.
    if (point) return {Finish(w.number, Spot{true, 0}, layout)};
  }
  if (w.selection) {
    ClearSelection(w, layout);
    // Backspace and Delete only clear the selection; a character then acts on the cleared number.
    if (key.kind != EditKey::Char) return {Finish(w.number, w.spot, layout)};
  }
  PictureNumber& n = w.number;
  Spot& s = w.spot;
  const int count = Len(n.intDigits);
  const int at = count - s.pos;  // index in intDigits of the first digit right of the caret
  bool growing = false;

  switch (key.kind) {
    case EditKey::Char:
      if (IsDigit(ch)) {
        if (s.decimals) {
          // At the last decimal slot, a further digit is dropped.
          if (s.pos >= layout.decSlots) return {Finish(n, s, layout)};
          n.decDigits[s.pos++] = ch;
        } else if (n.intDigits == "0" && s.pos <= 1) {
          n.intDigits = std::string(1, ch);
          s.pos = 0;
        } else {
          n.intDigits.insert(n.intDigits.begin() + at, ch);
          // A digit typed left of a leading zero's position is kept, but any zeros now leading are
          // stripped.
          n.intDigits = StripLeadingZeros(n.intDigits);
          s.pos = std::min(s.pos, Len(n.intDigits));
        }
        // Only digits and the minus are checked against the range, because they can move the value
        // away from zero.
        growing = true;
      } else if (ch == ' ') {
        if (s.decimals) {
          if (s.pos < layout.decSlots) n.decDigits[s.pos++] = '0';
        } else {
          // A space in the integer part drops every digit left of the caret and the sign. For
          // example, "1234" with the caret before "34" becomes "34".
          n.intDigits = StripLeadingZeros(s.pos > 0 ? n.intDigits.substr(at) : std::string("0"));
          n.negative = false;
          s.pos = std::min(s.pos, Len(n.intDigits));
        }
      } else {  // '-'
        n.negative = !n.negative;
        growing = true;
      }
      break;
    case EditKey::Backspace:
      if (s.decimals) {
        if (s.pos == 0) {
          // Backspace at the first decimal removes the last integer digit and moves the caret to
          // the end of the integer part. An emptied integer part becomes "0" again below.
          n.intDigits.pop_back();
          s = Spot{false, 0};
        } else {
          n.decDigits[--s.pos] = '0';
        }
      } else if (s.pos < count) {
        n.intDigits.erase(at - 1, 1);
      } else if (n.negative && w.caret > 0 && w.text[w.caret - 1] == '-') {
        n.negative = false;
      }
      break;
    case EditKey::Delete:
      if (s.decimals) {
        if (s.pos < layout.decSlots) n.decDigits[s.pos++] = '0';
      } else if (n.negative && s.pos == count && w.caret < Len(w.text) && w.text[w.caret] == '-') {
        n.negative = false;
      } else if (s.pos > 0) {
        n.intDigits.erase(at, 1);
        --s.pos;
      } else if (layout.decSlots > 0) {
        n.decDigits[0] = '0';
        s = Spot{true, 1};
      }
      break;
  }
  n.intDigits = StripLeadingZeros(n.intDigits);
  // Stripping zeros can shorten the integer part, so the spot is capped again.
  if (!s.decimals) s.pos = std::min(s.pos, Len(n.intDigits));
  const auto shown = RenderPicture(n, layout);
  // A number that no longer fits the mask, or a growing key that leaves the range, gives back the
  // edit as it was, with the flag set.
  if (!shown || (growing && rules.Refuses(PictureNumberValue(n)))) return {before, true};
  return {FieldEdit::At(*shown, CaretOf(*shown, s, layout))};
}

KeyResult PicturePaste(const FieldEdit& edit, const std::string& clip, const PictureRules& rules) {
  const PictureLayout& layout = rules.layout;
  const Working w = Prepare(edit, rules);
  const FieldEdit before = FieldEdit::At(w.text, w.caret);
  const auto amount = ParsePastedAmount(clip);
  // Longer integer parts are refused at once, and RenderPicture decides for the rest.
  if (!amount || Len(amount->intDigits) > layout.intSlots + 1) return {before, true};
  // Without decimal slots, a pasted fraction is refused rather than rounded away.
  if (layout.decSlots == 0 && amount->decDigits.find_first_not_of('0') != std::string::npos)
    return {before, true};
  std::string decimal = amount->intDigits;
  decimal += '.';
  decimal += amount->decDigits;
  const std::string r = RoundDecimalText(decimal, layout.decSlots, true);
  const auto dot = r.find('.');
  PictureNumber n;
  n.intDigits = r.substr(0, dot);
  n.decDigits = dot == std::string::npos ? std::string() : r.substr(dot + 1);
  // A pasted sign is kept unless the amount rounds to zero; only the range check below limits it.
  n.negative = amount->negative && r.find_first_not_of("0.") != std::string::npos;
  const auto shown = RenderPicture(n, layout);
  if (!shown || rules.Refuses(PictureNumberValue(n))) return {before, true};
  // The paste replaces the whole value, with the caret at the end of the integer part.
  return {FieldEdit::At(*shown, CaretOf(*shown, Spot{false, 0}, layout))};
}

CutResult PictureCut(const FieldEdit& edit, const PictureRules& rules) {
  Working w = Prepare(edit, rules);
  // With no selection nothing is cut, and the edit comes back in its prepared form.
  if (!w.selection) return {FieldEdit::At(w.text, w.caret), {}};
  // The cut text is taken from the prepared text, so it is what the field showed.
  const std::string cut = w.text.substr(w.selStart, w.selEnd - w.selStart);
  ClearSelection(w, rules.layout);
  return {Finish(w.number, w.spot, rules.layout), cut};
}

}  // namespace zeb
