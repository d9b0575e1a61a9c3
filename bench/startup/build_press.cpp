// SPDX-License-Identifier: GPL-3.0-or-later
// Times a press of the straight line's build button together with a repaint of the whole main
// window, on Qt's offscreen platform; prints the median, the 90th percentile and the largest.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "tests/support/recording_dialogs.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    RecordingDialogs dialogs;  // an error box would block; a recorded error fails the run instead

    TForm1 form(dialogs);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "build_press: the window was never exposed\n");
        return 1;
    }
    auto* button = form.findChild<QAbstractButton*>("BitBtn1");
    if (!button) {
        std::fprintf(stderr, "build_press: no control BitBtn1\n");
        return 1;
    }

    constexpr int kPresses = 200;
    std::vector<double> milliseconds;
    for (int i = 0; i < kPresses; ++i) {
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(button, Qt::LeftButton);
        form.repaint();
        milliseconds.push_back(timer.nsecsElapsed() / 1e6);
    }
    if (!dialogs.shown.empty() || form.PlotState().layer.Pixel(200, 200) == kWhite) {
        std::fprintf(stderr, "build_press: the press drew no line\n");
        return 1;
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("build press + repaint: median %.2f ms, 90%% %.2f ms, max %.2f ms (%d presses)\n",
                milliseconds[kPresses / 2], milliseconds[kPresses * 9 / 10], milliseconds.back(),
                kPresses);
    return 0;
}
