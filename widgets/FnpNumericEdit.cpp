/*
 * A whole-number field whose decimals and range live in rules_, and whose keys, pastes and cuts
 * are each answered by the matching WholeNumber* function. Value reads the text back and SetValue
 * writes through SetValueText, so the base class places the caret. A text change and leaving the
 * field both test the value against the range and emit ValidChange or InvalidEntry.
 */
#include "widgets/FnpNumericEdit.h"

#include <QFocusEvent>
#include <algorithm>
#include <cmath>

#include "finance/Errors.h"

namespace zeb {

TFnpNumericEdit::TFnpNumericEdit(QWidget* parent) : TFieldEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, &TFnpNumericEdit::textChangedSlot);
  SetValue(0);
}

// The value is read before the picture changes and rewritten in the new one; a text that is no
// number becomes NaN, which WholeNumberText shows as stars again.
void TFnpNumericEdit::SetDecimals(int decimals) {
  double value = 0;
  try {
    value = Value();
  } catch (const EConvertError&) {
    value = std::nan("");
  }
  // For example, 12 becomes 9 and -1 becomes 0.
  rules_.decimals = std::clamp(decimals, 0, 9);
  SetValue(value);
}

double TFnpNumericEdit::Value() const { return WholeNumberValue(text().toStdString()); }

void TFnpNumericEdit::SetValue(double value) {
  const QString t = QString::fromStdString(WholeNumberText(value, rules_.decimals));
  SetValueText(t);
}

std::int32_t TFnpNumericEdit::AsInteger() const {
  // trunc cuts toward zero (-3.7 gives -3). The negated test also rejects NaN, since every
  // comparison with NaN is false.
  const double v = std::trunc(Value());
  if (!(v >= -2147483648.0 && v <= 2147483647.0))
    throw EConvertError("'" + text().toStdString() + "' is not a valid integer value");
  return static_cast<std::int32_t>(v);
}

void TFnpNumericEdit::textChangedSlot() {
  try {
    // A text that is no number emits nothing.
    if (rules_.InRange(Value())) emit ValidChange();
  } catch (const EConvertError&) {
  }
}

void TFnpNumericEdit::focusOutEvent(QFocusEvent* event) {
  TFieldEdit::focusOutEvent(event);
  // A popup or another window taking the focus is no leaving, so the text stays as typed and no
  // range check runs.
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
    return;
  // No field shows a negative zero once left.
  const QString left = QString::fromStdString(WholeNumberLeftText(text().toStdString()));
  if (left != text()) setText(left);
  if (!rules_.RangeSet()) return;
  bool inRange = false;
  try {
    inRange = rules_.InRange(Value());
  } catch (const EConvertError&) {
  }
  // An unreadable text leaves inRange false, so it counts as out of range.
  if (!inRange) emit InvalidEntry();
}

KeyResult TFnpNumericEdit::ApplyKey(const FieldEdit& edit, FieldKey key) {
  return WholeNumberKey(edit, key, rules_);
}

KeyResult TFnpNumericEdit::ApplyPaste(const FieldEdit& edit, const std::string& text) {
  return WholeNumberPaste(edit, text, rules_);
}

CutResult TFnpNumericEdit::ApplyCut(const FieldEdit& edit) { return WholeNumberCut(edit, rules_); }

}  // namespace zeb
