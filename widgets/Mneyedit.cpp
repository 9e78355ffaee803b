/*
 * A money field whose rules live in rules_, and whose keys, pastes and cuts are each answered by
 * the matching Money* function. SetTextAsFloat remembers the value together with its text, so a
 * value shown only as stars can still be read back. Entering the field puts the caret where
 * MoneyEnter says, and leaving it rewrites the text with MoneyLeftText.
 */
#include "widgets/Mneyedit.h"

#include <QFocusEvent>

namespace zeb {

TMoneyEdit::TMoneyEdit(QWidget* parent) : TFieldEdit(parent) {
  resize(120, 24);
  SetTextAsFloat(0);
}

void TMoneyEdit::SetDecimals(int decimals) {
  // The value is read before the rules change, so it is rewritten with the new number of decimals.
  const long double value = TextAsFloat();
  SetMoneyDecimals(rules_, decimals);
  SetTextAsFloat(value);
}

void TMoneyEdit::SetMaxLength(int length) { SetMoneyMaxLength(rules_, length); }

QString TMoneyEdit::DisplayMask() const {
  return QStringLiteral("#,##0.") + QString(rules_.decimals, QLatin1Char('0'));
}

long double TMoneyEdit::TextAsFloat() const {
  const std::string t = text().toStdString();
  // The held value counts only while the text is still exactly what SetTextAsFloat wrote and is
  // overflow text; any other text is parsed.
  if ((KeepsValueBehindStars() || isReadOnly()) && text() == heldText_ && IsOverflowText(t)) return heldValue_;
  return MoneyValue(t, rules_.decimals);
}

void TMoneyEdit::SetTextAsFloat(long double value) {
  const QString t = TextFor(value);
  // The value and its text are stored together, so the comparison in TextAsFloat matches only this
  // write.
  heldValue_ = value;
  heldText_ = t;
  SetValueText(t);
}

QString TMoneyEdit::TextFor(long double value) const { return QString::fromStdString(MoneyText(value, rules_)); }

void TMoneyEdit::focusInEvent(QFocusEvent* event) {
  TFieldEdit::focusInEvent(event);
  // Back from a popup menu (the context menu's Copy, say) is no entering: caret and
  // selection stay.
  if (event->reason() == Qt::PopupFocusReason) return;
  // Entering by click, Tab or page resets the caret and selection to the entry state.
  SetEditState(MoneyEnter(text().toStdString(), rules_));
}

void TMoneyEdit::focusOutEvent(QFocusEvent* event) {
  TFieldEdit::focusOutEvent(event);
  // A popup menu or another window taking the focus is no leaving: a waiting minus stays.
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
  const QString left = QString::fromStdString(MoneyLeftText(text().toStdString(), rules_));
  if (left != text()) setText(left);
}

std::optional<FieldEdit> TMoneyEdit::EnteredState() const {
  // This gives the base class the entry caret to restore on the first click after focus and after
  // a value is written.
  return MoneyEnter(text().toStdString(), rules_);
}

KeyResult TMoneyEdit::ApplyKey(const FieldEdit& edit, FieldKey key) {
  return MoneyKey(edit, key, rules_);
}

KeyResult TMoneyEdit::ApplyPaste(const FieldEdit& edit, const std::string& text) {
  return MoneyPaste(edit, text, rules_);
}

CutResult TMoneyEdit::ApplyCut(const FieldEdit& edit) { return MoneyCut(edit, rules_); }

}  // namespace zeb
