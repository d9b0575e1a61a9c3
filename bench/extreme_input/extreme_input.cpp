// SPDX-License-Identifier: GPL-3.0-or-later
// Times SpeedButton2 on the real window for expressions of about 100,000 characters: from the
// click to the result in Edit13, then the repaint that follows.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <string>

#include "tests/support/recording_dialogs.h"
#include "ui/main_window.h"
#include "ui/widgets/page_control.h"

namespace {

constexpr std::size_t kLength = 100'000;

// Repeats the piece up to the length and closes with the tail.
std::string Repeated(const std::string& head, const std::string& piece, const std::string& tail) {
    std::string text = head;
    while (text.size() + piece.size() + tail.size() <= kLength) {
        text += piece;
    }
    return text + tail;
}

struct Case {
    const char* name;
    std::string expression;
};

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    RecordingDialogs dialogs;

    const Case cases[] = {
        {"1+1+1+...", Repeated("1", "+1", "")},
        {"mixed terms with brackets", Repeated("0", "+(2*x+1)/3-@4+x^2*0.5-(1-x)", "")},
        {"nested brackets",
         std::string(kLength / 2 - 1, '(') + "x" + std::string(kLength / 2 - 1, ')')},
        {"products of x", Repeated("1", "*x/x", "")},
    };

    TForm1 form(dialogs);
    form.SetDecimalSeparator('.');
    form.show();
    form.findChild<PageControl*>("PageControl1")->SetCurrentIndex(7);
    auto* expression = form.findChild<QLineEdit*>("Edit11");
    auto* argument = form.findChild<QLineEdit*>("Edit12");
    auto* result = form.findChild<QLineEdit*>("Edit13");
    auto* button = form.findChild<QAbstractButton*>("SpeedButton2");
    argument->setText("2");
    QApplication::processEvents();

    std::printf("%-28s %9s %12s %12s  %s\n", "expression", "chars", "click ms", "repaint ms",
                "result");
    // The field keeps at most 32767 characters (QLineEdit's default), so the window as it is
    // evaluates the cut text; the second round lifts the limit.
    for (const int limit : {expression->maxLength(), int(kLength) + 100}) {
        expression->setMaxLength(limit);
        for (const Case& c : cases) {
            expression->setText(QString::fromStdString(c.expression));
            result->setText("0");
            dialogs.shown.clear();
            QApplication::processEvents();

            QElapsedTimer timer;
            timer.start();
            QTest::mouseClick(button, Qt::LeftButton);
            const double click_ms = double(timer.nsecsElapsed()) / 1e6;
            QApplication::processEvents();
            const double total_ms = double(timer.nsecsElapsed()) / 1e6;

            const std::string shown = dialogs.shown.empty() ? result->text().toStdString()
                                                            : dialogs.shown.front().substr(0, 60);
            std::printf("%-28s %9lld %12.1f %12.1f  %s\n", c.name,
                        qlonglong(expression->text().size()), click_ms, total_ms - click_ms,
                        shown.c_str());
            std::fflush(stdout);
        }
    }
    return 0;
}
