#include "widgets/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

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

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (auto* box = qobject_cast<QComboBox*>(object)) return new AccessibleDropDown(box);
  if (auto* label = qobject_cast<TRotatedLabel*>(object)) return new AccessibleRotatedLabel(label);
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  // The last factory installed is asked first, before the toolkit's own.
  QAccessible::installFactory(&Factory);
}

}  // namespace zeb
