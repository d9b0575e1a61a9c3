// The printing module as the window loads it: an SVG document painted as asked, and a print
// that is not made when its dialog is cancelled.
#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "ui/program_module.h"
#include "vector_output/page_output.h"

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
        pages->WriteSvg(buffer, 412, QStringLiteral("Кривелла"),
                        [&](QPainter& painter, const QRectF& page) {
                            painted = page;
                            painter.fillRect(QRectF(10, 20, 30, 40), QColor(255, 0, 0));
                        });
        QCOMPARE(painted, QRectF(0, 0, 412, 412));
        QVERIFY(bytes.startsWith("<?xml"));
        QVERIFY(bytes.contains("<title>Кривелла</title>"));
        QVERIFY(bytes.contains("viewBox=\"0 0 412 412\""));
        QVERIFY(bytes.contains("#ff0000"));
    }

    void cancelledPrintPaintsNothing() {
        const PageOutput* pages = module_.Get<PageOutput>();
        QVERIFY(pages);
        QWidget window;
        window.show();
        QWidget* offered_over = nullptr;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            offered_over = dialog ? dialog->parentWidget() : nullptr;
            QMetaObject::invokeMethod(dialog, "reject");
        });
        bool painted = false;
        QVERIFY(!pages->Print(&window, QStringLiteral("Кривелла"),
                              [&](QPainter&, const QRectF&) { painted = true; }));
        QCOMPARE(offered_over, &window);
        QVERIFY(!painted);
    }
};

QTEST_MAIN(PrintModuleTest)
#include "print_module_test.moc"
