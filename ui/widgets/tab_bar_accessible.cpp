// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/tab_bar_accessible.h"

#include <QPointer>

#include "ui/widgets/multi_row_tab_bar.h"

namespace {

// One tab of the bar; it has no object of its own, so it asks the bar for all it tells.
class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    TabAccessible(MultiRowTabBar* bar, int index) : bar_(bar), index_(index) {}

    // False once the bar is destroyed, which clears the QPointer, or has fewer tabs than when this
    // was made. Screen readers may hold on to the interface that long, so the other methods check
    // this before they ask the bar.
    bool isValid() const override { return bar_ && index_ < bar_->Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return isValid() ? Parent()->window() : nullptr; }

    QAccessibleInterface* parent() const override { return Parent(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? bar_->TabText(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect tab = bar_->TabRect(index_);
        // Accessibility works in screen coordinates, while TabRect is in the bar's own.
        return {bar_->mapToGlobal(tab.topLeft()), tab.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        if (!isValid()) {
            return {};
        }
        // Starting from the bar's state lets what holds for the whole bar, such as being disabled
        // or invisible, hold for its tabs too.
        QAccessible::State state = Parent()->state();
        state.focusable = true;
        state.selectable = true;
        state.selected = bar_->CurrentIndex() == index_;
        // Tabs never have the keyboard focus themselves; the current one stands for the bar while
        // the bar has it.
        state.focused = state.selected && bar_->hasFocus();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid()) {
            bar_->SetCurrentIndex(index_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QAccessibleInterface* Parent() const {
        return bar_ ? QAccessible::queryAccessibleInterface(bar_) : nullptr;
    }

    QPointer<MultiRowTabBar> bar_;
    int index_;
};

}  // namespace

TabBarAccessible::TabBarAccessible(MultiRowTabBar* bar)
    : QAccessibleWidget(bar, QAccessible::PageTabList) {}

// The tabs' interfaces have no QObject whose end would remove them from QAccessible's cache, so
// they are deleted here by id.
TabBarAccessible::~TabBarAccessible() {
    for (const auto& [index, id] : tabs_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

// A null result tells QAccessible that this factory does not serve the object, and it goes on to
// the others.
QAccessibleInterface* TabBarAccessible::Create(const QString& class_name, QObject* object) {
    auto* bar = qobject_cast<MultiRowTabBar*>(object);
    return class_name == "MultiRowTabBar" && bar ? new TabBarAccessible(bar) : nullptr;
}

MultiRowTabBar* TabBarAccessible::Bar() const {
    // The cast holds because the constructor takes nothing but a MultiRowTabBar.
    return static_cast<MultiRowTabBar*>(widget());
}

int TabBarAccessible::childCount() const {
    return Bar()->Count();
}

QAccessibleInterface* TabBarAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    auto found = tabs_.find(index);
    if (found == tabs_.end()) {
        auto* tab = new TabAccessible(Bar(), index);
        // Registering hands the interface over to QAccessible's cache, so the map keeps only the
        // id and looks the pointer up each time.
        found = tabs_.emplace(index, QAccessible::registerAccessibleInterface(tab)).first;
    }
    return QAccessible::accessibleInterface(found->second);
}

// Finds only tabs that child() has already made; any other interface gives -1.
int TabBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (const auto& [index, id] : tabs_) {
        if (QAccessible::accessibleInterface(id) == child) {
            return index;
        }
    }
    return -1;
}

QAccessibleInterface* TabBarAccessible::childAt(int x, int y) const {
    const QPoint at = Bar()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i) {
        if (Bar()->TabRect(i).contains(at)) {
            return child(i);
        }
    }
    return nullptr;
}

QAccessibleInterface* TabBarAccessible::focusChild() const {
    // With no current tab, an index of -1 ends as null through the range check in child().
    return Bar()->hasFocus() ? child(Bar()->CurrentIndex()) : nullptr;
}
