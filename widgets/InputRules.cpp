#include "widgets/InputRules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "widgets/Messages.h"

namespace zeb {
namespace {

bool IsEnterKey(const QKeyEvent* e) {
  const auto mods = e->modifiers() & ~Qt::KeypadModifier;
  return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && mods == Qt::NoModifier;
}

// A push-like button: what Enter presses. Option buttons and check boxes keep their keys.
QAbstractButton* PushLike(QObject* o) {
  auto* b = qobject_cast<QAbstractButton*>(o);
  if (!b || qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) return nullptr;
  return b;
}

// The menu bar of the window `w` belongs to, when it has one on show.
QMenuBar* MenuBarOf(QWidget* w) {
  if (auto* main = qobject_cast<QMainWindow*>(w->window()))
    if (QMenuBar* bar = main->menuWidget() ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr)
      return bar->isVisible() ? bar : nullptr;
  return nullptr;
}

bool MenuBarHas(const QMenuBar* bar, const QKeySequence& keys) {
  for (const QAction* a : bar->actions())
    if (a->isVisible() && a->isEnabled() && QKeySequence::mnemonic(a->text()) == keys) return true;
  return false;
}

// The one control of the window, outside its menu bar, whose accelerator is `keys`: a
// button, or a label that hands the focus to its buddy. Nothing when there is none or
// more than one.
QWidget* WindowAccelerator(QWidget* window, const QKeySequence& keys) {
  QWidget* found = nullptr;
  int count = 0;
  const auto consider = [&](QWidget* w, const QString& caption) {
    // Children of the window's own windows (the help window of the main window) are not its.
    if (w->window() != window || !w->isVisible() || !w->isEnabled() || QKeySequence::mnemonic(caption) != keys)
      return;
    found = w;
    ++count;
  };
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (qobject_cast<QMenuBar*>(b->parentWidget())) continue;  // the bar's own extension button
    consider(b, b->text());
  }
  for (QLabel* l : window->findChildren<QLabel*>())
    if (QWidget* buddy = l->buddy(); buddy && buddy->isVisible() && buddy->isEnabled()) consider(l, l->text());
  return count == 1 ? found : nullptr;
}

// Alt and a letter that both the menu bar and a control of the window use: the
// window's control wins, as a page's own accelerators should; the menus stay reachable
// with F10 or Alt alone.
QWidget* AcceleratorOverMenuBar(QObject* receiver, const QKeyEvent* key) {
  if (key->modifiers() != Qt::AltModifier || key->key() < Qt::Key_0 || key->key() > Qt::Key_Z) return nullptr;
  auto* w = qobject_cast<QWidget*>(receiver);
  if (!w) return nullptr;
  QMenuBar* bar = MenuBarOf(w);
  const QKeySequence keys(key->keyCombination());
  if (!bar || !MenuBarHas(bar, keys)) return nullptr;
  return WindowAccelerator(w->window(), keys);
}

// What the accelerator does: a button is pressed as a click would (the focus first,
// then the click, unless leaving the field before brought up a message); a label gives
// the focus to its buddy.
void UseAccelerator(QWidget* target) {
  if (auto* label = qobject_cast<QLabel*>(target)) {
    label->buddy()->setFocus(Qt::ShortcutFocusReason);
    return;
  }
  auto* button = qobject_cast<QAbstractButton*>(target);
  if (!button) return;
  const unsigned serial = MessageSerial();
  QPointer<QAbstractButton> guard(button);
  if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::ShortcutFocusReason);
  if (guard && MessageSerial() == serial && button->isEnabled() && button->isVisible()) button->click();
}

// F10 opens the first menu of the window's menu bar, the arrow keys going on from there.
bool OpenMenuBar(QObject* receiver) {
  auto* w = qobject_cast<QWidget*>(receiver);
  QMenuBar* bar = w ? MenuBarOf(w) : nullptr;
  if (!bar) return false;
  for (QAction* a : bar->actions()) {
    if (a->isVisible() && a->isEnabled() && a->menu()) {
      bar->setActiveAction(a);
      return true;
    }
  }
  return false;
}

class InputRules : public QObject {
public:
  using QObject::QObject;
  unsigned pressSerial = 0;
  QPointer<QObject> pressReceiver;
  // The control an accelerator claimed from the menu bar, until its key press arrives.
  QPointer<QWidget> accelerator;
  QKeyCombination acceleratorKeys;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (QWidget* target = AcceleratorOverMenuBar(watched, key)) {
          // Accepted, the key is no shortcut: it comes as a key press, handled below.
          accelerator = target;
          acceleratorKeys = key->keyCombination();
          key->accept();
          return true;
        }
        break;
      }
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (accelerator && key->keyCombination() == acceleratorKeys) {
          QWidget* target = accelerator;
          accelerator = nullptr;
          if (!key->isAutoRepeat()) UseAccelerator(target);
          return true;
        }
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier && OpenMenuBar(watched))
          return true;
        QAbstractButton* b = PushLike(watched);
        if (b && IsEnterKey(key) && b->hasFocus()) {
          if (!key->isAutoRepeat() && b->isEnabled()) b->click();
          return true;
        }
        break;
      }
      case QEvent::KeyRelease: {
        // The release of an Enter that pressed a button is the button's no more.
        auto* key = static_cast<QKeyEvent*>(event);
        if (PushLike(watched) && IsEnterKey(key)) return true;
        break;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (watched == pressReceiver && MessageSerial() != pressSerial) {
          pressReceiver = nullptr;
          return true;
        }
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }
};

InputRules* g_rules = nullptr;

}  // namespace

bool IsTabStop(const QWidget* w) {
  if (!w || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisible()) return false;
  if (auto* rb = qobject_cast<const QRadioButton*>(w); rb && !rb->isChecked() && rb->autoExclusive()) {
    // Another button of the same parent chosen, or an earlier one when none is.
    const QList<QRadioButton*> siblings = w->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (const QRadioButton* other : siblings)
      if (other->isChecked() && other->autoExclusive()) return false;
    for (const QRadioButton* other : siblings) {
      if (other == rb) break;
      if (other->autoExclusive() && other->isEnabled() && other->isVisible()) return false;
    }
  }
  return true;
}

bool FocusNextWithin(QWidget* container, bool next) {
  QWidget* from = QApplication::focusWidget();
  if (!from || !container->isAncestorOf(from)) from = container;
  QWidget* w = from;
  // The focus chain is a ring through the whole window: walking it from the focus
  // widget and keeping to the container's stops comes back round to its first.
  do {
    w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    if (w != container && container->isAncestorOf(w) && IsTabStop(w)) {
      w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  } while (w && w != from);
  return false;
}

void InstallInputRules(QApplication& app) {
  if (g_rules) return;
  g_rules = new InputRules(&app);
  app.installEventFilter(g_rules);
}

void NoteEventArriving(QObject* receiver, QEvent* event) {
  if (!g_rules) return;
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    g_rules->pressReceiver = receiver;
    g_rules->pressSerial = MessageSerial();
  }
}

}  // namespace zeb
