// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/hidden_from_readers.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

constexpr const char* kHiddenProperty = "hiddenFromReaders";

// Nameless and invisible to readers, whatever the widget shows.
class SilentAccessible final : public QAccessibleWidget {
  public:
    explicit SilentAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* SilentFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->property(kHiddenProperty).toBool() ? new SilentAccessible(widget)
                                                                : nullptr;
}

}  // namespace

void HideFromReaders(QWidget* widget) {
    static const bool installed = [] {
        QAccessible::installFactory(&SilentFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kHiddenProperty, true);
    // An interface made before, for an event the widget sent when it was made, is let go so
    // that the next question meets the silent one.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}
