/*
 * Builds the popup calculator's control: a paper-tape view, a painted display and a grid of push
 * buttons laid out from the kKeys table. Every key, whether a button click or a typed key
 * translated by keyFor, goes through PressKey to the model, which does the arithmetic. PressKey
 * then calls refresh, which enables or disables the memory keys, rescrolls the tape, tells a
 * screen reader what changed, and repaints the display. The tape view reads the model by reference
 * and keeps no lines of its own, so it shows a change only once Refresh runs. The key buttons
 * never take focus, so typed keys reach the control's keyPressEvent.
 */
#include "widgets/DeskCalculator.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "widgets/Accessibility.h"
#include "widgets/Bevel.h"
#include "widgets/Messages.h"
#include "widgets/UiText.h"

namespace zeb {
namespace {

// One key's button: the model key it sends, its caption, its object name, the hint used as tooltip
// and accessible name, and the grid cell it covers. The spans let one button cover several cells.
struct KeySpec {
  DeskKey key;
  const char* caption;
  const char* name;     // objectName after "btnKey"
  const char* hint;     // what the key does, with its keyboard key
  int row, column, rowSpan, columnSpan;
};

// Six columns, five rows; "=" takes two of each.
const KeySpec kKeys[] = {
    {DeskKey::MemoryClear, "MC", "MemoryClear", "Clear memory (Ctrl+L)", 0, 0, 1, 1},
    {DeskKey::MemoryRecall, "MR", "MemoryRecall", "Recall memory (Ctrl+R)", 0, 1, 1, 1},
    {DeskKey::MemoryAdd, "M+", "MemoryAdd", "Add to memory (Ctrl+P)", 0, 2, 1, 1},
    {DeskKey::MemorySubtract, "M\u2212", "MemorySubtract", "Subtract from memory (Ctrl+Q)", 0, 3, 1, 1},
    {DeskKey::ClearTape, "CT", "ClearTape", "Clear tape (Ctrl+T)", 0, 4, 1, 1},
    {DeskKey::Backspace, "\u2190", "Backspace", "Remove the last digit (Backspace)", 0, 5, 1, 1},
    {DeskKey::Digit7, "7", "7", "7", 1, 0, 1, 1},
    {DeskKey::Digit8, "8", "8", "8", 1, 1, 1, 1},
    {DeskKey::Digit9, "9", "9", "9", 1, 2, 1, 1},
    {DeskKey::Divide, "\u00f7", "Divide", "Divide (/)", 1, 3, 1, 1},
    {DeskKey::ClearEntry, "CE", "ClearEntry", "Clear entry (Delete)", 1, 4, 1, 1},
    {DeskKey::Clear, "C", "Clear", "Clear (Escape)", 1, 5, 1, 1},
    {DeskKey::Digit4, "4", "4", "4", 2, 0, 1, 1},
    {DeskKey::Digit5, "5", "5", "5", 2, 1, 1, 1},
    {DeskKey::Digit6, "6", "6", "6", 2, 2, 1, 1},
    {DeskKey::Multiply, "\u00d7", "Multiply", "Multiply (*)", 2, 3, 1, 1},
    {DeskKey::Percent, "%", "Percent", "Percent (%)", 2, 4, 1, 1},
    {DeskKey::ChangeSign, "\u00b1", "ChangeSign", "Change sign (F9)", 2, 5, 1, 1},
    {DeskKey::Digit1, "1", "1", "1", 3, 0, 1, 1},
    {DeskKey::Digit2, "2", "2", "2", 3, 1, 1, 1},
    {DeskKey::Digit3, "3", "3", "3", 3, 2, 1, 1},
    {DeskKey::Subtract, "\u2212", "Subtract", "Subtract (-)", 3, 3, 1, 1},
    {DeskKey::Equals, "=", "Equals", "Equals (Enter)", 3, 4, 2, 2},
    {DeskKey::Digit0, "0", "0", "0", 4, 0, 1, 2},
    {DeskKey::Point, ".", "Point", "Decimal point (.)", 4, 2, 1, 1},
    {DeskKey::Add, "+", "Add", "Add (+)", 4, 3, 1, 1},
};

// Blank paper left of the tape's lines and right of the widest one.
constexpr int kTapeMargin = 4;

// Pixel layout of the key grid. "=" at row 3, column 4 sits at x = 4 + 4*(31+4) = 144 and y = 146
// + 3*(19+3) = 212. Spanning two cells each way, it is 2*31+4 = 66 wide and 2*19+3 = 41 tall.
// Column 5 ends at 4 + 5*35 + 31 = 210, the same right edge as the tape and the display.
constexpr int kKeysTop = 146, kKeyWidth = 31, kKeyHeight = 19, kColumnGap = 4, kRowGap = 3, kLeft = 4;

// The key a typed key stands for, or -1.
int keyFor(const QKeyEvent& e) {
  // Control shortcuts are tested first, and any other Control combination gives -1, so Ctrl with a
  // digit or an operator presses nothing.
  if (e.modifiers() & Qt::ControlModifier) {
    switch (e.key()) {
      case Qt::Key_P: return static_cast<int>(DeskKey::MemoryAdd);
      case Qt::Key_Q: return static_cast<int>(DeskKey::MemorySubtract);
      case Qt::Key_R: return static_cast<int>(DeskKey::MemoryRecall);
      case Qt::Key_L: return static_cast<int>(DeskKey::MemoryClear);
      case Qt::Key_T: return static_cast<int>(DeskKey::ClearTape);
      default: return -1;
    }
  }
  // These keys are matched by key code, not by text, because the text they carry is empty or a
  // control character.
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return static_cast<int>(DeskKey::Equals);
    case Qt::Key_Escape: return static_cast<int>(DeskKey::Clear);
    case Qt::Key_Delete: return static_cast<int>(DeskKey::ClearEntry);
    case Qt::Key_Backspace: return static_cast<int>(DeskKey::Backspace);
    case Qt::Key_F9: return static_cast<int>(DeskKey::ChangeSign);
    default: break;
  }
  // Everything else goes by the character typed, so the main keys and the numeric keypad give the
  // same key, and a shifted "*" or "%" works whatever the layout.
  const QString text = e.text();
  if (text.size() != 1) return -1;
  const QChar c = text[0];
  // A digit character maps through its value, so '7' has value 7 and gives DigitKey(7).
  if (c >= '0' && c <= '9') return static_cast<int>(DigitKey(c.digitValue()));
  switch (c.unicode()) {
    case '.':
    // A comma also gives the decimal point, as the header promises.
    case ',': return static_cast<int>(DeskKey::Point);
    case '+': return static_cast<int>(DeskKey::Add);
    case '-': return static_cast<int>(DeskKey::Subtract);
    case '*':
    case 'x':
    case 'X': return static_cast<int>(DeskKey::Multiply);
    case '/': return static_cast<int>(DeskKey::Divide);
    case '=': return static_cast<int>(DeskKey::Equals);
    case '%': return static_cast<int>(DeskKey::Percent);
    default: return -1;
  }
}

}  // namespace

// ---- paper tape ----------------------------------------------------------------------------

TTapeView::TTapeView(const DeskCalculator& model, QWidget* parent) : QAbstractScrollArea(parent), model_(model) {
  // Read by a screen reader from the newest line, where the next one is printed.
  ReadAsText(this, [this] { return Text(); }, true);
  setObjectName("Tape");
  // The tape never takes focus. Page Up and Page Down reach it through
  // TDeskCalculator::keyPressEvent.
  setFocusPolicy(Qt::NoFocus);
  setFrameShape(QFrame::NoFrame);
  // There is no horizontal scrolling; paintEvent squeezes a line that is too wide instead.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setFont(CourierFont(13));
  QPalette pal = viewport()->palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  viewport()->setPalette(pal);
  // The white Base colour is filled in before each paint, behind the lines.
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  setAccessibleName("Paper tape");
}

// The pitch of one tape line. The scroll range, the visible count and the painting all use it.
int TTapeView::LineHeight() const { return QFontMetrics(viewport()->font()).lineSpacing(); }
// Never less than one, so a viewport shorter than a line still shows the newest line. A viewport
// 100 px high with a 15 px pitch shows 6 lines.
int TTapeView::VisibleLines() const { return std::max(1, viewport()->height() / LineHeight()); }
// The scroll bar counts lines, not pixels: its value is the index of the first tape line shown.
int TTapeView::FirstVisibleLine() const { return verticalScrollBar()->value(); }

void TTapeView::updateRange() {
  const int lines = static_cast<int>(model_.Tape().size());
  // The maximum is the number of lines that do not fit: 20 lines with 6 visible give 0..14. A tape
  // shorter than the viewport gives 0..0.
  verticalScrollBar()->setRange(0, std::max(0, lines - VisibleLines()));
  verticalScrollBar()->setPageStep(VisibleLines());
  verticalScrollBar()->setSingleStep(1);
}

void TTapeView::Refresh() {
  updateRange();
  // Every refresh jumps to the newest line, even when the user had scrolled back.
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  viewport()->update();
  // The text is built and compared only while an accessibility client is active. readText_ keeps
  // the last text told, so TellTextChanged gets both the before and the after.
  if (QAccessible::isActive()) {
    const QString text = Text();
    TellTextChanged(this, readText_, text);
    readText_ = text;
  }
}

QString TTapeView::Text() const {
  QStringList lines;
  // A separator run reads as a blank line, not as twenty underscores.
  for (const TapeLine& line : model_.Tape())
    lines << (line.kind == TapeKind::Separator ? QString() : QString::fromStdString(line.Text()).trimmed());
  return lines.join('\n');
}

void TTapeView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // Checked before the range changes. A tape showing its newest line keeps showing it after a
  // resize, and a tape scrolled back keeps its position.
  const bool atEnd = verticalScrollBar()->value() == verticalScrollBar()->maximum();
  updateRange();
  if (atEnd) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TTapeView::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.setFont(viewport()->font());
  p.setPen(Qt::black);
  const auto& tape = model_.Tape();
  const int h = LineHeight();
  const int ascent = QFontMetrics(viewport()->font()).ascent();
  // The newest lines sit at the bottom of the paper, as they come out of the machine.
  const int lines = static_cast<int>(tape.size());
  const int first = FirstVisibleLine();
  // The lines from the first visible one to the end, at most a viewport's worth.
  const int shown = std::min(VisibleLines(), lines - first);
  // The lines are stacked upward from 2 px above the bottom edge. Three 15 px lines in a 100 px
  // viewport start at top = 100 - 45 - 2 = 53, leaving blank paper above them.
  const int top = viewport()->height() - shown * h - 2;
  const QFontMetrics metrics(viewport()->font());
  // A line is drawn plainly when kTapeMargin + width <= width - kTapeMargin, that is, with a
  // margin on both sides.
  const int room = viewport()->width() - kTapeMargin;
  for (int i = 0; i < shown; ++i) {
    const QString line = QString::fromStdString(tape[first + i].Text());
    const int baseline = top + i * h + ascent;
    const int width = metrics.horizontalAdvance(line);
    if (kTapeMargin + width <= room) {
      p.drawText(QPoint(kTapeMargin, baseline), line);
      continue;
    }
    // The widest numbers with their mark (a negative 15-digit amount) are a little wider
    // than the paper beside the scroll bar: squeeze the line rather than cut its end.
    p.save();
    p.translate(1, baseline);
    // The squeeze is horizontal only, mapping the line's full width onto the viewport width less 2
    // px, starting at x = 1. A 210 px line in a 206 px viewport is scaled by 204/210, about 0.97.
    p.scale(static_cast<qreal>(viewport()->width() - 2) / width, 1);
    p.drawText(QPoint(0, 0), line);
    // Restores the painter so the next line is drawn unscaled.
    p.restore();
  }
}

// ---- the control -----------------------------------------------------------------------------

DeskKeyGroup TDeskCalculator::GroupOf(DeskKey key) {
  switch (key) {
    case DeskKey::Add:
    case DeskKey::Subtract:
    case DeskKey::Multiply:
    case DeskKey::Divide:
    case DeskKey::Equals: return DeskKeyGroup::Operator;
    case DeskKey::Percent:
    case DeskKey::ChangeSign:
    case DeskKey::ClearTape: return DeskKeyGroup::Function;
    case DeskKey::MemoryAdd:
    case DeskKey::MemorySubtract:
    case DeskKey::MemoryRecall:
    case DeskKey::MemoryClear: return DeskKeyGroup::Memory;
    case DeskKey::ClearEntry:
    case DeskKey::Clear:
    case DeskKey::Backspace: return DeskKeyGroup::Edit;
    // Every key not listed above, the digits and the decimal point among them, counts as a number
    // key.
    default: return DeskKeyGroup::Number;
  }
}

QColor TDeskCalculator::GroupColour(DeskKeyGroup group) {
  switch (group) {
    case DeskKeyGroup::Number: return Qt::blue;
    case DeskKeyGroup::Operator:
    case DeskKeyGroup::Memory: return Qt::red;
    case DeskKeyGroup::Function: return kNavy;
    case DeskKeyGroup::Edit: return QColor(128, 0, 0);
  }
  return Qt::black;
}

TDeskCalculator::TDeskCalculator(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName("Desk calculator");
  // The tape gets a reference to model_, a member that exists before the constructor body runs and
  // outlives the tape, which is a child widget.
  tape_ = new TTapeView(model_, this);
  // The tape is 206 px wide, like the display, so both span x = 4..210 together with the key grid.
  tape_->setGeometry(4, 4, 206, 100);

  for (const KeySpec& spec : kKeys) {
    auto* b = new QPushButton(QString::fromUtf8(spec.caption), this);
    b->setObjectName(QString("btnKey") + spec.name);
    // The buttons take no focus, so the keyboard stays with the calculator after a click.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFont(ArialFont(spec.key == DeskKey::Equals ? 16 : 12, true));
    b->setToolTip(spec.hint);
    b->setAccessibleName(spec.hint);
    QPalette pal = b->palette();
    // The group colour is set for the active and inactive states and grey for the disabled state.
    // MR and MC turn grey while memory is empty.
    pal.setColor(QPalette::Active, QPalette::ButtonText, GroupColour(GroupOf(spec.key)));
    pal.setColor(QPalette::Inactive, QPalette::ButtonText, GroupColour(GroupOf(spec.key)));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::gray);
    b->setPalette(pal);
    b->setGeometry(kLeft + spec.column * (kKeyWidth + kColumnGap), kKeysTop + spec.row * (kKeyHeight + kRowGap),
                   spec.columnSpan * kKeyWidth + (spec.columnSpan - 1) * kColumnGap,
                   spec.rowSpan * kKeyHeight + (spec.rowSpan - 1) * kRowGap);
    const DeskKey key = spec.key;
    // A click first takes focus back to the control, so keys typed afterwards reach it, then goes
    // through PressKey just as a typed key does.
    connect(b, &QPushButton::clicked, this, [this, key] {
      setFocus();
      PressKey(key);
    });
    // Indexed by the enum's value. KeyButton reads the slot back, and each key in kKeys fills its
    // own slot.
    keys_[static_cast<int>(key)] = b;
  }
  // Sets the memory keys and the tape before the control is first shown.
  refresh();
}

bool TDeskCalculator::PressKey(DeskKey key) {
  // refresh runs whether or not the model took the key. The return value tells the caller which
  // happened.
  const bool taken = model_.Press(key);
  if (!taken) Beep();
  refresh();
  return taken;
}

QString TDeskCalculator::DisplayText() const { return QString::fromStdString(model_.DisplayText()); }

void TDeskCalculator::refresh() {
  const bool held = model_.MemoryHeld();
  // With memory empty, MR and MC are disabled. A typed Ctrl+R or Ctrl+L still reaches the model
  // through PressKey, but its button does not flash.
  KeyButton(DeskKey::MemoryRecall)->setEnabled(held);
  KeyButton(DeskKey::MemoryClear)->setEnabled(held);
  tape_->Refresh();
  // The display is only painted, so the number it shows is put into the accessible description for
  // a screen reader.
  setAccessibleDescription(DisplayText());
  // Only the display rectangle is repainted here; the tape asked for its own repaint in Refresh.
  update(DisplayRect());
}

void TDeskCalculator::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    // Copies the displayed number only while the model reports no error; during an error it beeps
    // instead.
    if (model_.Error() == DeskError::None) QGuiApplication::clipboard()->setText(DisplayText());
    else Beep();
    return;
  }
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
    // Scrolls the tape by its page step, which updateRange sets to the number of visible lines.
    tape_->verticalScrollBar()->triggerAction(event->key() == Qt::Key_PageUp ? QAbstractSlider::SliderPageStepSub
                                                                              : QAbstractSlider::SliderPageStepAdd);
    return;
  }
  const int k = keyFor(*event);
  if (k < 0) {
    // Unmapped keys go to the base class, so Tab and other keys keep their usual handling.
    QWidget::keyPressEvent(event);
    return;
  }
  const auto key = static_cast<DeskKey>(k);
  // The key's button shows itself pressed for a moment, as if clicked.
  QPushButton* b = KeyButton(key);
  // Only an enabled button shows itself pressed. The timer's context is the button, so the release
  // is dropped if the button is gone.
  if (b->isEnabled()) {
    b->setDown(true);
    QTimer::singleShot(100, b, [b] { b->setDown(false); });
  }
  // The key is passed on even when its button is disabled; the model decides whether to take it.
  PressKey(key);
  event->accept();
}

void TDeskCalculator::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // A focus change repaints the whole control, because the dotted frame around the display shows
  // focus.
  update();
}

void TDeskCalculator::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void TDeskCalculator::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = DisplayRect();
  if (hasFocus()) {  // the keys go to the calculator
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // The dotted frame lies 2 px outside the display rectangle, on its left and top.
    p.drawRect(r.adjusted(-2, -2, 1, 1));
  }
  // Two nested lowered bevels, then everything 2 px inside them is filled with the Base colour.
  PaintBevel(p, r, Bevel::Lowered);
  PaintBevel(p, r.adjusted(1, 1, -1, -1), Bevel::Lowered);
  const QRect inside = r.adjusted(2, 2, -2, -2);
  p.fillRect(inside, palette().color(QPalette::Base));
  p.setPen(palette().color(QPalette::Text));

  // The small line above the number: the memory sign and the item count.
  const QRect status = inside.adjusted(4, 1, -4, -inside.height() + 12);
  p.setFont(ArialFont(10, true));
  if (model_.MemoryHeld()) p.drawText(status, Qt::AlignLeft | Qt::AlignVCenter, "M");
  p.setFont(ArialFont(10));
  const int items = model_.ItemCount();
  // Says "1 item" for exactly one and "items" for any other count, including 0.
  p.drawText(status, Qt::AlignRight | Qt::AlignVCenter, QString("%1 item%2").arg(items).arg(items == 1 ? "" : "s"));

  // The number, in a face small enough to show it whole.
  const QRect numberRect = inside.adjusted(4, 12, -4, 0);
  const QString text = DisplayText();
  // The bold face shrinks one point at a time, from 16 down to no less than 8, until the number
  // fits the 194 px of numberRect. At 8 it is drawn even if still too wide.
  int size = 16;
  QFont f = ArialFont(size, true);
  while (size > 8 && QFontMetrics(f).horizontalAdvance(text) > numberRect.width()) f = ArialFont(--size, true);
  p.setFont(f);
  p.drawText(numberRect, Qt::AlignRight | Qt::AlignVCenter, text);
}

}  // namespace zeb
