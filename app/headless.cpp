// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/headless.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>
#include <string>

#include "app/solve_printout.h"
#include "app/standard_streams.h"
#include "app/study_printout.h"
#include "app/tangent_printout.h"
#include "calc/calculator_state.h"
#include "calc/errors.h"
#include "calc/expression.h"
#include "calc/working.h"
#include "files/graphs_file.h"
#include "picture/plot_picture.h"
#include "plot/curve_fault.h"
#include "plot/families.h"
#include "ui/decimal_separator.h"
#include "ui/dialogs.h"
#include "ui/program_module.h"
#include "ui/qt_dialogs.h"
#include "ui/special_dots.h"
#include "ui/window_end_labels.h"
#include "vector_output/page_output.h"

namespace {

constexpr int kExitFailure = 1;

// The window's boxes as lines on standard error, in the order the window would show them.
class StandardErrorDialogs final : public Dialogs {
  public:
    void ShowMessage(const std::string& text) override { Print(stderr, text + '\n'); }
    void ShowError(const std::string& message) override {
        Print(stderr, ErrorReportText(message).toStdString() + '\n');
    }
};

StandardErrorDialogs standard_error;

// The toolkit's own notes (a runtime folder it would like, fonts it looks for) are not the
// program's output: a run that succeeds prints nothing else.
void QuietNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        Print(stderr, message.toStdString() + '\n');
    }
}

// The command line's numbers, as the window's, follow the system locale.
char SystemSeparator() {
    return DecimalSeparatorOf(QLocale::system());
}

int Export(const CommandLine& command) {
    const GraphsReading reading = ReadGraphsFile(command.file);
    if (!reading.message.isEmpty()) {
        standard_error.ShowError(reading.message.toStdString());
        return kExitFailure;
    }
    // Said as the window says it on opening the file: a picture without the curve would pass for
    // the file's.
    const PlotFrame frame = MakePlot().frame;
    const char separator = SystemSeparator();
    for (const Curve& curve : reading.curves) {
        if (const std::optional<CurveFault> fault = FindCurveFault(frame, curve, separator)) {
            ShowNoticeAndError(standard_error, fault->notice, fault->error);
            return kExitFailure;
        }
    }
    const PictureOverlays overlays{.grid = command.grid,
                                   .ticks = command.ticks,
                                   .dots = command.points
                                               ? SpecialDots(PlotPoints(reading.curves, separator))
                                               : std::vector<OverlayDot>{},
                                   .relations = RelationMarksOf(reading.curves),
                                   .line_width = double(command.line_width)};
    ProgramModule print_module(ProgramModule::Name::Print);
    if (const std::optional<QString> failure = ExportPlot(
            command.output, [&] { return print_module.Get<PageOutput>(); }, reading.curves,
            command.scale, WindowEndLabels(), overlays)) {
        standard_error.ShowError(failure->toStdString());
        return kExitFailure;
    }
    return 0;
}

int Evaluate(const CommandLine& command) {
    CalculatorState calculator(SystemSeparator());
    try {
        Print(stdout, CalculateValueText(calculator, command.expression.toStdString(),
                                         command.argument.toStdString()) +
                          '\n');
    } catch (const ProgramError& error) {
        ShowFailure(standard_error, error);
        return kExitFailure;
    }
    return 0;
}

// Each step on its own line as it comes, so that the working up to a failure is out before the
// message.
int Steps(const CommandLine& command) {
    CalculatorState calculator(SystemSeparator());
    const StepObserver print = [](const std::string& step) { Print(stdout, step + '\n'); };
    try {
        WorkThrough(calculator, command.expression.toStdString(), command.argument.toStdString(),
                    print);
    } catch (const ProgramError& error) {
        std::fflush(stdout);
        ShowFailure(standard_error, error);
        return kExitFailure;
    }
    return 0;
}

}  // namespace

int RunHeadless(const CommandLine& command, int argc, char* argv[]) {
    qInstallMessageHandler(QuietNotes);
    int exit_code = kExitFailure;
    if (command.mode == CommandLine::Mode::Export) {
        // Pictures need fonts and painting, never a screen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication application(argc, argv);
        exit_code = Export(command);
    } else {
        QCoreApplication application(argc, argv);
        if (command.mode == CommandLine::Mode::Tangent) {
            exit_code = PrintTangent(command.file, command.row, command.point.toStdString(),
                                     SystemSeparator(), stdout, standard_error);
        } else if (command.mode == CommandLine::Mode::Study) {
            exit_code = PrintStudies(command.file, SystemSeparator(), stdout, standard_error);
        } else if (command.mode == CommandLine::Mode::Solve) {
            exit_code = PrintSolutions(command.file, SystemSeparator(), stdout, standard_error);
        } else {
            exit_code =
                command.mode == CommandLine::Mode::Eval ? Evaluate(command) : Steps(command);
        }
    }
    return exit_code;
}
