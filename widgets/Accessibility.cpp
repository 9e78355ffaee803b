#include "widgets/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <functional>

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
        // The accessible name its page gives it, else, for want of a caption, its text.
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

// Views that paint their text themselves, and how to get that text.
struct ShownText {
  std::function<QString()> text;
  bool caretAtEnd;
};
QHash<const QObject*, ShownText>& ShownTexts() {
  static QHash<const QObject*, ShownText> texts;
  return texts;
}

// Such a view: a read-only text of several lines, which a screen reader reads line by
// line; the toolkit would give a view that paints its lines no text at all.
class AccessibleShownText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
  explicit AccessibleShownText(QWidget* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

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
  int cursorPosition() const override {
    const auto it = ShownTexts().constFind(object());
    return it != ShownTexts().cend() && it->caretAtEnd ? characterCount() : 0;
  }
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
  QString all() const {
    const auto it = ShownTexts().constFind(object());
    return it != ShownTexts().cend() ? it->text() : QString();
  }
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

// A widget of ours built on a plain widget: a window when it stands alone (the help
// window, the chart window), where the toolkit would call it a filler and a screen
// reader would not hear that a window opened; a filler as usual inside a window. Asked
// each time: a page is built alone and put in its window afterwards.
class AccessiblePlainWidget : public QAccessibleWidget {
public:
  explicit AccessiblePlainWidget(QWidget* w) : QAccessibleWidget(w) {}
  QAccessible::Role role() const override {
    return widget()->isWindow() && widget()->windowType() == Qt::Window ? QAccessible::Window : QAccessible::Client;
  }
};

// The toolkit class a class of ours is built on (ours live in a namespace).
QLatin1String ToolkitClass(const QObject* object) {
  const QMetaObject* mo = object->metaObject();
  while (mo->superClass() && QLatin1String(mo->className()).contains(QLatin1String("::"))) mo = mo->superClass();
  return QLatin1String(mo->className());
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  // A chart: the toolkit would call its view a filler.
  if (ToolkitClass(object) == QLatin1String("QChartView"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
  if (auto* box = qobject_cast<QComboBox*>(object)) return new AccessibleDropDown(box);
  if (auto* label = qobject_cast<TRotatedLabel*>(object)) return new AccessibleRotatedLabel(label);
  if (ShownTexts().contains(object)) return new AccessibleShownText(static_cast<QWidget*>(object));
  if (auto* label = qobject_cast<QLabel*>(object); label && label->property(kLinkProperty).toBool())
    return new AccessibleLink(label);
  if (ToolkitClass(object) == QLatin1String("QWidget"))
    return new AccessiblePlainWidget(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

void MarkAsLink(QLabel* label) { label->setProperty(kLinkProperty, true); }

void ReadAsText(QWidget* view, std::function<QString()> text, bool caretAtEnd) {
  ShownTexts().insert(view, ShownText{std::move(text), caretAtEnd});
  QObject::connect(view, &QObject::destroyed, [view] { ShownTexts().remove(view); });
}

void TellTextChanged(QWidget* view, const QString& before, const QString& after) {
  if (!QAccessible::isActive() || before == after) return;
  QAccessibleTextUpdateEvent changed(view, 0, before, after);
  QAccessible::updateAccessibility(&changed);
}

void InstallAccessibleInterfaces() {
  // The last factory installed is asked first, before the toolkit's own.
  QAccessible::installFactory(&Factory);
}

}  // namespace zeb
