/*
 * Converts between a document value (a double, a 32-bit integer or a text) and a control, choosing
 * the path by the control's runtime type through qobject_cast. ReadDocumentField turns a control's
 * content into a value of the line's kind, with fromNumber doing the conversion.
 * WriteDocumentField goes the other way, converting with asNumber or asText. DocumentFieldFault is
 * the check made beforehand: it returns a reason in plain words when the control could not show
 * the value and read it back, and an empty string otherwise.
 */
#include "app/DocumentFields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QValidator>
#include <cmath>

#include "finance/Errors.h"
#include "finance/TextForms.h"
#include "widgets/FnpNumericEdit.h"
#include "widgets/Mneyedit.h"
#include "widgets/NumCtrl.h"
#include "widgets/PictureField.h"
#include "widgets/RadioGroup.h"
#include "widgets/model/WholeNumberField.h"

namespace zeb {
namespace {

using K = DocumentValueKind;

DocumentValue fromNumber(double value, K kind, const QWidget& control) {
  switch (kind) {
    case K::Real: return value;
    case K::Integer: {
      const double whole = std::trunc(value);
      if (!(whole >= -2147483648.0 && whole <= 2147483647.0))
        throw EConvertError(control.objectName().toStdString() + " holds no 32-bit whole number");
      return static_cast<std::int32_t>(whole);
    }
    case K::Text: return FloatToStrGeneral(value);
  }
  // Reached only for a kind value outside the three enumerators.
  return value;
}

// A text goes through StrToFloat, so a text that is no number throws here. DocumentFieldFault
// relies on that to refuse it.
double asNumber(const DocumentValue& value) {
  if (const auto* real = std::get_if<double>(&value)) return *real;
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return *integer;
  return StrToFloat(std::get<std::string>(value));
}

// Integers are printed plainly and reals with FloatToStrGeneral, so the text matches what
// fromNumber writes for a Text line.
QString asText(const DocumentValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return QString::fromStdString(*text);
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return QString::number(*integer);
  return QString::fromStdString(FloatToStrGeneral(std::get<double>(value)));
}

}  // namespace

DocumentValue ReadDocumentField(const QWidget& control, DocumentValueKind kind) {
  const auto* edit = qobject_cast<const QLineEdit*>(&control);
  // For a text line, a combo box or line edit gives its text unchanged. Every other control falls
  // through to the numeric reads below.
  if (kind == K::Text) {
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) return combo->currentText().toStdString();
    if (edit) return edit->text().toStdString();
  }
  if (const auto* group = qobject_cast<const TRadioGroup*>(&control)) return fromNumber(group->ItemIndex(), kind, control);
  if (const auto* money = qobject_cast<const TMoneyEdit*>(&control))
    return fromNumber(static_cast<double>(money->TextAsFloat()), kind, control);
  if (const auto* whole = qobject_cast<const TFnpNumericEdit*>(&control)) {
    // An Integer line is read with AsInteger directly, not through the double, so no truncation or
    // range check from fromNumber applies.
    if (kind == K::Integer) return whole->AsInteger();
    return fromNumber(whole->Value(), kind, control);
  }
  if (const auto* points = qobject_cast<const TNumEdit*>(&control))
    return fromNumber(static_cast<double>(points->ShownValue()), kind, control);
  if (const auto* picture = qobject_cast<const TOvcPictureField*>(&control)) {
    if (kind == K::Integer) return picture->AsInteger();
    return fromNumber(picture->AsFloat(), kind, control);
  }
  if (const auto* combo = qobject_cast<const QComboBox*>(&control))
    return fromNumber(StrToFloat(combo->currentText().toStdString()), kind, control);
  if (edit) return fromNumber(StrToFloat(edit->text().toStdString()), kind, control);
  throw EDocumentError(control.objectName().toStdString() + " is no document field");
}

void WriteDocumentField(QWidget& control, const DocumentValue& value) {
  const bool text = std::holds_alternative<std::string>(value);
  // Only an exact, case-sensitive match selects an item. An editable box shows the text even
  // without a match. A fixed box with no match is cleared to index -1, so the previous choice is
  // not kept.
  if (auto* combo = qobject_cast<QComboBox*>(&control)) {
    const QString t = asText(value);
    const int index = combo->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) combo->setCurrentIndex(index);
    if (combo->isEditable()) combo->setEditText(t);
    else if (index < 0) combo->setCurrentIndex(-1);
    return;
  }
  if (auto* group = qobject_cast<TRadioGroup*>(&control)) {
    const double n = asNumber(value);
    // Clamps into -1 .. Count-1 and truncates. With 3 items, 5 gives 2, -4 gives -1 and 1.7 gives
    // 1.
    group->SetItemIndex(n >= group->Count() ? group->Count() - 1 : n < -1 ? -1 : static_cast<int>(n));
    return;
  }
  auto* edit = qobject_cast<QLineEdit*>(&control);
  // A text goes verbatim into a line edit. A number goes first to the specialised fields below,
  // which format it themselves.
  if (edit && text) {
    edit->setText(asText(value));
    return;
  }
  if (auto* money = qobject_cast<TMoneyEdit*>(&control)) money->SetTextAsFloat(asNumber(value));
  else if (auto* whole = qobject_cast<TFnpNumericEdit*>(&control)) whole->SetValue(asNumber(value));
  else if (auto* points = qobject_cast<TNumEdit*>(&control)) points->SetValue(asNumber(value));
  else if (auto* picture = qobject_cast<TOvcPictureField*>(&control)) picture->SetAsFloat(asNumber(value));
  else if (edit) edit->setText(asText(value));
  else throw EDocumentError(control.objectName().toStdString() + " is no document field");
}

std::string DocumentFieldFault(const QWidget& control, const DocumentValue& value, bool holdsValueBehindStars) {
  const auto tooLarge = [] { return std::string("is too large for its field"); };
  // A choice group is never refused, because WriteDocumentField clamps any number into its range.
  if (qobject_cast<const TRadioGroup*>(&control)) return {};
  if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
    // A box takes the texts its own edit takes (a single line of plain text of a
    // length it holds); it would cut or show anything else differently from the file.
    QString text = asText(value);
    // A box without an edit has no length or validator to check the text against.
    const QLineEdit* edit = combo->lineEdit();
    if (!edit) return {};
    if (text.size() > edit->maxLength()) return "is longer than its box takes";
    // QValidator::validate takes the text and position by reference, which is why the text was
    // copied above.
    int at = 0;
    if (edit->validator() && edit->validator()->validate(text, at) != QValidator::Acceptable)
      return "is no text its box takes";
    return {};
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    // A text put into a number field (the months of the first future value) must read
    // as the number the page will read.
    if (qobject_cast<const TFnpNumericEdit*>(&control)) {
      try {
        if (!std::isfinite(WholeNumberValue(*text))) return "is not a number";
      } catch (const EConvertError&) {
        return "is not a number";
      }
    }
    return {};
  }
  double number = 0;
  try {
    number = asNumber(value);
  } catch (const EConvertError&) {
    return "is not a number";
  }
  if (!std::isfinite(number)) return "is not a number";
  // Only chooses the wording of the whole-number message below.
  const bool whole = std::holds_alternative<std::int32_t>(value);
  if (const auto* money = qobject_cast<const TMoneyEdit*>(&control)) {
    // Stars are accepted only in fields that hold a page's results.
    if (IsOverflowText(money->TextFor(number).toStdString()) && !holdsValueBehindStars) return tooLarge();
    return {};
  }
  if (const auto* wholeField = qobject_cast<const TFnpNumericEdit*>(&control)) {
    if (IsOverflowText(wholeField->TextFor(number).toStdString())) return tooLarge();
    return {};
  }
  if (const auto* points = qobject_cast<const TNumEdit*>(&control)) {
    if (IsOverflowText(points->TextFor(number).toStdString())) return tooLarge();
    return {};
  }
  if (const auto* picture = qobject_cast<const TOvcPictureField*>(&control)) {
    const bool integerField = picture->Type() == TOvcPictureField::DataType::Integer;
    const QString shown = picture->TextFor(number);
    if (IsOverflowText(shown.toStdString())) {
      // An editable integer field never shows a negative number behind stars, since a solved term
      // is never negative, so such a value is refused even in a result field.
      if (!holdsValueBehindStars) return tooLarge();
      // A term the Tabulon solved is never negative (a payment that does not cover the
      // interest gives 0).
      if (integerField && !picture->isReadOnly() && number < 0) return tooLarge();
      return {};
    }
    // The shown text is parsed back, so a value the field would show differently from the file is
    // refused.
    const std::optional<long double> read = picture->NumberOf(shown);
    if (!read) return whole || integerField ? "is no whole number its field can show" : "is not a number its field can show";
    // The range is checked only for integer fields that hold entries, not results.
    if (integerField && !holdsValueBehindStars && (*read < picture->RangeLow() || *read > picture->RangeHigh()))
      return "is outside the field's range, " + FloatToStrGeneral(picture->RangeLow()) + " to " +
             FloatToStrGeneral(picture->RangeHigh());
    return {};
  }
  return {};
}

}  // namespace zeb
