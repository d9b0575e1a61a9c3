// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <map>

class MultiRowTabBar;

// What screen readers meet in a multi-row tab bar: a page tab list with one page tab for each
// caption, the current one selected.
class TabBarAccessible final : public QAccessibleWidget {
  public:
    explicit TabBarAccessible(MultiRowTabBar* bar);
    ~TabBarAccessible() override;

    // For QAccessible::installFactory.
    static QAccessibleInterface* Create(const QString& class_name, QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

  private:
    MultiRowTabBar* Bar() const;

    // The tabs' interfaces, made when first asked for and kept so that each has one id.
    mutable std::map<int, QAccessible::Id> tabs_;
};
