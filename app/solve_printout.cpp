// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/solve_printout.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/standard_streams.h"
#include "files/graphs_file.h"
#include "plot/curve_formula.h"
#include "study/exact_relation.h"
#include "study/interval_method.h"
#include "study/relation.h"
#include "ui/cas_client.h"
#include "ui/dialogs.h"

namespace {

// Prints the worked solutions of the equations and inequalities in a file. RelationsOf accepts two
// kinds of file and brings both to one list of formula texts. PrintSolutions goes through that
// list twice: first to put the exact requests to a CasClient, then, once all have been waited for,
// to solve and print in the file's order. An unreadable file stops everything, while a relation
// that fails is reported and the rest go on.
constexpr char kNumericNote[] =
    "Точное решение недоступно: не найдена программа krivella-cas. Ответы найдены приближённо.\n";

// The formula as CurveFormula writes it, with '.' in its numbers; it is both parsed and quoted in
// error messages.
struct Listed {
    std::string text;
};

// The relations of a graphs file, or a text's lines; nothing, with the
// reason said, for a file that cannot be read.
std::optional<std::vector<Listed>> RelationsOf(const QString& file, Dialogs& dialogs) {
    QFile input(file);
    // Text mode turns "\r\n" into "\n" on reading.
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
        dialogs.ShowError(QStringLiteral("Файл «%1»: не удалось открыть (%2).")
                              .arg(QFileInfo(file).fileName(), input.errorString())
                              .toStdString());
        return std::nullopt;
    }
    const QByteArray contents = input.readAll();
    std::vector<Listed> listed;
    // The content decides the kind, not the extension: a first non-blank '{' means a graphs file,
    // which ReadGraphsFile then reads again by its name.
    if (contents.trimmed().startsWith('{')) {
        const GraphsReading reading = ReadGraphsFile(file);
        if (!reading.message.isEmpty()) {
            dialogs.ShowError(reading.message.toStdString());
            return std::nullopt;
        }
        // Curves of other families are passed over without a message, so a file with no relations
        // gives an empty list, which is not a failure.
        for (const Curve& curve : reading.curves) {
            // Written as the list shows it, its parameters' values in.
            if (curve.source.family == Family::Relation) {
                listed.push_back({CurveFormula(curve, '.')});
            }
        }
        return listed;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() converts only when its result is turned into a string, so this has to be a QString,
    // not auto, for hasError() to have anything to tell.
    const QString text = utf8.decode(contents);
    // Not read with its bad bytes replaced: each line's message would repeat them.
    if (utf8.hasError()) {
        dialogs.ShowError(QStringLiteral("Файл «%1»: это не текст в кодировке UTF-8.")
                              .arg(QFileInfo(file).fileName())
                              .toStdString());
        return std::nullopt;
    }
    for (const QString& line : text.split('\n')) {
        if (const QString text = line.trimmed(); !text.isEmpty()) {
            // A typed line is made into a curve so that it goes through the same CurveFormula as a
            // graph from a file.
            Curve curve;
            curve.source.family = Family::Relation;
            curve.source.expression = text.toStdString();
            listed.push_back({CurveFormula(curve, '.')});
        }
    }
    return listed;
}

}  // namespace

int PrintSolutions(const QString& file, char separator, std::FILE* out, Dialogs& dialogs) {
    const std::optional<std::vector<Listed>> relations = RelationsOf(file, dialogs);
    if (!relations) {
        return 1;
    }
    // With '.' under any locale, as a graphs file holds it.
    const SideReader read = ReadSchoolSide;
    // The exact answers first, each within the worker's limits.
    CasClient worker;
    // A relation for which RelationRequest gives nothing is not asked about, but it is still
    // solved below.
    for (const Listed& listed : *relations) {
        try {
            if (const std::optional<ExactRequest> request =
                    RelationRequest(ReadRelation(listed.text, read), kDefaultParameterValues)) {
                worker.Ask(RequestText(*request));
            }
        } catch (const std::invalid_argument&) {
            // Said below, in its turn.
        }
    }
    worker.WaitForAll();
    if (worker.Missing()) {
        // Goes to standard error, once, so that the output holds nothing but workings.
        Print(stderr, kNumericNote);
    }
    int exit_code = 0;
    bool first = true;
    for (const Listed& listed : *relations) {
        try {
            const Relation relation = ReadRelation(listed.text, read);
            // The blank line goes before a working, and "first" changes only after one is printed.
            // If the first of three relations fails, the second still starts without a blank line
            // and the third gets one.
            std::string working = first ? "" : "\n";
            for (const std::string& step :
                 WorkingLines(SolveExactly(relation, kDefaultParameterValues), separator)) {
                working += step + '\n';
            }
            // Printed only when complete, so a relation that fails midway leaves no part of itself
            // in the output.
            Print(out, working);
            first = false;
        } catch (const std::invalid_argument& error) {
            // Sends out the earlier workings before the message, which keeps their order when both
            // streams go to one terminal.
            std::fflush(out);
            dialogs.ShowError(listed.text + ": " + error.what());
            exit_code = 1;
        }
    }
    std::fflush(out);
    return exit_code;
}
