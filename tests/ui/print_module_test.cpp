// SPDX-License-Identifier: GPL-3.0-or-later
// The printing module as the window loads it: an SVG document painted as asked, and a print
// that is not made when its dialog is cancelled.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "ui/program_module.h"
#include "vector_output/page_output.h"

// QTest runs every slot on one object, so both tests share this one module and each asks it for
// its PageOutput.
class PrintModuleTest : public QObject {
    Q_OBJECT

    ProgramModule module_{ProgramModule::Name::Print, {QStringLiteral(KRIVELLA_MODULE_DIR)}};

  private slots:
    void writesSvg() {
        const PageOutput* pages = module_.Get<PageOutput>();
        QVERIFY(pages);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QRectF painted;
        // The painter callback captures locals by reference, which holds because the page it was
        // given is compared right after the call.
        pages->WriteSvg(buffer, 412, QStringLiteral("Кривелла"),
                        [&](QPainter& painter, const QRectF& page) {
                            painted = page;
                            painter.fillRect(QRectF(10, 20, 30, 40), QColor(255, 0, 0));
                        });
        // The one size given makes a square page: 412 becomes a rectangle from (0; 0), 412 wide
        // and 412 high.
        QCOMPARE(painted, QRectF(0, 0, 412, 412));
        QVERIFY(bytes.startsWith("<?xml"));
        QVERIFY(bytes.contains("<title>Кривелла</title>"));
        QVERIFY(bytes.contains("viewBox=\"0 0 412 412\""));
        QVERIFY(bytes.contains("#ff0000"));
    }

    // The choices are check boxes on a tab of the dialog, ticked as offered; a cancelled print
    // paints nothing and leaves them as they were.
    void cancelledPrintPaintsNothing() {
        const PageOutput* pages = module_.Get<PageOutput>();
        QVERIFY(pages);
        QWidget window;
        window.show();
        QWidget* offered_over = nullptr;
        QStringList boxes;
        QString tab;
        // Set before Print, which blocks in its dialog's own event loop: the zero timer fires
        // there, once the dialog is the active modal widget.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            offered_over = dialog ? dialog->parentWidget() : nullptr;
            const QList<QCheckBox*> found =
                dialog ? dialog->findChildren<QCheckBox*>() : QList<QCheckBox*>{};
            for (QCheckBox* box : found) {
                // Check boxes with other texts are passed over, so only the two offered choices
                // are recorded and toggled.
                if (box->text().startsWith("Выбор")) {
                    // The state is noted before the toggle, so " +" or " -" is what the dialog
                    // offered.
                    boxes << box->text() + (box->isChecked() ? " +" : " -");
                    tab = box->parentWidget()->windowTitle();
                    // Toggled to off and on reversed, so that choices still reading false and true
                    // after the cancel shows the dialog's changes were dropped.
                    box->toggle();
                }
            }
            // Called by name, since the dialog is known here only as a QWidget; it ends the modal
            // loop and lets Print return.
            QMetaObject::invokeMethod(dialog, "reject");
        });
        bool painted = false;
        std::vector<PageOutput::Choice> choices = {{"Выбор один", false}, {"Выбор два", true}};
        QVERIFY(!pages->Print(&window, QStringLiteral("Кривелла"), QStringLiteral("Лист"), choices,
                              [&](QPainter&, const QRectF&) { painted = true; }));
        QCOMPARE(offered_over, &window);
        QVERIFY(!painted);
        QCOMPARE(boxes, QStringList({"Выбор один -", "Выбор два +"}));
        QCOMPARE(tab, QString("Лист"));
        QVERIFY(!choices[0].on && choices[1].on);
    }
};

QTEST_MAIN(PrintModuleTest)
#include "print_module_test.moc"
