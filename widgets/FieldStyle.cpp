/*
 * Gives calculator fields their look and their editing rules. ApplyFieldRole and ShowFieldError
 * colour a field white for entry, yellow for a result and red for an error, and keep the base role
 * in a dynamic property so an error can be cleared back to it. TFieldEdit does not let QLineEdit
 * change its text. Typed characters, Backspace, Delete, paste and cut are turned into a FieldEdit
 * (text, caret and selection in UTF-8 bytes) and given to ApplyKey, ApplyPaste or ApplyCut; Show
 * writes the result back and reports it as textEdited. Caret movement, selection, Enter and Escape
 * still go to QLineEdit. A field without focus whose text does not fit draws it in a smaller face
 * or elided, and its tooltip shows it whole.
 */
#include "widgets/FieldStyle.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include "widgets/Messages.h"

namespace zeb {

namespace {

// Holds the role as an int. It is written only for Entry and Result, since the Error case returns
// before storing it.
const char* const kRoleProperty = "zebFieldRole";

void SetColours(QWidget* field, const QColor& base) {
  QPalette pal = field->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(group, QPalette::Base, base);
    // Text is black in the active and inactive states; the disabled state keeps the palette's own
    // text colour.
    if (group != QPalette::Disabled) pal.setColor(group, QPalette::Text, Qt::black);
  }
  field->setPalette(pal);
}

// Byte positions of the models and character positions of the toolkit: the field texts
// are ASCII, but a currency symbol from the desktop need not be.
int ToUtf8Pos(const QString& text, int pos) {
  // Counts the UTF-8 bytes before character position pos. In "€12", position 1 is byte 3, since
  // "€" takes three bytes.
  return static_cast<int>(text.left(pos).toUtf8().size());
}
int FromUtf8Pos(const std::string& text, int pos) {
  // The inverse conversion, with pos clamped to the string's length: byte 3 of "€12" gives
  // position 1.
  return static_cast<int>(QString::fromUtf8(text.data(), std::min<int>(pos, text.size())).size());
}

bool IsNavigation(QKeyEvent* e) {
  // Keys that move the caret or the selection without changing the text. These are handed to
  // QLineEdit unchanged.
  static const QKeySequence::StandardKey keys[] = {
      QKeySequence::MoveToNextChar,      QKeySequence::MoveToPreviousChar,
      QKeySequence::MoveToNextWord,      QKeySequence::MoveToPreviousWord,
      QKeySequence::MoveToStartOfLine,   QKeySequence::MoveToEndOfLine,
      QKeySequence::MoveToStartOfBlock,  QKeySequence::MoveToEndOfBlock,
      QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
      QKeySequence::SelectNextChar,      QKeySequence::SelectPreviousChar,
      QKeySequence::SelectNextWord,      QKeySequence::SelectPreviousWord,
      QKeySequence::SelectStartOfLine,   QKeySequence::SelectEndOfLine,
      QKeySequence::SelectStartOfBlock,  QKeySequence::SelectEndOfBlock,
      QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
      QKeySequence::SelectAll,           QKeySequence::Deselect};
  for (auto k : keys)
    if (e->matches(k)) return true;
  return false;
}

}  // namespace

void ApplyFieldRole(QWidget* field, FieldRole role) {
  switch (role) {
    case FieldRole::Entry:
      SetColours(field, Qt::white);
      break;
    case FieldRole::Result:
      SetColours(field, Qt::yellow);
      break;
    case FieldRole::Error:
      SetColours(field, Qt::red);
      // Error only recolours the field. The stored role, read-only state and focus policy are left
      // alone, so ShowFieldError(field, false) can restore the base colour.
      return;
  }
  field->setProperty(kRoleProperty, static_cast<int>(role));
  const bool result = role == FieldRole::Result;
  // Only a QLineEdit becomes read-only; other widgets change only their colour and focus policy.
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->setReadOnly(result);
  // A result field takes focus by click only, so Tab passes over it while it can still be clicked
  // to select and copy.
  field->setFocusPolicy(result ? Qt::ClickFocus : Qt::StrongFocus);
}

FieldRole BaseFieldRole(const QWidget* field) {
  const QVariant v = field->property(kRoleProperty);
  // A field never given a role, or given only Error, counts as Entry.
  return v.isValid() && v.toInt() == static_cast<int>(FieldRole::Result) ? FieldRole::Result
                                                                          : FieldRole::Entry;
}

void ShowFieldError(QWidget* field, bool inError) {
  if (inError)
    SetColours(field, Qt::red);
  else
    SetColours(field, BaseFieldRole(field) == FieldRole::Result ? Qt::yellow : Qt::white);
}

TFieldEdit::TFieldEdit(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Drag and drop are off, so dropped text cannot enter without passing the model's rules.
  setDragEnabled(false);
  setAcceptDrops(false);
  SetColours(this, Qt::white);
}

FieldEdit TFieldEdit::EditState() const {
  const QString t = text();
  FieldEdit e;
  e.text = t.toStdString();
  // The caret and the selection are given to the model as byte positions.
  e.caret = ToUtf8Pos(t, cursorPosition());
  if (hasSelectedText()) {
    e.selStart = ToUtf8Pos(t, selectionStart());
    e.selLength = ToUtf8Pos(t, selectionEnd()) - e.selStart;
  } else {
    e.selStart = e.caret;
  }
  return e;
}

void TFieldEdit::SetEditState(const FieldEdit& edit) {
  const QString t = QString::fromStdString(edit.text);
  // setText runs only when the text differs; the caret and selection are set right after either
  // way.
  if (t != text()) setText(t);
  if (edit.selLength > 0) {
    const int start = FromUtf8Pos(edit.text, edit.selStart);
    const int end = FromUtf8Pos(edit.text, edit.SelEnd());
    // When the caret is at or before the selection start, the selection is set backwards so the
    // caret ends at its start. With selStart 2, length 3 and caret 2, this calls setSelection(5,
    // -3).
    if (edit.caret <= edit.selStart)
      setSelection(end, start - end);
    else
      setSelection(start, end - start);
  } else {
    deselect();
    setCursorPosition(FromUtf8Pos(edit.text, edit.caret));
  }
}

void TFieldEdit::SetValueText(const QString& t) {
  if (t != text()) {
    setText(t);
    // A value written while the field has focus moves the caret and selection to what EnteredState
    // gives, if it gives anything.
    if (hasFocus())
      if (const std::optional<FieldEdit> entered = EnteredState()) SetEditState(*entered);
  }
  // Emitted even when the text was already the same.
  emit ValueWritten();
}

bool TFieldEdit::event(QEvent* e) {
  // The default tooltip is replaced only while the text is not shown whole.
  if (e->type() == QEvent::ToolTip && !ShowsWholeText()) {
    // The whole number, then the field's own hint when it has one.
    const QString hint = toolTip();
    const QString whole = text().trimmed();
    QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), hint.isEmpty() ? whole : whole + "\n" + hint, this);
    return true;
  }
  return QLineEdit::event(e);
}

void TFieldEdit::Show(const KeyResult& result) {
  const QString before = text();
  SetEditState(result.edit);
  if (result.refused) Beep();
  // setText does not emit textEdited, so it is emitted here by hand. This happens only when the
  // text changed, so a refused key or a caret move emits nothing.
  if (text() != before) {
    emit textEdited(text());
    UserEdited();
  }
}

void TFieldEdit::TypeText(const QString& typed) {
  if (isReadOnly()) return;
  // Each character is applied on a fresh EditState. A refused character beeps but does not stop
  // the ones after it.
  for (QChar c : typed) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u >= 0x7f) continue;  // no field takes other characters
    Show(ApplyKey(EditState(), FieldKey::Char(static_cast<char>(u))));
  }
}

void TFieldEdit::PasteText(const QString& pasted) {
  if (isReadOnly()) return;
  // The whole paste goes to the model at once, not character by character.
  Show(ApplyPaste(EditState(), pasted.toStdString()));
}

void TFieldEdit::CutToClipboard() {
  if (!hasSelectedText()) return;
  // In a read-only field, Cut only copies.
  if (isReadOnly()) {
    CopyToClipboard();
    return;
  }
  const QString before = text();
  const CutResult r = ApplyCut(EditState());
  // The clipboard gets the text the model reports as cut, and the field takes the model's result.
  QApplication::clipboard()->setText(QString::fromStdString(r.cut));
  SetEditState(r.edit);
  if (text() != before) {
    emit textEdited(text());
    UserEdited();
  }
}

void TFieldEdit::CopyToClipboard() {
  if (hasSelectedText()) QApplication::clipboard()->setText(selectedText());
}

void TFieldEdit::PasteFromClipboard() { PasteText(QApplication::clipboard()->text()); }

QMenu* TFieldEdit::CreateFieldMenu(QWidget* parent) {
  // Each action calls the field's own routine, so edits made from the menu follow the model's
  // rules too. The menu is owned by `parent`.
  auto* menu = new QMenu(parent);
  QAction* cut = menu->addAction(tr("Cu&t"), this, &TFieldEdit::CutToClipboard);
  cut->setEnabled(!isReadOnly() && hasSelectedText());
  menu->addAction(tr("&Copy"), this, &TFieldEdit::CopyToClipboard)->setEnabled(hasSelectedText());
  QAction* paste = menu->addAction(tr("&Paste"), this, &TFieldEdit::PasteFromClipboard);
  paste->setEnabled(!isReadOnly() && !QApplication::clipboard()->text().isEmpty());
  menu->addSeparator();
  menu->addAction(tr("Select &All"), this, &QLineEdit::selectAll)->setEnabled(!text().isEmpty());
  return menu;
}

void TFieldEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateFieldMenu(this);
  // The popup deletes itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
  event->accept();
}

void TFieldEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Back from a popup menu is no entering.
  if (event->reason() != Qt::PopupFocusReason) awaitingFirstClick_ = true;
}

void TFieldEdit::focusOutEvent(QFocusEvent* event) {
  awaitingFirstClick_ = false;
  QLineEdit::focusOutEvent(event);
}

namespace {
// QLineEdit's own gap between the contents rectangle and the text.
constexpr int kLineEditTextMargin = 2;
}  // namespace

// Rebuilds QLineEdit's text rectangle: the style's contents rect, less the text margins and the 2
// px gap on each side.
QRect TFieldEdit::textArea() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const QMargins m = textMargins();
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
      .adjusted(m.left() + kLineEditTextMargin, m.top(), -(m.right() + kLineEditTextMargin), -m.bottom());
}

namespace {
// Whether `shown` is drawn whole in `room`: measured as the drawing measures it, so a
// text that its rounded advance says fits is not then drawn elided.
bool fitsWhole(const QFont& face, const QString& shown, int room) {
  return QFontMetrics(face).elidedText(shown, Qt::ElideRight, room) == shown;
}
}  // namespace

// The blanks that pad a picture field's text to its mask's length do not count.
bool TFieldEdit::ShowsWholeText() const {
  // The text is trimmed before measuring.
  const QString shown = text().trimmed();
  const int room = textArea().width();
  return fitsWhole(fittingFont(shown, room), shown, room);
}

// A value of 0 or less turns shrinking off, and fittingFont then returns the plain font.
void TFieldEdit::SetSmallestPixelSize(int pixels) {
  smallestPixelSize_ = pixels;
  update();
}

QFont TFieldEdit::fittingFont(const QString& shown, int room) const {
  QFont face = font();
  if (smallestPixelSize_ <= 0) return face;
  int pixels = QFontInfo(face).pixelSize();
  while (pixels > smallestPixelSize_ && !fitsWhole(face, shown, room)) face.setPixelSize(--pixels);
  return face;
}

void TFieldEdit::paintEvent(QPaintEvent* event) {
  // With focus, or when the text fits in the normal font, QLineEdit paints the field, caret and
  // selection included. Otherwise only the panel and the text are drawn here.
  if (hasFocus() || fitsWhole(font(), text(), textArea().width())) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter p(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
  const QRect area = textArea();
  const QString shown = text().trimmed();
  const QFont face = fittingFont(shown, area.width());
  p.setFont(face);
  // The colour comes from the active group, or from the disabled group when the field is disabled.
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  p.drawText(area, (alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
             QFontMetrics(face).elidedText(shown, Qt::ElideRight, area.width()));
}

void TFieldEdit::mouseReleaseEvent(QMouseEvent* event) {
  // Read and cleared before anything else, so only the first release after focus counts.
  const bool firstClick = awaitingFirstClick_;
  awaitingFirstClick_ = false;
  // The middle button pastes the selection clipboard on some desktops: through the rules.
  if (event->button() == Qt::MiddleButton) {
    QClipboard* clip = QApplication::clipboard();
    // A middle-button paste of the selection clipboard goes through PasteText and the model, never
    // through QLineEdit's own paste. Where there is no selection clipboard, nothing happens.
    if (clip->supportsSelection()) PasteText(clip->text(QClipboard::Selection));
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
  // The press has put the caret where it fell; the first click puts the entry caret back.
  if (firstClick && event->button() == Qt::LeftButton && !hasSelectedText())
    if (const std::optional<FieldEdit> entered = EnteredState()) SetEditState(*entered);
}

void TFieldEdit::inputMethodEvent(QInputMethodEvent* event) {
  awaitingFirstClick_ = false;
  // Only the committed string is used; each of its characters goes through TypeText.
  TypeText(event->commitString());
  event->accept();
}

void TFieldEdit::keyPressEvent(QKeyEvent* event) {
  // Any key ends the wait for the first click.
  awaitingFirstClick_ = false;
  if (event->matches(QKeySequence::Copy)) {
    CopyToClipboard();
  } else if (event->matches(QKeySequence::Cut)) {
    CutToClipboard();
  } else if (event->matches(QKeySequence::Paste)) {
    PasteFromClipboard();
  } else if (IsNavigation(event)) {
    QLineEdit::keyPressEvent(event);
    return;
  } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
             event->key() == Qt::Key_Escape) {
    QLineEdit::keyPressEvent(event);  // returnPressed, then on to the window's buttons
    // The event is ignored after QLineEdit has seen it, so it travels on to the parent window.
    event->ignore();
    return;
  } else {
    // Keypad and Shift are masked out, so keypad digits and shifted characters count as plain
    // typing.
    const auto mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods == Qt::NoModifier && (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)) {
      // In a read-only field, Backspace and Delete change nothing but are still accepted.
      if (!isReadOnly())
        Show(ApplyKey(EditState(), event->key() == Qt::Key_Backspace ? FieldKey::Backspace()
                                                                      : FieldKey::Delete()));
    } else if (mods == Qt::NoModifier && !event->text().isEmpty() && event->text()[0].isPrint()) {
      TypeText(event->text());
    } else if (event->text().isEmpty() || mods != Qt::NoModifier) {
      // Function keys and shortcuts are the window's; nothing of them reaches the text.
      event->ignore();
      return;
    }
  }
  // Keys handled above, and a plain key whose text is not printable, are accepted without reaching
  // QLineEdit.
  event->accept();
}

}  // namespace zeb
