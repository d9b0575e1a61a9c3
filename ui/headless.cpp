#include "ui/headless.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "calc/calculator_state.h"
#include "calc/dialogs.h"
#include "calc/errors.h"
#include "calc/expression.h"
#include "calc/number_text.h"
#include "plot/curve_fault.h"
#include "plot/families.h"
#include "ui/decimal_separator.h"
#include "ui/graphs_file.h"
#include "ui/plot_picture.h"
#include "ui/qt_dialogs.h"
#include "ui/study_printout.h"

namespace {

constexpr int kExitFailure = 1;

// The window's boxes as lines on standard error, in the order the window would show them.
class StandardErrorDialogs final : public Dialogs {
  public:
    void ShowMessage(const std::string& text) override { std::cerr << text << '\n'; }
    void ShowError(const std::string& message) override {
        std::cerr << ErrorReportText(message).toStdString() << '\n';
    }
};

// The toolkit's own notes (a runtime folder it would like, fonts it looks for) are not the
// program's output: a run that succeeds prints nothing else.
void QuietNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::cerr << message.toStdString() << '\n';
    }
}

int Export(const CommandLine& command) {
    const GraphsReading reading = ReadGraphsFile(command.file);
    if (!reading.message.isEmpty()) {
        CurrentDialogs().ShowError(reading.message.toStdString());
        return kExitFailure;
    }
    // Said as the window says it on opening the file: a picture without the curve would pass for
    // the file's.
    const PlotFrame frame = MakePlot().frame;
    for (const Curve& curve : reading.curves) {
        if (const std::optional<CurveFault> fault = FindCurveFault(frame, curve)) {
            ShowCurveFault(*fault);
            return kExitFailure;
        }
    }
    if (const std::optional<QString> failure =
            ExportPlot(command.output, reading.curves, command.scale)) {
        CurrentDialogs().ShowError(failure->toStdString());
        return kExitFailure;
    }
    return 0;
}

int Evaluate(const CommandLine& command) {
    CalculatorState calculator;
    try {
        std::cout << CalculateValueText(calculator, command.expression.toStdString(),
                                        command.argument.toStdString())
                  << '\n';
    } catch (const ProgramError& error) {
        CurrentDialogs().ShowError(error.what());
        return kExitFailure;
    }
    return 0;
}

// Each step on its own line as it comes, so that the working up to a failure is out before the
// message; the value closes the list when the last step wrote it differently ("2,50").
int Steps(const CommandLine& command) {
    CalculatorState calculator;
    std::string last;
    const StepObserver print = [&last](const std::string& step) {
        std::cout << step << '\n';
        last = step;
    };
    try {
        const double x = TextToNumber(command.argument.toStdString());
        const std::string value = NumberToText(
            EvaluateExpression(calculator, command.expression.toStdString(), x, &print));
        if (value != last) {
            std::cout << value << '\n';
        }
    } catch (const ProgramError& error) {
        std::cout.flush();
        CurrentDialogs().ShowError(error.what());
        return kExitFailure;
    }
    return 0;
}

}  // namespace

int RunHeadless(const CommandLine& command, int argc, char* argv[]) {
    StandardErrorDialogs dialogs;
    InstallDialogs(&dialogs);
    qInstallMessageHandler(QuietNotes);
    int exit_code = kExitFailure;
    if (command.mode == CommandLine::Mode::Export) {
        // Pictures need fonts and painting, never a screen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication application(argc, argv);
        ApplySystemDecimalSeparator();
        exit_code = Export(command);
    } else {
        QCoreApplication application(argc, argv);
        ApplySystemDecimalSeparator();
        if (command.mode == CommandLine::Mode::Study) {
            exit_code = PrintStudies(command.file, std::cout);
        } else {
            exit_code =
                command.mode == CommandLine::Mode::Eval ? Evaluate(command) : Steps(command);
        }
    }
    InstallDialogs(nullptr);
    return exit_code;
}
