// SPDX-License-Identifier: GPL-3.0-or-later
#include <malloc.h>
#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <cstdlib>

#include "app/command_line.h"
#include "app/ending_signals.h"
#include "app/headless.h"
#include "app/standard_streams.h"
#include "ui/application_title.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/glyphs.h"
#include "ui/main_window.h"
#include "ui/main_window_layout.h"
#include "ui/overflow_arrow_style.h"
#include "ui/plot_background.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_translations.h"
#include "ui/window_scale.h"

namespace {

constexpr int kTrimAfterShownMs = 300;

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            return true;
        }
    }
    return false;
}

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Two heaps: the window's thread has one, and the threads that read ahead while it is built
    // (the font configuration, the font database, the first pictures) share the other, so the
    // window never waits for their allocations. Each heap stays, mostly empty, as long as the
    // program runs.
    mallopt(M_ARENA_MAX, 2);
    const CommandLine command = ParseCommandLine(Arguments(argc, argv));
    switch (command.mode) {
        case CommandLine::Mode::Help:
            Print(stdout, UsageText().toStdString());
            return 0;
        case CommandLine::Mode::Version:
            Print(stdout, VersionText().toStdString());
            return 0;
        case CommandLine::Mode::WrongUse:
            Print(stderr, "krivella: ");
            Print(stderr, command.error.toStdString());
            Print(stderr, "\n");
            Print(stderr, UsageText().toStdString());
            return kExitWrongUse;
        case CommandLine::Mode::Export:
        case CommandLine::Mode::Eval:
        case CommandLine::Mode::Steps:
        case CommandLine::Mode::Study:
        case CommandLine::Mode::Tangent:
        case CommandLine::Mode::Solve:
            return RunHeadless(command, argc, argv);
        case CommandLine::Mode::Window:
            break;
    }
    // Said before Qt starts, which would otherwise fail with a screenful of plugin errors.
    if (!HasDisplay()) {
        Print(stderr,
              "krivella: no display to open a window on (DISPLAY is not set); "
              "run it under Xvfb instead: xvfb-run -a make run\n");
        return 1;
    }
    // Qt reads the scale factor when the application object is made.
    ApplyWindowScale(argv[0]);
    ReadFontConfiguration();
    QApplication application(argc, argv);
    PrepareFonts();
    // The window's first pictures are read on a thread of their own too.
    QStringList pictures{kApplicationIconPicture, kBuildGlyph};
    for (const ToolButtonSpec& entry : kToolButtons) {
        pictures.append(QString::fromUtf8(entry.glyph));
    }
    PreparePictures(std::move(pictures));
    // Asked now, while the process is small: starting the accessibility bridge connects to the
    // session bus, and where there is none it forks a helper, after which every page written
    // again is copied first. The window's setters would otherwise ask halfway through its build.
    QAccessible::isActive();
    // Each image plugin is loaded when a picture of its format is first read.
    QApplication::setStyle(new OverflowArrowStyle);
    PreparePlotBackground({kFormLayout.plot_area.width, kFormLayout.plot_area.height});
    InstallQtTranslations(application);
    QApplication::setWindowIcon(ApplicationIcon());
    // Lets a Wayland desktop match the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KRIVELLA_APP_ID));
    // No application display name is set: Qt would append it to the window's caption.
    QtDialogs dialogs(ApplicationTitle(QApplication::applicationFilePath()));

    // Before the window takes its session, so that a signal from then on keeps it.
    EndingSignals ending_signals;
    int exit_code = 0;
    {
        TForm1 form(dialogs);
        // Each window closes as its close box closes it: the plot's keeps its session, and the
        // program leaves with the code it always does.
        QObject::connect(&ending_signals, &EndingSignals::Received, &form,
                         [] { QApplication::closeAllWindows(); });
        form.ShowCentred();
        // Building the window leaves its temporaries' memory free inside the heap (text layouts,
        // pictures read and converted); once it is shown, that goes back to the system.
        QTimer::singleShot(kTrimAfterShownMs, [] { malloc_trim(0); });
        if (!command.file.isEmpty()) {
            form.OpenGraphsFile(command.file);
        }
        // A signal heard while the file's message was shown has closed the window already.
        if (form.isVisible()) {
            exit_code = application.exec();
        }
    }
    return exit_code;
}
