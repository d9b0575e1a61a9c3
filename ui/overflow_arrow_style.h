// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The application's style, but that the overflow arrows of menu bars and tool bars are read as
// PNG outright. The style leaves their pictures' format to be found, and finding it loads every
// image plugin the machine has, at the first menu bar, while the window is being built.
class OverflowArrowStyle final : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;
};
