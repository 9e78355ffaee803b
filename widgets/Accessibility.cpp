#include "widgets/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "widgets/DeskCalculator.h"
#include "widgets/RotatedLabel.h"

namespace zeb {
namespace {

// A drop-down box: its caption as name, its shown text as value, its list opened by
// the "showMenu" and "press" actions.
class AccessibleDropDown : public QAccessibleWidget {
public:
  explicit AccessibleDropDown(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: {
        const QString caption = box()->accessibleName();
        // The edit inside the box is read by the same caption.
        if (QLineEdit* edit = box()->lineEdit(); edit && edit->accessibleName() != caption)
          edit->setAccessibleName(caption);
        return caption.isEmpty() ? box()->currentText() : caption;
      }
      case QAccessible::Value:
        return box()->currentText();
      default:
        return QAccessibleWidget::text(t);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const bool open = box()->view() && box()->view()->isVisible();
    s.expandable = true;
    s.expanded = open;
    s.collapsed = !open;
    s.editable = box()->isEditable();
    return s;
  }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
  }

  void doAction(const QString& name) override {
    if (name == showMenuAction() || name == pressAction()) {
      if (box()->isEnabled()) box()->showPopup();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

private:
  QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// The caption strip's label: a label whose name is the text it draws.
class AccessibleRotatedLabel : public QAccessibleWidget {
public:
  explicit AccessibleRotatedLabel(TRotatedLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<TRotatedLabel*>(widget())->Text();
    return QAccessibleWidget::text(t);
  }
};

// The desk calculator's paper tape: a read-only text of several lines, which a screen
// reader can read line by line; the toolkit would give a scroll area that paints its
// lines no text at all.
class AccessibleTape : public QAccessibleWidget, public QAccessibleTextInterface {
public:
  explicit AccessibleTape(TTapeView* tape) : QAccessibleWidget(tape, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return all();
    return QAccessibleWidget::text(t);
  }

  QString text(int start, int end) const override { return all().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(all().size()); }
  // The caret stands after the newest line, where the next one is printed.
  int cursorPosition() const override { return characterCount(); }
  void setCursorPosition(int) override {}
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return QString();
  }

private:
  QString all() const { return static_cast<TTapeView*>(widget())->Text(); }
};

const char* const kLinkProperty = "zebLink";

// A label standing for a link: named by its text, opened by its action.
class AccessibleLink : public QAccessibleWidget {
public:
  explicit AccessibleLink(QLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.linked = true;
    return s;
  }
  QStringList actionNames() const override { return QStringList{pressAction()} << QAccessibleWidget::actionNames(); }
  void doAction(const QString& name) override {
    if (name == pressAction()) QMetaObject::invokeMethod(widget(), "Activate", Qt::QueuedConnection);
    else QAccessibleWidget::doAction(name);
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (auto* box = qobject_cast<QComboBox*>(object)) return new AccessibleDropDown(box);
  if (auto* label = qobject_cast<TRotatedLabel*>(object)) return new AccessibleRotatedLabel(label);
  if (auto* tape = qobject_cast<TTapeView*>(object)) return new AccessibleTape(tape);
  if (auto* label = qobject_cast<QLabel*>(object); label && label->property(kLinkProperty).toBool())
    return new AccessibleLink(label);
  return nullptr;
}

}  // namespace

void MarkAsLink(QLabel* label) { label->setProperty(kLinkProperty, true); }

void InstallAccessibleInterfaces() {
  // The last factory installed is asked first, before the toolkit's own.
  QAccessible::installFactory(&Factory);
}

}  // namespace zeb
