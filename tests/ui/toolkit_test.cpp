// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <cstdlib>

#include "calc/errors.h"
#include "tests/support/recording_dialogs.h"
#include "ui/application_title.h"
#include "ui/catcher.h"
#include "ui/decimal_separator.h"
#include "ui/plot_background.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_translations.h"
#include "ui/widgets/colour_box.h"
#include "ui/widgets/message_dialog.h"

namespace {

// What a modal box showed, read while it was up.
struct SeenBox {
    // Stays false when no modal widget was up as the timer fired, so a test must check it before
    // trusting the other fields, which then still hold their defaults.
    bool shown = false;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QStringList buttons;
    // Holds the result for the last button visited, so it speaks for the whole box only when there
    // is a single button.
    bool button_centred = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Reads the modal box once it is up, then answers it with the key; a box still up a second
// later is closed, so a failing case cannot hang.
void WhenModalShown(SeenBox& seen, Qt::Key key) {
    // A modal call blocks its caller, so this must be armed before the box is opened: the zero
    // timer fires once the box's own event loop runs. The lambda writes through a reference, so
    // the SeenBox has to live until then.
    QTimer::singleShot(0, [&seen, key] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            return;
        }
        seen.shown = true;
        seen.title = modal->windowTitle();
        // A QMessageBox hands over its text, format and icon itself. Another dialog is read
        // through its label named "Message", and the icon then stays NoIcon.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.text = box->text();
            seen.format = box->textFormat();
            seen.icon = box->icon();
        } else if (auto* label = modal->findChild<QLabel*>("Message")) {
            seen.text = label->text();
            seen.format = label->textFormat();
        }
        for (QPushButton* button : modal->findChildren<QPushButton*>()) {
            seen.buttons << button->text();
            // The one pixel of slack absorbs rounding when the widths differ in parity. A button's
            // geometry is relative to its parent, so the comparison means something only where the
            // parent shares the dialog's left edge.
            seen.button_centred =
                std::abs(button->geometry().center().x() - modal->rect().center().x()) <= 1;
        }
        // Sent last, since the answer may close the dialog and everything above reads from it.
        QTest::keyClick(modal, key);
    });
    // Captures nothing, so it may still fire harmlessly after the test's SeenBox has gone out of
    // scope.
    QTimer::singleShot(1000, [] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            modal->reject();
        }
    });
}

}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data fills a table. A failed check returns from the test function at once, so tests that change
// application-wide state, such as the locale or the palette, put it back before checking what they
// got.
class ToolkitTest : public QObject {
    Q_OBJECT

  private slots:
    void applicationTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("build") << "/work/build/krivella"
                               << "krivella";
        // An all-capitals name comes back with only its first letter large, while the row above
        // shows that a lower-case name is left as it is.
        QTest::newRow("upper case with extension") << "C:/APPS/PLOTS.EXE"
                                                   << "Plots";
        QTest::newRow("from the first dot") << "/opt/My.App.bin"
                                            << "My";
        QTest::newRow("Cyrillic") << "/usr/bin/КРИВЕЛЛА"
                                  << "Кривелла";
    }
    void applicationTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(path), title);
    }

    void errorReportText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << "Floating point overflow"
                                << "Floating point overflow.";
        QTest::newRow("digit") << "12"
                               << "12.";
        // In UTF-8 the last byte here is 0xB0, which ranks above the full stop (0x2E) only if
        // bytes are compared as unsigned.
        QTest::newRow("Cyrillic letter") << "Ошибка"
                                         << "Ошибка.";
        QTest::newRow("quote") << "'abc' is not a valid floating point value"
                               << "'abc' is not a valid floating point value.";
        QTest::newRow("ends in quote") << "'a'"
                                       << "'a'";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("bracket") << "(x)"
                                 << "(x)";
        QTest::newRow("blank") << "a "
                               << "a ";
        QTest::newRow("hyphen") << "a-"
                                << "a-";
        // The slash is 0x2F, just above the full stop at 0x2E, and gets a stop added; the hyphen
        // in the row before is 0x2D, just below, and gets none. The two rows pin the boundary from
        // both sides.
        QTest::newRow("slash, above the full stop") << "a/"
                                                    << "a/.";
        QTest::newRow("empty") << ""
                               << "";
    }
    void errorReportText() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(ErrorReportText(message.toStdString()), text);
    }

    void catcherReportsAndGoesOn() {
        RecordingDialogs dialogs;
        RunCaught(dialogs, [] { throw EZeroDivide(); });
        RunCaught(dialogs, [] { throw std::runtime_error("fault"); });
        bool ran = false;
        // A call that throws nothing must run to its end and add no report, which is why the list
        // below still holds just the two earlier messages, in order.
        RunCaught(dialogs, [&ran] { ran = true; });
        QVERIFY(ran);
        QCOMPARE(dialogs.errors,
                 (std::vector<std::string>{"Floating point division by zero", "fault"}));
    }

    void errorReportBox() {
        QtDialogs dialogs("krivella");
        SeenBox seen;
        WhenModalShown(seen, Qt::Key_Return);
        // The tags must appear literally, and the message comes without a full stop so that the
        // check on the text also proves one is added.
        dialogs.ShowError("'<b>1</b>+' is not a valid floating point value");
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QString("krivella"));
        // Also shows that the box is a QMessageBox, as the icon is not read from other dialogs.
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.text, QString("'<b>1</b>+' is not a valid floating point value."));
        QCOMPARE(seen.buttons, QStringList{"OK"});
        QVERIFY(!QApplication::activeModalWidget());
    }

    void messageDialog_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void messageDialog() {
        QFETCH(int, key);
        QtDialogs dialogs("krivella");
        SeenBox seen;
        WhenModalShown(seen, Qt::Key(key));
        QElapsedTimer answered;
        answered.start();
        dialogs.ShowMessage("<b>Неверное</b> количество скобок.");
        QVERIFY(answered.elapsed() < 1000);  // by the key, not by the safety net
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QString("krivella"));
        QCOMPARE(seen.text, QString("<b>Неверное</b> количество скобок."));
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.buttons, QStringList{"OK"});
        QVERIFY(seen.button_centred);
    }

    void messageWrapsWithinHalfTheScreen() {
        // 2400 characters, far too wide for one line in half a screen, so the label is forced to
        // wrap.
        const QString long_text = QString("слово ").repeated(400);
        MessageDialog dialog("krivella", long_text);
        const int half = QGuiApplication::primaryScreen()->geometry().width() / 2;
        auto* text = dialog.findChild<QLabel*>("Message");
        QVERIFY(text->wordWrap());
        QVERIFY(text->width() <= half);
        // The lower bound rejects a label that wraps into a needlessly narrow column: with a
        // screen 800 wide, half is 400 and the width must lie in 301 to 400. The dialog is never
        // shown, so its constructor must already have settled the size.
        QVERIFY(text->width() > half * 3 / 4);
    }

    void decimalSeparator_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<char>("separator");
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << ',';
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
        QTest::newRow("C") << QLocale::c() << '.';
    }
    void decimalSeparator() {
        QFETCH(QLocale, locale);
        QFETCH(char, separator);
        QCOMPARE(DecimalSeparatorOf(locale), separator);
    }

    // The axes stay one pixel wide, in column 200 and row 200 of the plot area.
    // Qt's own dialogs and buttons speak the user's language; the program's texts stay as they are.
    void qtTranslationsForTheLocale() {
        // A default-constructed QLocale takes the current default, so this keeps the one to
        // restore.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QTranslator* translator = InstallQtTranslations(*qApp);
        QLocale::setDefault(saved);
        QVERIFY2(translator != nullptr, "Qt's Russian translation (qt6-translations-l10n)");
        // Built after the translator is installed, because the standard buttons take their texts
        // when they are created.
        QDialogButtonBox box(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QString("Отмена"));
        QCOMPARE(box.button(QDialogButtonBox::Open)->text(), QString("Открыть"));
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }

    // The colour lists' fixed colours, and a desktop colour resolved from the palette now.
    void colourChoices() {
        QCOMPARE(kFixedColours[0], MakeRgb(0, 0, 0));
        QCOMPARE(kFixedColours[9], MakeRgb(255, 0, 0));
        QCOMPARE(kFixedColours[15], kWhite);
        QCOMPARE(kFixedColours[19], MakeRgb(160, 160, 164));
        const QPalette saved = QApplication::palette();
        QPalette palette = saved;
        palette.setColor(QPalette::Highlight, QColor(1, 2, 3));
        QApplication::setPalette(palette);
        // Resolved while the altered palette is in force and compared only after the old one is
        // back, so a mismatch cannot leave later tests with the wrong colours.
        const Rgb resolved = ResolveColour(Colour::FromSystem(SystemColour::Highlight));
        QApplication::setPalette(saved);
        QCOMPARE(resolved, MakeRgb(1, 2, 3));
        QCOMPARE(ResolveColour(Colour::FromRgb(MakeRgb(4, 5, 6))), MakeRgb(4, 5, 6));
    }

    void plotBackgroundAxes() {
        const QImage background = PlotBackground({400, 400});
        QCOMPARE(background.size(), QSize(400, 400));
        int wrong = 0;
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 400; ++x) {
                const bool axis = x == 200 || y == 200;
                // Counts errors of both kinds: an axis pixel that is not black and a black pixel
                // off the axes.
                wrong += (background.pixel(x, y) == qRgb(0, 0, 0)) != axis;
            }
        }
        QCOMPARE(wrong, 0);
    }

    // Against the rule itself, on scattered black pixels, shrinking and stretching by ratios
    // that are not whole: a target pixel is black when any source pixel its area covers is.
    void shrinkBlackWinsRule_data() {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::newRow("halved") << QSize(40, 30) << QSize(20, 15);
        QTest::newRow("by thirds") << QSize(37, 29) << QSize(13, 11);
        QTest::newRow("stretched") << QSize(9, 7) << QSize(23, 17);
        QTest::newRow("one line") << QSize(17, 1) << QSize(5, 3);
    }
    void shrinkBlackWinsRule() {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        QImage source(from, QImage::Format_RGB32);
        source.fill(Qt::white);
        // A fixed seed repeats the same scatter on every run with the same C library, so a failure
        // can be reproduced.
        std::srand(7);
        // About a tenth of the pixels, and the added one guarantees at least one draw however
        // small the source; draws may land on the same pixel.
        for (int i = 0; i < from.width() * from.height() / 10 + 1; ++i) {
            source.setPixel(std::rand() % from.width(), std::rand() % from.height(), qRgb(0, 0, 0));
        }
        const QImage shrunk = ShrinkBlackWins(source, to);
        QCOMPARE(shrunk.size(), to);
        QStringList wrong;
        for (int ty = 0; ty < to.height(); ++ty) {
            for (int tx = 0; tx < to.width(); ++tx) {
                bool dark = false;
                // Target row ty covers the source from ty * from / to up to (ty + 1) * from / to.
                // The start rounds down and the end is tested by multiplication, so partly covered
                // rows count too. From 29 rows to 11, target row 1 spans 2.64 to 5.27: it starts
                // at 29 / 11 = 2 and runs while y * 11 < 58, giving rows 2 to 5.
                for (int y = ty * from.height() / to.height();
                     y * to.height() < (ty + 1) * from.height(); ++y) {
                    for (int x = tx * from.width() / to.width();
                         x * to.width() < (tx + 1) * from.width(); ++x) {
                        dark = dark || source.pixel(x, y) == qRgb(0, 0, 0);
                    }
                }
                // Fails both on black that was lost and on black that spread too far; the
                // coordinates are collected so that a failure names the pixels.
                if ((shrunk.pixel(tx, ty) == qRgb(0, 0, 0)) != dark) {
                    wrong << QString("%1,%2").arg(tx).arg(ty);
                }
            }
        }
        QCOMPARE(wrong, QStringList());
    }

    void colourBoxList() {
        ColourBox box;
        QCOMPARE(box.SelectedColour(), Colour::FromRgb(MakeRgb(255, 0, 0)));
        QCOMPARE(box.count(), 20 + kSystemColourCount);
        QCOMPARE(box.itemText(0), QString("Чёрный"));
        QCOMPARE(box.itemText(19), QString("Средне-серый"));
        // Entries 0 to 19 are the fixed colours, so 20 is the first desktop colour. It is returned
        // as a system colour, not as the RGB value it currently resolves to.
        box.setCurrentIndex(20);
        QCOMPARE(box.SelectedColour(), Colour::FromSystem(SystemColour::ScrollBar));
    }

    // The boxes share their list of items, but each keeps its own choice, and one box going
    // leaves the others' list whole.
    void colourBoxesChooseApart() {
        ColourBox kept;
        {
            ColourBox other;
            QVERIFY(other.SelectColour(Colour::FromRgb(MakeRgb(0, 0, 255))));
            // Still the starting red, so the choice made in the other box has not leaked into this
            // one; the change to index 0 below tests the opposite direction.
            QCOMPARE(kept.SelectedColour(), Colour::FromRgb(MakeRgb(255, 0, 0)));
            QCOMPARE(other.SelectedColour(), Colour::FromRgb(MakeRgb(0, 0, 255)));
            kept.setCurrentIndex(0);
            QCOMPARE(other.currentText(), QString("Синий"));
        }
        // The other box has been destroyed by now, so this reads the list after one of its users
        // has gone.
        QCOMPARE(kept.count(), 20 + kSystemColourCount);
        QCOMPARE(kept.currentText(), QString("Чёрный"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
