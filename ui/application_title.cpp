// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application_title.h"

#include <QFileInfo>

// Cuts the file name at its first '.': "/opt/ABC.x.y" gives "Abc".
QString ApplicationTitle(const QString& executable_path) {
    const QString name = QFileInfo(executable_path).fileName().section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}
