// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/overflow_arrow_style.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>
#include <array>

#include "picture/picture_formats.h"

// Builds the two overflow arrows from Qt's own embedded pictures and leaves every other icon to
// the base style. Only the horizontal arrow depends on the reading direction, taken from the
// widget or, without one, from the application. Each size is a separate file: right to left at 16
// pixels, the name ends in "h-rtl-16.png". The icon carries all three sizes.
QIcon OverflowArrowStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                       const QWidget* widget) const {
    const bool horizontal = icon == SP_ToolBarHorizontalExtensionButton;
    if (!horizontal && icon != SP_ToolBarVerticalExtensionButton) {
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // The style's own pictures, at the sizes it has them.
    const bool rtl = (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection()) ==
                     Qt::RightToLeft;
    const QString stem = QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-") +
                         (horizontal ? (rtl ? QStringLiteral("h-rtl-") : QStringLiteral("h-"))
                                     : QStringLiteral("v-"));
    QIcon arrow;
    const std::array<int, 3> sizes = horizontal ? std::array{8, 16, 32} : std::array{5, 10, 20};
    for (const int size : sizes) {
        arrow.addPixmap(QPixmap::fromImage(ReadPng(stem + QString::number(size) + ".png")));
    }
    return arrow;
}
