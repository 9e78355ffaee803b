/*
 * Implements the picture field by passing its text through the model's ReadPicture to get a value
 * and PictureText to build one, and by handing keys, pastes, cuts and entering to the model's
 * Picture functions with the same rules_. SetAsFloat records the value and the text it produced,
 * so a star text that still matches can read back as that value and not NaN. The error colours
 * follow the text: every text change re-reads it against the type and range, and the field is
 * repainted only when the result flips.
 */
#include "widgets/PictureField.h"

#include <QFocusEvent>
#include <cmath>
#include <limits>

#include "finance/Errors.h"

namespace zeb {

TOvcPictureField::TOvcPictureField(QWidget* parent) : TFieldEdit(parent) {
  // The "iiiiii" layout matches the default Integer type and maxLength_ of 6, and it must be in
  // place before SetAsInteger(0), which builds its text from it.
  rules_.layout = ParsePictureMask("iiiiii");
  connect(this, &QLineEdit::textChanged, this, &TOvcPictureField::updateErrorColours);
  SetAsInteger(0);
}

void TOvcPictureField::SetPictureMask(const QString& mask, DataType type, int maxLength) {
  // A malformed text throws and leaves the value at 0, so a mask change still starts from a
  // number.
  double value = 0;
  try {
    value = AsFloat();
  } catch (const EConvertError&) {
  }
  rules_.layout = ParsePictureMask(mask.toStdString());
  type_ = type;
  maxLength_ = maxLength;
  // A range set by SetRange survives later mask changes; only an unset range follows the type.
  if (!rangeSet_) {
    rules_.low = type == DataType::Integer ? -32768 : -1.7e308;
    rules_.high = type == DataType::Integer ? 32767 : 1.7e308;
  }
  // NaN or infinity, including a star text read as NaN, becomes 0.
  SetAsFloat(std::isfinite(value) ? value : 0);
  // The new mask cannot show the value, so the field falls back to 0 and never keeps stars from a
  // mask change.
  if (text().startsWith('*')) SetAsFloat(0);
  // A new type or range can change the error without changing the text, and textChanged fires only
  // when the text differs.
  updateErrorColours();
}

void TOvcPictureField::SetRange(double low, double high) {
  rules_.low = low;
  rules_.high = high;
  rangeSet_ = true;
  updateErrorColours();
}

bool TOvcPictureField::HasEntryError() const {
  const PictureReading r = ReadPicture(text().toStdString(), rules_.layout);
  if (r.status == PictureStatus::Malformed) return true;
  if (r.status != PictureStatus::Number) return false;
  if (type_ == DataType::Integer && r.number.decDigits.find_first_not_of('0') != std::string::npos)
    return true;
  const long double v = PictureNumberValue(r.number);
  return v < rules_.low || v > rules_.high;
}

void TOvcPictureField::updateErrorColours() {
  const bool error = HasEntryError();
  // shownInError_ starts false, so ShowFieldError runs only when the state really flips.
  if (error == shownInError_) return;
  shownInError_ = error;
  ShowFieldError(this, error);
}

double TOvcPictureField::AsFloat() const {
  const PictureReading r = ReadPicture(text().toStdString(), rules_.layout);
  switch (r.status) {
    case PictureStatus::Blank: return 0;
    case PictureStatus::Overflow:
      // The held value counts only while the text is exactly the one SetAsFloat produced; any
      // other star text reads as NaN.
      return text() == heldText_ ? heldValue_ : std::numeric_limits<double>::quiet_NaN();
    case PictureStatus::Malformed:
      throw EConvertError("'" + text().toStdString() + "' is not a valid floating point value");
    case PictureStatus::Number: break;
  }
  return static_cast<double>(PictureNumberValue(r.number));
}

void TOvcPictureField::SetAsFloat(double value) {
  const QString t = QString::fromStdString(PictureText(value, rules_.layout));
  // The held pair is stored before the text changes, so a handler of that change that reads the
  // value already finds it.
  heldValue_ = value;
  heldText_ = t;
  SetValueText(t);
}

std::int32_t TOvcPictureField::AsInteger() const {
  const PictureReading r = ReadPicture(text().toStdString(), rules_.layout);
  if (r.status == PictureStatus::Blank) return 0;
  const auto fail = [&] {
    return EConvertError("'" + text().toStdString() + "' is not a valid integer value");
  };
  if (r.status == PictureStatus::Overflow && (KeepsValueBehindStars() || isReadOnly()) && text() == heldText_) {
    // A result too wide for the mask, in a field that keeps it (a result field, a solved term).
    const double held = std::trunc(heldValue_);
    // The negated test also rejects NaN, whose comparisons are all false; a held 3e9 throws.
    if (!(held >= -2147483648.0 && held <= 2147483647.0)) throw fail();
    return static_cast<std::int32_t>(held);
  }
  if (r.status != PictureStatus::Number) throw fail();
  if (type_ == DataType::Integer && r.number.decDigits.find_first_not_of('0') != std::string::npos)
    throw fail();
  // Truncation is toward zero: "-2.7" gives -2.
  const long double v = std::trunc(PictureNumberValue(r.number));
  if (!(v >= -2147483648.0L && v <= 2147483647.0L)) throw fail();
  return static_cast<std::int32_t>(v);
}

void TOvcPictureField::SetAsInteger(std::int32_t value) { SetAsFloat(static_cast<double>(value)); }

QString TOvcPictureField::TextFor(double value) const {
  return QString::fromStdString(PictureText(value, rules_.layout));
}

std::optional<long double> TOvcPictureField::NumberOf(const QString& text) const {
  const PictureReading r = ReadPicture(text.toStdString(), rules_.layout);
  // A blank text counts as 0, as in AsFloat.
  if (r.status == PictureStatus::Blank) return 0.0L;
  if (r.status != PictureStatus::Number) return std::nullopt;
  if (type_ == DataType::Integer && r.number.decDigits.find_first_not_of('0') != std::string::npos)
    return std::nullopt;
  return PictureNumberValue(r.number);
}

void TOvcPictureField::focusInEvent(QFocusEvent* event) {
  TFieldEdit::focusInEvent(event);
  if (event->reason() == Qt::PopupFocusReason) return;
  // An existing selection is kept, and the caret is not moved onto it.
  if (!isReadOnly() && !hasSelectedText())
    SetEditState(PictureEnter(text().toStdString(), rules_));
}

void TOvcPictureField::focusOutEvent(QFocusEvent* event) {
  TFieldEdit::focusOutEvent(event);
  // Focus lost to a popup or another window keeps the text as typed, for example "-0", so the
  // entry goes on when the focus returns.
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
  const QString left = QString::fromStdString(PictureLeftText(text().toStdString(), rules_.layout));
  // Comparing first avoids a textChanged signal when nothing changes.
  if (left != text()) setText(left);
}

std::optional<FieldEdit> TOvcPictureField::EnteredState() const {
  if (isReadOnly()) return std::nullopt;
  return PictureEnter(text().toStdString(), rules_);
}

KeyResult TOvcPictureField::ApplyKey(const FieldEdit& edit, FieldKey key) {
  return PictureKey(edit, key, rules_);
}

KeyResult TOvcPictureField::ApplyPaste(const FieldEdit& edit, const std::string& text) {
  return PicturePaste(edit, text, rules_);
}

CutResult TOvcPictureField::ApplyCut(const FieldEdit& edit) { return PictureCut(edit, rules_); }

}  // namespace zeb
