// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's save dialog as the window asks it for a picture: the line width is a field of
// the dialog, offered at the width given and read back when the dialog is accepted.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ui/file_dialogs.h"

class FileDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void pictureNameAsksForTheLineWidth_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }
    void pictureNameAsksForTheLineWidth() {
        QFETCH(bool, accept);
        QTemporaryDir folder;
        const QString path = folder.filePath("рисунок.svg");
        // What the dialog offered, looked at after it has closed: nothing may keep it open.
        bool found = false;
        QString label;
        int value = 0, least = 0, most = 0;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* width = dialog ? dialog->findChild<QSpinBox*>("LineWidth") : nullptr;
            if (width) {
                found = width->isVisible();
                for (const QLabel* buddy : dialog->findChildren<QLabel*>()) {
                    if (buddy->buddy() == width) {
                        label = buddy->text();
                    }
                }
                value = width->value();
                least = width->minimum();
                most = width->maximum();
                width->setValue(6);
            }
            if (dialog && accept) {
                dialog->selectNameFilter("SVG (*.svg)");
                dialog->selectFile(path);
            }
            if (modal) {
                QMetaObject::invokeMethod(modal, accept ? "accept" : "reject");
            }
        });
        QtFileDialogs dialogs;
        QString filter;
        int line_width = 4;
        const QString name =
            dialogs.PictureName(nullptr, "Экспорт рисунка", "PNG 400 × 400 (*.png);;SVG (*.svg)",
                                folder.filePath("график.png"), filter, line_width);
        QVERIFY(found);
        QCOMPARE(label, QString("&Толщина линий:"));
        QCOMPARE(value, 4);
        QCOMPARE(least, 1);
        QCOMPARE(most, 8);
        QCOMPARE(name, accept ? path : QString());
        QCOMPARE(line_width, accept ? 6 : 4);
        if (accept) {
            QCOMPARE(filter, QString("SVG (*.svg)"));
        }
    }
};

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
