// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// The control of that name under root; a missing one ends the test run at once, since every
// later step would only fail on it.
template <typename Widget>
Widget* FindControl(const QObject* root, const QString& name) {
    auto* widget = root->findChild<Widget*>(name);
    if (!widget) {
        qFatal("no control %s", qPrintable(name));
    }
    return widget;
}
