// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/widgets/message_dialog.h"

QString ErrorReportText(const std::string& message) {
    QString text = QString::fromStdString(message);
    // Compared as a byte, so a message ending in a non-ASCII letter gets its full stop too.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        text += u'.';
    }
    return text;
}

void QtDialogs::ShowMessage(const std::string& text) {
    MessageDialog dialog(title_, QString::fromStdString(text), QApplication::activeWindow());
    dialog.exec();
}

void QtDialogs::ShowError(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, title_, ErrorReportText(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
