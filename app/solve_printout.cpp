#include "app/solve_printout.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "app/standard_streams.h"
#include "expr/calculator_reading.h"
#include "study/interval_method.h"
#include "ui/dialogs.h"

int PrintSolutions(const QString& file, char separator, std::FILE* out, Dialogs& dialogs) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
        dialogs.ShowError(QStringLiteral("Файл «%1»: не удалось открыть (%2).")
                              .arg(QFileInfo(file).fileName(), input.errorString())
                              .toStdString());
        return 1;
    }
    // The file means the same under any locale, as a graphs file does.
    const SideReader read = [](const std::string& side) { return ReadCalculatorText(side, '.'); };
    int exit_code = 0;
    bool first = true;
    for (const QString& line : QString::fromUtf8(input.readAll()).split('\n')) {
        const std::string text = line.trimmed().toStdString();
        if (text.empty()) {
            continue;
        }
        try {
            const Relation relation = ReadRelation(text, read);
            std::string working = first ? "" : "\n";
            for (const std::string& step :
                 WorkingLines(SolveByIntervals(relation, kDefaultParameterValues), separator)) {
                working += step + '\n';
            }
            Print(out, working);
            first = false;
        } catch (const std::invalid_argument& error) {
            std::fflush(out);
            dialogs.ShowError(text + ": " + error.what());
            exit_code = 1;
        }
    }
    std::fflush(out);
    return exit_code;
}
